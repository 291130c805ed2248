// The home workspace: the four chart panels of the current code (daily, weekly, monthly,
// yearly), one of them docked and shown at a time behind a strip of period tabs; a tab dragged
// out of the strip floats its chart in a dialog of its own, which docks back when it is dropped
// on the strip or closed. The workspace dispatches the commands of its tool bars (drawing
// tools, documents, undo, code search, user files) and then passes every one on to the main
// panel, except the open-file command, which it answers alone.
// The chart load runs on the reload thread, which builds every list off-screen (KeisenLoad) and
// posts WM_COMMAND 160 / 161; only then, on the user-interface thread, do the panels take the
// lists over and redraw, so no panel ever draws a list being rebuilt. A newer reload raises the
// generation number, which makes the older thread stop between its steps (and an index code's
// mirror between its files and reads), and joins it before starting: no thread is terminated
// inside SQLite or the heap. While a reload thread runs, the
// application's status bar shows its wait picture; the thread clears it and posts the bar its
// repaint (612) as it ends.
// After each load the today's-price thread asks the collector for today's bar over the pipe;
// its answer, too, reaches the bars only at its notice (160 / 162) on the user-interface
// thread. A new load or the workspace's end cancels that request through its event and joins
// the thread.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "graph/ChartDocument.h"
#include "lists/VoStringList.h"
#include "workspace/ChartCommands.h"

#include <atomic>
#include <mutex>
#include <string>

class ChartApliElement;
class CodeElm;
class CodeList;
class GraphDialog;
class GraphPanel;
class HomeHeadPanel;
class HomeLeftPanel;
class KeisenElm;
class KeisenLoadResult;
class VoComboPopup;
class VoOperateStatusBar;
class VoPanelSearchEditElement;
class VoTabControlX;
class VoTabX;
class VoYomikomiPopupX2;
struct TodayKabukaPending;

class HomePanel : public VoPanelX {
 public:
  // Its commands are rows of the program's command table (workspace/ChartCommands.h).
  // The search drop-down's rows and its greatest height.
  static constexpr int kSearchRowHeight = 20;
  static constexpr int kSearchDropMax = 360;
  static constexpr int kSearchTextSize = 1024;
  // The tool bar's height, the palette's width, and the tab strip's width at the right.
  static constexpr int kHeadHeight = 35;
  static constexpr int kLeftWidth = 33;
  static constexpr int kTabStripWidth = 220;

  HomePanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // Stops and joins a running reload and today's-price request, then destroys the chart
  // dialogs, the four panels and the tab strip.
  ~HomePanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command is acted on here first and then sent on to the parent (the main panel),
  // except 528 (the open dialog), which returns 0.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A click on a row of the search drop-down (lParam its window) searches for its name.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The chart dialogs' title bars dock their chart when dropped on the tab strip.
  int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The search drop-down losing the focus (lParam its window) folds.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The workspace's own operations, in their contract order. Those with (window, command,
  // lParam) return 1 when they acted.
  // The period whose tab's window is lParam: the other docked charts hide, its chart shows.
  virtual int ChangeKikan(HWND hwnd, int command, LPARAM lParam);
  // The document commands (their third argument is not used). The open and save threads end with the notice 160
  // (kDocumentOpened / kDocumentSaved): the workspace joins the thread there, reloads the
  // charts after an open and shows the outcome of a save in the status bar.
  // The save dialog owned by hwnd; Cancel changes nothing. 0 without a current code.
  virtual int SaveAsChartFile(HWND hwnd, int command, void* list);
  // Saves under the saved path, or asks for a name. 0 without a current code.
  virtual int SaveChartFile(HWND hwnd, int command, void* list);
  // Over the shadow panel: with unsaved drawing steps the question first (No hides the shadow
  // and changes nothing), then the open dialog; Cancel hides the shadow and changes nothing.
  virtual int OpenChartFile(HWND hwnd, int command, void* list);
  // Records the path in the recent list and opens it on the open thread. 0 when refused: a
  // path that does not fit 260 bytes, or a document thread still running. It does not ask:
  // the person's roads to it ask first (MayDropUnsavedSteps).
  virtual int OpenChartFilePath(const char* path);
  // Before something drops the working copy's unsaved drawing steps (another document opened,
  // the program closed): asks the question given, Yes and No with No the default, as New
  // asks. 1 to go on (nothing unsaved, or Yes), 0 to keep everything as it is, and 0 while
  // another question stands: what that question's answer drops is not to go under it.
  int MayDropUnsavedSteps(const char* question);
  // 1 while a document question stands.
  int IsAsking() const { return asking; }
  // A close that comes while a save runs waits for its end, with the window answering: the
  // status bar says the close waits, and the save's end closes the main window again
  // (OnDocumentDone). 1 when the close waits (the caller refuses it for now), 0 when no save
  // runs.
  int HoldCloseForSave();
  // A close that goes on (nothing unsaved, or the person let it drop) while an open runs: the
  // open is told to stop and the close waits, the window answering, for the open's end or its
  // bound, whichever comes first. The workspace starts nothing from here on. 1 when the close
  // waits, 0 when it may go on.
  int HoldCloseForOpen();
  // 1 while a close the program held for a document thread is still to come: a box standing
  // when it comes back delays it, and it comes again.
  int IsCloseHeld() const { return closeAfterDocument; }
  // The person kept the program (いいえ to the close's question): the held close is dropped.
  void DropHeldClose() { closeAfterDocument = 0; }
  // 1 once the close goes on: no load, request, animation or document thread starts.
  int IsClosing() const { return closing; }
  // The close's end of the workspace's jobs, before the window frees what they use: no job
  // starts after it; the document thread is ended (a save to its end, an open within what is
  // left of its bound), the chart load and today's request are stopped and joined, and the
  // loading animations stop. false when the open runs past its bound (left to the process end).
  bool EndJobs();
  // Opens the document named by the program's command line (without its quotes).
  virtual int OpenCommandLineChartFile(HWND hwnd, int command, void* list);
  // Asks first; Yes starts the untitled document, No keeps the current one.
  virtual int NewChartFile(HWND hwnd, int command, void* list);
  // Reloads the charts; returns 1.
  virtual int RequestReload(HWND hwnd, int command, LPARAM lParam);
  // The tab whose window is lParam was dragged out: its chart floats in its dialog under the
  // pointer, and the first tab still in the strip is chosen.
  virtual int UndockChart(HWND hwnd, int command, LPARAM lParam);
  // The dialog whose window is lParam was closed or minimised: its chart docks again.
  virtual int CloseChartDialog(HWND hwnd, int command, LPARAM lParam);
  // The dialog whose title bar's window is lParam was dropped on the tab strip: its chart
  // docks again and its tab is chosen.
  virtual int DockChart(HWND hwnd, int command, LPARAM lParam);
  // The second entry of the reload (the program's table has two); the same as RequestReload.
  virtual int RequestReload2(HWND hwnd, int command, LPARAM lParam);
  // The codes of the working list matching the search field's text: none shows
  // "<text>はみつかりません" in the status bar, one becomes the current code and the charts
  // reload, several open the drop-down with the keyboard in it.
  virtual int SearchCode(HWND hwnd, int command, LPARAM lParam);
  // Rebuilds the charts' drawing lists at the current step, then every canvas draws again.
  virtual void MoveHistory();

  // The load on the calling thread: builds the current code's lists and posts 160 / 161; the
  // today's-price request starts when the panels have taken the lists. Returns 0.
  int ReadKeisenData();
  // Cancels and joins a running reload, then starts a new one for the current code.
  void ReloadKeisenData();
  // Before a load, with none running: the renewal of the data server's calendars and splits
  // started when due (StartReferenceRenewal; the status bar says when the day's last attempt
  // could not reach the server), and a split file that came since into the working list.
  void RenewReferencesForLoad();
  // The handler of WM_COMMAND kReferencesRenewed: the status bar's word on the server, and
  // the current code loaded again with the renewed files when the server was reached.
  void OnReferencesRenewed();
  // The handler of WM_COMMAND 160.
  void OnDataNotify(int what);
  void SetChartsBusy(int flag);
  // Waits for a running reload to end (its notice may still be queued).
  void WaitReload();
  // Stops a running reload between its steps (a mirror between two reads) and joins it; it
  // posts nothing, so a reload must follow.
  void StopReload();
  // Cancels a running today's-price request, joins its thread and starts a new one for the
  // current code: it asks the collector when the setting is on and today's daily bar waits for
  // a price, and always posts 160 / 162 at its end. The thread deletes retired (lists the
  // panels no longer hold; may be null) after that notice.
  void StartTodayKabuka(KeisenLoadResult* retired = nullptr);
  // Waits for the today's-price thread to end (its notice may still be queued).
  void WaitTodayKabuka();
  // The loading animations over the four charts: over a floating chart's dialog, over the
  // main window for the docked chart shown, nothing for a hidden one. Called on another
  // thread, they post the notice 160 and the user-interface thread runs them.
  void StartYomikomiThreads();
  void EndYomikomiThreads();
  // Cleared by the end of an open started from the recent list.
  void ClearRecentOpenFlag() { recentOpen = 0; }
  int GetRecentOpenFlag() { return recentOpen; }

