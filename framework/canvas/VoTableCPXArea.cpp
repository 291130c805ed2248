// The ruled table area: its life, reference mode of the rich-edit panel, picture drops, borders
// over a block, merged cells and the ends of the values. The keys are in VoTableCPXAreaKeys.cpp.
#include "base/VoCompat.h"
#include "canvas/VoTableCPXArea.h"

#include <string.h>

#include <vector>

#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelLineElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "window/VoWindowInstance.h"

namespace {
// Merges and borders concern the edit kinds only.
bool IsMergeKind(VoPanelControlElement* e) {
  // Kinds are matched by the exact class-name string. A null element, or any other kind, never
  // takes part in merges or borders.
  if (!e) return false;
  const char* kind = e->GetMyClassName();
  return strcmp(kind, "VoPanelEditElement") == 0 || strcmp(kind, "VoPanelMultiLineEditElement") == 0 ||
         strcmp(kind, "VoPanelTableEditElement") == 0;
}

// The cast is tried only after the name test passes. An element of one of the three kinds that is
// not a VoPanelTableEditElement still yields null.
VoPanelTableEditElement* MergeCell(VoPanelControlElement* e) {
  return IsMergeKind(e) ? dynamic_cast<VoPanelTableEditElement*>(e) : nullptr;
}

// A cell's own place between its grid lines, from its header labels; false without labels.
bool GridBox(VoPanelTableEditElement* cell, RECT* box) {
  // Both header labels are needed. The column label gives left and right, the row label top and
  // bottom. Example: a column label from 100 to 180 and a row label from 40 to 60 give the box
  // (100,40,180,60).
  if (!cell || !cell->GetColumnLb() || !cell->GetRowLb()) return false;
  VoPanelControlElement* column = cell->GetColumnLb();
  VoPanelControlElement* row = cell->GetRowLb();
  SetRect(box, column->GetLeft(), row->GetTop(), column->GetRight(), row->GetBottom());
  return true;
}

// Edges are inclusive, so a box equal to outer counts as inside it.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// The lookup repeats until nothing is found, so every entry for e is removed, not only the first.
void RemoveFrom(VoPanelControlWrapList* list, VoPanelControlElement* e) {
  VoPanelControlWrapElement* entry;
  while ((entry = list->GetControlWrapElement(e)) != nullptr) list->DeleteElm(entry);
}

// Keeps e in the list at most once, so marking the same cell twice still leaves a single entry.
void AddOnce(VoPanelControlWrapList* list, VoPanelControlElement* e) {
  if (!list->GetControlWrapElement(e)) list->AddVoPanelControlWrapElement(e);
}

VoPanelControlWrapList* RowOf(VoPanelControlWrapListList* rows, int n) { return VoGridRow(rows, n); }

// Null when position n holds no element that casts to VoPanelTableEditElement.
VoPanelTableEditElement* CellAt(VoPanelControlWrapList* row, int n) {
  return dynamic_cast<VoPanelTableEditElement*>(VoGridElement(row, n));
}

// The four sides a border setter writes.
enum class Side { kLeft, kTop, kRight, kBottom };

// The six arguments every border setter shares. With a null line, SetSide writes 0 into the side's
// custom style and into its whole dash pattern.
struct Pen {
  int on;
  int style;
  int width;
  COLORREF colour;
  VoPanelLineElement* line;
};

// Each side has its own group of setters on the cell. pattern is the cell's own array for that
// side and is filled in place after the switch.
void SetSide(VoPanelTableEditElement* cell, Side side, const Pen& pen) {
  if (!cell) return;
  DWORD* pattern = nullptr;
  switch (side) {
    case Side::kLeft: {
      cell->SetLeftSenBl(pen.on);
      cell->SetLeftPenStyle(pen.style);
      cell->SetLeftPenWidth(pen.width);
      cell->SetLeftPenCr(pen.colour);
      pattern = cell->GetLeftPStyle();
      cell->SetLeftCStyle(pen.line ? pen.line->GetCStyle() : 0);
      break;
    }
    case Side::kTop: {
      cell->SetTopSenBl(pen.on);
      cell->SetTopPenStyle(pen.style);
      cell->SetTopPenWidth(pen.width);
      cell->SetTopPenCr(pen.colour);
      pattern = cell->GetTopPStyle();
      cell->SetTopCStyle(pen.line ? pen.line->GetCStyle() : 0);
      break;
    }
    case Side::kRight: {
      cell->SetRightSenBl(pen.on);
      cell->SetRightPenStyle(pen.style);
      cell->SetRightPenWidth(pen.width);
      cell->SetRightPenCr(pen.colour);
      pattern = cell->GetRightPStyle();
      cell->SetRightCStyle(pen.line ? pen.line->GetCStyle() : 0);
      break;
    }
    case Side::kBottom: {
      cell->SetBottomSenBl(pen.on);
      cell->SetBottomPenStyle(pen.style);
      cell->SetBottomPenWidth(pen.width);
      cell->SetBottomPenCr(pen.colour);
      pattern = cell->GetBottomPStyle();
      cell->SetBottomCStyle(pen.line ? pen.line->GetCStyle() : 0);
      break;
    }
  }
  // All four enumerators set pattern in the switch. Exactly kPatternSize entries are copied from
  // the line, or set to 0 without one.
  for (int i = 0; i < VoPanelTableEditElement::kPatternSize; ++i) {
    pattern[i] = pen.line ? pen.line->GetPStyle(i) : 0;
  }
}

// Each element is cast before fn sees it. Elements that are not table edit cells arrive as null,
// which SetSide ignores.
template <typename Fn>
void ForEachBlockCell(VoPanelControlWrapList* row, Fn fn) {
  VoForEachWrapped(row, [&fn](VoPanelControlElement* e) { fn(dynamic_cast<VoPanelTableEditElement*>(e)); });
}

// Positions in these lists count from 1, as do the loops over block rows.
VoPanelTableEditElement* FirstCell(VoPanelControlWrapList* row) { return CellAt(row, 1); }

// A null cell counts as not hidden.
bool Hidden(VoPanelTableEditElement* cell) { return cell && cell->isConnectHideElm(); }
}  // namespace

