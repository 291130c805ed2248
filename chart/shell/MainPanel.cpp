// The chart program's main panel: tab switching with its unsaved-edit questions, the property
// dialog's slide in and out at the right edge, moving through the code list, the colour save,
// the help menu and the update notice. Whatever it does with a command, the command then goes
// on to the main window.
#include "base/VoCompat.h"
#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "MainPanel.h"

#include <htmlhelp.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "DailyKabukaDownload.h"
#include "BuckupFukugenP.h"
#include "CSVTourokuP.h"
#include "DataTorikomi.h"
#include "ImportJobs.h"
#include "VoFCResource.h"
#include "BunsekiP2.h"
#include "ChartPageParts.h"
#include "ColorP.h"
#include "CtrlProp.h"
#include "MemoProp.h"
#include "PropertyDialog.h"
#include "UserGraphP.h"
#include "ChartStartLists.h"
#include "VoSetteiChartPages.h"
#include "DataPrintDialog.h"
#include "GraphPrintPanel.h"
#include "frame/VoDividerPanel.h"
#include "text/VoDate.h"
#include "VoSetteiPageParts.h"
#include "app/VoApliElement.h"
#include "app/VoVersionDialog.h"
#include "base/VoSjis.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPropertyDialog.h"
#include "frame/ShadowPanel.h"
#include "graph/ChartDocument.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphGdi.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphSettei.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"
#include "graph/HomePanel.h"
#include "graph/DrawingTools.h"
#include "input/VoApliPopup.h"
#include "input/VoMenuPopup.h"
#include "input/VoYomikomiPopupX2.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KabukaDb.h"
#include "base/VoTextArg.h"
#include "text/VoPathText.h"
#include "window/VoWindowPlace.h"

using namespace chart_cmd;

namespace {
const char kUnsavedQuestion[] =
    "編集中のデータがあります。このまま他の処理に移った場合それらのデータは保存されません。\r\n未保存のままでよろしいで"
    "すか?";
const char kUpdateQuestion[] =
    "アップロードボタンが押されました。ソフトウエアを閉じてソフトウエアの更新作業を実行してもよろしいですか?"
    "（更新作業はソ"
    "フトウエアの終了後に行われます）";
// The help menu's rows, in their order; a choice is known by its row.
enum HelpRow { kHelpFile, kHelpUpdate, kHelpAbout, kHelpHistory, kHelpItemCount };
const char* const kHelpItems[kHelpItemCount] = {"ヘルプファイル", "ソフトウエアアップロード", "ソフトウエア情報", "バージョン履歴"};
const int kStatusHeight = 25;
// A job told to stop ends within its network time-out at worst; the exit waits this long and
// then leaves a job held by a silent server to the process end (it holds what it uses).
const DWORD kJobExitJoinMs = 5000;
// A job that posted its end is returning.
const DWORD kJobEndJoinMs = 10000;
const char kDownloadCaption[] = "株価ダウンロード";
const char kDownloadRunningText[] = "株価データをダウンロード中です。終わってからもう一度実行してください。";
const char kTourokuRunningText[] = "株価データを登録中です。終わってからもう一度実行してください。";
const char kRestoreRunningText[] = "株価データを復元中です。終わってからもう一度実行してください。";
const char kSavedText[] = "データーを保存しました。";
const char kBunsekiSaveFailed[] = "分析グラフをbunseki.dbに保存できませんでした。";
const int kNoticeWidth = 300;
const int kNoticeHeight = 200;
const int kNoticeSlideWidth = 500;
const int kNoticeMargin = 20;
const UINT kNoticeStayMs = 5000;
const UINT kSlideTickMs = 10;
const UINT kSideInTickMs = 20;

// The product's web host for the manual and the version history.
char gWebHost[260] = "https://www.quillmarket.jp";


void DestroyAndDelete(VoControl* c) {
  if (!c) return;
  if (c->GetHWND()) DestroyWindow(c->GetHWND());
  delete c;
}

CodeElm* AsCode(VoListXElement* e, CodeList* list) {
  // The list's sentinel stands before the first code and after the last: it is no code.
  if (!e || e == list->GetDummyElement()) return nullptr;
  return static_cast<CodeElm*>(e);
}
}  // namespace

void SetProductWebHost(const char* host) { VoStrCopy(gWebHost, sizeof(gWebHost), host ? host : ""); }

// ---- colours ----

bool SameChartColors(const ChartColorSet& a, const ChartColorSet& b) {
  for (int i = 0; i < ChartColorSet::kColors; ++i) {
    if (a.colors[i] != b.colors[i]) return false;
  }
  return strcmp(a.xStyle, b.xStyle) == 0 && strcmp(a.yStyle, b.yStyle) == 0;
}

void ApplyChartColors(const ChartColorSet& set, GraphSettei* r) {
  const COLORREF* c = set.colors;
  r->backCr = c[0];
  r->dateLineCr = c[1];
  r->priceGridCr = c[2];
  r->dateTextCr = c[3];
  r->priceTextCr = c[3];
  r->titleTextCr = c[3];
  r->upBrushCr = c[4];
  r->upPenCr = c[5];
  r->downBrushCr = c[6];
  r->downPenCr = c[7];
  r->volumeBrushCr = c[8];
  r->volumePenCr = c[9];
  r->dateLineStyle = GraphLineStyleCode(set.xStyle, r->dateLineStyle);
  r->gridLineStyle = GraphLineStyleCode(set.yStyle, r->gridLineStyle);
}

// ---- drawing styles and memos ----

namespace {
const char* const kPeriodLetters[] = {"d", "w", "m", "y"};
}  // namespace

bool ApplyToolLook(const CtrlStyleValues& v, GraphSettei* r) {
  const DrawingTool* tool = FindDrawingTool(v.tool);
  if (tool == nullptr) return false;
  auto line = [&](GraphToolLineLook* look) {
    look->penCr = look->textCr = v.color;
    VoStrCopy(look->face, sizeof(look->face), v.face);
    VoStrCopy(look->size, sizeof(look->size), v.size);
    VoStrCopy(look->lineStyle, sizeof(look->lineStyle), v.lineStyle);
  };
  auto span = [&](GraphToolSpanLook* look) {
    look->penCr = look->textCr = v.color;
    VoStrCopy(look->face, sizeof(look->face), v.face);
    VoStrCopy(look->size, sizeof(look->size), v.size);
    VoStrCopy(look->lineStyle, sizeof(look->lineStyle), v.lineStyle);
  };
  auto text = [&](GraphToolTextLook* look) {
    look->textCr = v.color;
    VoStrCopy(look->face, sizeof(look->face), v.face);
    VoStrCopy(look->size, sizeof(look->size), v.size);
  };
  switch (tool->id) {
    case kToolCrosshair:
      line(&r->crosshair);
      return true;
    case kToolPriceTime:
      line(&r->priceTime);
      return true;
    case kToolHighLow:
      text(&r->highLow);
      return true;
    case kToolDayCount:
      span(&r->dayCount);
      return true;
    case kToolPriceRange:
      // The label's horizontal place is the page's own to set.
      span(&r->priceRange);
      return true;
    case kToolLine:
      r->line.penCr = v.color;
      VoStrCopy(r->line.lineStyle, sizeof(r->line.lineStyle), v.lineStyle);
      return true;
    case kToolText:
      text(&r->text);
      return true;
    case kToolMemo:
      text(&r->memo);
      return true;
    default:
      // The selection tool has no look of its own.
      return false;
  }
}

