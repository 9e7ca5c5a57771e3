// What became of one stored setting given to a control.
#pragma once

namespace form_platform {

enum class SettingResult { kApplied, kUnknownSetting, kUnfitValue };

}  // namespace form_platform