// The three lists are created here and owned by the area. Merging and border work starts with them
// empty and with cutMode at 0.
VoTableCPXArea::VoTableCPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                               VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli)
    : VoSimpleTableCPXArea(caption, x, y, width, height, elements, vertical, horizontal, apli),
      keisenListList(new VoPanelControlWrapListList()),
      cutMode(0),
      connectPrevElmList(new VoPanelControlWrapList()),
      connectKeyElmList(new VoPanelControlWrapList()) {}

// Only the list objects are deleted here.
VoTableCPXArea::~VoTableCPXArea() {
  delete keisenListList;
  delete connectPrevElmList;
  delete connectKeyElmList;
}

// The control id travels as the child window's menu handle. The window is created under the class
// name VoTableCPXArea.
void VoTableCPXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoTableCPXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

// The base resets first. Then the border block and both merge lists are emptied, so a
// reinitialised area keeps no entries pointing at old cells.
void VoTableCPXArea::InitControl() {
  VoSimpleTableCPXArea::InitControl();
  Empty(keisenListList);
  Empty(connectPrevElmList);
  Empty(connectKeyElmList);
}

int VoTableCPXArea::IsTableReferenceMode() {
  // Returns 0 when the rich-edit panel was never created or has no editor. Otherwise it returns 1
  // only when IsSuusikimodeBl is set and the panel's height equals its real height; either
  // condition alone gives 0.
  if (!IsRichEditCreateBl() || !richEdit || !richEdit->GetEdit()) return 0;
  return richEdit->GetEdit()->IsSuusikimodeBl() && richEdit->GetHeight() == richEdit->GetRealHeight() ? 1 : 0;
}

int VoTableCPXArea::OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Unless IsResizing holds, the whole press goes to the canvas base. Only the path below captures
  // the mouse and prepares a drag.
  if (!IsResizing()) return VoCanpusPanelXArea::OnLButtonDown(hwnd, wParam, lParam);
  CreateWantedSharedWindows(hwnd);
  // The capture makes the matching button-up reach this window even when it is released outside,
  // where OnLButtonUp releases it.
  SetCapture(hwnd);
  PrepareDragStart(hwnd, WM_LBUTTONDOWN, lParam);
  if (IsTableReferenceMode()) {
    NoteReferenceClick();
    return 1;
  }
  PrepareMouseOnElmLbt(hwnd, WM_LBUTTONDOWN, lParam);
  return 1;
}

