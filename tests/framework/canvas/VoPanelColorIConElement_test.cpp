// The colour icon button drawn into a bitmap: frame and fill in the normal or, under the
// mouse, the over colours, the icon at (3, 2), and a bar of its colour along the bottom; it is
// made by the factories as a mouse element with its class name written at Show.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelColorIConElement.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "SolidIcon.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelColorIConElement_test {

namespace {
using canvas_rig::BoxOf;
using canvas_rig::SolidIcon;
char kName[] = "色";

struct LookCase {
  const char* id;
  int over;
  COLORREF frame, fill;
};
inline void PrintTo(const LookCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelColorIConDraw : public testing::TestWithParam<LookCase> {};

TEST_P(VoPanelColorIConDraw, FrameIconAndColourBar) {
  const LookCase& c = GetParam();
  SolidIcon icon(RGB(0, 0, 255));
  VoPanelColorIConElement e;
  e.GetPenC()->SetDefCr(RGB(10, 10, 10));
  e.GetPenC()->SetOverCr(RGB(20, 20, 20));
  e.GetBackGroundC()->SetDefCr(RGB(200, 200, 200));
  e.GetBackGroundC()->SetOverCr(RGB(210, 210, 210));
  e.SetMyCR(RGB(255, 128, 0));
  e.SetDefIcon(icon);
  e.isMouseOver(c.over);
  e.Move(5, 5, 30, 26, 0);  // L 5, T 5, R 35, B 31
  DibDC dib(50, 40, RGB(9, 9, 9));
  e.Draw(dib.dc());
  PixelImage image = dib.Image();
  EXPECT_TRUE(SameColour(c.frame, image.At(5, 5)));
  EXPECT_TRUE(SameColour(c.fill, image.At(30, 10)));
  RECT box = BoxOf(image, RGB(0, 0, 255));
  EXPECT_EQ(box.left, 8);
  EXPECT_EQ(box.top, 7);
  EXPECT_EQ(box.right, 24);
  // The bar: Rectangle(L + 2, B - 5, R - 2, B - 2) in the colour, frame and fill alike.
  RECT bar = BoxOf(image, RGB(255, 128, 0));
  EXPECT_EQ(bar.left, 7);
  EXPECT_EQ(bar.top, 26);
  EXPECT_EQ(bar.right, 33);
  EXPECT_EQ(bar.bottom, 29);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelColorIConDraw,
                         testing::Values(LookCase{"normal", 0, RGB(10, 10, 10), RGB(200, 200, 200)},
                                         LookCase{"over", 1, RGB(20, 20, 20), RGB(210, 210, 210)}),
                         [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.id); });

TEST(VoPanelColorIConElement, ThePressLeavesTheToggledStateAlone) {
  VoPanelColorIConElement e;
  e.isSelect(1);
  e.OnLButtonDown(nullptr, 0, 0);
  EXPECT_EQ(e.isSelect(), 1);
  e.isSelect(0);
  e.OnLButtonDown(nullptr, 0, 0);
  EXPECT_EQ(e.isSelect(), 0);
}

TEST(VoPanelColorIConElement, MadeByTheFactoriesAsAMouseElement) {
  canvas_rig::CommandForm<> form;
  VoPanelColorIConElement* e = form.CreateVoPanelColorIConElement(kName, 4, 6, 30, 26);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetMouseCheckList()->GetControlWrapElementIndex(e), 1);
  EXPECT_EQ(e->GetDefIcon(), nullptr);
  EXPECT_EQ(e->GetDefIconLeft(), 3);
  EXPECT_EQ(e->GetDefIconTop(), 2);
  EXPECT_STREQ(e->GetKoumokuValue(), "0,0,0");
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(form, e, nullptr, "VoPanelColorIConElement");
}

}  // namespace VoPanelColorIConElement_test
