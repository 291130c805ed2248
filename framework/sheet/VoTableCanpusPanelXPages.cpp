// What the sheet's property pages ask of it: a step of cell rows the drop-down page builds, the
// line page's lines recorded in the step the tool bar opened for them, and the spreadsheet
// pages' import and export. Every change goes into the history, so that undo takes it back and
// saving keeps it.
#include "base/VoCompat.h"
#include "sheet/VoTableCanpusPanelX.h"
#include "base/VoModalOwner.h"

#include <stdio.h>

#include <vector>

#include "app/VoSheetExcel.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoTableCPXArea.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlStatement.h"

namespace {
const char kLinesFailed[] = "その他の線を記録できませんでした。この操作は取り消されました。";

// The history twins besides the cells'; a step of lines has no row in any of them.
const char* const kOtherTwins[] = {"history_tablefontcolortable", "history_tableconnecttable",
                                   "history_tablegazoutable",     "history_tablesuusikirowcoltable",
                                   "history_tablecolwidthtable",  "history_tablerowheighttable",
                                   "history_koumokutable"};

int CountAt(sqlite3* db, const char* sql, int step, int row = 0, int column = 0) {
  VoSqlStatement stmt;
  if (sqlite3_prepare_v2(db, sql, -1, stmt.Out(), nullptr) != SQLITE_OK) return -1;
  sqlite3_bind_int(stmt, 1, step);
  if (row > 0) {
    sqlite3_bind_int(stmt, 2, row);
    sqlite3_bind_int(stmt, 3, column);
  }
  return sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
}

struct Place {
  int row;
  int column;
};

// 1 when step holds a row of each place in the cells' twin and no other row anywhere.
bool StepHoldsOnly(sqlite3* db, int step, const std::vector<Place>& places) {
  for (const char* twin : kOtherTwins) {
    std::string sql = std::string("SELECT COUNT(*) FROM ") + twin + " WHERE updnum = ?1;";
    if (CountAt(db, sql.c_str(), step) != 0) return false;
  }
  int matched = 0;
  for (const Place& p : places) {
    int n = CountAt(db, "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = ?1 AND row = ?2 AND column = ?3;",
                    step, p.row, p.column);
    if (n < 1) return false;
    matched += n;
  }
  return matched == CountAt(db, "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = ?1;", step);
}

bool DeleteAt(sqlite3* db, int step, const std::vector<Place>& places) {
  VoSqlStatement stmt;
  if (sqlite3_prepare_v2(db, "DELETE FROM history_tabledatatable WHERE updnum = ?1 AND row = ?2 AND column = ?3;", -1,
                         stmt.Out(), nullptr) != SQLITE_OK)
    return false;
  for (const Place& p : places) {
    sqlite3_reset(stmt);
    sqlite3_bind_int(stmt, 1, step);
    sqlite3_bind_int(stmt, 2, p.row);
    sqlite3_bind_int(stmt, 3, p.column);
    if (sqlite3_step(stmt) != SQLITE_DONE) return false;
  }
  return true;
}
}  // namespace

bool VoTableCanpusPanelX::RecordCellRows(const char* what, const std::function<void(SQLList* cells)>& build) {
  // The builder changes the cells on screen: a failed step shows what the history holds again.
  return RecordToolStep(what, [&]() {
    SQLList cells;
    build(&cells);
    char statement[kStatementSize];
    InsertElmText(statement);
    return WriteRows(statement, &cells);
  });
}

void VoTableCanpusPanelX::RecordKeisenListInStep() {
  VoTableCPXArea* table = dynamic_cast<VoTableCPXArea*>(area);
  sqlite3* db = GetMMSqlElm() ? *GetMMSqlElm()->GetDb() : nullptr;
  if (!table || !db) return;
  std::vector<VoPanelControlElement*> cells;
  std::vector<Place> places;
  for (VoListXElement* r = table->GetKeisenListList()->GetFirstElement(); r; r = r->GetNextElement()) {
    VoForEachWrapped(static_cast<VoPanelControlWrapList*>(r), [&](VoPanelControlElement* e) {
      VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
      if (!cell || !cell->GetRowLb() || !cell->GetColumnLb()) return;
      cells.push_back(cell);
      places.push_back({RowOf(cell->GetRowLb()), ColumnOf(cell->GetColumnLb())});
    });
  }
  if (cells.empty()) return;
  auto build = [&](SQLList* rows) {
    for (VoPanelControlElement* cell : cells) CreateSQRowElm(rows, cell);
  };
  int step = GetUpdCnt();
  if (step < 1 || !StepHoldsOnly(db, step, places)) {
    RecordCellRows("その他の線", build);
    return;
  }
  // The step stays what it was, a step of these cells, now with their lines.
  bool began = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  bool ok = began && DeleteAt(db, step, places);
  if (ok) {
    SQLList rows;
    build(&rows);
    char statement[kStatementSize];
    InsertElmText(statement);
    ok = WriteRows(statement, &rows);
  }
  if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok) return;
  if (began && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  // The window shows the lines the history does not hold: show the step as it stands.
  RefleshdUpdCnt();
  MessageBoxA(VoModalOwner(hWnd), kLinesFailed, "失敗", MB_OK | MB_ICONERROR);
}
