// Renders the main window to a PNG file, for the documentation and the desktop metainfo. Runs
// on the offscreen platform, so it needs no display.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "framework/qt/program.h"
#include "framework/qt/t_application.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const QString output = QString::fromLocal8Bit(argv[1]);
  return RunProgram(argc, argv, [&] {
    Application->CreateForm(Form1);
    Form1->show();
    if (!Form1->grab().save(output)) throw std::runtime_error("cannot write the picture");
  });
}
