// Linked list of control pointers behind an empty sentinel entry. Entries are the list's;
// controls are not.
#include "base/VoCompat.h"
#include "window/VoControlList.h"

VoControlListElement::VoControlListElement() : control(nullptr), next(nullptr), prev(nullptr) {}
VoControlListElement::~VoControlListElement() {}

VoControlListElement* VoControlListElement::GetNextElement() { return next; }
void VoControlListElement::SetNextElement(VoControlListElement* element) { next = element; }
VoControlListElement* VoControlListElement::GetPrevElement() { return prev; }
void VoControlListElement::SetPrevElement(VoControlListElement* element) { prev = element; }

void VoControlListElement::initialize() {
  control = nullptr;
  next = nullptr;
  prev = nullptr;
}

// The list starts as the sentinel alone, with last pointing at it, so AddControl can always link
// after last without testing for an empty list.
VoControlList::VoControlList() : head(new VoControlListElement()), last(nullptr), count(0) { last = head; }

// Entries have empty destructors, so deleting head alone would not reach the entries after it;
// Release() must run first.
VoControlList::~VoControlList() {
  Release();
  delete head;
}

// Appending needs no walk: the new entry is linked after last, points back at it, then becomes
// last. Adding A then B to an empty list gives head, A, B with count 2. The same control may be
// added twice and gets two entries.
VoControlListElement* VoControlList::AddControl(VoControl* control) {
  ++count;
  VoControlListElement* element = new VoControlListElement();
  element->SetControl(control);
  last->SetNextElement(element);
  element->SetPrevElement(last);
  last = element;
  return element;
}

void VoControlList::initialize() {
  head->initialize();
  last = head;
  count = 0;
}

void VoControlList::Release() {
  VoControlListElement* element = head->GetNextElement();
  while (element) {
    // The successor is read before the delete, since the links go with the entry.
    VoControlListElement* next = element->GetNextElement();
    delete element;
    element = next;
  }
  // The sentinel forgets the deleted entries, so that deleting the list after Release() (or a
  // second Release()) never touches them again.
  head->SetNextElement(nullptr);
}

VoControlListElement* VoControlList::GetControlElement(VoControl* control) {
  for (VoControlListElement* e = head->GetNextElement(); e; e = e->GetNextElement()) {
    if (e->GetControl() == control) return e;
  }
  return nullptr;
}

// i runs from 1 beside e, so n = 2 returns the second entry; an n past the end runs off the list
// and yields null.
VoControlListElement* VoControlList::GetIndexElement(int n) {
  if (n < 1) return nullptr;
  int i = 1;
  for (VoControlListElement* e = head->GetNextElement(); e; e = e->GetNextElement(), ++i) {
    if (i == n) return e;
  }
  return nullptr;
}

VoControlListElement* VoControlList::GetFirstControlElm() { return head->GetNextElement(); }
