// What the settings library's tests share: a real settings database ("settei.db" with the
// settings table and the master-folder row, as the programs create them) in a folder of its
// own that is also the master folder, an application object pointing at both, a status bar
// stand-in whose caption the pages write, and readers of what a save left in the files.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoStatusBar.h"
#include "app/VoApliElement.h"
#include "VoSetteiKaisyaPages.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlTables.h"
#include "window/VoControl.h"
#include "TestPaths.h"
#include "base/VoTextArg.h"
#include <gtest/gtest.h>
#include <string>

namespace settings_rig {

// A control that only keeps its caption: what a page sees of the program's status bar.
class StatusBarStandIn : public VoStatusBar {
 public:
  StatusBarStandIn() : VoStatusBar(VoTextArg(""), 0, 0, 0, 0) {}
  void Show(HWND, int) override {}
  std::string Text() { return GetCaption(); }
};

// A listener control over a window of the test.
class ListenerControl : public VoControl {
 public:
  explicit ListenerControl(HWND hwnd) : VoControl(VoTextArg(""), 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

// The edit of a fiscal-year table row (1 to 200) and column (0 name, 1 number, 2 era, 3 and 4
// first year and month, 5 and 6 last year and month), found where the page makes it: after the
// icon, the title, the header and the six column headers, each row makes its number label,
// then its edits with a "-" label after each year.
inline VoPanelEditElement* NendoRowEdit(VoSetteiKaisyaNendoJyouhou& page, int row, int column) {
  const int kHead = 9;
  const int kPerRow = 10;
  const int kPlace[] = {1, 2, 3, 4, 6, 7, 9};
  int index = kHead + (row - 1) * kPerRow + kPlace[column] + 1;
  return static_cast<VoPanelEditElement*>(page.GetPanelElmList()->GetIndexElement(index));
}

// Runs plain SQL on a database file; true on success.
inline bool RunSql(const std::string& path, const char* sql) {
  VoSqlElement db;
  if (SQL_Open(VoTextArg(path.c_str()), db.GetDb()) != SQLITE_OK) return false;
  int rc = SQL_exec(*db.GetDb(), VoTextArg(sql), nullptr, nullptr, nullptr);
  SQL_Close(&db);
  return rc == SQLITE_OK;
}

// The value stored for key in koumokutb, or "<none>" when there is no row.
inline std::string ReadKoumoku(const std::string& path, const char* key) {
  VoSqlElement db;
  if (SQL_Open(VoTextArg(path.c_str()), db.GetDb(), SQLITE_OPEN_READONLY) != SQLITE_OK) return "<no database>";
  // The callback keeps the last column of the last row, as Shift-JIS.
  static char count[65536];
  static char value[65536];
  count[0] = value[0] = '\0';
  char* params[] = {VoTextArg(key)};
  int rc = SQL_execBind(*db.GetDb(), VoTextArg("SELECT count(*) FROM koumokutb WHERE koumoku = ?"), params, 1,
                        SetRowCountCallback, count, nullptr);
  if (rc == SQLITE_OK) {
    rc = SQL_execBind(*db.GetDb(), VoTextArg("SELECT coalesce(value, '') FROM koumokutb WHERE koumoku = ?"), params, 1,
                      SetRowCountCallback, value, nullptr);
  }
  SQL_Close(&db);
  if (rc != SQLITE_OK) return "<error>";
  return std::string(count) == "0" ? "<none>" : std::string(value);
}

// Row 1 of masterfolder, or "<none>".
inline std::string ReadMasterFolder(const std::string& path) {
  VoSqlElement db;
  if (SQL_Open(VoTextArg(path.c_str()), db.GetDb(), SQLITE_OPEN_READONLY) != SQLITE_OK) return "<no database>";
  char folder[MAX_PATH] = "<none>";
  SqlInitMasterFolder(&db, folder);
  SQL_Close(&db);
  return folder;
}

// A folder with settei.db, which is also the application object's master folder.
class SettingsFiles {
 public:
  SettingsFiles() : dir_("vosettei") {
    db_ = dir_.File("settei.db");
    RunSql(db_, "CREATE TABLE 'koumokutb' (koumoku TEXT primary key,value TEXT,sonota1 TEXT);");
    RunSql(db_, "CREATE TABLE 'masterfolder' (id integer,path TEXT);");
    RunSql(db_, "INSERT INTO masterfolder (id,path) VALUES (1,'C:\\old');");
    apli.SetSetteiDbFilePath(VoTextArg(db_.c_str()));
    apli.SetMasterFolderPath(VoTextArg(dir_.path().c_str()));
    apli.SetVoStatusBar(&status);
  }
  ~SettingsFiles() { apli.SetVoStatusBar(nullptr); }

  const std::string& db() const { return db_; }
  const std::string& dir() const { return dir_.path(); }
  std::string File(const char* name) const { return dir_.File(name); }
  // The settings database moved out of reach: a folder that does not exist.
  void BreakDatabasePath() {
    std::string gone = dir_.File("missing\\settei.db");
    apli.SetSetteiDbFilePath(VoTextArg(gone.c_str()));
  }

  VoApliElement apli;
  StatusBarStandIn status;

 private:
  ScopedTempDir dir_;
  std::string db_;
};

}  // namespace settings_rig
