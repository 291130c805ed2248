// Controls chained in X lists: construction as VoControl with empty links.
#include "base/VoCompat.h"
#include "window/VoControlListXElement.h"

VoControlListXElement::VoControlListXElement(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), VoListXElement() {}

VoControlListXElement::~VoControlListXElement() {
  SetNextElement(nullptr);
  SetPrevElement(nullptr);
}

void VoControlListXElement::Show(HWND, int) {}
