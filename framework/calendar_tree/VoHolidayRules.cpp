// Holiday rules. Dates are compared as yyyymmdd keys, which order as the dates do; the walk
// over a month's grid follows the rows and their cells, forwards or backwards.
#include "base/VoCompat.h"
#include "calendar_tree/VoHolidayRules.h"
#include "text/VoDate.h"
#include <stdio.h>
#include <string.h>
#include <time.h>

namespace {
const char* const kWeekdayNames[7] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
const char kWeekly[] = "毎週";
const char kMonthly[] = "毎月";

// Because month and day are each below 100, the three parts never overlap, so numeric order is
// date order: month 12, day 31 adds 1231 to the year times 10000.
int KeyOf(DayElement* day) { return day->GetYear() * 10000 + day->GetMonth() * 100 + day->GetDay(); }

// The holiday-editor cell of a grid cell, when it is one that belongs to its month and lies in
// the range.
DayCarenderHensyuElement* InRange(DayElement* day, int startKey, int endKey) {
  // Cells of other element types are skipped, and so are disabled cells and cells whose month
  // value is not 1.
  auto* cell = dynamic_cast<DayCarenderHensyuElement*>(day);
  if (!cell || !cell->isEnable() || cell->GetMonthValue() != 1) return nullptr;
  int key = KeyOf(cell);
  return key >= startKey && key <= endKey ? cell : nullptr;
}

void Mark(DayCarenderHensyuElement* day, int holiday, const char* name) {
  // Any nonzero holiday value is stored as 1; a null name clears the day name to an empty text.
  day->isHoriday(holiday ? 1 : 0);
  day->SetDayName(const_cast<char*>(name ? name : ""));
}

// The cells of a grid in order, forwards or backwards.
template <class Fn>
void ForEachDay(DayRowList* rows, bool backwards, Fn fn) {
  if (!rows) return;
  if (!backwards) {
    for (DayElementList* row = rows->GetFirstRow(); row; row = DayRowList::NextRow(row)) {
      for (DayElement* d = row->GetFirstDay(); d; d = DayElementList::NextDay(d)) {
        // When fn returns false, the whole walk ends, not just the current row.
        if (!fn(d)) return;
      }
    }
    return;
  }
  // Walking backwards starts at each list's last element and stops on reaching that list's dummy
  // head.
  VoListXElement* rowHead = rows->GetDummyElement();
  for (VoListXElement* r = rows->GetLastElement(); r && r != rowHead; r = r->GetPrevElement()) {
    DayElementList* row = static_cast<DayElementList*>(r);
    VoListXElement* dayHead = row->GetDummyElement();
    for (VoListXElement* d = row->GetLastElement(); d && d != dayHead; d = d->GetPrevElement()) {
      if (!fn(static_cast<DayElement*>(d))) return;
    }
  }
}
}  // namespace

int VoHolidayDateKey(const char* date) {
  if (!date || !date[0]) return 0;
  tm t = {};
  // The text is read into t with an offset of 0 days; mktime then normalises out-of-range fields,
  // and a failed conversion returns 0, the same as an empty text.
  GetDayOfDifferDay(const_cast<char*>(date), &t, 0);
  if (mktime(&t) == (time_t)-1) return 0;
  return (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
}

int VoHolidayWeekdayIndex(const char* weekday) {
  // A null text matches no name and yields 0, the same result as the first name.
  for (int i = 0; i < 7; ++i) {
    if (weekday && strcmp(weekday, kWeekdayNames[i]) == 0) return i;
  }
  return 0;
}

int VoHolidayOrdinal(const char* ordinal) {
  static const char* const kOrdinals[4] = {"第1", "第2", "第3", "第4"};
  for (int i = 0; i < 4; ++i) {
    if (ordinal && strcmp(ordinal, kOrdinals[i]) == 0) return i + 1;
  }
  return 0;
}

int ApplyHolidayDateRule(DayRowList* const* months, int nMonths, int startKey, int endKey, int holiday,
                         const char* name) {
  int marked = 0;
  for (int m = 0; m < nMonths; ++m) {
    ForEachDay(months[m], false, [&](DayElement* d) {
      if (DayCarenderHensyuElement* cell = InRange(d, startKey, endKey)) {
        Mark(cell, holiday, name);
        ++marked;
      }
      return true;
    });
  }
  return marked;
}

int ApplyHolidayWeekdayRule(DayRowList* const* months, int nMonths, int startKey, int endKey, const char* kind,
                            int weekday, int ordinal, int holiday, const char* name) {
  bool weekly = kind && strcmp(kind, kWeekly) == 0;
  bool monthly = kind && strcmp(kind, kMonthly) == 0;
  int marked = 0;
  // With the monthly kind and ordinal 0, each grid is walked backwards, and its walk ends at the
  // first match, which is the month's last matching day in range.
  if (monthly && ordinal == 0) {
    for (int m = nMonths - 1; m >= 0; --m) {
      ForEachDay(months[m], true, [&](DayElement* d) {
        DayCarenderHensyuElement* cell = InRange(d, startKey, endKey);
        if (!cell || cell->GetYoubi() != weekday) return true;
        Mark(cell, holiday, name);
        ++marked;
        return false;
      });
    }
    return marked;
  }
  // Only the two known kinds reach the counting walk below, and the weekly kind ignores the
  // ordinal.
  if (!weekly && !monthly) return 0;
  for (int m = 0; m < nMonths; ++m) {
    // The counter restarts for each grid and counts only matching days in range, so ordinal 2
    // marks the second such day on or after the range start.
    int counter = 1;
    ForEachDay(months[m], false, [&](DayElement* d) {
      DayCarenderHensyuElement* cell = InRange(d, startKey, endKey);
      if (!cell || cell->GetYoubi() != weekday) return true;
      if (weekly || counter == ordinal) {
        Mark(cell, holiday, name);
        ++marked;
      }
      ++counter;
      return true;
    });
  }
  return marked;
}

bool VoKikanEndDate(const char* start, int count, char* out, size_t outSize, int* weekday) {
  if (!start || !start[0] || count < 1 || !out || outSize < 11) return false;
  tm t = {};
  // A count of 1 gives the start date itself, and a count of 7 gives the date six days later.
  GetDayOfDifferDay(const_cast<char*>(start), &t, count - 1);
  if (mktime(&t) == (time_t)-1) return false;
  // An outSize of at least 11 holds the ten characters of a four-digit year date plus the
  // terminator.
  snprintf(out, outSize, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  if (weekday) *weekday = t.tm_wday;
  return true;
}
