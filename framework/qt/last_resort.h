// The last resort for an error that escapes the program's entry sequence, as when memory runs out
// while the main form is built: the report goes to stderr by a path that cannot fail, then, when
// it can still be shown, into a task-modal box captioned "Application Error".
#pragma once

#include <exception>

// Readies the last resort while memory is still plentiful (the module's name, room for the box)
// and, while it exists, turns a memory fault or an abort into the last resort's text on stderr and
// exit code 1 instead of a crash: with memory gone, Qt dereferences allocations it never checks,
// and GLib aborts when one fails.
class LastResort {
 public:
  explicit LastResort(const char* program_path) noexcept;
  ~LastResort();
  LastResort(const LastResort&) = delete;
  LastResort& operator=(const LastResort&) = delete;

  // Reports the exception being handled, caught at `catch_address`: the text to stderr, then the
  // box when there is an application to show it. Call only inside a catch block.
  void Report(const void* catch_address) noexcept;

 private:
  std::terminate_handler previous_terminate_ = nullptr;
};

// For an error that the program cannot contain, such as an exception that unwound through Qt's
// own code and left its state broken: reports the exception being handled (or, outside a catch
// block, that the program could not go on) on stderr and ends the process with exit code 1 at
// once, running nothing more of Qt's. Also what std::terminate does while a LastResort exists.
[[noreturn, gnu::noinline]] void EndInLastResort() noexcept;

// Memory has run out for good: the last resort's report of std::bad_alloc raised at `address`, on
// stderr, then exit code 1 at once. Safe to call from any thread.
[[noreturn]] void EndForWantOfMemory(const void* address) noexcept;
