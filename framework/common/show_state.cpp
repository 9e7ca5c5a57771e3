#include "framework/common/show_state.h"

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
