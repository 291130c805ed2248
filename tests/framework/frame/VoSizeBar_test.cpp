// Size bars without the mouse: the rectangle rule of every zone with the minimum-size limits,
// the windows a bar makes (its class, the hidden translucent shadow) and the owner's rectangle
// it starts from, and the edge lines. What reads the shared cursor or drives the real mouse
// lives in VoSizeBarInput_test.cpp.
#include "base/VoCompat.h"
#include "frame/VoSizeBar.h"
#include "DibDC.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <memory>

namespace VoSizeBar_test {

namespace {
// A writable empty string, handed as the first constructor argument to every bar these tests
// build.
char kEmpty[] = "";

// Chooses both the concrete bar class MakeBar builds and which family of resize rules Rule calls.
enum class Edge { kLeft, kRight, kTop, kBottom };

// Maps each edge to its bar class, placed at x, y with size w by h; the default arm serves
// kBottom, so every enum value yields a bar, owned by the caller.
std::unique_ptr<VoSizeBar> MakeBar(Edge edge, int x, int y, int w, int h) {
  switch (edge) {
    case Edge::kLeft:
      return std::make_unique<VoLeftSizeBar>(kEmpty, x, y, w, h);
    case Edge::kRight:
      return std::make_unique<VoRightSizeBar>(kEmpty, x, y, w, h);
    case Edge::kTop:
      return std::make_unique<VoTopSizeBar>(kEmpty, x, y, w, h);
    default:
      return std::make_unique<VoBottomSizeBar>(kEmpty, x, y, w, h);
  }
}

// The rule of one zone (0 first end, 1 middle, 2 second end), as x, y, width, height.
RECT Rule(VoSizeBar* bar, Edge edge, int zone, POINT p, RECT barClient, RECT owner) {
  // Starts zeroed, so a zone outside 0 to 2 calls no rule and comes back as 0, 0, 0, 0.
  RECT r = {0, 0, 0, 0};
  if (edge == Edge::kLeft || edge == Edge::kRight) {
    // Left and right bars are reached through VoWidthBar; their zones are the top corner, the
    // width edge and the bottom corner.
    auto* w = static_cast<VoWidthBar*>(bar);
    if (zone == 0) w->ResizeTop(p, barClient, owner, owner, &r);
    if (zone == 1) w->ResizeWidth(p, barClient, owner, owner, &r);
    if (zone == 2) w->ResizeBottom(p, barClient, owner, owner, &r);
  } else {
    // Top and bottom bars are reached through VoHeightBar; their zones are the left corner, the
    // height edge and the right corner.
    auto* h = static_cast<VoHeightBar*>(bar);
    if (zone == 0) h->ResizeLeft(p, barClient, owner, owner, &r);
    if (zone == 1) h->ResizeHeight(p, barClient, owner, owner, &r);
    if (zone == 2) h->ResizeRight(p, barClient, owner, owner, &r);
  }
  // The rule fills a left, top, right, bottom rectangle; this turns it into x, y, width, height.
  // For example, left_middle with p (60, 300) moves the left edge to 60 and keeps the right at
  // 700, giving 60, 100, 640, 400.
  return RECT{r.left, r.top, r.right - r.left, r.bottom - r.top};
}
}  // namespace

// Owner (100, 100)-(700, 500), 600 by 400; side bars 400 long, top and bottom bars 600.
TEST(VoSizeBar, EveryZoneReshapesTheOwnerByItsRuleWithinTheMinimum) {
  struct Case {
    const char* id;
    Edge edge;
    int zone;
    POINT p;
    RECT expected;  // x, y, width, height after the limits
  };
  // Past-the-minimum cases pin the opposite edge. left_middle_past_the_minimum would leave 50 wide
  // at x 650, but comes out 200 wide at x 500, so the right edge stays at 700. The corner cases
  // past the top left come out 200 by 200 at the owner's own 100, 100.
  const Case cases[] = {
      {"left_top_end", Edge::kLeft, 0, {80, 70}, {80, 70, 620, 430}},
      {"left_middle", Edge::kLeft, 1, {60, 300}, {60, 100, 640, 400}},
      {"left_bottom_end", Edge::kLeft, 2, {90, 530}, {90, 100, 610, 430}},
      {"left_middle_past_the_minimum", Edge::kLeft, 1, {650, 300}, {500, 100, 200, 400}},
      {"right_top_end", Edge::kRight, 0, {720, 90}, {100, 90, 620, 410}},
      {"right_middle", Edge::kRight, 1, {750, 300}, {100, 100, 650, 400}},
      {"right_bottom_end", Edge::kRight, 2, {730, 520}, {100, 100, 630, 420}},
      {"right_bottom_end_past_top_left", Edge::kRight, 2, {50, 60}, {100, 100, 200, 200}},
      {"top_left_end", Edge::kTop, 0, {70, 80}, {70, 80, 630, 420}},
      {"top_middle", Edge::kTop, 1, {400, 40}, {100, 40, 600, 460}},
      {"top_middle_past_the_minimum", Edge::kTop, 1, {400, 480}, {100, 300, 600, 200}},
      {"top_right_end", Edge::kTop, 2, {760, 60}, {100, 60, 660, 440}},
      {"bottom_left_end", Edge::kBottom, 0, {40, 560}, {40, 100, 660, 460}},
      {"bottom_middle", Edge::kBottom, 1, {400, 580}, {100, 100, 600, 480}},
      {"bottom_right_end", Edge::kBottom, 2, {720, 510}, {100, 100, 620, 410}},
      {"bottom_right_end_past_top_left", Edge::kBottom, 2, {20, 30}, {100, 100, 200, 200}},
  };
  const RECT owner = {100, 100, 700, 500};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    bool side = c.edge == Edge::kLeft || c.edge == Edge::kRight;
    // Side bars span the owner's 400 height and top or bottom bars its 600 width, each 3 pixels
    // thick.
    RECT barClient = side ? RECT{0, 0, 3, 400} : RECT{0, 0, 600, 3};
    auto bar = MakeBar(c.edge, 0, 0, barClient.right, barClient.bottom);
    RECT r = Rule(bar.get(), c.edge, c.zone, c.p, barClient, owner);
    int x = r.left, y = r.top, w = r.right, h = r.bottom;
    // The limits work on the rule's x, y, width, height in place, measured against the owner's
    // starting rectangle.
    VoLimitSizeRect(owner, &x, &y, &w, &h);
    EXPECT_EQ(x, c.expected.left);
    EXPECT_EQ(y, c.expected.top);
    EXPECT_EQ(w, c.expected.right);
    EXPECT_EQ(h, c.expected.bottom);
  }
}

