/*
 * Reports the current exception to stderr and in a message box, using fixed buffers in place of
 * strings on the heap. EndInLastResort does the same and then ends the process.
 */
#include "framework/win32/last_resort.h"

#include <windows.h>

#include <array>
#include <span>
#include <string_view>

#include "framework/common/error_text.h"
#include "framework/common/last_resort_text.h"

namespace {

// The file name of the program's executable, in UTF-8.
std::string_view ModuleName(std::span<char> buffer) {
  std::array<wchar_t, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  const std::wstring_view full(path.data(), length);
  // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole text is kept.
  const std::wstring_view name = full.substr(full.find_last_of(L"\\/") + 1);
  const int written =
      WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), buffer.data(),
                          static_cast<int>(buffer.size()), nullptr, nullptr);
  return {buffer.data(), static_cast<std::size_t>(written > 0 ? written : 0)};
}

}  // namespace

void ReportInLastResort(const void* catch_address) noexcept {
  // A UTF-16 unit takes at most 3 bytes in UTF-8, hence the factor. Static buffers also spare the
  // stack.
  static std::array<char, MAX_PATH * 3> module{};
  static std::array<char, 8192> text{};
  static std::array<wchar_t, 8192> wide{};
  DecodedName decoded;
  const std::string_view report =
      FormatLastResort(text, CurrentExceptionClass(decoded), ModuleName(module), catch_address,
                       CurrentExceptionText());
  // As it stands: the C library's text mode would write each line break's "\r" twice.
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), report.data(), static_cast<DWORD>(report.size()),
            &written, nullptr);
  // One element is held back for the terminator, which the conversion does not write for a counted
  // text.
  const int length = MultiByteToWideChar(CP_UTF8, 0, report.data(), static_cast<int>(report.size()),
                                         wide.data(), static_cast<int>(wide.size() - 1));
  wide[static_cast<std::size_t>(length > 0 ? length : 0)] = L'\0';
  MessageBoxW(nullptr, wide.data(), L"Application Error", MB_TASKMODAL | MB_ICONERROR);
}

void EndInLastResort() noexcept {
  // Gives the address in the calling function, which is why the header forbids inlining.
  ReportInLastResort(__builtin_return_address(0));
  ExitProcess(1);
}
