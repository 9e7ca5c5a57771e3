// What the form builder asks of the platform. Each platform's folder defines these, except those
// that framework/form_bindings.cpp defines once for every platform through framework.h.
#pragma once

#include <span>
#include <string_view>

#include "framework/common/basic_types.h"
#include "framework/common/form_description.h"

class TForm;

namespace form_builder_platform {

// The description stored as the raw-data resource of that name.
FormDescription ReadFormResource(std::string_view resource);

// A new control of the named class, owned by and placed on the form; null for a class that the
// framework does not have.
TObject* CreateControl(TForm& form, std::string_view class_name);

void SetName(TObject& component, const String& name);
SettingResult ApplySetting(TObject& component, const StoredSetting& setting);
// A setting whose value is another control of the form, such as a label's buddy.
SettingResult ApplyReference(TObject& component, std::string_view setting, TObject& referenced);
// False when the component has no event of that name.
bool SetEvent(TObject& component, std::string_view event, TNotifyEvent handler);
void SetTabOrder(std::span<TObject* const> controls);
// Completes the form once its description has been read into it.
void FinishLoading(TForm& form);

}  // namespace form_builder_platform
