// The chart panel on a real window: the step drop-down filled from the bars, the price scale,
// slider positions and pitch changes, and the scroll bars mapped to the visible window.
#include "base/VoCompat.h"
#include "graph/GraphPanel.h"
#include "canvas/VoScrollControl2.h"
#include "graph/GraphPlotAreaPanel.h"
#include "input/VoComboBoxX.h"
#include "lists/VoStringList.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "RecordingWindow.h"
#include "base/VoSjis.h"
#include "text/VoDate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace GraphPanel_test {

namespace {

class PanelRig {
 public:
  explicit PanelRig(const char* period) : host(10, 10, 800, 500) {
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
    apli.ChangeCode(code);
    panel = new GraphPanel(const_cast<char*>(""), 0, 0, 0, 0, &apli);
    strcpy(panel->GetSettei()->periodCode, period);
    panel->Show(host.hwnd(), 1);
    MoveWindow(panel->GetHWND(), 0, 0, 800, 500, TRUE);
  }
  ~PanelRig() {
    DestroyWindow(panel->GetHWND());
    delete panel;
  }
  // n bars newest first, every high the given value; the newest is today.
  void Bars(int n, double high) {
    KeisenList* bars = panel->GetSettei()->bars;
    for (int i = 0; i < n; ++i) {
      KeisenElm* e = bars->AddElm(KeisenPriceOf(high - 10), KeisenPriceOf(high), KeisenPriceOf(high - 20),
                                  KeisenPriceOf(high - 5));
      e->SetDate(i == 0 ? panel->GetSettei()->today : "2000-01-03");
    }
  }

  RecordingWindow host;
  ChartApliElement apli;
  GraphPanel* panel;
};

TEST(GraphPanel, StepDropDownFromTheBars) {
  struct Case {
    const char* period;
    double high;
    const char* caption;
    int count;
    int scaleTop;
  } cases[] = {
      {"d", 2999, "200", 15, 4999 / 200 * 200 + 200},
      {"d", 3000, "500", 15, 8000},
      {"w", 59999, "10000", 13, 160000},
      {"m", 17999, "4000", 14, 60000},
      {"y", 3000000, "3000000", 14, 33000000},
      {"d", 0, "5", 15, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.period) + " " + std::to_string(c.high));
    PanelRig rig(c.period);
    if (c.high > 0) rig.Bars(3, c.high);
    rig.panel->InitIchimemoriList();
    EXPECT_STREQ(rig.panel->GetStepCombo()->GetCaption(), c.caption);
    EXPECT_EQ(rig.panel->GetStepCombo()->GetStringList()->GetElmCount(), c.count);
    EXPECT_EQ(rig.panel->GetSettei()->scaleTop, c.scaleTop);
    EXPECT_EQ(rig.panel->GetSettei()->scaleBottom, 0);
    EXPECT_DOUBLE_EQ(rig.panel->GetSettei()->yenPerPixel, atof(c.caption) / 250.0);
  }
}

// A panel built on an earlier day (its record still says yesterday) places the view, when a load
// lands now, on today's bar with the market days ahead of it, as a panel built today would.
TEST(GraphPanel, InitScrollPlacesTheDayItRunsOnNotTheDayThePanelWasBuilt) {
  PanelRig rig("d");
  GraphSettei* s = rig.panel->GetSettei();
  const std::string today = getTodayDate(), yesterday = getYesterdayDate();
  for (int i = 0; i < 500; ++i) {
    const bool future = i < 40;
    KeisenElm* e =
        future ? s->bars->AddElm(KeisenPrice{}, KeisenPrice{}, KeisenPrice{}, KeisenPrice{})
               : s->bars->AddElm(KeisenPriceOf(1224), KeisenPriceOf(1234), KeisenPriceOf(1214), KeisenPriceOf(1229));
    e->SetDate(future ? "2999-01-04" : i == 40 ? today.c_str() : i == 41 ? yesterday.c_str() : "2000-01-03");
  }
  rig.panel->SetScales(19, 5);
  rig.panel->InitIchimemoriList();
  VoStrCopy(s->today, sizeof(s->today), yesterday.c_str());
  rig.panel->InitScroll();
  // 41 bars of 19 pixels fit; today, the 41st bar from the newest, stands 30 bars left of the
  // newest priced bar's place.
  EXPECT_EQ(rig.panel->GetHorizonScroll()->GetMaxRimit(), 500 - 783 / 19);
  EXPECT_EQ(s->firstBar, 500 - 783 / 19 - 40 + 30);
  EXPECT_EQ(std::string(s->today), today);
}

