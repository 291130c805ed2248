// The X list bases: append, look-up by position, exchange and move of elements. Every walk
// starts at the sentinel's next element and ends at a null next link; the first element's
// previous link is the sentinel, so unlinking never needs a special case for the head.
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoChain.h"

namespace {
using Chain = VoChain<VoListXElement, &VoListXElement::GetNextElement, &VoListXElement::SetNextElement,
                      &VoListXElement::GetPrevElement, &VoListXElement::SetPrevElement>;
}  // namespace

// ---- VoListXElement ----

VoListXElement::VoListXElement() : next(nullptr), prev(nullptr) {}

VoListXElement::~VoListXElement() {
  next = nullptr;
  prev = nullptr;
}

VoListXElement* VoListXElement::GetNextElement() { return next; }
void VoListXElement::SetNextElement(VoListXElement* element) { next = element; }
VoListXElement* VoListXElement::GetPrevElement() { return prev; }
void VoListXElement::SetPrevElement(VoListXElement* element) { prev = element; }

void VoListXElement::initialize() {
  next = nullptr;
  prev = nullptr;
}

// ---- VoBaseListX ----

VoBaseListX::VoBaseListX() : dummy(new VoListXElement()), last(nullptr), count(0) { last = dummy; }

VoBaseListX::~VoBaseListX() { delete dummy; }

void VoBaseListX::initialize() {
  dummy->initialize();
  last = dummy;
  count = 0;
}

// A linear walk that returns 1 when the element is linked in this list and 0 otherwise, including
// for null and for the sentinel, since the walk starts after it.
int VoBaseListX::GetSearchElement(VoListXElement* element) {
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    if (e == element) return 1;
  }
  return 0;
}

VoListXElement* VoBaseListX::GetDummyElement() { return dummy; }
VoListXElement* VoBaseListX::GetLastElement() { return last; }
void VoBaseListX::SetLastElement(VoListXElement* element) { last = element; }
int VoBaseListX::GetCount() { return count; }
void VoBaseListX::SetCount(int n) { count = n; }

VoListXElement* VoBaseListX::GetFirstElement() { return dummy->GetNextElement(); }

VoListXElement* VoBaseListX::GetIndexElement(int position) { return Chain::At(dummy, position); }

int VoBaseListX::GetIndexElementId(VoListXElement* element) {
  // Null gives 0 at once; otherwise the walk counts from 1, so the third element gives 3 and an
  // element of another list gives 0.
  if (element == nullptr) return 0;
  int i = 1;
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement(), ++i) {
    if (e == element) return i;
  }
  return 0;
}

VoListXElement* VoBaseListX::GetRateElement(VoListXElement* a, VoListXElement* b) {
  int posA = GetIndexElementId(a);
  int posB = GetIndexElementId(b);
  // Example with count 5: a at 2 and b absent gives posB 5, so b is returned; a at 5 and b absent
  // is a tie and returns a.
  if (posA == 0) posA = count;
  if (posB == 0) posB = count;
  return posB > posA ? b : a;
}

void VoBaseListX::Irekae(VoListXElement* a, VoListXElement* b) {
  if (a == nullptr || b == nullptr || a == b) return;
  // Adjacent pairs are handled with a before b.
  if (b->GetNextElement() == a) {
    VoListXElement* t = a;
    a = b;
    b = t;
  }
  // Both elements must be linked: the first element's previous link is the sentinel, so aPrev and
  // bPrev are never null for a linked pair.
  VoListXElement* aPrev = a->GetPrevElement();
  VoListXElement* bNext = b->GetNextElement();
  // Trace for S, x, y with Irekae(y, x): the pair is turned to a = x, b = y, then S, y, x is
  // linked and last moves from y to x.
  if (a->GetNextElement() == b) {
    aPrev->SetNextElement(b);
    b->SetPrevElement(aPrev);
    b->SetNextElement(a);
    a->SetPrevElement(b);
    a->SetNextElement(bNext);
    if (bNext != nullptr) bNext->SetPrevElement(a);
  } else {
    VoListXElement* aNext = a->GetNextElement();
    VoListXElement* bPrev = b->GetPrevElement();
    aPrev->SetNextElement(b);
    b->SetPrevElement(aPrev);
    b->SetNextElement(aNext);
    if (aNext != nullptr) aNext->SetPrevElement(b);
    bPrev->SetNextElement(a);
    a->SetPrevElement(bPrev);
    a->SetNextElement(bNext);
    if (bNext != nullptr) bNext->SetPrevElement(a);
  }
  // last is the only list field that can change; count stays, since the same elements remain.
  if (last == a) {
    last = b;
  } else if (last == b) {
    last = a;
  }
}

void VoBaseListX::Insert(VoListXElement* a, VoListXElement* b) {
  if (a == nullptr || b == nullptr || a == b) return;
  // An element that lay after b arrives in front of it, one that lay before b behind it.
  bool aAfterB = GetRateElement(a, b) == a;
  Chain::Move(a, b, aAfterB, &last);
}

void VoBaseListX::AppendElement(VoListXElement* element) {
  Chain::Append(&last, element);
  ++count;
}

// ---- VoListX ----

VoListX::VoListX() {}

VoListX::~VoListX() { VoListX::Release(); }

void VoListX::Release() { Chain::DeleteFrom(GetFirstElement()); }

void VoListX::Delete(int position) {
  // An out-of-range position gives null and deletes nothing; the call goes through the virtual
  // DeleteElm, so a list that overrides it sees this deletion too.
  VoListXElement* e = GetIndexElement(position);
  if (e != nullptr) DeleteElm(e);
}

void VoListX::DeleteElm(VoListXElement* element) {
  if (element == nullptr) return;
  VoListXElement* prev = element->GetPrevElement();
  VoListXElement* next = element->GetNextElement();
  // prev is the sentinel when the element is first, so it is never null for a linked element;
  // deleting the only element leaves last at the sentinel.
  if (element == GetLastElement()) {
    SetLastElement(prev);
    prev->SetNextElement(nullptr);
  } else {
    prev->SetNextElement(next);
    if (next != nullptr) next->SetPrevElement(prev);
  }
  delete element;
  SetCount(GetCount() - 1);
}
