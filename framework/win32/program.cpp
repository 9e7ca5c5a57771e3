#include "framework/common/program_frame.h"

#include <optional>

#include "framework/win32/last_resort.h"
#include "framework/win32/t_application.h"

int RunProgram(int& argc, char** argv, const std::function<void()>& entry) noexcept {
  // The application object and its forms go as `application` goes out of scope, after a report.
  std::optional<TApplication> application;
  return RunGuarded(
      [&] {
        application.emplace(argc, argv);
        entry();
      },
      ReportInLastResort);
}
