// The drawn button elements painted into a plain bitmap: plus strokes, the four arrow codes
// with their bars, the state colours (disabled first), and the hot area that draws nothing
// while hidden yet still keeps its held flag.
#include "base/VoCompat.h"
#include "canvas/VoPanelButtonElements.h"
#include "DibDC.h"
#include "PixelReader.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelButtonElements_test {

namespace {
// The page colour, the stroke colour of an enabled drawn button, and the paler stroke colour of a
// disabled one.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kNormal = RGB(178, 178, 178);
const COLORREF kDisabled = RGB(228, 228, 228);
}  // namespace

// code goes to SetIchi. filled must show the normal stroke colour and empty must stay white; both
// points lie inside the element's box around its centre (20, 20).
struct ArrowCodeCase {
  const char* id;
  int code;
  POINT filled;  // inside the shape of an element at (10, 10), 20 x 20: mx = my = 20
  POINT empty;
};
inline void PrintTo(const ArrowCodeCase& c, std::ostream* os) { *os << c.id; }

class VoPanelLeftRightDraw : public testing::TestWithParam<ArrowCodeCase> {};

TEST_P(VoPanelLeftRightDraw, ShapeOfTheCode) {
  const ArrowCodeCase& c = GetParam();
  DibDC canvas(60, 60, kWhite);
  VoPanelLeftRightButtonElement e;
  e.Move(10, 10, 20, 20, 0);
  e.SetIchi(c.code);
  e.Draw(canvas.dc());
  EXPECT_TRUE(SameColour(kNormal, canvas.Image().At(c.filled.x, c.filled.y)));
  EXPECT_TRUE(SameColour(kWhite, canvas.Image().At(c.empty.x, c.empty.y)));
  // No background is painted.
  EXPECT_TRUE(SameColour(kWhite, canvas.Image().At(11, 11)));
  // The disabled redraw goes over the same canvas, so a changed colour at the filled point shows
  // that the stroke was painted again in the disabled colour.
  e.isEnable(0);
  e.Draw(canvas.dc());
  EXPECT_TRUE(SameColour(kDisabled, canvas.Image().At(c.filled.x, c.filled.y)));
}

// Codes 0 and 3 add a bar on their side, at x 15 and 26, two rows above the centre. Codes 1 and 2
// point left and right, so the pixel two to the other side of the centre stays white.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelLeftRightDraw,
                         testing::Values(ArrowCodeCase{"first_has_bar_left", 0, {15, 18}, {22, 20}},
                                         ArrowCodeCase{"previous_points_left", 1, {18, 20}, {22, 20}},
                                         ArrowCodeCase{"next_points_right", 2, {22, 20}, {18, 20}},
                                         ArrowCodeCase{"last_has_bar_right", 3, {26, 18}, {18, 20}}),
                         [](const testing::TestParamInfo<ArrowCodeCase>& info) { return std::string(info.param.id); });

// A code outside 0 to 3 leaves all 60 x 60 = 3600 pixels white.
TEST(VoPanelLeftRightDraw, UnknownCodeDrawsNothing) {
  DibDC canvas(60, 60, kWhite);
  VoPanelLeftRightButtonElement e;
  e.Move(10, 10, 20, 20, 0);
  e.SetIchi(7);
  e.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  EXPECT_EQ(img.Count(kWhite), 60 * 60);
}

// The strokes cross at the centre (20, 20), so points four off it along either axis are lit while
// the box's corners stay white; hovering darkens the stroke from 178 to 158 grey.
TEST(VoPanelPlusButton, TwoStrokesThroughTheMiddle) {
  DibDC canvas(60, 60, kWhite);
  VoPanelPlusButtonElement e;
  e.Move(10, 10, 20, 20, 0);
  e.Draw(canvas.dc());
  EXPECT_TRUE(SameColour(kNormal, canvas.Image().At(16, 20)));
  EXPECT_TRUE(SameColour(kNormal, canvas.Image().At(20, 16)));
  EXPECT_TRUE(SameColour(kWhite, canvas.Image().At(13, 13)));
  EXPECT_TRUE(SameColour(kWhite, canvas.Image().At(26, 26)));
  e.isMouseOver(1);
  e.Draw(canvas.dc());
  EXPECT_TRUE(SameColour(RGB(158, 158, 158), canvas.Image().At(16, 20)));
}

// A hidden hot area still takes the press. Once shown, it paints its held state in the select
// colour, and after the release it paints the default colour, never reaching (5, 5) outside its
// box.
TEST(VoPanelLbtButton, HiddenDrawsNothingButKeepsItsHeldFlag) {
  DibDC canvas(60, 60, kWhite);
  VoPanelLbtButtonElement e;
  e.Move(10, 10, 20, 20, 0);
  e.GetBackGroundC()->SetDefCr(RGB(10, 20, 30));
  e.GetBackGroundC()->SetSelectCr(RGB(200, 0, 0));
  e.isHidden(1);
  e.OnLButtonDown(nullptr, 0, 0);
  EXPECT_EQ(e.isOnLbtDown(), 1);
  e.Draw(canvas.dc());
  EXPECT_TRUE(SameColour(kWhite, canvas.Image().At(20, 20)));
  e.isHidden(0);
  e.Draw(canvas.dc());
  EXPECT_TRUE(SameColour(RGB(200, 0, 0), canvas.Image().At(20, 20)));
  e.OnLButtonUp(nullptr, 0, 0);
  EXPECT_EQ(e.isOnLbtDown(), 0);
  e.Draw(canvas.dc());
  EXPECT_TRUE(SameColour(RGB(10, 20, 30), canvas.Image().At(20, 20)));
  EXPECT_TRUE(SameColour(kWhite, canvas.Image().At(5, 5)));
}

// Show works without a parent window and writes each kind's class name, while the hot area leaves
// its name empty; after Show the push button's top and bottom colour sets hold these values.
TEST(VoPanelButtonElements, ShowWritesTheKindsName) {
  VoPanelButtonElement push;
  VoPanelLeftRightButtonElement arrows;
  VoPanelPlusButtonElement plus;
  VoPanelLbtButtonElement hot;
  push.Show(nullptr, 1);
  arrows.Show(nullptr, 2);
  plus.Show(nullptr, 3);
  hot.Show(nullptr, 4);
  EXPECT_STREQ(push.GetMyClassName(), "VoPanelButtonElement");
  EXPECT_STREQ(arrows.GetMyClassName(), "VoPanelLeftRightButtonElement");
  EXPECT_STREQ(plus.GetMyClassName(), "VoPanelPlusButtonElement");
  EXPECT_STREQ(hot.GetMyClassName(), "");
  EXPECT_EQ(push.GetTopC()->GetDefCr(), RGB(250, 250, 250));
  EXPECT_EQ(push.GetBottomC()->GetOverCr(), RGB(224, 224, 224));
}

}  // namespace VoPanelButtonElements_test
