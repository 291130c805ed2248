// The collector's main panel and its panes. The update threads touch no window: they leave a
// text or a position in the panel and post the command that makes this thread show it.
#include "base/VoCompat.h"
#include "base/VoShellFiles.h"
#include "MainPanel.h"
#include "CollectorPanelParts.h"
#include "HomePanel.h"
#include "CollectorCodeSource.h"
#include "window/VoStandbyPopup.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "DownloadDayUpdatePP.h"
#include "ExportCsvPP.h"
#include "LogPP.h"
#include "UploadTimerPP.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "app/VoHelpMenu.h"
#include "base/VoSjis.h"
#include "engine/CollectorApliElement.h"
#include "engine/ReferenceImports.h"
#include "engine/CollectorSettings.h"
#include "engine/UpdateScheduler.h"
#include "engine/UpdateThread.h"
#include "frame/ShadowPanel.h"
#include "gdi/VoSharedResources.h"
#include "input/VoMenuPopup.h"
#include "VoFCResource.h"
#include "base/VoTextArg.h"
#include "window/VoWindowPlace.h"

using namespace collector_cmd;
using namespace collector_panel;

namespace {
const char kNoticeText[] = "更新プログラムがみつかりました。ヘルプタブよりソフトウエアアップロードを実行してください。";
const char kDayUpdateRefusedText[] = "データの更新中です。日別の更新は、更新が終わってから実行してください。";
// The help menu's rows, in their order; a choice is known by its row.
enum HelpRow { kHelpManual, kHelpUpdate, kHelpAbout, kHelpItemCount };
const char* const kHelpItems[kHelpItemCount] = {"マニュアル表示", "ソフトウエアアップデート", "バージョン情報"};
const int kStatusHeight = 25;
const int kNoticeWidth = 300;
const int kNoticeHeight = 200;
const UINT kNoticeRepeatMs = 21600000;
// The update thread's last post is its last step: what remains is its return.
const DWORD kRunEndJoinMs = 100;

// The side dialog slides on the panel's timers, in and out at the same pace.
VoSideSlideTimers SideTimers(HWND hwnd) { return {hwnd, kSideInTimer, 10, kSideOutTimer, 10}; }
}  // namespace

// ---- MainPanel ----

MainPanel::MainPanel(char* caption, int x, int y, int width, int height, CollectorApliElement* application)
    : VoPanelX(caption, x, y, width, height),
      app(application),
      tabControl(nullptr),
      statusBar(nullptr),
      workArea{},
      pendingStatus{},
      pendingPosition(0),
      codeSource(application),
      updateThread(nullptr),
      scheduler(new UpdateScheduler(application)),
      dayUpdateDate{} {
  homePanel = new HomePanel(VoTextArg(""), 0, 0, 0, 0, app);
  setteiPanel = new VoSetteiPanel(VoTextArg(""), 0, 0, 0, 0, app);
  setteiPages = new VoControlList();
  codePanel = new VoSetteiCodePanel(VoTextArg("銘柄コード"), 0, 0, 0, 0, app, &codeSource);
  codePanel->SetListener(this);
  setteiPages->AddControl(codePanel);
  setteiPanel->GetSetteiRightPanel()->SetVoControlList(setteiPages);
  // The tree starts with a row of its own; the settings window lists only its page.
  setteiPanel->GetTreeControl()->GetDataArea()->initialize();
  setteiPanel->GetTreeControl()->GetDataArea()->GetDataList()->CreateRootTree(VoTextArg("銘柄コード"));
  sideDialog = new PropertyDialog(VoTextArg(""), 0, 0, 1, 0, app);
  sidePages = sideDialog->GetPropCtrlList();
  noticePopup = new VoApliPopup(VoTextArg(""), 0, 0, kNoticeWidth, kNoticeHeight);
  noticePopup->SetDefIcon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_DUNMORROW)));
  noticePopup->SetDefIconWidth(24);
  noticePopup->SetDefIconHeight(24);
  noticePopup->SetDefIconLeft(5);
  noticePopup->SetDefIconTop(2);
  noticePopup->SetListenerCtrl(this);
  // The theme's colour for the program's name, the notice itself in white, as the chart
  // program's notice.
  noticePopup->GetFontable()->GetFontC()->SetSelectCr(app->GetApliThema1Cr());
  noticePopup->GetFontable()->GetFontC()->SetDefCr(RGB(255, 255, 255));
}

