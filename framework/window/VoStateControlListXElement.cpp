// State controls chained in X lists: construction as VoStateControl (every state field 0,
// initial selection included) with empty links.
#include "base/VoCompat.h"
#include "window/VoStateControlListXElement.h"

VoStateControlListXElement::VoStateControlListXElement(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), VoListXElement() {}

VoStateControlListXElement::~VoStateControlListXElement() {
  SetNextElement(nullptr);
  SetPrevElement(nullptr);
}

void VoStateControlListXElement::Show(HWND, int) {}
