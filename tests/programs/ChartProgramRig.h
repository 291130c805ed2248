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

#include <string>
#include <vector>

#include "TestPaths.h"
#include "base/VoCodePage.h"
#include <sqlite3.h>

namespace chart_rig {
using program_rig::BesideTest;
using program_rig::BoxText;
using program_rig::FindBox;
using program_rig::WindowsOf;

inline std::string AppData() {
  char appData[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
  return appData;
}

inline std::string DataRoot() { return AppData() + "\\Quillmarket"; }

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline std::string ReadAll(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return "(missing)";
  std::string data;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

inline void WriteAll(const std::string& path, const std::string& data) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  fwrite(data.data(), 1, data.size(), f);
  fclose(f);
}

// A folder and every folder above it that is missing.
inline void MakeFolders(const std::string& path) {
  for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1)) {
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  }
  CreateDirectoryA(path.c_str(), nullptr);
}

// The program's folder: quillmarket.exe and the libraries it loads.
class ProgramFolder {
 public:
  ProgramFolder() : dir_("chartprog") {
    for (const char* f : {"quillmarket.exe", "VoFC.dll", "VoSetting.dll", "sqlite3.dll"}) {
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
class ChartLock {
 public:
  ChartLock() : mutex_(CreateMutexA(nullptr, FALSE, "Quillmarket")) {
    if (mutex_) WaitForSingleObject(mutex_, 120000);
  }
  ~ChartLock() {
    if (!mutex_) return;
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }

 private:
  HANDLE mutex_;  // owned
};

class ChartProcess {
 public:
  bool Start(const std::string& folder, const std::string& arguments = "") {
    std::string exe = folder + "\\quillmarket.exe";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    std::string command = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    return CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi_) !=
           0;
  }
  ~ChartProcess() {
    if (!pi_.hProcess) return;
    if (WaitForSingleObject(pi_.hProcess, 0) != WAIT_OBJECT_0) {
      TerminateProcess(pi_.hProcess, 1);
      WaitForSingleObject(pi_.hProcess, 5000);
    }
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
  bool WaitEnd(DWORD ms) { return WaitForSingleObject(pi_.hProcess, ms) == WAIT_OBJECT_0; }
  DWORD ExitCode() {
    DWORD code = 259;
    GetExitCodeProcess(pi_.hProcess, &code);
    return code;
  }
  DWORD Id() const { return pi_.dwProcessId; }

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
    return main;
  }
  // Closes the window and waits for the process to end; true when it ended with 0.
  bool Close(HWND main, DWORD ms = 30000) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    return WaitEnd(ms) && ExitCode() == 0;
  }

 private:
  PROCESS_INFORMATION pi_ = {};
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
