// The scroll buttons' arrows drawn in their windows, with the pointer away from them (a hover
// would change the colours).
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoScrollButtonInput_test {

namespace {
char kEmpty[] = "";

// kind sets the arrow direction through SetPoint and is also the Show id; onArrow is a pixel on
// the arrow, offArrow one beside it.
struct ArrowCase {
  const char* id;
  int kind;
  POINT onArrow;
  POINT offArrow;
};
inline void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.id; }

class VoScrollButtonArrow : public testing::TestWithParam<ArrowCase> {};

TEST_P(VoScrollButtonArrow, DrawnInNormalColours) {
  const ArrowCase& c = GetParam();
  // Away from the cursor: a hover would change the colours.
  SetCursorPos(0, 0);
  RecordingWindow parent(600, 500, 60, 60);
  VoScrollButton button(kEmpty, 10, 10, 17, 17);
  button.SetPoint(c.kind);
  button.Show(parent.hwnd(), c.kind);
  PixelImage img = ReadWindow(button.GetHWND());
  ASSERT_EQ(img.width(), 17);
  EXPECT_TRUE(SameColour(RGB(178, 178, 178), img.At(c.onArrow.x, c.onArrow.y)));
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(c.offArrow.x, c.offArrow.y)));
  // Corner pixels must show the button face, not the arrow or a border.
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(0, 0)));
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(16, 16)));
  DestroyWindow(button.GetHWND());
}

// Each case's kind gives the direction named by its id; the arrow lies toward that side of the
// 17-pixel button and the off point lies toward the centre.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollButtonArrow,
                         testing::Values(ArrowCase{"left", 32778, {4, 8}, {9, 8}},
                                         ArrowCase{"right", 32779, {13, 8}, {8, 8}},
                                         ArrowCase{"up", 32780, {8, 4}, {8, 8}},
                                         ArrowCase{"down", 32781, {8, 12}, {8, 8}}),
                         [](const testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.id); });

}  // namespace

}  // namespace VoScrollButtonInput_test
