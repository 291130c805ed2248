// The table sheet's window: construction, the headers and cells built once, the layout that
// finds the visible range and reads it when it changed, the scroll extents and the page
// outlines. The reading of the document is in VoTableCanpusPanelXRead.cpp, the row builders in
// VoTableCanpusPanelXRows.cpp, the commands in VoTableCanpusPanelXCommands.cpp.
#include "base/VoCompat.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "app/VoApliElement.h"
#include "base/VoCounters.h"
#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelGazouElements.h"
#include "canvas/VoPanelPaperElement.h"
#include "canvas/VoTableAndPaperXArea.h"
#include "canvas/VoTableCPXArea.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "sheet/VoTableToolHeader.h"
#include "table/VoSheetValues.h"
#include "text/VoCellText.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"

namespace {
char kNoCaption[] = "";
char kDefaultPaper[] = "A4";
char kLandscape[] = "横";
char kExtension[] = ".votsd";
char kHeaderFace[] = "メイリオ";
char kCellFace[] = "ＭＳ Ｐゴシック";
const int kDefaultLeftMargin = 178;
const int kDefaultTopMargin = 191;
const int kRowLabelsBuilt = 256;
const int kColumnTitlesBuilt = 79;  // the corner and 78 titles, "A" to "BZ"
const COLORREF kHeaderText = RGB(96, 96, 96);
const COLORREF kPaperOutline = RGB(0, 0, 255);
const unsigned kHeaderFormat = 0x8025;  // centred both ways, one line, end ellipsis
const unsigned kCellFormat = 0x8024;    // left, vertically centred, one line, end ellipsis
const int kHeaderFontSize = 10;
const int kHeaderWeight = 500;

// Makes folder exist below base: base + "\" + name; false when it does not fit or cannot be made.
bool PrepareFolder(char* path, size_t cap, const char* base, const char* name) {
  char next[MAX_PATH];
  if (!VoJoinPath(next, sizeof(next), base, name)) return false;
  if (!isliveDir(next) && !CreateVoDirectory(next) && !isliveDir(next)) return false;
  VoStrCopy(path, cap, next);
  return true;
}

void StyleHeader(VoPanelHeaderLabelElement* h) {
  h->GetBackGroundC()->SetDefCr(GetGray3Cr());
  h->GetPenC()->SetDefCr(GetGray2Cr());
  h->GetFuchiC()->SetDefCr(GetGray2Cr());
  Fontable* f = h->GetFontable();
  f->GetFontC()->SetDefCr(kHeaderText);
  f->SetFormat(kHeaderFormat);
  f->SetVIchi(4);
  f->SetHIchi(1);
  f->SetLeftIndent(0);
  f->SetTopIndent(0);
  f->SetFontMenu(kHeaderFace);
  f->SetFontSize(kHeaderFontSize);
  f->SetFontWeight(kHeaderWeight);
}

VoPanelHeaderLabelElement* HeaderAt(VoPanelControlWrapElement* entry) {
  return entry ? static_cast<VoPanelHeaderLabelElement*>(entry->GetVoPanelControlElement()) : nullptr;
}

VoPanelControlWrapElement* Next(VoPanelControlWrapElement* entry) {
  return entry ? static_cast<VoPanelControlWrapElement*>(entry->GetNextElement()) : nullptr;
}
}  // namespace

