/*
 * Answers a screen reader's IAccessible calls for one grid window, reading the grid afresh instead
 * of keeping a copy of its cells. The object holds only the window handle; a method that needs the
 * grid goes through GridOf first and gives RPC_E_DISCONNECTED when there is none. A child id is
 * then sorted by IsSelf, IsAnnouncement and Cell into the grid itself, its announcement or a cell.
 * Texts leave through Text as BSTRs, ids, roles and states through ChildId as VT_I4 variants.
 */
#include "framework/win32/grid_accessible.h"

#include <string>

#include "framework/common/cell_place.h"
#include "framework/win32/accessible_object.h"
#include "framework/win32/t_string_grid.h"
#include "framework/win32/utf16.h"

namespace {

// The grid behind the window, or none once the grid is gone.
TStringGrid* GridOf(HWND window) {
  // A destroyed window is caught here, before its user data is read. The cast below gives null for
  // empty user data and for a control of another class.
  if (!IsWindow(window)) return nullptr;
  return dynamic_cast<TStringGrid*>(
      reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
}

// The text that `text()` gives, for a screen reader. Nothing unwinds through the system's code
// that called: memory that runs out gives E_OUTOFMEMORY.
template <class Source>
HRESULT Text(Source&& text, BSTR* result) noexcept {
  // The result is set to null before anything can fail, so a caller that frees it after an error
  // frees nothing.
  if (!result) return E_POINTER;
  *result = nullptr;
  try {
    // Both the reading and the conversion stand inside the try, since either may allocate.
    const std::wstring wide = ToUtf16(text());
    *result = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  } catch (...) {
    return E_OUTOFMEMORY;
  }
  // SysAllocStringLen reports failure by null, not by an exception. An empty text still gets a
  // BSTR of length zero, so it counts as success.
  return *result ? S_OK : E_OUTOFMEMORY;
}

void ChildId(VARIANT* result, long child) {
  // VariantInit overwrites without freeing, so the variant must not own anything on entry.
  VariantInit(result);
  result->vt = VT_I4;
  result->lVal = child;
}

class GridAccessible final : public AccessibleObject {
 public:
  explicit GridAccessible(HWND grid) : grid_(grid) {}

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    // The parent is the system's own object for the same window. It needs nothing from the grid,
    // so the grid is not looked up.
    return AccessibleObjectFromWindow(grid_, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    // A grid of 3 columns and 4 rows counts 12 children, or 13 with an announcement.
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (!count) return E_POINTER;
    // The cells, then the announcement of the written rows once there is one.
    *count = grid->ColCount() * grid->RowCount() + (grid->AnnouncementChild() ? 1 : 0);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
    if (child) *child = nullptr;
    return S_FALSE;  // the cells are simple elements of this object
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (IsSelf(child)) return Text([grid] { return grid->AccessibleName(); }, name);
    // Asked before Cell, so that the announcement's id is not judged by the range of the cells.
    if (IsAnnouncement(*grid, child)) return Text([grid] { return grid->Announcement(); }, name);
    int column = 0;
    int row = 0;
    if (!Cell(*grid, child, column, row)) return E_INVALIDARG;
    // The whole text, or "пусто", so that an empty cell is heard as one, also in a row.
    return Text([&] { return CellName(grid->Cells(column, row)); }, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    int column = 0;
    int row = 0;
    // Only cells have a value. It is the text as stored, so an empty cell gives an empty value
    // although its name is not empty.
    if (IsSelf(child) || !Cell(*grid, child, column, row)) return DISP_E_MEMBERNOTFOUND;
    return Text([&] { return grid->Cells(column, row); }, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (IsSelf(child)) {
      return Text([grid] { return grid->AccessibleDescription(); }, description);
    }
    int column = 0;
    int row = 0;
    // The announcement has an empty description and not an error, as its name already says it all.
    if (IsAnnouncement(*grid, child)) return Text([] { return String(); }, description);
    if (!Cell(*grid, child, column, row)) return E_INVALIDARG;
    return Text(
        [&] { return CellDescription(column, grid->ColCount(), grid->EntryHint(column, row)); },
        description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (!role) return E_POINTER;
    if (IsSelf(child)) {
      ChildId(role, ROLE_SYSTEM_TABLE);
    } else {
      ChildId(role, IsAnnouncement(*grid, child) ? ROLE_SYSTEM_ALERT : ROLE_SYSTEM_CELL);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (!state) return E_POINTER;
    const bool focused = HasFocus(*grid);
    long flags = STATE_SYSTEM_FOCUSABLE;
    if (IsSelf(child)) {
      if (focused) flags |= STATE_SYSTEM_FOCUSED;
    } else if (IsAnnouncement(*grid, child)) {
      // Replaces the flags instead of adding to them: the announcement cannot take the focus.
      flags = STATE_SYSTEM_READONLY;
    } else {
      int column = 0;
      int row = 0;
      if (!Cell(*grid, child, column, row)) return E_INVALIDARG;
      flags |= STATE_SYSTEM_SELECTABLE;
      if (!(grid->Options() & goEditing)) flags |= STATE_SYSTEM_READONLY;
      // The current cell stays selected when the focus is elsewhere; only the focused flag depends
      // on the focus. The grid itself reports that flag as well.
      if (column == grid->Col() && row == grid->Row()) {
        flags |= STATE_SYSTEM_SELECTED;
        if (focused) flags |= STATE_SYSTEM_FOCUSED;
      }
    }
    ChildId(state, flags);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
    if (help) *help = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
    if (shortcut) *shortcut = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (!focus) return E_POINTER;
    VariantInit(focus);
    // The variant stays VT_EMPTY here, which together with S_FALSE says that nothing in the grid
    // has the focus.
    if (!HasFocus(*grid)) return S_FALSE;
    ChildId(focus, CurrentChild(*grid));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (!selection) return E_POINTER;
    ChildId(selection, CurrentChild(*grid));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
    if (action) *action = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (!left || !top || !width || !height) return E_POINTER;
    RECT area{};
    // The announcement has no cell of its own, so it is given the whole client area.
    if (IsSelf(child) || IsAnnouncement(*grid, child)) {
      GetClientRect(grid_, &area);
    } else {
      int column = 0;
      int row = 0;
      if (!Cell(*grid, child, column, row)) return E_INVALIDARG;
      area = grid->CellRect(column, row);
    }
    // The rectangles are in client coordinates and callers expect screen ones. Only the corner
    // needs converting, as the size stays the same.
    POINT corner{area.left, area.top};
    ClientToScreen(grid_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (!end) return E_POINTER;
    VariantInit(end);
    // Navigation runs through the cells alone; the announcement is not counted.
    const long count = grid->ColCount() * grid->RowCount();
    const long from = IsSelf(start) ? 0 : start.lVal;
    // Zero can stand for "nowhere" because cell ids start at 1.
    long to = 0;
    switch (direction) {
      case NAVDIR_FIRSTCHILD:
        to = IsSelf(start) ? 1 : 0;
        break;
      case NAVDIR_LASTCHILD:
        to = IsSelf(start) ? count : 0;
        break;
      case NAVDIR_NEXT:
      case NAVDIR_RIGHT:
        // Follows the ids, so it passes from the end of a row to the start of the next: with 3
        // columns, 3 leads to 4. The last cell leads nowhere.
        to = from > 0 && from < count ? from + 1 : 0;
        break;
      case NAVDIR_PREVIOUS:
      case NAVDIR_LEFT:
        to = from > 1 ? from - 1 : 0;
        break;
      default:
        break;
    }
    if (to == 0) return S_FALSE;
    ChildId(end, to);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    const TStringGrid* grid = GridOf(grid_);
    if (!grid) return RPC_E_DISCONNECTED;
    if (!hit) return E_POINTER;
    VariantInit(hit);
    POINT point{x, y};
    ScreenToClient(grid_, &point);
    RECT client;
    GetClientRect(grid_, &client);
    // Checked first, so that the part of a cell beyond the client area is not hit.
    if (!PtInRect(&client, point)) return S_FALSE;
    for (int row = 0; row < grid->RowCount(); ++row) {
      for (int column = 0; column < grid->ColCount(); ++column) {
        const RECT cell = grid->CellRect(column, row);
        if (PtInRect(&cell, point)) {
          ChildId(hit, row * grid->ColCount() + column + 1);
          return S_OK;
        }
      }
    }
    // Inside the window but on no cell, as on a line between cells or past the last one, the hit
    // is the grid itself.
    ChildId(hit, CHILDID_SELF);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Private, so that code outside the class can neither delete the object directly nor put it on
  // the stack.
  ~GridAccessible() override = default;

  static bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }
  static bool IsAnnouncement(const TStringGrid& grid, const VARIANT& child) {
    return child.vt == VT_I4 && grid.AnnouncementChild() != 0 &&
           child.lVal == grid.AnnouncementChild();
  }
  // The cell of a child id: ids count the cells row by row from 1.
  static bool Cell(const TStringGrid& grid, const VARIANT& child, int& column, int& row) {
    // With no columns or no rows the product is 0 and every id is refused, which also keeps the
    // divisions below from dividing by zero.
    if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > grid.ColCount() * grid.RowCount()) {
      return false;
    }
    // With 3 columns, id 8 gives column 7 % 3 = 1 and row 7 / 3 = 2. CurrentChild and accHitTest
    // do the reverse, 2 * 3 + 1 + 1 = 8, and must change together with this.
    column = static_cast<int>((child.lVal - 1) % grid.ColCount());
    row = static_cast<int>((child.lVal - 1) / grid.ColCount());
    return true;
  }
  static long CurrentChild(const TStringGrid& grid) {
    return grid.Row() * grid.ColCount() + grid.Col() + 1;
  }
  bool HasFocus(const TStringGrid& grid) const {
    // GetFocus knows only the calling thread's focus, so this holds on the grid's own thread. The
    // open editor counts as the grid; the null test keeps a missing focus from matching a missing
    // editor.
    const HWND focus = GetFocus();
    return focus == grid_ || (focus && focus == grid.Editor());
  }

  HWND grid_;
};

}  // namespace

IAccessible* NewGridAccessible(HWND grid) { return new GridAccessible(grid); }
