// The table sheet's commands. Each edit is one history step, written in one transaction of the
// in-memory copy: a step whose rows cannot all be written is rolled back whole, the step numbers
// go back to where they were, and the user is told. Scrolling renumbers the headers and reads
// the visible range again; it makes no step.
#include "base/VoCompat.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "app/VoApliElement.h"
#include "app/VoSheetDocument.h"
#include "base/VoCodePage.h"
#include "base/VoModalOwner.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelElementMenu.h"
#include "canvas/VoPanelGazouElements.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "canvas/VoTableCPXArea.h"
#include "data/sql/VoSheetColumns.h"
#include "data/sql/VoSqlStatement.h"
#include "input/VoYomikomiPopupX2.h"
#include "lists/SecondNameList.h"
#include "lists/VoFontInfoListX.h"
#include "sheet/VoTableToolHeader.h"
#include "text/VoCellText.h"

namespace {
// Caption of the error box RecordStep shows when a step is rolled back.
const char kFailedCaption[] = "失敗";

// Matches on the exact runtime class name, so a header of any other class, including a subclass
// with its own name, is no column title. A null element gives false.
bool IsColumnTitle(VoPanelControlElement* e) {
  return e && (strcmp(e->GetMyClassName(), "VoPanelRowHeaderLabelElement") == 0 ||
               strcmp(e->GetMyClassName(), "VoPanelRowHeaderSecondNameLabelElement") == 0);
}

// Only the one label class counts as a row label, matched by exact class name. A null element
// gives false.
bool IsRowLabel(VoPanelControlElement* e) {
  return e && strcmp(e->GetMyClassName(), "VoPanelColumnHeaderLabelElement") == 0;
}

// The application's loading pop-up runs while a long command works; absent, nothing shows.
class LoadingPopup : public VoYomikomiUse {
 public:
  // With no application the base is given null.
  explicit LoadingPopup(VoApliElement* apli) : VoYomikomiUse(apli ? apli->GetVoYomikomiPopupX2() : nullptr) {}
};

// Copies the numbers in list order. Every element is taken to be a VoIntXElement.
std::vector<int> Numbers(VoIntListX* list) {
  std::vector<int> out;
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement())
    out.push_back(static_cast<VoIntXElement*>(e)->GetNum());
  return out;
}

// Empties the list with Release and initialize, then rebuilds it in the order of numbers, so the
// list holds exactly what was passed.
void SetNumbers(VoIntListX* list, const std::vector<int>& numbers) {
  list->Release();
  list->initialize();
  for (int n : numbers) list->CreateElm(n);
}

// After count lines were inserted before at (deleted from at on, count negative), the copied
// lines keep naming the same content.
void ShiftNumbers(VoIntListX* list, int at, int count) {
  // Example: copied rows {2, 7, 9}. Inserting 3 rows at 5 gives {2, 10, 12}. Deleting 2 rows at 5
  // (count -2) gives {2, 5, 7}. Numbers below at are left alone.
  std::vector<int> numbers = Numbers(list);
  for (int& n : numbers)
    if (n >= at) n += count;
  SetNumbers(list, numbers);
}
}  // namespace

// A header names a line only when its number is 1 or more. Blank headers that scrolling leaves
// past the last line, non-header elements and null name none.
bool VoTableCanpusPanelX::StandsForLine(VoPanelControlElement* header) {
  if (IsColumnTitle(header)) return ColumnOf(static_cast<VoPanelHeaderLabelElement*>(header)) >= 1;
  if (IsRowLabel(header)) return RowOf(static_cast<VoPanelHeaderLabelElement*>(header)) >= 1;
  return false;
}

