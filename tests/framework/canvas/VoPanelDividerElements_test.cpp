// Dividers: their class names are written at construction, pressing and releasing set and
// clear the held flag whatever the enable flag, the bar takes the colours of held, focus, over
// or normal and nothing while hidden, and a captioned divider's text is as many pixels high as
// its point size; the factories put both kinds in the area's divider list.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelDividerElements.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "SolidIcon.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelDividerElements_test {

namespace {
using canvas_rig::BoxOf;
char kName[] = "";

// Each case sets the held, focus, over, enable and hidden flags in that order, then names the
// colour expected at the sample pixel.
struct StateCase {
  const char* id;
  int held, focus, over, enabled, hidden;
  COLORREF fill;  // -1 as CLR_INVALID: nothing drawn
};
// Lets gtest print a failing case by its id instead of its raw bytes.
inline void PrintTo(const StateCase& c, std::ostream* os) { *os << c.id; }

// Gives each state its own grey, so the sampled pixel shows which state won; the enable colour is
// set but no case expects it.
void Colour(VoPanelControlElement* e) {
  e->GetBackGroundC()->SetDefCr(RGB(1, 1, 1));
  e->GetBackGroundC()->SetOverCr(RGB(2, 2, 2));
  e->GetBackGroundC()->SetSelectCr(RGB(3, 3, 3));
  e->GetBackGroundC()->SetFocusCr(RGB(4, 4, 4));
  e->GetBackGroundC()->SetEnableCr(RGB(5, 5, 5));
}
}  // namespace

class VoPanelDividerDraw : public testing::TestWithParam<StateCase> {};

TEST_P(VoPanelDividerDraw, TheBarInTheColourOfItsState) {
  const StateCase& c = GetParam();
  VoPanelDividerElement divider;
  VoPanelCaptionDividerElement captioned;
  // Both kinds of divider go through the same state steps and checks.
  for (VoPanelControlElement* e : {(VoPanelControlElement*)&divider, (VoPanelControlElement*)&captioned}) {
    Colour(e);
    e->Move(2, 2, 40, 10, 0);
    // A press is the only way the test sets the held flag; no window is passed.
    if (c.held) e->OnLButtonDown(nullptr, 0, 0);
    e->isFocus(c.focus);
    e->isMouseOver(c.over);
    e->isEnable(c.enabled);
    e->isHidden(c.hidden);
    // The 9-grey background matches none of the five state colours, so any pixel still 9 was not
    // drawn.
    DibDC dib(50, 20, RGB(9, 9, 9));
    e->Draw(dib.dc());
    // (20, 6) lies inside the bar that Move placed at x 2 to 42 and y 2 to 12.
    COLORREF inside = dib.Image().At(20, 6);
    if (c.fill == CLR_INVALID) {
      // A hidden divider must leave all 50 x 20 = 1000 pixels as background.
      EXPECT_EQ(dib.Image().Count(RGB(9, 9, 9)), 50 * 20) << e->GetMyClassName();
    } else {
      EXPECT_TRUE(SameColour(c.fill, inside)) << e->GetMyClassName();
    }
  }
}

// Together the cases set the precedence held, then focus, then over, then normal, and show a
// disabled bar still drawn in the normal colour.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelDividerDraw,
                         testing::Values(StateCase{"normal", 0, 0, 0, 1, 0, RGB(1, 1, 1)},
                                         StateCase{"over", 0, 0, 1, 1, 0, RGB(2, 2, 2)},
                                         StateCase{"focus_before_over", 0, 1, 1, 1, 0, RGB(4, 4, 4)},
                                         StateCase{"held_before_all", 1, 1, 1, 1, 0, RGB(3, 3, 3)},
                                         StateCase{"disabled_is_not_looked_at", 0, 0, 0, 0, 0, RGB(1, 1, 1)},
                                         StateCase{"hidden_draws_nothing", 0, 0, 0, 1, 1, CLR_INVALID}),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.id); });

