// The home workspace: construction, layout, the command dispatch and the tool bar's
// drop-downs. Its periods, documents, chart load and code search have files of their own.
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
#include "graph/HomePanelInternal.h"
#include "base/VoScopeGuard.h"
#include "app/VoControlStyling.h"
#include "base/VoShellFiles.h"
#include "base/VoSjis.h"
#include "frame/ShadowPanel.h"
#include "frame/VoComboPopup.h"
#include "frame/VoStatusBar.h"
#include "frame/VoTabControlX.h"
#include "canvas/VoPanelSearchEditElement.h"
#include "graph/GraphDialog.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/DrawingTools.h"
#include "input/VoApplicationTitleBar.h"
#include "input/VoYomikomiPopupX2.h"
#include "window/VoPanelControlElement.h"
#include "window/VoWindowInstance.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenLoad.h"
#include "workspace/TodayKabuka.h"
#include "net/VoPipeClient.h"
#include "text/VoDate.h"
#include <cstring>
#include <utility>
#include <vector>

using namespace home_panel;

// Builds every part up front: the tool bar, the palette, the tab control, and four charts, each
// with its own floating dialog. Index i (0 to 3) ties periodTabs[i], charts[i], dialogs[i] and
// yomikomiRects[i] to kPeriodCaptions[i]. No window exists until OnCreate. todayCancel is a
// manual-reset event created unsignalled, so once it is set it stays set until it is reset.
HomePanel::HomePanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPanelX(caption, x, y, width, height),
      apli(apli),
      headPanel(new HomeHeadPanel(const_cast<char*>(""), 0, 0, 0, 90, apli)),
      leftPanel(new HomeLeftPanel(const_cast<char*>(""), 0, 0, 0, 90, apli)),
      searchField(nullptr),
      searchDrop(nullptr),
      tabs(new VoTabControlX(const_cast<char*>(""), 0, 0, 0, 0)),
      recentOpen(0),
      asking(0),
      toolPropertyPage(nullptr),
      reloadThread(nullptr),
      generation(0),
      reloadStop(0),
      pending(nullptr),
      reloadCode(nullptr),
      todayThread(nullptr),
      todayCancel(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      todayPending(nullptr) {
  // The members left out of the initializer list are cleared here, so that EndJobs and the
  // destructor find defined values even when OnCreate never ran.
  titleDocText[0] = 0;
  recordSavedPath = 0;
  closeAfterDocument = 0;
  closing = 0;
  pendingTodayBar = loadedTodayBar = nullptr;
  pendingTodayDate[0] = loadedTodayDate[0] = '\0';
  // The search edit and its drop-down belong to the tool bar. This panel only points at them, and
  // the destructor unhooks its own row list from them before the tool bar is deleted.
  SetSearchField(headPanel->GetSearchEdit(), headPanel->GetSearchPopup());
  // The period tabs: movable, so that a tab dragged off the strip takes its chart out.
  COLORREF back = backGroundC->GetDefCr();
  tabs->GetBackGroundC()->SetDefCr(back);
  tabs->GetPenC()->SetDefCr(kTabLineCr);
  VoTabXList* list = tabs->GetList();
  // The list is emptied and set up again before the four movable tabs go in, so the tabs sit in
  // period order and match the charts by index.
  list->Release();
  list->initialize();
  for (int i = 0; i < 4; ++i) {
    VoTabX* tab = list->CreateMoveTab(const_cast<char*>(kPeriodCaptions[i]));
    if (apli != nullptr) InitVoTabX(apli, tab);
    tab->GetBackGroundC()->SetDefCr(back);
    tab->GetBackGroundC()->SetOverCr(kTabHoverCr);
    tab->GetBackGroundC()->SetSelectCr(RGB(255, 255, 255));
    tab->GetBackGroundC()->SetOnLbtDownCr(RGB(255, 255, 255));
    tab->SetWidth(kTabWidth);
    periodTabs[i] = tab;
  }
  tabs->SetTabStartValue(kTabStart);
  // LR_SHARED hands back the system's shared copy of the icon, which must not be destroyed, and
  // nothing here destroys it.
  HICON icon = static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kDialogIcon), IMAGE_ICON, 24, 24, LR_SHARED));
  for (int i = 0; i < 4; ++i) {
    charts[i] = new GraphPanel(const_cast<char*>(kPeriodCaptions[i]), 0, 0, 0, 0, apli);
    GraphSettei* s = charts[i]->GetSettei();
    VoStrCopy(s->periodCode, sizeof(s->periodCode), kPeriodCodes[i]);
    // The app element keeps the addresses of each chart's pitch and vScale inside its settings.
    // The destructor clears them before the charts are deleted, so the app element never keeps
    // pointers into freed settings.
    if (apli != nullptr) apli->SetScaleAddress(i, &s->pitch, &s->vScale);
    dialogs[i] = new GraphDialog(const_cast<char*>(kPeriodCaptions[i]), 0, 0, 0, 0, apli);
    InitDialogControl(apli, dialogs[i], icon);
    yomikomiRects[i] = RECT{0, 0, 0, 0};
  }
}

