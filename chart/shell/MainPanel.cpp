// The chart program's main panel: tab switching with its unsaved-edit questions, the property
// dialog's slide in and out at the right edge, moving through the code list, the colour save,
// the help menu and the update notice. Whatever it does with a command, the command then goes
// on to the main window.
#include "base/VoCompat.h"
#include "base/VoShellFiles.h"
#include "MainPanel.h"

#include <htmlhelp.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BuckupFukugenP.h"
#include "CSVTourokuP.h"
#include "DataTorikomi.h"
#include "ImportJobs.h"
#include "VoFCResource.h"
#include "VoSetteiChartPages.h"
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
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphSettei.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"
#include "graph/HomePanel.h"
#include "graph/DrawingTools.h"
#include "input/VoApliPopup.h"
#include "input/VoMenuPopup.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "base/VoTextArg.h"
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
const int kNoticeWidth = 300;
const int kNoticeHeight = 200;
const int kNoticeSlideWidth = 500;
const int kNoticeMargin = 20;
const UINT kNoticeStayMs = 5000;
const UINT kSlideTickMs = 10;
const UINT kSideInTickMs = 20;
const char* const kStyleTexts[] = {"―　実線", "…　点線", "－－破線"};

// The product's web host for the manual and the version history.
char gWebHost[260] = "https://www.quillmarket.jp";


int NonNegative(int v) { return v < 0 ? 0 : v; }

void DestroyAndDelete(VoControl* c) {
  if (!c) return;
  if (c->GetHWND()) DestroyWindow(c->GetHWND());
  delete c;
}

