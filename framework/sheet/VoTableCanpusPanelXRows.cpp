// The table sheet's row builders: a cell, its coloured runs and formula references, a merge, a
// picture, a width or height turned into rows of a history twin at the current step, copies of
// history rows at a new place, the statements that write them, the rows of direct writes, and
// the writers its pages call (ruled lines, runs, references, page setup), which record what
// they write as history steps so that the sheet shows, undoes and saves it.
#include "base/VoCompat.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <stdio.h>
#include <string.h>

#include "app/VoSheetDocument.h"
#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelGazouElements.h"
#include "canvas/VoTableAndPaperXArea.h"
#include "canvas/VoTableCPXArea.h"
#include "data/sql/VoSheetColumns.h"
#include "data/sql/VoSqlAccess.h"
#include "lists/VoFontInfoListX.h"
#include "table/VoSheetValues.h"
#include "text/VoColorText.h"

namespace {
// The history twins' INSERTs, from the document's one column list.
const char* ValueRow(VoSheetTableId table) { return VoSheetHistoryInsertSql(table, kVoSheetValueRow); }
const char* BlankRow(VoSheetTableId table) { return VoSheetHistoryInsertSql(table, kVoSheetBlankRow); }

// A null value is stored as an empty text, so getters that may return null can be passed straight
// in. The casts are there because the list API takes non-const char pointers.
void AddText(SQLListRow* row, const char* name, const char* value) {
  row->CreateElm(const_cast<char*>(name), kSqlTypeText)->SetText(const_cast<char*>(value ? value : ""));
}

void AddInt(SQLListRow* row, const char* name, int value) {
  row->CreateElm(const_cast<char*>(name), kSqlTypeInt)->SetValue(value);
}

// The colour is turned into text by ConvertCRtoTCHAR in a 32-byte buffer and stored as a text
// column, not as a number.
void AddColour(SQLListRow* row, const char* name, COLORREF colour) {
  char text[32];
  ConvertCRtoTCHAR(colour, text);
  AddText(row, name, text);
}

// Flags are stored as the texts "1" and "0", and any non-zero value counts as on: 2 gives "1", 0
// gives "0".
void AddFlag(SQLListRow* row, const char* name, int on) { AddText(row, name, on ? "1" : "0"); }

// For row 3 and column 5 this gives "3-5"; Key3 with index 2 gives "3-5-2". snprintf cuts the text
// short rather than overrunning when cap is too small.
void Key2(char* out, size_t cap, int a, int b) { snprintf(out, cap, "%d-%d", a, b); }
void Key3(char* out, size_t cap, int a, int b, int c) { snprintf(out, cap, "%d-%d-%d", a, b, c); }

// The out buffer must hold VoTableCanpusPanelX::kStatementSize characters; each statement builder
// below goes through here.
void Copy(char* out, const char* statement) { VoStrCopy(out, VoTableCanpusPanelX::kStatementSize, statement); }

// Overwrites the named element of a copied row when the copy has it.
void SetIfPresentText(SQLListRow* row, const char* name, const char* value) {
  // When the copied row lacks the element, nothing is added, so the copy keeps exactly the
  // source's set of columns.
  if (SQLListElement* e = row->GetKeyElement(const_cast<char*>(name))) e->SetText(const_cast<char*>(value));
}
void SetIfPresentInt(SQLListRow* row, const char* name, int value) {
  if (SQLListElement* e = row->GetKeyElement(const_cast<char*>(name))) e->SetValue(value);
}

// The value columns of one cell from its caption on, in the document's column order: as the
// history insert and the document upsert take them.
void AddCellValues(SQLListRow* row, VoPanelTableEditElement* cell, int copyRow, int copyColumn) {
  // Each Add call here is one bound column in order. Adding, dropping or moving a call shifts
  // every later value onto the wrong column of the statement.
  AddText(row, "caption", cell->GetCaption());
  AddFlag(row, "suusikibl", cell->IsSuusikiBl());
  // Font colour, weight, alignment, face and size all come from the cell's Fontable, while the
  // background colour comes from the cell itself.
  Fontable* font = cell->GetFontable();
  AddColour(row, "fontcolor", font->GetFontC()->GetDefCr());
  AddColour(row, "haikeicolor", cell->GetBackGroundC()->GetDefCr());
  AddInt(row, "fontweight", font->GetFontWeight());
  AddInt(row, "hichi", (int)font->GetHIchi());
  AddInt(row, "vichi", (int)font->GetVIchi());
  AddFlag(row, "yen_bl", cell->GetYenBl());
  AddFlag(row, "kanma_bl", cell->GetKanmaBl());
  AddInt(row, "kanmaichi", cell->GetKanmaIchi());
  AddInt(row, "hiduke_keisiki", cell->GetHidukeKeisiki());
  AddText(row, "font", font->GetFontMenu());
  AddInt(row, "fontsize", font->GetFontSize());
  // Each of the four edges gives the same five columns, named from its prefix, such as "left_sen"
  // or "left_penStyle". The array's order (left, top, right, bottom) is therefore part of the
  // column order.
  struct EdgeValues {
    const char* prefix;
    int on, style, width;
    COLORREF colour;
    DWORD firstDash;
  };
  const EdgeValues edges[] = {
      {"left", cell->GetLeftSenBl(), cell->GetLeftPenStyle(), cell->GetLeftPenWidth(), cell->GetLeftPenCr(),
       cell->GetLeftPStyle(0)},
      {"top", cell->GetTopSenBl(), cell->GetTopPenStyle(), cell->GetTopPenWidth(), cell->GetTopPenCr(),
       cell->GetTopPStyle(0)},
      {"right", cell->GetRightSenBl(), cell->GetRightPenStyle(), cell->GetRightPenWidth(), cell->GetRightPenCr(),
       cell->GetRightPStyle(0)},
      {"bottom", cell->GetBottomSenBl(), cell->GetBottomPenStyle(), cell->GetBottomPenWidth(), cell->GetBottomPenCr(),
       cell->GetBottomPStyle(0)},
  };
  for (const EdgeValues& e : edges) {
    std::string p = e.prefix;
    AddFlag(row, (p + "_sen").c_str(), e.on);
    AddInt(row, (p + "_penStyle").c_str(), e.style);
    AddInt(row, (p + "_penWidth").c_str(), e.width);
    AddColour(row, (p + "_pencr").c_str(), e.colour);
    // Only the first dash entry (index 0) of the edge's pen style is recorded, as the name
    // VoSheetLineStyleName gives it.
    AddText(row, (p + "_pstyle_cstyle").c_str(), VoSheetLineStyleName((int)e.firstDash));
  }
  // The combo columns and the copy-source place close the value list, after all four edges.
  AddFlag(row, "comboadd_bl", cell->IsComoboAddBl());
  AddText(row, "combo_syurui", cell->GetComboSyurui());
  AddInt(row, "copymoto_row", copyRow);
  AddInt(row, "copymoto_column", copyColumn);
}

// Returns null for any element that is not a table edit cell; every caller treats that as nothing
// to write.
VoPanelTableEditElement* AsCell(VoPanelControlElement* e) { return dynamic_cast<VoPanelTableEditElement*>(e); }

// A cell's numbered list, written as rows of one table: its coloured runs or its formula
// references. Both lists number their entries from 1 in the key and in the index column.
struct EntryRows {
  const char* key;    // "<row>-<column>-<n>"
  const char* index;  // n
  // Gives the head of the cell's list; a null head means an empty list and so no rows.
  VoListXElement* (*first)(VoPanelTableEditElement* cell);
  void (*values)(SQLListRow* row, VoListXElement* entry);  // the entry's own columns
};

// Run rows are keyed by "rowcolumnf_ind_id" and numbered in "f_ind". Each run adds its colour and
// its string.
const EntryRows kRunRows = {"rowcolumnf_ind_id", "f_ind",
                            [](VoPanelTableEditElement* cell) { return cell->GetFontInfoLi()->GetFirstElement(); },
                            [](SQLListRow* r, VoListXElement* e) {
                              VoFontInfoListXElement* run = static_cast<VoFontInfoListXElement*>(e);
                              AddColour(r, "fontcolor", run->GetCr());
                              AddText(r, "mojistr", run->GetModiStr());
                            }};

// Reference rows are keyed by "rowcolumns_ind_id" and numbered in "s_ind". Each reference adds the
// row and column it points at.
const EntryRows kReferenceRows = {
    "rowcolumns_ind_id", "s_ind",
    [](VoPanelTableEditElement* cell) { return cell->GetSuusikiRowColList()->GetFirstElement(); },
    [](SQLListRow* r, VoListXElement* e) {
      VoSuusikiRowColElement* reference = static_cast<VoSuusikiRowColElement*>(e);
      AddInt(r, "sansyorow", reference->GetRow());
      AddInt(r, "sansyocol", reference->GetColumn());
    }};

// The key, place and number of one entry row.
SQLListRow* EntryRow(SQLList* list, const EntryRows& kind, const char* rowText, const char* columnText, int row,
                     int column, int index) {
  // For row text "4", column text "2" and index 3, the key is "4-2-3". The 600-byte buffer cuts
  // longer texts short instead of overflowing.
  SQLListRow* r = list->CreateElm();
  char key[600];
  snprintf(key, sizeof(key), "%s-%s-%d", rowText, columnText, index);
  AddText(r, kind.key, key);
  AddInt(r, "row", row);
  AddInt(r, "column", column);
  AddInt(r, kind.index, index);
  return r;
}

// One row per entry of the cell's list at (row, column), keyed by the two texts; stamped with
// the step unless it is a direct write (step below 0).
void AddEntryRows(SQLList* list, const EntryRows& kind, VoPanelTableEditElement* cell, const char* rowText,
                  const char* columnText, int row, int column, int step) {
  // The index is incremented before use, so the first entry is 1, the same number the clearing row
  // uses.
  int index = 0;
  for (VoListXElement* e = kind.first(cell); e; e = e->GetNextElement()) {
    SQLListRow* r = EntryRow(list, kind, rowText, columnText, row, column, ++index);
    kind.values(r, e);
    // With a negative step the row has no "updnum" element at all, so it binds one column fewer;
    // the direct-write callers pass -1 for this.
    if (step >= 0) AddInt(r, "updnum", step);
  }
}

// A copy of a history row at a new place: key, row, column and step overwritten where present.
SQLListRow* CopiedRow(SQLList* list, SQLListRow* source, const char* keyName, const char* key, int row, int column,
                      int updnum) {
  // CopySqlRow brings over every element of the source. The overrides then move the copy to its
  // new key and place and stamp it with the new step.
  SQLListRow* r = list->CreateElm();
  CopySqlRow(source, r);
  SetIfPresentText(r, keyName, key);
  SetIfPresentInt(r, "row", row);
  SetIfPresentInt(r, "column", column);
  SetIfPresentInt(r, "updnum", updnum);
  return r;
}
}  // namespace