// ---- analysis graphs ----

bool SameBunsekiRows(const BunsekiRows& a, const BunsekiRows& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int c = 0; c < BunsekiRowTexts::kCells; ++c) {
      if (a[i].cells[c] != b[i].cells[c]) return false;
    }
  }
  return true;
}

bool WriteBunsekiRows(sqlite3* db, const BunsekiRows& rows) {
  if (!db) return false;
  // The old rows go only together with the new ones coming in: a failure in between would
  // otherwise leave the user without any analysis graph.
  if (SQL_exec(db, VoTextArg("BEGIN IMMEDIATE;"), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = SQL_exec(db, VoTextArg("DELETE FROM bunsekitb;"), nullptr, nullptr, nullptr) == SQLITE_OK;
  char insert[] =
      "INSERT INTO 'bunsekitb' (graphmei,hyouji_bl,cr,width,sensyu,siki,sonota1,sonota2,sonota3) VALUES "
      "(?,?,?,?,?,?,?,?,?);";
  for (size_t i = 0; ok && i < rows.size(); ++i) {
    char* params[BunsekiRowTexts::kCells];
    for (int c = 0; c < BunsekiRowTexts::kCells; ++c) params[c] = VoTextArg(rows[i].cells[c].c_str());
    ok = SQL_execBind(db, insert, params, BunsekiRowTexts::kCells, nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  if (ok) ok = SQL_exec(db, VoTextArg("COMMIT;"), nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) SQL_exec(db, VoTextArg("ROLLBACK;"), nullptr, nullptr, nullptr);
  return ok;
}

// ---- ChartCodeSource ----

const char* ChartCodeSource::GetCodeListPath() { return app_->GetCodeListCsvPath(); }
const char* ChartCodeSource::GetDefaultCodeListPath() { return app_->GetDefaultCodeListCsvPath(); }
int ChartCodeSource::GetCodeAuto() { return app_->GetCodeAuto(); }

void ChartCodeSource::SetCodeListSettings(const char* path, int codeAuto) {
  app_->SetCodeListCsvPath(path);
  app_->SetCodeAuto(codeAuto);
}

void ChartCodeSource::ReloadCodeList() {
  CodeList* master = app_->GetMasterCodeList();
  // The favourite marks live only in the working list's codes (the document keeps them): they
  // are taken over by code, as the user CSV registrations are read again from their table.
  std::set<std::string> favourites;
  for (VoListXElement* e = app_->GetCodeList()->GetFirstElement(); e; e = e->GetNextElement()) {
    CodeElm* code = static_cast<CodeElm*>(e);
    if (code->GetOkini()) favourites.insert(code->GetCode());
  }
  // The working list's codes are about to go: neither a running load nor the current code may
  // point into it meanwhile.
  if (home_) home_->WaitReload();
  app_->ChangeCode(nullptr);
  master->Empty();
  if (VoFileExists(app_->GetCodeListCsvPath())) ReadCodeListCsv(master, app_->GetCodeListCsvPath());
  CopyCodeList(app_->GetSecondCodeList(), master);
  CopyCodeList(app_->GetCodeList(), master);
  for (VoListXElement* e = app_->GetCodeList()->GetFirstElement(); e; e = e->GetNextElement()) {
    CodeElm* code = static_cast<CodeElm*>(e);
    if (favourites.count(code->GetCode())) code->SetOkini(1);
  }
  ReadUserCsvStart(app_);
}

// ---- MainPanel ----

MainPanel::MainPanel(char* caption, int x, int y, int width, int height, ChartApliElement* application)
    : VoPanelX(VoTextArg(""), x, y, width, height),
      apli(application),
      noticePopup(nullptr),
      workArea{},
      tabControl(nullptr),
      homePanel(nullptr),
      dataTorikomi(nullptr),
      printPanel(nullptr),
      setteiPanel(nullptr),
      setteiPages(nullptr),
      kabuPlusPage(nullptr),
      codePage(nullptr),
      dunmorrowPage(nullptr),
      statusBar(nullptr),
      stylePage(nullptr),
      bunsekiPage(nullptr),
      colorPage(nullptr),
      userGraphPage(nullptr),
      memoPage(nullptr),
      tourokuPage(nullptr),
      oldDataPage(nullptr),
      buckupPage(nullptr),
      sidePages(nullptr),
      propertyDialog(nullptr),
      versionDialog(nullptr),
      favouritesFilter(nullptr),
      printDialog(nullptr),
      jobThread(nullptr),
      restoreThread(nullptr),
      codeSource(application),
      importJobs(nullptr),
      jobCancelButton(0) {
  (void)caption;
  homePanel = new HomePanel(VoTextArg(""), 0, 0, 0, 0, apli);
  codeSource.SetHomePanel(homePanel);
  GraphPanel* charts[4] = {homePanel->GetChart(0), homePanel->GetChart(1), homePanel->GetChart(2),
                           homePanel->GetChart(3)};
  printPanel = new GraphPrintPanel(VoTextArg(""), 0, 0, 0, 0, apli, charts);

  setteiPanel = new VoSetteiPanel(VoTextArg(""), 0, 0, 0, 0, apli);
  COLORREF menuCr = apli->GetMenuCr();
  setteiPanel->GetBackGroundC()->SetDefCr(menuCr);
  setteiPanel->GetPenC()->SetDefCr(menuCr);
  setteiPanel->GetTreeControl()->GetBackGroundC()->SetDefCr(menuCr);
  setteiPanel->GetSetteiRightPanel()->GetBackGroundC()->SetDefCr(menuCr);
  // The tree starts with a row of its own; the settings window lists only the pages.
  setteiPanel->GetTreeControl()->GetDataArea()->initialize();
  VoTreeXDataList* tree = setteiPanel->GetTreeControl()->GetDataArea()->GetDataList();
  tree->CreateRootTree(VoTextArg("銘柄コード"));
  tree->CreateRootTree(VoTextArg("KABU+設定情報"));
  tree->CreateRootTree(VoTextArg("だんもろう"));
  setteiPages = new VoControlList();
  codePage = new VoSetteiCodePanel(VoTextArg("銘柄コード"), 0, 0, 0, 0, apli, &codeSource);
  kabuPlusPage = new VoSetteiKabukaDataPanel(VoTextArg("KABU+設定情報"), 0, 0, 0, 0, apli);
  dunmorrowPage = new VoSetteiDunmorrowPanel(VoTextArg("だんもろう"), 0, 0, 0, 0, apli);
  VoSetteiPanelElement* pages[] = {codePage, kabuPlusPage, dunmorrowPage};
  for (VoSetteiPanelElement* page : pages) {
    page->SetListener(this);
    setteiPages->AddControl(page);
  }
  setteiPanel->GetSetteiRightPanel()->SetVoControlList(setteiPages);

  GraphSettei* records[4] = {};
  for (int i = 0; i < 4; ++i) records[i] = homePanel->GetChart(i) ? homePanel->GetChart(i)->GetSettei() : nullptr;
  PropertyDialog* dialog =
      new PropertyDialog(VoTextArg(""), 0, 0, 1, 1, apli, records[0], records[1], records[2], records[3]);
  propertyDialog = dialog;
  sidePages = propertyDialog->GetPropCtrlList();
  bunsekiPage = dialog->GetBunsekiPage();
  stylePage = dialog->GetStylePage();
  colorPage = dialog->GetColourPage();
  userGraphPage = dialog->GetUserGraphPage();
  memoPage = dialog->GetMemoPage();
  // The palette's tool reaches the style page, whose other commands go to the workspace.
  stylePage->SetHomePanel(homePanel);
  homePanel->SetToolPropertyPage(stylePage);
  // The data import tab's pages, in the dialog's slots.
  tourokuPage = dialog->GetTourokuPage();
  buckupPage = dialog->GetBuckupPage();
  oldDataPage = dialog->GetOldDataPage();

  versionDialog = new VoVersionDialog2(VoTextArg(""), 0, 0, 600, 500, apli);
  char title[300];
  snprintf(title, sizeof(title), "%sのソフトウエア情報", apli->GetApliTitle());
  if (versionDialog->GetTitleBar()) versionDialog->GetTitleBar()->SetCaption(title);
  if (apli->GetMenuPop()) apli->GetMenuPop()->SetListener(this);

  printDialog = new DataPrintDialog(apli, charts);
  printDialog->SetModal(1);
  dataTorikomi = new DataTorikomi(VoTextArg("データ取込み"), 0, 0, 0, 0, apli);
  jobThread = restoreThread = nullptr;
  importJobs = new ImportJobs(this);

  noticePopup = new VoApliPopup(VoTextArg(""), 0, 0, 0, 0);
  noticePopup->SetListenerCtrl(this);
  noticePopup->SetDefIcon(
      (HICON)LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QUILLMARKET), IMAGE_ICON, 24, 24, 0));
  noticePopup->SetDefIconWidth(24);
  noticePopup->SetDefIconHeight(24);
  noticePopup->SetDefIconLeft(5);
  noticePopup->SetDefIconTop(2);
  noticePopup->SetLastWidth(kNoticeWidth);
  noticePopup->SetLastHeight(kNoticeHeight);
  noticePopup->GetFontable()->GetFontC()->SetSelectCr(apli->GetApliThema1Cr());
}

MainPanel::~MainPanel() {
  if (jobControl) {
    jobControl->Quit();
    // A download still held by a silent server is left to the process end: it uses only its
    // own copies and its control, never the panel, and must not hold the exit again below.
    if (!EndJob(kJobExitJoinMs)) VoLeaveThread(&jobThread);
  }
  if (hWnd && IsWindow(hWnd)) {
    UINT_PTR timers[] = {kNoticeSlideInTimer, kNoticeSlideOutTimer, kSideInTimer, kSideOutTimer};
    for (UINT_PTR t : timers) KillTimer(hWnd, t);
  }
  if (apli->GetMenuPop()) apli->GetMenuPop()->SetListener(nullptr);
  // The registration and the restore use the panel, its pages and the application object: they
  // end first.
  importJobs->StopAll(&jobThread, &restoreThread, INFINITE);
  delete importJobs;
  DestroyAndDelete(dataTorikomi);
  DestroyAndDelete(printDialog);
  DestroyAndDelete(versionDialog);
  for (VoControlListElement* e = setteiPages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    DestroyAndDelete(e->GetControl());
  }
  delete setteiPages;
  DestroyAndDelete(setteiPanel);
  DestroyAndDelete(homePanel);
  DestroyAndDelete(printPanel);
  DestroyAndDelete(propertyDialog);
  DestroyAndDelete(noticePopup);
}

void MainPanel::Show(HWND parent, int id) { ShowAs("maintpanel", parent, id); }

HWND MainPanel::MainWindow() { return hWnd ? GetAncestor(hWnd, GA_ROOT) : nullptr; }

int MainPanel::OnCreate(HWND hwnd, WPARAM, LPARAM) {
  // The object learns its window only when creation returns; the children need it now.
  SetHWND(hwnd);
  dataTorikomi->Show(hwnd, 1);
  VoShowControl(dataTorikomi, false);
  homePanel->Show(hwnd, 1);
  if (homePanel->GetHomeHeadPanel()) favouritesFilter = homePanel->GetHomeHeadPanel()->GetFavouriteListButton();
  printPanel->Show(hwnd, 1);
  VoShowControl(printPanel, false);
  setteiPanel->Show(hwnd, 1);
  HWND pageArea = setteiPanel->GetSetteiRightPanel()->GetCanpusPanelArea()->GetHWND();
  for (VoControlListElement* e = setteiPages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    e->GetControl()->Show(pageArea, 1);
    VoShowControl(e->GetControl(), false);
  }
  VoShowControl(setteiPanel, false);
  propertyDialog->Show(hwnd, 0);
  propertyDialog->SetListener(hwnd);
  if (propertyDialog->GetHWND()) SetWindowLongPtrA(propertyDialog->GetHWND(), GWLP_HWNDPARENT, (LONG_PTR)MainWindow());
  versionDialog->Show(MainWindow(), 1);
  versionDialog->SetReservStr(apli->GetStartText());
  if (versionDialog->GetHWND()) {
    SetWindowPos(versionDialog->GetHWND(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(versionDialog->GetHWND(), SW_HIDE);
  }
  printDialog->SetBaseHWND(MainWindow());
  printDialog->Show(MainWindow(), 0);
  // Hidden before it was ever opened, it must not take the shared shadow with it: a modal
  // hide starts the shadow's fade-out, which would later hide the side panel's shadow too.
  printDialog->SetModal(0);
  printDialog->HideDialog();
  printDialog->SetModal(1);
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  noticePopup->Show(hwnd, 1);
  if (noticePopup->GetHWND()) {
    SetWindowPos(noticePopup->GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE);
    ShowWindow(noticePopup->GetHWND(), SW_HIDE);
  }
  // The sizes that came before the panels had windows laid nothing out.
  OnSize(hwnd, 0, 0);
  return 1;
}

void MainPanel::DockSideDialog(BOOL repaint, int lowered) {
  if (!hWnd || !propertyDialog->GetHWND()) return;
  RECT w;
  GetWindowRect(hWnd, &w);
  const VoSideDock dock =
      VoDockAtRightEdge(w, propertyDialog->GetWidth(), lowered, statusBar ? statusBar->GetHeight() : 0, false);
  MoveWindow(propertyDialog->GetHWND(), dock.side.x, dock.side.y, dock.side.width, dock.side.height, repaint);
  ShadowPanel* shadow = apli->GetShadowPanel();
  if (VoControlVisible(shadow)) {
    MoveWindow(shadow->GetHWND(), dock.shadow.x, dock.shadow.y, dock.shadow.width, dock.shadow.height, repaint);
  }
}

int MainPanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  int paneHeight = VoNonNegative(c.bottom - kStatusHeight);
  if (statusBar) statusBar->Move(0, paneHeight, c.right, kStatusHeight, 1);
  if (homePanel->GetHWND()) homePanel->Move(0, 0, c.right, paneHeight, 1);
  if (printPanel->GetHWND()) printPanel->Move(homePanel->GetLeft(), homePanel->GetTop(), c.right, paneHeight, 1);
  if (setteiPanel->GetHWND()) setteiPanel->Move(0, 0, c.right, paneHeight, 1);
  if (dataTorikomi->GetHWND()) dataTorikomi->Move(0, 0, c.right, paneHeight, 1);
  if (IsWindowVisible(hwnd)) DockSideDialog(TRUE, 0);
  return 1;
}

int MainPanel::OnMove(HWND hwnd, WPARAM, LPARAM) {
  if (hwnd && IsWindowVisible(hwnd)) DockSideDialog(FALSE, 0);
  return 1;
}

int MainPanel::OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if ((wParam & 0xFFF0) != SC_CLOSE) return (int)DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
  if (lParam == (LPARAM)noticePopup) {
    noticePopup->SetAccordWidth(1);
    if (noticePopup->GetHWND()) {
      MoveWindow(noticePopup->GetHWND(), 0, 0, 0, 0, FALSE);
      ShowWindow(noticePopup->GetHWND(), SW_HIDE);
    }
    return 1;
  }
  return 0;
}

int MainPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kCodeListReload: {
      SetteiLoadingPopup loading(apli);
      codeSource.ReloadCodeList();
      CodeList* codes = apli->GetCodeList();
      apli->ChangeCode(AsCode(codes->GetFirstElement(), codes));
      if (apli->GetCurrentCode()) homePanel->ReadKeisenData();
      break;
    }
    case kSetUserCsv:
      // A refused registration keeps the page open for another file.
      if (SetUserCsv()) CloseSidePanel();
      break;
    case kClearUserCsv:
      if (ClearUserCsv()) CloseSidePanel();
      break;
    case kVoSetteiSaved:
      OnSetteiSaved();
      break;
    case kVoSetteiInitialised:
      OnSetteiShown();
      break;
    case kNextCode:
      NextCode();
      break;
    case kPrevCode:
      PrevCode();
      break;
    case kPageNext: {
      int saved = 0;
      if (lParam != 0 && lParam == (LPARAM)bunsekiPage) saved = SaveBunseki();
      if (lParam != 0 && lParam == (LPARAM)colorPage) saved = SaveColor();
      if (lParam != 0 && lParam == (LPARAM)stylePage) ApplyCtrlStyle();
      if (lParam != 0 && lParam == (LPARAM)memoPage) SaveMemo();
      // A failed save keeps the page open with its edits; the status bar says why.
      if (saved >= 0) CloseSidePanel();
      break;
    }
    case kAdjustSidePage:
      AdjustSidePage();
      break;
    case kHelpChosen:
      OnHelpMenu();
      break;
    case kCloseSide:
      CloseSidePanel();
      break;
    case kFirstCode:
      FirstCode();
      break;
    case kLastCode:
      LastCode();
      break;
    case kReloadCode:
      ReloadCode();
      break;
    case kFavouriteAdd: {
      CodeElm* code = apli->GetCurrentCode();
      if (code) code->SetOkini(code->GetOkini() ? 0 : 1);
      break;
    }
    case kFavouriteList:
      if (FilterOn()) {
        CodeList* codes = apli->GetCodeList();
        CodeElm* marked = nullptr;
        for (VoListXElement* e = codes->GetFirstElement(); e && !marked; e = e->GetNextElement()) {
          if (static_cast<CodeElm*>(e)->GetOkini()) marked = static_cast<CodeElm*>(e);
        }
        if (marked) {
          GoToCode(marked);
        } else {
          favouritesFilter->isSelect(0);
        }
      }
      break;
    case kDailyDownload:
      StartDailyDownload();
      break;
    case kDownloadCancel:
      if (jobControl) jobControl->Cancel();
      break;
    case kJobNotice:
      OnJobNotice(lParam);
      break;
    case kMinimize:
      if (MainWindow()) SendMessageA(MainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, (LPARAM)apli->GetTitleVar());
      break;
    case kNoticeClick:
      if (lParam == (LPARAM)noticePopup) OnNoticeClick();
      break;
    case vo_cmd::kTabChosen:
      ChangeTab(hwnd, wParam, lParam);
      break;
    case kAnalysis:
      OpenSidePanel(bunsekiPage, 0);
      break;
    case kMemoOpened:
      OpenMemoPage(lParam);
      break;
    case kProperty:
      OpenSidePanel(stylePage, 0);
      break;
    case kColour:
      OpenSidePanel(colorPage, 0);
      break;
    case kKabukaData:
    case kUserGraph:
      OpenSidePanel(userGraphPage, 0);
      break;
    case kPrintDialog:
      OpenPrintDialog();
      break;
    case kTourokuPreview:
    case kTouroku:
    case kOldDataPage:
    case kBuckupPage:
    case kFukugen:
    case kOldDataTake:
    case kDownloadEnded:
    case kJobProgress:
    case kTourokuEnded:
    case kFukugenEnded:
      OnImportCommand(LOWORD(wParam), lParam);
      break;
    default:
      break;
  }
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

int MainPanel::OnSetteiSaved() { return 1; }

int MainPanel::OnSetteiShown() { return 1; }

// ---- background jobs ----

bool MainPanel::StartJob(LPTHREAD_START_ROUTINE routine, void* job, std::shared_ptr<JobControl> control,
                         int cancelButton) {
  if (JobSlotBusy(jobThread) || !StartJobInSlot(&jobThread, routine, job)) return false;
  jobControl = std::move(control);
  jobCancelButton = cancelButton;
  importJobs->StartPopup(cancelButton != 0);
  return true;
}

bool MainPanel::StartDailyDownload() {
  if (JobSlotBusy(jobThread)) {
    MessageBoxA(hWnd, jobControl ? kDownloadRunningText : kTourokuRunningText, kDownloadCaption, MB_OK);
    return false;
  }
  // The restore closes the price connection and swaps its file on its thread: the last stored
  // day read meanwhile would be none, and the download a whole year's.
  if (JobSlotBusy(restoreThread)) {
    MessageBoxA(hWnd, kRestoreRunningText, kDownloadCaption, MB_OK);
    return false;
  }
  KabuPlusDownloadInput input;
  input.host = apli->GetKabuPlusHost();
  input.id = apli->GetKabuPlusId();
  input.password = apli->GetKabuPlusPw();
  char marketDays[ChartApliElement::kPathSize];
  if (!VoJoinPath(marketDays, sizeof(marketDays), apli->GetMarketdayFolder(), "marketday_jpn.csv")) return false;
  input.marketDayFile = marketDays;
  input.folder = apli->GetCreateCsvFolder();
  {
    KabukaDbReadLock gate(apli->GetKabukaDbGate());
    input.lastStored = KabuPlusLastStoredDate(*apli->GetKabukaDb()->GetDb());
  }
  input.oneYearBack = apli->GetOneYearBack();
  input.today = apli->GetToday();
  input.waitMin = apli->GetKabuPlusWaitMin();
  input.waitMax = apli->GetKabuPlusWaitMax();
  // The job's files go to the registration folder, which a first download may find missing.
  CreateDirectoryA(apli->GetCreateCsvFolder(), nullptr);
  auto control = std::make_shared<JobControl>(hWnd);
  auto* job = new DailyKabukaDownloadJob(input, control);
  if (!StartJob(DailyKabukaDownloadThread, job, control, 1)) {
    delete job;
    return false;
  }
  return true;
}

void MainPanel::OnJobNotice(LPARAM what) {
  if (!jobControl) return;
  if (what == kJobComment && statusBar) {
    std::string comment = jobControl->Comment();
    statusBar->SetProgComment(&comment[0]);
    RECT area;
    statusBar->SetProgCommentRect(&area);
    if (statusBar->GetHWND()) InvalidateRect(statusBar->GetHWND(), &area, TRUE);
  }
  if (what == kJobEnded) EndJob(kJobEndJoinMs);
}

bool MainPanel::EndJob(DWORD ms) {
  importJobs->StopPopup(jobCancelButton != 0);
  bool ended = VoJoinThreadWithin(&jobThread, ms);
  jobControl.reset();
  return ended;
}

// ---- tabs ----

bool MainPanel::AskLeaveUnsaved(const char* caption) {
  return MessageBoxA(hWnd, kUnsavedQuestion, caption, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void MainPanel::ReselectTab(VoTabX* clicked, VoTabX* tab) {
  if (!tabControl || !tab) return;
  tabControl->SetSelectTab(tab);
  if (clicked && clicked->GetHWND()) InvalidateRect(clicked->GetHWND(), nullptr, TRUE);
  if (tab->GetHWND()) InvalidateRect(tab->GetHWND(), nullptr, TRUE);
}

void MainPanel::OpenHelpMenu(VoTabX* tab) {
  VoMenuPopup* menu = apli->GetMenuPop();
  if (menu) menu->OpenUnder(tab->GetHWND(), kHelpItems, kHelpItemCount, tab->GetWidth(), this);
}

int MainPanel::ChangeTab(HWND, WPARAM, LPARAM tabWindow) {
  if (!tabControl) return 1;
  VoTabX* tab = tabControl->GetList()->GetTab((HWND)tabWindow);
  if (!tab) return 1;
  // Told apart by their row of the title bar's tab table; the caption is only shown.
  const int row = tabControl->GetList()->GetIndexElementId(tab) - 1;
  if (row == kTabHelp) {
    OpenHelpMenu(tab);
    return 1;
  }
  if (propertyDialog->GetAccordWidth() >= 2 && !CloseSidePanel()) {
    ReselectTab(tab, tabControl->GetPrevSelectTab());
    return 1;
  }
  if (VoControlVisible(setteiPanel) && row != kTabSettei) {
    VoSetteiPanelElement* shown = setteiPanel->GetSetteiRightPanel()->GetVoSetteiPanelElement();
    if (shown && shown->IsUpdate()) {
      char caption[300];
      snprintf(caption, sizeof(caption), "設定 %s", shown->GetCaption());
      if (!AskLeaveUnsaved(caption)) {
        ReselectTab(tab, static_cast<VoTabX*>(tabControl->GetList()->GetIndexElement(kTabSettei + 1)));
        return 1;
      }
    }
  }
  if (VoControlVisible(dataTorikomi) && row != kTabImport) {
    dataTorikomi->GetCsvyomikomiPanel()->SaveLayout();
  }
  VoShowControl(homePanel, false);
  VoShowControl(printPanel, false);
  VoShowControl(setteiPanel, false);
  VoShowControl(dataTorikomi, false);
  if (row == kTabPrint) {
    VoShowControl(printPanel, true);
    printPanel->InitPanel();
  } else if (row == kTabHome) {
    for (int i = 0; i < 4; ++i) {
      GraphPanel* chart = homePanel->GetChart(i);
      if (chart && chart->GetCanvas() && chart->GetCanvas()->GetHWND()) {
        chart->GetCanvas()->Draw();
        InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
      }
    }
    VoShowControl(homePanel, true);
  } else if (row == kTabSettei) {
    VoShowControl(setteiPanel, true);
    setteiPanel->InitPanel();
  } else if (row == kTabImport) {
    VoShowControl(dataTorikomi, true);
    dataTorikomi->InitPanel();
  }
  return 1;
}

// ---- the side panel ----

int MainPanel::OpenSidePanel(VoPanelX* page, int) {
  if (!page || !propertyDialog->GetHWND()) return 1;
  // A slide-out still under way would hide the new page (and its fade the shadow) at its end.
  if (hWnd) KillTimer(hWnd, kSideOutTimer);
  for (VoControlListElement* e = sidePages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoShowControl(e->GetControl(), false);
  }
  propertyDialog->SetPropertyPanel(page);
  ShadowPanel* shadow = apli->GetShadowPanel();
  if (shadow && shadow->GetHWND() && hWnd) {
    RECT w, d;
    GetWindowRect(hWnd, &w);
    GetWindowRect(propertyDialog->GetHWND(), &d);
    KillTimer(shadow->GetHWND(), ShadowPanel::kFadeOutTimer);
    shadow->SetAlpha(80);
    MoveWindow(shadow->GetHWND(), w.left, d.top, VoNonNegative(w.right - w.left - propertyDialog->GetAccordWidth()),
               d.bottom - d.top, TRUE);
    ShowWindow(shadow->GetHWND(), SW_SHOWNOACTIVATE);
    SetTimer(shadow->GetHWND(), ShadowPanel::kFadeInTimer, shadow->GetTime(), nullptr);
  }
  VoBringSideDialogForward(propertyDialog->GetHWND());
  SetTimer(hWnd, kSideInTimer, kSideInTickMs, nullptr);
  return 1;
}

int MainPanel::CloseSidePanel() {
  VoPanelX* page = propertyDialog->GetPropertyPanel();
  if (!page) return 1;
  if (page->IsUpdate() && !AskLeaveUnsaved(page->GetCaption())) return 0;
  ShadowPanel* shadow = apli->GetShadowPanel();
  if (shadow && shadow->GetHWND()) {
    SetTimer(shadow->GetHWND(), ShadowPanel::kFadeOutTimer, shadow->GetTime(), nullptr);
    ShowWindow(shadow->GetHWND(), SW_HIDE);
  }
  propertyDialog->SetAccordWidth(1);
  if (hWnd) SetTimer(hWnd, kSideOutTimer, kSlideTickMs, nullptr);
  return 1;
}

int MainPanel::AdjustSidePage() {
  VoCanpusPanelX* form = dynamic_cast<VoCanpusPanelX*>(propertyDialog->GetPropertyPanel());
  if (form) form->AdjustControl();
  return 1;
}

// ---- the code list ----

int MainPanel::FilterOn() { return favouritesFilter && favouritesFilter->isSelect() ? 1 : 0; }

void MainPanel::OpenPrintDialog() {
  HWND main = MainWindow();
  if (!main || !printDialog->GetHWND()) return;
  RECT w;
  GetWindowRect(main, &w);
  int width = w.right - w.left, height = w.bottom - w.top;
  // The options take their own width at the right; the preview the rest.
  DataPropertyPanel* options = printDialog->GetDataPropertyPanel();
  if (VoVerticalDivider2* divider = printDialog->GetVertDivider()) {
    divider->GetDivider()->SetLeft(width - options->GetViewWidth() - 20);
    if (divider->GetHWND()) divider->OnSize(divider->GetHWND(), 0, 0);
  }
  MoveWindow(printDialog->GetHWND(), w.left + 30, w.top + 30, width, height, TRUE);
  printDialog->GetDataPrintPanel()->GetDataPrintPaper()->SetTime(GetNowTime());
  printDialog->GetDataPrintPanel()->InitPanel();
  printDialog->ViewDialog();
  DataPrintPanel* preview = printDialog->GetDataPrintPanel();
  if (preview->GetHWND()) {
    preview->OnSize(preview->GetHWND(), 0, 0);
    InvalidateRect(preview->GetHWND(), nullptr, TRUE);
  }
}

void MainPanel::GoToCode(CodeElm* code) {
  if (!code) return;
  apli->ChangeCode(code);
  homePanel->ReloadKeisenData();
}

int MainPanel::FirstCode() {
  CodeList* codes = apli->GetCodeList();
  CodeElm* current = apli->GetCurrentCode();
  if (FilterOn()) {
    for (CodeElm* e = AsCode(codes->GetFirstElement(), codes); e; e = AsCode(e->GetNextElement(), codes)) {
      if (e->GetOkini()) {
        GoToCode(e);
        break;
      }
    }
    return 1;
  }
  CodeElm* first = AsCode(codes->GetFirstElement(), codes);
  if (current && first && current != first) GoToCode(first);
  return 1;
}

int MainPanel::PrevCode() {
  CodeList* codes = apli->GetCodeList();
  CodeElm* current = apli->GetCurrentCode();
  if (!current) return 1;
  CodeElm* e = AsCode(current->GetPrevElement(), codes);
  if (FilterOn()) {
    while (e && !e->GetOkini()) e = AsCode(e->GetPrevElement(), codes);
  }
  if (e) GoToCode(e);
  return 1;
}

int MainPanel::NextCode() {
  CodeList* codes = apli->GetCodeList();
  CodeElm* current = apli->GetCurrentCode();
  CodeElm* e = current ? AsCode(current->GetNextElement(), codes) : AsCode(codes->GetFirstElement(), codes);
  if (FilterOn()) {
    while (e && !e->GetOkini()) e = AsCode(e->GetNextElement(), codes);
  }
  if (e) GoToCode(e);
  return 1;
}

int MainPanel::LastCode() {
  CodeList* codes = apli->GetCodeList();
  CodeElm* e = AsCode(codes->GetLastElement(), codes);
  if (FilterOn()) {
    while (e && !e->GetOkini()) e = AsCode(e->GetPrevElement(), codes);
  }
  if (e) GoToCode(e);
  return 1;
}

int MainPanel::ReloadCode() {
  if (apli->GetCurrentCode()) homePanel->ReloadKeisenData();
  return 1;
}

// ---- the property pages' saves ----

int MainPanel::SaveChartColors(const ChartColorSet& chosen, const ChartColorSet& loaded) {
  if (SameChartColors(chosen, loaded)) return 0;
  static const char* const kKeys[ChartColorSet::kColors] = {
      "grbuckcr",     "hiduke_sencr", "nedan_sencr", "title_cr",        "yousen_buckcr",
      "yousen_sencr", "insen_buckcr", "insen_sencr", "dekidaka_buckcr", "dekidaka_sencr"};
  char texts[ChartColorSet::kColors][32];
  VoSetteiKoumoku rows[ChartColorSet::kColors + 2];
  for (int i = 0; i < ChartColorSet::kColors; ++i) {
    ColourText(chosen.colors[i], texts[i], sizeof(texts[i]));
    rows[i] = {kKeys[i], texts[i]};
  }
  rows[ChartColorSet::kColors] = {"x_sen_cb", chosen.xStyle};
  rows[ChartColorSet::kColors + 1] = {"y_sen_cb", chosen.yStyle};
  // Colours the settings did not take would be lost at the next start while the charts showed
  // them: the charts keep theirs and the page its edits, for another try.
  VoSqlElement sql;
  if (!SaveSetteiKoumoku(apli, &sql, rows, ChartColorSet::kColors + 2)) {
    ShowSetteiStatus(apli, kVoSetteiSaveFailed);
    return -1;
  }
  ShowSetteiStatus(apli, kSavedText);
  for (int i = 0; i < 4; ++i) {
    GraphPanel* chart = homePanel->GetChart(i);
    if (chart) ApplyChartColors(chosen, chart->GetSettei());
  }
  if (apli->GetCurrentCode()) {
    homePanel->ReloadKeisenData();
  } else {
    for (int i = 0; i < 4; ++i) {
      GraphPanel* chart = homePanel->GetChart(i);
      if (chart && chart->GetCanvas() && chart->GetCanvas()->GetHWND()) chart->GetCanvas()->Draw();
    }
  }
  return 1;
}

int MainPanel::SaveBunsekiRows(const BunsekiRows& rows, const BunsekiRows& loaded) {
  if (SameBunsekiRows(rows, loaded)) return 0;
  VoSqlElement db;
  // A database that does not open, or does not take the rows, keeps the definitions in use
  // and the page its edits.
  const bool written = SQL_Open(apli->GetBunsekiDbPath(), db.GetDb(), SQLITE_OPEN_READWRITE) == SQLITE_OK &&
                       WriteBunsekiRows(*db.GetDb(), rows);
  if (written) {
    // A chart load reads the definitions on its thread: it is stopped before the list is
    // rebuilt, as a code switch stops it (an index code's mirror would hold the window), and
    // the reload below starts it again.
    homePanel->StopReload();
    ReadBunsekiTable(apli->GetBunsekiList(), &db);
  }
  if (*db.GetDb()) SQL_Close(&db);
  if (!written) {
    ShowSetteiStatus(apli, kBunsekiSaveFailed);
    return -1;
  }
  ShowSetteiStatus(apli, kSavedText);
  if (apli->GetCurrentCode()) homePanel->ReloadKeisenData();
  return 1;
}

int MainPanel::ApplyCtrlStyleValues(const CtrlStyleValues& v) {
  if (v.tool != chart_cmd::kSelect) {
    bool applied = false;
    for (int i = 0; i < 4; ++i) {
      GraphPanel* chart = homePanel->GetChart(i);
      if (chart) applied = ApplyToolLook(v, chart->GetSettei()) || applied;
    }
    return applied ? 1 : 0;
  }
  if ((v.parts & kStyleAll) == 0) return 0;
  const int penStyle = GraphLineStyleCode(v.lineStyle, 0);
  ChartDocument* doc = homePanel->GetDocument();
  CodeElm* current = apli->GetCurrentCode();
  const char* code = current ? current->GetCode() : "";
  SQLList rows;
  int changed = 0;
  for (int i = 0; i < 4; ++i) {
    GraphPanel* chart = homePanel->GetChart(i);
    GraphPlotAreaPanel* canvas = chart ? chart->GetCanvas() : nullptr;
    GraphDrawList* list = canvas ? canvas->GetGraphDrawList() : nullptr;
    if (!list) continue;
    int changedHere = 0;
    for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e)) {
      if (!e->selected) continue;
      // One undo step for the whole change, whatever the number of objects and charts.
      if (changed == 0) doc->AddHistoryStep();
      if ((v.parts & kStyleFace) && v.face[0]) VoStrCopy(e->face, sizeof(e->face), v.face);
      if ((v.parts & kStyleSize) && atoi(v.size) > 0) e->fontSize = atoi(v.size);
      if ((v.parts & kStyleLine) && penStyle) e->penStyle = penStyle;
      if (v.parts & kStyleColour) e->textCr = e->penCr = v.color;
      doc->AddStepRow(&rows, kPeriodLetters[i], e, code);
      ++changed;
      ++changedHere;
    }
    if (changedHere && canvas->GetHWND()) {
      canvas->Draw();
      InvalidateRect(canvas->GetHWND(), nullptr, FALSE);
    }
  }
  if (changed) doc->WriteStepRows(&rows);
  return changed ? 1 : 0;
}

int MainPanel::SaveMemoText(int period, GraphDrawElement* memo, const char* text) {
  if (!memo || period < 0 || period > 3) return 0;
  VoStrCopy(memo->text, sizeof(memo->text), text ? text : "");
  ChartDocument* doc = homePanel->GetDocument();
  doc->AddHistoryStep();
  CodeElm* current = apli->GetCurrentCode();
  SQLList rows;
  doc->AddStepRow(&rows, kPeriodLetters[period], memo, current ? current->GetCode() : "");
  doc->WriteStepRows(&rows);
  return 1;
}

int MainPanel::SaveColor() {
  ChartColorSet chosen;
  colorPage->GetChosen(&chosen);
  const int changed = SaveChartColors(chosen, colorPage->GetLoaded());
  if (changed >= 0) colorPage->TakeChosenAsLoaded();
  return changed;
}

int MainPanel::SaveBunseki() {
  BunsekiP2TableP* table = bunsekiPage->GetTable();
  const int changed = SaveBunsekiRows(table->GetRows(), table->GetLoaded());
  if (changed >= 0) table->TakeRowsAsLoaded();
  return changed;
}

GraphDrawElement* MainPanel::FindMemo(int period, int id) {
  GraphPanel* chart = period >= 0 && period < 4 ? homePanel->GetChart(period) : nullptr;
  GraphDrawList* list = chart && chart->GetCanvas() ? chart->GetCanvas()->GetGraphDrawList() : nullptr;
  if (!list) return nullptr;
  for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e)) {
    if (e->id == id && dynamic_cast<MemoElm*>(e)) return e;
  }
  return nullptr;
}

