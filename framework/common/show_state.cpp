#include "framework/common/show_state.h"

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