// Returns false when the element is not a cell or lacks its row or column label. The outputs are
// left untouched then, which is why callers set them to 0 first.
bool VoTableCanpusPanelX::PlaceOf(VoPanelControlElement* element, int* row, int* column) {
  VoPanelTableEditElement* cell = AsCell(element);
  if (!cell || !cell->GetRowLb() || !cell->GetColumnLb()) return false;
  *row = RowOf(cell->GetRowLb());
  *column = ColumnOf(cell->GetColumnLb());
  return true;
}

// Both key texts are built from the numeric row and column, so row 4, column 2 gives keys "4-2-1",
// "4-2-2" and so on. The rows are stamped with the current step from GetUpdCnt.
void VoTableCanpusPanelX::AddEntryRowsAt(SQLList* list, bool references, VoPanelControlElement* element, int row,
                                         int column) {
  VoPanelTableEditElement* cell = AsCell(element);
  if (!list || !cell) return;
  char rowText[16], columnText[16];
  snprintf(rowText, sizeof(rowText), "%d", row);
  snprintf(columnText, sizeof(columnText), "%d", column);
  AddEntryRows(list, references ? kReferenceRows : kRunRows, cell, rowText, columnText, row, column, GetUpdCnt());
}

// Writes a single row numbered 1 that carries only key, place, number and step, with no entry
// values. Its row text is the row header's caption, so caption "7" and column 3 give "7-3-1".
void VoTableCanpusPanelX::AddClearingEntryRow(SQLList* list, bool references, VoPanelControlElement* element) {
  int row = 0, column = 0;
  if (!list || !PlaceOf(element, &row, &column)) return;
  VoPanelTableEditElement* cell = AsCell(element);
  char columnText[16];
  snprintf(columnText, sizeof(columnText), "%d", column);
  SQLListRow* r = EntryRow(list, references ? kReferenceRows : kRunRows, cell->GetRowLb()->GetCaption(), columnText,
                           row, column, 1);
  AddInt(r, "updnum", GetUpdCnt());
}