  GraphPanel* GetChart(int period) { return period >= 0 && period < 4 ? charts[period] : nullptr; }
  GraphPanel* GetDayGraphPanel() { return charts[0]; }
  GraphPanel* GetWeekGraphPanel() { return charts[1]; }
  GraphPanel* GetMonthGraphPanel() { return charts[2]; }
  GraphPanel* GetYearGraphPanel() { return charts[3]; }
  GraphDialog* GetChartDialog(int period) { return period >= 0 && period < 4 ? dialogs[period] : nullptr; }
  VoTabControlX* GetTabControl() { return tabs; }
  VoTabX* GetPeriodTab(int period) { return period >= 0 && period < 4 ? periodTabs[period] : nullptr; }
  // The chart shown in the workspace's area (the other docked ones are hidden); a floating
  // chart cannot be shown here.
  void ShowPeriod(int period);
  // 1 while the period's chart is a child of the workspace, 0 while it floats in its dialog.
  int IsDocked(int period);
  // The docked chart shown, or -1.
  int GetShownPeriod();
  int GetGeneration() { return generation.load(); }
  // The application's status bar when it is the kind with a wait picture, else null.
  VoOperateStatusBar* GetWaitStatusBar();

  // The search field and its drop-down (the tool bar's); the suggestions the drop-down lists.
  void SetSearchField(VoPanelSearchEditElement* field, VoComboPopup* drop);
  VoStringList* GetSearchRows() { return &searchRows; }
  // The recent button: enabled only with paths to offer, its drop-down 20 pixels a path. Run
  // after each change of the application's recent list (the shell fills it at start).
  void UpdateRecentButton();
  // The main panel's property page of the drawing tools (not owned). On 323 it is sent
  // WM_COMMAND 323 with lParam the palette's tool button that is down (the first in palette
  // order), or 0, before the command goes on to the main panel.
  void SetToolPropertyPage(VoControl* page) { toolPropertyPage = page; }
  // The tool bar along the top and the tool palette down the left edge.
  HomeHeadPanel* GetHomeHeadPanel() { return headPanel; }
  HomeLeftPanel* GetHomeLeftPanel() { return leftPanel; }

  // The chart document with the undo history of the drawing objects.
  ChartDocument* GetDocument() { return &document; }
  // The path the title bar shows for the document ("" for an untitled one).
  const char* GetTitleDocText() { return titleDocText; }

  // Rebuilds the four charts' drawing lists from the current step of the current code.
  void ReadGraphCtrlHistory();

