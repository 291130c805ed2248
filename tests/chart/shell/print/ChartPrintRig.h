// What the chart-printing tests share: an application object with a current code, the four
// period charts with bars made in memory (weekday bars ending on a given day, prices from a
// function of the bar's index), and readers of drop-down choices and page pixels.
#pragma once
#include "base/VoCompat.h"
#include "graph/GraphPanel.h"
#include "graph/GraphSettei.h"
#include "lists/VoStringElement.h"
#include "lists/VoStringList.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "RecordingWindow.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace chartprint {

struct BarPrice {
  double open, high, low, close;
  __int64 volume;
};

// n weekday bars ending on lastDay (yyyymmdd), oldest first by index 0; the chart's today is the
// newest bar's date.
inline void FillBars(GraphPanel* chart, int n, int lastDay, const std::function<BarPrice(int)>& price) {
  GraphSettei* s = chart->GetSettei();
  s->bars->DeleteAll();
  s->bars->Initialize();
  int days = KeisenDaysFromCivil(lastDay / 10000, lastDay / 100 % 100, lastDay % 100);
  std::vector<int> dates;
  for (int d = days; (int)dates.size() < n; --d) {
    if ((d + 4) % 7 == 0 || (d + 4) % 7 == 6) continue;
    dates.push_back(KeisenCivilFromDays(d));
  }
  // Newest first, as the list keeps them.
  for (int i = 0; i < n; ++i) {
    BarPrice p = price(n - 1 - i);
    KeisenElm* e =
        s->bars->AddElm(KeisenPriceOf(p.open), KeisenPriceOf(p.high), KeisenPriceOf(p.low), KeisenPriceOf(p.close));
    char date[16];
    snprintf(date, sizeof date, "%04d-%02d-%02d", dates[i] / 10000, dates[i] / 100 % 100, dates[i] % 100);
    e->SetDate(date);
    e->SetVolume(p.volume);
  }
  if (n > 0) snprintf(s->today, sizeof s->today, "%s", s->bars->GetFirst()->GetDate());
}

inline BarPrice Flat(double close) { return BarPrice{close, close + 10, close - 10, close, 1000}; }

inline std::vector<std::string> Strings(VoStringList* list) {
  std::vector<std::string> out;
  for (int i = 1; i <= list->GetElmCount(); ++i) out.push_back(list->GetIndexStringElm(i)->GetStr());
  return out;
}

// The application object with the code 7203 current, and the four period charts.
class ChartsRig {
 public:
  ChartsRig() : host(0, 0, 200, 200) {
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証プライム", "7203.T");
    apli.ChangeCode(code);
    const char* periods[4] = {"d", "w", "m", "y"};
    for (int i = 0; i < 4; ++i) {
      charts[i] = new GraphPanel(const_cast<char*>(""), 0, 0, 0, 0, &apli);
      snprintf(charts[i]->GetSettei()->periodCode, sizeof charts[i]->GetSettei()->periodCode, "%s", periods[i]);
      charts[i]->GetSettei()->priceStep = 1000;
    }
  }
  ~ChartsRig() {
    for (GraphPanel* c : charts) delete c;
  }

  RecordingWindow host;
  ChartApliElement apli;
  GraphPanel* charts[4];
};

}  // namespace chartprint
