// The chart program's main panel below the title bar. It owns the four tab panels the title
// bar's tabs switch between (home workspace, data import, settings, print), the property dialog
// that slides in at the main window's right edge with one page at a time, the version window,
// the print dialog and the update notice. Every command of the tabs, the pages and the menu
// popup ends here, is acted on, and goes on to the main window. Field and virtual order are a
// contract.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "shell/import/JobSlot.h"
#include "shell/pages/ChartPageValues.h"
#include "VoSetteiCodePanel.h"
#include "VoSetteiPanel.h"
#include "frame/VoPanelX.h"
#include "frame/VoStatusBar.h"
#include "frame/VoTabControlX.h"
#include "window/VoControlList.h"
#include "workspace/ChartCommands.h"

struct sqlite3;
class ChartApliElement;
class HomePanel;
struct GraphSettei;
class CodeElm;
class GraphDrawElement;
class VoApliPopup;
class VoPanelControlElement;
class VoPropertyDialog;
class VoVersionDialog2;
class VoSetteiKabukaDataPanel;
class VoSetteiDunmorrowPanel;
class DataTorikomi;
class GraphPrintPanel;
class DataPrintDialog;
class CtrlProp;
class BunsekiP2;
class ColorP;
class UserGraphP;
class MemoProp;
class CSVTourokuP;
class OldDataFukugenP;
class BuckupFukugenP;
class ImportJobs;

// The code-list page's view of the chart program's code lists.
class ChartCodeSource : public VoSetteiCodeSource {
 public:
  explicit ChartCodeSource(ChartApliElement* app) : app_(app), home_(nullptr) {}
  // Ends a fetch still running within a bound (EndFetch).
  ~ChartCodeSource() override;
  // The workspace whose chart load may be reading a code of the lists.
  void SetHomePanel(HomePanel* home) { home_ = home; }
  const char* GetCodeListPath() override;
  const char* GetDefaultCodeListPath() override;
  int GetCodeAuto() override;
  void SetCodeListSettings(const char* path, int codeAuto) override;
  // The master list read from path, once; the second copy and the working list become copies
  // of it, keeping the favourite marks of the codes still listed (the document carries the
  // others) and the user CSV registrations, and the list is kept for a start whose list yields
  // no code. A chart load still running is stopped first, since it reads the current code of
  // the working list; no code is current after, and the charts wait for the load the caller
  // starts (command 155 loads the first code). A file that yields no code is refused with a
  // message box and changes nothing: 0. While a document thread runs nothing is read: the box
  // and the status bar say to wait, -1.
  int ReloadCodeList(const char* path) override;
  // "/others/yahoocode.csv" fetched into the others folder on a thread of its own, over the
  // data-server session and under its lock, which the thread waits for (the renewal may hold
  // it) while no stop is asked; notify gets kVoSetteiCodeFetched.
  int FetchServerCodeList(HWND notify) override;
  // Stops a fetch still running (between the lock's polls and the session's exchanges) and
  // joins it within ms. false when it outlived the bound: it is left to the process end with
  // the application object and the data-server session, which the caller must not free.
  bool EndFetch(DWORD ms);

 private:
  ChartApliElement* app_;         // not owned
  HomePanel* home_;               // not owned
  HANDLE fetchThread_ = nullptr;  // owned; joined by the next fetch once it has posted, or EndFetch
  // Shared with the running fetch, which may outlive this object past EndFetch's bound.
  std::shared_ptr<std::atomic<int>> fetchStop_;
};

class MainPanel : public VoPanelX {
 public:
  // Builds every tab panel, the settings pages, the property dialog, the version window and
  // the notice popup; windows come with Show.
  MainPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // A download still running is told to stop at once and joined within a bound, past which it
  // is left to the process end (it uses only its own copies); a registration is cancelled
  // between files and it and a restore are joined to their end without a bound, since they use
  // the panel, its pages and the application object. Then each window is destroyed before its
  // object is deleted, in construction's reverse spirit: data import, print dialog, version
  // window, settings pages, page list, settings panel, home workspace, print tab, property
  // dialog, notice popup.
  ~MainPanel() override;

  // Class "maintpanel", a visible child with the id.
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Acts on the command, then sends it on to the parent window; returns 1.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // SC_CLOSE from the notice popup closes it; SC_CLOSE from anything else is refused (0).
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // vo_cmd::kTabChosen: lParam is the clicked tab's window.
  virtual int ChangeTab(HWND sender, WPARAM command, LPARAM tabWindow);
  virtual int OnSetteiSaved();
  virtual int OnSetteiShown();
  // The width is not used: every page brings its own.
  virtual int OpenSidePanel(VoPanelX* page, int width);
  virtual int FirstCode();
  virtual int PrevCode();
  virtual int NextCode();
  virtual int LastCode();
  virtual int ReloadCode();
  // 0 when the user keeps the unsaved edits of the page shown.
  virtual int CloseSidePanel();
  virtual int AdjustSidePage();
  virtual int SaveBunseki();
  virtual int SaveColor();
  virtual int SaveMemo();
  virtual int OnHelpMenu();
  virtual int ShowHelpFile();
  virtual int ApplyCtrlStyle();
  virtual int SetUserCsv();
  virtual int ClearUserCsv();
  virtual int OnNoticeClick();