VoTableCanpusPanelX::VoTableCanpusPanelX(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSimpleTableCanpusPanelX(caption, x, y, width, height, apli),
      FileOperater2(apli),
      sheetApplication(apli),
      sheetPaperList(new VoPanelControlWrapList()),
      copyColumnList(new VoIntListX()),
      copyRowList(new VoIntListX()),
      leftYohaku(kDefaultLeftMargin),
      topYohaku(kDefaultTopMargin),
      rightYohaku(kDefaultLeftMargin),
      bottomYohaku(kDefaultTopMargin),
      reserved(0),
      rowLabelCount(kRowLabelsBuilt),
      columnTitleCount(kColumnTitlesBuilt),
      maxRow(65536),
      maxColumn(702),
      firstTitle(nullptr),
      prevFirstTitle(nullptr),
      lastTitle(nullptr),
      prevLastTitle(nullptr),
      firstLabel(nullptr),
      prevFirstLabel(nullptr),
      lastLabel(nullptr),
      prevLastLabel(nullptr),
      visibleCells(new VoPanelControlWrapList()),
      extents() {
  CreateVoTableAndPaperXArea();
  // The bars reach the last row and column and never grow past them, held at the end or not.
  verticalBar->SetGenkaiMaxRimit(maxRow);
  horizonBar->SetGenkaiMaxRimit(maxColumn);
  VoStrCopy(paperSize, sizeof(paperSize), kDefaultPaper);
  VoStrCopy(paperMuki, sizeof(paperMuki), kLandscape);
  sheetDataFolder[0] = '\0';
  char table[MAX_PATH];
  // The folder is for hosts that name sheet documents; a sheet without it still works.
  if (apli && apli->GetTempFolder()[0] != '\0' && PrepareFolder(table, sizeof(table), apli->GetTempFolder(), "table")) {
    PrepareFolder(sheetDataFolder, sizeof(sheetDataFolder), table, "sheetdata");
  }
  VoStrCopy(kakutyousi, sizeof(kakutyousi), kExtension);
}

VoTableCanpusPanelX::~VoTableCanpusPanelX() {
  delete sheetPaperList;
  delete copyColumnList;
  delete copyRowList;
  delete visibleCells;
}

void VoTableCanpusPanelX::Show(HWND parent, int id) { ShowAs("VoTableCanpusPanelX", parent, id); }

int VoTableCanpusPanelX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  area->Show(hwnd, 1);
  InitTable();
  return 1;
}

VoTableCPXArea* VoTableCanpusPanelX::TableArea() { return static_cast<VoTableCPXArea*>(area); }

void VoTableCanpusPanelX::CreateVoTableCPXArea() {
  VoCanpusPanelX::CreateVoTableCPXArea();
  if (dynamic_cast<VoTableCPXArea*>(area)) WireSimpleTableArea();
}

void VoTableCanpusPanelX::CreateVoTableAndPaperXArea() {
  VoCanpusPanelX::CreateVoTableAndPaperXArea();
  VoTableAndPaperXArea* paper = dynamic_cast<VoTableAndPaperXArea*>(area);
  if (!paper) return;
  WireSimpleTableArea();
  paper->SetPaperList(sheetPaperList);
  paper->IsDrawPaperBl(0);
  area->IsEditMultiCreateBl(1);
  area->IsEditCreateBl(1);
  area->IsEditHankakuCreateBl(1);
  area->IsEditNumberCreateBl(1);
  area->IsCarenderPopCreateBl(1);
  area->IsComboCreateBl(1);
  area->IsRcCreateBl(1);
  area->IsDragAreaCreateBl(1);
  area->IsRichEditCreateBl(1);
}

void VoTableCanpusPanelX::SetPaperSize(char* text) { VoStrCopy(paperSize, sizeof(paperSize), text ? text : ""); }
void VoTableCanpusPanelX::SetPaperMuki(char* text) { VoStrCopy(paperMuki, sizeof(paperMuki), text ? text : ""); }
void VoTableCanpusPanelX::SetSheetDataFolderPath(char* path) {
  VoStrCopy(sheetDataFolder, sizeof(sheetDataFolder), path ? path : "");
}
void VoTableCanpusPanelX::SetKakutyousi(char* text) { VoStrCopy(kakutyousi, sizeof(kakutyousi), text ? text : ""); }

int VoTableCanpusPanelX::ColumnOf(VoPanelHeaderLabelElement* title) {
  VoPanelRowHeaderLabelElement* t = dynamic_cast<VoPanelRowHeaderLabelElement*>(title);
  return t ? t->GetHeadNum() : 0;
}

int VoTableCanpusPanelX::RowOf(VoPanelHeaderLabelElement* label) { return label ? atoi(label->GetCaption()) : 0; }

