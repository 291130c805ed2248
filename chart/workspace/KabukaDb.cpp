// Price rows into bars. The rows go through the framework's result list (SQLList), as every
// reader of the program does; the volume column is declared as text there and converted with
// a 64-bit conversion, because the list's integer values are 32 bits wide and traded volumes
// of index codes exceed that.
#include "base/VoCompat.h"
#include "workspace/KabukaDb.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/KeisenList.h"

#include <cstdlib>
#include <cstring>

const char kKabukaTableSql[] =
    "CREATE TABLE IF NOT EXISTS 'kabukadb' (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high REAL,low "
    "REAL,close REAL,volume INTEGER,PRIMARY KEY(code, date))";
const char kKabukaCodeIndexSql[] = "CREATE INDEX IF NOT EXISTS idx_kabukadb_code ON kabukadb (code)";
const char kKabukaDateIndexSql[] = "CREATE INDEX IF NOT EXISTS idx_kabukadb_date ON kabukadb (date)";

namespace {

const size_t kStatementSize = 2048;

KeisenPrice PriceOf(SQLListRow* row, const char* column) {
  SQLListElement* v = row->GetKeyElement(const_cast<char*>(column));
  if (v == nullptr || v->GetDoubleValue() == 0.0) return KeisenNoPrice();
  return KeisenPriceOf(v->GetDoubleValue());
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
  SQLList result;
  SQLColumnList* columns = result.GetColumnList();
  columns->CreateElm(const_cast<char*>("date"), kSqlTypeText);
  columns->CreateElm(const_cast<char*>("open"), kSqlTypeReal);
  columns->CreateElm(const_cast<char*>("high"), kSqlTypeReal);
  columns->CreateElm(const_cast<char*>("low"), kSqlTypeReal);
  columns->CreateElm(const_cast<char*>("close"), kSqlTypeReal);
  columns->CreateElm(const_cast<char*>("volume"), kSqlTypeText);
  char sql[kStatementSize];
  VoStrCopy(sql, sizeof(sql), "SELECT * FROM kabukadb WHERE code = ? order by date desc;");
  char* params[1] = {const_cast<char*>(code)};
  db->SetSqlRet(SQL_execBind(*db->GetDb(), sql, params, 1, SetSqlSQListCallback, &result, nullptr));
  for (VoListXElement* r = result.GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(r);
    SQLListElement* date = row->GetKeyElement(const_cast<char*>("date"));
    if (date == nullptr || date->PeekText() == nullptr) continue;
    KeisenElm* bar =
        bars->AddElm(PriceOf(row, "open"), PriceOf(row, "high"), PriceOf(row, "low"), PriceOf(row, "close"));
    bar->SetDate(date->PeekText());
    SQLListElement* volume = row->GetKeyElement(const_cast<char*>("volume"));
    if (volume != nullptr && volume->PeekText() != nullptr) bar->SetVolume(_strtoi64(volume->PeekText(), nullptr, 10));
  }
}
