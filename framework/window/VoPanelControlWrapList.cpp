// Rows of canvas elements: entries are appended after the last one and walked from the
// sentinel's next link; deleting an entry never touches the element it points at.
#include "base/VoCompat.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelControlElement.h"

namespace {
// Every link in a row's chain is cast to an entry, so only entries may be chained after the
// sentinel.
VoPanelControlWrapElement* Next(VoListXElement* e) {
  return static_cast<VoPanelControlWrapElement*>(e->GetNextElement());
}
}  // namespace

// The sentinel is made first so that last can point at it; an empty row has last equal to the
// sentinel and a count of 0.
VoPanelControlWrapList::VoPanelControlWrapList() : dummy(new VoPanelControlWrapElement()), last(nullptr), count(0) {
  last = dummy;
}

VoPanelControlWrapList::~VoPanelControlWrapList() {
  // The qualified call runs this class's Release, not an override, before the sentinel it walks
  // from is deleted.
  VoPanelControlWrapList::Release();
  delete dummy;
}

void VoPanelControlWrapList::initialize() {
  dummy->initialize();
  last = dummy;
  count = 0;
}

void VoPanelControlWrapList::Release() {
  // The next link is read before each delete, because an entry cannot be read after it is freed.
  VoPanelControlWrapElement* e = Next(dummy);
  while (e != nullptr) {
    VoPanelControlWrapElement* next = Next(e);
    delete e;
    e = next;
  }
  // With every entry freed, initialize points last back at the sentinel and sets count to 0.
  VoPanelControlWrapList::initialize();
}

void VoPanelControlWrapList::DeleteElm(VoPanelControlWrapElement* entry) {
  // The sentinel is never unlinked, because every walk starts from it.
  if (entry == nullptr || entry == dummy) return;
  bool member = false;
  // Only entries of this row are unlinked. An entry found nowhere leaves the row, its count and
  // its last entry unchanged.
  for (VoPanelControlWrapElement* e = Next(dummy); e != nullptr; e = Next(e)) {
    if (e == entry) {
      member = true;
      break;
    }
  }
  if (!member) return;
  // The previous link is at least the sentinel, so it is never null. The next link is null when
  // the entry is the last one.
  VoListXElement* prev = entry->GetPrevElement();
  VoListXElement* next = entry->GetNextElement();
  prev->SetNextElement(next);
  if (next != nullptr) next->SetPrevElement(prev);
  // When the tail is removed, its predecessor becomes the end, or the sentinel once the row is
  // empty.
  if (last == entry) last = static_cast<VoPanelControlWrapElement*>(prev);
  delete entry;
  --count;
}

VoPanelControlWrapElement* VoPanelControlWrapList::AddVoPanelControlWrapElement(VoPanelControlElement* element) {
  // Every search reads the element of each entry: a row never holds a null one.
  if (element == nullptr) return nullptr;
  VoPanelControlWrapElement* entry = new VoPanelControlWrapElement();
  entry->SetVoPanelControlElement(element);
  // In an empty row, last is the sentinel, so the first entry becomes the sentinel's next link.
  last->SetNextElement(entry);
  entry->SetPrevElement(last);
  last = entry;
  ++count;
  return entry;
}

VoPanelControlWrapElement* VoPanelControlWrapList::GetFirstElement() { return Next(dummy); }

VoPanelControlWrapElement* VoPanelControlWrapList::GetIndexElement(int n) {
  // Positions start at 1. For a row of 3 entries, n of 3 gives the third entry, while n of 0 or 4
  // gives null.
  if (n < 1) return nullptr;
  int i = 1;
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e), ++i) {
    if (i == n) return e;
  }
  return nullptr;
}

VoPanelControlWrapElement* VoPanelControlWrapList::GetControlWrapElement(VoPanelControlElement* element) {
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e)) {
    // Pointers are compared, not contents. Only the first entry naming the element is found, and a
    // null element matches no entry.
    if (e->GetVoPanelControlElement() == element) return e;
  }
  return nullptr;
}

