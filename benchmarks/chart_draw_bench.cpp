// One full redraw of a daily chart panel (1000 x 600, pitch 3, about 330 bars in view, the
// five equilibrium-chart lines) over 10,000 bars, with the view at the oldest bars and at the
// newest: the difference is what the passes pay for the bars outside the view. Needs a display.
// Usage: chart_draw_bench [bars [runs]] (default 10000 bars, 20 runs).
#include "base/VoCompat.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double Seconds() {
  LARGE_INTEGER f, now;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(f.QuadPart);
}

void AddLines(BunsekiList* defs) {
  struct Line {
    const char* name;
    int kind;
    const char* param;
  } lines[] = {{"転換線", 1, "9"},
               {"基準線", 1, "26"},
               {"先行スパン1", 3, ""},
               {"先行スパン2", 4, "52"},
               {"遅行スパン", 2, "26"}};
  for (const Line& l : lines) {
    BunsekiElement* d = defs->CreateElm();
    d->SetName(l.name);
    d->SetShown(1);
    d->SetColour(RGB(200, 60, 60));
    d->SetWidth(1);
    d->SetKind(l.kind);
    d->SetParam1(l.param);
  }
}

double BestRedraw(GraphPanel* panel, int firstBar, int runs) {
  panel->GetSettei()->firstBar = firstBar;
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    double t = Seconds();
    panel->GetCanvas()->Draw();
    double d = Seconds() - t;
    if (d < best) best = d;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int n = argc > 1 ? atoi(argv[1]) : 10000;
  int runs = argc > 2 ? atoi(argv[2]) : 20;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "ChartDrawBenchHost";
  RegisterClassA(&wc);
  HWND host = CreateWindowA("ChartDrawBenchHost", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1100, 700, nullptr,
                            nullptr, wc.hInstance, nullptr);
  ChartApliElement apli;
  CodeElm* code = apli.GetCodeList()->CreateElm();
  code->SetTexts("1300", "ベンチ", "指数", "東証", "1300.T");
  apli.ChangeCode(code);
  AddLines(apli.GetBunsekiList());
  GraphPanel* panel = new GraphPanel(const_cast<char*>(""), 0, 0, 0, 0, &apli);
  strcpy(panel->GetSettei()->periodCode, "d");
  panel->Show(host, 1);
  MoveWindow(panel->GetHWND(), 0, 0, 1000, 600, TRUE);
  // Without a display (or under a Wine server started without one) no window is made and
  // every draw returns at once: say so rather than print 0 ms.
  if (host == nullptr || panel->GetCanvas()->GetHWND() == nullptr) {
    fprintf(stderr, "no window could be made: is DISPLAY set for this Wine server?\n");
    delete panel;
    return 1;
  }
  GraphSettei* s = panel->GetSettei();
  double close = 1000;
  int days = KeisenDaysFromCivil(1990, 1, 1);
  for (int i = 0; i < n; ++i, ++days) {
    double open = close;
    close = open + ((i * 7919) % 41 - 20) * 0.5 + (1000 - open) * 0.02;
    KeisenElm* e = s->bars->GetFirst() == nullptr
                       ? s->bars->AddElm(KeisenPriceOf(open), KeisenPriceOf(open + 5), KeisenPriceOf(open - 5),
                                         KeisenPriceOf(close))
                       : s->bars->InsertElm(s->bars->GetFirst(), KeisenPriceOf(open), KeisenPriceOf(open + 5),
                                            KeisenPriceOf(open - 5), KeisenPriceOf(close));
    int ymd = KeisenCivilFromDays(days);
    char date[16];
    snprintf(date, sizeof(date), "%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    e->SetDate(date);
    e->SetVolume(100000 + (i * 31) % 50000);
  }
  CreateBunsekiGraphList(s->bars, apli.GetBunsekiList(), s->series);
  CreateGraphKeisanList(s->calculations, s->series);
  FeedKeisenCalculations(s->bars, s->calculations, 0);
  panel->SetScales(3, 5);
  panel->InitIchimemoriList();
  panel->InitScroll();
  int visible = 983 / 3;
  double oldest = BestRedraw(panel, 1, runs);
  double newest = BestRedraw(panel, n - visible, runs);
  printf("bars %d, in view %d, best of %d full redraws\n", n, visible, runs);
  printf("  view at the oldest bars: %.3f ms\n", oldest * 1000);
  printf("  view at the newest bars: %.3f ms (%d bars before the view)\n", newest * 1000, n - visible - 1);
  DestroyWindow(panel->GetHWND());
  delete panel;
  DestroyWindow(host);
  return 0;
}
