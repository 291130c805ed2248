// The collector's main panel below the title bar: the home pane (tool bar, log pane, web-view
// area), the settings pane with the code-list page, the status bar, the side property dialog
// and the notice popup for software updates. Every command of the collector ends here: the
// tool bar, the title-bar tabs, the help menu and the progress reports the update threads post.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"

#include <string>

#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelLineElements.h"
#include "frame/VoPanelX.h"
#include "frame/VoStatusBar.h"
#include "frame/VoTabControlX.h"
#include "input/VoApliPopup.h"
#include "input/VoLogEdit.h"
#include "window/VoControlList.h"
#include "AdContainerPanel.h"
#include "PropertyDialog.h"
#include "VoSetteiCodePanel.h"
#include "VoSetteiPanel.h"

class CollectorApliElement;
class UpdateScheduler;
class UpdateThread;

// Commands and timers of the collector's windows.
namespace collector_cmd {
const int kTimerPage = 274;
const int kSideBack = 302;
const int kLogPage = 324;
const int kDayUpdatePage = 379;
const int kHelpChosen = 381;
const int kAppendLog = 532;
const int kShowStatus = 533;
const int kProgress = 534;
const int kUnlock = 535;
const int kLock = 536;
const int kClearLog = 537;
const int kExportCsv = 538;
const int kUpdate = 539;
const int kStop = 556;
const int kOpenNotice = 595;
const int kProgressRedraw = 608;
const int kCsvPage = 614;
const int kTimerSaved = 639;
const int kDayUpdate = 641;
const int kExportLog = 642;
const int kTabClicked = 32788;
const UINT_PTR kNoticeTimer = 536;
const UINT_PTR kNoticeSlideTimer = 516;
const UINT_PTR kSchedulerTimer = 640;
const UINT_PTR kSideInTimer = 32903;
const UINT_PTR kSideOutTimer = 32904;
const UINT kSchedulerPeriod = 60000;
}  // namespace collector_cmd

// The code-list page's view of the collector's code list.
class CollectorCodeSource : public VoSetteiCodeSource {
 public:
  explicit CollectorCodeSource(CollectorApliElement* app) : app_(app) {}
  const char* GetCodeListPath() override;
  const char* GetDefaultCodeListPath() override;
  int GetCodeAuto() override;
  void SetCodeListSettings(const char* path, int codeAuto) override;
  // Reads the list from the path in use and replaces the price database's symbol table.
  void ReloadCodeList() override;

 private:
  CollectorApliElement* app_;  // not owned
};

// The tool bar of the home pane: six icon buttons that the update locks.
class HomeHeadPanel : public VoCanpusPanelX {
 public:
  HomeHeadPanel(char* caption, int x, int y, int width, int height, CollectorApliElement* app);
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command goes to the parent window.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelIconButtonElement* GetUpdateButton() { return updateBt; }
  VoPanelIconButtonElement* GetStopButton() { return stopBt; }

 protected:
  VoPanelIconButtonElement* AddButton(const char* caption, int command, HICON icon, HICON disabled);

  VoPanelLineElement* bottomLine;     // owned by the element list
  VoPanelLineElement* rightLine;      // owned by the element list
  VoPanelIconButtonElement* updateBt;  // owned by the element list
  VoPanelIconButtonElement* stopBt;
  VoPanelIconButtonElement* dayBt;
  VoPanelIconButtonElement* csvBt;
  VoPanelIconButtonElement* timerBt;
  VoPanelIconButtonElement* logBt;
};

// The log pane: one read-only log window that fills it.
class LogPanel : public VoPanelX {
 public:
  LogPanel(char* caption, int x, int y, int width, int height);
  ~LogPanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  VoLogEdit* GetLogEdit() { return logEdit; }

 protected:
  VoLogEdit* logEdit;  // owned
};

// The home pane: tool bar, log pane and the web-view area at the right.
class HomePanel : public VoPanelX {
 public:
  HomePanel(char* caption, int x, int y, int width, int height, CollectorApliElement* app);
  // Destroys and deletes the log pane, the tool bar and the web-view area.
  ~HomePanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void InitPanel() override;

  HomeHeadPanel* GetHeadPanel() { return headPanel; }
  LogPanel* GetLogPanel() { return logPanel; }
  AdContainerPanel* GetWebArea() { return webArea; }

