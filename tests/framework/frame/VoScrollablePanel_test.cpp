// The older scrollable panel on real windows: bars hidden while the owner's differences are 0,
// shown with a range of the difference when positive, the control moved by the bars' reports
// and by the wheel, and other commands passed on to the parent.
#include "base/VoCompat.h"
#include "frame/VoScrollablePanel.h"
#include "RecordingWindow.h"
#include "TabTestSupport.h"
#include <gtest/gtest.h>

namespace {
using tabtest::ChildRect;
using tabtest::RectText;
char kEmpty[] = "";
const int kPanelId = 61;

class Content : public VoControl {
 public:
  Content() : VoControl(kEmpty, 0, 0, 10, 10) {}
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("voscrollabletestcontent", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                                 parent, hMenu, GetModuleHandleA(nullptr), nullptr);
  }
};

struct Rig {
  RecordingWindow parent{40, 40, 400, 300};
  VoScrollablePanel panel{kEmpty, 10, 10, 200, 150};
  Content content;
  Rig() {
    panel.Show(parent.hwnd(), kPanelId);
    content.Show(panel.GetHWND(), 1);
    panel.SetControl(&content);
  }
  ~Rig() { DestroyWindow(panel.GetHWND()); }
  void Resize() { SendMessageA(panel.GetHWND(), WM_SIZE, 0, 0); }
};
}  // namespace

TEST(VoScrollablePanel, WithoutDifferencesBothBarsHideAndTheControlFillsThePanel) {
  Rig rig;
  char name[64] = "";
  GetClassNameA(rig.panel.GetHWND(), name, sizeof name);
  EXPECT_STREQ("voscrollablepanel", name);
  rig.Resize();
  EXPECT_FALSE(IsWindowVisible(rig.panel.GetVScroll()->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.panel.GetHScroll()->GetHWND()));
  EXPECT_EQ(1, rig.panel.GetVScroll()->GetMaxRimit());
  EXPECT_EQ("1,0,199x150", RectText(ChildRect(rig.content.GetHWND())));
  // A negative difference reads as 0 while a control is set.
  rig.panel.SetHeightDiffer(-30);
  EXPECT_EQ(0, rig.panel.GetHeightDiffer());
}

TEST(VoScrollablePanel, ATallerControlScrollsByTheBarsReportsAndTheWheel) {
  Rig rig;
  rig.panel.SetHeightDiffer(50);
  rig.Resize();
  VoVerticalScroll* bar = rig.panel.GetVScroll();
  EXPECT_TRUE(IsWindowVisible(bar->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.panel.GetHScroll()->GetHWND()));
  EXPECT_EQ("184,0,17x133", RectText(ChildRect(bar->GetHWND())));
  EXPECT_EQ(51, bar->GetMaxRimit());
  EXPECT_EQ(0, rig.panel.GetVerticalOffset());
  EXPECT_EQ(0, ChildRect(rig.content.GetHWND()).top);

  // What the bar does when its thumb is dragged: take the position, then report it.
  bar->SetSriderPosition(21);
  EXPECT_EQ(0, rig.panel.OnCommand(rig.panel.GetHWND(), 32783, 21));
  EXPECT_EQ(20, rig.panel.GetVerticalOffset());
  EXPECT_EQ(-20, ChildRect(rig.content.GetHWND()).top);

  // One notch towards the user: one step of 5 further down, reported back by the bar.
  SendMessageA(rig.panel.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), 0);
  EXPECT_EQ(26, bar->GetSriderPosition());
  EXPECT_EQ(-25, ChildRect(rig.content.GetHWND()).top);
  SendMessageA(rig.panel.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(-20, ChildRect(rig.content.GetHWND()).top);
}

TEST(VoScrollablePanel, WheelDoesNothingWhileNothingIsHidden) {
  Rig rig;
  rig.Resize();
  SendMessageA(rig.panel.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), 0);
  EXPECT_EQ(1, rig.panel.GetVScroll()->GetSriderPosition());
  EXPECT_EQ(0, ChildRect(rig.content.GetHWND()).top);
}

TEST(VoScrollablePanel, OtherCommandsGoOnToTheParent) {
  Rig rig;
  EXPECT_EQ(1, rig.panel.OnCommand(rig.panel.GetHWND(), MAKEWPARAM(77, 3), 5));
  ASSERT_EQ(1, rig.parent.CountCommands(77, 3));
  EXPECT_EQ(5, rig.parent.FindCommand(77, 3)->lParam);
}