int VoTableCPXArea::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // When a column or row resize is armed, the base handles the release, and the capture is not
  // released here.
  if (columnResizeArmed || rowResizeArmed) return VoCanpusPanelXArea::OnLButtonUp(hwnd, wParam, lParam);
  ReleaseCapture();
  if (RenewResizeFixLb(hwnd, WM_LBUTTONUP, lParam)) return 1;
  // The dropped picture is read here, before InitGazouLbtOnElement runs further down.
  VoPanelControlElement* picture = gazouLbtOnElement;
  if (picture && DropPicture()) {
    // The parent gets the picture element as the lParam of WM_COMMAND. The parent may destroy this
    // window while handling it, so each later step checks IsWindow first.
    SendMessageA(GetParent(hwnd), WM_COMMAND, vo_cmd::kTablePictureDropped, (LPARAM)picture);
    if (!IsWindow(hwnd)) return 1;
  }
  InitDividerLbtOnElement();
  InitGazouLbtOnElement();
  DragAndRenewSelectionList(hwnd);
  if (!IsWindow(hwnd)) return 1;
  if (!IsTableReferenceMode()) {
    DragAndRenewFocus(hwnd);
    return 1;
  }
  // In reference mode, a release without a noted reference click has no cell address to hand on.
  if (!sansyoClickElement) return 1;
  // One byte more than kVoCellAddressMax for the terminator. Nothing is connected unless
  // SelectionAddress reports a positive length.
  char address[kVoCellAddressMax + 1];
  if (SelectionAddress(address, sizeof(address)) > 0) {
    VoRichEditInCanpus* editor = richEdit->GetEdit();
    // The address goes to the rich-edit editor when it has the keyboard focus. Otherwise it goes
    // to the focused reference field, if there is one.
    if (editor->GetHWND() && GetFocus() == editor->GetHWND()) {
      editor->ConnectCell(address);
    } else if (VoSansyoEditInCanpus* field = FocusedReferenceField()) {
      field->ConnectCell(address);
    }
  }
  // Ending the reference click is skipped when ConnectCell caused this window to be destroyed.
  if (IsWindow(hwnd)) EndReferenceClick(hwnd);
  return 1;
}

// ---- borders ----

VoPanelControlWrapListList* VoTableCPXArea::CellRows() {
  // A table panel's edit lists hold its cells column by column: read as rows they turn every
  // block past the first row into none.
  if (keyDownListList && keyDownListList->GetCount() > 0) return keyDownListList;
  // Reached when the key grid is null or empty: the edit lists are used when they exist, otherwise
  // the empty key grid (or null) comes back.
  return editListList ? editListList : keyDownListList;
}

void VoTableCPXArea::PrepareKeisenHensyuList(VoPanelControlWrapListList* block) {
  // The block is emptied before any test, so every early return below leaves it empty rather than
  // holding an old block.
  if (!block) return;
  Empty(block);
  VoPanelControlElement* first = GetSelectionLeftTopElm();
  VoPanelControlElement* last = GetSelectionRightBottomElm();
  VoPanelControlWrapListList* rows = CellRows();
  if (!first || !last) return;
  int firstRow = rows->GetControlWrapElementIndex(first);
  VoPanelControlWrapList* row = RowOf(rows, firstRow);
  int firstColumn = row ? row->GetControlWrapElementIndex(first) : 0;
  int lastRow = rows->GetControlWrapElementListEqualBottom(last);
  int lastColumn = rows->GetControlWrapElementListEqualRight(last);
  // Index 0 means the element was not found; a reversed range is refused as well. Example: first
  // at row 2, column 3 and last at row 4, column 5 give three block rows of up to three cells
  // each.
  if (firstRow == 0 || firstColumn == 0 || lastRow < firstRow || lastColumn < firstColumn) return;
  for (int r = firstRow; r <= lastRow; ++r) {
    VoPanelControlWrapList* gridRow = RowOf(rows, r);
    VoPanelControlWrapList* blockRow = block->CreateVoPanelControlWrapList();
    for (int c = firstColumn; c <= lastColumn; ++c) {
      // A grid row shorter than lastColumn simply contributes fewer cells, so block rows can
      // differ in length.
      VoPanelControlWrapElement* entry = gridRow ? gridRow->GetIndexElement(c) : nullptr;
      if (entry) blockRow->AddVoPanelControlWrapElement(entry->GetVoPanelControlElement());
    }
  }
}

