// The table sheet reads its document: the eight passes that show the state at the current step
// in the visible window (cells, runs, merges, pictures, references, widths, heights, page
// setup), one cell row applied to its cell, the scroll extents, and the document store's slots
// that create the tables, drop the redo tail and write the state back before a save.
#include "base/VoCompat.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "app/VoSheetDocument.h"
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
// Each query is formatted into a buffer of this size; snprintf cuts a longer query short rather
// than writing past the buffer.
const int kQuerySize = 1024;

// Runs a query of the in-memory copy into list; the connection keeps the result code.
void Select(VoSqlElement* memory, const char* sql, SQLList* list) {
  char* error = nullptr;
  // The result code goes onto the in-memory element through SetSqlRet, so a caller can read it
  // after the rows are in list.
  int rc = SQL_exec(*memory->GetDb(), const_cast<char*>(sql), SetSqlSQListCallback, list, &error);
  memory->SetSqlRet(rc);
  // An error text, when SQLite sets one, is freed here and not shown anywhere; only the stored
  // result code tells of the failure.
  if (error) sqlite3_free(error);
}

// Null when the row has no column of that name. Every reader below takes null to mean that the
// cell keeps what it has.
SQLListElement* Value(SQLListRow* row, const char* name) { return row->GetKeyElement(const_cast<char*>(name)); }

// Null both when the column is absent and when the element holds no text.
const char* Text(SQLListRow* row, const char* name) {
  SQLListElement* e = Value(row, name);
  return e ? e->GetText() : nullptr;
}

// Only the exact text "1" counts as set. Null, "0", "true" and " 1" all give false.
bool IsOne(const char* text) { return text && strcmp(text, "1") == 0; }

COLORREF Colour(const char* text) { return ConvertTCHARtoCR(const_cast<char*>(text)); }

// The rows of an SQLList are SQLListRow elements, so the cast only narrows the type the list hands
// back.
SQLListRow* FirstRow(SQLList* list) { return static_cast<SQLListRow*>(list->GetFirstElement()); }
SQLListRow* NextRow(SQLListRow* row) { return static_cast<SQLListRow*>(row->GetNextElement()); }

// One side of a cell's border: the column-name prefix and member pointers to the cell's setters
// and pattern getter for that side. ElmSetSqrow handles all four sides in one loop through it.
struct Edge {
  const char* prefix;
  void (VoPanelTableEditElement::*on)(int);
  void (VoPanelTableEditElement::*style)(int);
  void (VoPanelTableEditElement::*width)(int);
  void (VoPanelTableEditElement::*colour)(COLORREF);
  DWORD* (VoPanelTableEditElement::*pattern)();
};

// The sides are listed left, top, right, bottom. Each prefix is joined to a suffix to make a
// column name, for example "left" and "_penWidth" give "left_penWidth".
const Edge kEdges[] = {
    {"left", &VoPanelTableEditElement::SetLeftSenBl, &VoPanelTableEditElement::SetLeftPenStyle,
     &VoPanelTableEditElement::SetLeftPenWidth, &VoPanelTableEditElement::SetLeftPenCr,
     &VoPanelTableEditElement::GetLeftPStyle},
    {"top", &VoPanelTableEditElement::SetTopSenBl, &VoPanelTableEditElement::SetTopPenStyle,
     &VoPanelTableEditElement::SetTopPenWidth, &VoPanelTableEditElement::SetTopPenCr,
     &VoPanelTableEditElement::GetTopPStyle},
    {"right", &VoPanelTableEditElement::SetRightSenBl, &VoPanelTableEditElement::SetRightPenStyle,
     &VoPanelTableEditElement::SetRightPenWidth, &VoPanelTableEditElement::SetRightPenCr,
     &VoPanelTableEditElement::GetRightPStyle},
    {"bottom", &VoPanelTableEditElement::SetBottomSenBl, &VoPanelTableEditElement::SetBottomPenStyle,
     &VoPanelTableEditElement::SetBottomPenWidth, &VoPanelTableEditElement::SetBottomPenCr,
     &VoPanelTableEditElement::GetBottomPStyle},
};

std::string Name(const char* prefix, const char* rest) { return std::string(prefix) + rest; }
}  // namespace

