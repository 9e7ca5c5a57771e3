/*
 * Derives a font from the stock GUI font, resized to eight points at the screen's dpi.
 */
#include "framework/win32/window_handle.h"

FontHandle DefaultGuiFont() {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  const HDC screen = GetDC(nullptr);
  // Negative asks for character height, not cell height: -11 at 96 dpi.
  font.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  font.lfWidth = 0;
  return FontHandle(CreateFontIndirectW(&font));
}
