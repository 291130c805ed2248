// Price upserts of the fetch step and the index series.
#include "base/VoCompat.h"
#include "engine/PriceUpserts.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "base/VoCodePage.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlErrorText.h"
#include "data/sql/VoSqlStatement.h"
#include "engine/KabukaText.h"
#include "engine/ReferenceImports.h"

namespace {
// On a clash of code and date every price and the volume take the new row's values, so a
// placeholder and an older priced row alike are overwritten.
const char kUpsertSql[] =
    "\n\t\tINSERT INTO kabukadb (code, date, open, high, low, close, volume)\n\t\tVALUES (?, ?, ?, ?, ?, ?, "
    "?)\n\t\tON CONFLICT(code, date) DO UPDATE SET\n\t\t\topen = excluded.open,\n\t\t\thigh = "
    "excluded.high,\n\t\t\tlow = excluded.low,\n\t\t\tclose = excluded.close,\n\t\t\tvolume = "
    "excluded.volume\n\t";
// A placeholder row (no prices) is filled; a priced row stays as it is.
const char kIndexSql[] =
    "\n        INSERT INTO kabukadb (code, date, open, high, low, close, volume)\n        VALUES (?, ?, ?, ?, "
    "?, ?, ?)\n        ON CONFLICT(code, date) DO UPDATE SET open = excluded.open, high = excluded.high, low = "
    "excluded.low, close = excluded.close, volume = excluded.volume\n        WHERE kabukadb.open IS NULL AND "
    "kabukadb.high IS NULL AND kabukadb.low IS NULL AND kabukadb.close IS NULL\n    ";

// Rounds to the nearest whole number for the report only; the table gets the unrounded doubles
// from BindRow. 1234.6 gives "1235".
std::string Whole(double value) {
  char text[64];
  snprintf(text, sizeof(text), "%.0f", value);
  return text;
}

// One report line of a row: date, open, high, low, close and volume, joined by full-width blanks.
std::string RowText(const PriceRow& row) {
  return row.date + "　" + Whole(row.open) + "　" + Whole(row.high) + "　" + Whole(row.low) + "　" + Whole(row.close) +
         "　" + Whole(row.volume);
}

// Binds the parameters of either statement in column order; SQLITE_TRANSIENT makes SQLite copy the
// texts, so code and row need not outlive the step.
void BindRow(sqlite3_stmt* statement, const std::string& code, const PriceRow& row) {
  sqlite3_bind_text(statement, 1, code.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, row.date.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_double(statement, 3, row.open);
  sqlite3_bind_double(statement, 4, row.high);
  sqlite3_bind_double(statement, 5, row.low);
  sqlite3_bind_double(statement, 6, row.close);
  // A volume that is no finite number has no integer: store none.
  if (std::isfinite(row.volume)) {
    // The cast drops the fraction: a volume of 1234.9 is stored as 1234.
    sqlite3_bind_int64(statement, 7, static_cast<sqlite3_int64>(row.volume));
  } else {
    sqlite3_bind_null(statement, 7);
  }
}

// The code and market of a quote symbol from stockinfo, bound, not pasted into the SQL.
// -1 when the lookup fails, 0 when the symbol is unknown, 1 when found.
int FindStockInfo(sqlite3* db, const std::string& symbol, std::string* code, std::string* market) {
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, "SELECT code, market FROM stockinfo WHERE yahoo_symbol = ?;", -1, statement.Out(),
                         nullptr) != SQLITE_OK) {
    return -1;
  }
  // The symbol arrives in Shift-JIS and is bound as UTF-8; the code and market read back are
  // converted to Shift-JIS.
  std::string utf8 = VoSjisToUtf8(symbol.c_str());
  sqlite3_bind_text(statement, 1, utf8.c_str(), -1, SQLITE_TRANSIENT);
  int rc = sqlite3_step(statement);
  int found = 0;
  // Only the first matching row is read.
  if (rc == SQLITE_ROW) {
    const unsigned char* c = sqlite3_column_text(statement, 0);
    const unsigned char* m = sqlite3_column_text(statement, 1);
    *code = VoUtf8ToSjis(reinterpret_cast<const char*>(c));
    *market = VoUtf8ToSjis(reinterpret_cast<const char*>(m));
    found = 1;
  } else if (rc != SQLITE_DONE) {
    found = -1;
  }
  return found;
}

// The sqlite3_errmsg text followed by the result code; a null message becomes an empty text.
std::string ErrorWithCode(sqlite3* db, int rc) {
  const char* message = sqlite3_errmsg(db);
  return std::string(message ? message : "") + " (code=" + std::to_string(rc) + ")";
}
}  // namespace