// Runs fn as one history step. The step number is raised before fn, so every row fn writes with
// GetUpdCnt() carries this step's number. On failure the transaction, the extents cache and both
// step counters go back, and a message box tells the user.
bool VoTableCanpusPanelX::RecordStep(const char* what, const std::function<bool()>& fn) {
  // Without a database fn is not run, nothing is shown and false is returned.
  sqlite3* db = GetMMSqlElm() ? *GetMMSqlElm()->GetDb() : nullptr;
  if (!db) return false;
  int before = GetUpdCnt();
  int highest = GetMaxUpdCnt();
  // If BEGIN fails, fn still runs with no transaction around it, and there is then no commit or
  // rollback.
  bool began = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  AddUpdCnt();
  bool ok = fn();
  // A failing COMMIT turns the whole step into a failure.
  if (began && ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok) return true;
  // sqlite3_get_autocommit is nonzero when no transaction is open, for example when SQLite already
  // ended it after an error, so ROLLBACK is sent only while one is still open.
  if (began && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  // Rolled-back rows leave their rowids to the next step's rows.
  VoSheetForgetExtents(&extents);
  // Both the current and the highest step numbers return to their values from before AddUpdCnt, so
  // the next step reuses this step's number.
  RestoreUpdCnt(before, highest);
  char text[512];
  snprintf(text, sizeof(text), "%sを記録できませんでした。この操作は取り消されました。", what);
  // The box is modal to the sheet's owner window and waits for OK before returning false.
  MessageBoxA(VoModalOwner(hWnd), text, kFailedCaption, MB_OK | MB_ICONERROR);
  return false;
}

// ---- line rewrites ----

void VoTableCanpusPanelX::InsertColumnDb(VoPanelHeaderLabelElement* header, int count) {
  // A header number below 1 or a count below 1 writes nothing and leaves the SQL return untouched,
  // so the step around it succeeds with no rows.
  int at = ColumnOf(header);
  if (at < 1 || count < 1) return;
  // The copy list is shifted only when the write succeeded, so it goes on naming the lines it
  // named before.
  if (VoSheetInsertLines(GetMMSqlElm(), kSheetColumns, at, count, GetUpdCnt()) == SQLITE_OK)
    ShiftNumbers(copyColumnList, at, count);
}

void VoTableCanpusPanelX::InsertRowDb(VoPanelHeaderLabelElement* header, int count) {
  int at = RowOf(header);
  if (at < 1 || count < 1) return;
  if (VoSheetInsertLines(GetMMSqlElm(), kSheetRows, at, count, GetUpdCnt()) == SQLITE_OK)
    ShiftNumbers(copyRowList, at, count);
}

void VoTableCanpusPanelX::DeleteColumnDb(VoPanelHeaderLabelElement* header, int count) {
  int at = ColumnOf(header);
  if (at < 1 || count < 1) return;
  if (VoSheetDeleteLines(GetMMSqlElm(), kSheetColumns, at, count, GetUpdCnt()) == SQLITE_OK)
    ShiftNumbers(copyColumnList, at, -count);
}

void VoTableCanpusPanelX::DeleteRowDb(VoPanelHeaderLabelElement* header, int count) {
  int at = RowOf(header);
  if (at < 1 || count < 1) return;
  if (VoSheetDeleteLines(GetMMSqlElm(), kSheetRows, at, count, GetUpdCnt()) == SQLITE_OK)
    ShiftNumbers(copyRowList, at, -count);
}

void VoTableCanpusPanelX::CopyPasteColumnDb(VoPanelHeaderLabelElement* header, int count) {
  int at = ColumnOf(header);
  // The sources are the copy list's first count numbers. With fewer copied lines than count,
  // nothing is written.
  std::vector<int> sources = Numbers(copyColumnList);
  if (at < 1 || count < 1 || (int)sources.size() < count) return;
  // The copies are history rows of this step: the sheet shows them, saves them, undoes them.
  if (VoSheetCopyPasteLines(GetMMSqlElm(), kSheetColumns, sources.data(), count, at, GetUpdCnt()) == SQLITE_OK)
    ShiftNumbers(copyColumnList, at, count);
}

void VoTableCanpusPanelX::CopyPasteRowDb(VoPanelHeaderLabelElement* header, int count) {
  int at = RowOf(header);
  std::vector<int> sources = Numbers(copyRowList);
  if (at < 1 || count < 1 || (int)sources.size() < count) return;
  if (VoSheetCopyPasteLines(GetMMSqlElm(), kSheetRows, sources.data(), count, at, GetUpdCnt()) == SQLITE_OK)
    ShiftNumbers(copyRowList, at, count);
}

// ---- commands ----

int VoTableCanpusPanelX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // These three commands are compared with the whole wParam, high word included. Every other
  // command is dispatched on its low word in the switch below.
  if (wParam == (WPARAM)vo_cmd::kSheetRecordCell) {
    // lParam carries the element. The dynamic_cast gives null for anything that is not a table
    // cell, and RecordCell ignores null.
    RecordCell(dynamic_cast<VoPanelTableEditElement*>((VoPanelControlElement*)lParam));
    return 1;
  }
  if (wParam == (WPARAM)vo_cmd::kSheetPictureDelete) {
    VoPanelGazouPngElement* picture = dynamic_cast<VoPanelGazouPngElement*>((VoPanelControlElement*)lParam);
    if (!picture) return 1;
    // The picture's null row is written before the picture leaves the window. When the step fails
    // the picture stays, so the window and the document keep agreeing.
    bool recorded = RecordStep("画像の削除", [&]() {
      SQLList rows;
      CreateNullSQRowGazouElm(&rows, picture->GetLeftTopElm(), picture);
      char statement[kStatementSize];
      InsertElmNullGazou(statement);
      return WriteRows(statement, &rows);
    });
    if (!recorded) return 1;
    RemovePicture(picture);
    area->InitMouseOnElm();
    RedrawArea();
    return 1;
  }
  if (wParam == (WPARAM)vo_cmd::kTablePictureDropped) {
    VoPanelGazouPngElement* picture = dynamic_cast<VoPanelGazouPngElement*>((VoPanelControlElement*)lParam);
    VoPanelControlElement* anchor = picture ? picture->GetLeftTopElm() : nullptr;
    if (!anchor) return 1;
    // The recorded position is the offset from the anchor cell: a picture at left 130 over an
    // anchor at left 100 stores 30. The offsets are set on the picture inside the step.
    RecordStep("画像の位置", [&]() {
      picture->SetRangeLeft(picture->GetLeft() - anchor->GetLeft());
      picture->SetRangeTop(picture->GetTop() - anchor->GetTop());
      SQLList rows;
      CreateSQRowGazouElm(&rows, anchor, picture);
      return WriteRows(const_cast<char*>(VoSheetHistoryInsertSql(kVoSheetPictureTable, kVoSheetValueRow)), &rows);
    });
    return 1;
  }
  switch (LOWORD(wParam)) {
    case kVoElementActivated: {
      VoPanelControlElement* cell = (VoPanelControlElement*)lParam;
      if (!cell) return 1;
      // Activating a cell replaces the whole selection. Each formerly selected element is unmarked
      // and redrawn, then the list holds only the new cell.
      VoPanelControlWrapList* selected = area->GetSelectionTrueList();
      VoForEachWrapped(selected, [this](VoPanelControlElement* e) {
        e->isSelection(0);
        area->RedrawElm(e);
      });
      selected->Release();
      selected->initialize();
      selected->AddVoPanelControlWrapElement(cell);
      // The bar follows the cell the person is on, so that its field writes that cell.
      VoTableToolHeader* bar = dynamic_cast<VoTableToolHeader*>(toolHeader);
      VoPanelTableEditElement* tableCell = dynamic_cast<VoPanelTableEditElement*>(cell);
      if (bar && tableCell) {
        bar->FollowCell(tableCell);
      } else if (toolHeader) {
        toolHeader->TakeEditedCell(cell);
      }
      return 1;
    }
    case kVoElementValueChanged: {
      // A cell of this sheet reports its edit ended with a new value: the edit is recorded, as
      // 511 would record it, so that what the user typed is in the document.
      VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>((VoPanelControlElement*)lParam);
      // Only cells whose edit list is this sheet's own are recorded. The command then breaks out
      // of the switch and is also forwarded to the parent.
      if (cell && cell->GetTableEditList() == editListList) RecordCell(cell);
      break;
    }
    case vo_cmd::kTableDelete: {
      ClearSelectedCells();
      return 1;
    }
    case vo_cmd::kTableCopy: {
      CopyClipboardData();
      return 1;
    }
    case vo_cmd::kTableCut: {
      CutClipboardData();
      return 1;
    }
    case vo_cmd::kTablePaste: {
      // The popup object lives until this case returns, so it covers both the paste and the reload
      // that PasteAsStep performs.
      LoadingPopup loading(sheetApplication);
      PasteAsStep();
      return 1;
    }
    case kVoAreaColumnResized: {
      RecordSize(true);
      return 1;
    }
    case kVoAreaRowResized: {
      RecordSize(false);
      return 1;
    }
    case vo_cmd::kSheetInsertLines:
    case vo_cmd::kSheetDeleteLines:
    case vo_cmd::kSheetCopyLines:
    case vo_cmd::kSheetPasteLines: {
      // LinesCommand finds its header from the area's mouse-on element, not from lParam.
      LinesCommand(LOWORD(wParam));
      return 1;
    }
    case vo_cmd::kVerticalBar: {
      // lParam is the first row to show; ScrollRows clamps it to 1..maxRow.
      ScrollRows((int)lParam);
      return 1;
    }
    case vo_cmd::kHorizontalBar: {
      ScrollColumns((int)lParam);
      return 1;
    }
    case kVoElementRedraw: {
      VoPanelControlElement* e = (VoPanelControlElement*)lParam;
      // Formula drawing happens only for a simple table area. For a plain table cell, the formula
      // list is prepared before DrawSiki.
      VoSimpleTableCPXArea* table = dynamic_cast<VoSimpleTableCPXArea*>(area);
      if (e) {
        area->RedrawElm(e);
        if (table && strcmp(e->GetMyClassName(), "VoPanelTableEditElement") == 0)
          table->PrepareSuusikiList(static_cast<VoPanelSuusikiEditElement*>(e));
      }
      if (table) table->DrawSiki();
      // The window is invalidated without erasing its background, so the area's own drawing is
      // what shows.
      InvalidateRect(hwnd, nullptr, FALSE);
      return 1;
    }
    case kVoHeaderRightClick: {
      // A header of this sheet offers insertion and deletion; the menu's command comes back
      // through the area, which still names the header as the element it last touched.
      VoPanelControlElement* header = (VoPanelControlElement*)lParam;
      // Only headers that name a real line open the menu. The event is forwarded to the parent in
      // every case.
      if (StandsForLine(header) && area->GetHWND()) {
        VoTrackElementMenu(area->GetHWND(), vo_cmd::kSheetLabelMenu, true);
      }
      break;
    }
    default: {
      break;
    }
  }
  // Commands that leave the switch with break, unknown ones included, reach the parent window with
  // the same wParam and lParam.
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

// Disabled cells and cells lacking a row or column header are passed over. Clearing changes the
// window inside the step, whether or not the step then commits.
void VoTableCanpusPanelX::ClearSelectedCells() {
  RecordStep("セルのクリア", [&]() {
    // The area's editor text is emptied too, so it does not keep showing the cleared text.
    if (area->GetVoEdit() && area->GetVoEdit()->GetHWND()) SetWindowTextA(area->GetVoEdit()->GetHWND(), "");
    SQLList cells, runs, references;
    bool ok = true;
    VoForEachWrapped(area->GetSelectionTrueList(), [&](VoPanelControlElement* e) {
      VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
      if (!cell || !cell->isEnable() || !cell->GetRowLb() || !cell->GetColumnLb()) return;
      char empty[] = "";
      cell->SetCaption(empty);
      cell->GetFontInfoLi()->Release();
      cell->GetFontInfoLi()->initialize();
      // The cell's header numbers are the keys its rows are written under.
      int row = RowOf(cell->GetRowLb()), column = ColumnOf(cell->GetColumnLb());
      CreateSQRowElm(&cells, cell, row, column);
      CreateNullSQRowFontInfoElm(&runs, cell);
      CreateNullSQRowSuusikiElm(&references, cell);
      // Every run and reference the cell had goes, not only the first of each.
      if (VoSheetClearListBeyond(GetMMSqlElm(), kSheetRuns, row, column, 1, GetUpdCnt()) != SQLITE_OK) ok = false;
      if (VoSheetClearListBeyond(GetMMSqlElm(), kSheetReferences, row, column, 1, GetUpdCnt()) != SQLITE_OK) ok = false;
      if (area->GetMemHDC()) area->RedrawElm(cell);
    });
    // One statement buffer serves the three writes in order: texts, runs, references. The && chain
    // skips the remaining writes after the first failure.
    char statement[kStatementSize];
    InsertElmText(statement);
    ok = ok && WriteRows(statement, &cells);
    InsertElmNullFontColor(statement);
    ok = ok && WriteRows(statement, &runs);
    InsertElmNullSuusiki(statement);
    ok = ok && WriteRows(statement, &references);
    return ok;
  });
  // Pictures are drawn again over the cells whether or not the step was recorded.
  area->DrawGazouPnlList();
  if (area->GetHWND()) InvalidateRect(area->GetHWND(), nullptr, FALSE);
}

void VoTableCanpusPanelX::RecordCell(VoPanelTableEditElement* cell) {
  if (!cell || !cell->GetRowLb() || !cell->GetColumnLb()) return;
  // A cell past the last row or column has no key in the document.
  if (RowOf(cell->GetRowLb()) < 1 || ColumnOf(cell->GetColumnLb()) < 1) return;
  // The cell keeps its edited text in the window even when the step is rolled back.
  RecordStep("セル", [&]() { return WriteCellState(cell); });
}

// True only when the cell has a place and the document's caption for it at the current step equals
// caption byte for byte. A never-written cell compares as the empty string.
bool VoTableCanpusPanelX::RecordsCaption(VoPanelTableEditElement* cell, const char* caption) {
  int row = 0, column = 0;
  std::string held;
  return PlaceOf(cell, &row, &column) && RecordedCaption(row, column, &held) && held == caption;
}

// Reads the caption as of the current step: the newest row whose updnum is not above GetUpdCnt(),
// so undone steps above the counter are ignored. Example: rows at updnum 3 and 7 with the counter
// at 5 give the updnum 3 caption.
bool VoTableCanpusPanelX::RecordedCaption(int row, int column, std::string* caption) {
  caption->clear();
  if (!GetMMSqlElm() || !*GetMMSqlElm()->GetDb()) return false;
  VoSqlStatement stmt;
  if (sqlite3_prepare_v2(*GetMMSqlElm()->GetDb(),
                         "SELECT coalesce(caption, '') FROM history_tabledatatable WHERE row = ?1 AND column = ?2 AND "
                         "updnum <= ?3 ORDER BY updnum DESC LIMIT 1;",
                         -1, stmt.Out(), nullptr) != SQLITE_OK) {
    return false;
  }
  sqlite3_bind_int(stmt, 1, row);
  sqlite3_bind_int(stmt, 2, column);
  sqlite3_bind_int(stmt, 3, GetUpdCnt());
  int rc = sqlite3_step(stmt);
  // No row means the place was never written. That is success with an empty caption.
  if (rc == SQLITE_DONE) return true;
  if (rc != SQLITE_ROW) return false;
  // The document keeps its texts in UTF-8; cells show Shift-JIS.
  const unsigned char* held = sqlite3_column_text(stmt, 0);
  if (held) *caption = VoUtf8ToSjis((const char*)held);
  return true;
}

// Must run inside a step, with both headers present, which the callers check. The list is released
// and initialized between writes so each write sends only its own rows. The first failure returns
// false and leaves the rest unwritten for RecordStep to roll back.
bool VoTableCanpusPanelX::WriteCellState(VoPanelTableEditElement* cell) {
  int row = RowOf(cell->GetRowLb()), column = ColumnOf(cell->GetColumnLb());
  char statement[kStatementSize];
  SQLList list;
  CreateSQRowElm(&list, cell);
  InsertElmText(statement);
  if (!WriteRows(statement, &list)) return false;
  list.Release();
  list.initialize();
  CreateSQRowFontInfoElm(&list, cell);
  InsertElmFontColor(statement);
  if (!WriteRows(statement, &list)) return false;
  list.Release();
  list.initialize();
  CreateSQRowSuusikiElm(&list, cell);
  InsertElmSuusiki(statement);
  if (!WriteRows(statement, &list)) return false;
  // Runs and references the cell had beyond its new counts would come back on reading.
  return VoSheetClearListBeyond(GetMMSqlElm(), kSheetRuns, row, column, cell->GetFontInfoLi()->GetCount(),
                                GetUpdCnt()) == SQLITE_OK &&
         VoSheetClearListBeyond(GetMMSqlElm(), kSheetReferences, row, column, cell->GetSuusikiRowColList()->GetCount(),
                                GetUpdCnt()) == SQLITE_OK;
}

// The size comes from the area's last resize drag and is raised to kVoSheetMinimumSize when
// smaller.
void VoTableCanpusPanelX::RecordSize(bool columns) {
  VoPanelControlElement* header = columns ? area->GetResizeColumnElement() : area->GetResizeRowElement();
  int size = columns ? area->GetResizeColumnWidth() : area->GetResizeRowHeight();
  if (size < kVoSheetMinimumSize) size = kVoSheetMinimumSize;
  // A drag that sizes no line is no step: recording one would drop what could be redone.
  if (!SizedHeaders(header, size, columns).empty()) RecordStep(columns ? "列の幅" : "行の高さ", [&]() {
    SQLList rows;
    char statement[kStatementSize];
    if (columns) {
      CreateSQRowColumnWidth(&rows, dynamic_cast<VoPanelRowHeaderLabelElement*>(header), size);
      InsertElmColumnWidth(statement);
    } else {
      CreateSQRowRowHeight(&rows, dynamic_cast<VoPanelColumnHeaderLabelElement*>(header), size);
      InsertElmRowHeight(statement);
    }
    return WriteRows(statement, &rows);
  });
  // The layout is redone whether or not a step was recorded.
  if (hWnd) OnSize(hWnd, 1, 1);
}

// The header under the mouse picks the axis. When headers on that axis are fixed as selected, the
// leftmost or topmost one is returned and count is how many selected headers name a line: rows 3
// and 4 plus one blank label give row 3 with count 2. Without a selection, the touched header
// counts as one line. Null is returned when the chosen header names no line.
VoPanelHeaderLabelElement* VoTableCanpusPanelX::TouchedHeader(bool* columns, int* count) {
  VoPanelControlElement* touched = area->GetMouseOnElement();
  if (IsColumnTitle(touched)) {
    *columns = true;
  } else if (IsRowLabel(touched)) {
    *columns = false;
  } else {
    return nullptr;
  }
  VoPanelControlWrapList* selected = *columns ? area->GetResizeColumnFixList() : area->GetResizeRowFixList();
  if (selected->GetCount() > 0) {
    VoPanelControlWrapElement* first =
        *columns ? selected->GetControlWrapElementMostLeft() : selected->GetControlWrapElementMostTop();
    // Selected blanks past the last line add no line to the count.
    *count = 0;
    VoForEachWrapped(selected, [&](VoPanelControlElement* e) { *count += StandsForLine(e) ? 1 : 0; });
    VoPanelControlElement* header = first->GetVoPanelControlElement();
    return StandsForLine(header) ? static_cast<VoPanelHeaderLabelElement*>(header) : nullptr;
  }
  *count = 1;
  return StandsForLine(touched) ? static_cast<VoPanelHeaderLabelElement*>(touched) : nullptr;
}

// Rebuilds the edit list and reads the whole table from the document. It runs after line changes,
// pastes and failed pastes, so the window shows what the document holds.
void VoTableCanpusPanelX::ReloadAfterLines() {
  InitEditList();
  YomikomiTableDb();
  // OnSize lays out, lays the merges and outlines over the new layout and draws the area.
  if (hWnd) OnSize(hWnd, 1, 1);
  if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
}

// Insert, delete and paste each make one step. Copy only fills the copy list for the axis and
// makes no step.
void VoTableCanpusPanelX::LinesCommand(int id) {
  bool columns = false;
  int count = 0;
  VoPanelHeaderLabelElement* header = TouchedHeader(&columns, &count);
  if (!header) return;
  LoadingPopup loading(sheetApplication);
  switch (id) {
    case vo_cmd::kSheetInsertLines:
    case vo_cmd::kSheetDeleteLines: {
      if (hWnd) SetFocus(hWnd);
      bool insert = id == vo_cmd::kSheetInsertLines;
      RecordStep(insert ? "挿入" : "削除", [&]() {
        // Success is read from the shared SQL return, which is reset first so that an earlier
        // error cannot fail this step.
        GetMMSqlElm()->SetSqlRet(SQLITE_OK);
        if (insert) {
          columns ? InsertColumnDb(header, count) : InsertRowDb(header, count);
        } else {
          columns ? DeleteColumnDb(header, count) : DeleteRowDb(header, count);
        }
        return GetMMSqlElm()->GetSqlRet() == SQLITE_OK;
      });
      // The cell the bar named may be gone or hold another line's text: it names A1 again.
      VoTableToolHeader* bar = dynamic_cast<VoTableToolHeader*>(toolHeader);
      if (!insert && bar) {
        bar->NameFirstCell();
        RecyncToolCell(bar->GetCellEd(), bar->GetRowS(), bar->GetColumnS());
      }
      // The reload runs whether or not the step was recorded, so after a rollback the sheet shows
      // the document as it was before.
      ReloadAfterLines();
      return;
    }
    case vo_cmd::kSheetCopyLines: {
      // Copying writes nothing: it stores, in selection order, the numbers of the selected headers
      // that name a line.
      VoIntListX* list = columns ? copyColumnList : copyRowList;
      VoPanelControlWrapList* selected = columns ? area->GetResizeColumnFixList() : area->GetResizeRowFixList();
      std::vector<int> numbers;
      VoForEachWrapped(selected, [&](VoPanelControlElement* e) {
        if (!StandsForLine(e)) return;
        numbers.push_back(columns ? ColumnOf(static_cast<VoPanelHeaderLabelElement*>(e))
                                  : RowOf(static_cast<VoPanelHeaderLabelElement*>(e)));
      });
      // When no selected header names a line, the header TouchedHeader returned is copied alone.
      if (numbers.empty()) numbers.push_back(columns ? ColumnOf(header) : RowOf(header));
      SetNumbers(list, numbers);
      return;
    }
    case vo_cmd::kSheetPasteLines: {
      VoIntListX* list = columns ? copyColumnList : copyRowList;
      // The whole copy list is pasted before the header; the count from TouchedHeader plays no
      // part. An empty list writes nothing.
      int copied = list->GetCount();
      RecordStep("貼り付け", [&]() {
        if (copied == 0) return true;
        GetMMSqlElm()->SetSqlRet(SQLITE_OK);
        columns ? CopyPasteColumnDb(header, copied) : CopyPasteRowDb(header, copied);
        return GetMMSqlElm()->GetSqlRet() == SQLITE_OK;
      });
      ReloadAfterLines();
      return;
    }
    default: {
      return;
    }
  }
}

// The number is clamped, then each row label in turn gets it and the next ones. With maxRow 100,
// first 98 and five labels, they read 98, 99, 100, blank, blank. A first of 0 starts at 1.
void VoTableCanpusPanelX::ScrollRows(int first) {
  // The first row shown is never past the last row, whoever asks for the scroll.
  int n = first < 1 ? 1 : first > maxRow ? maxRow : first;
  VoForEachWrapped(GetColumnHeaderWrapList(), [&](VoPanelControlElement* label) {
    char number[16] = "";
    // Labels past the last row show nothing and stand for no row.
    if (n <= maxRow) snprintf(number, sizeof(number), "%d", n);
    ++n;
    label->SetCaption(number);
  });
  InitEditList();
  // Only the stored visible bounds are read again, not the whole table.
  YomikomiTableDb(firstTitle, lastTitle, firstLabel, lastLabel);
  if (hWnd) OnSize(hWnd, 1, 1);
}

// Column titles are clamped and filled like the row labels, with letters from
// GetColumnAlphabetToCount, and titles past maxColumn are left blank.
void VoTableCanpusPanelX::ScrollColumns(int first) {
  int n = first < 1 ? 1 : first > maxColumn ? maxColumn : first;
  VoForEachWrapped(GetRowHeaderWrapList(), [&](VoPanelControlElement* title) {
    char letters[8] = "";
    // Titles past the last column show nothing and stand for no column.
    if (n <= maxColumn) GetColumnAlphabetToCount(n, letters);
    ++n;
    title->SetCaption(letters);
  });
  // Names are matched to titles in list order. A title advances only when its caption equals the
  // current name's caption, so a name whose caption no title shows is skipped and the titles after
  // it can still be matched.
  if (secondNameList->GetCount() > 0) {
    VoPanelControlWrapElement* title = GetRowHeaderWrapList()->GetFirstElement();
    for (VoListXElement* e = secondNameList->GetFirstElement(); e && title; e = e->GetNextElement()) {
      SecondNameElement* name = static_cast<SecondNameElement*>(e);
      VoPanelRowHeaderSecondNameLabelElement* second =
          dynamic_cast<VoPanelRowHeaderSecondNameLabelElement*>(title->GetVoPanelControlElement());
      // The comparison uses the caption just set above, so the second names follow the scrolled
      // columns.
      if (strcmp(title->GetVoPanelControlElement()->GetCaption(), name->GetCaption()) == 0) {
        if (second) second->SetSecondName(name->GetSecondName());
        title = static_cast<VoPanelControlWrapElement*>(title->GetNextElement());
      }
    }
  }
  InitEditList();
  YomikomiTableDb(firstTitle, lastTitle, firstLabel, lastLabel);
  if (hWnd) OnSize(hWnd, 1, 1);
}
