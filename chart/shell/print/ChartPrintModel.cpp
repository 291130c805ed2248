// Graph-paper arithmetic of the chart printouts.
#include "base/VoCompat.h"
#include "shell/print/ChartPrintModel.h"

#include "print/VoPaperSize.h"
#include "text/VoDate.h"
#include "workspace/KeisenList.h"

#include <cstdio>
#include <cstring>

namespace {
// Pixels per square of the graph paper.
const int kCell = 3;
// Squares between two price labels; the lowest price falls this many hundred rows below.
const int kLabelSquares = 50;
// The tallest volume line is drawn this many pixels high, not this many squares.
const int kVolumeSquares = 150;

struct PaperGrid {
  const char* name;
  int columns;
  int rows;
};
// Columns and rows for portrait sheets; landscape swaps them.
const PaperGrid kPaperGrids[] = {{"A4", 250, 350}, {"A3", 350, 500}, {"B5", 200, 300}, {"B4", 300, 400}};

// The price steps, largest first; the daily list reaches down to 50, the longer periods' list to
// 100.
const char* const kDailySteps[] = {"1000000", "100000", "50000", "20000", "10000", "5000",
                                   "2000",    "1000",   "500",   "200",   "100",   "50"};
const char* const kLongSteps[] = {"2000000", "200000", "100000", "40000", "20000", "10000",
                                  "2000",    "1000",   "400",    "200",   "100"};
}  // namespace

// The A4 portrait grid: 250 × 350 squares of 3 pixels, starting at (25, 35), so it ends at 775 and
// 1085.
ChartPrintGrid ChartPrintDefaultGrid() { return ChartPrintGrid{kCell, 250, 350, 25, 35, 775, 1085}; }

// Fails for a paper not in the table or one VoPaperMillimetres does not know. Any orientation
// other than "縦" is landscape. The grid is centred on the sheet, so A4 portrait is 750 × 1050
// pixels, with the odd pixel of a halving going right and down.
bool ChartPrintLayout(const char* paper, const char* orientation, int dpiX, int dpiY, int* sheetWidth, int* sheetHeight,
                      ChartPrintGrid* grid) {
  const PaperGrid* found = nullptr;
  for (const PaperGrid& p : kPaperGrids) {
    if (paper && strcmp(paper, p.name) == 0) found = &p;
  }
  int mmWidth = 0, mmHeight = 0;
  if (!found || !VoPaperMillimetres(paper, 1, &mmWidth, &mmHeight)) return false;
  bool portrait = orientation && strcmp(orientation, "縦") == 0;
  int w = VoMillimetresToPixels(portrait ? mmWidth : mmHeight, dpiX);
  int h = VoMillimetresToPixels(portrait ? mmHeight : mmWidth, dpiY);
  ChartPrintGrid g;
  g.cell = kCell;
  g.columns = portrait ? found->columns : found->rows;
  g.rows = portrait ? found->rows : found->columns;
  g.left = (w - g.columns * g.cell) / 2;
  g.right = g.left + g.columns * g.cell;
  g.top = (h - g.rows * g.cell) / 2;
  g.bottom = g.top + g.rows * g.cell;
  *sheetWidth = w;
  *sheetHeight = h;
  *grid = g;
  return true;
}

// Prices are truncated to whole yen. Price 2500, lowest 1000, 6.67 yen per pixel and bottom 1085
// give 1085 - 225 = 860; a scale of 0 or less puts every price on the bottom line.
int ChartPrintPriceY(double price, int lowest, double yenPerPixel, int bottom) {
  if (!(yenPerPixel > 0.0)) return bottom;
  int p = static_cast<int>(price);
  return bottom - static_cast<int>((p - lowest) / yenPerPixel);
}

__int64 ChartPrintVolumeUnit(__int64 maxVolume) {
  if (maxVolume <= 0) return 0;
  __int64 unit = maxVolume / kVolumeSquares;
  // A maximum below 150 still gets a unit of 1.
  return unit < 1 ? 1 : unit;
}

std::vector<std::string> ChartPrintStepList(char period) {
  if (period == 'd') return std::vector<std::string>(std::begin(kDailySteps), std::end(kDailySteps));
  return std::vector<std::string>(std::begin(kLongSteps), std::end(kLongSteps));
}

