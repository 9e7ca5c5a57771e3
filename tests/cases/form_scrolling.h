// How a window made smaller than the area its controls cover scrolls, stated once for every
// platform's window tests. Each row makes the area inside the window's frame (scroll bars
// included) `width` × `height`, presses its keys, and then finds scroll bars on the axes the row
// names and the focused control shown: all of it where it fits, else its top-left part.
#pragma once

#include <vector>

#include "tests/cases/window_keys.h"

namespace cases {

struct FormScrolling {
  const char* name;
  int width;
  int height;
  std::vector<Step> steps;
  bool horizontal_bar;
  bool vertical_bar;
  Control focus;
};

// The controls cover 16 to 345 across and 8 to 137 down; a bar takes some 17 pixels.
inline const std::vector<FormScrolling> kFormScrolling{
    {"LargeEnoughHasNoBars", 370, 200, {}, false, false, Control::kStringGrid1},
    {"TooNarrowScrollsAcross", 300, 200, {}, true, false, Control::kStringGrid1},
    {"TooLowScrollsDown", 370, 100, {}, false, true, Control::kStringGrid1},
    {"TooSmallScrollsBothWays", 180, 80, {}, true, true, Control::kStringGrid1},
    {"ShiftF6BringsTheButtonIntoView",
     180,
     80,
     {Press(Key::kF6, kShift)},
     true,
     true,
     Control::kButton1},
    {"F6F6BringsTheButtonIntoView",
     180,
     80,
     {Press(Key::kF6), Press(Key::kF6)},
     true,
     true,
     Control::kButton1},
    {"TabToTheButtonBringsItIntoView",
     180,
     80,
     {Press(Key::kF6), Press(Key::kTab)},
     true,
     true,
     Control::kButton1},
    {"TabFromTheButtonBringsTheSourceGridBack",
     180,
     80,
     {Press(Key::kF6, kShift), Press(Key::kTab)},
     true,
     true,
     Control::kStringGrid1},
};

struct Box {
  int left;
  int top;
  int right;  // one past the last pixel
  int bottom;
};

// Whether `control` shows in `visible` as far as it can: its top-left corner inside, and on each
// axis on which it fits its far edge too.
inline bool ShownAsFarAsItFits(const Box& control, const Box& visible) {
  const auto axis = [](int low, int high, int view_low, int view_high) {
    if (low < view_low || low >= view_high) return false;
    return high <= view_high || high - low > view_high - view_low;
  };
  return axis(control.left, control.right, visible.left, visible.right) &&
         axis(control.top, control.bottom, visible.top, visible.bottom);
}

}  // namespace cases
