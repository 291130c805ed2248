// The integer table's rows and numbers. Emptying the table resets the sentinel row's own links
// as well as its contents, so the rows released before are never reached again.
#include "base/VoCompat.h"
#include "lists/VoIntList.h"
#include "lists/VoChain.h"

namespace {
using NumberChain = VoChain<VoIntElement, &VoIntElement::GetNextElm, &VoIntElement::SetNextElm,
                            &VoIntElement::GetPrevElm, &VoIntElement::SetPrevElm>;
using RowChain = VoChain<VoIntListYOKO, &VoIntListYOKO::GetNextElm, &VoIntListYOKO::SetNextElm,
                         &VoIntListYOKO::GetPrevElm, &VoIntListYOKO::SetPrevElm>;
}  // namespace

// ---- VoIntElement ----

VoIntElement::VoIntElement() : num(0), next(nullptr), prev(nullptr) {}

// Only this number's own links are cleared; a neighbour that still points at it keeps doing so.
VoIntElement::~VoIntElement() {
  next = nullptr;
  prev = nullptr;
}

void VoIntElement::SetNextElm(VoIntElement* element) { next = element; }
VoIntElement* VoIntElement::GetNextElm() { return next; }
void VoIntElement::SetPrevElm(VoIntElement* element) { prev = element; }
VoIntElement* VoIntElement::GetPrevElm() { return prev; }

void VoIntElement::initialize() {
  num = 0;
  next = nullptr;
  prev = nullptr;
}

int VoIntElement::GetNum() { return num; }
void VoIntElement::SetNum(int n) { num = n; }

// ---- VoIntListYOKO ----

VoIntListYOKO::VoIntListYOKO() : dummy(new VoIntElement()), last(nullptr), next(nullptr), prev(nullptr) {
  // An empty row has last equal to the sentinel, so the first CreateElm links its number straight
  // after the sentinel and GetFirstElm returns null until then.
  last = dummy;
}

VoIntListYOKO::~VoIntListYOKO() {
  // The qualified call runs this class's Release, and it must come before the sentinel is deleted
  // because the walk starts from the sentinel's next link.
  VoIntListYOKO::Release();
  delete dummy;
  dummy = nullptr;
  last = nullptr;
}

// The sentinel's next link and last are not reset here, so until initialize() runs they still lead
// to the deleted numbers.
void VoIntListYOKO::Release() { NumberChain::DeleteFrom(dummy->GetNextElm()); }

void VoIntListYOKO::SetNextElm(VoIntListYOKO* row) { next = row; }
VoIntListYOKO* VoIntListYOKO::GetNextElm() { return next; }
void VoIntListYOKO::SetPrevElm(VoIntListYOKO* row) { prev = row; }
VoIntListYOKO* VoIntListYOKO::GetPrevElm() { return prev; }

void VoIntListYOKO::initialize() {
  // Clearing the sentinel's links is what empties the row; the numbers themselves are neither
  // deleted nor unlinked.
  dummy->initialize();
  last = dummy;
}

VoIntElement* VoIntListYOKO::CreateElm(int n) {
  VoIntElement* e = new VoIntElement();
  e->SetNum(n);
  NumberChain::Append(&last, e);
  return e;
}

VoIntElement* VoIntListYOKO::GetFirstElm() { return dummy->GetNextElm(); }

VoIntElement* VoIntListYOKO::GetIndexElm(int position) { return NumberChain::At(dummy, position); }

VoIntElement* VoIntListYOKO::GetDummyElm() { return dummy; }
VoIntElement* VoIntListYOKO::GetLastElm() { return last; }
void VoIntListYOKO::SetLastElm(VoIntElement* element) { last = element; }

// ---- VoIntListTATE ----

VoIntListTATE::VoIntListTATE() : dummy(new VoIntListYOKO()), last(nullptr) { last = dummy; }

VoIntListTATE::~VoIntListTATE() {
  VoIntListTATE::Release();
  delete dummy;
  dummy = nullptr;
  last = nullptr;
}

// Each deleted row's destructor deletes its own numbers and sentinel, so this one call frees the
// whole table apart from the sentinel row.
void VoIntListTATE::Release() { RowChain::DeleteFrom(dummy->GetNextElm()); }

void VoIntListTATE::initialize() {
  dummy->initialize();
  // The row's initialize() keeps its links; the sentinel row must also forget the first row.
  dummy->SetNextElm(nullptr);
  dummy->SetPrevElm(nullptr);
  // last goes back to the sentinel row, so the next CreateElm appends right after it.
  last = dummy;
}

VoIntListYOKO* VoIntListTATE::CreateElm() {
  // The new row brings its own sentinel number and starts empty.
  VoIntListYOKO* row = new VoIntListYOKO();
  RowChain::Append(&last, row);
  return row;
}

VoIntListYOKO* VoIntListTATE::GetFirstElm() { return dummy->GetNextElm(); }

VoIntListYOKO* VoIntListTATE::GetIndexElm(int position) { return RowChain::At(dummy, position); }
