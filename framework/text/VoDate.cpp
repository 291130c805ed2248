// Date and time helpers. Date texts are split by one walk that the weekday, difference and
// piece functions share; the current-time texts live in per-thread buffers because worker
// threads ask for the time while the user-interface thread does too.
#include "base/VoCompat.h"
#include "text/VoDate.h"
#include "lists/VoStringListX.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <algorithm>
#include <vector>

namespace {

const int kPieceMax = 63;  // longest date piece kept; longer pieces are cut
const int kNowSize = 256;
const __int64 kSecondsPerDay = 86400;

thread_local char gNowText[kNowSize];     // shared by every GetNow... but GetNowNen
thread_local char gNowNenText[kNowSize];  // GetNowNen alone

struct DatePieces {
  char year[kPieceMax + 1] = "";
  char month[kPieceMax + 1] = "";
  char day[kPieceMax + 1] = "";
};

bool IsLead(unsigned char b) { return IsDBCSLeadByteEx(932, b) != 0; }

// A separator ends a piece: the first piece whose value is not zero becomes the year, the next
// the month; the text after the last separator is the day. Double-byte characters are kept
// whole so that a trail byte is never taken for the separator.
DatePieces SplitDate(const char* text, char separator) {
  DatePieces p;
  char piece[kPieceMax + 1] = "";
  int len = 0;
  bool haveMonth = false;
  for (const char* s = text; *s; ++s) {
    unsigned char b = (unsigned char)*s;
    if (IsLead(b) && s[1]) {
      if (len + 2 <= kPieceMax) {
        piece[len++] = s[0];
        piece[len++] = s[1];
      }
      ++s;
      continue;
    }
    if (*s == separator) {
      piece[len] = 0;
      if (_atoi64(p.year) == 0) {
        lstrcpynA(p.year, piece, sizeof(p.year));
      } else if (!haveMonth) {
        lstrcpynA(p.month, piece, sizeof(p.month));
        haveMonth = true;
      }
      len = 0;
      continue;
    }
    if (len < kPieceMax) piece[len++] = *s;
  }
  piece[len] = 0;
  lstrcpynA(p.day, piece, sizeof(p.day));
  return p;
}

tm MidnightOf(int year, int month, int day) {
  tm t;
  ZeroMemory(&t, sizeof(t));
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_isdst = -1;
  return t;
}

// The text without the removed characters, double-byte characters kept whole.
std::string WithoutChars(const char* text, const char* removed) {
  std::string out;
  for (const char* s = text; *s; ++s) {
    if (IsLead((unsigned char)*s) && s[1]) {
      out.append(s, 2);
      ++s;
      continue;
    }
    if (!strchr(removed, *s)) out.push_back(*s);
  }
  return out;
}

bool LocalNow(tm* out) {
  __time64_t now = _time64(nullptr);
  return _localtime64_s(out, &now) == 0;
}

bool LocalOf(__int64 time, tm* out) {
  __time64_t t = time;
  return _localtime64_s(out, &t) == 0;
}

void WriteDate(char* out, int size, char separator, int year, int month, int day) {
  if (separator == '-')
    snprintf(out, size, "%04d-%02d-%02d", year, month, day);
  else if (separator == '/')
    snprintf(out, size, "%04d/%02d/%02d", year, month, day);
  else
    snprintf(out, size, "%04d年%02d月%02d日", year, month, day);
}

// Days since 1 January 1970 of a Gregorian date, valid far before 1970 (the run-time
// library's mktime is not).
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int* y, int* m, int* d) {
  z += 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  *d = (int)(doy - (153 * mp + 2) / 5 + 1);
  *m = (int)(mp < 10 ? mp + 3 : mp - 9);
  *y = (int)(yoe + era * 400 + (*m <= 2));
}

// Weekday 0 (Sunday) to 6 of a day count; 1 January 1970 was a Thursday.
int WeekdayOfDays(long z) { return (int)(((z + 4) % 7 + 7) % 7); }

