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
    // The priced versions of a day that a later fetch replaced, so that the hand-over can tell a
    // chart copy taken from the collector before the re-fetch (to be renewed) from one the chart
    // got by another road (kept). The trigger reaches every writer of kabukadb.
    "CREATE TABLE IF NOT EXISTS 'kabukadb_superseded' (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high "
    "REAL,low REAL,close REAL,volume INTEGER)",
    "CREATE INDEX IF NOT EXISTS idx_kabukadb_superseded ON kabukadb_superseded (code, date)",
    "CREATE TRIGGER IF NOT EXISTS kabukadb_refetched AFTER UPDATE ON kabukadb WHEN (OLD.open IS NOT NULL OR "
    "OLD.high IS NOT NULL OR OLD.low IS NOT NULL OR OLD.close IS NOT NULL) AND NOT (OLD.open IS NEW.open AND "
    "OLD.high IS NEW.high AND OLD.low IS NEW.low AND OLD.close IS NEW.close AND OLD.volume IS NEW.volume) BEGIN "
    "INSERT INTO kabukadb_superseded (code, date, open, high, low, close, volume) SELECT OLD.code, OLD.date, "
    "OLD.open, OLD.high, OLD.low, OLD.close, OLD.volume WHERE NOT EXISTS (SELECT 1 FROM kabukadb_superseded AS s "
    "WHERE s.code = OLD.code AND s.date = OLD.date AND s.open IS OLD.open AND s.high IS OLD.high AND s.low IS "
    "OLD.low AND s.close IS OLD.close AND s.volume IS OLD.volume); END",
    // The hand-over's second half: the chart's copies of re-fetched days, with the values to
    // renew them to and the values the chart must still hold for the renewal to apply.
    "CREATE TABLE IF NOT EXISTS 'sync_kabukadb_renewed' (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high "
    "REAL,low REAL,close REAL,volume INTEGER,old_open REAL,old_high REAL,old_low REAL,old_close REAL,old_volume "
    "INTEGER,PRIMARY KEY(code, date))",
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
