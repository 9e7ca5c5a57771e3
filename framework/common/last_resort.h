// The text of the box that reports an error escaping the program's entry sequence.
#pragma once

#include <string_view>

#include "framework/common/string.h"

// "Exception <class> in module <module> at <address>.\r\n<message>[.]\r\n", where "." follows a
// message that is not empty and does not end in "."; the address in upper-case hexadecimal digits,
// as many as a pointer has.
String LastResortText(std::string_view class_name, std::string_view module, const void* address,
                      std::string_view message);