  // What SaveColor applies once it has the colour page's values: nothing when chosen equals
  // loaded (0); otherwise "settei.db" and, when it took them, the four charts' records and a
  // chart reload (1). -1, with the failure in the status bar and nothing changed, when the
  // settings were not written.
  int SaveChartColors(const ChartColorSet& chosen, const ChartColorSet& loaded);
  // What SaveBunseki does with the analysis page's rows: nothing when they equal the rows it
  // was loaded with (0); otherwise "bunseki.db" gets them, the definitions are read again from
  // it and the chart reloads (1). -1, with the failure in the status bar and the definitions
  // kept, when the file does not open or refuses the rows.
  int SaveBunsekiRows(const BunsekiRows& rows, const BunsekiRows& loaded);
  // What ApplyCtrlStyle does with the style page's values: a drawing tool's look in all four
  // charts' records; for the selection tool, the selected objects of the four charts take the
  // parts the person set in one new undo step, recorded in the document's history. 1 when
  // anything changed.
  int ApplyCtrlStyleValues(const CtrlStyleValues& values);
  // What SaveMemo does with the memo page's text: it becomes the memo object's text (cut to
  // the object's room at a character boundary) in a new undo step of the document's history,
  // recorded for the period (0 daily to 3 yearly). 1 when saved.
  int SaveMemoText(int period, GraphDrawElement* memo, const char* text);
  // Goes to the code: it becomes current and the chart reloads.
  void GoToCode(CodeElm* code);
  // Command 156: the KABU+ daily download in the job slot under the loading popup with its
  // cancel button, once the calendar's renewal, when one is due, has ended (true meanwhile).
  // Refused with a message while a job runs in the slot or waits for the renewal, or a restore
  // swaps the price database it reads the last stored day from. false when nothing was started.
  bool StartDailyDownload();
  // The job slot's thread (registration or download) while it runs, else null.
  HANDLE GetJobThread() { return JobSlotBusy(jobThread) ? jobThread : nullptr; }

  HomePanel* GetHomePanel() { return homePanel; }
  // The close's end of the panel's jobs, before anything they use is freed: a download is told
  // to stop at once and joined within a bound, past which it is left to the process end (it
  // uses only its own copies); a registration is cancelled between files (after its backup)
  // and it and a restore are joined to their end, since they use the panel, its pages and the
  // application object.
  void EndJobs();

  ChartCodeSource* GetCodeSource() { return &codeSource; }
  ChartApliElement* GetApliElement() { return apli; }
  void SetTabControl(VoTabControlX* tabs) { tabControl = tabs; }
  void SetStatusBar(VoOperateStatusBar* bar) { statusBar = bar; }

  VoSetteiPanel* GetSetteiPanel() { return setteiPanel; }
  VoControlList* GetSetteiPages() { return setteiPages; }
  VoSetteiKabukaDataPanel* GetKabuPlusPage() { return kabuPlusPage; }
  VoSetteiCodePanel* GetCodePage() { return codePage; }
  VoSetteiDunmorrowPanel* GetDunmorrowPage() { return dunmorrowPage; }
  VoPropertyDialog* GetPropertyDialog() { return propertyDialog; }
  VoVersionDialog2* GetVersionDialog() { return versionDialog; }
  VoApliPopup* GetNoticePopup() { return noticePopup; }
  GraphPrintPanel* GetPrintPanel() { return printPanel; }
  DataPrintDialog* GetPrintDialog() { return printDialog; }
  VoOperateStatusBar* GetStatusBar() { return statusBar; }
  void SetFavouritesFilter(VoPanelControlElement* check) { favouritesFilter = check; }
  // 1 from the download's cancel (557) until the download ends: the flag the download reads.
  int GetCancelFlag() { return jobControl && jobControl->Cancelled() ? 1 : 0; }
  // The data import tab, its pages and its jobs' thread slots: the registration and the daily
  // download share the job slot (see shell/import/ImportJobs.h), the restore has its own.
  DataTorikomi* GetDataTorikomi() { return dataTorikomi; }
  CSVTourokuP* GetTourokuPage() { return tourokuPage; }
  BuckupFukugenP* GetBuckupPage() { return buckupPage; }
  OldDataFukugenP* GetOldDataPage() { return oldDataPage; }
  HANDLE* GetJobSlot() { return &jobThread; }
  HANDLE* GetRestoreSlot() { return &restoreThread; }
  ImportJobs* GetImportJobs() { return importJobs; }
  // At the main window's destruction: the layout of the data import tab is saved when it is
  // the selected tab.
  void SaveImportLayoutOnExit();

