// Scrolling never makes or deletes an element: the rows change places and numbers, and the
// derived table fills them again through SetUpdateRowCaption.
#include "base/VoCompat.h"
#include "table/VoTableCanpusPanelX2.h"

#include "canvas/VoPanelLabelElements.h"
#include "lists/VoTableRowColList.h"
#include "lists/VoTypedListElements.h"
#include "window/VoCommands.h"
#include "window/VoPanelControlWrapList.h"

namespace {

// Unwraps a wrap-list entry to the element it holds, giving null for a null entry, so callers such
// as the cell lookup in SetUpdateRowSelection can test the result instead of the entry.
VoPanelControlElement* ElementOf(VoListXElement* entry) {
  return entry != nullptr ? static_cast<VoPanelControlWrapElement*>(entry)->GetVoPanelControlElement() : nullptr;
}

// No type check: every entry of rowHeaders and shownRows is taken to hold a row header label.
VoPanelRowHeaderLabelElement* RowOf(VoListXElement* entry) {
  return static_cast<VoPanelRowHeaderLabelElement*>(ElementOf(entry));
}

void Empty(VoPanelControlWrapList* list) {
  list->Release();
  list->initialize();
}

}  // namespace

// All four lists start empty; a derived table fills them after construction.
VoTableCanpusPanelX2::VoTableCanpusPanelX2(char* caption, int x, int y, int width, int height,
                                           VoApliElement* application)
    : VoCanpusPanelX(caption, x, y, width, height, application),
      SelectionIdListHave(application),
      application(application),
      corner(nullptr),
      columnHeaders(new VoPanelControlWrapList()),
      rowHeaders(new VoPanelControlWrapList()),
      rowLists(new VoPanelControlWrapListList()),
      shownRows(new VoPanelControlWrapList()) {
  // The area constructor takes a char*, and a string literal cannot bind to one, so a writable
  // empty buffer is passed instead.
  static char noCaption[] = "";
  InstallArea(new VoTableX2CPXArea(noCaption, 0, 0, 0, 0, elmList, verticalBar, horizonBar, apli));
  // One step of the vertical bar is one row of 25 pixels.
  verticalBar->SetSridMovePower(kRowHeight);
  // The area reports selections to this object through SelectionIdListHave and reads its rows'
  // cells from rowLists.
  GetTableX2Area()->SetSelectionIdListHave(this);
  GetTableX2Area()->SetDataListList(rowLists);
}

VoTableCanpusPanelX2::~VoTableCanpusPanelX2() {
  delete columnHeaders;
  delete rowHeaders;
  delete rowLists;
  delete shownRows;
}

void VoTableCanpusPanelX2::Show(HWND parent, int id) { ShowAs("VoTableCanpusPanelX2", parent, id); }

void VoTableCanpusPanelX2::InitControl() {
  VoCanpusPanelX::InitControl();
  // With corner cleared, OnSize skips the layout until a derived table sets a new corner.
  corner = nullptr;
  Empty(columnHeaders);
  Empty(rowHeaders);
  rowLists->Release();
  rowLists->initialize();
  Empty(shownRows);
  SelectionClear();
}

void VoTableCanpusPanelX2::ClearControl() { InitControl(); }

void VoTableCanpusPanelX2::SetUpdateRowCaption(VoPanelRowHeaderLabelElement*) {}

// Nothing is shown before the area has its window; ids are pre-incremented, so the first element
// gets 2, the second 3, and so on in element-list order.
void VoTableCanpusPanelX2::PrepareShow() {
  HWND host = area->GetHWND();
  if (host == nullptr) return;
  int id = 1;
  for (VoListXElement* n = elmList->GetFirstElement(); n != nullptr; n = n->GetNextElement())
    static_cast<VoPanelControlElement*>(n)->Show(host, ++id);
}

void VoTableCanpusPanelX2::PrepareRowSet() {
  for (VoListXElement* n = shownRows->GetFirstElement(); n != nullptr; n = n->GetNextElement())
    SetUpdateRowCaption(RowOf(n));
}

void VoTableCanpusPanelX2::PrepareCreateControl() {}