// The given step with up to two steps on each side: a daily step of 1000 gives 5000, 2000, 1000,
// 500, 200. A step not in the list gives nothing.
std::vector<std::string> ChartPrintStepChoices(char period, int step) {
  std::vector<std::string> list = ChartPrintStepList(period);
  char text[32];
  snprintf(text, sizeof text, "%d", step);
  std::vector<std::string> out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] != text) continue;
    size_t from = i >= 2 ? i - 2 : 0;
    size_t to = i + 2 < list.size() ? i + 2 : list.size() - 1;
    for (size_t k = from; k <= to; ++k) out.push_back(list[k]);
    break;
  }
  return out;
}

int ChartPrintLowestPrice(int close, int step, int rows) {
  if (step <= 0) return 0;
  // The close less step × (whole hundreds of rows), rounded toward zero to a multiple of step.
  // Close 2345, step 100 and 350 rows give 2045, then 2000.
  float q = static_cast<float>(close - step * (rows / 100)) / static_cast<float>(step);
  return step * static_cast<int>(q);
}

std::vector<int> ChartPrintLowestChoices(int lowest, int step) {
  std::vector<int> out;
  // Up to fifteen choices, from 7 steps above the lowest price to 7 below, with negative ones
  // dropped; a step of 0 or less stops after the first.
  for (int n = 7; n >= -7; --n) {
    int v = lowest + n * step;
    if (v >= 0) out.push_back(v);
    if (step <= 0) break;
  }
  return out;
}

int ChartPrintPageCount(int startNo, int endNo, int cellsPerBar, int columns) {
  if (columns <= 0) return 1;
  // Bars times squares per bar, then divided rounding up: 300 bars of 1 square over 250 columns
  // give 2 pages. A page count below 1 becomes 1.
  long long squares = static_cast<long long>(endNo - startNo + 1) * cellsPerBar;
  long long pages = (squares + columns - 1) / columns;
  return pages < 1 ? 1 : static_cast<int>(pages);
}

KeisenElm* ChartPrintPageFirstBar(KeisenList* bars, const char* startDate, int page, int columns, int cellsPerBar) {
  if (!bars || !startDate || !startDate[0]) return nullptr;
  KeisenElm* bar = bars->FindDate(startDate);
  if (!bar) return nullptr;
  // Pages before this one hold columns / cellsPerBar bars each: page 3 with 250 columns and 2
  // squares per bar starts 250 bars newer than the start date.
  int moves = (page - 1) * columns;
  if (moves != 0 && cellsPerBar > 0) moves /= cellsPerBar;
  for (int i = 0; i < moves; ++i) {
    bar = bar->GetPrev();
    // A page that starts past the newest bar has no first bar.
    if (!bar || bar == bars->GetHead()) return nullptr;
  }
  return bar;
}

void ChartPrintRange(KeisenList* bars, int fromYear, int fromMonth, int toYear, int toMonth, KeisenElm** start,
                     KeisenElm** end) {
  *start = nullptr;
  *end = nullptr;
  if (!bars || bars->GetLast() == bars->GetHead()) return;
  KeisenElm* oldest = bars->GetLast();
  KeisenElm* newest = bars->GetFirst();
  KeisenElm* s = nullptr;
  if (fromYear > 0 && fromMonth > 0) {
    // The first bar of the start month, scanning from the oldest; a month missing from the bars
    // falls back to the oldest bar.
    for (KeisenElm* e = oldest; e && e != bars->GetHead(); e = e->GetPrev()) {
      if (e->GetYear() == fromYear && e->GetMonth() == fromMonth) {
        s = e;
        break;
      }
    }
  }
  KeisenElm* t = nullptr;
  // An end month that is not set or not found falls back to the newest bar.
  if (toYear > 0 && toMonth > 0) t = bars->FindMonth(toYear, toMonth);
  *start = s ? s : oldest;
  *end = t ? t : newest;
}

std::string ChartPrintReferenceDate(int toYear, int toMonth, const char* today) {
  if (toYear > 0 && toMonth > 0) {
    char text[32];
    // The last day of the end month, for example the 30th when the end month is April.
    snprintf(text, sizeof text, "%04d-%02d-%02d", toYear, toMonth, GetDaysOfMonth(toYear, toMonth));
    return text;
  }
  return today ? today : "";
}

bool ChartPrintAfterEnd(const char* date, const char* endDate) {
  if (!endDate || !endDate[0]) return false;
  // A case-insensitive text comparison, which orders dates correctly when both are written in the
  // same fixed-width form.
  return _stricmp(date, endDate) > 0;
}