// ---- cells ----

void VoTableCanpusPanelX::CreateSQRowElm(SQLList* list, VoPanelControlElement* element, int row, int column) {
  // The given row and column are where the row is written. The copy-source columns hold the cell's
  // own place from its labels, or 0 and 0 when it has none. A cell at 2,3 written at 5,3 gives key
  // "5-3" and source 2 and 3.
  VoPanelTableEditElement* cell = AsCell(element);
  if (!list || !cell) return;
  SQLListRow* r = list->CreateElm();
  char key[32];
  Key2(key, sizeof(key), row, column);
  AddText(r, "rowcolumn", key);
  AddInt(r, "row", row);
  AddInt(r, "column", column);
  bool placed = cell->GetRowLb() && cell->GetColumnLb();
  AddCellValues(r, cell, placed ? RowOf(cell->GetRowLb()) : 0, placed ? ColumnOf(cell->GetColumnLb()) : 0);
  AddInt(r, "updnum", GetUpdCnt());
}

// Writes the cell at its own place; a cell that PlaceOf rejects adds no row.
void VoTableCanpusPanelX::CreateSQRowElm(SQLList* list, VoPanelControlElement* element) {
  int row = 0, column = 0;
  if (PlaceOf(element, &row, &column)) CreateSQRowElm(list, element, row, column);
}