void VoTableCanpusPanelX::StyleCell(VoPanelTableEditElement* cell) {
  cell->GetPenC()->SetDefCr(GetGray2Cr());
  cell->GetFuchiC()->SetDefCr(GetGray2Cr());
  if (sheetApplication) {
    cell->GetPenC()->SetOverCr(sheetApplication->GetApliThema2Cr());
    cell->GetPenC()->SetFocusCr(sheetApplication->GetApliThema1Cr());
  }
  Fontable* f = cell->GetFontable();
  f->SetFormat(kCellFormat);
  f->SetVIchi(4);
  f->SetHIchi(0);
  f->SetLeftIndent(2);
  f->SetFontMenu(kCellFace);
}

void VoTableCanpusPanelX::ResetCell(VoPanelTableEditElement* cell) {
  // A cell's reset also drops its neighbours, its canvas and its mouse entry, which the grid
  // was built with once: they are kept.
  VoPanelTableEditElement* left = cell->GetLeftElm();
  VoPanelTableEditElement* top = cell->GetTopElm();
  VoPanelTableEditElement* right = cell->GetRightElm();
  VoPanelTableEditElement* bottom = cell->GetBottomElm();
  RECT* canvas = cell->GetCanpusRect();
  VoPanelControlWrapElement* mouse = cell->GetMouseOnWrapelm();
  static int defaultFontSize = -1;
  if (defaultFontSize < 0) {
    VoPanelTableEditElement fresh;
    defaultFontSize = fresh.GetFontable()->GetFontSize();
  }
  cell->initialize();
  // The text the cell had when its last edit began is no edit of the cell the document now
  // gives it: compared with the new caption it would record a change nobody made (an undone
  // edit, a scrolled-in row). Only the cell being typed in keeps it, to record that typing.
  if (cell->GetPrevCaption() && !BeingTypedIn(cell)) cell->InitControl();
  cell->SetLeftElm(left);
  cell->SetTopElm(top);
  cell->SetRightElm(right);
  cell->SetBottomElm(bottom);
  cell->SetCanpusRect(canvas);
  cell->SetMouseOnWrapelm(mouse);
  cell->GetFontable()->SetFontSize(defaultFontSize);
  StyleCell(cell);
}

