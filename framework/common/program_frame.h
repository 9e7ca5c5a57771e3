// The frame of the program's entry on every platform: an error that escapes the entry sequence is
// caught here, once, and reported by the platform's last resort.
#pragma once

#include <cstdio>
#include <functional>
#include <utility>

// The program's run-time frame, which each platform defines: makes the application object, runs
// `entry` and returns the process's exit code: 0 when the entry ends normally, 1 when an error
// escapes it, after the error was shown in a task-modal box captioned "Application Error".
int RunProgram(int& argc, char** argv, const std::function<void()>& entry) noexcept;

// An address inside the handler that caught the error, which identifies where it was caught.
[[gnu::noinline]] const void* CatchAddress() noexcept;

// Runs `entry`; returns 0 when it ends normally and 1 when an error escapes it, after
// `report(catch_address)` has reported the error, which is still being handled as it runs.
template <class Entry, class Report>
int RunGuarded(Entry&& entry, Report&& report) noexcept {
  try {
    std::forward<Entry>(entry)();
    return 0;
  } catch (...) {
    try {
      std::forward<Report>(report)(CatchAddress());
    } catch (...) {
      std::fputs("An error escaped the program, and it could not be reported.\n", stderr);
    }
    return 1;
  }
}