// Works on a copy of the input, so the stored flags returned can change while the caller's map
// stays as it was; every symbol goes through one transaction and one prepared statement.
FetchResult UpsertKabukaRows(sqlite3* db, const QuotesBySymbol& quotes) {
  FetchResult result;
  result.quotes = quotes;
  int rc = sqlite3_exec(db, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    result.message = "[FATAL] BEGIN TRANSACTION failed: " + ErrorWithCode(db, rc) + "\r\n";
    return result;
  }
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, kUpsertSql, -1, statement.Out(), nullptr) != SQLITE_OK) {
    result.message = std::string("Prepare failed: ") + sqlite3_errmsg(db) + "\r\n";
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    return result;
  }
  std::string& report = result.message;
  for (auto& entry : result.quotes) {
    const std::string& symbol = entry.first;
    SymbolQuotes& symbolQuotes = entry.second;
    // A symbol with no rows gets no report line and keeps the stored flag it came with.
    if (symbolQuotes.rows.empty()) continue;
    std::string code, market;
    int found = FindStockInfo(db, symbol, &code, &market);
    // A failed lookup writes none of the symbol's rows and sets its stored flag to 0.
    if (found < 0) {
      report += symbol + "がstockinfoテーブルから見つかりませんでした" + "\r\n";
      symbolQuotes.stored = 0;
      continue;
    }
    // A symbol absent from stockinfo is passed over with no report line and its flag left as the
    // input had it.
    if (found == 0) continue;
    const std::vector<PriceRow>& rows = symbolQuotes.rows;
    report += symbol + " (" + std::to_string(rows.size()) + "件)" + "\r\n";
    report += RowText(rows.front());
    if (rows.size() >= 2) report += "　～　" + RowText(rows.back());
    report += "\r\n";

    // Each symbol loads the calendar of its own market's table.
    std::set<std::string> marketDays = LoadMarketDays(db, GetMarketDayTable(market));
    std::string lastMarketDay = marketDays.empty() ? std::string() : *marketDays.rbegin();
    std::string codeUtf8 = VoSjisToUtf8(code.c_str());
    int registered = 0;
    int errors = 0;
    int unjudged = 0;
    for (const PriceRow& row : rows) {
      // A row on a date the calendar lacks is never written. Inside the calendar's span such a
      // date is dropped without a word; only dates after the last market day, or any date when the
      // calendar is empty, count as unjudged.
      if (marketDays.find(row.date) == marketDays.end()) {
        // Past the calendar's end the calendar is stale, not the row wrong: keep it for later.
        if (marketDays.empty() || row.date > lastMarketDay) ++unjudged;
        continue;
      }
      BindRow(statement, codeUtf8, row);
      int step = stepAndHandleResult(db, statement);
      if (step == SQLITE_DONE) {
        ++registered;
      } else {
        ++errors;
        report += "[ERROR] " + row.date + ": " + getSqliteErrorMessage(step) + " (code=" + code + ")\r\n";
      }
      // Resetting and clearing the bindings lets the one prepared statement serve the next row; a
      // failed step is reset the same way, so the loop goes on.
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
    }
    report += "DB 合計: 登録 " + std::to_string(registered) + " 件 / エラー " + std::to_string(errors) + " 件\r\n";
    if (unjudged > 0) {
      report += "[WARN] 市場日カレンダーにない日付の " + std::to_string(unjudged) + " 件は登録していません\r\n";
    }
    // A symbol with a failed or unjudged row keeps the flag of the input.
    if (errors == 0 && unjudged == 0) symbolQuotes.stored = 1;
  }
  // COMMIT runs even when some rows failed, so the rows that stepped to SQLITE_DONE are kept.
  rc = sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    report += "[FATAL] COMMIT failed: " + ErrorWithCode(db, rc) + "\r\n";
    // Nothing of the group is in the table: none of it may count as stored.
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    for (auto& entry : result.quotes) entry.second.stored = 0;
  }
  return result;
}

// Returns a copy whose stored flag starts at 0; an empty code or an empty row list returns at once
// without touching the database.
SymbolQuotes InsertIndexRows(sqlite3* db, const std::string& code, const SymbolQuotes& quotes) {
  SymbolQuotes result = quotes;
  result.stored = 0;
  if (code.empty() || quotes.rows.empty()) return result;
  if (sqlite3_exec(db, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr) != SQLITE_OK) return result;
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, kIndexSql, -1, statement.Out(), nullptr) != SQLITE_OK) {
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    return result;
  }
  // The index is judged by the Japanese calendar alone, whatever the code.
  std::set<std::string> marketDays = LoadMarketDays(db, "marketday_jpn");
  std::string lastMarketDay = marketDays.empty() ? std::string() : *marketDays.rbegin();
  int errors = 0;
  for (const PriceRow& row : quotes.rows) {
    if (marketDays.find(row.date) == marketDays.end()) {
      // A row the calendar cannot judge is not stored: the series is not complete.
      if (marketDays.empty() || row.date > lastMarketDay) ++errors;
      continue;
    }
    BindRow(statement, code, row);
    // A clash with a priced row leaves that row untouched but still steps to SQLITE_DONE, so it is
    // not counted as an error.
    if (sqlite3_step(statement) != SQLITE_DONE) ++errors;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  if (sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    return result;
  }
  result.stored = errors == 0 ? 1 : 0;
  return result;
}
