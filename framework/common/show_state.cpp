#include "framework/common/show_state.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
constexpr int kMinimize = 6;
constexpr int kShowMinimizedNoActivate = 7;
constexpr int kForceMinimize = 11;
}  // namespace

ShowState ShowStateFor(int show_command) {
  switch (show_command) {
    case kShowMaximized:
      return ShowState::kMaximized;
    // Launchers differ in how they ask for a minimised start (`start /min` passes 2); each gives
    // the same start, as the taskbar entry only.
    case kShowMinimized:
    case kMinimize:
    case kShowMinimizedNoActivate:
    case kForceMinimize:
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
