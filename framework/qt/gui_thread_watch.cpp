#include "framework/qt/gui_thread_watch.h"

#include <QAbstractEventDispatcher>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

#include "framework/qt/last_resort.h"

namespace {

using namespace std::chrono_literals;

// How long the thread may stall, and how often that is looked at. A display that answers, however
// slowly, and work however long keep the thread busy; the wait for a session bus that the D-Bus
// library starts on first use (dbus-launch) is a stall, which takes seconds on a loaded machine.
constexpr auto kPatience = 10s;
constexpr auto kStep = 250ms;
constexpr std::chrono::nanoseconds kIdleWork = 2ms;  // at most this much work in a step is a stall
// Memory has run out for good when not one allocation has succeeded for this long: a single failed
// allocation, or a few, is an error that the program reports and survives.
constexpr int kMemoryPatienceSteps = 8;  // 2 s
constexpr std::size_t kMemoryProbe = std::size_t{4} << 10;
// The watch needs next to no stack; a small one keeps the start's address space small.
constexpr std::size_t kWatchStack = std::size_t{64} << 10;

std::chrono::nanoseconds WorkDone(clockid_t clock) {
  timespec time{};
  if (::clock_gettime(clock, &time) != 0) return {};
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Whether an allocation can be had now; the volatile keeps the compiler from leaving it out.
[[gnu::noinline]] bool MemoryAvailable(const void*& where) {
  where = __builtin_return_address(0);
  void* volatile block = std::malloc(kMemoryProbe);
  const bool available = block != nullptr;
  std::free(block);
  return available;
}

void WriteToStderr(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

GuiThreadWatch::GuiThreadWatch(const char* program_path) {
  const std::string_view path = program_path ? program_path : "arrays";
  program_name_ = path.substr(path.find_last_of('/') + 1);
  // Without the watch a stall is only unbounded, so a thread that cannot be had is no error.
  if (::pthread_getcpuclockid(::pthread_self(), &clock_) != 0) return;
  pthread_attr_t attributes;
  if (::pthread_attr_init(&attributes) != 0) return;
  ::pthread_attr_setstacksize(&attributes, kWatchStack);
  watching_ = ::pthread_create(&thread_, &attributes, &GuiThreadWatch::Watch, this) == 0;
  ::pthread_attr_destroy(&attributes);
}

GuiThreadWatch::~GuiThreadWatch() {
  if (!watching_) return;
  {
    const std::lock_guard guard(lock_);
    ending_ = true;
  }
  end_.notify_one();
  ::pthread_join(thread_, nullptr);
}

void GuiThreadWatch::WatchLoop(QAbstractEventDispatcher* dispatcher) {
  if (!dispatcher) return;
  // Called on the GUI thread each time its loop goes to wait for events and comes back.
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
    loop_waiting_ = true;
    loop_has_waited_ = true;
  });
  QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { loop_waiting_ = false; });
}

void* GuiThreadWatch::Watch(void* self) {
  auto& watch = *static_cast<GuiThreadWatch*>(self);
  std::unique_lock guard(watch.lock_);
  auto last_work = WorkDone(watch.clock_);
  std::chrono::nanoseconds stalled{};
  int without_memory = 0;
  while (!watch.end_.wait_for(guard, kStep, [&] { return watch.ending_; })) {
    const void* probe = nullptr;
    without_memory = MemoryAvailable(probe) ? 0 : without_memory + 1;
    if (without_memory >= kMemoryPatienceSteps && watch.exit_code_ < 0) EndForWantOfMemory(probe);
    const auto work = WorkDone(watch.clock_);
    const bool stall = !watch.loop_waiting_ && work - last_work <= kIdleWork;
    stalled = stall ? stalled + kStep : std::chrono::nanoseconds{};
    last_work = work;
    if (stalled >= kPatience) watch.EndStalled();
  }
  return nullptr;
}

void GuiThreadWatch::EndStalled() const {
  if (const int code = exit_code_; code >= 0) ::_exit(code);
  WriteToStderr(program_name_);
  WriteToStderr(loop_has_waited_
                    ? ": the window stopped responding, waiting for 10 seconds on something other "
                      "than input\n"
                    : ": the display accepted the connection but has not answered for 10 "
                      "seconds\n");
  ::_exit(1);
}
