// The swatch draws at its rectangle moved by the owner's scroll offsets, as every element of a
// form does, so hit tests and drawing agree.
#include "base/VoCompat.h"
#include "window/VoPanelColorChoseElement.h"

#include <cstdio>

#include "base/VoScopeGuard.h"
#include "window/VoControl.h"

namespace {
const COLORREF kFrame = RGB(233, 233, 233);
const COLORREF kFrameOver = RGB(255, 140, 0);
}  // namespace

VoPanelColorChoseElement::VoPanelColorChoseElement()
    : VoPanelControlElement(), myCr(0), myPen(CreatePen(PS_SOLID, 1, 0)), myBrush(CreateSolidBrush(0)) {
  snprintf(valueText, sizeof(valueText), "0,0,0");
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
  myCr = cr & 0xFFFFFF;
  snprintf(valueText, sizeof(valueText), "%d,%d,%d", GetRValue(myCr), GetGValue(myCr), GetBValue(myCr));
  DeleteObject(myPen);
  DeleteObject(myBrush);
  myPen = CreatePen(PS_SOLID, 1, myCr);
  myBrush = CreateSolidBrush(myCr);
}

void VoPanelColorChoseElement::isMouseOver(int over) {
  VoPanelControlElement::isMouseOver(over);
  if (over && GetListener() && GetListener()->GetHWND()) {
    SendMessageA(GetListener()->GetHWND(), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)GetHMenu()), (LPARAM)this);
  }
}

void VoPanelColorChoseElement::Draw(HDC dc) {
  int x = GetLeft() - GetDrawLeft();
  int y = GetTop() - GetDrawTop();
  VoGdiObject<HPEN> frame(CreatePen(PS_SOLID, 1, isMouseOver() ? kFrameOver : kFrame));
  VoSelectObject selectPen(dc, frame);
  VoSelectObject selectBrush(dc, myBrush);
  Rectangle(dc, x, y, x + GetWidth(), y + GetHeight());
}

int VoPanelColorChoseElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  if (isEnable()) isOnLbtDown(1);
  return 1;
}

int VoPanelColorChoseElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isOnLbtDown(0);
  WORD id = LOWORD((UINT_PTR)GetHMenu());
  SendMessageA(GetParent(area), WM_COMMAND, id, (LPARAM)this);
  if (GetListener() && GetListener()->GetHWND()) {
    SendMessageA(GetListener()->GetHWND(), WM_COMMAND, MAKELONG(id, kClickCode), (LPARAM)this);
  }
  return 1;
}
