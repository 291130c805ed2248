// Two analysis graphs as the analysis page's rows hold them, for the tests of the rows' values
// and of the main panel's save of them.
#pragma once
#include "base/VoCompat.h"

#include "shell/pages/ChartPageValues.h"

namespace analysis_rows {

// A shown moving average and a hidden close-price line with a formula.
inline BunsekiRows TwoGraphs() {
  BunsekiRows rows(2);
  const char* const a[] = {"移動平均", "1", "220,60,60", "1", "1", "", "1", "25", ""};
  const char* const b[] = {"終値", "0", "40,90,200", "2", "2", "CLOSE", "0", "", ""};
  for (int c = 0; c < BunsekiRowTexts::kCells; ++c) {
    rows[0].cells[c] = a[c];
    rows[1].cells[c] = b[c];
  }
  return rows;
}

}  // namespace analysis_rows
