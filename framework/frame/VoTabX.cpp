// The tabs of VoTabControlX and their list. A tab's background is erased by the state base in
// the colour of its state; Draw adds the outline (open at the bottom when selected, a bottom
// line otherwise, continuing the control's own line) and the caption or the icon.
#include "base/VoCompat.h"
#include "frame/VoTabX.h"
#include "base/VoScopeGuard.h"
#include "frame/VoTabDragOff.h"

namespace {
const unsigned kTabFormat = 0x8025;  // single line, vertically centred, centred, end ellipsis
const COLORREF kTabPen = 0xE0E0E0;
const int kSideEscapement = 2700;  // text running downward

// The font of a description with another escapement and orientation; the caller deletes it.
HFONT CreateTurnedFont(HDC hdc, Fontable* f, int angle) {
  int height = -MulDiv(f->GetFontSize(), GetDeviceCaps(hdc, LOGPIXELSY), 72);
  return CreateFontA(height, f->GetFontWSize(), angle, angle, f->GetFontWeight(), f->GetfdwItalic(),
                     f->GetfdwUnderline(), f->GetfdwStrikeOut(), f->GetfdwCharSet(), f->GetfdwOutputPrecision(),
                     f->GetfdwClipPrecision(), f->GetfdwQuality(), f->GetfdwPitchAndFamily(), f->GetFontMenu());
}

void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}

// The outline of a selected tab, open at the bottom.
void OpenOutline(HDC hdc, const RECT& r) {
  MoveToEx(hdc, r.left, r.bottom, nullptr);
  LineTo(hdc, r.left, r.top);
  LineTo(hdc, r.right - 1, r.top);
  LineTo(hdc, r.right - 1, r.bottom);
}

// The tab part of a list element: every element of a tab list is a tab.
VoTabX* AsTab(VoListXElement* e) { return static_cast<VoTabX*>(e); }

// A tab's window still bound to the tab (a window of a destroyed parent is gone already).
void DestroyTabWindow(VoTabX* tab) {
  HWND h = tab->GetHWND();
  if (h && IsWindow(h) && GetWindowLongPtrA(h, GWLP_USERDATA) == (LONG_PTR)(VoControl*)tab) DestroyWindow(h);
}
}  // namespace

// ---- VoTabX ----

VoTabX::VoTabX(char* caption, int x, int y, int width, int height)
    : VoStateControlListXElement(caption, x, y, width, height), IconWriter(), hidden(0) {
  Colorable* text = fontable->GetFontC();
  text->SetDefCr(0);
  text->SetOverCr(0);
  text->SetSelectCr(0);
  fontable->SetFontSize(9);
  fontable->SetFormat(kTabFormat);
  fontable->SetVIchi(DT_VCENTER);
  fontable->SetHIchi(DT_CENTER);
  penC->SetDefCr(kTabPen);
}

VoTabX::~VoTabX() {}

void VoTabX::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoTabX::Show(HWND parent, int id) { ShowAs("votabx", parent, id); }

void VoTabX::DrawCaption(HDC hdc, RECT* rect, COLORREF colour, HFONT font) {
  if (caption == nullptr || caption[0] == '\0') return;
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, colour);
  RECT r = *rect;
  DrawTextA(hdc, caption, -1, &r, fontable->GetFormat());
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

void VoTabX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  const RECT& r = *rect;
  Colorable* text = fontable->GetFontC();
  COLORREF colour;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  {
    VoSelectObject selectPen(hdc, pen);
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    if (!isEnable()) {
      colour = text->GetEnableCr();
      Line(hdc, r.left, r.bottom - 1, r.right, r.bottom - 1);
    } else if (isSelect()) {
      colour = text->GetSelectCr();
      OpenOutline(hdc, r);
    } else {
      colour = isMouseOver() ? text->GetOverCr() : text->GetDefCr();
      Line(hdc, r.left, r.bottom - 1, r.right, r.bottom - 1);
    }
    SetBkMode(hdc, oldMode);
  }
  if (defIcon) {
    DrawIconEx(hdc, defIconLeft, defIconTop, defIcon, defIconWidth, defIconHeight, 0, nullptr, DI_NORMAL);
    return;
  }
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  DrawCaption(hdc, rect, colour, font);
}

// ---- VoTabMoveX ----

VoTabMoveX::VoTabMoveX(char* caption, int x, int y, int width, int height)
    : VoTabX(caption, x, y, width, height), cursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)) {}

VoTabMoveX::~VoTabMoveX() {}

void VoTabMoveX::Show(HWND parent, int id) { ShowAs("VoTabMoveX", parent, id); }

int VoTabMoveX::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunTabDragOff(this, hwnd, cursor); }

// ---- VoSideTab ----

VoSideTab::VoSideTab(char* caption, int x, int y, int width, int height)
    : VoTabX(caption, x, y, width, height), cursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)) {}