// Finds the cell at the row's place, starting the search at start, and applies only the columns
// the row carries. An absent column leaves that property as it was. It returns null when no cell
// is found, and ReadCells then stops.
VoPanelTableEditElement* VoTableCanpusPanelX::ElmSetSqrow(SQLListRow* row, VoPanelControlWrapElement* start) {
  VoPanelTableEditElement* cell = PrepareSelectElm(Value(row, "row"), Value(row, "column"), start);
  if (!cell) return nullptr;
  if (const char* caption = Text(row, "caption")) cell->SetCaption(const_cast<char*>(caption));
  if (const char* formula = Text(row, "suusikibl")) {
    cell->IsSuusikiBl(IsOne(formula) ? 1 : 0);
    // The add is guarded so that reading the same cell again does not list it twice in
    // suusikiList. A "0" only clears the flag here.
    if (IsOne(formula) && !suusikiList->GetControlWrapElement(cell)) suusikiList->AddVoPanelControlWrapElement(cell);
  }
  if (const char* c = Text(row, "fontcolor")) cell->GetFontable()->GetFontC()->SetDefCr(Colour(c));
  if (const char* c = Text(row, "haikeicolor")) cell->GetBackGroundC()->SetDefCr(Colour(c));
  Fontable* font = cell->GetFontable();
  if (SQLListElement* e = Value(row, "fontweight")) font->SetFontWeight(e->GetValue());
  if (SQLListElement* e = Value(row, "hichi")) font->SetHIchi(e->GetValue());
  if (SQLListElement* e = Value(row, "vichi")) font->SetVIchi(e->GetValue());
  // The format is rebuilt from both alignments every time, even when neither column is present, so
  // it always matches what the font holds.
  font->SetFormat(font->GetHIchi() | font->GetVIchi() | 0x8020);
  if (const char* t = Text(row, "yen_bl")) cell->SetYenBl(IsOne(t) ? 1 : 0);
  if (const char* t = Text(row, "kanma_bl")) cell->SetKanmaBl(IsOne(t) ? 1 : 0);
  if (SQLListElement* e = Value(row, "kanmaichi")) cell->SetKanmaIchi(VoSheetClampDecimals(e->GetValue()));
  if (SQLListElement* e = Value(row, "hiduke_keisiki")) cell->SetHidukeKeisiki(e->GetValue());
  if (const char* t = Text(row, "font")) font->SetFontMenu(const_cast<char*>(t));
  if (SQLListElement* e = Value(row, "fontsize")) font->SetFontSize(e->GetValue());
  for (const Edge& edge : kEdges) {
    if (const char* t = Text(row, Name(edge.prefix, "_sen").c_str())) (cell->*edge.on)(IsOne(t) ? 1 : 0);
    if (SQLListElement* e = Value(row, Name(edge.prefix, "_penStyle").c_str())) (cell->*edge.style)(e->GetValue());
    if (SQLListElement* e = Value(row, Name(edge.prefix, "_penWidth").c_str())) (cell->*edge.width)(e->GetValue());
    if (const char* t = Text(row, Name(edge.prefix, "_pencr").c_str())) (cell->*edge.colour)(Colour(t));
    if (const char* t = Text(row, Name(edge.prefix, "_pstyle_cstyle").c_str())) {
      // The pattern text is parsed into a local buffer of six values. The count it returns says
      // how many of them are copied into the cell's own pattern.
      DWORD pattern[6];
      int n = VoSheetLineStylePattern(t, pattern);
      DWORD* target = (cell->*edge.pattern)();
      for (int i = 0; i < n; ++i) target[i] = pattern[i];
      // The copied pattern is ended with a 0 when room is left. For example, n = 2 sets entries 0
      // and 1 and zeroes entry 2. When n is 0 the cell's pattern is left untouched.
      if (n > 0 && n < VoPanelTableEditElement::kPatternSize) target[n] = 0;
    }
  }
  if (const char* t = Text(row, "comboadd_bl")) cell->IsComoboAddBl(IsOne(t) ? 1 : 0);
  if (const char* t = Text(row, "combo_syurui")) cell->SetComboSyurui(t);
  if (SQLListElement* e = Value(row, "copymoto_row")) cell->SetCopyMotoRow(e->GetValue());
  if (SQLListElement* e = Value(row, "copymoto_column")) cell->SetCopyMotoColumn(e->GetValue());
  return cell;
}

