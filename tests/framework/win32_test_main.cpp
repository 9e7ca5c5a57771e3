// Entry of the Win32 framework tests: the program's application object, as the program has it.
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/framework.h"

int main(int argc, char** argv) {
  // First, as every test program's main: the Wine runner reads a silent failure as a failed start.
  std::printf("Running main() from %s\n", __FILE__);
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