// Disabling does not block the press or the release: both return 1 and toggle the held flag.
TEST(VoPanelDividerElements, HeldFlagFollowsPressAndReleaseEvenDisabled) {
  VoPanelCaptionDividerElement e;
  e.isEnable(0);
  EXPECT_EQ(e.OnLButtonDown(nullptr, 0, 0), 1);
  EXPECT_EQ(e.isOnLbtDown(), 1);
  EXPECT_EQ(e.OnLButtonUp(nullptr, 0, 0), 1);
  EXPECT_EQ(e.isOnLbtDown(), 0);
}

TEST(VoPanelDividerElements, ACaptionOfTwelvePointsIsTwelvePixelsHigh) {
  VoPanelCaptionDividerElement e;
  // A full-width square glyph, so the height of its ink is close to the full em height.
  char caption[] = "■";
  e.SetCaption(caption);
  e.Move(0, 0, 80, 40, 0);
  e.GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  e.GetFontable()->GetFontC()->SetDefCr(RGB(0, 0, 0));
  // The test reads the size 12 as a pixel height, not as points.
  e.GetFontable()->SetFontSize(12);
  e.GetFontable()->SetLeftIndent(4);
  e.GetFontable()->SetTopIndent(4);
  e.GetFontable()->SetFormat(DT_LEFT | DT_TOP | DT_SINGLELINE);
  DibDC dib(100, 50, RGB(9, 9, 9));
  e.Draw(dib.dc());
  // BoxOf gives the bounding box of every black pixel, which is the caption's ink.
  RECT ink = BoxOf(dib.Image(), RGB(0, 0, 0));
  ASSERT_GE(ink.top, 4) << "drawn below the top indent";
  // A full-width square fills most of the em: at 12 pixels, not the 16 of 12 points at 96 dpi.
  EXPECT_LE(ink.bottom - ink.top, 12);
  // The lower bound proves the caption was drawn at a real size rather than barely or not at all.
  EXPECT_GE(ink.bottom - ink.top, 8);
}

TEST(VoPanelDividerElements, NamedAtConstructionAndListedAsDividersByTheForm) {
  VoPanelDividerElement plain;
  EXPECT_STREQ(plain.GetMyClassName(), "VoPanelDividerElement");
  // A divider built on its own has an all-zero divider area and no Ctrl1 element.
  RECT* area = plain.GetDividerArea();
  EXPECT_EQ(area->left | area->top | area->right | area->bottom, 0);
  EXPECT_EQ(plain.GetCtrl1Elm(), nullptr);

  canvas_rig::CommandForm<> form;
  VoPanelDividerElement* d = form.CreateVoPanelDividerElement(kName, 0, 50, 200, 5);
  VoPanelCaptionDividerElement* c = form.CreateVoPanelCaptionDividerElement(kName, 0, 100, 200, 20);
  EXPECT_STREQ(c->GetMyClassName(), "VoPanelCaptionDividerElement");
  VoCanpusPanelXArea* a = form.GetCanpusPanelArea();
  // The creation order sets the index: d, made first, is 1 and c is 2, in the divider list and in
  // the mouse check list alike.
  EXPECT_EQ(a->GetDividerList()->GetControlWrapElementIndex(d), 1);
  EXPECT_EQ(a->GetDividerList()->GetControlWrapElementIndex(c), 2);
  EXPECT_EQ(a->GetMouseCheckList()->GetControlWrapElementIndex(d), 1);
  EXPECT_EQ(a->GetMouseCheckList()->GetControlWrapElementIndex(c), 2);
  // Showing a divider does not change the class name set at construction.
  d->Show(nullptr, 3);
  EXPECT_STREQ(d->GetMyClassName(), "VoPanelDividerElement");
  c->Show(nullptr, 4);
  EXPECT_STREQ(c->GetMyClassName(), "VoPanelCaptionDividerElement");
  // The draw top set on the form reaches the divider.
  form.SetDrawTop(9);
  EXPECT_EQ(c->GetDrawTop(), 9);
}

}  // namespace VoPanelDividerElements_test
