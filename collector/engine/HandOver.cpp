// Hand-over table for the chart program.
#include "base/VoCompat.h"
#include "engine/HandOver.h"

#include <string>
#include <vector>

#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "data/files/VoFolderScan.h"
#include "data/sql/VoSqlStatement.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"

namespace {
const char kFillSql[] =
    "\n\t\t\t\tINSERT INTO sync_kabukadb (code, date, open, high, low, close, volume)\n\t\t\t\tSELECT k.code, "
    "k.date, k.open, k.high, k.low, k.close, k.volume\n\t\t\t\tFROM main.kabukadb AS k\n\t\t\t\tWHERE k.date >= "
    "'2020-01-01'\n\t\t\t\t\tAND (k.open IS NOT NULL OR k.high IS NOT NULL OR k.low IS NOT NULL OR k.close IS NOT "
    "NULL)\n\t\t\t\t\tAND NOT EXISTS (\n\t\t\t\t\t\tSELECT 1\n\t\t\t\t\t\tFROM quillmarket.kabukadb AS "
    "a\n\t\t\t\t\t\tWHERE a.code = k.code\n\t\t\t\t\t\tAND a.date = k.date\n\t\t\t\t\t\tAND a.date >= "
    "'2020-01-01'\n\t\t\t\t\t)\n\t\t\t";

// The chart's copies of days the collector fetched again: a copy that still holds a version the
// collector replaced came from an earlier hand-over and is renewed; a copy the chart got by
// another road (its own download or registration) equals no such version and is kept.
const char kRenewSql[] =
    "INSERT OR IGNORE INTO sync_kabukadb_renewed (code, date, open, high, low, close, volume, old_open, old_high,\n"
    "  old_low, old_close, old_volume)\n"
    "SELECT k.code, k.date, k.open, k.high, k.low, k.close, k.volume, a.open, a.high, a.low, a.close, a.volume\n"
    "FROM main.kabukadb_superseded AS s\n"
    "JOIN quillmarket.kabukadb AS a ON a.code = s.code AND a.date = s.date AND a.open IS s.open\n"
    "  AND a.high IS s.high AND a.low IS s.low AND a.close IS s.close AND a.volume IS s.volume\n"
    "JOIN main.kabukadb AS k ON k.code = s.code AND k.date = s.date\n"
    "WHERE k.date >= '2020-01-01'\n"
    "  AND (k.open IS NOT NULL OR k.high IS NOT NULL OR k.low IS NOT NULL OR k.close IS NOT NULL)\n"
    "  AND NOT (a.open IS k.open AND a.high IS k.high AND a.low IS k.low AND a.close IS k.close\n"
    "           AND a.volume IS k.volume)";

// A replaced version that neither the chart nor one of its kept backups holds can never reach
// the chart again (the hand-over only carries the collector's current rows, and a restore
// brings back only what a backup holds), so it is forgotten; so is one of a day the hand-over
// does not reach.
const char kForgetSql[] =
    "DELETE FROM main.kabukadb_superseded WHERE date < '2020-01-01' OR (kabukadb_superseded.rowid NOT IN (SELECT id "
    "FROM temp.superseded_in_backups)\n"
    "  AND NOT EXISTS (SELECT 1 FROM quillmarket.kabukadb AS a\n"
    "  WHERE a.code = kabukadb_superseded.code AND a.date = kabukadb_superseded.date\n"
    "  AND a.open IS kabukadb_superseded.open AND a.high IS kabukadb_superseded.high\n"
    "  AND a.low IS kabukadb_superseded.low AND a.close IS kabukadb_superseded.close\n"
    "  AND a.volume IS kabukadb_superseded.volume))";
// Without the chart's database only its backups can bring a version back.
const char kForgetWithoutChartSql[] =
    "DELETE FROM main.kabukadb_superseded WHERE date < '2020-01-01' OR rowid NOT IN (SELECT id FROM "
    "temp.superseded_in_backups)";

// The replaced versions a kept backup of the chart's database holds, by their rows in
// kabukadb_superseded. Filled before the hand-over's transaction: a backup read inside it
// could not be detached until its end.
const char kHeldTableSql[] = "CREATE TEMP TABLE IF NOT EXISTS superseded_in_backups (id INTEGER PRIMARY KEY)";
const char kHeldSql[] =
    "INSERT OR IGNORE INTO temp.superseded_in_backups (id)\n"
    "SELECT s.rowid FROM main.kabukadb_superseded AS s\n"
    "JOIN chartbackup.kabukadb AS a ON a.code = s.code AND a.date = s.date AND a.open IS s.open\n"
    "  AND a.high IS s.high AND a.low IS s.low AND a.close IS s.close AND a.volume IS s.volume";

// The chart keeps its backups as copies of its "kabukadb" folder in the "buckup" folder beside it.
const char kChartBackupFolder[] = "buckup";
const char kChartDbName[] = "kabuka.db";

std::string ErrorText(sqlite3* db, char* message) {
  std::string text = message ? message : (sqlite3_errmsg(db) ? sqlite3_errmsg(db) : "(unknown)");
  if (message) sqlite3_free(message);
  return text;
}

int Exec(sqlite3* db, const char* sql, std::string* error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK && error) {
    *error = ErrorText(db, message);
  } else if (message) {
    sqlite3_free(message);
  }
  return rc;
}

