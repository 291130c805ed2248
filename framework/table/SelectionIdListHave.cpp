// Entries are found by their id (the row or column number) and appended when missing, so a
// block added over an earlier one only adds what is new.
#include "base/VoCompat.h"
#include "table/SelectionIdListHave.h"

#include "input/VoYomikomiPopupX2.h"

namespace {
// From this many rows on a selection takes long enough to show that it works.
const int kLongSelectionRows = 101;
}  // namespace

SelectionIdListHave::SelectionIdListHave(VoApliElement* app)
    : application(app), selection(new VoTableRowColList()), minRow(0), maxRow(0), minCol(0), maxCol(0) {}

SelectionIdListHave::~SelectionIdListHave() { delete selection; }

// Looks up the entry whose id is the row number and casts it to its row-list type.
VoTableRowNumElementList* SelectionIdListHave::GetSelectionRow(int row) {
  VoIdListXElement* e = selection->GetIndexElementTemp(row);
  return e ? static_cast<VoTableRowNumElementList*>(e) : nullptr;
}

// Gives 1 only when the row entry exists and holds the column id.
int SelectionIdListHave::IsSelected(int row, int column) {
  VoTableRowNumElementList* entry = GetSelectionRow(row);
  return entry && entry->GetIndexElementTemp(column) ? 1 : 0;
}

// Find-or-append, so each row id has at most one entry.
VoTableRowNumElementList* SelectionIdListHave::RowEntry(int row) {
  VoTableRowNumElementList* entry = GetSelectionRow(row);
  if (entry) return entry;
  entry = selection->CreateVoTableRowNumElementList();
  entry->SetId(row);
  return entry;
}

// Skips ids already present, so overlapping blocks add no duplicates.
void SelectionIdListHave::AddColumn(VoTableRowNumElementList* entry, int column) {
  if (entry->GetIndexElementTemp(column)) return;
  entry->CreateVoTableColNumElement()->SetId(column);
}

VoYomikomiPopupX2* SelectionIdListHave::BeginLongSelection(int rows) {
  // 100 rows gives null; 101 rows with an application and a popup opens it.
  if (rows < kLongSelectionRows || application == nullptr) return nullptr;
  VoYomikomiPopupX2* popup = application->GetVoYomikomiPopupX2();
  if (popup == nullptr) return nullptr;
  VoBeginYomikomiUse(popup);
  return popup;
}

// Called on every path, including when popup is null.
void SelectionIdListHave::EndLongSelection(VoYomikomiPopupX2* popup) { VoEndYomikomiUse(popup); }

// The bounds are stored even for a reversed range, which then adds nothing. Rows 2..3 by columns
// 1..2 give entries 2 and 3, each holding columns 1 and 2.
void SelectionIdListHave::SelectionData(int fromRow, int toRow, int fromCol, int toCol) {
  minRow = fromRow;
  maxRow = toRow;
  minCol = fromCol;
  maxCol = toCol;
  if (toRow < fromRow) return;
  for (int r = fromRow; r <= toRow; ++r) {
    VoTableRowNumElementList* entry = RowEntry(r);
    for (int c = fromCol; c <= toCol; ++c) AddColumn(entry, c);
  }
}

void SelectionIdListHave::SelectionRow(int row) {
  VoTableRowNumElementList* entry = RowEntry(row);
  // Column 0 is added along with columns 1..count. The column bounds fall to 0 when there are no
  // columns.
  AddColumn(entry, 0);
  minRow = maxRow = row;
  int columns = GetSelectionColCount();
  for (int c = 1; c <= columns; ++c) AddColumn(entry, c);
  minCol = columns > 0 ? 1 : 0;
  maxCol = columns > 0 ? columns : 0;
}

void SelectionIdListHave::SelectionColumn(int column) {
  int rows = GetSelectionRowCount();
  VoYomikomiPopupX2* popup = BeginLongSelection(rows);
  // Row 0 gets the column as well. The popup only applies to the data rows.
  AddColumn(RowEntry(0), column);
  minCol = maxCol = column;
  for (int r = 1; r <= rows; ++r) AddColumn(RowEntry(r), column);
  minRow = rows > 0 ? 1 : 0;
  maxRow = rows > 0 ? rows : 0;
  EndLongSelection(popup);
}

void SelectionIdListHave::SelectionAllRowColumn() {
  int columns = GetSelectionColCount();
  int rows = GetSelectionRowCount();
  // Called on an empty selection: the entries are appended without a search.
  auto appendRow = [&](int row) {
    VoTableRowNumElementList* entry = selection->CreateVoTableRowNumElementList();
    entry->SetId(row);
    for (int c = 0; c <= columns; ++c) entry->CreateVoTableColNumElement()->SetId(c);
  };
  // Row 0 is appended before the popup opens. With 3 rows and 2 columns, this gives four entries
  // of columns 0..2 and bounds 1..3 by 1..2.
  appendRow(0);
  VoYomikomiPopupX2* popup = BeginLongSelection(rows);
  for (int r = 1; r <= rows; ++r) appendRow(r);
  bool any = rows > 0 && columns > 0;
  minRow = any ? 1 : 0;
  maxRow = any ? rows : 0;
  minCol = any ? 1 : 0;
  maxCol = any ? columns : 0;
  EndLongSelection(popup);
}

// Empties the entries. The stored bounds are left as they were.
void SelectionIdListHave::SelectionClear() {
  selection->Release();
  selection->initialize();
}

void SelectionIdListHave::SelectionDelete() {}
void SelectionIdListHave::SelectionCopy() {}
void SelectionIdListHave::SelectionPaste() {}
void SelectionIdListHave::StartSelect() {}
