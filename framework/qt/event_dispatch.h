// The boundary between Qt and the program's event handlers: nothing a handler throws may unwind
// through Qt's own code, so every handler runs inside this boundary and its error goes to the
// application's error display.
#pragma once

#include <exception>
#include <utility>

#include "framework/qt/error_display.h"

template <class Handler>
void DispatchEvent(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ReportEventError(std::current_exception());
  }
}
