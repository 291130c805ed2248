// Appending to the point list; ownership and deletion come from VoListX.
#include "VoCompat.h"
#include "VoPointListX.h"

VoPointListX::VoPointListX() {}

VoPointListX::~VoPointListX() {}

VoPointListXElement* VoPointListX::CreateElm() {
  VoPointListXElement* e = new VoPointListXElement();
  AppendElement(e);
  return e;
}
