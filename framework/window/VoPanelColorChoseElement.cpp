// The swatch keeps three views of one colour in step: the COLORREF, its pen and brush, and
// the text "r,g,b" that is its item value. It draws at its rectangle moved by the owner's
// scroll offsets, as every element of a form does, so hit tests and drawing agree.
#include "base/VoCompat.h"
#include "window/VoPanelColorChoseElement.h"

#include <cstdio>

#include "text/VoColorText.h"
#include "window/VoControl.h"
#include "window/VoElementDraw.h"

namespace {
// Frame pen colours: light grey normally, orange while the cursor is over the swatch.
const COLORREF kFrame = RGB(233, 233, 233);
const COLORREF kFrameOver = RGB(255, 140, 0);
}  // namespace

// Starts black with a matching pen and brush, so colour, GDI objects and text agree from the
// outset.
VoPanelColorChoseElement::VoPanelColorChoseElement()
    : VoPanelControlElement(), myCr(0), myPen(CreatePen(PS_SOLID, 1, 0)), myBrush(CreateSolidBrush(0)) {
  snprintf(rgbs, sizeof(rgbs), "0,0,0");
  GetPenC()->SetDefCr(kFrame);
  GetPenC()->SetOverCr(kFrameOver);
}

VoPanelColorChoseElement::~VoPanelColorChoseElement() {
  DeleteObject(myPen);
  DeleteObject(myBrush);
}

void VoPanelColorChoseElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelColorChoseElement");
}

void VoPanelColorChoseElement::SetMyCR(COLORREF cr) {
  // The mask drops the top byte: 0x01FF0000 becomes 0xFF0000, text "0,0,255", as COLORREF keeps
  // red lowest.
  myCr = cr & 0xFFFFFF;
  snprintf(rgbs, sizeof(rgbs), "%d,%d,%d", GetRValue(myCr), GetGValue(myCr), GetBValue(myCr));
  // The old pen and brush go before their replacements, so the element owns one of each at any
  // time.
  DeleteObject(myPen);
  DeleteObject(myBrush);
  myPen = CreatePen(PS_SOLID, 1, myCr);
  myBrush = CreateSolidBrush(myCr);
}

void VoPanelColorChoseElement::SetMyCR(int red, int green, int blue) {
  SetMyCR(RGB(VoClampChannel(red), VoClampChannel(green), VoClampChannel(blue)));
}

void VoPanelColorChoseElement::SetRGBs(char* text) {
  int red, green, blue;
  VoParseRGBs(text, &red, &green, &blue);
  SetMyCR(red, green, blue);
}

char* VoPanelColorChoseElement::GetKoumokuValue() { return rgbs; }

void VoPanelColorChoseElement::SetKoumokuValue(char* value) { SetRGBs(value); }

void VoPanelColorChoseElement::isMouseOver(int over) {
  VoPanelControlElement::isMouseOver(over);
  // Hovering also notifies the listener: WM_COMMAND with the element's id as low word and a zero
  // high word.
  if (over && GetListener() && GetListener()->GetHWND()) {
    SendMessageA(GetListener()->GetHWND(), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)GetHMenu()), (LPARAM)this);
  }
}

void VoPanelColorChoseElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r;
  // The owner's scroll offsets move the form position into view: left 120 with draw left 40 draws
  // at 80.
  r.left = GetLeft() - GetDrawLeft();
  r.top = GetTop() - GetDrawTop();
  r.right = r.left + GetWidth();
  r.bottom = r.top + GetHeight();
  DrawVoColorChoser(dc, &r, GetPenC(), GetBackGroundC(), myCr, isSelect(), isMouseOver(), 0);
}

int VoPanelColorChoseElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  if (isEnable()) isSelect(1);
  return 1;
}

int VoPanelColorChoseElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  // A disabled swatch ignores the release and sends nothing.
  if (!isEnable()) return 1;
  isSelect(0);
  WORD id = LOWORD((UINT_PTR)GetHMenu());
  // The area's parent gets the bare id; the listener gets the same id with kClickCode in the high
  // word.
  if (area) SendMessageA(GetParent(area), WM_COMMAND, id, (LPARAM)this);
  if (GetListener() && GetListener()->GetHWND()) {
    SendMessageA(GetListener()->GetHWND(), WM_COMMAND, MAKEWPARAM(id, kClickCode), (LPARAM)this);
  }
  return 1;
}
