// The text of the box that reports an error escaping the program's entry sequence.
#pragma once

#include <span>
#include <string_view>

// Fills `buffer` with "Exception <class> in module <module> at <address>.\r\n<message>[.]\r\n",
// where "." follows a message that is not empty and does not end in "."; the address in
// upper-case hexadecimal digits, as many as a pointer has. A message too long for the buffer is
// cut. Returns the text made. Allocates nothing, so that it serves when memory has run out.
std::string_view FormatLastResort(std::span<char> buffer, std::string_view class_name,
                                  std::string_view module, const void* address,
                                  std::string_view message) noexcept;
