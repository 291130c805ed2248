// Message box: the chrome's layout at two sizes, the wrapped message inside its margins, the
// base window disabled only while a modal box is up, the shadow's fade (ticks sent directly)
// ending hidden, and the base window given back when the box cannot show or goes while up.
#include "base/VoCompat.h"
#include "frame/VoMessageBox.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace VoMessageBox_test {

namespace {
char kEmpty[] = "";
char kMessage[] = "Message";

struct Found {
  HWND owner;
  HWND shadow;
};

BOOL CALLBACK FindShadow(HWND hwnd, LPARAM lParam) {
  Found* f = (Found*)lParam;
  char cls[32] = "";
  GetClassNameA(hwnd, cls, sizeof(cls));
  if (strcmp(cls, "shadowpanel") == 0 && GetWindow(hwnd, GW_OWNER) == f->owner) {
    f->shadow = hwnd;
    return FALSE;
  }
  return TRUE;
}

// The box's shadow panel: the "shadowpanel" window that the base window owns.
HWND ShadowOf(HWND base) {
  Found f = {base, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindShadow, (LPARAM)&f);
  return f.shadow;
}

int Opacity(HWND hwnd) {
  BYTE alpha = 0;
  DWORD flags = 0;
  COLORREF key = 0;
  if (!GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags)) return -1;
  return alpha;
}

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}

std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," +
         std::to_string(r.bottom - r.top);
}

// A box over a 600 x 400 base window, the shadow covering the base's client area.
struct BoxOnBase {
  RecordingWindow base{40, 40, 600, 400};
  VoMessageBox box{kMessage, 140, 140, 400, 200};
  explicit BoxOnBase(int modal = 1) {
    box.SetBaseHWND(base.hwnd());
    RECT r;
    GetClientRect(base.hwnd(), &r);
    MapWindowPoints(base.hwnd(), nullptr, (POINT*)&r, 2);
    box.SetPanelRect(r);
    box.SetModal(modal);
    box.Show(base.hwnd(), 0);
  }
  ~BoxOnBase() {
    if (IsWindow(box.GetHWND())) DestroyWindow(box.GetHWND());
  }
  HWND shadow() { return ShadowOf(base.hwnd()); }
};
}  // namespace

TEST(VoMessageBox, ChromeIsLaidAlongTheEdgesAtEverySize) {
  struct Case {
    const char* id;
    int w, h;
    const char* title;
    const char* left;
    const char* top;
    const char* right;
    const char* bottom;
  };
  const Case cases[] = {
      {"400x200", 400, 200, "3,3,394,25", "0,0,3,200", "3,0,394,3", "397,0,3,200", "3,197,394,3"},
      {"resized_to_300x150", 300, 150, "3,3,294,25", "0,0,3,150", "3,0,294,3", "297,0,3,150", "3,147,294,3"},
  };
  BoxOnBase b;
  HWND box = b.box.GetHWND();
  ASSERT_NE(box, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MoveWindow(box, 140, 140, c.w, c.h, TRUE);
    EXPECT_EQ(Text(ChildRect(b.box.GetTitleBar()->GetHWND())), c.title);
    // The four edges have no accessors: compare the set of child rectangles.
    std::vector<std::string> got;
    for (HWND part = GetWindow(box, GW_CHILD); part; part = GetWindow(part, GW_HWNDNEXT)) {
      got.push_back(Text(ChildRect(part)));
    }
    std::vector<std::string> want = {c.title, c.left, c.top, c.right, c.bottom};
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
  }
}

