// The home workspace: its tabs and floating charts, its command dispatch and code search,
// the chart load's thread and notice.
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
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

namespace {

const char* const kPeriodCodes[4] = {"d", "w", "m", "y"};
const char* const kPeriodCaptions[4] = {"日足", "週足", "月足", "年足"};
const int kTabWidth = 50;
const int kTabStart = 10;
const int kTabTop = 10;
const int kTabHeight = 25;
const COLORREF kTabLineCr = RGB(224, 224, 224);
const COLORREF kTabHoverCr = RGB(228, 228, 228);
const int kDialogIcon = 0x6b;
// Where the title bar of a dialog that has just left the strip is held under the pointer.
const int kGrabLeft = 20;
const int kGrabTop = 10;

struct ReloadParam {
  HomePanel* home;
  CodeElm* code;
  int generation;
  VoOperateStatusBar* bar;  // not owned; null without a bar of that kind
};

}  // namespace

struct TodayKabukaPending {
  int generation;
  char today[16];
  TodayQuote quote;
};

namespace {

struct TodayParam {
  HomePanel* home;
  HANDLE cancel;
  int ask;  // 0: nothing to ask, only the notice
  std::string request;
  TodayKabukaPending answer;
};

}  // namespace

DWORD WINAPI TodayKabukaThread(LPVOID param) {
  TodayParam* p = static_cast<TodayParam*>(param);
  HomePanel* home = p->home;
  if (p->ask) {
    std::string reply = SendCommandToPipe(kDunmorrowPipeName, p->request, kTodayReplyWaitMs, p->cancel);
    if (WaitForSingleObject(p->cancel, 0) != WAIT_OBJECT_0 &&
        ParseTodayReply(reply, p->answer.today, &p->answer.quote)) {
      std::lock_guard<std::mutex> lock(home->todayLock);
      delete home->todayPending;
      home->todayPending = new TodayKabukaPending(p->answer);
    }
  }
  // Also when nothing changed: the panels redraw as they are.
  if (home->hWnd != nullptr) PostMessageA(home->hWnd, WM_COMMAND, chart_cmd::kDataNotify, chart_cmd::kTodayPrice);
  delete p;
  return 0;
}

DWORD WINAPI ReloadKeisenThread(LPVOID param) {
  ReloadParam* p = static_cast<ReloadParam*>(param);
  VoOperateStatusBar* bar = p->bar;
  // The wait picture runs while this thread works, cancelled or not: a newer reload joins
  // this thread before it sets the flag again, so the two never cross.
  if (bar != nullptr) bar->IsWaitThread(1);
  p->home->BuildAndPost(p->code, p->generation);
  if (bar != nullptr) {
    bar->IsWaitThread(0);
    if (bar->GetHWND() != nullptr) PostMessageA(bar->GetHWND(), WM_COMMAND, vo_cmd::kStatusBarRedraw, 0);
  }
  delete p;
  return 0;
}

HomePanel::HomePanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPanelX(caption, x, y, width, height),
      apli(apli),
      headPanel(new HomeHeadPanel(const_cast<char*>(""), 0, 0, 0, 90, apli)),
      leftPanel(new HomeLeftPanel(const_cast<char*>(""), 0, 0, 0, 90, apli)),
      searchField(nullptr),
      searchDrop(nullptr),
      tabs(new VoTabControlX(const_cast<char*>(""), 0, 0, 0, 0)),
      recentOpen(0),
      toolPropertyPage(nullptr),
      reloadThread(nullptr),
      generation(0),
      pending(nullptr),
      reloadCode(nullptr),
      todayThread(nullptr),
      todayCancel(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      todayPending(nullptr) {
  titleDocText[0] = 0;
  recordSavedPath = 0;
  SetSearchField(headPanel->GetSearchEdit(), headPanel->GetSearchPopup());
  // The period tabs: movable, so that a tab dragged off the strip takes its chart out.
  COLORREF back = backGroundC->GetDefCr();
  tabs->GetBackGroundC()->SetDefCr(back);
  tabs->GetPenC()->SetDefCr(kTabLineCr);
  VoTabXList* list = tabs->GetList();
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
  HICON icon = static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kDialogIcon), IMAGE_ICON, 24, 24, LR_SHARED));
  for (int i = 0; i < 4; ++i) {
    charts[i] = new GraphPanel(const_cast<char*>(kPeriodCaptions[i]), 0, 0, 0, 0, apli);
    GraphSettei* s = charts[i]->GetSettei();
    VoStrCopy(s->periodCode, sizeof(s->periodCode), kPeriodCodes[i]);
    if (apli != nullptr) apli->SetScaleAddress(i, &s->pitch, &s->vScale);
    dialogs[i] = new GraphDialog(const_cast<char*>(kPeriodCaptions[i]), 0, 0, 0, 0, apli);
    InitDialogControl(apli, dialogs[i], icon);
    yomikomiRects[i] = RECT{0, 0, 0, 0};
  }
}