MainPanel::~MainPanel() {
  // Cancels and joins a thread still running: it posts to this panel's window.
  delete updateThread;
  delete scheduler;
  if (noticePopup->GetHWND()) DestroyWindow(noticePopup->GetHWND());
  delete noticePopup;
  for (VoControlListElement* e = setteiPages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoControl* page = e->GetControl();
    if (page->GetHWND()) DestroyWindow(page->GetHWND());
    delete page;
  }
  delete setteiPages;
  if (setteiPanel->GetHWND()) DestroyWindow(setteiPanel->GetHWND());
  delete setteiPanel;
  if (homePanel->GetHWND()) DestroyWindow(homePanel->GetHWND());
  delete homePanel;
  if (sideDialog->GetHWND()) DestroyWindow(sideDialog->GetHWND());
  delete sideDialog;
}

void MainPanel::Show(HWND parent, int id) { ShowAs("mainpanel", parent, id); }

HWND MainPanel::MainWindow() { return hWnd ? GetAncestor(hWnd, GA_ROOT) : nullptr; }

int MainPanel::OnCreate(HWND hwnd, WPARAM, LPARAM) {
  // The object learns its window only when creation returns; the timers set below need it now.
  SetHWND(hwnd);
  homePanel->Show(hwnd, 1);
  setteiPanel->Show(hwnd, 1);
  // Inside the right panel's drawing area, as the chart program's pages: a page beside the area
  // lies under it, and a click on the page's check box reached the area instead.
  HWND pageArea = setteiPanel->GetSetteiRightPanel()->GetCanpusPanelArea()->GetHWND();
  for (VoControlListElement* e = setteiPages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    e->GetControl()->Show(pageArea, 1);
    VoShowControl(e->GetControl(), false);
  }
  VoShowControl(setteiPanel, false);
  // The collector has this one page: it is the page shown whenever the settings pane is.
  setteiPanel->GetSetteiRightPanel()->SetVoSetteiPanelElement(codePanel);
  sideDialog->Show(hwnd, 0);
  sideDialog->SetListener(hwnd);
  SetWindowLongPtrA(sideDialog->GetHWND(), GWLP_HWNDPARENT, (LONG_PTR)MainWindow());
  // It waits hidden between pages, as the other stand-by windows do; the page's opening shows it.
  ShowWindow(sideDialog->GetHWND(), SW_HIDE);
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  noticePopup->Show(hwnd, 1);
  SetWindowPos(noticePopup->GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE);
  // Zero size and hidden until the notice slides in from the right edge: a topmost window kept
  // shown would come before every page of both programs.
  VoKeepStandbyPopup(noticePopup->GetHWND());
  noticePopup->SetWidth(0);
  if (!updateThread) updateThread = new UpdateThread(app, hwnd, statusBar);
  codeSource.SetUpdateRunning([this] { return updateThread && updateThread->IsRunning(); });
  RestartUpdateTimer();
  // The sizes that came before the panes had windows laid nothing out.
  OnSize(hwnd, 0, 0);
  return 1;
}

void MainPanel::DockSideDialog(BOOL repaint) {
  HWND main = MainWindow();
  if (!main || !sideDialog->GetHWND()) return;
  RECT w;
  GetWindowRect(main, &w);
  const VoSideDock dock = VoDockAtRightEdge(w, sideDialog->GetWidth(), 0, 0, true);
  MoveWindow(sideDialog->GetHWND(), dock.side.x, dock.side.y, dock.side.width, dock.side.height, repaint);
  ShadowPanel* shadow = app->GetShadowPanel();
  if (VoControlVisible(shadow)) {
    MoveWindow(shadow->GetHWND(), dock.shadow.x, dock.shadow.y, dock.shadow.width, dock.shadow.height, repaint);
  }
}

int MainPanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  if (IsWindowVisible(hwnd)) DockSideDialog(TRUE);
  if (!homePanel->GetHWND() || !setteiPanel->GetHWND()) return 1;
  int paneHeight = VoNonNegative(c.bottom - kStatusHeight);
  if (statusBar) statusBar->Move(0, paneHeight, c.right, kStatusHeight, 1);
  homePanel->Move(0, 0, c.right, paneHeight, 1);
  setteiPanel->Move(0, 0, c.right, paneHeight, 1);
  return 1;
}

int MainPanel::OnMove(HWND hwnd, WPARAM, LPARAM) {
  if (hwnd && IsWindowVisible(hwnd)) DockSideDialog(FALSE);
  return 1;
}

int MainPanel::OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if ((wParam & 0xFFF0) == SC_CLOSE) {
    if (lParam == (LPARAM)noticePopup && noticePopup->GetHWND()) {
      MoveWindow(noticePopup->GetHWND(), 0, 0, 0, 0, FALSE);
      noticePopup->SetWidth(0);
      noticePopup->SetAccordWidth(0);
    }
    return 0;
  }
  return (int)DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
}

void MainPanel::InitPanel() { homePanel->InitPanel(); }

int MainPanel::OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoSetteiSaved:
      return OnSetteiSaved();
    case kVoSetteiInitialised:
      return OnSetteiInitialised();
    case vo_cmd::kPageBack:
      CloseSidePanel();
      return 1;
    case kTimerPage:
      return ShowSidePanel(sideDialog->GetTimerPage());
    case kLogPage:
      return ShowSidePanel(sideDialog->GetLogPage());
    case kDayUpdatePage:
      return ShowSidePanel(sideDialog->GetDayUpdatePage());
    case kCsvPage:
      return ShowSidePanel(sideDialog->GetExportCsvPage());
    case vo_cmd::kPageInitialised:
      return OnSidePageInitialised();
    case kSidePageChanged:
      return OnSidePageChanged();
    case vo_cmd::kMenuChosen:
      return SelectHelpMenu();
    case kAppendLog:
      return AppendLog();
    case kShowStatus:
      return SetStatusText();
    case kProgress:
      return SetProgressPos();
    case kUnlock:
      return UnlockControls();
    case kLock:
      return LockControls();
    case kClearLog:
      return ClearLog();
    case kRunEnded:
      return OnRunEnded(lParam);
    case kExportCsv:
      return ExportCsv();
    case kUpdate:
      return StartUpdate();
    case kStop:
      return CancelUpdate();
    case vo_cmd::kNoticeClicked:
      if (lParam == (LPARAM)noticePopup) return OpenUpdateNotice();
      return 1;
    case kTimerSaved:
      return RestartUpdateTimer();
    case kDayUpdate:
      return StartDayUpdate();
    case kExportLog:
      return ExportLog();
    case vo_cmd::kTabChosen:
      return OnTitleTabClick((HWND)lParam);
    default:
      return 1;
  }
}

int MainPanel::OnSetteiSaved() { return 1; }
int MainPanel::OnSetteiInitialised() { return 1; }
int MainPanel::OnSidePageChanged() { return 1; }
int MainPanel::OnSidePageInitialised() { return 1; }

// Each posted 532, 533 and 534 takes the oldest text or position its thread queued, so a text
// replaced by the thread before this thread ran is still shown in its turn.
int MainPanel::AppendLog() {
  if (updateThread) pendingLog = updateThread->TakeLogText();
  homePanel->GetLogPanel()->GetLogEdit()->AppendText(pendingLog.c_str());
  pendingLog.clear();
  return 1;
}

int MainPanel::ClearLog() {
  homePanel->GetLogPanel()->GetLogEdit()->ClearText();
  return 1;
}

void MainPanel::SayAtStart(const char* text) {
  std::string line = std::string(text) + "\r\n";
  homePanel->GetLogPanel()->GetLogEdit()->AppendText(line.c_str());
  SetPendingStatus(text);
  SetStatusText();
}

void MainPanel::SetPendingStatus(const char* text) {
  VoStrCopy(pendingStatus, sizeof(pendingStatus), text ? text : "");
}

int MainPanel::SetStatusText() {
  std::string text = updateThread ? updateThread->TakeStatusText() : std::string();
  if (!text.empty()) SetPendingStatus(text.c_str());
  if (!statusBar) return 1;
  statusBar->SetProgComment(pendingStatus);
  if (statusBar->GetHWND()) InvalidateRect(statusBar->GetHWND(), nullptr, TRUE);
  return 1;
}

