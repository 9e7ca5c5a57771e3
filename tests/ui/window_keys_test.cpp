// The shared table of what the keyboard does in the main window, run on the Qt window with real
// key events; the error boxes it shows are closed as a user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "tests/cases/window_keys.h"
#include "tests/support/case_name.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_boxes.h"
#include "tests/ui/clipboard.h"

namespace {

Qt::Key QtKey(cases::Key key) {
  switch (key) {
    case cases::Key::kF2:
      return Qt::Key_F2;
    case cases::Key::kF6:
      return Qt::Key_F6;
    case cases::Key::kEnter:
      return Qt::Key_Return;
    case cases::Key::kEscape:
      return Qt::Key_Escape;
    case cases::Key::kBackspace:
      return Qt::Key_Backspace;
    case cases::Key::kTab:
      return Qt::Key_Tab;
    case cases::Key::kSpace:
      return Qt::Key_Space;
    case cases::Key::kA:
      return Qt::Key_A;
    case cases::Key::kC:
      return Qt::Key_C;
    case cases::Key::kV:
      return Qt::Key_V;
    case cases::Key::kX:
      return Qt::Key_X;
  }
  return Qt::Key_unknown;
}

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
  Qt::KeyboardModifiers held;
  if (modifiers & cases::kShift) held |= Qt::ShiftModifier;
  if (modifiers & cases::kCtrl) held |= Qt::ControlModifier;
  return held;
}

class WindowKeys : public MainWindowTest, public testing::WithParamInterface<cases::WindowKeys> {
 protected:
  cases::Control Focused() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus == form_->StringGrid1 || form_->StringGrid1->isAncestorOf(focus)) {
      return cases::Control::kStringGrid1;
    }
    if (focus == form_->StringGrid2) return cases::Control::kStringGrid2;
    EXPECT_EQ(focus, form_->Button1) << "the focus is on none of the controls";
    return cases::Control::kButton1;
  }
};

TEST_P(WindowKeys, LeaveTheWindowAsTheRowSays) {
  const cases::WindowKeys& row = GetParam();
  if (row.clipboard_before && !PutOnClipboard(row.clipboard_before)) {
    GTEST_SKIP() << kNoClipboard;
  }
  const std::vector<ShownBox> boxes = CloseBoxesShownBy([&] {
    for (const cases::Step& step : row.steps) {
      // A closed error box gives the window back once events run, as a user's next key finds it.
      ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
      if (step.typed) {
        TypeKeys(QString::fromUtf8(step.typed));
      } else {
        Key(QtKey(step.key), QtModifiers(step.modifiers));
      }
    }
  });
  EXPECT_EQ(boxes.size(), static_cast<std::size_t>(row.error_boxes));
  EXPECT_EQ(Focused(), row.focus);
  EXPECT_EQ(form_->StringGrid1->Col(), row.column);
  EXPECT_EQ(form_->StringGrid1->EditorMode(), row.editor_open);
  EXPECT_EQ(Row(form_->StringGrid1).join("|"), row.source);
  EXPECT_EQ(Row(form_->StringGrid2).join("|"), row.result);
  if (row.clipboard_after) {
    EXPECT_EQ(QApplication::clipboard()->text(), row.clipboard_after);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowKeys, testing::ValuesIn(cases::kWindowKeys), CaseName{});

}  // namespace
