// Rows of a data set. A row keeps its cells in ascending id order, one cell per id; the row
// list numbers its rows 1 to n and remembers the last row found, so that walking neighbouring
// row numbers does not restart from the top each time.
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include "base/VoSjis.h"
#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The sort key of a row: the leading number of its cell, 0 for a missing or non-numeric text.
int RowKey(VoRow* row, int id) { return atoi(row->GetCellText(id)); }

}  // namespace

// ---- VoRow ----

VoRow::VoRow() : newMark(0), deleteMark(0), changeMark(0), hit(0) {}

VoRow::~VoRow() { DeleteAllElements(); }

// Calls the base initialize, not the row's own, so the new, delete, change and hit marks keep
// their values.
void VoRow::Release() {
  DeleteAllElements();
  VoList::initialize();
}

// Resets the marks only; the cells stay.
void VoRow::initialize() {
  newMark = 0;
  deleteMark = 0;
  changeMark = 0;
  hit = 0;
}

// Keeps ids ascending: a cell with the same id is replaced and deleted, a cell with a larger id
// gets the new cell in front of it, and otherwise the new cell is appended. With ids 1, 3 and 5,
// id 4 goes between 3 and 5. The unchecked previous-> calls rely on the first cell's previous link
// being the dummy element.
int VoRow::ConnectList(VoCell* cell) {
  VoListElement* e = GetFirstElement();
  if (e == nullptr) {
    AddElement(cell);
    return 1;
  }
  for (; e != nullptr; e = e->GetNextElement()) {
    if (e->GetID() == cell->GetID()) {
      // The new cell takes the old one's place.
      VoListElement* previous = e->GetPrevElement();
      VoListElement* next = e->GetNextElement();
      previous->SetNextElement(cell);
      cell->SetPrevElement(previous);
      cell->SetNextElement(next);
      if (next != nullptr) next->SetPrevElement(cell);
      if (GetLastElement() == e) SetLastElement(cell);
      delete e;
      return 1;
    }
    if (e->GetID() > cell->GetID()) {
      VoListElement* previous = e->GetPrevElement();
      previous->SetNextElement(cell);
      cell->SetPrevElement(previous);
      cell->SetNextElement(e);
      e->SetPrevElement(cell);
      return 1;
    }
  }
  AddElement(cell);
  return 1;
}

// An old cell with the same id is deleted, so a pointer kept to it no longer holds.
VoCell* VoRow::SetCell(int id, const char* text) {
  VoCell* cell = new VoCell();
  cell->SetID(id);
  cell->SetStr(text);
  ConnectList(cell);
  return cell;
}

int VoRow::GetCellCount() {
  int n = 0;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) ++n;
  return n;
}

VoCell* VoRow::GetIndexCell(int id) {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    if (e->GetID() == id) return static_cast<VoCell*>(e);
    if (e->GetID() > id) break;  // ids ascend
  }
  return nullptr;
}

VoCell* VoRow::GetLastCell() {
  VoListElement* last = GetLastElement();
  if (last == GetDummyElement()) return nullptr;
  return static_cast<VoCell*>(last);
}

// The highest id, not the count; 0 for an empty row.
int VoRow::GetLastCellNumber() {
  VoCell* last = GetLastCell();
  return last == nullptr ? 0 : last->GetID();
}

// A missing cell reads as "", the same as an empty one.
const char* VoRow::GetCellText(int id) {
  VoCell* cell = GetIndexCell(id);
  return cell == nullptr ? "" : cell->GetStr();
}

VoCell* VoRow::SearchCell(const char* part) {
  if (part == nullptr) return nullptr;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoCell* cell = static_cast<VoCell*>(e);
    if (VoSjisStrStr(cell->GetStr(), part) != nullptr) return cell;
  }
  return nullptr;
}

VoCell* VoRow::SearchIndexCell(int id, const char* text) {
  VoCell* cell = GetIndexCell(id);
  if (cell == nullptr || text == nullptr) return nullptr;
  return lstrcmpA(cell->GetStr(), text) == 0 ? cell : nullptr;
}

