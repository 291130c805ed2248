// The data import tab's background jobs as the main panel runs them: the registration
// (KabukaTouroku) in the thread slot it shares with the daily download, the restore
// (KabukaFukugen) in its own. A job's thread only works, keeps its texts and numbers here and
// posts: its progress as chart_cmd::kJobProgress, its end as kTourokuEnded / kFukugenEnded. The
// main panel, on its own thread, shows them (status bar comment, the loading popup's label and
// bar), joins the thread and reports. At exit the jobs are cancelled and joined.
// The slot is the one of JobSlot.h, which the daily download starts in too.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "shell/import/JobSlot.h"
#include "shell/import/KabukaJobs.h"

class ChartApliElement;
class VoControl;
class VoOperateStatusBar;

// What the jobs need of the panel that runs them, handed down by it: the jobs sit below the
// main panel and never see its class.
struct ImportJobsHost {
  VoControl* panel;                                // not owned: gets the notices, owns the boxes
  ChartApliElement* apli;                          // not owned
  HANDLE* jobSlot;                                 // the slot the registration shares with the download
  std::function<VoOperateStatusBar*()> statusBar;  // the main window's bar, null before it is given
  std::function<void()> reloadChart;               // the current code's charts load again
};

// Tells the person when the program's price connection is not open: "kabuka.db" did not open
// at start, or did not reopen after a backup or restore (another program holding it). The
// charts are empty until it opens again. True when it told.
bool WarnKabukaDbClosed(ChartApliElement* apli, HWND owner);

class ImportJobs {
 public:
  explicit ImportJobs(const ImportJobsHost& host);
  // Stops nothing: the owner calls StopAll first, since the job threads use this object.
  ~ImportJobs();
  ImportJobs(const ImportJobs&) = delete;
  ImportJobs& operator=(const ImportJobs&) = delete;

  // The registration of the files with the layout and backup choice as they are now; false
  // when the slot's job still runs.
  bool StartTouroku(HANDLE* slot, const KabukaTourokuRequest& request);
  // The restore of the backup folder named; false when the slot's job still runs.
  bool StartFukugen(HANDLE* slot, const std::string& name);

  // On the main panel's thread: the latest progress into the status bar and the popup.
  void ShowProgress();
  // On the main panel's thread, at the job's end notice: joins it, stops the popup and reports
  // ("%d 件登録", the refused files, the restore's outcome); the charts load again.
  void FinishTouroku(HANDLE* slot);
  void FinishFukugen(HANDLE* slot);
  // Cancels the registration between files (the restore is never cut in the middle of its
  // swap) and joins both within the bound.
  void StopAll(HANDLE* jobSlot, HANDLE* restoreSlot, DWORD bound);

  // The application's loading popup, for every job of the main panel (registration, restore,
  // download), as a use of the popup's one guard (VoBeginYomikomiUse): the first job to start
  // shows it with the panel as its listener, the last to end hides it, and its cancel button
  // shows while a job that takes one (cancelButton) runs. Each start is matched by one stop with
  // the same cancelButton.
  void StartPopup(bool cancelButton);
  void StopPopup(bool cancelButton);
  int GetPopupUsers();

  // What the last report said, for the status bar and for the user's look afterwards.
  const std::string& GetLastComment() { return lastComment; }
  const std::string& GetLastFailureText() { return lastFailures; }

  // The listener the job threads report to.
  class Progress;

 private:
  friend DWORD WINAPI KabukaTourokuThread(LPVOID param);
  friend DWORD WINAPI KabukaFukugenThread(LPVOID param);
  KabukaDbPlace Place();
  void ShowComment(const char* text);
  void Post(int command);

  ImportJobsHost host;
  VoControl* panel;        // not owned: host.panel
  ChartApliElement* apli;  // not owned
  std::atomic<int> cancel;
  std::mutex lock;  // guards the texts and numbers below, written by the job threads
  std::string comment;
  std::string file;
  int percent;
  bool progressPosted;
  KabukaTourokuRequest tourokuRequest;
  KabukaTourokuResult tourokuResult;
  std::string fukugenName;
  bool fukugenOk;
  std::string fukugenReason;
  std::string lastComment;
  std::string lastFailures;
};

// The thread bodies (param: the ImportJobs).
DWORD WINAPI KabukaTourokuThread(LPVOID param);
DWORD WINAPI KabukaFukugenThread(LPVOID param);
