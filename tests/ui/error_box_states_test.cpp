// The error box asked to change its state the way a title bar's buttons ask it (maximise,
// minimise, full screen): the program lives on, and the box stays in view until the user closes
// it. The window that it blocks, activated or asked to close by the desktop while it shows: the
// box comes back into view, and the window stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "framework/qt/error_display.h"
#include "tests/support/case_name.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_boxes.h"
#include "tests/support/wayland_frames.h"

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

struct BlockedCase {
  const char* name;
  // What the desktop does to the main window while the box shows.
  std::function<void(QWidget&)> act;
};

void PrintTo(const BlockedCase& row, std::ostream* out) { *out << row.name; }

class ErrorBoxBlocking : public MainWindowTest, public testing::WithParamInterface<BlockedCase> {};

TEST_P(ErrorBoxBlocking, ComesBackAndKeepsTheWindow) {
  bool acted = false;
  QTimer actor;
  actor.setInterval(5);
  QObject::connect(&actor, &QTimer::timeout, [&] {
    auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
    if (!box || !QTest::qWaitForWindowActive(box)) return;
    actor.stop();
    QTest::qWait(600);  // the user has read the box
    GetParam().act(*form_);
    acted = true;
    const QPointer<ErrorBox> shown = box;
    // A Wayland client cannot take the activation; the compositor gives it to the box shown
    // again, or leaves it where it was.
    const bool can_activate = !QGuiApplication::platformName().startsWith("wayland");
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return shown && shown->isVisible() && QApplication::activeModalWidget() == shown &&
             (can_activate ? QApplication::activeWindow() == shown
                           : QTest::qWaitForWindowExposed(shown, 0));
    })) << "the box did not come back";
    EXPECT_TRUE(form_->isVisible()) << "the window it blocks was closed";
    if (shown) QTest::mouseClick(shown->OkButton(), Qt::LeftButton);
  });
  actor.start();
  ClickFind();
  ASSERT_TRUE(acted);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  EXPECT_EQ(QApplication::focusWidget(), form_->Button1) << "the focus did not come back";

  // The window takes input again, and once no box shows it closes when asked.
  TypeRow({"1", "2", "3", "4", "5"});
  EXPECT_TRUE(CloseBoxesShownBy([&] { ClickFind(); }).empty());
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"6", "2", "8", "4", "10"}));
  AwaitLastFrameAnswered(form_.get());
  EXPECT_TRUE(form_->windowHandle()->close());
  EXPECT_FALSE(form_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    DesktopActions, ErrorBoxBlocking,
    testing::Values(
        // As the desktop does when the user clicks the window or picks it with Alt+Tab, which
        // also finds a box that it has minimised or hidden.
        BlockedCase{"Activated", [](QWidget& window) { QApplication::setActiveWindow(&window); }},
        // As Qt's Wayland client passes on a compositor's close request (its close button,
        // swaymsg kill), and as a program closes a window of its own.
        BlockedCase{"AskedToClose", [](QWidget& window) { window.windowHandle()->close(); }}),
    CaseName{});

}  // namespace
