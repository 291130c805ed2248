// The scheduler's decision: on which days and from which time the full update starts by
// itself, from the settings texts of the application object (timer on, every day or ticked
// weekdays, hour and minute). The tick runs once a minute on timer 640 of the main panel.
#pragma once
#include "base/VoCompat.h"
#include "engine/CollectorCommands.h"

#include <functional>
#include <string>

class CollectorApliElement;

class UpdateScheduler {
 public:
  // clock gives the local time; empty: GetLocalTime.
  explicit UpdateScheduler(CollectorApliElement* app, std::function<SYSTEMTIME()> clock = nullptr);

  // True when a tick at now started the update: the timer is on, today is a day of the
  // schedule, the set time has come, the update was not started by the scheduler today yet,
  // and start (called only then) reports that it started one; an empty start counts as
  // started. A tick that comes late (a busy or sleeping machine, a collector started after the
  // set time) still starts the day's run, once. Only a started run records today as run, in
  // the scheduler and in the application object: a tick that found another update running
  // leaves the day's run to a later tick.
  bool Tick(const SYSTEMTIME& now, const std::function<bool()>& start = nullptr);
  // Tick with the clock's time.
  bool Tick(const std::function<bool()>& start = nullptr);

  // Whether the settings name the weekday (0 Sunday .. 6 Saturday) as a day of the schedule.
  bool IsScheduledDay(int weekday) const;

  const std::string& GetLastRunDate() const { return lastRunDate; }

 private:
  CollectorApliElement* app;
  std::function<SYSTEMTIME()> clock;
  std::string lastRunDate;
};

// Stops timer 640 of the window and sets it again with the tick period when the timer setting
// ("active_ch") is "1". True when the timer runs afterwards.
bool RestartUpdateTimer(HWND window, CollectorApliElement* app);
