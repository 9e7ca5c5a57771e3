// A keyboard user reaches every control: F6 and Shift+F6 move the focus to the next and the
// previous control in tab order from any control, the source grid included, which keeps Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/support/case_name.h"
#include "tests/support/main_window.h"

namespace {

class ControlKeys : public MainWindowTest {};

struct F6Case {
  const char* name;
  const char* from;
  bool backwards;
  const char* to;
};

void PrintTo(const F6Case& row, std::ostream* out) { *out << row.name; }

class F6Moves : public ControlKeys, public testing::WithParamInterface<F6Case> {};

TEST_P(F6Moves, TheFocusToTheNeighbourInTabOrder) {
  auto* from = form_->findChild<QWidget*>(GetParam().from);
  from->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), from);
  Key(Qt::Key_F6, GetParam().backwards ? Qt::ShiftModifier : Qt::NoModifier);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, F6Moves,
    testing::Values(F6Case{"SourceGridToResultGrid", "StringGrid1", false, "StringGrid2"},
                    F6Case{"ResultGridToButton", "StringGrid2", false, "Button1"},
                    F6Case{"ButtonToSourceGrid", "Button1", false, "StringGrid1"},
                    F6Case{"SourceGridBackToButton", "StringGrid1", true, "Button1"},
                    F6Case{"ButtonBackToResultGrid", "Button1", true, "StringGrid2"}),
    CaseName{});

// The whole way of a keyboard-only user: type the row, leave the grid with F6 (which closes the
// open editor as any focus change does, keeping its text), reach the button and press it.
TEST_F(ControlKeys, F6FromAnOpenEditorLeadsToTheButtonThatEnterPresses) {
  for (const char* text : {"1", "2", "3", "4"}) {
    TypeKeys(text);
    Key(Qt::Key_Tab);
  }
  TypeKeys("5");
  ASSERT_TRUE(form_->StringGrid1->EditorMode());
  Key(Qt::Key_F6);
  EXPECT_FALSE(form_->StringGrid1->EditorMode());
  EXPECT_EQ(form_->StringGrid1->Cells(4, 0), "5");
  EXPECT_EQ(QApplication::focusWidget(), form_->StringGrid2);
  Key(Qt::Key_F6);
  ASSERT_EQ(QApplication::focusWidget(), form_->Button1);
  Key(Qt::Key_Return);
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"6", "2", "8", "4", "10"}));
}

}  // namespace
