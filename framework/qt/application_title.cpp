/*
 * Applies the shared title rule to Qt strings: only "/" separates folders, and QString does the
 * lower-casing, so letters beyond ASCII are lowered too.
 */
#include "framework/qt/application_title.h"

#include "framework/common/default_title.h"

QString DefaultTitle(const QString& executable_path) {
  constexpr std::string_view kSeparators = "/";
  return QString::fromStdString(
      DefaultTitle(executable_path.toStdString(), kSeparators, [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
            .toLower()
            .toStdString();
      }));
}
