// The icon descriptions: the icon rectangle from its left, top, width and height, and defaults.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "gdi/VoIconWriter.h"

namespace VoIconWriter_test {

namespace {

TEST(IconWriterTest, IconRectAndDefaults) {
  IconEnableSelectWriter writer;
  EXPECT_EQ(writer.GetDefIcon(), nullptr);
  EXPECT_EQ(writer.GetOverIcon(), nullptr);
  EXPECT_EQ(writer.GetSelectIcon(), nullptr);
  EXPECT_EQ(writer.GetEnableIcon(), nullptr);
  writer.SetDefIconLeft(4);
  writer.SetDefIconTop(6);
  writer.SetDefIconWidth(16);
  writer.SetDefIconHeight(24);
  RECT r;
  writer.GetIconRect(&r);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.top, 6);
  EXPECT_EQ(r.right, 20);
  EXPECT_EQ(r.bottom, 30);
  IconSelectOverWriter over;
  EXPECT_EQ(over.GetSelectOverIcon(), nullptr);
}

}  // namespace

}  // namespace VoIconWriter_test
