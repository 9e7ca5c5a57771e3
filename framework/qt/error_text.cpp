#include "framework/qt/error_text.h"

QString WithFinalPeriod(const QString& message) {
  // Every character beyond ASCII, a surrogate half included, counts as above ".".
  if (message.isEmpty() || message.back().unicode() <= u'.') return message;
  return message + u'.';
}
