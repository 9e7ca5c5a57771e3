// The signals by which a session or a user asks a process to end (SIGTERM, SIGHUP, SIGINT). Once
// the main window has been shown they end the message loop in order; before that they end the
// program as they would one that does not catch them. The process ends promptly whatever it is
// doing.
#pragma once

#include <QObject>

// Catches the signals from construction to destruction, each one that the parent did not set to
// be ignored (as nohup does): an ignored one stays ignored. Destruction puts back the actions
// found. A signal that comes before the loop runs is remembered for `Run`; one that nothing takes
// within a short grace (the loop not running, the GUI thread stuck) ends the process; a second
// signal ends it at once.
class TerminationSignalHandlers {
 public:
  TerminationSignalHandlers() noexcept;
  ~TerminationSignalHandlers();
  TerminationSignalHandlers(const TerminationSignalHandlers&) = delete;
  TerminationSignalHandlers& operator=(const TerminationSignalHandlers&) = delete;
};

// Whether a termination signal has come since the handlers were installed.
bool TerminationRequested() noexcept;

// The main window has been shown: from here on a signal is an orderly end, exit code 0.
void MarkWindowShown() noexcept;

// The program has failed: a signal that nothing takes from here on ends it with exit code 1.
void SetUntakenSignalExitCode(int code) noexcept;

// Once the handlers are gone: if a signal came before the main window was shown, raises it again,
// which ends the process by that signal unless the action put back catches it. Returns the exit
// code for that case, 128 plus the signal's number, or `code` when no such signal came.
int EndByEarlySignal(int code) noexcept;

// Delivers each caught signal on the GUI thread while the message loop runs.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent);

 signals:
  void Received();
};
