#include "framework/win32/t_button.h"

#include "framework/win32/t_form.h"
#include "framework/win32/utf16.h"

using form_platform::SettingResult;

TButton::TButton(TForm& form) : TWinControl(&form, &form) {
  CreateHandle(0, L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, form.Handle(),
               form.NextChildId());
}

void TButton::SetCaption(const String& caption) {
  caption_ = caption;
  SetWindowTextW(Handle(), ToUtf16(caption).c_str());
}

void TButton::Click() {
  if (on_click_) on_click_(this);
}

SettingResult TButton::ApplySetting(const StoredSetting& setting) {
  if (setting.name != "text") return TWinControl::ApplySetting(setting);
  const auto* text = StoredAs<String>(setting);
  if (!text) return SettingResult::kUnfitValue;
  SetCaption(*text);
  return SettingResult::kApplied;
}
