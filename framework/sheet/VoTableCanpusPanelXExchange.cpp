// What the sheet exchanges with the world outside its window: the clipboard (its copy, cut and
// paste through sheet/VoSheetClipboard, whose paste records history rows only), workbooks (through
// app/VoSheetExcel) and the view operations that insert or delete lines among its elements
// (table/VoSheetViewLines), after which the sheet links its headers to their cells again.
#include "base/VoCompat.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "sheet/VoSheetClipboard.h"
#include "app/VoSheetExcel.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoTableCPXArea.h"
#include "gdi/VoSharedResources.h"
#include "table/VoSheetViewLines.h"

namespace {

// The numbers of the whole columns (titles) and whole rows (labels) chosen by their headers.
struct WholeLines {
  std::vector<int> columns;
  std::vector<int> rows;
};

VoSheetClipSheet ClipPartsOf(VoTableCanpusPanelX* sheet, WholeLines* lines) {
  VoTableCPXArea* area = dynamic_cast<VoTableCPXArea*>(sheet->GetCanpusPanelArea());
  if (area != nullptr) {
    VoForEachWrapped(area->GetResizeColumnFixList(), [&](VoPanelControlElement* e) {
      VoPanelRowHeaderLabelElement* title = dynamic_cast<VoPanelRowHeaderLabelElement*>(e);
      if (title != nullptr && title->GetHeadNum() >= 1) lines->columns.push_back(title->GetHeadNum());
    });
    VoForEachWrapped(area->GetResizeRowFixList(), [&](VoPanelControlElement* e) {
      int row = atoi(e->GetCaption());
      if (row >= 1) lines->rows.push_back(row);
    });
  }
  VoSheetClipSheet parts;
  parts.window = sheet->GetHWND();
  parts.area = area;
  parts.document = sheet;
  parts.wholeColumns = lines->columns.data();
  parts.wholeColumnCount = (int)lines->columns.size();
  parts.wholeRows = lines->rows.data();
  parts.wholeRowCount = (int)lines->rows.size();
  return parts;
}

}  // namespace

// ---- clipboard ----

int VoTableCanpusPanelX::CopyClipboardData() {
  CopyClipboardData(CF_TEXT, 1);
  CopyClipboardData((int)GetTableEditClipFormat(), 0);
  area->Draw();
  if (area->GetHWND()) InvalidateRect(area->GetHWND(), nullptr, FALSE);
  return 1;
}

int VoTableCanpusPanelX::CopyClipboardData(int format, int empty) {
  WholeLines lines;
  return VoSheetCopyClipboardFormat(ClipPartsOf(this, &lines), (UINT)format, empty);
}

int VoTableCanpusPanelX::CutClipboardData() {
  WholeLines lines;
  VoSheetCutClipboard(ClipPartsOf(this, &lines));
  area->Draw();
  if (area->GetHWND()) InvalidateRect(area->GetHWND(), nullptr, FALSE);
  return 1;
}

int VoTableCanpusPanelX::PasteClipboardData() {
  if (area->GetHWND()) SetFocus(area->GetHWND());
  WholeLines lines;
  VoSheetPasteClipboard(ClipPartsOf(this, &lines));
  ReloadAfterLines();
  return 1;
}

int VoTableCanpusPanelX::PasteClipboardData(int format) {
  WholeLines lines;
  return VoSheetPasteClipboardFormat(ClipPartsOf(this, &lines), (UINT)format);
}

bool VoTableCanpusPanelX::PasteAsStep() {
  if (area->GetHWND()) SetFocus(area->GetHWND());
  bool recorded = RecordStep("貼り付け", [&]() {
    WholeLines lines;
    return VoSheetPasteClipboard(ClipPartsOf(this, &lines)) != 0;
  });
  ReloadAfterLines();
  return recorded;
}

VoPanelTableEditElement* VoTableCanpusPanelX::GetVoPanelTableEditElementId(int id) {
  VoPanelTableEditElement* found = nullptr;
  VoPanelControlWrapListList* rows = area->GetTableCtlListList();
  for (VoListXElement* r = rows->GetFirstElement(); r && !found; r = r->GetNextElement()) {
    VoForEachWrapped(static_cast<VoPanelControlWrapList*>(r), [&](VoPanelControlElement* e) {
      VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
      if (!found && cell && cell->GetId() == id) found = cell;
    });
  }
  return found;
}

