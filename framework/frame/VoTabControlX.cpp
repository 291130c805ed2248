// The tab control: creation shows the tabs, the size handler lays them out one after the
// other from the tab start (hidden tabs leave no gap), and a tab's click command selects the
// tab and reports the choice.
#include "base/VoCompat.h"
#include "frame/VoTabControlX.h"
#include "base/VoScopeGuard.h"
#include "frame/VoTabFamily.h"
#include "window/VoWindowInstance.h"
#include "gdi/VoSharedResources.h"

namespace {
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
  // Five tabs 70 pixels wide at x 0, 70, 140, 210 and 280, until the first size message lays them
  // out from the tab start.
  votab::CreateDefaultTabs(list, kDefaultCaption);
  penC->SetDefCr(GetGray2Cr());
}

VoTabControlX::~VoTabControlX() {
  if (!borrowedList) delete list;
}

void VoTabControlX::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("votabcontrolx", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoTabControlX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject selectPen(hdc, pen);
  // The bottom of rect is exclusive, so bottom - 1 is its last row.
  MoveToEx(hdc, rect->left, rect->bottom - 1, nullptr);
  LineTo(hdc, rect->right, rect->bottom - 1);
}

int VoTabControlX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Selects the first tab, also as the previous one, and shows every tab with kTabCommand, so each
  // click comes back to OnCommand.
  votab::SelectFirstAndShow(list, hwnd, kTabCommand, selectTab, prevSelectTab);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

int VoTabControlX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  // Side by side, each tab keeps its top and width and reaches down to the client bottom. Stacked,
  // each keeps its left, width and height, and the next starts under it: a start of 0 with heights
  // of 20 gives tops 0, 20 and 40.
  votab::LayOutTabs(list, tabStart, [&](VoTabX* t, int position) {
    if (vertical) {
      t->Move(t->GetLeft(), position, t->GetWidth(), t->GetHeight(), TRUE);
      return t->GetTop() + t->GetHeight();
    }
    t->Move(position, t->GetTop(), t->GetWidth(), client.bottom - t->GetTop(), TRUE);
    return t->GetLeft() + t->GetWidth();
  });
  return 1;
}

void VoTabControlX::ForgetReleasedTabs() { votab::ForgetReleasedTabs(list, selectTab, prevSelectTab); }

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
  // With true, when nothing was selected the new tab becomes the previous tab as well.
  votab::Select(tab, true, selectTab, prevSelectTab);
}

int VoTabControlX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kTabCommand) return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  // A command from a window that is no tab of the list stops here, so the tab-select listener
  // hears nothing.
  if (!votab::SelectAndTellParent(this, list, hwnd, lParam)) return 0;
  // The parent may have destroyed the control, and this object with it, in its handler.
  if (!IsWindow(hwnd)) return 0;
  // The listener receives the same command and tab window as the parent did.
  if (tabSelectListener && tabSelectListener->GetHWND())
    SendMessageA(tabSelectListener->GetHWND(), WM_COMMAND, MAKEWPARAM(kTabCommand, 0), lParam);
  return 0;
}

int VoTabControlX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // A press on the surface not covered by tabs; the listener receives the control's id and window.
  return votab::PassToListener(listener, WM_LBUTTONDOWN, hMenu, hwnd);
}

int VoTabControlX::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  return votab::PassToListener(listener, WM_MOUSEMOVE, hMenu, hwnd);
}

VoTabX* VoTabControlX::GetFirstShowTab() {
  // Walks in list order and ignores the hidden tabs; with none shown the result is null.
  for (VoTabX* t = list->GetFirstTab(); t; t = list->GetNextTab(t)) {
    if (!t->isHidden()) return t;
  }
  return nullptr;
}

void VoTabControlX::SetList(VoTabXList* newList) {
  // A null list or the list already in use changes nothing; otherwise the selection and the
  // previous tab are cleared.
  votab::AdoptList(newList, list, borrowedList, selectTab, prevSelectTab);
}
