// Entry of the Win32 framework tests: the program's application object, as the program has it.
#include <gtest/gtest.h>

#include "framework/framework.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
