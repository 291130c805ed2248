// Reference tables of the price database replaced from files or lists (market-day calendars,
// symbol table, stock splits), the market-day set the upserts look dates up in, and the
// placeholder rows that mark market days without a price. All work on an open connection and
// never open or close it; each import is one transaction that is rolled back when its
// statement cannot be prepared, so the table keeps its old rows.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

class CodeList;

// table is "marketday_jpn" or "marketday_usa"; one date per non-empty line. 0, or 1 when the
// file cannot be opened or the insert cannot be prepared.
int ImportMarketDayCsv(sqlite3* db, const char* table, const char* path);
// Replaces stockinfo with the code list, in list order; a row that breaks the key (a repeated
// code) is skipped. 0, or 1.
int ImportStockInfo(sqlite3* db, CodeList* codes);
// Appends stockinfo's rows to codes in the order they were imported, for a start whose code
// list yields no code. The number appended; 0 also when the table cannot be read.
int ReadStockInfo(sqlite3* db, CodeList* codes);
// "date,code,ratio" lines into splitdb. 0, or 1.
int ImportSplitCsv(sqlite3* db, const char* path);

// The dates of a market-day table in byte order; empty when it cannot be read.
std::set<std::string> LoadMarketDays(sqlite3* db, const char* table);
// The newest date of a market-day table; empty when it has none or cannot be read.
std::string LastMarketDay(sqlite3* db, const char* table);

struct PlaceholderResult {
  std::string message;
  bool error = false;
};
// Rows without prices for the dates that have no row for the code yet, in one transaction.
PlaceholderResult InsertEmptyDayRows(sqlite3* db, const std::string& code, const std::vector<std::string>& dates);
