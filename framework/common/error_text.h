// The text of the application's error box.
#pragma once

#include <string_view>

#include "framework/common/string.h"

// The message with a "." appended when it is not empty and its last byte is above "."; a
// message ending in ".", a space, a control character or one of "!" to "-" is kept. A character
// beyond ASCII ends in a byte above "." and gains one.
String WithFinalPeriod(std::string_view message);