// The layout runs only when there is at least one column header and a corner; otherwise only the
// scroll ranges are updated and the area is redrawn.
int VoTableCanpusPanelX2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (columnHeaders->GetFirstElement() != nullptr && corner != nullptr) {
    *area->GetFixDrawTop() = 0;
    *area->GetFixDrawLeft() = 0;
    RECT client;
    GetClientRect(hwnd, &client);
    // The corner sits at the client origin, 50 by 25, and its right and bottom edges become the
    // bounds of the fixed band.
    corner->Move(client.left, client.top, kCornerWidth, kRowHeight, 1);
    area->SetFixCornerElm(corner);
    area->SetFixLeft(corner->GetRight());
    area->SetFixTop(corner->GetBottom());
    int x = corner->GetRight();
    for (VoListXElement* n = columnHeaders->GetFirstElement(); n != nullptr; n = n->GetNextElement()) {
      VoPanelControlElement* h = ElementOf(n);
      h->Move(x, corner->GetTop(), h->GetWidth(), kRowHeight, 1);
      // Each header starts one pixel left of the previous header's right edge, so neighbouring
      // headers share their border line.
      x = h->GetRight() - 1;
    }
    for (VoListXElement* n = rowHeaders->GetFirstElement(); n != nullptr; n = n->GetNextElement()) {
      VoPanelRowHeaderLabelElement* row = RowOf(n);
      // A row keeps its top, which recycling sets, and takes the corner's left, width and height.
      row->Move(corner->GetLeft(), row->GetTop(), corner->GetWidth(), corner->GetHeight(), 1);
      for (VoListXElement* c = row->GetLinkedList()->GetFirstElement(); c != nullptr; c = c->GetNextElement()) {
        VoPanelControlElement* cell = ElementOf(c);
        VoPanelControlElement* header = nullptr;
        // If several headers have the cell's column number, the last one wins; a cell with no
        // matching header is not moved.
        for (VoListXElement* h = columnHeaders->GetFirstElement(); h != nullptr; h = h->GetNextElement())
          if (ElementOf(h)->GetColNum() == cell->GetColNum()) header = ElementOf(h);
        if (header != nullptr) cell->Move(header->GetLeft(), row->GetTop(), header->GetWidth(), row->GetHeight(), 1);
      }
    }
  }
  // Scroll ranges come after the element layout, because UpdateVertScroll measures the moved
  // elements.
  UpdateVertScroll();
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  area->Draw();
  if (area->GetHWND() != nullptr) InvalidateRect(area->GetHWND(), nullptr, FALSE);
  return 1;
}

void VoTableCanpusPanelX2::PlaceRow(VoPanelRowHeaderLabelElement* row, int top, int number) {
  row->SetTop(top);
  row->SetRowNum(number);
  for (VoListXElement* c = row->GetLinkedList()->GetFirstElement(); c != nullptr; c = c->GetNextElement()) {
    VoPanelControlElement* cell = ElementOf(c);
    cell->SetTop(top);
    cell->SetRowNum(number);
  }
  // The caption hook runs before the selection marks, so both reflect the new number.
  SetUpdateRowCaption(row);
  SetUpdateRowSelection(row);
}

void VoTableCanpusPanelX2::RecycleRows(int previous, int next) {
  // With no shown rows there is nothing to recycle.
  if (shownRows->GetFirstElement() == nullptr) return;
  if (previous < next) {
    // A row is recycled once it is wholly hidden above the visible part, which begins under
    // the header band.
    int visibleTop = next + area->GetFixTop();
    for (;;) {
      VoPanelControlWrapElement* first = shownRows->GetFirstElement();
      VoPanelControlWrapElement* last = shownRows->GetLastElement();
      VoPanelRowHeaderLabelElement* row = RowOf(first);
      // At least one row always stays. For example, with next 100 and a fixed top of 25, the
      // visible top is 125: a row with top 75 and height 25 ends at 100 and moves, while one with
      // top 100 ends at 125 and stays.
      if (first == last || row->GetTop() + row->GetHeight() >= visibleTop) break;
      VoPanelRowHeaderLabelElement* bottom = RowOf(last);
      shownRows->DeleteElm(first);
      // The recycled row goes below the last row and overlaps it by one pixel, as the headers
      // overlap, and takes the next number.
      PlaceRow(row, bottom->GetTop() + bottom->GetHeight() - 1, bottom->GetRowNum() + 1);
      shownRows->AddVoPanelControlWrapElement(row);
    }
  } else {
    RECT client = {0, 0, 0, 0};
    // Without a window, the client bottom stays 0.
    if (area->GetHWND() != nullptr) GetClientRect(area->GetHWND(), &client);
    for (;;) {
      VoPanelControlWrapElement* first = shownRows->GetFirstElement();
      VoPanelControlWrapElement* last = shownRows->GetLastElement();
      VoPanelRowHeaderLabelElement* row = RowOf(last);
      VoPanelRowHeaderLabelElement* top = RowOf(first);
      // Rows move up only while the last row's top lies below the visible bottom and the first
      // row's number is above 1, so numbering never goes below 1.
      if (first == last || row->GetTop() <= next + client.bottom || top->GetRowNum() <= 1) break;
      shownRows->DeleteElm(last);
      // The moved row ends one pixel into the first row and takes the number before it.
      PlaceRow(row, top->GetTop() - row->GetHeight() + 1, top->GetRowNum() - 1);
      shownRows->InsertAddVoPanelControlWrapElement(row, shownRows->GetFirstElement());
    }
  }
}

