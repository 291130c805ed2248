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
    if (Exec(db, kFillSql, &error) != SQLITE_OK) {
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
