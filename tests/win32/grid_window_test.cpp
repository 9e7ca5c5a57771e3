// The Win32 main window's grids as a user meets them: geometry, editing in place, Tab and F6, the
// read-only grid, where the focus shows, and what a screen reader reads.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/win32/contrast.h"
#include "framework/win32/utf16.h"
#include "tests/cases/cell_editing.h"
#include "tests/cases/entry_hints.h"
#include "tests/cases/look_rules.h"
#include "tests/support/case_name.h"
#include "tests/win32/grid_window.h"

namespace {

// Gives each test a main window of its own, already shown, so no text, focus or selection carries
// over from one test to the next. The derived fixtures below add accessibility and event listening
// to the same window.
class Win32Grid : public testing::Test {
 protected:
  // Types the text into a cell of StringGrid1 and confirms it with Enter.
  void TypeInto(int column, std::string_view text) {
    while (window_.StringGrid1().Col() != column) window_.Key(VK_TAB);
    // Tab has walked to the column by now. It wraps after the last one, so the column must be 0 to
    // 4 or the walk never ends. The first character typed opens the editor, and Enter closes it
    // without moving the focused cell.
    window_.Type(text);
    window_.Key(VK_RETURN);
  }
  // Reads the colour of a cell's background from the screen, so whatever is waiting to be painted
  // is painted first. The point lies near the lower right corner, away from a short text at the
  // left. In column 0 it is (60, 18): 64 - 4 and 24 - 6, still inside the 21 px of the row that
  // show.
  COLORREF PixelOf(TStringGrid& grid, int column) {
    UpdateWindow(grid.Handle());
    const RECT cell = grid.CellRect(column, 0);
    const HDC dc = GetDC(grid.Handle());
    const COLORREF pixel = GetPixel(dc, cell.right - 4, cell.bottom - 6);
    ReleaseDC(grid.Handle(), dc);
    return pixel;
  }

