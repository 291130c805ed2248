// Each insertion or deletion is one line at the place of the header, repeated: the new or
// removed line's cells are linked in or out row by row (column by column), then the headers
// are laid out again from that place. Elements are deleted only after the area and every list
// forgot them.
#include "base/VoCompat.h"
#include "table/VoSheetViewLines.h"

#include <string>
#include <vector>

#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoTableCPXArea.h"
#include "lists/VoTypedListElements.h"
#include "text/VoCellText.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"

namespace {

char kNoCaption[] = "";

// The element at 1-based place n of list. It is null when the list is null or has no entry at that
// place.
VoPanelControlElement* At(VoPanelControlWrapList* list, int n) {
  VoPanelControlWrapElement* entry = list != nullptr ? list->GetIndexElement(n) : nullptr;
  return entry != nullptr ? entry->GetVoPanelControlElement() : nullptr;
}

// Null for an empty place and also for an element that is not a table cell. Callers therefore skip
// both cases the same way.
VoPanelTableEditElement* CellAt(VoPanelControlWrapList* list, int n) {
  return dynamic_cast<VoPanelTableEditElement*>(At(list, n));
}

// The n-th cell list of lists, cast to a list. It is null when lists is null.
VoPanelControlWrapList* ListAt(VoPanelControlWrapListList* lists, int n) {
  return lists != nullptr ? static_cast<VoPanelControlWrapList*>(lists->GetIndexElement(n)) : nullptr;
}

// A snapshot of the list's cells, so callers can remove entries from the list while walking the
// copy. Non-cells are kept as nulls, so index r always stands for place r + 1 (for example, index
// 0 is place 1).
std::vector<VoPanelTableEditElement*> CellsOf(VoPanelControlWrapList* list) {
  std::vector<VoPanelTableEditElement*> out;
  for (int i = 1; list != nullptr && i <= list->GetCount(); ++i) out.push_back(CellAt(list, i));
  return out;
}

// Does nothing when e has no entry in list, so the same call suits lists that may or may not hold
// e.
void Remove(VoPanelControlWrapList* list, VoPanelControlElement* e) {
  if (list == nullptr || e == nullptr) return;
  VoPanelControlWrapElement* entry = list->GetControlWrapElement(e);
  if (entry != nullptr) list->DeleteElm(entry);
}

// The entry made for e in list, before the entry of before (appended when before has none).
VoPanelControlWrapElement* InsertBefore(VoPanelControlWrapList* list, VoPanelControlElement* e,
                                        VoPanelControlElement* before) {
  if (list == nullptr) return nullptr;
  // When before is null or has no entry in list, at is null and the new entry goes at the end.
  VoPanelControlWrapElement* at = before != nullptr ? list->GetControlWrapElement(before) : nullptr;
  return at != nullptr ? list->InsertAddVoPanelControlWrapElement(e, at) : list->AddVoPanelControlWrapElement(e);
}

void CopyColours(Colorable* to, Colorable* from) {
  // The whole colour object is copied by assignment. The copy is skipped when either side has
  // none.
  if (to != nullptr && from != nullptr) *to = *from;
}

// The look of a header or cell taken from another of its kind.
void CopyLook(VoPanelControlElement* to, VoPanelControlElement* from) {
  // Colours come first, so an element without a Fontable still takes background, pen and GetFuchiC
  // from the model.
  CopyColours(to->GetBackGroundC(), from->GetBackGroundC());
  CopyColours(to->GetPenC(), from->GetPenC());
  CopyColours(to->GetFuchiC(), from->GetFuchiC());
  Fontable* f = to->GetFontable();
  Fontable* g = from->GetFontable();
  // The font settings are copied only when both sides have a Fontable.
  if (f == nullptr || g == nullptr) return;
  CopyColours(f->GetFontC(), g->GetFontC());
  f->SetFormat(g->GetFormat());
  f->SetVIchi(g->GetVIchi());
  f->SetHIchi(g->GetHIchi());
  f->SetLeftIndent(g->GetLeftIndent());
  f->SetTopIndent(g->GetTopIndent());
  f->SetFontMenu(g->GetFontMenu());
  f->SetFontSize(g->GetFontSize());
  f->SetFontWeight(g->GetFontWeight());
}

void ShowOnArea(const VoSheetViewParts& sheet, VoPanelControlElement* e) {
  // Until the area's window exists, the element is not shown here.
  if (sheet.area != nullptr && sheet.area->GetHWND() != nullptr) e->Show(sheet.area->GetHWND(), 0);
}

// Deletes an element the lists no longer hold, after the area forgot it.
void DeleteElement(const VoSheetViewParts& sheet, VoPanelControlElement* e) {
  VoTableCPXArea* area = sheet.area;
  if (area != nullptr) {
    // The area's mouse-over and focus references are cleared first, so the area never points at a
    // deleted element.
    if (area->GetMouseOnElement() == e) area->InitMouseOnElm();
    VoPanelControlWrapElement* focused = area->GetFocusWrapElement();
    if (focused != nullptr && focused->GetVoPanelControlElement() == e) area->InitFocusWrapElement();
    // Each of these seven area lists drops e if it holds it.
    for (VoPanelControlWrapList* list :
         {area->GetMouseCheckList(), area->GetSelectionList(), area->GetSelectionTrueList(), area->GetEditElmList(),
          area->GetFocusElmList(), area->GetConnectPrevElmList(), area->GetConnectKeyElmList()})
      Remove(list, e);
  }
  // The form's element list owns e and deletes it last, after every reference above is gone.
  sheet.form->GetPanelElmList()->DeleteElm(e);
}

// A new table cell like model, at the grid place of its title and label.
VoPanelTableEditElement* NewCell(const VoSheetViewParts& sheet, VoPanelTableEditElement* model,
                                 VoPanelControlElement* title, VoPanelControlElement* label) {
  // The cell sits one pixel inside its column and row. For a title at left 100 and width 80, the
  // cell gets left 101 and width 78, which clears the border lines that neighbouring headers
  // share.
  VoPanelTableEditElement* cell = sheet.form->CreateVoPanelTableEditElement(
      kNoCaption, title->GetLeft() + 1, label->GetTop() + 1, title->GetWidth() - 2, label->GetHeight() - 2);
  if (model != nullptr) CopyLook(cell, model);
  cell->SetRowS(static_cast<VoPanelHeaderLabelElement*>(label));
  cell->SetColumnS(static_cast<VoPanelHeaderLabelElement*>(title));
  // Every cell gets the whole list of column lists, not just its own column.
  cell->SetTableEditList(sheet.columnLists);
  ShowOnArea(sheet, cell);
  // Inside a merge the new cell is one of its hidden members.
  VoPanelTableEditElement* key = sheet.area != nullptr ? sheet.area->GetConnectKeyElmAble(cell) : nullptr;
  // A hidden member is joined to key's merge only when key is another cell.
  if (key != nullptr && key != cell) sheet.area->ConnectHideElm(key, cell);
  return cell;
}

// Titles (labels) laid out again from place p: each starts where the one before ends, sharing
// its border line; the first at the corner's right (bottom) edge.
void LayOut(const VoSheetViewParts& sheet, VoPanelControlWrapList* headers, int p, bool columns) {
  // Places below 1 are treated as 1. Only positions change, never widths. For example, a title
  // before at left 40 with width 60 puts the next one at 99, so the two share pixel 99.
  for (int i = p < 1 ? 1 : p; i <= headers->GetCount(); ++i) {
    VoPanelControlElement* h = At(headers, i);
    VoPanelControlElement* before = i > 1 ? At(headers, i - 1) : nullptr;
    int start =
        before != nullptr
            ? (columns ? before->GetLeft() + before->GetWidth() - 1 : before->GetTop() + before->GetHeight() - 1)
            : (sheet.corner != nullptr ? (columns ? sheet.corner->GetRight() : sheet.corner->GetBottom())
                                       : (columns ? h->GetLeft() : h->GetTop()));
    if (columns) {
      h->SetLeft(start);
    } else {
      h->SetTop(start);
    }
  }
}

// From place p on: headers named by their places, formulas moved by delta.
void Rename(const VoSheetViewParts& sheet, int p, int delta, bool columns) {
  // Headers from place p on get the name of their place. For rows it is the decimal number, so
  // place 12 is named "12". For columns the name comes from GetColumnAlphabetToCount.
  VoPanelControlWrapList* headers = columns ? sheet.columnTitles : sheet.rowLabels;
  for (int i = p < 1 ? 1 : p; i <= headers->GetCount(); ++i) {
    char name[16] = "";
    if (columns) {
      GetColumnAlphabetToCount(i, name);
    } else {
      snprintf(name, sizeof(name), "%d", i);
    }
    At(headers, i)->SetCaption(name);
  }
  // Only formula cells are touched. For a column change, whole columns before p are skipped. For a
  // row change, cells above place p are skipped. delta is +count for an insert and -count for a
  // delete.
  for (int c = 1; sheet.columnLists != nullptr && c <= sheet.columnLists->GetCount(); ++c) {
    if (columns && c < p) continue;
    std::vector<VoPanelTableEditElement*> cells = CellsOf(ListAt(sheet.columnLists, c));
    for (size_t r = 0; r < cells.size(); ++r) {
      VoPanelTableEditElement* cell = cells[r];
      if (cell == nullptr || !cell->IsSuusikiBl()) continue;
      if (!columns && static_cast<int>(r) + 1 < p) continue;
      if (columns) {
        cell->ConvertSuusikiCaptionColumn(delta);
      } else {
        cell->ConvertSuusikiCaptionRow(delta);
      }
    }
  }
}

// A new header like model, pinned before it.
VoPanelHeaderLabelElement* NewHeader(const VoSheetViewParts& sheet, VoPanelControlElement* model, bool columns) {
  // A column title is made with CreateVoPanelRowHeaderLabelElement and a row label with
  // CreateVoPanelColumnHeaderLabelElement. The new header takes model's box and is inserted before
  // model in three lists, so it takes model's place p and model moves to p + 1. LayOut then shifts
  // the headers that follow.
  VoPanelHeaderLabelElement* h;
  if (columns) {
    h = sheet.form->CreateVoPanelRowHeaderLabelElement(kNoCaption, model->GetLeft(), model->GetTop(), model->GetWidth(),
                                                       model->GetHeight());
    h->SetDrawTop(sheet.area->GetFixDrawTop());
    InsertBefore(sheet.area->GetFixRowElmList(), h, model);
    InsertBefore(sheet.area->GetResizeColumnList(), h, model);
    InsertBefore(sheet.columnTitles, h, model);
  } else {
    h = sheet.form->CreateVoPanelColumnHeaderLabelElement(kNoCaption, model->GetLeft(), model->GetTop(),
                                                          model->GetWidth(), model->GetHeight());
    h->SetDrawLeft(sheet.area->GetFixDrawLeft());
    InsertBefore(sheet.area->GetFixColumnElmList(), h, model);
    InsertBefore(sheet.area->GetResizeRowList(), h, model);
    InsertBefore(sheet.rowLabels, h, model);
  }
  CopyLook(h, model);
  ShowOnArea(sheet, h);
  return h;
}

// Leaves the same three lists NewHeader joined, then goes through DeleteElement.
void DeleteHeader(const VoSheetViewParts& sheet, VoPanelControlElement* h, bool columns) {
  if (columns) {
    Remove(sheet.area->GetFixRowElmList(), h);
    Remove(sheet.area->GetResizeColumnList(), h);
    Remove(sheet.columnTitles, h);
  } else {
    Remove(sheet.area->GetFixColumnElmList(), h);
    Remove(sheet.area->GetResizeRowList(), h);
    Remove(sheet.rowLabels, h);
  }
  DeleteElement(sheet, h);
}

// The lists of a new list of cells inserted at place p of lists.
VoPanelControlWrapList* NewListAt(VoPanelControlWrapListList* lists, int p) {
  // When no list is at p, or the list at p is the new one, the new list stays where
  // CreateVoPanelControlWrapList placed it.
  VoPanelControlWrapList* made = lists->CreateVoPanelControlWrapList();
  VoPanelControlWrapList* at = ListAt(lists, p);
  if (at != nullptr && at != made) lists->Insert(made, at);
  return made;
}

// A cell of a deleted line leaves its merge: a top-left cell ends the merge; the bottom-right
// cell makes the merge end at its neighbour before the line (or end when that is the top-left).
void LeaveMerge(const VoSheetViewParts& sheet, VoPanelTableEditElement* cell, VoPanelTableEditElement* before) {
  // A cell that heads a merge ends that merge.
  if (cell->isConnectViewElm()) {
    sheet.area->UnConnectElm(cell);
    return;
  }
  if (!cell->isConnectHideElm()) return;
  // A hidden member that is its merge's bottom-right cell ends the merge. The merge is then
  // rebuilt from key to before. When before is key itself, the merge would cover one cell, so it
  // stays ended. Any other hidden member only leaves the connect-prev list.
  VoPanelTableEditElement* key = cell->GetLeftTopElement();
  if (key != nullptr && key->GetRightBottomElement() == cell) {
    sheet.area->UnConnectElm(key);
    if (before != nullptr && before != key) sheet.area->ConnectElm(key, before);
  } else {
    Remove(sheet.area->GetConnectPrevElmList(), cell);
  }
}

// focus and keys are not required, because Remove and InsertBefore accept a null list.
bool Ready(const VoSheetViewParts& sheet) {
  return sheet.form != nullptr && sheet.area != nullptr && sheet.columnTitles != nullptr &&
         sheet.rowLabels != nullptr && sheet.columnLists != nullptr && sheet.rows != nullptr;
}

}  // namespace

