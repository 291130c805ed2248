// The weekly date axis. Week dates are made by civil-day arithmetic rather than the C time
// library, whose range under some run-times begins in 1970.
#include "base/VoCompat.h"
#include "workspace/DateList.h"
#include "base/VoSjis.h"
#include "workspace/KeisenList.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
// The first Sunday packed as yyyymmdd: /10000, /100%100 and %100 give 1983, 1 and 2.
const int kFirstWeekDate = 19830102;  // a Sunday
const int kMonthsAhead = 60;
}  // namespace

DateElm::DateElm() { Clear(); }

DateElm::~DateElm() {}

void DateElm::Clear() {
  date[0] = '\0';
  next = nullptr;
  prev = nullptr;
}

void DateElm::SetDate(const char* text) { VoStrCopy(date, sizeof(date), text); }

DateList::DateList() : head(new DateElm()), last(nullptr) { last = head; }

DateList::~DateList() {
  DeleteAll();
  delete head;
}

void DateList::DeleteAll() {
  DateElm* e = head->GetNext();
  while (e != nullptr) {
    DateElm* following = e->GetNext();
    delete e;
    e = following;
  }
  // The head stays as the empty sentinel, and last returns to it so the next AddElm links directly
  // after the head.
  head->SetNext(nullptr);
  last = head;
}

void DateList::Initialize() {
  head->Clear();
  last = head;
}

DateElm* DateList::AddElm(const char* date) {
  DateElm* e = new DateElm();
  e->SetDate(date);
  last->SetNext(e);
  e->SetPrev(last);
  last = e;
  return e;
}

DateElm* DateList::SearchDate(const char* date) {
  // Walks back from the newest element, because the ascending, zero-padded texts compare like
  // dates: searching 2024-01-03 stops at 2023-12-31 (smaller) and returns 2024-01-07.
  for (DateElm* e = last; e != nullptr; e = e->GetPrev()) {
    // Reaching the head means the date precedes every element; an empty list gives null here.
    if (e == head) return head->GetNext();
    int c = _stricmp(e->GetDate(), date);
    if (c == 0) return e;
    if (c < 0) return e->GetNext();
  }
  return nullptr;
}

void CreateWeekDateListUntil(DateList* list, const char* bound) {
  int day = KeisenDaysFromCivil(kFirstWeekDate / 10000, kFirstWeekDate / 100 % 100, kFirstWeekDate % 100);
  for (;;) {
    int ymd = KeisenCivilFromDays(day);
    char text[32];
    snprintf(text, sizeof(text), "%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    // Only a greater text ends the loop, so a bound that is itself a week date is included.
    if (_stricmp(text, bound) > 0) break;
    list->AddElm(text);
    day += 7;
  }
}

void CreateWeekDateList(DateList* list) {
  time_t now = time(nullptr);
  struct tm t = *localtime(&now);
  t.tm_mon += kMonthsAhead;
  t.tm_hour = 0;
  t.tm_min = 0;
  t.tm_sec = 0;
  t.tm_isdst = -1;
  // mktime normalizes the month overflow, so 2024-02-29 plus 60 months becomes 2029-03-01;
  // tm_isdst -1 lets it decide daylight time itself.
  mktime(&t);
  char bound[32];
  snprintf(bound, sizeof(bound), "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  CreateWeekDateListUntil(list, bound);
}