TEST(VoMessageBox, ChromeTakesTheBoxHoverColour) {
  RecordingWindow base(40, 40, 600, 400);
  VoMessageBox box(kMessage, 140, 140, 400, 200);
  box.GetBackGroundC()->SetOverCr(RGB(200, 0, 0));
  box.SetBaseHWND(base.hwnd());
  box.Show(base.hwnd(), 0);
  PixelImage title = ReadWindow(box.GetTitleBar()->GetHWND());
  EXPECT_TRUE(SameColour(RGB(200, 0, 0), title.At(390, 2)));
  for (HWND c = GetWindow(box.GetHWND(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    PixelImage edge = ReadWindow(c);
    EXPECT_TRUE(SameColour(RGB(200, 0, 0), edge.At(1, 1)));
  }
  DestroyWindow(box.GetHWND());
}

TEST(VoMessageBox, LongMessageWrapsInsideItsMargins) {
  char text[] = "one two three four five six seven eight nine ten eleven twelve thirteen";
  VoMessageBox box(text, 0, 0, 300, 200);
  box.GetFontable()->GetFontC()->SetDefCr(RGB(0, 0, 0));
  DibDC surface(300, 200, RGB(0, 0, 255));
  RECT r = {0, 0, 300, 200};
  box.Draw(surface.dc(), &r);
  PixelImage img = surface.Image();
  // The whole box is filled with the background; the text keeps 20 pixels at the sides, 60 at
  // the top and 40 at the bottom.
  EXPECT_EQ(img.Count(RGB(0, 0, 255)), 0);
  int ink = img.Count(RGB(0, 0, 0), 100);
  EXPECT_GT(ink, 0);
  EXPECT_EQ(img.Count(RGB(0, 0, 0), RECT{20, 60, 280, 160}, 100), ink);
  // More than one line: ink both in the first and in the second 16-pixel band.
  EXPECT_GT(img.Count(RGB(0, 0, 0), RECT{20, 60, 280, 76}, 100), 0);
  EXPECT_GT(img.Count(RGB(0, 0, 0), RECT{20, 80, 280, 100}, 100), 0);
}

TEST(VoMessageBox, ModalBoxDisablesTheBaseWhileUp) {
  struct Case {
    const char* id;
    int modal;
    bool baseEnabledWhileUp;
  };
  const Case cases[] = {{"modal", 1, false}, {"modeless", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BoxOnBase b(c.modal);
    HWND shadow = b.shadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(IsWindowVisible(shadow));
    b.box.ViewMessage();
    EXPECT_EQ(IsWindowEnabled(b.base.hwnd()) != FALSE, c.baseEnabledWhileUp);
    EXPECT_EQ(IsWindowEnabled(shadow) != FALSE, c.baseEnabledWhileUp);
    EXPECT_TRUE(IsWindowVisible(b.box.GetHWND()));
    EXPECT_TRUE(IsWindowVisible(shadow));
    RECT sr, client;
    GetWindowRect(shadow, &sr);
    GetClientRect(b.base.hwnd(), &client);
    MapWindowPoints(b.base.hwnd(), nullptr, (POINT*)&client, 2);
    EXPECT_EQ(Text(sr), Text(client));
    b.box.HideMessage();
    EXPECT_TRUE(IsWindowEnabled(b.base.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(shadow));
    EXPECT_FALSE(IsWindowVisible(b.box.GetHWND()));
  }
}

TEST(VoMessageBox, ShadowFadesInThenOutAndHides) {
  BoxOnBase b;
  HWND shadow = b.shadow();
  ASSERT_NE(shadow, nullptr);
  b.box.ViewMessage();
  SendMessageA(shadow, WM_TIMER, 32903, 0);
  EXPECT_EQ(Opacity(shadow), 150);
  // The first tick ended the fade-in: its timer is gone.
  EXPECT_FALSE(KillTimer(shadow, 32903));
  b.box.HideMessage();
  std::vector<int> opacities;
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(IsWindowVisible(shadow)) << "tick " << i;
    SendMessageA(shadow, WM_TIMER, 32904, 0);
    opacities.push_back(Opacity(shadow));
  }
  EXPECT_EQ(opacities, (std::vector<int>{37, 9, 2, 0}));
  EXPECT_FALSE(IsWindowVisible(shadow));
  EXPECT_FALSE(KillTimer(shadow, 32904));
  // Up again: shown over the area and fading in from the start.
  b.box.ViewMessage();
  EXPECT_TRUE(IsWindowVisible(shadow));
  SendMessageA(shadow, WM_TIMER, 32903, 0);
  EXPECT_EQ(Opacity(shadow), 150);
  b.box.HideMessage();
}

TEST(VoMessageBox, HidingStopsAFadeInStillRunning) {
  BoxOnBase b;
  HWND shadow = b.shadow();
  b.box.ViewMessage();
  b.box.HideMessage();
  // A fade-in tick after the hide would darken the base again with no box in front.
  EXPECT_FALSE(KillTimer(shadow, 32903));
  EXPECT_TRUE(KillTimer(shadow, 32904));
  b.box.ViewMessage();
  EXPECT_TRUE(KillTimer(shadow, 32903));
  EXPECT_FALSE(KillTimer(shadow, 32904));
  b.box.HideMessage();
}

TEST(VoMessageBox, ClearingTheModalFlagWhileUpStillGivesTheBaseBack) {
  BoxOnBase b;
  b.box.ViewMessage();
  ASSERT_FALSE(IsWindowEnabled(b.base.hwnd()));
  b.box.SetModal(0);
  b.box.HideMessage();
  EXPECT_TRUE(IsWindowEnabled(b.base.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(b.shadow()));
}

TEST(VoMessageBox, BoxWithoutWindowLeavesTheBaseEnabled) {
  RecordingWindow base(40, 40, 600, 400);
  VoMessageBox box(kMessage, 140, 140, 400, 200);
  box.SetBaseHWND(base.hwnd());
  box.ViewMessage();
  EXPECT_TRUE(IsWindowEnabled(base.hwnd()));
  box.HideMessage();
  EXPECT_TRUE(IsWindowEnabled(base.hwnd()));
}

TEST(VoMessageBox, BoxDestroyedWhileUpGivesTheBaseBack) {
  RecordingWindow base(40, 40, 600, 400);
  auto* box = new VoMessageBox(kMessage, 140, 140, 400, 200);
  box->SetBaseHWND(base.hwnd());
  box->Show(base.hwnd(), 0);
  HWND shadow = ShadowOf(base.hwnd());
  box->ViewMessage();
  ASSERT_FALSE(IsWindowEnabled(base.hwnd()));
  DestroyWindow(box->GetHWND());
  EXPECT_TRUE(IsWindowEnabled(base.hwnd()));
  EXPECT_FALSE(IsWindowVisible(shadow));
  delete box;
  // The box took its shadow with it.
  EXPECT_FALSE(IsWindow(shadow));
}

}  // namespace VoMessageBox_test