void VoSheetViewInsertColumn(const VoSheetViewParts& sheet, VoPanelHeaderLabelElement* title, int count) {
  if (!Ready(sheet)) return;
  // p is the title's 1-based place. A value of 0 means the title is not among the titles, and then
  // nothing happens.
  int p = sheet.columnTitles->GetControlWrapElementIndex(title);
  if (p == 0) return;
  for (int n = 0; n < count; ++n) {
    // After the first pass, the header at p is the one made just before. Each new column therefore
    // goes in front of the previous one. With count 3, the new columns fill p to p + 2 and the old
    // column moves to p + 3.
    VoPanelControlElement* old = At(sheet.columnTitles, p);
    VoPanelHeaderLabelElement* made = NewHeader(sheet, old, true);
    LayOut(sheet, sheet.columnTitles, p, true);
    VoPanelControlWrapList* column = NewListAt(sheet.columnLists, p);
    // After NewListAt, the former column sits at p + 1. Its cells give each new cell its look and
    // its row label.
    std::vector<VoPanelTableEditElement*> olds = CellsOf(ListAt(sheet.columnLists, p + 1));
    VoPanelTableEditElement* above = nullptr;
    for (size_t r = 0; r < olds.size(); ++r) {
      VoPanelTableEditElement* oldCell = olds[r];
      if (oldCell == nullptr) continue;
      VoPanelControlElement* label = oldCell->GetRowLb();
      VoPanelTableEditElement* left = oldCell->GetLeftElm();
      VoPanelTableEditElement* cell = NewCell(sheet, oldCell, made, label != nullptr ? label : oldCell);
      // These two calls link the new cell between the old left neighbour and oldCell.
      oldCell->SetLeftElm(cell);
      cell->SetLeftElm(left);
      // above chains the new column's cells top-down. The first row's cell gets null.
      cell->SetTopElm(above);
      // The cell goes into row r + 1 just before oldCell. That row place holds because CellsOf
      // keeps nulls in their places.
      cell->SetCreateFocusWrapelm(InsertBefore(ListAt(sheet.rows, static_cast<int>(r) + 1), cell, oldCell));
      cell->SetFocusWrapelm(InsertBefore(sheet.focus, cell, oldCell));
      cell->SetSelectionWrapelm(InsertBefore(sheet.keys, cell, oldCell));
      cell->SetEditWrapElm(column->AddVoPanelControlWrapElement(cell));
      cell->SetColEditList(column);
      above = cell;
    }
  }
  // Renaming and formula rewriting run once, after all count columns are made.
  Rename(sheet, p, count, true);
}

