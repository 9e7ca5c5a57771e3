// The form builder's platform operations that every platform does alike through the framework's
// interface: a label's buddy, a button's OnClick and the form's completion.
#include <string_view>
#include <utility>

#include "framework/common/form_builder_platform.h"
#include "framework/framework.h"

namespace form_builder_platform {

SettingResult ApplyReference(TObject& component, std::string_view setting, TObject& referenced) {
  auto* label = dynamic_cast<TLabel*>(&component);
  if (setting != "buddy" || !label) return SettingResult::kUnknownSetting;
  return label->SetFocusControl(&referenced) ? SettingResult::kApplied : SettingResult::kUnfitValue;
}

bool SetEvent(TObject& component, std::string_view event, TNotifyEvent handler) {
  auto* button = dynamic_cast<TButton*>(&component);
  if (event != "OnClick" || !button) return false;
  button->SetOnClick(std::move(handler));
  return true;
}

void FinishLoading(TForm& form) { form.Loaded(); }

}  // namespace form_builder_platform
