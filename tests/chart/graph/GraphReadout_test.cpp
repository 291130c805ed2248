// The canvas' read-outs without real input: the nearest price of a bar and its label, the
// line-style texts, the cross cursor's pens, and the look-ahead mouse step's handling of a
// quit message and of a window destroyed under it.
#include "base/VoCompat.h"
#include "graph/GraphGdi.h"
#include "graph/GraphReadout.h"
#include "CursorCanvasRig.h"
#include "PixelReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace GraphReadout_test {

using cursortest::CursorCanvasRig;

namespace {

// One table row holds a bar's four prices, the price m to read out, and the kind and label
// expected for it.
struct NearestCase {
  const char* id;
  double open, high, low, close;
  int m;
  int kind;
  const char* label;
};

// Handles everything the thread has queued, so the next message is the one the test posts.
void Drain() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace

TEST(GraphReadout, NearestPriceAndLabel) {
  // The tie rows fix the order of preference. At 108 the high (110) and the close (106) are both 2
  // away, and the high wins. At 102 the open (100) and the close (104) tie, and the open wins. At
  // 100 the close (104) and the low (96) are both 4 away, and the close wins.
  const NearestCase cases[] = {
      {"close-nearest", 100, 110, 95, 105, 107, kGraphPriceClose, "終値 105.00"},
      {"high-nearest", 100, 110, 95, 105, 109, kGraphPriceHigh, "高値 110.00"},
      {"open-nearest", 100, 110, 95, 105, 102, kGraphPriceOpen, "始値 100.00"},
      {"low-nearest", 100, 110, 95, 105, 90, kGraphPriceLow, "安値 95.00"},
      {"high-ties-close", 100, 110, 95, 106, 108, kGraphPriceHigh, "高値 110.00"},
      {"open-ties-close", 100, 110, 95, 104, 102, kGraphPriceOpen, "始値 100.00"},
      {"close-ties-low-no-open", 120, 130, 96, 104, 100, kGraphPriceClose, "終値 104.00"},
  };
  for (const NearestCase& c : cases) {
    SCOPED_TRACE(c.id);
    KeisenElm bar;
    bar.Open() = KeisenPriceOf(c.open);
    bar.High() = KeisenPriceOf(c.high);
    bar.Low() = KeisenPriceOf(c.low);
    bar.Close() = KeisenPriceOf(c.close);
    int kind = GraphNearestPriceKind(&bar, c.m);
    EXPECT_EQ(kind, c.kind);
    char label[96];
    // The label is the kind's name, a space, and the price with two decimals.
    GraphPriceLabel(&bar, kind, label, sizeof(label));
    EXPECT_STREQ(label, c.label);
  }
}

TEST(GraphReadout, MissingPricesCountAsZero) {
  KeisenElm bar;
  bar.Open() = KeisenPriceOf(100);
  bar.High() = KeisenPriceOf(110);
  bar.Low() = KeisenNoPrice();
  bar.Close() = KeisenPriceOf(105);
  // 3 is nearer to the missing low (0) than to any price.
  EXPECT_EQ(GraphNearestPriceKind(&bar, 3), kGraphPriceLow);
  char label[96];
  GraphPriceLabel(&bar, kGraphPriceLow, label, sizeof(label));
  // A missing price keeps the name and the space but has no number after them.
  EXPECT_STREQ(label, "安値 ");
}

TEST(GraphReadout, LabelStaysInItsBufferAndKeepsWholeCharacters) {
  KeisenElm bar;
  bar.Close() = KeisenPriceOf(12345.5);
  struct {
    size_t size;
    const char* expected;
  } cases[] = {{96, "終値 12345.50"}, {8, "終値 12"}, {4, "終"}, {1, ""}};
  for (const auto& c : cases) {
    char buffer[128];
    // Filling with 'x' lets the check below catch any byte written at or past the given size.
    memset(buffer, 'x', sizeof(buffer));
    GraphPriceLabel(&bar, kGraphPriceClose, buffer, c.size);
    EXPECT_STREQ(buffer, c.expected) << c.size;
    EXPECT_EQ(buffer[c.size], 'x') << "written past " << c.size;
  }
}

TEST(GraphReadout, LineStyleTexts) {
  // The three known texts give styles 1, 2 and 3.
  EXPECT_EQ(GraphLineStyleOfText("―　実線"), 1);
  EXPECT_EQ(GraphLineStyleOfText("…　点線"), 2);
  EXPECT_EQ(GraphLineStyleOfText("－－破線"), 3);
  // Any other text draws solid.
  EXPECT_EQ(GraphLineStyleOfText("実線"), 1);
  EXPECT_EQ(GraphLineStyleOfText(""), 1);
  EXPECT_EQ(GraphLineStyleOfText(nullptr), 1);
}

TEST(GraphReadout, CrossCursorLinesTakeTheCrosshairPen) {
  const COLORREF kPen = RGB(255, 0, 0);
  struct {
    const char* style;
    int minInk, maxInk;  // pen pixels on 100 rows of the vertical line
  } cases[] = {{"―　実線", 100, 100}, {"…　点線", 40, 60}, {"－－破線", 45, 70}, {"ほか", 100, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    CursorCanvasRig rig;
    rig.settei.crosshair.penCr = kPen;
    strcpy(rig.settei.crosshair.lineStyle, c.style);
    rig.canvas->DrawCrossCursor(405, 250, "2024-03-01", "120.00");
    RECT r = {0, 0, CursorCanvasRig::W, CursorCanvasRig::H};
    // The cross is read back from the canvas' memory DC, where DrawCrossCursor paints it.
    PixelImage img = ReadDC(rig.canvas->GetMemHDC(), r);
    RECT column = {405, 350, 406, 450};
    int ink = img.Count(kPen, column);
    EXPECT_GE(ink, c.minInk);
    EXPECT_LE(ink, c.maxInk);
    // This stretch of row 250 also crosses the vertical line at x 405, so only a lower bound is
    // checked.
    RECT row = {320, 250, 420, 251};
    EXPECT_GE(img.Count(kPen, row), c.minInk);
  }
}

TEST(GraphReadout, MouseStepPutsAQuitMessageBack) {
  CursorCanvasRig rig;
  Drain();
  // The quit message waits in the queue ahead of the mouse step, which ends with its flag at 0 and
  // posts the quit back with its exit code, 7, intact.
  PostQuitMessage(7);
  SendMessageA(rig.canvas->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
  EXPECT_EQ(rig.canvas->GetMouseMoveFlag(), 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST(GraphReadout, MouseStepEndsForAWindowDestroyedUnderIt) {
  CursorCanvasRig rig;
  rig.settei.crosshairTool = 1;
  HWND hwnd = rig.canvas->GetHWND();
  Drain();
  // WM_CLOSE is posted, not sent, so the step started by the mouse move dispatches it, and the
  // window is destroyed while the step is still running.
  PostMessageA(hwnd, WM_CLOSE, 0, 0);
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST(GraphReadout, MouseStepDispatchesOtherMessagesAndStops) {
  CursorCanvasRig rig;
  rig.settei.crosshairTool = 1;
  Drain();
  // The step dispatches a message that is not its own, so the host counts it once, and then the
  // step stops.
  PostMessageA(rig.host.hwnd(), WM_COMMAND, 4242, 0);
  SendMessageA(rig.canvas->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
  EXPECT_EQ(rig.host.CountCommands(4242), 1);
  EXPECT_EQ(rig.canvas->GetMouseMoveFlag(), 0);
}

TEST(GraphReadout, MouseStepGoesOnWhenNothingFollows) {
  CursorCanvasRig rig;
  rig.settei.crosshairTool = 1;
  Drain();
  DWORD start = GetTickCount();
  SendMessageA(rig.canvas->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
  // With nothing queued the step carries on and returns well within 2 seconds instead of waiting
  // for input; the unsigned subtraction stays correct if the tick count wraps.
  EXPECT_LT(GetTickCount() - start, 2000u);
  EXPECT_EQ(rig.canvas->GetMouseMoveFlag(), 0);
}

}  // namespace GraphReadout_test
