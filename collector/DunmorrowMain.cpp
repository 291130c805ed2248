// Entry of the price collector, a tray program: one instance only, its main window hidden at
// once behind the tray icon, shown by a click on the icon and sent back by the title bar's
// minimise button. The window's creation builds the frame, starts the engine (databases, log,
// settings, reference files, code list, pipe server) and the update check; its destruction
// tears them down in the reverse order the pipe server and the frame need.
#include "base/VoCompat.h"
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "MainPanel.h"
#include "VoFCResource.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "app/VoHistoryFile.h"
#include "app/VoUpdateCheck.h"
#include "app/VoUpdater.h"
#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorEngine.h"
#include "engine/CollectorSettings.h"
#include "engine/PipeServer.h"
#include "frame/VoSizeBar.h"
#include "frame/VoStatusBar.h"
#include "gdi/VoGdiplusSession.h"
#include "engine/UpdateThread.h"
#include "input/VoApplicationTitleBar.h"
#include "input/VoYomikomiPopupX2.h"
#include "net/VoSSL.h"
#include "net/VoSocket.h"
#include "text/VoPathText.h"
#include "window/VoCommands.h"
#include "window/VoMainWindow.h"
#include "base/VoTextArg.h"

namespace {
char kTitle[] = "dunmorrow";
char kClassName[] = "dunmorrow";
const char kInstanceMutex[] = "dunmorrow.instance";
const UINT kTrayId = 712;
const int kTitleHeight = 31;
const DWORD kUpdateCheckStopMs = 3000;
// The files the update check compares with the update server's, in this order.
const char* const kUpdateFiles[] = {"VoSetting.dll",   "VoFC.dll",        "sqlite3.dll",   "msvcr100d.dll",
                                    "wait.gif",        "loading.gif",     "VoWebView.dll", "WebView2Loader.dll",
                                    "getquotes_a.exe", "getquotes_b.exe", "dunmorrow.exe"};

// The window record, attached to the window only when WM_CREATE has finished.
struct CollectorWndData {
  CollectorApliElement* app;
  VoOperateStatusBar* statusBar;
  VoTabHaveApplicationTitleBar* titleBar;
  VoLeftSizeBar* leftBar;
  VoRightSizeBar* rightBar;
  VoTopSizeBar* topBar;
  VoBottomSizeBar* bottomBar;
  MainPanel* mainPanel;
  int firstSize;
  VoTabXList* tabList;  // owned: the title bar's tabs, deleted after the bar
};

CollectorWndData* RecordOf(HWND hwnd) { return reinterpret_cast<CollectorWndData*>(GetWindowLongPtrA(hwnd, 0)); }

VoTabHaveApplicationTitleBar* CreateTitleBar(HWND hwnd, CollectorApliElement* app, VoTabXList* tabs) {
  VoTabHaveApplicationTitleBar* bar = new VoTabHaveApplicationTitleBar(VoTextArg(""), 0, 0, 0, kTitleHeight);
  // The control starts with tabs of its own; the collector has exactly these three, in a list
  // of its own that the control borrows.
  bar->GetTabControl()->SetList(tabs);
  for (const collector_cmd::CollectorTabRow& p : collector_cmd::kCollectorTabs) {
    VoTabX* tab = tabs->CreateTab(VoTextArg(p.caption));
    // Placed before their windows exist: the control creates them where they stand.
    tab->SetLeft(p.x);
    tab->SetWidth(p.width);
    tab->SetHeight(25);
    // Every tab but the home tab is locked while an update runs.
    if (&p != &collector_cmd::kCollectorTabs[collector_cmd::kTabHome]) app->GetLockedControls()->AddControl(tab);
  }
  char caption[300];
  snprintf(caption, sizeof(caption), "%s %s", kTitle, app->GetVersion());
  bar->SetCaption(caption);
  bar->SetDefIcon(app->GetApliIcon());
  bar->SetDefIconWidth(24);
  bar->SetDefIconHeight(24);
  bar->Show(hwnd, 1);
  // The tabs are styled once their windows exist.
  for (VoTabX* tab = tabs->GetFirstTab(); tab; tab = tabs->GetNextTab(tab)) InitVoTabX(app, tab);
  bar->GetTabControl()->SetSelectTab(tabs->GetFirstTab());
  app->SetTitleVar(bar);
  return bar;
}

void StartUpdateCheck(CollectorApliElement* app) {
  app->GetNeedUpdateFiles()[0] = '\0';
  VoFileListX* files = app->GetUpdateFileList();
  files->Release();
  files->initialize();
  for (const char* name : kUpdateFiles) files->CreateElm()->SetFileName(VoTextArg(name));
  HANDLE thread = CreateThread(nullptr, 0, SSL_CreateNeedUpdateThread, app, 0, nullptr);
  app->SetUpdateThread(thread);
}

int OnCollectorWndCreate(HWND hwnd) {
  CollectorWndData* wd = new CollectorWndData();
  CollectorApliElement* app = new CollectorApliElement();
  wd->app = app;
  app->SetVersion(VoTextArg("Ver1.0.3"));
  VoSetProgramColours(app);
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE));
  app->SetHInst(instance);
  app->SetApliIcon(LoadIconA(instance, MAKEINTRESOURCEA(IDI_DUNMORROW)));
  DoEvents();
  app->SetApliHWND(hwnd);
  // The second loading popup covers the main window when it plays.
  VoYomikomiPopupX2* loading = app->GetVoYomikomiPopupX2();
  loading->SetAwrc(app->GetApliWRC());
  loading->SetCrKey(app->GetApliThema1Cr());
  loading->SetLabelCrKey(app->GetApliThema3Cr());

  wd->tabList = new VoTabXList();
  wd->titleBar = CreateTitleBar(hwnd, app, wd->tabList);
  wd->leftBar = new VoLeftSizeBar(VoTextArg(""), 0, 0, 0, 0);
  wd->rightBar = new VoRightSizeBar(VoTextArg(""), 0, 0, 0, 0);
  wd->topBar = new VoTopSizeBar(VoTextArg(""), 0, 0, 0, 0);
  wd->bottomBar = new VoBottomSizeBar(VoTextArg(""), 0, 0, 0, 0);
  VoSizeBar* bars[] = {wd->leftBar, wd->rightBar, wd->topBar, wd->bottomBar};
  for (VoSizeBar* b : bars) {
    b->GetBackGroundC()->SetDefCr(app->GetSizeBarCr());
    b->Show(hwnd, 1);
  }
  wd->statusBar = new VoOperateStatusBar(VoTextArg(""), 0, 0, 0, 0);
  wd->statusBar->GetBackGroundC()->SetDefCr(RGB(233, 233, 233));
  if (wd->statusBar->GetProgressBar())
    wd->statusBar->GetProgressBar()->GetBackGroundC()->SetSelectCr(RGB(178, 203, 228));
  app->SetVoStatusBar(wd->statusBar);
  wd->statusBar->Show(hwnd, 1);

  char appData[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
  char folder[MAX_PATH];
  snprintf(folder, sizeof(folder), "%s\\%s", appData, kTitle);
  // A seed folder "tmp" beside the program is taken once, before the price database opens.
  char programFolder[MAX_PATH] = "";
  VoProgramFolder(programFolder, sizeof(programFolder));
  ReadCollectorServerConfig(app, programFolder);
  // The data server's certificate must carry the name of the configuration file, which is read
  // first: data_cert_name, else the host the collector connects to.
  VoSSLSetServerName(app->GetDataServerCertName());
  std::string codeListNotice;
  StartCollectorEngine(app, folder, programFolder, &codeListNotice);
  // The data server's connections keep its name; the update check makes its own contexts,
  // which check the update server's name: update_cert_name, else its host.
  VoSSLSetContextServerName(app->GetTlsContext(), app->GetDataServerCertName());
  VoSSLSetServerName(app->GetUpdateServerCertName());
  StartUpdateCheck(app);

  wd->mainPanel = new MainPanel(VoTextArg(""), 0, 0, 0, 0, app);
  wd->mainPanel->SetTabControl(wd->titleBar->GetTabControl());
  wd->titleBar->GetTabControl()->SetTabSelectListener(wd->mainPanel);
  wd->mainPanel->SetStatusBar(wd->statusBar);
  wd->mainPanel->Show(hwnd, 1);
  wd->mainPanel->InitPanel();
  SetParent(wd->statusBar->GetHWND(), wd->mainPanel->GetHWND());
  if (!codeListNotice.empty()) wd->mainPanel->SayAtStart(codeListNotice.c_str());
  VoSetHandleCount(GetAllHandleCount());

  wd->firstSize = 1;
  app->InitTrayRecords(hwnd, LoadIconA(instance, MAKEINTRESOURCEA(IDI_DUNMORROW)),
                       LoadIconA(instance, MAKEINTRESOURCEA(IDI_DUNMORROW_BUSY)));
  Shell_NotifyIconA(NIM_ADD, app->GetNormalTray());
  SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(wd));
  // The start's own login, and the update check, told the window before its record was attached.
  PostMessageA(hwnd, WM_COMMAND, collector_cmd::kCertificateRefused, 0);
  PostMessageA(hwnd, WM_COMMAND, vo_cmd::kUpdateCheckWord, 0);
  return 1;
}

