// Era date arithmetic. Validity questions stop at the reference date (the local date at
// construction), so its month ends at its day there; the arithmetic itself (the day after a
// date, the borrow of a difference) uses the real month lengths.
#include "base/VoCompat.h"
#include "text/DateCalc.h"
#include "text/VoDate.h"
#include <stdio.h>
#include <string.h>

namespace {

// An era year n is valid from 1 to lastYear (0: up to the reference year); its western year is
// n + offset.
struct EraRange {
  const char* name;
  int lastYear;
  int offset;
};

// 令和 follows 平成 from 2019; without it every date of the current era was "no such era".
const EraRange kEraRanges[] = {
    {"明治", 45, 1867}, {"大正", 15, 1911}, {"昭和", 64, 1925}, {"平成", 0, 1988}, {"令和", 0, 2018},
};

const int kFirstWesternYear = 1868;  // 明治1
const int kNumberTextSize = 12;      // "-2147483648" and its terminator

bool HasEra(const char* era) { return era && *era; }

const EraRange* FindEra(const char* era) {
  for (const EraRange& e : kEraRanges) {
    if (strcmp(e.name, era) == 0) return &e;
  }
  return nullptr;
}

void WriteNumber(char* out, int value) { snprintf(out, kNumberTextSize, "%d", value); }

}  // namespace

DateCalc::DateCalc() : reserved1(0), reserved2(0), reserved3(0), reserved4(0), reserved5(0), reserved6(0) {
  GetLocalTime(&today);
}

DateCalc::~DateCalc() {}

int DateCalc::IsUruuNen(int year) { return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 1 : 0; }

int DateCalc::GetDaysOfMonth(int year, int month) {
  if (year == today.wYear && month == today.wMonth) return today.wDay;
  if (year == 0) return 0;
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return 28 + IsUruuNen(year);
    default:
      return 0;
  }
}

int DateCalc::GetMonthOfYear(int year) {
  if (year == 0) return 0;
  if (year < today.wYear) return 12;
  if (year == today.wYear) return today.wMonth;
  return 0;
}

int DateCalc::IsYearOf(int n, const char* era) {
  if (!HasEra(era)) return (n >= kFirstWesternYear && n <= today.wYear) ? 1 : 0;
  const EraRange* e = FindEra(era);
  if (!e || n < 1) return 0;
  if (e->lastYear > 0) return n <= e->lastYear ? 1 : 0;
  return n + e->offset <= today.wYear ? 1 : 0;
}

int DateCalc::GetNengouKeisan(int n, char* era) {
  if (!HasEra(era)) return n;
  if (!IsYearOf(n, era)) return 0;
  return n + FindEra(era)->offset;
}

int DateCalc::IsYear(int n, char* era) { return IsYearOf(n, era); }

int DateCalc::IsMonth(int n, char* era, int month) {
  if (!IsYear(n, era)) return 0;
  int year = GetNengouKeisan(n, era);
  return (month >= 1 && month <= GetMonthOfYear(year)) ? 1 : 0;
}

int DateCalc::IsDay(int n, char* era, int month, int day) {
  if (!IsMonth(n, era, month)) return 0;
  int year = GetNengouKeisan(n, era);
  return (day >= 1 && day <= GetDaysOfMonth(year, month)) ? 1 : 0;
}

int DateCalc::GetDifference(int y1, int m1, int d1, int y2, int m2, int d2, char* years, char* months, char* days) {
  if (y1 == 0 || m1 == 0 || d1 == 0) return 0;
  if (CheckUpperDate(y1, m1, d1, y2, m2, d2) >= 0) return 0;
  int dy = y2 - y1;
  int dm = m2 - m1;
  int dd = d2 - d1;
  if (dd < 0) {
    // Borrow the month before the second date's month. A first day past that month's end
    // (31 January against February) counts as its last day, so the days never go negative:
    // 31 January to 1 March is one month and one day.
    int length = m2 == 1 ? ::GetDaysOfMonth(y2 - 1, 12) : ::GetDaysOfMonth(y2, m2 - 1);
    int from = d1 < length ? d1 : length;
    dd = length - from + d2;
    dm -= 1;
  }
  if (dm < 0) {
    dm += 12;
    dy -= 1;
  }
  WriteNumber(years, dy);
  WriteNumber(months, dm);
  WriteNumber(days, dd);
  return 1;
}

int DateCalc::GetDifference(int y1, int m1, int d1, char* years, char* months, char* days) {
  return GetDifference(y1, m1, d1, today.wYear, today.wMonth, today.wDay, years, months, days);
}

int DateCalc::CheckUpperDate(int y1, int m1, int d1, int y2, int m2, int d2) {
  if (y1 > y2) return 0;
  if (y1 < y2) return -1;
  if (m1 > m2) return 1;
  if (m1 < m2) return -1;
  if (d1 > d2) return 2;
  return -1;
}

int DateCalc::GetTodayToInteger() { return today.wYear * 10000 + today.wMonth * 100 + today.wDay; }

int DateCalc::OneDayAdd(int date) {
  int next = date + 1;
  int year = next / 10000;
  int month = next / 100 % 100;
  int day = next % 100;
  // The real month length: the reference month does not end at the reference day here.
  if (::GetDaysOfMonth(year, month) >= day) return next;
  if (month >= 12) return (year + 1) * 10000 + 101;
  return year * 10000 + (month + 1) * 100 + 1;
}
