// Text as the framework hands it to its callers: UTF-8 in a std::string, on every platform.
#pragma once

#include <string>

using String = std::string;