void VoTableCPXArea::DrawTopLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                                 VoPanelLineElement* line) {
  // Only the cells of the first block row get a top side.
  Pen pen = {on, style, penWidth, colour, line};
  ForEachBlockCell(RowOf(block, 1), [&pen](VoPanelTableEditElement* cell) { SetSide(cell, Side::kTop, pen); });
}

void VoTableCPXArea::DrawLeftLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                                  VoPanelLineElement* line) {
  // Only the first cell of each block row gets a left side.
  Pen pen = {on, style, penWidth, colour, line};
  for (int r = 1; block && r <= block->GetCount(); ++r) SetSide(FirstCell(RowOf(block, r)), Side::kLeft, pen);
}

void VoTableCPXArea::DrawRightLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                                   VoPanelLineElement* line) {
  Pen pen = {on, style, penWidth, colour, line};
  for (int r = 1; block && r <= block->GetCount(); ++r) {
    VoPanelControlWrapList* row = RowOf(block, r);
    // The scan runs from the row's end and stops at the first cell that exists and is not hidden.
    // The right border therefore lands on the last visible cell, not on a hidden member of a
    // merge.
    for (int c = row->GetCount(); c >= 1; --c) {
      VoPanelTableEditElement* cell = CellAt(row, c);
      if (!cell || Hidden(cell)) continue;
      SetSide(cell, Side::kRight, pen);
      break;
    }
  }
}

void VoTableCPXArea::DrawBottomLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                                    VoPanelLineElement* line) {
  // An empty or null block changes nothing.
  if (!block || block->GetCount() < 1) return;
  Pen pen = {on, style, penWidth, colour, line};
  int lastRow = block->GetCount();
  ForEachBlockCell(RowOf(block, lastRow), [&](VoPanelTableEditElement* cell) {
    if (!Hidden(cell)) {
      SetSide(cell, Side::kBottom, pen);
      return;
    }
    // A cell hidden by a merge: the merge's bottom is drawn by the nearest row above whose
    // first cell shows.
    for (int r = lastRow - 1; r >= 1; --r) {
      // The search is repeated for each hidden cell of the last row, so several hidden cells can
      // set the same first cell's bottom again.
      VoPanelTableEditElement* first = FirstCell(RowOf(block, r));
      if (first && !Hidden(first)) {
        SetSide(first, Side::kBottom, pen);
        return;
      }
    }
  });
}

void VoTableCPXArea::DrawNakaHorizonLine(VoPanelControlWrapListList* block, int on, int style, int penWidth,
                                         COLORREF colour, VoPanelLineElement* line) {
  if (!block || block->GetCount() < 1) return;
  Pen pen = {on, style, penWidth, colour, line};
  // Only the inner lines are drawn: the bottoms of every row but the last. A one-row block sets
  // that row's bottom. Example: a 4-row block writes the bottoms of rows 1 to 3.
  int rows = block->GetCount() == 1 ? 1 : block->GetCount() - 1;
  for (int r = 1; r <= rows; ++r) {
    ForEachBlockCell(RowOf(block, r), [&pen](VoPanelTableEditElement* cell) {
      SetSide(cell, Side::kBottom, pen);
      // Turning the line off clears the top sides of those rows as well, including row 1's top,
      // which is the block's outer edge.
      if (pen.on == 0) SetSide(cell, Side::kTop, pen);
    });
  }
}

void VoTableCPXArea::DrawNakaVerticalLine(VoPanelControlWrapListList* block, int on, int style, int penWidth,
                                          COLORREF colour, VoPanelLineElement* line) {
  Pen pen = {on, style, penWidth, colour, line};
  for (int r = 1; block && r <= block->GetCount(); ++r) {
    VoPanelControlWrapList* row = RowOf(block, r);
    // Every cell but the row's last gets a right side; a one-cell row sets that cell's right. When
    // on is 0, left sides are cleared too, the first cell's outer left included.
    int cells = row->GetCount() == 1 ? 1 : row->GetCount() - 1;
    for (int c = 1; c <= cells; ++c) {
      VoPanelTableEditElement* cell = CellAt(row, c);
      SetSide(cell, Side::kRight, pen);
      if (on == 0) SetSide(cell, Side::kLeft, pen);
    }
  }
}

// ---- merges ----

