// Records of the collector's fetch path: the rows a quote program printed for one symbol, as
// they travel from the output parsers through split adjustment to the price upserts.
#pragma once
#include "base/VoCompat.h"
#include <map>
#include <string>
#include <vector>

// One fetched daily bar. The split ratio is the factor for the prices before this date; 0
// when no split falls on it.
struct PriceRow {
  std::string date;
  double open = 0;
  double high = 0;
  double low = 0;
  double close = 0;
  double volume = 0;
  double splitRatio = 0;
};

// The rows of one symbol; fetched is 1 once a parser took a row for it, stored is set by the
// upsert when every row of the symbol went into the price table. laterSplits is the product of
// the ratios of the splits in effect dated after every row (a run on a split day before its
// first trade): they act on all the rows.
struct SymbolQuotes {
  std::vector<PriceRow> rows;
  int fetched = 0;
  int stored = 0;
  double laterSplits = 1.0;
};

// Quote symbol to its rows, ordered by the symbol's bytes.
typedef std::map<std::string, SymbolQuotes> QuotesBySymbol;

struct FetchResult {
  std::string message;
  QuotesBySymbol quotes;
};