  GridWindow window_;
};

TEST_F(Win32Grid, GeometryOfFiveCellsInsideASunkenEdge) {
  for (TStringGrid* grid : {&window_.StringGrid1(), &window_.StringGrid2()}) {
    RECT outer;
    RECT client;
    GetWindowRect(grid->Handle(), &outer);
    GetClientRect(grid->Handle(), &client);
    // The 325 px of the client area and the sunken edge of 2 px on either side; the height is 21 +
    // 4 in the same way.
    EXPECT_EQ(outer.right - outer.left, 329);
    EXPECT_EQ(outer.bottom - outer.top, 25);
    EXPECT_EQ(client.right, 325) << "five 64 px columns, each with its 1 px line";
    EXPECT_EQ(client.bottom, 21) << "the upper 21 px of the 24 px row";
    EXPECT_EQ(grid->ColCount(), 5);
    const RECT last = grid->CellRect(4, 0);
    // Four columns lie before the last, each 64 px and its 1 px line, which makes 260. CellRect
    // leaves the line out, so the width below is 64 and not 65.
    EXPECT_EQ(last.left, 4 * 65);
    EXPECT_EQ(last.right - last.left, 64);
    const LONG_PTR style = GetWindowLongPtrW(grid->Handle(), GWL_STYLE);
    // The row is 3 px taller than the client area, and even so no scroll bar may appear, as it
    // would cover most of the only row.
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
  }
}

// Nothing is sent before the checks, so they see the state in which showing the form leaves it.
TEST_F(Win32Grid, StartsWithFocusOnTheFirstSourceCellAndNoEditor) {
  EXPECT_EQ(GetFocus(), window_.StringGrid1().Handle());
  EXPECT_EQ(window_.StringGrid1().Col(), 0);
  EXPECT_FALSE(window_.StringGrid1().EditorMode());
}

class Win32CellEditing : public Win32Grid,
                         public testing::WithParamInterface<cases::CellEditing> {};

TEST_P(Win32CellEditing, StoresWhatIsTyped) {
  TypeInto(0, GetParam().before);
  // Enter must have closed the first editor and given the focus back to the grid; otherwise the
  // row's keys would act on that editor instead of the cell.
  ASSERT_EQ(GetFocus(), window_.StringGrid1().Handle());
  for (cases::Key key : GetParam().keys) window_.Run(cases::Press(key));
  window_.Type(GetParam().typed);
  // Stored keystroke by keystroke: the cell holds the text while its editor is still open.
  EXPECT_EQ(window_.StringGrid1().Cells(0, 0), GetParam().after);
  // The message loop passes through IsDialogMessageW, which gives Enter to the default button
  // unless the focused control asks for the key. The empty result cell below shows that the button
  // did not get it.
  window_.Key(VK_RETURN);
  EXPECT_FALSE(window_.StringGrid1().EditorMode());
  EXPECT_EQ(window_.StringGrid1().Cells(0, 0), GetParam().after);
  EXPECT_EQ(window_.StringGrid2().Cells(0, 0), "") << "Enter in a grid never runs Find";
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32CellEditing, testing::ValuesIn(cases::kCellEditing),
                         CaseName{});

TEST_F(Win32Grid, CharactersBeyondTheAnsiCodePageAndLongTextAreKeptWhole) {
  // The clef needs a surrogate pair and so arrives as two separate character inputs, which have to
  // end up side by side. The 200 digits are far wider than the 64 px cell, so a limit by width
  // would cut them.
  const std::string text = "Найти é 𝄞 " + std::string(200, '9');
  TypeInto(2, text);
  EXPECT_EQ(window_.StringGrid1().Cells(2, 0), text);
}

TEST_F(Win32Grid, ClickOnTheFocusedCellOpensItsEditorWithTextSelected) {
  // Leaves the focused cell in column 1, so the click that follows lands on the cell that is
  // already focused.
  TypeInto(1, "34");
  window_.ClickCell(window_.StringGrid1(), 1);
  ASSERT_TRUE(window_.StringGrid1().EditorMode());
  DWORD start = 0;
  DWORD end = 0;
  // The positions come back through the two pointers; 0 to 2 spans both characters of "34".
  SendMessageW(window_.StringGrid1().Editor(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 2u);
  // A click on another cell closes the editor and moves the focused cell.
  window_.ClickCell(window_.StringGrid1(), 3);
  EXPECT_FALSE(window_.StringGrid1().EditorMode());
  EXPECT_EQ(window_.StringGrid1().Col(), 3);
  EXPECT_EQ(window_.StringGrid1().Cells(1, 0), "34");
}

TEST_F(Win32Grid, TabWrapsInsideTheSourceGridWithAnyModifier) {
  TStringGrid& grid = window_.StringGrid1();
  for (int step = 1; step <= 5; ++step) {
    window_.Key(VK_TAB);
    // The fifth step gives 5 % 5 = 0, back at the first cell.
    EXPECT_EQ(grid.Col(), step % 5);
  }
  // Starts from column 0, so Shift+Tab has to wrap backwards to 4, and Ctrl+Tab then wraps
  // forwards to 0. The focus must not leave the grid either way.
  window_.Key(VK_TAB, /*shift=*/true);
  EXPECT_EQ(grid.Col(), 4);
  window_.Key(VK_TAB, /*shift=*/false, /*control=*/true);
  EXPECT_EQ(grid.Col(), 0);
  window_.Type("8");
  window_.Key(VK_TAB);  // from an open editor: closes it and moves on
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "8");
  EXPECT_EQ(GetFocus(), grid.Handle());
}

TEST_F(Win32Grid, ResultGridTakesNoTextAndPassesTabOn) {
  window_.ClickCell(window_.StringGrid2(), 2);
  ASSERT_EQ(GetFocus(), window_.StringGrid2().Handle());
  EXPECT_EQ(window_.StringGrid2().Col(), 2);
  // Typing, F2 and Enter each open an editor in the source grid; here neither they nor Backspace
  // may open one or change the text.
  window_.Type("5");
  window_.Key(VK_F2);
  window_.Key(VK_RETURN);
  window_.Key(VK_BACK);
  EXPECT_FALSE(window_.StringGrid2().EditorMode());
  EXPECT_EQ(window_.StringGrid2().Cells(2, 0), "");
  // Unlike in the source grid, Tab leaves this one: first for the button, then round to the source
  // grid.
  window_.Key(VK_TAB);
  EXPECT_EQ(GetFocus(), window_.Button1());
  window_.Key(VK_TAB);
  EXPECT_EQ(GetFocus(), window_.StringGrid1().Handle());
}

TEST_F(Win32Grid, KeyboardAloneRunsFindFromTheSourceGrid) {
  for (const char* number : {"1", "2", "3", "4", "5"}) {
    window_.Type(number);
    // Tab closes the editor that typing opened and moves on, so each number lands in its own
    // column and the fifth Tab returns to column 0.
    window_.Key(VK_TAB);
  }
  // F6 is the way out, since Tab stays inside the source grid; from the result grid Tab reaches
  // the button.
  window_.Key(VK_F6);
  window_.Key(VK_TAB);
  ASSERT_EQ(GetFocus(), window_.Button1());
  window_.Key(VK_RETURN);
  std::string row;
  // A space follows every text, hence the one at the end of the expected row. A column left empty
  // would show as two spaces together.
  for (int column = 0; column < 5; ++column) row += window_.StringGrid2().Cells(column, 0) + " ";
  EXPECT_EQ(row, "6 2 8 4 10 ");
}

// The block of selected columns of row 0, as "first-last".
std::string SelectedColumns(const TStringGrid& grid) {
  // The rectangle holds column numbers, not pixels, and its right side is the last selected column
  // itself: a single cell 4 reads as "4-4".
  const RECT block = grid.Selection();
  return std::to_string(block.left) + "-" + std::to_string(block.right);
}

TEST_F(Win32Grid, ShiftArrowsSelectInBothGridsAndDraggingOnlyInTheResultGrid) {
  window_.Key(VK_RIGHT);
  // The selection is anchored in column 1, where the plain arrow went. Two steps with Shift take
  // its moving end, which is also the focused cell, to 3.
  window_.Key(VK_RIGHT, /*shift=*/true);
  window_.Key(VK_RIGHT, /*shift=*/true);
  EXPECT_EQ(SelectedColumns(window_.StringGrid1()), "1-3");
  EXPECT_EQ(window_.StringGrid1().Col(), 3);
  // The press also drops the block 1-3 that the keys selected, and the move to column 2 with the
  // button down adds nothing.
  window_.DragCells(window_.StringGrid1(), 0, 2);
  EXPECT_EQ(SelectedColumns(window_.StringGrid1()), "0-0") << "the mouse only moves the cell";

  // Dragged from right to left, the block still reads from its lower column to its higher one.
  window_.DragCells(window_.StringGrid2(), 3, 1);
  EXPECT_EQ(SelectedColumns(window_.StringGrid2()), "1-3");
  window_.ClickCell(window_.StringGrid2(), 4);
  EXPECT_EQ(SelectedColumns(window_.StringGrid2()), "4-4");
  // The click made 4 the new anchor, so one step to the left selects 3-4 and nothing of the
  // earlier block.
  window_.Key(VK_LEFT, /*shift=*/true);
  EXPECT_EQ(SelectedColumns(window_.StringGrid2()), "3-4");
}

TEST_F(Win32Grid, F6LeavesTheSourceGridClosingItsEditor) {
  window_.Type("42");
  ASSERT_TRUE(window_.StringGrid1().EditorMode());
  window_.Key(VK_F6);
  EXPECT_EQ(GetFocus(), window_.StringGrid2().Handle());
  EXPECT_FALSE(window_.StringGrid1().EditorMode());
  EXPECT_EQ(window_.StringGrid1().Cells(0, 0), "42");
  // Puts the focus back in the source grid, so that the way backwards starts from the first
  // control and has to wrap.
  window_.ClickCell(window_.StringGrid1(), 0);
  window_.Key(VK_F6, /*shift=*/true);
  EXPECT_EQ(GetFocus(), window_.Button1()) << "Shift+F6 goes back, round to the last control";
  window_.Key(VK_F6);
  EXPECT_EQ(GetFocus(), window_.StringGrid1().Handle()) << "F6 goes on from the button";
  window_.Key(VK_F6, /*shift=*/true);
  EXPECT_EQ(GetFocus(), window_.Button1());
  window_.Key(VK_F6, /*shift=*/true);
  EXPECT_EQ(GetFocus(), window_.StringGrid2().Handle());
}

TEST_F(Win32Grid, AnotherWindowTakingTheFocusKeepsTheEditorOpen) {
  window_.Key(VK_F2);
  window_.Type("345");
  // A plain window outside the form, but of the same thread, so SetFocus can give it the focus
  // directly. Its handle destroys it at the end of the test, before the form goes.
  const WindowHandle other(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPED | WS_VISIBLE, 0, 0,
                                           100, 100, nullptr, nullptr, nullptr, nullptr));
  SetFocus(other.get());
  window_.Pump();
  EXPECT_TRUE(window_.StringGrid1().EditorMode());
  // Typing goes on in the same editor: "3456" shows that the text was kept and the caret still
  // stood at its end.
  SetFocus(window_.StringGrid1().Editor());
  window_.Type("6");
  EXPECT_EQ(window_.StringGrid1().Cells(0, 0), "3456");
}

