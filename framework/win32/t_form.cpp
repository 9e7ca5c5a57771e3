#include "framework/win32/t_form.h"

#include "framework/win32/t_application.h"
#include "framework/win32/t_button.h"
#include "framework/win32/t_label.h"
#include "framework/win32/utf16.h"

namespace {

const wchar_t* FormClass() {
  static const wchar_t* const name =
      TControl::RegisterWindowClass(L"TForm", reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                    LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"));
  return name;
}

}  // namespace

TForm::TForm(TComponent* /*owner*/) : TControl(nullptr) {
  // Made at once and hidden; owned by the application's window, which is the program's one
  // entry on the taskbar.
  const HWND owner_window = Application ? Application->Handle() : nullptr;
  CreateHandle(0, FormClass(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, owner_window, nullptr);
  scale_ = DpiScale(WindowDpi(Handle()));
}

// The controls go before the font that their windows draw with; the form's window procedure no
// longer reaches them while they go.
TForm::~TForm() {
  controls_.clear();
  DestroyComponents();
  if (font_) DeleteObject(font_);
}

void TForm::SetCaption(const String& caption) {
  SetWindowTextW(Handle(), ToUtf16(caption).c_str());
}

void TForm::SetLeft(int left) {
  const RECT& stored = StoredBounds();
  SetStoredBounds(left, stored.top, stored.right - stored.left, stored.bottom - stored.top);
}

void TForm::SetTop(int top) {
  const RECT& stored = StoredBounds();
  SetStoredBounds(stored.left, top, stored.right - stored.left, stored.bottom - stored.top);
}

void TForm::SetSize(int width, int height) {
  SetStoredBounds(StoredBounds().left, StoredBounds().top, width, height);
}

// The size in points becomes pixels at the form's dpi.
void TForm::SetFont(const StoredFont& font) {
  stored_font_ = font;
  LOGFONTW log_font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(log_font), &log_font);
  if (font.family) {
    const std::wstring family = ToUtf16(*font.family);
    lstrcpynW(log_font.lfFaceName, family.c_str(), LF_FACESIZE);
  }
  if (font.point_size) log_font.lfHeight = -MulDiv(*font.point_size, scale_.Dpi(), 72);
  if (font.bold) log_font.lfWeight = *font.bold ? FW_BOLD : FW_NORMAL;
  if (font.italic) log_font.lfItalic = *font.italic ? TRUE : FALSE;
  const HFONT made = CreateFontIndirectW(&log_font);
  if (!made) return;
  if (font_) DeleteObject(font_);
  font_ = made;
  for (TControl* control : controls_) {
    SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  }
  InvalidateRect(Handle(), nullptr, TRUE);
}

// Everything that the form scales is scaled again from its stored value at the new dpi; the form
// goes where Windows suggests, which keeps it under the mouse while it is dragged across.
void TForm::OnDpiChanged(int dpi, const RECT& suggested) {
  // From the top-left corner, where the controls' places are measured; the scroll bars are
  // settled again for the new extent.
  ScrollTo(0, 0);
  scale_ = DpiScale(dpi);
  if (font_) SetFont(stored_font_);
  // The stored place at the new scale, for a later restore; the window itself is not moved there.
  const RECT place = scale_(StoredBounds());
  SetBoundsOnly(place);
  for (TControl* control : controls_) control->ScaleChanged();
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateScrollBars();
  InvalidateRect(Handle(), nullptr, TRUE);
}

// The dialog manager moves the focus between windows in their z-order: the tab order is made
// that order, after the labels, which take no focus and stay first as they were made, where a
// screen reader reads them first as on Linux.
void TForm::SetTabOrder(std::initializer_list<TObject*> controls) {
  HWND previous = HWND_TOP;
  for (TControl* control : controls_) {
    if (!dynamic_cast<TLabel*>(control)) continue;
    SetWindowPos(control->Handle(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control->Handle();
  }
  for (TObject* control : controls) {
    auto* windowed = dynamic_cast<TControl*>(control);
    if (!windowed) continue;
    SetWindowPos(windowed->Handle(), previous, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = windowed->Handle();
  }
}

void TForm::Loaded() {
  for (TControl* control : controls_) {
    if (auto* label = dynamic_cast<TLabel*>(control)) label->AdjustBounds();
  }
  UpdateScrollBars();
}

LRESULT TForm::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // A button's click reaches its handler through the window procedure of its form.
      if (lparam && HIWORD(wparam) == BN_CLICKED) {
        if (TButton* button = ButtonOf(reinterpret_cast<HWND>(lparam))) button->Click();
      }
      return 0;
    case kControlFocused:
      OnControlFocused(reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam));
      return 0;
    case WM_MOUSEWHEEL:
      OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wparam));
      return 0;
    case DM_GETDEFID:
      // What the dialog manager presses on Enter when the focused control does not take it.
      if (!default_button_) return 0;
      return MAKELRESULT(GetDlgCtrlID(default_button_), DC_HASDEFID);

    case WM_ACTIVATE:
      OnActivate(LOWORD(wparam) != WA_INACTIVE);
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_MINIMIZE && Application && Application->MainForm() == this) {
        Application->Minimize();
        return 0;
      }
      break;
    case WM_CLOSE:
      // The form asks no question; closing the main form ends the program, and its window
      // stays until the application destroys the form.
      if (Application && Application->MainForm() == this) {
        Application->Terminate();
      } else {
        ShowWindow(Handle(), SW_HIDE);
      }
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam && Application) Application->Terminate();
      return 0;
    default:
      break;
  }
  return TControl::WindowProc(message, wparam, lparam);
}

void TForm::NotifyFocused(HWND control) {
  if (const HWND form = GetParent(control))
    SendMessageW(form, kControlFocused, 0, reinterpret_cast<LPARAM>(control));
}

TButton* TForm::ButtonOf(HWND window) const {
  for (TControl* control : controls_) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button && window && button->Handle() == window) return button;
  }
  return nullptr;
}

// No button is a default one of its own (Default is false): the focused button is the default
// push button, and no other, so that Enter presses the button only while it has the focus.
void TForm::OnControlFocused(HWND control) {
  SetDefaultButton(ButtonOf(control) ? control : nullptr);
  for (const TControl* each : controls_) {
    if (each->Handle() == control) ScrollInView(*each);
  }
}

void TForm::SetDefaultButton(HWND button) {
  if (button == default_button_) return;
  if (default_button_) SendMessageW(default_button_, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  default_button_ = button;
  if (button) SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// The focus goes back to the control that had it when the form was left; when the form is
// first activated, to the first control in tab order.
void TForm::OnActivate(bool active) {
  if (!active) {
    const HWND focus = GetFocus();
    if (focus && IsChild(Handle(), focus)) focused_control_ = focus;
    return;
  }
  HWND target = focused_control_ && IsWindow(focused_control_) ? focused_control_ : nullptr;
  if (!target) target = GetNextDlgTabItem(Handle(), nullptr, FALSE);
  SetFocus(target ? target : Handle());
}
