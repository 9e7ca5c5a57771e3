// Building a form from its stored description on Qt: the controls in their fields with their
// settings, a bound event called by a real click, and a grid shaped by its stored settings.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <vector>

#include "tests/framework/test_form.h"
#include "tests/support/case_name.h"

namespace {

TEST(FormLoading, StoresControlsInFieldsAndBindsTheirEvents) {
  TTestForm form;
  BuildTestForm(form, TestFormDescription(kTestLabel + kTestButton));
  ASSERT_NE(form.Label1, nullptr);
  ASSERT_NE(form.Button1, nullptr);
  EXPECT_EQ(form.Label1->text(), "Числа:");
  EXPECT_EQ(form.Label1->buddy(), form.Button1);
  EXPECT_EQ(form.Button1->geometry(), QRect(16, 112, 75, 25));
  form.show();
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(form.senders, std::vector<TObject*>{form.Button1});
}

struct HonouredCase {
  const char* name;
  std::string settings;  // besides three 40-pixel columns and two 20-pixel rows
  QRect cell;            // where the cell of column 2, row 1 lies
  bool column_lines;
  bool row_lines;
  qsizetype selected_by_shift_right;  // cells selected by Shift+Right from the first cell
};

void PrintTo(const HonouredCase& row, std::ostream* out) { *out << row.name; }

class GridSettingsHonoured : public testing::TestWithParam<HonouredCase> {};

TEST_P(GridSettingsHonoured, ShapeTheGridAsStored) {
  TGridTestForm form;
  BuildGridTestForm(
      form,
      TestFormDescription(TestGrid(NumberSetting("ColCount", 3) + NumberSetting("RowCount", 2) +
                                   NumberSetting("DefaultColWidth", 40) +
                                   NumberSetting("DefaultRowHeight", 20) + GetParam().settings)));
  TStringGrid* grid = form.StringGrid1;
  ASSERT_NE(grid, nullptr);
  form.resize(200, 100);
  grid->setGeometry(0, 0, 150, 60);
  form.show();
  EXPECT_EQ(grid->visualRect(grid->model()->index(1, 2)), GetParam().cell);

  // Where a line would follow the first column, in the second row, and where one would follow
  // the first row, in the second column; each beside a point inside a cell that nothing selects.
  const QImage picture = grid->viewport()->grab().toImage();
  const auto differ = [&picture](QPoint line, QPoint cell) {
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixelColor(line * ratio) != picture.pixelColor(cell * ratio);
  };
  EXPECT_EQ(differ({40, 30}, {30, 30}), GetParam().column_lines);
  EXPECT_EQ(differ({50, 20}, {50, 10}), GetParam().row_lines);

  QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), GetParam().selected_by_shift_right);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridSettingsHonoured,
    testing::Values(HonouredCase{"ClassDefaults", "", QRect(82, 21, 40, 20), true, true, 2},
                    HonouredCase{"WideLines", NumberSetting("GridLineWidth", 2),
                                 QRect(84, 22, 40, 20), true, true, 2},
                    HonouredCase{"NoLineWidth", NumberSetting("GridLineWidth", 0),
                                 QRect(80, 20, 40, 20), false, false, 2},
                    HonouredCase{"NoLineOptions", OptionsSetting("goRangeSelect"),
                                 QRect(80, 20, 40, 20), false, false, 2},
                    HonouredCase{"ColumnLinesOnly", OptionsSetting("goVertLine|goRangeSelect"),
                                 QRect(82, 20, 40, 20), true, false, 2},
                    HonouredCase{"RowLinesOnly", OptionsSetting("goHorzLine|goRangeSelect"),
                                 QRect(80, 21, 40, 20), false, true, 2},
                    HonouredCase{
                        "NoRangeSelect",
                        OptionsSetting("goFixedVertLine|goFixedHorzLine|goVertLine|goHorzLine"),
                        QRect(82, 21, 40, 20), true, true, 1},
                    HonouredCase{"RangeSelectWhileEditing",
                                 OptionsSetting("goVertLine|goHorzLine|goRangeSelect|goEditing") +
                                     NumberSetting("FixedCols", 0) + NumberSetting("FixedRows", 0),
                                 QRect(82, 21, 40, 20), true, true, 2}),
    CaseName());

}  // namespace
