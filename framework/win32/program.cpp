#include "framework/win32/program.h"

#include <windows.h>

#include <cstdio>
#include <optional>

#include "framework/common/exception_text.h"
#include "framework/common/last_resort.h"
#include "framework/win32/t_application.h"
#include "framework/win32/utf16.h"

namespace {

// An address inside the handler that caught the error, which identifies where it was caught.
[[gnu::noinline]] const void* CatchAddress() { return __builtin_return_address(0); }

String ModuleName() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring_view full(path);
  return FromUtf16(full.substr(full.find_last_of(L"\\/") + 1));
}

}  // namespace

int RunProgram(int& argc, char** argv, const std::function<void()>& entry) noexcept {
  std::optional<TApplication> application;
  try {
    application.emplace(argc, argv);
    entry();
    return 0;
  } catch (...) {
    try {
      const String text = LastResortText(CurrentExceptionClass(), ModuleName(), CatchAddress(),
                                         ExceptionText(std::current_exception()));
      std::fputs(text.c_str(), stderr);
      MessageBoxW(nullptr, ToUtf16(text).c_str(), L"Application Error",
                  MB_TASKMODAL | MB_ICONERROR);
    } catch (...) {
      std::fputs("An error escaped the program, and it could not be reported.\n", stderr);
    }
    return 1;  // the application object and its forms go as `application` goes out of scope
  }
}
