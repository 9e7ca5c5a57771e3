// The Find command end to end: rows typed with the keyboard, "Найти" clicked with the mouse,
// results read from the result grid, errors read from the real error box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "framework/qt/t_application.h"
#include "tests/support/case_name.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_boxes.h"

namespace {

class FindCommand : public MainWindowTest {
 protected:
  // Clicks "Найти" and returns the boxes it showed, each closed with its OK button.
  std::vector<ShownBox> ClickFindClosingBoxes() {
    return CloseBoxesShownBy([&] { ClickFind(); });
  }
};

struct RowCase {
  const char* name;
  QStringList source;
  QStringList result;
};

class FindRows : public FindCommand, public testing::WithParamInterface<RowCase> {};

TEST_P(FindRows, ShowsTheAdjustedRow) {
  TypeRow(GetParam().source);
  EXPECT_TRUE(ClickFindClosingBoxes().empty());
  EXPECT_EQ(Row(form_->StringGrid2), GetParam().result);
  EXPECT_EQ(Row(form_->StringGrid1), GetParam().source);  // the command never writes the source
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FindRows,
    testing::Values(
        RowCase{"Ascending", {"1", "2", "3", "4", "5"}, {"6", "2", "8", "4", "10"}},
        RowCase{"TrailingEven", {"3", "-5", "8", "7", "10"}, {"10", "2", "8", "14", "10"}},
        RowCase{"NegativeLastOdd", {"-3", "4", "-1", "6", "8"}, {"-4", "4", "-2", "6", "8"}},
        RowCase{"NoOdd", {"2", "4", "-6", "0", "8"}, {"2", "4", "-6", "0", "8"}},
        RowCase{"WrapOfTheFirst",
                {"2147483647", "1", "0", "0", "0"},
                {"-2147483648", "2", "0", "0", "0"}},
        RowCase{"WrapOfTheLastOdd", {"2147483647", "0", "0", "0", "0"}, {"-2", "0", "0", "0", "0"}},
        // Results are written from the numbers, never copied from the source texts.
        RowCase{"TextsNormalised",
                {" +07", "$10", "-0", "0x1F", "0010"},
                {"38", "16", "0", "62", "10"}}),
    CaseName{});

TEST_F(FindCommand, EmptyCellAtStartShowsTheConversionError) {
  const std::vector<ShownBox> boxes = ClickFindClosingBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "'' is not a valid integer value.");
  EXPECT_EQ(boxes[0].caption, Application->Title());
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes[0].button_count, 1);
  EXPECT_TRUE(boxes[0].has_ok_button);
  EXPECT_EQ(boxes[0].modality, Qt::ApplicationModal);
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"", "", "", "", ""}));
}

// Only the first bad cell is reported; the result grid keeps the last good result.
TEST_F(FindCommand, BadCellStopsTheCommandAndKeepsTheResult) {
  TypeRow({"1", "2", "3", "4", "5"});
  ASSERT_TRUE(ClickFindClosingBoxes().empty());
  TypeRow({"1", "2", "x", "y", "5%s"});

  const std::vector<ShownBox> boxes = ClickFindClosingBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "'x' is not a valid integer value.");
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"6", "2", "8", "4", "10"}));

  // Correcting the cell and clicking again writes the whole row.
  TypeRow({"1", "2", "3", "4", "7"});
  EXPECT_TRUE(ClickFindClosingBoxes().empty());
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"8", "2", "10", "4", "14"}));
}

TEST_F(FindCommand, ClearedCellFailsLikeAnUnwrittenOne) {
  TypeRow({"1", "2", "3", "4", "5"});
  TypeInto(3, "");
  const std::vector<ShownBox> boxes = ClickFindClosingBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "'' is not a valid integer value.");
}

TEST_F(FindCommand, TextIsQuotedBackExactly) {
  TypeRow({"1", "2", "3", "4", " 12abc <b>%n</b> Ж"});
  const std::vector<ShownBox> boxes = ClickFindClosingBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "' 12abc <b>%n</b> Ж' is not a valid integer value.");
}

TEST_F(FindCommand, TwoClicksShowTheSameRow) {
  TypeRow({"3", "-5", "8", "7", "10"});
  ClickFindClosingBoxes();
  ClickFindClosingBoxes();
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"10", "2", "8", "14", "10"}));
}

TEST_F(FindCommand, UsesTheNumberTypedWhileTheEditorIsOpen) {
  TypeRow({"1", "2", "3", "4", "5"});
  ClickCell(form_->StringGrid1, 4);
  TypeKeys("9");
  ASSERT_TRUE(form_->StringGrid1->EditorMode());
  EXPECT_TRUE(ClickFindClosingBoxes().empty());
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"10", "2", "12", "4", "18"}));
}

// After the box closes the window takes input again, with the focus where it was; a second
// error gives a second box.
TEST_F(FindCommand, FocusReturnsToTheButtonAndEveryErrorShowsItsBox) {
  EXPECT_EQ(ClickFindClosingBoxes().size(), 1U);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form_->Button1; }));
  EXPECT_TRUE(form_->isEnabled());
  EXPECT_EQ(ClickFindClosingBoxes().size(), 1U);
  // A press of the focused button by the keyboard fails the same way.
  EXPECT_EQ(CloseBoxesShownBy([&] { QTest::keyClick(form_->Button1, Qt::Key_Return); }).size(), 1U);
}

// Two failing commands in one go: the second box is closed too, though it may be built where the
// first one stood.
TEST_F(FindCommand, TwoFailingClicksShowTwoBoxes) {
  const std::vector<ShownBox> boxes = CloseBoxesShownBy([&] {
    ClickFind();
    ClickFind();
  });
  ASSERT_EQ(boxes.size(), 2U);
  for (const ShownBox& box : boxes) EXPECT_EQ(box.text, "'' is not a valid integer value.");
}

}  // namespace
