// The collector's update threads: the full update (every code in groups of 20, planned from
// what the price database holds, with placeholders and the hand-over at the end) and the
// update from a chosen day (groups of 400 from that day, nothing else). A thread touches no
// window: it queues its texts and progress and posts WM_COMMAND 532 to 537 to the panel it
// was given, whose handlers take them in the order they were posted. A run works on its own
// copy of the code list, taken when it starts: no other road can empty it under the run. At
// most one thread of either kind runs; the stop button's cancel ends the running quote
// program, and the thread is joined, never terminated.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/QuoteRunner.h"
#include "engine/CollectorCommands.h"

class CollectorApliElement;
class VoOperateStatusBar;

// The commands the update threads post are rows of collector_cmd (engine/CollectorCommands.h).
const int kFullUpdateGroupSize = 20;
const int kDayUpdateGroupSize = 400;
// The pause after each group: 1000 ms plus rand() % 3001.
const DWORD kGroupPauseMinMs = 1000;
const DWORD kGroupPauseSpreadMs = 3001;
// How long closing waits for a cancelled update thread to end.
const DWORD kUpdateJoinTimeoutMs = 30000;

// One code of the list as a run took it.
struct UpdateCode {
  std::string code;
  std::string market;
  std::string symbol;
};

struct UpdateOptions {
  QuoteRunOptions quote;  // its cancel flag is set to the application object's
  DWORD pauseMinMs = kGroupPauseMinMs;
  DWORD pauseSpreadMs = kGroupPauseSpreadMs;
  // Today's date "%Y-%m-%d"; tomorrow is derived from it. Empty function: the local clock.
  std::function<std::string()> today;
  // The chart program's price database; empty function: the user's application-data folder
  // + "\Quillmarket\data\kabukadb\kabuka.db".
  std::function<std::string()> chartDbPath;
};

class UpdateThread {
 public:
  // panel gets the posted commands; statusBar (may be null) shows the wait picture.
  UpdateThread(CollectorApliElement* app, HWND panel, VoOperateStatusBar* statusBar);
  // Cancels and joins a running thread.
  ~UpdateThread();
  UpdateThread(const UpdateThread&) = delete;
  UpdateThread& operator=(const UpdateThread&) = delete;

  UpdateOptions& Options() { return options; }

  // Start the full update / the update from the date (copied, at most 63 bytes) over a copy of
  // the code list as it is now; false, doing nothing, while a thread of either kind still runs.
  // Called on the thread that changes the code list.
  bool StartUpdate();
  bool StartDayUpdate(const char* date);
  bool IsRunning();
  // The stop button: sets the cancel flag (a running quote program is ended) and queues
  // "キャンセル中" as status text (posting 533).
  void CancelUpdate();
  // Waits for the thread; true when none runs any more.
  bool Join(DWORD timeoutMs);
  // For closing: cancel, then join within the bound (0: only asks).
  bool CancelAndJoin(DWORD timeoutMs = kUpdateJoinTimeoutMs);
  // Once the last run has ended: true when it went to its end without a stop. A run cut by
  // 停止 or the close fetched only part of the day.
  bool LastRunWhole() { return lastRunWhole.load(); }

  // The user-interface side of 532, 533 and 534: the oldest text or position not taken yet
  // (empty, or -1, when none is queued).
  std::string TakeLogText();
  std::string TakeStatusText();
  int TakeProgressPos();

  // The thread's side.
  CollectorApliElement* GetApp() { return app; }
  void PostLog(const std::string& text);
  void PostStatus(const std::string& text);
  void PostProgress(int percent);
  void Post(int command);
  // Sleeps the pause after a group, waking early on cancel.
  void PauseAfterGroup();
  bool Cancelled();
  std::string Today();
  std::string ChartDbPath();
  const std::string& GetChosenDate() { return chosenDate; }
  // Counts the runs started; the thread's last post carries it, so that a post that comes late
  // is told from one of a run started after it.
  LPARAM GetRunSerial() { return runSerial; }
  // At the run's end, before its stop is cleared.
  void SetRunWhole(bool whole) { lastRunWhole = whole; }
  const std::vector<UpdateCode>& GetCodes() { return codes; }
  VoOperateStatusBar* GetStatusBar() { return statusBar; }
  HWND GetPanel() { return panel; }

 private:
  bool Start(LPTHREAD_START_ROUTINE proc);

  CollectorApliElement* app;
  HWND panel;
  VoOperateStatusBar* statusBar;
  UpdateOptions options;
  HANDLE thread;       // owned; the last thread started, running or ended
  HANDLE cancelEvent;  // owned; manual reset, set by CancelUpdate, wakes the pause
  std::string chosenDate;
  LPARAM runSerial = 0;           // set before the thread starts, only read by it
  std::atomic<bool> lastRunWhole{false};
  std::vector<UpdateCode> codes;  // the running or last run's code list, set before its start
  std::mutex queueLock;
  std::deque<std::string> logTexts;
  std::deque<std::string> statusTexts;
  std::deque<int> progressPositions;
};

// The thread routines; the argument is the UpdateThread.
DWORD WINAPI UpdateThreadProc(LPVOID update);
DWORD WINAPI DayUpdateThreadProc(LPVOID update);

// The date after a "%Y-%m-%d" date, in the same form.
std::string NextDate(const std::string& date);

// Symbols joined by commas; a comma goes before a symbol only when the text built so far is not
// empty, so an empty symbol adds nothing at the start.
std::string JoinSymbols(const std::vector<std::string>& symbols);
