// What the error displays say of an error: the message of an exception, the final "." of the
// application's error box, and the class of an exception for the last resort.
#pragma once

#include <array>
#include <exception>
#include <span>
#include <string_view>

#include "framework/common/basic_types.h"

// The message of the program's exceptions, what() of any other standard exception, a plain
// message for anything else.
String ExceptionText(std::exception_ptr error);

// The same for the exception being handled, without allocating; valid while it is handled. Call
// only inside a catch block.
std::string_view CurrentExceptionText() noexcept;

// The readable class name of the exception being handled, such as "core::EConvertError"; the
// compiler's encoded name when memory is too short to decode a template's. Call only inside a
// catch block.
String CurrentExceptionClass();

// A class name decoded from the compiler's encoding, held until it goes.
class DecodedName {
 public:
  DecodedName() = default;
  ~DecodedName();
  DecodedName(const DecodedName&) = delete;
  DecodedName& operator=(const DecodedName&) = delete;

  // Takes the name that the decoder allocated with malloc.
  void Reset(char* name) noexcept;
  const char* Get() const noexcept { return name_; }
  // Room for a name decoded without the heap.
  std::span<char> Buffer() noexcept { return buffer_; }

 private:
  char* name_ = nullptr;
  std::array<char, 256> buffer_{};
};

// The name of a class that is no template, such as "St9bad_alloc" or "N4core13EConvertErrorE",
// decoded into `buffer` ("std::bad_alloc", "core::EConvertError") without allocating, so that a
// class can be named when memory has run out; empty for any other encoding or a name too long.
std::string_view DecodePlainClassName(std::string_view encoded, std::span<char> buffer) noexcept;

// CurrentExceptionClass without allocating beyond the decoding, which `decoded` holds, and a
// class that is no template without allocating at all; valid while both the exception and
// `decoded` live.
std::string_view CurrentExceptionClass(DecodedName& decoded) noexcept;

// The message with a "." appended when it is not empty and its last byte is above "."; a
// message ending in ".", a space, a control character or one of "!" to "-" is kept. A character
// beyond ASCII ends in a byte above "." and gains one.
String WithFinalPeriod(std::string_view message);