void MainPanel::OpenMemoPage(LPARAM canvas) {
  for (int i = 0; i < 4; ++i) {
    GraphPanel* chart = homePanel->GetChart(i);
    if (!chart || (LPARAM)chart->GetCanvas() != canvas) continue;
    CodeElm* current = apli->GetCurrentCode();
    memoPage->SetMemo(kPeriodLetters[i], current ? current->GetCode() : "", chart->GetCanvas()->GetHotObject());
    OpenSidePanel(memoPage, 0);
    return;
  }
}

int MainPanel::SaveMemo() {
  if (!memoPage->GetChanged()) return 0;
  // The page keeps the memo by code, period and id: an undo, a reload or a code switch since
  // it opened has freed the object it was given.
  const int period = memoPage->GetPeriodIndex();
  CodeElm* current = apli->GetCurrentCode();
  GraphDrawElement* memo = nullptr;
  if (current && strcmp(current->GetCode(), memoPage->GetCode()) == 0) memo = FindMemo(period, memoPage->GetMemoId());
  if (!memo) {
    MessageBoxA(hWnd, "編集中のメモはチャートにありません(元に戻す、読み込み、銘柄の切り替え)。メモは保存されませんでした。",
                "メモの編集", MB_OK | MB_ICONWARNING);
    memoPage->TakeSaved();
    return 0;
  }
  char text[MemoProp::kTextSize];
  memoPage->GetEditText(text, sizeof(text));
  const int saved = SaveMemoText(period, memo, text);
  memoPage->TakeSaved();
  GraphPlotAreaPanel* canvas = homePanel->GetChart(period)->GetCanvas();
  if (saved && canvas->GetHWND()) {
    canvas->Draw();
    InvalidateRect(canvas->GetHWND(), nullptr, FALSE);
  }
  return saved;
}

