// Entry of the window tests: the program's own application object on the offscreen platform,
// unless the environment names another platform.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "framework/qt/t_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
