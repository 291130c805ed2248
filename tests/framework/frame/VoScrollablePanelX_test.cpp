// The scrollable panel: bars sized from the view panel's view size, ranges from the container,
// the view moved by the bars' positions, 5 pixels per wheel notch, a resize that brings the
// view back to its start, clamped scrolling and the centred small view.
#include "base/VoCompat.h"
#include "frame/VoScrollablePanelX.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace VoScrollablePanelX_test {

namespace {
char kEmpty[] = "";

// A 300 x 200 panel on a recording parent with a view panel of the given view size.
class ScrollRig {
 public:
  ScrollRig(int viewWidth, int viewHeight, int centre = 0)
      : parent(40, 40, 400, 300), panel(kEmpty, 0, 0, 300, 200), view(kEmpty, 0, 0, 10, 10) {
    panel.SetCenterViewBl(centre);
    panel.Show(parent.hwnd(), 5);
    view.SetViewWidth(viewWidth);
    view.SetViewHeight(viewHeight);
    view.Show(panel.GetScrollablecontaner()->GetHWND(), 9);
    panel.GetScrollablecontaner()->SetViewPanel(&view);
  }
  ~ScrollRig() { DestroyWindow(panel.GetHWND()); }
  RECT ViewRect() {
    RECT r;
    GetWindowRect(view.GetHWND(), &r);
    MapWindowPoints(nullptr, panel.GetScrollablecontaner()->GetHWND(), (POINT*)&r, 2);
    return r;
  }
  void Wheel(int notches) {
    SendMessageA(panel.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(notches * WHEEL_DELTA)), 0);
  }

  RecordingWindow parent;
  VoScrollablePanelX panel;
  VoPanelX view;
};

struct LayoutCase {
  const char* id;
  int viewWidth, viewHeight;
  int vWidth, hHeight;  // bar sizes
  int vMax, hMax;
  int hWidth;  // horizontal bar's width when shown
};
inline void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoScrollablePanelXLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(VoScrollablePanelXLayout, BarsAndRangesFollowTheViewSize) {
  const LayoutCase& c = GetParam();
  ScrollRig rig(c.viewWidth, c.viewHeight);
  VoVerticalScroll* v = rig.panel.GetVertScroll();
  VoHorizonScroll* h = rig.panel.GetHorizonScroll();
  EXPECT_EQ(c.vWidth, v->GetWidth());
  EXPECT_EQ(c.hHeight, h->GetHeight());
  EXPECT_EQ(c.vMax, v->GetMaxRimit());
  EXPECT_EQ(c.hMax, h->GetMaxRimit());
  EXPECT_EQ(1, v->GetSriderPosition());
  EXPECT_EQ(1, h->GetSriderPosition());
  if (c.hHeight) {
    EXPECT_EQ(c.hWidth, h->GetWidth());
  }
  VoScrollableContaner* box = rig.panel.GetScrollablecontaner();
  EXPECT_EQ(1, box->GetLeft());
  EXPECT_EQ(298 - c.vWidth, box->GetWidth());
  EXPECT_EQ(198 - c.hHeight, box->GetHeight());
  RECT r = rig.ViewRect();
  EXPECT_EQ(0, r.left);
  EXPECT_EQ(0, r.top);
  EXPECT_EQ(c.viewWidth, r.right - r.left);
  EXPECT_EQ(c.viewHeight, r.bottom - r.top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoScrollablePanelXLayout,
    testing::Values(LayoutCase{"two_smaller", 298, 198, 0, 0, 1, 1, 0}, LayoutCase{"small", 100, 60, 0, 0, 1, 1, 0},
                    // The horizontal range too: the vertical bar narrows the container below the view.
                    LayoutCase{"taller", 298, 400, 17, 0, 400 - 198 - 1, 298 - 281 - 1, 0},
                    // The range follows the container even where no bar shows.
                    LayoutCase{"wider", 600, 198, 0, 17, 198 - 181 - 1, 600 - 298 - 1, 300},
                    LayoutCase{"both", 600, 400, 17, 17, 400 - 181 - 1, 600 - 281 - 1, 283}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.id); });