// A removed last cell hands the end to its previous, which is the dummy for a lone cell; null
// input returns 1 as well.
int VoRow::DeleteCell(VoCell* cell) {
  if (cell == nullptr) return 1;
  VoListElement* previous = cell->GetPrevElement();
  VoListElement* next = cell->GetNextElement();
  if (previous != nullptr) previous->SetNextElement(next);
  if (next != nullptr) next->SetPrevElement(previous);
  if (GetLastElement() == cell) SetLastElement(previous);
  delete cell;
  return 1;
}

// Cells with the same id replace target's cells, its other cells stay, and no mark is copied.
// Copying into itself is skipped, since ConnectList would delete the cell being walked.
void VoRow::Copy(VoRow* target) {
  if (target == nullptr || target == this) return;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoCell* copy = new VoCell();
    copy->SetID(e->GetID());
    copy->SetStr(static_cast<VoCell*>(e)->GetStr());
    target->ConnectList(copy);
  }
}

void VoRow::ClearRow() {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    static_cast<VoCell*>(e)->SetStr("");
  }
}

// With cells 1, 2 and 3 here and 1 and 3 in source, cell 2 ends empty: clearing keeps the cells,
// and copying only overwrites by id.
void VoRow::SetRow(VoRow* source) {
  if (source == nullptr || source == this) return;
  ClearRow();
  source->Copy(this);
}

// Renumbers 1 to n and resets the last element, which is the dummy when the row is empty.
void VoRow::UpdataCellID() {
  int id = 1;
  VoListElement* last = GetDummyElement();
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    e->SetID(id++);
    last = e;
  }
  SetLastElement(last);
}

// ---- VoRowList ----

VoRowList::VoRowList() : rowCount(0), cursor(nullptr) { cursor = GetDummyElement(); }

VoRowList::~VoRowList() { DeleteAllElements(); }

void VoRowList::Release() {
  DeleteAllElements();
  // The rows are gone: nothing may still point at them.
  initialize();
}

// Sets the count to 0 and puts the cursor on the dummy, so GetIndexRow searches from the first
// row.
void VoRowList::initialize() {
  VoList::initialize();
  rowCount = 0;
  cursor = GetDummyElement();
}

int VoRowList::CursorNumber() { return cursor == GetDummyElement() ? 0 : cursor->GetID(); }

// The id is the last row's plus one (1 when empty), which equals the new count while ids run 1 to
// n.
VoRow* VoRowList::CreateRow() {
  VoRow* row = new VoRow();
  VoListElement* last = GetLastElement();
  row->SetID(last == GetDummyElement() ? 1 : last->GetID() + 1);
  row->isNew(1);
  AddElement(row);
  ++rowCount;
  return row;
}

// A new row, marked new, goes in front of row n: with rows 1 to 3, InsertRow(2) makes it row 2,
// and old rows 2 and 3 become 3 and 4. Returns 0 when there is no row n, so this cannot append.
int VoRowList::InsertRow(int n) {
  VoRow* before = GetIndexRow(n);
  if (before == nullptr) return 0;
  VoRow* row = new VoRow();
  row->isNew(1);
  VoListElement* previous = before->GetPrevElement();
  previous->SetNextElement(row);
  row->SetPrevElement(previous);
  row->SetNextElement(before);
  before->SetPrevElement(row);
  UpdataRowID();
  ++rowCount;
  return 1;
}

