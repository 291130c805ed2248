// Price steps, scales and scroll mapping of the chart panel. Integer truncation follows the
// panel's own arithmetic, so the scroll positions the user sees are the same everywhere.
#include "base/VoCompat.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"

#include <cmath>
#include <cstring>

namespace {

// One row of the step table: from a highest price of from upward, steps holds the price step for
// each period column that PeriodIndex picks.
struct StepRow {
  int from;
  int steps[4];  // daily, weekly, monthly, yearly
};

// Rows run from the highest bound down and ChooseIchimemori takes the first row whose bound h
// reaches, so the order must stay descending; a daily h of 25000 passes 30000, stops at 20000 and
// gives 2000.
const StepRow kStepRows[] = {
    {3000000, {1000000, 2000000, 2000000, 3000000}},
    {800000, {100000, 200000, 200000, 2000000}},
    {300000, {50000, 100000, 100000, 200000}},
    {100000, {20000, 40000, 40000, 100000}},
    {80000, {10000, 20000, 20000, 40000}},
    {60000, {5000, 20000, 20000, 40000}},
    {50000, {5000, 10000, 10000, 20000}},
    {30000, {2000, 10000, 10000, 20000}},
    {20000, {2000, 2000, 10000, 10000}},
    {18000, {1000, 2000, 10000, 10000}},
    {14000, {1000, 2000, 4000, 10000}},
    {8000, {1000, 2000, 4000, 4000}},
    {5000, {500, 1000, 2000, 4000}},
    {3000, {500, 1000, 1000, 2000}},
    {1000, {200, 400, 400, 1000}},
    {300, {100, 200, 200, 400}},
    {150, {50, 100, 100, 200}},
};
// Steps for an h below the last row's bound of 150, by the same period column.
const int kBelowSteps[4] = {5, 10, 10, 100};

// Drop-down texts by period; monthly and yearly share the long list through the default case of
// IchimemoriListOf.
const char* const kDailySteps[] = {"1000000", "100000", "50000", "20000", "10000", "5000", "2000", "1000",
                                   "500",     "200",    "100",   "50",    "20",    "10",   "5"};
const char* const kWeeklySteps[] = {"2000000", "200000", "100000", "40000", "20000", "10000", "2000",
                                    "1000",    "400",    "200",    "100",   "50",    "10"};
const char* const kLongSteps[] = {"2000000", "200000", "100000", "40000", "20000", "10000", "4000",
                                  "2000",    "1000",   "400",    "200",   "100",   "50",    "10"};

// A null or unknown code counts as daily, so the four-column lookups never index outside their
// columns.
int PeriodIndex(const char* period) {
  if (period == nullptr) return 0;
  if (strcmp(period, "w") == 0) return 1;
  if (strcmp(period, "m") == 0) return 2;
  if (strcmp(period, "y") == 0) return 3;
  return 0;
}

struct PitchBand {
  double below;
  int pitch;
};
// Bands of the horizontal slider, each up to (not including) its bound; 0 keeps the pitch.
const PitchBand kPitchBands[] = {{0.05, 2}, {0.1, 0},  {0.2, 3},  {0.3, 5},  {0.4, 7},  {0.5, 9},
                                 {0.6, 11}, {0.7, 13}, {0.8, 15}, {0.9, 17}, {0.95, 19}};

struct RatioOf {
  int value;
  double ratio;
};
const RatioOf kPitchRatios[] = {{2, 0.0},   {3, 0.15},  {5, 0.25},  {7, 0.35},   {9, 0.45}, {11, 0.55},
                                {13, 0.65}, {15, 0.75}, {17, 0.85}, {19, 0.925}, {21, 1.0}};
const RatioOf kFactorRatios[] = {{1, 0.0}, {2, 0.3}, {4, 0.5}, {5, 0.7}, {10, 1.0}};

// A bar without a high counts 0, which never raises a running maximum that starts at 0.
int HighOf(KeisenElm* bar) { return bar->High().has ? static_cast<int>(bar->High().value) : 0; }

}  // namespace

