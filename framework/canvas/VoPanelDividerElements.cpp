// Divider and captioned divider. The captioned divider's text is sized for the screen, not for
// print: the height conversion divides by the screen's own pixels per inch instead of 72, so a
// caption of point size 12 is 12 pixels high whatever the resolution.
#include "base/VoCompat.h"
#include "canvas/VoPanelDividerElements.h"

#include "base/VoScopeGuard.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelElementHit.h"
#include "gdi/VoSharedResources.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"

namespace {
// The frame, fill and text colour state of a divider: held, else focus, else over, else
// normal; the enable flag is not looked at.
VoDrawState DividerState(VoPanelControlElement* e) {
  if (e->isOnLbtDown()) return VoDrawState::kSelect;
  if (e->isFocus()) return VoDrawState::kFocus;
  if (e->isMouseOver()) return VoDrawState::kOver;
  return VoDrawState::kNormal;
}

void DrawBar(HDC dc, VoPanelControlElement* e) {
  RECT r = VoElementDrawnRect(e);
  VoDrawState state = DividerState(e);
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, VoStateColour(e->GetPenC(), state)));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(VoStateColour(e->GetBackGroundC(), state)));
  VoSelectObject selectPen(dc, pen);
  VoSelectObject selectBrush(dc, brush);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
}
// The drawing area drags a divider within its limit rectangle; it learns here how to find it.
RECT* DividerAreaOf(VoPanelControlElement* e) {
  VoPanelDividerElement* divider = dynamic_cast<VoPanelDividerElement*>(e);
  return divider ? divider->GetDividerArea() : nullptr;
}
struct RegisterWithDrawingArea {
  RegisterWithDrawingArea() { VoSetDividerAreaReader(DividerAreaOf); }
} registerWithDrawingArea;
}  // namespace

VoPanelDividerElement::VoPanelDividerElement() : ctrl1Elm(nullptr), ctrl2Elm(nullptr), dividerArea{0, 0, 0, 0} {
  SetMyClassName("VoPanelDividerElement");
}

VoPanelDividerElement::~VoPanelDividerElement() {}

void VoPanelDividerElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelDividerElement");
}

void VoPanelDividerElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (isHidden()) return;
  DrawBar(dc, this);
}

int VoPanelDividerElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  isOnLbtDown(1);
  return 1;
}

int VoPanelDividerElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  isOnLbtDown(0);
  return 1;
}

// ---- captioned divider ----

VoPanelCaptionDividerElement::VoPanelCaptionDividerElement() { SetMyClassName("VoPanelCaptionDividerElement"); }

VoPanelCaptionDividerElement::~VoPanelCaptionDividerElement() {}

void VoPanelCaptionDividerElement::Show(HWND area, int id) {
  VoPanelDividerElement::Show(area, id);
  SetMyClassName("VoPanelCaptionDividerElement");
}

void VoPanelCaptionDividerElement::Draw(HDC dc) {
  VoPanelDividerElement::Draw(dc);
  if (isHidden()) return;
  DrawBar(dc, this);
  VoDrawState state = DividerState(this);
  Fontable* font = GetFontable();
  RECT r = VoElementDrawnRect(this);
  RECT text = {r.left + font->GetLeftIndent(), r.top + font->GetTopIndent(), r.right - font->GetLeftIndent(), r.bottom};
  int divisor = GetLogPixelY();
  if (divisor <= 0) divisor = 96;
  char* caption = GetCaption();
  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), divisor));
  VoGdiObject<HFONT> fitted;
  VoSelectObject selectFont(dc, base);
  if (GetCaptionSizeFitBl()) {
    RECT measured;
    VoShrinkFontToFit(dc, font, caption, text, true, divisor, &fitted, &measured);
  }
  int oldMode = SetBkMode(dc, font->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(dc, VoStateColour(font->GetFontC(), state));
  DrawTextA(dc, caption, -1, &text, font->GetFormat());
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}

// ---- the element list's factories ----

VoPanelDividerElement* VoPanelElementList::CreateVoPanelDividerElement(char* name, int x, int y, int width,
                                                                       int height) {
  return CreateElementOf<VoPanelDividerElement>(name, x, y, width, height);
}

VoPanelCaptionDividerElement* VoPanelElementList::CreateVoPanelCaptionDividerElement(char* name, int x, int y,
                                                                                     int width, int height) {
  return CreateElementOf<VoPanelCaptionDividerElement>(name, x, y, width, height);
}
