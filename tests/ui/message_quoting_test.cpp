// The error box quotes a cell's text back exactly, whatever characters it holds: nothing in it is
// read as a format, as markup or as a mnemonic, and no character is lost or changed on its way
// from the keyboard or the clipboard through the cell and the conversion to the box.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_boxes.h"
#include "tests/ui/clipboard.h"

namespace {

struct QuotedCase {
  const char* name;
  QString text;
};

void PrintTo(const QuotedCase& row, std::ostream* out) { *out << row.name; }

class MessageQuoting : public MainWindowTest {
 protected:
  // The cell's text must be the one put there; the one box must quote it whole.
  void ExpectQuotedBack(const QString& text) {
    ASSERT_EQ(QString::fromStdString(form_->StringGrid1->Cells(0, 0)), text);
    const std::vector<ShownBox> boxes = CloseBoxesShownBy([&] { ClickFind(); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "'" + text + "' is not a valid integer value.");
  }
};

class PastedText : public MessageQuoting, public testing::WithParamInterface<QuotedCase> {};
class TypedText : public MessageQuoting, public testing::WithParamInterface<QuotedCase> {};

TEST_P(PastedText, IsQuotedBack) {
  if (!PutOnClipboard(GetParam().text)) GTEST_SKIP() << kNoClipboard;
  PasteIntoFocusedCell();
  ExpectQuotedBack(GetParam().text);
}

TEST_P(TypedText, IsQuotedBack) {
  Key(Qt::Key_F2);
  TypeKeys(GetParam().text);
  Key(Qt::Key_Return);
  ExpectQuotedBack(GetParam().text);
}

QString AllC0Controls() {
  QString text;
  for (char16_t code = 1; code < 0x20; ++code) text += QChar(code);
  return text;
}

// Texts that can be typed as well as pasted.
const std::vector<QuotedCase> kPrintable = {
    QuotedCase{"Cyrillic", QStringLiteral("Сорок два")},
    QuotedCase{"Chinese", QStringLiteral("四十二")},
    QuotedCase{"Arabic", QStringLiteral("٤٢ عدد")},
    QuotedCase{"Emoji", QStringLiteral("🙂👍🏽")},
    QuotedCase{"CombiningAccent", QStringLiteral("e\u0301")},
    QuotedCase{"NoBreakSpaceBeforeDigits", QStringLiteral("\u00A042")},
    QuotedCase{"ZeroWidthAndDirectionMarks", QStringLiteral("4\u200B2\u200E\uFEFF")},
    QuotedCase{"LineSeparator", QStringLiteral("4\u20282")},
    QuotedCase{"Percent", QStringLiteral("%")},
    QuotedCase{"FormatDirectives", QStringLiteral("%s%n%d%1%%")},
    QuotedCase{"Markup", QStringLiteral("<b>html</b>")},
    QuotedCase{"Entities", QStringLiteral("&amp;&lt;&#65;")},
    QuotedCase{"Mnemonic", QStringLiteral("&OK")},
    QuotedCase{"Backslashes", QStringLiteral("\\n\\t\\0")},
};

// Control characters: the editor takes them from the clipboard only.
const std::vector<QuotedCase> kControls = {
    QuotedCase{"Tab", QStringLiteral("4\t2")},
    QuotedCase{"LineFeed", QStringLiteral("4\n2")},
    QuotedCase{"CarriageReturnLineFeed", QStringLiteral("4\r\n2")},
    QuotedCase{"EscapeSequence", QStringLiteral("\x1B[31m42")},
    QuotedCase{"AllC0Controls", AllC0Controls()},
    QuotedCase{"Delete", QStringLiteral("42\x7F")},
    QuotedCase{"NextLine", QStringLiteral("42\u0085")},
    // A NUL ends what the conversion reads; the message still quotes the whole text.
    QuotedCase{"NulAfterALetter", QString::fromUtf16(u"x\0y", 3)},
};

std::vector<QuotedCase> All() {
  std::vector<QuotedCase> all = kPrintable;
  all.insert(all.end(), kControls.begin(), kControls.end());
  return all;
}

INSTANTIATE_TEST_SUITE_P(Texts, PastedText, testing::ValuesIn(All()), CaseName{});
INSTANTIATE_TEST_SUITE_P(Texts, TypedText, testing::ValuesIn(kPrintable), CaseName{});

// What follows a NUL is not read: the cell converts as the number before it.
TEST_F(MessageQuoting, NulEndsTheNumber) {
  TypeRow({"", "2", "3", "4", "5"});
  if (!PutOnClipboard(QString::fromUtf16(u"1\0x", 3))) GTEST_SKIP() << kNoClipboard;
  ClickCell(form_->StringGrid1, 0);
  PasteIntoFocusedCell();
  EXPECT_TRUE(CloseBoxesShownBy([&] { ClickFind(); }).empty());
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"6", "2", "8", "4", "10"}));
}

}  // namespace