 private:
  friend DWORD WINAPI ReloadKeisenThread(LPVOID param);
  friend DWORD WINAPI TodayKabukaThread(LPVOID param);
  // Builds the load of the code for the generation and, when it is still current, keeps it
  // for the notice and posts 160 / 161. stop ends the load's waits on the data server; null
  // for a load no one can stop (the first show's, on the window thread), which then waits
  // for none.
  void BuildAndPost(CodeElm* code, int myGeneration, const std::atomic<int>* stop);
  // The kept load goes into the panels; a load of an older generation is dropped. Returns
  // what is left to delete (the panels' former lists, or the dropped load; null when nothing
  // was kept).
  KeisenLoadResult* TakeOverLoad();
  void StopTodayKabuka();
  // A quote of the current load that the thread left goes into the four panels' bars.
  void TakeOverToday();
  // The shared shadow panel that covers the workspace while it loads.
  void HideShadow();
  // Records one step for a canvas's command 138, 140 or 551; 0 when the canvas is none of
  // the four charts'.
  int RecordCanvasChange(int command, LPARAM canvas);
  // Records one step for command 142: the selected objects of one chart's drawing list.
  int RecordListChange(LPARAM list);
  // The end of a document thread, on the user-interface thread.
  void OnDocumentDone(int what, int result);
  // The shadow panel over the main window.
  void ShowShadow();
  // A document question (Yes and No, No the default) owned by the main window, which takes
  // no input while it stands; 1 for Yes. 0 without asking while another stands.
  int AskDocumentQuestion(const char* question);
  void SetTitleDocText(const char* text);
  void SetStatusText(const char* text);
  // The status bar's word on the data server after the day's last attempt: the missed-server
  // text while it could not be reached; once it was, that text goes and any other stays.
  void ShowServerMissed(bool missed);
  // Starts the save thread on path (null: the saved path) under the charts' loading pictures.
  int StartSave(const char* path);
  // A choice from the save menu or the recent documents (32916 from their select buttons).
  void OnMenuChosen(int code, LPARAM element);
  // The shadow over the workspace below the tool bar, while the recent list is open.
  void ShowShadowBelowHead();
  // The controls that need a code to act on: disabled while there is none to show.
  void EnableCodeControls(int on);
  // The same without drawing the two bars again.
  void SetCodeControls(int on);
  // Which of the palette's buttons that follow the code are enabled, one bit each.
  unsigned PaletteEnabled();
  // The search suggestions for the field's text.
  void FillSearchRows();
  // The drop-down's rows, "code name" for each of found, listed from its first.
  void ListSearchRows(CodeList* found);
  // The drop-down's height for its rows, with its bar only when they do not fit.
  void SizeSearchDrop();
  // The search drop-down collapsed to its anchor.
  void FoldSearchDrop();
  // The search field's text, at most kSearchTextSize bytes with the terminator.
  void GetSearchText(char* out, int size);
  // Opens a user file with the shell when it exists.
  void OpenUserFile(const char* path);
  // The period of the tab, the dialog or the dialog's title bar whose window is hwnd, or -1.
  int PeriodOfTab(HWND hwnd);
  int PeriodOfDialog(HWND hwnd);
  int PeriodOfTitleBar(HWND hwnd);
  // The period whose canvas is the object at lParam, or -1.
  int PeriodOfCanvas(LPARAM canvas);
  // The chart of the period floats in its dialog at the tab's place (screen), under the
  // pointer while the button is held.
  void ShowInDialog(int period, const RECT& at);
  // The strip laid out again after a tab was hidden or shown.
  void LayOutTabs();
  // Selects the period's tab and repaints the strip.
  void SelectTab(int period);
  // Loading animations on the user-interface thread.
  void RunYomikomi(int on);

  ChartApliElement* apli;                 // not owned
  HomeHeadPanel* headPanel;               // owned
  HomeLeftPanel* leftPanel;               // owned
  VoPanelSearchEditElement* searchField;  // not owned: the tool bar's
  VoComboPopup* searchDrop;               // not owned: the tool bar's
  VoStringList searchRows;                // the drop-down's rows while it lists suggestions
  GraphPanel* charts[4];                  // owned
  GraphDialog* dialogs[4];                // owned; each holds its chart while the chart floats
  VoTabControlX* tabs;                    // owned
  VoTabX* periodTabs[4];                  // owned by the strip's list
  RECT yomikomiRects[4];                  // where each animation shows
  int recentOpen;                         // 1 from a recent document's choice until its open has ended
  int asking;                             // 1 while a document question stands
  VoControl* toolPropertyPage;            // not owned: the main panel's
  HANDLE reloadThread;                    // owned
  std::atomic<int> generation;
  // Set while a reload is being stopped: the data-server mirror of an index code looks at it
  // between its files and reads, so the join does not wait for a long transfer.
  std::atomic<int> reloadStop;
  std::mutex pendingLock;            // guards pending between the thread and the notice
  KeisenLoadResult* pending;         // owned; the finished load waiting for its notice
  CodeElm* reloadCode;               // not owned; the code the running reload builds
  HANDLE todayThread;                // owned
  HANDLE todayCancel;                // owned; set to end the request
  std::mutex todayLock;              // guards todayPending between the thread and the notice
  TodayKabukaPending* todayPending;  // owned; a parsed quote waiting for its notice
  ChartDocument document;
  char titleDocText[260];
  int recordSavedPath;  // the running save was a save-as: its path joins the recent list
  int closeAfterDocument;  // 1 while a close waits for the running document thread
  int closing;             // 1 once the close goes on
  // Today's daily bar without an open price, as the load found it in the daily bars it built
  // (null: none), and the date it looked for (empty: not looked up). The pending pair travels
  // with pending; the notice takes it into the loaded pair, which the start of today's request
  // uses once, for the bars the notice has just handed to the daily chart.
  KeisenElm* pendingTodayBar;
  char pendingTodayDate[16];
  KeisenElm* loadedTodayBar;
  char loadedTodayDate[16];
  // The lines of the code's own CSV file that the load taken over could not chart, said once
  // the charts show the load.
  std::string userCsvNotice;
  // Why the load taken over could not read the today's file, said in the status bar with it.
  std::string todayFileNotice;
};
