// Cell lists and their transfer into a workbook. Each element selects its block, then writes
// merge, bold and shrink flags, the formula (or the value when there is no formula), the font
// and the alignments, and a number format when it has one; colours are not written.
#include "base/VoCompat.h"
#include "data/automation/VoCellList.h"
#include "data/automation/VoExcel.h"

VoCellElement::VoCellElement() { initialize(); }
VoCellElement::~VoCellElement() {}

// The base links are reset first. Then the block is zeroed, shrink-to-fit is turned on, the texts
// are emptied, and the alignment codes get the values CreateExcelDataCellList writes unless they
// are changed.
void VoCellElement::initialize() {
  VoListXElement::initialize();
  colLeft = rowTop = colRight = rowBottom = 0;
  valueS[0] = '\0';
  merge = 0;
  bold = 0;
  sizeFit = 1;
  fontSize = 11;
  VoStrCopyTo(fontMenu, "メイリオ");
  vIchi = -4108;
  hIchi = -4131;
  fontCr = RGB(0, 0, 0);
  buckCr = RGB(255, 255, 255);
  numberFormat[0] = '\0';
  fomuraS[0] = '\0';
}

// The sentinel is created first and last points at it, so appending never needs a special case for
// an empty row.
VoCellList::VoCellList() : dummy(new VoCellElement()), last(nullptr), count(0) { last = dummy; }

VoCellList::~VoCellList() {
  // The elements are deleted first, then the sentinel they hang from.
  Release();
  delete dummy;
}

void VoCellList::initialize() {
  VoListXElement::initialize();
  dummy->SetNextElement(nullptr);
  last = dummy;
  count = 0;
}

void VoCellList::Release() {
  VoListXElement* e = dummy->GetNextElement();
  // The next link is read before delete, because the element is gone afterwards.
  while (e != nullptr) {
    VoListXElement* next = e->GetNextElement();
    delete e;
    e = next;
  }
  dummy->SetNextElement(nullptr);
  last = dummy;
  count = 0;
}

void VoCellList::Delete(int position) {
  VoCellElement* e = GetIndexElement(position);
  if (e != nullptr) DeleteElm(e);
}

void VoCellList::DeleteElm(VoListXElement* element) {
  // The sentinel is never unlinked or deleted.
  if (element == nullptr || element == dummy) return;
  VoListXElement* prev = element->GetPrevElement();
  VoListXElement* next = element->GetNextElement();
  if (prev != nullptr) prev->SetNextElement(next);
  if (next != nullptr) next->SetPrevElement(prev);
  // Removing the tail moves last back to its predecessor, or to the sentinel when the row becomes
  // empty.
  if (last == element) last = static_cast<VoCellElement*>(prev != nullptr ? prev : dummy);
  delete element;
  --count;
}

VoCellElement* VoCellList::CreateCellElm(int leftColumn, int topRow, int rightColumn, int bottomRow) {
  VoCellElement* e = new VoCellElement();
  e->SetColLeft(leftColumn);
  e->SetRowTop(topRow);
  e->SetColRight(rightColumn);
  e->SetRowBottom(bottomRow);
  // The element is linked after the current tail in both directions, so DeleteElm can unlink it
  // from either side.
  last->SetNextElement(e);
  e->SetPrevElement(last);
  last = e;
  ++count;
  return e;
}

VoCellElement* VoCellList::GetFirstElement() { return static_cast<VoCellElement*>(dummy->GetNextElement()); }

VoCellElement* VoCellList::GetIndexElement(int position) {
  // Position 1 is the first element after the sentinel. A position of 0 or less gives null, and a
  // position past count runs off the end to null.
  if (position < 1) return nullptr;
  VoListXElement* e = dummy->GetNextElement();
  for (int i = 1; e != nullptr && i < position; ++i) e = e->GetNextElement();
  return static_cast<VoCellElement*>(e);
}

VoCellListList::VoCellListList() {}
VoCellListList::~VoCellListList() {}

VoCellList* VoCellListList::CreateVoCellList() {
  VoCellList* row = new VoCellList();
  AppendElement(row);
  return row;
}

void CreateExcelDataCellList(VoCellList* row, VoExcel* excel) {
  if (row == nullptr || excel == nullptr) return;
  for (VoCellElement* e = row->GetFirstElement(); e != nullptr; e = static_cast<VoCellElement*>(e->GetNextElement())) {
    // SelectCell with four numbers also takes the range's Font, which the bold, face and size
    // setters need. A block that cannot be selected is skipped whole.
    if (!excel->SelectCell(e->GetColLeft(), e->GetRowTop(), e->GetColRight(), e->GetRowBottom())) continue;
    if (e->IsMerge()) excel->MergeCells(1);
    if (e->IsBold()) excel->SetFontBold(1);
    if (e->IsSizeFit()) excel->SetShrinkToFit();
    // A non-empty formula wins; otherwise the value text is written through the same Formula
    // property.
    excel->SetFormula(e->GetFomuraS()[0] != '\0' ? e->GetFomuraS() : e->GetValueS());
    excel->SetFontMenu(e->GetFontMenu());
    excel->SetFontSize(e->GetFontSize());
    // The stored doubles are cast to int, and VoExcel narrows them to 2-byte integer arguments.
    excel->SetVerticalAlignment(static_cast<int>(e->GetVIchi()));
    excel->SetHorizontalAlignment(static_cast<int>(e->GetHIchi()));
    if (e->GetNumberFormatA()[0] != '\0') excel->SetNumberFormat(e->GetNumberFormatA());
  }
}