// Reads using the window's present bounds: the first and last titles give the columns, the first
// and last labels give the rows.
void VoTableCanpusPanelX::YomikomiTableDb() { YomikomiTableDb(firstTitle, lastTitle, firstLabel, lastLabel); }

void VoTableCanpusPanelX::YomikomiTableDb(VoPanelRowHeaderLabelElement* firstColumn,
                                          VoPanelRowHeaderLabelElement* lastColumn, VoPanelHeaderLabelElement* firstRow,
                                          VoPanelHeaderLabelElement* lastRow) {
  // Without an open in-memory database, or with any bound missing, nothing is read and the window
  // keeps what it shows.
  if (!GetMMSqlElm() || !*GetMMSqlElm()->GetDb() || !firstColumn || !lastColumn || !firstRow || !lastRow) return;
  int c1 = ColumnOf(firstColumn), c2 = ColumnOf(lastColumn);
  int r1 = RowOf(firstRow), r2 = RowOf(lastRow);
  // Titles and labels scrolled past the last column or row stand for none: the view then ends
  // at the sheet's last one, and every numbered line before the blanks is read.
  if (c2 < c1) c2 = maxColumn;
  if (r2 < r1) r2 = maxRow;
  // Each pass runs its own query bounded by the current step GetUpdCnt(), so every pass shows the
  // same point in the history.
  ReadCells(c1, c2, r1, r2);
  ReadRuns(c1, c2, r1, r2);
  ReadMerges(c1, c2, r1, r2);
  ReadPictures();
  ReadReferences(c1, c2, r1, r2);
  ReadSizes(c1, c2, r1, r2);
  ReadPageSetup();
}

// Groups by rowcolumn with MAX(updnum), so each cell's bare columns come from its newest row at or
// before the current step. A cell written at steps 3, 5 and 8 shows step 5 when the current step
// is 6, and step 3 after an undo to 4.
void VoTableCanpusPanelX::ReadCells(int c1, int c2, int r1, int r2) {
  char sql[kQuerySize];
  snprintf(sql, sizeof(sql),
           "SELECT *,MAX(updnum) FROM history_tabledatatable where (column >= %d and column <= %d) and (row >= %d and "
           "row <= %d) and updnum <= %d group by rowcolumn order by column,row,updnum;",
           c1, c2, r1, r2, GetUpdCnt());
  SQLList rows;
  // The columns of tabledatatable as the history holds them.
  VoSheetDeclareColumns(&rows, kVoSheetCellTable, kVoSheetStepColumns);
  // The result also carries updnum, declared as an integer column.
  rows.GetColumnList()->CreateElm(const_cast<char*>("updnum"), kSqlTypeInt);
  Select(GetMMSqlElm(), sql, &rows);
  // Both lists run in column-then-row order: each row's cell lies at or after its own place.
  VoPanelControlWrapElement* entry = visibleCells->GetFirstElement();
  // The visible entry moves on by one for each row and is only a place to start the search. The
  // loop ends when either list runs out, and the first row whose cell cannot be found ends the
  // whole pass.
  for (SQLListRow* row = FirstRow(&rows); row && entry; row = NextRow(row)) {
    if (!ElmSetSqrow(row, entry)) break;
    entry = static_cast<VoPanelControlWrapElement*>(entry->GetNextElement());
  }
}

