// The preview's orientation choice on real windows: layout, the portrait start, the selected
// radio button following the one that reports its check, and the listener told each time.
#include "base/VoCompat.h"
#include "print/PaperDirection.h"
#include "ComboPopupTestSupport.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace PaperDirection_test {

namespace {
// A writable empty name for the constructor.
char kEmpty[] = "";
const int kId = 60;

// Converts the child's screen rectangle into `in`'s client coordinates.
RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

// Counts the BM_SETCHECK messages the listener window recorded from this control. These are its
// reports of a checked radio button.
int ChecksTold(const RecordingWindow& w, HWND from) {
  int n = 0;
  for (const RecordedMessage& m : w.messages())
    if (m.msg == BM_SETCHECK && (HWND)m.lParam == from) ++n;
  return n;
}
}  // namespace

TEST(PaperDirection, LayoutAndAPortraitStart) {
  RecordingWindow parent(40, 40, 300, 60);
  PaperDirection d(kEmpty, 0, 0, 0, 0);
  d.Show(parent.hwnd(), kId);
  ASSERT_NE(nullptr, d.GetHWND());
  // Asks for 999 by 999, yet the control comes out 115 by 20. The two 30-pixel radio buttons sit
  // at x 50 and 80, after the label area.
  d.Move(60, 2, 999, 999, 1);
  RECT whole = RectIn(d.GetHWND(), parent.hwnd());
  EXPECT_EQ(60, whole.left);
  EXPECT_EQ(2, whole.top);
  EXPECT_EQ(115, whole.right - whole.left);
  EXPECT_EQ(20, whole.bottom - whole.top);
  RECT v = RectIn(d.GetVerticalRadio()->GetHWND(), d.GetHWND());
  RECT h = RectIn(d.GetHorizonRadio()->GetHWND(), d.GetHWND());
  EXPECT_EQ(50, v.left);
  EXPECT_EQ(80, h.left);
  EXPECT_EQ(30, v.right - v.left);
  EXPECT_EQ(30, h.right - h.left);
  EXPECT_EQ(20, h.bottom - h.top);
  EXPECT_EQ(kId + 1, GetDlgCtrlID(d.GetVerticalRadio()->GetHWND()));
  EXPECT_EQ(kId + 2, GetDlgCtrlID(d.GetHorizonRadio()->GetHWND()));
  char text[16] = "";
  GetWindowTextA(d.GetVerticalRadio()->GetHWND(), text, sizeof text);
  EXPECT_STREQ("縦", text);
  GetWindowTextA(d.GetHorizonRadio()->GetHWND(), text, sizeof text);
  EXPECT_STREQ("横", text);
  // Portrait starts checked and is the current choice.
  EXPECT_EQ(1, d.GetVerticalRadio()->GetValue());
  EXPECT_EQ(0, d.GetHorizonRadio()->GetValue());
  EXPECT_EQ(d.GetVerticalRadio(), d.GetSelectRadio());

  // "向き：" ends 2 pixels before the portrait radio button, right-aligned.
  DibDC dc(50, 20, RGB(255, 255, 255));
  // Covers only the 50 pixels to the left of the portrait button, where the label is drawn.
  RECT r = {0, 0, 50, 20};
  d.Draw(dc.dc(), &r);
  PixelImage image = dc.Image();
  // The strip x 24..48 holds 24 × 20 = 480 pixels, and at least one of them must not be white.
  EXPECT_GT(24 * 20 - image.Count(RGB(255, 255, 255), RECT{24, 0, 48, 20}, 60), 0);
  // The leftmost 5 columns (5 × 20 = 100 pixels) stay white because the label is right-aligned.
  EXPECT_EQ(100, image.Count(RGB(255, 255, 255), RECT{0, 0, 5, 20}, 60));
  // The last 2 columns (2 × 20 = 40 pixels) stay white: this is the gap before the button.
  EXPECT_EQ(40, image.Count(RGB(255, 255, 255), RECT{48, 0, 50, 20}, 60));
  DestroyWindow(d.GetHWND());
}

TEST(PaperDirection, TheCheckedButtonBecomesTheChoiceAndTheListenerHearsIt) {
  RecordingWindow parent(40, 40, 300, 60);
  RecordingWindow listenerWindow(40, 200, 100, 60);
  combotest::ListenerStandIn listener(listenerWindow.hwnd());
  PaperDirection d(kEmpty, 0, 0, 0, 0);
  // The listener is set before Show because the test expects the check made during Show to reach
  // it.
  d.SetListener(&listener);
  d.Show(parent.hwnd(), kId);
  // The portrait check made at creation is told too.
  EXPECT_EQ(1, ChecksTold(listenerWindow, d.GetHWND()));

  // Checks the landscape radio button directly, as if it had been clicked.
  SendMessageA(d.GetHorizonRadio()->GetHWND(), BM_SETCHECK, 1, 0);
  EXPECT_EQ(d.GetHorizonRadio(), d.GetSelectRadio());
  EXPECT_EQ(2, ChecksTold(listenerWindow, d.GetHWND()));
  // The newest recorded message must be that check, carrying wParam 1.
  const RecordedMessage* last = &listenerWindow.messages().back();
  EXPECT_EQ((UINT)BM_SETCHECK, last->msg);
  EXPECT_EQ(1u, last->wParam);

  // Unchecking reports nothing (the radio button tells checks only) and keeps the choice.
  SendMessageA(d.GetHorizonRadio()->GetHWND(), BM_SETCHECK, 0, 0);
  EXPECT_EQ(d.GetHorizonRadio(), d.GetSelectRadio());
  EXPECT_EQ(2, ChecksTold(listenerWindow, d.GetHWND()));

  // Checking portrait again moves the choice back and adds the third report.
  SendMessageA(d.GetVerticalRadio()->GetHWND(), BM_SETCHECK, 1, 0);
  EXPECT_EQ(d.GetVerticalRadio(), d.GetSelectRadio());
  EXPECT_EQ(3, ChecksTold(listenerWindow, d.GetHWND()));
  DestroyWindow(d.GetHWND());
}

}  // namespace PaperDirection_test