int ChooseIchimemori(const char* period, int h) {
  int p = PeriodIndex(period);
  for (const StepRow& row : kStepRows) {
    if (h >= row.from) return row.steps[p];
  }
  return kBelowSteps[p];
}

const char* const* IchimemoriListOf(const char* period, int* count) {
  switch (PeriodIndex(period)) {
    case 0:
      *count = sizeof(kDailySteps) / sizeof(kDailySteps[0]);
      return kDailySteps;
    case 1:
      *count = sizeof(kWeeklySteps) / sizeof(kWeeklySteps[0]);
      return kWeeklySteps;
    default:
      *count = sizeof(kLongSteps) / sizeof(kLongSteps[0]);
      return kLongSteps;
  }
}

int HighestRecentHigh(KeisenList* bars) {
  KeisenElm* first = bars->GetFirst();
  while (first != nullptr && !first->Open().has) first = first->GetNext();
  int h = 0;
  int scanned = 0;
  // scanned runs from 0 to 1001, so at most 1002 bars are read: the first with an open price and
  // 1001 after it.
  for (KeisenElm* e = first; e != nullptr && scanned <= 1001; e = e->GetNext(), ++scanned) {
    int v = HighOf(e);
    if (v > h) h = v;
  }
  return h;
}

int HighestHigh(KeisenList* bars) {
  int h = 0;
  for (KeisenElm* e = bars->GetFirst(); e != nullptr; e = e->GetNext()) {
    int v = HighOf(e);
    if (v > h) h = v;
  }
  return h;
}

int ScaleTopOf(double step, int h) {
  int unit = static_cast<int>(step);
  // A step below 1 truncates to 0 and would divide by zero below, so it gives a top of 0.
  if (unit <= 0) return 0;
  // Example: step 1000 and h 25300 make least 35300; 35300 / 1000 * 1000 is 35000, which is below
  // least, so the top rises one unit to 36000.
  int least = static_cast<int>(10 * step) + h;
  int top = (least / unit) * unit;
  if (top < least) top += unit;
  return top;
}

void RecomputeGraphScale(GraphSettei* s) {
  // gradHeight must be set before yenPerPixel divides by it; vScale 5 with a step of 1000 gives
  // 25, 250 and 4 yen per pixel.
  s->scaleFive = 5 * s->vScale;
  s->gradHeight = 50.0 * s->vScale;
  s->yenPerPixel = s->gradHeight > 0 ? s->priceStep / s->gradHeight : 0.0;
}

void ApplyPriceStep(GraphSettei* s, double step, int h) {
  // Uses the gradHeight already in the record, so RecomputeGraphScale or the defaults must already
  // match the current vScale.
  s->priceStep = step;
  s->yenPerPixel = s->gradHeight > 0 ? step / s->gradHeight : 0.0;
  s->scaleTop = ScaleTopOf(step, h);
  s->scaleTopCopy = s->scaleTop;
}

int AcceptedPitch(int pitch) { return pitch > 0 ? pitch : kKeisenDefaultPitch; }
int AcceptedFactor(int factor) { return factor > 0 ? factor : kKeisenDefaultFactor; }

int PitchFromRatio(double r, int current) {
  for (const PitchBand& band : kPitchBands) {
    if (r < band.below) return band.pitch == 0 ? current : band.pitch;
  }
  return 21;
}

int FactorFromRatio(double r) {
  if (r < 0.2) return 1;
  if (r < 0.4) return 2;
  if (r < 0.6) return 4;
  if (r < 0.8) return 5;
  return 10;
}

// Undoes PitchFromRatio for the pitches it returns: pitch 5 gives 0.25, which maps back to 5,
// while a pitch such as 4 gives -1.
double RatioOfPitch(int pitch) {
  for (const RatioOf& p : kPitchRatios) {
    if (p.value == pitch) return p.ratio;
  }
  return -1.0;
}

