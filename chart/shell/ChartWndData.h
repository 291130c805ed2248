// The chart program's main window: its record, which ties every top-level object to the
// window, and the handlers of the window procedure. The record is attached to the window only
// at the very end of WM_CREATE, so a message that arrives while the program is still being
// built finds none and does nothing.
#pragma once
#include "base/VoCompat.h"
#include "base/VoCodePage.h"

class ChartApliElement;
class MainPanel;
class VoBottomSizeBar;
class VoLeftSizeBar;
class VoOperateStatusBar;
class VoRightSizeBar;
class VoSplashWindow2;
class VoTabHaveApplicationTitleBar;
class VoTabXList;
class VoTopSizeBar;

extern const char kChartTitle[];
// The update notice timer of the main window.
const int kChartTitleBarHeight = 31;

struct ChartWndData {
  ChartApliElement* apli;                  // owned
  HBITMAP splashPicture;                   // owned
  VoSplashWindow2* splash;                 // owned
  VoOperateStatusBar* statusBar;           // owned; its window is a child of the main panel
  VoTabHaveApplicationTitleBar* titleBar;  // owned
  VoLeftSizeBar* leftBar;                  // owned
  VoRightSizeBar* rightBar;                // owned
  VoTopSizeBar* topBar;                    // owned
  VoBottomSizeBar* bottomBar;              // owned
  MainPanel* mainPanel;                    // owned
  int firstShow;
  HWND mainWindow;
  HANDLE splashThread;  // owned
  VoTabXList* tabList;  // owned: the title bar's four tabs, deleted after the bar
  // The application-data folder of the collector's hand-over whose merge waits for its busy
  // marker to go; empty when none waits.
  char waitingHandOver[MAX_PATH];
  // Why the start's code list was not taken and which list is in use, said once the window
  // shows; empty when the list was taken.
  char codeListNotice[800];
};

// The splash progress thread ends by itself once creation has set the window count to its end;
// it is asked to stop and joined within a bound, never killed in the middle of a paint. false
// when it runs past the bound: its handle stays in the record, and the splash it reads stays.
bool StopSplashThread(ChartWndData* record);

// The record attached to the window; null while WM_CREATE runs.
ChartWndData* ChartRecordOf(HWND hwnd);

LRESULT CALLBACK ChartWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The main window's class: its name, its menu name and the program icon are the program's own.
void FillChartWndClass(WNDCLASSEXA* wc, HINSTANCE instance);
// WM_CREATE: builds the program; returns 1.
int OnChartWndCreate(HWND hwnd);
// Which of the window's jobs ended within their bounds; one past its bound keeps what it uses
// to the process end.
struct ChartJobsEnded {
  bool check;     // the update check: the application object and Winsock
  bool session;   // the reference renewal and the code-list fetch: the data-server session
  bool document;  // the document thread: an open left past its bound touches only its own flags
};
// The one place the window's jobs end, at the close and at the session's end, before anything
// they use is freed: no job starts after it.
ChartJobsEnded EndChartJobs(ChartWndData* record);
// WM_DESTROY: saves, tears down and frees the record; returns 1.
int OnChartWndDestroy(ChartWndData* record);
// WM_SIZE: the first show's actions once, then the frame's layout; returns 1.
int OnChartWndSize(ChartWndData* record, HWND hwnd);
// WM_TIMER 536: the update notice; returns 1.
int OnChartWndTimer(ChartWndData* record, HWND hwnd, UINT_PTR id);
