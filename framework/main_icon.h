// MAINICON, the program's icon, which the application object shows: one picture as PNG images of
// several sizes, smallest first. The program defines it from its icon (icon/), so a program built
// without an icon does not link. On Windows MAINICON is the icon resource of the same name.
#pragma once

#include <span>

extern const std::span<const std::span<const unsigned char>> MAINICON;