// The focused grid's current cell differs from the other grid's, and moves with the focus.
TEST_F(Win32Grid, OnlyTheFocusedGridShowsItsCurrentCellAsFocused) {
  const COLORREF focused = PixelOf(window_.StringGrid1(), 0);
  const COLORREF unfocused = PixelOf(window_.StringGrid2(), 0);
  // Column 1 is not the current cell, so the sampled point must show the plain window colour. This
  // also shows that the point is not on a line or an edge.
  EXPECT_EQ(PixelOf(window_.StringGrid1(), 1), GetSysColor(COLOR_WINDOW));
  EXPECT_NE(focused, unfocused);
  window_.Key(VK_F6);
  // The two colours must change places exactly: the grid left behind looks as the other one did
  // before, and the other way round.
  EXPECT_EQ(PixelOf(window_.StringGrid1(), 0), unfocused);
  EXPECT_EQ(PixelOf(window_.StringGrid2(), 0), focused);
}

// Measures one drawn part of the grid for each row of the shared table. It relies on the state at
// the start: the focus in StringGrid1, and column 0 current in both grids.
class Win32Look : public Win32Grid, public testing::WithParamInterface<cases::LookRule> {
 protected:
  COLORREF PixelOfPart(cases::LookPart part) {
    switch (part) {
      case cases::LookPart::kGridLine: {
        UpdateWindow(window_.StringGrid1().Handle());
        const HDC dc = GetDC(window_.StringGrid1().Handle());
        // The right side of a cell's rectangle is the first pixel past it, which is the line: x =
        // 64 between column 0, ending at 63, and column 1, starting at 65. The height 10 is well
        // inside the 21 px that show.
        const COLORREF line = GetPixel(dc, window_.StringGrid1().CellRect(0, 0).right, 10);
        ReleaseDC(window_.StringGrid1().Handle(), dc);
        return line;
      }
      case cases::LookPart::kFocusedCurrentCell:
        return PixelOf(window_.StringGrid1(), 0);
      case cases::LookPart::kUnfocusedCurrentCell:
        return PixelOf(window_.StringGrid2(), 0);
    }
    // Reached only by a value that the switch does not list.
    return CLR_INVALID;
  }
};