void VoTableCanpusPanelX::CreateSQRowElm(SQLList* list, char* text, int row, int column) {
  VoPanelTableEditElement blank;
  blank.SetCaption(text ? text : const_cast<char*>(""));
  CreateSQRowElm(list, &blank, row, column);
}

// ---- runs and references ----

void VoTableCanpusPanelX::CreateSQRowFontInfoElm(SQLList* list, VoPanelControlElement* element, int row, int column) {
  // Run rows at an explicit place, stamped with the current step.
  AddEntryRowsAt(list, false, element, row, column);
}

// Run rows at the cell's own place; nothing is added when the cell has no place.
void VoTableCanpusPanelX::CreateSQRowFontInfoElm(SQLList* list, VoPanelControlElement* element) {
  int row = 0, column = 0;
  if (PlaceOf(element, &row, &column)) AddEntryRowsAt(list, false, element, row, column);
}

// Records the cell's runs as cleared, in one row with no run values.
void VoTableCanpusPanelX::CreateNullSQRowFontInfoElm(SQLList* list, VoPanelControlElement* element) {
  AddClearingEntryRow(list, false, element);
}

// Reference rows at an explicit place, stamped with the current step.
void VoTableCanpusPanelX::CreateSQRowSuusikiElm(SQLList* list, VoPanelControlElement* element, int row, int column) {
  AddEntryRowsAt(list, true, element, row, column);
}

// Reference rows at the cell's own place; nothing is added when the cell has no place.
void VoTableCanpusPanelX::CreateSQRowSuusikiElm(SQLList* list, VoPanelControlElement* element) {
  int row = 0, column = 0;
  if (PlaceOf(element, &row, &column)) AddEntryRowsAt(list, true, element, row, column);
}

// Records the cell's references as cleared, in one row with no reference values.
void VoTableCanpusPanelX::CreateNullSQRowSuusikiElm(SQLList* list, VoPanelControlElement* element) {
  AddClearingEntryRow(list, true, element);
}

// ---- merges, pictures, sizes ----

SQLListRow* VoTableCanpusPanelX::MergeRow(SQLList* list, VoPanelTableEditElement* topLeft) {
  // The key joins the row header's caption to the numeric column, while "row" comes from RowOf.
  // The caller must make sure topLeft has both labels.
  SQLListRow* r = list->CreateElm();
  char key[300];
  int column = ColumnOf(topLeft->GetColumnLb());
  snprintf(key, sizeof(key), "%s-%d", topLeft->GetRowLb()->GetCaption(), column);
  AddText(r, "rowcolumn", key);
  AddInt(r, "row", RowOf(topLeft->GetRowLb()));
  AddInt(r, "column", column);
  return r;
}

