// The data set itself: a column list and a row list, each owned unless it was handed in.
// Deleting a column renumbers the columns 1 to n, so the cells of the later columns are
// renumbered with them and keep matching their columns.
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include "base/VoGivenObject.h"
#include <stdio.h>

VoDataSet::VoDataSet() : columns(new VoColumnList()), rows(new VoRowList()), columnsBorrowed(0), rowsBorrowed(0) {}

VoDataSet::~VoDataSet() {
  if (!columnsBorrowed) delete columns;
  if (!rowsBorrowed) delete rows;
  columns = nullptr;
  rows = nullptr;
}

void VoDataSet::SetColumnList(VoColumnList* list) { VoInstallGiven(columns, columnsBorrowed, list); }

void VoDataSet::SetRowList(VoRowList* list) { VoInstallGiven(rows, rowsBorrowed, list); }

void VoDataSet::Copy(VoDataSet* target) {
  // The target's ownership flags stay its own: taking ours would make it leak lists it owns,
  // or delete lists somebody lent it.
  if (target == nullptr || target == this) return;
  if (columns != nullptr && target->columns != nullptr) columns->Copy(target->columns);
  if (rows != nullptr && target->rows != nullptr) rows->Copy(target->rows);
}

int VoDataSet::Differ(VoDataSet* other) {
  if (other == nullptr || rows == nullptr || other->rows == nullptr || columns == nullptr) return 0;
  int differing = 0;
  int nRows = rows->GetRowCount();
  int nColumns = columns->GetColumnCount();
  for (int i = 1; i <= nRows; ++i) {
    VoRow* mine = rows->GetIndexRow(i);
    VoRow* theirs = other->rows->GetIndexRow(i);
    if (mine == nullptr || theirs == nullptr) continue;
    for (int j = 1; j <= nColumns; ++j) {
      VoCell* a = mine->GetIndexCell(j);
      VoCell* b = theirs->GetIndexCell(j);
      if (a != nullptr && b != nullptr && lstrcmpA(a->GetStr(), b->GetStr()) != 0) ++differing;
    }
  }
  return differing;
}

int VoDataSet::DeleteColumn(int id) {
  int deleted = columns->DeleteColumn(id);
  int result = rows->DeleteColumn(id);
  if (deleted) {
    // The columns after the deleted one moved down a number: their cells follow (ascending
    // order and one cell per id hold, since cell id itself is gone).
    for (VoListElement* e = rows->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
      VoRow* row = static_cast<VoRow*>(e);
      for (VoListElement* c = row->GetFirstElement(); c != nullptr; c = c->GetNextElement()) {
        if (c->GetID() > id) c->SetID(c->GetID() - 1);
      }
    }
  }
  return result;
}

VoColumnList* VoDataSet::CreateDefaultColumnList() {
  VoColumnList* list = new VoColumnList();
  list->CreateColumn(1, 100, "デフォルト1");
  list->CreateColumn(2, 70, "デフォルト2");
  list->CreateColumn(3, 130, "デフォルト3");
  list->CreateColumn(4, 150, "デフォルト4");
  list->CreateColumn(5, 100, "デフォルト5");
  return list;
}

VoRowList* VoDataSet::CreateDefaultRowList() {
  VoRowList* list = new VoRowList();
  for (int i = 1; i <= 5; ++i) {
    char text[16];
    snprintf(text, sizeof(text), "%d", i);
    list->CreateRow()->SetCell(i, text);
  }
  return list;
}