TEST(VoSizeBar, ShowMakesTheBarAndAHiddenTranslucentShadowOverTheOwnersRectangle) {
  struct Case {
    const char* id;
    Edge edge;
    const char* className;
  };
  const Case cases[] = {
      {"left", Edge::kLeft, "voleftsizebar"},
      {"right", Edge::kRight, "vorightsizebar"},
      {"top", Edge::kTop, "votopsizebar"},
      {"bottom", Edge::kBottom, "vobottomsizebar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow owner(120, 80, 500, 300, WS_POPUP | WS_VISIBLE);
    // The same 3 by 300 size serves every edge; only the class and the windows made by Show are
    // checked here.
    auto bar = MakeBar(c.edge, 0, 0, 3, 300);
    // Before Show, the corner zone is 15 pixels long and no zone is selected.
    EXPECT_EQ(bar->GetCornerLength(), 15);
    EXPECT_EQ(bar->GetSelectArea(), 0);
    bar->Show(owner.hwnd(), 4);
    ASSERT_NE(bar->GetHWND(), nullptr);
    char name[64] = {0};
    GetClassNameA(bar->GetHWND(), name, sizeof(name));
    EXPECT_STREQ(name, c.className);
    EXPECT_EQ(GetDlgCtrlID(bar->GetHWND()), 4);
    // The starting rectangle holds x, y, width, height: the owner is at 120, 80 and is 500 by 300,
    // so right and bottom hold the size.
    RECT start = bar->GetNewRect();
    EXPECT_EQ(start.left, 120);
    EXPECT_EQ(start.top, 80);
    EXPECT_EQ(start.right, 500);
    EXPECT_EQ(start.bottom, 300);

    HWND shadow = bar->GetShadow()->GetHWND();
    ASSERT_NE(shadow, nullptr);
    GetClassNameA(shadow, name, sizeof(name));
    EXPECT_STREQ(name, "shadowappli");
    EXPECT_FALSE(IsWindowVisible(shadow));
    // The shadow is owned by the owner window itself, not by the bar.
    EXPECT_EQ(GetWindow(shadow, GW_OWNER), owner.hwnd());
    EXPECT_TRUE(GetWindowLongA(shadow, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(shadow, nullptr, &alpha, &flags));
    // Alpha is 100 of 255, so the owner shows through the shadow.
    EXPECT_EQ(alpha, 100);
    EXPECT_TRUE(flags & LWA_ALPHA);
    // Destroying the bar object must also destroy the shadow window.
    bar.reset();
    // The bar takes its shadow with it.
    EXPECT_FALSE(IsWindow(shadow));
  }
}

// The bar itself draws only the edge line, and only when asked; the shadow is black.
TEST(VoSizeBar, EdgeLinesFollowTheirEdgeOnlyWhenTheFlagIsSet) {
  // Untouched pixels stay kBack, so counting either colour shows what Draw wrote.
  const COLORREF kEdge = RGB(178, 178, 178);
  const COLORREF kBack = RGB(0, 0, 0);
  struct Case {
    const char* id;
    Edge edge;
    int w, h;
    RECT line1, line2;  // pixels in the edge colour; the rest of the bar stays untouched
  };
  // Left and right bars light the top row and their outer column; top and bottom bars light one
  // row only, so line1 and line2 coincide.
  const Case cases[] = {
      {"left", Edge::kLeft, 3, 40, {0, 0, 3, 1}, {0, 1, 1, 40}},
      {"right", Edge::kRight, 3, 40, {0, 0, 3, 1}, {2, 1, 3, 40}},
      {"top", Edge::kTop, 40, 3, {0, 0, 40, 1}, {0, 0, 40, 1}},
      {"bottom", Edge::kBottom, 40, 3, {0, 2, 40, 3}, {0, 2, 40, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto bar = MakeBar(c.edge, 0, 0, c.w, c.h);
    RECT client = {0, 0, c.w, c.h};
    {
      DibDC off(c.w, c.h, kBack);
      bar->Draw(off.dc(), &client);
      // With the flag clear, Draw leaves all w times h pixels at the background.
      EXPECT_EQ(off.Image().Count(kBack), c.w * c.h);
    }
    bar->isFuchiLine(1);
    DibDC on(c.w, c.h, kBack);
    bar->Draw(on.dc(), &client);
    PixelImage img = on.Image();
    EXPECT_EQ(img.Count(kEdge, c.line1), (c.line1.right - c.line1.left) * (c.line1.bottom - c.line1.top));
    EXPECT_EQ(img.Count(kEdge, c.line2), (c.line2.right - c.line2.left) * (c.line2.bottom - c.line2.top));
    int lit = img.Count(kEdge);
    RECT both;
    UnionRect(&both, &c.line1, &c.line2);
    // No lit pixel lies outside the union of the two lines.
    EXPECT_EQ(lit, img.Count(kEdge, both));
  }
  // A shadow made on its own starts with a black background colour.
  ShadowAppli shadow(kEmpty, 0, 0, 10, 10);
  EXPECT_EQ(shadow.GetBackGroundC()->GetDefCr(), RGB(0, 0, 0));
}

}  // namespace VoSizeBar_test