// Its callers get back only whether the document thread ended; the three later stops report
// nothing. The later stops run whatever that result is.
bool HomePanel::EndJobs() {
  closing = 1;
  // A document thread works on the code list and posts to this window: ended first.
  const bool documentEnded = document.EndThread();
  StopReload();
  StopTodayKabuka();
  EndYomikomiThreads();
  return documentEnded;
}

// The order matters. First the jobs are ended and their event and pending results released. Then
// the app element's pointers into this panel are cleared and the search controls are unhooked. The
// dialogs' windows go before the charts, because a floating chart's window goes with its dialog.
// The objects are deleted only after their windows are gone.
HomePanel::~HomePanel() {
  // The window's close ended them already; a workspace that goes on another road ends them here.
  EndJobs();
  if (todayCancel != nullptr) CloseHandle(todayCancel);
  todayCancel = nullptr;
  delete todayPending;
  todayPending = nullptr;
  delete pending;
  pending = nullptr;
  if (apli != nullptr) {
    for (int i = 0; i < 4; ++i) {
      apli->SetScaleAddress(i, nullptr, nullptr);
      VoYomikomiPopupX2* popup = apli->GetChartYomikomiPopup(i);
      if (popup != nullptr) popup->SetAwrc(nullptr);
    }
  }
  // The list is taken back only while the drop-down still points at this panel's searchRows, so a
  // list set by anyone else is left alone.
  if (searchDrop != nullptr && searchDrop->GetStringList() == &searchRows) searchDrop->SetStringList(nullptr);
  if (searchField != nullptr) searchField->SetSansyoStringList(nullptr);
  // A floating chart's window goes with its dialog's; the objects are deleted after.
  for (GraphDialog*& dialog : dialogs) {
    dialog->SetControler(nullptr);
    if (dialog->GetHWND() != nullptr && IsWindow(dialog->GetHWND())) DestroyWindow(dialog->GetHWND());
  }
  // IsWindow skips a chart whose window was already destroyed along with its dialog, and chart is
  // deleted in either case.
  for (GraphPanel*& chart : charts) {
    if (chart->GetHWND() != nullptr && IsWindow(chart->GetHWND())) DestroyWindow(chart->GetHWND());
    delete chart;
    chart = nullptr;
  }
  for (GraphDialog*& dialog : dialogs) {
    delete dialog;
    dialog = nullptr;
  }
  if (tabs->GetHWND() != nullptr && IsWindow(tabs->GetHWND())) DestroyWindow(tabs->GetHWND());
  delete tabs;
  tabs = nullptr;
  searchField = nullptr;
  searchDrop = nullptr;
  // The two strips go last, after searchField and searchDrop, which point into the tool bar, were
  // set to null.
  for (VoControl* strip : {static_cast<VoControl*>(headPanel), static_cast<VoControl*>(leftPanel)}) {
    if (strip->GetHWND() != nullptr && IsWindow(strip->GetHWND())) DestroyWindow(strip->GetHWND());
    delete strip;
  }
  headPanel = nullptr;
  leftPanel = nullptr;
}