// One row is kept per run index of each cell, the newest one at or before the current step, and
// they are ordered by f_ind within each cell. Index 1 therefore comes first and empties the cell's
// run list before the runs are added again. For runs 1, 2 and 3 the list is cleared once and then
// three runs are appended.
void VoTableCanpusPanelX::ReadRuns(int c1, int c2, int r1, int r2) {
  char sql[kQuerySize];
  snprintf(sql, sizeof(sql),
           "SELECT *,MAX(updnum) FROM history_tablefontcolortable where (column >= %d and column <= %d) and (row >= %d "
           "and row <= %d) and (updnum <= %d) group by rowcolumnf_ind_id order by column,row,f_ind,updnum;",
           c1, c2, r1, r2, GetUpdCnt());
  SQLList rows;
  VoSheetDeclareColumns(&rows, kVoSheetRunTable, kVoSheetStepColumns);
  Select(GetMMSqlElm(), sql, &rows);
  for (SQLListRow* row = FirstRow(&rows); row; row = NextRow(row)) {
    VoPanelTableEditElement* cell = PrepareSelectElm(Value(row, "row"), Value(row, "column"), nullptr);
    if (!cell) break;
    SQLListElement* index = Value(row, "f_ind");
    if (index && index->GetValue() == 1) {
      cell->GetFontInfoLi()->Release();
      cell->GetFontInfoLi()->initialize();
    }
    const char* colour = Text(row, "fontcolor");
    // A row without a colour adds no run, but when it has index 1 it has already cleared the list.
    if (!colour) continue;
    VoFontInfoListXElement* run = cell->GetFontInfoLi()->CreateElm();
    run->SetCr(Colour(colour));
    if (const char* text = Text(row, "mojistr")) run->SetModiStr(text);
  }
}

// Merges need the table area. Each newest merge row joins its top-left cell to the bottom-right
// cell named in rb_row and rb_column. Rows without rb_rowcolumn, or whose far corner is not found,
// are skipped. A missing top-left cell stops the pass.
void VoTableCanpusPanelX::ReadMerges(int c1, int c2, int r1, int r2) {
  VoTableCPXArea* table = dynamic_cast<VoTableCPXArea*>(area);
  if (!table) return;
  char sql[kQuerySize];
  snprintf(sql, sizeof(sql),
           "SELECT *,MAX(updnum) FROM history_tableconnecttable where (column >= %d and column <= %d) and (row >= %d "
           "and row <= %d) and (updnum <= %d) group by rowcolumn order by column,row,updnum;",
           c1, c2, r1, r2, GetUpdCnt());
  SQLList rows;
  VoSheetDeclareColumns(&rows, kVoSheetMergeTable, kVoSheetStepColumns);
  Select(GetMMSqlElm(), sql, &rows);
  for (SQLListRow* row = FirstRow(&rows); row; row = NextRow(row)) {
    VoPanelTableEditElement* topLeft = PrepareSelectElm(Value(row, "row"), Value(row, "column"), nullptr);
    if (!topLeft) break;
    if (!Text(row, "rb_rowcolumn")) continue;
    VoPanelTableEditElement* bottomRight = PrepareSelectElm(Value(row, "rb_row"), Value(row, "rb_column"));
    if (!bottomRight) continue;
    table->ConnectElm(topLeft, bottomRight);
    // The connected cells are adjusted after each merge, not once at the end.
    table->AdjustConnectElm();
  }
}