// The path is bound, never pasted into the SQL, and reaches SQLite as UTF-8.
int Attach(sqlite3* db, const char* path, const char* sql, std::string* error) {
  VoSqlStatement attach;
  int rc = sqlite3_prepare_v2(db, sql, -1, attach.Out(), nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(attach, 1, VoSjisToUtf8(path ? path : "").c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(attach);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK && error) *error = ErrorText(db, nullptr);
  return rc;
}

// The chart's backups, found from its database's path: "...\data\kabukadb\kabuka.db" keeps them
// as "...\data\buckup\<backup>\kabuka.db".
std::vector<std::string> ChartBackupDbs(const char* chartDbPath) {
  std::vector<std::string> paths;
  if (chartDbPath == nullptr) return paths;
  std::string dataFolder = chartDbPath;
  for (int up = 0; up < 2; ++up) {
    const char* slash = VoSjisFindLastChar(dataFolder.c_str(), '\\');
    if (slash == nullptr) return paths;
    dataFolder.resize(slash - dataFolder.c_str());
  }
  char backups[MAX_PATH];
  if (!VoJoinPath(backups, sizeof(backups), dataFolder.c_str(), kChartBackupFolder)) return paths;
  VoFileListX list;
  SetVoFileListXDirectory(&list, backups);
  for (VoListXElement* e = list.GetFirstElement(); e && e != list.GetDummyElement(); e = e->GetNextElement()) {
    char path[MAX_PATH];
    if (VoJoinPath(path, sizeof(path), static_cast<VoFileListXElement*>(e)->GetFilePath(), kChartDbName) &&
        isliveFile(path)) {
      paths.push_back(path);
    }
  }
  return paths;
}

// A backup that cannot be read cannot be restored either: it keeps nothing.
void MarkVersionsBackupsHold(sqlite3* db, const char* chartDbPath) {
  Exec(db, kHeldTableSql, nullptr);
  Exec(db, "DELETE FROM temp.superseded_in_backups;", nullptr);
  for (const std::string& backup : ChartBackupDbs(chartDbPath)) {
    if (Attach(db, backup.c_str(), "ATTACH DATABASE ? AS chartbackup;", nullptr) != SQLITE_OK) continue;
    Exec(db, kHeldSql, nullptr);
    Exec(db, "DETACH DATABASE chartbackup;", nullptr);
  }
}
}  // namespace

std::string CreateSyncKabukadb(sqlite3* db, const char* chartDbPath) {
  if (db == nullptr) return "localDb is null";
  std::string error;
  MarkVersionsBackupsHold(db, chartDbPath);
  // The write lock is taken before the chart's database is attached, so that it covers the
  // collector's own database only: begun after the attach, BEGIN IMMEDIATE takes it on every
  // attached database, and a chart registration then fails, or fails the hand-over, while the
  // other runs. The chart's database is only read, under a shared lock held until the commit.
  if (Exec(db, "BEGIN IMMEDIATE;", &error) != SQLITE_OK) return "BEGIN error: " + error;
  if (Attach(db, chartDbPath, "ATTACH DATABASE ? AS quillmarket;", &error) != SQLITE_OK) {
    Exec(db, "ROLLBACK;", nullptr);
    return "ATTACH DATABASE error: " + error;
  }

  std::string result;
  Exec(db, "DELETE FROM sync_kabukadb;", nullptr);
  Exec(db, "DELETE FROM sync_kabukadb_renewed;", nullptr);
  if (Exec(db, kFillSql, &error) != SQLITE_OK || Exec(db, kRenewSql, &error) != SQLITE_OK ||
      Exec(db, kForgetSql, &error) != SQLITE_OK) {
    result = "INSERT error: " + error;
    Exec(db, "ROLLBACK;", nullptr);
  } else if (Exec(db, "COMMIT;", &error) != SQLITE_OK) {
    result = "COMMIT error: " + error;
    Exec(db, "ROLLBACK;", nullptr);
  }
  // Only outside the transaction: SQLite refuses to detach a database a transaction has read.
  if (Exec(db, "DETACH DATABASE quillmarket;", &error) != SQLITE_OK && result.empty()) {
    result = "DETACH DATABASE error: " + error;
  }
  return result;
}

std::string ForgetSupersededWithoutChart(sqlite3* db, const char* chartDbPath) {
  if (db == nullptr) return "localDb is null";
  MarkVersionsBackupsHold(db, chartDbPath);
  std::string error;
  if (Exec(db, kForgetWithoutChartSql, &error) != SQLITE_OK) return "DELETE error: " + error;
  return std::string();
}
