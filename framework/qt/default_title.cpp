#include "framework/qt/default_title.h"

#include <algorithm>

QString DefaultTitle(const QString& executable_path) {
#ifdef _WIN32
  const qsizetype separator =
      std::max(executable_path.lastIndexOf(u'/'), executable_path.lastIndexOf(u'\\'));
#else
  const qsizetype separator = executable_path.lastIndexOf(u'/');
#endif
  QString name = executable_path.mid(separator + 1);
  const qsizetype point = name.indexOf(u'.');
  if (point >= 0) name.truncate(point);
  if (name.isEmpty()) return name;
  // The first character is one code point, which may take two UTF-16 units.
  const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(first) + name.mid(first).toLower();
}
