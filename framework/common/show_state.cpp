#include "framework/common/show_state.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;
constexpr int kShowMinimizedNoActivate = 7;
}  // namespace

ShowState ShowStateFor(int show_command) {
  switch (show_command) {
    case kShowMaximized:
      return ShowState::kMaximized;
    case kShowMinimizedNoActivate:
      return ShowState::kMinimizedInactive;
    default:
      return ShowState::kNormal;
  }
}

int LauncherShowCommand() {
#ifdef _WIN32
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  if (startup.dwFlags & STARTF_USESHOWWINDOW) return startup.wShowWindow;
#endif
  return kShowNormal;
}
