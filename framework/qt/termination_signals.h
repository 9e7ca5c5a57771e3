// Turns the signals by which a session or a user asks a process to end (SIGTERM, SIGHUP, SIGINT)
// into an orderly end of the message loop, delivered on the GUI thread.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent);
  ~TerminationSignals() override;

 signals:
  void Received();

 private:
  QSocketNotifier* notifier_ = nullptr;
};
