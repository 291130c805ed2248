// Page outline element.
#include "base/VoCompat.h"
#include "canvas/VoPanelPaperElement.h"
#include "base/VoScopeGuard.h"
#include "window/VoPanelElementList.h"

VoPanelPaperElement::VoPanelPaperElement() {}

VoPanelPaperElement::~VoPanelPaperElement() {}

void VoPanelPaperElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelPaperElement");
}

void VoPanelPaperElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (!dc) return;
  // Position on the host less the scroll offsets; the element's own coordinates are not scrolled.
  int x = GetLeft() - GetDrawLeft();
  int y = GetTop() - GetDrawTop();
  // r and b are the last column and row inside the element: x 0 with width 10 gives r 9.
  int r = x + GetWidth() - 1;
  int b = y + GetHeight() - 1;
  // Down the left edge, along the bottom, up the right edge and back along the top to the start.
  POINT outline[5] = {{x, y}, {x, b}, {r, b}, {r, y}, {x, y}};
  // The pen takes the normal colour of the pen colour set, whatever the state flags are.
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, GetPenC()->GetDefCr()));
  VoSelectObject selected(dc, pen);
  Polyline(dc, outline, 5);
  // Polyline leaves out the last point; the outline closes on the first pixel, drawn already.
}

VoPanelPaperElement* VoPanelElementList::CreateVoPanelPaperElement(char* name, int x, int y, int width, int height) {
  return CreateElementOf<VoPanelPaperElement>(name, x, y, width, height);
}
