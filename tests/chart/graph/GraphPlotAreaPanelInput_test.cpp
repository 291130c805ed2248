// The drawing tools with the real mouse on the demonstration chart of a generated code: a line
// pressed, dragged and released, then one of its ends dragged with the selection tool; a day
// count clicked, moved three bars to the right and clicked again.
#include "base/VoCompat.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphSettei.h"
#include "graph/HomePanel.h"
#include "window/VoControl.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "ChartTestData.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "workspace/ChartCommands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace GraphPlotAreaPanelInput_test {

namespace {

// A writable empty caption for the VoControl and HomePanel constructors.
char kNoCaption[] = "";

// Wraps an existing window handle as a VoControl so the canvas's notifications go to the recording
// host; Show does nothing, so no second window is made.
class ListenerStandIn : public VoControl {
 public:
  explicit ListenerStandIn(HWND hwnd) : VoControl(kNoCaption, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

// The daily chart of a generated code in the home workspace, the host window as listener.
class DemoChart {
 public:
  // Members are built in declaration order: temp directory, host window, the listener on the
  // host's handle, then the application element.
  DemoChart() : dir("chartinput"), host(10, 10, 1000, 600), listener(host.hwnd()) {
    GetCursorPos(&savedCursor);
    // WM_COMMAND is recorded so CountCommands can count the chart notifications.
    host.Record(WM_COMMAND);
    EXPECT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
    EXPECT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    EXPECT_EQ(apli.OpenScaleDb(), SQLITE_OK);
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証プライム", "7203.T");
    // 400 daily prices ending on the latest weekday; the writer must report all 400 rows stored.
    EXPECT_EQ(charttest::WritePriceHistory(&apli, "7203", 400, charttest::LatestWeekday(), 2500, 7), 400);
    home = new HomePanel(kNoCaption, 0, 0, 1000, 600, &apli);
    home->Show(host.hwnd(), 1);
    MoveWindow(home->GetHWND(), 0, 0, 1000, 600, TRUE);
    apli.ChangeCode(code);
    // The bars arrive through messages, so the constructor pumps until the first chart's list
    // holds a bar, for at most 5000.
    home->ReadKeisenData();
    EXPECT_TRUE(PumpUntil([&] { return settei()->bars != nullptr && settei()->bars->GetFirst() != nullptr; }, 5000));
    // The listener is set after the load, so only commands from the tests' own input are counted;
    // Draw gives the bars their places before any hit test.
    canvas()->SetListener(&listener);
    canvas()->Draw();
  }
  ~DemoChart() {
    DestroyWindow(home->GetHWND());
    delete home;
    SetCursorPos(savedCursor.x, savedCursor.y);
  }
  GraphPlotAreaPanel* canvas() { return home->GetChart(0)->GetCanvas(); }
  GraphSettei* settei() { return home->GetChart(0)->GetSettei(); }
  // Maps a canvas x to the bar drawn there from the current pitch and first bar; the tests check
  // it for null.
  KeisenElm* BarAt(int x) { return GetNthKeisenElm(x, settei()->pitch, settei()->firstBar, settei()->bars); }
  RECT Client() {
    RECT r;
    GetClientRect(canvas()->GetHWND(), &r);
    return r;
  }
  // Pumps only when VO_DEMO_HOLD_MS is set, for that many milliseconds, so the result can be
  // watched.
  void Hold() {
    const char* hold = getenv("VO_DEMO_HOLD_MS");
    if (hold != nullptr) PumpMessages(static_cast<DWORD>(atoi(hold)));
  }

  POINT savedCursor;
  ScopedTempDir dir;
  RecordingWindow host;
  ListenerStandIn listener;
  ChartApliElement apli;
  HomePanel* home;
};

TEST(GraphPlotAreaPanelInput, LineToolPressDragReleaseThenOneEndDragged) {
  DemoChart demo;
  GraphSettei* s = demo.settei();
  RECT r = demo.Client();
  const int xa = r.right / 4, ya = r.bottom / 2;
  const int xb = r.right / 2, yb = r.bottom / 3;
  KeisenElm* barA = demo.BarAt(xa);
  KeisenElm* barB = demo.BarAt(xb);
  ASSERT_NE(barA, nullptr);
  ASSERT_NE(barB, nullptr);
  s->lineTool = 1;
  {
    InputDriver input(demo.canvas()->GetHWND());
    // A press, two moves and a release at b make one line in a single drag.
    input.MoveTo(xa, ya).LeftDown().MoveTo(xa + 20, ya - 10).MoveTo(xb - 30, yb + 10).MoveTo(xb, yb).LeftUp();
    ASSERT_TRUE(input.Run()) << input.error();
  }
  GraphDrawList* list = demo.canvas()->GetGraphDrawList();
  ASSERT_EQ(list->GetCount(), 1);
  LineElm* line = dynamic_cast<LineElm*>(list->First());
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line->date, barA->GetDate());
  EXPECT_STREQ(line->endDate, barB->GetDate());
  // Its ends sit on the pressed and released rows, so on those prices.
  EXPECT_EQ(line->startY, ya);
  EXPECT_EQ(line->endY, yb);
  EXPECT_EQ(s->toolInProgress, 0);
  // The finished line is reported exactly once to the host.
  EXPECT_EQ(demo.host.CountCommands(chart_cmd::kObjectCreated), 1);

  // The selection tool drags the end alone.
  s->lineTool = 0;
  s->selectTool = 1;
  // The start is kept to show the end drag leaves it alone.
  const int startX = line->startX, startY = line->startY;
  const int xc = 3 * r.right / 4, yc = 2 * r.bottom / 3;
  KeisenElm* barC = demo.BarAt(xc);
  ASSERT_NE(barC, nullptr);
  {
    InputDriver input(demo.canvas()->GetHWND());
    // The pointer comes 6 pixels from the left onto the end so the end is under the pointer before
    // the press.
    input.MoveTo(line->endX - 6, line->endY).MoveTo(line->endX, line->endY).LeftDown();
    input.MoveTo(line->endX + 25, line->endY + 10).MoveTo(xc - 20, yc).MoveTo(xc, yc).LeftUp();
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_STREQ(line->date, barA->GetDate());
  EXPECT_EQ(line->startX, startX);
  EXPECT_EQ(line->startY, startY);
  EXPECT_STREQ(line->endDate, barC->GetDate());
  EXPECT_EQ(line->endY, yc);
  EXPECT_EQ(list->GetCount(), 1);
  // A relocation is reported at least once for the drag.
  EXPECT_GE(demo.host.CountCommands(chart_cmd::kObjectRelocated), 1);
  // The canvas released its mouse capture once the button went up.
  EXPECT_EQ(GetCapture(), nullptr);
  demo.Hold();
}

TEST(GraphPlotAreaPanelInput, DayCountMovedThreeBarsRightShowsFour) {
  DemoChart demo;
  GraphSettei* s = demo.settei();
  RECT r = demo.Client();
  const int pitch = s->pitch;
  // x is snapped to the middle of a slot: with a right of 1000 and pitch 10, 333 / 10 * 10 + 5 =
  // 335.
  const int x = (r.right / 3) / pitch * pitch + pitch / 2, y = r.bottom / 2;
  s->dayCountTool = 1;
  {
    InputDriver input(demo.canvas()->GetHWND());
    // The first click starts the count, three one-pitch moves follow, and the second click ends
    // three bars right.
    input.MoveTo(x, y).LeftClick(x, y).MoveTo(x + pitch, y).MoveTo(x + 2 * pitch, y + 3).MoveTo(x + 3 * pitch, y);
    input.LeftClick(x + 3 * pitch, y);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  GraphDrawList* list = demo.canvas()->GetGraphDrawList();
  ASSERT_EQ(list->GetCount(), 1);
  RangeTimeElm* count = dynamic_cast<RangeTimeElm*>(list->First());
  ASSERT_NE(count, nullptr);
  // Both end bars are counted, so three bars to the right gives 4.
  EXPECT_STREQ(count->dayCount, "4");
  EXPECT_STREQ(count->date, demo.BarAt(x)->GetDate());
  EXPECT_EQ(count->width, 3 * pitch);
  EXPECT_EQ(s->toolInProgress, 0);
  EXPECT_EQ(demo.host.CountCommands(chart_cmd::kObjectCreated), 1);
  demo.Hold();
}

TEST(GraphPlotAreaPanelInput, PriceTimeMeasurementIsDrawnAndStoresNothing) {
  DemoChart demo;
  GraphSettei* s = demo.settei();
  s->priceTime.penCr = RGB(255, 0, 255);  // a colour the chart itself never uses
  RECT r = demo.Client();
  const int pitch = s->pitch;
  const int x = r.right / 3, y = r.bottom / 2;
  s->priceTimeTool = 1;
  {
    InputDriver input(demo.canvas()->GetHWND());
    // One click starts the measurement and two diagonal moves stretch it; no second click yet, so
    // the tool stays in progress.
    input.MoveTo(x, y).LeftClick(x, y).MoveTo(x + 4 * pitch, y - 40).MoveTo(x + 8 * pitch, y - 80);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_EQ(s->toolInProgress, 1);
  RECT all = r;
  PixelImage img = ReadDC(demo.canvas()->GetMemHDC(), all);
  // The top and bottom edges alone are each about 8 pitches long, so more than twice that many
  // pixels carry the colour.
  EXPECT_GT(img.Count(RGB(255, 0, 255)), 2 * 8 * pitch);  // the rectangle's outline
  demo.Hold();
  {
    InputDriver input(demo.canvas()->GetHWND());
    // The second click ends the measurement; it leaves neither pixels nor an object behind.
    input.LeftClick(x + 8 * pitch, y - 80);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_EQ(s->toolInProgress, 0);
  img = ReadDC(demo.canvas()->GetMemHDC(), all);
  EXPECT_EQ(img.Count(RGB(255, 0, 255)), 0);
  EXPECT_EQ(demo.canvas()->GetGraphDrawList()->GetCount(), 0);
}

TEST(GraphPlotAreaPanelInput, NearTheLeftEdgeADayCountScrollsAndALineDoesNot) {
  struct Case {
    const char* id;
    // A pointer to the GraphSettei member that switches the tool on, so one loop covers both
    // tools.
    int GraphSettei::*tool;
    bool scrolls;
  } cases[] = {{"day-count", &GraphSettei::dayCountTool, true}, {"line", &GraphSettei::lineTool, false}};
  for (const Case& c : cases) {
    DemoChart demo;
    GraphSettei* s = demo.settei();
    RECT r = demo.Client();
    const int y = r.bottom / 2;
    s->*c.tool = 1;
    const int firstBar = s->firstBar;
    {
      InputDriver input(demo.canvas()->GetHWND());
      // The click at 200 starts the object, and the pointer then wanders between 10 and 15 pixels
      // from the left edge.
      input.MoveTo(200, y).LeftClick(200, y).MoveTo(60, y).MoveTo(20, y).MoveTo(15, y + 2).MoveTo(10, y);
      input.MoveTo(12, y - 2).MoveTo(14, y);
      ASSERT_TRUE(input.Run()) << input.error();
    }
    // Only the day count pulls the view back to older bars, lowering the first bar drawn.
    if (c.scrolls) {
      EXPECT_LT(s->firstBar, firstBar) << c.id;
    } else {
      EXPECT_EQ(s->firstBar, firstBar) << c.id;
    }
    {
      InputDriver input(demo.canvas()->GetHWND());
      input.LeftClick(14, y);
      ASSERT_TRUE(input.Run()) << input.error();
    }
    EXPECT_EQ(s->toolInProgress, 0) << c.id;
    // Each case leaves exactly one created object, scrolled or not.
    EXPECT_EQ(demo.host.CountCommands(chart_cmd::kObjectCreated), 1) << c.id;
  }
}

}  // namespace

}  // namespace GraphPlotAreaPanelInput_test
