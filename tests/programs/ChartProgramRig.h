// The real chart program started as a process from a folder of its own: the program and its
// libraries are copied there once per test program, so that a configuration file or a
// leftover "tmp" folder beside the program stays with the test. The data root under the
// user's application data is emptied before and after each start.
#pragma once
#include "base/VoCompat.h"
#include "MessagePump.h"
#include "ProgramWindows.h"
#include <gtest/gtest.h>
#include <shlobj.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ChartDbHolds.h"
#include "SqlQuery.h"
#include "TestPaths.h"
#include "base/VoCodePage.h"
#include <sqlite3.h>

#include <cstdio>

namespace chart_rig {
using program_rig::BesideTest;
using program_rig::BoxText;
using program_rig::FindBox;
using program_rig::WindowsOf;

inline std::string AppData() { return program_rig::AppDataFolder(); }

inline std::string DataRoot() { return AppData() + "\\Quillmarket"; }

using program_rig::FileExists;
inline bool Exists(const std::string& path) { return FileExists(path); }

inline std::string ReadAll(const std::string& path) {
  std::string data;
  return program_rig::ReadWholeFile(path, &data) ? data : "(missing)";
}

inline void WriteAll(const std::string& path, const std::string& data) {
  ASSERT_TRUE(program_rig::WriteWholeFile(path, data)) << path;
}

// A folder and every folder above it that is missing.
inline void MakeFolders(const std::string& path) {
  for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1)) {
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  }
  CreateDirectoryA(path.c_str(), nullptr);
}

// The program's folder: quillmarket.exe and the libraries it loads, or the files named (the
// collector's, say).
class ProgramFolder {
 public:
  explicit ProgramFolder(std::initializer_list<const char*> files = {"quillmarket.exe", "VoFC.dll", "VoSetting.dll",
                                                                     "sqlite3.dll"})
      : dir_("chartprog") {
    for (const char* f : files) {
      ok_ &= CopyFileA(BesideTest(f).c_str(), (dir_.path() + "\\" + f).c_str(), FALSE) != 0;
    }
  }
  bool ok() const { return ok_; }
  const std::string& path() const { return dir_.path(); }
  std::string File(const char* name) const { return dir_.File(name); }

 private:
  ScopedTempDir dir_;
  bool ok_ = true;
};

// One chart program at a time: the tests find it by class and title.
class ChartLock : public program_rig::ProgramLock {
 public:
  ChartLock() : ProgramLock("Quillmarket") {}
};

class ChartProcess : public program_rig::ProgramProcess {
 public:
  // The program in its folder, which is also its working folder.
  bool Start(const std::string& folder, const std::string& arguments = "") {
    return StartProgram(folder + "\\quillmarket.exe", arguments, folder.c_str());
  }

  // The process's main window once it is shown and its first show has run (the splash is
  // hidden then); null when that does not happen in time.
  HWND WaitShown(DWORD ms = 30000) {
    HWND main = nullptr;
    PumpUntil(
        [&] {
          main = FindWindowA("Quillmarket", "Quillmarket");
          if (main == nullptr || !IsWindowVisible(main)) return false;
          DWORD pid = 0;
          GetWindowThreadProcessId(main, &pid);
          return pid == pi_.dwProcessId && GetWindowLongPtrA(main, 0) != 0;
        },
        ms);
    if (main == nullptr || GetWindowLongPtrA(main, 0) == 0) return nullptr;
    // The first show's load posts its own messages; let them run.
    PumpUntil([] { return false; }, 500);
    if (!keepStartBox_ && !Exists(DataRoot() + "\\others\\yahoocode.csv") &&
        !Exists(DataRoot() + "\\lastcodelist.csv")) {
      AnswerNoCodeListBox();
    }
    return main;
  }
  // A start with no code list (the tests run without the data server that would bring one, and
  // no list was taken before) says so in a box once its window shows. WaitShown answers it with
  // OK, as the person would, for the tests that are not about the code list; a test that looks
  // at that box itself keeps it.
  void KeepStartBox() { keepStartBox_ = true; }
  // Started from its folder and shown, its window brought to the front as a person's click on
  // it would, for the real pointer and keys; null when it did not show within a minute.
  HWND StartInFront(const std::string& folder) {
    if (!Start(folder)) return nullptr;
    HWND main = WaitShown(60000);
    if (main == nullptr) return nullptr;
    SetForegroundWindow(main);
    PumpMessages(500);
    return main;
  }
  // Closes the window and waits for the process to end; true when it ended with 0.
  bool Close(HWND main, DWORD ms = 30000) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    return WaitEnd(ms) && ExitCode() == 0;
  }

 private:
  void AnswerNoCodeListBox() {
    HWND box = nullptr;
    const bool shown = PumpUntil(
        [&] {
          box = FindBox(pi_.dwProcessId, "失敗");
          return box != nullptr && IsWindowVisible(box) &&
                 BoxText(box).find("銘柄コードのCSVファイル") != std::string::npos;
        },
        15000);
    if (!shown) return;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    PumpUntil([&] { return !IsWindow(box); }, 5000);
  }

  bool keepStartBox_ = false;
};