// A merge row holds the top-left key and place, the bottom-right key and place under the "rb_"
// names, and the current step.
void VoTableCanpusPanelX::CreateSQRowConnectElm(SQLList* list, VoPanelTableEditElement* topLeft,
                                                VoPanelControlElement* bottomRight) {
  VoPanelTableEditElement* last = AsCell(bottomRight);
  // Nothing is written when the list, either corner, or either corner's row label is missing.
  if (!list || !topLeft || !last || !topLeft->GetRowLb() || !last->GetRowLb()) return;
  SQLListRow* r = MergeRow(list, topLeft);
  char key[300];
  int rbColumn = ColumnOf(last->GetColumnLb());
  snprintf(key, sizeof(key), "%s-%d", last->GetRowLb()->GetCaption(), rbColumn);
  AddText(r, "rb_rowcolumn", key);
  AddInt(r, "rb_row", RowOf(last->GetRowLb()));
  AddInt(r, "rb_column", rbColumn);
  AddInt(r, "updnum", GetUpdCnt());
}

// An unmerge row has the same top-left key and place but no "rb_" columns, and it takes the step
// from GetUpdCnt.
void VoTableCanpusPanelX::CreateSQRowUnConnectElm(SQLList* list, VoPanelTableEditElement* topLeft) {
  if (!list || !topLeft || !topLeft->GetRowLb()) return;
  AddInt(MergeRow(list, topLeft), "updnum", GetUpdCnt());
}

void VoTableCanpusPanelX::AddPictureRow(SQLList* list, VoPanelControlElement* anchor, VoPanelGazouPngElement* picture,
                                        bool cleared) {
  // The picture's place is the anchor cell's row and column, so an anchor that is not a cell
  // writes nothing.
  VoPanelTableEditElement* cell = AsCell(anchor);
  if (!list || !cell || !picture) return;
  SQLListRow* r = list->CreateElm();
  AddInt(r, "gazouid", picture->GetId());
  AddInt(r, "row", RowOf(cell->GetRowLb()));
  AddInt(r, "column", ColumnOf(cell->GetColumnLb()));
  // Both rows bind to the one picture statement by position: a clearing row holds an empty
  // path, which the reading drops and a save deletes from the file.
  AddText(r, "path", cleared ? "" : picture->GetPath());
  // A clearing row also zeroes both range values, so it differs from a value row only in its
  // contents.
  AddInt(r, "range_left", cleared ? 0 : picture->GetRangeLeft());
  AddInt(r, "range_top", cleared ? 0 : picture->GetRangeTop());
  AddInt(r, "updnum", GetUpdCnt());
}

void VoTableCanpusPanelX::CreateSQRowGazouElm(SQLList* list, VoPanelControlElement* anchor,
                                              VoPanelGazouPngElement* picture) {
  AddPictureRow(list, anchor, picture, false);
}

void VoTableCanpusPanelX::CreateNullSQRowGazouElm(SQLList* list, VoPanelControlElement* anchor,
                                                  VoPanelGazouPngElement* picture) {
  AddPictureRow(list, anchor, picture, true);
}

std::vector<VoPanelControlElement*> VoTableCanpusPanelX::SizedHeaders(VoPanelControlElement* dragged, int size,
                                                                      bool columns) {
  std::vector<VoPanelControlElement*> lines;
  // Selected headers all take the size, the dragged one only as one of them; a blank header
  // selected past the last line stands for none, and a selection of blanks alone leaves the
  // size to the header dragged.
  VoPanelControlWrapList* selected = columns ? area->GetResizeColumnFixList() : area->GetResizeRowFixList();
  VoForEachWrapped(selected, [&](VoPanelControlElement* h) {
    // StandsForLine is the filter that drops blank headers past the last line.
    if (StandsForLine(h)) lines.push_back(h);
  });
  // The dragged header is used only when no selected header stands for a line.
  if (lines.empty() && dragged && StandsForLine(dragged)) lines.push_back(dragged);
  std::vector<VoPanelControlElement*> changed;
  for (VoPanelControlElement* h : lines) {
    // Headers already at the size are skipped, so they are neither moved nor recorded. Dragging to
    // 80 with selected widths 80 and 60 yields only the second header.
    if ((columns ? h->GetWidth() : h->GetHeight()) != size) changed.push_back(h);
  }
  return changed;
}

