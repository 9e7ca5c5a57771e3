// The program's frame from start to end: the normal end when the main window is closed and the
// last resort for an error while the main form is built.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>

#include "core/exception.h"
#include "framework/common/program_frame.h"
#include "framework/qt/error_display.h"
#include "framework/qt/t_application.h"
#include "tests/support/modal_boxes.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wayland_frames.h"
#include "ui/unit1.h"

namespace {

int argc = 1;
char program_name[] = "entry_tests";
char* argv[] = {program_name, nullptr};

// A form whose building fails, as it would when window resources are exhausted.
class FailingForm : public TForm {
 public:
  FailingForm() { throw core::Exception("Out of window resources"); }
};
FailingForm* failing_form = nullptr;

TEST(Entry, ErrorWhileBuildingTheMainFormGoesToTheLastResortAndExitsWithOne) {
  std::vector<ShownBox> shown;
  const int exit_code = RunProgram(argc, argv, [&] {
    new ModalBoxCloser(&shown, qApp);  // goes with the application object
    Application->Initialize();
    Application->CreateForm(failing_form);
    Application->Run();
  });
  EXPECT_EQ(exit_code, 1);
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].caption, "Application Error");
  EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
  EXPECT_EQ(shown[0].button_count, 1);
  EXPECT_EQ(shown[0].modality, Qt::ApplicationModal);
  const QRegularExpression form(
      "^Exception core::Exception in module entry_tests at [0-9A-F]{16}\\.\r\n"
      "Out of window resources\\.\r\n$");
  EXPECT_TRUE(form.match(shown[0].text).hasMatch()) << shown[0].text.toStdString();
}

// Closing the main window ends the loop; the application destroys the form, and the exit code
// is 0, also right after an error box.
TEST(Entry, ClosingTheMainWindowEndsTheProgramWithZero) {
  QPointer<TForm1> form;
  std::vector<ShownBox> shown;
  const int exit_code = RunProgram(argc, argv, [&] {
    new ModalBoxCloser(&shown, qApp);
    Application->Initialize();
    Application->CreateForm(Form1);
    form = Form1;
    QTimer::singleShot(0, Form1, [&] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
      QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // empty cells: the conversion error
      EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
      AwaitLastFrameAnswered(Form1);
      Form1->windowHandle()->close();
    });
    Application->Run();
    EXPECT_FALSE(form.isNull());  // still there until the application goes
  });
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(shown.size(), 1U);
  EXPECT_TRUE(form.isNull());
}

// The error box asked to maximise, as its title bar's button asks it: on Wayland a compositor ends
// a client whose maximised window keeps another size. The program lives on, and closing the box
// and then the window ends it with 0.
TEST(Entry, AnErrorBoxAskedToMaximiseLeavesTheProgramToEndWithZero) {
  bool box_stayed = false;
  const int exit_code = RunProgram(argc, argv, [&] {
    Application->Initialize();
    Application->CreateForm(Form1);
    auto* asker = new QTimer(Form1);
    asker->setInterval(5);
    QObject::connect(asker, &QTimer::timeout, [&] {
      auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
      if (!box || !QTest::qWaitForWindowExposed(box)) return;
      asker->stop();
      box->windowHandle()->setWindowStates(Qt::WindowMaximized);
      QTest::qWait(500);  // the compositor's answer, and its verdict
      box_stayed = box->isVisible() && QTest::qWaitForWindowExposed(box);
      AwaitLastFrameAnswered(box);
      QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    });
    QTimer::singleShot(0, Form1, [&] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
      asker->start();
      QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // empty cells: the conversion error
      EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
      AwaitLastFrameAnswered(Form1);
      Form1->windowHandle()->close();
    });
    Application->Run();
  });
  EXPECT_TRUE(box_stayed);
  EXPECT_EQ(exit_code, 0);
}

void OnHangUpOfTheTest(int /*signal*/) {}

// The program takes the termination signals only while it runs: an action the caller set comes
// back, and an ignored signal is never taken at all.
TEST(Entry, SignalActionsOfTheCallerComeBackAtTheEnd) {
  struct sigaction hang_up {};
  hang_up.sa_handler = OnHangUpOfTheTest;
  sigemptyset(&hang_up.sa_mask);
  struct sigaction saved_hang_up {
  }, saved_interrupt{};
  ASSERT_EQ(sigaction(SIGHUP, &hang_up, &saved_hang_up), 0);
  const auto saved_interrupt_handler = std::signal(SIGINT, SIG_IGN);
  bool interrupt_ignored_while_running = false;
  const int exit_code = RunProgram(argc, argv, [&] {
    Application->Initialize();
    Application->CreateForm(Form1);
    QTimer::singleShot(0, Form1, [&] {
      sigaction(SIGINT, nullptr, &saved_interrupt);
      interrupt_ignored_while_running = saved_interrupt.sa_handler == SIG_IGN;
      Form1->windowHandle()->close();
    });
    Application->Run();
  });
  struct sigaction after {};
  sigaction(SIGHUP, &saved_hang_up, &after);
  const auto interrupt_after = std::signal(SIGINT, saved_interrupt_handler);
  EXPECT_EQ(exit_code, 0);
  EXPECT_TRUE(interrupt_ignored_while_running);
  EXPECT_EQ(after.sa_handler, &OnHangUpOfTheTest);
  EXPECT_EQ(interrupt_after, SIG_IGN);
}

}  // namespace