HomePanel::~HomePanel() {
  // A document thread works on the code list and posts to this window: joined first.
  document.WaitThread();
  StopReload();
  StopTodayKabuka();
  EndYomikomiThreads();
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
  if (searchDrop != nullptr && searchDrop->GetStringList() == &searchRows) searchDrop->SetStringList(nullptr);
  if (searchField != nullptr) searchField->SetSansyoStringList(nullptr);
  // A floating chart's window goes with its dialog's; the objects are deleted after.
  for (GraphDialog*& dialog : dialogs) {
    dialog->SetControler(nullptr);
    if (dialog->GetHWND() != nullptr && IsWindow(dialog->GetHWND())) DestroyWindow(dialog->GetHWND());
  }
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
  for (VoControl* strip : {static_cast<VoControl*>(headPanel), static_cast<VoControl*>(leftPanel)}) {
    if (strip->GetHWND() != nullptr && IsWindow(strip->GetHWND())) DestroyWindow(strip->GetHWND());
    delete strip;
  }
  headPanel = nullptr;
  leftPanel = nullptr;
}

void HomePanel::Show(HWND parent, int id) { ShowAs("HomePanel", parent, id); }

VoOperateStatusBar* HomePanel::GetWaitStatusBar() {
  if (apli == nullptr) return nullptr;
  return dynamic_cast<VoOperateStatusBar*>(apli->GetVoStatusBar());
}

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

int HomePanel::OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPanelX::OnMove(hwnd, wParam, lParam);
  if (tabs->GetHWND() == nullptr) return 1;
  for (GraphDialog* dialog : dialogs) GetWindowRect(tabs->GetHWND(), dialog->GetTitleBar()->GetExitRc1());
  return 1;
}

int HomePanel::IsDocked(int period) {
  if (period < 0 || period > 3) return 0;
  HWND chart = charts[period]->GetHWND();
  return chart == nullptr || GetParent(chart) == hWnd;
}

int HomePanel::GetShownPeriod() {
  for (int i = 0; i < 4; ++i) {
    HWND chart = charts[i]->GetHWND();
    if (chart != nullptr && IsDocked(i) && (GetWindowLongA(chart, GWL_STYLE) & WS_VISIBLE)) return i;
  }
  return -1;
}

void HomePanel::ShowPeriod(int period) {
  if (period < 0 || period > 3 || !IsDocked(period) || periodTabs[period]->GetHWND() == nullptr) return;
  SelectTab(period);
  ChangeKikan(hWnd, vo_cmd::kTabChosen, reinterpret_cast<LPARAM>(periodTabs[period]->GetHWND()));
}

int HomePanel::PeriodOfTab(HWND hwnd) {
  for (int i = 0; i < 4; ++i) {
    if (hwnd != nullptr && periodTabs[i]->GetHWND() == hwnd) return i;
  }
  return -1;
}

int HomePanel::PeriodOfDialog(HWND hwnd) {
  for (int i = 0; i < 4; ++i) {
    if (hwnd != nullptr && dialogs[i]->GetHWND() == hwnd) return i;
  }
  return -1;
}

int HomePanel::PeriodOfTitleBar(HWND hwnd) {
  for (int i = 0; i < 4; ++i) {
    if (hwnd != nullptr && dialogs[i]->GetTitleBar()->GetHWND() == hwnd) return i;
  }
  return -1;
}

