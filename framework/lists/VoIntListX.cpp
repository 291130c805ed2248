// The number list: only appending is its own; walking and deleting come from VoListX.
#include "base/VoCompat.h"
#include "lists/VoIntListX.h"

VoIntListX::VoIntListX() {}

VoIntListX::~VoIntListX() {}

VoIntXElement* VoIntListX::CreateElm() { return CreateElm(0); }

VoIntXElement* VoIntListX::CreateElm(int n) {
  VoIntXElement* e = new VoIntXElement();
  e->SetNum(n);
  AppendElement(e);
  return e;
}
