// The built program in a hostile environment, run as a child process: no display, one that
// cannot be reached, never answers or goes away while it runs, too little address space from start
// to the first paint, a signal before the window shows, standard descriptors closed, signals
// ignored by the parent, its window destroyed by another client. Every run has a time limit that
// fails its row instead of hanging the suite.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/app/child_process.h"
#include "tests/support/case_name.h"

namespace {

// The last-resort report of an error while the program starts.
const QRegularExpression kLastResort(
    "Exception std::bad_alloc in module arrays at [0-9A-F]{16}\\.\r\nstd::bad_alloc\\.\r\n");

// A line of the program's own, which begins with its name (the loader's begin with its path).
const QRegularExpression kOwnLine("(^|\n)arrays: ");

// Whether the process has a handler for `signal`, from the kernel's view of it.
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) == 0) {
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1U;
    }
  }
  return false;
}

// Whether the main window is mapped on the X display.
bool WindowShown(const QString& display) {
  QProcess windows;
  windows.start("xwininfo", {"-display", display, "-root", "-children"});
  return windows.waitForFinished(kRunLimitMs) &&
         windows.readAllStandardOutput().contains("\"Form1\"");
}

struct DisplayFaultCase {
  const char* name;
  std::vector<Variable> environment;
  QStringList arguments;
  QString line;
};

class DisplayFault : public testing::TestWithParam<DisplayFaultCase> {};

// One line of the program's own naming what it tried, exit code 1: no abort, no core file.
TEST_P(DisplayFault, EndsWithOneLineNamingTheDisplay) {
  ASSERT_FALSE(QFile::exists("/tmp/.X11-unix/X699")) << "display :699 must not exist here";
  QTemporaryDir runtime;  // a Wayland socket directory with no compositor in it
  std::vector<Variable> variables = GetParam().environment;
  const QByteArray runtime_path = runtime.path().toLocal8Bit();
  variables.push_back({"XDG_RUNTIME_DIR", runtime_path.constData()});
  Child child(EnvironmentWith(variables), ARRAYS_EXECUTABLE, GetParam().arguments);
  ASSERT_TRUE(child.Ends()) << "still running after " << kRunLimitMs << " ms";
  EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.Process().exitCode(), 1);
  const QStringList lines = child.Stderr().split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.back(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, DisplayFault,
    testing::Values(
        DisplayFaultCase{"NoDisplay",
                         {},
                         {},
                         "arrays: could not connect to an X11 display "
                         "(DISPLAY is not set)"},
        DisplayFaultCase{"UnreachableX11",
                         {{"DISPLAY", ":699"}},
                         {},
                         "arrays: could not connect to the X11 display \":699\""},
        DisplayFaultCase{"UnreachableWayland",
                         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "nowhere-0"}},
                         {},
                         "arrays: could not connect to the Wayland display \"nowhere-0\""},
        DisplayFaultCase{"WaylandSessionFallsBackToX11",
                         {{"XDG_SESSION_TYPE", "wayland"},
                          {"WAYLAND_DISPLAY", "nowhere-0"},
                          {"DISPLAY", ":699"}},
                         {},
                         "arrays: could not connect to the Wayland display \"nowhere-0\" or the "
                         "X11 display \":699\""},
        DisplayFaultCase{"NoSuchPlatform",
                         {{"QT_QPA_PLATFORM", "bogus"}},
                         {},
                         "arrays: could not connect to a display (there is no display platform "
                         "\"bogus\")"},
        DisplayFaultCase{"NoSuchPlatformThenX11",
                         {{"QT_QPA_PLATFORM", "bogus;xcb"}, {"DISPLAY", ":699"}},
                         {},
                         "arrays: could not connect to the X11 display \":699\" (there is no "
                         "display platform \"bogus\")"},
        DisplayFaultCase{"PlatformArgumentOverTheEnvironment",
                         {{"QT_QPA_PLATFORM", "offscreen"}},
                         {"-platform", "xcb", "-display", ":699"},
                         "arrays: could not connect to the X11 display \":699\""}),
    CaseName{});

