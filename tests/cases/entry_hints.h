// Where a screen reader is told how to leave a grid, stated once for every platform's tests: the
// grid's description comes after the column in the description of the cell that takes the focus
// as the focus enters the grid, and only until the focus moves on. Each row starts from a fresh
// window (the focus on the first cell of the source grid) and runs its keys; then at most one
// cell of either grid carries its grid's description.
#pragma once

#include <vector>

#include "tests/cases/window_keys.h"

namespace cases {

struct EntryHint {
  const char* name;
  std::vector<Step> steps;
  Control grid;  // the grid whose cell carries the hint, or kButton1 for none
  int column = 0;
};

inline const std::vector<EntryHint> kEntryHints = {
    {"AtStartOnTheFirstCell", {}, Control::kStringGrid1, 0},
    {"NotOnceTabMovedOn", {Press(Key::kTab)}, Control::kButton1},
    {"NotAfterTabAndBack", {Press(Key::kTab), Press(Key::kTab, kShift)}, Control::kButton1},
    {"NotInTheOpenEditor", {Press(Key::kF2)}, Control::kButton1},
    {"NotOnceTheEditorClosesAgain", {Press(Key::kF2), Press(Key::kEnter)}, Control::kButton1},
    {"F6IntoTheResultGrid", {Press(Key::kF6)}, Control::kStringGrid2, 0},
    {"NotOnTheButton", {Press(Key::kF6), Press(Key::kF6)}, Control::kButton1},
    {"BackFromTheButtonOnItsCurrentCell",
     {Press(Key::kTab), Press(Key::kTab), Press(Key::kF6), Press(Key::kF6), Press(Key::kF6)},
     Control::kStringGrid1,
     2},
    {"EveryEntryAgain", {Press(Key::kF6), Press(Key::kF6, kShift)}, Control::kStringGrid1, 0},
};

}  // namespace cases
