// The program's main window, built from its stored description, driven by real input
// (SendInput) through the same dialog-style message loop as the program's own.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "tests/cases/window_keys.h"
#include "ui/unit1.h"

class GridWindow {
 public:
  GridWindow();
  GridWindow(const GridWindow&) = delete;
  GridWindow& operator=(const GridWindow&) = delete;
  ~GridWindow();

  TForm1& Form() { return *form_; }
  TStringGrid& StringGrid1() { return *form_->StringGrid1; }
  TStringGrid& StringGrid2() { return *form_->StringGrid2; }
  HWND Button1() const { return form_->Button1->Handle(); }

  // Presses and releases a key, with Shift and Ctrl held as asked, and handles what follows.
  void Key(WORD key, bool shift = false, bool control = false);
  // One step of a shared table of cases: its key with its modifiers, or its text typed.
  void Run(const cases::Step& step);
  // Types each character of the UTF-8 text as a character key.
  void Type(std::string_view text);
  // Moves the mouse to the middle of a cell of row 0.
  void MoveMouseTo(TStringGrid& grid, int column);
  // Clicks the left mouse button on a cell of row 0.
  void ClickCell(TStringGrid& grid, int column);
  // Presses the left button on one cell of row 0, moves to another and releases it there.
  void DragCells(TStringGrid& grid, int from, int to);
  // Handles every message that has arrived.
  void Pump();
  // Moves the mouse onto a cell of row 0 and returns the text of the tip that shows there once
  // its delay has passed; empty when none shows.
  std::wstring TipOver(TStringGrid& grid, int column);

 private:
  void Send(std::initializer_list<INPUT> inputs);

  std::unique_ptr<TForm1> form_;
};
