// Keys whose character the cell editor does not take: C1 controls, an unassigned code point, a
// noncharacter. An input method may send any character; such a one changes nothing, whether the
// cell's editor is closed or open.
#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/main_window.h"

namespace {

struct DeclinedCase {
  const char* name;
  char16_t character;
};

void PrintTo(const DeclinedCase& row, std::ostream* out) { *out << row.name; }

class DeclinedKeys : public MainWindowTest, public testing::WithParamInterface<DeclinedCase> {
 protected:
  static void SendDeclined() { TypeKeys(QString(QChar(GetParam().character))); }
};

TEST_P(DeclinedKeys, LeaveAClosedEditorsCellAsItIs) {
  TypeInto(0, "12");
  SendDeclined();
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), "12");
  TypeKeys("3");  // the next key replaces the text, as in a cell just focused
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), "3");
}

TEST_P(DeclinedKeys, LeaveAnOpenEditorAsItIs) {
  TypeInto(0, "12");
  Key(Qt::Key_F2);  // caret at the end, nothing selected
  SendDeclined();
  ASSERT_TRUE(form_->StringGrid1->EditorMode());
  TypeKeys("3");
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), "123");
}

INSTANTIATE_TEST_SUITE_P(Characters, DeclinedKeys,
                         testing::Values(DeclinedCase{"NextLine", u'\u0085'},
                                         DeclinedCase{"ControlSequenceIntroducer", u'\u009B'},
                                         DeclinedCase{"Unassigned", u'\u0378'},
                                         DeclinedCase{"Noncharacter", u'\uFFFF'}),
                         CaseName{});

}  // namespace
