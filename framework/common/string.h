// The framework's text type: cell texts, captions and messages as UTF-8, converted to and from
// each platform's own text type where the platform is called.
#pragma once

#include <string>

using String = std::string;