void VoTableCanpusPanelX::InitTable() {
  area->InitControl();
  area->ForgetElementsOf(elmList);
  elmList->Release();
  elmList->initialize();
  COLORREF panel = sheetApplication ? sheetApplication->GetPanelCr() : RGB(255, 255, 255);
  area->GetBackGroundC()->SetDefCr(panel);
  area->GetPenC()->SetDefCr(panel);

  sheetPaperList->Release();
  sheetPaperList->initialize();
  editListList->Release();
  editListList->initialize();
  suusikiList->Release();
  suusikiList->initialize();
  VoPanelControlWrapList* titles = GetRowHeaderWrapList();
  VoPanelControlWrapList* labels = GetColumnHeaderWrapList();
  titles->Release();
  titles->initialize();
  labels->Release();
  labels->initialize();
  visibleCells->Release();
  visibleCells->initialize();

  const int w = GetRowHeaderWidth();
  const int h = GetColumnHeaderHeight();
  for (int d = 0; d < columnTitleCount; ++d) {
    char letters[8] = "";
    if (d > 0) GetColumnAlphabetToCount(d, letters);
    VoPanelRowHeaderLabelElement* title = CreateVoPanelRowHeaderLabelElement(letters, 0, 0, w, h);
    StyleHeader(title);
    title->Show(area->GetHWND(), 0);
    title->Move(title->GetLeft(), title->GetTop(), w, h, 0);
    if (d == 0) {
      area->SetFixCornerElm(title);
      continue;
    }
    area->AddFixRowControl(title);
    titles->AddVoPanelControlWrapElement(title);
  }
  for (int e = 1; e <= rowLabelCount; ++e) {
    char number[16];
    snprintf(number, sizeof(number), "%d", e);
    VoPanelColumnHeaderLabelElement* label = CreateVoPanelColumnHeaderLabelElement(number, 0, 0, w, h);
    StyleHeader(label);
    label->Show(area->GetHWND(), 0);
    label->Move(label->GetLeft(), label->GetTop(), w, h, 0);
    area->AddFixColumnControl(label);
    labels->AddVoPanelControlWrapElement(label);
  }

  for (VoPanelControlWrapElement* t = titles->GetFirstElement(); t; t = Next(t)) {
    editListList->CreateVoPanelControlWrapList();
  }
  VoPanelControlWrapListList* rowLists = area->GetTableCtlListList();
  VoPanelControlWrapListList* keyLists = area->GetKeyDownListList();
  for (VoPanelControlWrapElement* l = labels->GetFirstElement(); l; l = Next(l)) {
    VoPanelHeaderLabelElement* label = HeaderAt(l);
    VoPanelControlWrapList* rowList = rowLists->CreateVoPanelControlWrapList();
    VoPanelControlWrapList* keyList = keyLists->CreateVoPanelControlWrapList();
    VoPanelTableEditElement* leftCell = nullptr;
    VoListXElement* column = editListList->GetFirstElement();
    for (VoPanelControlWrapElement* t = titles->GetFirstElement(); t; t = Next(t), column = column->GetNextElement()) {
      VoPanelHeaderLabelElement* title = HeaderAt(t);
      VoPanelControlWrapList* columnList = static_cast<VoPanelControlWrapList*>(column);
      VoPanelTableEditElement* cell = CreateVoPanelTableEditElement(kNoCaption, 0, 0, 0, 0);
      StyleCell(cell);
      cell->SetRowS(label);
      cell->SetColumnS(title);
      if (leftCell) {
        cell->SetLeftElm(leftCell);
        leftCell->SetRightElm(cell);
      }
      VoPanelControlWrapElement* above = columnList->GetLastElement();
      if (above && above != columnList->GetDummyElement()) {
        VoPanelTableEditElement* up = static_cast<VoPanelTableEditElement*>(above->GetVoPanelControlElement());
        cell->SetTopElm(up);
        up->SetBottomElm(cell);
      }
      cell->SetCreateFocusWrapelm(rowList->AddVoPanelControlWrapElement(cell));
      cell->SetFocusWrapelm(area->GetFocusElmList()->AddVoPanelControlWrapElement(cell));
      cell->SetEditWrapElm(columnList->AddVoPanelControlWrapElement(cell));
      keyList->AddVoPanelControlWrapElement(cell);
      cell->SetSelectionWrapelm(area->GetSelectionList()->AddVoPanelControlWrapElement(cell));
      cell->SetColEditList(columnList);
      cell->Show(area->GetHWND(), 0);
      cell->SetListener(this);
      cell->SetTableEditList(editListList);
      if (l == labels->GetFirstElement()) title->SetLinkedElm(cell);
      if (t == titles->GetFirstElement()) label->SetLinkedElm(cell);
      title->GetLinkedList()->AddVoPanelControlWrapElement(cell);
      label->GetLinkedList()->AddVoPanelControlWrapElement(cell);
      leftCell = cell;
    }
  }
}

