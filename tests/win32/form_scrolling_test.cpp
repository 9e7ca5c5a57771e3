// The Win32 main window made smaller than its controls: the shared table of scroll bars and the
// focused control brought into view, and the line step and the wheel, by real input.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/cases/form_scrolling.h"
#include "tests/support/case_name.h"
#include "tests/win32/grid_window.h"

namespace {

class Win32FormScrolling : public testing::Test {
 protected:
  // The area inside the window's frame, scroll bars included, made `width` × `height`.
  void Resize(int width, int height) {
    const HWND form = window_.Form().Handle();
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer,
                       static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE)) &
                           ~static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL),
                       FALSE, static_cast<DWORD>(GetWindowLongPtrW(form, GWL_EXSTYLE)));
    SetWindowPos(form, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    window_.Pump();
  }
  bool HasBar(LONG_PTR style) {
    return (GetWindowLongPtrW(window_.Form().Handle(), GWL_STYLE) & style) != 0;
  }
  int Position(int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    GetScrollInfo(window_.Form().Handle(), bar, &info);
    return info.nPos;
  }
  // Where a control stands in the form's client area.
  cases::Box PlaceOf(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, window_.Form().Handle(), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right, place.bottom};
  }
  int LineHeight() {
    const HDC dc = GetDC(window_.Form().Handle());
    const HGDIOBJ old = SelectObject(dc, window_.Form().Font());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window_.Form().Handle(), dc);
    return metrics.tmHeight + metrics.tmExternalLeading;
  }
  // Sends the mouse events at one place at once: a press on a scroll bar runs the bar's own
  // loop until the release, which must be on its way already.
  void SendMouse(POINT screen, std::initializer_list<DWORD> events, DWORD data = 0) {
    std::vector<INPUT> inputs;
    for (const DWORD flags : events) {
      INPUT input{};
      input.type = INPUT_MOUSE;
      input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
      input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
      input.mi.mouseData = data;
      input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
      inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    window_.Pump();
  }

  GridWindow window_;
};

class Win32SharedFormScrolling : public Win32FormScrolling,
                                 public testing::WithParamInterface<cases::FormScrolling> {};

TEST_P(Win32SharedFormScrolling, ShowsTheBarsItNeedsAndTheFocusedControl) {
  const cases::FormScrolling& row = GetParam();
  Resize(row.width, row.height);
  for (const cases::Step& step : row.steps) window_.Run(step);
  EXPECT_EQ(HasBar(WS_HSCROLL), row.horizontal_bar);
  EXPECT_EQ(HasBar(WS_VSCROLL), row.vertical_bar);
  const HWND controls[] = {window_.StringGrid1().Handle(), window_.StringGrid2().Handle(),
                           window_.Button1()};
  const HWND control = controls[static_cast<int>(row.focus)];
  ASSERT_EQ(GetFocus(), control);
  RECT client;
  GetClientRect(window_.Form().Handle(), &client);
  const cases::Box place = PlaceOf(control);
  EXPECT_TRUE(cases::ShownAsFarAsItFits(place, {0, 0, client.right, client.bottom}))
      << place.left << "," << place.top << " in " << client.right << " x " << client.bottom;
}

INSTANTIATE_TEST_SUITE_P(Rows, Win32SharedFormScrolling, testing::ValuesIn(cases::kFormScrolling),
                         CaseName{});

TEST_F(Win32FormScrolling, ArrowClickMovesByALineOfText) {
  Resize(180, 80);
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  ASSERT_TRUE(GetScrollBarInfo(window_.Form().Handle(), OBJID_VSCROLL, &bar));
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  const POINT down{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                   bar.rcScrollBar.bottom - arrow / 2};
  const int before = Position(SB_VERT);
  SendMouse(down, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
  EXPECT_EQ(Position(SB_VERT), before + LineHeight());
  // The windowed controls move with the view.
  EXPECT_EQ(PlaceOf(window_.StringGrid1().Handle()).top, 24 - Position(SB_VERT));
}

TEST_F(Win32FormScrolling, WheelOverTheFormScrollsIt) {
  Resize(180, 80);
  const int before = Position(SB_VERT);
  POINT face{150, 60};  // the form's bare face, right of the grid's visible part
  ClientToScreen(window_.Form().Handle(), &face);
  SendMouse(face, {MOUSEEVENTF_WHEEL}, static_cast<DWORD>(-WHEEL_DELTA));
  EXPECT_GT(Position(SB_VERT), before);
  EXPECT_EQ(PlaceOf(window_.Button1()).top, 112 - Position(SB_VERT));
}

}  // namespace
