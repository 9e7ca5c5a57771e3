// The program's run-time frame: it makes the application object, runs the program's entry
// sequence, and is the last resort for an error that escapes it.
#pragma once

#include <functional>

// Runs `entry` with the application object made; returns the process's exit code: 0 when the
// entry ends normally, 1 when an error escapes it, after the error was shown in a task-modal box
// captioned "Application Error". A termination signal that comes before the main window is shown
// ends the process by that signal once everything is released.
int RunProgram(int& argc, char** argv, const std::function<void()>& entry) noexcept;