void VoTableCanpusPanelX::InitEditList() {
  InitPanel();
  FoldIdleEditor();
  VoStrCopy(paperSize, sizeof(paperSize), kDefaultPaper);
  VoStrCopy(paperMuki, sizeof(paperMuki), kLandscape);
  leftYohaku = rightYohaku = kDefaultLeftMargin;
  topYohaku = bottomYohaku = kDefaultTopMargin;
  if (VoTableAndPaperXArea* paper = dynamic_cast<VoTableAndPaperXArea*>(area)) paper->IsDrawPaperBl(0);
  suusikiList->Release();
  suusikiList->initialize();
  VoTableCPXArea* table = dynamic_cast<VoTableCPXArea*>(area);
  if (table) {
    for (VoPanelControlWrapList* list : {table->GetConnectPrevElmList(), table->GetConnectKeyElmList()}) {
      VoForEachWrapped(list, [this](VoPanelControlElement* e) {
        VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
        if (!cell) return;
        cell->isConnectHideElm(0);
        cell->isConnectViewElm(0);
        cell->SetLeftTopElement(nullptr);
        cell->SetRightBottomElement(nullptr);
        // Back between its grid lines, also out of sight: the layout places those cells only
        // when a header moved.
        PlaceCell(cell);
      });
      list->Release();
      list->initialize();
    }
  }
  // A size the document no longer sets (an undone width, a moved row) is the default again:
  // the reading sets only the sizes the state holds.
  const int w = GetRowHeaderWidth();
  const int h = GetColumnHeaderHeight();
  VoForEachWrapped(GetRowHeaderWrapList(),
                   [&](VoPanelControlElement* t) { t->Move(t->GetLeft(), t->GetTop(), w, t->GetHeight(), 0); });
  VoForEachWrapped(GetColumnHeaderWrapList(),
                   [&](VoPanelControlElement* l) { l->Move(l->GetLeft(), l->GetTop(), l->GetWidth(), h, 0); });
  VoForEachWrapped(visibleCells, [this](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = static_cast<VoPanelTableEditElement*>(e);
    ResetCell(cell);
    VoPanelControlElement* title = cell->GetColumnLb();
    VoPanelControlElement* label = cell->GetRowLb();
    if (!title || !label) return;
    cell->Move(title->GetLeft() + 1, label->GetTop() + 1, title->GetWidth() - 2, label->GetHeight() - 2, 0);
    // Under a blank title or label lies no cell of the sheet: past its last column or row.
    if (title->GetCaption()[0] == '\0' || label->GetCaption()[0] == '\0') cell->isEnable(0);
  });
}

int VoTableCanpusPanelX::OnSizeControl(HWND hwnd, WPARAM, LPARAM) {
  RECT client;
  GetClientRect(hwnd ? hwnd : hWnd, &client);
  firstTitle = lastTitle = nullptr;
  firstLabel = lastLabel = nullptr;
  visibleCells->Release();
  visibleCells->initialize();
  VoPanelControlElement* corner = area->GetFixCornerElm();
  if (!corner) return 1;

  int y = corner->GetBottom() + 1;
  int rows = 0;
  bool rowsEnded = false;
  for (VoPanelControlWrapElement* l = GetColumnHeaderWrapList()->GetFirstElement(); l; l = Next(l)) {
    VoPanelHeaderLabelElement* label = HeaderAt(l);
    // Not repainted one by one: the layout ends with one drawing of the whole area.
    label->Move(corner->GetLeft(), y, label->GetWidth(), label->GetHeight(), 0);
    if (!firstLabel) firstLabel = static_cast<VoPanelColumnHeaderLabelElement*>(label);
    if (!rowsEnded) {
      if (label->GetTop() < client.bottom) lastLabel = static_cast<VoPanelColumnHeaderLabelElement*>(label);
      ++rows;
      if (label->GetBottom() > client.bottom) rowsEnded = true;
    }
    y = y + label->GetHeight() - 1;
  }

  int x = corner->GetRight() + 1;
  int columns = 0;
  bool columnsEnded = false;
  for (VoPanelControlWrapElement* t = GetRowHeaderWrapList()->GetFirstElement(); t; t = Next(t)) {
    VoPanelHeaderLabelElement* title = HeaderAt(t);
    title->Move(x, corner->GetTop(), title->GetWidth(), title->GetHeight(), 0);
    if (!firstTitle) firstTitle = static_cast<VoPanelRowHeaderLabelElement*>(title);
    if (!columnsEnded) {
      if (title->GetLeft() < client.right) lastTitle = static_cast<VoPanelRowHeaderLabelElement*>(title);
      ++columns;
      if (title->GetRight() > client.right) columnsEnded = true;
    }
    x = x + title->GetWidth() - 1;
  }
  OfferEdgesOfLinesOnly();

  // Only the cells of the visible range are placed every time (the reset before a reading put
  // them at the default sizes). The others, 19,000 large elements that a refresh after a big
  // paste finds cold, keep the places the last whole layout gave them, unless a header moved
  // or changed its size since then. The last cell of every row and column tells: it lies
  // beyond the window (unless the whole line shows and is placed anyway), so only a whole
  // layout places it. A merge that hid one makes it disagree too: then all are placed again.
  if (!CellsFollowHeaders()) {
    for (VoPanelControlWrapElement* l = GetColumnHeaderWrapList()->GetFirstElement(); l; l = Next(l)) {
      VoPanelHeaderLabelElement* label = HeaderAt(l);
      for (VoPanelTableEditElement* c = static_cast<VoPanelTableEditElement*>(label->GetLinkedElm()); c;
           c = c->GetRightElm()) {
        PlaceCell(c);
      }
    }
  }

  int columnIndex = 0;
  for (VoListXElement* column = editListList->GetFirstElement(); column && columnIndex < columns;
       column = column->GetNextElement(), ++columnIndex) {
    int rowIndex = 0;
    VoForEachWrapped(static_cast<VoPanelControlWrapList*>(column), [&](VoPanelControlElement* cell) {
      if (rowIndex++ >= rows) return;
      PlaceCell(static_cast<VoPanelTableEditElement*>(cell));
      visibleCells->AddVoPanelControlWrapElement(cell);
    });
  }
  return 1;
}

