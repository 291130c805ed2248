// The canvas' drawing passes, read back pixel by pixel from its off-screen bitmap: candles,
// empty days, volume, the price grid with labels and ticks, the date axis, analysis lines and
// the start screen.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/DateList.h"
#include "workspace/KeisenList.h"
#include "PixelReader.h"
#include "RecordingWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace GraphPlotAreaPanel_test {

namespace {

const COLORREF kBack = RGB(252, 252, 252);
const COLORREF kCandlePen = RGB(32, 32, 32);
const COLORREF kGrid = RGB(233, 233, 233);
const COLORREF kVolumePen = RGB(211, 211, 211);
const COLORREF kVolumeBrush = RGB(244, 244, 244);

// A canvas of W x H on a host window, with a loaded code, its own settings and bars.
class CanvasRig {
 public:
  static const int W = 600;
  static const int H = 500;

  CanvasRig() : host(20, 20, W + 40, H + 40) {
    InitGraphSettei(&settei, RGB(0, 139, 139));
    strcpy(settei.periodCode, "d");
    settei.bars = &bars;
    settei.dateList = &dates;
    settei.series = &series;
    CreateWeekDateListUntil(&dates, "2026-12-31");
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
    apli.ChangeCode(code);
    canvas = new GraphPlotAreaPanel(const_cast<char*>(""), 0, 0, W, H, &apli, &settei);
    canvas->Show(host.hwnd(), 1);
  }
  ~CanvasRig() {
    DestroyWindow(canvas->GetHWND());
    delete canvas;
  }

  // Step, vertical scale and bottom price, with the pitch.
  void Scale(double step, int vScale, int bottomPrice, int pitch) {
    settei.vScale = vScale;
    settei.priceStep = step;
    RecomputeGraphScale(&settei);
    settei.bottomPrice = bottomPrice;
    settei.pitch = pitch;
    settei.firstBar = 1;
  }
  // Appends bars oldest first (the list keeps them newest first).
  KeisenElm* AddOldestFirst(const char* date, double o, double h, double l, double c, __int64 volume) {
    KeisenElm* e =
        bars.GetFirst() == nullptr
            ? bars.AddElm(KeisenPriceOf(o), KeisenPriceOf(h), KeisenPriceOf(l), KeisenPriceOf(c))
            : bars.InsertElm(bars.GetFirst(), KeisenPriceOf(o), KeisenPriceOf(h), KeisenPriceOf(l), KeisenPriceOf(c));
    e->SetDate(date);
    e->SetVolume(volume);
    return e;
  }
  PixelImage Draw() {
    canvas->Draw();
    RECT r = {0, 0, W, H};
    return ReadDC(canvas->GetMemHDC(), r);
  }

  RecordingWindow host;
  ChartApliElement apli;
  GraphSettei settei;
  KeisenList bars;
  DateList dates;
  BunsekiGraphListList series;
  GraphPlotAreaPanel* canvas;
};

// Pixels of text (darker than the grid's grey) in r: small fonts are drawn smoothed.
int CountInk(const PixelImage& img, const RECT& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += GetGValue(img.At(x, y)) < 200;
  }
  return n;
}

int CountInRow(const PixelImage& img, COLORREF c, int y, int x0, int x1) {
  RECT r = {x0, y, x1, y + 1};
  return img.Count(c, r);
}

TEST(GraphPlotAreaPanel, CandlesAndEmptyDays) {
  CanvasRig rig;
  rig.Scale(100, 5, 0, 7);  // 0.4 yen per pixel: 100 yen is 250 rows up
  // Oldest first: a doji (open = close = 120), an empty day, a rising and a falling bar.
  rig.AddOldestFirst("2024-04-01", 120, 130, 110, 120, 0);
  KeisenElm* empty = rig.AddOldestFirst("2024-04-02", 0, 0, 0, 0, 0);
  empty->SetEmptyDay(1);
  rig.AddOldestFirst("2024-04-03", 120, 140, 110, 130, 0);
  rig.AddOldestFirst("2024-04-04", 130, 140, 100, 110, 0);
  PixelImage img = rig.Draw();
  const int H = CanvasRig::H;
  int yDoji = H - 300;  // 120 / 0.4
  // The doji is a one-pixel line exactly one pitch wide; its wick crosses it in the middle.
  EXPECT_EQ(CountInRow(img, kCandlePen, yDoji, 0, 7), 7);
  EXPECT_EQ(CountInRow(img, kCandlePen, yDoji - 1, 0, 7), 1);  // only the wick above
  EXPECT_EQ(CountInRow(img, kCandlePen, yDoji + 1, 0, 7), 1);
  // The empty day takes its pitch and draws nothing.
  RECT emptySlot = {7, 0, 14, H - 70};
  EXPECT_EQ(img.Count(kCandlePen, emptySlot), 0);
  // The rising bar from x = 14: white body between the pen's edges, wick from 140 to 110.
  EXPECT_TRUE(SameColour(kCandlePen, img.At(14, H - 310)));  // left edge
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), img.At(16, H - 310)));
  EXPECT_TRUE(SameColour(kCandlePen, img.At(14 + 3, H - 345)));  // wick above the body
  // The falling bar from x = 21: a dark body.
  EXPECT_TRUE(SameColour(RGB(24, 24, 24), img.At(23, H - 300)));
  EXPECT_EQ(rig.settei.lastBar, 5);  // one past the newest bar: the bars ended first
}

