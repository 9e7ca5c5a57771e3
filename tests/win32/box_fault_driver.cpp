// The program's entry sequence, with an error to show as memory runs out: `short` makes every
// allocation fail from just before the error display is given the error, `long` from when the box
// for a long text opens its dialog, so that its own code meets the failure. It writes nothing of
// its own and, should the error display return, ends with exit code 0.
#include <windows.h>

#include <atomic>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "core/exception.h"
#include "framework/framework.h"
#include "ui/unit1.h"

namespace {

std::atomic<bool> failing{false};

// Arms the failure as the dialog box's window is made.
LRESULT CALLBACK FailInDialogs(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    wchar_t class_name[16] = {};
    GetClassNameW(reinterpret_cast<HWND>(wparam), class_name, 16);
    if (std::wstring_view(class_name) == L"#32770") failing = true;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

void* operator new(std::size_t size) {
  if (!failing) {
    if (void* block = HeapAlloc(GetProcessHeap(), 0, size ? size : 1)) return block;
  }
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  if (block) HeapFree(GetProcessHeap(), 0, block);
}
void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

int main(int argc, char* argv[]) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  return RunProgram(argc, argv, [mode] {
    Application->Initialize();
    Application->CreateForm(Form1);
    const std::exception_ptr error = std::make_exception_ptr(
        core::EConvertError(mode == "long" ? std::string(5000, '7') : std::string("x")));
    HHOOK hook = nullptr;
    if (mode == "long") {
      hook = SetWindowsHookExW(WH_CBT, FailInDialogs, nullptr, GetCurrentThreadId());
    } else {
      failing = true;
    }
    Application->HandleException(error);
    failing = false;
    if (hook) UnhookWindowsHookEx(hook);
  });
}
