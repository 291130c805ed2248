// Registration, backup and restore of the price database. Each promise has its hazard named
// where it is kept: a file is one savepoint in a transaction of several files (a kill rolls the
// open transaction back through SQLite's journal, so every file is there whole or not at all);
// a backup is made under a temporary name and renamed only when complete, so an interrupted one
// is never offered for restoring; a restore renames a checked copy over "kabuka.db" in its own
// folder, which replaces the file in one step, so there is never no database.
#include "base/VoCompat.h"
#include "shell/import/KabukaJobs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "base/VoScopeGuard.h"
#include "data/files/VoFolderScan.h"
#include "data/files/VoMakerMark.h"
#include "lists/VoFileListX.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"
#include "workspace/KabukaDb.h"

namespace {

const int kKeepBackups = 8;
const char kDbName[] = "kabuka.db";
// A backup being made; never named like a backup, so never listed or restored.
const char kBackupTempPrefix[] = "~作成中 ";
const char kRestoreTempName[] = "kabuka.db.fukugen";
// The collector attaches the price database for a moment after its update: wait that long.
const int kBusyTimeoutMs = 5000;
const int kRenameTries = 10;
const DWORD kRenameWaitMs = 200;
const int kCancelEveryRows = 4096;
const char kCacheSizeSql[] = "PRAGMA cache_size = -131072";  // 128 MB, the job's own connection only
// A file's savepoint keeps the pages it changes as they were before it, for taking the file
// back: nearly every index page again for each file. In a temporary file that was as much
// writing as the journal the savepoints were meant to spare; in memory it costs a copy.
const char kTempStoreSql[] = "PRAGMA temp_store = MEMORY";
const int kProgressEveryRows = 256;

const char kUpsertSql[] =
    "INSERT INTO kabukadb(code, date, open, high, low, close, volume) VALUES(? , ? , ? , ? , ? , ? , ? ) ON "
    "CONFLICT(code, date) DO UPDATE SET open = excluded.open,high = excluded.high,low = excluded.low,close = "
    "excluded.close,volume = excluded.volume";

std::string Join(const std::string& folder, const std::string& name) {
  char path[MAX_PATH];
  if (!VoJoinPath(path, sizeof(path), folder.c_str(), name.c_str())) return std::string();
  return path;
}

std::string NameOf(const std::string& path) {
  const char* slash = VoSjisFindLastChar(path.c_str(), '\\');
  return slash ? slash + 1 : path;
}

bool FileExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The plain files of a folder (the price-database folder holds no subfolders).
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(h, &found));
  FindClose(h);
  return names;
}

std::string SqliteText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "データベースを開けません"; }

// "ok" from PRAGMA integrity_check and the price table present.
bool CheckPriceDbFile(const std::string& path, std::string* reason) {
  sqlite3* db = nullptr;
  std::string utf8 = VoSjisToUtf8(path.c_str());
  if (sqlite3_open_v2(utf8.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    *reason = "データベースを開けません: " + SqliteText(db);
    sqlite3_close(db);
    return false;
  }
  bool ok = false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    const char* text = (const char*)sqlite3_column_text(st, 0);
    ok = text && strcmp(text, "ok") == 0;
    if (!ok) *reason = std::string("データベースが壊れています: ") + (text ? text : "");
  } else {
    *reason = "データベースを調べられません: " + SqliteText(db);
  }
  sqlite3_finalize(st);
  st = nullptr;
  if (ok) {
    ok = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='kabukadb'", -1, &st,
                            nullptr) == SQLITE_OK &&
         sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 1;
    if (!ok) *reason = "株価テーブルがありません";
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return ok;
}

// 64-bit FNV-1a, for finding one code and date twice in a file without keeping its texts.
unsigned long long Fnv(const std::string& a, unsigned long long h = 1469598103934665603ULL) {
  for (unsigned char c : a) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

struct SeenRow {
  unsigned long long key;
  unsigned long long values;
  int line;
};

void Report(KabukaJobListener* listener, const char* comment) {
  if (listener) listener->OnComment(comment);
}

}  // namespace

