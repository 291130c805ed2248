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
    // Rows stored before this fetch are traded prices already and stay as they are.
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