void VoTableCanpusPanelX::AddSizeRows(SQLList* list, VoPanelHeaderLabelElement* header, int size, bool columns) {
  if (!list) return;
  for (VoPanelControlElement* h : SizedHeaders(header, size, columns)) {
    if (columns) {
      // The header is resized on screen before its row is recorded, keeping its position and its
      // other dimension.
      h->Move(h->GetLeft(), h->GetTop(), size, h->GetHeight(), 1);
    } else {
      h->Move(h->GetLeft(), h->GetTop(), h->GetWidth(), size, 1);
    }
    // The cast relies on SizedHeaders returning header labels, since RowOf and ColumnOf take one.
    VoPanelHeaderLabelElement* label = static_cast<VoPanelHeaderLabelElement*>(h);
    SQLListRow* r = list->CreateElm();
    // One row per header: column and width for columns, row and height for rows, plus the step.
    AddInt(r, columns ? "column" : "row", columns ? ColumnOf(label) : RowOf(label));
    AddInt(r, columns ? "width" : "height", size);
    AddInt(r, "updnum", GetUpdCnt());
  }
}

void VoTableCanpusPanelX::CreateSQRowColumnWidth(SQLList* list, VoPanelRowHeaderLabelElement* header, int width) {
  // Widths go through the column branch of AddSizeRows.
  AddSizeRows(list, header, width, true);
}

void VoTableCanpusPanelX::CreateSQRowRowHeight(SQLList* list, VoPanelColumnHeaderLabelElement* header, int height) {
  // Heights go through the row branch of AddSizeRows.
  AddSizeRows(list, header, height, false);
}

// ---- copies of history rows ----

void VoTableCanpusPanelX::CopySetSqrow(SQLList* list, int row, int column, int updnum, SQLListRow* source) {
  if (!list || !source) return;
  char key[32];
  // The key is rebuilt from the new place, so a cell copied to 6,1 gets "6-1" whatever key the
  // source held.
  Key2(key, sizeof(key), row, column);
  CopiedRow(list, source, "rowcolumn", key, row, column, updnum);
}

void VoTableCanpusPanelX::CopySetSqrowFontInfo(SQLList* list, int row, int column, int index, int updnum,
                                               SQLListRow* source) {
  if (!list || !source) return;
  char key[48];
  // Run copies keep their entry number in the key: row 6, column 1, index 2 gives "6-1-2".
  Key3(key, sizeof(key), row, column, index);
  CopiedRow(list, source, "rowcolumnf_ind_id", key, row, column, updnum);
}

void VoTableCanpusPanelX::CopySetSqrowConnect(SQLList* list, int row, int column, int rbRow, int rbColumn, int updnum,
                                              SQLListRow* source) {
  if (!list || !source) return;
  char key[32];
  Key2(key, sizeof(key), row, column);
  // A merge copy moves both corners; the bottom-right key, row and column are overwritten only
  // where the source row has them.
  SQLListRow* r = CopiedRow(list, source, "rowcolumn", key, row, column, updnum);
  Key2(key, sizeof(key), rbRow, rbColumn);
  SetIfPresentText(r, "rb_rowcolumn", key);
  SetIfPresentInt(r, "rb_row", rbRow);
  SetIfPresentInt(r, "rb_column", rbColumn);
}

void VoTableCanpusPanelX::CopySetSqrowSuusiki(SQLList* list, int row, int column, int index, int refRow, int refColumn,
                                              int updnum, SQLListRow* source) {
  if (!list || !source) return;
  char key[48];
  Key3(key, sizeof(key), row, column, index);
  // A reference copy also takes the new cell it points at, since moved references must follow the
  // copy.
  SQLListRow* r = CopiedRow(list, source, "rowcolumns_ind_id", key, row, column, updnum);
  SetIfPresentInt(r, "sansyorow", refRow);
  SetIfPresentInt(r, "sansyocol", refColumn);
}

// ---- statements ----

void VoTableCanpusPanelX::InsertElmText(char* out) { Copy(out, ValueRow(kVoSheetCellTable)); }
// Value statements go with rows that carry values, and the blank statements go with the clearing
// rows for runs, references and unmerges.
void VoTableCanpusPanelX::InsertElmFontColor(char* out) { Copy(out, ValueRow(kVoSheetRunTable)); }
void VoTableCanpusPanelX::InsertElmNullFontColor(char* out) { Copy(out, BlankRow(kVoSheetRunTable)); }
void VoTableCanpusPanelX::InsertElmSuusiki(char* out) { Copy(out, ValueRow(kVoSheetReferenceTable)); }
void VoTableCanpusPanelX::InsertElmNullSuusiki(char* out) { Copy(out, BlankRow(kVoSheetReferenceTable)); }
void VoTableCanpusPanelX::InsertElmConnect(char* out) { Copy(out, ValueRow(kVoSheetMergeTable)); }
void VoTableCanpusPanelX::InsertElmUnConnect(char* out) { Copy(out, BlankRow(kVoSheetMergeTable)); }
void VoTableCanpusPanelX::InsertElmGazou(char* out) { Copy(out, ValueRow(kVoSheetPictureTable)); }
// Clearing a picture uses the value statement, matching the single row shape of AddPictureRow.
void VoTableCanpusPanelX::InsertElmNullGazou(char* out) { Copy(out, ValueRow(kVoSheetPictureTable)); }
void VoTableCanpusPanelX::InsertElmColumnWidth(char* out) { Copy(out, ValueRow(kVoSheetWidthTable)); }
void VoTableCanpusPanelX::InsertElmRowHeight(char* out) { Copy(out, ValueRow(kVoSheetHeightTable)); }