int VoPanelControlWrapList::GetControlWrapElementIndex(VoPanelControlElement* element) {
  int i = 1;
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e), ++i) {
    // The position is 1-based, so 0 can stand for "absent". An element in the second entry gives
    // 2.
    if (e->GetVoPanelControlElement() == element) return i;
  }
  return 0;
}

VoPanelControlWrapElement* VoPanelControlWrapList::InsertAddVoPanelControlWrapElement(
    VoPanelControlElement* element, VoPanelControlWrapElement* before) {
  if (element == nullptr) return nullptr;
  // A null anchor or the sentinel as the anchor means appending at the end.
  if (before == nullptr || before == dummy) return AddVoPanelControlWrapElement(element);
  // The anchor must belong to this row: an entry of another row would be linked into both
  // chains and break their counts and ends, so it is refused with null, the rows unchanged.
  bool ours = false;
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr && !ours; e = Next(e)) ours = e == before;
  if (!ours) return nullptr;
  VoPanelControlWrapElement* entry = new VoPanelControlWrapElement();
  entry->SetVoPanelControlElement(element);
  // When before is the first entry, prev is the sentinel. The last entry never changes here,
  // because the new entry goes in front of an existing one.
  VoListXElement* prev = before->GetPrevElement();
  prev->SetNextElement(entry);
  entry->SetPrevElement(prev);
  entry->SetNextElement(before);
  before->SetPrevElement(entry);
  ++count;
  return entry;
}

VoPanelControlElement* VoPanelControlWrapList::GetPointElement(POINT pt) {
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e)) {
    VoPanelControlElement* s = e->GetVoPanelControlElement();
    if (s == nullptr) continue;
    // The element's place on the canvas is moved by its draw offsets. Left 100 with draw-left 30
    // and width 50 accepts x from 70 through 120.
    int x0 = s->GetLeft() - s->GetDrawLeft();
    int y0 = s->GetTop() - s->GetDrawTop();
    if (pt.x >= x0 && pt.x <= x0 + s->GetWidth() && pt.y >= y0 && pt.y <= y0 + s->GetHeight()) return s;
  }
  return nullptr;
}

namespace {
bool Holds(VoPanelControlElement* s, int x, int y) {
  // All four edges count, and no draw offsets are applied, unlike in GetPointElement.
  return x >= s->GetLeft() && x <= s->GetRight() && y >= s->GetTop() && y <= s->GetBottom();
}
}  // namespace

void VoPanelControlWrapList::GetPointControlElementList(VoPanelControlElement* element, VoPanelControlWrapList* out) {
  if (element == nullptr || out == nullptr) return;
  // Each corner of element is tested against every entry. When element is itself in this row, it
  // holds its own corners and is appended to out too.
  int l = element->GetLeft(), t = element->GetTop(), r = element->GetRight(), b = element->GetBottom();
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e)) {
    VoPanelControlElement* s = e->GetVoPanelControlElement();
    if (s == nullptr) continue;
    if (Holds(s, l, t) || Holds(s, r, b) || Holds(s, l, b) || Holds(s, r, t)) out->AddVoPanelControlWrapElement(s);
  }
}

VoPanelControlWrapElement* VoPanelControlWrapList::GetControlWrapElementMostLeft() {
  VoPanelControlWrapElement* best = nullptr;
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e)) {
    // An entry emptied with SetVoPanelControlElement(nullptr) names no place.
    if (e->GetVoPanelControlElement() == nullptr) continue;
    // The strict comparison keeps the earlier entry on equal lefts.
    if (best == nullptr || e->GetVoPanelControlElement()->GetLeft() < best->GetVoPanelControlElement()->GetLeft()) {
      best = e;
    }
  }
  return best;
}

