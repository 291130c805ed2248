// The market-to-suffix table of the code lists: a code of the list becomes a quote symbol by
// the suffix of its market. The chart program and the collector keep code lists of their own,
// with their own rules around the suffix, but take it from this one table.
#pragma once
#include "base/VoCompat.h"

// The suffix of a market text of the code list: ".F" for "福証", ".N" for "名証", ".S" for
// "札証", ".T" for any other market (an empty one included), and null for the index markets
// "指数", "米国指数", "海外指数", "東証指数" and "大証指数", whose codes take no suffix. A null
// market is an empty one.
VOFC_API const char* VoMarketSuffix(const char* market);