double RatioOfFactor(int factor) {
  for (const RatioOf& f : kFactorRatios) {
    if (f.value == factor) return f.ratio;
  }
  return -1.0;
}

int VerticalMaxOf(GraphSettei* s, int canvasHeight) {
  // Before the first step is chosen there is no scale to scroll over.
  if (!(s->yenPerPixel > 0.0) || s->vScale <= 0) return 0;
  // Example: scaleTop 36000, scaleBottom 0, vScale 5 and 4 yen per pixel give a span of 1800; a
  // canvas 600 high shows 120 of those, so the maximum is 1680.
  int span = static_cast<int>((s->scaleTop - s->scaleBottom) / (s->vScale * s->yenPerPixel));
  return span - canvasHeight / s->vScale;
}

int HorizontalMaxOf(int barCount, int width, int pitch) {
  // A pitch of 0 or less would divide by zero, so the whole bar count is returned; otherwise 500
  // bars at pitch 5 in 800 pixels give 500 - 160 = 340.
  if (pitch <= 0) return barCount;
  return barCount - width / pitch;
}

int BottomPriceAt(GraphSettei* s, int verticalMax, int position) {
  if (!(s->yenPerPixel > 0.0)) return s->bottomPrice;
  // Positions count down from verticalMax: at the maximum the bottom price is 0, and with vScale
  // 5, 4 yen per pixel and a maximum of 1680, position 0 gives 20 x 1680 = 33600.
  return static_cast<int>(s->vScale * s->yenPerPixel * (verticalMax - position));
}

int CenterPositionOf(GraphSettei* s, int verticalMax, int canvasHeight, KeisenElm* bar) {
  if (strcmp(s->periodCode, "y") == 0 || !(s->yenPerPixel > 0.0) || s->vScale <= 0) return verticalMax;
  int c = bar != nullptr && bar->Close().has ? static_cast<int>(bar->Close().value) : 0;
  // Example: maximum 1680, a canvas 600 high, vScale 5, 4 yen per pixel, scale bottom 0 and a
  // close of 20000 give 1680 + 60 - 1000 = 740.
  return verticalMax + (canvasHeight / 2) / s->vScale -
         static_cast<int>((c - s->scaleBottom) / (s->vScale * s->yenPerPixel));
}

int ScrollToBarPosition(int horizontalMax, int k, int barCount) {
  // Example: maximum 400, k 0 and 500 bars give 430; a maximum of 480 would give 510, past the bar
  // count, so 499 is used instead.
  int p = horizontalMax - k + 30;
  return barCount < p ? barCount - 1 : p;
}

int PriceToY(GraphSettei* s, double price, int bottom) {
  if (!(s->yenPerPixel > 0.0)) return bottom;
  // Example: bottom 600, bottom price 18000, 4 yen per pixel and price 20000 give row 100, and
  // YToPrice(100) gives 20000 back.
  return static_cast<int>(bottom - (price - s->bottomPrice) / s->yenPerPixel);
}

// While yenPerPixel is 0 every row reads as the bottom price.
double YToPrice(GraphSettei* s, int y, int bottom) { return (bottom - y) * s->yenPerPixel + s->bottomPrice; }

GraphPriceRowKind ClassifyPriceRow(float e, double step) {
  int unit = static_cast<int>(step);
  if (unit <= 0) return kPriceRowNone;
  // r is e less the whole steps below it: step 1000 and e 3200 leave 200.
  double r = e - static_cast<int>(static_cast<int>(e) / step) * step;
  // A remainder with a fraction lies on no row.
  if (r != std::floor(r)) return kPriceRowNone;
  int g = static_cast<int>(r);
  if (g % unit == 0) return kPriceRowGrid;
  // The step thresholds keep unit / 5 and unit / 20 at 1 or more; with step 1000, a remainder of
  // 200 is a long tick and one of 50 a short tick.
  if (step >= 5 && g % (unit / 5) == 0) return kPriceRowLongTick;
  if (step >= 20 && g % (unit / 20) == 0) return kPriceRowShortTick;
  return kPriceRowNone;
}