// Rows of a query on a database file (columns joined by "|"); "<no database>" or "<error>" as
// the only row when it fails.
inline std::vector<std::string> Query(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  if (!Exists(path) ||
      sqlite3_open_v2(VoSjisToUtf8(path.c_str()).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    if (db) sqlite3_close(db);
    return {"<no database>"};
  }
  std::vector<std::string> rows;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return {"<error>"};
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      if (c) row += "|";
      const unsigned char* text = sqlite3_column_text(statement, c);
      row += text ? VoUtf8ToSjis(reinterpret_cast<const char*>(text)) : "NULL";
    }
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Statements run on a database file at a Shift-JIS path (created when missing); false when it
// does not open or a statement fails.
inline bool Exec(const std::string& path, const char* sql) { return SqlExecFile(VoSjisToUtf8(path.c_str()), sql); }

// A year of weekdays' daily prices up to today for each code of priced, in the program's price
// database, and the code list file with the lines given (Shift-JIS here, written as the UTF-8
// the program reads), so that the priced codes' charts draw and the others' stay empty.
inline void WriteCodes(const std::vector<std::string>& priced, const char* listLines) {
  MakeFolders(DataRoot() + "\\data\\kabukadb");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8((DataRoot() + "\\data\\kabukadb\\kabuka.db").c_str()).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, (std::string(kChartKabukadbSql) + "BEGIN;").c_str(), nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES (?,?,?,?,?,?,?)", -1, &insert, nullptr), SQLITE_OK);
  SYSTEMTIME now;
  GetLocalTime(&now);
  FILETIME today;
  SystemTimeToFileTime(&now, &today);
  const ULONGLONG kDay = 864000000000ULL;
  ULONGLONG t = ((ULONGLONG)today.dwHighDateTime << 32) | today.dwLowDateTime;
  for (const std::string& code : priced) {
    for (int back = 400; back >= 0; --back) {
      ULONGLONG at = t - back * kDay;
      FILETIME f = {(DWORD)at, (DWORD)(at >> 32)};
      SYSTEMTIME d;
      FileTimeToSystemTime(&f, &d);
      if (d.wDayOfWeek == 0 || d.wDayOfWeek == 6) continue;
      const int open = 2500 + (back * 37) % 200, close = 2500 + (back * 53) % 200;
      char date[16];
      snprintf(date, sizeof date, "%04d-%02d-%02d", d.wYear, d.wMonth, d.wDay);
      sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, date, -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 3, open);
      sqlite3_bind_int(insert, 4, (open > close ? open : close) + 20);
      sqlite3_bind_int(insert, 5, (open < close ? open : close) - 20);
      sqlite3_bind_int(insert, 6, close);
      sqlite3_bind_int(insert, 7, 100000 + back * 10);
      EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
      sqlite3_reset(insert);
    }
  }
  sqlite3_finalize(insert);
  EXPECT_EQ(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  MakeFolders(DataRoot() + "\\others");
  WriteAll(DataRoot() + "\\others\\yahoocode.csv", VoSjisToUtf8(listLines));
}

// A folder moved aside for a test and put back after it (the collector's data, which other
// tests of this program use).
class FolderAside {
 public:
  explicit FolderAside(const std::string& path) : path_(path), aside_(path + ".aside") {
    RemoveTree(aside_);
    moved_ = Exists(path_) && MoveFileA(path_.c_str(), aside_.c_str());
  }
  ~FolderAside() {
    RemoveTree(path_);
    if (moved_) MoveFileA(aside_.c_str(), path_.c_str());
  }

 private:
  std::string path_;
  std::string aside_;
  bool moved_ = false;
};

}  // namespace chart_rig
