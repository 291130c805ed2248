// Title bars without the real mouse: the caption's colour and place with and without an icon,
// the grab point of a press, which releases report a drag ended over a target, and the drag
// loop handing a quit request back and ending when its bar goes.
#include "base/VoCompat.h"
#include "frame/VoTitleBar.h"
#include "DibDC.h"
#include "NestedLoopTestSupport.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
char kEmpty[] = "";
char kWide[] = "WWWWWWWW";
const COLORREF kBack = RGB(0, 0, 0);
const COLORREF kYellow = RGB(255, 255, 0);

// Leftmost column holding a pixel of colour, or -1.
int FirstColumn(const PixelImage& img, COLORREF colour) {
  for (int x = 0; x < img.width(); ++x) {
    for (int y = 0; y < img.height(); ++y) {
      if (img.At(x, y) == colour) return x;
    }
  }
  return -1;
}
}  // namespace

TEST(VoTitleBar, DefaultsDrawTheCaptionInYellowFromTheIndent) {
  VoTitleBar bar(kWide, 0, 0, 300, 30);
  EXPECT_EQ(bar.GetFontable()->GetFontC()->GetDefCr(), (COLORREF)0x00FFFF);
  EXPECT_EQ(bar.GetFontable()->GetFormat(), 0x8024u);
  EXPECT_EQ(bar.GetDefIcon(), nullptr);
  DibDC surface(300, 30, kBack);
  RECT r = {0, 0, 300, 30};
  bar.Draw(surface.dc(), &r);
  PixelImage img = surface.Image();
  int first = FirstColumn(img, kYellow);
  // "W" starts at or just after the 5-pixel indent.
  EXPECT_GE(first, 5);
  EXPECT_LE(first, 8);
}

TEST(VoTitleBar, AnIconPushesTheCaptionPastIt) {
  VoTitleBar bar(kWide, 0, 0, 300, 30);
  bar.SetDefIcon(LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION));
  DibDC surface(300, 30, kBack);
  RECT r = {0, 0, 300, 30};
  bar.Draw(surface.dc(), &r);
  PixelImage img = surface.Image();
  // The icon fills (2, 2)-(26, 26); the text starts at indent 5 + left 2 + width 24 = 31.
  EXPECT_EQ(img.Count(kBack, RECT{2, 2, 26, 26}) < 24 * 24, true);
  RECT textBand = {27, 0, 300, 30};
  int first = -1;
  for (int x = textBand.left; x < 300 && first < 0; ++x) {
    for (int y = 0; y < 30; ++y) {
      if (img.At(x, y) == kYellow) {
        first = x;
        break;
      }
    }
  }
  EXPECT_GE(first, 31);
  EXPECT_LE(first, 34);
  EXPECT_EQ(img.Count(kYellow, RECT{0, 0, 31, 30}), 0);
}

TEST(VoMoveTitleBar, PressStoresTheGrabPointAndCopiesTheExitWindow) {
  RecordingWindow parent(100, 100, 400, 200, WS_POPUP | WS_VISIBLE);
  RecordingWindow target(600, 120, 80, 60, WS_POPUP | WS_VISIBLE);
  VoMoveTitleBar bar(kEmpty, 0, 0, 400, 25);
  bar.Show(parent.hwnd(), 5);
  bar.SetExitHWND(target.hwnd());
  SetCursorPos(150, 112);
  SendMessageA(bar.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 12));
  EXPECT_EQ(bar.GetClickptLeftIndent(), 50);
  EXPECT_EQ(bar.GetClickptTopIndent(), 12);
  EXPECT_EQ(GetFocus(), bar.GetHWND());
  RECT* exit1 = bar.GetExitRc1();
  EXPECT_EQ(exit1->left, 600);
  EXPECT_EQ(exit1->top, 120);
  EXPECT_EQ(exit1->right, 680);
  EXPECT_EQ(exit1->bottom, 180);
  // The second rectangle is the owner's own and stays untouched.
  EXPECT_EQ(bar.GetExitRc2()->right, 0);
  DestroyWindow(bar.GetHWND());
}

TEST(VoMoveTitleBar, ReleaseReportsOnlyStrictlyInsideAnExitRectangle) {
  struct Case {
    const char* id;
    RECT exit1, exit2;
    POINT cursor;  // screen
    bool reported;
  };
  const Case cases[] = {
      {"no_targets", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}, false},
      {"inside_first", {300, 300, 400, 360}, {0, 0, 0, 0}, {350, 330}, true},
      {"inside_second", {0, 0, 0, 0}, {500, 300, 560, 340}, {501, 339}, true},
      {"on_left_edge", {300, 300, 400, 360}, {0, 0, 0, 0}, {300, 330}, false},
      {"on_bottom_edge", {300, 300, 400, 360}, {0, 0, 0, 0}, {350, 360}, false},
      {"outside_both", {300, 300, 400, 360}, {500, 300, 560, 340}, {450, 330}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(100, 100, 400, 100, WS_POPUP | WS_VISIBLE);
    VoMoveTitleBar bar(kEmpty, 0, 0, 400, 25);
    bar.Show(parent.hwnd(), 5);
    *bar.GetExitRc1() = c.exit1;
    *bar.GetExitRc2() = c.exit2;
    SetCursorPos(c.cursor.x, c.cursor.y);
    SendMessageA(bar.GetHWND(), WM_LBUTTONUP, 0, 0);
    const RecordedMessage* m = parent.FindCommand(VoMoveTitleBar::kDragEnded);
    ASSERT_EQ(m != nullptr, c.reported) << parent.Dump();
    if (m) {
      EXPECT_EQ(m->wParam, (WPARAM)32914);
      EXPECT_EQ((HWND)m->lParam, bar.GetHWND());
    }
    DestroyWindow(bar.GetHWND());
  }
}

TEST(VoMoveTitleBar, DragLoopKeepsAQuitRequest) {
  RecordingWindow parent(100, 100, 400, 100, WS_POPUP | WS_VISIBLE);
  VoMoveTitleBar bar(kEmpty, 0, 0, 400, 25);
  bar.Show(parent.hwnd(), 5);
  SetCursorPos(150, 110);
  looptest::ExpectQuitKept(bar.GetHWND());
  DestroyWindow(bar.GetHWND());
}

TEST(VoMoveTitleBar, DragLoopEndsWhenItsBarIsDestroyed) {
  RecordingWindow parent(100, 100, 400, 100, WS_POPUP | WS_VISIBLE);
  auto* bar = new VoMoveTitleBar(kEmpty, 0, 0, 400, 25);
  bar->Show(parent.hwnd(), 5);
  SetCursorPos(150, 110);
  looptest::ExpectLoopEndsWhenDestroyed(bar->GetHWND(), [&] {
    DestroyWindow(bar->GetHWND());
    delete bar;
    bar = nullptr;
  });
  EXPECT_EQ(bar, nullptr);
}