void VoTableCanpusPanelX::OfferEdgesOfLinesOnly() {
  // The area offers the far edge of every header in its resize lists; a scroll or an
  // insertion can turn a header blank or numbered again, so membership follows each layout.
  auto follow = [](VoPanelControlWrapList* resizable, VoPanelControlWrapList* headers) {
    for (VoPanelControlWrapElement* h = headers->GetFirstElement(); h; h = Next(h)) {
      VoPanelControlElement* header = HeaderAt(h);
      VoPanelControlWrapElement* entry = resizable->GetControlWrapElement(header);
      bool line = StandsForLine(header);
      if (line && !entry) resizable->AddVoPanelControlWrapElement(header);
      if (!line && entry) resizable->DeleteElm(entry);
    }
  };
  follow(area->GetResizeColumnList(), GetRowHeaderWrapList());
  follow(area->GetResizeRowList(), GetColumnHeaderWrapList());
}

void VoTableCanpusPanelX::PlaceCell(VoPanelTableEditElement* cell) {
  VoPanelControlElement* title = cell->GetColumnLb();
  VoPanelControlElement* label = cell->GetRowLb();
  if (!title || !label) return;
  cell->Move(title->GetLeft() + 1, label->GetTop() + 1, title->GetWidth() - 2, label->GetHeight() - 2, 0);
}

bool VoTableCanpusPanelX::CellsFollowHeaders() {
  auto placed = [](VoPanelControlElement* cell) {
    VoPanelTableEditElement* c = static_cast<VoPanelTableEditElement*>(cell);
    VoPanelControlElement* title = c->GetColumnLb();
    VoPanelControlElement* label = c->GetRowLb();
    return title && label && c->GetLeft() == title->GetLeft() + 1 && c->GetWidth() == title->GetWidth() - 2 &&
           c->GetTop() == label->GetTop() + 1 && c->GetHeight() == label->GetHeight() - 2;
  };
  for (VoPanelControlWrapList* headers : {GetRowHeaderWrapList(), GetColumnHeaderWrapList()}) {
    for (VoPanelControlWrapElement* h = headers->GetFirstElement(); h; h = Next(h)) {
      VoPanelControlWrapList* cells = HeaderAt(h)->GetLinkedList();
      VoPanelControlWrapElement* last = cells->GetLastElement();
      if (!last || last == cells->GetDummyElement() || !last->GetVoPanelControlElement()) return false;
      if (!placed(last->GetVoPanelControlElement())) return false;
    }
  }
  return true;
}

