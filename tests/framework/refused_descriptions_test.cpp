// What the form builder refuses at load, on either platform: each refusal is an error that names
// what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/test_form.h"
#include "tests/support/case_name.h"

namespace {

// Hands faulty form descriptions to the form builder and expects an EReadError whose message
// contains the names listed in the row. Three tables feed one test body, and a row's form decides
// whether the description is built into a TTestForm or a TGridTestForm, since the two publish
// different fields. The grid tables come from functions that return vectors of rows.
enum class FormClass { kLabelAndButton, kGrid };

struct RefusedCase {
  const char* name;
  std::string description;
  std::vector<std::string> named;  // what the error must name
  // Rows about the label and button form leave this out; a grid row must set it, or its grid would
  // be built into a form that publishes no StringGrid1.
  FormClass form = FormClass::kLabelAndButton;
};

class RefusedDescription : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDescription, FailsToLoadNamingWhatItRefuses) {
  // Only an EReadError counts as a refusal. An exception of another type passes this handler by,
  // and googletest reports it as a failure.
  try {
    if (GetParam().form == FormClass::kGrid) {
      // The form lives inside the branch, so when building throws it is already destroyed by the
      // time the handler reads the message.
      TGridTestForm form;
      BuildGridTestForm(form, GetParam().description);
    } else {
      TTestForm form;
      BuildTestForm(form, GetParam().description);
    }
    FAIL() << "the description was built";
  } catch (const EReadError& error) {
    // The names are looked for one by one anywhere in the message, so neither their order nor the
    // wording between them is fixed here.
    for (const std::string& name : GetParam().named) {
      EXPECT_NE(error.Message().find(name), std::string::npos)
          << "\"" << error.Message() << "\" does not name " << name;
    }
  }
}

// Many rows leave out Label1 or Button1, which alone would be a fault, as FieldWithoutControl
// shows. Their expected names therefore also fix which fault is reported first: UnknownSetting has
// no Label1, yet its error must name Colour, Button1 and TButton. In MalformedXml the wrapper's
// </widget> closes the label, so </ui> then meets the form's widget still open.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, RefusedDescription,
    testing::Values(
        RefusedCase{"UnknownSetting",
                    TestFormDescription(R"(<widget class="TButton" name="Button1">
                      <property name="Colour"><string>clRed</string></property></widget>)"),
                    {"Colour", "Button1", "TButton"}},
        RefusedCase{"ValueTheSettingCannotTake",
                    TestFormDescription(R"(<widget class="TLabel" name="Label1">
                      <property name="geometry"><string>wide</string></property></widget>)"),
                    {"geometry", "Label1"}},
        RefusedCase{"UnknownClass",
                    TestFormDescription(R"(<widget class="TMemo" name="Memo1"/>)"),
                    {"TMemo", "Memo1"}},
        RefusedCase{"HandlerOfAnotherType",
                    TestFormDescription(R"(<widget class="TButton" name="Button1">
                      <property name="OnClick"><string>Untyped</string></property></widget>)"),
                    {"Untyped", "TNotifyEvent", "OnClick", "Button1"}},
        RefusedCase{"MissingHandler",
                    TestFormDescription(R"(<widget class="TButton" name="Button1">
                      <property name="OnClick"><string>Button2Click</string></property></widget>)"),
                    {"Button2Click", "Button1"}},
        RefusedCase{"EventTheControlLacks",
                    TestFormDescription(R"(<widget class="TLabel" name="Label1">
                      <property name="OnClick"><string>Button1Click</string></property></widget>)"),
                    {"OnClick", "Label1", "TLabel"}},
        RefusedCase{"FieldOfAnotherClass",
                    TestFormDescription(R"(<widget class="TLabel" name="Button1"/>)"),
                    {"Button1", "TLabel", "TButton"}},
        RefusedCase{"ControlWithoutField",
                    TestFormDescription(kTestLabel + kTestButton +
                                        R"(<widget class="TButton" name="Button2"/>)"),
                    {"Button2", "TTestForm", "field"}},
        RefusedCase{"FieldWithoutControl",
                    TestFormDescription(kTestButton),
                    {"Label1", "TTestForm", "field"}},
        RefusedCase{"UnknownBuddy",
                    TestFormDescription(R"(<widget class="TLabel" name="Label1">
                      <property name="buddy"><cstring>StringGrid9</cstring></property></widget>)"),
                    {"StringGrid9", "buddy", "Label1"}},
        RefusedCase{
            "UnknownTabStop",
            TestFormDescription(kTestButton, "<tabstops><tabstop>Edit1</tabstop></tabstops>"),
            {"Edit1", "tab order"}},
        RefusedCase{
            "TwoControlsOfOneName", TestFormDescription(kTestButton + kTestButton), {"Button1"}},
        RefusedCase{"SignalConnection",
                    TestFormDescription(kTestButton, "<connections><connection/></connections>"),
                    {"connects signals"}},
        RefusedCase{"Layout",
                    TestFormDescription(R"(<layout class="QVBoxLayout" name="layout"/>)"),
                    {"layout"}},
        RefusedCase{"ValueKindNotRead",
                    TestFormDescription(R"(<widget class="TLabel" name="Label1">
                      <property name="palette"><palette/></property></widget>)"),
                    {"palette", "Label1"}},
        RefusedCase{"MalformedXml",
                    TestFormDescription("<widget class=\"TLabel\" name=\"Label1\">"),
                    {"well-formed"}}),
    CaseName());

// An option that the grid does not do, or does not know, is refused by name on both platforms.
std::vector<RefusedCase> GridOptionsRefused() {
  std::vector<RefusedCase> rows = {
      {"UnknownOption",
       TestFormDescription(TestGrid(OptionsSetting("goEditing|goSorting"))),
       {"Options", "StringGrid1", "TStringGrid"},
       FormClass::kGrid},
  };
  // Each of these follows goEditing in the stored text, and the error must name the second option,
  // so a message that names only the grid or the setting does not pass.
  for (const char* option :
       {"goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
        "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"}) {
    // The option also serves as the row's name. That field is a plain pointer, which stays valid
    // after this function returns because it points to a string literal; the text of a temporary
    // std::string would not.
    rows.push_back(
        {option,
         TestFormDescription(TestGrid(OptionsSetting(std::string("goEditing|") + option))),
         {"StringGrid1", option},
         FormClass::kGrid});
  }
  return rows;
}

// The first argument must differ between the instantiations of one fixture, as it starts the full
// name of each test made here.
INSTANTIATE_TEST_SUITE_P(GridOptions, RefusedDescription, testing::ValuesIn(GridOptionsRefused()),
                         CaseName());

// Fixed cells, which a grid does not have, are refused by name.
std::vector<RefusedCase> GridSettingsNotHonoured() {
  // Setting and value are expected together, as in "FixedCols 1", so an error that gives the
  // setting without its stored number fails.
  return {
      {"FixedCols",
       TestFormDescription(TestGrid(NumberSetting("FixedCols", 1))),
       {"StringGrid1", "FixedCols 1"},
       FormClass::kGrid},
      {"FixedRows",
       TestFormDescription(TestGrid(NumberSetting("FixedRows", 2))),
       {"StringGrid1", "FixedRows 2"},
       FormClass::kGrid},
  };
}

INSTANTIATE_TEST_SUITE_P(GridSettings, RefusedDescription,
                         testing::ValuesIn(GridSettingsNotHonoured()), CaseName());

}  // namespace