 protected:
  CollectorApliElement* app;  // not owned
  HomeHeadPanel* headPanel;   // owned
  LogPanel* logPanel;         // owned
  AdContainerPanel* webArea;  // owned: the maker's web view, showing its blog page
};

class MainPanel : public VoPanelX {
 public:
  MainPanel(char* caption, int x, int y, int width, int height, CollectorApliElement* app);
  ~MainPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void InitPanel() override;

  // Added virtual operations, in their contract order.
  virtual int SelectHelpMenu();
  virtual int OnTitleTabClick(HWND tab);
  virtual int OnSetteiSaved();
  virtual int OnSetteiInitialised();
  virtual int CloseSidePanelAfterAdjust();
  virtual int AppendLog();
  virtual int ClearLog();
  virtual int OpenUpdateNotice();
  virtual int OnSidePageChanged();
  virtual int OnSidePageInitialised();
  // The update threads' entries: the full update, its cancel, and what they post.
  virtual int StartUpdate();
  virtual int CancelUpdate();
  virtual int SetStatusText();
  virtual int SetProgressPos();
  virtual int UnlockControls();
  virtual int LockControls();
  virtual int StartDayUpdate();
  virtual int ExportLog();
  virtual int ExportCsv();
  // Timer 640 again from the scheduler switch: on ("1") at the tick period, else stopped.
  virtual int RestartUpdateTimer();

  int ShowSidePanel(VoPanelX* page);
  // 0 when the user kept unsaved edits of the page shown.
  int CloseSidePanel();
  // The exports of the CSV page: every price of its date, or the history of its typed code.
  int ExportDayCsv();
  int ExportCodeCsv();

  // What the update threads hand over before they post (read by the UI thread).
  void SetPendingLog(const char* text) { pendingLog = text ? text : ""; }
  void SetPendingStatus(const char* text);
  void SetPendingPosition(int position) { pendingPosition = position; }
  // The day the next update from a chosen day starts at ("%Y-%m-%d", at most 63 bytes): the
  // day page hands its calendar's value here before it posts 641. Empty: today.
  void SetDayUpdateDate(const char* date);
  // For closing: cancels a running update (its quote program is ended) and waits for it at
  // most timeoutMs. false when it still runs: what it uses must then outlive the panel.
  bool StopUpdateForClose(DWORD timeoutMs);
  UpdateThread* GetUpdateThread() { return updateThread; }

  HomePanel* GetHomePanel() { return homePanel; }
  VoSetteiPanel* GetSetteiPanel() { return setteiPanel; }
  VoSetteiCodePanel* GetCodePanel() { return codePanel; }
  PropertyDialog* GetSideDialog() { return sideDialog; }
  VoApliPopup* GetNoticePopup() { return noticePopup; }
  void SetTabControl(VoTabControlX* tabs) { tabControl = tabs; }
  void SetStatusBar(VoOperateStatusBar* bar) { statusBar = bar; }
  VoOperateStatusBar* GetStatusBar() { return statusBar; }

 protected:
  // Docks the side dialog (and the shadow over the rest) at the main window's right edge.
  void DockSideDialog(BOOL repaint);
  HWND MainWindow();
  // The unsaved-edit question; true to go on.
  bool AskLeaveUnsaved(const char* caption);
  void SelectTab(VoTabX* tab);

  CollectorApliElement* app;       // not owned
  VoApliPopup* noticePopup;        // owned
  VoTabControlX* tabControl;       // not owned: the title bar's
  VoOperateStatusBar* statusBar;   // not owned: the main window's
  HomePanel* homePanel;            // owned
  VoSetteiPanel* setteiPanel;      // owned
  VoControlList* setteiPages;      // owned, with the pages
  VoSetteiCodePanel* codePanel;    // one of setteiPages
  VoControlList* sidePages;        // the side dialog's page list
  PropertyDialog* sideDialog;      // owned, with its pages
  RECT workArea;
  std::string pendingLog;
  char pendingStatus[260];
  int pendingPosition;
  CollectorCodeSource codeSource;
  UpdateThread* updateThread;  // owned; made with the window, which gets its commands
  UpdateScheduler* scheduler;  // owned
  char dayUpdateDate[64];
};