void VoSheetViewDeleteColumn(const VoSheetViewParts& sheet, VoPanelHeaderLabelElement* title, int count) {
  if (!Ready(sheet)) return;
  int p = sheet.columnTitles->GetControlWrapElementIndex(title);
  if (p == 0) return;
  // Focus moves to the area's window before any cell is deleted.
  if (sheet.area->GetHWND() != nullptr) SetFocus(sheet.area->GetHWND());
  // Each pass deletes whatever column now sits at p, because the columns after it shift down. The
  // loop stops at the last title, so an oversized count deletes through to the end.
  for (int n = 0; n < count && p <= sheet.columnTitles->GetCount(); ++n) {
    VoPanelControlWrapList* column = ListAt(sheet.columnLists, p);
    std::vector<VoPanelTableEditElement*> cells = CellsOf(column);
    for (size_t r = 0; r < cells.size(); ++r) {
      VoPanelTableEditElement* cell = cells[r];
      if (cell == nullptr) continue;
      VoPanelTableEditElement* left = cell->GetLeftElm();
      VoPanelTableEditElement* right = cell->GetRightElm();
      Remove(ListAt(sheet.rows, static_cast<int>(r) + 1), cell);
      Remove(sheet.focus, cell);
      Remove(sheet.keys, cell);
      // The merge is left while the neighbour links still stand. The left neighbour becomes the
      // merge's new bottom-right.
      LeaveMerge(sheet, cell, left);
      if (right != nullptr) {
        right->SetLeftElm(left);
      } else if (left != nullptr) {
        left->SetRightElm(nullptr);
      }
      DeleteElement(sheet, cell);
    }
    // The column list goes only after all its cells are gone.
    if (column != nullptr) sheet.columnLists->DeleteElm(column);
    // The title goes last: the merges above were laid out by it.
    DeleteHeader(sheet, At(sheet.columnTitles, p), true);
    LayOut(sheet, sheet.columnTitles, p, true);
  }
  // The delta is -count even when the loop stopped early.
  Rename(sheet, p, -count, true);
}