VoSideTab::~VoSideTab() {}

void VoSideTab::Show(HWND parent, int id) { ShowAs("VoSideTab", parent, id); }

void VoSideTab::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  const RECT& r = *rect;
  Colorable* text = fontable->GetFontC();
  COLORREF colour;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  {
    VoSelectObject selectPen(hdc, pen);
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    if (isSelect()) {
      colour = text->GetSelectCr();
      OpenOutline(hdc, r);
    } else {
      colour = isMouseOver() ? text->GetOverCr() : text->GetDefCr();
      Line(hdc, r.left, r.bottom - 1, r.right, r.bottom - 1);
    }
    SetBkMode(hdc, oldMode);
  }
  if (defIcon) {
    DrawIconEx(hdc, defIconLeft, defIconTop, defIcon, defIconWidth, defIconHeight, 0, nullptr, DI_NORMAL);
    return;
  }
  if (caption == nullptr || caption[0] == '\0') return;
  // DrawText places and clips turned text as if it ran across, so a rectangle that fits the
  // text's run shows nothing of it: the caption is placed here, centred both ways. Turned text
  // hangs from its starting point towards the left, one text height wide.
  VoGdiObject<HFONT> font(CreateTurnedFont(hdc, fontable, kSideEscapement));
  VoSelectObject selectFont(hdc, font);
  int length = lstrlenA(caption);
  SIZE run = {0, 0};
  GetTextExtentPoint32A(hdc, caption, length, &run);
  int x = r.left + (r.right - r.left + run.cy) / 2;
  int y = r.top + (r.bottom - r.top - run.cx) / 2;
  UINT oldAlign = SetTextAlign(hdc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, colour);
  ExtTextOutA(hdc, x, y, ETO_CLIPPED, &r, caption, (UINT)length, nullptr);
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
  SetTextAlign(hdc, oldAlign);
}

// ---- VoMoveIcon ----

VoMoveIcon::VoMoveIcon(char* caption, int x, int y, int width, int height) : VoTabMoveX(caption, x, y, width, height) {}

VoMoveIcon::~VoMoveIcon() {}

void VoMoveIcon::Show(HWND parent, int id) { ShowAs("VoMoveIcon", parent, id); }

void VoMoveIcon::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  if (defIcon) DrawIconEx(hdc, defIconLeft, defIconTop, defIcon, defIconWidth, defIconHeight, 0, nullptr, DI_NORMAL);
  SetBkMode(hdc, oldMode);
}

// ---- VoTabXList ----

VoTabXList::VoTabXList() {}

VoTabXList::~VoTabXList() {
  Release();
  initialize();
}

VoTabX* VoTabXList::CreateTab(char* caption) {
  VoTabX* tab = new VoTabX(caption, 0, 0, 0, 0);
  AppendElement(tab);
  return tab;
}

VoTabMoveX* VoTabXList::CreateMoveTab(char* caption) {
  VoTabMoveX* tab = new VoTabMoveX(caption, 0, 0, 0, 0);
  AppendElement(tab);
  return tab;
}

VoSideTab* VoTabXList::CreateSideTab(char* caption) {
  VoSideTab* tab = new VoSideTab(caption, 0, 0, 0, 0);
  AppendElement(tab);
  return tab;
}

VoTabX* VoTabXList::GetFirstTab() {
  VoListXElement* e = GetFirstElement();
  return e ? AsTab(e) : nullptr;
}

VoTabX* VoTabXList::GetNextTab(VoTabX* tab) {
  if (!tab) return nullptr;
  VoListXElement* e = tab->GetNextElement();
  return e ? AsTab(e) : nullptr;
}

VoTabX* VoTabXList::GetIndexTabName(char* caption) {
  if (!caption) return nullptr;
  for (VoTabX* t = GetFirstTab(); t; t = GetNextTab(t)) {
    if (lstrcmpA(t->GetCaption(), caption) == 0) return t;
  }
  return nullptr;
}

VoTabX* VoTabXList::GetTab(HWND hwnd) {
  // Tabs not shown yet have no window: a null handle names none of them.
  if (!hwnd) return nullptr;
  for (VoTabX* t = GetFirstTab(); t; t = GetNextTab(t)) {
    if (t->GetHWND() == hwnd) return t;
  }
  return nullptr;
}

void VoTabXList::ClearSelect() {
  for (VoTabX* t = GetFirstTab(); t; t = GetNextTab(t)) t->isSelect(0);
}

void VoTabXList::Release() {
  VoTabX* t = GetFirstTab();
  while (t) {
    VoTabX* next = GetNextTab(t);
    DestroyTabWindow(t);
    delete t;
    t = next;
  }
}

void VoTabXList::Delete(int) {}

void VoTabXList::DeleteElm(VoListXElement*) {}
