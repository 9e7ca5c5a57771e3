// The program itself, built for start-up measurement: the same libraries and the same entry
// sequence as the shipped executable, ending once the main window has been painted.
#include "bench/startup/quit_after_first_paint.h"
#include "framework/common/program_frame.h"
#include "framework/qt/t_application.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->CreateForm(Form1);
    QuitAfterFirstPaint(Form1);
    Application->Run();
  });
}
