// Owning handles for a window and a GDI font: each is destroyed with its owner.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using WindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The desktop's default GUI typeface at 8 points, for the screen's resolution.
FontHandle DefaultGuiFont();