void HomePanel::Show(HWND parent, int id) { ShowAs("HomePanel", parent, id); }

// dynamic_cast gives null when the status bar is a plain one, and SetStatusText falls back to the
// bar's caption in that case.
VoOperateStatusBar* HomePanel::GetWaitStatusBar() {
  if (apli == nullptr) return nullptr;
  return dynamic_cast<VoOperateStatusBar*>(apli->GetVoStatusBar());
}

// The tab control must exist before each dialog's title bar gets its handle as the exit window.
// Each chart gets the child id 100 + i, and only chart 0 stays visible, to match tab 0, which is
// selected last.
int HomePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPanelX::OnCreate(hwnd, wParam, lParam);
  hWnd = hwnd;
  // The dialogs are windows of their own on the desktop (owned by the program's window, so
  // they stay above it); they send their close and their drop on the strip here.
  HWND owner = GetAncestor(hwnd, GA_ROOT);
  for (GraphDialog* dialog : dialogs) {
    dialog->Show(owner, 0);
    ShowWindow(dialog->GetHWND(), SW_HIDE);
    dialog->SetBaseHWND(hwnd);
    dialog->SetListener(hwnd);
  }
  headPanel->Show(hwnd, 1);
  leftPanel->Show(hwnd, 1);
  tabs->Show(hwnd, 2);
  for (GraphDialog* dialog : dialogs) dialog->GetTitleBar()->SetExitHWND(tabs->GetHWND());
  for (int i = 0; i < 4; ++i) {
    charts[i]->Show(hwnd, 100 + i);
    charts[i]->SetListener(this);
    charts[i]->GetCanvas()->SetListener(this);
    if (i != 0) ShowWindow(charts[i]->GetHWND(), SW_HIDE);
  }
  tabs->SetSelectTab(periodTabs[0]);
  return 1;
}

// Each size is the client size less the fixed strips, clamped at 0 when the window is smaller. For
// example, with a client height of kHeadHeight - 10, the palette and the charts get a height of 0
// rather than -10. Only docked charts are placed; a floating chart keeps the place of its dialog.
int HomePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  int headWidth = r.right - kTabStripWidth, leftHeight = r.bottom - kHeadHeight;
  if (headPanel->GetHWND() != nullptr) headPanel->Move(0, 0, headWidth > 0 ? headWidth : 0, kHeadHeight, TRUE);
  if (leftPanel->GetHWND() != nullptr)
    leftPanel->Move(0, kHeadHeight, kLeftWidth, leftHeight > 0 ? leftHeight : 0, TRUE);
  if (tabs->GetHWND() != nullptr) tabs->Move(r.right - kTabStripWidth, kTabTop, kTabStripWidth, kTabHeight, TRUE);
  int chartWidth = r.right - kLeftWidth, chartHeight = r.bottom - kHeadHeight;
  if (chartWidth < 0) chartWidth = 0;
  if (chartHeight < 0) chartHeight = 0;
  for (int i = 0; i < 4; ++i) {
    if (IsDocked(i)) MoveWindow(charts[i]->GetHWND(), kLeftWidth, kHeadHeight, chartWidth, chartHeight, TRUE);
  }
  return 1;
}

// The screen rectangle of the tab strip is copied into each dialog's title bar whenever the panel
// moves, so that a title bar dropped on the strip is recognised in screen coordinates.
int HomePanel::OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPanelX::OnMove(hwnd, wParam, lParam);
  if (tabs->GetHWND() == nullptr) return 1;
  for (GraphDialog* dialog : dialogs) GetWindowRect(tabs->GetHWND(), dialog->GetTitleBar()->GetExitRc1());
  return 1;
}

