// The main window's creation: the whole program is built here in one pass on the user-interface
// thread while the splash window shows progress. The steps keep their order: the log opens
// before the merge logs, the price database opens before the merge writes into it, the
// settings are read before the panels exist and written into them after, the code list is
// read before user files mark codes and before the current code is chosen. The window record
// is attached as the very last step.
#include "base/VoCompat.h"
#include <shlobj.h>

#include <cstdio>
#include <ctime>

#include "shell/ChartSettings.h"
#include "shell/ChartStartLists.h"
#include "shell/ChartWndData.h"
#include "shell/MainPanel.h"
#include "shell/import/KabukaJobs.h"
#include "VoFCResource.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "app/VoUpdateCheck.h"
#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "data/sql/VoSqlAccess.h"
#include "frame/ShadowPanel.h"
#include "frame/VoComboPopup.h"
#include "frame/VoSizeBar.h"
#include "frame/VoSplashWindow.h"
#include "frame/VoStatusBar.h"
#include "graph/GraphPanel.h"
#include "graph/HomePanel.h"
#include "input/VoApplicationTitleBar.h"
#include "input/VoYomikomiPopupX2.h"
#include "net/VoSSL.h"
#include "net/VoSocket.h"
#include "text/VoDate.h"
#include "text/VoFolder.h"
#include "window/VoMainWindow.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/DunmorrowSync.h"
#include "base/VoTextArg.h"

