// A display that cannot be reached at start, or that goes away while the program runs: the program
// says so in one line of its own on stderr and ends with exit code 1, where Qt would abort or
// leave through exit() under the program's objects.
#pragma once

#include <string>
#include <vector>

// From construction until `Started`, a fatal error of Qt's (no platform could be started) ends
// the process with "<program>: could not connect to <displays>", naming the displays that Qt
// reported it tried. From `Started` until destruction, an exit()
// from under the running program (the display connection broke) ends it with "<program>: lost
// the connection to <display>", or, when Qt reported that the connection closed for want of
// memory, a line saying that memory ran out. Each exits with code 1.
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
