/*
 * Turns a caught exception into its message or its class name. The functions returning String copy
 * what their string_view counterparts find, while the exception and any DecodedName still live. A
 * class name is first decoded into a fixed buffer, and only an encoding refused there goes to the
 * library's allocating demangler.
 */
#include "framework/common/error_text.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "core/exception.h"

String ExceptionText(std::exception_ptr error) {
  try {
    // Rethrowing makes the stored exception the current one, which CurrentExceptionText needs;
    // `error` must not be null.
    std::rethrow_exception(std::move(error));
  } catch (...) {
    return String(CurrentExceptionText());
  }
}

std::string_view CurrentExceptionText() noexcept {
  try {
    // Rethrows the same object, which the caller's handler keeps alive, so the returned view
    // outlasts this function's own handler.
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

namespace {

bool IsIdentifierCharacter(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') || character == '_';
}

// The identifier of the <source-name> (<length> <identifier>) that `encoded` begins with, which
// it then leaves out; empty if it begins with none.
std::string_view TakeSourceName(std::string_view& encoded) {
  std::size_t length = 0;
  std::size_t digits = 0;
  // Four digits at most keep the length below 10000, so it cannot overflow.
  while (digits < encoded.size() && digits < 4 && encoded[digits] >= '0' &&
         encoded[digits] <= '9') {
    length = length * 10 + static_cast<std::size_t>(encoded[digits] - '0');
    ++digits;
  }
  if (digits == 0 || encoded[0] == '0' || encoded.size() - digits < length) return {};
  const std::string_view identifier = encoded.substr(digits, length);
  if (!std::all_of(identifier.begin(), identifier.end(), IsIdentifierCharacter) ||
      identifier.starts_with("_GLOBAL_")) {  // an anonymous namespace, which reads otherwise
    return {};
  }
  encoded.remove_prefix(digits + length);
  return identifier;
}

}  // namespace

std::string_view DecodePlainClassName(std::string_view encoded, std::span<char> buffer) noexcept {
  std::size_t used = 0;
  const auto add = [&](std::string_view part) {
    if (used > 0) {
      // `used` never exceeds the buffer's size, so the subtraction cannot wrap.
      if (buffer.size() - used < 2) return false;
      buffer[used++] = ':';
      buffer[used++] = ':';
    }
    if (buffer.size() - used < part.size()) return false;
    std::copy(part.begin(), part.end(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
    used += part.size();
    return true;
  };
  // N [St] <source-name>+ E, or [St] <source-name>.
  const bool nested = encoded.starts_with('N');
  if (nested) {
    if (!encoded.ends_with('E')) return {};
    // "N4core13EConvertErrorE" leaves "4core13EConvertError", read as "core" and then
    // "EConvertError".
    encoded = encoded.substr(1, encoded.size() - 2);
  }
  if (encoded.starts_with("St")) {
    encoded.remove_prefix(2);
    if (!add("std")) return {};
  }
  do {
    const std::string_view identifier = TakeSourceName(encoded);
    if (identifier.empty() || !add(identifier)) return {};
  } while (nested && !encoded.empty());
  // An encoding that is not nested gives one identifier; anything after it, such as template
  // arguments, refuses the whole name.
  if (!encoded.empty()) return {};
  return {buffer.data(), used};
}

std::string_view CurrentExceptionClass(DecodedName& decoded) noexcept {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) return "unknown";
  if (const std::string_view plain = DecodePlainClassName(type->name(), decoded.Buffer());
      !plain.empty()) {
    return plain;
  }
  int status = 0;
  // The demangler allocates its result with malloc, so `decoded` takes it over and frees it; on
  // failure the encoded name is returned.
  decoded.Reset(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status));
  return status == 0 && decoded.Get() ? decoded.Get() : type->name();
}

String CurrentExceptionClass() {
  DecodedName decoded;
  return String(CurrentExceptionClass(decoded));
}

String WithFinalPeriod(std::string_view message) {
  String text(message);
  // Without the cast, a UTF-8 byte above 127 would be negative where char is signed, and no period
  // would be added.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}