TEST(GraphPanel, InitScrollPlacesSlidersAndShowsTheNewestBars) {
  PanelRig rig("d");
  rig.Bars(500, 1234);
  rig.panel->SetScales(19, 5);
  rig.panel->InitIchimemoriList();
  rig.panel->InitScroll();
  // The handles stand at 0.925 and 0.7 of their 62-pixel travel, to the pixel.
  EXPECT_NEAR(rig.panel->GetHorizonRatio(), 0.925, 1.0 / 62);
  EXPECT_NEAR(rig.panel->GetVerticalRatio(), 0.7, 1.0 / 62);
  GraphSettei* s = rig.panel->GetSettei();
  // Width 800 less the 17-pixel bar: 41 bars of 19 fit. Today, 30 bars short of the end,
  // lies past the maximum: the scroll bar holds the newest bars at the right edge.
  EXPECT_EQ(rig.panel->GetHorizonScroll()->GetMaxRimit(), 500 - 783 / 19);
  EXPECT_EQ(s->firstBar, 500 - 783 / 19);
  // The close of the newest bar (1229) sits in the middle of the canvas.
  int canvasHeight = 500 - 17;
  int y = canvasHeight - static_cast<int>((1229 - s->bottomPrice) / s->yenPerPixel);
  EXPECT_NEAR(y, canvasHeight / 2, 3);
  EXPECT_GT(s->lastBar, s->firstBar);  // the canvas drew

  // The slider commands read the handles: at rest they give back the pitch and scale set.
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, GraphPanel::kHorizonSliderId, 0);
  EXPECT_EQ(s->pitch, 19);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, GraphPanel::kVerticalSliderId, 0);
  EXPECT_EQ(s->vScale, 5);
  // Every pitch and scale the sliders show maps back to itself through the handle's pixels.
  for (int pitch : {2, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}) {
    rig.panel->SetScales(pitch, 5);
    rig.panel->InitScroll();
    SendMessageA(rig.panel->GetHWND(), WM_COMMAND, GraphPanel::kHorizonSliderId, 0);
    EXPECT_EQ(s->pitch, pitch);
  }
  for (int factor : {1, 2, 4, 5, 10}) {
    rig.panel->SetScales(19, factor);
    rig.panel->InitScroll();
    SendMessageA(rig.panel->GetHWND(), WM_COMMAND, GraphPanel::kVerticalSliderId, 0);
    EXPECT_EQ(s->vScale, factor);
  }
  rig.panel->SetScales(19, 5);
  rig.panel->InitIchimemoriList();
  // Slider ratios: 0.07 leaves the pitch; 0.95 gives 21; the vertical 0.6 gives 5.
  rig.panel->ApplyHorizonRatio(0.07, 0);
  EXPECT_EQ(s->pitch, 19);
  rig.panel->ApplyHorizonRatio(0.95, 0);
  EXPECT_EQ(s->pitch, 21);
  EXPECT_EQ(s->prevPitch, 19);
  rig.panel->ApplyVerticalRatio(0.3, 0);
  EXPECT_EQ(s->vScale, 2);
  rig.panel->ApplyVerticalRatio(0.6, 0);
  EXPECT_EQ(s->vScale, 5);
  EXPECT_DOUBLE_EQ(s->yenPerPixel, 0.8);  // step 200 for a highest price of 1234
  EXPECT_DOUBLE_EQ(s->prevYenPerPixel, 2.0);
}

TEST(GraphPanel, ScrollCommandsMoveTheVisibleWindow) {
  PanelRig rig("d");
  rig.Bars(300, 1234);
  rig.panel->InitIchimemoriList();
  rig.panel->InitScroll();
  GraphSettei* s = rig.panel->GetSettei();
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, vo_cmd::kHorizontalBar, 17);
  EXPECT_EQ(s->firstBar, 17);
  int max = rig.panel->GetVerticalScroll()->GetMaxRimit();
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, max - 250);
  // One vertical unit is vertical-scale pixels: 250 units of 5 pixels at 0.8 yen (step 200).
  EXPECT_EQ(s->bottomPrice, 1000);
  // A resize that leaves the position at the new maximum sends the horizontal command again,
  // so the newest bars stay in view.
  rig.panel->GetHorizonScroll()->SetSriderPosition(rig.panel->GetHorizonScroll()->GetMaxRimit());
  s->firstBar = 1;
  MoveWindow(rig.panel->GetHWND(), 0, 0, 800, 480, TRUE);
  EXPECT_EQ(s->firstBar, rig.panel->GetHorizonScroll()->GetMaxRimit());
}

TEST(GraphPanel, BeforeAStepNothingDividesByZero) {
  PanelRig rig("d");
  rig.Bars(50, 1234);
  GraphSettei* s = rig.panel->GetSettei();
  EXPECT_EQ(s->yenPerPixel, 0.0);
  MoveWindow(rig.panel->GetHWND(), 0, 0, 700, 400, TRUE);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 10);
  EXPECT_EQ(s->bottomPrice, 0);
  rig.panel->CenterOnBar(s->bars->GetFirst());
  EXPECT_EQ(s->bottomPrice, 0);
  rig.panel->SetScales(0, -1);  // a stored 0 falls back to 3 and 5
  EXPECT_EQ(s->pitch, 3);
  EXPECT_EQ(s->vScale, 5);
}

TEST(GraphPanel, ChosenStepRescalesAndCentres) {
  PanelRig rig("d");
  rig.Bars(100, 1234);
  rig.panel->InitIchimemoriList();
  rig.panel->InitScroll();
  rig.panel->ApplyStepText("100");
  GraphSettei* s = rig.panel->GetSettei();
  EXPECT_DOUBLE_EQ(s->priceStep, 100);
  EXPECT_DOUBLE_EQ(s->yenPerPixel, 0.4);
  EXPECT_EQ(s->scaleTop, 2300);
  rig.panel->ApplyStepText("");  // not a step: nothing changes
  EXPECT_DOUBLE_EQ(s->priceStep, 100);
}

}  // namespace

}  // namespace GraphPanel_test
