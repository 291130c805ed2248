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
#include "text/VoDate.h"

namespace {
bool IsEffectiveRatio(double ratio) { return std::isfinite(ratio) && ratio > 0 && std::fabs(ratio - 1.0) > 1e-12; }

// Quotes are read from decimal texts of a few places; more than this is no quote's precision.
const double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
const int kMostQuotedDecimals = 6;

// How many decimals the quoted number was written with (909.1 gives 1, 721 gives 0); -1 when it
// needs more than kMostQuotedDecimals.
int QuotedDecimals(double value) {
  for (int n = 0; n <= kMostQuotedDecimals; ++n) {
    double scaled = value * kPowersOfTen[n];
    if (std::fabs(scaled - std::nearbyint(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled))) return n;
  }
  return -1;
}

// The quoted price times the factor, to the decimals of the quote: the multiplication's residue
// is no price anyone traded at.
double TurnBack(double quoted, double factor) {
  double traded = quoted * factor;
  int decimals = QuotedDecimals(quoted);
  if (decimals < 0) return traded;
  return std::nearbyint(traded * kPowersOfTen[decimals]) / kPowersOfTen[decimals];
}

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

// Combines a split into a ratio that may already hold one (0: none).
void CombineRatio(double* into, double ratio) { *into = IsEffectiveRatio(*into) ? *into * ratio : ratio; }

}  // namespace

void AttachSplitRatios(sqlite3* db, QuotesBySymbol* quotes, const std::string& today) {
  for (auto& entry : *quotes) {
    std::vector<PriceRow>& rows = entry.second.rows;
    if (rows.empty()) continue;
    std::map<std::string, PriceRow*> byDate;
    for (PriceRow& row : rows) byDate.emplace(row.date, &row);  // the first row of a date owns it
    const std::string& newest = byDate.rbegin()->first;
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
      std::string date = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      double ratio = sqlite3_column_double(statement, 1);
      if (!IsEffectiveRatio(ratio)) continue;
      // Its day has not come: the source quotes the older days as traded still.
      if (date > today && date > newest) continue;
      auto onOrAfter = byDate.lower_bound(date);
      if (onOrAfter == byDate.end()) {
        CombineRatio(&entry.second.laterSplits, ratio);
      } else {
        CombineRatio(&onOrAfter->second->splitRatio, ratio);
      }
    }
  }
}

void SortAndAdjustSplits(QuotesBySymbol* quotes) {
  for (auto& entry : *quotes) {
    std::vector<PriceRow>& rows = entry.second.rows;
    if (rows.size() > 1) {
      std::stable_sort(rows.begin(), rows.end(), [](const PriceRow& a, const PriceRow& b) { return a.date < b.date; });
    }
    double factor = IsEffectiveRatio(entry.second.laterSplits) ? entry.second.laterSplits : 1.0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      if (factor != 1.0 && std::isfinite(factor)) {
        for (double* price : {&row->open, &row->high, &row->low, &row->close}) {
          if (std::isfinite(*price)) *price = TurnBack(*price, factor);
        }
        if (std::isfinite(row->volume) && row->volume != 0) row->volume = std::nearbyint(row->volume / factor);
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
    // The day of this fetch: a split dated up to it has taken effect at the source.
    AttachSplitRatios(db, &quotes, getTodayDate());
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
