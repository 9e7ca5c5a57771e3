// The last resort on Win32, for an error that escapes the program's entry sequence, as when memory
// runs out while the main form is built, and for one that not even the error box could show: the
// report goes to stderr and into a task-modal box captioned "Application Error". Both work without
// the heap of the program's own, so that they serve when memory has run out.
#pragma once

// Reports the exception being handled, caught at `catch_address`. Call only inside a catch block.
void ReportInLastResort(const void* catch_address) noexcept;

// Reports the exception being handled and ends the process with exit code 1 at once: the program
// cannot keep the promise that every error it meets is shown. Call only inside a catch block.
[[noreturn, gnu::noinline]] void EndInLastResort() noexcept;
