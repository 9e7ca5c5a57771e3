// A cell holding a million characters, pasted the way a user would: the Find command reports it
// whole in one error box, the box fits on the screen and closes, and the window goes on.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <fstream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_boxes.h"
#include "tests/support/wayland_frames.h"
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
  AwaitLastFrameAnswered(form_.get());
  EXPECT_TRUE(form_->close());
  EXPECT_FALSE(form_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(MillionCharacters, LongTexts,
                         testing::Values(LongCase{"Digits",
                                                  QString("1234567890").repeated(100'000)},
                                         LongCase{"Words", QString("123456789 ").repeated(100'000)},
                                         LongCase{"Cyrillic", QString("число").repeated(200'000)}),
                         CaseName{});

// The most memory the process has held since the last ResetPeakMemory(), in bytes.
std::size_t PeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  }
  return 0;
}

// AddressSanitizer keeps this much freed memory from reuse, which counts as held.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kAllocatorQuarantine = std::size_t{256} << 20;
#else
constexpr std::size_t kAllocatorQuarantine = 0;
#endif

// Makes the peak the memory held now.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

class HugePaste : public MainWindowTest {
 protected:
  // A hundred million characters: far more than the cell's editor holds.
  const QString text_ = QString("1234567890").repeated(10'000'000);
};

// The cell takes the text whole while its editor stands empty and says why; the error box quotes
// it whole; the memory stays within a few times the text's size; the window goes on.
TEST_F(HugePaste, TheCellHoldsItAndTheWindowGoesOn) {
  if (!PutOnClipboard(text_)) GTEST_SKIP() << kNoClipboard;
  const std::size_t bound = 10 * static_cast<std::size_t>(text_.size()) + kAllocatorQuarantine;
  ResetPeakMemory();
  const std::size_t before_paste = PeakMemory();
  Key(Qt::Key_F2);
  Key(Qt::Key_V, Qt::ControlModifier);
  auto* editor = qobject_cast<QLineEdit*>(form_->StringGrid1->CellEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->text().isEmpty());
  EXPECT_TRUE(editor->placeholderText().contains(QStringLiteral("100 000 000")) ||
              editor->placeholderText().contains(QStringLiteral("100,000,000")) ||
              editor->placeholderText().contains(QStringLiteral("100000000")))
      << editor->placeholderText().toStdString();
  Key(Qt::Key_Return);
  EXPECT_LT(PeakMemory() - before_paste, bound);
  EXPECT_TRUE(QString::fromStdString(form_->StringGrid1->Cells(0, 0)) == text_);

  // Opened again, the editor stands empty once more, and Enter leaves the text as it was.
  Key(Qt::Key_F2);
  ASSERT_NE(form_->StringGrid1->CellEditor(), nullptr);
  Key(Qt::Key_Return);
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0).size(), static_cast<std::size_t>(text_.size()));

  ResetPeakMemory();
  const std::size_t before_find = PeakMemory();
  const std::vector<ShownBox> boxes = CloseBoxesShownBy([&] { ClickFind(); });
  EXPECT_LT(PeakMemory() - before_find, bound);
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_TRUE(boxes[0].text == "'" + text_ + "' is not a valid integer value.");
  EXPECT_TRUE(boxes[0].screen.contains(boxes[0].frame));

  TypeRow({"1", "2", "3", "4", "5"});
  EXPECT_TRUE(CloseBoxesShownBy([&] { ClickFind(); }).empty());
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"6", "2", "8", "4", "10"}));
  AwaitLastFrameAnswered(form_.get());
  EXPECT_TRUE(form_->close());
}

// Esc after such a paste puts back what the cell held; typing in the empty editor replaces it.
TEST_F(HugePaste, EscPutsBackAndTypingReplaces) {
  if (!PutOnClipboard(text_)) GTEST_SKIP() << kNoClipboard;
  TypeInto(0, "7");
  Key(Qt::Key_F2);
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_Escape);
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), "7");

  PasteIntoFocusedCell();
  ASSERT_EQ(form_->StringGrid1->Cells(0, 0).size(), static_cast<std::size_t>(text_.size() + 1));
  Key(Qt::Key_F2);
  TypeKeys("42");
  Key(Qt::Key_Return);
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), "42");
}

}  // namespace
