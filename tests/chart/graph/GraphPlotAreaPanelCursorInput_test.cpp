// The canvas' read-outs and in-place editor under the real mouse and keyboard: the cross
// cursor follows the pointer over a clean copy that comes back where it was, the nearest
// price under the pointer picks its kind, the price-range-and-time measurement spans the
// bars between its two points, and Enter in the editor starts a new line.
#include "base/VoCompat.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphReadout.h"
#include "CursorCanvasRig.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"

#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace GraphPlotAreaPanelCursorInput_test {

using cursortest::CursorCanvasRig;

namespace {

const COLORREF kCross = RGB(255, 0, 0);

// Moves along a row into (x, y) in small steps inside one bar's slot, so that whichever move
// the canvas processes reads the same bar and price; then leaves the canvas, which ends a
// look-ahead still waiting.
::testing::AssertionResult PointAt(CursorCanvasRig& rig, int x, int y) {
  InputDriver input(rig.canvas->GetHWND());
  input.StepGap(60);
  for (int dx = 3; dx >= 0; --dx) input.MoveTo(x - dx, y);
  input.Pause(150);
  input.MoveTo(CursorCanvasRig::W + 10, CursorCanvasRig::H + 10).Pause(100);
  if (!input.Run()) return ::testing::AssertionFailure() << input.error();
  PumpMessages(50);
  return ::testing::AssertionSuccess();
}

// A real left click at (x, y) of the canvas.
::testing::AssertionResult ClickAt(CursorCanvasRig& rig, int x, int y) {
  InputDriver input(rig.canvas->GetHWND());
  input.LeftClick(x, y);
  if (!input.Run()) return ::testing::AssertionFailure() << input.error();
  PumpMessages(50);
  return ::testing::AssertionSuccess();
}

PixelImage Canvas(CursorCanvasRig& rig) {
  RECT r = {0, 0, CursorCanvasRig::W, CursorCanvasRig::H};
  return ReadDC(rig.canvas->GetMemHDC(), r);
}

PixelImage Clean(CursorCanvasRig& rig) {
  RECT r = {0, 0, CursorCanvasRig::W, CursorCanvasRig::H};
  return ReadDC(rig.canvas->GetCleanHDC(), r);
}

}  // namespace

TEST(GraphCursorInput, CrossCursorFollowsThePointerOverTheCleanCopy) {
  POINT saved;
  GetCursorPos(&saved);
  CursorCanvasRig rig;
  rig.settei.crosshairTool = 1;
  rig.settei.crosshair.penCr = kCross;
  strcpy(rig.settei.crosshair.lineStyle, "―　実線");
  PixelImage clean = Clean(rig);

  ASSERT_TRUE(PointAt(rig, 406, 200));
  PixelImage first = Canvas(rig);
  // The horizontal line at the pointer's row; the vertical one at the last processed move.
  RECT row = {320, 200, 380, 201};
  EXPECT_EQ(first.Count(kCross, row), 60);
  RECT column = {403, 420, 407, 421};
  EXPECT_EQ(first.Count(kCross, column), 1);
  ASSERT_NE(rig.canvas->GetBarUnderCursor(), nullptr);
  EXPECT_STREQ(rig.canvas->GetBarUnderCursor()->GetDate(), rig.Bar(41)->GetDate());

  ASSERT_TRUE(PointAt(rig, 156, 300));
  PixelImage second = Canvas(rig);
  RECT newRow = {320, 300, 380, 301};
  EXPECT_EQ(second.Count(kCross, newRow), 60);
  EXPECT_STREQ(rig.canvas->GetBarUnderCursor()->GetDate(), rig.Bar(16)->GetDate());
  // Where the first cross was, the chart is back as the clean copy holds it.
  for (int x = 320; x < 380; ++x) EXPECT_EQ(second.At(x, 200), clean.At(x, 200)) << x;
  for (int y = 400; y < 440; ++y) {
    for (int x = 403; x < 407; ++x) EXPECT_EQ(second.At(x, y), clean.At(x, y)) << x << "," << y;
  }
  SetCursorPos(saved.x, saved.y);
}