void ColorText(COLORREF c, char* out, size_t cap) {
  snprintf(out, cap, "%d,%d,%d", GetRValue(c), GetGValue(c), GetBValue(c));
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

int ChartLineStyleCode(const char* text, int old) {
  for (int i = 0; i < 3; ++i) {
    if (text && strcmp(text, kStyleTexts[i]) == 0) return i + 1;
  }
  return old;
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
  r->dateLineStyle = ChartLineStyleCode(set.xStyle, r->dateLineStyle);
  r->gridLineStyle = ChartLineStyleCode(set.yStyle, r->gridLineStyle);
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
  // The working list's codes are about to go: neither a running load nor the current code may
  // point into it meanwhile.
  if (home_) home_->WaitReload();
  app_->ChangeCode(nullptr);
  master->Empty();
  if (VoFileExists(app_->GetCodeListCsvPath())) ReadCodeListCsv(master, app_->GetCodeListCsvPath());
  CopyCodeList(app_->GetSecondCodeList(), master);
  CopyCodeList(app_->GetCodeList(), master);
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
      cancelFlag(0),
      jobThread(nullptr),
      restoreThread(nullptr),
      codeSource(application),
      importJobs(nullptr) {
  (void)caption;
  homePanel = new HomePanel(VoTextArg(""), 0, 0, 0, 0, apli);
  codeSource.SetHomePanel(homePanel);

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

  // The property pages come with their own work; the dialog slides in whatever page it gets.
  propertyDialog = new VoPropertyDialog(VoTextArg(""), 0, 0, 1, 1, apli);
  sidePages = propertyDialog->GetPropCtrlList();
  // The data import tab's pages; the dialog owns them.
  tourokuPage = new CSVTourokuP(VoTextArg("CSVデータを登録"), 0, 0, 650, 800, apli);
  buckupPage = new BuckupFukugenP(VoTextArg("以前の株価データに復元"), 0, 0, 500, 400, apli);
  oldDataPage = new OldDataFukugenP(VoTextArg("旧式データ取込み"), 0, 0, 550, 800, apli);
  sidePages->AddControl(tourokuPage);
  sidePages->AddControl(buckupPage);
  sidePages->AddControl(oldDataPage);

  versionDialog = new VoVersionDialog2(VoTextArg(""), 0, 0, 600, 500, apli);
  char title[300];
  snprintf(title, sizeof(title), "%sのソフトウエア情報", apli->GetApliTitle());
  if (versionDialog->GetTitleBar()) versionDialog->GetTitleBar()->SetCaption(title);
  if (apli->GetMenuPop()) apli->GetMenuPop()->SetListener(this);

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
  if (hWnd && IsWindow(hWnd)) {
    UINT_PTR timers[] = {kNoticeSlideInTimer, kNoticeSlideOutTimer, kSideInTimer, kSideOutTimer};
    for (UINT_PTR t : timers) KillTimer(hWnd, t);
  }
  if (apli->GetMenuPop()) apli->GetMenuPop()->SetListener(nullptr);
  // The jobs use the panel, its pages and the application object: they end first.
  cancelFlag.store(1);
  importJobs->StopAll(&jobThread, &restoreThread, INFINITE);
  delete importJobs;
  DestroyAndDelete(dataTorikomi);
  DestroyAndDelete(versionDialog);
  for (VoControlListElement* e = setteiPages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    DestroyAndDelete(e->GetControl());
  }
  delete setteiPages;
  DestroyAndDelete(setteiPanel);
  DestroyAndDelete(homePanel);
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
  setteiPanel->Show(hwnd, 1);
  HWND pageArea = setteiPanel->GetSetteiRightPanel()->GetCanpusPanelArea()->GetHWND();
  for (VoControlListElement* e = setteiPages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    e->GetControl()->Show(pageArea, 1);
    VoShowControl(e->GetControl(), false);
  }
  VoShowControl(setteiPanel, false);
  propertyDialog->Show(hwnd, 0);
  propertyDialog->SetListener(hwnd);
  if (propertyDialog->GetHWND()) SetWindowLongPtrA(propertyDialog->GetHWND(), GWLP_HWNDPARENT, (LONG_PTR)hwnd);
  versionDialog->Show(MainWindow(), 1);
  versionDialog->SetReservStr(apli->GetStartText());
  if (versionDialog->GetHWND()) {
    SetWindowPos(versionDialog->GetHWND(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(versionDialog->GetHWND(), SW_HIDE);
  }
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
  int paneHeight = NonNegative(c.bottom - kStatusHeight);
  if (statusBar) statusBar->Move(0, paneHeight, c.right, kStatusHeight, 1);
  if (homePanel->GetHWND()) homePanel->Move(0, 0, c.right, paneHeight, 1);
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
      SetUserCsv();
      CloseSidePanel();
      break;
    case kClearUserCsv:
      ClearUserCsv();
      CloseSidePanel();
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
    case kPageNext:
      if (lParam != 0 && lParam == (LPARAM)bunsekiPage) SaveBunseki();
      if (lParam != 0 && lParam == (LPARAM)colorPage) SaveColor();
      if (lParam != 0 && lParam == (LPARAM)stylePage) ApplyCtrlStyle();
      if (lParam != 0 && lParam == (LPARAM)memoPage) SaveMemo();
      CloseSidePanel();
      break;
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
    case kDownloadCancel:
      cancelFlag.store(1);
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
      // 127, 147, 156, 323, 373, 375, 379 and 540 open or serve the property pages, the daily
      // download and the print dialog, which come with their own work: nothing to open yet.
      break;
  }
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

int MainPanel::OnSetteiSaved() { return 1; }
int MainPanel::OnSetteiShown() { return 1; }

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
  // Told apart by caption: the print tab ("印刷") this panel serves is not yet a row of the
  // title bar's tab table, so a row index would not name it.
  const char* name = tab->GetCaption();
  if (strcmp(name, "ヘルプ") == 0) {
    OpenHelpMenu(tab);
    return 1;
  }
  if (propertyDialog->GetAccordWidth() >= 2 && !CloseSidePanel()) {
    ReselectTab(tab, tabControl->GetPrevSelectTab());
    return 1;
  }
  if (VoControlVisible(setteiPanel) && strcmp(name, "設定") != 0) {
    VoSetteiPanelElement* shown = setteiPanel->GetSetteiRightPanel()->GetVoSetteiPanelElement();
    if (shown && shown->IsUpdate()) {
      char caption[300];
      snprintf(caption, sizeof(caption), "設定 %s", shown->GetCaption());
      if (!AskLeaveUnsaved(caption)) {
        ReselectTab(tab, tabControl->GetList()->GetIndexTabName(VoTextArg("設定")));
        return 1;
      }
    }
  }
  if (VoControlVisible(dataTorikomi) && strcmp(name, "データ取込") != 0) {
    dataTorikomi->GetCsvyomikomiPanel()->SaveLayout();
  }
  VoShowControl(homePanel, false);
  VoShowControl(setteiPanel, false);
  VoShowControl(dataTorikomi, false);
  if (strcmp(name, "ホーム") == 0) {
    for (int i = 0; i < 4; ++i) {
      GraphPanel* chart = homePanel->GetChart(i);
      if (chart && chart->GetCanvas() && chart->GetCanvas()->GetHWND()) {
        chart->GetCanvas()->Draw();
        InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
      }
    }
    VoShowControl(homePanel, true);
  } else if (strcmp(name, "設定") == 0) {
    VoShowControl(setteiPanel, true);
    setteiPanel->InitPanel();
  } else if (strcmp(name, "データ取込") == 0) {
    VoShowControl(dataTorikomi, true);
    dataTorikomi->InitPanel();
  }
  // "印刷" shows its panel once it exists; until then no panel shows.
  return 1;
}

// ---- the side panel ----

int MainPanel::OpenSidePanel(VoPanelX* page, int) {
  if (!page || !propertyDialog->GetHWND()) return 1;
  for (VoControlListElement* e = sidePages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoShowControl(e->GetControl(), false);
  }
  propertyDialog->SetPropertyPanel(page);
  ShadowPanel* shadow = apli->GetShadowPanel();
  if (shadow && shadow->GetHWND() && hWnd) {
    RECT w, d;
    GetWindowRect(hWnd, &w);
    GetWindowRect(propertyDialog->GetHWND(), &d);
    shadow->SetAlpha(80);
    MoveWindow(shadow->GetHWND(), w.left, d.top, NonNegative(w.right - w.left - propertyDialog->GetAccordWidth()),
               d.bottom - d.top, TRUE);
    ShowWindow(shadow->GetHWND(), SW_SHOWNOACTIVATE);
    SetTimer(shadow->GetHWND(), ShadowPanel::kFadeInTimer, shadow->GetTime(), nullptr);
  }
  ShowWindow(propertyDialog->GetHWND(), SW_SHOWNOACTIVATE);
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
  for (int i = 0; i < 4; ++i) {
    GraphPanel* chart = homePanel->GetChart(i);
    if (chart) ApplyChartColors(chosen, chart->GetSettei());
  }
  static const char* const kKeys[ChartColorSet::kColors] = {
      "grbuckcr",     "hiduke_sencr", "nedan_sencr", "title_cr",        "yousen_buckcr",
      "yousen_sencr", "insen_buckcr", "insen_sencr", "dekidaka_buckcr", "dekidaka_sencr"};
  char texts[ChartColorSet::kColors][32];
  VoSetteiKoumoku rows[ChartColorSet::kColors + 2];
  for (int i = 0; i < ChartColorSet::kColors; ++i) {
    ColorText(chosen.colors[i], texts[i], sizeof(texts[i]));
    rows[i] = {kKeys[i], texts[i]};
  }
  rows[ChartColorSet::kColors] = {"x_sen_cb", chosen.xStyle};
  rows[ChartColorSet::kColors + 1] = {"y_sen_cb", chosen.yStyle};
  // A settings database that does not open keeps the old colours for the next start; the
  // charts show the new ones all the same.
  VoSqlElement sql;
  SaveSetteiKoumoku(apli, &sql, rows, ChartColorSet::kColors + 2);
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
  // A database that does not open, or does not take the rows, keeps the definitions in use.
  if (SQL_Open(apli->GetBunsekiDbPath(), db.GetDb(), SQLITE_OPEN_READWRITE) == SQLITE_OK &&
      WriteBunsekiRows(*db.GetDb(), rows)) {
    ReadBunsekiTable(apli->GetBunsekiList(), &db);
  }
  if (*db.GetDb()) SQL_Close(&db);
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
  int penStyle = ChartLineStyleCode(v.lineStyle, 0);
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
      if (v.face[0]) VoStrCopy(e->face, sizeof(e->face), v.face);
      if (v.size[0]) e->fontSize = atoi(v.size);
      if (v.lineStyle[0]) e->penStyle = penStyle;
      e->textCr = e->penCr = v.color;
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

// The colour, analysis, memo, style and user-graph pages are built with the property dialog's
// own work; until they exist there is no page whose values could be saved or applied. The first
// four then hand their values to SaveChartColors, SaveBunsekiRows, SaveMemoText and
// ApplyCtrlStyleValues.
int MainPanel::SaveColor() { return 1; }
int MainPanel::SaveBunseki() { return 1; }
int MainPanel::SaveMemo() { return 1; }
int MainPanel::ApplyCtrlStyle() { return 1; }
int MainPanel::SetUserCsv() { return 1; }
int MainPanel::ClearUserCsv() { return 1; }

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
  VoTabX* help = tabControl->GetList()->GetIndexTabName(VoTextArg("ヘルプ"));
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
