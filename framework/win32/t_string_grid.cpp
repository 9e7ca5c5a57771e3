#include "framework/win32/t_string_grid.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/exception.h"
#include "framework/common/cell_place.h"
#include "framework/common/cell_text_layout.h"
#include "framework/common/event_dispatch.h"
#include "framework/common/tab_wrap.h"
#include "framework/win32/clipboard.h"
#include "framework/win32/editor_accessible.h"
#include "framework/win32/focus_keys.h"
#include "framework/win32/grid_accessible.h"
#include "framework/win32/t_form.h"
#include "framework/win32/utf16.h"

namespace {

constexpr UINT_PTR kEditorSubclass = 1;
// Posted to the grid by its first write since the last announcement.
constexpr UINT kAnnounceWrittenRows = WM_APP + 2;

bool KeyHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

TStringGrid::TStringGrid(TForm& form) : TControl(&form), font_(form.Font()) {
  // WS_EX_CLIENTEDGE is the sunken edge, two pixels wide on each side.
  CreateHandle(WS_EX_CLIENTEDGE, RegisterWindowClass(L"TStringGrid", nullptr, nullptr),
               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, form.Handle(),
               form.NextChildId());
  editor_.reset(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 0, 0, Handle(),
                                nullptr, GetModuleHandleW(nullptr), nullptr));
  if (!editor_) throw core::Exception("A window could not be made.");
  SendMessageW(editor_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  // No typed or pasted text is cut at the control's own limit, some 30,000 characters; a paste
  // too long for the editor goes to the cell instead.
  SendMessageW(editor_.get(), EM_SETLIMITTEXT, 0, 0);
  SendMessageW(editor_.get(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
               MAKELPARAM(TextOffset(), 0));
  SetWindowSubclass(editor_.get(), &TStringGrid::EditorProc, kEditorSubclass,
                    reinterpret_cast<DWORD_PTR>(this));
  // The tooltip window is made once the message loop runs, after the form is shown: nothing
  // needs it before the mouse rests on a cell, and making it (with the common controls' classes)
  // would hold the window back.
  PostMessageW(Handle(), kMakeTips, 0, 0);
  ApplyCounts();
}

TStringGrid::~TStringGrid() {
  RemoveWindowSubclass(editor_.get(), &TStringGrid::EditorProc, kEditorSubclass);
  editor_.reset();
}

String TStringGrid::Cells(int column, int row) const { return cells_.Get(column, row); }

void TStringGrid::SetCells(int column, int row, const String& text) {
  // A command writes its results while the focus stays where it is, on the button that ran it: a
  // reader would hear nothing of them. They are announced once the command has returned, the same
  // results again too.
  if (row >= 0 && row < row_count_) {
    if (first_written_row_ < 0) {
      PostMessageW(Handle(), kAnnounceWrittenRows, 0, 0);
      first_written_row_ = last_written_row_ = row;
    }
    first_written_row_ = std::min(first_written_row_, row);
    last_written_row_ = std::max(last_written_row_, row);
  }
  if (!cells_.Set(column, row, text)) return;  // the same text: nothing to repaint
  InvalidateCell(column, row);
  NotifyTextChanged(column, row);
}

// The announcement is an alert, the event a screen reader presents wherever the focus is; its
// object is the grid's child after the cells, named with the rows' texts. Each command's results
// are announced, the same results again too.
void TStringGrid::AnnounceWrittenRows() {
  const int first = std::min(first_written_row_, row_count_ - 1);
  const int last = std::min(last_written_row_, row_count_ - 1);
  first_written_row_ = last_written_row_ = -1;
  if (first < 0) return;
  std::vector<String> texts;
  for (int row = first; row <= last; ++row)
    for (int column = 0; column < col_count_; ++column) texts.push_back(Cells(column, row));
  announcement_ = RowAnnouncement(AccessibleName(), texts);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, AnnouncementChild());
  NotifyWinEvent(EVENT_SYSTEM_ALERT, Handle(), OBJID_CLIENT, AnnouncementChild());
}

String TStringGrid::EntryHint(int column, int row) const {
  if (!entered_ || column != col_ || row != row_) return {};
  return AccessibleDescription();
}

void TStringGrid::EndEntry() {
  if (!entered_) return;
  entered_ = false;
  NotifyCellEvent(EVENT_OBJECT_DESCRIPTIONCHANGE);
}

// A screen reader that keeps what it has read learns of each new text of a cell, its name and
// value both.
void TStringGrid::NotifyTextChanged(int column, int row) {
  const auto child = static_cast<LONG>(cells_.Index(column, row) + 1);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, child);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Handle(), OBJID_CLIENT, child);
}