void VoSheetViewInsertRow(const VoSheetViewParts& sheet, VoPanelHeaderLabelElement* label, int count) {
  if (!Ready(sheet)) return;
  int p = sheet.rowLabels->GetControlWrapElementIndex(label);
  if (p == 0) return;
  for (int n = 0; n < count; ++n) {
    VoPanelControlElement* old = At(sheet.rowLabels, p);
    VoPanelHeaderLabelElement* made = NewHeader(sheet, old, false);
    LayOut(sheet, sheet.rowLabels, p, false);
    VoPanelControlWrapList* row = NewListAt(sheet.rows, p);
    VoPanelTableEditElement* before = nullptr;
    for (int c = 1; c <= sheet.columnLists->GetCount(); ++c) {
      VoPanelControlWrapList* column = ListAt(sheet.columnLists, c);
      // This is the cell at place p before the new one goes in. It will sit directly below the new
      // cell.
      VoPanelTableEditElement* oldCell = CellAt(column, p);
      if (oldCell == nullptr) continue;
      VoPanelControlElement* title = oldCell->GetColumnLb();
      VoPanelTableEditElement* upper = oldCell->GetTopElm();
      VoPanelTableEditElement* cell = NewCell(sheet, oldCell, title != nullptr ? title : oldCell, made);
      oldCell->SetTopElm(cell);
      cell->SetTopElm(upper);
      // before links the new row's cells left to right. The first column's cell gets null.
      cell->SetLeftElm(before);
      cell->SetCreateFocusWrapelm(row->AddVoPanelControlWrapElement(cell));
      cell->SetFocusWrapelm(InsertBefore(sheet.focus, cell, oldCell));
      cell->SetSelectionWrapelm(InsertBefore(sheet.keys, cell, oldCell));
      // Inserting before oldCell gives the new cell place p in its column list.
      cell->SetEditWrapElm(InsertBefore(column, cell, oldCell));
      cell->SetColEditList(column);
      before = cell;
    }
  }
  Rename(sheet, p, count, false);
}

