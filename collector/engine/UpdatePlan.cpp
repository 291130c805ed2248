// Planning of the full update's groups and the market days still without a row.
#include "base/VoCompat.h"
#include "engine/UpdatePlan.h"

#include <iterator>
#include <set>

#include "base/VoCodePage.h"
#include "data/sql/VoSqlStatement.h"
#include "data/sql/VoSqlTables.h"
#include "engine/KabukaText.h"

namespace {
const char kPriced[] = "(open IS NOT NULL OR high IS NOT NULL OR low IS NOT NULL OR close IS NOT NULL)";
const char kFirstMarketDay[] = "1983-01-04";

// "?,?,...,?" with one mark per code.
std::string Marks(size_t n) {
  std::string marks;
  for (size_t i = 0; i < n; ++i) marks += i ? ",?" : "?";
  return marks;
}

// Runs a query with the texts bound in order and returns column 0 of its first row; false when
// it fails, gives no row or a NULL value.
bool FirstValue(sqlite3* db, const std::string& sql, const std::vector<std::string>& values, std::string* out) {
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, statement.Out(), nullptr) != SQLITE_OK) return false;
  for (size_t i = 0; i < values.size(); ++i) {
    sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
  }
  bool found = false;
  if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    *out = text ? reinterpret_cast<const char*>(text) : "";
    found = true;
  }
  return found;
}

// A code (UTF-8) without a priced row whose whole history came back empty in the last days.
bool RecentlyEmpty(sqlite3* db, const std::string& code, const std::string& today) {
  std::string found;
  return FirstValue(db,
                    std::string("SELECT 1 FROM emptyhistory WHERE code = ?1 AND date > date(?2, '-") +
                        std::to_string(kEmptyHistoryRetryDays) +
                        " days') AND NOT EXISTS (SELECT 1 FROM kabukadb WHERE "
                        "code = ?1 AND " +
                        kPriced + ");",
                    {code, today}, &found);
}

GroupFetchPlan WholeHistory(const char* reason) {
  GroupFetchPlan plan;
  plan.rangeText = std::string(reason) + "\r\n";
  return plan;
}
}  // namespace

GroupFetchPlan PlanGroupFetch(sqlite3* db, const std::vector<std::string>& codes, const std::string& today,
                              const std::string& tomorrow) {
  // A code listed twice in the group is one code: counting it twice would never find the group
  // known and fetch its whole history on every run.
  std::set<std::string> distinct;
  for (const std::string& code : codes) distinct.insert(VoSjisToUtf8(code.c_str()));
  // A code the quote program had nothing for is not asked for its whole history again on every
  // run, and does not hold its group's planning back.
  for (auto it = distinct.begin(); it != distinct.end();) {
    it = RecentlyEmpty(db, *it, today) ? distinct.erase(it) : std::next(it);
  }
  if (distinct.empty() && !codes.empty()) {
    GroupFetchPlan plan;
    plan.hasStart = true;
    plan.start = today;
    plan.rangeText = "start=" + today + " end=null\r\n";
    return plan;
  }
  std::vector<std::string> values(distinct.begin(), distinct.end());
  std::string in = "code IN (" + Marks(values.size()) + ") AND " + kPriced;

  std::string known;
  if (!FirstValue(db, "SELECT COUNT(DISTINCT code) AS exist_count FROM kabukadb WHERE " + in + ";", values, &known) ||
      known != std::to_string(values.size())) {
    return WholeHistory("グループに未登録データがあるため最大");
  }
  std::string latest;
  if (!FirstValue(db,
                  "SELECT MIN(latest_date) FROM (SELECT MAX(date) AS latest_date FROM kabukadb WHERE " + in +
                      " GROUP BY code);",
                  values, &latest) ||
      latest.empty()) {
    return WholeHistory("最終日付が取得できなかったため最大");
  }
  GroupFetchPlan plan;
  plan.hasStart = true;
  plan.start = latest;
  if (latest == today) {
    plan.rangeText = "start=" + latest + " end=null\r\n";
  } else {
    plan.hasEnd = true;
    plan.end = tomorrow;
    plan.rangeText = "start=" + latest + " end=" + tomorrow + "\r\n";
  }
  return plan;
}

void RecordEmptyHistories(sqlite3* db, const std::vector<std::string>& codes, const std::string& today) {
  VoSqlStatement statement;
  std::string sql = std::string(
                        "INSERT OR REPLACE INTO emptyhistory (code, date) SELECT ?1, ?2 WHERE NOT EXISTS (SELECT 1 "
                        "FROM kabukadb WHERE code = ?1 AND ") +
                    kPriced + ");";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, statement.Out(), nullptr) != SQLITE_OK) return;
  for (const std::string& code : codes) {
    std::string utf8 = VoSjisToUtf8(code.c_str());
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, utf8.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, today.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(statement);
  }
}

std::vector<std::string> FindGapDates(sqlite3* db, const std::string& sjisCode, const std::string& market,
                                      const std::string& today) {
  std::vector<std::string> gaps;
  // The code list's texts are Shift-JIS; the database holds UTF-8.
  std::string code = VoSjisToUtf8(sjisCode.c_str());
  std::string first;
  if (!FirstValue(db, "SELECT MIN(date) AS date FROM kabukadb WHERE code = ?;", {code}, &first) || first.empty()) {
    first = kFirstMarketDay;
  }
  std::string last;
  if (!FirstValue(db, "SELECT MAX(date) AS date FROM kabukadb WHERE code = ?;", {code}, &last) || last.empty()) {
    last = today;
  }
  std::string sql = "SELECT m.date FROM " + VoSqlQuoteName(GetMarketDayTable(market)) +
                    " AS m WHERE m.date >= ? AND m.date <= ? AND NOT EXISTS (SELECT 1 FROM kabukadb k WHERE "
                    "k.code = ? AND k.date = m.date) ORDER BY m.date;";
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, statement.Out(), nullptr) != SQLITE_OK) return gaps;
  sqlite3_bind_text(statement, 1, first.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, last.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 3, code.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    if (text && text[0]) gaps.push_back(reinterpret_cast<const char*>(text));
  }
  return gaps;
}

PlaceholderResult FillGapDays(sqlite3* db, const std::string& code, const std::string& market,
                              const std::string& today) {
  std::vector<std::string> gaps = FindGapDates(db, code, market, today);
  if (gaps.empty()) return PlaceholderResult();
  return InsertEmptyDayRows(db, VoSjisToUtf8(code.c_str()), gaps);
}