void VoTableCPXArea::ConnectViewElm(VoPanelTableEditElement* topLeft, VoPanelTableEditElement* bottomRight) {
  // The top-left cell becomes the visible cell of the merge. It is recorded in both lists, and
  // only connectKeyElmList drives the spanning layout.
  if (!topLeft) return;
  topLeft->isConnectHideElm(0);
  topLeft->SetLeftTopElement(nullptr);
  topLeft->isConnectViewElm(1);
  topLeft->SetRightBottomElement(bottomRight);
  AddOnce(connectPrevElmList, topLeft);
  AddOnce(connectKeyElmList, topLeft);
}

// A hidden member goes only into connectPrevElmList and links back to its top-left cell.
void VoTableCPXArea::ConnectHideElm(VoPanelTableEditElement* topLeft, VoPanelTableEditElement* cell) {
  if (!cell) return;
  cell->isConnectHideElm(1);
  cell->isConnectViewElm(0);
  cell->SetRightBottomElement(nullptr);
  cell->SetLeftTopElement(topLeft);
  AddOnce(connectPrevElmList, cell);
}

void VoTableCPXArea::ConnectElm(VoPanelTableEditElement* topLeft, VoPanelTableEditElement* bottomRight) {
  RECT first, last;
  // Without header labels on both ends, nothing is marked.
  if (!GridBox(topLeft, &first) || !GridBox(bottomRight, &last)) return;
  // Example: a first box of (100,40,180,60) and a last box of (260,80,340,100) give the block
  // (100,40,340,100).
  RECT block = {first.left, first.top, last.right, last.bottom};
  ConnectViewElm(topLeft, bottomRight);
  // Only cells in selectionList whose grid box lies inside the block are hidden. topLeft is
  // skipped so that it stays visible.
  VoForEachWrapped(selectionList, [&](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = MergeCell(e);
    RECT box;
    if (!cell || cell == topLeft || !GridBox(cell, &box) || !Inside(box, block)) return;
    ConnectHideElm(topLeft, cell);
  });
  // The merge shows at once: the top-left cell spans the block, the others shrink to nothing.
  AdjustConnectElm();
}

void VoTableCPXArea::ForgetConnect(VoPanelTableEditElement* cell) {
  // cell must not be null. Both RemoveFrom calls drop every entry for it, so it leaves both lists
  // even if it was added twice.
  cell->isConnectHideElm(0);
  cell->isConnectViewElm(0);
  cell->SetLeftTopElement(nullptr);
  cell->SetRightBottomElement(nullptr);
  RemoveFrom(connectPrevElmList, cell);
  RemoveFrom(connectKeyElmList, cell);
}

void VoTableCPXArea::UnConnectElm(VoPanelTableEditElement* topLeft) {
  if (!topLeft) return;
  RECT first, last, block;
  VoPanelTableEditElement* bottomRight = topLeft->GetRightBottomElement();
  // Without a bottom-right link, the block shrinks to topLeft's own grid box.
  bool hasBlock = GridBox(topLeft, &first) && GridBox(bottomRight ? bottomRight : topLeft, &last);
  if (hasBlock) SetRect(&block, first.left, first.top, last.right, last.bottom);
  // Collected first: the walk must not delete the entries it stands on.
  std::vector<VoPanelTableEditElement*> members;
  VoForEachWrapped(connectPrevElmList, [&](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = MergeCell(e);
    RECT box;
    if (cell == topLeft) return;
    // With no block, no member is collected, and only topLeft is moved back and reset.
    if (!cell || !hasBlock || !GridBox(cell, &box) || !Inside(box, block)) return;
    members.push_back(cell);
  });
  members.push_back(topLeft);
  for (VoPanelTableEditElement* cell : members) {
    RECT box;
    // Back between its own grid lines, the top-left cell too, which spanned the block.
    if (GridBox(cell, &box)) {
      // Example: the box (100,40,180,60) puts the cell at (101,41) with width 78 and height 18.
      cell->Move(box.left + 1, box.top + 1, box.right - box.left - 2, box.bottom - box.top - 2, 1);
    }
    ForgetConnect(cell);
  }
}

void VoTableCPXArea::AdjustConnectElm() {
  // Each visible top-left cell keeps its left and top and grows to one pixel short of its
  // bottom-right cell's grid box. Example: left 101 and last.right 340 give a width of 238.
  VoForEachWrapped(connectKeyElmList, [](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
    RECT last;
    if (!cell || !cell->isConnectViewElm() || !GridBox(cell->GetRightBottomElement(), &last)) return;
    cell->Move(cell->GetLeft(), cell->GetTop(), last.right - cell->GetLeft() - 1, last.bottom - cell->GetTop() - 1, 0);
  });
  // Hidden members keep their position and get zero size.
  VoForEachWrapped(connectPrevElmList, [](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
    if (cell && cell->isConnectHideElm()) cell->Move(cell->GetLeft(), cell->GetTop(), 0, 0, 0);
  });
}

