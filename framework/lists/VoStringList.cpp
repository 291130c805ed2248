// The older text list: creation of each element kind, searches by text and by number value,
// the position-based move shared with the X lists, and the in-place insertion sort built on it.
#include "base/VoCompat.h"
#include "lists/VoStringList.h"
#include "lists/VoChain.h"

#include <cstdlib>
#include <cstring>

#include "gdi/VoColorable.h"
#include "base/VoSjis.h"

namespace {
using Chain = VoChain<VoStringElement, &VoStringElement::GetNextStringElm, &VoStringElement::SetNextStringElm,
                      &VoStringElement::GetPrevStringElm, &VoStringElement::SetPrevStringElm>;
}  // namespace

VoStringList::VoStringList() : dummy(new VoStringElement()), last(nullptr), count(0) { last = dummy; }

VoStringList::~VoStringList() {
  // The qualified call runs this class's Release, and it must come before the sentinel is deleted
  // because the walk starts from the sentinel's next link.
  VoStringList::Release();
  delete dummy;
  dummy = nullptr;
  last = nullptr;
}

void VoStringList::Release() { Chain::DeleteFrom(dummy->GetNextStringElm()); }

void VoStringList::initialize() {
  // Clearing the sentinel's links empties the list without deleting anything, so call Release()
  // first when the elements are to be freed.
  dummy->initialize();
  last = dummy;
  count = 0;
}

void VoStringList::AppendElement(VoStringElement* element) {
  Chain::Append(&last, element);
  ++count;
}

VoStringElement* VoStringList::CreateStringElm(char* text) {
  VoStringElement* e = new VoStringElement();
  e->SetStr(text);
  AppendElement(e);
  return e;
}

VoStringElement* VoStringList::CreateCheckElm(char* text, int flag) {
  VoStringCheckElement* e = new VoStringCheckElement();
  e->SetStr(text);
  e->SetChecked(flag);
  AppendElement(e);
  return e;
}

VoStringIconElement* VoStringList::CreateIconStringElm(char* text, HICON icon) {
  VoStringIconElement* e = new VoStringIconElement();
  e->SetStr(text);
  e->SetDefIcon(icon);
  AppendElement(e);
  return e;
}

VoStringPenElement* VoStringList::CreatePenStringElm(char* text, int style, int width, COLORREF colour) {
  VoStringPenElement* e = new VoStringPenElement();
  e->SetStr(text);
  e->SetPenStyle(style);
  e->SetPenWidth(width);
  e->SetPenCr(colour);
  AppendElement(e);
  return e;
}

VoStringFontElement* VoStringList::CreateFontStringElm(char* text) {
  VoStringFontElement* e = new VoStringFontElement();
  e->SetStr(text);
  AppendElement(e);
  return e;
}

VoStringColorElement* VoStringList::CreateColorStringElm(char* text, COLORREF colour) {
  VoStringColorElement* e = new VoStringColorElement();
  e->SetStr(text);
  // The colour goes into the Colorable the element created for itself, so it lasts only until that
  // element's initialize() replaces it.
  e->GetColorable()->SetDefCr(colour);
  AppendElement(e);
  return e;
}

VoStringElement* VoStringList::GetDummyStringElm() { return dummy; }
VoStringElement* VoStringList::GetLastStringElm() { return last; }
void VoStringList::SetLastStringElm(VoStringElement* element) { last = element; }
void VoStringList::SetLastElement(VoStringElement* element) { last = element; }
int VoStringList::GetElmCount() { return count; }

VoStringElement* VoStringList::GetFirstStringElm() { return dummy->GetNextStringElm(); }

VoStringElement* VoStringList::GetIndexStringElm(int position) { return Chain::At(dummy, position); }

int VoStringList::GetIndexElm(VoStringElement* element) {
  // Unlike PositionOf, this count starts at 0: the first element gives 0 and the third gives 2.
  int i = 0;
  for (VoStringElement* e = dummy->GetNextStringElm(); e != nullptr; e = e->GetNextStringElm(), ++i) {
    if (e == element) return i;
  }
  return 0;
}

VoStringElement* VoStringList::SeachStringElm(char* text) {
  if (text == nullptr) return nullptr;
  for (VoStringElement* e = dummy->GetNextStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    // lstrcmpA compares the whole texts, so only an exact match is returned, the first one in list
    // order.
    if (lstrcmpA(e->GetStr(), text) == 0) return e;
  }
  return nullptr;
}

