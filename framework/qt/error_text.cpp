/*
 * Runs the shared full-stop rule on the message as UTF-8.
 */
#include "framework/qt/error_text.h"

#include "framework/common/error_text.h"

QString WithFinalPeriod(const QString& message) {
  return QString::fromStdString(WithFinalPeriod(std::string_view(message.toStdString())));
}
