// The grids at 100, 125 and 150 %, as Windows moves the form to a monitor of that dpi: the cells
// fill the grid to its edge, a tip shows over a cell only where the cell's scaled width cuts its
// text, and an editor too narrow for what it says in place of a text too long for it shows that
// in a tip.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "framework/win32/clipboard.h"
#include "framework/win32/utf16.h"
#include "tests/support/case_name.h"
#include "tests/win32/grid_window.h"

namespace {

struct ScaleCase {
  const char* name;
  int dpi;
};

class Win32ScaledGrid : public testing::TestWithParam<ScaleCase> {
 protected:
  void SetUp() override {
    if (GetParam().dpi == 96) return;
    RECT frame{};
    GetWindowRect(window_.Form().Handle(), &frame);
    const RECT suggested{frame.left, frame.top, frame.left + MulDiv(377, GetParam().dpi, 96),
                         frame.top + MulDiv(243, GetParam().dpi, 96)};
    SendMessageW(window_.Form().Handle(), WM_DPICHANGED, MAKEWPARAM(GetParam().dpi, GetParam().dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    window_.Pump();
  }

  // The width of the text in the grid's font, as the grid paints it.
  static int TextWidth(const TStringGrid& grid, const std::string& text) {
    const std::wstring wide = ToUtf16(text);
    const HDC dc = GetDC(grid.Handle());
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(grid.Handle(), WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(grid.Handle(), dc);
    return extent.cx;
  }

  GridWindow window_;
};

// No strip of the window colour between the last column's line and the sunken edge.
TEST_P(Win32ScaledGrid, CellsFillTheGridToItsEdge) {
  for (TStringGrid* grid : {&window_.StringGrid1(), &window_.StringGrid2()}) {
    RECT client{};
    GetClientRect(grid->Handle(), &client);
    const RECT last = grid->CellRect(grid->ColCount() - 1, 0);
    EXPECT_LT(last.right, client.right) << "the last column's line is inside the grid";
    UpdateWindow(grid->Handle());
    const HDC dc = GetDC(grid->Handle());
    const COLORREF edge = GetPixel(dc, client.right - 1, client.bottom / 2);
    ReleaseDC(grid->Handle(), dc);
    EXPECT_NE(edge, GetSysColor(COLOR_WINDOW)) << "the last pixel column is a line's, not a cell's";
  }
}

// The longest run of digits that shows whole in a cell at this dpi shows no tip; one digit more,
// cut at the cell's edge, shows itself whole in one.
TEST_P(Win32ScaledGrid, TipsShowOnlyWhereTheScaledCellCutsTheText) {
  TStringGrid& grid = window_.StringGrid2();
  const RECT cell = grid.CellRect(1, 0);
  const int room = cell.right - cell.left - MulDiv(2, GetParam().dpi, 96);
  std::string fits = "1";
  while (TextWidth(grid, fits + "2") <= room) fits += "2";
  const std::string cut = fits + "2";
  grid.SetCells(1, 0, fits);
  grid.SetCells(2, 0, cut);
  EXPECT_EQ(window_.TipOver(grid, 1), L"") << fits << " shows whole";
  EXPECT_EQ(window_.TipOver(grid, 2), ToUtf16(cut));
}

// The notice reads "Текст сли…" in the editor; resting the mouse on it shows all of it.
TEST_P(Win32ScaledGrid, TheNoticeOfATextTooLongToEditShowsWholeInATip) {
  window_.Key(VK_F2);
  ASSERT_TRUE(CopyToClipboard(nullptr, std::string(10'001, '7')));
  window_.Key('V', false, true);
  ASSERT_NE(window_.StringGrid1().Editor(), nullptr);
  ASSERT_EQ(GetWindowTextLengthW(window_.StringGrid1().Editor()), 0);
  const std::wstring tip = window_.TipOver(window_.StringGrid1(), 0);
  EXPECT_EQ(tip.rfind(L"Текст слишком длинный для правки (", 0), 0u) << FromUtf16(tip);
  EXPECT_NE(tip.find(L"знаков): ввод заменит его"), std::wstring::npos) << FromUtf16(tip);
  window_.Type("4");
  EXPECT_EQ(window_.TipOver(window_.StringGrid1(), 0), L"") << "a typed text shows whole";
}

INSTANTIATE_TEST_SUITE_P(Dpi, Win32ScaledGrid,
                         testing::Values(ScaleCase{"At96", 96}, ScaleCase{"At120", 120},
                                         ScaleCase{"At144", 144}),
                         CaseName{});

}  // namespace