void TStringGrid::SettingsChanged(Change change) {
  if (change == Change::kCounts) {
    ApplyCounts();
    return;
  }
  if (change == Change::kSizes || change == Change::kLines) UpdateTips();
  if (change == Change::kOptions && !HasOption(options_, goEditing)) CloseEditor();
  InvalidateRect(Handle(), nullptr, TRUE);
}

// Resizes the cells, keeping each text that stays inside the grid, and keeps the focused cell
// inside the grid.
void TStringGrid::ApplyCounts() {
  cells_.Resize(col_count_, row_count_);
  if (col_ >= col_count_ || row_ >= row_count_) {
    CloseEditor();
    col_ = 0;
    row_ = 0;
  }
  anchor_col_ = col_;
  anchor_row_ = row_;
  UpdateTips();
  InvalidateRect(Handle(), nullptr, TRUE);
}

int TStringGrid::TextOffset() const { return Scale()(kCellTextOffset); }

void TStringGrid::ScaleChanged() {
  TControl::ScaleChanged();
  SendMessageW(editor_.get(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
               MAKELPARAM(TextOffset(), 0));
  if (editor_open_) PlaceEditor();
  InvalidateRect(Handle(), nullptr, TRUE);
}

// The cells, each followed by its line, fill the client area in their stored proportions: each
// boundary stands where it stood at 96 dpi, as a share of the area, so that the rounding of a
// scale leaves no strip after the last cell. The system's sunken edge, which does not scale, is
// no part of that area.
POINT TStringGrid::Boundary(int column, int row) const {
  RECT outer{};
  RECT client{};
  GetWindowRect(Handle(), &outer);
  GetClientRect(Handle(), &client);
  const auto at = [this](int count, int stored_pitch, int length, int stored_length) {
    const int stored = count * stored_pitch;
    return stored_length > 0 ? MulDiv(stored, length, stored_length) : Scale()(stored);
  };
  const RECT& stored = StoredBounds();
  const int edge_x = (outer.right - outer.left) - client.right;
  const int edge_y = (outer.bottom - outer.top) - client.bottom;
  return POINT{at(column, default_col_width_ + grid_line_width_, client.right,
                  stored.right - stored.left - edge_x),
               at(row, default_row_height_ + grid_line_width_, client.bottom,
                  stored.bottom - stored.top - edge_y)};
}

RECT TStringGrid::CellRect(int column, int row) const {
  const POINT start = Boundary(column, row);
  const POINT end = Boundary(column + 1, row + 1);
  return RECT{start.x, start.y, end.x - LineWidth(), end.y - LineWidth()};
}

bool TStringGrid::HitCell(POINT point, int& column, int& row) const {
  if (point.x < 0 || point.y < 0) return false;
  for (column = 0; column < col_count_ && Boundary(column + 1, 0).x <= point.x;) ++column;
  for (row = 0; row < row_count_ && Boundary(0, row + 1).y <= point.y;) ++row;
  return column < col_count_ && row < row_count_;
}

void TStringGrid::InvalidateCell(int column, int row) {
  RECT cell = CellRect(column, row);
  InvalidateRect(Handle(), &cell, TRUE);
}

// Moves the focused cell; with `extend` (Shift held, where goRangeSelect allows it) the selection
// grows from its anchor to the new cell, otherwise it is the focused cell alone.
void TStringGrid::FocusCell(int column, int row, bool extend) {
  if (column < 0 || row < 0 || column >= col_count_ || row >= row_count_) return;
  extend = extend && (options_ & goRangeSelect);
  const bool moves = column != col_ || row != row_;
  if (!moves && extend == (anchor_col_ != col_ || anchor_row_ != row_)) return;
  if (moves) {
    CloseEditor();
    EndEntry();
  }
  InvalidateSelection();
  col_ = column;
  row_ = row;
  if (!extend) {
    anchor_col_ = col_;
    anchor_row_ = row_;
  }
  InvalidateSelection();
  if (moves) NotifyCellEvent(EVENT_OBJECT_FOCUS);
}

RECT TStringGrid::Selection() const {
  return RECT{std::min(col_, anchor_col_), std::min(row_, anchor_row_), std::max(col_, anchor_col_),
              std::max(row_, anchor_row_)};
}

void TStringGrid::InvalidateSelection() {
  const RECT cells = Selection();
  const RECT first = CellRect(cells.left, cells.top);
  const RECT last = CellRect(cells.right, cells.bottom);
  const RECT area{first.left, first.top, last.right, last.bottom};
  InvalidateRect(Handle(), &area, TRUE);
}

void TStringGrid::NotifyCellEvent(DWORD event) {
  NotifyWinEvent(event, Handle(), OBJID_CLIENT, static_cast<LONG>(cells_.Index(col_, row_) + 1));
}

// Tab moves one cell on in reading order, from the last cell back to the first.
void TStringGrid::MoveByTab(bool forward) {
  const GridCell next = CellAfterTab({col_, row_}, col_count_, row_count_, forward);
  FocusCell(next.column, next.row);
}

void TStringGrid::OpenEditor(EditorStart start) {
  if (!(options_ & goEditing)) return;
  if (!editor_open_) {
    text_before_editing_ = Cells(col_, row_);
    LoadEditor(text_before_editing_);
    PlaceEditor();
    editor_open_ = true;
  }
  SetFocus(editor_.get());
  if (start == EditorStart::kSelectAll) {
    SendMessageW(editor_.get(), EM_SETSEL, 0, -1);
  } else {
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(editor_.get()));
    SendMessageW(editor_.get(), EM_SETSEL, end, static_cast<LPARAM>(end));
  }
}

