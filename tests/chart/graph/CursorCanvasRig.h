// A plot canvas on a host window with a loaded code, its own settings record and a row of
// equal bars (open 100, high 110, low 95, close 105) at pitch 10; 0.1 yen per pixel from a
// bottom price of 90, so the price p sits at row H - (p - 90) * 10.
#pragma once
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/DateList.h"
#include "workspace/KeisenList.h"
#include "RecordingWindow.h"

#include <cstdio>
#include <cstring>

namespace cursortest {

class CursorCanvasRig {
 public:
  static const int W = 600;
  static const int H = 500;
  static const int kBars = 60;
  static const int kPitch = 10;

  CursorCanvasRig() : host(20, 20, W + 40, H + 40) {
    InitGraphSettei(&settei, RGB(0, 139, 139));
    strcpy(settei.periodCode, "d");
    settei.bars = &bars;
    settei.dateList = &dates;
    settei.series = &series;
    settei.vScale = 1;
    settei.priceStep = 5;
    RecomputeGraphScale(&settei);
    settei.bottomPrice = 90;
    settei.pitch = kPitch;
    settei.firstBar = 1;
    CreateWeekDateListUntil(&dates, "2026-12-31");
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
    apli.ChangeCode(code);
    for (int i = 0; i < kBars; ++i) {
      KeisenElm* e = bars.GetFirst() == nullptr
                         ? bars.AddElm(KeisenPriceOf(100), KeisenPriceOf(110), KeisenPriceOf(95), KeisenPriceOf(105))
                         : bars.InsertElm(bars.GetFirst(), KeisenPriceOf(100), KeisenPriceOf(110), KeisenPriceOf(95),
                                          KeisenPriceOf(105));
      char date[16];
      snprintf(date, sizeof(date), "2024-%02d-%02d", 3 + i / 28, 1 + i % 28);
      e->SetDate(date);
      e->SetVolume(1000 + i);
    }
    canvas = new GraphPlotAreaPanel(const_cast<char*>(""), 0, 0, W, H, &apli, &settei);
    canvas->Show(host.hwnd(), 1);
    settei.canvasHwnd = canvas->GetHWND();
    canvas->Draw();
  }
  ~CursorCanvasRig() {
    if (IsWindow(canvas->GetHWND())) DestroyWindow(canvas->GetHWND());
    delete canvas;
  }
  // The bar numbered n from the oldest (1).
  KeisenElm* Bar(int n) {
    KeisenElm* e = bars.GetLast();
    for (int i = 1; i < n; ++i) e = e->GetPrev();
    return e;
  }
  static int RowOf(double price) { return (int)(H - (price - 90) * 10 + 0.5); }

  RecordingWindow host;
  ChartApliElement apli;
  GraphSettei settei;
  KeisenList bars;
  DateList dates;
  BunsekiGraphListList series;
  GraphPlotAreaPanel* canvas;
};

}  // namespace cursortest
