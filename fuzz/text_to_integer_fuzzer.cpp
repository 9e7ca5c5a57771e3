// Fuzz target for TextToInteger. Every input must give what the plain reference reading gives,
// the same value or the exact error message, and every accepted value must come back unchanged
// from IntegerToText and TextToInteger. Any difference aborts, so libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/exception.h"
#include "core/integer_text.h"
#include "fuzz/reference_text_to_integer.h"

namespace {

std::string Describe(const std::optional<std::int32_t>& result) {
  return result ? std::to_string(*result) : std::string("an error");
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = reference::TextToInteger(text);

  std::optional<std::int32_t> actual;
  try {
    actual = core::TextToInteger(text);
  } catch (const core::EConvertError& error) {
    const std::string message = "'" + std::string(text) + "' is not a valid integer value";
    if (error.Message() != message) Fail("wrong message: " + error.Message());
  }
  if (actual != expected) Fail("got " + Describe(actual) + ", expected " + Describe(expected));

  if (actual) {
    const std::string written = core::IntegerToText(*actual);
    if (core::TextToInteger(written) != *actual) Fail("'" + written + "' does not read back");
  }
  return 0;
}
