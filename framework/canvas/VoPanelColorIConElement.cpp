// The colour icon button draws the swatch's colour as a bar 3 pixels high, 2 pixels inside the
// bottom edge, with the swatch's own pen and brush.
#include "base/VoCompat.h"
#include "canvas/VoPanelColorIConElement.h"

#include "base/VoScopeGuard.h"
#include "canvas/VoPanelElementHit.h"
#include "window/VoPanelElementList.h"

namespace {
const int kIconLeft = 3;
const int kIconTop = 2;
const int kIconSize = 16;
}  // namespace

// The icon is drawn at these offsets from the drawn top-left corner and at this size; the icon
// handle itself stays unset until the owner gives one.
VoPanelColorIConElement::VoPanelColorIConElement() {
  SetDefIconLeft(kIconLeft);
  SetDefIconTop(kIconTop);
  SetDefIconWidth(kIconSize);
  SetDefIconHeight(kIconSize);
}

VoPanelColorIConElement::~VoPanelColorIConElement() {}

void VoPanelColorIConElement::Show(HWND area, int id) {
  VoPanelColorChoseElement::Show(area, id);
  SetMyClassName("VoPanelColorIConElement");
}

void VoPanelColorIConElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  bool over = isMouseOver() != 0;
  COLORREF frame = over ? GetPenC()->GetOverCr() : GetPenC()->GetDefCr();
  COLORREF fill = over ? GetBackGroundC()->GetOverCr() : GetBackGroundC()->GetDefCr();
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, frame));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(fill));
    VoSelectObject selectPen(dc, pen);
    VoSelectObject selectBrush(dc, brush);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
  }
  // Without an icon only the frame and the colour bar appear.
  if (defIcon) {
    DrawIconEx(dc, r.left + defIconLeft, r.top + defIconTop, defIcon, defIconWidth, defIconHeight, 0, nullptr,
               DI_NORMAL);
  }
  VoSelectObject selectPen(dc, myPen);
  VoSelectObject selectBrush(dc, myBrush);
  // For a drawn box from top 0 to bottom 20 the bar spans y 15 to 18, which Rectangle fills as
  // rows 15 to 17, 2 pixels in from each side.
  Rectangle(dc, r.left + 2, r.bottom - 5, r.right - 2, r.bottom - 2);
}

int VoPanelColorIConElement::OnLButtonDown(HWND, WPARAM, LPARAM) { return 1; }

int VoPanelColorIConElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  ReleaseCapture();
  // A release outside, or with no host window, changes nothing once the capture is released.
  if (!area || !VoCursorStrictlyInside(this, area)) return 1;
  isSelect(isSelect() ? 0 : 1);
  SendToForm(LOWORD((UINT_PTR)GetHMenu()));
  SendToListener(LOWORD((UINT_PTR)GetHMenu()));
  return 1;
}

VoPanelColorIConElement* VoPanelElementList::CreateVoPanelColorIConElement(char* name, int x, int y, int width,
                                                                           int height) {
  return CreateElementOf<VoPanelColorIConElement>(name, x, y, width, height);
}