struct WeekStart {
  int yyyymmdd;  // the Monday that opens the week
  int week;
};

// The Mondays from 3 January 1949 to 22 December 1969 with their week numbers: week 1 is the
// week holding 1 January, so a week whose Sunday falls in the next year is already week 1.
std::vector<WeekStart> BuildWeekStarts() {
  std::vector<WeekStart> starts;
  long last = DaysFromCivil(1969, 12, 22);
  for (long mon = DaysFromCivil(1949, 1, 3); mon <= last; mon += 7) {
    int y, m, d, sy, sm, sd;
    CivilFromDays(mon, &y, &m, &d);
    CivilFromDays(mon + 6, &sy, &sm, &sd);
    int week = 1;
    if (sy == y) {
      long jan1 = DaysFromCivil(y, 1, 1);
      long firstMonday = jan1 - (WeekdayOfDays(jan1) + 6) % 7;
      week = (int)((mon - firstMonday) / 7 + 1);
    }
    starts.push_back({y * 10000 + m * 100 + d, week});
  }
  return starts;
}

}  // namespace

int GetWeekNum1970(int yyyymmdd) {
  static const std::vector<WeekStart> starts = BuildWeekStarts();
  if (yyyymmdd < 19490103) return 1;
  if (yyyymmdd >= 19691229) return 0;
  // The week of the last Monday not above the integer, so that an impossible date such as
  // 19490132 falls in the week that the comparison chain reaches.
  auto it = std::upper_bound(starts.begin(), starts.end(), yyyymmdd,
                             [](int v, const WeekStart& w) { return v < w.yyyymmdd; });
  return (it - 1)->week;
}

