// Hand-over table for the chart program.
#include "base/VoCompat.h"
#include "engine/HandOver.h"

#include "data/sql/VoSqlStatement.h"

namespace {
const char kFillSql[] =
    "\n\t\t\t\tINSERT INTO sync_kabukadb (code, date, open, high, low, close, volume)\n\t\t\t\tSELECT k.code, "
    "k.date, k.open, k.high, k.low, k.close, k.volume\n\t\t\t\tFROM main.kabukadb AS k\n\t\t\t\tWHERE k.date >= "
    "'2020-01-01'\n\t\t\t\t\tAND (k.open IS NOT NULL OR k.high IS NOT NULL OR k.low IS NOT NULL OR k.close IS NOT "
    "NULL)\n\t\t\t\t\tAND NOT EXISTS (\n\t\t\t\t\t\tSELECT 1\n\t\t\t\t\t\tFROM quillmarket.kabukadb AS "
    "a\n\t\t\t\t\t\tWHERE a.code = k.code\n\t\t\t\t\t\tAND a.date = k.date\n\t\t\t\t\t\tAND a.date >= "
    "'2020-01-01'\n\t\t\t\t\t)\n\t\t\t";

// The chart's copies of days the collector fetched again: a copy that still holds a version the
// collector replaced came from an earlier hand-over and is renewed; a copy the chart got by
// another road (its own download or registration) equals no such version and is kept.
const char kRenewSql[] =
    "INSERT OR IGNORE INTO sync_kabukadb_renewed (code, date, open, high, low, close, volume, old_open, old_high,\n"
    "  old_low, old_close, old_volume)\n"
    "SELECT k.code, k.date, k.open, k.high, k.low, k.close, k.volume, a.open, a.high, a.low, a.close, a.volume\n"
    "FROM main.kabukadb_superseded AS s\n"
    "JOIN quillmarket.kabukadb AS a ON a.code = s.code AND a.date = s.date AND a.open IS s.open\n"
    "  AND a.high IS s.high AND a.low IS s.low AND a.close IS s.close AND a.volume IS s.volume\n"
    "JOIN main.kabukadb AS k ON k.code = s.code AND k.date = s.date\n"
    "WHERE k.date >= '2020-01-01'\n"
    "  AND (k.open IS NOT NULL OR k.high IS NOT NULL OR k.low IS NOT NULL OR k.close IS NOT NULL)\n"
    "  AND NOT (a.open IS k.open AND a.high IS k.high AND a.low IS k.low AND a.close IS k.close\n"
    "           AND a.volume IS k.volume)";

// A replaced version the chart does not hold now can never reach it later (the hand-over only
// carries the collector's current rows), so it is forgotten; so is one of a day the hand-over
// does not reach.
const char kForgetSql[] =
    "DELETE FROM main.kabukadb_superseded WHERE date < '2020-01-01' OR NOT EXISTS (SELECT 1 FROM quillmarket.kabukadb "
    "AS a\n"
    "  WHERE a.code = kabukadb_superseded.code AND a.date = kabukadb_superseded.date\n"
    "  AND a.open IS kabukadb_superseded.open AND a.high IS kabukadb_superseded.high\n"
    "  AND a.low IS kabukadb_superseded.low AND a.close IS kabukadb_superseded.close\n"
    "  AND a.volume IS kabukadb_superseded.volume)";

std::string ErrorText(sqlite3* db, char* message) {
  std::string text = message ? message : (sqlite3_errmsg(db) ? sqlite3_errmsg(db) : "(unknown)");
  if (message) sqlite3_free(message);
  return text;
}

int Exec(sqlite3* db, const char* sql, std::string* error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK && error) {
    *error = ErrorText(db, message);
  } else if (message) {
    sqlite3_free(message);
  }
  return rc;
}
}  // namespace

std::string CreateSyncKabukadb(sqlite3* db, const char* chartDbPath) {
  if (db == nullptr) return "localDb is null";
  std::string error;
  // SQLite refuses ATTACH inside a transaction, so the chart database is attached first.
  {
    VoSqlStatement attach;
    int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS quillmarket;", -1, attach.Out(), nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_text(attach, 1, chartDbPath ? chartDbPath : "", -1, SQLITE_TRANSIENT);
      rc = sqlite3_step(attach);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) return "ATTACH DATABASE error: " + ErrorText(db, nullptr);
  }

  std::string result;
  if (Exec(db, "BEGIN IMMEDIATE;", &error) != SQLITE_OK) {
    result = "BEGIN error: " + error;
  } else {
    Exec(db, "DELETE FROM sync_kabukadb;", nullptr);
    Exec(db, "DELETE FROM sync_kabukadb_renewed;", nullptr);
    if (Exec(db, kFillSql, &error) != SQLITE_OK || Exec(db, kRenewSql, &error) != SQLITE_OK ||
        Exec(db, kForgetSql, &error) != SQLITE_OK) {
      result = "INSERT error: " + error;
      Exec(db, "ROLLBACK;", nullptr);
    } else if (Exec(db, "COMMIT;", &error) != SQLITE_OK) {
      result = "COMMIT error: " + error;
      Exec(db, "ROLLBACK;", nullptr);
    }
  }
  if (Exec(db, "DETACH DATABASE quillmarket;", &error) != SQLITE_OK && result.empty()) {
    result = "DETACH DATABASE error: " + error;
  }
  return result;
}
