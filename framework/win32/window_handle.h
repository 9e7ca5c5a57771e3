// An owning handle of a window that no control object owns, such as a control's own child
// window: the window is destroyed with its handle.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using WindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;