int MainPanel::SetProgressPos() {
  int position = updateThread ? updateThread->TakeProgressPos() : -1;
  if (position >= 0) pendingPosition = position;
  if (!statusBar || !statusBar->GetProgressBar()) return 1;
  VoProgressBarX* bar = statusBar->GetProgressBar();
  bar->SetPosition(pendingPosition);
  if (bar->GetHWND()) PostMessageA(bar->GetHWND(), WM_COMMAND, vo_cmd::kProgressRedraw, 0);
  return 1;
}

// The thread queues "キャンセル中" and posts 533; it sees the flag after the group in progress,
// whose quote program is ended at once.
int MainPanel::CancelUpdate() {
  if (!updateThread || !updateThread->IsRunning()) return 1;
  updateThread->CancelUpdate();
  return 1;
}

void MainPanel::AskJobsToStop() {
  if (updateThread) updateThread->CancelAndJoin(0);
  codeSource.StopFetch();
}

bool MainPanel::EndFetch(DWORD timeoutMs) { return codeSource.EndFetch(timeoutMs); }

bool MainPanel::EndUpdate(DWORD timeoutMs) {
  if (!updateThread) return true;
  if (!updateThread->CancelAndJoin(timeoutMs)) {
    // Still running past the bound: it keeps its object, the panel's window dies quietly.
    updateThread = nullptr;
    return false;
  }
  // A scheduled run that ended whole before the close, its last post not read yet.
  CountScheduledRun();
  return true;
}

void MainPanel::CountScheduledRun() {
  if (!updateThread || scheduledRun == 0 || scheduledRun != updateThread->GetRunSerial()) return;
  if (updateThread->IsRunning()) return;
  scheduledRun = 0;
  if (updateThread->LastRunWhole()) SaveLastAutoRunDate(app, scheduledDay);
}

void MainPanel::SetDayUpdateDate(const char* date) {
  VoStrCopy(dayUpdateDate, sizeof(dayUpdateDate), date ? date : "");
}

// While an update runs, everything that could start another one or change its settings is
// disabled; only "停止" is enabled.
int MainPanel::LockControls() {
  for (VoControlListElement* e = app->GetLockedControls()->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoControl* c = e->GetControl();
    if (c->GetHWND()) EnableWindow(c->GetHWND(), FALSE);
  }
  for (VoListXElement* w = app->GetLockedElements()->GetFirstElement(); w; w = w->GetNextElement()) {
    static_cast<VoPanelControlWrapElement*>(w)->GetVoPanelControlElement()->isEnable(0);
  }
  homePanel->GetHeadPanel()->GetStopButton()->isEnable(1);
  if (homePanel->GetHeadPanel()->GetHWND()) InvalidateRect(homePanel->GetHeadPanel()->GetHWND(), nullptr, TRUE);
  return 1;
}

int MainPanel::UnlockControls() {
  for (VoControlListElement* e = app->GetLockedControls()->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoControl* c = e->GetControl();
    if (c->GetHWND()) EnableWindow(c->GetHWND(), TRUE);
  }
  for (VoListXElement* w = app->GetLockedElements()->GetFirstElement(); w; w = w->GetNextElement()) {
    static_cast<VoPanelControlWrapElement*>(w)->GetVoPanelControlElement()->isEnable(1);
  }
  homePanel->GetHeadPanel()->GetStopButton()->isEnable(0);
  if (homePanel->GetHeadPanel()->GetHWND()) InvalidateRect(homePanel->GetHeadPanel()->GetHWND(), nullptr, TRUE);
  return 1;
}

// A save handled after the unlock, while the thread still finished its last steps, was told
// the list waits for the run: the thread's last post comes after it, so the list is read here,
// once the thread has ended, and not only at the end of the next run.
int MainPanel::OnRunEnded(LPARAM run) {
  if (!updateThread) return 1;
  // A run started since has the list read at its own end.
  if (run != updateThread->GetRunSerial()) return 1;
  // The post is the thread's last step, so its end is a moment away; a thread held past the
  // bound (the loader lock of a library that is being loaded, say) is asked after again
  // rather than waited for here.
  if (!updateThread->Join(kRunEndJoinMs)) {
    if (hWnd) PostMessageA(hWnd, WM_COMMAND, kRunEnded, run);
    return 1;
  }
  codeSource.ReloadIfPending();
  CountScheduledRun();
  return 1;
}

