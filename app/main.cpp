// The program's entry: the application object, the main form, the message loop.
#include <cstdio>

#include "framework/framework.h"
#include "ui/unit1.h"
#ifdef ARRAYS_HELP_AND_VERSION
#include "app/help_and_version.h"
#endif

int main(int argc, char* argv[]) {
#ifdef ARRAYS_HELP_AND_VERSION
  // Started from a terminal, the program answers these there. The Windows program has no
  // console to answer on.
  if (const auto text = HelpOrVersionText({argv + 1, argv + argc})) {
    const bool written = std::fwrite(text->data(), 1, text->size(), stdout) == text->size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
  }
#endif
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