// ---- direct-write rows ----

void VoTableCanpusPanelX::PasteEditTableDataBase(SQLListRow* row, char* key, int rowNumber, int column,
                                                 VoPanelTableEditElement* element) {
  if (!row || !element) return;
  // The key is taken as the caller built it rather than from rowNumber and column.
  AddText(row, "rowcolumn", key);
  AddInt(row, "row", rowNumber);
  AddInt(row, "column", column);
  bool placed = element->GetRowLb() && element->GetColumnLb();
  // Unplaced cells record source place 0 and 0, as in CreateSQRowElm.
  int copyRow = placed ? RowOf(element->GetRowLb()) : 0;
  int copyColumn = placed ? ColumnOf(element->GetColumnLb()) : 0;
  // Values bind by position: once for the insert, once more for the update part.
  AddCellValues(row, element, copyRow, copyColumn);
  AddCellValues(row, element, copyRow, copyColumn);
}

void VoTableCanpusPanelX::PasteEditDeleteDataBase(SQLListRow* row, int r, int c) {
  if (!row) return;
  // A delete binds only the row and column of the cell to remove.
  AddInt(row, "row", r);
  AddInt(row, "column", c);
}

void VoTableCanpusPanelX::PasteEditFontInfoDeleteDataBase(SQLListRow* row, int r, int c) {
  // Runs are deleted by place alone, with the same two columns as a cell.
  PasteEditDeleteDataBase(row, r, c);
}

void VoTableCanpusPanelX::PasteEditSuusikiRowColDeleteDataBase(SQLListRow* row, int r, int c) {
  // References are deleted by place alone, with the same two columns as a cell.
  PasteEditDeleteDataBase(row, r, c);
}

void VoTableCanpusPanelX::PasteEditFontInfoInsertDataBase(SQLList* list, int rowNumber, char* rowText, int column,
                                                          char* columnText, VoPanelTableEditElement* element) {
  if (!list || !element) return;
  // Step -1 leaves out "updnum" for direct writes. Null texts become empty, so both null gives
  // keys "--1", "--2" and so on.
  AddEntryRows(list, kRunRows, element, rowText ? rowText : "", columnText ? columnText : "", rowNumber, column, -1);
}

void VoTableCanpusPanelX::PasteEditSuusikiRowColInsertDataBase(SQLList* list, int rowNumber, char* rowText, int column,
                                                               char* columnText, VoPanelTableEditElement* element) {
  if (!list || !element) return;
  AddEntryRows(list, kReferenceRows, element, rowText ? rowText : "", columnText ? columnText : "", rowNumber, column,
               -1);
}

// ---- writers the pages call ----

void VoTableCanpusPanelX::SetBasicInsertElm(VoPanelTableEditElement* cell, SQLListRow* row) {
  // Fills in only the key, row and column of a row the caller owns, with no step. Row caption "4"
  // and column 2 give "4-2".
  if (!cell || !row || !cell->GetRowLb() || !cell->GetColumnLb()) return;
  char key[300];
  int column = ColumnOf(cell->GetColumnLb());
  snprintf(key, sizeof(key), "%s-%d", cell->GetRowLb()->GetCaption(), column);
  AddText(row, "rowcolumn", key);
  AddInt(row, "row", RowOf(cell->GetRowLb()));
  AddInt(row, "column", column);
}

bool VoTableCanpusPanelX::WriteRows(char* statement, SQLList* rows) {
  // An empty list counts as success without touching the database.
  if (rows->GetCount() == 0) return true;
  // The write counts as done only when ExecSqlElm2 reports every row, so 5 rows with 4 written
  // gives false.
  int written = ExecSqlElm2(*GetMMSqlElm()->GetDb(), statement, rows, 0);
  return written == rows->GetCount();
}

