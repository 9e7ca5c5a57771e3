// The program's entry: the application object, the main form, the message loop.
#include <cstdio>

#include "app/help_and_version.h"
#include "framework/framework.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
  if (const auto text = HelpOrVersionText({argv + 1, argv + argc})) {
    const bool written = std::fwrite(text->data(), 1, text->size(), stdout) == text->size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
  }
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
