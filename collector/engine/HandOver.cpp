// Hand-over table for the chart program.
#include "base/VoCompat.h"
#include "engine/HandOver.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "data/files/VoFolderScan.h"
#include "data/files/VoMakerMark.h"
#include "data/sql/VoSqlStatement.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"

namespace {
// The hand-over is prepared in temporary tables first, one code at a time, each step a statement
// of its own: the chart's database is read under a shared lock that ends with each statement, so
// a chart registration committing meanwhile waits for one code's probe at most, never for the
// whole hand-over. The collector's own tables are then rewritten in one transaction that does
// not touch the chart's database.
const char* const kStageSql[] = {
    "CREATE TEMP TABLE IF NOT EXISTS handover_rows (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high REAL,low "
    "REAL,close REAL,volume INTEGER)",
    "CREATE TEMP TABLE IF NOT EXISTS handover_renewed (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high REAL,low "
    "REAL,close REAL,volume INTEGER,old_open REAL,old_high REAL,old_low REAL,old_close REAL,old_volume INTEGER)",
    // The replaced versions some copy of the chart's database holds, by their rows in
    // kabukadb_superseded.
    "CREATE TEMP TABLE IF NOT EXISTS superseded_held (id INTEGER PRIMARY KEY)",
};
// Emptied before each run, and after it: a first hand-over can stage every row since 2020.
const char* const kClearStagedSql[] = {
    "DELETE FROM temp.handover_rows",
    "DELETE FROM temp.handover_renewed",
    "DELETE FROM temp.superseded_held",
};

// The collector's codes one after the other, each found by the key, not by a scan of the table.
const char kNextCodeSql[] = "SELECT code FROM main.kabukadb WHERE code > ?1 ORDER BY code LIMIT 1";

// One code's priced rows since 2020 that the chart's table lacks.
const char kStageRowsSql[] =
    "INSERT INTO temp.handover_rows (code, date, open, high, low, close, volume)\n"
    "SELECT k.code, k.date, k.open, k.high, k.low, k.close, k.volume\n"
    "FROM main.kabukadb AS k\n"
    "WHERE k.code = ?1 AND k.date >= '2020-01-01'\n"
    "  AND (k.open IS NOT NULL OR k.high IS NOT NULL OR k.low IS NOT NULL OR k.close IS NOT NULL)\n"
    "  AND NOT EXISTS (SELECT 1 FROM quillmarket.kabukadb AS a\n"
    "                  WHERE a.code = k.code AND a.date = k.date AND a.date >= '2020-01-01')";

// The chart's copies of days the collector fetched again: a copy that still holds a version the
// collector replaced came from an earlier hand-over and is renewed; a copy the chart got by
// another road (its own download or registration) equals no such version and is kept.
const char kStageRenewedSql[] =
    "INSERT INTO temp.handover_renewed (code, date, open, high, low, close, volume, old_open, old_high,\n"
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

// The versions the database attached under the fixed name schema holds.
std::string HeldSql(const char* schema) {
  return std::string(
             "INSERT OR IGNORE INTO temp.superseded_held (id)\n"
             "SELECT s.rowid FROM main.kabukadb_superseded AS s\n"
             "JOIN ") +
         schema +
         ".kabukadb AS a ON a.code = s.code AND a.date = s.date AND a.open IS s.open\n"
         "  AND a.high IS s.high AND a.low IS s.low AND a.close IS s.close AND a.volume IS s.volume";
}

const char kFillSql[] =
    "INSERT INTO sync_kabukadb (code, date, open, high, low, close, volume)\n"
    "SELECT code, date, open, high, low, close, volume FROM temp.handover_rows";
const char kRenewSql[] =
    "INSERT OR IGNORE INTO sync_kabukadb_renewed (code, date, open, high, low, close, volume, old_open, old_high,\n"
    "  old_low, old_close, old_volume)\n"
    "SELECT code, date, open, high, low, close, volume, old_open, old_high, old_low, old_close, old_volume\n"
    "FROM temp.handover_renewed";

// A replaced version that neither the chart nor one of its kept backups holds can never reach
// the chart again (the hand-over only carries the collector's current rows, and a restore
// brings back only what a backup holds), so it is forgotten; so is one of a day the hand-over
// does not reach.
const char kForgetSql[] =
    "DELETE FROM main.kabukadb_superseded WHERE date < '2020-01-01' OR rowid NOT IN (SELECT id FROM "
    "temp.superseded_held)";

// The chart keeps its backups as copies of its "kabukadb" folder in the "buckup" folder beside it.
const char kChartBackupFolder[] = "buckup";
const char kChartDbName[] = "kabuka.db";
// A backup the chart is still making: a folder named so until the copy is checked and renamed,
// marked beside it for as long as the chart is at work (VoMakerAtWork).
const char kChartBackupBeingMade[] = "~作成中 ";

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

// The chart's backups as one look at its backup folder finds them.
struct ChartBackups {
  std::vector<std::string> kept;  // each kept backup's database
  std::string beingMade;          // a backup the chart is still making, or empty
};

// The chart's backups, found from its database's path: "...\data\kabukadb\kabuka.db" keeps them
// as "...\data\buckup\<backup>\kabuka.db". One the chart is still making is not read: held
// open by a read, its file keeps the chart from renaming the folder, which fails the backup.
// The leftover of one whose making was cut (a kill, a log-off, a power cut) is no backup: it
// is never restored, so it keeps nothing and holds nothing back.
ChartBackups ListChartBackups(const char* chartDbPath) {
  ChartBackups backups;
  if (chartDbPath == nullptr) return backups;
  std::string dataFolder = chartDbPath;
  for (int up = 0; up < 2; ++up) {
    const char* slash = VoSjisFindLastChar(dataFolder.c_str(), '\\');
    if (slash == nullptr) return backups;
    dataFolder.resize(slash - dataFolder.c_str());
  }
  char folderPath[MAX_PATH];
  if (!VoJoinPath(folderPath, sizeof(folderPath), dataFolder.c_str(), kChartBackupFolder)) return backups;
  VoFileListX list;
  SetVoFileListXDirectory(&list, folderPath);
  const size_t beingMade = strlen(kChartBackupBeingMade);
  for (VoListXElement* e = list.GetFirstElement(); e && e != list.GetDummyElement(); e = e->GetNextElement()) {
    VoFileListXElement* folder = static_cast<VoFileListXElement*>(e);
    if (strncmp(folder->GetFileName(), kChartBackupBeingMade, beingMade) == 0) {
      if (VoMakerAtWork(folder->GetFilePath())) backups.beingMade = folder->GetFilePath();
      continue;
    }
    char path[MAX_PATH];
    if (VoJoinPath(path, sizeof(path), folder->GetFilePath(), kChartDbName) && isliveFile(path)) {
      backups.kept.push_back(path);
    }
  }
  return backups;
}

// Why the run forgets nothing while the chart makes a backup; empty when it makes none. The
// chart writes its own database past that copy at once (a registration's rows follow its
// backup): a version the copy alone holds comes back when the backup is restored, so nothing
// is forgotten until the backup is kept and can be read.
std::string BackupBeingMade(const ChartBackups& backups) {
  if (backups.beingMade.empty()) return std::string();
  return "作成中のバックアップがあります: " + backups.beingMade;
}

// A second look after the chart's database was read: a backup begun or kept since the first
// look copied the chart before it was read, and may hold a version the chart no longer held then.
bool BackupMadeMeanwhile(const ChartBackups& before, const ChartBackups& after) {
  if (!after.beingMade.empty()) return true;
  for (const std::string& path : after.kept) {
    if (std::find(before.kept.begin(), before.kept.end(), path) == before.kept.end()) return true;
  }
  return false;
}

// A backup another program holds at the moment can be read at the next run; read now as one
// that keeps nothing, its versions would be forgotten for good.
bool HeldForNow(int rc) {
  rc &= 0xff;
  return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// Starts the temporary tables afresh and marks the versions the chart's kept backups hold. A
// backup that cannot be read cannot be restored either: it keeps nothing. One held by another
// program, or one being made, leaves *held with the reason: the run may then forget nothing,
// and reads no further backup. Each backup is attached for its one statement only. On failure,
// error holds the failing step's text, its name first.
int StageBackups(sqlite3* db, const ChartBackups& backups, std::string* held, std::string* error) {
  std::string message;
  for (const char* sql : kStageSql) {
    if (Exec(db, sql, &message) != SQLITE_OK) {
      *error = "CREATE TEMP TABLE error: " + message;
      return SQLITE_ERROR;
    }
  }
  for (const char* sql : kClearStagedSql) {
    if (Exec(db, sql, &message) != SQLITE_OK) {
      *error = "DELETE error: " + message;
      return SQLITE_ERROR;
    }
  }
  *held = BackupBeingMade(backups);
  if (!held->empty()) return SQLITE_OK;
  const std::string heldSql = HeldSql("chartbackup");
  for (const std::string& backup : backups.kept) {
    const char* step = "ATTACH DATABASE error: ";
    int rc = Attach(db, backup.c_str(), "ATTACH DATABASE ? AS chartbackup;", &message);
    if (rc == SQLITE_OK) {
      step = "INSERT error: ";
      rc = Exec(db, heldSql.c_str(), &message);
      Exec(db, "DETACH DATABASE chartbackup;", nullptr);
    }
    if (HeldForNow(rc)) {
      *held = step + message;
      break;
    }
  }
  return SQLITE_OK;
}

// The chart's side of the hand-over, read into the temporary tables with the chart's database
// attached as quillmarket.
int StageChart(sqlite3* db, std::string* error) {
  VoSqlStatement next;
  VoSqlStatement rows;
  if (sqlite3_prepare_v2(db, kNextCodeSql, -1, next.Out(), nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, kStageRowsSql, -1, rows.Out(), nullptr) != SQLITE_OK) {
    *error = ErrorText(db, nullptr);
    return SQLITE_ERROR;
  }
  std::string code;
  for (;;) {
    sqlite3_bind_text(next, 1, code.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(next);
    if (rc != SQLITE_ROW) {
      if (rc == SQLITE_DONE) break;
      *error = ErrorText(db, nullptr);
      return rc;
    }
    const unsigned char* text = sqlite3_column_text(next, 0);
    code = text ? reinterpret_cast<const char*>(text) : "";
    sqlite3_reset(next);
    sqlite3_bind_text(rows, 1, code.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(rows);
    sqlite3_reset(rows);
    if (rc != SQLITE_DONE) {
      *error = ErrorText(db, nullptr);
      return rc;
    }
  }
  if (Exec(db, kStageRenewedSql, error) != SQLITE_OK) return SQLITE_ERROR;
  return Exec(db, HeldSql("quillmarket").c_str(), error);
}

// Rewrites the collector's tables from the temporary ones, all or nothing; the replaced
// versions are forgotten only when forget is set.
std::string WriteStaged(sqlite3* db, bool handOver, bool forget) {
  std::string error;
  if (Exec(db, "BEGIN IMMEDIATE;", &error) != SQLITE_OK) return "BEGIN error: " + error;
  if (handOver) {
    Exec(db, "DELETE FROM sync_kabukadb;", nullptr);
    Exec(db, "DELETE FROM sync_kabukadb_renewed;", nullptr);
  }
  if ((handOver && (Exec(db, kFillSql, &error) != SQLITE_OK || Exec(db, kRenewSql, &error) != SQLITE_OK)) ||
      (forget && Exec(db, kForgetSql, &error) != SQLITE_OK)) {
    Exec(db, "ROLLBACK;", nullptr);
    return "INSERT error: " + error;
  }
  if (Exec(db, "COMMIT;", &error) != SQLITE_OK) {
    Exec(db, "ROLLBACK;", nullptr);
    return "COMMIT error: " + error;
  }
  return std::string();
}

// Reads the chart's side, then writes; the temporary tables are emptied whatever the outcome. A
// kept backup held by another program, or one being made, only keeps the replaced versions until
// a later run: the rows are handed over all the same.
std::string HandOver(sqlite3* db, const char* chartDbPath) {
  std::string error;
  std::string held;
  const ChartBackups backups = ListChartBackups(chartDbPath);
  if (StageBackups(db, backups, &held, &error) != SQLITE_OK) return error;
  if (Attach(db, chartDbPath, "ATTACH DATABASE ? AS quillmarket;", &error) != SQLITE_OK) {
    return "ATTACH DATABASE error: " + error;
  }
  std::string result;
  if (StageChart(db, &error) != SQLITE_OK) result = "INSERT error: " + error;
  // Detached before the write: the chart's database is never part of the collector's
  // transaction, so the transaction takes no lock of it.
  if (Exec(db, "DETACH DATABASE quillmarket;", &error) != SQLITE_OK && result.empty()) {
    result = "DETACH DATABASE error: " + error;
  }
  if (!result.empty()) return result;
  const bool forget = held.empty() && !BackupMadeMeanwhile(backups, ListChartBackups(chartDbPath));
  return WriteStaged(db, true, forget);
}

void ClearStaged(sqlite3* db) {
  for (const char* sql : kClearStagedSql) Exec(db, sql, nullptr);
}
}  // namespace

std::string CreateSyncKabukadb(sqlite3* db, const char* chartDbPath) {
  if (db == nullptr) return "localDb is null";
  std::string result = HandOver(db, chartDbPath);
  ClearStaged(db);
  return result;
}

std::string ForgetSupersededWithoutChart(sqlite3* db, const char* chartDbPath) {
  if (db == nullptr) return "localDb is null";
  std::string error;
  std::string held;
  std::string result;
  if (StageBackups(db, ListChartBackups(chartDbPath), &held, &error) != SQLITE_OK) {
    result = error;
  } else {
    // Forgetting is all this run does: with a backup held it waits, and says why.
    result = held.empty() ? WriteStaged(db, false, true) : held;
  }
  ClearStaged(db);
  return result;
}
