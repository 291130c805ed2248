// Era-aware date questions on plain year, month and day integers: leap years, month lengths,
// validity of an era or western year, month and day, elapsed years, months and days, ordering,
// and the next day of a yyyymmdd integer. Every answer is relative to the local date read at
// construction: dates after it are not yet valid. The object keeps no other state.
#pragma once
#include "base/VoCompat.h"

class VOFC_API DateCalc {
 public:
  // Reads the local date as the reference date.
  DateCalc();
  virtual ~DateCalc();

  // 1 for a Gregorian leap year, otherwise 0.
  int IsUruuNen(int year);
  // Month length, except that the reference month ends at the reference day; 0 for year 0 or a
  // month outside 1-12.
  int GetDaysOfMonth(int year, int month);
  // Last valid month of a western year: 12 before the reference year, the reference month in
  // it, 0 after it and for year 0.
  int GetMonthOfYear(int year);
  // Western year of era year n; n itself without an era; 0 outside the era's range or for an
  // unknown era.
  int GetNengouKeisan(int n, char* era);
  int IsYear(int n, char* era);
  int IsMonth(int n, char* era, int month);
  int IsDay(int n, char* era, int month, int day);
  // Elapsed years, months and days from the first date to the second, written as decimal
  // texts (each buffer holds 12 bytes or more); 0 and nothing written when the first date is
  // later or has a zero part.
  int GetDifference(int y1, int m1, int d1, int y2, int m2, int d2, char* years, char* months, char* days);
  // The same up to the reference date.
  int GetDifference(int y1, int m1, int d1, char* years, char* months, char* days);
  // -1 when the first date is not later than the second; otherwise the level on which the later
  // first date differs: 0 year, 1 month, 2 day.
  int CheckUpperDate(int y1, int m1, int d1, int y2, int m2, int d2);
  int GetTodayToInteger();
  // The day after a yyyymmdd date, as yyyymmdd.
  int OneDayAdd(int date);

 private:
  // The year validity of an era year, with or without an era.
  int IsYearOf(int n, const char* era);

  SYSTEMTIME today;  // the reference date
  int reserved1;
  int reserved2;
  int reserved3;
  int reserved4;
  int reserved5;
  int reserved6;
};
