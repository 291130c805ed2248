// The master-maintenance table over a real SQLite master file: the test plays the owner that
// loads the stored rows (plus one new row) into the table, marks rows through the row menu,
// and writes the deletions and changes back in one transaction. The marks' texts, colours and
// locks, the flags, the bound header name and the single delivery of each command are checked.
#include "base/VoCompat.h"
#include "table/MasterMenteTable.h"
#include "MenuProbe.h"
#include "TableRig.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace MasterMenteTable_test {

using namespace table_rig;

namespace {

// The code is the primary key, so each stored code appears once and each DELETE or UPDATE in
// WriteBack touches at most one row.
const char kSchema[] = "CREATE TABLE master (code TEXT PRIMARY KEY, name TEXT)";

// A failed statement fails the test and prints the SQL. The ASSERT only leaves this helper, so the
// caller carries on.
void Exec(sqlite3* db, const char* sql) {
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)) << sql;
}

// Reads the stored rows back as "code=name" in code order, e.g. "1002=弐", so the whole table
// compares as one vector. A file that cannot be opened gives an empty list.
std::vector<std::string> StoredCodes(const std::string& file) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return out;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT code, name FROM master ORDER BY code", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    out.push_back(std::string((const char*)sqlite3_column_text(st, 0)) + "=" + (const char*)sqlite3_column_text(st, 1));
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// The owner: a table on a parent window, loaded from the file.
struct MasterRig {
  // parent is declared before table, so its window already exists when the table is shown on it
  // here. The table gets its windows before Load fills it.
  explicit MasterRig(const std::string& file) : file(file), table(T(""), 0, 0, 400, 300) {
    table.Show(parent.hwnd(), 90);
    table.Move(0, 0, 400, 300, TRUE);
    Load();
  }
  // The window is destroyed only if it still exists, so a test that destroyed it earlier causes no
  // second destroy.
  ~MasterRig() {
    if (IsWindow(table.GetHWND())) DestroyWindow(table.GetHWND());
  }
  // Keeps three lists in step: data row n, row header n and MM element n all carry the same code.
  // With the four seeded rows, the unsaved "9999" row becomes row 5.
  void Load() {
    VoTableXDataList* rows = table.GetDataList();
    RowHeaderList* headers = table.GetRowHeaderList();
    // Each list is released and reinitialised before refilling, so calling Load again does not
    // append duplicates.
    rows->Release();
    rows->initialize();
    headers->Release();
    headers->initialize();
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &db));
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "SELECT code, name FROM master ORDER BY code", -1, &st, nullptr));
    while (sqlite3_step(st) == SQLITE_ROW)
      AddRow((const char*)sqlite3_column_text(st, 0), (const char*)sqlite3_column_text(st, 1), 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    // The new row gets stored flag 0. RowsNotStoredOrBelowTheRecordsGetNoMenu shows that such a
    // row opens no menu.
    AddRow("9999", "新規", 0);
    table.UpdateControl();
  }
  // Column index 0 holds the code and index 1 the name. The test reaches them as columns 1 and 2,
  // e.g. Str(table, 3, 2) reads "三".
  void AddRow(const char* code, const char* name, int stored) {
    VoTableXDataRow* row = table.GetDataList()->CreateRowElm();
    row->CreateStrElm(0, T(code), 0x8024, 0);
    row->CreateStrElm(1, T(name), 0x8024, 0);
    table.GetRowHeaderList()->CreateRowHeaderElm(T(code));
    table.GetMMRowList()->CreateRowElm(T(code), stored);
  }
  // Deletions and changed names, in one transaction.
  void WriteBack() {
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &db));
    Exec(db, "BEGIN");
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM master WHERE code = ?", -1, &del, nullptr);
    sqlite3_prepare_v2(db, "UPDATE master SET name = ? WHERE code = ?", -1, &upd, nullptr);
    // n counts rows from 1 in the same order as the MM list, so Str(table, n, 2) is the name cell
    // of the record being written.
    int n = 1;
    for (MMRowElm* r = table.GetMMRowList()->GetFirstElement(); r; r = r->GetNextElement(), ++n) {
      // Deleted is tested first, so a record carrying both flags is deleted and not updated.
      if (r->GetDeleted()) {
        // SQLITE_TRANSIENT makes SQLite copy the text at bind time, so the bound buffer need not
        // outlive the step.
        sqlite3_bind_text(del, 1, r->GetStr(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(SQLITE_DONE, sqlite3_step(del));
        // Reset lets the one prepared statement run again for the next marked record.
        sqlite3_reset(del);
      } else if (r->GetUpdate()) {
        sqlite3_bind_text(upd, 1, Str(table, n, 2)->GetStr(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upd, 2, r->GetStr(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(SQLITE_DONE, sqlite3_step(upd));
        sqlite3_reset(upd);
      }
    }
    sqlite3_finalize(del);
    sqlite3_finalize(upd);
    Exec(db, "COMMIT");
    sqlite3_close(db);
  }
  // Right click on the row header's row n and the menu's item (1 修正, 2 削除; 0 closes it).
  MenuSeen RightClickRow(int n, int choose) {
    HWND header = table.GetRowHeader()->GetHWND();
    return ReadMenuWhile([&] { SendMessageA(header, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, (n - 1) * 25 + 12)); },
                         choose);
  }
  std::string file;
  RecordingWindow parent{40, 40, 440, 340};
  MasterMenteTable table;
};

// Each test gets a fresh file in its own temp dir with codes 1001 to 1004. Loaded with the new
// row, that gives five table rows.
struct MasterMente : testing::Test {
  void SetUp() override {
    file = dir.File("master.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &db));
    Exec(db, kSchema);
    Exec(db, "INSERT INTO master VALUES ('1001','一'),('1002','二'),('1003','三'),('1004','四')");
    sqlite3_close(db);
  }
  ScopedTempDir dir{"mastermente"};
  std::string file;
};

TEST_F(MasterMente, DeleteThenModifyMarksTheRowAndTheWriteBackFollows) {
  MasterRig rig(file);
  MasterMenteTable& table = rig.table;
  MenuSeen menu = rig.RightClickRow(3, 2);
  ASSERT_TRUE(menu.opened);
  // Item 255 is 修正 and item 256 is 削除, and both are enabled.
  EXPECT_EQ((std::vector<MenuItemSeen>{{255, "修正", false}, {256, "削除", false}}), menu.items);
  // The pump lets the chosen item's command reach the table and the parent before the marks are
  // read.
  PumpMessages(50);
  RowHeaderElement* header = (RowHeaderElement*)table.GetRowHeaderList()->GetIndexElement(3);
  EXPECT_STREQ("1003 削除", header->GetStr());
  EXPECT_EQ(RGB(255, 0, 0), header->GetDefFColor());
  MMRowElm* record = table.GetMMRowList()->GetIndexElement(3);
  EXPECT_EQ(record, table.GetSelectRow());
  EXPECT_EQ(1, record->GetDeleted());
  EXPECT_EQ(0, record->GetUpdate());
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(1, table.GetDataList()->GetCell(3, c)->GetLocked());
    EXPECT_EQ(RGB(255, 0, 0), table.GetDataList()->GetCell(3, c)->GetDefFColor());
  }
  // Choosing 削除 must deliver command 256 to the parent exactly once.
  EXPECT_EQ(1, rig.parent.CountCommands(256)) << rig.parent.Dump();

  // Typing into the locked row changes nothing.
  HWND area = table.GetData()->GetHWND();
  // Selecting row 3, column 2 aims the typed 'x' at the locked name cell.
  table.GetData()->SetSelectRow(3);
  table.GetData()->SetSelectColumn(2);
  SetFocus(area);
  SendMessageA(area, WM_CHAR, 'x', 1);
  SetFocus(area);
  EXPECT_STREQ("三", Str(table, 3, 2)->GetStr());

  // Row 2 changed by the user, then marked for change; row 3 deleted.
  rig.RightClickRow(2, 1);
  PumpMessages(50);
  Str(table, 2, 2)->SetStr(T("弐"));
  EXPECT_STREQ("1002 修正", ((RowHeaderElement*)table.GetRowHeaderList()->GetIndexElement(2))->GetStr());
  EXPECT_EQ(RGB(0, 0, 255), table.GetDataList()->GetCell(2, 2)->GetDefFColor());
  EXPECT_EQ(1, table.GetMMRowList()->GetIndexElement(2)->GetUpdate());
  EXPECT_EQ(1, rig.parent.CountCommands(255));
  // Row 3 carries the delete flag and row 2 the update flag, so the commit removes 1003 and
  // renames 1002.
  rig.WriteBack();
  EXPECT_EQ((std::vector<std::string>{"1001=一", "1002=弐", "1004=四"}), StoredCodes(file));

  // "修正" after "削除" unlocks the row again and swaps the flags.
  rig.RightClickRow(3, 1);
  PumpMessages(50);
  EXPECT_STREQ("1003 修正", header->GetStr());
  EXPECT_EQ(RGB(0, 0, 255), header->GetDefFColor());
  EXPECT_EQ(0, table.GetDataList()->GetCell(3, 2)->GetLocked());
  EXPECT_EQ(0, record->GetDeleted());
  EXPECT_EQ(1, record->GetUpdate());
}

TEST_F(MasterMente, RowsNotStoredOrBelowTheRecordsGetNoMenu) {
  MasterRig rig(file);
  // Row 5 is the unsaved "9999" row, and row 9 lies below all five rows.
  EXPECT_FALSE(rig.RightClickRow(5, 0).opened) << "the new row is not stored";
  EXPECT_FALSE(rig.RightClickRow(9, 0).opened) << "below the last record";
  EXPECT_TRUE(rig.RightClickRow(1, 0).opened);
}

TEST_F(MasterMente, ALongKeyLeavesRoomForTheSuffixInTheHeaderName) {
  MasterRig rig(file);
  // 255 bytes of double-byte characters and one letter: the cut must fall between characters.
  std::string key = "a";
  while (key.size() + 2 <= 255) key += "漢";
  rig.table.GetMMRowList()->GetIndexElement(1)->SetStr(T(key.c_str()));
  rig.RightClickRow(1, 2);
  PumpMessages(50);
  std::string name = ((RowHeaderElement*)rig.table.GetRowHeaderList()->GetIndexElement(1))->GetStr();
  // The header name fits 63 bytes, and its " 削除" suffix takes 5 bytes.
  EXPECT_LE(name.size(), 63u);
  ASSERT_GE(name.size(), 5u);
  EXPECT_EQ(" 削除", name.substr(name.size() - 5));
  std::string kept = name.substr(0, name.size() - 5);
  // The kept part is "a" plus whole two-byte characters, so its length minus 1 is even.
  EXPECT_EQ(0u, (kept.size() - 1) % 2) << "a half character before the suffix";
  EXPECT_EQ(key.substr(0, kept.size()), kept);
}

TEST(MasterMenteControl, HoldsATableTheOwnerShows) {
  RecordingWindow parent;
  MasterMenteTableControl holder(T(""), 0, 0, 300, 200);
  holder.Show(parent.hwnd(), 5);
  ASSERT_NE(nullptr, holder.GetTable());
  // The held table has no window until its owner shows it.
  EXPECT_EQ(nullptr, holder.GetTable()->GetHWND());
  // The held table's row header can neither sort nor insert.
  EXPECT_EQ(0, holder.GetTable()->GetRowHeader()->GetSoatable());
  EXPECT_EQ(0, holder.GetTable()->GetRowHeader()->GetInsertable());
  holder.GetTable()->Show(holder.GetHWND(), 1);
  EXPECT_TRUE(IsWindow(holder.GetTable()->GetHWND()));
  DestroyWindow(holder.GetHWND());
}

}  // namespace

}  // namespace MasterMenteTable_test
