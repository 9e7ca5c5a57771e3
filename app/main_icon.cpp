// The program's icon, compiled in from its XPM picture, so that showing it reads no file and
// needs no image-format plugin.
#include "framework/qt/main_icon.h"

#include "app/mainicon.xpm"

const std::span<const char* const> MAINICON = mainicon;