int VoTableCanpusPanelX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  OnSizeControl(hwnd, wParam, lParam);
  if (firstTitle != prevFirstTitle || lastTitle != prevLastTitle || firstLabel != prevFirstLabel ||
      lastLabel != prevLastLabel) {
    prevFirstTitle = firstTitle;
    prevLastTitle = lastTitle;
    prevFirstLabel = firstLabel;
    prevLastLabel = lastLabel;
    InitEditList();
    YomikomiTableDb(firstTitle, lastTitle, firstLabel, lastLabel);
    OnSizeControl(hwnd, wParam, lParam);
  }
  // The outlines follow the layout and the page setup just read.
  PreparePaper();
  int highestRow = GetMaxRowYomikomiTableDb();
  int highestColumn = GetMaxColumnYomikomiTableDb();
  if (VoTableCPXArea* table = dynamic_cast<VoTableCPXArea*>(area)) table->AdjustConnectElm();
  // Pictures keep their offset from their anchor cell, wherever the layout put the cell.
  for (VoListXElement* e = gazouList->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelGazouPngElement* picture = dynamic_cast<VoPanelGazouPngElement*>(static_cast<VoPanelControlElement*>(e));
    VoPanelControlElement* anchor = picture ? picture->GetLeftTopElm() : nullptr;
    if (!anchor) continue;
    picture->Move(anchor->GetLeft() + picture->GetRangeLeft(), anchor->GetTop() + picture->GetRangeTop(),
                  picture->GetWidth(), picture->GetHeight(), 0);
  }
  SetViewWidth(lastTitle ? lastTitle->GetRight() : 0);
  SetViewHeight(lastLabel ? lastLabel->GetBottom() : 0);
  // Lays out area and bars and draws the area once, with everything above in place.
  AdjustControl();
  for (VoScrollControl2* bar : {(VoScrollControl2*)verticalBar, (VoScrollControl2*)horizonBar}) {
    if (!bar->GetHWND()) continue;
    bar->SetMaxRimit(bar == verticalBar ? highestRow : highestColumn);
    bar->SriderPositionUpdate();
    bar->Draw();
    InvalidateRect(bar->GetHWND(), nullptr, FALSE);
  }
  return 1;
}

void VoTableCanpusPanelX::PreparePaper() {
  // The outlines are elements of the area: the old ones go with their entries.
  VoForEachWrapped(sheetPaperList, [this](VoPanelControlElement* p) { paperList->DeleteElm(p); });
  sheetPaperList->Release();
  sheetPaperList->initialize();
  int printableWidth = 0, printableHeight = 0;
  VoSheetPrintableSize(paperSize, paperMuki, leftYohaku, topYohaku, rightYohaku, bottomYohaku, GetLogPixelX(),
                       GetLogPixelY(), &printableWidth, &printableHeight);
  // Neighbouring headers share their edge line; a page starts at the edge where the previous
  // one ended, so that two outlines never overlap.
  VoPanelControlWrapElement* columnStart = GetRowHeaderWrapList()->GetFirstElement();
  int x0 = columnStart ? HeaderAt(columnStart)->GetLeft() : 0;
  while (columnStart) {
    VoPanelControlWrapElement* columnEnd = columnStart;
    for (VoPanelControlWrapElement* t = Next(columnStart); t; t = Next(t)) {
      if (HeaderAt(t)->GetRight() - x0 > printableWidth) break;
      columnEnd = t;
    }
    int x1 = HeaderAt(columnEnd)->GetRight();
    VoPanelControlWrapElement* rowStart = GetColumnHeaderWrapList()->GetFirstElement();
    int y0 = rowStart ? HeaderAt(rowStart)->GetTop() : 0;
    while (rowStart) {
      VoPanelControlWrapElement* rowEnd = rowStart;
      for (VoPanelControlWrapElement* l = Next(rowStart); l; l = Next(l)) {
        if (HeaderAt(l)->GetBottom() - y0 > printableHeight) break;
        rowEnd = l;
      }
      int y1 = HeaderAt(rowEnd)->GetBottom();
      VoPanelPaperElement* page = CreateVoPanelPaperElement(kNoCaption, 0, 0, 0, 0);
      page->GetFuchiC()->SetDefCr(kPaperOutline);
      page->GetPenC()->SetDefCr(kPaperOutline);
      page->Show(area->GetHWND(), 0);
      page->Move(x0, y0, x1 - x0, y1 - y0, 0);
      sheetPaperList->AddVoPanelControlWrapElement(page);
      rowStart = Next(rowEnd);
      y0 = y1;
    }
    columnStart = Next(columnEnd);
    x0 = x1;
  }
}

