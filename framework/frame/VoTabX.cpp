// The tabs of VoTabControlX and their list. A tab's background is erased by the state base in
// the colour of its state; Draw adds the outline (open at the bottom when selected, a bottom
// line otherwise, continuing the control's own line) and the caption or the icon.
#include "base/VoCompat.h"
#include "frame/VoTabX.h"
#include "base/VoScopeGuard.h"
#include "frame/VoTabDragOff.h"
#include "frame/VoTabFamily.h"
#include "window/VoWindowInstance.h"
#include "gdi/VoSharedResources.h"

namespace {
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

// The outline of the tab's state in its pen; returns the caption colour of that state. A side
// tab never looks at the enable flag, so it passes honourEnable false.
COLORREF DrawStateOutline(HDC hdc, const RECT& r, VoTabX* tab, bool honourEnable) {
  Colorable* text = tab->GetFontable()->GetFontC();
  COLORREF colour;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, tab->GetPenC()->GetDefCr()));
  VoSelectObject selectPen(hdc, pen);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  if (honourEnable && !tab->isEnable()) {
    colour = text->GetEnableCr();
    Line(hdc, r.left, r.bottom - 1, r.right, r.bottom - 1);
  } else if (tab->isSelect()) {
    colour = text->GetSelectCr();
    OpenOutline(hdc, r);
  } else {
    colour = tab->isMouseOver() ? text->GetOverCr() : text->GetDefCr();
    Line(hdc, r.left, r.bottom - 1, r.right, r.bottom - 1);
  }
  SetBkMode(hdc, oldMode);
  return colour;
}
}  // namespace

// ---- VoTabX ----

VoTabX::VoTabX(char* caption, int x, int y, int width, int height)
    : VoStateControlListXElement(caption, x, y, width, height), IconWriter(), hidden(0) {
  votab::SetUpTabText(fontable);
  penC->SetDefCr(GetGray2Cr());
}

VoTabX::~VoTabX() {}

void VoTabX::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoTabX::Show(HWND parent, int id) { ShowAs("votabx", parent, id); }

void VoTabX::DrawCaption(HDC hdc, RECT* rect, COLORREF colour, HFONT font) {
  votab::DrawTabCaption(hdc, caption, fontable, rect, colour, font);
}

void VoTabX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  COLORREF colour = DrawStateOutline(hdc, *rect, this, true);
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
  COLORREF colour = DrawStateOutline(hdc, r, this, false);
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

VoTabX* VoTabXList::GetFirstTab() { return votab::FirstTab<VoTabX>(this); }

VoTabX* VoTabXList::GetNextTab(VoTabX* tab) { return votab::NextTab(tab); }

VoTabX* VoTabXList::GetIndexTabName(char* caption) { return votab::TabByCaption<VoTabX>(this, caption); }

VoTabX* VoTabXList::GetTab(HWND hwnd) { return votab::TabByWindow<VoTabX>(this, hwnd); }

void VoTabXList::ClearSelect() { votab::ClearSelect<VoTabX>(this); }

void VoTabXList::Release() { votab::ReleaseTabs<VoTabX>(this); }

void VoTabXList::Delete(int) {}

void VoTabXList::DeleteElm(VoListXElement*) {}
