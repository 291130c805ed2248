// The chart program's main panel: it builds and owns the tab panels, the settings pages, the
// side dialog with its pages, the version window, the print dialog and the update notice; it
// lays them out and acts on every command that reaches it, which then goes on to the main
// window. The family: MainPanelTabs (tabs, side pages and their slides), MainPanelCodes (the
// code list), MainPanelJobs (the job slot), MainPanelSaves (the side pages' saves),
// MainPanelHelp (help, web pages and the notice), MainPanelImport (the data import tab).
#include "base/VoCompat.h"
#include "shell/MainPanel.h"
#include "shell/MainPanelInternal.h"

#include <cstdio>
#include <memory>

#include "VoFCResource.h"
#include "VoSetteiPageParts.h"
#include "app/VoApliElement.h"
#include "app/VoVersionDialog.h"
#include "base/VoScopeGuard.h"
#include "base/VoTextArg.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPropertyDialog.h"
#include "frame/ShadowPanel.h"
#include "graph/GraphPanel.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomePanel.h"
#include "input/VoApliPopup.h"
#include "input/VoMenuPopup.h"
#include "shell/PropertyDialog.h"
#include "shell/import/DataTorikomi.h"
#include "shell/import/ImportJobs.h"
#include "shell/pages/BunsekiP2.h"
#include "shell/pages/ColorP.h"
#include "shell/pages/CtrlProp.h"
#include "shell/pages/MemoProp.h"
#include "shell/pages/UserGraphP.h"
#include "shell/pages/VoSetteiChartPages.h"
#include "shell/print/DataPrintDialog.h"
#include "shell/print/GraphPrintPanel.h"
#include "window/VoWindowPlace.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"

using namespace chart_cmd;

namespace {
const int kStatusHeight = 25;
// A job told to stop ends within its network time-out at worst; the exit waits this long and
// then leaves a job held by a silent server to the process end (it holds what it uses).
const DWORD kJobExitJoinMs = 5000;

void DestroyAndDelete(VoControl* c) {
  if (!c) return;
  if (c->GetHWND()) DestroyWindow(c->GetHWND());
  delete c;
}
}  // namespace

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
  ImportJobsHost jobsHost;
  jobsHost.panel = this;
  jobsHost.apli = apli;
  jobsHost.jobSlot = &jobThread;
  jobsHost.statusBar = [this] { return statusBar; };
  jobsHost.reloadChart = [this] { homePanel->ReloadKeisenData(); };
  importJobs = new ImportJobs(jobsHost);

  noticePopup = new VoApliPopup(VoTextArg(""), 0, 0, 0, 0);
  noticePopup->SetListenerCtrl(this);
  noticePopup->SetDefIcon(
      (HICON)LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QUILLMARKET), IMAGE_ICON, 24, 24, 0));
  noticePopup->SetDefIconWidth(24);
  noticePopup->SetDefIconHeight(24);
  noticePopup->SetDefIconLeft(5);
  noticePopup->SetDefIconTop(2);
  noticePopup->SetLastWidth(main_panel::kNoticeWidth);
  noticePopup->SetLastHeight(main_panel::kNoticeHeight);
  noticePopup->GetFontable()->GetFontC()->SetSelectCr(apli->GetApliThema1Cr());
}

void MainPanel::EndJobs() {
  if (jobControl) {
    jobControl->Quit();
    // A download still held by a silent server is left to the process end: it uses only its
    // own copies and its control, never the panel, and must not hold the exit again below.
    if (!EndJob(kJobExitJoinMs)) VoLeaveThread(&jobThread);
  }
  // The registration and the restore use the panel, its pages and the application object: they
  // end before any of them goes.
  importJobs->StopAll(&jobThread, &restoreThread, INFINITE);
}

MainPanel::~MainPanel() {
  // The window's close ended them already.
  EndJobs();
  if (hWnd && IsWindow(hWnd)) {
    UINT_PTR timers[] = {kNoticeSlideInTimer, kNoticeSlideOutTimer, kSideInTimer, kSideOutTimer};
    for (UINT_PTR t : timers) KillTimer(hWnd, t);
  }
  if (apli->GetMenuPop()) apli->GetMenuPop()->SetListener(nullptr);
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
  // It waits hidden between pages, as the other stand-by windows do (shown, one pixel wide, it
  // stood out below the main window); the page's opening shows it.
  if (propertyDialog->GetHWND()) ShowWindow(propertyDialog->GetHWND(), SW_HIDE);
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
      // The page's save has read the list and taken it (ReloadCodeList): only the chart is
      // loaded again, on its first code.
      CodeList* codes = apli->GetCodeList();
      // The first code loads on the load's thread, as every code change does: an index code's
      // mirror from the data server must not hold the window. Without a code the reload frees
      // the charts the stopped load kept busy.
      apli->ChangeCode(main_panel::AsCode(codes->GetFirstElement(), codes));
      homePanel->ReloadKeisenData();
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
    case vo_cmd::kPageBack: {
      int saved = 0;
      if (lParam != 0 && lParam == (LPARAM)bunsekiPage) saved = SaveBunseki();
      if (lParam != 0 && lParam == (LPARAM)colorPage) saved = SaveColor();
      if (lParam != 0 && lParam == (LPARAM)stylePage) ApplyCtrlStyle();
      if (lParam != 0 && lParam == (LPARAM)memoPage) SaveMemo();
      // A failed save keeps the page open with its edits; the status bar says why.
      if (saved >= 0) CloseSidePanel();
      break;
    }
    case vo_cmd::kPageSave:
      AdjustSidePage();
      break;
    case vo_cmd::kMenuChosen:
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
    case chart_cmd::kReferencesRenewed:
      OnReferencesRenewed();
      break;
    case kMinimize:
      if (MainWindow()) SendMessageA(MainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, (LPARAM)apli->GetTitleVar());
      break;
    case vo_cmd::kNoticeClicked:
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
