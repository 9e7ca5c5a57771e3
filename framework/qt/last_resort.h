// The last resort for an error that escapes the program's entry sequence, as when memory runs out
// while the main form is built: the report goes to stderr by a path that cannot fail, then, when
// it can still be shown, into a task-modal box captioned "Application Error".
#pragma once

// Readies the last resort while memory is still plentiful (the module's name, room for the box)
// and, until `EndStartUpFaultNet`, turns a memory fault into the last resort's text on stderr and
// exit code 1 instead of a crash: with memory gone, Qt dereferences allocations it never checks.
class LastResort {
 public:
  explicit LastResort(const char* program_path) noexcept;
  ~LastResort();
  LastResort(const LastResort&) = delete;
  LastResort& operator=(const LastResort&) = delete;

  // Reports the exception being handled, caught at `catch_address`: the text to stderr, then the
  // box when there is an application to show it. Call only inside a catch block.
  void Report(const void* catch_address) noexcept;
};

// The main window has been painted: from here on a fault is no longer taken for exhausted memory.
void EndStartUpFaultNet() noexcept;
