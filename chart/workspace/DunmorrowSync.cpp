// The hand-over merge. The chart database keeps its own journal mode and a synchronous
// setting that survives a power cut: the merge is one transaction, so nothing is gained by
// loosening either, and switching the journal mode behind the connection's back would leave a
// database in WAL mode in DELETE mode afterwards.
#include "base/VoCompat.h"
#include "workspace/DunmorrowSync.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "text/VoPathText.h"
#include "window/VoControl.h"
#include "workspace/ChartApliElement.h"
#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"

#include <cstdio>
#include <vector>

namespace {

const size_t kPathSize = 260;
// How long the merge waits for another reader of the chart database (a backup or a browser
// the user has open) to let go: the commit needs the file to itself, and a hand-over given up
// at the first reader waits for the next start.
const int kMergeBusyTimeoutMs = 5000;

const char kInsertSql[] =
    "INSERT OR IGNORE INTO main.kabukadb (code, date, open, high, low, close, volume)\n"
    "SELECT code, date, open, high, low, close, volume\n"
    "FROM dunmorrow.sync_kabukadb";

// The collector's renewals of days it fetched again: a copy is renewed only while it still holds
// the values the collector replaced, so a hand-over read again at a later start cannot undo a
// day the chart has since taken from another road.
const char kRenewSql[] =
    "UPDATE main.kabukadb SET open = r.open, high = r.high, low = r.low, close = r.close, volume = r.volume\n"
    "FROM dunmorrow.sync_kabukadb_renewed AS r\n"
    "WHERE r.code = kabukadb.code AND r.date = kabukadb.date\n"
    "  AND kabukadb.open IS r.old_open AND kabukadb.high IS r.old_high AND kabukadb.low IS r.old_low\n"
    "  AND kabukadb.close IS r.old_close AND kabukadb.volume IS r.old_volume";
const char kHasRenewedSql[] =
    "SELECT 1 FROM dunmorrow.sqlite_master WHERE type = 'table' AND name = 'sync_kabukadb_renewed'";

// Runs one statement; on failure the message (copied, then freed) goes to *error.
bool Exec(sqlite3* db, const char* sql, std::string* error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  if (error != nullptr) *error = message != nullptr ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return false;
}

// The attach with the path as a bound value, so no quote in a user's folder name can end the
// text early or change the statement.
bool Attach(sqlite3* db, const std::string& utf8Path, std::string* error) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS dunmorrow;", -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, utf8Path.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) *error = sqlite3_errmsg(db);
  sqlite3_finalize(statement);
  return rc == SQLITE_OK;
}

// A collector database from before the renewals has no such table: nothing to renew then.
bool HasRenewals(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  bool found = sqlite3_prepare_v2(db, kHasRenewedSql, -1, &statement, nullptr) == SQLITE_OK &&
               sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_finalize(statement);
  return found;
}

void RestoreTempStore(sqlite3* db) { Exec(db, "PRAGMA temp_store = DEFAULT;", nullptr); }

void ShowLabel(VoControl* label, const char* text) {
  if (label == nullptr) return;
  std::vector<char> copy(text, text + strlen(text) + 1);
  label->SetCaption(copy.data());
}

}  // namespace

