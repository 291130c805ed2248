// The preparation steps of the chart print pages, over the chosen chart's bars.
#include "base/VoCompat.h"
#include "shell/print/ChartPrintSteps.h"

#include "base/VoSjis.h"
#include "graph/GraphPanel.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"

#include <cstdio>

// Both dates are cleared first. A missing chart or an empty range therefore leaves empty dates,
// which ChartPrintPrepareLastPage turns into a single page.
void ChartPrintPrepareKikan(GraphPanel* chart, const ChartPrintMonthChoice& months, ChartPrintState* state) {
  state->startDate[0] = '\0';
  state->endDate[0] = '\0';
  if (!chart) return;
  KeisenElm* start = nullptr;
  KeisenElm* end = nullptr;
  // The chart's bar list goes in as it is. For an empty list both ends come back null, and the
  // check below catches that.
  ChartPrintRange(chart->GetSettei()->bars, months.fromYear, months.fromMonth, months.toYear, months.toMonth, &start,
                  &end);
  if (!start || !end) return;
  VoStrCopyTo(state->startDate, start->GetDate());
  VoStrCopyTo(state->endDate, end->GetDate());
}

bool ChartPrintPrepareKijunchi(GraphPanel* chart, ChartPrintState* state, std::string* text,
                               std::vector<std::string>* choices) {
  if (!chart) return false;
  GraphSettei* s = chart->GetSettei();
  // The step is truncated toward zero, so 2.5 becomes 2. That same integer is shown, used to look
  // up its neighbours and kept in the state.
  int step = (int)s->priceStep;
  *text = std::to_string(step);
  *choices = ChartPrintStepChoices(s->periodCode[0], step);
  state->priceStep = step;
  return true;
}

bool ChartPrintPrepareSaiteichi(GraphPanel* chart, const ChartPrintMonthChoice& months, ChartPrintState* state,
                                std::string* text, std::vector<std::string>* choices, bool* keepChoices) {
  if (!chart) return false;
  GraphSettei* s = chart->GetSettei();
  choices->clear();
  char period = s->periodCode[0];
  // For 'm' and 'y' the lowest price is pinned to 0, and keepChoices tells the caller to leave the
  // drop-down's list as it is. The cleared choices are then not applied.
  if (period == 'm' || period == 'y') {
    *text = "0";
    *keepChoices = true;
    state->lowest = 0;
    return true;
  }
  *keepChoices = false;
  std::string date = ChartPrintReferenceDate(months.toYear, months.toMonth, s->today);
  // Without a bar list, or without a bar on the reference date, the lowest price stays 0. The
  // choices then run from 0 up to 7 steps.
  KeisenElm* bar = s->bars ? s->bars->FindDataDate(date.c_str()) : nullptr;
  int lowest = 0;
  if (bar) {
    // A bar with no close counts as a close of 0.
    int close = bar->Close().has ? (int)bar->Close().value : 0;
    // This needs state->priceStep and state->grid.rows to be set already. For example, close 1234,
    // step 10 and 350 rows give 10 x trunc((1234 - 10 x 3) / 10) = 10 x 120 = 1200.
    lowest = ChartPrintLowestPrice(close, state->priceStep, state->grid.rows);
  }
  for (int v : ChartPrintLowestChoices(lowest, state->priceStep)) choices->push_back(std::to_string(v));
  *text = std::to_string(lowest);
  state->lowest = lowest;
  return true;
}

int ChartPrintPrepareLastPage(GraphPanel* chart, const ChartPrintState& state) {
  // No chart, no bar list or an empty start date all give 1, the count's floor.
  if (!chart || !chart->GetSettei()->bars || !state.startDate[0]) return 1;
  KeisenList* bars = chart->GetSettei()->bars;
  return ChartPrintPageCount(bars->GetDateNo(state.startDate), bars->GetDateNo(state.endDate), state.cellsPerBar,
                             state.grid.columns);
}

int ChartPrintHeldPage(int page, int lastPage) {
  // A page below 1 becomes 1 and one above the last page becomes the last page, so page 9 of 5
  // becomes 5.
  if (page < 1) return 1;
  return page > lastPage ? lastPage : page;
}
