// The application's default title, made from its executable's file name.
#pragma once

#include <functional>
#include <string_view>

#include "framework/common/basic_types.h"

// What follows the last of `separators` in the path, cut at the first ".", with every character
// after the first turned into lower case by the platform's `lower_case`: "C:\\ARRAYS.EXE" gives
// "Arrays", "Arrays.V2.exe" gives "Arrays".
String DefaultTitle(std::string_view executable_path, std::string_view separators,
                    const std::function<String(std::string_view)>& lower_case);
