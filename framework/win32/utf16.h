// Conversions between the framework's UTF-8 text and the UTF-16 text of the Windows API.
#pragma once

#include <string>
#include <string_view>

#include "framework/common/basic_types.h"

std::wstring ToUtf16(std::string_view text);
String FromUtf16(std::wstring_view text);
