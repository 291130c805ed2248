// The scheduler's decision through an injected clock, swept over whole weeks minute by minute,
// and timer 640 stopped or restarted by a save.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "CollectorTestSupport.h"
#include "RecordingWindow.h"
#include "base/VoSjis.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorSettings.h"
#include "engine/UpdateScheduler.h"

namespace UpdateScheduler_test {

namespace {
// 2024-03-03 is a Sunday.
SYSTEMTIME At(int dayOfMarch, int hour, int minute) {
  SYSTEMTIME t = {};
  t.wYear = 2024;
  t.wMonth = 3;
  t.wDay = static_cast<WORD>(dayOfMarch);
  t.wDayOfWeek = static_cast<WORD>((dayOfMarch - 3) % 7);
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  return t;
}

const char* const kDays[] = {"日", "月", "火", "水", "木", "金", "土"};

// "月 16:30" for every tick of a week (Sunday 3 March to Saturday 9 March) that starts the update,
// ticking every step minutes from midnight.
std::vector<std::string> StartsOfAWeek(CollectorApliElement* app, int step) {
  SYSTEMTIME now = {};
  UpdateScheduler scheduler(app, [&now] { return now; });
  std::vector<std::string> starts;
  for (int day = 3; day <= 9; ++day) {
    for (int minute = 0; minute < 24 * 60; minute += step) {
      now = At(day, minute / 60, minute % 60);
      if (scheduler.Tick()) {
        char text[32];
        snprintf(text, sizeof(text), "%s %02d:%02d", kDays[now.wDayOfWeek], now.wHour, now.wMinute);
        starts.push_back(text);
      }
    }
  }
  return starts;
}

void Set(char (&field)[260], const char* value) { VoStrCopyTo(field, value); }
}  // namespace

TEST(UpdateScheduler, StartsOnTheScheduledDaysAtTheSetTimeOnly) {
  struct Case {
    const char* id;
    const char* active;
    const char* everyDay;
    const char* mon;
    const char* thu;
    const char* hour;
    const char* minute;
    int step;
    std::vector<std::string> starts;
  } cases[] = {
      {"defaults-every-day",
       "1",
       "1",
       "0",
       "0",
       "16",
       "30",
       1,
       {"日 16:30", "月 16:30", "火 16:30", "水 16:30", "木 16:30", "金 16:30", "土 16:30"}},
      {"monday-and-thursday", "1", "0", "1", "1", "16", "30", 1, {"月 16:30", "木 16:30"}},
      {"no-weekday-ticked", "1", "0", "0", "0", "16", "30", 1, {}},
      {"timer-off", "0", "1", "1", "1", "16", "30", 1, {}},
      {"midnight", "1", "0", "1", "0", "00", "00", 1, {"月 00:00"}},
      // Ticks that fall late (every 7 minutes from midnight: 16:27, 16:34) still start the run once.
      {"late-tick", "1", "0", "1", "1", "16", "30", 7, {"月 16:34", "木 16:34"}},
  };
  for (const Case& c : cases) {
    CollectorApliElement app;
    Set(app.active_ch, c.active);
    Set(app.day_radio, c.everyDay);
    Set(app.youbi_radio, strcmp(c.everyDay, "1") == 0 ? "0" : "1");
    Set(app.mon_ch, c.mon);
    Set(app.thu_ch, c.thu);
    Set(app.ji_cb, c.hour);
    Set(app.pun_cb, c.minute);
    EXPECT_EQ(StartsOfAWeek(&app, c.step), c.starts) << c.id;
  }
}

TEST(UpdateScheduler, AMachineThatSleptThroughTheTimeRunsOnceWhenItWakes) {
  CollectorApliElement app;
  UpdateScheduler scheduler(&app);
  EXPECT_FALSE(scheduler.Tick(At(4, 16, 29)));
  EXPECT_TRUE(scheduler.Tick(At(4, 21, 5)));
  EXPECT_FALSE(scheduler.Tick(At(4, 21, 6)));
  EXPECT_EQ(scheduler.GetLastRunDate(), "2024-03-04");
  EXPECT_FALSE(scheduler.Tick(At(5, 16, 29)));
  EXPECT_TRUE(scheduler.Tick(At(5, 16, 30)));
}

// A collector started after the set time runs the day's update at its first tick, once; a
// restart on the same day remembers the run through the application object (the settings).
TEST(UpdateScheduler, ACollectorStartedAfterTheSetTimeRunsOnceThatDay) {
  CollectorApliElement app;
  UpdateScheduler scheduler(&app);
  EXPECT_TRUE(scheduler.Tick(At(4, 20, 0)));
  EXPECT_FALSE(scheduler.Tick(At(4, 20, 1)));
  EXPECT_STREQ(app.GetLastAutoRunDate(), "2024-03-04");
  UpdateScheduler restarted(&app);
  EXPECT_FALSE(restarted.Tick(At(4, 21, 0)));
  EXPECT_FALSE(restarted.Tick(At(5, 16, 29)));
  EXPECT_TRUE(restarted.Tick(At(5, 16, 30)));
}

// A tick that finds another update running starts nothing and records nothing: the next tick
// of the day still starts the day's run; start is not even asked before the set time.
TEST(UpdateScheduler, ATickThatStartedNothingLeavesTheDaysRunDue) {
  CollectorApliElement app;
  UpdateScheduler scheduler(&app);
  int asked = 0;
  bool running = true;
  auto start = [&] {
    ++asked;
    return !running;
  };
  EXPECT_FALSE(scheduler.Tick(At(4, 16, 29), start));
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(scheduler.Tick(At(4, 16, 30), start));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(scheduler.GetLastRunDate(), "");
  EXPECT_STREQ(app.GetLastAutoRunDate(), "");
  running = false;
  EXPECT_TRUE(scheduler.Tick(At(4, 16, 31), start));
  EXPECT_EQ(scheduler.GetLastRunDate(), "2024-03-04");
  EXPECT_FALSE(scheduler.Tick(At(4, 16, 32), start));
  EXPECT_EQ(asked, 2);
}

TEST(UpdateScheduler, TheDayOfTheLastRunIsKeptInTheSettings) {
  ScopedTempDir dir("schedulerday");
  CollectorApliElement app;
  app.SetApliFolderPath(dir.path().c_str());
  ASSERT_EQ(ReadCollectorSettings(&app), 1);  // makes the settings database
  EXPECT_TRUE(SaveLastAutoRunDate(&app, "2024-03-04"));
  CollectorApliElement next;
  next.SetApliFolderPath(dir.path().c_str());
  ASSERT_EQ(ReadCollectorSettings(&next), 1);
  EXPECT_STREQ(next.GetLastAutoRunDate(), "2024-03-04");
  UpdateScheduler scheduler(&next);
  EXPECT_FALSE(scheduler.Tick(At(4, 17, 0)));
  EXPECT_TRUE(scheduler.Tick(At(5, 17, 0)));
}

TEST(UpdateScheduler, RestartingTheTimerFollowsTheTimerSetting) {
  RecordingWindow panel;
  CollectorApliElement app;
  Set(app.active_ch, "1");
  EXPECT_TRUE(RestartUpdateTimer(panel.hwnd(), &app));
  EXPECT_TRUE(RestartUpdateTimer(panel.hwnd(), &app));
  Set(app.active_ch, "0");
  EXPECT_FALSE(RestartUpdateTimer(panel.hwnd(), &app));
  EXPECT_FALSE(KillTimer(panel.hwnd(), collector_cmd::kSchedulerTimer)) << "timer 640 still set with the timer off";
  Set(app.active_ch, "1");
  EXPECT_TRUE(RestartUpdateTimer(panel.hwnd(), &app));
  EXPECT_TRUE(KillTimer(panel.hwnd(), collector_cmd::kSchedulerTimer));
}

}  // namespace UpdateScheduler_test
