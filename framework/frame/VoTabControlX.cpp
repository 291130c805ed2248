// The tab control: creation shows the tabs, the size handler lays them out one after the
// other from the tab start (hidden tabs leave no gap), and a tab's click command selects the
// tab and reports the choice.
#include "base/VoCompat.h"
#include "frame/VoTabControlX.h"
#include "base/VoScopeGuard.h"

namespace {
const int kDefaultTabs = 5;
const int kDefaultTabWidth = 70;
const COLORREF kControlPen = 0xE0E0E0;
char kDefaultCaption[] = "デフォルト";
}  // namespace

VoTabControlX::VoTabControlX(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      list(new VoTabXList()),
      borrowedList(0),
      selectTab(nullptr),
      prevSelectTab(nullptr),
      tabStart(0),
      listener(nullptr),
      tabSelectListener(nullptr),
      vertical(0) {
  for (int i = 0; i < kDefaultTabs; ++i) {
    VoTabX* tab = list->CreateTab(kDefaultCaption);
    tab->SetLeft(i * kDefaultTabWidth);
    tab->SetWidth(kDefaultTabWidth);
  }
  penC->SetDefCr(kControlPen);
}

VoTabControlX::~VoTabControlX() {
  if (!borrowedList) delete list;
}

void VoTabControlX::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
  hWnd = CreateVoControlWindow("votabcontrolx", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoTabControlX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject selectPen(hdc, pen);
  MoveToEx(hdc, rect->left, rect->bottom - 1, nullptr);
  LineTo(hdc, rect->right, rect->bottom - 1);
}

int VoTabControlX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  list->ClearSelect();
  VoTabX* first = list->GetFirstTab();
  if (first) {
    first->isSelect(1);
    selectTab = first;
    prevSelectTab = first;
  }
  // Hidden tabs get their window too; the layout hides it again.
  for (VoTabX* t = first; t; t = list->GetNextTab(t)) t->Show(hwnd, kTabCommand);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

int VoTabControlX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  int position = tabStart;
  for (VoTabX* t = list->GetFirstTab(); t; t = list->GetNextTab(t)) {
    HWND h = t->GetHWND();
    // A tab added after creation and not shown yet has no window to place.
    if (!h) continue;
    if (t->isHidden()) {
      ShowWindow(h, SW_HIDE);
      continue;
    }
    ShowWindow(h, SW_SHOW);
    if (vertical) {
      t->Move(t->GetLeft(), position, t->GetWidth(), t->GetHeight(), TRUE);
      position = t->GetTop() + t->GetHeight();
    } else {
      t->Move(position, t->GetTop(), t->GetWidth(), client.bottom - t->GetTop(), TRUE);
      position = t->GetLeft() + t->GetWidth();
    }
  }
  return 1;
}

void VoTabControlX::ForgetReleasedTabs() {
  // Only the addresses are compared: a released tab is never read.
  if (selectTab && !list->GetSearchElement(selectTab)) selectTab = nullptr;
  if (prevSelectTab && !list->GetSearchElement(prevSelectTab)) prevSelectTab = nullptr;
}

VoTabX* VoTabControlX::GetSelectTab() {
  ForgetReleasedTabs();
  return selectTab;
}

VoTabX* VoTabControlX::GetPrevSelectTab() {
  ForgetReleasedTabs();
  return prevSelectTab;
}

void VoTabControlX::SetSelectTab(VoTabX* tab) {
  if (!tab) return;
  ForgetReleasedTabs();
  if (selectTab) {
    selectTab->isSelect(0);
    prevSelectTab = selectTab;
  } else {
    prevSelectTab = tab;
  }
  selectTab = tab;
  tab->isSelect(1);
}

int VoTabControlX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kTabCommand) return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  VoTabX* tab = list->GetTab((HWND)lParam);
  if (!tab) return 0;
  SetSelectTab(tab);
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(kTabCommand, 0), lParam);
  // The parent may have destroyed the control, and this object with it, in its handler.
  if (!IsWindow(hwnd)) return 0;
  if (tabSelectListener && tabSelectListener->GetHWND())
    SendMessageA(tabSelectListener->GetHWND(), WM_COMMAND, MAKEWPARAM(kTabCommand, 0), lParam);
  return 0;
}

int VoTabControlX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  if (listener && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_LBUTTONDOWN, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

int VoTabControlX::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  if (listener && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_MOUSEMOVE, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

VoTabX* VoTabControlX::GetFirstShowTab() {
  for (VoTabX* t = list->GetFirstTab(); t; t = list->GetNextTab(t)) {
    if (!t->isHidden()) return t;
  }
  return nullptr;
}

void VoTabControlX::SetList(VoTabXList* newList) {
  // Every operation walks the list: a control is never left without one.
  if (!newList || newList == list) return;
  if (!borrowedList) delete list;
  list = newList;
  borrowedList = 1;
  // Kept, these would point into a deleted list or at tabs the control no longer shows.
  selectTab = nullptr;
  prevSelectTab = nullptr;
}
