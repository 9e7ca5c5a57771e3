// Entry of the window tests: the program's own application object on the offscreen platform,
// unless the environment names another platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "framework/qt/t_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  const int result = RUN_ALL_TESTS();
  // Qt's Wayland client now and then deadlocks while it closes its display connection (its
  // event thread waits for a read that the GUI thread prepared and never makes). Every test has
  // reported by then, so a Wayland run ends here rather than hang in that teardown.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    std::fflush(nullptr);
    std::_Exit(result);
  }
  return result;
}
