// The pure half of a chart load: from a code's daily bars and splits to split-adjusted daily,
// weekly, monthly and yearly bars, the fill of empty days, the future bars and the feeding of
// the indicator calculations. Everything here takes lists and returns results; the reload
// thread and the panels only call these in order.
#pragma once
#include "base/VoCompat.h"

class KeisenElm;
class KeisenList;
class BunkatsuList;
class GraphKeisanList;
class VoStringListXList;
class BunsekiList;
class BunsekiGraphListList;
class VoSqlElement;

// The newest and the oldest daily bar with an open price (null when none has one).
struct KeisenPricedRange {
  KeisenElm* newest;
  KeisenElm* oldest;
};

// A split counts only once it has taken effect: its date has come (it is not after today,
// yyyy-mm-dd; null or empty for no clock) or a daily bar with a price is dated on or after it,
// and a daily bar (a future market day included) stands on or after it to carry its mark. So a
// split dated after the newest traded day, or beyond the last market day, has no effect yet;
// the collector turns its fetched rows back by the same rule.

// The first daily bar on or after each split's date takes the split's ratio text (a split on
// a weekend or holiday marks the next market day); splits outside the bars' span, and splits
// that have not taken effect, mark none.
void SetBunkatsuRatios(KeisenList* daily, BunkatsuList* splits, const char* today);

// Multiplies the prices of every daily bar by a factor that each split in effect newer than the
// bar has divided by its ratio (a split on a day without a bar still adjusts every older bar)
// and builds the weekly (keyed by the week's Monday), monthly (by year and month) and yearly
// bars from the adjusted days; the period bar that holds a split's marked day carries the
// product of the ratios of its splits. Volumes are never adjusted. The period lists must be
// empty and initialised; today as for SetBunkatsuRatios.
KeisenPricedRange AggregateKeisenPeriods(KeisenList* daily, BunkatsuList* splits, KeisenList* weekly,
                                         KeisenList* monthly, KeisenList* yearly, const char* today);

// From the oldest to (not including) the newest priced bar: every price without a value
// becomes 0, and a bar that had no open is marked as an empty day.
void FillEmptyDays(KeisenPricedRange range);

// 60 future months and 100 future years in front of the newest monthly and yearly bars.
void AddFuturePeriodBars(KeisenList* monthly, KeisenList* yearly);

// Market days later than the newest daily bar, from rows in ascending date order (first cell
// yyyy-mm-dd), inserted in front of it; returns the number added.
int AddFutureKeisenRows(KeisenList* daily, VoStringListXList* rows);
// The same from a market-day CSV file (Shift-JIS, ','); a missing file adds nothing.
int AddFutureKeisenElm(KeisenList* daily, const char* path);
// The daily load's future days and analysis series: future days when the market-day file
// exists and the list has ever had a bar; the series are always rebuilt for the current bars,
// so they never point at the bars of an earlier load.
void PrepareDailyFutureAndSeries(KeisenList* daily, const char* marketdayPath, BunsekiList* definitions,
                                 BunsekiGraphListList* series);

// Feeds every bar with an open price, oldest first, to the calculations. With a cut date
// (yyyymmdd, 0 for none), a newer bar dated after it loses its prices before it is reached.
void FeedKeisenCalculations(KeisenList* bars, GraphKeisanList* calculations, int cutDate);

// Bar pitch and vertical scale factor of the four panels (daily, weekly, monthly, yearly).
struct KeisenScale {
  int pitch;
  int factor;
};
const int kKeisenDefaultPitch = 3;
const int kKeisenDefaultFactor = 5;
// Reads the code's row of graphdata_tb into scales[4]; panels without a stored value (or
// without a row) get pitch 3 and factor 5. Returns 1 when a row was found.
int ReadKeisenScales(VoSqlElement* scaleDb, const char* code, KeisenScale scales[4]);
