// A display that cannot be reached at start, or that goes away while the program runs: the
// program says so in one line of its own on stderr and ends with exit code 1, where Qt would
// abort or leave through exit() under the program's objects.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

// Reads one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The displays that Qt tries for the given command line and environment, in its order and as a
// user names them: `the X11 display ":0" or the Wayland display "wayland-0"`. Qt takes the
// platforms from -platform, else QT_QPA_PLATFORM, else X11 with Wayland first in a Wayland
// session; an X11 display comes from -display, else DISPLAY.
std::string DisplaysTried(std::span<char* const> arguments, const EnvironmentLookup& environment);

// From construction until `Started`, a fatal error of Qt's (no platform could be started) ends
// the process with "<program>: could not connect to <displays>". From `Started` until
// destruction, an exit() from under the running program (the display connection broke) ends it
// with "<program>: lost the connection to <display>". Both exit with code 1.
class DisplayFaultGuard {
 public:
  DisplayFaultGuard(int argc, char** argv);
  ~DisplayFaultGuard();
  DisplayFaultGuard(const DisplayFaultGuard&) = delete;
  DisplayFaultGuard& operator=(const DisplayFaultGuard&) = delete;

  // The application object is made, on the platform that Qt names `platform`.
  void Started(const char* platform);

 private:
  // The command line as given: Qt takes its own options out of argv as it starts.
  std::vector<std::string> arguments_;
  std::vector<char*> argument_pointers_;
};