// The window, command and lParam are ignored: any request simply reloads the chart data.
int HomePanel::RequestReload(HWND, int, LPARAM) {
  ReloadKeisenData();
  return 1;
}

int HomePanel::RequestReload2(HWND hwnd, int command, LPARAM lParam) { return RequestReload(hwnd, command, lParam); }

// Every command handled here is also sent on to the parent window, except kReferencesRenewed and
// kOpenFile, which return 0 before the forwarding.
int HomePanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  switch (command) {
    case chart_cmd::kObjectRelocated:
      // The canvas's notice after a move shares its number with the memo button. After a move
      // the charts keep the tool whose button is down, whichever it is, so that the palette
      // never shows a tool the charts have dropped.
      RecordCanvasChange(command, lParam);
      leftPanel->ChooseTool(command, charts, 4);
      break;
    case chart_cmd::kUserGraphRegister:
    case chart_cmd::kUserGraphDelete:
    case chart_cmd::kReloadRequest:
      RequestReload(hwnd, command, lParam);
      break;
    case chart_cmd::kObjectCreated:
    case chart_cmd::kObjectEdited:
    case chart_cmd::kObjectsHidden:
      RecordCanvasChange(command, lParam);
      break;
    case chart_cmd::kListObjectsEdited:
      RecordListChange(lParam);
      break;
    case chart_cmd::kReferencesRenewed:
      // The renewal tells each window that asked: the main panel hears of it only when it did.
      OnReferencesRenewed();
      return 0;
    case chart_cmd::kDataNotify:
      // A document's open or save result carries its outcome in HIWORD(wParam); every other data
      // notice passes only its code to OnDataNotify.
      if (lParam == chart_cmd::kDocumentOpened || lParam == chart_cmd::kDocumentSaved) {
        OnDocumentDone(static_cast<int>(lParam), HIWORD(wParam));
      } else {
        OnDataNotify(static_cast<int>(lParam));
      }
      break;
    case chart_cmd::kSaveAs:
      SaveAsChartFile(hwnd, command, nullptr);
      break;
    case chart_cmd::kSave:
      SaveChartFile(hwnd, command, nullptr);
      break;
    case chart_cmd::kUndo:
      // Undo and Redo each step the document's history first, then call MoveHistory, in that
      // order.
      document.Undo();
      MoveHistory();
      break;
    case chart_cmd::kRedo:
      document.Redo();
      MoveHistory();
      break;
    case chart_cmd::kOpenFile:
      // The open dialog is the workspace's alone: the main panel never hears of it.
      OpenChartFile(hwnd, command, nullptr);
      return 0;
    case chart_cmd::kSearch:
      SearchCode(hwnd, command, lParam);
      break;
    case chart_cmd::kUserData: {
      // The file is opened only when a current code exists and has a user CSV; OpenUserFile also
      // skips a path that is missing.
      CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
      if (code != nullptr && code->GetUserCsv()) OpenUserFile(code->GetUserCsvPath());
      break;
    }
    case chart_cmd::kTodayData:
      if (apli != nullptr && apli->GetTodayFileOn()) OpenUserFile(apli->GetTodayFilePath());
      break;
    case chart_cmd::kNewFile:
      NewChartFile(hwnd, command, nullptr);
      break;
    case vo_cmd::kTabChosen:
      ChangeKikan(hwnd, command, lParam);
      break;
    // A moved divider lays the panel out again by calling OnSize with the current client size,
    // just as a WM_SIZE would.
    case vo_cmd::kDividerMoved: {
      RECT r;
      GetClientRect(hwnd, &r);
      OnSize(hwnd, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
      break;
    }
    case vo_cmd::kTabDragged:
      UndockChart(hwnd, command, lParam);
      break;
    case vo_cmd::kTitleDropped:
      DockChart(hwnd, command, lParam);
      break;
    case vo_cmd::kEditTextChanged:
      FillSearchRows();
      break;
    case vo_cmd::kEditNavigation:
      // The drop-down is hidden and the focus taken from the edit before the search starts, so
      // that neither stays open over the result.
      if (searchDrop != nullptr && searchDrop->GetHWND() != nullptr) ShowWindow(searchDrop->GetHWND(), SW_HIDE);
      SetFocus(hwnd);
      SearchCode(hwnd, command, lParam);
      break;
    case chart_cmd::kChartDialogClosed:
      CloseChartDialog(hwnd, command, lParam);
      break;
    case chart_cmd::kProperty:
      // The property page is told the first tool button that is down, or null when none is down,
      // in lParam.
      if (toolPropertyPage != nullptr && toolPropertyPage->GetHWND() != nullptr)
        SendMessageA(toolPropertyPage->GetHWND(), WM_COMMAND, chart_cmd::kProperty,
                     reinterpret_cast<LPARAM>(leftPanel->GetSelectedTool()));
      break;
    case vo_cmd::kSelectOpening:
      // Only the recent-documents button darkens the area below the tool bar; any other drop-down
      // that opens is ignored here.
      if (lParam != 0 && lParam == reinterpret_cast<LPARAM>(headPanel->GetFileCombo())) ShowShadowBelowHead();
      break;
    case vo_cmd::kValueChanged:
      OnMenuChosen(HIWORD(wParam), lParam);
      break;
    default:
      // The drawing tools' buttons (the memo's shares its number with kObjectRelocated above).
      if (FindDrawingTool(command) != nullptr) leftPanel->ChooseTool(command, charts, 4);
      break;
  }
  // The window may be gone when an action ended the program's window.
  if (IsWindow(hwnd) && GetParent(hwnd) != nullptr) SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

void HomePanel::OpenUserFile(const char* path) {
  // A file that is not there is not handed to the shell, which would show its own error.
  if (path == nullptr || !VoPathExists(path)) return;
  VoShellOpenFile(hWnd, path);
}

// Covers the whole program window, unlike ShowShadowBelowHead, which leaves the tool bar
// uncovered.
void HomePanel::ShowShadow() {
  ShadowPanel* shadow = apli != nullptr ? apli->GetShadowPanel() : nullptr;
  if (shadow == nullptr || shadow->GetHWND() == nullptr) return;
  VoPlaceShadowOver(shadow, apli->GetApliHWND());
  shadow->ViewPanel(1);
}

// The text is kept in titleDocText, and the title bar is only told to repaint.
void HomePanel::SetTitleDocText(const char* text) {
  VoStrCopyTo(titleDocText, text);
  VoControl* title = apli != nullptr ? apli->GetTitleVar() : nullptr;
  if (title != nullptr && title->GetHWND() != nullptr) InvalidateRect(title->GetHWND(), nullptr, TRUE);
}

// The operate status bar shows the text as its progress comment; a plain bar shows it as its
// caption.
void HomePanel::SetStatusText(const char* text) {
  VoStatusBar* plain = apli != nullptr ? apli->GetVoStatusBar() : nullptr;
  if (plain == nullptr) return;
  VoOperateStatusBar* bar = GetWaitStatusBar();
  if (bar != nullptr) {
    bar->SetProgComment(const_cast<char*>(text));
  } else {
    plain->SetCaption(const_cast<char*>(text));
  }
  if (plain->GetHWND() != nullptr) InvalidateRect(plain->GetHWND(), nullptr, TRUE);
}

// ---- the tool bar's drop-downs and the controls that follow the code ----

void HomePanel::ShowShadowBelowHead() {
  // The shadow covers the panel's screen rectangle from its top plus kHeadHeight down to its
  // bottom. For example, a window from 100 to 700 with kHeadHeight 90 gives a shadow from 190 with
  // a height of 510. The height is 0 when the window is shorter than the head.
  ShadowPanel* shadow = apli != nullptr ? apli->GetShadowPanel() : nullptr;
  if (shadow == nullptr || shadow->GetHWND() == nullptr || hWnd == nullptr) return;
  RECT r;
  GetWindowRect(hWnd, &r);
  r.top += kHeadHeight;
  shadow->Move(r.left, r.top, r.right - r.left, r.bottom > r.top ? r.bottom - r.top : 0, TRUE);
  shadow->ViewPanel(1);
}

// On the save menu, any row other than the "save as" text means a plain save, and closing it
// without a choice does nothing. On the recent-documents button, closing without a choice still
// reaches HideShadow below.
void HomePanel::OnMenuChosen(int code, LPARAM element) {
  if (element == 0) return;
  if (element == reinterpret_cast<LPARAM>(headPanel->GetSaveMenuButton())) {
    if (code == vo_cmd::kClosedWithoutChoice) return;
    if (strcmp(headPanel->GetSaveMenu()->GetSelectStr(), "名前を付けて保存") == 0) {
      SaveAsChartFile(hWnd, chart_cmd::kSaveAs, nullptr);
    } else {
      SaveChartFile(hWnd, chart_cmd::kSave, nullptr);
    }
    return;
  }
  if (element != reinterpret_cast<LPARAM>(headPanel->GetFileCombo())) return;
  if (code != vo_cmd::kClosedWithoutChoice) {
    char path[260];
    VoStrCopy(path, sizeof(path), headPanel->GetRecentPopup()->GetSelectStr());
    // A refused open (a document thread still working, or unsaved steps kept) leaves nothing
    // to wait for.
    if (path[0] != 0 && MayDropUnsavedSteps(kDropUnsavedForOpenText) && OpenChartFilePath(path)) recentOpen = 1;
  }
  // While the chosen document opens, the reload that ends it takes the shadow away.
  if (!recentOpen) HideShadow();
}

// The drop-down is one row tall per recent file; for example, 5 files give 5 × kSearchRowHeight.
// With no recent files the button is disabled.
void HomePanel::UpdateRecentButton() {
  VoPanelSelectButtonElement* button = headPanel->GetFileCombo();
  int count = apli != nullptr ? apli->GetRecentChartFiles()->GetElmCount() : 0;
  button->SetComboPopHeight(count * kSearchRowHeight);
  button->isEnable(count > 0 ? 1 : 0);
  headPanel->Redraw();
}

// Unlike SetCodeControls, this also repaints both strips, so the change shows at once.
void HomePanel::EnableCodeControls(int on) {
  SetCodeControls(on);
  headPanel->Redraw();
  leftPanel->Redraw();
}

void HomePanel::SetCodeControls(int on) {
  headPanel->GetSearchEdit()->isEnable(on);
  headPanel->GetSaveButton()->isEnable(on);
  for (int command : kCodePaletteCommands) {
    VoPanelIconButtonElement* button = leftPanel->GetButton(command);
    if (button != nullptr) button->isEnable(on);
  }
}

// Bit i is set when the button for kCodePaletteCommands[i] exists and is enabled. The user-data
// button takes the next bit, and the today button the one after. For example, with three commands
// the user-data button is bit 3 (8) and the today button is bit 4 (16).
unsigned HomePanel::PaletteEnabled() {
  unsigned bits = 0, bit = 1;
  for (int command : kCodePaletteCommands) {
    VoPanelIconButtonElement* button = leftPanel->GetButton(command);
    if (button != nullptr && button->isEnable()) bits |= bit;
    bit <<= 1;
  }
  if (leftPanel->GetUserDataButton()->isEnable()) bits |= bit;
  if (leftPanel->GetTodayButton()->isEnable()) bits |= bit << 1;
  return bits;
}
