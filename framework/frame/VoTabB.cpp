// The tabs of VoTabControlB and their list.
#include "base/VoCompat.h"
#include "frame/VoTabB.h"
#include "base/VoScopeGuard.h"
#include "frame/VoTabDragOff.h"

namespace {
const unsigned kTabFormat = 0x8025;  // single line, vertically centred, centred, end ellipsis
const int kTabIndent = 4;

VoTabB* AsTab(VoListXElement* e) { return static_cast<VoTabB*>(e); }

// A tab's window still bound to the tab (a window of a destroyed parent is gone already).
void DestroyTabWindow(VoTabB* tab) {
  HWND h = tab->GetHWND();
  if (h && IsWindow(h) && GetWindowLongPtrA(h, GWLP_USERDATA) == (LONG_PTR)(VoControl*)tab) DestroyWindow(h);
}
}  // namespace

// ---- VoTabB ----

VoTabB::VoTabB(char* caption, int x, int y, int width, int height)
    : VoStateControlListXElement(caption, x, y, width, height), hidden(0) {
  Colorable* text = fontable->GetFontC();
  text->SetDefCr(0);
  text->SetOverCr(0);
  text->SetSelectCr(0);
  fontable->SetFontSize(9);
  fontable->SetFormat(kTabFormat);
  fontable->SetVIchi(DT_VCENTER);
  fontable->SetHIchi(DT_CENTER);
  fontable->SetLeftIndent(kTabIndent);
}

VoTabB::~VoTabB() {}

void VoTabB::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoTabB::Show(HWND parent, int id) { ShowAs("votabb", parent, id); }

void VoTabB::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  const RECT& r = *rect;
  Colorable* text = fontable->GetFontC();
  COLORREF colour = isSelect() ? text->GetSelectCr() : isMouseOver() ? text->GetOverCr() : text->GetDefCr();
  VoGdiObject<HPEN> normalPen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoGdiObject<HPEN> selectPen(CreatePen(PS_SOLID, 1, penC->GetSelectCr()));
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  {
    VoSelectObject usePen(hdc, normalPen);
    MoveToEx(hdc, r.right - 1, r.top, nullptr);
    LineTo(hdc, r.right - 1, r.bottom - 1);
    if (!isSelect()) {
      MoveToEx(hdc, r.left, r.top, nullptr);
      LineTo(hdc, r.right, r.top);
    }
  }
  if (isSelect()) {
    VoSelectObject usePen(hdc, selectPen);
    MoveToEx(hdc, r.left, r.bottom - 1, nullptr);
    LineTo(hdc, r.right, r.bottom - 1);
  }
  SetBkMode(hdc, oldMode);
  if (caption == nullptr || caption[0] == '\0') return;
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, colour);
  RECT textRect = r;
  DrawTextA(hdc, caption, -1, &textRect, fontable->GetFormat());
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

// ---- VoTabMoveB ----

VoTabMoveB::VoTabMoveB(char* caption, int x, int y, int width, int height)
    : VoTabB(caption, x, y, width, height), cursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)), moveValue(0) {}

VoTabMoveB::~VoTabMoveB() {}

void VoTabMoveB::Show(HWND parent, int id) { ShowAs("VoTabMoveB", parent, id); }

int VoTabMoveB::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunTabDragOff(this, hwnd, cursor); }

// ---- VoTabBList ----

VoTabBList::VoTabBList() {}

VoTabBList::~VoTabBList() {
  Release();
  initialize();
}

VoTabB* VoTabBList::CreateTab(char* caption) {
  VoTabB* tab = new VoTabB(caption, 0, 0, 0, 0);
  AppendElement(tab);
  return tab;
}

VoTabMoveB* VoTabBList::CreateMoveTab(char* caption) {
  VoTabMoveB* tab = new VoTabMoveB(caption, 0, 0, 0, 0);
  AppendElement(tab);
  return tab;
}

VoTabB* VoTabBList::GetFirstTab() {
  VoListXElement* e = GetFirstElement();
  return e ? AsTab(e) : nullptr;
}

VoTabB* VoTabBList::GetNextTab(VoTabB* tab) {
  if (!tab) return nullptr;
  VoListXElement* e = tab->GetNextElement();
  return e ? AsTab(e) : nullptr;
}

VoTabB* VoTabBList::GetIndexTab(char* caption) {
  if (!caption) return nullptr;
  for (VoTabB* t = GetFirstTab(); t; t = GetNextTab(t)) {
    if (lstrcmpA(t->GetCaption(), caption) == 0) return t;
  }
  return nullptr;
}

VoTabB* VoTabBList::GetTab(HWND hwnd) {
  if (!hwnd) return nullptr;
  for (VoTabB* t = GetFirstTab(); t; t = GetNextTab(t)) {
    if (t->GetHWND() == hwnd) return t;
  }
  return nullptr;
}

void VoTabBList::ClearSelect() {
  for (VoTabB* t = GetFirstTab(); t; t = GetNextTab(t)) t->isSelect(0);
}

void VoTabBList::Release() {
  VoTabB* t = GetFirstTab();
  while (t) {
    VoTabB* next = GetNextTab(t);
    DestroyTabWindow(t);
    delete t;
    t = next;
  }
}

void VoTabBList::Delete(int) {}

void VoTabBList::DeleteElm(VoListXElement*) {}
