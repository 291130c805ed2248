// Split adjustment and the fetch step.
#include "base/VoCompat.h"
#include "engine/SplitFetch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "data/sql/VoSqlStatement.h"
#include "engine/PriceUpserts.h"
#include "engine/QuoteParsers.h"

const char kSplitFailedText[] = "保存済みの株価の分割調整に失敗しました: ";

namespace {
bool IsEffectiveRatio(double ratio) { return std::isfinite(ratio) && ratio > 0 && std::fabs(ratio - 1.0) > 1e-12; }

// The code of a quote symbol in stockinfo (first row), or empty.
std::string CodeOfSymbol(sqlite3* db, const std::string& symbol) {
  VoSqlStatement statement;
  std::string code;
  if (sqlite3_prepare_v2(db, "SELECT code FROM stockinfo WHERE yahoo_symbol = ?;", -1, statement.Out(), nullptr) !=
      SQLITE_OK) {
    return code;
  }
  sqlite3_bind_text(statement, 1, symbol.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    if (text) code = reinterpret_cast<const char*>(text);
  }
  return code;
}

bool SplitApplied(sqlite3* db, const std::string& date, const std::string& code) {
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM splitapplied WHERE date = ? AND code = ?;", -1, statement.Out(), nullptr) !=
      SQLITE_OK) {
    return false;
  }
  sqlite3_bind_text(statement, 1, date.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, code.c_str(), -1, SQLITE_TRANSIENT);
  return sqlite3_step(statement) == SQLITE_ROW;
}

int RunBound(sqlite3* db, const char* sql, const std::vector<std::string>& texts, double ratio, bool withRatio) {
  VoSqlStatement statement;
  int rc = sqlite3_prepare_v2(db, sql, -1, statement.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  int n = 1;
  if (withRatio) sqlite3_bind_double(statement, n++, ratio);
  for (const std::string& text : texts) sqlite3_bind_text(statement, n++, text.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}
}  // namespace

void AttachSplitRatios(sqlite3* db, QuotesBySymbol* quotes) {
  for (auto& entry : *quotes) {
    std::vector<PriceRow>& rows = entry.second.rows;
    if (rows.empty()) continue;
    std::map<std::string, PriceRow*> byDate;
    for (PriceRow& row : rows) byDate.emplace(row.date, &row);  // the first row of a date owns it
    std::string code = CodeOfSymbol(db, entry.first);
    if (code.empty()) continue;
    VoSqlStatement statement;
    if (sqlite3_prepare_v2(db, "SELECT date, split_ratio FROM splitdb WHERE code = ? ORDER BY date;", -1,
                           statement.Out(), nullptr) != SQLITE_OK) {
      continue;
    }
    sqlite3_bind_text(statement, 1, code.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      if (sqlite3_column_type(statement, 0) == SQLITE_NULL || sqlite3_column_type(statement, 1) == SQLITE_NULL) {
        continue;
      }
      auto found = byDate.find(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
      if (found != byDate.end()) found->second->splitRatio = sqlite3_column_double(statement, 1);
    }
  }
}

void SortAndAdjustSplits(QuotesBySymbol* quotes) {
  for (auto& entry : *quotes) {
    std::vector<PriceRow>& rows = entry.second.rows;
    if (rows.size() > 1) {
      std::stable_sort(rows.begin(), rows.end(), [](const PriceRow& a, const PriceRow& b) { return a.date < b.date; });
    }
    double factor = 1.0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      if (factor != 1.0 && std::isfinite(factor)) {
        for (double* price : {&row->open, &row->high, &row->low, &row->close}) {
          if (std::isfinite(*price)) *price *= factor;
        }
        if (std::isfinite(row->volume) && row->volume != 0) row->volume /= factor;
      }
      if (IsEffectiveRatio(row->splitRatio)) factor *= row->splitRatio;
    }
  }
}

int ApplySplitsToStoredRows(sqlite3* db, const QuotesBySymbol& quotes) {
  int rc = sqlite3_exec(db, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const auto& entry : quotes) {
    const std::vector<PriceRow>& rows = entry.second.rows;
    if (rows.empty()) continue;
    std::string code = CodeOfSymbol(db, entry.first);
    if (code.empty()) continue;
    std::string oldest = rows.front().date;
    for (const PriceRow& row : rows) oldest = std::min(oldest, row.date);
    double factor = 1.0;
    std::vector<std::string> newSplits;
    for (const PriceRow& row : rows) {
      if (!IsEffectiveRatio(row.splitRatio) || SplitApplied(db, row.date, code)) continue;
      factor *= row.splitRatio;
      newSplits.push_back(row.date);
    }
    if (newSplits.empty()) continue;
    rc = RunBound(db,
                  "UPDATE kabukadb SET open = open * ?1, high = high * ?1, low = low * ?1, close = close * ?1, "
                  "volume = CASE WHEN volume IS NULL OR volume = 0 THEN volume ELSE CAST(ROUND(volume / ?1) AS "
                  "INTEGER) END WHERE code = ?2 AND date < ?3;",
                  {code, oldest}, factor, true);
    for (size_t n = 0; rc == SQLITE_OK && n < newSplits.size(); ++n) {
      rc = RunBound(db, "INSERT OR IGNORE INTO splitapplied (date, code) VALUES (?, ?);", {newSplits[n], code}, 0,
                    false);
    }
    if (rc != SQLITE_OK) {
      sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
      return rc;
    }
  }
  rc = sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
  return rc;
}

FetchResult FetchAndStoreQuotes(VoSqlElement* kabukaDb, const char* symbols, const char* start, const char* end,
                                const QuoteRunOptions& options, std::mutex* dbLock) {
  const char* prefix = "error:[その他のエラー] ";
  std::string message;
  try {
    bool hasStart = start != nullptr;
    QuotesBySymbol quotes =
        RunGetQuotesA(symbols ? symbols : "", hasStart ? start : nullptr, hasStart ? end : nullptr, options);
    sqlite3* db = *kabukaDb->GetDb();
    // Held only for the writes: the quote program's run may take minutes.
    std::unique_lock<std::mutex> guard;
    if (dbLock) guard = std::unique_lock<std::mutex>(*dbLock);
    AttachSplitRatios(db, &quotes);
    SortAndAdjustSplits(&quotes);
    // Writing new rows beside stored rows left on the old scale would break the history.
    int splitRc = ApplySplitsToStoredRows(db, quotes);
    if (splitRc != SQLITE_OK) throw std::runtime_error(std::string(kSplitFailedText) + sqlite3_errstr(splitRc));
    return UpsertKabukaRows(db, quotes);
  } catch (const PythonLaunchError& e) {
    prefix = "error:[起動エラー] ";
    message = e.what();
  } catch (const PythonOutputError& e) {
    prefix = "error:[スクリプト実行エラー] ";
    message = e.what();
  } catch (const CsvParseError& e) {
    prefix = "error:[CSVパースエラー] ";
    message = e.what();
  } catch (const std::exception& e) {
    message = e.what();
  }
  FetchResult failed;
  failed.message = prefix + message;
  failed.quotes = SplitSymbolList(symbols);
  return failed;
}