int MainPanel::ApplyCtrlStyle() {
  if (!stylePage->GetChanged()) return 0;
  CtrlStyleValues values;
  stylePage->GetValues(&values);
  const int applied = ApplyCtrlStyleValues(values);
  stylePage->TakeShownAsInitial();
  return applied;
}

namespace {
const char kUserCsvCaption[] = "ユーザーグラフの作成";
}  // namespace

int MainPanel::WriteUserCsvRow(const char* code, const char* path) {
  VoSqlElement db;
  int rc = SQL_Open(apli->GetUserGraphDbPath(), db.GetDb(), SQLITE_OPEN_READWRITE);
  if (rc == SQLITE_OK) {
    char* params[2] = {VoTextArg(code), VoTextArg(path ? path : "")};
    rc = path ? SQL_execBind(*db.GetDb(), VoTextArg("REPLACE INTO 'usercsvtb' (code,path) VALUES (?,?);"), params, 2,
                             nullptr, nullptr, nullptr)
              : SQL_execBind(*db.GetDb(), VoTextArg("DELETE FROM usercsvtb WHERE code = ?;"), params, 1, nullptr,
                             nullptr, nullptr);
  }
  if (*db.GetDb()) SQL_Close(&db);
  return rc;
}

int MainPanel::SetUserCsv() {
  CodeElm* code = apli->GetCurrentCode();
  if (!code) return 0;
  char path[260];
  VoStrCopy(path, sizeof(path), userGraphPage->GetPath());
  // An empty or vanished file would be registered and leave the chart without bars.
  if (!path[0] || !VoFileExists(path)) {
    MessageBoxA(hWnd, "登録するcsvファイルがありません。csvファイルをドラッグアンドドロップしてください。", kUserCsvCaption,
                MB_OK | MB_ICONWARNING);
    return 0;
  }
  // The code's flag follows the stored row: a registration that is not stored would be lost
  // at the next start.
  const int rc = WriteUserCsvRow(code->GetCode(), path);
  if (rc != SQLITE_OK) {
    MessageBoxA(hWnd, "usergraph.dbに登録できませんでした。", kUserCsvCaption, MB_OK | MB_ICONERROR);
    return 0;
  }
  code->SetUserCsvFlag(1);
  code->SetUserCsvPath(path);
  homePanel->ReloadKeisenData();
  return 1;
}

