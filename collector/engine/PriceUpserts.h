// Writers of fetched daily bars into the price table kabukadb. UpsertKabukaRows writes a
// symbol group's rows on the market days of each symbol's market, replacing rows of the same
// code and date (placeholders included), and reports in text; InsertIndexRows writes the index
// series under a given code on Japanese market days and never replaces a priced row. Each
// call is one transaction with one prepared statement; nothing is thrown.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <string>

#include "engine/QuoteTypes.h"

// The report and a copy of the input whose stored flags say which symbols were written whole.
// Rows the market-day calendar cannot judge (an empty calendar, or dates after its last day)
// are neither written nor counted as stored: the report names them. A failed COMMIT rolls the
// group back and clears every stored flag.
FetchResult UpsertKabukaRows(sqlite3* db, const QuotesBySymbol& quotes);

// The record with stored 1 when every market-day row was written and committed, else 0; rows
// after the calendar's last day (or with an empty calendar) leave it 0.
SymbolQuotes InsertIndexRows(sqlite3* db, const std::string& code, const SymbolQuotes& quotes);
