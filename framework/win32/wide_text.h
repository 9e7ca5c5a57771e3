// Conversions between the framework's UTF-8 text and the UTF-16 text of the Windows API.
#pragma once

#include <string>
#include <string_view>

std::wstring Widened(std::string_view text);
std::string Narrowed(std::wstring_view text);
