// The program's exception classes: every failure it reports carries a message text.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace core {

// Base of the program's exceptions; the message is what the user is shown.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  ~Exception() override;

  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A text that does not denote a value of the wanted type.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  ~EConvertError() override;
};

}  // namespace core