VoStringElement* VoStringList::SeachStringElmAble(char* text) {
  if (text == nullptr) return nullptr;
  // Each element's text is handed to VoSjisStrStr as the second argument with text as the first;
  // the first element for which it finds a match is returned.
  for (VoStringElement* e = dummy->GetNextStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    // Matches only on character boundaries: "\\" must not be found inside "ソ".
    if (VoSjisStrStr(text, e->GetStr()) != nullptr) return e;
  }
  return nullptr;
}

int VoStringList::SeachMaximumStringElmAble() {
  int best = 0;
  for (VoStringElement* e = dummy->GetNextStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    // atoi reads a leading number and gives 0 for text without one, so such elements never raise
    // best; example: "3", "12" and "x" give 12, an empty list 0.
    int v = atoi(e->GetStr());
    if (v > best) best = v;
  }
  return best;
}

int VoStringList::SeachTchisaiStringElmAble(int limit) {
  int best = 0;
  for (VoStringElement* e = dummy->GetNextStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    int v = atoi(e->GetStr());
    // The largest value strictly below limit and above 0; example: values 3, 12 and 7 with limit
    // 10 give 7, and with limit 3 give 0.
    if (v < limit && v > best) best = v;
  }
  return best;
}

namespace {
// 1-based position of an element, 0 when it is absent.
int PositionOf(VoStringElement* first, VoStringElement* element) {
  int i = 1;
  for (VoStringElement* e = first; e != nullptr; e = e->GetNextStringElm(), ++i) {
    if (e == element) return i;
  }
  return 0;
}
}  // namespace

VoStringElement* VoStringList::GetRateElement(VoStringElement* a, VoStringElement* b) {
  int posA = PositionOf(GetFirstStringElm(), a);
  int posB = PositionOf(GetFirstStringElm(), b);
  if (posA == 0) posA = count;
  if (posB == 0) posB = count;
  return posB > posA ? b : a;
}

void VoStringList::Insert(VoStringElement* a, VoStringElement* b) {
  if (a == nullptr || b == nullptr || a == b) return;
  Relink(a, b, GetRateElement(a, b) == a);
}

void VoStringList::Relink(VoStringElement* a, VoStringElement* b, bool aAfterB) { Chain::Move(a, b, aAfterB, &last); }

void VoStringList::InsertableSort(int order) {
  VoStringElement* first = GetFirstStringElm();
  if (first == nullptr) return;
  // q walks the unsorted part; everything before it is already in order.
  VoStringElement* q = first->GetNextStringElm();
  while (q != nullptr) {
    // nextUnsorted is read before q can move, because after a move q's next link points into the
    // sorted part.
    VoStringElement* nextUnsorted = q->GetNextStringElm();
    VoStringElement* s = q->GetPrevStringElm();
    // The inner walk compares q with every sorted element from its nearest neighbour back to the
    // head, so the sort takes quadratic time even on sorted input.
    while (s != nullptr && s != dummy) {
      VoStringElement* before = s->GetPrevStringElm();
      int rc = lstrcmpA(s->GetStr(), q->GetStr());
      // Trace with order 0 on b, a, c: a stays after b; c moves in front of a, then in front of b,
      // giving c, b, a. Order 0 thus sorts descending and any other order ascending; equal texts
      // keep their order.
      bool moveInFront = (order == 0) ? rc < 0 : rc > 0;
      // q always lies after s here, so the move is known without a position walk.
      if (moveInFront) Relink(q, s, true);
      s = before;
    }
    q = nextUnsorted;
  }
}

int VoStringList::GetAllStringCount() {
  int total = 0;
  for (VoStringElement* e = dummy->GetNextStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    // Lengths only, without terminators or separators; example: "ab" and "cde" give 5.
    total += lstrlenA(e->GetStr());
  }
  return total;
}

// ---- VoStringKeyList ----

VoStringKeyList::VoStringKeyList() {}

VoStringKeyList::~VoStringKeyList() {}

VoStringElement* VoStringKeyList::CreateStringElm(char* text, char* key) {
  VoStringKeyElement* e = new VoStringKeyElement();
  e->SetStr(text);
  // The key is copied with kKeySize as the bound, so a long key is cut to fit the key buffer.
  VoStrCopy(e->GetKeyStr(), VoStringKeyElement::kKeySize, key);
  AppendElement(e);
  return e;
}

// ---- VoStringCheckList ----

VoStringCheckList::VoStringCheckList() {}

VoStringCheckList::~VoStringCheckList() {}
