/*
 * Lays the pieces end to end through a Writer that counts the characters used; the result is a
 * view into the caller's buffer, with no terminating null.
 */
#include "framework/common/last_resort_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Appends to a fixed buffer; what does not fit is dropped.
class Writer {
 public:
  explicit Writer(std::span<char> buffer) : buffer_(buffer) {}
  void Add(std::string_view text) {
    // used_ never exceeds the buffer's size, so this subtraction cannot wrap.
    const std::size_t length = std::min(text.size(), buffer_.size() - used_);
    std::copy_n(text.data(), length, buffer_.data() + used_);
    used_ += length;
  }
  void AddHex(std::uintptr_t value) {
    std::array<char, 2 * sizeof(value)> digits{};
    // Fills from the last digit back and keeps leading zeros: with 8-byte pointers, 0x1A gives
    // fourteen zeros, then 1A.
    for (std::size_t i = digits.size(); i-- > 0; value >>= 4) {
      digits[i] = "0123456789ABCDEF"[value & 0xF];
    }
    Add({digits.data(), digits.size()});
  }
  std::size_t Used() const { return used_; }
  std::string_view Text() const { return {buffer_.data(), used_}; }

 private:
  std::span<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace

std::string_view FormatLastResort(std::span<char> buffer, std::string_view class_name,
                                  std::string_view module, const void* address,
                                  std::string_view message) noexcept {
  const std::string_view period = !message.empty() && message.back() != '.' ? "." : "";
  Writer text(buffer);
  text.Add("Exception ");
  text.Add(class_name);
  text.Add(" in module ");
  text.Add(module);
  text.Add(" at ");
  text.AddHex(reinterpret_cast<std::uintptr_t>(address));
  text.Add(".\r\n");
  // The message gives way to the closing characters when the buffer is short.
  const std::size_t ending = period.size() + 2;
  // The min keeps the unsigned subtraction from wrapping: in a buffer of 100 with 60 used and an
  // ending of 3, room is 37; with 99 used it is 0.
  const std::size_t room = buffer.size() - std::min(buffer.size(), text.Used() + ending);
  text.Add(message.substr(0, room));
  text.Add(period);
  text.Add("\r\n");
  return text.Text();
}
