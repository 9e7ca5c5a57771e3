// What the keyboard does in the main window, stated once for every platform's window tests. Each
// row starts from a fresh window (the focus on the first cell of the source grid), optionally
// with a text on the clipboard, and runs its steps: a key with its modifiers, or a text typed key
// by key. An error box that a step shows is closed the way a user does, and counted. Then the
// focus, the source grid's focused cell and editor, both grids' rows and the clipboard are as
// the row says.
#pragma once

#include <vector>

namespace cases {

enum class Key {
  kF2,
  kF6,
  kEnter,
  kEscape,
  kBackspace,
  kTab,
  kSpace,
  kLeft,
  kRight,
  kHome,
  kA,
  kC,
  kV,
  kX
};
enum Modifiers : unsigned { kNone = 0, kShift = 1, kCtrl = 2 };
enum class Control { kStringGrid1, kStringGrid2, kButton1 };

struct Step {
  Key key = Key::kEnter;
  unsigned modifiers = kNone;
  const char* typed = nullptr;  // when set, the step types this text instead of pressing a key
};

inline Step Press(Key key, unsigned modifiers = kNone) { return {key, modifiers, nullptr}; }
inline Step Type(const char* text) { return {Key::kEnter, kNone, text}; }

struct WindowKeys {
  const char* name;
  std::vector<Step> steps;
  Control focus;
  int column;  // the source grid's focused cell
  bool editor_open;
  const char* source;  // the source grid's row, cells joined by "|"
  const char* result = "||||";
  int error_boxes = 0;
  const char* clipboard_before = nullptr;  // put on the clipboard first, when set
  const char* clipboard_after = nullptr;   // what the clipboard then holds, when set
};

// Fills the source row with 1 to 5, the focus ending on the last cell with its editor open.
inline std::vector<Step> TypeRow(std::vector<Step> then) {
  std::vector<Step> steps{Type("1"),        Press(Key::kTab), Type("2"),
                          Press(Key::kTab), Type("3"),        Press(Key::kTab),
                          Type("4"),        Press(Key::kTab), Type("5")};
  steps.insert(steps.end(), then.begin(), then.end());
  return steps;
}

inline const std::vector<WindowKeys> kWindowKeys{
    // Esc gives up the open edit, putting back what the cell held when its editor opened.
    {"EscAfterBackspacePutsTheTextBack",
     {Type("11"), Press(Key::kEnter), Press(Key::kBackspace), Press(Key::kEscape)},
     Control::kStringGrid1,
     0,
     false,
     "11||||"},
    {"EscAfterF2AndTypingPutsTheTextBack",
     {Type("11"), Press(Key::kEnter), Press(Key::kF2), Type("5"), Press(Key::kEscape)},
     Control::kStringGrid1,
     0,
     false,
     "11||||"},
    {"EscUndoesOnlyTheOpenEdit",
     {Type("1"), Press(Key::kTab), Type("2"), Press(Key::kEscape)},
     Control::kStringGrid1,
     1,
     false,
     "1||||"},
    {"EscOnAClosedCellChangesNothing",
     {Type("11"), Press(Key::kEnter), Press(Key::kEscape)},
     Control::kStringGrid1,
     0,
     false,
     "11||||"},
    // The clipboard keys, on a closed cell and in the editor.
    {"CtrlCOnAClosedCellCopiesIt",
     {Type("12"), Press(Key::kEnter), Press(Key::kC, kCtrl)},
     Control::kStringGrid1,
     0,
     false,
     "12||||",
     "||||",
     0,
     "old",
     "12"},
    {"CtrlVAndCtrlXOnAClosedCellChangeNothing",
     {Type("12"), Press(Key::kEnter), Press(Key::kV, kCtrl), Press(Key::kX, kCtrl)},
     Control::kStringGrid1,
     0,
     false,
     "12||||",
     "||||",
     0,
     "34",
     "34"},
    {"CtrlCInTheEditorCopiesTheSelection",
     {Type("12"), Press(Key::kEnter), Press(Key::kEnter), Press(Key::kC, kCtrl)},
     Control::kStringGrid1,
     0,
     true,
     "12||||",
     "||||",
     0,
     "old",
     "12"},
    {"CtrlXInTheEditorCutsTheSelection",
     {Type("12"), Press(Key::kEnter), Press(Key::kEnter), Press(Key::kX, kCtrl)},
     Control::kStringGrid1,
     0,
     true,
     "||||",
     "||||",
     0,
     "old",
     "12"},
    {"CtrlVInTheEditorPastesAtTheCaret",
     {Type("12"), Press(Key::kV, kCtrl)},
     Control::kStringGrid1,
     0,
     true,
     "1234||||",
     "||||",
     0,
     "34",
     "34"},
    {"CtrlASelectsTheWholeTextInTheEditor",
     {Type("12"), Press(Key::kEnter), Press(Key::kF2), Press(Key::kA, kCtrl), Type("9")},
     Control::kStringGrid1,
     0,
     true,
     "9||||"},
    // Tab with any modifier stays in the source grid; elsewhere it moves between controls.
    {"ShiftTabFromTheFirstCellWrapsToTheLast",
     {Press(Key::kTab, kShift)},
     Control::kStringGrid1,
     4,
     false,
     "||||"},
    {"CtrlTabAndCtrlShiftTabMoveBetweenCells",
     {Press(Key::kTab, kCtrl), Press(Key::kTab, kCtrl), Press(Key::kTab, kCtrl | kShift)},
     Control::kStringGrid1,
     1,
     false,
     "||||"},
    {"TabFromTheResultGridReachesTheButton",
     {Press(Key::kF6), Press(Key::kTab)},
     Control::kButton1,
     0,
     false,
     "||||"},
    {"EnterInTheResultGridDoesNothing", TypeRow({Press(Key::kF6), Press(Key::kEnter)}),
     Control::kStringGrid2, 4, false, "1|2|3|4|5"},
    // Enter and the space bar press the button however the focus got there.
    {"F6F6EnterRunsFind", TypeRow({Press(Key::kF6), Press(Key::kF6), Press(Key::kEnter)}),
     Control::kButton1, 4, false, "1|2|3|4|5", "6|2|8|4|10"},
    {"ShiftF6EnterRunsFind", TypeRow({Press(Key::kF6, kShift), Press(Key::kEnter)}),
     Control::kButton1, 4, false, "1|2|3|4|5", "6|2|8|4|10"},
    {"F6F6SpaceRunsFind", TypeRow({Press(Key::kF6), Press(Key::kF6), Press(Key::kSpace)}),
     Control::kButton1, 4, false, "1|2|3|4|5", "6|2|8|4|10"},
    {"F6TabEnterRunsFind", TypeRow({Press(Key::kF6), Press(Key::kTab), Press(Key::kEnter)}),
     Control::kButton1, 4, false, "1|2|3|4|5", "6|2|8|4|10"},
    // After the error box the focus is back on the button, where Enter presses it again.
    {"EnterOnTheButtonAfterTheErrorBoxPressesItAgain",
     {Type("x"), Press(Key::kF6, kShift), Press(Key::kEnter), Press(Key::kEnter)},
     Control::kButton1,
     0,
     false,
     "x||||",
     "||||",
     2},
    {"F6AfterTheErrorBoxGoesOnFromTheButton",
     {Press(Key::kF6, kShift), Press(Key::kEnter), Press(Key::kF6)},
     Control::kStringGrid1,
     0,
     false,
     "||||",
     "||||",
     1},
};

}  // namespace cases
