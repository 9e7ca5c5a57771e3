/*
 * Sorts an exception by rethrowing it, with the program's own class caught ahead of its standard
 * base, and demangles the class name of the one being handled.
 */
#include "framework/common/exception_text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/exception.h"

String ExceptionText(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const core::Exception& exception) {
    return exception.Message();
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "An error of unknown kind occurred";
  }
}

String CurrentExceptionClass() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) return "unknown";
  int status = 0;
  // The demangler allocates with malloc, hence free; the return copies the text before that.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? readable.get() : type->name();
}
