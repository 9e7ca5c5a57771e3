// Conversions between the framework's UTF-8 text and the UTF-16 text of the Windows API.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/common/basic_types.h"

std::wstring ToUtf16(std::string_view text);
// The text's length in UTF-16, without converting it.
std::size_t Utf16Length(std::string_view text);
// The text's first `length` UTF-16 code units, one fewer where the last would split a pair:
// converts no more of a long text than that takes.
std::wstring Utf16Beginning(std::string_view text, std::size_t length);
String FromUtf16(std::wstring_view text);
