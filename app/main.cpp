// The program's entry: the application object, the main form, the message loop.
#include "framework/qt/program.h"
#include "framework/qt/t_application.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