TEST(VoScrollablePanelX, WheelScrollsFivePixelsPerNotchOnlyWithAVerticalBar) {
  ScrollRig tall(298, 400);
  tall.Wheel(-1);
  EXPECT_EQ(6, tall.panel.GetVertScroll()->GetSriderPosition());
  EXPECT_EQ(-6, tall.ViewRect().top);
  tall.Wheel(-1);
  EXPECT_EQ(-11, tall.ViewRect().top);
  tall.Wheel(1);
  EXPECT_EQ(-6, tall.ViewRect().top);
  tall.Wheel(1);
  tall.Wheel(1);
  EXPECT_EQ(1, tall.panel.GetVertScroll()->GetSriderPosition()) << "not before the start";
  ScrollRig wide(600, 198);
  wide.Wheel(-1);
  EXPECT_EQ(1, wide.panel.GetVertScroll()->GetSriderPosition());
  EXPECT_EQ(0, wide.ViewRect().top);
}

TEST(VoScrollablePanelX, ResizeBringsBothPositionsBackToTheStart) {
  ScrollRig rig(600, 400);
  rig.panel.SetViewPanelIchi(50, 40);
  EXPECT_EQ(40, rig.panel.GetVertScroll()->GetSriderPosition());
  EXPECT_EQ(50, rig.panel.GetHorizonScroll()->GetSriderPosition());
  EXPECT_EQ(-40, rig.ViewRect().top);
  EXPECT_EQ(-50, rig.ViewRect().left);
  rig.panel.Move(0, 0, 320, 220, 1);
  EXPECT_EQ(1, rig.panel.GetVertScroll()->GetSriderPosition());
  EXPECT_EQ(1, rig.panel.GetHorizonScroll()->GetSriderPosition());
  EXPECT_EQ(0, rig.ViewRect().top);
  EXPECT_EQ(0, rig.ViewRect().left);
  EXPECT_EQ(400 - 201 - 1, rig.panel.GetVertScroll()->GetMaxRimit());
}

TEST(VoScrollablePanelX, ScrollingBeyondTheRangeStopsAtTheMaximum) {
  ScrollRig rig(600, 400);
  rig.panel.SetViewPanelIchi(5000, 5000);
  int vMax = rig.panel.GetVertScroll()->GetMaxRimit();
  int hMax = rig.panel.GetHorizonScroll()->GetMaxRimit();
  EXPECT_EQ(vMax, rig.panel.GetVertScroll()->GetSriderPosition());
  EXPECT_EQ(-vMax, rig.ViewRect().top);
  EXPECT_EQ(-hMax, rig.ViewRect().left);
  // The view's bottom edge shows inside the container: nothing hidden, nothing left over.
  EXPECT_EQ(rig.panel.GetScrollablecontaner()->GetHeight(), rig.ViewRect().bottom - 1);
  // A kept layout keeps the positions and leaves the view alone.
  rig.panel.UpdateContanerPosition(30, 20);
  EXPECT_EQ(30, rig.panel.GetVertScroll()->GetSriderPosition());
  EXPECT_EQ(20, rig.panel.GetHorizonScroll()->GetSriderPosition());
  EXPECT_EQ(-vMax, rig.ViewRect().top);
}

TEST(VoScrollablePanelX, CentreFlagPutsASmallViewInTheMiddle) {
  ScrollRig rig(100, 60, 1);
  RECT r = rig.ViewRect();
  EXPECT_EQ(150 - 50, r.left);
  EXPECT_EQ(100 - 30, r.top);
  ScrollRig big(600, 60, 1);
  EXPECT_EQ(0, big.ViewRect().left) << "wider than the panel: from the left";
  EXPECT_EQ(70, big.ViewRect().top);
}

TEST(VoScrollablePanelX, OtherCommandsGoToTheParent) {
  ScrollRig rig(298, 400);
  SendMessageA(rig.panel.GetHWND(), WM_COMMAND, 321, 7);
  const RecordedMessage* m = rig.parent.FindCommand(321);
  ASSERT_NE(nullptr, m);
  EXPECT_EQ(7, m->lParam);
  EXPECT_EQ(0, rig.parent.CountCommands(vo_cmd::kVerticalBar));
  rig.Wheel(-1);
  EXPECT_EQ(0, rig.parent.CountCommands(32783)) << "the bar's report stays in the panel";
}

}  // namespace VoScrollablePanelX_test
