// Rows of wrapped list elements: entries are appended after the last one and walked from the
// sentinel's next link; deleting an entry never touches the element it points at.
#include "base/VoCompat.h"
#include "lists/VoWrapList.h"

namespace {
VoWrapListElement* Next(VoListXElement* e) { return static_cast<VoWrapListElement*>(e->GetNextElement()); }
}  // namespace

VoWrapList::VoWrapList() : dummy(new VoWrapListElement()), last(nullptr), count(0) { last = dummy; }

VoWrapList::~VoWrapList() {
  VoWrapList::Release();
  delete dummy;
  SetNextElement(nullptr);
  SetPrevElement(nullptr);
}

void VoWrapList::initialize() {
  dummy->initialize();
  last = dummy;
  count = 0;
}

void VoWrapList::Release() {
  VoWrapListElement* e = Next(dummy);
  while (e != nullptr) {
    VoWrapListElement* next = Next(e);
    delete e;
    e = next;
  }
  VoWrapList::initialize();
}

VoWrapListElement* VoWrapList::AddVoWrapListElement(VoListXElement* element) {
  if (element == nullptr) return nullptr;
  VoWrapListElement* entry = new VoWrapListElement();
  entry->SetVoListXElement(element);
  last->SetNextElement(entry);
  entry->SetPrevElement(last);
  last = entry;
  ++count;
  return entry;
}

VoWrapListElement* VoWrapList::GetFirstElement() { return Next(dummy); }

VoWrapListElement* VoWrapList::GetIndexElement(int n) {
  if (n < 1) return nullptr;
  int i = 1;
  for (VoWrapListElement* e = GetFirstElement(); e != nullptr; e = Next(e), ++i) {
    if (i == n) return e;
  }
  return nullptr;
}
