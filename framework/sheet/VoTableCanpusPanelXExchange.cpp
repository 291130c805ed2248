// What the sheet exchanges with the world outside its window: the clipboard (its copy, cut and
// paste through sheet/VoSheetClipboard, whose paste records history rows only), workbooks (through
// app/VoSheetExcel) and the view operations that insert or delete lines among its elements
// (table/VoSheetViewLines), after which the sheet links its headers to their cells again.
#include "base/VoCompat.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <stdlib.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "sheet/VoSheetClipboard.h"
#include "app/VoSheetExcel.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "lists/VoFontInfoListX.h"
#include "lists/VoStringElement.h"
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
  parts.extents = sheet->GetExtents();
  return parts;
}

// ---- the paste onto one cell ----

enum Side { kLeft, kTop, kRight, kBottom };

// One side's ruled line of a cell.
struct Line {
  int on = 0;
  int style = 0;
  int width = 0;
  COLORREF colour = 0;
  DWORD pattern[VoPanelTableEditElement::kPatternSize] = {};
  int cstyle = 0;
};

Line LineOf(VoPanelTableEditElement* c, Side side) {
  Line l;
  DWORD* pattern = nullptr;
  switch (side) {
    case kLeft:
      l = {c->GetLeftSenBl(), c->GetLeftPenStyle(), c->GetLeftPenWidth(), c->GetLeftPenCr(), {}, c->GetLeftCStyle()};
      pattern = c->GetLeftPStyle();
      break;
    case kTop:
      l = {c->GetTopSenBl(), c->GetTopPenStyle(), c->GetTopPenWidth(), c->GetTopPenCr(), {}, c->GetTopCStyle()};
      pattern = c->GetTopPStyle();
      break;
    case kRight:
      l = {c->GetRightSenBl(), c->GetRightPenStyle(), c->GetRightPenWidth(), c->GetRightPenCr(), {},
           c->GetRightCStyle()};
      pattern = c->GetRightPStyle();
      break;
    case kBottom:
      l = {c->GetBottomSenBl(), c->GetBottomPenStyle(), c->GetBottomPenWidth(), c->GetBottomPenCr(), {},
           c->GetBottomCStyle()};
      pattern = c->GetBottomPStyle();
      break;
  }
  for (int i = 0; i < VoPanelTableEditElement::kPatternSize; ++i) l.pattern[i] = pattern[i];
  return l;
}

void SetLine(VoPanelTableEditElement* c, Side side, const Line& l) {
  DWORD* pattern = nullptr;
  switch (side) {
    case kLeft:
      c->SetLeftSenBl(l.on), c->SetLeftPenStyle(l.style), c->SetLeftPenWidth(l.width), c->SetLeftPenCr(l.colour);
      c->SetLeftCStyle(l.cstyle);
      pattern = c->GetLeftPStyle();
      break;
    case kTop:
      c->SetTopSenBl(l.on), c->SetTopPenStyle(l.style), c->SetTopPenWidth(l.width), c->SetTopPenCr(l.colour);
      c->SetTopCStyle(l.cstyle);
      pattern = c->GetTopPStyle();
      break;
    case kRight:
      c->SetRightSenBl(l.on), c->SetRightPenStyle(l.style), c->SetRightPenWidth(l.width), c->SetRightPenCr(l.colour);
      c->SetRightCStyle(l.cstyle);
      pattern = c->GetRightPStyle();
      break;
    case kBottom:
      c->SetBottomSenBl(l.on), c->SetBottomPenStyle(l.style), c->SetBottomPenWidth(l.width);
      c->SetBottomPenCr(l.colour);
      c->SetBottomCStyle(l.cstyle);
      pattern = c->GetBottomPStyle();
      break;
  }
  for (int i = 0; i < VoPanelTableEditElement::kPatternSize; ++i) pattern[i] = l.pattern[i];
}

bool SameLine(const Line& a, const Line& b) {
  if (a.on != b.on || a.style != b.style || a.width != b.width || a.colour != b.colour || a.cstyle != b.cstyle)
    return false;
  for (int i = 0; i < VoPanelTableEditElement::kPatternSize; ++i)
    if (a.pattern[i] != b.pattern[i]) return false;
  return true;
}

VoPanelTableEditElement* Neighbour(VoPanelTableEditElement* c, Side side) {
  switch (side) {
    case kLeft:
      return c->GetLeftElm();
    case kTop:
      return c->GetTopElm();
    case kRight:
      return c->GetRightElm();
    default:
      return c->GetBottomElm();
  }
}

Side Facing(Side side) {
  switch (side) {
    case kLeft:
      return kRight;
    case kTop:
      return kBottom;
    case kRight:
      return kLeft;
    default:
      return kTop;
  }
}

