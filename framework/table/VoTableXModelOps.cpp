// Sorting, copying and comparing grid models.
#include "base/VoCompat.h"
#include "table/VoTableXModelOps.h"

// Text kinds are detected by IsTextKind, and the check-and-text kind by its class name. Any other
// cell reads as "", so it sorts and compares like an empty text cell; in an ascending sort it
// comes before any non-empty text.
const char* VoTableXCellText(VoTableXDataElement* cell) {
  if (cell == nullptr) return "";
  if (cell->IsTextKind()) return ((VoTableXDataStrElement*)cell)->GetStr();
  if (lstrcmpA(cell->GetMyClassName(), "VoTableXDataCheckStrElement") == 0) {
    return ((VoTableXDataCheckStrElement*)cell)->GetStr();
  }
  return "";
}

// The tops are a running sum of heights, so heights 20, 25 and 20 give tops 0, 20 and 45.
void VoTableXUpdateHeaderTops(RowHeaderList* headers) {
  int y = 0;
  for (VoListXElement* e = headers->GetFirstElement(); e; e = e->GetNextElement()) {
    RowHeaderElement* h = (RowHeaderElement*)e;
    h->SetTop(y);
    y += h->GetHeight();
  }
}

// This is an insertion sort that starts at the second row. Each row is exchanged with its
// predecessor while its text is strictly smaller (larger when descending), so equal texts stop the
// walk and keep their order. For example, B, A, C ascending: A is exchanged with B, then C stops
// at B, giving A, B, C.
void VoTableXSortRows(RowHeaderList* headers, VoTableXDataList* rows, int column, int ascending) {
  VoListXElement* rowHead = rows->GetDummyElement();
  VoListXElement* headerHead = headers ? headers->GetDummyElement() : nullptr;
  VoListXElement* first = rows->GetFirstElement();
  if (first == nullptr) return;
  VoListXElement* r = first->GetNextElement();
  VoListXElement* h = nullptr;
  // h starts at the header row that pairs with the second data row. If the header list runs out, h
  // becomes null and later rows move without a header.
  if (headers && headers->GetFirstElement()) h = headers->GetFirstElement()->GetNextElement();
  while (r) {
    // Taken before r moves: the next row to place and the header row at its place.
    VoListXElement* nextR = r->GetNextElement();
    VoListXElement* nextH = h ? h->GetNextElement() : nullptr;
    const char* text = VoTableXCellText(((VoTableXDataRow*)r)->GetIndexElement(column));
    // The walk stops when r has reached the first place, just after the dummy head.
    while (r->GetPrevElement() != rowHead) {
      VoListXElement* p = r->GetPrevElement();
      int cmp = lstrcmpA(text, VoTableXCellText(((VoTableXDataRow*)p)->GetIndexElement(column)));
      bool up = ascending ? cmp < 0 : cmp > 0;
      if (!up) break;
      rows->Irekae(p, r);
      // The header row is exchanged only while it still has a real predecessor, so it moves in
      // step with its data row.
      if (h && h->GetPrevElement() != headerHead) headers->Irekae(h->GetPrevElement(), h);
    }
    r = nextR;
    h = nextH;
  }
  // Tops are recomputed once, after all the exchanges are done.
  rows->UpdateRowsTop();
  if (headers) VoTableXUpdateHeaderTops(headers);
}

void VoTableXCopyModel(ColumnHeaderList* dstColumns, RowHeaderList* dstHeaders, VoTableXDataList* dstRows,
                       ColumnHeaderList* srcColumns, RowHeaderList* srcHeaders, VoTableXDataList* srcRows) {
  // Each destination list is released and reinitialized before it is refilled, so nothing of its
  // old content remains.
  dstColumns->Release();
  dstColumns->initialize();
  for (VoListXElement* e = srcColumns->GetFirstElement(); e; e = e->GetNextElement()) {
    ColumnHeaderElement* c = (ColumnHeaderElement*)e;
    dstColumns->CreateColumnHeaderElm(c->GetWidth(), c->GetStr());
  }
  dstHeaders->Release();
  dstHeaders->initialize();
  for (VoListXElement* e = srcHeaders->GetFirstElement(); e; e = e->GetNextElement()) {
    dstHeaders->CreateRowHeaderElm(((RowHeaderElement*)e)->GetStr());
  }
  dstRows->Release();
  dstRows->initialize();
  for (VoListXElement* e = srcRows->GetFirstElement(); e; e = e->GetNextElement()) {
    VoTableXDataRow* src = (VoTableXDataRow*)e;
    VoTableXDataRow* dst = dstRows->CreateRowElm();
    for (VoTableXDataElement* c = src->GetFirstElement(); c; c = (VoTableXDataElement*)c->GetNextElement()) {
      // Only cells whose class name matches exactly are copied. Other kinds are skipped, so the
      // cells after them shift left in the copy.
      if (lstrcmpA(c->GetMyClassName(), "VoTableXDataStrElement") != 0) continue;
      VoTableXDataStrElement* s = (VoTableXDataStrElement*)c;
      dst->CreateStrElm(s->GetEditOk(), s->GetStr(), s->GetUFormat(), s->GetNumberOnly());
    }
  }
}

int VoTableXModelsDiffer(ColumnHeaderList* aColumns, RowHeaderList* aHeaders, VoTableXDataList* aRows,
                         ColumnHeaderList* bColumns, RowHeaderList* bHeaders, VoTableXDataList* bRows) {
  // Counts are checked before each paired walk, so the walk compares lists of equal length. Column
  // widths are never compared, only names.
  if (aColumns->GetCount() != bColumns->GetCount()) return 1;
  for (VoListXElement *a = aColumns->GetFirstElement(), *b = bColumns->GetFirstElement(); a && b;
       a = a->GetNextElement(), b = b->GetNextElement()) {
    if (lstrcmpA(((ColumnHeaderElement*)a)->GetStr(), ((ColumnHeaderElement*)b)->GetStr()) != 0) return 1;
  }
  if (aHeaders->GetCount() != bHeaders->GetCount()) return 1;
  for (VoListXElement *a = aHeaders->GetFirstElement(), *b = bHeaders->GetFirstElement(); a && b;
       a = a->GetNextElement(), b = b->GetNextElement()) {
    if (lstrcmpA(((RowHeaderElement*)a)->GetStr(), ((RowHeaderElement*)b)->GetStr()) != 0) return 1;
  }
  if (aRows->GetCount() != bRows->GetCount()) return 1;
  for (VoListXElement *a = aRows->GetFirstElement(), *b = bRows->GetFirstElement(); a && b;
       a = a->GetNextElement(), b = b->GetNextElement()) {
    VoTableXDataRow* ra = (VoTableXDataRow*)a;
    VoTableXDataRow* rb = (VoTableXDataRow*)b;
    // Rows of different lengths differ; walking both by position never reads past either.
    if (ra->GetCount() != rb->GetCount()) return 1;
    VoTableXDataElement* ca = ra->GetFirstElement();
    VoTableXDataElement* cb = rb->GetFirstElement();
    for (; ca && cb; ca = (VoTableXDataElement*)ca->GetNextElement(), cb = (VoTableXDataElement*)cb->GetNextElement()) {
      // Both cells are read through VoTableXCellText, so a non-text cell equals an empty text
      // cell.
      if (lstrcmpA(VoTableXCellText(ca), VoTableXCellText(cb)) != 0) return 1;
    }
  }
  return 0;
}
