// Labels share one face painter; the kinds differ only in their text format and where the
// text comes from.
#include "base/VoCompat.h"
#include "input/VoLabelX.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "input/VoIconButtonX.h"

namespace {
// Common font set-up of the framed labels: black text, a 2-pixel indent and the given point size.
void SetLabelFont(Fontable* font, int points) {
  font->GetFontC()->SetDefCr(RGB(0, 0, 0));
  font->SetLeftIndent(2);
  font->SetFontSize(points);
}
}  // namespace

void VoDrawLabelFace(HDC hdc, RECT* rect, VoControl* label, char* text) {
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, label->GetPenC()->GetDefCr()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(label->GetBackGroundC()->GetDefCr()));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    // Rectangle fills with the background brush and frames with the pen over the whole client
    // area, from 0,0 to the rect's right and bottom.
    Rectangle(hdc, 0, 0, rect->right, rect->bottom);
  }
  Fontable* font = label->GetFontable();
  VoGdiObject<HFONT> hfont(VoCreateFontFromFontable(hdc, font));
  VoSelectObject selectFont(hdc, hfont);
  int oldMode = SetBkMode(hdc, font->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(hdc, font->GetFontC()->GetDefCr());
  // With a rect of 0,0-100,20 and an indent of 2, the text lies in 2,0-98,20.
  RECT r = *rect;
  r.left += font->GetLeftIndent();
  r.right -= font->GetLeftIndent();
  DrawTextA(hdc, text, -1, &r, font->GetFormat());
  // The text colour and background mode are put back here; the font selection ends with its guard.
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

VoLabelX::VoLabelX(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {
  // The plain label uses 9 points; the balloon label uses 8.
  SetLabelFont(fontable, 9);
}

VoLabelX::~VoLabelX() {}
void VoLabelX::Show(HWND parent, int id) { VoShowChild(this, "volabelx", parent, id); }
void VoLabelX::Draw(HDC hdc, RECT* rect) { VoDrawLabelFace(hdc, rect, this, caption); }
// Reports the background as erased without painting anything, since Draw covers the whole face.
int VoLabelX::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

VoMultiLineLabelX::VoMultiLineLabelX(char* caption, int x, int y, int width, int height)
    : VoLabelX(caption, x, y, width, height) {
  // Only the text format differs from the plain label; the indent stays at 2 pixels.
  fontable->SetFormat(0x2010);
  fontable->SetLeftIndent(2);
}

void VoMultiLineLabelX::Show(HWND parent, int id) { VoShowChild(this, "vomultilinelabelx", parent, id); }
void VoMultiLineLabelX::Draw(HDC hdc, RECT* rect) { VoLabelX::Draw(hdc, rect); }

VoLabelXKaigyo::VoLabelXKaigyo(char* caption, int x, int y, int width, int height)
    : VoLabelX(caption, x, y, width, height) {
  fontable->SetFormat(4);
}

void VoLabelXKaigyo::Show(HWND parent, int id) { VoShowChild(this, "vokaigyolabelx", parent, id); }
void VoLabelXKaigyo::Draw(HDC hdc, RECT* rect) { VoLabelX::Draw(hdc, rect); }

VoLabelXPopup::VoLabelXPopup(char* caption, int x, int y, int width, int height)
    : VoItemPopup(caption, x, y, width, height) {
  // Same colour and indent as the plain label but at 8 points, plus its own format and placement
  // values.
  SetLabelFont(fontable, 8);
  fontable->SetFormat(0x8024);
  fontable->SetVIchi(4);
  fontable->SetHIchi(0);
}

VoLabelXPopup::~VoLabelXPopup() {}
void VoLabelXPopup::Show(HWND parent, int id) { VoShowChild(this, "volabelxpopup", parent, id); }
void VoLabelXPopup::Draw(HDC hdc, RECT* rect) { VoDrawLabelFace(hdc, rect, this, caption); }

VoIconLabel::VoIconLabel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), icon(nullptr) {}

VoIconLabel::~VoIconLabel() {}
void VoIconLabel::Show(HWND parent, int id) { VoShowChild(this, "voiconlabel", parent, id); }

void VoIconLabel::Draw(HDC hdc, RECT* rect) {
  // The rect's right and bottom serve as the icon's width and height, so the icon fills the rect
  // when the rect starts at 0,0. Without an icon nothing is drawn.
  if (icon) DrawIconEx(hdc, rect->left, rect->top, icon, rect->right, rect->bottom, 0, nullptr, DI_NORMAL);
}
