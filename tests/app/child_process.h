// What the tests of the built program share: the program as a child process with an environment
// of the test's choice, polling with a time limit, and a virtual X display of the test's own.
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <optional>
#include <vector>

#include <sys/types.h>

// Every run has a time limit that fails its row instead of hanging the suite.
inline constexpr int kRunLimitMs = 20000;

struct Variable {
  const char* name;
  const char* value;  // nullptr: not set
};

inline QProcessEnvironment EnvironmentWith(const std::vector<Variable>& variables) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(name);
  }
  // No session bus: the D-Bus library would otherwise start one for each run (dbus-launch), which
  // outlives the run and, on a loaded machine, delays the start by seconds.
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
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

// A virtual X display of the test's own, on a display number that the server chooses. It never
// resets: an X server resets when its last client leaves, and in doing so closes and makes again
// the socket that clients connect to, dropping a connection that is just being made, so that a
// slow program connecting while the test's own probes come and go would find no display.
class PrivateXServer {
 public:
  PrivateXServer() {
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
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

// Runs xdotool on the display; its output, or nothing when it failed.
inline std::optional<QString> Xdotool(const QString& display, const QStringList& arguments) {
  QProcess xdotool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display);
  xdotool.setProcessEnvironment(environment);
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForFinished(kRunLimitMs) || xdotool.exitCode() != 0) return std::nullopt;
  return QString::fromLatin1(xdotool.readAllStandardOutput());
}

// The X window id of the mapped window named `name` (a regular expression); empty while there
// is none.
inline QString WindowId(const QString& display, const QString& name) {
  const auto found = Xdotool(display, {"search", "--onlyvisible", "--name", name});
  return found ? found->section('\n', 0, 0).trimmed() : QString();
}

// The X window id of the mapped main window; empty while there is none.
inline QString MainWindowId(const QString& display) { return WindowId(display, "^Form1$"); }
