// The B tab control: creation shows the tabs, the size handler lays the shown ones side by
// side from the tab start, and a tab's click command selects the tab and tells the parent.
#include "base/VoCompat.h"
#include "frame/VoTabControlB.h"
#include "base/VoScopeGuard.h"

namespace {
const int kDefaultTabs = 5;
const int kDefaultTabWidth = 70;
const int kDefaultTabStart = 5;
const int kTabsShorterBy = 3;
const COLORREF kControlPen = 0xE0E0E0;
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
  for (int i = 0; i < kDefaultTabs; ++i) {
    VoTabB* tab = list->CreateTab(kDefaultCaption);
    tab->SetLeft(i * kDefaultTabWidth);
    tab->SetWidth(kDefaultTabWidth);
  }
  penC->SetDefCr(kControlPen);
}

VoTabControlB::~VoTabControlB() {
  if (!borrowedList) delete list;
}

void VoTabControlB::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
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
    MoveToEx(hdc, first->GetLeft() - 1, first->GetTop() + 1, nullptr);
    LineTo(hdc, first->GetLeft() - 1, first->GetTop() + first->GetHeight());
  }
}

int VoTabControlB::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  list->ClearSelect();
  VoTabB* first = list->GetFirstTab();
  if (first) {
    first->isSelect(1);
    selectTab = first;
    prevSelectTab = first;
  }
  for (VoTabB* t = first; t; t = list->GetNextTab(t)) t->Show(hwnd, kTabCommand);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

int VoTabControlB::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  int position = tabStartLeft;
  for (VoTabB* t = list->GetFirstTab(); t; t = list->GetNextTab(t)) {
    HWND h = t->GetHWND();
    // A tab added after creation and not shown yet has no window to place.
    if (!h) continue;
    if (t->isHidden()) {
      ShowWindow(h, SW_HIDE);
      continue;
    }
    ShowWindow(h, SW_SHOW);
    t->Move(position, client.top, t->GetWidth(), client.bottom - kTabsShorterBy, TRUE);
    position = t->GetLeft() + t->GetWidth();
  }
  return 1;
}

void VoTabControlB::ForgetReleasedTabs() {
  // Only the addresses are compared: a released tab is never read.
  if (selectTab && !list->GetSearchElement(selectTab)) selectTab = nullptr;
  if (prevSelectTab && !list->GetSearchElement(prevSelectTab)) prevSelectTab = nullptr;
}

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
  if (selectTab) {
    selectTab->isSelect(0);
    prevSelectTab = selectTab;
  }
  selectTab = tab;
  tab->isSelect(1);
}

int VoTabControlB::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kTabCommand) return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  VoTabB* tab = list->GetTab((HWND)lParam);
  if (!tab) return 0;
  SetSelectTab(tab);
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(kTabCommand, 0), lParam);
  return 0;
}

int VoTabControlB::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  if (listener && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_LBUTTONDOWN, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

int VoTabControlB::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  if (listener && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_MOUSEMOVE, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

VoTabB* VoTabControlB::GetPrevViewTab(VoTabB* tab) {
  if (!tab) return nullptr;
  VoTabB* shown = nullptr;
  // Walked from the front, so a tab of another list finds nothing instead of following
  // that list's links.
  for (VoTabB* t = list->GetFirstTab(); t; t = list->GetNextTab(t)) {
    if (t == tab) return shown;
    if (!t->isHidden()) shown = t;
  }
  return nullptr;
}

void VoTabControlB::SetList(VoTabBList* newList) {
  if (!newList || newList == list) return;
  if (!borrowedList) delete list;
  list = newList;
  borrowedList = 1;
  selectTab = nullptr;
  prevSelectTab = nullptr;
}
