// The import writes through the batch writer inside one savepoint of its own, so a failed
// row takes the whole import back (the writer shows the row's error); the export reads the
// state the sheet shows, step by step of the history, never the tables as they were loaded.
#include "base/VoCompat.h"
#include "app/VoSheetExcel.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "app/VoApliElement.h"
#include "data/automation/VoExcel.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSheetColumns.h"
#include "data/sql/VoSqlAccess.h"
#include "frame/VoStatusBar.h"
#include "input/VoYomikomiPopupX2.h"

namespace {

// The status bar's text, painted at once.
void Status(VoApliElement* application, const char* text) {
  VoStatusBar* bar = application != nullptr ? application->GetVoStatusBar() : nullptr;
  if (bar == nullptr) return;
  bar->SetCaption(const_cast<char*>(text));
  if (bar->GetHWND() != nullptr) {
    InvalidateRect(bar->GetHWND(), nullptr, TRUE);
    UpdateWindow(bar->GetHWND());
  }
}

// The status text and the loading popup for the length of one operation.
class Busy {
 public:
  Busy(VoApliElement* application, const char* text) {
    Status(application, text);
    VoBeginYomikomiUse(popup_ = application != nullptr ? application->GetVoYomikomiPopupX2() : nullptr);
  }
  ~Busy() { VoEndYomikomiUse(popup_); }

