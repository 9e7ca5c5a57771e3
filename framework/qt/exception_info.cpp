#include "framework/qt/exception_info.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/exception.h"

QString ExceptionMessage(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const core::Exception& exception) {
    const std::string& message = exception.Message();
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  } catch (const std::exception& exception) {
    return QString::fromUtf8(exception.what());
  } catch (...) {
    return QStringLiteral("An error of unknown kind occurred");
  }
}

QString CurrentExceptionClassName() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) return QStringLiteral("unknown");
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return QString::fromUtf8(status == 0 && readable ? readable.get() : type->name());
}
