/*
 * Converts the shared code's exception texts from UTF-8 to QString for the Qt callers.
 */
#include "framework/qt/exception_info.h"

#include "framework/common/exception_text.h"

QString ExceptionMessage(std::exception_ptr error) {
  return QString::fromStdString(ExceptionText(std::move(error)));
}

QString CurrentExceptionClassName() { return QString::fromStdString(CurrentExceptionClass()); }