// The button-face grey on white, 1.1 : 1, did not.
TEST_P(Win32Look, PartStandsOutFromAPlainCell) {
  // Column 1 is not current, so it serves as the plain background that the part is measured
  // against.
  const COLORREF plain = PixelOf(window_.StringGrid1(), 1);
  const COLORREF part = PixelOfPart(GetParam().part);
  EXPECT_GE(ContrastRatio(RgbOf(part), RgbOf(plain)), GetParam().least_contrast)
      << std::hex << part << " on " << plain;
}

INSTANTIATE_TEST_SUITE_P(Parts, Win32Look, testing::ValuesIn(cases::kLookRules), CaseName{});

TEST_F(Win32Grid, ACutCellShowsItsWholeTextAsATipWhereTheMouseRests) {
  // Eleven characters do not fit in 64 px, while the two of the next cell do.
  TypeInto(1, "-2147483648");
  TypeInto(2, "12");
  // An empty answer comes only after the whole wait in TipOver, so it means that no tip came up in
  // that time, not that it was asked for too early.
  EXPECT_EQ(window_.TipOver(window_.StringGrid1(), 2), L"") << "a text that shows whole";
  EXPECT_EQ(window_.TipOver(window_.StringGrid1(), 1), L"-2147483648");
  // The result grid takes no typing, so its text is set directly.
  window_.StringGrid2().SetCells(3, 0, "-2147483646");
  EXPECT_EQ(window_.TipOver(window_.StringGrid2(), 3), L"-2147483646");
}

