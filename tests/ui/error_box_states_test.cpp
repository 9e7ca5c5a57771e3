// The error box asked to change its state the way a title bar's buttons ask it (maximise,
// minimise, full screen): the program lives on, and the box stays in view until the user closes
// it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "framework/qt/error_display.h"
#include "tests/support/case_name.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_boxes.h"

namespace {

struct StateCase {
  const char* name;
  Qt::WindowState asked;
};

void PrintTo(const StateCase& row, std::ostream* out) { *out << row.name; }

class ErrorBoxAsked : public MainWindowTest, public testing::WithParamInterface<StateCase> {};

TEST_P(ErrorBoxAsked, StaysInViewAndTheProgramLives) {
  bool asked = false;
  bool closed_by_user = false;
  QTimer asker;
  asker.setInterval(5);
  QObject::connect(&asker, &QTimer::timeout, [&] {
    auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
    if (!box || !QTest::qWaitForWindowExposed(box)) return;
    asker.stop();
    box->windowHandle()->setWindowStates(GetParam().asked);
    asked = true;
    // Time for the window system to answer, and for a compositor to end a client it finds at
    // fault, as it does when a maximised window keeps a size other than the one it was given.
    QTest::qWait(500);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box)) << "the box is out of the user's reach";
    EXPECT_FALSE(box->windowHandle()->windowStates().testFlag(Qt::WindowMinimized));
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    closed_by_user = true;
  });
  asker.start();
  ClickFind();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(closed_by_user);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));

  // The window takes input again: the next command runs and shows its box.
  TypeRow({"1", "2", "3", "4", "5"});
  EXPECT_TRUE(CloseBoxesShownBy([&] { ClickFind(); }).empty());
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"6", "2", "8", "4", "10"}));
}

INSTANTIATE_TEST_SUITE_P(States, ErrorBoxAsked,
                         testing::Values(StateCase{"Maximised", Qt::WindowMaximized},
                                         StateCase{"Minimised", Qt::WindowMinimized},
                                         StateCase{"FullScreen", Qt::WindowFullScreen}),
                         CaseName{});

}  // namespace
