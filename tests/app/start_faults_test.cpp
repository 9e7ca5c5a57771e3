// The built program in a hostile environment, run as a child process: no display, one that
// cannot be reached or goes away while it runs, too little address space from start to the first
// paint, a signal as soon as it starts. Every run has a time limit that fails its row instead of
// hanging the suite.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace {

constexpr int kRunLimitMs = 20000;

// The last-resort report of an error while the program starts.
const QRegularExpression kLastResort(
    "Exception std::bad_alloc in module arrays at [0-9A-F]{16}\\.\r\nstd::bad_alloc\\.\r\n");

// A line of the program's own, which begins with its name (the loader's begin with its path).
const QRegularExpression kOwnLine("(^|\n)arrays: ");

struct Variable {
  const char* name;
  const char* value;  // nullptr: not set
};

QProcessEnvironment EnvironmentWith(const std::vector<Variable>& variables) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(name);
  }
  for (const Variable& variable : variables) {
    if (variable.value) environment.insert(variable.name, variable.value);
  }
  return environment;
}

// The program as a child; killed if a test leaves it running.
class Child {
 public:
  Child(const QProcessEnvironment& environment, const QString& program, const QStringList& args) {
    process_.setProcessEnvironment(environment);
    process_.start(program, args);
  }
  ~Child() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }

  QProcess& Process() { return process_; }
  pid_t Pid() const { return static_cast<pid_t>(process_.processId()); }
  bool Ends(int milliseconds = kRunLimitMs) { return process_.waitForFinished(milliseconds); }
  QString Stderr() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

 private:
  QProcess process_;
};

// Polls `done` until it holds or the run's time limit passes.
template <class Predicate>
bool WaitFor(Predicate done) {
  QDeadlineTimer deadline(kRunLimitMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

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

// A virtual X display of the test's own, on a display number that the server chooses.
class PrivateXServer {
 public:
  PrivateXServer() {
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp"});
    if (!server_.waitForStarted()) return;
    QByteArray number;
    while (!number.endsWith('\n') && server_.waitForReadyRead(kRunLimitMs)) {
      number += server_.readAllStandardOutput();
    }
    if (!number.trimmed().isEmpty()) display_ = ":" + QString::fromLatin1(number.trimmed());
  }
  ~PrivateXServer() { Stop(); }

  const QString& Display() const { return display_; }
  void Stop() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(kRunLimitMs)) server_.kill();
    server_.waitForFinished();
  }

 private:
  QProcess server_;
  QString display_;
};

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

class SignalAtStart : public testing::TestWithParam<int> {};

// A signal as soon as the program catches it, long before the loop runs, ends it with 0.
TEST_P(SignalAtStart, EndsTheProgramWithZero) {
  Child child(EnvironmentWith({{"QT_QPA_PLATFORM", "offscreen"}}), ARRAYS_EXECUTABLE, {});
  ASSERT_TRUE(child.Process().waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return Catches(child.Pid(), GetParam()); }));
  ::kill(child.Pid(), GetParam());
  ASSERT_TRUE(child.Ends()) << "still running after " << kRunLimitMs << " ms";
  EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.Process().exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalAtStart, testing::Values(SIGTERM, SIGHUP, SIGINT));

}  // namespace
