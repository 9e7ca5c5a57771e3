// How a form scrolls when it is smaller than the area its controls cover: scroll bars on the axes
// that need them, a step of one line of the form's text, the mouse wheel, and the control that
// takes the keyboard focus brought into view.
#include <windows.h>

#include <algorithm>
#include <tuple>

#include "framework/win32/t_form.h"

namespace {

SCROLLINFO ScrollInfo(HWND window, int bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(window, bar, &info);
  return info;
}

}  // namespace

// The controls' extent: from the client area's corner to the right and bottom edges of the
// farthest controls.
SIZE TForm::ControlsExtent() const {
  SIZE extent{0, 0};
  for (const TControl* control : controls_) {
    extent.cx = std::max(extent.cx, control->BoundsRect().right);
    extent.cy = std::max(extent.cy, control->BoundsRect().bottom);
  }
  return extent;
}

int TForm::LineStep() const {
  const HDC dc = GetDC(Handle());
  const HGDIOBJ old = SelectObject(dc, Font());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  return std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
}

// Each bar shows while the client area is smaller than the extent on its axis; a bar that shows
// takes room from the other axis, so the sizes are settled twice.
void TForm::UpdateScrollBars() {
  const SIZE extent = ControlsExtent();
  for (int pass = 0; pass < 2; ++pass) {
    RECT client;
    GetClientRect(Handle(), &client);
    for (const auto& [bar, size, length] : {std::tuple{SB_HORZ, extent.cx, client.right},
                                            std::tuple{SB_VERT, extent.cy, client.bottom}}) {
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_PAGE;
      info.nMin = 0;
      info.nMax = std::max(0, static_cast<int>(size) - 1);
      info.nPage = static_cast<UINT>(std::max(0, static_cast<int>(length)));
      SetScrollInfo(Handle(), bar, &info, TRUE);
    }
  }
  ScrollTo(ScrollInfo(Handle(), SB_HORZ).nPos, ScrollInfo(Handle(), SB_VERT).nPos);
}

// Moves the view to the position, kept inside the bars' ranges: the controls' windows move.
void TForm::ScrollTo(int x, int y) {
  for (const int bar : {SB_HORZ, SB_VERT}) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = bar == SB_HORZ ? x : y;
    SetScrollInfo(Handle(), bar, &info, TRUE);  // the system keeps the position in range
  }
  const POINT position{ScrollInfo(Handle(), SB_HORZ).nPos, ScrollInfo(Handle(), SB_VERT).nPos};
  if (position.x == scroll_.x && position.y == scroll_.y) return;
  scroll_ = position;
  for (TControl* control : controls_) {
    SetWindowPos(control->Handle(), nullptr, control->Left() - scroll_.x,
                 control->Top() - scroll_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TForm::OnScroll(int bar, WORD request) {
  const SCROLLINFO info = ScrollInfo(Handle(), bar);
  int position = info.nPos;
  const int page = static_cast<int>(info.nPage);
  switch (request) {
    case SB_LINEUP:
      position -= LineStep();
      break;
    case SB_LINEDOWN:
      position += LineStep();
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  if (bar == SB_HORZ) {
    ScrollTo(position, scroll_.y);
  } else {
    ScrollTo(scroll_.x, position);
  }
}

// The wheel scrolls by the lines the system asks for each notch, vertically where the form
// scrolls so, otherwise sideways.
void TForm::OnMouseWheel(short delta) {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  if (lines == WHEEL_PAGESCROLL) lines = 3;
  const int step = -MulDiv(delta, static_cast<int>(lines) * LineStep(), WHEEL_DELTA);
  const SCROLLINFO info = ScrollInfo(Handle(), SB_VERT);
  if (info.nMax - info.nMin + 1 > static_cast<int>(info.nPage)) {
    ScrollTo(scroll_.x, scroll_.y + step);
  } else {
    ScrollTo(scroll_.x + step, scroll_.y);
  }
}

// The least scrolling that shows the whole control, or its top-left part where it is larger than
// the client area.
void TForm::ScrollInView(const TControl& control) {
  RECT client;
  GetClientRect(Handle(), &client);
  const RECT& bounds = control.BoundsRect();
  const auto axis = [](int position, int low, int high, int length) {
    if (high - position > length) position = high - length;
    if (low < position) position = low;
    return position;
  };
  ScrollTo(axis(scroll_.x, bounds.left, bounds.right, client.right),
           axis(scroll_.y, bounds.top, bounds.bottom, client.bottom));
}
