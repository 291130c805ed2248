// The real dunmorrow.exe for tests: started beside the test program as a process, found by its
// window class and title, answered through its message boxes and read back from its folder
// under the user's application-data folder.
#pragma once
#include "base/VoCompat.h"
#include <shlobj.h>
#include <tlhelp32.h>

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "MessagePump.h"
#include "ScopedEnv.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "net/VoPipeClient.h"

namespace collector_test {
using program_rig::BesideTest;
using program_rig::BoxText;
using program_rig::FindBox;
const char kPipe[] = "\\\\.\\pipe\\dunmorrowPipe";

inline std::string CollectorFolder() { return program_rig::AppDataFolder() + "\\dunmorrow"; }

// The first row's first column of a query on a database file, as Shift-JIS; "<error>" when
// the query failed.
inline std::string QueryOne(const std::string& path, const char* sql) {
  VoSqlElement db;
  if (SQL_Open(const_cast<char*>(path.c_str()), db.GetDb(), SQLITE_OPEN_READONLY) != SQLITE_OK) return "<no database>";
  static char value[65536];
  value[0] = '\0';
  int rc = SQL_execBind(*db.GetDb(), const_cast<char*>(sql), nullptr, 0, SetRowCountCallback, value, nullptr);
  SQL_Close(&db);
  return rc == SQLITE_OK ? std::string(value) : "<error>";
}

// One collector at a time: the tests look it up by class and title and share its pipe.
class CollectorLock : public program_rig::ProgramLock {
 public:
  CollectorLock() : ProgramLock("dunmorrow") {}
};

class CollectorProcess : public program_rig::ProgramProcess {
 public:
  // From the test's own folder, or from a folder of its own (which holds the program and its
  // libraries) when one is named.
  bool Start(const std::string& folder = "") {
    std::string exe = folder.empty() ? BesideTest("dunmorrow.exe") : folder + "\\dunmorrow.exe";
    return StartProgram(exe, "", folder.empty() ? nullptr : folder.c_str());
  }
};

inline bool PipeAnswers() { return SendCommandToPipe(kPipe, "SELECT 1") != "ERROR: Pipe に接続できませんでした"; }

inline HWND FindChildOfClass(HWND parent, const char* cls);

// The collector has finished its start when its pipe answers, its status bar has moved into
// the main panel and its window holds its data, the last of its start's steps.
inline HWND WaitReady(CollectorProcess* p) {
  HWND main = nullptr;
  PumpUntil([&] { return (main = FindWindowA("dunmorrow", "dunmorrow")) != nullptr; }, 20000);
  PumpUntil([] { return PipeAnswers(); }, 20000);
  PumpUntil(
      [&] {
        HWND bar = main ? FindChildOfClass(main, "vooperatestatusbar") : nullptr;
        char cls[64] = "";
        if (bar) GetClassNameA(GetParent(bar), cls, sizeof(cls));
        return strcmp(cls, "mainpanel") == 0;
      },
      20000);
  // The window's data is set last, after the tray icon (which waits on the desktop's process):
  // until then the window ignores its sizes, and a case that moved it would race its start.
  PumpUntil([&] { return main != nullptr && GetWindowLongPtrA(main, 0) != 0; }, 20000);
  DWORD pid = 0;
  if (main) GetWindowThreadProcessId(main, &pid);
  return pid == p->Id() ? main : nullptr;
}

// The first child window of a class inside parent (any depth).
inline HWND FindChildOfClass(HWND parent, const char* cls) {
  struct Find {
    const char* cls;
    HWND found;
  } f = {cls, nullptr};
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Find*>(lp);
        char name[64] = "";
        GetClassNameA(hwnd, name, sizeof(name));
        if (strcmp(name, f->cls) == 0) {
          f->found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&f));
  return f.found;
}

// Processes of this program name now running.
inline int RunningCopies(const char* exe) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  int count = 0;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (_stricmp(entry.szExeFile, exe) == 0) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

inline void WriteFileText(const std::string& path, const std::string& text) { program_rig::WriteWholeFile(path, text); }

// The file's text; empty when it does not open.
inline std::string ReadFileText(const std::string& path) {
  std::string text;
  program_rig::ReadWholeFile(path, &text);
  return text;
}

inline bool FileThere(const std::string& path) { return program_rig::FileExists(path); }