// What a pasted cell takes from the copied one, read before anything changes: the target's
// neighbour may be the copied cell or one of its neighbours.
struct CopiedCell {
  std::string caption;
  COLORREF background = 0, text = 0;
  int weight = 0, horizontal = 0, vertical = 0;
  int yen = 0, separator = 0, decimals = -1, dateFormat = 0, dropDown = 0;
  std::string dropDownKind;
  std::vector<std::pair<COLORREF, std::string>> runs;
  Line own[4];
  bool hasNeighbour[4] = {};
  Line neighbours[4];  // the neighbour's line facing the copied cell
};

CopiedCell ReadCopied(VoPanelTableEditElement* s) {
  CopiedCell c;
  c.caption = s->GetCaption();
  Fontable* f = s->GetFontable();
  c.background = s->GetBackGroundC()->GetDefCr();
  c.text = f->GetFontC()->GetDefCr();
  c.weight = f->GetFontWeight();
  c.horizontal = f->GetHIchi();
  c.vertical = f->GetVIchi();
  c.yen = s->GetYenBl();
  c.separator = s->GetKanmaBl();
  c.decimals = s->GetKanmaIchi();
  c.dateFormat = s->GetHidukeKeisiki();
  c.dropDown = s->IsComoboAddBl();
  c.dropDownKind = s->GetComboSyurui();
  for (VoListXElement* e = s->GetFontInfoLi()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoFontInfoListXElement* run = static_cast<VoFontInfoListXElement*>(e);
    c.runs.emplace_back(run->GetCr(), run->GetModiStr());
  }
  for (Side side : {kLeft, kTop, kRight, kBottom}) {
    c.own[side] = LineOf(s, side);
    if (VoPanelTableEditElement* n = Neighbour(s, side)) {
      c.hasNeighbour[side] = true;
      c.neighbours[side] = LineOf(n, Facing(side));
    }
  }
  return c;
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

// The Windows clipboard plays no part here: the caller hands over one cell's text from it. A
// pasted cell of the window is written into the history as it now shows, so that the next
// reading, undo and the save see what the person saw; a paste the history cannot take is taken
// back from the window too.
int VoTableCanpusPanelX::PasteControl(VoPanelControlElement* target, VoStringElement* text, int format, int left,
                                      int top, int right, int bottom, VoPanelControlElement* previous) {
  if (target == nullptr || text == nullptr) return 0;
  VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(target);
  int toRow = 0, toColumn = 0;
  bool ours = cell != nullptr && cell->GetTableEditList() == editListList && PlaceOf(cell, &toRow, &toColumn);
  std::vector<VoPanelTableEditElement*> changed;

  // A caption beginning with "=" makes the cell a formula cell, with its references.
  auto takeCaption = [&](const char* caption, VoPanelTableEditElement* from) {
    std::vector<char> copy(caption, caption + strlen(caption) + 1);
    cell->SetCaption(copy.data());
    VoPanelControlWrapElement* listed = suusikiList->GetControlWrapElement(cell);
    if (caption[0] == '=') {
      if (from != nullptr) {
        int fromRow = 0, fromColumn = 0;
        PlaceOf(from, &fromRow, &fromColumn);
        cell->ConvertSuusikiCaptionMoved(fromColumn, fromRow, toColumn, toRow);
      }
      cell->IsSuusikiBl(1);
      cell->SubstringSuusikiRowColList();
      if (!listed) suusikiList->AddVoPanelControlWrapElement(cell);
    } else {
      cell->IsSuusikiBl(0);
      cell->GetSuusikiRowColList()->Release();
      cell->GetSuusikiRowColList()->initialize();
      if (listed) suusikiList->DeleteElm(listed);
    }
  };

  if (format == CF_TEXT) {
    if (!ours) {
      target->SetCaption(text->GetStr());
      return 1;
    }
    takeCaption(text->GetStr(), nullptr);
    changed.push_back(cell);
  } else {
    UINT table = GetTableEditClipFormat(), column = GetTableEditColClipFormat();
    if (!ours || format == 0 || ((UINT)format != table && (UINT)format != column)) return 0;
    int id = atoi(text->GetStr());
    VoPanelTableEditElement* source = GetVoPanelTableEditElementId(id);
    // The id names an element, which shows another cell once the sheet scrolled: the copied cell
    // is the one that shows the copied place now, and none when it is out of sight.
    WholeLines lines;
    int copiedRow = 0, copiedColumn = 0;
    if (VoSheetCopiedPlace(ClipPartsOf(this, &lines), id, &copiedRow, &copiedColumn))
      source = VisibleCellAt(copiedRow, copiedColumn, nullptr);
    int fromRow = 0, fromColumn = 0;
    if (source == nullptr || source->GetTableEditList() != editListList || !PlaceOf(source, &fromRow, &fromColumn))
      return 0;
    if (source == cell) return 1;
    CopiedCell copied = ReadCopied(source);

    Fontable* font = cell->GetFontable();
    cell->GetBackGroundC()->SetDefCr(copied.background);
    font->GetFontC()->SetDefCr(copied.text);
    font->SetFontWeight(copied.weight);
    font->SetHIchi(copied.horizontal);
    font->SetVIchi(copied.vertical);
    font->SetFormat(copied.horizontal | copied.vertical | 0x8020);
    takeCaption(copied.caption.c_str(), source);
    // The runs colour the characters of the copied text: they come along only where the cell
    // holds that text unchanged, not a formula whose references moved.
    cell->GetFontInfoLi()->Release();
    cell->GetFontInfoLi()->initialize();
    if (copied.caption == cell->GetCaption()) {
      for (const auto& run : copied.runs) {
        VoFontInfoListXElement* e = cell->GetFontInfoLi()->CreateElm();
        e->SetCr(run.first);
        e->SetModiStr(run.second.c_str());
      }
    }
    cell->SetYenBl(copied.yen);
    cell->SetKanmaBl(copied.separator);
    cell->SetKanmaIchi(copied.decimals);
    cell->SetHidukeKeisiki(copied.dateFormat);
    cell->IsComoboAddBl(copied.dropDown);
    cell->SetComboSyurui(copied.dropDownKind.c_str());
    changed.push_back(cell);

    // The right and bottom lines are the copied cell's own; a side asked for also takes the line
    // the copied cell shares with its neighbour there, on the target's neighbour.
    const int asked[4] = {left, top, right, bottom};
    SetLine(cell, kRight, copied.own[kRight]);
    SetLine(cell, kBottom, copied.own[kBottom]);
    for (Side side : {kLeft, kTop, kRight, kBottom}) {
      if (!asked[side]) continue;
      SetLine(cell, side, copied.own[side]);
      VoPanelTableEditElement* n = Neighbour(cell, side);
      if (n == nullptr || n == previous) continue;
      Line shared = copied.hasNeighbour[side] ? copied.neighbours[side] : Line();
      if (SameLine(LineOf(n, Facing(side)), shared)) continue;
      SetLine(n, Facing(side), shared);
      changed.push_back(n);
    }
    if (TableArea() != nullptr && TableArea()->IsCutMode()) {
      // A cut takes the copied cell away with the lines it gave.
      for (Side side : {kLeft, kTop, kRight, kBottom}) {
        VoPanelTableEditElement* n = Neighbour(source, side);
        if (!asked[side] || n == nullptr || n == cell || SameLine(LineOf(n, Facing(side)), Line())) continue;
        SetLine(n, Facing(side), Line());
        changed.push_back(n);
      }
      ResetCell(source);
      VoPanelControlWrapElement* entry = suusikiList->GetControlWrapElement(source);
      if (entry) suusikiList->DeleteElm(entry);
      changed.push_back(source);
    }
  }

  std::set<VoPanelTableEditElement*> written;
  // A sheet without a document shows the paste only.
  bool documented = GetMMSqlElm() != nullptr && *GetMMSqlElm()->GetDb() != nullptr;
  bool recorded = !documented || RecordStep("貼り付け", [&]() {
    for (VoPanelTableEditElement* c : changed) {
      int r = 0, k = 0;
      if (!written.insert(c).second || !PlaceOf(c, &r, &k)) continue;
      if (!WriteCellState(c)) return false;
    }
    return true;
  });
  if (!recorded) {
    // The window goes back to what the document holds.
    ReloadAfterLines();
    return 0;
  }
  // A line lies on the edge two cells share: redrawing the changed cells alone would leave the
  // old lines on their neighbours' side.
  area->Draw();
  if (area->GetHWND()) InvalidateRect(area->GetHWND(), nullptr, FALSE);
  return 1;
}

// ---- workbooks ----

void VoTableCanpusPanelX::ImportExcel(int rows, int columns, char* path, char* sheet) {
  if (sheet == nullptr || sheet[0] == '\0') return;
  int imported = VoSheetImportExcel(this, sheetApplication, rows, columns, path, sheet);
  // A failed import rolled its rows and its step back.
  VoSheetForgetExtents(&extents);
  // Nothing changed: the window keeps showing the document.
  if (!imported) return;
  // What the area held of the old state names cells that now show other values.
  area->InitResizeColumnFixList();
  area->InitResizeRowFixList();
  area->InitFocusWrapElement();
  area->InitMouseOnElm();
  InitEditList();
  if (hWnd) OnSize(hWnd, 0, 0);
  YomikomiTableDb();
  if (hWnd) OnSize(hWnd, 1, 1);
  if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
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

void VoTableCanpusPanelX::ChangeViewLines(ViewLinesOperation operation, VoPanelHeaderLabelElement* header, int count) {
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
