// The chart panel resized by the real pointer on its window's size bar: a chart that shows its
// newest bars still shows them after the window narrows or widens.
#include "base/VoCompat.h"
#include "graph/GraphPanel.h"
#include "canvas/VoScrollControl2.h"
#include "frame/VoSizeBar.h"
#include "graph/GraphPlotAreaPanel.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ScreenAnchor.h"

#include <gtest/gtest.h>

#include <cstring>

namespace GraphPanelInput_test {

namespace {
// A writable empty caption, since the bar and panel constructors take a non-const char pointer.
char kEmpty[] = "";
// Width in pixels of the size bar; the panel always gets the client width less this many columns.
const int kEdge = 3;

// A frameless window whose right edge is a size bar, and the daily chart filling the rest.
struct SizedChart {
  // A frameless popup at screen x 300 and 800 wide, so its right edge is at 1100 and the bar
  // covers screen columns 1097 to 1099, where the press at 1098 lands.
  RecordingWindow window{300, 200, 800, 400, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN};
  VoRightSizeBar bar{kEmpty, 0, 0, 0, 0};
  ChartApliElement apli;
  GraphPanel* panel = nullptr;

  SizedChart() {
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
    apli.ChangeCode(code);
    panel = new GraphPanel(kEmpty, 0, 0, 0, 0, &apli);
    strcpy(panel->GetSettei()->periodCode, "d");
    panel->Show(window.hwnd(), 1);
    bar.SetLeft(800 - kEdge), bar.SetTop(0), bar.SetWidth(kEdge), bar.SetHeight(400);
    bar.Show(window.hwnd(), 2);
    // Each WM_SIZE lays the panel and the bar out again over the new client width, and the handler
    // returns false in every case; it does nothing while the panel has no window.
    window.SetHandler([this](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
      if (msg != WM_SIZE || panel->GetHWND() == nullptr) return false;
      RECT c;
      GetClientRect(hwnd, &c);
      MoveWindow(panel->GetHWND(), 0, 0, c.right - kEdge, c.bottom, TRUE);
      MoveWindow(bar.GetHWND(), c.right - kEdge, 0, kEdge, c.bottom, TRUE);
      return false;
    });
    // The panel was shown with no size, so it is sized here to 797 by 400 before any bars or
    // scroll range exist.
    MoveWindow(panel->GetHWND(), 0, 0, 800 - kEdge, 400, TRUE);
    KeisenList* bars = panel->GetSettei()->bars;
    for (int i = 0; i < 500; ++i) {
      KeisenElm* e = bars->AddElm(KeisenPriceOf(1224), KeisenPriceOf(1234), KeisenPriceOf(1214), KeisenPriceOf(1229));
      e->SetDate(i == 0 ? panel->GetSettei()->today : "2000-01-03");
    }
    panel->SetScales(19, 5);
    panel->InitIchimemoriList();
    // InitScroll runs after the bars and scales are in, so the scroll maximum is computed from 500
    // bars at pitch 19.
    panel->InitScroll();
  }
  ~SizedChart() {
    // The handler is cleared first because its lambda captures this and reads panel, which is
    // deleted below.
    window.SetHandler(nullptr);
    DestroyWindow(bar.GetHWND());
    DestroyWindow(panel->GetHWND());
    delete panel;
  }
  int VisibleBars() {
    RECT r;
    GetClientRect(panel->GetHWND(), &r);
    // 17 pixels go to the scroll bar: the starting 797-pixel panel gives (797 - 17) / 19 = 41
    // bars.
    return (r.right - 17) / 19;
  }
};

TEST(GraphPanelInput, ResizedAtTheNewestBarsTheChartKeepsShowingThem) {
  struct Case {
    const char* id;
    int fromX;  // screen x of the press on the right size bar
    int toX;
  };
  const Case cases[] = {{"narrower", 1098, 900}, {"wider", 1098, 1250}};
  // The input driver is bound to the anchor's window, and the case coordinates are screen ones.
  ScreenAnchor anchor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The pointer is parked below the window, which spans screen rows 200 to 600, before the chart
    // is built.
    SetCursorPos(1000, 900);
    SizedChart chart;
    GraphSettei* s = chart.panel->GetSettei();
    ASSERT_EQ(s->firstBar, chart.panel->GetHorizonScroll()->GetMaxRimit()) << "the newest bars in view";
    InputDriver input(anchor.window.hwnd());
    input.StepGap(40);
    // Press on the bar, pass through the midpoint, reach the target and pause before the release.
    input.MoveTo(c.fromX, 400).LeftDown().MoveTo((c.fromX + c.toX) / 2, 400).MoveTo(c.toX, 400).Pause(60);
    input.LeftUp().Pause(60).MoveTo(1000, 900).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(100);
    RECT w = WindowRect(chart.window.hwnd());
    // With a popup's window edge equal to its client edge, the right edge should sit within 2
    // pixels of the release x.
    ASSERT_NEAR(w.right, c.toX, 2) << "the window took the new width";
    const int max = chart.panel->GetHorizonScroll()->GetMaxRimit();
    // Narrower: a 597-pixel panel gives 580 / 19 = 30 bars, so 470; wider: 947 gives 930 / 19 =
    // 48, so 452.
    EXPECT_EQ(max, 500 - chart.VisibleBars());
    EXPECT_EQ(chart.panel->GetHorizonScroll()->GetSriderPosition(), max);
    EXPECT_EQ(s->firstBar, max) << "the first bar drawn follows the bar";
  }
  // The pointer is moved to the screen corner after both cases.
  SetCursorPos(0, 0);
}

}  // namespace

}  // namespace GraphPanelInput_test
