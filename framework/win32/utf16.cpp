/*
 * Converts in two passes of the Windows call: the first, given no buffer, returns the length, and
 * the second fills a string of that size. Lengths are passed explicitly, so no terminator is
 * counted or written and embedded nulls survive. Empty text returns early, because the calls
 * reject a length of zero.
 */
#include "framework/win32/utf16.h"

#include <windows.h>

#include <algorithm>

std::wstring ToUtf16(std::string_view text) {
  if (text.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::size_t Utf16Length(std::string_view text) {
  if (text.empty()) return 0;
  return static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0));
}

std::wstring Utf16Beginning(std::string_view text, std::size_t length) {
  // A code unit takes one to three bytes, a pair four; so this many bytes are enough, cut before
  // a character's continuation bytes.
  std::size_t bytes = std::min(text.size(), 3 * length + 3);
  // Bytes of the form 10xxxxxx continue a character; stepping back to its first byte keeps half a
  // character from being converted to a replacement character.
  while (bytes > 0 && bytes < text.size() &&
         (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
    --bytes;
  }
  std::wstring wide = ToUtf16(text.substr(0, bytes));
  if (wide.size() > length) {
    wide.resize(length);
    // With length 1 and one four-byte character, the pair is cut to its high half, which is
    // dropped, leaving an empty result.
    if (length > 0 && IS_HIGH_SURROGATE(wide.back())) wide.pop_back();
  }
  return wide;
}

String FromUtf16(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  String narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length,
                      nullptr, nullptr);
  return narrow;
}