// Reads the grid as a screen reader does, through the object its window answers WM_GETOBJECT with.
class Win32GridAccessibility : public Win32Grid {
 protected:
  void SetUp() override {
    // A thread that has COM already gives S_FALSE, which counts as success and needs its own
    // CoUninitialize just the same.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  // Runs before the fixture's window is destroyed, so a test has to release its accessible objects
  // before it ends.
  void TearDown() override { CoUninitialize(); }

  // Asks the window for the object of its client area. The caller must release it, and must check
  // for null first: a failure is reported here but does not stop the test.
  static IAccessible* ObjectOf(const TStringGrid& grid) {
    IAccessible* object = nullptr;
    const HRESULT result =
        AccessibleObjectFromWindow(grid.Handle(), static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    EXPECT_EQ(result, S_OK) << "the grid's accessible object was not found";
    return SUCCEEDED(result) ? object : nullptr;
  }
  // A text the object gives of a child: its name, description or value.
  using TextOf = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
  // Child 0, CHILDID_SELF, is the object itself; the grid's cells count from 1, so column 2 is
  // child 3. A call that fails gives "(failed)", which cannot be mistaken for an empty text, while
  // a null string with a successful result reads as empty.
  static std::string Text(IAccessible& object, long child, TextOf text_of) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    BSTR text = nullptr;
    if (FAILED((object.*text_of)(id, &text))) return "(failed)";
    std::string result = text ? FromUtf16(std::wstring_view(text, SysStringLen(text))) : "";
    // The caller owns the string it was given; freeing null does nothing.
    SysFreeString(text);
    return result;
  }
  static std::string Name(IAccessible& object, long child) {
    return Text(object, child, &IAccessible::get_accName);
  }
  static std::string Description(IAccessible& object, long child) {
    return Text(object, child, &IAccessible::get_accDescription);
  }
  static long State(IAccessible& object, long child) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    VARIANT state;
    VariantInit(&state);
    if (FAILED(object.get_accState(id, &state)) || state.vt != VT_I4) return -1;
    return state.lVal;
  }
};

TEST_F(Win32GridAccessibility, CellsAreChildrenNamedByTheirText) {
  TypeInto(0, "1");
  // Leaves the current cell in column 1, since Enter does not move it. That is why child 2 is
  // expected to be focused below.
  TypeInto(1, "Найти");
  window_.StringGrid2().SetCells(4, 0, "10");
  IAccessible* source = ObjectOf(window_.StringGrid1());
  IAccessible* result = ObjectOf(window_.StringGrid2());
  ASSERT_NE(source, nullptr);
  ASSERT_NE(result, nullptr);
  long count = 0;
  ASSERT_EQ(source->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(Name(*source, 1), "1");
  EXPECT_EQ(Name(*source, 2), "Найти");
  // An empty cell is named as empty, so that a row with gaps is heard whole; its value is empty.
  EXPECT_EQ(Name(*source, 3), "пусто");
  EXPECT_EQ(Text(*source, 3, &IAccessible::get_accValue), "");
  EXPECT_EQ(Name(*result, 5), "10");
  // Only the focused grid's current cell is focused; the result grid's cells are read-only.
  EXPECT_TRUE(State(*source, 2) & STATE_SYSTEM_FOCUSED);
  EXPECT_FALSE(State(*result, 1) & STATE_SYSTEM_FOCUSED);
  EXPECT_TRUE(State(*result, 1) & STATE_SYSTEM_READONLY);
  EXPECT_FALSE(State(*source, 1) & STATE_SYSTEM_READONLY);
  // Each cell tells its column, an empty one too.
  EXPECT_EQ(Description(*source, 3), "столбец 3 из 5");
  EXPECT_EQ(Description(*result, 1), "столбец 1 из 5");
  EXPECT_EQ(Description(*result, 5), "столбец 5 из 5");
  source->Release();
  result->Release();
}

// The labels are static text, named by their captions and described as the form says; a reader
// walking the form meets them first, as they were made.
TEST_F(Win32GridAccessibility, LabelsAreStaticTextNamedByTheirCaptions) {
  // GW_CHILD gives the child at the top of the Z order and GW_HWNDNEXT the one below it, so the
  // two labels must stand first among all the form's controls.
  const HWND first = GetWindow(window_.Form().Handle(), GW_CHILD);
  EXPECT_EQ(first, window_.Form().Label1->Handle());
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), window_.Form().Label2->Handle());
  struct Label {
    const TLabel* label;
    const char* caption;
    const char* description;
  };
  // The caption serves twice: as the trace that tells which label failed, and as the name the
  // label must give.
  for (const auto& [label, caption, description] :
       {Label{window_.Form().Label1, "Исходный массив:", "Подпись к таблице исходного массива"},
        Label{window_.Form().Label2, "Искомый массив:", "Подпись к таблице искомого массива"}}) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(GetParent(label->Handle()), window_.Form().Handle()) << "not among the form's";
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(label->Handle(), static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IAccessible), reinterpret_cast<void**>(&object)),
              S_OK);
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    ASSERT_EQ(object->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(Name(*object, CHILDID_SELF), caption);
    EXPECT_EQ(Description(*object, CHILDID_SELF), description);
    object->Release();
  }
}

