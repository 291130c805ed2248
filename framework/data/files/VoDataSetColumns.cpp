// Cells and columns of a data set. Columns are placed left to right by width; their ids are
// the column numbers that cells refer to, renumbered 1 to n whenever a column goes.
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include "base/VoSjis.h"
#include <algorithm>
#include <vector>

// ---- VoCell ----

VoCell::VoCell() : hit(0) { text[0] = '\0'; }
// Empty because a cell holds no pointers; its text lives in the fixed array.
VoCell::~VoCell() {}

void VoCell::SetStr(const char* value) { VoStrCopy(text, sizeof(text), value); }

// ---- VoColumn ----

VoColumn::VoColumn() : left(0), width(0), horizon(0) { name[0] = '\0'; }
VoColumn::~VoColumn() {}

void VoColumn::SetStr(const char* value) { VoStrCopy(name, sizeof(name), value); }

// ---- VoColumnList ----

VoColumnList::VoColumnList() {}

// The list owns its columns, so destroying it deletes them.
VoColumnList::~VoColumnList() { DeleteAllElements(); }

void VoColumnList::Release() {
  // Base initialize runs right after the deletion, so the list keeps no links to the deleted
  // columns.
  DeleteAllElements();
  VoList::initialize();
}

// The id is stored as given, with no check for duplicates. The first column keeps the left of 0
// from its constructor; a later one starts where the last one ends (previous left 100, width 80
// gives 180).
VoColumn* VoColumnList::CreateColumn(int id, int width, const char* name) {
  VoColumn* column = new VoColumn();
  column->SetID(id);
  column->SetWidth(width);
  column->SetStr(name);
  VoListElement* last = GetLastElement();
  if (last != GetDummyElement()) {
    VoColumn* previous = static_cast<VoColumn*>(last);
    column->SetLeft(previous->GetLeft() + previous->GetWidth());
  }
  AddElement(column);
  return column;
}

// Linear scan that returns the first column with the id, or null.
VoColumn* VoColumnList::GetIndexColumn(int id) {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    if (e->GetID() == id) return static_cast<VoColumn*>(e);
  }
  return nullptr;
}

// n below 1 or past the last column gives null.
VoColumn* VoColumnList::GetCountColumn(int n) {
  if (n < 1) return nullptr;
  int position = 1;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement(), ++position) {
    if (position == n) return static_cast<VoColumn*>(e);
  }
  return nullptr;
}

VoColumn* VoColumnList::GetStrColumn(const char* name) {
  if (name == nullptr) return nullptr;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoColumn* column = static_cast<VoColumn*>(e);
    // lstrcmpA is case-sensitive, so the whole name must match.
    if (lstrcmpA(column->GetStr(), name) == 0) return column;
  }
  return nullptr;
}

int VoColumnList::GetColumnCount() {
  int n = 0;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) ++n;
  return n;
}

// Besides numbering the columns 1 to n in list order, this resets the last-element pointer to the
// final column, or to the sentinel when the list is empty.
void VoColumnList::UpdateColumnID() {
  int id = 1;
  VoListElement* last = GetDummyElement();
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    e->SetID(id++);
    last = e;
  }
  SetLastElement(last);
}

// Widths 50 and 80 give lefts 0 and 50.
void VoColumnList::UpdateColumnLeft() {
  int left = 0;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoColumn* column = static_cast<VoColumn*>(e);
    column->SetLeft(left);
    left += column->GetWidth();
  }
}

// order must hold each column exactly once. With n 0 the sentinel ends the list and becomes the
// last element.
void VoColumnList::Relink(VoListElement** order, int n) {
  VoListElement* previous = GetDummyElement();
  for (int i = 0; i < n; ++i) {
    previous->SetNextElement(order[i]);
    order[i]->SetPrevElement(previous);
    previous = order[i];
  }
  previous->SetNextElement(nullptr);
  SetLastElement(previous);
}

int VoColumnList::SortOfID() {
  std::vector<VoListElement*> order;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) order.push_back(e);
  // Exchanging only strictly smaller ids, as a bubble sort does: equal ids keep their order.
  std::stable_sort(order.begin(), order.end(),
                   [](VoListElement* a, VoListElement* b) { return a->GetID() < b->GetID(); });
  Relink(order.data(), static_cast<int>(order.size()));
  return 1;
}

void VoColumnList::Copy(VoColumnList* target) {
  // Copying into itself would release the source before it is read.
  if (target == nullptr || target == this) return;
  target->Release();
  target->initialize();
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoColumn* column = static_cast<VoColumn*>(e);
    // CreateColumn recomputes each left from the widths and leaves the alignment at 0.
    target->CreateColumn(column->GetID(), column->GetWidth(), column->GetStr());
  }
}

int VoColumnList::DeleteColumn(int id) {
  if (id <= 0) return 0;
  VoColumn* column = GetIndexColumn(id);
  if (column == nullptr) return 0;
  VoListElement* previous = column->GetPrevElement();
  VoListElement* next = column->GetNextElement();
  // previous is at least the sentinel, so it is never null.
  previous->SetNextElement(next);
  if (next != nullptr) next->SetPrevElement(previous);
  // Keeps the last-element pointer off the deleted column.
  if (GetLastElement() == column) SetLastElement(previous);
  delete column;
  // Ids 1, 2, 3 with 2 deleted become 1, 2; the lefts close the gap.
  UpdateColumnID();
  UpdateColumnLeft();
  return 1;
}
