// The main panel's tabs and side pages: the title bar's tab choice with its unsaved-edit
// questions, the side dialog's slide in and out at the main window's right edge (and the update
// notice's, on the same timers' message), and the print dialog laid over the main window.
#include "base/VoCompat.h"
#include "shell/MainPanel.h"
#include "shell/MainPanelInternal.h"

#include <cstdio>

#include "VoSetteiPanel.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPropertyDialog.h"
#include "frame/ShadowPanel.h"
#include "frame/VoDividerPanel.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/HomePanel.h"
#include "input/VoApliPopup.h"
#include "shell/import/CsvyomikomiPanel.h"
#include "shell/import/DataTorikomi.h"
#include "shell/print/DataPrintDialog.h"
#include "shell/print/GraphPrintPanel.h"
#include "text/VoDate.h"
#include "window/VoWindowPlace.h"
#include "workspace/ChartApliElement.h"

using namespace chart_cmd;

namespace {
// The side dialog slides on the panel's timers: in at its own pace, out at the slides' pace.
VoSideSlideTimers SideTimers(HWND hwnd) {
  // The side dialog's slide in ticks at kSideInTickMs, and its slide out at kSlideTickMs, the same
  // pace the notice uses after its stay. Every open, close and tick builds these timers the same
  // way, so the ids and paces always match.
  return {hwnd, kSideInTimer, main_panel::kSideInTickMs, kSideOutTimer, main_panel::kSlideTickMs};
}
}  // namespace

// Makes `tab` the selected tab again and repaints both tabs, so that the tab just clicked no
// longer looks chosen. It does nothing without a tab control or a target tab.
void MainPanel::ReselectTab(VoTabX* clicked, VoTabX* tab) {
  if (!tabControl || !tab) return;
  tabControl->SetSelectTab(tab);
  if (clicked && clicked->GetHWND()) InvalidateRect(clicked->GetHWND(), nullptr, TRUE);
  if (tab->GetHWND()) InvalidateRect(tab->GetHWND(), nullptr, TRUE);
}