// Pictures are grouped by gazouid over the whole sheet, with no window bounds, taking each
// picture's newest row at or before the current step.
void VoTableCanpusPanelX::ReadPictures() {
  char sql[kQuerySize];
  snprintf(sql, sizeof(sql),
           "SELECT *,MAX(updnum) FROM history_tablegazoutable where updnum <= %d group by gazouid order by "
           "gazouid,updnum;",
           GetUpdCnt());
  SQLList rows;
  VoSheetDeclareColumns(&rows, kVoSheetPictureTable, kVoSheetStepColumns);
  Select(GetMMSqlElm(), sql, &rows);
  for (SQLListRow* row = FirstRow(&rows); row; row = NextRow(row)) {
    // Pictures are not limited to the window: one whose anchor is out of sight is skipped on
    // its own, so that the pictures after it (by number) still show.
    VoPanelTableEditElement* anchor = PrepareSelectElm(Value(row, "row"), Value(row, "column"), nullptr);
    if (!anchor) continue;
    SQLListElement* idValue = Value(row, "gazouid");
    // A row without gazouid is handled as picture 0.
    int id = idValue ? idValue->GetValue() : 0;
    const char* path = Text(row, "path");
    // A cleared picture (no path, or an empty one as older files hold) is not shown.
    if (!path || path[0] == '\0') {
      // Removes only the first shown picture carrying the cleared id.
      for (VoListXElement* e = gazouList->GetFirstElement(); e; e = e->GetNextElement()) {
        VoPanelGazouPngElement* p = dynamic_cast<VoPanelGazouPngElement*>(static_cast<VoPanelControlElement*>(e));
        if (p && p->GetId() == id) {
          RemovePicture(p);
          break;
        }
      }
      continue;
    }
    int rangeLeft = Value(row, "range_left") ? Value(row, "range_left")->GetValue() : 0;
    int rangeTop = Value(row, "range_top") ? Value(row, "range_top")->GetValue() : 0;
    VoPanelGazouPngElement* picture = nullptr;
    // The loop runs to the end, so if two shown pictures share an id, the later one is the one
    // moved.
    for (VoListXElement* e = gazouList->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelGazouPngElement* p = dynamic_cast<VoPanelGazouPngElement*>(static_cast<VoPanelControlElement*>(e));
      if (p && p->GetId() == id) picture = p;
    }
    if (!picture) {
      char none[] = "";
      // A picture not yet shown is created empty, given its path, sized to its image, given its id
      // and shown. The move below then places it.
      picture = CreateVoPanelGazouPngElement(none, 0, 0, 0, 0);
      picture->SetPath(const_cast<char*>(path));
      picture->Move(0, 0, picture->GetGazouWidth(), picture->GetGazouHeight(), 0);
      picture->SetId(id);
      picture->Show(area->GetHWND(), 0);
    }
    picture->SetLeftTopElm(anchor);
    picture->SetRangeLeft(rangeLeft);
    picture->SetRangeTop(rangeTop);
    // The picture sits at its anchor cell's corner plus the stored offsets. An anchor at (120, 40)
    // with offsets (5, 8) puts it at (125, 48).
    picture->Move(anchor->GetLeft() + rangeLeft, anchor->GetTop() + rangeTop, picture->GetWidth(), picture->GetHeight(),
                  0);
  }
}

// Drops every mouse-check entry for the picture and clears the area's pressed and hovered pointers
// when they name it. All of this happens before the picture leaves gazouList, so none of them is
// left pointing at it.
void VoTableCanpusPanelX::RemovePicture(VoPanelGazouPngElement* picture) {
  VoPanelControlWrapList* mouse = area->GetGazouMouseCheckList();
  VoPanelControlWrapElement* entry;
  while ((entry = mouse->GetControlWrapElement(picture)) != nullptr) mouse->DeleteElm(entry);
  if (area->GetGazouLbtOnElement() == picture) area->InitGazouLbtOnElement();
  if (area->GetMouseOnElement() == picture) area->InitMouseOnElm();
  gazouList->DeleteElm(picture);
}

// Works like the runs pass, keyed by s_ind: index 1 empties the cell's reference list and each row
// with a sansyocol adds one reference. A missing sansyorow gives row 0.
void VoTableCanpusPanelX::ReadReferences(int c1, int c2, int r1, int r2) {
  char sql[kQuerySize];
  snprintf(sql, sizeof(sql),
           "SELECT *,MAX(updnum) FROM history_tablesuusikirowcoltable where (column >= %d and column <= %d) and (row "
           ">= %d and row <= %d) and (updnum <= %d) group by rowcolumns_ind_id order by column,row,s_ind,updnum;",
           c1, c2, r1, r2, GetUpdCnt());
  SQLList rows;
  VoSheetDeclareColumns(&rows, kVoSheetReferenceTable, kVoSheetStepColumns);
  // A pasted reference's source, which the paste writes beside the step's columns.
  rows.GetColumnList()->CreateElm(const_cast<char*>("copymoto_row"), kSqlTypeInt);
  rows.GetColumnList()->CreateElm(const_cast<char*>("copymoto_column"), kSqlTypeInt);
  Select(GetMMSqlElm(), sql, &rows);
  for (SQLListRow* row = FirstRow(&rows); row; row = NextRow(row)) {
    VoPanelTableEditElement* cell = PrepareSelectElm(Value(row, "row"), Value(row, "column"), nullptr);
    if (!cell) break;
    VoSuusikiRowColList* references = cell->GetSuusikiRowColList();
    SQLListElement* index = Value(row, "s_ind");
    if (index && index->GetValue() == 1) {
      references->Release();
      references->initialize();
    }
    SQLListElement* column = Value(row, "sansyocol");
    if (!column) continue;
    VoSuusikiRowColElement* reference = references->CreateVoSuusikiRowColElement();
    reference->SetColumn(column->GetValue());
    reference->SetRow(Value(row, "sansyorow") ? Value(row, "sansyorow")->GetValue() : 0);
    // The copy source is set on the cell by each reference row that carries it, so the last such
    // row for a cell wins.
    if (SQLListElement* e = Value(row, "copymoto_row")) cell->SetCopyMotoRow(e->GetValue());
    if (SQLListElement* e = Value(row, "copymoto_column")) cell->SetCopyMotoColumn(e->GetValue());
  }
}

