// How a stored form names a grid's options, the same on every platform.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/common/grid_options.h"

namespace {

// Checks the conversion between a grid's option bits and their stored names joined by |: the
// fifteen bits of 0x7FFF survive a round trip, spaces around | are accepted, an empty text gives
// no options, and an unknown name throws std::invalid_argument quoting it.
TEST(GridOptions, ParseEveryNameAndRefuseAnUnknownOne) {
  EXPECT_EQ(ParseGridOptions(GridOptionNames(0x7FFF)), 0x7FFFu) << "every name reads back";
  EXPECT_EQ(GridOptionNames(goTabs | goVertLine), "goVertLine|goTabs");
  EXPECT_EQ(ParseGridOptions(""), 0u);
  EXPECT_EQ(ParseGridOptions("goEditing | goTabs"), goEditing | goTabs);
  EXPECT_EQ(ParseGridOptions("goFixedVertLine|goFixedHorzLine|goVertLine|goHorzLine|goRangeSelect"),
            kDefaultGridOptions);
  try {
    ParseGridOptions("goEditing|goEdting");
    ADD_FAILURE() << "an unknown option was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "'goEdting' is not a grid option");
  }
}

}  // namespace
