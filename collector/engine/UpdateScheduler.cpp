// The scheduler's decision and its timer.
#include "base/VoCompat.h"
#include "engine/UpdateScheduler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/CollectorApliElement.h"

namespace {
// Only the exact text "1" counts as on; "0", an empty text or "1 " count as off.
bool IsOn(const char* text) { return strcmp(text, "1") == 0; }
}  // namespace

// lastRunDate starts from the application object's date, the same one Tick writes with
// SetLastAutoRunDate.
UpdateScheduler::UpdateScheduler(CollectorApliElement* a, std::function<SYSTEMTIME()> c)
    : app(a), clock(c), lastRunDate(a->GetLastAutoRunDate()) {}

bool UpdateScheduler::IsScheduledDay(int weekday) const {
  if (IsOn(app->day_radio)) return true;
  const char* ticks[] = {app->sun_ch, app->mon_ch, app->tyu_ch, app->wed_ch, app->thu_ch, app->fri_ch, app->sat_ch};
  return weekday >= 0 && weekday < 7 && IsOn(ticks[weekday]);
}

bool UpdateScheduler::Tick(const SYSTEMTIME& now, const std::function<bool()>& start) {
  if (!IsOn(app->active_ch) || !IsScheduledDay(now.wDayOfWeek)) return false;
  // The hour and minute texts become minutes since midnight: "9" and "30" give 570, so a tick at
  // 09:29 (569) waits and any tick from 09:30 on starts. Texts that are not numbers count as 0.
  int setMinutes = atoi(app->ji_cb) * 60 + atoi(app->pun_cb);
  int nowMinutes = now.wHour * 60 + now.wMinute;
  char today[16];
  snprintf(today, sizeof(today), "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
  if (nowMinutes < setMinutes) return false;
  if (lastRunDate == today) return false;
  if (start && !start()) return false;
  // This is set only after start succeeds, so a refused start is tried again on the next tick.
  lastRunDate = today;
  app->SetLastAutoRunDate(today);
  return true;
}

bool UpdateScheduler::Tick(const std::function<bool()>& start) {
  SYSTEMTIME now;
  if (clock) {
    now = clock();
  } else {
    GetLocalTime(&now);
  }
  return Tick(now, start);
}

bool RestartUpdateTimer(HWND window, CollectorApliElement* app) {
  // The timer is killed first so a repeated restart leaves a single timer, and turning the setting
  // off stops it.
  KillTimer(window, collector_cmd::kSchedulerTimer);
  if (!IsOn(app->active_ch)) return false;
  return SetTimer(window, collector_cmd::kSchedulerTimer, app->tickPeriod, nullptr) != 0;
}