int OnCollectorWndSize(CollectorWndData* wd, HWND hwnd) {
  if (wd == nullptr) return 1;
  CollectorApliElement* app = wd->app;
  if (wd->firstSize) {
    // Cleared first: the move below sends the next WM_SIZE.
    wd->firstSize = 0;
    RECT saved = *app->GetApliWRC();
    if (saved.right > saved.left && saved.bottom > saved.top) {
      MoveWindow(hwnd, saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top, TRUE);
    }
    if (app->GetNeedUpdateFiles()[0] != '\0')
      SetTimer(wd->mainPanel->GetHWND(), collector_cmd::kNoticeTimer, 500, nullptr);
  }
  GetWindowRect(hwnd, app->GetApliWRC());
  RECT c;
  GetClientRect(hwnd, &c);
  int w = c.right, h = c.bottom;
  wd->leftBar->Move(0, 0, 3, h, 1);
  wd->rightBar->Move(w - 3, 0, 3, h, 1);
  wd->topBar->Move(3, 0, w - 6, 3, 1);
  wd->bottomBar->Move(3, h - 3, w - 6, 3, 1);
  wd->titleBar->Move(3, 3, w - 6, wd->titleBar->GetHeight(), 1);
  int titleBottom = wd->titleBar->GetTop() + wd->titleBar->GetHeight();
  wd->mainPanel->Move(3, titleBottom, w - 6, h - wd->bottomBar->GetHeight() - titleBottom, 1);
  return 1;
}

