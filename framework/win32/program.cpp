/*
 * Runs the program's entry function after making the application object, and gives RunGuarded a
 * reporter for an error that ends the run.
 */
#include "framework/common/program_frame.h"

#include <windows.h>

#include <cstdio>
#include <optional>

#include "framework/common/error_text.h"
#include "framework/common/last_resort_text.h"
#include "framework/win32/t_application.h"
#include "framework/win32/utf16.h"

namespace {

String ModuleName() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  // Without a separator `find_last_of` gives `npos`, and adding 1 wraps to 0, which keeps the
  // whole string.
  const std::wstring_view full(path);
  return FromUtf16(full.substr(full.find_last_of(L"\\/") + 1));
}

}  // namespace

int RunProgram(int& argc, char** argv, const std::function<void()>& entry) noexcept {
  // The application object and its forms go as `application` goes out of scope, after a report.
  std::optional<TApplication> application;
  return RunGuarded(
      [&] {
        application.emplace(argc, argv);
        entry();
      },
      [](const void* catch_address) {
        const String text = LastResortText(CurrentExceptionClass(), ModuleName(), catch_address,
                                           ExceptionText(std::current_exception()));
        // Written to stderr first, since the message box blocks until it is closed.
        std::fputs(text.c_str(), stderr);
        MessageBoxW(nullptr, ToUtf16(text).c_str(), L"Application Error",
                    MB_TASKMODAL | MB_ICONERROR);
      });
}
