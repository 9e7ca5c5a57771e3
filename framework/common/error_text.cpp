/*
 * Rethrows an exception to sort it by type and read its text, and demangles its class name into a
 * buffer that DecodedName owns.
 */
#include "framework/common/error_text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "core/exception.h"

String ExceptionText(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (...) {
    // Copied inside the catch block, as the view may point into the exception.
    return String(CurrentExceptionText());
  }
}

std::string_view CurrentExceptionText() noexcept {
  try {
    // The bare throw needs an exception in handling; core::Exception is caught ahead of its base.
    throw;
  } catch (const core::Exception& exception) {
    return exception.Message();
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "An error of unknown kind occurred";
  }
}

DecodedName::~DecodedName() { std::free(name_); }

void DecodedName::Reset(char* name) noexcept {
  std::free(name_);
  name_ = name;
}

std::string_view CurrentExceptionClass(DecodedName& decoded) noexcept {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) return "unknown";
  int status = 0;
  decoded.Reset(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status));
  return status == 0 && decoded.Get() ? decoded.Get() : type->name();
}

String CurrentExceptionClass() {
  DecodedName decoded;
  return String(CurrentExceptionClass(decoded));
}

String WithFinalPeriod(std::string_view message) {
  String text(message);
  // Without the cast, bytes above 127 would be negative where char is signed and gain no period.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}
