// The home workspace's chart load: its four chart panels (daily, weekly, monthly, yearly),
// the reload thread, and the completion notice that hands the new bars to the panels. The
// thread builds every list off-screen (KeisenLoad) and posts WM_COMMAND 160 / 161; only then,
// on the user-interface thread, do the panels take the lists over and redraw, so no panel ever
// draws a list being rebuilt. A newer reload raises the generation number, which makes the
// older thread stop between its steps, and joins it before starting: no thread is terminated
// inside SQLite or the heap. While a reload thread runs, the application's status bar shows
// its wait picture; the thread clears it and posts the bar its repaint (612) as it ends. The
// tool bar, palette, tabs and documents of the workspace join this class with their own work.
// After each load the today's-price thread asks the collector for today's bar over the pipe;
// its answer, too, reaches the bars only at its notice (160 / 162) on the user-interface
// thread. A new load or the workspace's end cancels that request through its event and joins
// the thread.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "graph/ChartDocument.h"

#include <atomic>
#include <mutex>

class ChartApliElement;
class CodeElm;
class GraphPanel;
class KeisenLoadResult;
class VoOperateStatusBar;
struct TodayKabukaPending;

class HomePanel : public VoPanelX {
 public:
  static const int kDataNotify = 160;
  static const int kLoaded = 161;
  static const int kTodayPrice = 162;
  static const int kQuickRedraw = 163;
  static const int kStatusBarRepaint = 612;
  // From the canvases: an object made, the selected objects deleted, an object moved.
  static const int kObjectCreated = 138;
  static const int kObjectsHidden = 140;
  static const int kObjectRelocated = 551;
  static const int kObjectEdited = 139;
  static const int kListObjectsEdited = 142;
  // lParam of the notice 160 when a document thread has ended (its result in HIWORD(wParam)).
  static const int kDocumentOpened = 164;
  static const int kDocumentSaved = 165;
  static const int kUndo = 446;
  static const int kRedo = 448;

  HomePanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // Stops and joins a running reload and today's-price request, then destroys the four panels.
  ~HomePanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 160 is the load's notice (lParam 161, 162 or 163); other commands go on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The load on the calling thread: builds the current code's lists and posts 160 / 161; the
  // today's-price request starts when the panels have taken the lists. Returns 0.
  int ReadKeisenData();
  // Cancels and joins a running reload, then starts a new one for the current code.
  void ReloadKeisenData();
  // The handler of WM_COMMAND 160.
  void OnDataNotify(int what);
  void SetChartsBusy(int flag);
  // Waits for a running reload to end (its notice may still be queued).
  void WaitReload();
  // Cancels a running today's-price request, joins its thread and starts a new one for the
  // current code: it asks the collector when the setting is on and today's daily bar waits for
  // a price, and always posts 160 / 162 at its end.
  void StartTodayKabuka();
  // Waits for the today's-price thread to end (its notice may still be queued).
  void WaitTodayKabuka();

  GraphPanel* GetChart(int period) { return period >= 0 && period < 4 ? charts[period] : nullptr; }
  // The panel shown in the workspace's area (the others stay hidden).
  void ShowPeriod(int period);
  int GetGeneration() { return generation.load(); }
  // The application's status bar when it is the kind with a wait picture, else null.
  VoOperateStatusBar* GetWaitStatusBar();

  // The chart document with the undo history of the drawing objects.
  ChartDocument* GetDocument() { return &document; }
  // The document commands. Each returns 1 unless noted. The open and save threads end with
  // the notice 160 (kDocumentOpened / kDocumentSaved): the workspace joins the thread there,
  // reloads the charts after an open and shows the outcome of a save in the status bar.
  // The open dialog over the shadow panel; Cancel hides the shadow and changes nothing.
  virtual int OpenChartFile(HWND hwnd, int command, void* list);
  // Records the path in the recent list and opens it on the open thread. 0 when refused: a
  // path that does not fit 260 bytes, or a document thread still running.
  virtual int OpenChartFilePath(const char* path);
  // Opens the document named by the program's command line (without its quotes).
  virtual int OpenCommandLineChartFile(HWND hwnd, int command, void* list);
  // Saves under the saved path, or asks for a name. 0 without a current code.
  virtual int SaveChartFile(HWND hwnd, int command, void* list);
  // The save dialog owned by hwnd; Cancel changes nothing. 0 without a current code.
  virtual int SaveAsChartFile(HWND hwnd, int command, void* list);
  // Asks first; Yes starts the untitled document, No keeps the current one.
  virtual int NewChartFile(HWND hwnd, int command, void* list);
  // The path the title bar shows for the document ("" for an untitled one).
  const char* GetTitleDocText() { return titleDocText; }

  // Rebuilds the four charts' drawing lists from the current step of the current code.
  void ReadGraphCtrlHistory();
  // ReadGraphCtrlHistory, then every canvas drawn again.
  void MoveHistory();

 private:
  friend DWORD WINAPI ReloadKeisenThread(LPVOID param);
  friend DWORD WINAPI TodayKabukaThread(LPVOID param);
  // Builds the load of the code for the generation and, when it is still current, keeps it
  // for the notice and posts 160 / 161.
  void BuildAndPost(CodeElm* code, int myGeneration);
  // The kept load goes into the panels; a load of an older generation is dropped.
  void TakeOverLoad();
  void StopReload();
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
  void SetTitleDocText(const char* text);
  void SetStatusText(const char* text);
  // Starts the save thread on path (null: the saved path) under the charts' loading pictures.
  int StartSave(const char* path);

  ChartApliElement* apli;  // not owned
  GraphPanel* charts[4];   // owned
  HANDLE reloadThread;     // owned
  std::atomic<int> generation;
  std::mutex pendingLock;     // guards pending between the thread and the notice
  KeisenLoadResult* pending;  // owned; the finished load waiting for its notice
  CodeElm* reloadCode;        // not owned; the code the running reload builds
  int shownPeriod;
  HANDLE todayThread;                // owned
  HANDLE todayCancel;                // owned; set to end the request
  std::mutex todayLock;              // guards todayPending between the thread and the notice
  TodayKabukaPending* todayPending;  // owned; a parsed quote waiting for its notice
  ChartDocument document;
  char titleDocText[260];
  int recordSavedPath;  // the running save was a save-as: its path joins the recent list
};
