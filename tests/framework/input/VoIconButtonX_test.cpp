// Icon buttons: the toggle switch, the click report of a disabled button, and the caption
// that stays in place over repeated repaints.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "DibDC.h"
#include "RecordingWindow.h"
#include "input/VoIconButtonX.h"

namespace {
char kEmpty[] = "";

void ClickInside(HWND hwnd) {
  POINT pt = {10, 10};
  ClientToScreen(hwnd, &pt);
  SetCursorPos(pt.x, pt.y);
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
}

TEST(VoIconButtonX, ToggleSwitchDecidesTheSelection) {
  struct Case {
    const char* id;
    int toggle;
    int enabled;
    int selectAfterOne, selectAfterTwo;
    int updateAfterOne;
  };
  const Case cases[] = {
      {"plain", 0, 1, 0, 0, 0},
      {"toggle", 1, 1, 1, 0, 1},
      {"disabled-still-reports", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 200, 100);
    parent.Record(WM_COMMAND);
    VoIconButtonX button(kEmpty, 10, 10, 42, 42);
    button.SetSelectSwitch(c.toggle);
    button.Show(parent.hwnd(), 21);
    button.isEnable(c.enabled);
    HWND hwnd = button.GetHWND();
    ClickInside(hwnd);
    EXPECT_EQ(button.isSelect(), c.selectAfterOne);
    EXPECT_EQ(button.IsUpdate(), c.updateAfterOne);
    ClickInside(hwnd);
    EXPECT_EQ(button.isSelect(), c.selectAfterTwo);
    EXPECT_EQ(button.IsUpdate(), 0);
    EXPECT_EQ(parent.CountCommands(21), 2) << parent.Dump();
    DestroyWindow(hwnd);
  }
  SetCursorPos(0, 0);
}

TEST(VoIconButtonX, CaptionRectangleFollowsTheIconAndStaysPut) {
  VoIconButtonXStr button(kEmpty, 0, 0, 60, 90);
  RECT* r = button.GetMojiRect();
  EXPECT_EQ(r->left, 3);
  EXPECT_EQ(r->top, 39);
  EXPECT_EQ(r->right, 37);
  EXPECT_EQ(r->bottom, 81);
  char text[] = "保存";
  button.SetCaption(text);
  button.GetFontable()->SetLeftIndent(6);
  RECT client = {0, 0, 60, 90};
  DibDC first(60, 90, RGB(255, 255, 255));
  DibDC second(60, 90, RGB(255, 255, 255));
  button.Draw(first.dc(), &client);
  button.Draw(second.dc(), &client);
  button.Draw(second.dc(), &client);
  PixelImage a = first.Image(), b = second.Image();
  int inked = 0;
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (a.At(x, y) != RGB(255, 255, 255)) ++inked;
      ASSERT_EQ(a.At(x, y) == RGB(255, 255, 255), b.At(x, y) == RGB(255, 255, 255)) << x << "," << y;
    }
  }
  EXPECT_GT(inked, 0);
  EXPECT_EQ(r->left, 3);
}
}  // namespace
