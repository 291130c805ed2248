// Look-ups over a form's elements: by item name and by a point of the drawing area. Both walk
// from the head, so of two matching elements the one created first is found, although the
// area draws the later one over it.
#include "base/VoCompat.h"
#include "window/VoPanelElementList.h"
#include "window/VoPanelColorChoseElement.h"

VoPanelElementList::VoPanelElementList() {}

VoPanelElementList::~VoPanelElementList() {}

VoPanelControlElement* VoPanelElementList::GetVoPanelControlElementKoumokuName(char* name) {
  if (name == nullptr) name = const_cast<char*>("");
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    if (lstrcmpA(element->GetKoumokuName(), name) == 0) return element;
  }
  return nullptr;
}

VoPanelControlElement* VoPanelElementList::GetPointElement(POINT p) {
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    int x = element->GetLeft() - element->GetDrawLeft();
    int y = element->GetTop() - element->GetDrawTop();
    if (p.x >= x && p.x <= x + element->GetWidth() && p.y >= y && p.y <= y + element->GetHeight()) return element;
  }
  return nullptr;
}

VoPanelColorChoseElement* VoPanelElementList::CreateVoPanelColorChoseElement(char* name, int x, int y, int width,
                                                                             int height) {
  VoPanelColorChoseElement* element = CreateElementOf<VoPanelColorChoseElement>(name, x, y, width, height);
  element->SetCaption(name);
  return element;
}
