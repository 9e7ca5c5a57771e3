// The application's default title, made from its executable's file name.
#pragma once

#include <QString>

// What follows the last path separator, cut at the first ".", with every character after the
// first in lower case: "/opt/bin/ARRAYS.EXE" gives "Arrays", "Arrays.V2.exe" gives "Arrays".
QString DefaultTitle(const QString& executable_path);