// Over the focused cell, its text where the cell's own text stands.
void TStringGrid::PlaceEditor() {
  const RECT cell = CellRect(col_, row_);
  const int height = std::max(0, static_cast<int>(cell.bottom - cell.top) - TextOffset());
  SetWindowPos(editor_.get(), HWND_TOP, cell.left, cell.top + TextOffset(), cell.right - cell.left,
               height, SWP_SHOWWINDOW);
}

void TStringGrid::CloseEditor() {
  if (!editor_open_) return;
  editor_open_ = false;
  if (GetFocus() == editor_.get()) SetFocus(Handle());
  ShowWindow(editor_.get(), SW_HIDE);
  InvalidateCell(col_, row_);
}

void TStringGrid::StoreEditorText() {
  if (!editor_open_ || loading_editor_) return;
  // What is typed stands in place of the text too long to edit, and the tip that said so goes.
  if (!too_long_notice_.empty() && tips_) SendMessageW(tips_.get(), TTM_POP, 0, 0);
  too_long_notice_.clear();
  const int length = GetWindowTextLengthW(editor_.get());
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(editor_.get(), text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  cells_.Set(col_, row_, FromUtf16(text));
  NotifyTextChanged(col_, row_);
}

// Esc gives up the edit: the cell holds again what it held when the editor opened, stored the
// way every keystroke is.
void TStringGrid::CancelEdit() {
  if (cells_.Set(col_, row_, text_before_editing_)) NotifyTextChanged(col_, row_);
  LoadEditor(text_before_editing_);
  CloseEditor();
}

LRESULT TStringGrid::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills every pixel
    case WM_GETDLGCODE:
      return OnGetDlgCode(lparam);
    case WM_KEYDOWN:
      OnKeyDown(wparam);
      return 0;
    case WM_CHAR:
      OnChar(wparam, lparam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnLeftButtonDown(lparam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(wparam, lparam);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == Handle()) ReleaseCapture();
      return 0;
    case WM_SETFOCUS:
      InvalidateSelection();
      // A grid keeps Tab for itself, so the way out of it has to be told; a reader speaks the
      // description of the focused cell, never the grid's own, so the cell that takes the focus
      // as it enters carries the grid's description, once for each entry. The focus that comes
      // back from the grid's own editor is no entry.
      if (reinterpret_cast<HWND>(wparam) != editor_.get()) {
        entered_ = true;
        NotifyCellEvent(EVENT_OBJECT_DESCRIPTIONCHANGE);
      }
      NotifyCellEvent(EVENT_OBJECT_FOCUS);
      TForm::NotifyFocused(Handle());
      return 0;
    case WM_KILLFOCUS:
      InvalidateSelection();
      EndEntry();
      return 0;
    case kAnnounceWrittenRows:
      AnnounceWrittenRows();
      return 0;
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lparam) == editor_.get() && HIWORD(wparam) == EN_CHANGE) {
        StoreEditorText();
      }
      return 0;
    case WM_GETOBJECT:
      return OnGetObject(wparam, lparam);
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      if (header->hwndFrom == tips_.get() && header->code == TTN_GETDISPINFOW) {
        OnTipText(*reinterpret_cast<NMTTDISPINFOW*>(lparam));
      }
      return 0;
    }
    case kMakeTips:
      if (!tips_) CreateTips();
      UpdateTips();
      return 0;
    case WM_SIZE:
      UpdateTips();
      return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wparam);
      SendMessageW(editor_.get(), WM_SETFONT, wparam, lparam);
      if (lparam) InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    default:
      return TControl::WindowProc(message, wparam, lparam);
  }
}

