// The scrollable panel: bars only for a view panel larger than the room, ranges that reach the
// view panel's far edge, the bars' commands and the wheel moving the view panel, and a resize
// bringing the view back to its start.
#include "base/VoCompat.h"
#include "frame/VoScrollablePanelX.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace {

char kEmpty[] = "";

struct ScrollableFixture : testing::Test {
  void Make(int viewWidth, int viewHeight) {
    panel.Show(parent.hwnd(), 7);
    view.Show(panel.GetScrollablecontaner()->GetHWND(), 1);
    view.SetViewWidth(viewWidth);
    view.SetViewHeight(viewHeight);
    panel.GetScrollablecontaner()->SetViewPanel(&view);
  }
  void TearDown() override { DestroyWindow(panel.GetHWND()); }
  RecordingWindow parent{40, 40, 400, 400};
  VoPanelX view{kEmpty, 0, 0, 0, 0};
  VoScrollablePanelX panel{kEmpty, 0, 0, 200, 100};
};

}  // namespace

TEST_F(ScrollableFixture, SmallViewShowsNoBars) {
  // Exactly 2 pixels smaller than the client in both directions: no bar yet.
  Make(198, 98);
  EXPECT_EQ(0, panel.GetVertScroll()->GetWidth());
  EXPECT_EQ(0, panel.GetHorizonScroll()->GetHeight());
  EXPECT_EQ(1, panel.GetVertScroll()->GetMaxRimit());
  EXPECT_EQ(198, panel.GetScrollablecontaner()->GetWidth());
  EXPECT_EQ(0, view.GetTop());
}

TEST_F(ScrollableFixture, TallViewScrollsByBarAndWheelAndResizeResets) {
  Make(150, 300);
  VoVerticalScroll* bar = panel.GetVertScroll();
  EXPECT_EQ(17, bar->GetWidth());
  EXPECT_EQ(0, panel.GetHorizonScroll()->GetHeight());
  // The container is 98 high at y 1: the view reaches 300 - 98 - 1 = 201 past it.
  EXPECT_EQ(201, bar->GetMaxRimit());
  EXPECT_EQ(1, bar->GetSriderPosition());
  panel.SetViewPanelIchi(0, 500);
  EXPECT_EQ(201, bar->GetSriderPosition());
  EXPECT_EQ(-201, view.GetTop());
  panel.SetViewPanelIchi(0, 50);
  SendMessageA(panel.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(55, bar->GetSriderPosition());
  EXPECT_EQ(-55, view.GetTop());
  SendMessageA(panel.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(-50, view.GetTop());
  panel.Move(0, 0, 210, 100, TRUE);
  EXPECT_EQ(1, bar->GetSriderPosition());
  EXPECT_EQ(0, view.GetTop());
  // Other commands go on to the parent.
  SendMessageA(panel.GetHWND(), WM_COMMAND, 99, 0);
  EXPECT_NE(nullptr, parent.FindCommand(99));
}