TEST_F(Win32GridAccessibility, TheOpenEditorIsNamedAfterItsGridAndColumn) {
  // Moves off the first column, so the name has to follow the cell being edited: column 1 is
  // spoken as the second of five.
  window_.Key(VK_TAB);
  window_.Type("7");
  ASSERT_TRUE(window_.StringGrid1().EditorMode());
  IAccessible* editor = nullptr;
  ASSERT_EQ(
      AccessibleObjectFromWindow(window_.StringGrid1().Editor(), static_cast<DWORD>(OBJID_CLIENT),
                                 __uuidof(IAccessible), reinterpret_cast<void**>(&editor)),
      S_OK);
  EXPECT_EQ(Name(*editor, CHILDID_SELF), "Исходный массив, столбец 2 из 5");
  EXPECT_EQ(Text(*editor, CHILDID_SELF, &IAccessible::get_accValue), "7");
  editor->Release();
}

// A reader speaks the focused cell's description, never the grid's: the cell that takes the
// focus as it enters a grid carries the grid's description, which tells the way out.
class Win32EntryHints : public Win32GridAccessibility,
                        public testing::WithParamInterface<cases::EntryHint> {};

TEST_P(Win32EntryHints, OnlyTheCellThatTookTheFocusOnEntryTellsTheWayOut) {
  for (const cases::Step& step : GetParam().steps) window_.Run(step);
  // Collects the cells that carry a hint in both grids, as "StringGrid1:0". Comparing the whole
  // list finds a missing hint as well as one left behind in a cell that lost the focus.
  std::vector<std::string> hinted;
  for (const auto& [name, grid] : {std::pair{"StringGrid1", &window_.StringGrid1()},
                                   std::pair{"StringGrid2", &window_.StringGrid2()}}) {
    IAccessible* table = ObjectOf(*grid);
    ASSERT_NE(table, nullptr);
    for (int column = 0; column < 5; ++column) {
      const std::string place = "столбец " + std::to_string(column + 1) + " из 5";
      const std::string description = Description(*table, column + 1);
      // A description of the place alone is what a cell without a hint gives.
      if (description == place) continue;
      EXPECT_EQ(description, place + ". " + grid->AccessibleDescription());
      hinted.push_back(std::string(name) + ":" + std::to_string(column));
    }
    table->Release();
  }
  const cases::EntryHint& row = GetParam();
  // For a step that ends on a control other than the grids the name is null, and no cell at all
  // may carry a hint.
  const char* grid = row.grid == cases::Control::kStringGrid1   ? "StringGrid1"
                     : row.grid == cases::Control::kStringGrid2 ? "StringGrid2"
                                                                : nullptr;
  EXPECT_EQ(hinted,
            grid ? std::vector<std::string>{std::string(grid) + ":" + std::to_string(row.column)}
                 : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32EntryHints, testing::ValuesIn(cases::kEntryHints), CaseName{});

// The events a screen reader that keeps what it has read learns of changes by, as an
// out-of-context hook receives them.
struct HeardEvent {
  DWORD event;
  HWND window;
  LONG child;
  bool operator==(const HeardEvent&) const = default;
};

// The hook's callback has no parameter for data of its own, so it finds the running test's list
// here. It is null while no such test runs.
std::vector<HeardEvent>* heard = nullptr;

void CALLBACK Listen(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                     DWORD) {
  // Called on the test's own thread while it handles messages, so the list needs no lock. Events
  // of other objects, such as the caret or the window itself, are left out.
  if (heard && object == OBJID_CLIENT) heard->push_back({event, window, child});
}

class Win32GridEvents : public Win32GridAccessibility {
 protected:
  // The base class has already built and shown the window, so events raised before the hook was
  // set are not heard. The range runs from the alert to the value change and takes in the focus,
  // name and description events between them, for this process only.
  Win32GridEvents()
      : hook_(SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_OBJECT_VALUECHANGE, nullptr, Listen,
                              GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
    heard = &events_;
  }
  ~Win32GridEvents() override {
    // Cleared before the list is destroyed, so that no late event is written to it.
    heard = nullptr;
    UnhookWinEvent(hook_);
  }
  // Heard asks whether an event came at all; Count, below, is for the tests where one too many is
  // a failure as well.
  bool Heard(DWORD event, const TStringGrid& grid, LONG child) const {
    return std::find(events_.begin(), events_.end(), HeardEvent{event, grid.Handle(), child}) !=
           events_.end();
  }
  long Count(DWORD event, const TStringGrid& grid, LONG child) const {
    return static_cast<long>(
        std::count(events_.begin(), events_.end(), HeardEvent{event, grid.Handle(), child}));
  }

  HWINEVENTHOOK hook_;
  std::vector<HeardEvent> events_;
};

TEST_F(Win32GridEvents, EveryNewCellTextIsAnnouncedAsNameAndValueChange) {
  ASSERT_NE(hook_, nullptr);
  TStringGrid& source = window_.StringGrid1();
  window_.Key(VK_TAB);
  window_.Type("2");  // typed into the cell of column 1: child 2
  EXPECT_TRUE(Heard(EVENT_OBJECT_NAMECHANGE, source, 2));
  EXPECT_TRUE(Heard(EVENT_OBJECT_VALUECHANGE, source, 2));
  events_.clear();
  window_.Type("2");  // the second keystroke is heard too
  window_.Key(VK_ESCAPE);
  EXPECT_EQ(std::count(events_.begin(), events_.end(),
                       HeardEvent{EVENT_OBJECT_VALUECHANGE, source.Handle(), 2}),
            2)
      << "one for the keystroke, one for the text Esc put back";
  events_.clear();
  window_.StringGrid2().SetCells(4, 0, "10");  // as the Find command writes a result
  // SetCells does not go through the input helpers, and the hook's events arrive only while the
  // thread handles messages.
  window_.Pump();
  EXPECT_TRUE(Heard(EVENT_OBJECT_NAMECHANGE, window_.StringGrid2(), 5));
  EXPECT_TRUE(Heard(EVENT_OBJECT_VALUECHANGE, window_.StringGrid2(), 5));
}

// A cell given the text it holds is neither painted again nor announced.
TEST_F(Win32GridEvents, TheSameTextAgainChangesNothing) {
  ASSERT_NE(hook_, nullptr);
  TStringGrid& result = window_.StringGrid2();
  result.SetCells(4, 0, "10");
  // Paints the first text and takes in its events, so that whatever is found later comes from the
  // second call.
  window_.Pump();
  events_.clear();
  result.SetCells(4, 0, "10");
  // Has to be asked before the next Pump, which would paint the cell and leave nothing to find.
  EXPECT_FALSE(GetUpdateRect(result.Handle(), nullptr, FALSE)) << "the cell is painted again";
  window_.Pump();
  EXPECT_FALSE(Heard(EVENT_OBJECT_NAMECHANGE, result, 5));
  EXPECT_FALSE(Heard(EVENT_OBJECT_VALUECHANGE, result, 5));
}

TEST_F(Win32GridEvents, EnteringAGridAnnouncesItsCurrentCellFocused) {
  ASSERT_NE(hook_, nullptr);
  // Makes column 3 current before the grid is left for the button. Coming back has to announce
  // child 4, the cell where the user was, and not the first one.
  window_.ClickCell(window_.StringGrid2(), 3);
  window_.Key(VK_F6);
  events_.clear();
  window_.Key(VK_F6, /*shift=*/true);
  EXPECT_TRUE(Heard(EVENT_OBJECT_FOCUS, window_.StringGrid2(), 4));
}

// Find writes its results while the focus stays on the button: once the command has returned, the
// result grid raises an alert whose object, the grid's child after its cells, is named with the
// row; every command's results, the same ones again too.
TEST_F(Win32GridEvents, TheResultsOfFindAreAnnouncedAsAnAlertWithTheirRow) {
  ASSERT_NE(hook_, nullptr);
  TStringGrid& result = window_.StringGrid2();
  for (const char* number : {"1", "2", "3", "4", "5"}) {
    window_.Type(number);
    window_.Key(VK_TAB);
  }
  // Typing the numbers raised events of its own; from here on the alerts are counted for both
  // commands together.
  events_.clear();
  window_.Key(VK_F6);
  window_.Key(VK_F6);
  ASSERT_EQ(GetFocus(), window_.Button1());
  window_.Key(VK_RETURN);
  window_.Pump();
  // The five cells are children 1 to 5, so the announcement is child 6.
  EXPECT_EQ(Count(EVENT_SYSTEM_ALERT, result, 6), 1);
  EXPECT_EQ(GetFocus(), window_.Button1()) << "the focus moved";
  IAccessible* grid = ObjectOf(result);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Name(*grid, 6), "Искомый массив: 6, 2, 8, 4, 10");
  VARIANT id;
  VariantInit(&id);
  id.vt = VT_I4;
  id.lVal = 6;
  VARIANT role;
  VariantInit(&role);
  ASSERT_EQ(grid->get_accRole(id, &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_ALERT);
  long count = 0;
  ASSERT_EQ(grid->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 6) << "the cells, then the announcement";
  grid->Release();
  // Space presses the focused button again. The list was not cleared, so the same row announced
  // once more brings the count to 2.
  window_.Key(VK_SPACE);
  window_.Pump();
  EXPECT_EQ(Count(EVENT_SYSTEM_ALERT, result, 6), 2) << "the same results again are not heard";
  EXPECT_EQ(Count(EVENT_SYSTEM_ALERT, window_.StringGrid1(), 6), 0);
}

// Entering a grid changes the description of the cell that takes the focus before the focus is
// announced, and leaving it changes it back.
TEST_F(Win32GridEvents, EnteringAGridChangesItsCellsDescriptionBeforeTheFocus) {
  ASSERT_NE(hook_, nullptr);
  // The source grid has the focus from the start, so it has to be left before it can be entered
  // again.
  window_.Key(VK_F6);
  events_.clear();
  window_.Key(VK_F6, /*shift=*/true);
  const TStringGrid& source = window_.StringGrid1();
  // The list keeps the order in which the events arrived, so the positions of the two first
  // matches tell which came first. A reader that asks for the description on the focus event must
  // already get the new one.
  const auto described = std::find(events_.begin(), events_.end(),
                                   HeardEvent{EVENT_OBJECT_DESCRIPTIONCHANGE, source.Handle(), 1});
  const auto focused =
      std::find(events_.begin(), events_.end(), HeardEvent{EVENT_OBJECT_FOCUS, source.Handle(), 1});
  ASSERT_NE(described, events_.end());
  ASSERT_NE(focused, events_.end());
  EXPECT_LT(described - events_.begin(), focused - events_.begin());
  events_.clear();
  // Moves to column 1 within the grid. The cell in column 0, child 1, loses its hint and has to
  // announce that too.
  window_.Key(VK_TAB);
  EXPECT_TRUE(Heard(EVENT_OBJECT_DESCRIPTIONCHANGE, source, 1)) << "the hint stays in the cache";
}

// Opening a cell for editing is heard: the editor, named after its grid and column, takes the
// focus, whichever way it opens.
TEST_F(Win32GridEvents, OpeningACellsEditorAnnouncesItFocused) {
  ASSERT_NE(hook_, nullptr);
  TStringGrid& source = window_.StringGrid1();
  // Asks for the editor's window at each call, since there is none while no cell is being edited.
  // Exactly one focus event must name it, so an opening announced twice fails too.
  const auto opened_heard = [&] {
    const HWND editor = source.Editor();
    return editor && std::count(events_.begin(), events_.end(),
                                HeardEvent{EVENT_OBJECT_FOCUS, editor, CHILDID_SELF}) == 1;
  };
  events_.clear();
  window_.Key(VK_F2);
  EXPECT_TRUE(opened_heard()) << "F2";
  // Enter works both ways: here it closes the editor that F2 opened, and after the list is cleared
  // it opens one again.
  window_.Key(VK_RETURN);
  events_.clear();
  window_.Key(VK_RETURN);
  EXPECT_TRUE(opened_heard()) << "Enter";
  window_.Key(VK_RETURN);
  events_.clear();
  window_.Type("7");
  EXPECT_TRUE(opened_heard()) << "typing";
}

}  // namespace