 private:
  VoYomikomiPopupX2* popup_ = nullptr;  // not owned
};

// Writes the rows as value rows of the table's twin; false when a row failed (the writer
// showed it).
bool Write(sqlite3* db, VoSheetTableId table, SQLList* rows) {
  int count = rows->GetCount();
  if (count == 0) return true;
  return ExecSqlElm2(db, const_cast<char*>(VoSheetHistoryInsertSql(table, kVoSheetValueRow)), rows, 1) == count;
}

void Empty(SQLList* list) {
  list->Release();
  list->initialize();
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// ---- export ----

// The state at step of a history twin, value rows only, into list.
int ReadState(sqlite3* db, SQLList* list, const char* table, const char* key, const char* set, const char* where,
              const char* order, int step) {
  char sql[1024];
  snprintf(sql, sizeof(sql),
           "SELECT * FROM (SELECT *,MAX(updnum) FROM history_%s where updnum <= %d group by %s) WHERE %s IS NOT NULL%s "
           "order by %s;",
           table, step, key, set, where, order);
  return SQL_exec(db, sql, SetSqlSQListCallback, list, nullptr);
}

}  // namespace

int VoSheetImportExcel(FileOperater2* document, VoApliElement* application, int rows, int columns, const char* path,
                       const char* sheet) {
  if (document == nullptr || sheet == nullptr || sheet[0] == '\0' || path == nullptr) return 0;
  sqlite3* db = *document->GetMMSqlElm()->GetDb();
  if (db == nullptr) return 0;
  Busy busy(application, "インポートの準備中");
  VoExcel* excel = new VoExcel();
  std::string file = path;
  excel->SetFilePath(&file[0]);
  if (!excel->OpenFile()) {
    delete excel;
    return 0;
  }
  // The step is opened inside the savepoint: the redo tail it drops comes back with the
  // rollback of a failed import, and the step numbers with it.
  const int before = document->GetUpdCnt();
  const int highest = document->GetMaxUpdCnt();
  bool ok = Exec(db, "SAVEPOINT sheet_import;") == SQLITE_OK;
  bool saved = ok;
  if (ok) document->AddUpdCnt();
  int step = document->GetUpdCnt();
  std::string name = sheet;
  ok = ok && excel->SelectSheet(&name[0]) != 0;
  SQLList cells, references, merges, sizes, page;
  char text[64];
  for (int c = 1; ok && c <= columns; ++c) {
    Empty(&cells);
    Empty(&references);
    Empty(&merges);
    for (int r = 1; ok && r <= rows; ++r) {
      ok = excel->SelectCell(c, r) && excel->SetCellStr(&cells, &references, &merges, c, r, step);
      snprintf(text, sizeof(text), "%d列目 %d行読込", c, r);
      Status(application, text);
    }
    ok = ok && Write(db, kVoSheetCellTable, &cells) && Write(db, kVoSheetReferenceTable, &references) &&
         Write(db, kVoSheetMergeTable, &merges);
  }
  for (int c = 1; ok && c <= columns; ++c) {
    ok = excel->SelectCell(c, 1) && excel->SetColumnWidth(&sizes, c, step);
    snprintf(text, sizeof(text), "%d列 幅設定", c);
    Status(application, text);
  }
  ok = ok && Write(db, kVoSheetWidthTable, &sizes);
  Empty(&sizes);
  for (int r = 1; ok && r <= rows; ++r) {
    ok = excel->SelectCell(1, r) && excel->SetRowHeight(&sizes, r, step);
    snprintf(text, sizeof(text), "%d行 幅設定", r);
    Status(application, text);
  }
  ok = ok && Write(db, kVoSheetHeightTable, &sizes);
  ok = ok && excel->SetPageSetup(&page, step) && Write(db, kVoSheetItemTable, &page);
  Status(application, "ページの設定");
  if (saved) {
    if (ok) {
      ok = Exec(db, "RELEASE sheet_import;") == SQLITE_OK;
    }
    if (!ok) {
      // A part of a workbook is no import: the step keeps nothing of it.
      Exec(db, "ROLLBACK TO sheet_import;");
      Exec(db, "RELEASE sheet_import;");
      document->RestoreUpdCnt(before, highest);
    }
  }
  if (ok) Status(application, "インポート完了");
  excel->CloseFile(1);
  delete excel;
  return ok ? 1 : 0;
}

int VoSheetWriteExcel(FileOperater2* document, VoExcel* excel) {
  if (document == nullptr || excel == nullptr) return 0;
  sqlite3* db = *document->GetMMSqlElm()->GetDb();
  if (db == nullptr) return 0;
  int step = document->GetUpdCnt();
  bool ok = true;

  SQLList cells;
  VoSheetDeclareColumns(&cells, kVoSheetCellTable, kVoSheetStepColumns);
  ReadState(db, &cells, "tabledatatable", "rowcolumn", "caption", "", "column,row", step);
  for (SQLListRow* r = static_cast<SQLListRow*>(cells.GetFirstElement()); r != nullptr;
       r = static_cast<SQLListRow*>(r->GetNextElement()))
    ok = excel->ConvertCellToTableData(r) && ok;

  SQLList widths;
  VoSheetDeclareColumns(&widths, kVoSheetWidthTable, kVoSheetStepColumns);
  ReadState(db, &widths, "tablecolwidthtable", "column", "width", "", "column", step);
  for (SQLListRow* r = static_cast<SQLListRow*>(widths.GetFirstElement()); r != nullptr;
       r = static_cast<SQLListRow*>(r->GetNextElement()))
    ok = excel->ConvertCellToTableDataColumnWidth(r) && ok;

  SQLList heights;
  VoSheetDeclareColumns(&heights, kVoSheetHeightTable, kVoSheetStepColumns);
  ReadState(db, &heights, "tablerowheighttable", "row", "height", "", "row", step);
  for (SQLListRow* r = static_cast<SQLListRow*>(heights.GetFirstElement()); r != nullptr;
       r = static_cast<SQLListRow*>(r->GetNextElement()))
    ok = excel->ConvertCellToTableDataRowHeight(r) && ok;

  SQLList merges;
  VoSheetDeclareColumns(&merges, kVoSheetMergeTable, kVoSheetStepColumns);
  ReadState(db, &merges, "tableconnecttable", "rowcolumn", "rb_rowcolumn", "", "column,row", step);
  for (SQLListRow* r = static_cast<SQLListRow*>(merges.GetFirstElement()); r != nullptr;
       r = static_cast<SQLListRow*>(r->GetNextElement())) {
    ok = excel->ConvertCellToTableDataConnect(r) && ok;
    SQLListElement* row = r->GetKeyElement(const_cast<char*>("row"));
    SQLListElement* column = r->GetKeyElement(const_cast<char*>("column"));
    if (row == nullptr || column == nullptr) continue;
    // The top-left cell's borders frame the whole merged range.
    SQLList corner;
    VoSheetDeclareColumns(&corner, kVoSheetCellTable, kVoSheetStepColumns);
    char where[64];
    snprintf(where, sizeof(where), " and column = %d and row = %d", column->GetValue(), row->GetValue());
    ReadState(db, &corner, "tabledatatable", "rowcolumn", "caption", where, "column,row", step);
    SQLListRow* topLeft = static_cast<SQLListRow*>(corner.GetFirstElement());
    if (topLeft != nullptr) ok = excel->ConvertCellToTableDataBorderMyRange(topLeft) && ok;
  }
  return ok ? 1 : 0;
}

int VoSheetExportExcel(FileOperater2* document, VoApliElement* application) {
  if (document == nullptr) return 0;
  Busy busy(application, "エクスポートの準備中");
  VoExcel* excel = new VoExcel();
  int ok = 0;
  if (excel->AddBook() && excel->SelectSheet(1)) {
    ok = VoSheetWriteExcel(document, excel);
    Status(application, "ページの設定");
    Status(application, "エクスポート完了");
  }
  // The workbook stays open, unsaved, in the visible application.
  delete excel;
  return ok;
}
