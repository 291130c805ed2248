// The B tab control: creation shows the tabs, the size handler lays the shown ones side by
// side from the tab start, and a tab's click command selects the tab and tells the parent.
#include "base/VoCompat.h"
#include "frame/VoTabControlB.h"
#include "base/VoScopeGuard.h"
#include "frame/VoTabFamily.h"
#include "window/VoWindowInstance.h"
#include "gdi/VoSharedResources.h"

namespace {
const int kDefaultTabStart = 5;
// Tabs take the client height less this: a control 24 pixels high gives tabs 21 pixels high.
const int kTabsShorterBy = 3;
char kDefaultCaption[] = "デフォルト";
}  // namespace

VoTabControlB::VoTabControlB(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      list(new VoTabBList()),
      borrowedList(0),
      selectTab(nullptr),
      prevSelectTab(nullptr),
      tabStartLeft(kDefaultTabStart),
      listener(nullptr) {
  votab::CreateDefaultTabs(list, kDefaultCaption);
  // The pen colour is the one Draw uses for both of its lines.
  penC->SetDefCr(GetGray2Cr());
}

VoTabControlB::~VoTabControlB() {
  if (!borrowedList) delete list;
}

void VoTabControlB::Show(HWND parent, int id) {
  // The id is kept in hMenu; the listener later receives it with each press and move.
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("votabcontrolb", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoTabControlB::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject selectPen(hdc, pen);
  MoveToEx(hdc, rect->left, rect->top, nullptr);
  LineTo(hdc, rect->right, rect->top);
  VoTabB* first = list->GetFirstTab();
  if (first) {
    // The line stands one pixel left of the first tab, from one row under its top to its bottom;
    // it follows the first tab even when that tab is hidden.
    MoveToEx(hdc, first->GetLeft() - 1, first->GetTop() + 1, nullptr);
    LineTo(hdc, first->GetLeft() - 1, first->GetTop() + first->GetHeight());
  }
}

int VoTabControlB::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Selects the first tab, also as the previous one, and shows every tab with kTabCommand, so its
  // clicks come back to OnCommand.
  votab::SelectFirstAndShow(list, hwnd, kTabCommand, selectTab, prevSelectTab);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

int VoTabControlB::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  // Each shown tab keeps its width and goes to the client top; the next starts at its right edge:
  // a start of 5 with widths of 70 gives 5, 75 and 145.
  votab::LayOutTabs(list, tabStartLeft, [&](VoTabB* t, int position) {
    t->Move(position, client.top, t->GetWidth(), client.bottom - kTabsShorterBy, TRUE);
    return t->GetLeft() + t->GetWidth();
  });
  return 1;
}

void VoTabControlB::ForgetReleasedTabs() { votab::ForgetReleasedTabs(list, selectTab, prevSelectTab); }

VoTabB* VoTabControlB::GetSelectTab() {
  ForgetReleasedTabs();
  return selectTab;
}

VoTabB* VoTabControlB::GetPrevSelectTab() {
  ForgetReleasedTabs();
  return prevSelectTab;
}

void VoTabControlB::SetSelectTab(VoTabB* tab) {
  if (!tab) return;
  ForgetReleasedTabs();
  // With false, when nothing was selected the previous tab stays as it was, for example null after
  // SetList.
  votab::Select(tab, false, selectTab, prevSelectTab);
}

int VoTabControlB::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Other commands, such as a movable tab's drag-off report, go to the parent unchanged.
  if (LOWORD(wParam) != kTabCommand) return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  // Returns 0 whether or not a tab of the list sent the command.
  votab::SelectAndTellParent(this, list, hwnd, lParam);
  return 0;
}

int VoTabControlB::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // A press on the surface not covered by tabs; the listener receives the control's id and window.
  return votab::PassToListener(listener, WM_LBUTTONDOWN, hMenu, hwnd);
}

int VoTabControlB::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  return votab::PassToListener(listener, WM_MOUSEMOVE, hMenu, hwnd);
}

VoTabB* VoTabControlB::GetPrevViewTab(VoTabB* tab) {
  if (!tab) return nullptr;
  VoTabB* shown = nullptr;
  // Walked from the front, so a tab of another list finds nothing instead of following
  // that list's links.
  for (VoTabB* t = list->GetFirstTab(); t; t = list->GetNextTab(t)) {
    // The last tab not hidden that was passed before reaching tab, or null when there is none.
    if (t == tab) return shown;
    if (!t->isHidden()) shown = t;
  }
  return nullptr;
}

void VoTabControlB::SetList(VoTabBList* newList) {
  // A null list or the list already in use changes nothing; otherwise the selection and the
  // previous tab are cleared.
  votab::AdoptList(newList, list, borrowedList, selectTab, prevSelectTab);
}
