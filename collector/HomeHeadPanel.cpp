// The collector home pane's tool bar.
#include "base/VoCompat.h"
#include "HomeHeadPanel.h"

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoSjis.h"
#include "base/VoShellFiles.h"
#include "base/VoTextArg.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "engine/CollectorCommands.h"
#include "engine/ReferenceImports.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorSettings.h"
#include "gdi/VoSharedResources.h"
#include "VoFCResource.h"
#include "CollectorPanelParts.h"
#include <cstdio>
#include <cstring>

using namespace collector_cmd;
using namespace collector_panel;

// ---- HomeHeadPanel ----

HomeHeadPanel::HomeHeadPanel(char* caption, int x, int y, int width, int height, CollectorApliElement* app)
    : VoCanpusPanelX(caption, x, y, width, height, app) {
  // Both lines are one-pixel strips in light grey, placed along the bottom and right edges by
  // OnSize.
  bottomLine = CreateVoPanelLineElement(VoTextArg(""), 0, 0, 0, 0);
  bottomLine->GetPenC()->SetDefCr(RGB(224, 224, 224));
  rightLine = CreateVoPanelLineElement(VoTextArg(""), 0, 0, 0, 0);
  rightLine->GetPenC()->SetDefCr(RGB(224, 224, 224));
  updateBt = AddButton("更新", kUpdate, GetKousin16Icon(), GetKousin16UenIcon());
  stopBt = AddButton("停止", kStop, GetBatsuIcon(), GetBatsuUenIcon());
  // The stop button starts disabled; MainPanel's LockControls enables it while an update runs and
  // UnlockControls disables it again.
  stopBt->isEnable(0);
  dayBt = AddButton("日別の更新", kDayUpdatePage, GetToolbarCarenderIcon(), GetToolbarCarenderDisIcon());
  csvBt = AddButton("CSVエクスポート", kCsvPage, GetSimpleFileIcon(), GetSimpleFileDisIcon());
  timerBt = AddButton("タイマー", kTimerPage, GetTimerIcon(), GetTimerDisIcon());
  logBt = AddButton("ログ", kLogPage, GetToolbarFileIcon(), GetToolbarFileDisIcon());
}

// Each button is 25 by 25 with a 16 by 16 icon; the selected state reuses the default icon, and
// the fourth argument goes to SetEnableIcon.
VoPanelIconButtonElement* HomeHeadPanel::AddButton(const char* caption, int command, HICON icon, HICON disabled) {
  VoPanelIconButtonElement* b = CreateVoPanelIconButtonElement(VoTextArg(caption), 0, 0, 25, 25);
  b->SetDefIcon(icon);
  b->SetDefIconWidth(16);
  b->SetDefIconHeight(16);
  b->SetEnableIcon(disabled);
  b->SetSelectIcon(icon);
  b->GetBackGroundC()->SetOverCr(RGB(238, 238, 238));
  b->GetBackGroundC()->SetSelectCr(RGB(211, 211, 211));
  // The command becomes the button's menu handle, so its click carries that id.
  b->SetHMenu((HMENU)(INT_PTR)command);
  // Every button joins the application's locked elements, the list that LockControls disables
  // whole before enabling only the stop button.
  static_cast<CollectorApliElement*>(GetApliElement())->GetLockedElements()->AddVoPanelControlWrapElement(b);
  return b;
}

void HomeHeadPanel::Show(HWND parent, int id) { ShowAs("HomeHeadPanel", parent, id); }

int HomeHeadPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, nullptr);
  return 1;
}

int HomeHeadPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  RECT c;
  GetClientRect(hwnd, &c);
  // The first size comes before the pane has one: nothing to lay out yet.
  if (c.right <= 0 || c.bottom <= 0) return 1;
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  // The lines hug the last row and column of the client area, so they follow every resize.
  bottomLine->Move(0, c.bottom - 1, c.right, 1, 0);
  rightLine->Move(c.right - 1, 0, 1, c.bottom, 0);
  // The left group is chained by right edges with gaps of 10, 20 and 20: update at 7 to 32, stop
  // 42 to 67, day 87 to 112, CSV 132 to 157.
  updateBt->Move(7, 6, 25, 25, 0);
  stopBt->Move(updateBt->GetRight() + 10, 6, 25, 25, 0);
  dayBt->Move(stopBt->GetRight() + 20, 6, 25, 25, 0);
  csvBt->Move(dayBt->GetRight() + 20, 6, 25, 25, 0);
  // The right pair is anchored to the right edge: with c.right 500, the timer sits at 420 to 445
  // and the log at 455 to 480.
  timerBt->Move(c.right - 80, 6, 25, 25, 0);
  logBt->Move(timerBt->GetRight() + 10, 6, 25, 25, 0);
  AdjustControl();
  return 1;
}

int HomeHeadPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base class sees every command first; its result is returned only for the scroll bar and
  // redraw ids, which stop here.
  int handled = VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  WORD id = LOWORD(wParam);
  if (id == vo_cmd::kVerticalBar || id == vo_cmd::kHorizontalBar || id == vo_cmd::kElementRedraw) return handled;
  // Any other command goes to the parent window with the same wParam and lParam; with no parent it
  // is dropped, and 1 is returned either way.
  if (GetParent(hwnd)) SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}
