// Shadow panel: the layered popup it makes, the opacities its fade timers step through (ticks
// sent directly), the fade-out ending hidden with its timer gone, and showing over the stored
// area as a disabled window.
#include "base/VoCompat.h"
#include "frame/ShadowPanel.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ShadowPanel_test {

namespace {
char kEmpty[] = "";

// Returns the layered alpha, or -1 when GetLayeredWindowAttributes fails, so a failure cannot pass
// as an opacity.
int Opacity(HWND hwnd) {
  BYTE alpha = 0;
  DWORD flags = 0;
  COLORREF key = 0;
  if (!GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags)) return -1;
  return alpha;
}

// Joins the opacities into one line for the failure message.
std::string Join(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += std::to_string(x) + " ";
  return s;
}
}  // namespace

// Defaults: black colour key, alpha 100, maximum 150, time 50. Show makes a layered popup owned by
// the owner, at the stored rectangle with opacity 100.
TEST(ShadowPanelTest, ShowMakesALayeredBlackPopupOwnedByTheOwner) {
  RecordingWindow owner(40, 40, 400, 300);
  ShadowPanel panel(kEmpty, 50, 60, 200, 100);
  EXPECT_EQ(RGB(0, 0, 0), panel.GetCrKey());
  EXPECT_EQ(100, panel.GetAlpha());
  EXPECT_EQ(150, panel.GetMaxAlpha());
  EXPECT_EQ(50, panel.GetTime());
  panel.Show(owner.hwnd(), 1);
  HWND hwnd = panel.GetHWND();
  ASSERT_NE(nullptr, hwnd);
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof(cls));
  EXPECT_STREQ("shadowpanel", cls);
  EXPECT_EQ(owner.hwnd(), GetWindow(hwnd, GW_OWNER));
  EXPECT_TRUE(GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_TRUE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_POPUP);
  EXPECT_EQ(100, Opacity(hwnd));
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(50, r.left);
  EXPECT_EQ(60, r.top);
  EXPECT_EQ(200, r.right - r.left);
  EXPECT_EQ(100, r.bottom - r.top);
  DestroyWindow(hwnd);
}

// A fade-in tick doubles alpha and caps it at 150, ending once the doubling passes 150: 20, 40,
// 80, then 160 capped to 150 ends it. From 75 the first tick lands exactly on 150 without ending,
// so a second tick is needed. A fade-out tick quarters it, rounded down (150, 37, 9, 2, 0); at 0
// the panel hides, kills its timer and stores alpha 1.
TEST(ShadowPanelTest, FadeTicksStepThroughTheOpacities) {
  struct Case {
    const char* id;
    int startAlpha;
    UINT timer;
    std::vector<int> opacities;  // after each tick, up to the one that ends the fade
    bool visibleAtEnd;
    int endAlpha;
  };
  const Case cases[] = {
      {"fade in from show", 100, ShadowPanel::kFadeInTimer, {150}, true, 150},
      {"fade in from low", 20, ShadowPanel::kFadeInTimer, {40, 80, 150}, true, 150},
      {"fade in exactly to maximum", 75, ShadowPanel::kFadeInTimer, {150, 150}, true, 150},
      {"fade out from maximum", 150, ShadowPanel::kFadeOutTimer, {37, 9, 2, 0}, false, 1},
      {"fade out from message strength", 180, ShadowPanel::kFadeOutTimer, {45, 11, 2, 0}, false, 1},
      {"fade out already low", 2, ShadowPanel::kFadeOutTimer, {0}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow owner(40, 40, 400, 300);
    ShadowPanel panel(kEmpty, 50, 60, 200, 100);
    panel.Show(owner.hwnd(), 1);
    HWND hwnd = panel.GetHWND();
    ASSERT_NE(nullptr, hwnd);
    panel.SetAlpha(c.startAlpha);
    // A real timer, so that the test sees the panel kill it; its ticks are sent by hand.
    SetTimer(hwnd, c.timer, 100000, nullptr);
    std::vector<int> seen;
    for (size_t i = 0; i < c.opacities.size(); ++i) {
      SendMessageA(hwnd, WM_TIMER, c.timer, 0);
      seen.push_back(Opacity(hwnd));
    }
    EXPECT_EQ(c.opacities, seen) << Join(seen);
    EXPECT_EQ(c.endAlpha, panel.GetAlpha());
    EXPECT_EQ(c.visibleAtEnd, IsWindowVisible(hwnd) != FALSE);
    EXPECT_FALSE(KillTimer(hwnd, c.timer)) << "the fade must stop its timer";
    DestroyWindow(hwnd);
  }
}

// ViewPanel(1) shows the panel over its stored left, top, width and height, disabled and reset to
// alpha 100; ViewPanel(0) hides it and enables it again.
TEST(ShadowPanelTest, ViewPanelCoversTheStoredAreaDisabledAndHidesAgain) {
  RecordingWindow owner(40, 40, 400, 300);
  ShadowPanel panel(kEmpty, 0, 0, 0, 0);
  panel.Show(owner.hwnd(), 1);
  HWND hwnd = panel.GetHWND();
  ASSERT_NE(nullptr, hwnd);
  // Alpha starts at 1, so the reset to 100 by ViewPanel can be seen.
  panel.SetAlpha(1);
  panel.SetLeft(70);
  panel.SetTop(80);
  panel.SetWidth(150);
  panel.SetHeight(90);
  panel.ViewPanel(1);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_FALSE(IsWindowEnabled(hwnd));
  EXPECT_EQ(100, panel.GetAlpha());
  EXPECT_EQ(100, Opacity(hwnd));
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(70, r.left);
  EXPECT_EQ(80, r.top);
  EXPECT_EQ(150, r.right - r.left);
  EXPECT_EQ(90, r.bottom - r.top);

  panel.ViewPanel(0);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_TRUE(IsWindowEnabled(hwnd));
  DestroyWindow(hwnd);
}

}  // namespace ShadowPanel_test