VoPanelControlWrapElement* VoPanelControlWrapList::GetControlWrapElementMostTop() {
  VoPanelControlWrapElement* best = nullptr;
  for (VoPanelControlWrapElement* e = GetFirstElement(); e != nullptr; e = Next(e)) {
    if (e->GetVoPanelControlElement() == nullptr) continue;
    if (best == nullptr || e->GetVoPanelControlElement()->GetTop() < best->GetVoPanelControlElement()->GetTop()) {
      best = e;
    }
  }
  return best;
}

namespace {
// The count starts at 1, so 0 marks an entry that is not in the row. The sentinel itself also
// gives 0.
int PositionIn(VoPanelControlWrapList* row, VoPanelControlWrapElement* entry) {
  int i = 1;
  for (VoPanelControlWrapElement* e = row->GetFirstElement(); e != nullptr; e = Next(e), ++i) {
    if (e == entry) return i;
  }
  return 0;
}
}  // namespace

VoPanelControlWrapElement* VoPanelControlWrapList::GetRateElement(VoPanelControlWrapElement* a,
                                                                  VoPanelControlWrapElement* b) {
  int posA = PositionIn(this, a);
  int posB = PositionIn(this, b);
  // An absent entry is placed at the count. In a row of 5 with a at 2 and b absent, posB is 5 and
  // b is returned. With both absent, both are 5 and a wins the tie.
  if (posA == 0) posA = count;
  if (posB == 0) posB = count;
  return posB > posA ? b : a;
}

void VoPanelControlWrapList::Insert(VoPanelControlWrapElement* a, VoPanelControlWrapElement* b) {
  if (a == nullptr || b == nullptr || a == b) return;
  // Entries of another row would be torn out of it: only members move.
  if (PositionIn(this, a) == 0 || PositionIn(this, b) == 0) return;
  // Which entry is later is decided before a is unlinked, because the positions shift once a
  // leaves.
  bool aAfterB = GetRateElement(a, b) == a;
  VoListXElement* aPrev = a->GetPrevElement();
  VoListXElement* aNext = a->GetNextElement();
  aPrev->SetNextElement(aNext);
  if (aNext != nullptr) {
    aNext->SetPrevElement(aPrev);
  } else {
    // When a was the tail, its predecessor becomes the end until a is linked again.
    last = static_cast<VoPanelControlWrapElement*>(aPrev);
  }
  if (aAfterB) {
    // b's links are read after a is unlinked. If a lay right behind b, this branch still sees b's
    // current neighbours.
    VoListXElement* bPrev = b->GetPrevElement();
    a->SetPrevElement(bPrev);
    a->SetNextElement(b);
    bPrev->SetNextElement(a);
    b->SetPrevElement(a);
  } else {
    VoListXElement* bNext = b->GetNextElement();
    a->SetPrevElement(b);
    a->SetNextElement(bNext);
    if (bNext != nullptr) {
      bNext->SetPrevElement(a);
    } else {
      // When b was the tail, a now follows it and becomes the end.
      last = a;
    }
    b->SetNextElement(a);
  }
}

// ---- VoPanelControlWrapListList ----

namespace {
// Each link after the row list's sentinel is cast to a row, so only rows may be chained in this
// list.
VoPanelControlWrapList* NextRow(VoListXElement* e) { return static_cast<VoPanelControlWrapList*>(e->GetNextElement()); }
}  // namespace

VoPanelControlWrapListList::VoPanelControlWrapListList() {}

VoPanelControlWrapListList::~VoPanelControlWrapListList() {}

VoPanelControlWrapList* VoPanelControlWrapListList::CreateVoPanelControlWrapList() {
  VoPanelControlWrapList* row = new VoPanelControlWrapList();
  AppendElement(row);
  return row;
}

