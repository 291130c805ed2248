// Numbered elements and the id look-up with its cached starting point. The cache is dropped
// whenever the cached element is deleted, moved or the list is emptied, so it never points at
// freed memory or at a stale place.
#include "base/VoCompat.h"
#include "lists/VoIdListX.h"

// ---- VoIdListXElement ----

VoIdListXElement::VoIdListXElement() : id(0) {}

VoIdListXElement::~VoIdListXElement() {}

void VoIdListXElement::initialize() {
  VoListXElement::initialize();
  id = 0;
}

unsigned int VoIdListXElement::GetId() { return id; }
void VoIdListXElement::SetId(unsigned int value) { id = value; }

// ---- VoIdListX ----

VoIdListX::VoIdListX() : tempElement(nullptr) {}

VoIdListX::~VoIdListX() { tempElement = nullptr; }

void VoIdListX::initialize() {
  VoListX::initialize();
  tempElement = nullptr;
}

void VoIdListX::DeleteElm(VoListXElement* element) {
  if (element == tempElement) tempElement = nullptr;
  VoListX::DeleteElm(element);
}

VoIdListXElement* VoIdListX::CreateElm() {
  VoIdListXElement* e = new VoIdListXElement();
  AppendElement(e);
  return e;
}

VoIdListXElement* VoIdListX::GetIndexElementTemp(int id) {
  unsigned int wanted = static_cast<unsigned int>(id);
  VoListXElement* start = tempElement != nullptr ? tempElement : GetFirstElement();
  for (VoListXElement* e = start; e != nullptr; e = e->GetNextElement()) {
    VoIdListXElement* ie = static_cast<VoIdListXElement*>(e);
    if (ie->GetId() == wanted) {
      tempElement = e;
      return ie;
    }
  }
  if (tempElement == nullptr) return nullptr;
  // Wrap around: from the head up to, not including, the cached element.
  for (VoListXElement* e = GetFirstElement(); e != nullptr && e != tempElement; e = e->GetNextElement()) {
    VoIdListXElement* ie = static_cast<VoIdListXElement*>(e);
    if (ie->GetId() == wanted) {
      tempElement = e;
      return ie;
    }
  }
  return nullptr;
}

void VoIdListX::UpdateIdStruct() {
  unsigned int n = 1;
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement(), ++n) {
    static_cast<VoIdListXElement*>(e)->SetId(n);
  }
}

void VoIdListX::Irekae(VoListXElement* a, VoListXElement* b) {
  if (a == tempElement) tempElement = nullptr;
  VoBaseListX::Irekae(a, b);
}

void VoIdListX::Insert(VoListXElement* a, VoListXElement* b) {
  if (a == tempElement) tempElement = nullptr;
  VoBaseListX::Insert(a, b);
}