void VoSheetViewDeleteRow(const VoSheetViewParts& sheet, VoPanelHeaderLabelElement* label, int count) {
  if (!Ready(sheet)) return;
  int p = sheet.rowLabels->GetControlWrapElementIndex(label);
  if (p == 0) return;
  // Focus moves to the area's window before any cell is deleted.
  if (sheet.area->GetHWND() != nullptr) SetFocus(sheet.area->GetHWND());
  // Each pass deletes the row now at p. The loop stops once p passes the last label.
  for (int n = 0; n < count && p <= sheet.rowLabels->GetCount(); ++n) {
    for (int c = 1; c <= sheet.columnLists->GetCount(); ++c) {
      VoPanelControlWrapList* column = ListAt(sheet.columnLists, c);
      VoPanelTableEditElement* cell = CellAt(column, p);
      if (cell == nullptr) continue;
      VoPanelTableEditElement* upper = cell->GetTopElm();
      VoPanelTableEditElement* lower = cell->GetBottomElm();
      // Each cell leaves its column list first. The next pass then finds the following row's cells
      // at place p.
      Remove(column, cell);
      Remove(sheet.focus, cell);
      Remove(sheet.keys, cell);
      // The cell above becomes the merge's new bottom-right when this cell ended a merge.
      LeaveMerge(sheet, cell, upper);
      if (lower != nullptr) {
        lower->SetTopElm(upper);
      } else if (upper != nullptr) {
        upper->SetBottomElm(nullptr);
      }
      DeleteElement(sheet, cell);
    }
    VoPanelControlWrapList* row = ListAt(sheet.rows, p);
    // The row list goes only after all its cells are gone.
    if (row != nullptr) sheet.rows->DeleteElm(row);
    DeleteHeader(sheet, At(sheet.rowLabels, p), false);
    LayOut(sheet, sheet.rowLabels, p, false);
  }
  // The delta is -count even when the loop stopped early.
  Rename(sheet, p, -count, false);
}
