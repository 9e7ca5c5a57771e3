// The signals by which a session or a user asks a process to end (SIGTERM, SIGHUP, SIGINT). They
// end the message loop in order when it runs; the process ends promptly whatever it is doing.
#pragma once

#include <QObject>

class QSocketNotifier;

// Catches the signals from construction to destruction. Made first, before the application
// object: a signal that comes before the loop runs is remembered for `Run`, and a signal that
// nothing takes within a short grace (the loop not running, the GUI thread stuck) ends the
// process with exit code 0; a second signal ends it at once.
class TerminationSignalHandlers {
 public:
  TerminationSignalHandlers() noexcept;
  ~TerminationSignalHandlers();
  TerminationSignalHandlers(const TerminationSignalHandlers&) = delete;
  TerminationSignalHandlers& operator=(const TerminationSignalHandlers&) = delete;
};

// Whether a termination signal has come since the handlers were installed.
bool TerminationRequested() noexcept;

// The exit code with which a signal that nothing took ends the process: 0 unless the program has
// already failed.
void SetUntakenSignalExitCode(int code) noexcept;

// Delivers each caught signal on the GUI thread while the message loop runs.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent);

 signals:
  void Received();

 private:
  QSocketNotifier* notifier_ = nullptr;
};