void VoTableCanpusPanelX::SetKeisenListInsertElm() {
  VoTableCPXArea* table = dynamic_cast<VoTableCPXArea*>(area);
  // Only a table area keeps the ruled-line list; any other area records nothing.
  if (!table) return;
  // The whole state of each cell goes into the step, so that its lines change and nothing else.
  RecordStep("罫線", [&]() {
    SQLList cells;
    // Each entry of the ruled-line list is walked as a wrap list of elements, and each placed cell
    // yields one full cell row.
    for (VoListXElement* r = table->GetKeisenListList()->GetFirstElement(); r; r = r->GetNextElement()) {
      VoForEachWrapped(static_cast<VoPanelControlWrapList*>(r),
                       [&](VoPanelControlElement* e) { CreateSQRowElm(&cells, e); });
    }
    // The write's result is what the step callback hands back to RecordStep.
    return WriteRows(const_cast<char*>(ValueRow(kVoSheetCellTable)), &cells);
  });
}

void VoTableCanpusPanelX::SetEntryInsertElm(VoPanelTableEditElement* cell, SQLList* list, bool references) {
  int row = 0, column = 0;
  if (!list || !PlaceOf(cell, &row, &column)) return;
  // The list is emptied first, so rows left from an earlier call are not written again.
  list->Release();
  list->initialize();
  int count = references ? cell->GetSuusikiRowColList()->GetCount() : cell->GetFontInfoLi()->GetCount();
  // VoSheetClearListBeyond gets the cell's current entry count and the same step before the new
  // rows are built.
  VoSheetClearListBeyond(GetMMSqlElm(), references ? kSheetReferences : kSheetRuns, row, column, count, GetUpdCnt());
  AddEntryRowsAt(list, references, cell, row, column);
}

void VoTableCanpusPanelX::SetFontInfoInsertElm(VoPanelTableEditElement* cell, SQLList* list) {
  SetEntryInsertElm(cell, list, false);
}

void VoTableCanpusPanelX::SetSuusikiRowColInsertElm(VoPanelTableEditElement* cell, SQLList* list) {
  SetEntryInsertElm(cell, list, true);
}

void VoTableCanpusPanelX::PageSettei(char* orientation, char* size, int left, int top, int right, int bottom,
                                     int drawPaper) {
  // The page setup and outlines went back with the history only there: a failed step reads them again.
  RecordToolStep("ページ設定", [&]() {
    // The paper is set up before the rows are built, since the orientation and size rows read the
    // stored values.
    SetPaperMuki(orientation);
    SetPaperSize(size);
    leftYohaku = left;
    topYohaku = top;
    rightYohaku = right;
    bottomYohaku = bottom;
    if (VoTableAndPaperXArea* paper = dynamic_cast<VoTableAndPaperXArea*>(area)) paper->IsDrawPaperBl(drawPaper);
    // PreparePaper runs after all margins and the draw flag are set.
    PreparePaper();
    // Drawing happens only when the area has a window; the rows are recorded either way.
    if (area->GetHWND()) {
      area->Draw();
      InvalidateRect(area->GetHWND(), nullptr, FALSE);
    }
    SQLList items;
    // Each item row pairs a setting name with its text value and the current step.
    auto item = [&](const char* key, const char* value) {
      SQLListRow* r = items.CreateElm();
      AddText(r, "koumoku", key);
      AddText(r, "value", value);
      AddInt(r, "updnum", GetUpdCnt());
    };
    char number[16];
    // paperMuki and paperSize are read back after the setters, so the rows hold what the setters
    // stored rather than the raw arguments.
    item("pagemuki", paperMuki);
    item("pagsize", paperSize);
    // The one buffer is refilled before each margin row, so every item gets its own number text.
    snprintf(number, sizeof(number), "%d", left);
    item("leftyohaku", number);
    snprintf(number, sizeof(number), "%d", top);
    item("topyohaku", number);
    snprintf(number, sizeof(number), "%d", right);
    item("rightyohaku", number);
    snprintf(number, sizeof(number), "%d", bottom);
    item("bottomyohaku", number);
    item("drawpaperbl", drawPaper ? "1" : "0");
    // The step succeeds only if all eight item rows are written.
    return WriteRows(const_cast<char*>(ValueRow(kVoSheetItemTable)), &items);
  });
}
