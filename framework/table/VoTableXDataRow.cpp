// Rows of cells and the list of rows.
#include "base/VoCompat.h"
#include "table/VoTableXDataRow.h"
#include "gdi/VoSharedResources.h"

// ---- VoTableXDataRow ----

VoTableXDataRow::VoTableXDataRow()
    : firstElm(new VoTableXDataElement()),
      lastElm(nullptr),
      top(0),
      height(25),
      grayRow(0),
      kyotyoRow(0),
      kyotyoCr(GetGray6Cr()),
      listenerControl(nullptr) {
  // An empty row's last cell is the sentinel, so AppendCell links the first real cell after it.
  lastElm = firstElm;
}

VoTableXDataRow::~VoTableXDataRow() {
  // Release deletes the cells first, then the sentinel goes.
  Release();
  delete firstElm;
}

VoListXElement* VoTableXDataRow::GetNextElement() { return VoListXElement::GetNextElement(); }
void VoTableXDataRow::SetNextElement(VoListXElement* e) { VoListXElement::SetNextElement(e); }
VoListXElement* VoTableXDataRow::GetPrevElement() { return VoListXElement::GetPrevElement(); }
void VoTableXDataRow::SetPrevElement(VoListXElement* e) { VoListXElement::SetPrevElement(e); }

// lastElm points back at the sentinel, as for an empty row.
void VoTableXDataRow::initialize() {
  VoListXElement::initialize();
  firstElm->initialize();
  lastElm = firstElm;
}

void VoTableXDataRow::Release() {
  // The next link is read before each delete, because it cannot be read from a deleted cell.
  VoListXElement* e = firstElm->GetNextElement();
  while (e) {
    VoListXElement* next = e->GetNextElement();
    delete e;
    e = next;
  }
  // The sentinel's link is cleared so no walk reaches deleted cells.
  firstElm->SetNextElement(nullptr);
  lastElm = firstElm;
}

// n counts from 1; an n outside the row does nothing.
void VoTableXDataRow::Delete(int n) {
  VoTableXDataElement* e = GetIndexElement(n);
  if (e) DeleteElm(e);
}

void VoTableXDataRow::DeleteElm(VoListXElement* cell) {
  // The sentinel is never deleted, and only a cell found in this row is unlinked. Its predecessor
  // always exists, being the sentinel at worst.
  if (cell == nullptr || cell == firstElm || !SearchElement((VoTableXDataElement*)cell)) return;
  VoListXElement* prev = cell->GetPrevElement();
  VoListXElement* next = cell->GetNextElement();
  prev->SetNextElement(next);
  if (next) next->SetPrevElement(prev);
  // When the last cell goes, its predecessor, possibly the sentinel, becomes last.
  if (lastElm == cell) lastElm = (VoTableXDataElement*)prev;
  delete cell;
}

void VoTableXDataRow::AppendCell(VoTableXDataElement* cell) {
  // The listener control lets the cell send its click commands to the data area. Clearing next
  // ends the chain at the new cell.
  cell->SetListenerControl(listenerControl);
  lastElm->SetNextElement(cell);
  cell->SetPrevElement(lastElm);
  cell->SetNextElement(nullptr);
  lastElm = cell;
}

VoTableXDataStrElement* VoTableXDataRow::CreateStrElm(int editOk, char* text, unsigned format, int numberOnly) {
  VoTableXDataStrElement* c = new VoTableXDataStrElement();
  c->SetEditOk(editOk);
  // The text becomes the initial, current and previous text at once.
  c->SetInitStr(text);
  c->SetPrevStr(text);
  c->SetUFormat(format);
  c->SetNumberOnly(numberOnly);
  AppendCell(c);
  return c;
}

namespace {
// Gives the three drop-down and calendar kinds their texts and format; editOk is not set for them
// here.
template <class Cell>
Cell* WithTexts(Cell* c, char* text, unsigned format) {
  c->SetInitStr(text);
  c->SetPrevStr(text);
  c->SetUFormat(format);
  return c;
}
}  // namespace

VoTableXDataComboElement* VoTableXDataRow::CreateComboElm(char* text, unsigned format) {
  VoTableXDataComboElement* c = WithTexts(new VoTableXDataComboElement(), text, format);
  AppendCell(c);
  return c;
}

VoTableXDataComboEditElement* VoTableXDataRow::CreateComboEditElm(char* text, unsigned format) {
  VoTableXDataComboEditElement* c = WithTexts(new VoTableXDataComboEditElement(), text, format);
  AppendCell(c);
  return c;
}

VoTableXDataCarenderElement* VoTableXDataRow::CreateCarenderElm(char* text, unsigned format) {
  VoTableXDataCarenderElement* c = WithTexts(new VoTableXDataCarenderElement(), text, format);
  AppendCell(c);
  return c;
}

VoTableXDataIconStrElement* VoTableXDataRow::CreateIconStrElm(int editOk, HICON icon, char* text, unsigned format) {
  VoTableXDataIconStrElement* c = new VoTableXDataIconStrElement();
  c->SetEditOk(editOk);
  c->SetIcon(icon);
  // Icon-text and password cells set only the current text, not the initial or previous one.
  c->SetStr(text);
  c->SetUFormat(format);
  AppendCell(c);
  return c;
}