// The X server goes away under the running program: a clear line and exit code 1, not a crash.
TEST(DisplayLoss, EndsWithOneLineNamingTheDisplay) {
  PrivateXServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  const QByteArray display = server.Display().toLocal8Bit();
  Child child(EnvironmentWith({{"DISPLAY", display.constData()}}), ARRAYS_EXECUTABLE, {});
  ASSERT_TRUE(child.Process().waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return WindowShown(server.Display()) || child.Ends(0); }));
  ASSERT_NE(child.Process().state(), QProcess::NotRunning)
      << "ended before its window showed on " << server.Display().toStdString() << ", exit code "
      << child.Process().exitCode() << ": " << child.Stderr().toStdString();
  server.Stop();
  ASSERT_TRUE(child.Ends()) << "still running after " << kRunLimitMs << " ms";
  EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.Process().exitCode(), 1);
  EXPECT_TRUE(child.Stderr().endsWith("arrays: lost the connection to the X11 display \"" +
                                      server.Display() + "\"\n"));
}

// Whether the main thread of a live process is stuck on a lock that no one will release rather
// than waiting in the kernel for events: it is found in the futex call each time it is looked at,
// over a second (the system call that it is in, as /proc tells it).
bool StuckOnALock(pid_t pid) {
  if (QSysInfo::currentCpuArchitecture() != "x86_64") return false;
  constexpr long kFutex = 202;
  for (int look = 0; look < 5; ++look) {
    std::ifstream call("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    if (!(call >> number) || number != kFutex) return false;
    QThread::msleep(200);
  }
  return true;
}

struct AddressSpaceCase {
  const char* name;
  bool x11;
};

class AddressSpace : public testing::TestWithParam<AddressSpaceCase> {};

// Limits stepped from below what the loader needs up to where the window runs: every run either
// ends by itself with the last-resort text and exit code 1, or runs (the window, or the
// last-resort box over it) until SIGTERM; never a crash, an abort or a hang.
TEST_P(AddressSpace, EveryLimitEndsInTheLastResortOrRuns) {
#ifdef ARRAYS_PROGRAM_SANITIZED
  GTEST_SKIP() << "a sanitized program cannot start under an address-space limit";
#endif
  std::optional<PrivateXServer> server;
  QByteArray display;
  if (GetParam().x11) {
    server.emplace();
    ASSERT_FALSE(server->Display().isEmpty()) << "Xvfb did not start";
    display = server->Display().toLocal8Bit();
  }
  QTemporaryDir runtime;
  const QByteArray runtime_path = runtime.path().toLocal8Bit();
  const QProcessEnvironment environment =
      EnvironmentWith({{"QT_QPA_PLATFORM", GetParam().x11 ? "xcb" : "offscreen"},
                       {"DISPLAY", GetParam().x11 ? display.constData() : nullptr},
                       {"XDG_RUNTIME_DIR", runtime_path.constData()}});
  constexpr int kStepMiB = 4;
  // Below some limit the loader, or the initialiser of a library, fails before the program's own
  // code runs; above the first limit that the program meets itself, that can no longer happen.
  bool program_started = false;
  int normal_runs = 0;
  for (int mib = 64; mib <= 512 && normal_runs < 2; mib += kStepMiB) {
    SCOPED_TRACE(testing::Message() << "--as " << mib << " MiB");
    Child child(environment, "setarch",
                {QSysInfo::currentCpuArchitecture(), "-R", "prlimit",
                 QString("--as=%1").arg(qint64{mib} << 20), ARRAYS_EXECUTABLE});
    bool ended = child.Ends(3000);
    if (!ended) {
      ASSERT_FALSE(StuckOnALock(child.Pid())) << "the GUI thread is stuck";
      ::kill(child.Pid(), SIGTERM);
      ended = child.Ends();
    }
    ASSERT_TRUE(ended) << "still running after SIGTERM";
    ASSERT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
    const int code = child.Process().exitCode();
    const QString text = child.Stderr();
    const bool last_resort = kLastResort.match(text).hasMatch();
    const bool said_by_the_program = last_resort || kOwnLine.match(text).hasMatch();
    if (!program_started && !said_by_the_program && code != 0) continue;
    program_started = true;
    if (last_resort) {
      EXPECT_EQ(code, 1) << text.toStdString();
    } else {
      EXPECT_EQ(code, 0) << text.toStdString();
      ++normal_runs;
    }
  }
  EXPECT_TRUE(program_started);
  EXPECT_EQ(normal_runs, 2) << "the window never ran";
}

INSTANTIATE_TEST_SUITE_P(Platforms, AddressSpace,
                         testing::Values(AddressSpaceCase{"Offscreen", false},
                                         AddressSpaceCase{"X11", true}),
                         CaseName{});

// A display server that takes connections and never answers them, on a socket of the test's own.
class SilentDisplay {
 public:
  explicit SilentDisplay(const QString& path) : path_(path) {
    ::unlink(path.toLocal8Bit().constData());
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    std::memcpy(address.sun_path, bytes.constData(),
                std::min(static_cast<std::size_t>(bytes.size()), sizeof address.sun_path - 1));
    // The kernel completes connections in the backlog without the server accepting them.
    listening_ = socket_ >= 0 &&
                 ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(socket_, 16) == 0;
  }
  ~SilentDisplay() {
    if (socket_ >= 0) ::close(socket_);
    ::unlink(path_.toLocal8Bit().constData());
  }
  bool Listening() const { return listening_; }

 private:
  QString path_;
  int socket_ = -1;
  bool listening_ = false;
};

struct SilentDisplayCase {
  const char* name;
  bool wayland;
  int signal;  // 0: none; else sent while the program waits on the display
};

void PrintTo(const SilentDisplayCase& row, std::ostream* out) { *out << row.name; }

class SilentDisplayWait : public testing::TestWithParam<SilentDisplayCase> {};

// The socket of an X11 display number that no server holds: the cases run side by side, and
// other users' servers share /tmp/.X11-unix.
QString FreeX11Socket() {
  const int first = 700 + ::getpid() % 200;
  for (int number = first; number < first + 300; ++number) {
    const QString path = QString("/tmp/.X11-unix/X%1").arg(number);
    if (!QFile::exists(path)) return path;
  }
  return {};
}

// The wait for a display that never answers is bounded: one line and exit code 1 within seconds.
// A termination signal during the wait, before any window was shown, ends the program by that
// signal, not with success.
TEST_P(SilentDisplayWait, EndsInSecondsAndNeverSucceeds) {
  QTemporaryDir runtime;
  const QByteArray runtime_path = runtime.path().toLocal8Bit();
  const QString socket = GetParam().wayland ? runtime.filePath("silent-0") : FreeX11Socket();
  ASSERT_FALSE(socket.isEmpty()) << "no free X11 display number";
  SilentDisplay server(socket);
  ASSERT_TRUE(server.Listening());
  const QByteArray display = ":" + socket.mid(socket.lastIndexOf('X') + 1).toLocal8Bit();
  const QProcessEnvironment environment =
      GetParam().wayland ? EnvironmentWith({{"QT_QPA_PLATFORM", "wayland"},
                                            {"WAYLAND_DISPLAY", "silent-0"},
                                            {"XDG_RUNTIME_DIR", runtime_path.constData()}})
                         : EnvironmentWith({{"DISPLAY", display.constData()},
                                            {"XDG_RUNTIME_DIR", runtime_path.constData()}});
  Child child(environment, ARRAYS_EXECUTABLE, {});
  ASSERT_TRUE(child.Process().waitForStarted());
  if (GetParam().signal) {
    ASSERT_TRUE(WaitFor([&] { return Catches(child.Pid(), GetParam().signal); }));
    ::kill(child.Pid(), GetParam().signal);
  }
  ASSERT_TRUE(child.Ends()) << "still running after " << kRunLimitMs << " ms";
  if (GetParam().signal) {
    EXPECT_EQ(child.Process().exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(child.Process().exitCode(), GetParam().signal);
  } else {
    EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.Process().exitCode(), 1);
    EXPECT_TRUE(child.Stderr().endsWith(
        "arrays: the display accepted the connection but has not answered for 10 seconds\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, SilentDisplayWait,
                         testing::Values(SilentDisplayCase{"X11", false, 0},
                                         SilentDisplayCase{"Wayland", true, 0},
                                         SilentDisplayCase{"X11Terminated", false, SIGTERM},
                                         SilentDisplayCase{"X11HungUp", false, SIGHUP},
                                         SilentDisplayCase{"X11Interrupted", false, SIGINT},
                                         SilentDisplayCase{"WaylandTerminated", true, SIGTERM}),
                         CaseName{});

struct RunningCase {
  const char* name;
  // A shell command that starts the program, given as "$0"; the parent's part of the row.
  const char* start;
  // What the row does to the running program, and how it must end.
  enum Action { kTypeThenTerminate, kHangUpThenTerminate, kDestroyWindow, kDestroyErrorBox } action;
};

void PrintTo(const RunningCase& row, std::ostream* out) { *out << row.name; }

class RunningWindow : public testing::TestWithParam<RunningCase> {};

// The window opens and keeps running whatever the parent left it, and ends as a user ends it.
TEST_P(RunningWindow, KeepsRunningAndEndsWithZero) {
  PrivateXServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  const QByteArray display = server.Display().toLocal8Bit();
  // Without a runtime folder and with a locale that has no compose table, Qt writes warnings to
  // stderr at start and at the first key.
  QProcessEnvironment environment =
      EnvironmentWith({{"DISPLAY", display.constData()}, {"LC_ALL", "C"}});
  environment.remove("XDG_RUNTIME_DIR");
  // A window manager, whose Alt+F4 asks the active window to close, as a user's does.
  std::optional<Child> window_manager;
  if (GetParam().action == RunningCase::kDestroyErrorBox) {
    window_manager.emplace(environment, "openbox", QStringList{"--sm-disable"});
    ASSERT_TRUE(WaitFor([&] {
      QProcess root;
      root.setProcessEnvironment(environment);
      root.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
      return root.waitForFinished(kRunLimitMs) &&
             root.readAllStandardOutput().contains("window id");
    })) << "openbox did not start";
  }
  Child child(environment, "sh", {"-c", GetParam().start, ARRAYS_EXECUTABLE});
  ASSERT_TRUE(child.Process().waitForStarted());
  QString window;
  ASSERT_TRUE(WaitFor(
      [&] { return !(window = MainWindowId(server.Display())).isEmpty() || child.Ends(0); }));
  ASSERT_FALSE(window.isEmpty()) << "ended before its window showed, exit code "
                                 << child.Process().exitCode() << ": "
                                 << child.Stderr().toStdString();
  switch (GetParam().action) {
    case RunningCase::kTypeThenTerminate:
      ASSERT_TRUE(Xdotool(server.Display(), {"windowfocus", "--sync", window}));
      ASSERT_TRUE(Xdotool(server.Display(), {"key", "--delay", "50", "1", "2", "F2", "Return"}));
      break;
    case RunningCase::kHangUpThenTerminate:
      ::kill(child.Pid(), SIGHUP);
      break;
    case RunningCase::kDestroyWindow:
      ASSERT_TRUE(Xdotool(server.Display(), {"windowclose", window}));
      ASSERT_TRUE(child.Ends(2000)) << "still running 2 s after its window was destroyed";
      EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(child.Process().exitCode(), 0);
      return;
    case RunningCase::kDestroyErrorBox: {
      // Find on the empty row shows the error box, captioned with the program's title.
      ASSERT_TRUE(Xdotool(server.Display(), {"windowactivate", "--sync", window}));
      ASSERT_TRUE(
          Xdotool(server.Display(), {"mousemove", "--window", window, "50", "124", "click", "1"}));
      QString box;
      ASSERT_TRUE(WaitFor([&] {
        return !(box = WindowId(server.Display(), "^arrays$")).isEmpty();
      })) << "no error box";
      ASSERT_TRUE(Xdotool(server.Display(), {"windowclose", box}));
      // As after OK: the main window is active again and takes Alt+F4, which ends the program.
      ASSERT_TRUE(WaitFor([&] {
        const auto active = Xdotool(server.Display(), {"getactivewindow"});
        return active && active->trimmed() == window;
      })) << "the main window did not become active again";
      ASSERT_TRUE(Xdotool(server.Display(), {"key", "alt+F4"}));
      ASSERT_TRUE(child.Ends(5000)) << "still running 5 s after Alt+F4";
      EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(child.Process().exitCode(), 0);
      return;
    }
  }
  EXPECT_FALSE(child.Ends(1000)) << "ended with exit code " << child.Process().exitCode() << ": "
                                 << child.Stderr().toStdString();
  ::kill(child.Pid(), SIGTERM);
  ASSERT_TRUE(child.Ends()) << "still running after SIGTERM";
  EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.Process().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Parents, RunningWindow,
    testing::Values(
        RunningCase{"StderrClosed", "exec \"$0\" 2>&-", RunningCase::kTypeThenTerminate},
        RunningCase{"AllStandardDescriptorsClosed", "exec \"$0\" <&- >&- 2>&-",
                    RunningCase::kTypeThenTerminate},
        RunningCase{"HangUpIgnoredAsByNohup", "trap '' HUP; exec \"$0\"",
                    RunningCase::kHangUpThenTerminate},
        RunningCase{"WindowDestroyedByAnotherClient", "exec \"$0\"", RunningCase::kDestroyWindow},
        RunningCase{"ErrorBoxDestroyedByAnotherClient", "exec \"$0\"",
                    RunningCase::kDestroyErrorBox}),
    CaseName{});

}  // namespace
