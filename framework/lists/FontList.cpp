// Appending to the font-description list; ownership and deletion come from VoListX.
#include "base/VoCompat.h"
#include "lists/FontList.h"

FontList::FontList() {}

FontList::~FontList() {}

FontablElement* FontList::CreateFontablElement() {
  FontablElement* e = new FontablElement();
  AppendElement(e);
  return e;
}