// ---- workbooks ----

void VoTableCanpusPanelX::ImportExcel(int rows, int columns, char* path, char* sheet) {
  if (sheet == nullptr || sheet[0] == '\0') return;
  // What the area held of the old state names cells that are about to show other values.
  area->InitResizeColumnFixList();
  area->InitResizeRowFixList();
  area->InitFocusWrapElement();
  area->InitMouseOnElm();
  InitEditList();
  if (hWnd) OnSize(hWnd, 0, 0);
  int imported = VoSheetImportExcel(this, sheetApplication, rows, columns, path, sheet);
  // A failed import rolled its rows back.
  VoSheetForgetExtents(&extents);
  if (imported) {
    YomikomiTableDb();
    if (hWnd) OnSize(hWnd, 1, 1);
    if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
  }
}

void VoTableCanpusPanelX::ExportExcel() { VoSheetExportExcel(this, sheetApplication); }

// ---- view operations ----

void VoTableCanpusPanelX::InsertColumn(VoPanelHeaderLabelElement* header, int count) {
  ChangeViewLines(&VoSheetViewInsertColumn, header, count);
}

void VoTableCanpusPanelX::InsertRow(VoPanelHeaderLabelElement* header, int count) {
  ChangeViewLines(&VoSheetViewInsertRow, header, count);
}

void VoTableCanpusPanelX::DeleteColumn(VoPanelHeaderLabelElement* header, int count) {
  ChangeViewLines(&VoSheetViewDeleteColumn, header, count);
}

void VoTableCanpusPanelX::DeleteRow(VoPanelHeaderLabelElement* header, int count) {
  ChangeViewLines(&VoSheetViewDeleteRow, header, count);
}

void VoTableCanpusPanelX::ChangeViewLines(ViewLinesOperation operation, VoPanelHeaderLabelElement* header,
                                          int count) {
  VoTableCPXArea* table = TableArea();
  if (!table || !header) return;
  VoSheetViewParts parts;
  parts.form = this;
  parts.area = table;
  parts.corner = area->GetFixCornerElm();
  parts.columnTitles = GetRowHeaderWrapList();
  parts.rowLabels = GetColumnHeaderWrapList();
  parts.columnLists = editListList;
  parts.rows = area->GetTableCtlListList();
  parts.focus = area->GetFocusElmList();
  parts.keys = area->GetSelectionList();
  operation(parts, header, count);
  RelinkGrid();
  if (!hWnd) return;
  OnSizeControl(hWnd, 0, 0);
  table->AdjustConnectElm();
  PreparePaper();
  area->Draw();
  InvalidateRect(hWnd, nullptr, FALSE);
}

void VoTableCanpusPanelX::RelinkGrid() {
  // The key grid, the headers' first cells and their cell lists follow the rows and columns the
  // view operations keep; new cells report to the sheet like the ones built at the start.
  VoPanelControlWrapListList* rows = area->GetTableCtlListList();
  VoPanelControlWrapListList* keys = area->GetKeyDownListList();
  keys->Release();
  keys->initialize();
  auto relinkHeader = [](VoPanelControlElement* e) {
    VoPanelHeaderLabelElement* h = static_cast<VoPanelHeaderLabelElement*>(e);
    h->GetLinkedList()->Release();
    h->GetLinkedList()->initialize();
    h->SetLinkedElm(nullptr);
  };
  VoForEachWrapped(GetRowHeaderWrapList(), relinkHeader);
  VoForEachWrapped(GetColumnHeaderWrapList(), relinkHeader);
  for (VoListXElement* r = rows->GetFirstElement(); r; r = r->GetNextElement()) {
    VoPanelControlWrapList* keyRow = keys->CreateVoPanelControlWrapList();
    VoForEachWrapped(static_cast<VoPanelControlWrapList*>(r), [&](VoPanelControlElement* e) {
      keyRow->AddVoPanelControlWrapElement(e);
      VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
      if (!cell) return;
      cell->SetListener(this);
      cell->SetTableEditList(editListList);
      for (VoPanelHeaderLabelElement* h : {cell->GetColumnLb(), cell->GetRowLb()}) {
        if (!h) continue;
        if (!h->GetLinkedElm()) h->SetLinkedElm(cell);
        h->GetLinkedList()->AddVoPanelControlWrapElement(cell);
      }
    });
  }
}