// Acts only on the last row, as CreateRow leaves it, and moves it before the first earlier row
// whose cell id is non-empty and numerically greater: keys 1, 3 and 5 plus a new 4 give 1, 3, 4,
// 5. Rows with an empty cell are passed over.
void VoRowList::InsertRow(int id, VoRow* row) {
  if (row == nullptr || static_cast<VoListElement*>(row) != GetLastElement()) return;
  int key = RowKey(row, id);
  for (VoListElement* e = GetFirstElement(); e != nullptr && e != row; e = e->GetNextElement()) {
    VoRow* other = static_cast<VoRow*>(e);
    const char* text = other->GetCellText(id);
    if (text[0] == '\0' || atoi(text) <= key) continue;
    // Unlink the last row and put it in front of the larger one.
    VoListElement* beforeLast = row->GetPrevElement();
    beforeLast->SetNextElement(nullptr);
    SetLastElement(beforeLast);
    VoListElement* previous = other->GetPrevElement();
    previous->SetNextElement(row);
    row->SetPrevElement(previous);
    row->SetNextElement(other);
    other->SetPrevElement(row);
    break;
  }
  UpdataRowID();
}

// A cursor on the deleted row moves to its previous, the dummy for row 1, so it keeps pointing
// into the list.
int VoRowList::DeleteRow(int n) {
  if (n <= 0) return 0;
  VoRow* row = GetIndexRow(n);
  if (row == nullptr) return 0;
  VoListElement* element = row;
  VoListElement* previous = element->GetPrevElement();
  VoListElement* next = element->GetNextElement();
  previous->SetNextElement(next);
  if (next != nullptr) next->SetPrevElement(previous);
  if (cursor == element) cursor = previous;
  if (GetLastElement() == element) SetLastElement(previous);
  delete row;
  --rowCount;
  UpdataRowID();
  return 1;
}

// Walks from the cursor, backward when n is below its number and forward otherwise, and leaves the
// cursor on the row found. With the cursor on 5, n = 3 visits 5, 4, 3, and n = 7 visits 5, 6, 7.
// Relies on ids equal to positions; returns null with the cursor unchanged when the row is not
// found.
VoRow* VoRowList::GetIndexRow(int n) {
  if (n <= 0) return nullptr;
  VoListElement* dummy = GetDummyElement();
  VoListElement* e = cursor;
  if (n < CursorNumber()) {
    for (; e != nullptr && e != dummy; e = e->GetPrevElement()) {
      if (e->GetID() == n) break;
    }
    if (e == dummy) e = nullptr;
  } else {
    if (e == dummy) e = e->GetNextElement();
    for (; e != nullptr; e = e->GetNextElement()) {
      if (e->GetID() == n) break;
    }
  }
  if (e == nullptr) return nullptr;
  cursor = e;
  return static_cast<VoRow*>(e);
}

VoCell* VoRowList::SetCell(int n, int id, const char* text) {
  VoRow* row = GetIndexRow(n);
  return row == nullptr ? nullptr : row->SetCell(id, text);
}

// A missing cell compares as "", so an empty text finds the first row without that cell.
VoRow* VoRowList::SearchRow(int id, const char* text) {
  if (text == nullptr) return nullptr;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoRow* row = static_cast<VoRow*>(e);
    if (lstrcmpA(row->GetCellText(id), text) == 0) return row;
  }
  return nullptr;
}

// Row n itself is searched first; null when row n does not exist.
VoRow* VoRowList::SearchRowToRow(int n, const char* part) {
  if (part == nullptr) return nullptr;
  VoRow* start = GetIndexRow(n);
  for (VoListElement* e = start; e != nullptr; e = e->GetNextElement()) {
    VoRow* row = static_cast<VoRow*>(e);
    if (row->SearchCell(part) != nullptr) return row;
  }
  return nullptr;
}

// Floor 0: negative keys and an empty list give 0.
int VoRowList::GetMax(int id) {
  int max = 0;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    max = std::max(max, RowKey(static_cast<VoRow*>(e), id));
  }
  return max;
}

void VoRowList::CleanHit() {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoRow* row = static_cast<VoRow*>(e);
    row->isHit(0);
    for (VoListElement* c = row->GetFirstElement(); c != nullptr; c = c->GetNextElement()) {
      static_cast<VoCell*>(c)->isHit(0);
    }
  }
}

void VoRowList::AllRowCleanHit() {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) static_cast<VoRow*>(e)->isHit(0);
}