TEST(GraphPlotAreaPanel, VolumeBarsScaleTo150Rows) {
  struct Case {
    const char* id;
    __int64 largest;
    __int64 other;
    int otherRows;  // height of the second bar; -1 for no volume drawn at all
  } cases[] = {
      {"largest-30000", 30000, 15000, 75},
      {"largest-below-150", 149, 100, -1},
      {"largest-150", 150, 75, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CanvasRig rig;
    rig.Scale(100, 5, 0, 9);
    // Prices far above the volume rows, so that candles do not cover them.
    rig.AddOldestFirst("2024-04-01", 150, 150, 150, 150, c.largest);
    rig.AddOldestFirst("2024-04-03", 150, 150, 150, 150, c.other);
    PixelImage img = rig.Draw();
    const int H = CanvasRig::H;
    RECT volumeArea = {0, H - 160, 18, H - 12};
    if (c.otherRows < 0) {
      EXPECT_EQ(img.Count(kVolumeBrush, volumeArea), 0);
      EXPECT_EQ(img.Count(kVolumePen, volumeArea), 0);
      continue;
    }
    const int x = 9 + 4;                                              // inside the second bar's slot
    EXPECT_TRUE(SameColour(kVolumePen, img.At(x, H - c.otherRows)));  // top edge
    EXPECT_TRUE(SameColour(kVolumeBrush, img.At(x, H - c.otherRows + 1)));
    EXPECT_TRUE(SameColour(kBack, img.At(x, H - c.otherRows - 1)));
    EXPECT_TRUE(SameColour(kVolumePen, img.At(4, H - 150)));  // the largest is 150 rows high
  }
}

TEST(GraphPlotAreaPanel, SplitMarkerOnItsBar) {
  CanvasRig rig;
  rig.Scale(100, 5, 0, 9);
  rig.AddOldestFirst("2024-04-01", 150, 150, 150, 150, 100);
  rig.AddOldestFirst("2024-04-03", 150, 150, 150, 150, 30000)->SetSplitRatio("2");
  PixelImage img = rig.Draw();
  const int H = CanvasRig::H;
  // A filled triangle in the marker colour just above the bottom of the split bar's slot.
  RECT marker = {9, H - 10, 18, H};
  EXPECT_GT(img.Count(RGB(56, 56, 56), marker), 20);
  RECT plain = {0, H - 10, 9, H};
  EXPECT_EQ(img.Count(RGB(56, 56, 56), plain), 0);
}

TEST(GraphPlotAreaPanel, PriceGridLabelsAndTicks) {
  struct Case {
    const char* id;
    int vScale;
    int rowsPerStep;
    int longTickRow;   // rows above the bottom of the 10-pixel tick of bottom + 20
    int shortTickRow;  // of a 5-pixel tick
  } cases[] = {
      {"scale-5", 5, 250, 50, 25},     // 0.4 yen per pixel: 1020 and 1010
      {"scale-10", 10, 500, 100, 25},  // 0.2: 1020 and 1005
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CanvasRig rig;
    rig.Scale(100, c.vScale, 1000, 5);
    rig.AddOldestFirst("2024-04-01", 5000, 5000, 5000, 5000, 0);  // off the top
    PixelImage img = rig.Draw();
    const int W = CanvasRig::W, H = CanvasRig::H;
    if (c.rowsPerStep < H) {
      int y = H - c.rowsPerStep;  // 1100
      EXPECT_EQ(CountInRow(img, kGrid, y, 100, W), W - 100) << "grid line of 1100";
      // "1100" right-aligned just below its line, ending 10 pixels before the right edge.
      RECT label = {W - 60, y + 2, W - 10, y + 12};
      EXPECT_GT(img.Count(RGB(56, 56, 56), label, 60), 5);
      RECT afterLabel = {W - 9, y + 2, W, y + 12};
      EXPECT_EQ(img.Count(RGB(56, 56, 56), afterLabel, 60), 0);
    }
    int longRow = H - c.longTickRow;
    EXPECT_EQ(CountInRow(img, kGrid, longRow, W - 10, W), 10);
    EXPECT_TRUE(SameColour(kBack, img.At(W - 11, longRow)));
    int shortRow = H - c.shortTickRow;
    EXPECT_EQ(CountInRow(img, kGrid, shortRow, W - 5, W), 5);
    EXPECT_TRUE(SameColour(kBack, img.At(W - 6, shortRow)));
    // A row between graduations carries nothing.
    EXPECT_TRUE(SameColour(kBack, img.At(W - 1, H - 1)));
  }
}

TEST(GraphPlotAreaPanel, DailyDateAxisMarksMonthsAndWeeks) {
  CanvasRig rig;
  rig.Scale(100, 5, 0, 10);
  const char* days[] = {"2024-03-27", "2024-03-28", "2024-03-29", "2024-04-01", "2024-04-02", "2024-04-03"};
  for (const char* d : days) rig.AddOldestFirst(d, 4000, 4000, 4000, 4000, 0);
  PixelImage img = rig.Draw();
  const int H = CanvasRig::H;
  // The month changes at the fourth bar (x = 30): a line over the whole height.
  EXPECT_TRUE(SameColour(kGrid, img.At(30, 5)));
  EXPECT_TRUE(SameColour(kGrid, img.At(30, H / 2 + 7)));
  EXPECT_TRUE(SameColour(kBack, img.At(20, 5)));
  // A new week starts at 2024-04-01 as well: a tick with its day "01" in the small row.
  RECT dayLabel = {31, H - 21, 61, H - 1};
  EXPECT_GT(CountInk(img, dayLabel), 3);
  RECT noDayLabel = {1, H - 21, 29, H - 1};
  EXPECT_EQ(CountInk(img, noDayLabel), 0);
  // The ended month "03" is centred between the left edge and the line in the middle row.
  RECT monthLabel = {1, H - 41, 30, H - 21};
  EXPECT_GT(CountInk(img, monthLabel), 3);
}

TEST(GraphPlotAreaPanel, LongerPeriodsMarkYearsOnTheirAxis) {
  struct Case {
    const char* period;
    std::vector<const char*> dates;  // oldest first, one pitch (10) apart
    std::vector<int> fullLines;      // x of the lines over the whole height
    std::vector<int> noLines;
  } cases[] = {
      // Weekly: a line where the year changes.
      {"w", {"2023-12-18", "2023-12-25", "2024-01-01", "2024-01-08"}, {20}, {10, 30}},
      // Monthly: a line only for years divisible by 5.
      {"m", {"2024-11-01", "2024-12-02", "2025-01-06", "2025-02-03"}, {20}, {10, 30}},
      {"m", {"2023-11-01", "2023-12-01", "2024-01-04", "2024-02-01"}, {}, {10, 20, 30}},
      // Yearly: a line at every year divisible by 10.
      {"y", {"2018-01-04", "2019-01-04", "2020-01-06", "2021-01-04"}, {20}, {0, 10, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.period) + " " + c.dates.front());
    CanvasRig rig;
    strcpy(rig.settei.periodCode, c.period);
    rig.Scale(100, 5, 0, 10);
    for (const char* d : c.dates) rig.AddOldestFirst(d, 4000, 4000, 4000, 4000, 0);
    PixelImage img = rig.Draw();
    for (int x : c.fullLines) EXPECT_TRUE(SameColour(kGrid, img.At(x, 5))) << x;
    for (int x : c.noLines) EXPECT_TRUE(SameColour(kBack, img.At(x, 5))) << x;
  }
}

TEST(GraphPlotAreaPanel, QuickPassLeavesOutTheVolume) {
  CanvasRig rig;
  rig.Scale(100, 5, 0, 9);
  rig.AddOldestFirst("2024-04-01", 150, 160, 140, 155, 30000);
  rig.AddOldestFirst("2024-04-03", 150, 160, 140, 155, 15000);
  rig.canvas->DrawQuick();
  RECT all = {0, 0, CanvasRig::W, CanvasRig::H};
  PixelImage quick = ReadDC(rig.canvas->GetMemHDC(), all);
  EXPECT_EQ(quick.Count(kVolumeBrush), 0);
  EXPECT_GT(quick.Count(kCandlePen), 10);
  EXPECT_EQ(rig.canvas->GetCleanValid(), 1);
  // The clean copy holds the same picture.
  PixelImage clean = ReadDC(rig.canvas->GetCleanHDC(), all);
  EXPECT_EQ(clean.Count(kCandlePen), quick.Count(kCandlePen));
  PixelImage full = rig.Draw();
  EXPECT_GT(full.Count(kVolumeBrush), 100);
}

TEST(GraphPlotAreaPanel, AnalysisLineBridgesZeroValues) {
  CanvasRig rig;
  rig.Scale(100, 5, 0, 10);
  BunsekiList defs;
  BunsekiElement* d = defs.CreateElm();
  d->SetName("線");
  d->SetShown(1);
  d->SetColour(RGB(255, 0, 0));
  d->SetWidth(1);
  d->SetLineStyle(0);
  for (const char* day : {"2024-04-01", "2024-04-02", "2024-04-03"}) rig.AddOldestFirst(day, 4000, 4000, 4000, 4000, 0);
  CreateBunsekiGraphList(&rig.bars, &defs, &rig.series);
  BunsekiGraphList* s = static_cast<BunsekiGraphList*>(rig.series.GetFirstElement());
  ASSERT_NE(s, nullptr);
  // Newest first: 100, 0 (no point), 100.
  BunsekiGraphElement* e = s->GetFirst();
  e->SetValueText("100.00");
  static_cast<BunsekiGraphElement*>(e->GetNextElement())->SetValueText("0.00");
  static_cast<BunsekiGraphElement*>(e->GetNextElement()->GetNextElement())->SetValueText("100.00");
  PixelImage img = rig.Draw();
  const int y = CanvasRig::H - 250;
  // From the oldest point (x = 5) across the zero bar to the newest (x = 25).
  EXPECT_EQ(CountInRow(img, RGB(255, 0, 0), y, 5, 25), 20);
  EXPECT_EQ(CountInRow(img, RGB(255, 0, 0), y, 0, 5), 0);
}

TEST(GraphPlotAreaPanel, StartScreenWithoutACode) {
  CanvasRig rig;
  rig.apli.ChangeCode(nullptr);
  rig.apli.SetStartIcon(LoadIcon(nullptr, IDI_APPLICATION));
  rig.apli.SetStartText("株価データを読み込んでください");
  rig.Scale(100, 5, 0, 7);
  rig.AddOldestFirst("2024-04-01", 120, 130, 110, 120, 30000);
  PixelImage img = rig.Draw();
  const int W = CanvasRig::W, H = CanvasRig::H;
  const COLORREF white = RGB(255, 255, 255);
  RECT picture = {W / 2 - 250, H / 2 - 50, W / 2 + 250, H / 2 + 50};
  int notWhite = 0;
  for (int y = picture.top; y < picture.bottom; ++y) {
    for (int x = picture.left; x < picture.right; ++x) notWhite += img.At(x, y) != white;
  }
  EXPECT_GT(notWhite, 1000);
  // Around the picture only white, apart from the text at the bottom.
  RECT above = {0, 0, W, H / 2 - 50};
  EXPECT_EQ(img.Count(white, above), W * (H / 2 - 50));
  RECT leftOf = {0, H / 2 - 50, W / 2 - 250, H / 2 + 50};
  EXPECT_EQ(img.Count(white, leftOf), (W / 2 - 250) * 100);
  // The text in grey with its last line 10 pixels above the bottom edge.
  RECT text = {10, H - 40, W - 10, H - 10};
  EXPECT_GT(img.Count(RGB(138, 138, 138), text, 40), 5);
  RECT belowText = {0, H - 9, W, H};
  EXPECT_EQ(img.Count(white, belowText), W * 9);
  // No candle or volume was drawn over the start screen.
  EXPECT_EQ(img.Count(kCandlePen), 0);
}

}  // namespace

}  // namespace GraphPlotAreaPanel_test
