// The collector's WM_COMMAND numbers and timers: the one place each is named. One row a
// number: the name, then who sends it, who acts on it and what it carries. Every OnCommand
// switch and every test of the collector names its commands from here; the framework's own
// commands (tabs, bars, element redraws, property pages, the help menu and notice) are in
// window/VoCommands.h, and a number there is not written here again (it says how a row shares one).
//
// The route (docs/ARCHITECTURE.md draws it): tool bar (HomeHeadPanel) -> home pane
// (HomePanel) -> main panel (MainPanel); side pages -> side dialog (PropertyDialog) -> main
// panel; title-bar tabs and help menu -> main panel; the update thread posts to the main panel.
// The main panel is the end of every route: it sends nothing on.
#pragma once
#include "window/VoCommands.h"

namespace collector_cmd {

// ---- Tool bar -> home pane -> main panel ----
const int kUpdate = 539;  // 更新 -> main panel: starts the full update
const int kStop = 556;    // 停止 -> main panel: cancels the update
// The day update, CSV export, timer and log buttons open their side pages:
const int kDayUpdatePage = 379;  // -> main panel: the day-update page
const int kCsvPage = 614;        // -> main panel: the CSV export page
const int kTimerPage = 274;      // -> main panel: the timer page
const int kLogPage = 324;        // -> main panel: the log page

// ---- Side pages -> side dialog -> main panel ----
const int kSidePageChanged = 340;  // a page's field changed -> main panel (nothing to do yet)
const int kExportCsv = 538;        // the CSV page's 実行 -> main panel: the export
const int kTimerSaved = 639;       // the timer page's 保存 -> the page saves, main panel restarts the timer
const int kDayUpdate = 641;        // the day-update page's 実行 -> main panel: the update from that day
const int kExportLog = 642;        // the log page's 実行 -> main panel: the log export
// A page's 戻る: vo_cmd::kPageBack -> main panel: closes the side dialog. A page's fields
// filled: vo_cmd::kPageInitialised.

// ---- Title bar, help menu and notice -> main panel ----
// A row of the help menu: vo_cmd::kMenuChosen; the update notice clicked (lParam the notice):
// vo_cmd::kNoticeClicked; a tab clicked: vo_cmd::kTabChosen.

// ---- The update thread (posted to the main panel), which takes what the thread queued ----
const int kAppendLog = 532;   // the next log text -> main panel: appended to the log pane
const int kShowStatus = 533;  // the next status text -> main panel: shown in the status bar
const int kProgress = 534;    // the next progress position -> main panel: the progress bar
const int kUnlock = 535;      // the update ended -> main panel: the controls enabled
const int kLock = 536;        // the update started -> main panel: the controls disabled
const int kClearLog = 537;    // a new update -> main panel: the log pane emptied
const int kRunEnded = 531;    // the thread's last step -> main panel: waits for its end, reads a saved list
// To the status bar's picture and progress bar: vo_cmd::kStatusBarRedraw, vo_cmd::kProgressRedraw.

// ---- Any login to the data server (the start's, the update thread's) -> main window ----
const int kCertificateRefused = 543;  // its certificate was refused -> main window: says it once a day

// ---- Title-bar tabs: known by their row, never by the caption, which is only shown ----
enum CollectorTab { kTabHome, kTabSettei, kTabHelp, kCollectorTabCount };
struct CollectorTabRow {
  const char* caption;
  int x;  // place in the title bar
  int width;
};
const CollectorTabRow kCollectorTabs[kCollectorTabCount] = {{"ホーム", 2, 70}, {"設定", 74, 50}, {"ヘルプ", 126, 50}};

// ---- Timers (SetTimer ids, not commands) ----
const unsigned kNoticeTimer = 536;        // the main panel's wait before the update notice
const unsigned kNoticeSlideTimer = 516;   // the notice sliding in
const unsigned kSchedulerTimer = 640;     // the update scheduler's tick, on the main panel
const unsigned kWordsWaitTimer = 544;     // the main window's words waiting for a box standing
const unsigned kSideInTimer = 32903;      // the side dialog sliding in
const unsigned kSideOutTimer = 32904;     // and out
const unsigned kSchedulerPeriod = 60000;  // the scheduler's tick in ms

}  // namespace collector_cmd
