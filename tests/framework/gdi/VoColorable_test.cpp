// The colour description: the default colour of each state.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "gdi/VoColorable.h"

namespace VoColorable_test {

namespace {

TEST(ColorableTest, Defaults) {
  Colorable c;
  EXPECT_EQ(c.GetDefCr(), 0xFFFFFFu);
  EXPECT_EQ(c.GetOverCr(), 0xF4F4F4u);
  EXPECT_EQ(c.GetSelectCr(), 0xEEEEEEu);
  EXPECT_EQ(c.GetOnLbtDownCr(), 0xE0E0E0u);
  EXPECT_EQ(c.GetEnableCr(), 0xE0E0E0u);
  EXPECT_EQ(c.GetFocusCr(), 0xE0E0E0u);
  EXPECT_EQ(c.GetSelectionCr(), 0xFFFFFAu);
}

}  // namespace

}  // namespace VoColorable_test
