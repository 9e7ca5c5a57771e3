// A grid on Qt shaped by the settings that a form's description may give it: where its cells
// lie, which lines it draws and what Shift+Right selects.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <functional>

#include "framework/framework.h"
#include "tests/support/case_name.h"

namespace {

struct HonouredCase {
  const char* name;
  std::function<void(TStringGrid&)>
      settings;  // besides three 40-pixel columns and two 20-pixel rows
  QRect cell;    // where the cell of column 2, row 1 lies
  bool column_lines;
  bool row_lines;
  qsizetype selected_by_shift_right;  // cells selected by Shift+Right from the first cell
};

void PrintTo(const HonouredCase& row, std::ostream* out) { *out << row.name; }

class GridSettingsHonoured : public testing::TestWithParam<HonouredCase> {};

TEST_P(GridSettingsHonoured, ShapeTheGridAsStored) {
  TForm form;
  TStringGrid* grid = &form.MakeControl<TStringGrid>("StringGrid1");
  grid->SetColCount(3);
  grid->SetRowCount(2);
  grid->SetDefaultColWidth(40);
  grid->SetDefaultRowHeight(20);
  if (GetParam().settings) GetParam().settings(*grid);
  form.Loaded();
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

// A grid's lines and options as a description gives them.
std::function<void(TStringGrid&)> LineWidth(int width) {
  return [width](TStringGrid& grid) { grid.SetGridLineWidth(width); };
}
std::function<void(TStringGrid&)> Options(GridOptions options) {
  return [options](TStringGrid& grid) { grid.SetOptions(options); };
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridSettingsHonoured,
    testing::Values(
        HonouredCase{"ClassDefaults", nullptr, QRect(82, 21, 40, 20), true, true, 2},
        HonouredCase{"WideLines", LineWidth(2), QRect(84, 22, 40, 20), true, true, 2},
        HonouredCase{"NoLineWidth", LineWidth(0), QRect(80, 20, 40, 20), false, false, 2},
        HonouredCase{"NoLineOptions", Options(goRangeSelect), QRect(80, 20, 40, 20), false, false,
                     2},
        HonouredCase{"ColumnLinesOnly", Options(goVertLine | goRangeSelect), QRect(82, 20, 40, 20),
                     true, false, 2},
        HonouredCase{"RowLinesOnly", Options(goHorzLine | goRangeSelect), QRect(80, 21, 40, 20),
                     false, true, 2},
        HonouredCase{"NoRangeSelect",
                     Options(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine),
                     QRect(82, 21, 40, 20), true, true, 1},
        HonouredCase{"RangeSelectWhileEditing",
                     [](TStringGrid& grid) {
                       grid.SetOptions(goVertLine | goHorzLine | goRangeSelect | goEditing);
                       grid.SetFixedCols(0);
                       grid.SetFixedRows(0);
                     },
                     QRect(82, 21, 40, 20), true, true, 2}),
    CaseName());

}  // namespace
