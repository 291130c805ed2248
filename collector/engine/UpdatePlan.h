// What the full update asks of the price database for one group of codes: the date range to
// fetch (from the day the least recent of them last reached, or the whole history when one
// of them has no price yet) and the market days a code still lacks, which get placeholder
// rows. Only rows with a price count as what a code has: a placeholder row marks a market day
// without a quote, never a day the code is known on. Codes reach SQL as bound values.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/ReferenceImports.h"

struct GroupFetchPlan {
  bool hasStart = false;  // false: the quote program's whole history (and no end either)
  std::string start;
  bool hasEnd = false;
  std::string end;
  std::string rangeText;  // the text after "範囲:" of the request line, CR LF included
};

// The range of a group of codes (the code list's Shift-JIS texts), for today and tomorrow
// given as "%Y-%m-%d":
// - a code of the group without any priced row: no dates, "グループに未登録データがあるため最大";
// - no latest date could be read: no dates, "最終日付が取得できなかったため最大";
// - the oldest latest date L of the group is today: from L, no end, "start=L end=null";
// - else from L to tomorrow, "start=L end=tomorrow".
// A failing query counts as a missing value.
// Codes without a priced row whose empty whole-history fetch is less than
// kEmptyHistoryRetryDays old are left out of the group's planning; a group of only such codes
// is fetched from today, "start=today end=null".
GroupFetchPlan PlanGroupFetch(sqlite3* db, const std::vector<std::string>& codes, const std::string& today,
                              const std::string& tomorrow);

const int kEmptyHistoryRetryDays = 7;

// Records today's whole-history fetch of the codes (Shift-JIS) as empty, for those of them that
// still have no priced row.
void RecordEmptyHistories(sqlite3* db, const std::vector<std::string>& codes, const std::string& today);

// The market days of the code's market (its market-day table) from the code's first row
// (or 1983-01-04 when it has none) through its last row (or today) that have no row of the
// code, in date order.
std::vector<std::string> FindGapDates(sqlite3* db, const std::string& code, const std::string& market,
                                      const std::string& today);

// FindGapDates written as placeholder rows (InsertEmptyDayRows); success when there is none.
PlaceholderResult FillGapDays(sqlite3* db, const std::string& code, const std::string& market,
                              const std::string& today);
