// Cell-numbered list members and their lists; ownership and deletion come from VoListX.
#include "base/VoCompat.h"
#include "print/VoRowColNum.h"

// Both numbers start at 0; a member made here and one reset by initialize read alike.
VoRowColNum::VoRowColNum() : row(0), col(0) {}
VoRowColNum::~VoRowColNum() {}

// Resets the base element's state first, then zeroes row and column, so a reused member looks
// freshly made.
void VoRowColNum::initialize() {
  VoListXElement::initialize();
  row = 0;
  col = 0;
}

VoPageRowColNum::VoPageRowColNum() : page(0) {}
VoPageRowColNum::~VoPageRowColNum() {}

// Chains through VoRowColNum::initialize, so page, row and column all end at 0.
void VoPageRowColNum::initialize() {
  VoRowColNum::initialize();
  page = 0;
}

VoRowColNumList::VoRowColNumList() {}
VoRowColNumList::~VoRowColNumList() {}

// The member comes back with row and column 0; the caller sets its numbers after it is already in
// the list.
VoRowColNum* VoRowColNumList::CreateVoRowColNum() {
  VoRowColNum* e = new VoRowColNum();
  AppendElement(e);
  return e;
}

// A linear walk from the head, so with duplicate numbers the earliest appended wins. The unchecked
// cast relies on every member being a VoRowColNum.
VoRowColNum* VoRowColNumList::GetIndexRowColNum(int r, int c) {
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    VoRowColNum* m = (VoRowColNum*)e;
    if (m->GetRowNum() == r && m->GetColNum() == c) return m;
  }
  return nullptr;
}

VoPageRowColNumList::VoPageRowColNumList() {}
VoPageRowColNumList::~VoPageRowColNumList() {}

VoPageRowColNum* VoPageRowColNumList::CreateVoPageRowColNum() {
  VoPageRowColNum* e = new VoPageRowColNum();
  AppendElement(e);
  return e;
}

// Same walk as GetIndexRowColNum, but all three numbers must match; a member that differs only by
// page is passed over.
VoPageRowColNum* VoPageRowColNumList::GetIndexPageRowColNum(int p, int r, int c) {
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    VoPageRowColNum* m = (VoPageRowColNum*)e;
    if (m->GetPageNum() == p && m->GetRowNum() == r && m->GetColNum() == c) return m;
  }
  return nullptr;
}
