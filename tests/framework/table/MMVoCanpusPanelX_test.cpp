// The master maintenance canvas: its content size and its bars' limits follow the furthest
// right and the lowest element, the earlier element winning a tie.
#include "base/VoCompat.h"
#include "table/MMVoCanpusPanelX.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace MMVoCanpusPanelX_test {

namespace {
char* T(const char* s) { return const_cast<char*>(s); }
}  // namespace

TEST(MMVoCanpusPanelX, TheScrollRangeFollowsTheFurthestElements) {
  RecordingWindow parent(40, 40, 260, 200);
  MMVoCanpusPanelX panel(T(""), 0, 0, 0, 0, nullptr);
  panel.CreateVoPanelLabelElement(T("a"), 10, 10, 50, 20);
  panel.CreateVoPanelLabelElement(T("b"), 300, 20, 100, 20);
  panel.CreateVoPanelLabelElement(T("c"), 20, 470, 30, 60);   // lowest: bottom 530, top 470
  panel.CreateVoPanelLabelElement(T("d"), 30, 500, 370, 30);  // same bottom and right edge: later, loses
  panel.Show(parent.hwnd(), 7);
  panel.Move(5, 5, 240, 180, TRUE);
  PumpMessages(20);
  VoCanpusPanelXArea* area = panel.GetCanpusPanelArea();
  EXPECT_EQ(area->GetDrawSukimaLeft() + 400, panel.GetViewWidth());
  EXPECT_EQ(area->GetDrawSukimaTop() + 530, panel.GetViewHeight());
  ASSERT_NE(nullptr, panel.GetVerticalScroll()->GetHWND());
  ASSERT_NE(nullptr, panel.GetHorizonScroll()->GetHWND());
  EXPECT_EQ(470 - area->GetDrawSukimaTop(), panel.GetVerticalScroll()->GetMaxRimit());
  EXPECT_EQ(400, panel.GetHorizonScroll()->GetMaxRimit());
  char name[40] = "";
  GetClassNameA(panel.GetHWND(), name, sizeof name);
  EXPECT_STREQ("MMVoCanpusPanelX", name);
  DestroyWindow(panel.GetHWND());
}

TEST(MMVoCanpusPanelX, WithoutElementsTheContentSizeStays) {
  RecordingWindow parent(40, 40, 260, 200);
  MMVoCanpusPanelX panel(T(""), 0, 0, 0, 0, nullptr);
  panel.SetViewWidth(120);
  panel.SetViewHeight(90);
  panel.Show(parent.hwnd(), 7);
  panel.Move(5, 5, 240, 180, TRUE);
  PumpMessages(20);
  EXPECT_EQ(120, panel.GetViewWidth());
  EXPECT_EQ(90, panel.GetViewHeight());
  EXPECT_EQ(nullptr, panel.GetVerticalScroll()->GetHWND());
  DestroyWindow(panel.GetHWND());
}

}  // namespace MMVoCanpusPanelX_test