// The keys the grid keeps from the dialog manager: arrows and characters always, Enter (which
// never reaches a button from a grid), and Tab with any modifier where goTabs is set.
LRESULT TStringGrid::OnGetDlgCode(LPARAM message) const {
  LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  if (options_ & goTabs) code |= DLGC_WANTTAB;
  const auto* msg = reinterpret_cast<const MSG*>(message);
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
  return code;
}

void TStringGrid::OnKeyDown(WPARAM key) {
  const bool editing = (options_ & goEditing) != 0;
  switch (key) {
    case VK_F2:
      if (editing && !KeyHeld(VK_SHIFT) && !KeyHeld(VK_CONTROL)) {
        OpenEditor(EditorStart::kCaretAtEnd);
      }
      break;
    case VK_RETURN:
      if (editing) OpenEditor(EditorStart::kSelectAll);
      break;
    case VK_TAB:
      if (options_ & goTabs) {
        MoveByTab(!KeyHeld(VK_SHIFT));
      } else {
        FocusNextControl(Handle(), !KeyHeld(VK_SHIFT));  // which closes an open editor
      }
      break;
    case VK_LEFT:
      FocusCell(col_ - 1, row_, KeyHeld(VK_SHIFT));
      break;
    case VK_RIGHT:
      FocusCell(col_ + 1, row_, KeyHeld(VK_SHIFT));
      break;
    case VK_UP:
      FocusCell(col_, row_ - 1, KeyHeld(VK_SHIFT));
      break;
    case VK_DOWN:
      FocusCell(col_, row_ + 1, KeyHeld(VK_SHIFT));
      break;
    case VK_HOME:
      FocusCell(0, row_, KeyHeld(VK_SHIFT));
      break;
    case VK_END:
      FocusCell(col_count_ - 1, row_, KeyHeld(VK_SHIFT));
      break;
    case 'C':
    case VK_INSERT:
      // Ctrl+C or Ctrl+Insert copies the focused cell's text.
      if (KeyHeld(VK_CONTROL) && !KeyHeld(VK_SHIFT) && !KeyHeld(VK_MENU)) {
        CopyToClipboard(Handle(), Cells(col_, row_));
      }
      break;
    default:
      break;
  }
}

// A typed character (code 32 or above, DEL aside) or Backspace replaces the cell's text through a
// freshly opened editor; it reaches the editor as the same character message.
void TStringGrid::OnChar(WPARAM character, LPARAM flags) {
  const bool types = (character >= 0x20 && character != 0x7F) || character == VK_BACK;
  if (!types || !(options_ & goEditing) || KeyHeld(VK_CONTROL)) return;
  OpenEditor(EditorStart::kSelectAll);
  SendMessageW(editor_.get(), WM_CHAR, character, flags);
}

// In an editing grid the mouse only moves the focused cell, and a click on the focused cell opens
// its editor; elsewhere a click with Shift held, or a drag, selects a block of cells.
void TStringGrid::OnLeftButtonDown(LPARAM position) {
  if (GetFocus() != Handle()) SetFocus(Handle());
  int column = 0;
  int row = 0;
  if (!HitCell(POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)}, column, row)) return;
  if (options_ & goEditing) {
    if (column == col_ && row == row_) {
      OpenEditor(EditorStart::kSelectAll);
    } else {
      FocusCell(column, row);
    }
    return;
  }
  FocusCell(column, row, KeyHeld(VK_SHIFT));
  SetCapture(Handle());
}