void VoRowList::AllRowHit() {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) static_cast<VoRow*>(e)->isHit(1);
}

// Chains the rows after the dummy, numbered 1 to n, each of which must appear exactly once; n = 0
// empties the chain. Cursor and count stay as they are, so the cursor keeps its row under a new
// number.
void VoRowList::Relink(VoRow** order, int n) {
  VoListElement* previous = GetDummyElement();
  for (int i = 0; i < n; ++i) {
    VoListElement* row = order[i];
    previous->SetNextElement(row);
    row->SetPrevElement(previous);
    row->SetID(i + 1);
    previous = row;
  }
  previous->SetNextElement(nullptr);
  SetLastElement(previous);
}

// The rows move with their marks. Keys "3", "", "1" and "3a" read as 3, 0, 1 and 3, and come out
// in the order "", "1", "3", "3a".
int VoRowList::Sort(int id) {
  std::vector<VoRow*> order;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    order.push_back(static_cast<VoRow*>(e));
  }
  // A bubble sort exchanges only strictly smaller neighbours: the stable order.
  std::stable_sort(order.begin(), order.end(), [id](VoRow* a, VoRow* b) { return RowKey(a, id) < RowKey(b, id); });
  Relink(order.data(), static_cast<int>(order.size()));
  return 1;
}

void VoRowList::MergeSort(int id) {
  if (rowCount < 2) return;
  // Copies of the rows' contents, ordered, written back position by position: the rows and
  // their marks stay where they are.
  std::vector<VoRow*> rows;
  std::vector<VoRow*> contents;
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoRow* row = static_cast<VoRow*>(e);
    VoRow* copy = new VoRow();
    row->Copy(copy);
    rows.push_back(row);
    contents.push_back(copy);
  }
  std::stable_sort(contents.begin(), contents.end(),
                   [id](VoRow* a, VoRow* b) { return RowKey(a, id) < RowKey(b, id); });
  // A row with more cells than its new contents keeps the extra cells with empty text, as SetRow
  // leaves them.
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->SetRow(contents[i]);
    delete contents[i];
  }
}

// Keeps the first row of each text and deletes later ones; a missing cell counts as "", so rows
// without it are duplicates of each other. next is saved first because DeleteRow frees the row and
// renumbers the rest.
void VoRowList::DeleteLap(int id) {
  std::set<std::string> seen;
  VoListElement* e = GetFirstElement();
  while (e != nullptr) {
    VoListElement* next = e->GetNextElement();
    VoRow* row = static_cast<VoRow*>(e);
    if (!seen.insert(row->GetCellText(id)).second) DeleteRow(row->GetID());
    e = next;
  }
}

// Missing and empty cells both count as empty.
void VoRowList::DeleteNULL(int id) {
  VoListElement* e = GetFirstElement();
  while (e != nullptr) {
    VoListElement* next = e->GetNextElement();
    VoRow* row = static_cast<VoRow*>(e);
    if (row->GetCellText(id)[0] == '\0') DeleteRow(row->GetID());
    e = next;
  }
}

// Other cells keep their ids and the column list is untouched; always returns 1.
int VoRowList::DeleteColumn(int id) {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoRow* row = static_cast<VoRow*>(e);
    VoCell* cell = row->GetIndexCell(id);
    if (cell != nullptr) row->DeleteCell(cell);
  }
  return 1;
}

// Target's rows come from CreateRow, so all are marked new and carry none of the source's other
// marks; its cursor is reset.
void VoRowList::Copy(VoRowList* target) {
  if (target == nullptr || target == this) return;
  target->Release();
  target->initialize();
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    static_cast<VoRow*>(e)->Copy(target->CreateRow());
  }
}

// Keeps ids equal to positions, which GetIndexRow and CreateRow rely on.
void VoRowList::UpdataRowID() {
  int id = 1;
  VoListElement* last = GetDummyElement();
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    e->SetID(id++);
    last = e;
  }
  SetLastElement(last);
}