void RemoveKabukaBackupLeftovers(const std::string& buckupFolder) {
  VoFileListX list;
  SetVoFileListXDirectory(&list, const_cast<char*>(buckupFolder.c_str()));
  size_t prefix = strlen(kBackupTempPrefix);
  for (VoListXElement* e = list.GetFirstElement(); e && e != list.GetDummyElement(); e = e->GetNextElement()) {
    VoFileListXElement* f = static_cast<VoFileListXElement*>(e);
    if (strncmp(f->GetFileName(), kBackupTempPrefix, prefix) == 0) VoRemoveIfMakerGone(f->GetFilePath());
  }
}

std::string KabukaBackupNameNow() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  char name[64];
  snprintf(name, sizeof(name), "%04d年%02d月%02d日 %02d時%02d分%02d秒", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
           t.wSecond);
  return name;
}

bool IsKabukaBackupName(const char* name) {
  int y, mo, d, h, mi, s, used = -1;
  if (sscanf(name, "%4d年%2d月%2d日 %2d時%2d分%2d秒%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 || used < 0) return false;
  char again[64];
  snprintf(again, sizeof(again), "%04d年%02d月%02d日 %02d時%02d分%02d秒", y, mo, d, h, mi, s);
  return strcmp(again, name) == 0;
}

std::vector<std::string> ListKabukaBackups(const std::string& buckupFolder) {
  std::vector<std::string> names;
  VoFileListX list;
  SetVoFileListXDirectory(&list, const_cast<char*>(buckupFolder.c_str()));
  for (VoListXElement* e = list.GetFirstElement(); e && e != list.GetDummyElement(); e = e->GetNextElement()) {
    const char* name = static_cast<VoFileListXElement*>(e)->GetFileName();
    if (IsKabukaBackupName(name)) names.push_back(name);
  }
  // Zero-padded: text order is time order.
  std::sort(names.begin(), names.end());
  return names;
}

bool MakeKabukaBackup(const KabukaDbPlace& place, const std::string& name, std::string* reason) {
  CreateDirectoryA(place.buckupFolder.c_str(), nullptr);
  RemoveKabukaBackupLeftovers(place.buckupFolder);
  const std::string target = Join(place.buckupFolder, name);
  const std::string temp = Join(place.buckupFolder, kBackupTempPrefix + name);
  if (target.empty() || temp.empty()) {
    *reason = "バックアップのパスが長すぎます";
    return false;
  }
  if (GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
    *reason = "同じ名前のバックアップがあります";
    return false;
  }
  // Held until the folder is renamed or removed: the collector keeps every version it replaced
  // while the copy is made, and forgets past a folder whose maker is gone.
  VoHandle mark(VoTakeMakerMark(temp.c_str()));
  if (!mark.Valid() || !CreateDirectoryA(temp.c_str(), nullptr)) {
    *reason = "バックアップのフォルダを作れません";
    return false;
  }
  bool copied = true;
  {
    // The file is copied closed, so the copy is the database as last committed.
    KabukaDbWriteLock lock(place.gate);
    if (place.closeDb) place.closeDb();
    for (const std::string& f : FilesIn(place.folder)) {
      if (!CopyFileA(Join(place.folder, f).c_str(), Join(temp, f).c_str(), FALSE)) {
        copied = false;
        *reason = "コピーに失敗しました（" + f + "）";
        break;
      }
    }
    if (place.openDb) place.openDb();
  }
  if (copied && FileExists(Join(place.folder, kDbName)) && !CheckPriceDbFile(Join(temp, kDbName), reason)) {
    copied = false;
  }
  if (copied && !MoveFileA(temp.c_str(), target.c_str())) {
    copied = false;
    *reason = "バックアップの名前を付けられません";
  }
  if (!copied) {
    DeleteVoDirectory(const_cast<char*>(temp.c_str()));
    return false;
  }
  std::vector<std::string> backups = ListKabukaBackups(place.buckupFolder);
  if ((int)backups.size() > kKeepBackups) {
    DeleteVoDirectory(const_cast<char*>(Join(place.buckupFolder, backups.front()).c_str()));
  }
  return true;
}

namespace {

// One file's rows, written into the open transaction. Returns the rows written, or -1 with the
// failure filled, or -2 when cancelled in the middle; the caller takes the file back then.
// replacedLine: the first line where a character Shift-JIS lacks was replaced, or 0.
int RegisterOneFile(sqlite3* db, sqlite3_stmt* upsert, const std::string& path, const KabukaTourokuRequest& request,
                    std::atomic<int>* cancel, KabukaJobListener* listener, KabukaFileFailure* failure,
                    int* replacedLine) {
  failure->path = path;
  failure->line = 0;
  int stored = 0;
  bool bad = false, cancelled = false;
  std::vector<SeenRow> seen;
  KabukaRowValues v;
  std::string reason;
  CsvKabukaError readError;
  int readOk = ReadCsvKabukaFile(
      path.c_str(), request.layout,
      [&](const CsvKabukaRow& row) {
        if (!CheckKabukaRow(row, request.today.c_str(), &v, &reason)) {
          failure->line = row.line;
          failure->reason = reason;
          bad = true;
          return false;
        }
        // The table holds UTF-8, as the chart's reads bind it; codes are nearly always ASCII.
        bool ascii = true;
        for (unsigned char c : v.code) ascii = ascii && c < 0x80;
        if (!ascii) v.code = VoSjisToUtf8(v.code.c_str());
        sqlite3_bind_text(upsert, 1, v.code.c_str(), (int)v.code.size(), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, v.date.c_str(), (int)v.date.size(), SQLITE_STATIC);
        sqlite3_bind_double(upsert, 3, v.open);
        sqlite3_bind_double(upsert, 4, v.high);
        sqlite3_bind_double(upsert, 5, v.low);
        sqlite3_bind_double(upsert, 6, v.close);
        sqlite3_bind_int64(upsert, 7, v.volume);
        int rc = sqlite3_step(upsert);
        sqlite3_reset(upsert);
        if (rc != SQLITE_DONE) {
          failure->line = row.line;
          failure->reason = "データベースに書き込めません: " + SqliteText(db);
          bad = true;
          return false;
        }
        double prices[5] = {v.open, v.high, v.low, v.close, (double)v.volume};
        unsigned long long valueHash = 1469598103934665603ULL;
        for (double d : prices) valueHash = Fnv(std::string((const char*)&d, sizeof(d)), valueHash);
        seen.push_back({Fnv(v.date, Fnv(v.code) ^ 0x5c), valueHash, row.line});
        ++stored;
        if (listener && stored % kProgressEveryRows == 0) {
          char text[64];
          snprintf(text, sizeof(text), "%d / %d", row.line, row.lines);
          listener->OnComment(text);
          listener->OnProgress(row.lines > 0 ? (int)(100LL * row.line / row.lines) : 0);
        }
        if (cancel && stored % kCancelEveryRows == 0 && cancel->load()) {
          cancelled = true;
          return false;
        }
        return true;
      },
      &readError);
  *replacedLine = readError.replacedLine;
  if (!bad && !cancelled && !readOk) {
    failure->line = readError.line;
    failure->reason = readError.reason;
    bad = true;
  }
  if (!bad && !cancelled) {
    // The codes are Shift-JIS bytes as read; the same code and date written twice with other
    // values is a file that contradicts itself.
    std::sort(seen.begin(), seen.end(),
              [](const SeenRow& a, const SeenRow& b) { return a.key != b.key ? a.key < b.key : a.line < b.line; });
    for (size_t i = 1; i < seen.size(); ++i) {
      if (seen[i].key == seen[i - 1].key && seen[i].values != seen[i - 1].values) {
        failure->line = seen[i].line;
        failure->reason =
            "同じコードと日付の行が異なる値で2回あります（" + std::to_string(seen[i - 1].line) + " 行目）";
        bad = true;
        break;
      }
    }
  }
  if (bad || cancelled) return cancelled ? -2 : -1;
  return stored;
}

// The files written into the open transaction and not yet committed, and the gate held for
// it (the chart's loads read through the program's own connection: they wait for the group's
// commit instead of meeting a busy database). A file's rows go in under a savepoint of their
// own, so a bad or cancelled file is taken back alone and the files before it stay.
class TourokuGroup {
 public:
  TourokuGroup(sqlite3* db, KabukaDbGate* gate, KabukaTourokuResult* result) : db_(db), gate_(gate), result_(result) {}
  ~TourokuGroup() { Commit(); }

  bool IsOpen() const { return open_; }
  int Rows() const { return rows_; }

  // Starts the group's transaction, or gives the reason it cannot be started.
  bool Begin(std::string* reason) {
    gate_->LockWrite();
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      *reason = "データベースに書き込めません: " + SqliteText(db_);
      gate_->UnlockWrite();
      return false;
    }
    open_ = true;
    return true;
  }
  void BeginFile() { sqlite3_exec(db_, "SAVEPOINT kabuka_file", nullptr, nullptr, nullptr); }
  void KeepFile(const std::string& path, int stored) {
    sqlite3_exec(db_, "RELEASE kabuka_file", nullptr, nullptr, nullptr);
    pending_.push_back({path, stored});
    rows_ += stored;
  }
  // Takes the file back. An I/O error, a full disk or memory running out can make SQLite end
  // the whole transaction itself: the group's earlier files are then gone as well, and are
  // named with the reason.
  void DropFile(const std::string& reason) {
    if (!sqlite3_get_autocommit(db_)) {
      sqlite3_exec(db_, "ROLLBACK TO kabuka_file", nullptr, nullptr, nullptr);
      sqlite3_exec(db_, "RELEASE kabuka_file", nullptr, nullptr, nullptr);
      return;
    }
    Lose(reason);
  }
  // Commits the group: its files are counted only now. A commit that fails takes them all
  // back, and each is named.
  void Commit() {
    if (!open_) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
      for (const Pending& p : pending_) {
        result_->stored += p.rows;
        ++result_->files;
      }
      Close();
      return;
    }
    std::string reason = "データベースに書き込めません: " + SqliteText(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Lose(reason);
  }

 private:
  struct Pending {
    std::string path;
    int rows;
  };
  void Lose(const std::string& reason) {
    for (const Pending& p : pending_) result_->failed.push_back({p.path, 0, reason});
    Close();
  }
  void Close() {
    pending_.clear();
    rows_ = 0;
    if (open_) gate_->UnlockWrite();
    open_ = false;
  }

  sqlite3* db_;
  KabukaDbGate* gate_;
  KabukaTourokuResult* result_;
  std::vector<Pending> pending_;
  int rows_ = 0;
  bool open_ = false;
};

}  // namespace

void RunKabukaTouroku(const KabukaDbPlace& place, const KabukaTourokuRequest& request, std::atomic<int>* cancel,
                      KabukaJobListener* listener, KabukaTourokuResult* result) {
  if (request.backup) {
    Report(listener, "バックアップ作成中");
    result->backupName = KabukaBackupNameNow();
    if (!MakeKabukaBackup(place, result->backupName, &result->backupReason)) {
      result->backupFailed = true;
      return;
    }
  }
  sqlite3* db = nullptr;
  std::string dbPath = VoSjisToUtf8(Join(place.folder, kDbName).c_str());
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    for (const std::string& f : request.files)
      result->failed.push_back({f, 0, "データベースを開けません: " + SqliteText(db)});
    sqlite3_close(db);
    return;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Each file's rows spread over the whole of the code-and-date key: every commit touches most
  // of its pages. A page cache that holds them spares reading them again for every file.
  sqlite3_exec(db, kCacheSizeSql, nullptr, nullptr, nullptr);
  sqlite3_exec(db, kTempStoreSql, nullptr, nullptr, nullptr);
  const char* schema[] = {kKabukaTableSql, kKabukaCodeIndexSql, kKabukaDateIndexSql};
  for (const char* s : schema) sqlite3_exec(db, s, nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  if (sqlite3_prepare_v2(db, kUpsertSql, -1, &upsert, nullptr) != SQLITE_OK) {
    for (const std::string& f : request.files)
      result->failed.push_back({f, 0, "データベースに書き込めません: " + SqliteText(db)});
    sqlite3_close(db);
    return;
  }
  {
    TourokuGroup group(db, place.gate, result);
    for (const std::string& path : request.files) {
      if (cancel && cancel->load()) {
        result->cancelled = true;
        break;
      }
      if (listener) {
        listener->OnFile(path.c_str());
        listener->OnProgress(0);
      }
      KabukaFileFailure failure;
      if (!group.IsOpen() && !group.Begin(&failure.reason)) {
        failure.path = path;
        failure.line = 0;
        result->failed.push_back(failure);
        continue;
      }
      group.BeginFile();
      int replacedLine = 0;
      int stored = RegisterOneFile(db, upsert, path, request, cancel, listener, &failure, &replacedLine);
      if (stored < 0) {
        group.DropFile(failure.reason);
        if (stored == -2) {
          result->cancelled = true;
          break;
        }
        result->failed.push_back(failure);
        continue;
      }
      group.KeepFile(path, stored);
      if (replacedLine > 0) result->replaced.push_back(KabukaFileFailure{path, replacedLine, std::string()});
      if (group.Rows() >= request.groupRows) group.Commit();
    }
    // The files done before a cancel are kept.
    group.Commit();
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

bool RestoreKabukaBackup(const KabukaDbPlace& place, const std::string& name, std::string* reason) {
  const std::string source = Join(Join(place.buckupFolder, name), kDbName);
  const std::string live = Join(place.folder, kDbName);
  const std::string temp = Join(place.folder, kRestoreTempName);
  if (source.empty() || live.empty() || temp.empty()) {
    *reason = "パスが長すぎます";
    return false;
  }
  if (!FileExists(source)) {
    *reason = "バックアップに株価データベースがありません";
    return false;
  }
  DeleteFileA(temp.c_str());
  if (!CopyFileA(source.c_str(), temp.c_str(), FALSE)) {
    *reason = "バックアップをコピーできません";
    DeleteFileA(temp.c_str());
    return false;
  }
  if (!CheckPriceDbFile(temp, reason)) {
    DeleteFileA(temp.c_str());
    return false;
  }
  bool swapped = false;
  {
    KabukaDbWriteLock lock(place.gate);
    if (place.closeDb) place.closeDb();
    // A journal left beside the live file would be rolled into the restored one at its first
    // open: the swap waits until the live file's own connection has settled it.
    const std::string journal = live + "-journal";
    if (FileExists(journal)) {
      if (place.openDb) place.openDb();
      if (place.closeDb) place.closeDb();
    }
    if (FileExists(journal)) {
      *reason = "株価データベースが使用中です";
    } else {
      // Another program (the collector's hand-over) may hold the file for a moment.
      for (int i = 0; i < kRenameTries && !swapped; ++i) {
        swapped = MoveFileExA(temp.c_str(), live.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        if (!swapped) Sleep(kRenameWaitMs);
      }
      if (!swapped) *reason = "株価データベースを置き換えられません";
    }
    if (place.openDb) place.openDb();
  }
  if (!swapped) DeleteFileA(temp.c_str());
  return swapped;
}

std::string KabukaFailureText(const KabukaFileFailure& failure) {
  std::string text = NameOf(failure.path);
  if (failure.line > 0) text += " の " + std::to_string(failure.line) + " 行目";
  return text + ": " + failure.reason;
}
