// The older base list: append after the last element and forget on initialize(). Element
// ownership is left to derived lists, which share DeleteAllElements for it.
#include "base/VoCompat.h"
#include "lists/VoList.h"
#include "lists/VoChain.h"

namespace {
using Chain = VoChain<VoListElement, &VoListElement::GetNextElement, &VoListElement::SetNextElement,
                      &VoListElement::GetPrevElement, &VoListElement::SetPrevElement>;
}  // namespace

// ---- VoListElement ----

VoListElement::VoListElement() : id(0), next(nullptr), prev(nullptr) {}

VoListElement::~VoListElement() {
  next = nullptr;
  prev = nullptr;
}

void VoListElement::SetID(int value) { id = value; }
int VoListElement::GetID() { return id; }
void VoListElement::SetNextElement(VoListElement* element) { next = element; }
VoListElement* VoListElement::GetNextElement() { return next; }
void VoListElement::SetPrevElement(VoListElement* element) { prev = element; }
VoListElement* VoListElement::GetPrevElement() { return prev; }

void VoListElement::initialize() {
  id = 0;
  next = nullptr;
  prev = nullptr;
}

// ---- VoList ----

VoList::VoList() : dummy(new VoListElement()), last(nullptr) { last = dummy; }

VoList::~VoList() {
  // Elements are not deleted here; an owning derived list must delete them first, because once the
  // sentinel is gone nothing leads to them.
  delete dummy;
  dummy = nullptr;
  last = nullptr;
}

void VoList::Release() {}

// Unlike the X lists no count is kept, so appending only links the element and makes it last.
void VoList::AddElement(VoListElement* element) { Chain::Append(&last, element); }

void VoList::initialize() {
  // The cleared sentinel no longer leads to the old elements and last returns to it, so afterwards
  // the list reads as empty.
  dummy->initialize();
  last = dummy;
}

VoListElement* VoList::GetDummyElement() { return dummy; }
VoListElement* VoList::GetLastElement() { return last; }
void VoList::SetLastElement(VoListElement* element) { last = element; }
VoListElement* VoList::GetFirstElement() { return dummy->GetNextElement(); }

// The sentinel's next link and last are left pointing at the deleted elements; callers reset them
// with initialize().
void VoList::DeleteAllElements() { Chain::DeleteFrom(dummy->GetNextElement()); }