void HomePanel::LayOutTabs() {
  HWND strip = tabs->GetHWND();
  if (strip == nullptr) return;
  RECT r;
  GetClientRect(strip, &r);
  SendMessageA(strip, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
  InvalidateRect(strip, nullptr, TRUE);
}

void HomePanel::SelectTab(int period) {
  tabs->SetSelectTab(periodTabs[period]);
  for (VoTabX* tab : periodTabs) {
    if (tab->GetHWND() != nullptr) InvalidateRect(tab->GetHWND(), nullptr, TRUE);
  }
}

int HomePanel::ChangeKikan(HWND, int, LPARAM lParam) {
  int period = PeriodOfTab(reinterpret_cast<HWND>(lParam));
  if (period < 0 || !IsDocked(period)) return 0;
  for (int i = 0; i < 4; ++i) {
    if (i != period && IsDocked(i)) ShowWindow(charts[i]->GetHWND(), SW_HIDE);
  }
  GraphPlotAreaPanel* canvas = charts[period]->GetCanvas();
  canvas->Draw();
  if (canvas->GetHWND() != nullptr) InvalidateRect(canvas->GetHWND(), nullptr, FALSE);
  ShowWindow(charts[period]->GetHWND(), SW_SHOW);
  return 1;
}

int HomePanel::UndockChart(HWND, int, LPARAM lParam) {
  int period = PeriodOfTab(reinterpret_cast<HWND>(lParam));
  if (period < 0 || !IsDocked(period) || dialogs[period]->GetHWND() == nullptr) return 0;
  RECT tabRect;
  GetWindowRect(periodTabs[period]->GetHWND(), &tabRect);
  periodTabs[period]->isHidden(1);
  LayOutTabs();
  // The strip's choice is settled before the dialog takes the pointer: the drag that follows
  // may end on the strip, docking the chart and choosing its tab again.
  VoTabX* first = tabs->GetFirstShowTab();
  int firstPeriod = first != nullptr ? PeriodOfTab(first->GetHWND()) : -1;
  if (firstPeriod >= 0) {
    SelectTab(firstPeriod);
    ChangeKikan(hWnd, vo_cmd::kTabChosen, reinterpret_cast<LPARAM>(first->GetHWND()));
  }
  ShowInDialog(period, tabRect);
  return 1;
}

void HomePanel::ShowInDialog(int period, const RECT& at) {
  GraphDialog* dialog = dialogs[period];
  GraphPanel* chart = charts[period];
  HWND frame = dialog->GetHWND();
  dialog->SetControler(chart);
  SetParent(chart->GetHWND(), frame);
  ShowWindow(chart->GetHWND(), SW_SHOW);
  RECT home;
  GetWindowRect(hWnd, &home);
  SetWindowPos(frame, HWND_TOP, at.left, at.top, home.right - home.left, home.bottom - home.top, SWP_SHOWWINDOW);
  RECT client;
  GetClientRect(frame, &client);
  SendMessageA(frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  chart->GetCanvas()->Draw();
  InvalidateRect(frame, nullptr, TRUE);
  VoApplicationTitleBar* bar = dialog->GetTitleBar();
  GetWindowRect(tabs->GetHWND(), bar->GetExitRc1());
  bar->SetClickptLeftIndent(kGrabLeft);
  bar->SetClickptTopIndent(kGrabTop);
  // The user's drag of the tab goes on as a drag of the dialog; without the button held (a
  // command sent by the program) there is no drag to continue.
  if (GetKeyState(VK_LBUTTON) < 0 && bar->GetHWND() != nullptr)
    SendMessageA(bar->GetHWND(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(kGrabLeft, kGrabTop));
}

// The dialog goes on existing, hidden and empty, until the chart floats again.
int HomePanel::DockChart(HWND, int, LPARAM lParam) {
  int period = PeriodOfTitleBar(reinterpret_cast<HWND>(lParam));
  if (period < 0 || IsDocked(period)) return 0;
  for (int i = 0; i < 4; ++i) {
    if (i != period && IsDocked(i)) ShowWindow(charts[i]->GetHWND(), SW_HIDE);
  }
  GraphPanel* chart = charts[period];
  SetParent(chart->GetHWND(), hWnd);
  periodTabs[period]->isHidden(0);
  SelectTab(period);
  LayOutTabs();
  RECT r;
  GetClientRect(hWnd, &r);
  OnSize(hWnd, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
  ShowWindow(chart->GetHWND(), SW_SHOW);
  ShowWindow(dialogs[period]->GetHWND(), SW_HIDE);
  dialogs[period]->SetControler(nullptr);
  return 1;
}

int HomePanel::CloseChartDialog(HWND, int, LPARAM lParam) {
  int period = PeriodOfDialog(reinterpret_cast<HWND>(lParam));
  if (period < 0 || IsDocked(period)) return 0;
  GraphPanel* chart = charts[period];
  ShowWindow(chart->GetHWND(), SW_HIDE);
  SetParent(chart->GetHWND(), hWnd);
  periodTabs[period]->isHidden(0);
  // With no other chart docked the strip would otherwise show no chart at all.
  bool othersFloat = true;
  for (int i = 0; i < 4; ++i) {
    if (i != period && IsDocked(i)) othersFloat = false;
  }
  LayOutTabs();
  RECT r;
  GetClientRect(hWnd, &r);
  OnSize(hWnd, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
  if (othersFloat) ShowPeriod(period);
  ShowWindow(dialogs[period]->GetHWND(), SW_HIDE);
  dialogs[period]->SetControler(nullptr);
  return 1;
}

int HomePanel::RequestReload(HWND, int, LPARAM) {
  ReloadKeisenData();
  return 1;
}

int HomePanel::RequestReload2(HWND hwnd, int command, LPARAM lParam) { return RequestReload(hwnd, command, lParam); }

int HomePanel::PeriodOfCanvas(LPARAM canvas) {
  for (int i = 0; i < 4; ++i) {
    if (reinterpret_cast<LPARAM>(charts[i]->GetCanvas()) == canvas) return i;
  }
  return -1;
}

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
    case chart_cmd::kDataNotify:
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
      if (searchDrop != nullptr && searchDrop->GetHWND() != nullptr) ShowWindow(searchDrop->GetHWND(), SW_HIDE);
      SetFocus(hwnd);
      SearchCode(hwnd, command, lParam);
      break;
    case chart_cmd::kChartDialogClosed:
      CloseChartDialog(hwnd, command, lParam);
      break;
    case chart_cmd::kProperty:
      if (toolPropertyPage != nullptr && toolPropertyPage->GetHWND() != nullptr)
        SendMessageA(toolPropertyPage->GetHWND(), WM_COMMAND, chart_cmd::kProperty,
                     reinterpret_cast<LPARAM>(leftPanel->GetSelectedTool()));
      break;
    case vo_cmd::kSelectOpening:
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

int HomePanel::RecordCanvasChange(int command, LPARAM lParam) {
  int period = -1;
  for (int i = 0; i < 4; ++i) {
    if (reinterpret_cast<LPARAM>(charts[i]->GetCanvas()) == lParam) period = i;
  }
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  if (period < 0 || code == nullptr) return 0;
  GraphPlotAreaPanel* canvas = charts[period]->GetCanvas();
  std::vector<GraphDrawElement*> objects;
  if (command == chart_cmd::kObjectCreated && canvas->GetNewObject() != nullptr) {
    objects.push_back(canvas->GetNewObject());
  } else if ((command == chart_cmd::kObjectRelocated || command == chart_cmd::kObjectEdited) && canvas->GetHotObject() != nullptr) {
    objects.push_back(canvas->GetHotObject());
  } else if (command == chart_cmd::kObjectsHidden) {
    // One key press is one step, however many objects it deleted.
    GraphDrawList* list = canvas->GetGraphDrawList();
    for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e)) {
      if (!e->selected) continue;
      e->selected = 0;
      e->visible = 0;
      objects.push_back(e);
    }
  }
  if (objects.empty()) return 0;
  return document.RecordStep(kPeriodCodes[period], code->GetCode(), objects.data(), static_cast<int>(objects.size()));
}

int HomePanel::RecordListChange(LPARAM lParam) {
  int period = -1;
  for (int i = 0; i < 4; ++i) {
    if (reinterpret_cast<LPARAM>(charts[i]->GetCanvas()->GetGraphDrawList()) == lParam) period = i;
  }
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  if (period < 0 || code == nullptr) return 0;
  GraphDrawList* list = charts[period]->GetCanvas()->GetGraphDrawList();
  std::vector<GraphDrawElement*> objects;
  for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e)) {
    if (e->selected) objects.push_back(e);
  }
  if (objects.empty()) return 0;
  return document.RecordStep(kPeriodCodes[period], code->GetCode(), objects.data(), static_cast<int>(objects.size()));
}

namespace {

const char kChartFileFilter[] = "クイルマーケットファイル(*.qmkt)\0*.qmkt\0\0";
const char kSavedText[] = "保存しました";
const char kSaveFailedText[] = "保存できませんでした";
const char kOpenFailedText[] = "ファイルを開けませんでした";
const char kDocumentBusyText[] = "ファイルの読み書きが終わるまでお待ちください";

}  // namespace

void HomePanel::ShowShadow() {
  ShadowPanel* shadow = apli != nullptr ? apli->GetShadowPanel() : nullptr;
  if (shadow == nullptr || shadow->GetHWND() == nullptr) return;
  VoPlaceShadowOver(shadow, apli->GetApliHWND());
  shadow->ViewPanel(1);
}

void HomePanel::SetTitleDocText(const char* text) {
  VoStrCopyTo(titleDocText, text);
  VoControl* title = apli != nullptr ? apli->GetTitleVar() : nullptr;
  if (title != nullptr && title->GetHWND() != nullptr) InvalidateRect(title->GetHWND(), nullptr, TRUE);
}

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

int HomePanel::OpenChartFile(HWND, int, void*) {
  ShowShadow();
  char path[260] = "";
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = nullptr;
  ofn.lpstrFilter = kChartFileFilter;
  ofn.lpstrDefExt = ".qmkt";
  ofn.lpstrTitle = "クイルマーケットファイルを開きます。";
  ofn.lpstrInitialDir = document.GetDocFolder()[0] != 0 ? document.GetDocFolder() : nullptr;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof(path);
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
  // The shadow stays over the window until the reload that ends the opening hides it.
  if (!GetOpenFileNameA(&ofn) || !OpenChartFilePath(path)) HideShadow();
  return 1;
}

int HomePanel::OpenChartFilePath(const char* path) {
  if (path == nullptr || path[0] == 0 || strlen(path) >= sizeof(titleDocText)) return 0;
  if (document.IsThreadRunning()) {
    SetStatusText(kDocumentBusyText);
    return 0;
  }
  if (apli != nullptr) RecordRecentChartFile(apli->GetFileOpenHisDbPath(), path, apli->GetRecentChartFiles());
  UpdateRecentButton();
  SetTitleDocText(path);
  HWND target = hWnd;
  int started = document.StartOpenThread(path, apli != nullptr ? apli->GetCodeList() : nullptr, [target](int result) {
    PostMessageA(target, WM_COMMAND, MAKEWPARAM(chart_cmd::kDataNotify, result ? 1 : 0), chart_cmd::kDocumentOpened);
  });
  if (!started) {
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(kDocumentBusyText);
  }
  return started;
}

int HomePanel::OpenCommandLineChartFile(HWND, int, void*) {
  char path[260];
  ChartFileFromCommandLine(apli != nullptr ? apli->GetCommandLineText() : nullptr, path);
  if (path[0] != 0) OpenChartFilePath(path);
  return 1;
}

int HomePanel::StartSave(const char* path) {
  if (document.IsThreadRunning()) {
    SetStatusText(kDocumentBusyText);
    return 0;
  }
  SetTitleDocText(path != nullptr ? path : document.GetSavedPath());
  SetChartsBusy(1);
  StartYomikomiThreads();
  VoOperateStatusBar* bar = GetWaitStatusBar();
  if (bar != nullptr) bar->IsWaitThread(1);
  HWND target = hWnd;
  int started = document.StartSaveThread(path, apli != nullptr ? apli->GetCodeList() : nullptr, [target](int result) {
    PostMessageA(target, WM_COMMAND, MAKEWPARAM(chart_cmd::kDataNotify, result ? 1 : 0), chart_cmd::kDocumentSaved);
  });
  if (!started) {
    SetChartsBusy(0);
    EndYomikomiThreads();
    if (bar != nullptr) bar->IsWaitThread(0);
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(kDocumentBusyText);
  }
  return started;
}

int HomePanel::SaveChartFile(HWND hwnd, int command, void* list) {
  if (apli == nullptr || apli->GetCurrentCode() == nullptr) return 0;
  if (document.GetSavedPath()[0] == 0) return SaveAsChartFile(hwnd, command, list);
  StartSave(nullptr);
  return 1;
}

int HomePanel::SaveAsChartFile(HWND hwnd, int, void*) {
  if (apli == nullptr || apli->GetCurrentCode() == nullptr) return 0;
  char path[260];
  VoStrCopyTo(path, document.GetDocName());
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = hwnd;
  ofn.lpstrFilter = kChartFileFilter;
  ofn.lpstrDefExt = ".qmkt";
  ofn.lpstrTitle = "クイルマーケットファイルを保存します。";
  ofn.lpstrInitialDir = document.GetDocFolder()[0] != 0 ? document.GetDocFolder() : nullptr;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof(path);
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
  if (!GetSaveFileNameA(&ofn)) return 1;
  if (document.IsThreadRunning()) {
    SetStatusText(kDocumentBusyText);
    return 1;
  }
  // The document takes the new name, and the recent list the path, only when the save has
  // written the file: the list leaves out paths without a file.
  if (StartSave(path)) recordSavedPath = 1;
  return 1;
}

int HomePanel::NewChartFile(HWND, int, void*) {
  ShowShadow();
  int answer = MessageBoxA(nullptr, "現在の作業状態を初期化して新しいファイルを作成してもよろしいですか?",
                           "クイルマーケット", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
  if (answer == IDYES) {
    if (document.IsThreadRunning()) {
      SetStatusText(kDocumentBusyText);
    } else {
      document.WaitThread();
      document.SetUntitled(apli != nullptr ? apli->GetTempFolder() : "");
      document.InitChartFile(apli != nullptr ? apli->GetCodeList() : nullptr);
      document.ClearHistorySteps();
      SetTitleDocText("");
      ReloadKeisenData();
    }
  }
  HideShadow();
  return 1;
}

void HomePanel::OnDocumentDone(int what, int result) {
  document.WaitThread();
  if (what == chart_cmd::kDocumentSaved) {
    SetChartsBusy(0);
    EndYomikomiThreads();
    VoOperateStatusBar* bar = GetWaitStatusBar();
    if (bar != nullptr) bar->IsWaitThread(0);
    for (GraphPanel* chart : charts) {
      if (chart->GetCanvas()->GetHWND() != nullptr) InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
    }
    // A failed save keeps the document's previous name and says so; never the success text.
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(result ? kSavedText : kSaveFailedText);
    if (result && recordSavedPath && apli != nullptr)
      RecordRecentChartFile(apli->GetFileOpenHisDbPath(), document.GetSavedPath(), apli->GetRecentChartFiles());
    UpdateRecentButton();
    recordSavedPath = 0;
    return;
  }
  // A failed open kept the previous document with its steps (resetting them would let the
  // next change drop its undo history): the title names it again.
  if (!result) {
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(kOpenFailedText);
  }
  // An opened document brings its own favourites: the list of the old ones is switched off.
  headPanel->GetFavouriteListButton()->isSelect(0);
  headPanel->Redraw();
  ClearRecentOpenFlag();
  ReloadKeisenData();
}

void HomePanel::ReadGraphCtrlHistory() {
  GraphDrawList* lists[4];
  for (int i = 0; i < 4; ++i) {
    // The canvas lets go of every object it points at before the list is rebuilt.
    charts[i]->GetCanvas()->ResetEditState();
    lists[i] = charts[i]->GetCanvas()->GetGraphDrawList();
  }
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  document.ReadGraphCtrlHistory(code != nullptr ? code->GetCode() : nullptr, lists);
}

void HomePanel::MoveHistory() {
  ReadGraphCtrlHistory();
  for (GraphPanel* chart : charts) {
    chart->GetCanvas()->Draw();
    if (chart->GetCanvas()->GetHWND() != nullptr) InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
  }
}

void HomePanel::SetChartsBusy(int flag) {
  for (GraphPanel* chart : charts) chart->SetBusy(flag);
}

void HomePanel::BuildAndPost(CodeElm* code, int myGeneration) {
  KeisenLoadResult* result = new KeisenLoadResult();
  result->generation = myGeneration;
  int done = BuildKeisenLoad(apli, code, result, [this, myGeneration] { return generation.load() != myGeneration; });
  if (!done || generation.load() != myGeneration) {
    delete result;
    return;
  }
  {
    std::lock_guard<std::mutex> lock(pendingLock);
    delete pending;
    pending = result;
  }
  if (hWnd != nullptr) PostMessageA(hWnd, WM_COMMAND, chart_cmd::kDataNotify, chart_cmd::kLoaded);
}

void HomePanel::HideShadow() {
  if (apli != nullptr && apli->GetShadowPanel() != nullptr) apli->GetShadowPanel()->ViewPanel(0);
}

int HomePanel::ReadKeisenData() {
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  // Without a code there is nothing to load; the canvases show the start screen.
  if (code == nullptr) {
    if (apli != nullptr && apli->GetCodeList()->GetCount() > 0) {
      HideShadow();
    } else {
      EnableCodeControls(0);
    }
    return 0;
  }
  BuildAndPost(code, generation.load());
  return 0;
}

void HomePanel::StopReload() {
  if (reloadThread == nullptr) return;
  // The thread sees the new generation between its steps and ends without posting.
  ++generation;
  VoJoinThread(&reloadThread);
}

void HomePanel::WaitReload() { VoJoinThread(&reloadThread); }

void HomePanel::StopTodayKabuka() {
  if (todayThread == nullptr) return;
  SetEvent(todayCancel);
  VoJoinThread(&todayThread);
}

void HomePanel::WaitTodayKabuka() { VoJoinThread(&todayThread); }

void HomePanel::StartTodayKabuka() {
  StopTodayKabuka();
  if (todayCancel == nullptr) return;
  ResetEvent(todayCancel);
  {
    std::lock_guard<std::mutex> lock(todayLock);
    delete todayPending;
    todayPending = nullptr;
  }
  TodayParam* param = new TodayParam();
  param->home = this;
  param->cancel = todayCancel;
  param->answer.generation = generation.load();
  VoStrCopy(param->answer.today, sizeof(param->answer.today), getTodayDate().c_str());
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  param->ask = code != nullptr && apli->GetUseDunmorrowkaDayData() == 1 &&
               FindOpenTodayBar(charts[0]->GetSettei()->bars, param->answer.today) != nullptr;
  if (param->ask) param->request = std::string("TODAY ") + code->GetTicker();
  todayThread = CreateThread(nullptr, 0, TodayKabukaThread, param, 0, nullptr);
  if (todayThread == nullptr) delete param;
}

void HomePanel::TakeOverToday() {
  TodayKabukaPending* answer = nullptr;
  {
    std::lock_guard<std::mutex> lock(todayLock);
    std::swap(answer, todayPending);
  }
  if (answer == nullptr) return;
  // A quote asked for an earlier load belongs to other bars.
  if (answer->generation == generation.load()) {
    KeisenList* bars[4];
    GraphKeisanList* calculations[4];
    BunsekiGraphListList* series[4];
    for (int i = 0; i < 4; ++i) {
      GraphSettei* s = charts[i]->GetSettei();
      bars[i] = s->bars;
      calculations[i] = s->calculations;
      series[i] = s->series;
    }
    ApplyTodayQuote(bars, calculations, series, answer->today, answer->quote);
  }
  delete answer;
}

void HomePanel::ReloadKeisenData() {
  StopReload();
  StopTodayKabuka();
  int myGeneration = ++generation;
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  if (code == nullptr) {
    if (apli != nullptr && apli->GetCodeList()->GetCount() > 0) {
      HideShadow();
    } else {
      EnableCodeControls(0);
    }
    return;
  }
  SetChartsBusy(1);
  ReloadParam* param = new ReloadParam{this, code, myGeneration, GetWaitStatusBar()};
  reloadThread = CreateThread(nullptr, 0, ReloadKeisenThread, param, 0, nullptr);
  if (reloadThread == nullptr) {
    delete param;
    SetChartsBusy(0);
  }
}

void HomePanel::TakeOverLoad() {
  KeisenLoadResult* result = nullptr;
  {
    std::lock_guard<std::mutex> lock(pendingLock);
    std::swap(result, pending);
  }
  if (result == nullptr) return;
  if (result->generation != generation.load()) {
    delete result;
    return;
  }
  KeisenScale scales[4];
  ReadKeisenScales(apli->GetScaleDb(), result->code, scales);
  for (int i = 0; i < 4; ++i) {
    GraphSettei* s = charts[i]->GetSettei();
    charts[i]->GetCanvas()->ResetEditState();
    // The panel's lists go to the result, which deletes them with itself.
    std::swap(s->bars, result->periods[i].bars);
    std::swap(s->series, result->periods[i].series);
    std::swap(s->calculations, result->periods[i].calculations);
    charts[i]->SetScales(scales[i].pitch, scales[i].factor);
  }
  // The new code's objects at the current step.
  ReadGraphCtrlHistory();
  apli->SetMarketdayFileName(result->marketdayFileName);
  if (result->marketdayFilePath[0] != '\0') apli->SetMarketdayFilePath(result->marketdayFilePath);
  // The buttons that follow the code: those that need one (disabled while the code list was
  // empty, and never enabled again otherwise), its favourite flag, its own data file, today's
  // file.
  EnableCodeControls(1);
  headPanel->GetFavouriteAddButton()->isSelect(result->okini ? 1 : 0);
  leftPanel->GetUserDataButton()->isEnable(result->userCsvEnabled ? 1 : 0);
  leftPanel->GetTodayButton()->isEnable(result->todayFileEnabled ? 1 : 0);
  leftPanel->Redraw();
  delete result;
}

void HomePanel::OnDataNotify(int what) {
  switch (what) {
    case chart_cmd::kLoaded:
      TakeOverLoad();
      headPanel->Redraw();
      for (GraphPanel* chart : charts) {
        chart->InitIchimemoriList();
        chart->InitScroll();
      }
      SetChartsBusy(0);
      HideShadow();
      StartTodayKabuka();
      return;
    case chart_cmd::kTodayPrice:
      TakeOverToday();
      for (GraphPanel* chart : charts) {
        chart->GetCanvas()->Draw();
        InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
      }
      return;
    case chart_cmd::kYomikomiStart:
      RunYomikomi(1);
      return;
    case chart_cmd::kYomikomiEnd:
      RunYomikomi(0);
      return;
    case chart_cmd::kQuickRedraw:
      for (GraphPanel* chart : charts) {
        chart->GetCanvas()->DrawQuick();
        InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
      }
      return;
    default:
      return;
  }
}

// ---- code search ----

void HomePanel::SetSearchField(VoPanelSearchEditElement* field, VoComboPopup* drop) {
  if (searchField != nullptr) searchField->SetSansyoStringList(nullptr);
  searchField = field;
  searchDrop = drop;
  // The drop-down lists the workspace's suggestions, none until the search text changes.
  searchRows.Release();
  searchRows.initialize();
  if (searchField != nullptr) searchField->SetSansyoStringList(&searchRows);
  if (searchDrop != nullptr) searchDrop->SetStringList(&searchRows);
}

void HomePanel::GetSearchText(char* out, int size) {
  out[0] = 0;
  if (searchField == nullptr || size <= 0) return;
  VoStrCopy(out, static_cast<size_t>(size), searchField->GetCaption());
}

void HomePanel::FillSearchRows() {
  char text[kSearchTextSize];
  GetSearchText(text, sizeof(text));
  searchRows.Release();
  searchRows.initialize();
  if (text[0] != 0 && apli != nullptr) {
    CodeList found;
    SearchCodeList(apli->GetMasterCodeList(), text, &found);
    for (VoListXElement* e = found.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
      CodeElm* code = static_cast<CodeElm*>(e);
      char row[VoStringElement::kStrSize];
      // A long name is cut at a character, never inside one.
      VoStrCopy(row, sizeof(row), code->GetCode());
      VoStrAppend(row, sizeof(row), " ");
      VoStrAppend(row, sizeof(row), code->GetName());
      searchRows.CreateStringElm(row);
    }
  }
  if (searchDrop != nullptr) {
    searchDrop->SetStringList(&searchRows);
    searchDrop->SetStartRow(0);
    searchDrop->SetMovingRow(0);
  }
  SizeSearchDrop();
}

void HomePanel::SizeSearchDrop() {
  int rows = searchRows.GetElmCount();
  int height = rows * kSearchRowHeight;
  if (height > kSearchDropMax) height = kSearchDropMax;
  if (searchField != nullptr) {
    searchField->SetComboPopRowHeight(kSearchRowHeight);
    searchField->SetComboPopHeight(height);
  }
  if (searchDrop == nullptr) return;
  searchDrop->SetRowHeight(kSearchRowHeight);
  searchDrop->SetComboPopHeight(height);
  searchDrop->SetMaxHeight(height);
}

int HomePanel::SearchCode(HWND, int, LPARAM) {
  if (apli == nullptr) return 0;
  char text[kSearchTextSize];
  GetSearchText(text, sizeof(text));
  CodeList found;
  SearchCodeList(apli->GetCodeList(), text, &found);
  int count = found.GetCount();
  if (count == 0) {
    char message[kSearchTextSize + 32];
    VoStrCopy(message, sizeof(message), text);
    VoStrAppend(message, sizeof(message), "はみつかりません");
    SetStatusText(message);
    return 1;
  }
  if (count == 1) {
    CodeElm* code = apli->GetCodeList()->FindCode(static_cast<CodeElm*>(found.GetFirstElement())->GetCode());
    apli->ChangeCode(code);
    ReloadKeisenData();
    return 1;
  }
  // Several: the list the last text change made, opened under the field with the keys.
  SizeSearchDrop();
  if (searchDrop == nullptr || searchDrop->GetHWND() == nullptr || searchField == nullptr) return 1;
  HWND drop = searchDrop->GetHWND();
  POINT anchor = {searchField->GetLeft(), searchField->GetTop() + searchField->GetHeight()};
  if (searchField->GetHWND() != nullptr) ClientToScreen(searchField->GetHWND(), &anchor);
  searchDrop->SetListener(static_cast<VoPanelControlElement*>(searchField));
  searchDrop->SetStringList(&searchRows);
  searchDrop->SetComboPopWidth(searchField->GetWidth());
  searchDrop->SetComboPoint(anchor);
  searchDrop->SetUeSlideBl(0);
  ShowWindow(drop, SW_SHOW);
  SetTimer(drop, VoPopupControl::kSlideTimer, searchField->GetComboTime(), nullptr);
  SetFocus(drop);
  SendMessageA(drop, WM_KEYDOWN, VK_DOWN, 0);
  return 1;
}

void HomePanel::FoldSearchDrop() {
  if (searchDrop == nullptr || searchDrop->GetHWND() == nullptr) return;
  // A slide still under way would open it again.
  KillTimer(searchDrop->GetHWND(), VoPopupControl::kSlideTimer);
  POINT at = searchDrop->GetComboPoint();
  searchDrop->Move(at.x, at.y, searchDrop->GetComboPopWidth(), 0, 1);
}

int HomePanel::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (searchDrop == nullptr || searchDrop->GetHWND() == nullptr ||
      reinterpret_cast<HWND>(lParam) != searchDrop->GetHWND())
    return VoPanelX::OnLButtonUp(hwnd, wParam, lParam);
  // A row "code name": the field takes the name; a row without a blank empties it.
  char row[VoComboPopup::kSelStrSize];
  VoStrCopy(row, sizeof(row), searchDrop->GetSelStr());
  const char* blank = VoSjisFindChar(row, ' ');
  if (searchField != nullptr) searchField->SetCaption(const_cast<char*>(blank != nullptr ? blank + 1 : ""));
  FoldSearchDrop();
  SetFocus(hwnd);
  SearchCode(hwnd, chart_cmd::kSearch, 0);
  return 1;
}

int HomePanel::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The drop-down tells its listener with its own window as lParam.
  if (searchDrop != nullptr && searchDrop->GetHWND() != nullptr &&
      reinterpret_cast<HWND>(lParam) == searchDrop->GetHWND()) {
    FoldSearchDrop();
    return 1;
  }
  return VoPanelX::OnKillFocus(hwnd, wParam, lParam);
}

