#include "framework/win32/t_label.h"

#include "framework/win32/t_form.h"
#include "framework/win32/utf16.h"

TLabel::TLabel(TForm& form) : TControl(&form, &form), form_(form) {}

void TLabel::SetCaption(const String& caption) {
  caption_ = caption;
  AdjustBounds();
  InvalidateArea();
}

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!auto_size_) return;
  const HDC dc = GetDC(form_.Handle());
  const HGDIOBJ old_font = SelectObject(dc, form_.Font());
  const std::wstring text = ToUtf16(caption_);
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_LEFT | DT_TOP);
  if (text.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    extent.bottom = metrics.tmHeight;
  }
  SelectObject(dc, old_font);
  ReleaseDC(form_.Handle(), dc);
  SetBounds(Left(), Top(), extent.right - extent.left, extent.bottom - extent.top);
}

void TLabel::ScaleChanged() {
  TControl::ScaleChanged();
  AdjustBounds();
}

void TLabel::Paint(HDC dc) const {
  const std::wstring text = ToUtf16(caption_);
  RECT area = BoundsRect();
  const HGDIOBJ old_font = SelectObject(dc, form_.Font());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_SINGLELINE | DT_LEFT | DT_TOP);
  SelectObject(dc, old_font);
}

bool TLabel::SetFocusControl(TObject* control) {
  auto* windowed = dynamic_cast<TWinControl*>(control);
  if (!windowed) return false;
  focus_control_ = windowed;
  return true;
}
