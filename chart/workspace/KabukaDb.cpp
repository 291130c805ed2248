// Price rows into bars. A chart load reads thousands of rows at every code change, so the rows
// are stepped straight into bars rather than through the framework's result list, whose
// elements cost four times the read itself; each value is converted exactly as that list
// would store it (reals with every digit, NULLs left out, the volume through its text with a
// 64-bit conversion, because traded volumes of index codes exceed 32 bits).
#include "base/VoCompat.h"
#include "workspace/KabukaDb.h"
#include "base/VoSjis.h"
#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/KeisenList.h"

#include <cstdlib>
#include <cstring>
#include <string>

const char kKabukaTableSql[] =
    "CREATE TABLE IF NOT EXISTS 'kabukadb' (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high REAL,low "
    "REAL,close REAL,volume INTEGER,PRIMARY KEY(code, date))";
const char kKabukaCodeIndexSql[] = "CREATE INDEX IF NOT EXISTS idx_kabukadb_code ON kabukadb (code)";
const char kKabukaDateIndexSql[] = "CREATE INDEX IF NOT EXISTS idx_kabukadb_date ON kabukadb (date)";

namespace {

const size_t kStatementSize = 2048;

// A price column as the result list would declare it real: NULL and 0.0 have no value.
KeisenPrice PriceOf(sqlite3_value* value) {
  double v;
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return KeisenNoPrice();
    case SQLITE_FLOAT:
      v = sqlite3_value_double(value);
      break;
    case SQLITE_INTEGER:
      v = static_cast<double>(sqlite3_value_int64(value));
      break;
    default: {
      const unsigned char* text = sqlite3_value_text(value);
      v = atof(text != nullptr ? reinterpret_cast<const char*>(text) : "");
      break;
    }
  }
  return v == 0.0 ? KeisenNoPrice() : KeisenPriceOf(v);
}

bool IsAscii(const char* text) {
  for (; *text; ++text) {
    if (static_cast<unsigned char>(*text) >= 0x80) return false;
  }
  return true;
}

}  // namespace

int OpenKabukaDbFile(VoSqlElement* db, const char* path) {
  char file[260];
  VoStrCopy(file, sizeof(file), path);
  int rc = SQL_Open(file, db->GetDb());
  db->SetSqlRet(rc);
  if (rc != SQLITE_OK) return rc;
  const char* statements[] = {kKabukaTableSql, kKabukaCodeIndexSql, kKabukaDateIndexSql};
  for (const char* s : statements) {
    char sql[kStatementSize];
    VoStrCopy(sql, sizeof(sql), s);
    int step = SQL_exec(*db->GetDb(), sql, nullptr, nullptr, nullptr);
    if (step != SQLITE_OK && rc == SQLITE_OK) rc = step;
  }
  return rc;
}

void ReadKabukaDb(KeisenList* bars, VoSqlElement* db, const char* code) {
  static const char kSelect[] = "SELECT * FROM kabukadb WHERE code = ? order by date desc;";
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(*db->GetDb(), kSelect, -1, &stmt, nullptr);
  std::string utf8Code = VoSjisToUtf8(code);
  if (rc == SQLITE_OK) rc = sqlite3_bind_text(stmt, 1, utf8Code.c_str(), -1, SQLITE_TRANSIENT);
  // The columns by name, as the table may be an older file with another column order.
  int date = -1, open = -1, high = -1, low = -1, close = -1, volume = -1;
  if (rc == SQLITE_OK) {
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const char* name = sqlite3_column_name(stmt, i);
      if (name == nullptr) continue;
      if (strcmp(name, "date") == 0) date = i;
      if (strcmp(name, "open") == 0) open = i;
      if (strcmp(name, "high") == 0) high = i;
      if (strcmp(name, "low") == 0) low = i;
      if (strcmp(name, "close") == 0) close = i;
      if (strcmp(name, "volume") == 0) volume = i;
    }
  }
  // A connection that did not open (or reopen after a backup or restore) has no handle, and
  // this SQLite is built without the API checks that would refuse its lock.
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    db->SetSqlRet(rc);
    return;
  }
  // Every column call takes and leaves the connection's lock, as many as the rest of a row's
  // work together: a row's values are read through its columns' values instead, with the lock
  // held once from the step to the last value, which also keeps a text's conversion (its
  // memory comes from the connection) from running beside another thread's call.
  sqlite3_mutex* lock = sqlite3_db_mutex(*db->GetDb());
  KeisenPrice none = KeisenNoPrice();
  while (rc == SQLITE_OK && date >= 0) {
    sqlite3_mutex_enter(lock);
    // Left on every way out of the row, a failed bar's allocation included.
    VoScopeExit leave([lock] { sqlite3_mutex_leave(lock); });
    int step = sqlite3_step(stmt);
    if (step != SQLITE_ROW) {
      if (step != SQLITE_DONE) rc = step;
      break;
    }
    sqlite3_value* dateValue = sqlite3_column_value(stmt, date);
    if (sqlite3_value_type(dateValue) == SQLITE_NULL) continue;
    KeisenElm* bar = bars->AddElm(open >= 0 ? PriceOf(sqlite3_column_value(stmt, open)) : none,
                                  high >= 0 ? PriceOf(sqlite3_column_value(stmt, high)) : none,
                                  low >= 0 ? PriceOf(sqlite3_column_value(stmt, low)) : none,
                                  close >= 0 ? PriceOf(sqlite3_column_value(stmt, close)) : none);
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(dateValue));
    if (text == nullptr) text = "";
    if (IsAscii(text)) {
      bar->SetDate(text);
    } else {
      bar->SetDate(VoUtf8ToSjis(text).c_str());
    }
    sqlite3_value* volumeValue = volume >= 0 ? sqlite3_column_value(stmt, volume) : nullptr;
    if (volumeValue != nullptr && sqlite3_value_type(volumeValue) == SQLITE_INTEGER) {
      // An integer's text read back is the integer itself: skip the text and its parse.
      bar->SetVolume(sqlite3_value_int64(volumeValue));
    } else if (volumeValue != nullptr && sqlite3_value_type(volumeValue) != SQLITE_NULL) {
      const unsigned char* v = sqlite3_value_text(volumeValue);
      if (v != nullptr) bar->SetVolume(_strtoi64(reinterpret_cast<const char*>(v), nullptr, 10));
    }
  }
  sqlite3_finalize(stmt);
  db->SetSqlRet(rc);
}
