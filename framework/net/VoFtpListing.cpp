// Parsing of UNIX long listings. A recent entry shows a clock time instead of a year; it lies
// in the current year unless its month is still to come this year, in which case it is last
// year's. Lines are cut into blank-separated tokens by stepping over double-byte characters,
// and the name is everything after the blank that follows the eighth token.
#include "base/VoCompat.h"
#include "net/VoFtpListing.h"
#include "net/VoFtpListingInternal.h"
#include "base/VoSjis.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

namespace {

const size_t kLineSize = 256;
const size_t kPathSize = 260;
const int kTokens = 8;

struct Token {
  const char* start;
  size_t length;
};

// Splits the first eight tokens; *rest receives the name after the single blank that follows
// the eighth. False when the line has fewer fields or no name.
bool SplitLine(const char* line, Token (&tokens)[kTokens], const char** rest) {
  const char* p = line;
  for (int i = 0; i < kTokens; ++i) {
    while (*p == ' ') ++p;
    if (*p == '\0') return false;
    tokens[i].start = p;
    while (*p != '\0' && *p != ' ') p += VoSjisCharLength(p);
    tokens[i].length = (size_t)(p - tokens[i].start);
  }
  if (*p != ' ' || p[1] == '\0') return false;
  *rest = p + 1;
  return true;
}

void TokenText(const Token& token, char* out, size_t outSize) { VoStrCopyN(out, outSize, token.start, token.length); }

SYSTEMTIME Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now;
}

// Days by which a listed clock-time entry may lie ahead of today before it is taken for last
// year's: a server a time zone ahead lists today's files under tomorrow's date.
const int kServerDaysAhead = 1;

void ParseLine(FtpFileList* list, const char* line, const char* year, const char* folder, int currentMonth,
               int currentDay) {
  Token tokens[kTokens];
  const char* name = nullptr;
  if (!SplitLine(line, tokens, &name)) return;

  char path[kPathSize] = "";
  if (folder != nullptr) {
    // A cut path would name another file on the server; such an entry is left out.
    if (strlen(folder) + 1 + strlen(name) >= kPathSize) return;
    snprintf(path, sizeof(path), "%s/%s", folder, name);
  }

  char type[kLineSize], links[kLineSize], owner[kLineSize], group[kLineSize], size[kLineSize];
  char monthName[kLineSize], day[kLineSize], timeOrYear[kLineSize];
  TokenText(tokens[0], type, sizeof(type));
  TokenText(tokens[1], links, sizeof(links));
  TokenText(tokens[2], owner, sizeof(owner));
  TokenText(tokens[3], group, sizeof(group));
  TokenText(tokens[4], size, sizeof(size));
  TokenText(tokens[5], monthName, sizeof(monthName));
  TokenText(tokens[6], day, sizeof(day));
  TokenText(tokens[7], timeOrYear, sizeof(timeOrYear));

  char month[4] = "";
  GetUnixMonthConvert(monthName, month);
  int monthNumber = atoi(month);

  int entryYear = 0;
  int hour = 0;
  int minute = 0;
  char writeTime[64];
  const char* colon = strchr(timeOrYear, ':');
  if (colon != nullptr) {
    entryYear = atoi(year);
    // An entry that would lie in the future is last year's (a December file listed in January).
    if (currentMonth < monthNumber || (currentMonth == monthNumber && atoi(day) > currentDay + kServerDaysAhead)) {
      entryYear -= 1;
    }
    hour = atoi(timeOrYear);
    minute = atoi(colon + 1);
    snprintf(writeTime, sizeof(writeTime), "%d/%s/%s %s", entryYear, month, day, timeOrYear);
  } else {
    entryYear = atoi(timeOrYear);
    snprintf(writeTime, sizeof(writeTime), "%s/%s/%s 00:00", timeOrYear, month, day);
  }

  tm local = {};
  local.tm_year = entryYear - 1900;
  local.tm_mon = monthNumber - 1;
  local.tm_mday = atoi(day);
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = 0;
  local.tm_isdst = -1;

  FtpFileElement* entry = list->CreateFileElm();
  entry->SetDirectoryBL(type[0] == 'd' ? 1 : 0);
  entry->SetPermition(type[0] != '\0' ? type + 1 : type);
  entry->SetDircount(links);
  entry->SetOwner(owner);
  entry->SetOwnerGroup(group);
  entry->SetSize(size);
  entry->SetWriteTime(writeTime);
  entry->SetName((char*)name);
  entry->SetPath(path);
  entry->SetModifiTime(_mktime64(&local));
}

}  // namespace

void VoParseFtpListingInMonth(FtpFileList* list, const char* text, const char* year, const char* folder,
                              int currentMonth) {
  VoParseFtpListingOnDay(list, text, year, folder, currentMonth, 31);
}

void VoParseFtpListingOnDay(FtpFileList* list, const char* text, const char* year, const char* folder, int currentMonth,
                            int currentDay) {
  if (list == nullptr || text == nullptr || year == nullptr) return;
  char line[kLineSize];
  const char* p = text;
  for (;;) {
    // CR and LF are never the second byte of a double-byte character.
    const char* end = strstr(p, "\r\n");
    if (end == nullptr) break;
    size_t length = (size_t)(end - p);
    if (length < kLineSize) {
      memcpy(line, p, length);
      line[length] = '\0';
      ParseLine(list, line, year, folder, currentMonth, currentDay);
    }
    p = end + 2;
  }
}

void SetFtpFileList(FtpFileList* list, char* text, char* year) {
  SYSTEMTIME today = Today();
  VoParseFtpListingOnDay(list, text, year, nullptr, today.wMonth, today.wDay);
}

void SetFtpFileList(FtpFileList* list, char* text, char* year, char* folder) {
  SYSTEMTIME today = Today();
  VoParseFtpListingOnDay(list, text, year, folder, today.wMonth, today.wDay);
}

void GetUnixMonthConvert(char* month, char* out) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month == nullptr || out == nullptr) return;
  for (int i = 0; i < 12; ++i) {
    if (strcmp(month, kMonths[i]) == 0) {
      snprintf(out, 3, "%02d", i + 1);
      return;
    }
  }
}
