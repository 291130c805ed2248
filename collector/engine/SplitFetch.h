// One fetch step: the quote program's rows for a symbol group, marked with the stock splits of
// the split table, sorted and turned back from the quote source's split-adjusted history into
// the prices as traded, then written by the price upsert. The price database keeps prices as
// traded (the chart adjusts them when it draws), so rows stored before a split arrives are
// already right and are never rescaled.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <mutex>

#include "data/sql/VoSqlElement.h"
#include "engine/QuoteRunner.h"
#include "engine/QuoteTypes.h"

// Sets each row's split ratio from splitdb (by the symbol's code in stockinfo); a symbol
// without code or splits keeps 0 everywhere.
void AttachSplitRatios(sqlite3* db, QuotesBySymbol* quotes);

// Sorts each symbol's rows by date (stable) and, walking from the newest, multiplies the prices
// of every row strictly older than a split by its ratio and divides the volume by it. Ratios
// that are not finite, not above 0 or within 1e-12 of 1 change nothing.
void SortAndAdjustSplits(QuotesBySymbol* quotes);

// Runs the quote program and writes its rows; every failure comes back as a message beginning
// "error:[" with every symbol of the list unfetched, and nothing written. dbLock (may be null)
// is held while the rows are adjusted and written, not while the program runs.
FetchResult FetchAndStoreQuotes(VoSqlElement* kabukaDb, const char* symbols, const char* start, const char* end,
                                const QuoteRunOptions& options = QuoteRunOptions(), std::mutex* dbLock = nullptr);
