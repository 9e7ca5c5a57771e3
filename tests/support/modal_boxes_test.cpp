// The reader of modal boxes itself: it reads and closes every box that is shown, also one built
// where a closed box stood and one shown a second time.
#include "tests/support/modal_boxes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each box stands in the same storage, as a box made on the stack of one function called twice
// may.
TEST(CloseBoxesShownBy, ClosesABoxBuiltWhereTheLastOneStood) {
  std::optional<ErrorBox> box;
  const std::vector<ShownBox> shown = CloseBoxesShownBy([&] {
    for (const char* text : {"first", "second"}) {
      box.emplace("Arrays", text, nullptr);
      box->exec();
    }
  });
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[0].text, "first");
  EXPECT_EQ(shown[1].text, "second");
}

TEST(CloseBoxesShownBy, ReadsABoxEachTimeItIsShown) {
  ErrorBox box("Arrays", "shown twice", nullptr);
  const std::vector<ShownBox> shown = CloseBoxesShownBy([&] {
    box.exec();
    box.exec();
  });
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[1].text, "shown twice");
}

}  // namespace
