// The boundary between Qt and the program's event handlers: nothing a handler throws may unwind
// through Qt's own code, so every handler runs inside this boundary and its error goes to the
// application's error display.
#pragma once

#include <exception>
#include <utility>

// Shows the error in the application's error display; the program runs on.
void ReportEventError(std::exception_ptr error) noexcept;

template <class Handler>
void DispatchEvent(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ReportEventError(std::current_exception());
  }
}