namespace {

const int kSplashWidth = 520;
const int kSplashHeight = 300;
const int kExpectedWindows = 500;
const int kLogoIcon = 143;
// How often a hand-over put off at start looks for the collector's busy marker: an update holds
// it for minutes, and a look is two file checks.
const UINT kHandOverLookMs = 2000;

// The files the update check compares with the update server's, in this order.
const char* const kUpdateFiles[] = {"VoSetting.dll", "VoFC.dll",           "sqlite3.dll",
                                    "msvcr100d.dll", "wait.gif",           "loading.gif",
                                    "VoWebView.dll", "WebView2Loader.dll", "Quillmarket.exe"};

// Drawing outside a paint reaches the screen only once the thread looks at its queue again
// (Wine hands a window's drawing over then), and creation keeps the thread busy between its
// steps. A look for a message nobody sends shows the caption now and takes nothing out of turn.
void ShowSplashNow(VoSplashWindow2* splash) {
  if (splash->GetHWND() == nullptr) return;
  const UINT kNeverSent = WM_USER + 0x3F00;
  MSG msg;
  PeekMessageA(&msg, splash->GetHWND(), kNeverSent, kNeverSent, PM_NOREMOVE);
}

void CreateSplash(ChartWndData* record, HWND hwnd, HINSTANCE instance, const RECT& desktop) {
  ChartApliElement* app = record->apli;
  int x = (desktop.left + desktop.right - kSplashWidth) / 2;
  int y = (desktop.top + desktop.bottom - kSplashHeight) / 2;
  record->splash = new VoSplashWindow2(VoTextArg(""), x, y, kSplashWidth, kSplashHeight);
  record->splash->SetVersion(app->GetVersion());
  record->splashPicture = LoadBitmapA(instance, "IDB_SPRMP");
  if (record->splashPicture != nullptr) record->splash->SetSprBitMap(record->splashPicture);
  record->splash->SetBackCR(RGB(255, 255, 255));
  record->splash->SetFuchiCR(RGB(0, 104, 183));
  // The caption is written over the white picture: it takes the theme blue, not the frame's white.
  record->splash->GetFontable()->GetFontC()->SetDefCr(RGB(0, 104, 183));
  record->splash->SetProgCR(app->GetPlogressCr());
  app->SetStartIcon(static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(kLogoIcon), IMAGE_ICON, 500, 100, 0)));
  DoEvents();
  // A top-level window of its own: it stays up while the main window is still empty.
  record->splash->Show(nullptr, 0);
  *record->splash->GetLabelRc() = RECT{200, 250, 480, 270};
  if (record->splash->GetHWND() != nullptr) {
    SetWindowPos(record->splash->GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  app->SetSplashWindow(record->splash);
  SetAllHWNDCount(kExpectedWindows);
  record->splashThread = CreateThread(nullptr, 0, CreateSplashHandleThread, record->splash, 0, nullptr);
  record->splash->SetCaption(VoTextArg("データの取得"));
  ShowSplashNow(record->splash);
}

void CreateTitleBar(ChartWndData* record, HWND hwnd) {
  ChartApliElement* app = record->apli;
  record->tabList = new VoTabXList();
  VoTabHaveApplicationTitleBar* bar = new VoTabHaveApplicationTitleBar(VoTextArg(""), 0, 0, 0, kChartTitleBarHeight);
  record->titleBar = bar;
  bar->GetTabControl()->SetList(record->tabList);
  for (const chart_cmd::ChartTabRow& p : chart_cmd::kChartTabs) {
    VoTabX* tab = record->tabList->CreateTab(VoTextArg(p.caption));
    tab->SetLeft(p.x);
    tab->SetWidth(p.width);
    tab->SetHeight(25);
  }
  char caption[300];
  snprintf(caption, sizeof(caption), "%s %s", app->GetApliTitle(), app->GetVersion());
  bar->SetCaption(caption);
  bar->SetDefIcon(app->GetApliIcon());
  bar->SetDefIconWidth(24);
  bar->SetDefIconHeight(24);
  bar->Show(hwnd, 1);
  for (VoTabX* tab = record->tabList->GetFirstTab(); tab; tab = record->tabList->GetNextTab(tab)) {
    InitVoTabX(app, tab);
  }
  bar->GetTabControl()->SetSelectTab(record->tabList->GetFirstTab());
  app->SetTitleVar(bar);
}

void CreateFrameBars(ChartWndData* record, HWND hwnd) {
  ChartApliElement* app = record->apli;
  record->leftBar = new VoLeftSizeBar(VoTextArg(""), 0, 0, 0, 0);
  record->rightBar = new VoRightSizeBar(VoTextArg(""), 0, 0, 0, 0);
  record->topBar = new VoTopSizeBar(VoTextArg(""), 0, 0, 0, 0);
  record->bottomBar = new VoBottomSizeBar(VoTextArg(""), 0, 0, 0, 0);
  VoSizeBar* bars[] = {record->leftBar, record->rightBar, record->topBar, record->bottomBar};
  for (VoSizeBar* b : bars) {
    b->GetBackGroundC()->SetDefCr(app->GetSizeBarCr());
    b->Show(hwnd, 1);
  }
  record->statusBar = new VoOperateStatusBar(VoTextArg(""), 0, 0, 0, 0);
  record->statusBar->GetBackGroundC()->SetDefCr(RGB(233, 233, 233));
  if (record->statusBar->GetProgressBar()) {
    record->statusBar->GetProgressBar()->GetBackGroundC()->SetSelectCr(RGB(178, 203, 228));
  }
  app->SetVoStatusBar(record->statusBar);
  record->statusBar->Show(hwnd, 1);
}

std::string Joined(const char* folder, const char* name) { return std::string(folder) + "\\" + name; }

// A "tmp" folder left in the program's folder (by an installer or an older version) gives the
// data root what it lacks; it never replaces what the user already has.
void TakeLeftovers(ChartApliElement* app) {
  char program[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof(program), program);
  std::string leftover = Joined(program, "tmp");
  if (GetFileAttributesA(leftover.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  CopyMissingFiles(Joined(leftover.c_str(), "kabukadb").c_str(), app->GetKabukaDbFolder());
  CopyMissingFiles(Joined(leftover.c_str(), "others").c_str(), app->GetOthersFolder());
  CopyMissingFiles(Joined(leftover.c_str(), "marketday").c_str(), app->GetMarketdayFolder());
  DeleteVoDirectory(&leftover[0]);
}

void OpenLog(ChartApliElement* app) {
  std::string logFolder = Joined(app->GetApliFolderPath(), "log");
  CreateVoDirectory(&logFolder[0]);
  app->SetLogFolder(&logFolder[0]);
  std::string logFile = Joined(logFolder.c_str(), "log.vofc");
  std::string logText = Joined(logFolder.c_str(), "log.txt");
  app->SetLogFile(&logFile[0]);
  app->SetLogFileTxt(&logText[0]);
  if (SQL_Open(app->GetLogFile(), app->GetLogSqlElm()->GetDb()) != SQLITE_OK) {
    SQL_Close(app->GetLogSqlElm());
    return;
  }
  app->CreateLogDb();
  SYSTEMTIME now;
  GetLocalTime(&now);
  tm back = {};
  GetDayOfDifferMonth(now.wYear, now.wMonth, now.wDay, &back, -3);
  mktime(&back);
  char date[32];
  snprintf(date, sizeof(date), "%04d-%02d-%02d", back.tm_year + 1900, back.tm_mon + 1, back.tm_mday);
  char* params[] = {date};
  SQL_execBind(*app->GetLogSqlElm()->GetDb(), VoTextArg("DELETE FROM logtb WHERE date <= ?;"), params, 1, nullptr,
               nullptr, nullptr);
  app->UpdLog(VoTextArg("****** quillmarket_start ******"));
  app->WriteLogTxt();
}

void StartUpdateCheck(ChartApliElement* app) {
  app->GetNeedUpdateFiles()[0] = '\0';
  // Without an update account from the configuration there is no server to ask.
  if (app->GetUploadUser()[0] == '\0') return;
  VoFileListX* files = app->GetUpdateFileList();
  files->Release();
  files->initialize();
  for (const char* name : kUpdateFiles) files->CreateElm()->SetFileName(VoTextArg(name));
  app->SetUpdateThread(CreateThread(nullptr, 0, SSL_CreateNeedUpdateThread, app, 0, nullptr));
}

void SetSplashCaption(ChartWndData* record, const char* text) {
  record->splash->SetCaption(VoTextArg(text));
  ShowSplashNow(record->splash);
}

// The pop-ups every control borrows go through one show and hide under the main window, so
// each starts hidden and a control that opens one brings it up itself. A pop-up that already
// has its window keeps it: a second window would leave the first one orphaned.
void ResetSharedPopups(ChartApliElement* app, HWND hwnd) {
  VoControl* popups[] = {app->GetShadowPanel(), app->GetComboPop(), app->GetComboCheckPop(), app->GetCarenderPop()};
  for (VoControl* popup : popups) {
    if (popup == nullptr) continue;
    if (popup->GetHWND() == nullptr) popup->Show(hwnd, 1);
    if (popup->GetHWND() == nullptr) continue;
    ShowWindow(popup->GetHWND(), SW_SHOWNA);
    ShowWindow(popup->GetHWND(), SW_HIDE);
  }
}
}  // namespace

int OnChartWndCreate(HWND hwnd) {
  ChartWndData* record = new ChartWndData();
  record->mainWindow = hwnd;
  ChartApliElement* app = new ChartApliElement();
  record->apli = app;
  char program[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof(program), program);
  app->ReadServerConfig(program);
  app->SetApliTitle(VoTextArg(kChartTitle));
  app->SetVersion(VoTextArg("Ver1.6.2"));
  VoSetProgramColours(app);
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE));
  app->SetHInst(instance);
  app->SetApliIcon(LoadIconA(instance, MAKEINTRESOURCEA(IDI_QUILLMARKET)));
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  CreateSplash(record, hwnd, instance, desktop);

  app->SetApliHWND(hwnd);
  for (int period = 0; period < 4; ++period) app->GetChartYomikomiPopup(period)->Show(hwnd, 0);
  // The shared loading pop-up places itself over the window's rectangle.
  VoYomikomiPopupX2* loading = app->GetVoYomikomiPopupX2();
  if (loading != nullptr) {
    loading->SetAwrc(app->GetApliWRC());
    if (loading->GetHWND() == nullptr) loading->Show(hwnd, 0);
    if (loading->GetCommentLb() != nullptr) {
      loading->GetCommentLb()->GetFontable()->GetFontC()->SetDefCr(app->GetApliThema1Cr());
      loading->GetCommentLb()->GetFontable()->GetFontC()->SetOverCr(app->GetApliThema3Cr());
    }
  }
  CreateTitleBar(record, hwnd);
  CreateFrameBars(record, hwnd);

  char appData[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
  std::string root = Joined(appData, kChartTitle);
  app->SetDataRoot(root.c_str());
  TakeLeftovers(app);
  app->OpenKabukaDb();
  CreateVoDirectory(app->GetBuckupFolder());
  // A backup whose making was cut keeps the collector from nothing, but its copy would stay for
  // good: a few files to delete, like the "tmp" folder's below.
  RemoveKabukaBackupLeftovers(app->GetBuckupFolder());
  // Whatever a previous run left in "tmp" goes: the folder starts empty.
  DeleteVoDirectory(app->GetTempFolder());
  CreateVoDirectory(app->GetTempFolder());
  OpenLog(app);
  CreateVoDirectory(app->GetCreateCsvFolder());
  app->SetChartFilePath(Joined(app->GetTempFolder(), "無題.qmkt").c_str());
  CreateVoDirectory(app->GetCtrlFolder());
  CreateVoDirectory(app->GetUploaderFolder());
  app->LoadScaleFile();

  DoEvents();
  ChartStartSettings settings;
  ReadChartSettings(app, &settings);
  if (app->GetSyncDunmorrowkaDb() && RunDunmorrowSync(app, appData, record->splash) == kDunmorrowSyncWaiting) {
    VoStrCopy(record->waitingHandOver, sizeof(record->waitingHandOver), appData);
    SetTimer(hwnd, chart_cmd::kHandOverWaitTimer, kHandOverLookMs, nullptr);
  }
  ResetSharedPopups(app, hwnd);

  record->mainPanel = new MainPanel(VoTextArg(""), 0, 0, 0, 0, app);
  record->mainPanel->SetTabControl(record->titleBar->GetTabControl());
  record->titleBar->GetTabControl()->SetTabSelectListener(record->mainPanel);
  record->mainPanel->SetStatusBar(record->statusBar);
  HomePanel* home = record->mainPanel->GetHomePanel();
  GraphSettei* charts[4] = {};
  if (home != nullptr) {
    GraphPanel* panels[4] = {home->GetDayGraphPanel(), home->GetWeekGraphPanel(), home->GetMonthGraphPanel(),
                             home->GetYearGraphPanel()};
    for (int period = 0; period < 4; ++period) charts[period] = panels[period]->GetViewInfo();
  }
  ApplyChartSettings(settings, charts);

  WSADATA wsa = {};
  if (VoWSAStartup(wsa) != 0) MessageBoxA(VoModalOwner(hwnd), "Winsockの初期化に失敗しました。", "失敗", MB_OK);
  if (app->GetCaFile()[0] != '\0') VoSSLSetCAFile(app->GetCaFile());
  VoSSLSetServerName(app->GetUpdateCertName()[0] != '\0' ? app->GetUpdateCertName() : app->GetUploadHost());
  app->GetDataServer()->PrepareContext();
  SetSplashCaption(record, "更新プログラムの確認");
  StartUpdateCheck(app);
  app->ConnectDataServer();

  ReadCodeListStart(app, record->codeListNotice, sizeof(record->codeListNotice));
  CopyCodeList(app->GetCodeListCopy(), app->GetMasterCodeList());
  ReadBunsekiStart(app);
  CopyCodeList(app->GetCodeList(), app->GetMasterCodeList());
  ReadUserCsvStart(app);
  ReadRecentStart(app);
  if (home != nullptr) {
    home->UpdateRecentButton();
    home->GetDocument()->SetUntitled(app->GetTempFolder());
    home->GetDocument()->InitChartFile(app->GetCodeList());
  }
  app->ChangeCode(static_cast<CodeElm*>(app->GetCodeList()->GetFirstElement()));
  DoEvents();
  ReadBunkatsuStart(app);

  const char* captions[] = {"日足グラフの初期化中", "週足グラフの初期化中", "月足グラフの初期化中",
                            "年足グラフの初期化中", "描画中"};
  for (const char* c : captions) SetSplashCaption(record, c);
  DoEvents();
  record->mainPanel->Show(hwnd, 2);
  SetParent(record->statusBar->GetHWND(), record->mainPanel->GetHWND());

  DoEvents();
  record->firstShow = 1;
  VoSetHandleCount(GetAllHandleCount());
  SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(record));
  return 1;
}
