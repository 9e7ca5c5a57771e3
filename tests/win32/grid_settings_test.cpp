// The settings a stored form gives a Win32 grid: the class defaults, what each setting does, and
// the clear error for one the grid does not have.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/win32/grid_options.h"
#include "tests/support/case_name.h"
#include "tests/win32/grid_window.h"

namespace {

TEST(Win32GridDefaults, AreTheClassDefaults) {
  const WindowHandle parent(CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 400, 100,
                                            nullptr, nullptr, nullptr, nullptr));
  const TStringGrid grid(parent.get(), "StringGrid9", RECT{0, 0, 329, 25});
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.DefaultColWidth(), 64);
  EXPECT_EQ(grid.DefaultRowHeight(), 24);
  EXPECT_EQ(grid.GridLineWidth(), 1);
  EXPECT_EQ(grid.Options(), kDefaultGridOptions);
  EXPECT_EQ(grid.Col(), 1) << "the focused cell is the first ordinary one";
  EXPECT_EQ(grid.Cells(3, 3), "");
  EXPECT_EQ(grid.Cells(7, 0), "") << "outside the grid reads as empty";
}

TEST(Win32GridOptions, ParseEveryNameAndRefuseAnUnknownOne) {
  EXPECT_EQ(ParseGridOptions(""), 0u);
  EXPECT_EQ(ParseGridOptions("goEditing | goTabs"), goEditing | goTabs);
  EXPECT_EQ(ParseGridOptions("goFixedVertLine|goFixedHorzLine|goVertLine|goHorzLine|goRangeSelect"),
            kDefaultGridOptions);
  try {
    ParseGridOptions("goEditing|goEdting");
    ADD_FAILURE() << "an unknown option was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "'goEdting' is not a grid option");
  }
}

struct RefusedSetting {
  const char* name;
  const char* setting;
  const char* value;
  const char* message;
};

class Win32GridSettings : public testing::TestWithParam<RefusedSetting> {
 protected:
  GridWindow window_;
};

TEST_P(Win32GridSettings, RefusesWithAClearError) {
  try {
    window_.StringGrid1().SetSetting(GetParam().setting, GetParam().value);
    ADD_FAILURE() << "the setting was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Win32GridSettings,
    testing::Values(RefusedSetting{"UnknownSetting", "ColumnCount", "5",
                                   "The grid StringGrid1 has no setting ColumnCount"},
                    RefusedSetting{"UnknownOption", "Options", "goEditing|goSorting",
                                   "'goSorting' is not a grid option"},
                    RefusedSetting{"NotANumber", "RowCount", "one",
                                   "The grid setting RowCount takes a number, not 'one'"}),
    CaseName{});

TEST(Win32GridCells, KeepTheirTextsWhenTheCountsChange) {
  GridWindow window;
  TStringGrid& grid = window.StringGrid2();
  grid.SetCells(1, 0, "a");
  grid.SetCells(4, 0, "b");
  EXPECT_THROW(grid.SetCells(5, 0, "c"), std::out_of_range);
  grid.SetSetting("ColCount", "3");
  EXPECT_EQ(grid.Cells(1, 0), "a");
  grid.SetSetting("ColCount", "5");
  EXPECT_EQ(grid.Cells(4, 0), "") << "a column that went away took its text with it";
  EXPECT_EQ(grid.Cells(1, 0), "a");
}

}  // namespace
