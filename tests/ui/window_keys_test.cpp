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
      RunStep(step);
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
