// Tabs of the first-generation tab control: the page base, the tab with its glossy look, and the
// list that places new tabs by their captions' widths.
#include "base/VoCompat.h"
#include "frame/VoTab.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoGradient.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
char kNoName[] = "";
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kHoverBottom = 0xE6D8AD;
const COLORREF kPlainBottom = 0xC6C6C6;
const int kGloss = 128;
// Single line, centred both ways, with an ellipsis when the caption is wider than the tab.
const UINT kCaptionFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_CENTER;
// New tabs: 7 pixels per caption byte plus 10, 18 high at 2 from the top.
const int kPixelsPerByte = 7;
const int kWidthPad = 10;
const int kTabTop = 2;
const int kTabHeight = 18;
}  // namespace

// ---- page ----

VoTabInControl::VoTabInControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), firstControl(nullptr), lastControl(nullptr) {}

VoTabInControl::~VoTabInControl() {}

// ---- tab ----

VoTab::VoTab(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      defLeft(0),
      defTop(0),
      defWidth(0),
      defHeight(0),
      haveControl(nullptr) {
  // Starts empty, so a tab that never had SetStr called draws no text.
  str[0] = '\0';
}

VoTab::~VoTab() {}

void VoTab::SetStr(char* text) { VoStrCopyTo(str, text); }

void VoTab::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votab", caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

int VoTab::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // Releases the capture only if this tab holds it, so another window's capture is left alone.
  if (GetCapture() == hwnd) ReleaseCapture();
  // The press marked the tab held; the row shows selection, never a held tab.
  onLbtDown = 0;
  // Reports the tab's id in the low word of wParam and its window in lParam, on every release.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

void VoTab::Draw() {
  if (!hWnd) return;
  // No window or no DC means nothing is drawn. The DC obtained here is released once the other
  // Draw returns.
  HDC dc = GetDC(hWnd);
  if (!dc) return;
  RECT client;
  GetClientRect(hWnd, &client);
  Draw(dc, &client);
  ReleaseDC(hWnd, dc);
}

void VoTab::Draw(HDC hdc, RECT* rect) {
  RECT r = *rect;
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  VoSelectObject selectFont(hdc, GetMidasiFont());
  // The gradient fills the whole tab first; the outline and the caption are drawn over it.
  TwoColorsGlossGradient(hdc, &r, kWhite, isMouseOver() ? kHoverBottom : kPlainBottom, kGloss);
  COLORREF outline = isMouseOver() ? penC->GetOverCr() : penC->GetSelectCr();
  if (isSelect()) {
    // Open towards the page below: plain white, its bottom row white too.
    VoSelectObject noPen(hdc, GetStockObject(NULL_PEN));
    VoSelectObject white(hdc, GetStockObject(WHITE_BRUSH));
    // With a null pen, Rectangle leaves the right and bottom edges unpainted, so the +1 makes the
    // white cover the whole rect.
    Rectangle(hdc, r.left, r.top, r.right + 1, r.bottom + 1);
    outline = penC->GetDefCr();
  }
  {
    VoGdiObject<HPEN> whitePen(CreatePen(PS_SOLID, 1, kWhite));
    VoSelectObject selectWhite(hdc, whitePen);
    if (isSelect()) {
      MoveToEx(hdc, r.left, r.bottom - 1, nullptr);
      LineTo(hdc, r.right - 1, r.bottom - 1);
    }
  }
  VoTab* next = static_cast<VoTab*>(GetNextElement());
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, outline));
    VoSelectObject selectPen(hdc, pen);
    MoveToEx(hdc, r.left, r.bottom, nullptr);
    LineTo(hdc, r.left, r.top);
    LineTo(hdc, r.right - 1, r.top);
    // The right edge is left out here when the next tab is selected, because that case redraws it
    // below.
    if (!(next && next->isSelect())) LineTo(hdc, r.right - 1, r.bottom);
  }
  if (next && next->isSelect()) {
    // The selected neighbour overlaps this edge: it is drawn in the normal colour.
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
    VoSelectObject selectPen(hdc, pen);
    MoveToEx(hdc, r.right - 1, r.top, nullptr);
    LineTo(hdc, r.right - 1, r.bottom);
  }
  // The caption is drawn last, over the gradient and the lines, and the background mode is
  // restored after it.
  DrawTextA(hdc, str, -1, &r, kCaptionFormat);
  SetBkMode(hdc, oldMode);
}

// ---- list ----

VoTabList::VoTabList() : count(0) {}

VoTabList::~VoTabList() { Release(); }

VoTab* VoTabList::GetFirstTab() { return static_cast<VoTab*>(GetFirstElement()); }

VoTab* VoTabList::GetNextTab(VoTab* tab) { return tab ? static_cast<VoTab*>(tab->GetNextElement()) : nullptr; }

VoTab* VoTabList::GetLastTab() {
  VoListElement* last = GetLastElement();
  // The list's last element can be the dummy head, which is returned as null, so callers never get
  // the head as a tab.
  return last == GetDummyElement() ? nullptr : static_cast<VoTab*>(last);
}

VoTab* VoTabList::GetPrevTab(VoTab* tab) {
  if (!tab) return nullptr;
  VoListElement* prev = tab->GetPrevElement();
  return !prev || prev == GetDummyElement() ? nullptr : static_cast<VoTab*>(prev);
}

void VoTabList::Release() {
  // The next tab is read before this one is deleted, because it cannot be reached afterwards.
  for (VoTab* t = GetFirstTab(); t;) {
    VoTab* next = GetNextTab(t);
    VoDestroyOwnWindow(t);
    delete t;
    t = next;
  }
  initialize();
  // The count is reset together with the list, so GetHeaderCount reads 0 after a release.
  count = 0;
}

VoTab* VoTabList::CreateTab(char* caption, VoTabInControl* page) {
  VoTab* tab = new VoTab(kNoName, 0, 0, 0, 0);
  tab->SetStr(caption);
  tab->SetHaveControl(page);
  // Read before AddElement, so this is the previous last tab, or null for the first one.
  VoTab* before = GetLastTab();
  // The width uses the stored caption after the copy. Example: a 4-byte caption gives 7 times 4
  // plus 10, which is 38.
  tab->SetDefWidth(kPixelsPerByte * lstrlenA(tab->GetStr()) + kWidthPad);
  tab->SetDefTop(kTabTop);
  tab->SetDefHeight(kTabHeight);
  // The first tab starts at 0; if it is 38 wide, the next one starts at 38.
  tab->SetDefLeft(before ? before->GetDefLeft() + before->GetDefWidth() : 0);
  AddElement(tab);
  count++;
  return tab;
}

VoTab* VoTabList::GetIndexTab(int n) {
  // Counting starts at 1, so n of 0 or below returns null, as does an n past the last tab.
  int i = 1;
  for (VoTab* t = GetFirstTab(); t; t = GetNextTab(t), ++i) {
    if (i == n) return t;
  }
  return nullptr;
}

VoTab* VoTabList::GetTab(HWND hwnd) {
  if (!hwnd) return nullptr;
  for (VoTab* t = GetFirstTab(); t; t = GetNextTab(t)) {
    if (t->GetHWND() == hwnd) return t;
  }
  return nullptr;
}

void VoTabList::ClearSelect() {
  // Only clears the flag on every tab; no tab is repainted here.
  for (VoTab* t = GetFirstTab(); t; t = GetNextTab(t)) t->isSelect(0);
}