int MainPanel::ChangeTab(HWND, WPARAM, LPARAM tabWindow) {
  if (!tabControl) return 1;
  VoTabX* tab = tabControl->GetList()->GetTab((HWND)tabWindow);
  if (!tab) return 1;
  // Told apart by their row of the title bar's tab table; the caption is only shown.
  const int row = tabControl->GetList()->GetIndexElementId(tab) - 1;
  // Help opens its menu and returns before any panel is hidden, so the page shown stays as it was.
  if (row == kTabHelp) {
    OpenHelpMenu(tab);
    return 1;
  }
  // If the side dialog is open and will not close, the click is undone and the previously selected
  // tab is selected again.
  if (VoSideDialogOpen(propertyDialog) && !CloseSidePanel()) {
    ReselectTab(tab, tabControl->GetPrevSelectTab());
    return 1;
  }
  // Leaving Settei while its shown page has unsaved edits asks first. Declining keeps Settei
  // selected and shows the same panels.
  if (VoControlVisible(setteiPanel) && row != kTabSettei) {
    VoSetteiPanelElement* shown = setteiPanel->GetSetteiRightPanel()->GetVoSetteiPanelElement();
    if (shown && shown->IsUpdate()) {
      char caption[300];
      snprintf(caption, sizeof(caption), "設定 %s", shown->GetCaption());
      if (!VoAskLeaveUnsaved(hWnd, caption)) {
        ReselectTab(tab, static_cast<VoTabX*>(tabControl->GetList()->GetIndexElement(kTabSettei + 1)));
        return 1;
      }
    }
  }
  // The import panel's CSV layout is saved whenever the user leaves that tab.
  if (VoControlVisible(dataTorikomi) && row != kTabImport) {
    dataTorikomi->GetCsvyomikomiPanel()->SaveLayout();
  }
  // All four panels are hidden first, then only the chosen one is shown. A row other than these
  // four leaves all of them hidden.
  VoShowControl(homePanel, false);
  VoShowControl(printPanel, false);
  VoShowControl(setteiPanel, false);
  VoShowControl(dataTorikomi, false);
  if (row == kTabPrint) {
    VoShowControl(printPanel, true);
    printPanel->InitPanel();
  } else if (row == kTabHome) {
    // Each chart that has a window is redrawn before the home panel is shown, so changes made
    // while it was hidden appear at once.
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
  // Returns 1 even when nothing opens, which happens without a page or a dialog window. Without a
  // main window, the host rectangle stays zero and no shadow panel is passed.
  if (!page || !propertyDialog->GetHWND()) return 1;
  RECT host = {};
  if (hWnd) GetWindowRect(hWnd, &host);
  VoOpenSideDialog(propertyDialog, page, 0, hWnd ? apli->GetShadowPanel() : nullptr, host,
                   statusBar ? statusBar->GetHeight() : 0, SideTimers(hWnd));
  return 1;
}

int MainPanel::CloseSidePanel() {
  // Returns 0 when the close is declined. ChangeTab takes that as a reason to keep the previous
  // tab.
  return VoCloseSideDialog(propertyDialog, apli->GetShadowPanel(), SideTimers(hWnd), hWnd) ? 1 : 0;
}

int MainPanel::AdjustSidePage() {
  // Only a page built on VoCanpusPanelX has its controls adjusted. Any other page is left alone,
  // and the result is 1 either way.
  VoCanpusPanelX* form = dynamic_cast<VoCanpusPanelX*>(propertyDialog->GetPropertyPanel());
  if (form) form->AdjustControl();
  return 1;
}

void MainPanel::DockSideDialog(BOOL repaint, int lowered) {
  if (!hWnd || !propertyDialog->GetHWND()) return;
  RECT w;
  GetWindowRect(hWnd, &w);
  // `lowered` moves the dialog down. OnTimer passes the tab strip's height while the dialog is
  // closing, and 0 otherwise.
  const VoSideDock dock =
      VoDockAtRightEdge(w, propertyDialog->GetWidth(), lowered, statusBar ? statusBar->GetHeight() : 0, false);
  MoveWindow(propertyDialog->GetHWND(), dock.side.x, dock.side.y, dock.side.width, dock.side.height, repaint);
  ShadowPanel* shadow = apli->GetShadowPanel();
  // The shadow follows the dialog only while it is visible.
  if (VoControlVisible(shadow)) {
    MoveWindow(shadow->GetHWND(), dock.shadow.x, dock.shadow.y, dock.shadow.width, dock.shadow.height, repaint);
  }
}

void MainPanel::OpenPrintDialog() {
  HWND main = MainWindow();
  if (!main || !printDialog->GetHWND()) return;
  RECT w;
  GetWindowRect(main, &w);
  int width = w.right - w.left, height = w.bottom - w.top;
  // The options take their own width at the right; the preview the rest.
  DataPropertyPanel* options = printDialog->GetDataPropertyPanel();
  if (VoVerticalDivider2* divider = printDialog->GetVertDivider()) {
    // The divider is placed so the options keep their view width plus 20 pixels at the right. The
    // preview gets the rest of the main window's width.
    divider->GetDivider()->SetLeft(width - options->GetViewWidth() - 20);
    if (divider->GetHWND()) divider->OnSize(divider->GetHWND(), 0, 0);
  }
  // The dialog has the main window's size, offset 30 pixels right and down.
  MoveWindow(printDialog->GetHWND(), w.left + 30, w.top + 30, width, height, TRUE);
  // The paper's time is set before InitPanel, so the preview built there shows the moment of
  // opening.
  printDialog->GetDataPrintPanel()->GetDataPrintPaper()->SetTime(GetNowTime());
  printDialog->GetDataPrintPanel()->InitPanel();
  printDialog->ViewDialog();
  DataPrintPanel* preview = printDialog->GetDataPrintPanel();
  // The preview is laid out again after ViewDialog, once its window has a size.
  if (preview->GetHWND()) {
    preview->OnSize(preview->GetHWND(), 0, 0);
    InvalidateRect(preview->GetHWND(), nullptr, TRUE);
  }
}

int MainPanel::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  // The slide out runs below the tab strip.
  auto place = [this](BOOL repaint, bool closing) {
    DockSideDialog(repaint, closing && tabControl ? tabControl->GetHeight() : 0);
  };
  // The side dialog's timers are handled first. Only ticks that this call does not take fall
  // through to the notice.
  if (VoSideDialogSlideTick(propertyDialog, SideTimers(hwnd), wParam, place)) return 1;
  switch (wParam) {
    case kNoticeSlideInTimer: {
      HWND popup = noticePopup->GetHWND();
      if (!popup) {
        KillTimer(hwnd, kNoticeSlideInTimer);
        return 1;
      }
      int w = noticePopup->GetWidth();
      // Each tick closes half the remaining gap, using integer halving. For a slide width of 300:
      // 0, 150, 225, 262, 281, 290, 295, 297, 298, then 299 ends the slide. The -2 stops it before
      // a one-pixel gap, where halving would add nothing.
      w += (main_panel::kNoticeSlideWidth - w) / 2;
      if (w <= main_panel::kNoticeSlideWidth - 2) {
        MoveWindow(popup, workArea.right - w, workArea.bottom - main_panel::kNoticeMargin - main_panel::kNoticeHeight,
                   w, main_panel::kNoticeHeight, FALSE);
        noticePopup->SetWidth(w);
        if (!IsWindowVisible(popup)) ShowWindow(popup, SW_SHOWNOACTIVATE);
        return 1;
      }
      // The last step places the notice at its full width and margin and repaints. It then waits
      // kNoticeStayMs before sliding out.
      MoveWindow(popup, workArea.right - main_panel::kNoticeWidth - main_panel::kNoticeMargin,
                 workArea.bottom - main_panel::kNoticeHeight - main_panel::kNoticeMargin, main_panel::kNoticeWidth,
                 main_panel::kNoticeHeight, TRUE);
      KillTimer(hwnd, kNoticeSlideInTimer);
      noticePopup->SetAccordWidth(1);
      SetTimer(hwnd, kNoticeSlideOutTimer, main_panel::kNoticeStayMs, nullptr);
      return 1;
    }
    case kNoticeSlideOutTimer: {
      HWND popup = noticePopup->GetHWND();
      // After the stay the slide goes on at the slide's pace.
      SetTimer(hwnd, kNoticeSlideOutTimer, main_panel::kSlideTickMs, nullptr);
      // The width halves on each tick, keeping the right edge fixed at the margin. It stops once
      // the width falls below the accord width plus 2; with an accord width of 1, 300 goes 150,
      // 75, 37, 18, 9, 4, then 2 closes the notice.
      int w = popup ? noticePopup->GetWidth() / 2 : 0;
      if (popup && w >= noticePopup->GetAccordWidth() + 2) {
        RECT r;
        GetWindowRect(popup, &r);
        MoveWindow(popup, workArea.right - main_panel::kNoticeMargin - w, r.top, w, r.bottom - r.top, TRUE);
        noticePopup->SetWidth(w);
        return 1;
      }
      KillTimer(hwnd, kNoticeSlideOutTimer);
      if (VoControlVisible(noticePopup)) OnSysCommand(hwnd, SC_CLOSE, (LPARAM)noticePopup);
      return 1;
    }
    default:
      return 1;
  }
}