// One update thread of either kind at a time: a start while one runs does nothing.
int MainPanel::StartUpdate() {
  if (updateThread) updateThread->StartUpdate();
  return 1;
}

int MainPanel::StartDayUpdate() {
  if (!updateThread) {
    CloseSidePanel();
    return 1;
  }
  // The day page's date is copied here, on the page's thread, and handed to the update at its
  // start: the user may change the field while the update runs.
  SetDayUpdateDate(sideDialog->GetDayUpdatePage()->GetDateField()->GetCaption());
  std::string date = dayUpdateDate[0] ? std::string(dayUpdateDate) : updateThread->Today();
  // A run the timer started while the page was open: the day is refused and said so, and the
  // page stays open for 実行 once the run has ended.
  if (!updateThread->StartDayUpdate(date.c_str())) {
    MessageBoxA(app->GetApliHWND(), kDayUpdateRefusedText, "確認", MB_OK | MB_ICONINFORMATION);
    return 1;
  }
  CloseSidePanel();
  return 1;
}

int MainPanel::RestartUpdateTimer() {
  if (hWnd) ::RestartUpdateTimer(hWnd, app);
  return 1;
}

int MainPanel::ShowSidePanel(VoPanelX* page) {
  if (!page || !sideDialog->GetHWND()) return 1;
  HWND main = MainWindow();
  RECT w = {0, 0, 0, 0};
  if (main) GetWindowRect(main, &w);
  // The collector's pages are as wide as they were made, whatever their view.
  VoOpenSideDialog(sideDialog, page, page->GetWidth() + 10, app->GetShadowPanel(), w, 0, SideTimers(hWnd));
  page->InitPanel();
  return 1;
}

int MainPanel::CloseSidePanel() {
  return VoCloseSideDialog(sideDialog, app->GetShadowPanel(), SideTimers(hWnd), MainWindow()) ? 1 : 0;
}

int MainPanel::CloseSidePanelAfterAdjust() {
  VoPanelX* page = sideDialog->GetPropertyPanel();
  if (page) {
    VoCanpusPanelX* form = dynamic_cast<VoCanpusPanelX*>(page);
    if (form) form->AdjustControl();
  }
  return CloseSidePanel();
}

void MainPanel::SelectTab(VoTabX* tab) {
  if (!tabControl || !tab) return;
  VoTabX* old = tabControl->GetSelectTab();
  tabControl->SetSelectTab(tab);
  if (old && old->GetHWND()) InvalidateRect(old->GetHWND(), nullptr, TRUE);
  if (tab->GetHWND()) InvalidateRect(tab->GetHWND(), nullptr, TRUE);
}

int MainPanel::OnTitleTabClick(HWND tabWindow) {
  if (!tabControl) return 1;
  VoTabX* tab = tabControl->GetList()->GetTab(tabWindow);
  if (!tab) return 1;
  const int row = tabControl->GetList()->GetIndexElementId(tab) - 1;
  if (row == kTabHelp) {
    VoMenuPopup* menu = app->GetMenuPop();
    // The collector's menu keeps its top edge closed.
    if (menu) menu->OpenUnder(tab->GetHWND(), kHelpItems, kHelpItemCount, 0, this);
    return 1;
  }
  bool sideClosed = !VoSideDialogOpen(sideDialog) || CloseSidePanel();
  if (!sideClosed) {
    SelectTab(tabControl->GetPrevSelectTab());
    return 1;
  }
  if (VoControlVisible(setteiPanel) && row != kTabSettei) {
    VoControl* shown = setteiPanel->GetSetteiRightPanel()->GetVoSetteiPanelElement();
    if (shown && shown->IsUpdate()) {
      char caption[300];
      snprintf(caption, sizeof(caption), "設定 %s", shown->GetCaption());
      if (!VoAskLeaveUnsaved(MainWindow(), caption)) {
        SelectTab(static_cast<VoTabX*>(tabControl->GetList()->GetIndexElement(kTabSettei + 1)));
        return 1;
      }
    }
  }
  VoShowControl(homePanel, false);
  VoShowControl(setteiPanel, false);
  if (row == kTabHome) {
    VoShowControl(homePanel, true);
    homePanel->InitPanel();
  } else if (row == kTabSettei) {
    VoShowControl(setteiPanel, true);
    setteiPanel->InitPanel();
    VoShowControl(setteiPanel->GetSetteiRightPanel()->GetVoSetteiPanelElement(), true);
  }
  return 1;
}

