#include "framework/win32/dpi_scale.h"

RECT DpiScale::operator()(const RECT& stored) const {
  // Corner and size scale alike, so that a control's size does not depend on where it stands.
  const int left = (*this)(stored.left);
  const int top = (*this)(stored.top);
  return RECT{left, top, left + (*this)(stored.right - stored.left),
              top + (*this)(stored.bottom - stored.top)};
}

int WindowDpi(HWND window) {
  // Looked up at run time, so that the program still starts on the Windows versions before it.
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  const auto get_dpi_for_window = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (get_dpi_for_window && window) {
    if (const UINT dpi = get_dpi_for_window(window)) return static_cast<int>(dpi);
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int SystemMetricForDpi(int index, int dpi) {
  using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
  const auto get_metric = reinterpret_cast<GetSystemMetricsForDpiFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
  return get_metric ? get_metric(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}
