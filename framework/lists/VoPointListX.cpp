// Appending to the point list; ownership and deletion come from VoListX.
#include "base/VoCompat.h"
#include "lists/VoPointListX.h"

VoPointListX::VoPointListX() {}

VoPointListX::~VoPointListX() {}

VoPointListXElement* VoPointListX::CreateElm() {
  VoPointListXElement* e = new VoPointListXElement();
  AppendElement(e);
  return e;
}
