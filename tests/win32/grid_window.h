// A top-level window holding the two grids and the button of the main window, at their places and
// with their stored settings, driven by real input (SendInput) through a dialog-style message
// loop, as the program's own loop runs it.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "framework/win32/t_string_grid.h"
#include "framework/win32/window_handle.h"

class GridWindow {
 public:
  GridWindow();
  GridWindow(const GridWindow&) = delete;
  GridWindow& operator=(const GridWindow&) = delete;
  ~GridWindow();

  HWND Frame() const { return frame_.get(); }
  TStringGrid& StringGrid1() { return *grid1_; }
  TStringGrid& StringGrid2() { return *grid2_; }
  HWND Button1() const { return button_.get(); }
  int Clicks() const { return clicks_; }

  // Presses and releases a key, with Shift and Ctrl held as asked, and handles what follows.
  void Key(WORD key, bool shift = false, bool control = false);
  // Types each character of the UTF-8 text as a character key.
  void Type(std::string_view text);
  // Clicks the left mouse button at a point of the window's client area.
  void Click(HWND window, POINT point);
  void ClickCell(TStringGrid& grid, int column);
  // Presses the left button on one cell of row 0, moves to another and releases it there.
  void DragCells(TStringGrid& grid, int from, int to);
  // Handles every message that has arrived.
  void Pump();

 private:
  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Send(std::initializer_list<INPUT> inputs);

  WindowHandle frame_;
  std::unique_ptr<TStringGrid> grid1_;
  std::unique_ptr<TStringGrid> grid2_;
  WindowHandle button_;
  int clicks_ = 0;
};