int MainPanel::ClearUserCsv() {
  CodeElm* code = apli->GetCurrentCode();
  if (!code) return 0;
  const int rc = WriteUserCsvRow(code->GetCode(), nullptr);
  if (rc != SQLITE_OK) {
    MessageBoxA(hWnd, "usergraph.dbから削除できませんでした。", kUserCsvCaption, MB_OK | MB_ICONERROR);
    return 0;
  }
  const bool wasSet = code->GetUserCsv() != 0;
  code->SetUserCsvFlag(0);
  code->SetUserCsvPath("");
  if (wasSet) homePanel->ReloadKeisenData();
  return 1;
}

// ---- help and the notice ----

void MainPanel::OpenWebPage(const char* path) {
  char url[512];
  snprintf(url, sizeof(url), "%s%s", gWebHost, path);
  INT_PTR r = (INT_PTR)ShellExecuteA(hWnd, "open", url, nullptr, nullptr, SW_SHOW);
  if (r <= 32) MessageBoxA(hWnd, "ブラウザ起動処理ができません", "バージョン履歴", MB_OK);
}

int MainPanel::OnHelpMenu() {
  VoMenuPopup* menu = apli->GetMenuPop();
  if (!menu) return 1;
  const int chosen = menu->ChosenRow(kHelpItems, kHelpItemCount);
  if (chosen == kHelpFile) {
    OpenWebPage("/manual/manual_index.html");
  } else if (chosen == kHelpHistory) {
    OpenWebPage("/versionrireki.html");
  } else if (chosen == kHelpUpdate) {
    if (MessageBoxA(hWnd, kUpdateQuestion, "ソフトウエア更新", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES) {
      apli->SetUpdateAccepted(1);
      if (MainWindow()) PostMessageA(MainWindow(), WM_SYSCOMMAND, SC_CLOSE, 1);
    }
  } else if (chosen == kHelpAbout) {
    if (MainWindow()) GetWindowRect(MainWindow(), apli->GetApliWRC());
    ShadowPanel* shadow = versionDialog->GetShadowPanel();
    RECT* r = apli->GetApliWRC();
    if (shadow) shadow->Move(r->left, r->top, r->right - r->left, r->bottom - r->top, 0);
    if (versionDialog->GetHWND()) {
      MoveWindow(versionDialog->GetHWND(), workArea.right / 2 - 300, workArea.bottom / 2 - 250, 600, 500, TRUE);
    }
    versionDialog->ViewDialog();
  }
  return 1;
}

int MainPanel::ShowHelpFile() {
  HWND help = HtmlHelpA(nullptr, "helpfile.chm", HH_DISPLAY_TOPIC, 0);
  if (!help) MessageBoxA(hWnd, "ヘルプは只今作成準備中です。しばらくお待ちください。", "", MB_ICONINFORMATION);
  return 1;
}

int MainPanel::OnNoticeClick() {
  HWND main = MainWindow();
  if (main && !IsWindowVisible(main)) {
    ShowWindow(main, SW_SHOW);
    OnMove(hWnd, 0, 0);
  }
  if (!tabControl) return 1;
  VoTabX* help = static_cast<VoTabX*>(tabControl->GetList()->GetIndexElement(kTabHelp + 1));
  if (!help) return 1;
  ReselectTab(tabControl->GetSelectTab(), help);
  if (apli->GetMenuPop()) apli->GetMenuPop()->GetSelStr()[0] = '\0';
  VoTabX* selected = tabControl->GetSelectTab();
  return ChangeTab(hWnd, vo_cmd::kTabChosen, (LPARAM)(selected ? selected->GetHWND() : nullptr));
}

// ---- timers ----

int MainPanel::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  switch (wParam) {
    case kNoticeSlideInTimer: {
      HWND popup = noticePopup->GetHWND();
      if (!popup) {
        KillTimer(hwnd, kNoticeSlideInTimer);
        return 1;
      }
      int w = noticePopup->GetWidth();
      w += (kNoticeSlideWidth - w) / 2;
      if (w <= kNoticeSlideWidth - 2) {
        MoveWindow(popup, workArea.right - w, workArea.bottom - kNoticeMargin - kNoticeHeight, w, kNoticeHeight, FALSE);
        noticePopup->SetWidth(w);
        if (!IsWindowVisible(popup)) ShowWindow(popup, SW_SHOWNOACTIVATE);
        return 1;
      }
      MoveWindow(popup, workArea.right - kNoticeWidth - kNoticeMargin, workArea.bottom - kNoticeHeight - kNoticeMargin,
                 kNoticeWidth, kNoticeHeight, TRUE);
      KillTimer(hwnd, kNoticeSlideInTimer);
      noticePopup->SetAccordWidth(1);
      SetTimer(hwnd, kNoticeSlideOutTimer, kNoticeStayMs, nullptr);
      return 1;
    }
    case kNoticeSlideOutTimer: {
      HWND popup = noticePopup->GetHWND();
      // After the stay the slide goes on at the slide's pace.
      SetTimer(hwnd, kNoticeSlideOutTimer, kSlideTickMs, nullptr);
      int w = popup ? noticePopup->GetWidth() / 2 : 0;
      if (popup && w >= noticePopup->GetAccordWidth() + 2) {
        RECT r;
        GetWindowRect(popup, &r);
        MoveWindow(popup, workArea.right - kNoticeMargin - w, r.top, w, r.bottom - r.top, TRUE);
        noticePopup->SetWidth(w);
        return 1;
      }
      KillTimer(hwnd, kNoticeSlideOutTimer);
      if (VoControlVisible(noticePopup)) OnSysCommand(hwnd, SC_CLOSE, (LPARAM)noticePopup);
      return 1;
    }
    case kSideInTimer: {
      if (propertyDialog->SlideInStep()) {
        DockSideDialog(FALSE, 0);
        return 1;
      }
      DockSideDialog(TRUE, 0);
      KillTimer(hwnd, kSideInTimer);
      return 1;
    }
    case kSideOutTimer: {
      if (propertyDialog->SlideOutStep()) {
        DockSideDialog(TRUE, tabControl ? tabControl->GetHeight() : 0);
        return 1;
      }
      KillTimer(hwnd, kSideOutTimer);
      return 1;
    }
    default:
      return 1;
  }
}