int OnCollectorWndDestroy(CollectorWndData* wd) {
  CollectorApliElement* app = wd->app;
  MainPanel* panel = wd->mainPanel;
  // Every job the window started, asked to stop together so that their bounds run at once, then
  // each joined within its own bound before anything it uses goes; one past its bound keeps
  // what it uses to the process end, and nothing is killed:
  // - the code-list page's fetch (its own stop; kCodeListFetchEndMs): the application object,
  //   the data-server connection, the TLS context, Winsock, the log;
  // - the update check (its stop request; kUpdateCheckStopMs): the object, its TLS contexts,
  //   Winsock;
  // - the update run (the update's cancel, which ends its quote program; kUpdateJoinTimeoutMs):
  //   the object, the price database, the log, the tray records, the data-server connection,
  //   the status bar and the panel's window;
  // - then, once the window's place is saved, the pipe server's threads (its stop event;
  //   StopPipeServer's bound): the object, the pipe lock and its own connection.
  // The fetch is joined first: its bound must not wait behind the run's.
  panel->AskJobsToStop();
  app->EndUpdateCheck(0);
  const bool fetchEnded = panel->EndFetch(kCodeListFetchEndMs);
  const bool checkEnded = app->EndUpdateCheck(kUpdateCheckStopMs) != 0;
  // The run puts the normal tray icon back at its end: the icon goes after it.
  const bool updateStopped = panel->EndUpdate(kUpdateJoinTimeoutMs);
  Shell_NotifyIconA(NIM_DELETE, app->GetNormalTray());
  char line[300];
  snprintf(line, sizeof(line), "****** %s_end ******", kTitle);
  app->UpdLog(line);
  CleanMyCreateTmpFile(app);
  DeleteFileA(app->GetBusyMarkerPath());
  SaveCollectorWindowRect(app);
  bool pipeStopped = StopPipeServer(app);

  VoControl* frame[] = {wd->titleBar, wd->leftBar, wd->rightBar, wd->topBar, wd->bottomBar, wd->mainPanel};
  for (VoControl* c : frame) {
    if (c->GetHWND()) DestroyWindow(c->GetHWND());
    delete c;
  }
  delete wd->tabList;
  // The status bar's window went with the main panel's.
  app->SetVoStatusBar(nullptr);
  if (updateStopped) delete wd->statusBar;
  DeleteTempFolder(app);

  if (app->updateAccepted) VoStartUpdater(kTitle, app);
  // A check, a fetch or an update past its bound still holds the TLS context and Winsock (the
  // fetch and the update's renewal use the data-server connection): they are left to the
  // process end.
  const bool networkFree = checkEnded && updateStopped && fetchEnded;
  if (networkFree) {
    app->FreeTlsContext();
    VoWSACleanup();
  }
  // A pipe, update, fetch or check thread that outlived its bound may still use the object:
  // leave it to the process end.
  if (pipeStopped && networkFree) delete app;
  delete wd;
  PostQuitMessage(0);
  return 1;
}

