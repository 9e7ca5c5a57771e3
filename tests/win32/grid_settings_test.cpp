// The settings a stored form gives a Win32 grid: the class defaults, what each setting does, and
// what the grid refuses, which the form builder reports.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/common/grid_options.h"
#include "framework/win32/t_form.h"
#include "framework/win32/t_string_grid.h"
#include "tests/support/case_name.h"

namespace {

// The form is handed the grid's unique_ptr, and grid_ is a reference taken from that call. form_
// must stay declared first, because the initializer of grid_ uses it.
class Win32GridOnAForm : public testing::Test {
 protected:
  TForm form_;
  TStringGrid& grid_ = form_.Adopt(std::make_unique<TStringGrid>(form_));
};

TEST_F(Win32GridOnAForm, HasTheClassDefaults) {
  EXPECT_EQ(grid_.ColCount(), 5);
  EXPECT_EQ(grid_.RowCount(), 5);
  EXPECT_EQ(grid_.FixedCols(), 0);
  EXPECT_EQ(grid_.FixedRows(), 0);
  EXPECT_EQ(grid_.DefaultColWidth(), 64);
  EXPECT_EQ(grid_.DefaultRowHeight(), 24);
  EXPECT_EQ(grid_.GridLineWidth(), 1);
  EXPECT_EQ(grid_.Options(), kDefaultGridOptions);
  EXPECT_EQ(grid_.Col(), 0) << "the focused cell is the first";
  EXPECT_EQ(grid_.Cells(3, 3), "");
  EXPECT_EQ(grid_.Cells(7, 0), "") << "outside the grid reads as empty";
}

// One row of the table: a setting as a form would store it, and the answer ApplySetting must give
// for it.
struct SettingCase {
  const char* name;
  StoredSetting setting;
  SettingResult result;
};

class Win32GridSettings : public Win32GridOnAForm,
                          public testing::WithParamInterface<SettingCase> {};

TEST_P(Win32GridSettings, AreTakenOrRefused) {
  EXPECT_EQ(grid_.ApplySetting(GetParam().setting), GetParam().result);
}

// The refusals are of two kinds: a name the grid does not know, and a known name with a value it
// cannot use. One unknown option is enough to refuse a list whose other option is good, and a
// count given as text is not converted.
INSTANTIATE_TEST_SUITE_P(
    Rows, Win32GridSettings,
    testing::Values(
        SettingCase{"Count", {"RowCount", std::int32_t{1}}, SettingResult::kApplied},
        SettingCase{"Options", {"Options", String("goEditing|goTabs")}, SettingResult::kApplied},
        SettingCase{"Place", {"geometry", StoredRect{16, 24, 329, 25}}, SettingResult::kApplied},
        SettingCase{
            "UnknownSetting", {"ColumnCount", std::int32_t{5}}, SettingResult::kUnknownSetting},
        SettingCase{"UnknownOption",
                    {"Options", String("goEditing|goSorting")},
                    SettingResult::kUnfitValue},
        SettingCase{"CountAsText", {"RowCount", String("one")}, SettingResult::kUnfitValue}),
    CaseName{});

// The stored options replace the defaults instead of being added to them, so the result must equal
// exactly these two flags.
TEST_F(Win32GridOnAForm, SettingsDoWhatTheySay) {
  grid_.ApplySetting({"RowCount", std::int32_t{1}});
  grid_.ApplySetting({"Options", String("goEditing|goTabs")});
  EXPECT_EQ(grid_.RowCount(), 1);
  EXPECT_EQ(grid_.Options(), goEditing | goTabs);
  EXPECT_EQ(grid_.Col(), 0);
  EXPECT_EQ(grid_.Row(), 0);
}

TEST_F(Win32GridOnAForm, CellsKeepTheirTextsWhenTheCountsChange) {
  grid_.SetCells(1, 0, "a");
  grid_.SetCells(4, 0, "b");
  // With five columns the valid indexes are 0 to 4. Writing outside them throws, although reading
  // there gives an empty text.
  EXPECT_THROW(grid_.SetCells(5, 0, "c"), std::out_of_range);
  // Going down to three columns drops columns 3 and 4. Column 1 stays inside the grid throughout
  // and so keeps "a", while column 4 comes back empty.
  grid_.SetColCount(3);
  EXPECT_EQ(grid_.Cells(1, 0), "a");
  grid_.SetColCount(5);
  EXPECT_EQ(grid_.Cells(4, 0), "") << "a column that went away took its text with it";
  EXPECT_EQ(grid_.Cells(1, 0), "a");
}

}  // namespace
