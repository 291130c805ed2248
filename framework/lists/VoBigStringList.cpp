// The long-text list. Its elements are large, so they live on the heap one by one; texts are
// copied with a bound of the buffer size and never cut inside a double-byte character.
#include "base/VoCompat.h"
#include "lists/VoBigStringList.h"

#include <cstring>

#include "base/VoSjis.h"
#include "lists/VoChain.h"

namespace {
using Chain = VoChain<VoBigStringElement, &VoBigStringElement::GetNextStringElm, &VoBigStringElement::SetNextStringElm,
                      &VoBigStringElement::GetPrevStringElm, &VoBigStringElement::SetPrevStringElm>;
}  // namespace

// ---- VoBigStringElement ----

VoBigStringElement::VoBigStringElement() : next(nullptr), prev(nullptr) { memset(str, 0, sizeof(str)); }

// Only the own links are nulled; neighbours are not touched or deleted, since freeing the chain is
// the list's work through Chain::DeleteFrom.
VoBigStringElement::~VoBigStringElement() {
  next = nullptr;
  prev = nullptr;
}

void VoBigStringElement::SetNextStringElm(VoBigStringElement* element) { next = element; }
VoBigStringElement* VoBigStringElement::GetNextStringElm() { return next; }
void VoBigStringElement::SetPrevStringElm(VoBigStringElement* element) { prev = element; }
VoBigStringElement* VoBigStringElement::GetPrevStringElm() { return prev; }

// Unlike the constructor's work, this can run on a linked element: neighbours that still point at
// it keep doing so.
void VoBigStringElement::initialize() {
  memset(str, 0, sizeof(str));
  next = nullptr;
  prev = nullptr;
}

char* VoBigStringElement::GetStr() { return str; }
// Always the fixed capacity, whatever text is stored.
int VoBigStringElement::GetStrCount() { return kStrSize; }

// ---- VoBigStringList ----

VoBigStringList::VoBigStringList() : dummy(new VoBigStringElement()), last(nullptr) { last = dummy; }

// The qualified call runs this class's Release() without virtual dispatch; the sentinel goes last
// because Release() starts from its next link.
VoBigStringList::~VoBigStringList() {
  VoBigStringList::Release();
  delete dummy;
  dummy = nullptr;
  last = nullptr;
}

// Starts after the sentinel, so it survives; its next link and last still point at freed elements
// until initialize() resets them.
void VoBigStringList::Release() { Chain::DeleteFrom(dummy->GetNextStringElm()); }

// Append links after last: on an empty list last is the sentinel, so sentinel.next becomes e,
// e.prev the sentinel, and last e.
VoBigStringElement* VoBigStringList::CreateStringElm(char* text) {
  VoBigStringElement* e = new VoBigStringElement();
  VoStrCopy(e->GetStr(), VoBigStringElement::kStrSize, text);
  Chain::Append(&last, e);
  return e;
}

// Deletes nothing; clearing the sentinel's next link is what empties the list, so it belongs right
// after Release().
void VoBigStringList::initialize() {
  dummy->initialize();
  last = dummy;
}

VoBigStringElement* VoBigStringList::GetDummyStringElm() { return dummy; }
VoBigStringElement* VoBigStringList::GetLastStringElm() { return last; }
void VoBigStringList::SetLastStringElm(VoBigStringElement* element) { last = element; }
VoBigStringElement* VoBigStringList::GetFirstStringElm() { return dummy->GetNextStringElm(); }

// 1-based, unlike GetIndexElm: position 1 is the first element, while 0, negatives and positions
// past the end give nullptr.
VoBigStringElement* VoBigStringList::GetIndexStringElm(int position) { return Chain::At(dummy, position); }

int VoBigStringList::GetIndexElm(VoBigStringElement* element) {
  int i = 0;
  for (VoBigStringElement* e = dummy->GetNextStringElm(); e != nullptr; e = e->GetNextStringElm(), ++i) {
    if (e == element) return i;
  }
  return 0;
}

// Three elements give 3 × 32768 = 98304, whatever their texts hold.
int VoBigStringList::GetAllStrCount() {
  int n = 0;
  for (VoBigStringElement* e = dummy->GetNextStringElm(); e != nullptr; e = e->GetNextStringElm()) ++n;
  return n * VoBigStringElement::kStrSize;
}
