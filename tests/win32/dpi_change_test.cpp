// The form moved to a monitor of another dpi: Windows sends WM_DPICHANGED with the new dpi and
// the place it suggests, and the form scales every stored length again from its stored value.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/win32/grid_window.h"

namespace {

struct Place {
  int left, top, right, bottom;
  friend bool operator==(const Place&, const Place&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so a failed
// comparison shows coordinates instead of raw bytes.
void PrintTo(const Place& place, std::ostream* out) {
  *out << place.left << "," << place.top << " to " << place.right << "," << place.bottom;
}

// GetWindowRect gives screen coordinates. The null source window tells MapWindowPoints to convert
// from the screen, and the count of 2 makes it take the RECT as its two corner points.
Place InParent(HWND child) {
  RECT place{};
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right, place.bottom};
}

Place Of(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

LONG FontHeight(HFONT font) {
  LOGFONTW log_font{};
  GetObjectW(font, sizeof(log_font), &log_font);
  return log_font.lfHeight;
}

// The call returns after the form has handled the message, so the pointer to the by-value
// rectangle stays valid for as long as it is needed.
void ChangeDpi(HWND form, int dpi, RECT suggested) {
  SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

TEST(Win32FormDpi, ScalesAgainOnAMonitorOfAnotherDpiAndBackExactly) {
  GridWindow window;
  TForm1& form = window.Form();
  RECT frame{};
  GetWindowRect(form.Handle(), &frame);
  ASSERT_EQ(FontHeight(form.Font()), -11) << "the test expects a screen of 96 dpi";

  const RECT suggested{288, 188, 288 + 566, 188 + 365};
  ChangeDpi(form.Handle(), 144, suggested);
  window.Pump();
  RECT moved{};
  GetWindowRect(form.Handle(), &moved);
  EXPECT_EQ(Of(moved), Of(suggested)) << "the form goes where Windows suggests";
  EXPECT_EQ(InParent(form.StringGrid1->Handle()), (Place{24, 36, 518, 74}));
  EXPECT_EQ(InParent(form.StringGrid2->Handle()), (Place{24, 120, 518, 158}));
  EXPECT_EQ(InParent(form.Button1->Handle()), (Place{24, 168, 137, 206}));
  // 96 + a 2-px line; the row takes its share of the grid's height, which grows by more than
  // half as the sunken edge stays 2 px wide.
  EXPECT_EQ(Of(form.StringGrid1->CellRect(1, 0)), (Place{98, 0, 194, 38}));
  EXPECT_EQ(FontHeight(form.Font()), -16);
  EXPECT_EQ(form.Label1->Left(), 24);
  EXPECT_EQ(form.Label1->Top(), 12);
  EXPECT_LT(form.Label1->BoundsRect().bottom, 36) << "the label runs into its grid";
  EXPECT_GT(form.Label1->Width(), 95) << "the label keeps the size of its caption";

  ChangeDpi(form.Handle(), 96, frame);
  window.Pump();
  EXPECT_EQ(InParent(form.StringGrid1->Handle()), (Place{16, 24, 345, 49}));
  EXPECT_EQ(InParent(form.StringGrid2->Handle()), (Place{16, 80, 345, 105}));
  EXPECT_EQ(InParent(form.Button1->Handle()), (Place{16, 112, 91, 137}));
  EXPECT_EQ(Of(form.StringGrid1->CellRect(1, 0)), (Place{65, 0, 129, 24}));
  EXPECT_EQ(FontHeight(form.Font()), -11);
  EXPECT_EQ(form.Label1->Top(), 8);
}

}  // namespace