// ---- loading animations ----

void HomePanel::StartYomikomiThreads() {
  if (hWnd != nullptr && GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    PostMessageA(hWnd, WM_COMMAND, chart_cmd::kDataNotify, chart_cmd::kYomikomiStart);
    return;
  }
  RunYomikomi(1);
}

void HomePanel::EndYomikomiThreads() {
  if (hWnd != nullptr && IsWindow(hWnd) && GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    PostMessageA(hWnd, WM_COMMAND, chart_cmd::kDataNotify, chart_cmd::kYomikomiEnd);
    return;
  }
  RunYomikomi(0);
}

void HomePanel::RunYomikomi(int on) {
  if (apli == nullptr) return;
  for (int i = 0; i < 4; ++i) {
    VoYomikomiPopupX2* popup = apli->GetChartYomikomiPopup(i);
    if (popup == nullptr) continue;
    if (!on) {
      popup->Isthread(0);
      continue;
    }
    HWND chart = charts[i]->GetHWND();
    RECT& r = yomikomiRects[i];
    r = RECT{0, 0, 0, 0};
    bool shown = chart != nullptr && (GetWindowLongA(chart, GWL_STYLE) & WS_VISIBLE);
    if (shown && !IsDocked(i)) {
      GetWindowRect(dialogs[i]->GetHWND(), &r);
    } else if (shown) {
      HWND main = apli->GetApliHWND() != nullptr ? apli->GetApliHWND() : GetAncestor(hWnd, GA_ROOT);
      if (main != nullptr) GetWindowRect(main, &r);
    }
    if (popup->GetHWND() == nullptr && hWnd != nullptr) popup->Show(GetAncestor(hWnd, GA_ROOT), 0);
    popup->SetAwrc(&r);
    popup->Isthread(1);
    popup->RunThread(0);
  }
}

