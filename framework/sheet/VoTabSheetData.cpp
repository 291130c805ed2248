// The tab database "sheetdata.dbsd": resetting it to the one tab "Sheet1", reading it, and the
// tab pages' rewrite of the whole tab list. Names are Shift-JIS here and UTF-8 in the file
// (the SQL layer converts); values always go in as bound parameters.
#include "base/VoCompat.h"
#include "sheet/VoTabBottomCanpusPanel.h"

#include "text/VoColorText.h"

namespace {
// Dropping both tables is what makes a reset with a nonzero drop start empty; without it the IF
// NOT EXISTS creates keep any rows already in the file.
char kDropSheets[] = "DROP TABLE IF EXISTS 'sheetdata';";
char kCreateSheets[] =
    "CREATE TABLE IF NOT EXISTS 'sheetdata' (id INTEGER PRIMARY KEY AUTOINCREMENT,sheet_id INTEGER,sheet_name "
    "TEXT,sheet_fcolor TEXT,sheet_color TEXT,sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 "
    "TEXT,sonota7 TEXT,sonota8 TEXT)";
char kDropItems[] = "DROP TABLE IF EXISTS 'koumokutable';";
char kCreateItems[] = "CREATE TABLE IF NOT EXISTS 'koumokutable' (koumoku TEXT PRIMARY KEY,value TEXT,sonota1 TEXT)";
char kInsertSheet[] = "INSERT INTO 'sheetdata' (sheet_id,sheet_name,sheet_fcolor,sheet_color) values (?,?,?,?);";
// The only key this statement can conflict on is id, which it never binds, so each row gets a new
// autoincrement id just as an insert would.
char kReplaceSheet[] = "REPLACE INTO 'sheetdata' (sheet_id,sheet_name,sheet_fcolor,sheet_color) values (?,?,?,?);";
char kInsertItem[] = "INSERT INTO 'koumokutable' (koumoku,value) values (?,?);";
// Ordering by the autoincrement id returns the rows in the order they were written, which the
// rewrite makes the strip's display order.
char kSelectSheets[] = "SELECT * FROM sheetdata order by id;";
char kSelectItems[] = "SELECT * FROM koumokutable;";

// Fills the same four columns, in the same order, that the sheetdata insert and replace statements
// name.
void AddSheetRow(SQLList* rows, int id, const char* name, const char* text, const char* back) {
  SQLListRow* row = rows->CreateElm();
  row->CreateElm((char*)"sheet_id", kSqlTypeInt)->SetValue(id);
  row->CreateElm((char*)"sheet_name", kSqlTypeText)->SetText((char*)name);
  row->CreateElm((char*)"sheet_fcolor", kSqlTypeText)->SetText((char*)text);
  row->CreateElm((char*)"sheet_color", kSqlTypeText)->SetText((char*)back);
}

// Passes no callback and no error-message pointer, so callers see only the SQLite result code.
int Run(VoSqlElement* connection, char* sql) { return SQL_exec(*connection->GetDb(), sql, nullptr, nullptr, nullptr); }

// A transaction of the caller's: ExecSqlElm2 then writes inside it and leaves the end to it.
class Transaction {
 public:
  explicit Transaction(VoSqlElement* connection) : connection_(connection) {
    // The transaction counts as begun only when BEGIN succeeded, so the destructor never rolls
    // back work it did not start.
    began_ = Run(connection_, (char*)"BEGIN") == SQLITE_OK;
  }
  ~Transaction() {
    // Any early return before a successful commit undoes everything since BEGIN; SQLite rolls back
    // DROP and CREATE as well, so the old tab table comes back.
    if (began_) Run(connection_, (char*)"ROLLBACK");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool began() const { return began_; }
  // 1 when the work reached the file.
  int Commit() {
    if (!began_) return 0;
    if (Run(connection_, (char*)"COMMIT") != SQLITE_OK) return 0;
    // This is cleared only after COMMIT succeeds, so a failed commit is still rolled back by the
    // destructor.
    began_ = false;
    return 1;
  }

 private:
  VoSqlElement* connection_;  // not owned
  bool began_;
};
}  // namespace

void PrepareInitCreateTabSheetDataDb(VoSqlElement* connection, int drop) {
  if (drop) Run(connection, kDropSheets);
  Run(connection, kCreateSheets);
}

void PrepareInitCreateTabKoumokuTableDb(VoSqlElement* connection, int drop) {
  if (drop) Run(connection, kDropItems);
  Run(connection, kCreateItems);
}

// Resets nothing when the connection is not open. The result of the commit is ignored, so the
// caller cannot tell whether the reset reached the file.
void PrepareInitCreateTabDb(VoSqlElement* connection, int drop) {
  sqlite3* db = *connection->GetDb();
  if (!db) return;
  Transaction reset(connection);
  PrepareInitCreateTabSheetDataDb(connection, drop);
  SQLList sheets;
  // Id 1 with the text colour "0,0,0" and background "238,238,238" is the single starting tab.
  AddSheetRow(&sheets, 1, "Sheet1", "0,0,0", "238,238,238");
  ExecSqlElm2(db, kInsertSheet, &sheets);
  PrepareInitCreateTabKoumokuTableDb(connection, drop);
  SQLList items;
  const char* keys[] = {"movetabid", "selecttabid"};
  for (const char* key : keys) {
    SQLListRow* row = items.CreateElm();
    row->CreateElm((char*)"koumoku", kSqlTypeText)->SetText((char*)key);
    row->CreateElm((char*)"value", kSqlTypeText)->SetText((char*)"1");
  }
  ExecSqlElm2(db, kInsertItem, &items);
  reset.Commit();
}

int InitInsertTabSheetDataDb(VoTabBottomCanpusPanel* strip) {
  SQLList rows;
  VoPanelControlWrapList* tabs = strip->GetTabArea()->GetTabList();
  for (VoPanelControlWrapElement* e = tabs->GetFirstElement(); e;
       e = static_cast<VoPanelControlWrapElement*>(e->GetNextElement())) {
    // Entries of the tab list that are not tabs are skipped, so the count returned can be lower
    // than the list's count.
    VoPanelTabBElement* tab = dynamic_cast<VoPanelTabBElement*>(e->GetVoPanelControlElement());
    if (!tab) continue;
    char text[16], back[16];
    ConvertCRtoTCHAR(tab->GetFontable()->GetFontC()->GetDefCr(), text);
    ConvertCRtoTCHAR(tab->GetBackGroundC()->GetDefCr(), back);
    AddSheetRow(&rows, tab->GetId(), tab->GetCaption(), text, back);
  }
  // An empty strip or a closed connection writes nothing and returns 0.
  if (rows.GetCount() == 0 || !*strip->GetSqlElm()->GetDb()) return 0;
  return ExecSqlElm2(*strip->GetSqlElm()->GetDb(), kReplaceSheet, &rows);
}

int RewriteTabSheetDataDb(VoTabBottomCanpusPanel* strip) {
  VoSqlElement* connection = strip->GetSqlElm();
  if (!*connection->GetDb()) return 0;
  Transaction rewrite(connection);
  if (!rewrite.began()) return 0;
  // If either statement fails, the function returns 0 and the transaction's destructor restores
  // the old table.
  if (Run(connection, kDropSheets) != SQLITE_OK || Run(connection, kCreateSheets) != SQLITE_OK) return 0;
  // Every tab must be written, or none: the old list stays when one row fails.
  if (InitInsertTabSheetDataDb(strip) != strip->GetTabArea()->GetTabList()->GetCount()) return 0;
  return rewrite.Commit();
}

void SetSheetDataSQLList(char* path, SQLList* sheets, SQLList* items) {
  VoSqlElement reader;
  // When the open fails, the function returns before any columns are declared, so both lists stay
  // untouched.
  if (SQL_Open_ReadOnly(path, reader.GetDb()) != SQLITE_OK) return;
  // The columns are declared before each SELECT so that the callback has names and types to fill
  // the rows with.
  SQLColumnList* columns = sheets->GetColumnList();
  columns->CreateElm((char*)"id", kSqlTypeInt);
  columns->CreateElm((char*)"sheet_id", kSqlTypeInt);
  columns->CreateElm((char*)"sheet_name", kSqlTypeText);
  columns->CreateElm((char*)"sheet_fcolor", kSqlTypeText);
  columns->CreateElm((char*)"sheet_color", kSqlTypeText);
  SQL_exec(*reader.GetDb(), kSelectSheets, SetSqlSQListCallback, sheets, nullptr);
  columns = items->GetColumnList();
  columns->CreateElm((char*)"koumoku", kSqlTypeText);
  columns->CreateElm((char*)"value", kSqlTypeText);
  SQL_exec(*reader.GetDb(), kSelectItems, SetSqlSQListCallback, items, nullptr);
  // Closes the reader's own connection; the strip's read-write connection is never touched here.
  SQL_Close(&reader);
}