VoPanelTableEditElement* VoTableCPXArea::GetConnectKeyElmAble(VoPanelTableEditElement* cell) {
  if (!cell) return nullptr;
  VoPanelTableEditElement* found = nullptr;
  VoForEachWrapped(connectKeyElmList, [&](VoPanelControlElement* e) {
    VoPanelTableEditElement* key = dynamic_cast<VoPanelTableEditElement*>(e);
    RECT last;
    // The first key in list order wins. It must cover the cell's current rectangle, from the key's
    // own left and top to the right and bottom of the grid box of its bottom-right cell.
    if (found || !key || !GridBox(key->GetRightBottomElement(), &last)) return;
    if (key->GetLeft() <= cell->GetLeft() && key->GetTop() <= cell->GetTop() && last.right >= cell->GetRight() &&
        last.bottom >= cell->GetBottom()) {
      found = key;
    }
  });
  return found;
}

VoPanelTableEditElement* VoTableCPXArea::IsConnectViewElmAble() {
  VoPanelTableEditElement* found = nullptr;
  // Selection order decides which merge is returned when several are selected.
  VoForEachWrapped(selectionTrueList, [&found](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = MergeCell(e);
    if (!found && cell && cell->isConnectViewElm()) found = cell;
  });
  return found;
}

VoPanelTableEditElement* VoTableCPXArea::GetConnectLeftTopElm() {
  VoPanelTableEditElement* kept = nullptr;
  VoForEachWrapped(selectionTrueList, [&kept](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = MergeCell(e);
    // A cell replaces the kept one only when it is both no further right and no further down, so
    // equal positions go to the later cell. Cells that are neither keep the earlier choice.
    if (cell && (!kept || (cell->GetLeft() <= kept->GetLeft() && cell->GetTop() <= kept->GetTop()))) kept = cell;
  });
  return kept;
}

VoPanelTableEditElement* VoTableCPXArea::GetConnectRightBottomElm() {
  VoPanelTableEditElement* kept = nullptr;
  VoForEachWrapped(selectionTrueList, [&kept](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = MergeCell(e);
    // Mirrors GetConnectLeftTopElm: a replacement needs both a right and a bottom at least as
    // large.
    if (cell && (!kept || (cell->GetRight() >= kept->GetRight() && cell->GetBottom() >= kept->GetBottom()))) {
      kept = cell;
    }
  });
  return kept;
}

// ---- value ends ----

namespace {
void KeepFurthest(VoPanelControlElement* e, bool right, VoPanelControlElement** kept) {
  // Elements with an empty caption are skipped. Because the test is >=, an equal edge goes to the
  // later element.
  if (!e || e->GetCaption()[0] == '\0') return;
  int edge = right ? e->GetRight() : e->GetBottom();
  int keptEdge = *kept ? (right ? (*kept)->GetRight() : (*kept)->GetBottom()) : 0;
  if (!*kept || edge >= keptEdge) *kept = e;
}
}  // namespace

VoPanelControlElement* VoTableCPXArea::GetRightValueEndElm() {
  VoPanelControlElement* kept = nullptr;
  // Fixed-column elements are walked before elmList, so on equal right edges an element of elmList
  // wins.
  VoForEachWrapped(fixColumnElmList, [&kept](VoPanelControlElement* e) { KeepFurthest(e, true, &kept); });
  VoForEachElement(elmList, [&kept](VoPanelControlElement* e) { KeepFurthest(e, true, &kept); });
  return kept;
}

VoPanelControlElement* VoTableCPXArea::GetBottomValueEndElm() {
  VoPanelControlElement* kept = nullptr;
  // Fixed-row elements are walked first, so on equal bottom edges an element of elmList wins.
  VoForEachWrapped(fixRowElmList, [&kept](VoPanelControlElement* e) { KeepFurthest(e, false, &kept); });
  VoForEachElement(elmList, [&kept](VoPanelControlElement* e) { KeepFurthest(e, false, &kept); });
  return kept;
}