VoPanelControlWrapList* VoPanelControlWrapListList::InsertCreateVoPanelControlWrapList(VoPanelControlWrapList* before) {
  // An anchor that is not a member, reported as 0 by GetIndexElementId, falls back to appending.
  // This keeps a row of another list from being linked in.
  if (before == nullptr || GetIndexElementId(before) == 0) return CreateVoPanelControlWrapList();
  VoPanelControlWrapList* row = new VoPanelControlWrapList();
  VoListXElement* prev = before->GetPrevElement();
  prev->SetNextElement(row);
  row->SetPrevElement(prev);
  row->SetNextElement(before);
  before->SetPrevElement(row);
  // The links are set by hand, not through AppendElement, so the count is raised here.
  SetCount(GetCount() + 1);
  return row;
}

int VoPanelControlWrapListList::GetControlWrapElementIndex(VoPanelControlElement* element) {
  int i = 1;
  // The rows are numbered from 1 in chain order, and each row is searched through
  // GetControlWrapElement.
  for (VoPanelControlWrapList* row = NextRow(GetDummyElement()); row != nullptr; row = NextRow(row), ++i) {
    if (row->GetControlWrapElement(element) != nullptr) return i;
  }
  return 0;
}

VoPanelControlWrapList* VoPanelControlWrapListList::GetControlWrapElementList(VoPanelControlElement* element) {
  for (VoPanelControlWrapList* row = NextRow(GetDummyElement()); row != nullptr; row = NextRow(row)) {
    if (row->GetControlWrapElement(element) != nullptr) return row;
  }
  return nullptr;
}

VoPanelControlWrapElement* VoPanelControlWrapListList::GetControlWrapElement(VoPanelControlElement* element) {
  for (VoPanelControlWrapList* row = NextRow(GetDummyElement()); row != nullptr; row = NextRow(row)) {
    VoPanelControlWrapElement* entry = row->GetControlWrapElement(element);
    if (entry != nullptr) return entry;
  }
  return nullptr;
}

int VoPanelControlWrapListList::GetControlWrapElementListEqualBottom(VoPanelControlElement* element) {
  if (element == nullptr) return 0;
  int i = 1;
  for (VoPanelControlWrapList* row = NextRow(GetDummyElement()); row != nullptr; row = NextRow(row), ++i) {
    // Only the first entry of each row that has an element and a non-zero bottom is compared. The
    // break moves on to the next row after that one test. A row whose first such element has
    // bottom 40 matches only an element with bottom 40.
    for (VoPanelControlWrapElement* e = row->GetFirstElement(); e != nullptr; e = Next(e)) {
      if (e->GetVoPanelControlElement() == nullptr) continue;
      int bottom = e->GetVoPanelControlElement()->GetBottom();
      if (bottom == 0) continue;
      if (bottom == element->GetBottom()) return i;
      break;
    }
  }
  return 0;
}

int VoPanelControlWrapListList::GetControlWrapElementListEqualRight(VoPanelControlElement* element) {
  if (element == nullptr) return 0;
  for (VoPanelControlWrapList* row = NextRow(GetDummyElement()); row != nullptr; row = NextRow(row)) {
    int i = 1;
    for (VoPanelControlWrapElement* e = row->GetFirstElement(); e != nullptr; e = Next(e), ++i) {
      if (e->GetVoPanelControlElement() == nullptr) continue;
      int right = e->GetVoPanelControlElement()->GetRight();
      // The position counts entries with null elements as well. A zero right edge never matches,
      // even when element's right is also 0.
      if (right != 0 && right == element->GetRight()) return i;
    }
  }
  return 0;
}

VoPanelControlWrapList* VoPanelControlWrapListList::GetControlWrapElementListEqualTop(VoPanelControlElement* element) {
  if (element == nullptr) return nullptr;
  for (VoPanelControlWrapList* row = NextRow(GetDummyElement()); row != nullptr; row = NextRow(row)) {
    for (VoPanelControlWrapElement* e = row->GetFirstElement(); e != nullptr; e = Next(e)) {
      if (e->GetVoPanelControlElement() == nullptr) continue;
      // Every entry of each row is tested, so a match anywhere in a row returns that row.
      if (e->GetVoPanelControlElement()->GetTop() == element->GetTop()) return row;
    }
  }
  return nullptr;
}
