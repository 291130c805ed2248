// Sheet tab element: its caption and width, its face and the two clicks it reports.
#include "base/VoCompat.h"
#include "canvas/VoPanelTabBElement.h"

#include <cstdio>
#include <cstring>

#include "base/VoScopeGuard.h"
#include "canvas/VoPanelElementHit.h"
#include "gdi/VoGradient.h"
#include "gdi/VoSharedResources.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"

namespace {
const int kMenuOffset = 10;
const int kScreenDivisor = 72;

// Draws one solid one-pixel line in the given colour. The selection guard is declared after the
// pen, so it is destroyed first: the old pen goes back into the context before the new pen is
// deleted.
void Stroke(HDC dc, COLORREF cr, int x1, int y1, int x2, int y2) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, cr));
  VoSelectObject select(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}
}  // namespace

// The background's select colour is white, and its normal colour is the same gray that seeds
// baseCr.
VoPanelTabBElement::VoPanelTabBElement() : id(0), tabWrapElm(nullptr), baseCr(GetGray3Cr()) {
  GetPenC()->SetDefCr(0xD3D3D3);
  GetBackGroundC()->SetDefCr(GetGray3Cr());
  GetBackGroundC()->SetSelectCr(0xFFFFFF);
  // baseCr is read again after the defaults above, so it matches the background's normal colour. A
  // new tab is therefore drawn flat, and only a later change to that colour makes Draw use the
  // gradient.
  baseCr = GetBackGroundC()->GetDefCr();
}

VoPanelTabBElement::~VoPanelTabBElement() {}

void VoPanelTabBElement::Show(HWND area, int n) {
  VoPanelControlElement::Show(area, n);
  SetMyClassName("VoPanelTabBElement");
}

// The width counts bytes, not characters. For example, "Sheet3" is 6 bytes, giving 7*6+40 = 82. A
// null or empty text gives 40, which is raised to 50.
void VoPanelTabBElement::SetCaption(char* text) {
  // Measured first: text may be the stored caption, which the base replaces.
  int w = kWidthPerByte * (text ? (int)strlen(text) : 0) + kWidthExtra;
  VoPanelControlElement::SetCaption(text);
  SetWidth(w < kSmallestWidth ? kSmallestWidth : w);
}

void VoPanelTabBElement::SetId(int n) {
  id = n;
  char text[32];
  // Thirty-two bytes hold "Sheet" and any int, sign included.
  snprintf(text, sizeof(text), "Sheet%d", n);
  SetCaption(text);
}

void VoPanelTabBElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  Colorable* back = GetBackGroundC();
  Colorable* textC = GetFontable()->GetFontC();
  COLORREF backCr, textCr;
  // The states are tested in priority order: disabled, then pressed, in the selection or selected,
  // then hovered, then normal.
  if (!isEnable()) {
    backCr = back->GetEnableCr();
    textCr = textC->GetEnableCr();
  } else if (isOnLbtDown() || isSelection() || isSelect()) {
    backCr = back->GetSelectCr();
    textCr = textC->GetSelectCr();
  } else if (isMouseOver()) {
    backCr = back->GetOverCr();
    textCr = textC->GetOverCr();
  } else {
    backCr = back->GetDefCr();
    textCr = textC->GetDefCr();
  }
  RECT r = VoElementDrawnRect(this);
  if (isSelect() && back->GetDefCr() != baseCr) {
    // A sheet of its own colour: the selected tab fades into it.
    TwoColorsGradient(dc, &r, backCr, back->GetDefCr(), 0);
  } else {
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backCr));
    FillRect(dc, &r, brush);
  }
  COLORREF penCr = GetPenC()->GetDefCr();
  // The right edge is drawn at right-1 so the line stays inside the tab's rectangle.
  Stroke(dc, penCr, r.right - 1, r.top, r.right - 1, r.bottom - 1);
  // A selected tab gets a bottom line in the pen's select colour and no top line. Every other tab
  // gets a top line in the pen's normal colour.
  if (isSelect()) {
    Stroke(dc, GetPenC()->GetSelectCr(), r.left, r.bottom - 1, r.right, r.bottom - 1);
  } else {
    Stroke(dc, penCr, r.left, r.top, r.right, r.top);
  }
  Fontable* font = GetFontable();
  VoGdiObject<HFONT> hfont(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selectFont(dc, hfont);
  SetBkMode(dc, font->GetMojiBKMode());
  SetTextColor(dc, textCr);
  DrawTextA(dc, GetCaption(), -1, &r, font->GetFormat());
}

// The press is taken without effect. Only the release, in OnLButtonUp, reports the click.
int VoPanelTabBElement::OnLButtonDown(HWND, WPARAM, LPARAM) { return 1; }

int VoPanelTabBElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  // The test is strict, so a release exactly on the tab's edge reports nothing. SendMessageA
  // returns only after the area has handled 517.
  if (isEnable() && VoCursorStrictlyInside(this, area)) {
    SendMessageA(GetHWND(), WM_COMMAND, kVoSheetTabClicked, (LPARAM)this);
  }
  return 1;
}

int VoPanelTabBElement::OnRButtonUp(HWND area, WPARAM, LPARAM) {
  // The owner is read before 522 is sent, and only this saved handle is used afterwards.
  HWND owner = GetHWND();
  // Unlike the left release, this path does not check isEnable.
  if (VoCursorStrictlyInside(this, area)) SendMessageA(owner, WM_COMMAND, kVoSheetTabRightClicked, (LPARAM)this);
  // The area may have gone with the answer to 522.
  if (owner == nullptr || !IsWindow(owner)) return 1;
  // The menu is loaded from the library's own resources. If it cannot be found, nothing is shown.
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(kVoSheetTabMenu));
  if (!menu) return 1;
  HMENU popup = GetSubMenu(menu, 0);
  if (popup) {
    POINT pt;
    GetCursorPos(&pt);
    // TrackPopupMenu does not return until the menu closes. The chosen command goes to the owner
    // as WM_COMMAND.
    TrackPopupMenu(popup, TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, owner, nullptr);
  }
  // Destroying the menu destroys its pop-up with it.
  DestroyMenu(menu);
  return 1;
}

VoPanelTabBElement* VoPanelElementList::CreateVoPanelTabBElement(char* name, int x, int y, int width, int height) {
  // This builds a tab through the list's generic factory, with the given name and geometry.
  return CreateElementOf<VoPanelTabBElement>(name, x, y, width, height);
}
