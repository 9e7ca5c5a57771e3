#include "framework/qt/last_resort.h"

#include <cstdint>

QString LastResortText(const QString& class_name, const QString& module, const void* address,
                       const QString& message) {
  const auto location = reinterpret_cast<std::uintptr_t>(address);
  const QString period =
      !message.isEmpty() && !message.endsWith(u'.') ? QStringLiteral(".") : QString();
  return QStringLiteral("Exception ") + class_name + QStringLiteral(" in module ") + module +
         QStringLiteral(" at ") +
         QStringLiteral("%1")
             .arg(static_cast<qulonglong>(location), 16, 16, QChar(u'0'))
             .toUpper() +
         QStringLiteral(".\r\n") + message + period + QStringLiteral("\r\n");
}
