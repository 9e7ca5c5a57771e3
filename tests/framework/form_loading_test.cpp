// Building a form from its stored description: what the builder honours, and each thing it
// refuses at load with an error that names it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "framework/common/designer_form.h"
#include "framework/framework.h"
#include "framework/qt/xml_stream_reader.h"
#include "tests/support/case_name.h"

namespace {

class TTestForm : public TForm {
 public:
  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  void Button1Click(TObject* Sender) { senders.push_back(Sender); }
  void Untyped() {}

  std::vector<TObject*> senders;
};

constexpr std::array kPublished{
    PublishedField<&TTestForm::Label1>("Label1"),
    PublishedField<&TTestForm::Button1>("Button1"),
    PublishedMethod<&TTestForm::Button1Click>("Button1Click"),
    PublishedMethod<&TTestForm::Untyped>("Untyped"),
};

// A description of a form TTestForm holding `controls`, in Designer's vocabulary.
QByteArray Description(const std::string& controls, const std::string& tail = "") {
  return QByteArray::fromStdString(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>TTestForm</class><widget class="QWidget" name="TestForm">)" +
                                   controls + "</widget>" + tail + "</ui>");
}

void Build(TTestForm& form, const QByteArray& description) {
  XmlStreamReader reader(description);
  BuildForm(form, ReadDesignerForm(reader), kPublished);
}

const std::string kLabel = R"(<widget class="TLabel" name="Label1">
  <property name="text"><string>Числа:</string></property>
  <property name="buddy"><cstring>Button1</cstring></property></widget>)";
const std::string kButton = R"(<widget class="TButton" name="Button1">
  <property name="geometry"><rect><x>16</x><y>112</y><width>75</width><height>25</height></rect></property>
  <property name="OnClick" stdset="0"><string>Button1Click</string></property></widget>)";

TEST(FormLoading, StoresControlsInFieldsAndBindsTheirEvents) {
  TTestForm form;
  Build(form, Description(kLabel + kButton));
  ASSERT_NE(form.Label1, nullptr);
  ASSERT_NE(form.Button1, nullptr);
  EXPECT_EQ(form.Label1->text(), "Числа:");
  EXPECT_EQ(form.Label1->buddy(), form.Button1);
  EXPECT_EQ(form.Button1->geometry(), QRect(16, 112, 75, 25));
  form.show();
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(form.senders, std::vector<TObject*>{form.Button1});
}

struct RefusedCase {
  const char* name;
  QByteArray description;
  std::vector<std::string> named;  // what the error must name
};