void TStringGrid::OnMouseMove(WPARAM buttons, LPARAM position) {
  if (!(buttons & MK_LBUTTON) || GetCapture() != Handle()) return;
  int column = 0;
  int row = 0;
  if (HitCell(POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)}, column, row)) {
    FocusCell(column, row, /*extend=*/true);
  }
}

// The editor's messages, inside the same boundary as the grid's own.
LRESULT CALLBACK TStringGrid::EditorProc(HWND editor, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR /*id*/, DWORD_PTR grid) {
  try {
    return reinterpret_cast<TStringGrid*>(grid)->OnEditorMessage(message, wparam, lparam);
  } catch (...) {
    ReportEventError(std::current_exception());
    return DefSubclassProc(editor, message, wparam, lparam);
  }
}

LRESULT TStringGrid::OnEditorMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE:
      // Enter, Tab and the rest come to the editor, which decides what they do.
      return DefSubclassProc(editor_.get(), message, wparam, lparam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (OnEditorKey(wparam)) return 0;
      break;
    case WM_CHAR:
      // Handled as keys: Enter, Tab, Esc and Ctrl+A.
      if (wparam == L'\r' || wparam == L'\t' || wparam == 0x1B || wparam == 0x01) return 0;
      break;
    case WM_PASTE:
      if (PastedPastTheEditor()) return 0;
      break;
    case WM_PAINT: {
      const LRESULT result = DefSubclassProc(editor_.get(), message, wparam, lparam);
      PaintTooLongNotice();
      return result;
    }
    case WM_GETOBJECT:
      if (static_cast<LONG>(static_cast<DWORD>(lparam)) == OBJID_CLIENT) {
        if (IAccessible* accessible = NewEditorAccessible(
                editor_.get(), CellEditorName(AccessibleName(), col_, col_count_),
                too_long_notice_)) {
          const LRESULT result = LresultFromObject(__uuidof(IAccessible), wparam, accessible);
          accessible->Release();
          return result;
        }
      }
      break;
    case WM_KILLFOCUS: {
      // The editor closes when the focus moves to another control of the window; it stays open
      // while another window is active, and is found as it was when this one is active again.
      const auto next = reinterpret_cast<HWND>(wparam);
      const HWND root = GetAncestor(Handle(), GA_ROOT);
      if (next && GetAncestor(next, GA_ROOT) == root) CloseEditor();
      InvalidateCell(col_, row_);
      break;
    }
    default:
      break;
  }
  return DefSubclassProc(editor_.get(), message, wparam, lparam);
}

// The keys that leave the editor: Enter closes it, Esc closes it giving up the edit, Tab moves on
// as in the grid, F6 moves to another control; Ctrl+A selects the whole text. Left, Right and the
// rest move the caret.
bool TStringGrid::OnEditorKey(WPARAM key) {
  switch (key) {
    case VK_RETURN:
      CloseEditor();
      return true;
    case VK_ESCAPE:
      CancelEdit();
      return true;
    case 'A':
      if (!KeyHeld(VK_CONTROL) || KeyHeld(VK_SHIFT) || KeyHeld(VK_MENU)) return false;
      SendMessageW(editor_.get(), EM_SETSEL, 0, -1);
      return true;
    case VK_TAB:
      CloseEditor();
      OnKeyDown(VK_TAB);
      return true;
    default:
      return false;
  }
}

// Screen readers ask for the grid's client object; the cells are its children. The interface id
// is the one the header declares with the interface: MinGW's import library resolves the
// IID_IAccessible variable to a code stub, not to the id.
LRESULT TStringGrid::OnGetObject(WPARAM flags, LPARAM object) {
  if (static_cast<LONG>(static_cast<DWORD>(object)) != OBJID_CLIENT) {
    return DefWindowProcW(Handle(), WM_GETOBJECT, flags, object);
  }
  IAccessible* accessible = NewGridAccessible(Handle());
  const LRESULT result = LresultFromObject(__uuidof(IAccessible), flags, accessible);
  accessible->Release();
  return result;
}
