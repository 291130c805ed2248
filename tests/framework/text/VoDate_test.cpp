// Date and time helpers: calendar arithmetic on fixed dates, the week numbers before 1970 walked
// day by day against their definition, date-text pieces, and the current-time texts compared
// with the system clock read around the call (TZ=Asia/Tokyo under the test scripts).
#include "base/VoCompat.h"
#include "text/VoDate.h"
#include "lists/VoStringListX.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoDate_test {

namespace {

// The meaning of expected depends on the test: a day count, a weekday number, or a yyyymmdd date.
struct YmdCase {
  const char* id;
  int year, month, day;
  int expected;
};

// The Gregorian rule, kept apart from the code under test so the day-by-day walks have an
// independent calendar.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1 to 12, because it indexes the table at m - 1.
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Steps a date forward one day and carries into month and year, so 1969-12-31 becomes 1970-01-01.
void NextDay(int* y, int* m, int* d) {
  if (++*d > DaysIn(*y, *m)) {
    *d = 1;
    if (++*m > 12) {
      *m = 1;
      ++*y;
    }
  }
}

// Reads the local clock before and after f, so that an expectation built from the first read
// is only compared when the clock did not move past the compared fields in between.
template <typename F>
void WithStableClock(F f, bool (*same)(const SYSTEMTIME&, const SYSTEMTIME&)) {
  // Five tries, each read around a single call. The test fails only if the compared fields change
  // during every one of them.
  for (int attempt = 0; attempt < 5; ++attempt) {
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    std::string got = f();
    GetLocalTime(&after);
    // A tick between the two readings means the result may belong to either second, so the pair is
    // dropped rather than compared.
    if (!same(before, after)) continue;
    // Checked against the first reading, which equals the second in every compared field.
    f.check(before, got);
    return;
  }
  FAIL() << "clock kept moving";
}

// Milliseconds and the weekday field are left out, so readings within one second count as equal.
bool SameSecond(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
         a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

// Always passes six ints. snprintf uses only those the format names and ignores the rest, and the
// result is cut at 255 bytes.
std::string Fmt(const char* format, int a, int b, int c, int d = 0, int e = 0, int f = 0) {
  char text[256];
  snprintf(text, sizeof(text), format, a, b, c, d, e, f);
  return text;
}

// Seconds since 1970 of a local Tokyo time.
__int64 Tokyo(int y, int mo, int d, int h, int mi, int s) {
  // Field order is year, month, weekday, day, hour, minute, second, milliseconds. The weekday is
  // ignored by SystemTimeToFileTime.
  SYSTEMTIME st = {(WORD)y, (WORD)mo, 0, (WORD)d, (WORD)h, (WORD)mi, (WORD)s, 0};
  FILETIME ft;
  SystemTimeToFileTime(&st, &ft);
  ULARGE_INTEGER u;
  u.LowPart = ft.dwLowDateTime;
  u.HighPart = ft.dwHighDateTime;
  // FILETIME counts 100 ns units from 1601. Dividing by 10^7 gives seconds, and subtracting
  // 11644473600 moves the origin to 1970. The fields were treated as UTC, so nine hours come off:
  // Tokyo 2024-01-01 00:00 is 2023-12-31 15:00 UTC.
  return (__int64)(u.QuadPart / 10000000ULL) - 11644473600LL - 9 * 3600;
}

}  // namespace

// The run-time library reads its zone from TZ when it is set, and understands only the
// "JST-9" form: Wine hands the test scripts' TZ=Asia/Tokyo through, which the library takes for
// UTC while the system calls answer in Tokyo time. The fixture states the zone in the library's
// form so both agree, and puts the old value back afterwards.
class VoDate : public testing::Test {
 protected:
  void SetUp() override {
    const char* old = getenv("TZ");
    // Whether TZ existed is kept apart from its value, because TearDown must tell an unset zone
    // from one set to text.
    hadZone_ = old != nullptr;
    if (hadZone_) oldZone_ = old;
    _putenv("TZ=JST-9");
    // _tzset makes the library read the new TZ. Without it the library keeps the zone it loaded
    // earlier.
    _tzset();
  }
  void TearDown() override {
    // With no earlier value this writes "TZ=", which _putenv treats as removing the variable.
    _putenv(("TZ=" + (hadZone_ ? oldZone_ : std::string())).c_str());
    _tzset();
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_F(VoDate, DaysOfMonthTable) {
  // The day field is unused. Months outside 1 to 12 and year 0 give 0 days.
  const YmdCase cases[] = {
      {"leap400", 2000, 2, 0, 29}, {"century", 1900, 2, 0, 28}, {"leap4", 2024, 2, 0, 29},
      {"common", 2023, 2, 0, 28},  {"april", 2024, 4, 0, 30},   {"december", 2024, 12, 0, 31},
      {"month13", 2024, 13, 0, 0}, {"month0", 2024, 0, 0, 0},   {"year0", 0, 1, 0, 0},
  };
  for (const YmdCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GetDaysOfMonth(c.year, c.month), c.expected);
  }
}

TEST_F(VoDate, WeekNum1970Examples) {
  // The numbering covers only the span before 1970. From 29 December 1969 on it gives 0, and
  // before 1949 or on zero it gives 1. Week 1 of 1949 is Saturday 1 and Sunday 2 January, so the
  // following Monday starts week 2. Day 32 of January lands in week 6, the week holding 1
  // February.
  const struct {
    const char* id;
    int date;
    int week;
  } cases[] = {
      {"jan1of1949Saturday", 19490101, 1},
      {"jan2of1949Sunday", 19490102, 1},
      {"firstMonday", 19490103, 2},
      {"endOf1950", 19501231, 53},
      {"mondayDec31of1951", 19511231, 1},
      {"lastCovered", 19691228, 52},
      {"weekHoldingJan1of1969", 19681230, 1},
      {"sundayOfThatWeek", 19690105, 1},
      {"nextMonday", 19690106, 2},
      {"impossibleJan32", 19490132, 6},
      {"from19691229", 19691229, 0},
      {"in1970s", 19750615, 0},
      {"before1949", 19000101, 1},
      {"zero", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GetWeekNum1970(c.date), c.week);
  }
}

// Every day from 3 January 1949 to 28 December 1969: the number stays within a week, rises by
// one on a Monday, and restarts at 1 on the Monday of the week that holds 1 January.
TEST_F(VoDate, WeekNum1970FollowsWeeksDayByDay) {
  // Monday 3 January 1949 starts week 2, because Saturday 1 and Sunday 2 January form week 1.
  int y = 1949, m = 1, d = 3;
  int weekday = 1;  // Monday
  int expected = 2;
  int maxWeek = 0;
  // Ends at the last date the function covers, 19691228.
  while (y * 10000 + m * 100 + d <= 19691228) {
    if (weekday == 1 && !(y == 1949 && m == 1 && d == 3)) {
      // A Monday from 26 to 31 December has its Sunday six days later in January, so its week
      // holds 1 January. A Monday on 25 December has its Sunday on 31 December and counts on.
      bool holdsJan1 = m == 12 && d >= 26;  // Monday 26 to 31 December: the Sunday is in January
      bool isJan1 = m == 1 && d == 1;
      expected = holdsJan1 || isJan1 ? 1 : expected + 1;
    }
    int date = y * 10000 + m * 100 + d;
    // ASSERT stops at the first wrong day instead of reporting thousands of days after it.
    ASSERT_EQ(GetWeekNum1970(date), expected) << date;
    if (expected > maxWeek) maxWeek = expected;
    NextDay(&y, &m, &d);
    // Weekdays run 0 = Sunday to 6 = Saturday, matching the values the weekday functions return.
    weekday = (weekday + 1) % 7;
  }
  // At least one year in the span needs a 53rd week, so a cap at 52 would fail here.
  EXPECT_EQ(maxWeek, 53);
}

// Every day from Monday 1 January 1900 to 2100, across 1970 and the century rules of 1900 and
// 2000: the week's Monday stays for seven days and moves to the day itself on a Monday.
TEST_F(VoDate, WeekMondayFollowsWeeksDayByDay) {
  int y = 1900, m = 1, d = 1;
  int weekday = 1;  // Monday
  int monday = 19000101;
  while (y <= 2100) {
    int date = y * 10000 + m * 100 + d;
    // On a Monday the week's Monday is the day itself; every other day keeps the last Monday seen.
    if (weekday == 1) monday = date;
    ASSERT_EQ(VoWeekMonday(date), monday) << date;
    NextDay(&y, &m, &d);
    weekday = (weekday + 1) % 7;
  }
  // The last case lies outside the walk. 1600 is a leap year by the 400 rule, so stepping back
  // from 1 March crosses 29 February.
  const YmdCase cases[] = {
      {"sunday-after-new-year", 2023, 1, 1, 20221226},
      {"leap-day", 2024, 2, 29, 20240226},
      {"thursday-1970", 1970, 1, 1, 19691229},
      {"early-date", 1600, 3, 1, 16000228},
  };
  for (const YmdCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(VoWeekMonday(c.year * 10000 + c.month * 100 + c.day), c.expected);
  }
}

TEST_F(VoDate, WeekdaysAndNthWeekday) {
  const YmdCase weekdays[] = {
      {"monday", 2024, 1, 1, 1},      {"leapDayThursday", 2024, 2, 29, 4}, {"day32IsFeb1", 2024, 1, 32, 4},
      {"y2kTuesday", 2000, 2, 29, 2}, {"sunday", 2023, 12, 31, 0},
  };
  for (const YmdCase& c : weekdays) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GetDayOfYoubi(c.year, c.month, c.day), c.expected);
  }
  char slashed[] = "2024/3/01";
  // The weekday of a date text, where the month and day may be one or two digits.
  EXPECT_EQ(GetDayStrOfYoubi(slashed, '/'), 5);
  char hyphened[] = "2024-03-02";
  EXPECT_EQ(GetDayStrOfYoubi(hyphened, '-'), 6);

