// The price database's tables, created when missing at every start.
#include "base/VoCompat.h"
#include "engine/KabukaDb.h"

namespace {
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS 'kabukadb' (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high REAL,low "
    "REAL,close REAL,volume INTEGER,PRIMARY KEY(code, date))",
    "CREATE INDEX IF NOT EXISTS idx_kabukadb_code ON kabukadb (code)",
    "CREATE INDEX IF NOT EXISTS idx_kabukadb_date ON kabukadb (date)",
    "CREATE TABLE IF NOT EXISTS 'marketday_jpn' (date TEXT NOT NULL PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS 'marketday_usa' (date TEXT NOT NULL PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS 'stockinfo' (code TEXT NOT NULL PRIMARY KEY,name TEXT,sector TEXT,market "
    "TEXT,yahoo_symbol TEXT)",
    "CREATE TABLE IF NOT EXISTS 'splitdb' (date TEXT NOT NULL,code TEXT NOT NULL,split_ratio REAL NOT "
    "NULL,PRIMARY KEY(date, code))",
    "CREATE TABLE IF NOT EXISTS 'sync_kabukadb' (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high "
    "REAL,low REAL,close REAL,volume INTEGER,PRIMARY KEY(code, date))",
    // Codes whose whole history was fetched and came back empty, with the day of that fetch, so
    // that such a code's history is asked for again once a week, not on every run.
    "CREATE TABLE IF NOT EXISTS 'emptyhistory' (code TEXT NOT NULL PRIMARY KEY,date TEXT NOT NULL)",
};
}  // namespace

int CreateKabukaTables(sqlite3* db) {
  int first = SQLITE_OK;
  for (const char* sql : kSchema) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && first == SQLITE_OK) first = rc;
  }
  return first;
}