 protected:
  HWND MainWindow();
  // Docks the property dialog at the main window's right edge, and the shadow over the rest.
  void DockSideDialog(BOOL repaint, int lowered);
  // Selects the tab and repaints it and the tab it replaces.
  void ReselectTab(VoTabX* clicked, VoTabX* tab);
  // 1 while the favourites-only filter is on.
  int FilterOn();
  // The memo page with the memo of the chart whose canvas sent 147.
  void OpenMemoPage(LPARAM canvas);
  // The memo of the period's drawing list with the id, or null.
  GraphDrawElement* FindMemo(int period, int id);
  // usercsvtb of "usergraph.db": the row (code, path) replaced, or the code's row deleted
  // when path is null. The SQLite result.
  int WriteUserCsvRow(const char* code, const char* path);
  // The help menu under the "ヘルプ" tab.
  void OpenHelpMenu(VoTabX* tab);
  // A page of the product's web host in the browser.
  void OpenWebPage(const char* path);
  // The job slot: a job made with its control starts under the loading popup (with the cancel
  // button when cancelButton is 1) unless the slot's thread still runs. false when not started.
  bool StartJob(LPTHREAD_START_ROUTINE routine, void* job, std::shared_ptr<JobControl> control, int cancelButton);
  // A start refused because a job runs: a box with the caption of what the person asked for
  // says which job, the job slot's (the download or a registration) or else the restore.
  void SayJobRunning(const char* caption, bool inJobSlot);
  // A job's notice (chart_cmd::kJobNotice): its comment into the status bar, or its end.
  void OnJobNotice(LPARAM what);
  // WM_COMMAND kReferencesRenewed: the download that waited for the calendar starts.
  void OnReferencesRenewed();
  // The status bar's comment, where the running job's texts go.
  void ShowJobComment(std::string comment);
  // The job's end: its popup stops, its thread is joined (within ms) and the slot cleared.
  // false when the thread runs past the bound: its handle stays in the slot.
  bool EndJob(DWORD ms);
  // true once the close goes on: no job starts.
  bool Closing();
  // Command 375: the print dialog over the main window, its options beside the preview,
  // recomputed from the current chart, then shown.
  void OpenPrintDialog();
  // The data import tab's commands (MainPanelImport.cpp).
  void OnImportCommand(int command, LPARAM lParam);

  ChartApliElement* apli;                 // not owned
  VoApliPopup* noticePopup;               // owned
  RECT workArea;                          // the desktop work area, read at creation
  VoTabControlX* tabControl;              // not owned: the title bar's
  HomePanel* homePanel;                   // owned
  DataTorikomi* dataTorikomi;             // owned
  GraphPrintPanel* printPanel;            // owned
  VoSetteiPanel* setteiPanel;             // owned
  VoControlList* setteiPages;             // owned, with its pages
  VoSetteiKabukaDataPanel* kabuPlusPage;  // one of setteiPages
  VoSetteiCodePanel* codePage;            // one of setteiPages
  VoSetteiDunmorrowPanel* dunmorrowPage;  // one of setteiPages
  VoOperateStatusBar* statusBar;          // not owned: the main window's; laid out here
  CtrlProp* stylePage;                    // owned by the property dialog, as the pages below
  BunsekiP2* bunsekiPage;
  ColorP* colorPage;
  UserGraphP* userGraphPage;
  MemoProp* memoPage;
  CSVTourokuP* tourokuPage;
  OldDataFukugenP* oldDataPage;
  BuckupFukugenP* buckupPage;
  VoControlList* sidePages;                 // the property dialog's page list
  VoPropertyDialog* propertyDialog;         // owned; it owns the pages above
  VoVersionDialog2* versionDialog;          // owned
  VoPanelControlElement* favouritesFilter;  // not owned: the home tool bar's "お気に入りリスト" toggle
  DataPrintDialog* printDialog;             // owned
  HANDLE jobThread;                         // owned: the job slot's last registration or download
  HANDLE restoreThread;                     // the running restore
  ChartCodeSource codeSource;
  std::shared_ptr<JobControl> jobControl;  // shared with the job slot's running job; null when none
  ImportJobs* importJobs;                  // owned
  int jobCancelButton;                     // 1 when the job slot's running job shows the popup's cancel button
  bool downloadWaitsRenewal = false;       // the KABU+ download starts at the renewal's notice
};