// ---- the tool bar's drop-downs and the controls that follow the code ----

void HomePanel::ShowShadowBelowHead() {
  ShadowPanel* shadow = apli != nullptr ? apli->GetShadowPanel() : nullptr;
  if (shadow == nullptr || shadow->GetHWND() == nullptr || hWnd == nullptr) return;
  RECT r;
  GetWindowRect(hWnd, &r);
  r.top += kHeadHeight;
  shadow->Move(r.left, r.top, r.right - r.left, r.bottom > r.top ? r.bottom - r.top : 0, TRUE);
  shadow->ViewPanel(1);
}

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
    // A refused open (a document thread still working) leaves nothing to wait for.
    if (path[0] != 0 && OpenChartFilePath(path)) recentOpen = 1;
  }
  // While the chosen document opens, the reload that ends it takes the shadow away.
  if (!recentOpen) HideShadow();
}

void HomePanel::UpdateRecentButton() {
  VoPanelSelectButtonElement* button = headPanel->GetFileCombo();
  int count = apli != nullptr ? apli->GetRecentChartFiles()->GetElmCount() : 0;
  button->SetComboPopHeight(count * kSearchRowHeight);
  button->isEnable(count > 0 ? 1 : 0);
  headPanel->Redraw();
}

void HomePanel::EnableCodeControls(int on) {
  headPanel->GetSearchEdit()->isEnable(on);
  headPanel->GetSaveButton()->isEnable(on);
  const int commands[] = {chart_cmd::kUndo, chart_cmd::kRedo, 110, 111, 112, 114, 115};
  for (int command : commands) {
    VoPanelIconButtonElement* button = leftPanel->GetButton(command);
    if (button != nullptr) button->isEnable(on);
  }
  headPanel->Redraw();
  leftPanel->Redraw();
}
