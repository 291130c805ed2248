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
#include "engine/CollectorCommands.h"
#include "CollectorCodeSource.h"
#include "HomePanel.h"

class CollectorApliElement;
class UpdateScheduler;
class UpdateThread;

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

  // What the start could not do (a code list that yielded no code), in the log pane and the
  // status bar, where the person looks when the window opens.
  void SayAtStart(const char* text);
  // What the update threads hand over before they post (read by the UI thread).
  void SetPendingLog(const char* text) { pendingLog = text ? text : ""; }
  void SetPendingStatus(const char* text);
  void SetPendingPosition(int position) { pendingPosition = position; }
  // The day the next update from a chosen day starts at ("%Y-%m-%d", at most 63 bytes): the
  // day page hands its calendar's value here before it posts 641. Empty: today.
  void SetDayUpdateDate(const char* date);
  // For closing, the panel's jobs: AskJobsToStop sets the stop of a running update (its quote
  // program is ended) and that of the code-list page's fetch of the symbol list, so that their
  // bounds run together; EndFetch and EndUpdate then join each within its own bound. false
  // when it still runs: what it uses must then outlive the panel.
  void AskJobsToStop();
  bool EndFetch(DWORD timeoutMs);
  bool EndUpdate(DWORD timeoutMs);
  UpdateThread* GetUpdateThread() { return updateThread; }
  // The update thread's last post (lParam its run): once the thread has ended, the code list
  // saved meanwhile.
  int OnRunEnded(LPARAM run);
  CollectorCodeSource* GetCodeSource() { return &codeSource; }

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
  void SelectTab(VoTabX* tab);
  // The day of the run the scheduler started kept in the settings, once that run has ended
  // whole; a run cut by 停止 or the close leaves it to the next start.
  void CountScheduledRun();

  CollectorApliElement* app;      // not owned
  VoApliPopup* noticePopup;       // owned
  VoTabControlX* tabControl;      // not owned: the title bar's
  VoOperateStatusBar* statusBar;  // not owned: the main window's
  HomePanel* homePanel;           // owned
  VoSetteiPanel* setteiPanel;     // owned
  VoControlList* setteiPages;     // owned, with the pages
  VoSetteiCodePanel* codePanel;   // one of setteiPages
  VoControlList* sidePages;       // the side dialog's page list
  PropertyDialog* sideDialog;     // owned, with its pages
  RECT workArea;
  std::string pendingLog;
  char pendingStatus[260];
  int pendingPosition;
  CollectorCodeSource codeSource;
  UpdateThread* updateThread;  // owned; made with the window, which gets its commands
  UpdateScheduler* scheduler;  // owned
  char dayUpdateDate[64];
  LPARAM scheduledRun = 0;  // the run the scheduler started and not yet counted; 0 none
  char scheduledDay[16] = "";
};
