// What a cell's editor says in place of a text longer than it holds; the same on every platform,
// whatever each platform's editor holds. The cell itself holds a text of any length.
#pragma once

#include <string_view>

#include "framework/common/basic_types.h"

// `length` is the text's length as the user's locale writes numbers.
String TooLongToEdit(std::string_view length);