int VoWeekMonday(int yyyymmdd) {
  long days = DaysFromCivil(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
  // Weekday 0 is Sunday: a Sunday is the last day of the week that began six days before.
  long monday = days - (WeekdayOfDays(days) + 6) % 7;
  int y, m, d;
  CivilFromDays(monday, &y, &m, &d);
  return y * 10000 + m * 100 + d;
}

int GetDaysOfMonth(int year, int month) {
  if (year == 0 || month < 1 || month > 12) return 0;
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return kDays[month - 1];
}

int GetDayOfYoubi(int year, int month, int day) {
  tm t = MidnightOf(year, month, day);
  if (_mktime64(&t) == -1) return -1;
  return t.tm_wday;
}

int GetDayStrOfYoubi(char* text, char separator) {
  DatePieces p = SplitDate(text, separator);
  return GetDayOfYoubi((int)_atoi64(p.year), (int)_atoi64(p.month), (int)_atoi64(p.day));
}

void SetDayOfYoubiNumber(int year, int month, char* out, int n, int weekday) {
  int first = GetDayOfYoubi(year, month, 1);
  if (first < 0) return;
  int found = 0;
  int count = 0;
  int days = GetDaysOfMonth(year, month);
  for (int day = 1; day <= days; ++day) {
    if ((first + day - 1) % 7 != weekday) continue;
    found = day;
    if (++count == n) break;
  }
  if (found == 0) return;
  char text[32];
  snprintf(text, sizeof(text), "%04d-%02d-%02d", year, month, found);
  lstrcpynA(out, text, 11);
}

int GetDifferDay(char* a, char* b, char separator) {
  DatePieces pa = SplitDate(a, separator);
  DatePieces pb = SplitDate(b, separator);
  tm ta = MidnightOf((int)_atoi64(pa.year), (int)_atoi64(pa.month), (int)_atoi64(pa.day));
  tm tb = MidnightOf((int)_atoi64(pb.year), (int)_atoi64(pb.month), (int)_atoi64(pb.day));
  __time64_t sa = _mktime64(&ta);
  __time64_t sb = _mktime64(&tb);
  // A date the run-time library cannot convert has no difference to give.
  if (sa == -1 || sb == -1) return 0;
  return (int)((sa - sb) / kSecondsPerDay);
}

void GetDayOfDifferDay(char* date, tm* out, int days) {
  DatePieces p = SplitDate(date, '-');
  *out = MidnightOf((int)_atoi64(p.year), (int)_atoi64(p.month), (int)_atoi64(p.day) + days);
}

void GetDayOfDifferMonth(int year, int month, tm* out, int months) { *out = MidnightOf(year, month + months, 1); }

void GetDayOfDifferMonth(int year, int month, int day, tm* out, int months) {
  *out = MidnightOf(year, month + months, day);
}

void SetCarenderConvYear(char* text, char separator, char* out) {
  lstrcpynA(out, SplitDate(text, separator).year, kPieceMax + 1);
}

void SetCarenderConvMonth(char* text, char separator, char* out) {
  lstrcpynA(out, SplitDate(text, separator).month, kPieceMax + 1);
}

void SetCarenderConvDay(char* text, char separator, char* out) {
  lstrcpynA(out, SplitDate(text, separator).day, kPieceMax + 1);
}

int ConvertCarenderToInt(char* text, char separator) {
  char removed[2] = {separator, 0};
  return atoi(WithoutChars(text, removed).c_str());
}

void RemoveHyfunCarender(char* text, char separator, char* out) {
  char removed[2] = {separator, 0};
  std::string s = WithoutChars(text, removed);
  memcpy(out, s.c_str(), s.size() + 1);
}

__int64 ConvertCarenderTimeToLong(char* text, char separator) {
  char removed[4] = {separator, ':', ' ', 0};
  return _atoi64(WithoutChars(text, removed).c_str());
}

void SeparateTime(char* text, int* before, int* after) {
  std::string piece;
  for (const char* s = text; *s; ++s) {
    if (*s == ':') {
      *before = atoi(piece.c_str());
      piece.clear();
    } else {
      piece.push_back(*s);
    }
  }
  if (!piece.empty()) *after = atoi(piece.c_str());
}

void CreateNenTsukiSl(char* year, char* month, int count, VoStringListX* list) {
  char label[260];
  snprintf(label, sizeof(label), "%s年%s月", year, month);
  list->CreateElm(label);
  int y = atoi(year);
  int m = atoi(month);
  for (int i = 1; i < count; ++i) {
    if (++m > 12) {
      m = 1;
      ++y;
    }
    snprintf(label, sizeof(label), "%d年%d月", y, m);
    list->CreateElm(label);
  }
}

void SetFileUpdateTimeStr(char* path, char* out) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  FILETIME written, local;
  SYSTEMTIME st;
  BOOL ok = GetFileTime(file, nullptr, nullptr, &written) && FileTimeToLocalFileTime(&written, &local) &&
            FileTimeToSystemTime(&local, &st);
  CloseHandle(file);
  if (!ok) return;
  char text[64];
  snprintf(text, sizeof(text), "%04d年%02d月%02d日%02d時%02d分%02d秒", st.wYear, st.wMonth, st.wDay, st.wHour,
           st.wMinute, st.wSecond);
  lstrcpynA(out, text, 29);
}

char* GetNowTime() {
  tm t;
  gNowText[0] = 0;
  if (LocalNow(&t))
    snprintf(gNowText, kNowSize, "%04d-%02d-%02d %02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
             t.tm_min);
  return gNowText;
}

char* GetNowTimeNenGaPpiByou() {
  tm t;
  gNowText[0] = 0;
  if (LocalNow(&t))
    snprintf(gNowText, kNowSize, "%04d年%02d月%02d日 %02d時%02d分%02d秒", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
             t.tm_hour, t.tm_min, t.tm_sec);
  return gNowText;
}