VoTableXDataPasswordElement* VoTableXDataRow::CreatePasswordElm(int editOk, char* text) {
  VoTableXDataPasswordElement* c = new VoTableXDataPasswordElement();
  c->SetEditOk(editOk);
  c->SetStr(text);
  AppendCell(c);
  return c;
}

VoTableXDataCheckElement* VoTableXDataRow::CreateCheckElm(int checked) {
  VoTableXDataCheckElement* c = new VoTableXDataCheckElement();
  // A check cell created here also records its initial state, while CreateCheckStrElm sets only
  // the current one.
  c->SetInitChecked(checked);
  AppendCell(c);
  return c;
}

VoTableXDataCheckStrElement* VoTableXDataRow::CreateCheckStrElm(int checked, char* text) {
  VoTableXDataCheckStrElement* c = new VoTableXDataCheckStrElement();
  c->SetChecked(checked);
  c->SetStr(text);
  AppendCell(c);
  return c;
}

VoTableXDataBitmapElement* VoTableXDataRow::CreateBitmapElm() {
  VoTableXDataBitmapElement* c = new VoTableXDataBitmapElement();
  AppendCell(c);
  return c;
}

VoTableXDataPointerElement* VoTableXDataRow::CreatePointerElm(VoTableXDataElement* cell) {
  VoTableXDataPointerElement* c = new VoTableXDataPointerElement();
  c->SetPointer(cell);
  AppendCell(c);
  return c;
}

// Skips the sentinel; null for an empty row.
VoTableXDataElement* VoTableXDataRow::GetFirstElement() { return (VoTableXDataElement*)firstElm->GetNextElement(); }

VoTableXDataElement* VoTableXDataRow::GetIndexElement(int n) {
  if (n < 1) return nullptr;
  VoListXElement* e = firstElm->GetNextElement();
  // Example: n=3 follows two links from the first cell; an n past the count gives null.
  for (int i = 1; e && i < n; ++i) e = e->GetNextElement();
  return (VoTableXDataElement*)e;
}

int VoTableXDataRow::GetCount() {
  int n = 0;
  for (VoListXElement* e = firstElm->GetNextElement(); e; e = e->GetNextElement()) ++n;
  return n;
}

int VoTableXDataRow::SearchElement(VoTableXDataElement* cell) {
  for (VoListXElement* e = firstElm->GetNextElement(); e; e = e->GetNextElement()) {
    if (e == cell) return 1;
  }
  return 0;
}

void VoTableXDataRow::AllSelectFalse() {
  for (VoListXElement* e = firstElm->GetNextElement(); e; e = e->GetNextElement())
    ((VoTableXDataElement*)e)->IsSelect(0);
}

// ---- VoTableXDataList ----

VoTableXDataList::VoTableXDataList() : listenerControl(nullptr) {}
VoTableXDataList::~VoTableXDataList() {}

VoTableXDataRow* VoTableXDataList::CreateRowElm() {
  VoTableXDataRow* row = new VoTableXDataRow();
  VoTableXDataRow* last = GetCount() > 0 ? (VoTableXDataRow*)GetLastElement() : nullptr;
  // A new row starts where the last one ends. Example: last row at top 50 with height 25 puts the
  // new row at 75; the first row gets 0.
  row->SetTop(last ? last->GetTop() + last->GetHeight() : 0);
  row->SetListenerControl(listenerControl);
  AppendElement(row);
  return row;
}

void VoTableXDataList::AllSelectFalse() {
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) ((VoTableXDataRow*)e)->AllSelectFalse();
}

int VoTableXDataList::GetIndex(VoTableXDataRow* row) {
  int n = 1;
  // Positions from 1; 0 when the row is not in the list.
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    if (e == row) return n;
  }
  return 0;
}

int VoTableXDataList::SearchElementToRowNumber(VoTableXDataElement* cell) {
  int n = 1;
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    // The number of the first row holding the cell, 0 when no row does.
    if (((VoTableXDataRow*)e)->SearchElement(cell)) return n;
  }
  return 0;
}

int VoTableXDataList::SearchStrIndex(int column, char* text) {
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    VoTableXDataElement* c = ((VoTableXDataRow*)e)->GetIndexElement(column);
    // 1 when any row's text cell in that column equals the text exactly (lstrcmpA,
    // case-sensitive), else 0.
    if (c && c->IsTextKind() && lstrcmpA(((VoTableXDataStrElement*)c)->GetStr(), text) == 0) return 1;
  }
  return 0;
}

VoTableXDataElement* VoTableXDataList::GetCell(int row, int column) {
  VoTableXDataRow* r = GetRow(row);
  return r ? r->GetIndexElement(column) : nullptr;
}

void VoTableXDataList::UpdateRowsTop() {
  int y = 0;
  // Recomputes every top as the running sum of the heights above it, e.g. after a height change or
  // a removed row.
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    VoTableXDataRow* r = (VoTableXDataRow*)e;
    r->SetTop(y);
    y += r->GetHeight();
  }
}