// Widths are bounded by the column range only, and heights by the row range only. Each list is
// walked forward in step with the header list, which must run in ascending order.
void VoTableCanpusPanelX::ReadSizes(int c1, int c2, int r1, int r2) {
  char sql[kQuerySize];
  snprintf(sql, sizeof(sql),
           "SELECT *,MAX(updnum) FROM history_tablecolwidthtable where (column >= %d and column <= %d) and (updnum <= "
           "%d) group by column order by column,updnum;",
           c1, c2, GetUpdCnt());
  SQLList widths;
  VoSheetDeclareColumns(&widths, kVoSheetWidthTable, kVoSheetStepColumns);
  Select(GetMMSqlElm(), sql, &widths);
  VoPanelControlWrapElement* title = GetRowHeaderWrapList()->GetFirstElement();
  for (SQLListRow* row = FirstRow(&widths); row && title; row = NextRow(row)) {
    SQLListElement* column = Value(row, "column");
    SQLListElement* width = Value(row, "width");
    if (!column || !width) continue;
    // Passes titles of lower columns. With widths for columns 2 and 5 and titles for columns 1 to
    // 4, column 2 is sized, then the titles run out before column 5 and the loop ends.
    while (title &&
           ColumnOf(static_cast<VoPanelHeaderLabelElement*>(title->GetVoPanelControlElement())) < column->GetValue()) {
      title = static_cast<VoPanelControlWrapElement*>(title->GetNextElement());
    }
    if (!title) break;
    VoPanelControlElement* t = title->GetVoPanelControlElement();
    // A width is applied only to the title of exactly that column. A column with no title in the
    // window is passed over.
    if (ColumnOf(static_cast<VoPanelHeaderLabelElement*>(t)) == column->GetValue()) {
      t->Move(t->GetLeft(), t->GetTop(), width->GetValue(), t->GetHeight(), 1);
    }
  }

  snprintf(sql, sizeof(sql),
           "SELECT *,MAX(updnum) FROM history_tablerowheighttable where (row >= %d and row <= %d) and (updnum <= %d) "
           "group by row order by row,updnum;",
           r1, r2, GetUpdCnt());
  SQLList heights;
  VoSheetDeclareColumns(&heights, kVoSheetHeightTable, kVoSheetStepColumns);
  Select(GetMMSqlElm(), sql, &heights);
  VoPanelControlWrapElement* label = GetColumnHeaderWrapList()->GetFirstElement();
  for (SQLListRow* row = FirstRow(&heights); row && label; row = NextRow(row)) {
    SQLListElement* number = Value(row, "row");
    SQLListElement* height = Value(row, "height");
    if (!number || !height) continue;
    while (label &&
           RowOf(static_cast<VoPanelHeaderLabelElement*>(label->GetVoPanelControlElement())) < number->GetValue()) {
      label = static_cast<VoPanelControlWrapElement*>(label->GetNextElement());
    }
    if (!label) break;
    VoPanelControlElement* l = label->GetVoPanelControlElement();
    // Same walk as the widths: only the label of exactly that row takes the stored height.
    if (RowOf(static_cast<VoPanelHeaderLabelElement*>(l)) == number->GetValue()) {
      l->Move(l->GetLeft(), l->GetTop(), l->GetWidth(), height->GetValue(), 1);
    }
  }
}

