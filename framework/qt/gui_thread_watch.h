// A GUI thread that waits on something other than input and never comes back (a display that
// accepts the connection and never answers, a reply that the display library lost when memory ran
// out) would leave the program hanging for ever with no window or a frozen one. The watch ends it
// instead, with one line on stderr and exit code 1.
#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <string>

class QAbstractEventDispatcher;

// Watches the thread that makes it, from construction to destruction: when that thread has done
// no work for ten seconds while it was not waiting for events in the message loop, the process
// ends. Before the loop first waits for events, the line says that the display has not answered.
// Once the program is ending, a stall in Qt's teardown (a compositor that stops answering as the
// connection closes) ends the process quietly with the program's exit code. Memory that has run
// out for good, which can leave the loop waiting for events that it can no longer take in, ends it
// through the last resort within seconds, whatever the thread is doing.
class GuiThreadWatch {
 public:
  explicit GuiThreadWatch(const char* program_path);
  ~GuiThreadWatch();
  GuiThreadWatch(const GuiThreadWatch&) = delete;
  GuiThreadWatch& operator=(const GuiThreadWatch&) = delete;

  // From here on, the time that the loop of `dispatcher` spends waiting for events is no stall.
  void WatchLoop(QAbstractEventDispatcher* dispatcher);
  // The loop has ended and the program ends with `exit_code` once Qt has been torn down.
  void Ending(int exit_code) noexcept { exit_code_ = exit_code; }

 private:
  static void* Watch(void* self);
  [[noreturn]] void EndStalled() const;

  std::string program_name_;
  clockid_t clock_{};
  pthread_t thread_{};
  bool watching_ = false;
  std::mutex lock_;
  std::condition_variable end_;
  bool ending_ = false;
  std::atomic<bool> loop_waiting_{false};
  std::atomic<bool> loop_has_waited_{false};
  std::atomic<int> exit_code_{-1};  // -1 while the program runs
};
