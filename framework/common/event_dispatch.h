// The boundary between a platform's code and the program's event handlers: nothing a handler
// throws may unwind through the platform's code, so every handler runs inside this boundary and
// its error goes to the application's error display.
#pragma once

#include <exception>
#include <utility>

// Shows the error in the application's error display, or, with no application, writes its message
// to stderr; the program runs on. Each platform defines it with its application object. On Qt,
// when not even the box can be shown, the program ends through the last resort.
void ReportEventError(std::exception_ptr error) noexcept;

template <class Handler>
void DispatchEvent(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ReportEventError(std::current_exception());
  }
}