TEST(GraphCursorInput, NearestPriceUnderThePointer) {
  POINT saved;
  GetCursorPos(&saved);
  struct {
    const char* id;
    int bar;  // slot from the oldest
    double price;
    int kind;
  } cases[] = {
      {"107-close", 21, 107, kGraphPriceClose},
      {"109-high", 22, 109, kGraphPriceHigh},
      {"102.5-open", 23, 102.5, kGraphPriceOpen},
      {"108-high-ties-close-106", 5, 108, kGraphPriceHigh},
  };
  CursorCanvasRig rig;
  rig.Bar(5)->Close() = KeisenPriceOf(106);
  rig.settei.selectTool = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    rig.settei.nearestPrice = -1;
    ASSERT_TRUE(PointAt(rig, (c.bar - 1) * CursorCanvasRig::kPitch + 6, CursorCanvasRig::RowOf(c.price)));
    EXPECT_EQ(rig.settei.nearestPrice, c.kind);
    EXPECT_EQ(rig.canvas->GetBarUnderCursor(), rig.Bar(c.bar));
  }
  SetCursorPos(saved.x, saved.y);
}

TEST(GraphCursorInput, PriceTimeMeasurementSpansBothEndBars) {
  POINT saved;
  GetCursorPos(&saved);
  const COLORREF kMeasure = RGB(0, 0, 255);
  CursorCanvasRig rig;
  rig.settei.priceTimeTool = 1;
  rig.settei.priceTime.penCr = kMeasure;
  strcpy(rig.settei.priceTime.lineStyle, "―　実線");
  // The press on bar 20 at price 100.
  ASSERT_TRUE(ClickAt(rig, 196, CursorCanvasRig::RowOf(100)));
  EXPECT_EQ(rig.settei.toolInProgress, 1);
  ASSERT_TRUE(PointAt(rig, 236, CursorCanvasRig::RowOf(108)));
  PixelImage img = Canvas(rig);
  // The outline from the start slot's centre (+1) to the current slot's centre, between the
  // two prices' rows.
  int top = CursorCanvasRig::RowOf(108);
  int bottom = CursorCanvasRig::RowOf(100);
  RECT leftEdge = {196, top + 5, 197, bottom - 5};
  RECT rightEdge = {235, top + 5, 236, bottom - 5};
  EXPECT_EQ(img.Count(kMeasure, leftEdge), bottom - top - 10);
  EXPECT_EQ(img.Count(kMeasure, rightEdge), bottom - top - 10);
  RECT topEdge = {200, top, 230, top + 1};
  EXPECT_EQ(img.Count(kMeasure, topEdge), 30);
  // The second press ends the measurement and the chart is drawn clean again.
  ASSERT_TRUE(ClickAt(rig, 236, CursorCanvasRig::RowOf(108)));
  EXPECT_EQ(rig.settei.toolInProgress, 0);
  EXPECT_EQ(Canvas(rig).Count(kMeasure, leftEdge), 0);
  SetCursorPos(saved.x, saved.y);
}

TEST(GraphCursorInput, EnterInTheEditorStartsANewLine) {
  POINT saved;
  GetCursorPos(&saved);
  CursorCanvasRig rig;
  GraphPlotEdit* frame = rig.canvas->GetEditor();
  rig.settei.toolInProgress = 1;
  frame->OpenAt(30, 40, "", RGB(0, 0, 0), "ＭＳ Ｐゴシック", 10);
  GraphPlotEditInCanpus* edit = frame->GetEditInCanpus();
  InputDriver input(edit->GetHWND());
  input.LeftClick(50, 30).Key('A').Key(VK_RETURN).Key('B');
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  char text[GraphPlotEditInCanpus::kTextSize];
  edit->ReadText(text, sizeof(text));
  std::string typed(text);
  EXPECT_EQ(SendMessageA(edit->GetHWND(), EM_GETLINECOUNT, 0, 0), 2) << typed;
  EXPECT_TRUE(typed == "a\r\nb" || typed == "a\rb") << typed;
  // The text is still under way: the click into the editor did not drop it.
  EXPECT_EQ(rig.settei.toolInProgress, 1);
  SetFocus(nullptr);
  SetCursorPos(saved.x, saved.y);
}

}  // namespace GraphPlotAreaPanelCursorInput_test