char* GetNowJiPun() {
  tm t;
  gNowText[0] = 0;
  if (LocalNow(&t)) snprintf(gNowText, kNowSize, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return gNowText;
}

char* GetNowJiPunJPN() {
  tm t;
  gNowText[0] = 0;
  if (LocalNow(&t)) snprintf(gNowText, kNowSize, "%02d時%02d分%02d秒", t.tm_hour, t.tm_min, t.tm_sec);
  return gNowText;
}

char* GetNowTimeNenGaPpi(char separator) {
  tm t;
  gNowText[0] = 0;
  if (LocalNow(&t)) WriteDate(gNowText, kNowSize, separator, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return gNowText;
}

char* GetNowTimeNenGaPpiDifferMonth(char separator, int months) {
  tm t;
  gNowText[0] = 0;
  if (!LocalNow(&t)) return gNowText;
  // The shifted month carries into the year (November plus 3 is February of the next year);
  // the day stays as it is.
  long index = (long)(t.tm_year + 1900) * 12 + t.tm_mon + months;
  long year = index >= 0 ? index / 12 : (index - 11) / 12;
  int month = (int)(index - year * 12) + 1;
  WriteDate(gNowText, kNowSize, separator, (int)year, month, t.tm_mday);
  return gNowText;
}

char* GetNowNen() {
  tm t;
  gNowNenText[0] = 0;
  if (LocalNow(&t)) snprintf(gNowNenText, kNowSize, "%04d", t.tm_year + 1900);
  return gNowNenText;
}

char* GetNowTsuki() {
  tm t;
  gNowText[0] = 0;
  if (LocalNow(&t)) snprintf(gNowText, kNowSize, "%02d", t.tm_mon + 1);
  return gNowText;
}

char* GetNowNichi() {
  tm t;
  gNowText[0] = 0;
  if (LocalNow(&t)) snprintf(gNowText, kNowSize, "%02d", t.tm_mday);
  return gNowText;
}

void formatDate(__int64 time, const char* format, char* out, unsigned size) {
  if (size == 0) return;
  out[0] = 0;
  tm t;
  // A result too long for out makes strftime return 0 with out's contents undefined.
  if (LocalOf(time, &t) && strftime(out, size, format, &t) == 0) out[0] = 0;
}

void formatDateWithWeekday(__int64 time, const char* format, const char* language, char* out, unsigned size) {
  static const char* const kJp[7] = {"日", "月", "火", "水", "木", "金", "土"};
  static const char* const kEn[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  if (size == 0) return;
  out[0] = 0;
  tm t;
  if (!LocalOf(time, &t)) return;
  char date[64] = "";
  // A date text longer than 63 bytes leaves date undefined: it is then empty, never read unended.
  if (strftime(date, sizeof(date), format, &t) == 0) date[0] = 0;
  if (strcmp(language, "jp") == 0)
    snprintf(out, size, "%s (%s)", date, kJp[t.tm_wday]);
  else if (strcmp(language, "en") == 0)
    snprintf(out, size, "%s (%s)", date, kEn[t.tm_wday]);
  else
    snprintf(out, size, "%s", date);
}

int isSunday(__int64 time) {
  tm t;
  return LocalOf(time, &t) && t.tm_wday == 0 ? 1 : 0;
}

int isSaturday(__int64 time) {
  tm t;
  return LocalOf(time, &t) && t.tm_wday == 6 ? 1 : 0;
}

namespace {
std::string DateOfNowPlus(__int64 seconds) {
  char text[32];
  formatDate(_time64(nullptr) + seconds, "%Y-%m-%d", text, sizeof(text));
  return text;
}
}  // namespace

std::string getTodayDate() { return DateOfNowPlus(0); }
std::string getYesterdayDate() { return DateOfNowPlus(-kSecondsPerDay); }
std::string getTomorrowDate() { return DateOfNowPlus(kSecondsPerDay); }

bool VoIsIsoDateText(const char* text) {
  if (text == nullptr || strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}
