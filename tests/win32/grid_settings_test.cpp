// The settings a stored form gives a Win32 grid: the class defaults and what each setting does.
// What the grid refuses is refused as the program is built (tests/tools/).
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/common/grid_options.h"
#include "framework/win32/t_form.h"
#include "framework/win32/t_string_grid.h"

namespace {

class Win32GridOnAForm : public testing::Test {
 protected:
  TForm form_;
  // The form must be declared first, since members are initialised in order and the grid is built
  // with it. The unique_ptr hands the grid over to the form, so the test holds only a reference.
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
  // Reading is lenient where writing is not: column 7 gives an empty text here, while SetCells
  // past the last column throws.
  EXPECT_EQ(grid_.Cells(7, 0), "") << "outside the grid reads as empty";
}

TEST_F(Win32GridOnAForm, SettingsDoWhatTheySay) {
  grid_.SetRowCount(1);
  grid_.SetOptions(goEditing | goTabs);
  EXPECT_EQ(grid_.RowCount(), 1);
  EXPECT_EQ(grid_.Options(), goEditing | goTabs);
  EXPECT_EQ(grid_.Col(), 0);
  EXPECT_EQ(grid_.Row(), 0);
}

TEST_F(Win32GridOnAForm, CellsKeepTheirTextsWhenTheCountsChange) {
  grid_.SetCells(1, 0, "a");
  grid_.SetCells(4, 0, "b");
  // Column 5 is one past the last of the five, 0 to 4, so it is the nearest index to be refused.
  EXPECT_THROW(grid_.SetCells(5, 0, "c"), std::out_of_range);
  // Three columns leave 0 to 2: "b" in column 4 goes, "a" in column 1 stays.
  grid_.SetColCount(3);
  EXPECT_EQ(grid_.Cells(1, 0), "a");
  grid_.SetColCount(5);
  EXPECT_EQ(grid_.Cells(4, 0), "") << "a column that went away took its text with it";
  EXPECT_EQ(grid_.Cells(1, 0), "a");
}

}  // namespace
