#include "framework/qt/termination_signals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Time for the loop to take a signal and end in order before the process is ended without it.
constexpr unsigned kGraceSeconds = 2;

// A signal handler may do next to nothing: it notes the signal, writes one byte that the GUI
// thread reads, and arms the alarm that ends the process should nothing read it.
int signal_pipe[2] = {-1, -1};
volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t untaken_exit_code = 0;

extern "C" void OnTerminationSignal(int /*signal*/) {
  if (requested) ::_exit(untaken_exit_code);
  requested = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signal_pipe[0], &byte, 1);
  ::alarm(kGraceSeconds);
}

extern "C" void OnGraceOver(int /*signal*/) { ::_exit(untaken_exit_code); }

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignalHandlers::TerminationSignalHandlers() noexcept {
  requested = 0;
  untaken_exit_code = 0;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0) {
    signal_pipe[0] = signal_pipe[1] = -1;  // the handlers still end the process after the grace
  }
  Handle(SIGALRM, OnGraceOver);
  for (int signal : kSignals) Handle(signal, OnTerminationSignal);
}

TerminationSignalHandlers::~TerminationSignalHandlers() {
  for (int signal : kSignals) std::signal(signal, SIG_DFL);
  ::alarm(0);
  std::signal(SIGALRM, SIG_DFL);
  for (int& end : signal_pipe) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

bool TerminationRequested() noexcept { return requested != 0; }

void SetUntakenSignalExitCode(int code) noexcept { untaken_exit_code = code; }

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (signal_pipe[1] < 0) return;
  notifier_ = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    while (::read(signal_pipe[1], &byte, 1) > 0) {
    }
    emit Received();
  });
}