class RefusedDescription : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDescription, FailsToLoadNamingWhatItRefuses) {
  TTestForm form;
  try {
    Build(form, GetParam().description);
    FAIL() << "the description was built";
  } catch (const EReadError& error) {
    for (const std::string& name : GetParam().named) {
      EXPECT_THAT(error.Message(), testing::HasSubstr(name));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, RefusedDescription,
    testing::Values(
        RefusedCase{"UnknownSetting",
                    Description(R"(<widget class="TButton" name="Button1">
                      <property name="Colour"><string>clRed</string></property></widget>)"),
                    {"Colour", "Button1", "TButton"}},
        RefusedCase{"ValueTheSettingCannotTake",
                    Description(R"(<widget class="TLabel" name="Label1">
                      <property name="geometry"><string>wide</string></property></widget>)"),
                    {"geometry", "Label1"}},
        RefusedCase{"UnknownClass",
                    Description(R"(<widget class="TMemo" name="Memo1"/>)"),
                    {"TMemo", "Memo1"}},
        RefusedCase{"HandlerOfAnotherType",
                    Description(R"(<widget class="TButton" name="Button1">
                      <property name="OnClick"><string>Untyped</string></property></widget>)"),
                    {"Untyped", "TNotifyEvent", "OnClick", "Button1"}},
        RefusedCase{"MissingHandler",
                    Description(R"(<widget class="TButton" name="Button1">
                      <property name="OnClick"><string>Button2Click</string></property></widget>)"),
                    {"Button2Click", "Button1"}},
        RefusedCase{"EventTheControlLacks",
                    Description(R"(<widget class="TLabel" name="Label1">
                      <property name="OnClick"><string>Button1Click</string></property></widget>)"),
                    {"OnClick", "Label1", "TLabel"}},
        RefusedCase{"FieldOfAnotherClass",
                    Description(R"(<widget class="TLabel" name="Button1"/>)"),
                    {"Button1", "TLabel", "TButton"}},
        RefusedCase{"UnknownBuddy",
                    Description(R"(<widget class="TLabel" name="Label1">
                      <property name="buddy"><cstring>StringGrid9</cstring></property></widget>)"),
                    {"StringGrid9", "buddy", "Label1"}},
        RefusedCase{"UnknownTabStop",
                    Description(kButton, "<tabstops><tabstop>Edit1</tabstop></tabstops>"),
                    {"Edit1", "tab order"}},
        RefusedCase{"TwoControlsOfOneName", Description(kButton + kButton), {"Button1"}},
        RefusedCase{"SignalConnection",
                    Description(kButton, "<connections><connection/></connections>"),
                    {"connects signals"}},
        RefusedCase{
            "Layout", Description(R"(<layout class="QVBoxLayout" name="layout"/>)"), {"layout"}},
        RefusedCase{"ValueKindNotRead",
                    Description(R"(<widget class="TLabel" name="Label1">
                      <property name="palette"><palette/></property></widget>)"),
                    {"palette", "Label1"}},
        RefusedCase{"MalformedXml",
                    Description("<widget class=\"TLabel\" name=\"Label1\">"),
                    {"well-formed"}}),
    CaseName());

// A grid named StringGrid1 with `settings` among its stored properties.
std::string Grid(const std::string& settings) {
  return R"(<widget class="TStringGrid" name="StringGrid1">)" + settings + "</widget>";
}

std::string Number(const std::string& setting, int value) {
  return R"(<property name=")" + setting + R"(" stdset="0"><number>)" + std::to_string(value) +
         "</number></property>";
}

std::string Options(const std::string& names) {
  return R"(<property name="Options" stdset="0"><string notr="true">)" + names +
         "</string></property>";
}

// A grid setting that the grid would ignore, or honour only in part, is refused by name.
std::vector<RefusedCase> GridSettingsNotHonoured() {
  std::vector<RefusedCase> rows = {
      {"FixedCols", Description(Grid(Number("FixedCols", 1))), {"StringGrid1", "FixedCols 1"}},
      {"FixedRows", Description(Grid(Number("FixedRows", 2))), {"StringGrid1", "FixedRows 2"}},
      {"VertLineAlone", Description(Grid(Options("goVertLine|goEditing"))), {"goVertLine alone"}},
      {"HorzLineAlone", Description(Grid(Options("goHorzLine"))), {"goHorzLine alone"}},
      {"WideLines", Description(Grid(Number("GridLineWidth", 2))), {"GridLineWidth 2"}},
      {"UnknownOption",
       Description(Grid(Options("goEditing|goSorting"))),
       {"Options", "StringGrid1", "TStringGrid"}},
  };
  for (const char* option :
       {"goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
        "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"}) {
    rows.push_back({option,
                    Description(Grid(Options(std::string("goEditing|") + option))),
                    {"StringGrid1", option}});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(GridSettings, RefusedDescription,
                         testing::ValuesIn(GridSettingsNotHonoured()), CaseName());

struct HonouredCase {
  const char* name;
  std::string settings;  // besides three 40-pixel columns and two 20-pixel rows
  QRect cell;            // where the cell of column 2, row 1 lies
  bool lines;
  qsizetype selected_by_shift_right;  // cells selected by Shift+Right from the first cell
};

void PrintTo(const HonouredCase& row, std::ostream* out) { *out << row.name; }

class GridSettingsHonoured : public testing::TestWithParam<HonouredCase> {};

TEST_P(GridSettingsHonoured, ShapeTheGridAsStored) {
  TTestForm form;
  Build(form, Description(Grid(Number("ColCount", 3) + Number("RowCount", 2) +
                               Number("DefaultColWidth", 40) + Number("DefaultRowHeight", 20) +
                               GetParam().settings)));
  auto* grid = form.findChild<TStringGrid*>("StringGrid1");
  ASSERT_NE(grid, nullptr);
  form.resize(200, 100);
  grid->setGeometry(0, 0, 150, 60);
  form.show();
  EXPECT_EQ(grid->visualRect(grid->model()->index(1, 2)), GetParam().cell);

  // In the second row, which nothing selects: where a line would follow the first column, and
  // inside that column.
  const QImage picture = grid->viewport()->grab().toImage();
  const qreal ratio = picture.devicePixelRatio();
  const bool line_drawn =
      picture.pixelColor(QPoint(40, 30) * ratio) != picture.pixelColor(QPoint(30, 30) * ratio);
  EXPECT_EQ(line_drawn, GetParam().lines);

  QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), GetParam().selected_by_shift_right);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridSettingsHonoured,
    testing::Values(
        HonouredCase{"ClassDefaults", "", QRect(82, 21, 40, 20), true, 2},
        HonouredCase{"NoLineWidth", Number("GridLineWidth", 0), QRect(80, 20, 40, 20), false, 2},
        HonouredCase{"NoLineOptions", Options("goRangeSelect"), QRect(80, 20, 40, 20), false, 2},
        HonouredCase{"NoRangeSelect",
                     Options("goFixedVertLine|goFixedHorzLine|goVertLine|goHorzLine"),
                     QRect(82, 21, 40, 20), true, 1},
        HonouredCase{"RangeSelectWhileEditing",
                     Options("goVertLine|goHorzLine|goRangeSelect|goEditing") +
                         Number("FixedCols", 0) + Number("FixedRows", 0),
                     QRect(82, 21, 40, 20), true, 2}),
    CaseName());

}  // namespace