LRESULT OnTrayClick(HWND hwnd, CollectorWndData* wd) {
  if (wd == nullptr || IsWindowVisible(hwnd)) return 0;
  ShowWindow(hwnd, SW_SHOW);
  CollectorApliElement* app = wd->app;
  if (!app->webViewStarted) {
    AdContainerPanel* web = wd->mainPanel->GetHomePanel()->GetWebArea();
    web->OnCreate(web->GetHWND(), 0, 0);
    app->webViewStarted = 1;
  }
  VoPropertyDialog* side = wd->mainPanel->GetSideDialog();
  if (side->GetHWND() && !IsWindowVisible(side->GetHWND())) ShowWindow(side->GetHWND(), SW_SHOWNOACTIVATE);
  VoYomikomiPopupX2* loading = app->GetVoYomikomiPopupX2();
  if (loading->GetHWND() && !IsWindowVisible(loading->GetHWND())) ShowWindow(loading->GetHWND(), SW_SHOWNOACTIVATE);
  SetForegroundWindow(hwnd);
  wd->mainPanel->OnMove(wd->mainPanel->GetHWND(), 1, 1);
  return 0;
}

LRESULT CALLBACK CollectorWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CollectorWndData* wd = RecordOf(hwnd);
  switch (message) {
    case WM_CREATE:
      OnCollectorWndCreate(hwnd);
      return 0;
    case WM_DESTROY:
      if (wd) {
        SetWindowLongPtrA(hwnd, 0, 0);
        OnCollectorWndDestroy(wd);
      } else {
        PostQuitMessage(0);
      }
      return 0;
    case WM_SIZE:
      OnCollectorWndSize(wd, hwnd);
      return 0;
    case WM_MOVE:
      if (wd) {
        GetWindowRect(hwnd, wd->app->GetApliWRC());
        wd->mainPanel->OnMove(wd->mainPanel->GetHWND(), 0, 0);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE && wd && lParam == (LPARAM)wd->titleBar) {
        HWND side = wd->mainPanel->GetSideDialog()->GetHWND();
        if (side) ShowWindow(side, SW_HIDE);
        ShowWindow(hwnd, SW_HIDE);
        return 0;
      }
      // A close posted from outside while a box or dialog stands is refused: the handler that
      // showed it goes on with the window's objects once it is answered.
      if ((wParam & 0xFFF0) == SC_CLOSE && VoModalBoxStands(hwnd)) return 0;
      if ((wParam & 0xFFF0) == SC_CLOSE && !(wd && wd->app->updateAccepted)) {
        char question[300];
        snprintf(question, sizeof(question), "%sを終了してもよろしいですか？", kTitle);
        if (MessageBoxA(hwnd, question, "確認", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return 0;
      }
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_CLOSE:
      if (VoModalBoxStands(hwnd)) return 0;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_USER:
      if (wParam == kTrayId && lParam == WM_LBUTTONDOWN) return OnTrayClick(hwnd, wd);
      return 0;
    case WM_COMMAND:
      // One box at a time: a word posted while a box stands would come up inside its loop, and
      // the outer box's answer would enable this window under the inner one. It waits instead.
      if ((LOWORD(wParam) == collector_cmd::kCertificateRefused || LOWORD(wParam) == vo_cmd::kUpdateCheckWord) &&
          VoModalBoxStands(hwnd)) {
        SetTimer(hwnd, collector_cmd::kWordsWaitTimer, 500, nullptr);
        return 0;
      }
      // A refused certificate of the data server, said once a day over this window: the login
      // that met it may have run on the update thread, which shows no box. Its answer changes
      // nothing.
      if (LOWORD(wParam) == collector_cmd::kCertificateRefused && wd && wd->app->TakeCertificateRefusal())
        VoSSLSayCertificateRefused(hwnd);
      // The update check's words, likewise said over this window, never by the check's thread.
      if (LOWORD(wParam) == vo_cmd::kUpdateCheckWord && wd) VoSayUpdateCheckWords(wd->app, hwnd);
      return 0;
    case WM_TIMER:
      // The words that waited, once no box stands: each road says only what is still to say.
      if (wParam == collector_cmd::kWordsWaitTimer && !VoModalBoxStands(hwnd)) {
        KillTimer(hwnd, collector_cmd::kWordsWaitTimer);
        PostMessageA(hwnd, WM_COMMAND, collector_cmd::kCertificateRefused, 0);
        PostMessageA(hwnd, WM_COMMAND, vo_cmd::kUpdateCheckWord, 0);
      }
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

void RunFromProgramFolder() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  if (n == 0 || n >= sizeof(path)) return;
  char* slash = strrchr(path, '\\');
  if (slash == nullptr) return;
  *slash = '\0';
  if (path[0]) SetCurrentDirectoryA(path);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  // A second collector would run a second engine and pipe server on the same data.
  if (!VoHoldSingleInstance(kInstanceMutex)) {
    MessageBoxA(nullptr, "dunmorrowはすでに起動しております。", kTitle, MB_OK);
    return 0;
  }
  srand((unsigned)time(nullptr));
  WNDCLASSEXA wc;
  ZeroMemory(&wc, sizeof(wc));
  wc.cbSize = sizeof(wc);
  VoSetWndClass(&wc, instance, LoadIconA(instance, MAKEINTRESOURCEA(IDI_DUNMORROW)), nullptr, kClassName,
                CollectorWndProc);
  if (!RegisterClassExA(&wc)) return 0;
  init_OpenSSL();
  VoStartGdiplus();
  RunFromProgramFolder();
  // Created hidden and kept hidden: only the tray icon shows that the collector runs.
  (void)showCommand;
  HWND main = VoInitInstanceHWND(kTitle, kClassName, instance, SW_HIDE);
  if (!main) return 0;
  ShowWindow(main, SW_HIDE);
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(109));
  char richEdit[MAX_PATH];
  char system[MAX_PATH] = "";
  GetSystemDirectoryA(system, sizeof(system));
  snprintf(richEdit, sizeof(richEdit), "%s\\%s", system, "RICHED20.DLL");
  HMODULE richEditLib = LoadLibraryA(richEdit);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (accelerators && TranslateAcceleratorA(main, accelerators, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (richEditLib && !FreeLibrary(richEditLib)) MessageBoxA(nullptr, "ライブラリ開放失敗", "Error", MB_OK);
  return (int)msg.wParam;
}
