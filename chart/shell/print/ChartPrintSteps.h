// The preparation steps both chart print pages share (the print dialog's preview and the print
// tab): from the chosen chart and the numbers their options show, the run of dates, the price
// step and its choices, the lowest price and its choices, and the page count go into the page's
// state. Each page only reads its own boxes and writes the results back into them.
#pragma once
#include "base/VoCompat.h"
#include "shell/print/ChartPrintDraw.h"

#include <string>
#include <vector>

class GraphPanel;

// The year and month choices of a page's options as numbers; 0 stands for an empty choice.
struct ChartPrintMonthChoice {
  int fromYear;
  int fromMonth;
  int toYear;
  int toMonth;
};

// The start and end dates of the run; both empty without a chart or bars.
void ChartPrintPrepareKikan(GraphPanel* chart, const ChartPrintMonthChoice& months, ChartPrintState* state);
// The chart's price per grid step, truncated, becomes the page's step; the text to show and the
// step and its neighbours to offer (empty when the step is not in the period's list). False
// without a chart (nothing changed).
bool ChartPrintPrepareKijunchi(GraphPanel* chart, ChartPrintState* state, std::string* text,
                               std::vector<std::string>* choices);
// The lowest price: 0 for monthly and yearly charts, whose offered choices stay as they were
// (keepChoices); otherwise from the close of the last day of the to-month (or today), with the
// fifteen choices around it, none negative. False without a chart (nothing changed).
bool ChartPrintPrepareSaiteichi(GraphPanel* chart, const ChartPrintMonthChoice& months, ChartPrintState* state,
                                std::string* text, std::vector<std::string>* choices, bool* keepChoices);
// The pages the run of dates fills at the page's cells per bar, at least 1.
int ChartPrintPrepareLastPage(GraphPanel* chart, const ChartPrintState& state);
// A typed page number held within 1 and the last page.
int ChartPrintHeldPage(int page, int lastPage);
