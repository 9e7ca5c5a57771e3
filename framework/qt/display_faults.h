// A display that cannot be reached at start, that accepts the connection and never answers, or
// that goes away while the program runs: the program says so in one line of its own on stderr and
// ends with exit code 1, where Qt would abort, wait forever or leave through exit() under the
// program's objects.
#pragma once

#include <pthread.h>

#include <condition_variable>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

// From construction until `Started`, a fatal error of Qt's (no platform could be started) ends
// the process with "<program>: could not connect to <displays>", naming the displays that Qt
// reported it tried, and a start that waits on the display without making any progress for
// a few seconds ends it with a line that says so. From `Started` until destruction, an exit()
// from under the running program (the display connection broke) ends it with "<program>: lost
// the connection to <display>", or, when Qt reported that the connection closed for want of
// memory, a line saying that memory ran out. Each exits with code 1.
class DisplayFaultGuard {
 public:
  DisplayFaultGuard(int argc, char** argv);
  ~DisplayFaultGuard();
  DisplayFaultGuard(const DisplayFaultGuard&) = delete;
  DisplayFaultGuard& operator=(const DisplayFaultGuard&) = delete;

  // The application object is made, on the platform that Qt names `platform`.
  void Started(const char* platform);

 private:
  static void* Watch(void* guard);
  void StopWatch() noexcept;

  // The command line as given: Qt takes its own options out of argv as it starts.
  std::vector<std::string> arguments_;
  std::vector<char*> argument_pointers_;
  // The thread that watches the start for a display that never answers.
  clockid_t start_clock_{};
  pthread_t watch_{};
  bool watching_ = false;
  std::mutex watch_lock_;
  std::condition_variable watch_end_;
  bool started_ = false;
};