int VoTableCanpusPanelX2::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case vo_cmd::kVerticalBar: {
      int previous = DrawTop;
      // lParam carries the new offset; DrawTop is set before recycling, and the old value is kept
      // to tell the scroll direction.
      DrawTop = (int)lParam;
      RecycleRows(previous, DrawTop);
      break;
    }
    case vo_cmd::kHorizontalBar: {
      DrawLeft = (int)lParam;
      break;
    }
    case kVoElementRedraw: {
      // Redraws only that element and returns without the full redraw below.
      if (lParam) area->RedrawElm((VoPanelControlElement*)lParam);
      return 1;
    }
    default:
      // Any other command returns the base class's result; only the two scroll cases reach the
      // full redraw.
      return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  area->Draw();
  if (area->GetHWND() != nullptr) InvalidateRect(area->GetHWND(), nullptr, FALSE);
  return 1;
}

void VoTableCanpusPanelX2::SetUpdateRowSelection(VoPanelRowHeaderLabelElement* row) {
  if (row == nullptr) return;
  // Every mark is cleared first, so a recycled row drops the marks of its previous number.
  row->isSelection(0);
  VoPanelControlWrapList* cells = row->GetLinkedList();
  for (VoListXElement* c = cells->GetFirstElement(); c != nullptr; c = c->GetNextElement())
    ElementOf(c)->isSelection(0);
  VoTableRowNumElementList* entry = GetSelectionRow(row->GetRowNum());
  if (entry == nullptr) return;
  for (VoListXElement* n = entry->GetFirstElement(); n != nullptr; n = n->GetNextElement()) {
    int column = static_cast<VoIdListXElement*>(n)->GetId();
    // Id 0 stands for the row header itself.
    if (column == 0) {
      row->isSelection(1);
      continue;
    }
    // Any other id is used as an index into the row's cell list, not matched against column
    // numbers; an entry that yields no element is skipped.
    VoPanelControlElement* cell = ElementOf(cells->GetIndexElement(column));
    if (cell != nullptr) cell->isSelection(1);
  }
}

void VoTableCanpusPanelX2::UpdateSelectionIdList() {
  for (VoListXElement* n = shownRows->GetFirstElement(); n != nullptr; n = n->GetNextElement())
    SetUpdateRowSelection(RowOf(n));
  if (corner != nullptr) corner->isSelection(0);
  for (VoListXElement* n = columnHeaders->GetFirstElement(); n != nullptr; n = n->GetNextElement())
    ElementOf(n)->isSelection(0);
  // Selection row 0 stands for the header band: id 0 marks the corner, and any other id marks the
  // column header with that column number.
  VoTableRowNumElementList* whole = GetSelectionRow(0);
  if (whole == nullptr) return;
  for (VoListXElement* n = whole->GetFirstElement(); n != nullptr; n = n->GetNextElement()) {
    int column = static_cast<VoIdListXElement*>(n)->GetId();
    if (column == 0 && corner != nullptr) corner->isSelection(1);
    for (VoListXElement* h = columnHeaders->GetFirstElement(); h != nullptr; h = h->GetNextElement())
      if (column != 0 && ElementOf(h)->GetColNum() == column) ElementOf(h)->isSelection(1);
  }
}

void VoTableCanpusPanelX2::UpdateVertScroll() {
  VoPanelControlElement* rightmost = nullptr;
  VoPanelControlElement* lowest = nullptr;
  for (VoListXElement* n = elmList->GetFirstElement(); n != nullptr; n = n->GetNextElement()) {
    VoPanelControlElement* e = static_cast<VoPanelControlElement*>(n);
    if (rightmost == nullptr || e->GetRight() > rightmost->GetRight()) rightmost = e;
    if (lowest == nullptr || e->GetBottom() > lowest->GetBottom()) lowest = e;
  }
  // An empty element list leaves the ranges as they were.
  if (rightmost == nullptr || lowest == nullptr) return;
  int rows = GetSelectionRowCount();
  SetViewWidth(area->GetLeft() + rightmost->GetRight());
  // The height comes from the selection's row count, not from the elements: for example, 40 rows
  // give 1000 pixels.
  SetViewHeight(rows * kRowHeight);
  verticalBar->SetMaxRimit(rows * kRowHeight);
  horizonBar->SetMaxRimit(rightmost->GetRight());
  verticalBar->SriderPositionUpdate();
  horizonBar->SriderPositionUpdate();
  AdjustControl();
}
