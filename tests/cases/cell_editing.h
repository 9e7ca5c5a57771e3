// How typing edits a cell of the source grid, stated once for every platform's window tests:
// each row's cell first holds `before` (typed and confirmed with Enter), then the keys are
// pressed and `typed` is typed; the cell then holds `after`, also while its editor is open.
#pragma once

#include <vector>

#include "tests/cases/window_keys.h"

namespace cases {

struct CellEditing {
  const char* name;
  const char* before;
  std::vector<Key> keys;
  const char* typed;
  const char* after;
};

inline const std::vector<CellEditing> kCellEditing{
    {"TypedKeyReplacesText", "12", {}, "7", "7"},
    {"F2AppendsAtTheEnd", "12", {Key::kF2}, "7", "127"},
    {"EnterOpensWithTextSelected", "12", {Key::kEnter}, "7", "7"},
    {"BackspaceEmpties", "12", {Key::kBackspace}, "", ""},
    {"LeftMovesTheCaret", "15", {Key::kF2, Key::kLeft}, "9", "195"},
    {"RightStaysInTheEditor", "15", {Key::kF2, Key::kHome, Key::kRight}, "9", "195"},
    {"SpaceIsTyped", "1", {}, " ", " "},
};

}  // namespace cases
