// A cell holding a million characters, pasted the way a user would: the Find command reports it
// whole in one error box, the box fits on the screen and closes, and the window goes on.
#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_boxes.h"
#include "tests/ui/clipboard.h"

namespace {

struct LongCase {
  const char* name;
  QString text;
};

void PrintTo(const LongCase& row, std::ostream* out) { *out << row.name; }

class LongTexts : public MainWindowTest, public testing::WithParamInterface<LongCase> {};

TEST_P(LongTexts, FindShowsOneBoxWithTheWholeText) {
  const QString& text = GetParam().text;
  if (!PutOnClipboard(text)) GTEST_SKIP() << kNoClipboard;
  PasteIntoFocusedCell();  // the first source cell has the focus
  ASSERT_EQ(QString::fromStdString(form_->StringGrid1->Cells(0, 0)), text);

  // The box is found and closed by a click from a timer: events are processed while it shows.
  const std::vector<ShownBox> boxes = CloseBoxesShownBy([&] { ClickFind(); });
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_TRUE(boxes[0].text == "'" + text + "' is not a valid integer value.");
  EXPECT_EQ(boxes[0].button_count, 1);
  EXPECT_TRUE(boxes[0].has_ok_button);
  EXPECT_TRUE(boxes[0].screen.contains(boxes[0].frame))
      << "box " << boxes[0].frame.width() << "x" << boxes[0].frame.height();
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"", "", "", "", ""}));

  // The window takes input again, and closes normally.
  TypeRow({"1", "2", "3", "4", "5"});
  EXPECT_TRUE(CloseBoxesShownBy([&] { ClickFind(); }).empty());
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"6", "2", "8", "4", "10"}));
  EXPECT_TRUE(form_->close());
  EXPECT_FALSE(form_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(MillionCharacters, LongTexts,
                         testing::Values(LongCase{"Digits",
                                                  QString("1234567890").repeated(100'000)},
                                         LongCase{"Words", QString("123456789 ").repeated(100'000)},
                                         LongCase{"Cyrillic", QString("число").repeated(200'000)}),
                         CaseName{});

}  // namespace
