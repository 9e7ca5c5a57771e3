// The error box of the program's own closes the ways a user closes a box: Enter, Esc and the
// space bar on its OK button, a click on it, the window's close button; also when its text is
// too long for a label and stands in a scrolling view.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>

#include "framework/qt/error_display.h"
#include "tests/support/case_name.h"

namespace {

struct CloseCase {
  const char* name;
  std::function<void(ErrorBox&)> close;
};

void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.name; }

class ErrorBoxCloses : public testing::TestWithParam<CloseCase> {};

TEST_P(ErrorBoxCloses, ByTheUser) {
  for (const QString& text : {QString("'x' is not a valid integer value."), QString(5000, u'x')}) {
    ErrorBox box("Arrays", text, nullptr);
    bool acted = false;
    QTimer::singleShot(0, &box, [&] {
      acted = QTest::qWaitForWindowExposed(&box);
      if (acted) GetParam().close(box);
    });
    // Should the box stay open, it is closed from here, so that the row fails instead of hanging.
    QTimer::singleShot(10000, &box, [&] { box.done(-1); });
    const int result = box.exec();
    EXPECT_TRUE(acted) << "the box was not shown";
    EXPECT_NE(result, -1) << "the box stayed open, text of " << text.size() << " characters";
  }
}

void Key(ErrorBox& box, Qt::Key key) {
  QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ErrorBoxCloses,
    testing::Values(CloseCase{"Enter", [](ErrorBox& box) { Key(box, Qt::Key_Return); }},
                    CloseCase{"Escape", [](ErrorBox& box) { Key(box, Qt::Key_Escape); }},
                    CloseCase{"Space", [](ErrorBox& box) { Key(box, Qt::Key_Space); }},
                    CloseCase{
                        "ClickOnOk",
                        [](ErrorBox& box) { QTest::mouseClick(box.OkButton(), Qt::LeftButton); }},
                    CloseCase{"CloseButton", [](ErrorBox& box) { box.windowHandle()->close(); }}),
    CaseName{});

}  // namespace
