// The weekly date axis: its first and last week dates and its search.
#include "base/VoCompat.h"
#include "workspace/DateList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

namespace DateList_test {

namespace {

// Turns a null search result into "(null)" so that EXPECT_EQ compares it as a string instead of
// dereferencing a null pointer.
std::string DateOf(DateElm* e) { return e ? e->GetDate() : "(null)"; }

// The expectations show the list starting on 1983-01-02 and stepping seven days up to the given
// end date, with the end date included.
TEST(DateList, WeeksFromTheFirstSundayOf1983) {
  DateList list;
  CreateWeekDateListUntil(&list, "1983-03-06");
  const char* expect[] = {"1983-01-02", "1983-01-09", "1983-01-16", "1983-01-23", "1983-01-30",
                          "1983-02-06", "1983-02-13", "1983-02-20", "1983-02-27", "1983-03-06"};
  int i = 0;
  for (DateElm* e = list.GetFirst(); e; e = e->GetNext(), ++i) {
    // Stops the loop before it indexes past expect if the list ever holds more than ten weeks.
    ASSERT_LT(i, 10);
    EXPECT_STREQ(e->GetDate(), expect[i]);
  }
  EXPECT_EQ(i, 10);
  // Checks that the prev and next links agree at the tail.
  EXPECT_EQ(list.GetLast()->GetPrev()->GetNext(), list.GetLast());

  struct Case {
    const char* id;
    const char* date;
    const char* expect;
  } cases[] = {
      {"week-date", "1983-01-16", "1983-01-16"}, {"between", "1983-01-17", "1983-01-23"},
      {"saturday", "1983-01-22", "1983-01-23"},  {"before-first", "1980-05-05", "1983-01-02"},
      {"first", "1983-01-02", "1983-01-02"},     {"after-last", "1983-03-07", "(null)"},
      {"last", "1983-03-06", "1983-03-06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // SearchDate gives the first week date on or after its argument: 1983-01-17 and 1983-01-22
    // both give 1983-01-23, a date before the list gives its first entry, and one past the last
    // gives null.
    EXPECT_EQ(DateOf(list.SearchDate(c.date)), c.expect);
  }
}

TEST(DateList, DefaultAxisEndsWithinAWeekBeforeFiveYearsAhead) {
  DateList list;
  CreateWeekDateList(&list);
  ASSERT_NE(list.GetFirst(), nullptr);
  EXPECT_STREQ(list.GetFirst()->GetDate(), "1983-01-02");
  time_t now = time(nullptr);
  struct tm bound = *localtime(&now);
  // Adding 60 months and letting mktime normalise moves the date five years ahead, for example
  // month index 5 becomes 65, which is year +5 and month 5; tm_isdst -1 lets mktime choose
  // daylight time.
  bound.tm_mon += 60;
  bound.tm_isdst = -1;
  mktime(&bound);
  char boundText[16];
  strftime(boundText, sizeof(boundText), "%Y-%m-%d", &bound);
  // Despite its name, weekAfter ends up seven days before the bound.
  struct tm weekAfter = bound;
  weekAfter.tm_mday -= 7;
  mktime(&weekAfter);
  char weekBefore[16];
  strftime(weekBefore, sizeof(weekBefore), "%Y-%m-%d", &weekAfter);
  // Zero-padded YYYY-MM-DD texts sort like the dates they hold, so strcmp places the last date
  // within the seven days ending at the bound.
  EXPECT_LE(strcmp(list.GetLast()->GetDate(), boundText), 0);
  EXPECT_GT(strcmp(list.GetLast()->GetDate(), weekBefore), 0);
  list.DeleteAll();
  // After DeleteAll and Initialize the list is empty, and a search on it gives null.
  list.Initialize();
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_EQ(list.SearchDate("2000-01-01"), nullptr);
}

}  // namespace

}  // namespace DateList_test
