#include "framework/win32/t_label.h"

#include <commctrl.h>

#include "framework/win32/editor_accessible.h"
#include "framework/win32/t_form.h"
#include "framework/win32/utf16.h"

namespace {

constexpr UINT_PTR kLabelSubclass = 1;

}  // namespace

// No prefix: an "&" in a caption shows as written.
TLabel::TLabel(TForm& form) : TControl(&form), form_(form) {
  CreateHandle(0, L"STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, form.Handle(),
               form.NextChildId());
  SetWindowSubclass(Handle(), &TLabel::LabelProc, kLabelSubclass,
                    reinterpret_cast<DWORD_PTR>(this));
}

TLabel::~TLabel() { RemoveWindowSubclass(Handle(), &TLabel::LabelProc, kLabelSubclass); }

// A screen reader finds static text (as the system names a static control, which Wine does not),
// named by the caption and described as the form's description says.
LRESULT CALLBACK TLabel::LabelProc(HWND label, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR /*id*/, DWORD_PTR self) {
  const auto& control = *reinterpret_cast<const TLabel*>(self);
  if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lparam)) == OBJID_CLIENT) {
    const String& name =
        control.AccessibleName().empty() ? control.caption_ : control.AccessibleName();
    if (IAccessible* accessible = NewEditorAccessible(
            label, name, ToUtf16(control.AccessibleDescription()), ROLE_SYSTEM_STATICTEXT)) {
      const LRESULT result = LresultFromObject(__uuidof(IAccessible), wparam, accessible);
      accessible->Release();
      return result;
    }
  }
  return DefSubclassProc(label, message, wparam, lparam);
}

void TLabel::SetCaption(const String& caption) {
  caption_ = caption;
  SetWindowTextW(Handle(), ToUtf16(caption).c_str());
  AdjustBounds();
}

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!auto_size_) return;
  const HDC dc = GetDC(Handle());
  const HGDIOBJ old_font = SelectObject(dc, form_.Font());
  const std::wstring text = ToUtf16(caption_);
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
  if (text.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    extent.bottom = metrics.tmHeight;
  }
  SelectObject(dc, old_font);
  ReleaseDC(Handle(), dc);
  SetBounds(Left(), Top(), extent.right - extent.left, extent.bottom - extent.top);
}

void TLabel::ScaleChanged() {
  TControl::ScaleChanged();
  AdjustBounds();
}

bool TLabel::SetFocusControl(TObject* control) {
  return dynamic_cast<TControl*>(control) != nullptr;
}
