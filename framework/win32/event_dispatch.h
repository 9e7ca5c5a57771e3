// The boundary between the system's code and the program's: nothing a handler throws may unwind
// through a window procedure, so every message is handled inside this boundary and its error
// goes to the application's error display.
#pragma once

#include <exception>

// Shows the error in the application's error display; the program runs on.
void ReportEventError(std::exception_ptr error) noexcept;
