// Rectangle, rounded rectangle and mouse-on rectangle elements.
#include "base/VoCompat.h"
#include "canvas/VoPanelRectElements.h"

#include "canvas/VoPanelElementHit.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelElementList.h"

namespace {
// Corner size used for both the corner width and the corner height of rounded rectangles.
const int kCorner = 5;
}  // namespace

VoPanelRectElement::VoPanelRectElement() {}
VoPanelRectElement::~VoPanelRectElement() {}

void VoPanelRectElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelRectElement");
}

void VoPanelRectElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  // A hidden rectangle paints nothing of its own, though the base Draw has already run.
  if (isHidden()) return;
  RECT r = VoElementDrawnRect(this);
  DrawVoRect(dc, &r, GetPenC(), GetBackGroundC());
}

// Both corner fields start at kCorner, the same size Draw passes.
VoPanelRoundRectElement::VoPanelRoundRectElement() : cornerWidth(kCorner), cornerHeight(kCorner) {}
VoPanelRoundRectElement::~VoPanelRoundRectElement() {}

void VoPanelRoundRectElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelRoundRectElement");
}

void VoPanelRoundRectElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (isHidden()) return;
  RECT r = VoElementDrawnRect(this);
  // The corner fields are not read: every rounded rectangle has the same corners.
  DrawVoRoundRect(dc, &r, GetPenC(), GetBackGroundC(), kCorner, kCorner);
}

VoPanelMouseOnRectElement::VoPanelMouseOnRectElement() {}
VoPanelMouseOnRectElement::~VoPanelMouseOnRectElement() {}

void VoPanelMouseOnRectElement::Show(HWND area, int id) {
  // The rectangle's Show calls the base Show and writes its name first; the later call here leaves
  // this class's name as the one kept.
  VoPanelRectElement::Show(area, id);
  SetMyClassName("VoPanelMouseOnRectElement");
}

// Only forwards to the rectangle: mouse-over gives no look of its own.
void VoPanelMouseOnRectElement::Draw(HDC dc) { VoPanelRectElement::Draw(dc); }

VoPanelRectElement* VoPanelElementList::CreateVoPanelRectElement(char* name, int x, int y, int width, int height) {
  return CreateElementOf<VoPanelRectElement>(name, x, y, width, height);
}

VoPanelRoundRectElement* VoPanelElementList::CreateVoPanelRoundRectElement(char* name, int x, int y, int width,
                                                                           int height) {
  return CreateElementOf<VoPanelRoundRectElement>(name, x, y, width, height);
}

// The factory's name says mouse-move, but it builds the mouse-on rectangle.
VoPanelMouseOnRectElement* VoPanelElementList::CreateVoPanelMouseMoveRectElement(char* name, int x, int y, int width,
                                                                                 int height) {
  return CreateElementOf<VoPanelMouseOnRectElement>(name, x, y, width, height);
}