int MainPanel::SelectHelpMenu() {
  VoMenuPopup* menu = app->GetMenuPop();
  if (!menu) return 1;
  const int chosen = menu->ChosenRow(kHelpItems, kHelpItemCount);
  if (chosen == kHelpManual) {
    VoOpenWebPage(nullptr, kMakerSite, "/dunmorrow/dunmorrow_index.html#sousa_3");
  } else if (chosen == kHelpAbout) {
    VoOpenWebPage(nullptr, kMakerSite, "/dunmorrow/dunmorrow_index.html#sousa_4");
  } else if (chosen == kHelpUpdate) {
    if (VoAskUpdateNow(MainWindow())) {
      app->updateAccepted = 1;
      PostMessageA(MainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    }
  }
  return 1;
}

int MainPanel::OpenUpdateNotice() {
  if (VoRevealMainWindow(MainWindow())) OnMove(hWnd, 0, 0);
  if (!tabControl) return 1;
  VoTabX* help = static_cast<VoTabX*>(tabControl->GetList()->GetIndexElement(kTabHelp + 1));
  SelectTab(help);
  // The menu counts its rows from 0: the update row is the one a click before the pointer moves
  // then chooses.
  if (app->GetMenuPop()) app->GetMenuPop()->SetMovingRow(kHelpUpdate);
  return help ? OnTitleTabClick(help->GetHWND()) : 1;
}

int MainPanel::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  if (VoSideDialogSlideTick(sideDialog, SideTimers(hwnd), wParam,
                            [this](BOOL repaint, bool) { DockSideDialog(repaint); })) {
    return 1;
  }
  switch (wParam) {
    case kNoticeTimer:
      noticePopup->SetComment(VoTextArg(kNoticeText));
      noticePopup->SetAccordWidth(kNoticeWidth);
      KillTimer(hwnd, kNoticeTimer);
      SetTimer(hwnd, kNoticeSlideTimer, 10, nullptr);
      return 1;
    case kNoticeSlideTimer: {
      int target = noticePopup->GetAccordWidth();
      int width = noticePopup->GetWidth();
      if (width < target - 2) {
        width += (target - width) / 2;
        MoveWindow(noticePopup->GetHWND(), workArea.right - width, workArea.bottom - 250, width, kNoticeHeight, FALSE);
        // The raw move leaves the control's own width behind: the next step grows from it.
        noticePopup->SetWidth(width);
        if (!IsWindowVisible(noticePopup->GetHWND())) ShowWindow(noticePopup->GetHWND(), SW_SHOWNOACTIVATE);
        return 1;
      }
      MoveWindow(noticePopup->GetHWND(), workArea.right - 320, workArea.bottom - 250, kNoticeWidth, kNoticeHeight,
                 TRUE);
      noticePopup->SetWidth(kNoticeWidth);
      SetWindowPos(noticePopup->GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
      KillTimer(hwnd, kNoticeSlideTimer);
      SetTimer(hwnd, kNoticeTimer, kNoticeRepeatMs, nullptr);
      return 1;
    }
    case kSchedulerTimer:
      // A tick that finds an update of either kind running starts none: the day's run is then
      // still due at the next tick.
      if (scheduler->Tick([this] { return updateThread && updateThread->StartUpdate(); })) {
        // The tick may come inside a box's loop, the close's question among them: the day is
        // kept for later starts only once the run has ended whole (CountScheduledRun).
        scheduledRun = updateThread->GetRunSerial();
        VoStrCopyTo(scheduledDay, app->GetLastAutoRunDate());
      }
      return 1;
    default:
      return 1;
  }
}
