// Date-text checks and Japanese era years. The typed text is cut into a 4-byte year and 2-byte
// month and day while separators are skipped, so "20240105", "2024-01-05", "2024/01/05" and
// "2024-0105" are the same date; the era is chosen by the western year alone.
#include "base/VoCompat.h"
#include "text/VoEra.h"
#include "text/VoDate.h"
#include <stdio.h>
#include <string.h>

namespace {

const int kResultSize = 24;  // longest result: 平成30年12月31日 and the error words fit

struct Era {
  int firstYear;
  int lastYear;
  const char* name;
  int offset;
};

const Era kEras[] = {
    {1900, 1911, "明治", 1867}, {1912, 1925, "大正", 1911}, {1926, 1988, "昭和", 1925},
    {1989, 2018, "平成", 1988}, {2019, 3000, "令和", 2018},
};

enum class DateForm { Seireki, Haifun, Nengou };

// Whole-piece decimal number; an empty piece or any non-digit fails.
bool ReadPiece(const char* piece, int* value) {
  if (!*piece) return false;
  int v = 0;
  for (const char* s = piece; *s; ++s) {
    if (*s < '0' || *s > '9') return false;
    v = v * 10 + (*s - '0');
  }
  *value = v;
  return true;
}

void CheckAndWrite(const char* date, char* out, DateForm form) {
  char year[5] = "", month[3] = "", day[3] = "";
  char piece[5] = "";
  int len = 0;
  for (const char* s = date; *s; ++s) {
    if (*s == '-' || *s == '/') continue;
    piece[len++] = *s;
    piece[len] = 0;
    if (!*year && len == 4) {
      memcpy(year, piece, 5);
      len = 0;
    } else if (*year && !*month && len == 2) {
      memcpy(month, piece, 3);
      len = 0;
    } else if (*year && *month && !*day && len == 2) {
      memcpy(day, piece, 3);
      len = 0;
    } else if (*year && *month && *day && len > 0) {
      lstrcpynA(out, "error\"mojilength\"", kResultSize);
      return;
    }
  }
  int y = 0, m = 0, d = 0;
  if (!ReadPiece(year, &y) || y < 1900 || y > 3000) {
    lstrcpynA(out, "error\"year\"", kResultSize);
    return;
  }
  if (!ReadPiece(month, &m) || m < 1 || m > 12) {
    lstrcpynA(out, "error\"month\"", kResultSize);
    return;
  }
  if (!ReadPiece(day, &d) || d < 1 || d > 31 || d > GetDaysOfMonth(y, m)) {
    lstrcpynA(out, "error\"day\"", kResultSize);
    return;
  }
  char text[64];
  if (form == DateForm::Seireki) {
    snprintf(text, sizeof(text), "%04d年%02d月%02d日", y, m, d);
  } else if (form == DateForm::Haifun) {
    snprintf(text, sizeof(text), "%04d-%02d-%02d", y, m, d);
  } else {
    char era[16] = "";
    ConvertYearNengou(y, era);
    snprintf(text, sizeof(text), "%s年%02d月%02d日", era, m, d);
  }
  lstrcpynA(out, text, kResultSize);
}

}  // namespace

void ConvertYearNengou(int year, char* out) {
  for (const Era& era : kEras) {
    if (year < era.firstYear || year > era.lastYear) continue;
    char text[16];
    snprintf(text, sizeof(text), "%s%d", era.name, year - era.offset);
    lstrcpynA(out, text, sizeof(text));
    return;
  }
}

void ConvertHidukeSeireki(char* date, char* out) { CheckAndWrite(date, out, DateForm::Seireki); }
void ConvertHidukeSeirekiHaifun(char* date, char* out) { CheckAndWrite(date, out, DateForm::Haifun); }
void ConvertHidukeNengou(char* date, char* out) { CheckAndWrite(date, out, DateForm::Nengou); }
