#include "framework/qt/termination_signals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = static_cast<int>(std::size(kSignals));
// Time for the loop to take a signal and end in order before the process is ended without it.
constexpr unsigned kGraceSeconds = 2;

// A signal handler may do next to nothing: it notes the signal, writes one byte that the GUI
// thread reads, and arms the alarm that ends the process should nothing read it.
int signal_pipe[2] = {-1, -1};
volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t early_signal = 0;  // a signal that came before the window showed
volatile std::sig_atomic_t window_shown = 0;
volatile std::sig_atomic_t untaken_exit_code = 0;

// The actions found at installation, put back at the end; `caught` marks those replaced.
struct sigaction previous_actions[kSignalCount];
bool caught[kSignalCount] = {};
struct sigaction previous_alarm_action;

void SetDefaultAction(int signal) noexcept {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// Ends the process as the signal would if it were not caught.
void DieBy(int signal) noexcept {
  SetDefaultAction(signal);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);  // not reached: the default action of each of these ends the process
}

[[noreturn]] void EndUntaken() noexcept {
  if (early_signal && !untaken_exit_code) DieBy(early_signal);
  ::_exit(untaken_exit_code);
}

extern "C" void OnTerminationSignal(int signal) {
  const int saved_errno = errno;
  if (requested) EndUntaken();
  requested = 1;
  if (!window_shown) early_signal = signal;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signal_pipe[0], &byte, 1);
  ::alarm(kGraceSeconds);
  errno = saved_errno;
}

extern "C" void OnGraceOver(int /*signal*/) { EndUntaken(); }

void Handle(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, previous);
}

}  // namespace

TerminationSignalHandlers::TerminationSignalHandlers() noexcept {
  requested = 0;
  early_signal = 0;
  window_shown = 0;
  untaken_exit_code = 0;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0) {
    signal_pipe[0] = signal_pipe[1] = -1;  // the handlers still end the process after the grace
  }
  Handle(SIGALRM, OnGraceOver, &previous_alarm_action);
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kSignals[i], nullptr, &previous_actions[i]);
    caught[i] = previous_actions[i].sa_handler != SIG_IGN;
    if (caught[i]) Handle(kSignals[i], OnTerminationSignal, nullptr);
  }
}

TerminationSignalHandlers::~TerminationSignalHandlers() {
  for (int i = 0; i < kSignalCount; ++i) {
    if (caught[i]) sigaction(kSignals[i], &previous_actions[i], nullptr);
    caught[i] = false;
  }
  ::alarm(0);
  sigaction(SIGALRM, &previous_alarm_action, nullptr);
  for (int& end : signal_pipe) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

bool TerminationRequested() noexcept { return requested != 0; }

void MarkWindowShown() noexcept { window_shown = 1; }

void SetUntakenSignalExitCode(int code) noexcept { untaken_exit_code = code; }

int EndByEarlySignal(int code) noexcept {
  const int signal = early_signal;
  if (!signal || code != 0) return code;
  early_signal = 0;
  ::raise(signal);
  return 128 + signal;
}

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (signal_pipe[1] < 0) return;
  auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    while (::read(signal_pipe[1], &byte, 1) > 0) {
    }
    emit Received();
  });
}
