// Rows of canvas elements: entries are appended after the last one and walked from the
// sentinel's next link; deleting an entry never touches the element it points at.
#include "base/VoCompat.h"
#include "window/VoPanelControlWrapList.h"

namespace {
VoPanelControlWrapElement* Next(VoListXElement* e) {
  return static_cast<VoPanelControlWrapElement*>(e->GetNextElement());
}
}  // namespace

VoPanelControlWrapList::VoPanelControlWrapList() : dummy(new VoPanelControlWrapElement()), last(nullptr), count(0) {
  last = dummy;
}

VoPanelControlWrapList::~VoPanelControlWrapList() {
  VoPanelControlWrapList::Release();
  delete dummy;
}

void VoPanelControlWrapList::initialize() {
  dummy->initialize();
  last = dummy;
  count = 0;
}

void VoPanelControlWrapList::Release() {
  VoPanelControlWrapElement* e = Next(dummy);
  while (e != nullptr) {
    VoPanelControlWrapElement* next = Next(e);
    delete e;
    e = next;
  }
  VoPanelControlWrapList::initialize();
}

void VoPanelControlWrapList::DeleteElm(VoPanelControlWrapElement* entry) {
  if (entry == nullptr || entry == dummy) return;
  bool member = false;
  for (VoPanelControlWrapElement* e = Next(dummy); e != nullptr; e = Next(e)) {
    if (e == entry) {
      member = true;
      break;
    }
  }
  if (!member) return;
  VoListXElement* prev = entry->GetPrevElement();
  VoListXElement* next = entry->GetNextElement();
  prev->SetNextElement(next);
  if (next != nullptr) next->SetPrevElement(prev);
  if (last == entry) last = static_cast<VoPanelControlWrapElement*>(prev);
  delete entry;
  --count;
}

VoPanelControlWrapElement* VoPanelControlWrapList::AddVoPanelControlWrapElement(VoPanelControlElement* element) {
  VoPanelControlWrapElement* entry = new VoPanelControlWrapElement();
  entry->SetVoPanelControlElement(element);
  last->SetNextElement(entry);
  entry->SetPrevElement(last);
  last = entry;
  ++count;
  return entry;
}

VoPanelControlWrapElement* VoPanelControlWrapList::GetFirstElement() { return Next(dummy); }

VoPanelControlWrapElement* VoPanelControlWrapList::GetIndexElement(int n) {
  if (n < 1) return nullptr;
  int i = 1;
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e), ++i) {
    if (i == n) return e;
  }
  return nullptr;
}

VoPanelControlWrapElement* VoPanelControlWrapList::GetControlWrapElement(VoPanelControlElement* element) {
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e)) {
    if (e->GetVoPanelControlElement() == element) return e;
  }
  return nullptr;
}

int VoPanelControlWrapList::GetControlWrapElementIndex(VoPanelControlElement* element) {
  int i = 1;
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e), ++i) {
    if (e->GetVoPanelControlElement() == element) return i;
  }
  return 0;
}
