// Schema of the collector's price database "kabuka.db": daily bars, the two market-day
// calendars, the symbol table, the stock splits and the hand-over table for the chart program.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

// Runs the CREATE ... IF NOT EXISTS statements one by one, so an existing database keeps
// everything it holds. Returns the first failing result, or SQLITE_OK.
int CreateKabukaTables(sqlite3* db);
