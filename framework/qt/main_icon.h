// MAINICON, the program's icon as XPM image data, which the application object shows. The
// program defines it from its icon file (app/), so a program built without an icon does not link.
#pragma once

#include <span>

extern const std::span<const char* const> MAINICON;