// The market days the collector imports at its start ("marketday\marketday_jpn.csv"): every day
// from 60 days back to 5 days ahead, so that the stand-ins' made-up recent prices are stored.
inline void WriteMarketDays() {
  std::string folder = CollectorFolder() + "\\marketday";
  CreateDirectoryA(CollectorFolder().c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string text;
  time_t now = time(nullptr);
  for (int d = -60; d <= 5; ++d) {
    time_t t = now + (time_t)d * 86400;
    struct tm* local = localtime(&t);
    char day[16];
    strftime(day, sizeof(day), "%Y-%m-%d", local);
    text += std::string(day) + "\r\n";
  }
  WriteFileText(folder + "\\marketday_jpn.csv", text);
}

// The collector's code list "others\yahoocode.csv" with codes first..first+count-1 of the Tokyo
// market (symbols "<code>.T"), read at its next start; the settings' code-list switch is on
// by default, so this is the list it uses.
inline void WriteCodeList(int first, int count) {
  std::string folder = CollectorFolder();
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "\\others").c_str(), nullptr);
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::string code = std::to_string(first + i);
    // The file is UTF-8: the market "東証プライム" in its UTF-8 bytes.
    text += code + ",name" + code +
            ",sector,\xe6\x9d\xb1\xe8\xa8\xbc\xe3\x83\x97\xe3\x83\xa9\xe3\x82\xa4\xe3\x83\xa0," + code + ".T\r\n";
  }
  WriteFileText(folder + "\\others\\yahoocode.csv", text);
  WriteMarketDays();
}

// The text of the collector's log pane (its EDIT window).
inline std::string LogPaneText(HWND main) {
  HWND pane = FindChildOfClass(main, "LogPanel");
  HWND edit = pane ? FindChildOfClass(pane, "Edit") : nullptr;
  if (!edit) return std::string();
  static char text[65536 + 16];
  text[0] = '\0';
  SendMessageTimeoutA(edit, WM_GETTEXT, sizeof(text), (LPARAM)text, SMTO_ABORTIFHUNG, 5000, nullptr);
  return text;
}
}  // namespace collector_test

namespace collector_test {
// The first child window inside parent (any depth) whose text is this.
inline HWND FindChildByText(HWND parent, const char* text) {
  struct Find {
    const char* text;
    HWND found;
  } f = {text, nullptr};
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Find*>(lp);
        char name[256] = "";
        GetWindowTextA(hwnd, name, sizeof(name));
        if (strcmp(name, f->text) == 0) {
          f->found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&f));
  return f.found;
}

// The collector's "settei.db", made with its folder when missing; null when it cannot be opened.
inline sqlite3* OpenSettingsDb() {
  std::string path = CollectorFolder() + "\\settei.db";
  CreateDirectoryA(CollectorFolder().c_str(), nullptr);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// Settings rows of "settei.db" ("koumokutb"), written before the collector starts.
inline bool WriteSettings(const std::vector<std::pair<std::string, std::string>>& rows) {
  CreateDirectoryA(CollectorFolder().c_str(), nullptr);
  return program_rig::WriteSetteiRows(CollectorFolder() + "\\settei.db", rows);
}

// The main window's rectangle saved in "settei.db" ("aplirect", row 1), as a close leaves it,
// for the next start.
inline bool WriteSavedWindowRect(const RECT& r) {
  sqlite3* db = OpenSettingsDb();
  if (!db) return false;
  bool ok = sqlite3_exec(db,
                         "CREATE TABLE IF NOT EXISTS 'aplirect' (id integer,left INTEGER,top INTEGER,right INTEGER,"
                         "bottom INTEGER); DELETE FROM aplirect;",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO aplirect (id, left, top, right, bottom) VALUES (1, ?, ?, ?, ?);", -1,
                                &st, nullptr) == SQLITE_OK;
  if (st) {
    sqlite3_bind_int(st, 1, (int)r.left);
    sqlite3_bind_int(st, 2, (int)r.top);
    sqlite3_bind_int(st, 3, (int)r.right);
    sqlite3_bind_int(st, 4, (int)r.bottom);
    ok = ok && sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return ok;
}

// A fresh price database and log for the next start: what earlier tests stored goes.
inline void ForgetPricesAndLog() {
  std::string folder = CollectorFolder();
  DeleteFileA((folder + "\\data\\kabukadb\\kabuka.db").c_str());
  DeleteFileA((folder + "\\data\\kabukadb\\updating.txt").c_str());
  DeleteFileA((folder + "\\log\\log.vofc").c_str());
}

inline std::string KabukaPath() { return CollectorFolder() + "\\data\\kabukadb\\kabuka.db"; }
inline std::string BusyMarkerPath() { return CollectorFolder() + "\\data\\kabukadb\\updating.txt"; }
inline std::string LogDbPath() { return CollectorFolder() + "\\log\\log.vofc"; }
}  // namespace collector_test
