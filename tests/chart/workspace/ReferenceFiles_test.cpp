// When the chart's roads renew the reference files: once on each new day, and on the same day
// only when the last attempt missed the server or left something missing, at most once an
// hour, so that a calendar the server has not extended yet, a transfer that keeps failing or a
// server that is down holds no load; a refused certificate not before the next day; and the
// local calendar's last day as the file gives it.
#include "base/VoCompat.h"
#include "workspace/ReferenceFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TestPaths.h"

namespace ReferenceFiles_test {

namespace {

const long long kHour = 60 * 60;

}  // namespace

TEST(ReferenceFiles, ARenewalIsDueOnANewDayAndLaterTheSameDayOnlyForWhatIsMissing) {
  struct Case {
    const char* id;
    const char* day;
    bool missed;
    bool failed;
    const char* calendarEnd;
    long long since;  // wall-clock seconds since the attempt
    bool due;
    bool refused = false;  // the server's certificate was refused (missed is set with it)
  };
  const Case cases[] = {
      {"never_fetched", "", false, false, "", 0, true},
      {"new_day", "2024-01-04", false, false, "2024-12-30", 0, true},
      {"new_day_after_a_miss", "2024-01-04", true, false, "2024-12-30", 0, true},
      {"fetched_today_calendar_ahead", "2024-01-05", false, false, "2024-12-30", 5 * kHour, false},
      {"fetched_today_calendar_ends_today", "2024-01-05", false, false, "2024-01-05", 5 * kHour, false},
      // The server has not published its next days yet: not asked again at every load.
      {"calendar_run_out_just_fetched", "2024-01-05", false, false, "2024-01-04", 1, false},
      {"calendar_run_out_an_hour_on", "2024-01-05", false, false, "2024-01-04", kHour, true},
      {"transfer_failed_just_now", "2024-01-05", false, true, "2024-12-30", 1, false},
      {"transfer_failed_an_hour_on", "2024-01-05", false, true, "2024-12-30", kHour, true},
      // A server that was down is asked again later that day, but not at every load.
      {"server_missed_just_now", "2024-01-05", true, false, "2024-12-30", 1, false},
      {"server_missed_within_the_hour", "2024-01-05", true, false, "2024-12-30", kHour - 1, false},
      {"server_missed_an_hour_on", "2024-01-05", true, false, "2024-12-30", kHour, true},
      // A clock set back past the attempt cannot hold the next ask for the hours it went back.
      {"server_missed_clock_set_back", "2024-01-05", true, false, "2024-12-30", -60, true},
      {"no_local_calendar", "2024-01-05", false, false, "", 5 * kHour, false},
      // The same certificate would be refused again: not before the next day (or a new start).
      {"certificate_refused_an_hour_on", "2024-01-05", true, false, "2024-12-30", kHour, false, true},
      {"certificate_refused_calendar_run_out", "2024-01-05", true, false, "2024-01-04", 5 * kHour, false, true},
      {"certificate_refused_clock_set_back", "2024-01-05", true, false, "2024-12-30", -60, false, true},
      {"certificate_refused_the_day_before", "2024-01-04", true, false, "2024-12-30", 0, true, true},
  };
  for (const Case& c : cases) {
    ReferenceAttempt last;
    last.day = c.day;
    last.missed = c.missed;
    last.failed = c.failed;
    last.refused = c.refused;
    last.calendarEnd = c.calendarEnd;
    last.at = 1704412800;  // 2024-01-05 00:00 UTC
    EXPECT_EQ(ReferenceRenewalDue(last, "2024-01-05", last.at + c.since), c.due) << c.id;
  }
}

TEST(ReferenceFiles, TheLastMarketDayIsTheGreatestDateOfTheFirstFields) {
  ScopedTempDir dir("refcal");
  const std::string path = dir.File("marketday_jpn.csv");
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("2024-01-04,x\r\n2024-12-30\r\nnot-a-day\r\n2024-1-31\r\n2024-06-03\r\n", f);
  fclose(f);
  EXPECT_EQ(ReadMarketDays(path).size(), 5u);
  EXPECT_EQ(LastMarketDayOfFile(path), "2024-12-30");
  EXPECT_EQ(LastMarketDayOfFile(dir.File("none.csv")), "");
  EXPECT_TRUE(ReadMarketDays(dir.File("none.csv")).empty());
}

}  // namespace ReferenceFiles_test