  const struct {
    const char* id;
    int year, month, n, weekday;
    // Asking for an nth weekday past the last one in the month gives the last one: the sixth
    // Monday of January 2024 is the 29th. A weekday outside 0 to 6 writes nothing.
    const char* expected;  // nullptr: out not written
  } nth[] = {
      {"secondMonday", 2024, 1, 2, 1, "2024-01-08"},       {"sixthMondayIsLast", 2024, 1, 6, 1, "2024-01-29"},
      {"fifthThursdayLeap", 2024, 2, 5, 4, "2024-02-29"},  {"firstSundayOnThe1st", 2024, 9, 1, 0, "2024-09-01"},
      {"fifthFridayMissing", 2024, 2, 5, 5, "2024-02-23"}, {"weekday7", 2024, 1, 1, 7, nullptr},
      {"weekdayNegative", 2024, 1, 1, -1, nullptr},
  };
  for (const auto& c : nth) {
    SCOPED_TRACE(c.id);
    char out[32] = "untouched";
    SetDayOfYoubiNumber(c.year, c.month, out, c.n, c.weekday);
    EXPECT_STREQ(out, c.expected ? c.expected : "untouched");
  }
}

TEST_F(VoDate, DifferDayTable) {
  const struct {
    const char* id;
    const char* a;
    const char* b;
    char separator;
    int expected;
  } cases[] = {
      {"overLeapDay", "2024-03-01", "2024-02-28", '-', 2}, {"swapped", "2024-02-28", "2024-03-01", '-', -2},
      {"leapYear", "2025-01-01", "2024-01-01", '-', 366},  {"slashes", "2024/12/31", "2024/1/1", '/', 365},
      {"same", "2024-05-05", "2024-05-05", '-', 0},        {"common", "2023-03-01", "2023-02-28", '-', 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    char a[32], b[32];
    // lstrcpynA counts the terminator in the size, so the copy always ends within the buffer.
    lstrcpynA(a, c.a, sizeof(a));
    lstrcpynA(b, c.b, sizeof(b));
    EXPECT_EQ(GetDifferDay(a, b, c.separator), c.expected);
  }
}

// The structures are filled raw; the caller's mktime normalises them.
TEST_F(VoDate, ShiftedStructuresNormaliseInMktime) {
  char date[] = "2024-01-30";
  tm t;
  // The 0x55 fill shows any field the function leaves unset.
  memset(&t, 0x55, sizeof(t));
  GetDayOfDifferDay(date, &t, 5);
  EXPECT_EQ(t.tm_year, 124);
  EXPECT_EQ(t.tm_mon, 0);
  // 30 + 5 is stored as day 35 of January. _mktime64 then carries it into 4 February.
  EXPECT_EQ(t.tm_mday, 35);
  EXPECT_EQ(t.tm_hour + t.tm_min + t.tm_sec, 0);
  // tm_isdst -1 lets mktime decide daylight saving itself.
  EXPECT_EQ(t.tm_isdst, -1);
  ASSERT_NE(_mktime64(&t), -1);
  EXPECT_EQ(t.tm_mon, 1);
  EXPECT_EQ(t.tm_mday, 4);

  GetDayOfDifferMonth(2024, 11, &t, 3);
  // November (tm_mon 10) plus 3 is stored as tm_mon 13. mktime makes that February of the next
  // year: tm_year 125, tm_mon 1.
  EXPECT_EQ(t.tm_mon, 13);
  EXPECT_EQ(t.tm_mday, 1);
  ASSERT_NE(_mktime64(&t), -1);
  EXPECT_EQ(t.tm_year, 125);
  EXPECT_EQ(t.tm_mon, 1);

  GetDayOfDifferMonth(2024, 1, 31, &t, 1);
  EXPECT_EQ(t.tm_mon, 1);
  EXPECT_EQ(t.tm_mday, 31);
  EXPECT_EQ(t.tm_isdst, -1);
  ASSERT_NE(_mktime64(&t), -1);
  // 31 February 2024 runs two days past the 29th, so it becomes 2 March.
  EXPECT_EQ(t.tm_mon, 2);
  EXPECT_EQ(t.tm_mday, 2);
}

TEST_F(VoDate, DateTextPieces) {
  // The year is the first non-zero piece, so a leading "0" is skipped. The day is whatever follows
  // the last separator. With no separator the whole text counts as the day, and year and month are
  // empty.
  const struct {
    const char* id;
    const char* text;
    char separator;
    const char* year;
    const char* month;
    const char* day;
  } cases[] = {
      {"hyphens", "2024-01-05", '-', "2024", "01", "05"},
      {"slashesShort", "2024/1/5", '/', "2024", "1", "5"},
      {"zeroPieceSkippedForYear", "0-2024-03-07", '-', "2024", "03", "07"},
      {"dayIsAfterLastSeparator", "2024-02-03-04", '-', "2024", "02", "04"},
      {"noSeparator", "20240105", '-', "", "", "20240105"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    char text[64], out[64];
    lstrcpynA(text, c.text, sizeof(text));
    SetCarenderConvYear(text, c.separator, out);
    EXPECT_STREQ(out, c.year);
    SetCarenderConvMonth(text, c.separator, out);
    EXPECT_STREQ(out, c.month);
    SetCarenderConvDay(text, c.separator, out);
    EXPECT_STREQ(out, c.day);
  }

  // A piece longer than 63 bytes is cut, never copied whole into the 64-byte result.
  char longText[300];
  memset(longText, '7', 200);
  lstrcpyA(longText + 200, "-01-05");
  char out[80];
  // The '#' fill catches writes past the 64-byte result. 63 characters and a terminator end at
  // out[63], so out[64] must stay '#'.
  memset(out, '#', sizeof(out));
  SetCarenderConvYear(longText, '-', out);
  EXPECT_EQ(strlen(out), 63u);
  EXPECT_EQ(out[64], '#');
}

TEST_F(VoDate, SeparatorRemovalAndNumbers) {
  char date[] = "2024-01-05";
  EXPECT_EQ(ConvertCarenderToInt(date, '-'), 20240105);
  char slashed[] = "2024/1/5";
  // Digit pieces are joined as written without padding, so "2024/1/5" gives 202415, not 20240105.
  EXPECT_EQ(ConvertCarenderToInt(slashed, '/'), 202415);
  char stamp[] = "2024-01-05 09:30";
  EXPECT_EQ(ConvertCarenderTimeToLong(stamp, '-'), 202401050930LL);

  char out[64];
  RemoveHyfunCarender(date, '-', out);
  EXPECT_STREQ(out, "20240105");
  // The trail bytes 0x5C of these characters are not the separator '\'.
  char sjis[] = "ソ表\\能";
  // The separator is looked for only at character starts, so both Japanese characters stay whole.
  RemoveHyfunCarender(sjis, '\\', out);
  EXPECT_STREQ(out, "ソ表能");

  const struct {
    const char* id;
    const char* text;
    int before, after;
  } times[] = {
      {"hourMinute", "10:30", 10, 30},
      {"threePieces", "1:2:3", 2, 3},
      {"nothingAfter", "10:", 10, -7},
      {"noColon", "15", -7, 15},
  };
  for (const auto& c : times) {
    SCOPED_TRACE(c.id);
    char text[32];
    lstrcpynA(text, c.text, sizeof(text));
    // -7 marks an output the function did not write.
    int before = -7, after = -7;
    SeparateTime(text, &before, &after);
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(VoDate, MonthLabels) {
  const struct {
    const char* id;
    const char* year;
    const char* month;
    int count;
    std::vector<std::string> labels;
  } cases[] = {
      {"overYearEnd", "2023", "11", 4, {"2023年11月", "2023年12月", "2024年1月", "2024年2月"}},
      {"firstKeptAsTyped", "2024", "03", 2, {"2024年03月", "2024年4月"}},
      {"countOne", "2024", "5", 1, {"2024年5月"}},
      {"countZeroStillOne", "2024", "5", 0, {"2024年5月"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    VoStringListX list;
    char year[16], month[16];
    lstrcpynA(year, c.year, sizeof(year));
    lstrcpynA(month, c.month, sizeof(month));
    CreateNenTsukiSl(year, month, c.count, &list);
    ASSERT_EQ(list.GetCount(), (int)c.labels.size());
    for (int i = 0; i < list.GetCount(); ++i)
      EXPECT_EQ(std::string(list.GetIndexElement(i + 1)->GetStr()), c.labels[i]);
  }
}

TEST_F(VoDate, FileUpdateTimeInLocalTime) {
  char path[MAX_PATH];
  char dir[MAX_PATH];
  GetTempPathA(sizeof(dir), dir);
  // The process id keeps runs of the test that overlap from sharing a file. The temp path already
  // ends in a separator.
  snprintf(path, sizeof(path), "%sVoDateTest_%lu.txt", dir, GetCurrentProcessId());
  HANDLE f = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  // 01:02:03 UTC, nine hours behind Tokyo.
  SYSTEMTIME utc = {2023, 4, 0, 5, 1, 2, 3, 0};  // 10:02:03 in Tokyo
  FILETIME ft;
  SystemTimeToFileTime(&utc, &ft);
  // The last argument is the last-write time, the one the function reports.
  ASSERT_TRUE(SetFileTime(f, nullptr, nullptr, &ft));
  CloseHandle(f);

  char out[64] = "untouched";
  SetFileUpdateTimeStr(path, out);
  EXPECT_STREQ(out, "2023年04月05日10時02分03秒");
  DeleteFileA(path);

  lstrcpyA(out, "untouched");
  // Once the file is gone the function writes nothing, so the old text stays.
  SetFileUpdateTimeStr(path, out);
  EXPECT_STREQ(out, "untouched");
}

TEST_F(VoDate, FormatDatesOfTimeValues) {
  __int64 newYear = Tokyo(2024, 1, 1, 0, 0, 0);  // a Monday
  char out[64];
  formatDate(newYear, "%Y-%m-%d %H:%M", out, sizeof(out));
  EXPECT_STREQ(out, "2024-01-01 00:00");
  memset(out, '#', sizeof(out));
  // A buffer too small for the date gets an empty string, not a partial date or the old bytes.
  formatDate(newYear, "%Y-%m-%d %H:%M", out, 8);  // too small: an empty text, not leftovers
  EXPECT_STREQ(out, "");
  // 80 bytes of date text: too long for the 64-byte work buffer of the weekday form.
  const char kLongFormat[] = "%Y-%m-%d %H:%M:%S %Y-%m-%d %H:%M:%S %Y-%m-%d %H:%M:%S %Y-%m-%d %H:%M:%S ";
  const struct {
    const char* id;
    const char* language;
    unsigned size;
    const char* format;
    const char* expected;
  } cases[] = {
      {"jp", "jp", 64, "%Y-%m-%d", "2024-01-01 (月)"},       {"en", "en", 64, "%Y-%m-%d", "2024-01-01 (Mon)"},
      {"otherLanguage", "fr", 64, "%Y-%m-%d", "2024-01-01"}, {"cutToSize", "en", 12, "%Y-%m-%d", "2024-01-01 "},
      {"dateTooLong", "en", 64, kLongFormat, " (Mon)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    memset(out, '#', sizeof(out));
    formatDateWithWeekday(newYear, c.format, c.language, out, c.size);
    EXPECT_STREQ(out, c.expected);
  }
  EXPECT_EQ(isSunday(Tokyo(2023, 12, 31, 23, 59, 59)), 1);
  EXPECT_EQ(isSunday(newYear), 0);
  // Midnight Tokyo time on Saturday 30 December is still Friday in UTC, so this shows the local
  // day is used.
  EXPECT_EQ(isSaturday(Tokyo(2023, 12, 30, 0, 0, 0)), 1);
  EXPECT_EQ(isSaturday(Tokyo(2023, 12, 31, 0, 0, 0)), 0);
}

namespace {

// Fits a pair of function pointers to the shape WithStableClock needs: a call giving the text, and
// a check comparing it with the text built from the clock reading.
struct NowCall {
  std::string (*call)();
  std::string (*expect)(const SYSTEMTIME&);
  std::string operator()() const { return call(); }
  void check(const SYSTEMTIME& st, const std::string& got) const { EXPECT_EQ(got, expect(st)); }
};

}  // namespace

TEST_F(VoDate, NowTextsMatchTheClock) {
  const struct {
    const char* id;
    NowCall call;
  } cases[] = {
      {"GetNowTime",
       {[] { return std::string(GetNowTime()); },
        [](const SYSTEMTIME& s) {
          return Fmt("%04d-%02d-%02d %02d:%02d", s.wYear, s.wMonth, s.wDay, s.wHour, s.wMinute);
        }}},
      {"GetNowTimeNenGaPpiByou",
       {[] { return std::string(GetNowTimeNenGaPpiByou()); },
        [](const SYSTEMTIME& s) {
          return Fmt("%04d年%02d月%02d日 %02d時%02d分%02d秒", s.wYear, s.wMonth, s.wDay, s.wHour, s.wMinute, s.wSecond);
        }}},
      {"GetNowJiPun",
       {[] { return std::string(GetNowJiPun()); },
        [](const SYSTEMTIME& s) { return Fmt("%02d:%02d:%02d", s.wHour, s.wMinute, s.wSecond); }}},
      {"GetNowJiPunJPN",
       {[] { return std::string(GetNowJiPunJPN()); },
        [](const SYSTEMTIME& s) { return Fmt("%02d時%02d分%02d秒", s.wHour, s.wMinute, s.wSecond); }}},
      {"NenGaPpiHyphen",
       {[] { return std::string(GetNowTimeNenGaPpi('-')); },
        [](const SYSTEMTIME& s) { return Fmt("%04d-%02d-%02d", s.wYear, s.wMonth, s.wDay); }}},
      {"NenGaPpiSlash",
       {[] { return std::string(GetNowTimeNenGaPpi('/')); },
        [](const SYSTEMTIME& s) { return Fmt("%04d/%02d/%02d", s.wYear, s.wMonth, s.wDay); }}},
      {"NenGaPpiJapanese",
       {[] { return std::string(GetNowTimeNenGaPpi('x')); },
        [](const SYSTEMTIME& s) { return Fmt("%04d年%02d月%02d日", s.wYear, s.wMonth, s.wDay); }}},
      {"GetNowNen",
       {[] { return std::string(GetNowNen()); }, [](const SYSTEMTIME& s) { return Fmt("%04d", s.wYear, 0, 0); }}},
      {"GetNowTsuki",
       {[] { return std::string(GetNowTsuki()); }, [](const SYSTEMTIME& s) { return Fmt("%02d", s.wMonth, 0, 0); }}},
      {"GetNowNichi",
       {[] { return std::string(GetNowNichi()); }, [](const SYSTEMTIME& s) { return Fmt("%02d", s.wDay, 0, 0); }}},
      {"today",
       {[] { return getTodayDate(); },
        [](const SYSTEMTIME& s) { return Fmt("%04d-%02d-%02d", s.wYear, s.wMonth, s.wDay); }}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    WithStableClock(c.call, SameSecond);
  }
}

namespace {

// Shifts through FILETIME in whole days (86400 s times 10^7 units of 100 ns). The month and year
// carries come from the system conversion, not from the code under test.
std::string DayShifted(const SYSTEMTIME& s, int days) {
  FILETIME ft;
  SystemTimeToFileTime(&s, &ft);
  ULARGE_INTEGER u;
  u.LowPart = ft.dwLowDateTime;
  u.HighPart = ft.dwHighDateTime;
  u.QuadPart += (LONGLONG)days * 86400LL * 10000000LL;
  ft.dwLowDateTime = u.LowPart;
  ft.dwHighDateTime = u.HighPart;
  SYSTEMTIME r;
  FileTimeToSystemTime(&ft, &r);
  return Fmt("%04d-%02d-%02d", r.wYear, r.wMonth, r.wDay);
}

// A shift of the current month that lands on a month written down: the year relative to the
// current one, and the month (0: the current month).
struct MonthShiftCall {
  char separator;
  int months;
  int yearsAhead;
  int month;
  std::string operator()() const { return GetNowTimeNenGaPpiDifferMonth(separator, months); }
  void check(const SYSTEMTIME& s, const std::string& got) const {
    const char* format = separator == '-'   ? "%04d-%02d-%02d"
                         : separator == '/' ? "%04d/%02d/%02d"
                                            : "%04d年%02d月%02d日";
    // The expected day is always today's day, so each expectation assumes the shift never changes
    // the day of the month.
    EXPECT_EQ(got, Fmt(format, s.wYear + yearsAhead, month ? month : s.wMonth, s.wDay)) << "months " << months;
  }
};

struct ShiftedDayCall {
  std::string (*call)();
  int days;
  std::string operator()() const { return call(); }
  void check(const SYSTEMTIME& s, const std::string& got) const { EXPECT_EQ(got, DayShifted(s, days)); }
};

}  // namespace

// The shift carries into the year whatever month it is now: each row's shift, counted from the
// current month, lands on the month and year written in the row.
TEST_F(VoDate, NowShiftedByMonthsCarriesIntoTheYear) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // Shifts are computed from the month read once here. In May, 14 - 5 = 9 months lands in February
  // next year, and -5 - 25 = -30 months lands in November three years back.
  const int m = now.wMonth;
  const struct {
    const char* id;
    int months;
    int yearsAhead;
    int month;
  } cases[] = {
      {"none", 0, 0, 0},
      {"a-year-on", 12, 1, 0},
      {"two-years-back", -24, -2, 0},
      {"january-this-year", 1 - m, 0, 1},
      {"december-this-year", 12 - m, 0, 12},
      {"february-next-year", 14 - m, 1, 2},
      {"december-last-year", -m, -1, 12},
      {"march-in-two-years", 27 - m, 2, 3},
      {"november-three-years-back", -m - 25, -3, 11},
  };
  // Each shift is checked in all three output forms: hyphen, slash, and the Japanese form for any
  // other separator.
  for (char separator : {'-', '/', 'x'}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.id);
      WithStableClock(MonthShiftCall{separator, c.months, c.yearsAhead, c.month}, SameSecond);
    }
  }
}

TEST_F(VoDate, YesterdayAndTomorrow) {
  WithStableClock(ShiftedDayCall{getYesterdayDate, -1}, SameSecond);
  WithStableClock(ShiftedDayCall{getTomorrowDate, 1}, SameSecond);
}

TEST_F(VoDate, NowTextBuffersSharedOnOneThread) {
  char* a = GetNowTime();
  // GetNowTime and GetNowJiPun hand back the same buffer, so a later call replaces earlier text.
  // GetNowNen has its own buffer, which GetNowTimeNenGaPpiByou leaves alone.
  EXPECT_EQ(GetNowTime(), a);
  EXPECT_EQ(GetNowJiPun(), a);
  char* nen = GetNowNen();
  EXPECT_NE(nen, a);
  std::string year = nen;
  GetNowTimeNenGaPpiByou();
  EXPECT_EQ(std::string(nen), year);
}

namespace {

// Both events are manual reset and never reset, so a wait that starts after SetEvent still
// returns. The destructor closes them when the test ends.
struct BufferRace {
  HANDLE taken = CreateEventA(nullptr, TRUE, FALSE, nullptr);    // owned
  HANDLE written = CreateEventA(nullptr, TRUE, FALSE, nullptr);  // owned
  char* otherText = nullptr;
  ~BufferRace() {
    CloseHandle(taken);
    CloseHandle(written);
  }
};

DWORD WINAPI OverwriteFromOtherThread(void* arg) {
  BufferRace* race = static_cast<BufferRace*>(arg);
  // The worker starts writing only once this thread has taken and copied its own texts.
  WaitForSingleObject(race->taken, INFINITE);
  for (int i = 0; i < 100; ++i) {
    race->otherText = GetNowTimeNenGaPpiByou();
    GetNowNen();
  }
  SetEvent(race->written);
  return 0;
}

}  // namespace

// A worker asking for the time does not overwrite the text the user-interface thread holds.
TEST_F(VoDate, NowTextBuffersBelongToTheThread) {
  BufferRace race;
  HANDLE worker = CreateThread(nullptr, 0, OverwriteFromOtherThread, &race, 0, nullptr);
  ASSERT_NE(worker, nullptr);
  char* mine = GetNowJiPun();
  char* myYear = GetNowNen();
  // Copies taken before the worker runs, compared with the buffers afterwards.
  std::string kept = mine;
  std::string keptYear = myYear;
  SetEvent(race.taken);
  WaitForSingleObject(race.written, INFINITE);
  // Joining the thread before race leaves scope keeps the worker from touching freed events.
  WaitForSingleObject(worker, INFINITE);
  CloseHandle(worker);
  EXPECT_NE(race.otherText, mine);
  EXPECT_EQ(std::string(mine), kept);
  EXPECT_EQ(std::string(myYear), keptYear);
  // GetNowJiPun's text is hh:mm:ss, eight characters.
  EXPECT_EQ(strlen(kept.c_str()), 8u);
}

}  // namespace VoDate_test