VoPanelTableEditElement* VoTableCanpusPanelX::PrepareSelectElm(SQLListElement* row, SQLListElement* column) {
  int columnValue = column ? column->GetValue() : 0;
  VoListXElement* list = editListList->GetFirstElement();
  if (columnValue != 0) {
    VoListXElement* c = editListList->GetFirstElement();
    for (VoPanelControlWrapElement* t = GetRowHeaderWrapList()->GetFirstElement(); t && c;
         t = Next(t), c = c->GetNextElement()) {
      if (ColumnOf(HeaderAt(t)) == columnValue) {
        list = c;
        break;
      }
    }
  }
  if (!list || !row) return nullptr;
  int rowValue = row->GetValue();
  VoPanelControlWrapElement* cell = static_cast<VoPanelControlWrapList*>(list)->GetFirstElement();
  for (VoPanelControlWrapElement* l = GetColumnHeaderWrapList()->GetFirstElement(); l && cell;
       l = Next(l), cell = Next(cell)) {
    if (RowOf(HeaderAt(l)) == rowValue) return static_cast<VoPanelTableEditElement*>(cell->GetVoPanelControlElement());
  }
  return nullptr;
}

VoPanelTableEditElement* VoTableCanpusPanelX::VisibleCellAt(int row, int column, VoPanelControlWrapElement* first) {
  for (VoPanelControlWrapElement* e = first ? first : visibleCells->GetFirstElement(); e; e = Next(e)) {
    VoPanelTableEditElement* cell = static_cast<VoPanelTableEditElement*>(e->GetVoPanelControlElement());
    if (ColumnOf(cell->GetColumnLb()) == column && RowOf(cell->GetRowLb()) == row) return cell;
  }
  return nullptr;
}

VoPanelTableEditElement* VoTableCanpusPanelX::PrepareSelectElm(SQLListElement* row, SQLListElement* column,
                                                               VoPanelControlWrapElement* first) {
  if (!row || !column) return nullptr;
  return VisibleCellAt(row->GetValue(), column->GetValue(), first);
}

bool VoTableCanpusPanelX::BeingTypedIn(VoPanelControlElement* cell) {
  VoRichEditPanel* panel = area->GeVoRichEdit();
  HWND editor = panel ? panel->GetEdit()->GetHWND() : nullptr;
  return editor && panel->GetEdit()->GetListenerElm() == cell && GetFocus() == editor;
}

void VoTableCanpusPanelX::FoldIdleEditor() {
  VoRichEditPanel* panel = area->GeVoRichEdit();
  HWND editor = panel ? panel->GetEdit()->GetHWND() : nullptr;
  // An editor still being typed in keeps its text for its cell. One whose edit ended (the focus
  // went to the tool bar, say) stays open over the cell showing the text it handed over, which
  // the cell no longer holds after an undo, nor the cell there after a scroll.
  if (!editor || !panel->GetHWND() || GetFocus() == editor || panel->GetHeight() < 1) return;
  panel->Move(panel->GetLeft(), panel->GetTop(), panel->GetWidth(), 0, 1);
}

void VoTableCanpusPanelX::RefleshdCopydFile(int drop) {
  VoSheetForgetExtents(&extents);
  PrepareCreateTableDb(drop);
  RefleshdUpdCnt();
}

void VoTableCanpusPanelX::RefleshdUpdCnt() {
  InitEditList();
  YomikomiTableDb();
  // OnSize ends with the area drawn.
  if (hWnd) OnSize(hWnd, 1, 1);
  if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
  // The field showed its cell's text at the step before; an undone or redone edit changed it.
  if (VoTableToolHeader* bar = dynamic_cast<VoTableToolHeader*>(toolHeader)) bar->ShowAddressText();
}