// Keeps the newest value of each item at or before the current step. Unknown keys are ignored, and
// a margin that is not a number becomes 0 through atoi.
void VoTableCanpusPanelX::ReadPageSetup() {
  char sql[kQuerySize];
  snprintf(sql, sizeof(sql), "SELECT *,MAX(updnum) FROM history_koumokutable where updnum <= %d group by koumoku;",
           GetUpdCnt());
  SQLList rows;
  VoSheetDeclareColumns(&rows, kVoSheetItemTable, kVoSheetStepColumns);
  Select(GetMMSqlElm(), sql, &rows);
  for (SQLListRow* row = FirstRow(&rows); row; row = NextRow(row)) {
    const char* key = Text(row, "koumoku");
    const char* value = Text(row, "value");
    if (!key || !value) continue;
    if (strcmp(key, "pagemuki") == 0) {
      SetPaperMuki(const_cast<char*>(value));
    } else if (strcmp(key, "pagsize") == 0) {
      SetPaperSize(const_cast<char*>(value));
    } else if (strcmp(key, "leftyohaku") == 0) {
      leftYohaku = atoi(value);
    } else if (strcmp(key, "topyohaku") == 0) {
      topYohaku = atoi(value);
    } else if (strcmp(key, "rightyohaku") == 0) {
      rightYohaku = atoi(value);
    } else if (strcmp(key, "bottomyohaku") == 0) {
      bottomYohaku = atoi(value);
    } else if (strcmp(key, "drawpaperbl") == 0) {
      // The draw-paper setting applies only when the area is a table-and-paper area.
      if (VoTableAndPaperXArea* paper = dynamic_cast<VoTableAndPaperXArea*>(area)) paper->IsDrawPaperBl(IsOne(value));
    }
  }
}

int VoTableCanpusPanelX::GetMaxRowYomikomiTableDb() {
  // The result is never below the scroll bar's limit, whatever the history holds.
  int highest = verticalBar->GetMaxRimit();
  if (!GetMMSqlElm() || !*GetMMSqlElm()->GetDb()) return highest;
  // Only the history rows added since the last count are read: a refresh after a paste onto
  // whole columns reads its window, not the 131,072 rows again.
  if (VoSheetCountExtents(GetMMSqlElm(), &extents) != SQLITE_OK) VoSheetForgetExtents(&extents);
  return std::max(highest, extents.row);
}

int VoTableCanpusPanelX::GetMaxColumnYomikomiTableDb() {
  int highest = horizonBar->GetMaxRimit();
  if (!GetMMSqlElm() || !*GetMMSqlElm()->GetDb()) return highest;
  // Shares the one extents cache with the row count, so a count made by either call serves both.
  if (VoSheetCountExtents(GetMMSqlElm(), &extents) != SQLITE_OK) VoSheetForgetExtents(&extents);
  return std::max(highest, extents.column);
}

void VoTableCanpusPanelX::PrepareCreateTableDb(int drop) {
  char base[MAX_PATH];
  SetBaseFilePath(base);
  VoSqlElement* file = GetCpSqlElm();
  // Opens the base file into the copy element and creates the tables, passing drop through.
  if (SQL_Open(base, file->GetDb()) == SQLITE_OK) VoSheetCreateTables(file, drop);
  // Closes whenever a handle was left, even after a failed open.
  if (*file->GetDb() != nullptr) SQL_Close(file);
}

void VoTableCanpusPanelX::DeleteUpdNumDB(int n) {
  // The rowids of the dropped rows come again with the next step's rows: the count goes back
  // to the last row kept (what it reached stays, as the extents never shrink while open).
  if (VoSheetDeleteFromStep(GetMMSqlElm(), n) == SQLITE_OK)
    VoSheetTrimExtents(&extents);
  else
    VoSheetForgetExtents(&extents);
}

void VoTableCanpusPanelX::UpdateCopydDbToMemoryDb() {
  // Writes the in-memory history into the copy database, passing both the current step and the
  // highest step.
  VoSheetWriteBack(GetMMSqlElm(), GetCpSqlElm(), GetUpdCnt(), GetMaxUpdCnt());
}