std::string SyncDunmorrowKabukaDb(sqlite3* db, const char* collectorDbPath) {
  if (db == nullptr || collectorDbPath == nullptr) return "ATTACH DATABASE error: no database";
  // Only the merge waits: the connection's other statements run on the UI thread as before.
  sqlite3_busy_timeout(db, kMergeBusyTimeoutMs);
  VoScopeExit noWait([db] { sqlite3_busy_timeout(db, 0); });
  std::string error;
  Exec(db, "PRAGMA temp_store = MEMORY;", nullptr);
  if (!Exec(db, "BEGIN IMMEDIATE;", &error)) {
    RestoreTempStore(db);
    return "BEGIN IMMEDIATE error: " + error;
  }
  if (!Attach(db, VoSjisToUtf8(collectorDbPath), &error)) {
    Exec(db, "ROLLBACK;", nullptr);
    RestoreTempStore(db);
    return "ATTACH DATABASE error: " + error;
  }
  if (!Exec(db, kInsertSql, &error) || (HasRenewals(db) && !Exec(db, kRenewSql, &error))) {
    Exec(db, "ROLLBACK;", nullptr);
    Exec(db, "DETACH DATABASE dunmorrow;", nullptr);
    RestoreTempStore(db);
    return "INSERT error: " + error;
  }
  if (!Exec(db, "COMMIT;", &error)) {
    Exec(db, "ROLLBACK;", nullptr);
    // Detached all the same: a database left attached would make the next merge's attach fail.
    Exec(db, "DETACH DATABASE dunmorrow;", nullptr);
    RestoreTempStore(db);
    return "COMMIT error: " + error;
  }
  RestoreTempStore(db);
  if (!Exec(db, "DETACH DATABASE dunmorrow;", &error)) return "DETACH DATABASE error: " + error;
  return std::string();
}

int DunmorrowKabukaPath(const char* appDataFolder, const char* name, char* out) {
  out[0] = '\0';
  if (appDataFolder == nullptr || name == nullptr) return 0;
  int n = snprintf(out, kPathSize, "%s\\dunmorrow\\data\\kabukadb\\%s", appDataFolder, name);
  if (n < 0 || (size_t)n >= kPathSize) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

namespace {

// The collector's database and busy marker; false when either path does not fit.
bool HandOverPaths(const char* appDataFolder, char* dbPath, char* busyPath) {
  return DunmorrowKabukaPath(appDataFolder, "kabuka.db", dbPath) &&
         DunmorrowKabukaPath(appDataFolder, "updating.txt", busyPath);
}

// The merge of the hand-over and its log line; the label, when given, says when it failed.
int MergeAndLog(ChartApliElement* apli, const char* dbPath, VoControl* progressLabel) {
  std::string result = SyncDunmorrowKabukaDb(*apli->GetKabukaDb()->GetDb(), dbPath);
  if (result.empty()) {
    apli->UpdLog(const_cast<char*>("同期成功"));
    return 1;
  }
  std::string line = "同期失敗: " + result;
  std::vector<char> copy(line.begin(), line.end());
  copy.push_back('\0');
  apli->UpdLog(copy.data());
  fprintf(stderr, "%s\n", copy.data());
  ShowLabel(progressLabel, "dunmorrowとデータ同期キャンセル");
  return 0;
}

}  // namespace

int RunDunmorrowSync(ChartApliElement* apli, const char* appDataFolder, VoControl* progressLabel) {
  if (apli == nullptr) return -1;
  ShowLabel(progressLabel, "dunmorrowとデータ同期中");
  char dbPath[kPathSize];
  char busyPath[kPathSize];
  if (!HandOverPaths(appDataFolder, dbPath, busyPath)) return -1;
  // Without the collector's database there is nothing to merge, and nothing to log.
  if (!VoFileExists(dbPath)) return -1;
  // The collector at work: its rows are taken once it has finished, not at the next start.
  if (VoFileExists(busyPath)) {
    apli->UpdLog(const_cast<char*>("同期待ち: dunmorrowがデータを更新中です"));
    return kDunmorrowSyncWaiting;
  }
  return MergeAndLog(apli, dbPath, progressLabel);
}

int RunWaitingDunmorrowSync(ChartApliElement* apli, const char* appDataFolder) {
  if (apli == nullptr) return -1;
  char dbPath[kPathSize];
  char busyPath[kPathSize];
  if (!HandOverPaths(appDataFolder, dbPath, busyPath) || !VoFileExists(dbPath)) return -1;
  if (VoFileExists(busyPath)) return kDunmorrowSyncWaiting;
  KabukaDbGate* gate = apli->GetKabukaDbGate();
  if (!gate->TryLockWrite()) return kDunmorrowSyncWaiting;
  int result = MergeAndLog(apli, dbPath, nullptr);
  gate->UnlockWrite();
  return result;
}
