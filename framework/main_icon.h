// MAINICON, the program's icon, which the application object shows: one picture as square images
// of several sizes, smallest first, each held as its pixels, row by row, in 32-bit premultiplied
// ARGB (0xAARRGGBB), so that showing it needs no image decoder. The program defines it from its
// icon (icon/), so a program built without an icon does not link. On Windows MAINICON is the icon
// resource of the same name.
#pragma once

#include <cstdint>
#include <span>

struct IconImage {
  int size;
  std::span<const std::uint32_t> pixels;
};

extern const std::span<const IconImage> MAINICON;
