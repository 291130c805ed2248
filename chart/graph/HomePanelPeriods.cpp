// The home workspace's periods: the tab strip, and charts floated out in dialogs and docked back.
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

// A chart counts as docked while its window is a child of this panel, or while it has no window
// yet; a period outside 0 to 3 gives 0, so a stray index is never treated as docked.
int HomePanel::IsDocked(int period) {
  if (period < 0 || period > 3) return 0;
  HWND chart = charts[period]->GetHWND();
  return chart == nullptr || GetParent(chart) == hWnd;
}

// Returns the lowest period whose chart is docked and visible, or -1 when every chart floats or
// none is shown.
int HomePanel::GetShownPeriod() {
  for (int i = 0; i < 4; ++i) {
    HWND chart = charts[i]->GetHWND();
    if (chart != nullptr && IsDocked(i) && (GetWindowLongA(chart, GWL_STYLE) & WS_VISIBLE)) return i;
  }
  return -1;
}

// Does nothing for a floating chart or a tab without a window; otherwise it selects the tab and
// takes the same path as a click, passing the tab's window because ChangeKikan finds the period
// from it.
void HomePanel::ShowPeriod(int period) {
  if (period < 0 || period > 3 || !IsDocked(period) || periodTabs[period]->GetHWND() == nullptr) return;
  SelectTab(period);
  ChangeKikan(hWnd, vo_cmd::kTabChosen, reinterpret_cast<LPARAM>(periodTabs[period]->GetHWND()));
}

// A null window matches no period, even when a tab has no window yet.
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
  // Hiding or showing a tab changes nothing until the strip gets a WM_SIZE at its current client
  // size, which lays the remaining tabs out again.
  HWND strip = tabs->GetHWND();
  if (strip == nullptr) return;
  RECT r;
  GetClientRect(strip, &r);
  SendMessageA(strip, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
  InvalidateRect(strip, nullptr, TRUE);
}

void HomePanel::SelectTab(int period) {
  tabs->SetSelectTab(periodTabs[period]);
  // Every tab is repainted so that both the old and the new selection redraw.
  for (VoTabX* tab : periodTabs) {
    if (tab->GetHWND() != nullptr) InvalidateRect(tab->GetHWND(), nullptr, TRUE);
  }
}

int HomePanel::ChangeKikan(HWND, int, LPARAM lParam) {
  // Returns 0 for an unknown tab or a floating chart; only the docked charts are hidden, so charts
  // in their dialogs stay on screen.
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
  // The tab's screen rectangle is read before the tab is hidden: the dialog opens at that spot,
  // over where the tab was.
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
  // The dialog takes the chart as its child and gets the home panel's whole window size, placed at
  // the given corner.
  dialog->SetControler(chart);
  SetParent(chart->GetHWND(), frame);
  ShowWindow(chart->GetHWND(), SW_SHOW);
  RECT home;
  GetWindowRect(hWnd, &home);
  SetWindowPos(frame, HWND_TOP, at.left, at.top, home.right - home.left, home.bottom - home.top, SWP_SHOWWINDOW);
  RECT client;
  GetClientRect(frame, &client);
  // The WM_SIZE at the new client size lays the chart out inside the dialog before the canvas
  // draws.
  SendMessageA(frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  chart->GetCanvas()->Draw();
  InvalidateRect(frame, nullptr, TRUE);
  VoApplicationTitleBar* bar = dialog->GetTitleBar();
  // The title bar is given the strip's screen rectangle and the grab point; DockChart later finds
  // the period from this title bar's window.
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
  // Returns 0 unless the title bar belongs to a floating chart; the other docked charts are hidden
  // because the returning chart becomes the shown one.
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
  // OnSize fits the reparented chart into the panel after the strip has its tab back.
  OnSize(hWnd, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
  ShowWindow(chart->GetHWND(), SW_SHOW);
  ShowWindow(dialogs[period]->GetHWND(), SW_HIDE);
  // The dialog is hidden before it lets go of the chart, and stays so until the next undock.
  dialogs[period]->SetControler(nullptr);
  return 1;
}

int HomePanel::CloseChartDialog(HWND, int, LPARAM lParam) {
  int period = PeriodOfDialog(reinterpret_cast<HWND>(lParam));
  if (period < 0 || IsDocked(period)) return 0;
  GraphPanel* chart = charts[period];
  // The chart is hidden before it is reparented so that it does not appear in the panel while
  // another period is chosen.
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
  // ShowPeriod checks IsDocked, which holds only after the SetParent above; with another chart
  // docked, the shown one stays and this chart waits behind its tab.
  if (othersFloat) ShowPeriod(period);
  ShowWindow(dialogs[period]->GetHWND(), SW_HIDE);
  dialogs[period]->SetControler(nullptr);
  return 1;
}

// The canvas arrives as a pointer carried in the LPARAM, compared with each chart's canvas.
int HomePanel::PeriodOfCanvas(LPARAM canvas) {
  for (int i = 0; i < 4; ++i) {
    if (reinterpret_cast<LPARAM>(charts[i]->GetCanvas()) == canvas) return i;
  }
  return -1;
}
