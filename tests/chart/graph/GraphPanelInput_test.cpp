// The chart panel resized by the real pointer on its owner's size bar: a daily chart scrolled to
// its newest bars keeps them in view when the window gets narrower.
#include "base/VoCompat.h"
#include "graph/GraphPanel.h"
#include "canvas/VoScrollControl2.h"
#include "frame/VoSizeBar.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ScreenAnchor.h"

#include <gtest/gtest.h>

namespace {
char kEmpty[] = "";
const int kEdge = 3;

// A frameless owner whose right edge is a size bar; the chart fills the rest and follows every
// size the owner takes.
struct ChartOwner {
  RecordingWindow window;
  VoRightSizeBar right{kEmpty, 0, 0, 0, 0};
  ChartApliElement apli;
  GraphPanel* panel = nullptr;

  ChartOwner(int x, int y, int w, int h) : window(x, y, w, h, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN) {
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
    apli.ChangeCode(code);
    panel = new GraphPanel(kEmpty, 0, 0, 0, 0, &apli);
    strcpy(panel->GetSettei()->periodCode, "d");
    panel->Show(window.hwnd(), 10);
    right.SetLeft(w - kEdge), right.SetTop(0), right.SetWidth(kEdge), right.SetHeight(h);
    right.Show(window.hwnd(), 11);
    window.SetHandler([this](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT*) {
      if (msg == WM_SIZE) {
        int width = LOWORD(lParam), height = HIWORD(lParam);
        MoveWindow(panel->GetHWND(), 0, 0, width - kEdge, height, TRUE);
        MoveWindow(right.GetHWND(), width - kEdge, 0, kEdge, height, TRUE);
      }
      return false;
    });
    MoveWindow(panel->GetHWND(), 0, 0, w - kEdge, h, TRUE);
  }
  ~ChartOwner() {
    window.SetHandler(nullptr);
    DestroyWindow(right.GetHWND());
    DestroyWindow(panel->GetHWND());
    delete panel;
  }
  // n priced bars, newest first; the newest is today.
  void Bars(int n) {
    KeisenList* bars = panel->GetSettei()->bars;
    for (int i = 0; i < n; ++i) {
      KeisenElm* e = bars->AddElm(KeisenPriceOf(1224), KeisenPriceOf(1234), KeisenPriceOf(1214), KeisenPriceOf(1229));
      e->SetDate(i == 0 ? panel->GetSettei()->today : "2000-01-03");
    }
    panel->InitIchimemoriList();
    panel->InitScroll();
  }
};
}  // namespace

TEST(GraphPanelInput, NarrowingAChartAtItsNewestBarsKeepsThemInView) {
  SetCursorPos(1000, 900);
  ScreenAnchor anchor;
  ChartOwner owner(100, 100, 800, 500);
  owner.Bars(400);
  VoScrollControl2* scroll = owner.panel->GetHorizonScroll();
  GraphSettei* s = owner.panel->GetSettei();
  // Scrolled to the newest bars, as a load leaves a chart.
  scroll->SetSriderPosition(scroll->GetMaxRimit());
  SendMessageA(owner.panel->GetHWND(), WM_COMMAND, GraphPanel::kHorizonScrollId, scroll->GetSriderPosition());
  const int wideMax = scroll->GetMaxRimit();
  ASSERT_GT(wideMax, 0);
  ASSERT_EQ(s->firstBar, wideMax);

  // The size bar's middle is at screen x 898; dragged 200 pixels to the left.
  InputDriver input(anchor.window.hwnd());
  input.StepGap(40);
  input.MoveTo(898, 350).LeftDown().MoveTo(800, 350).MoveTo(698, 350).Pause(60).LeftUp();
  input.MoveTo(1000, 900).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(100);

  RECT r = WindowRect(owner.window.hwnd());
  ASSERT_LT(r.right - r.left, 650) << "the drag did not resize the owner";
  const int narrowMax = scroll->GetMaxRimit();
  EXPECT_GT(narrowMax, wideMax) << "fewer bars fit: the first bar of the newest page is a later one";
  EXPECT_EQ(scroll->GetSriderPosition(), narrowMax);
  EXPECT_EQ(s->firstBar, narrowMax) << "the chart still starts where the wider one did";
  SetCursorPos(0, 0);
}
