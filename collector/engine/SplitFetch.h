// One fetch step: the quote program's rows for a symbol group, marked with the stock splits of
// the split table, sorted and turned back from the quote source's split-adjusted history into
// the prices as traded, then written by the price upsert. The price database keeps prices as
// traded (the chart adjusts them when it draws), so rows stored before a split arrives are
// already right and are never rescaled.
// A split counts once it has taken effect: its date is not after today, or a fetched row is
// dated on or after it. From then on the source quotes every older day adjusted, whether or not
// this fetch holds the split day (a code suspended that day, a run on the split day before its
// first trade), so every older row is turned back. A split dated later has no effect yet. The
// chart divides by the same rule.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <mutex>
#include <string>

#include "data/sql/VoSqlElement.h"
#include "engine/QuoteRunner.h"
#include "engine/QuoteTypes.h"

// Sets the split ratios from splitdb (by the symbol's code in stockinfo) of the splits in
// effect on today (yyyy-mm-dd): the first row dated on or after a split takes its ratio (the
// product, when several splits fall before it), and the splits dated after every row go into
// the symbol's laterSplits. A symbol without code or splits keeps 0 everywhere.
void AttachSplitRatios(sqlite3* db, QuotesBySymbol* quotes, const std::string& today);

// Sorts each symbol's rows by date (stable) and, walking from the newest with a factor that
// starts at the symbol's laterSplits, multiplies the prices of every row strictly older than a
// split by its ratio and divides the volume by it. Ratios that are not finite, not above 0 or
// within 1e-12 of 1 change nothing. The results carry no residue of the arithmetic: a volume
// comes back as whole shares, a price with as many decimals as its quote had (909.1 after a
// 1.1 split is 1000.0, not 1000.0100000000001).
void SortAndAdjustSplits(QuotesBySymbol* quotes);

// Runs the quote program and writes its rows; every failure comes back as a message beginning
// "error:[" with every symbol of the list unfetched, and nothing written. dbLock (may be null)
// is held while the rows are adjusted and written, not while the program runs.
FetchResult FetchAndStoreQuotes(VoSqlElement* kabukaDb, const char* symbols, const char* start, const char* end,
                                const QuoteRunOptions& options = QuoteRunOptions(), std::mutex* dbLock = nullptr);
