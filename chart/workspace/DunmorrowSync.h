// The start-up merge of the collector's hand-over rows: the collector prepares, in its own
// "kabuka.db", the table sync_kabukadb of the price rows the chart database lacks; the chart
// program attaches that file read-only in effect and copies the rows it does not have yet, and
// renews its copies of the days the collector has fetched again since. The
// collector's busy marker "updating.txt" keeps the merge away while the collector rewrites
// its database.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <string>

class ChartApliElement;
class VoControl;

// Copies every row of the attached sync_kabukadb that the chart's kabukadb does not hold by
// code and date (existing rows stay as they are), then renews the days the collector fetched
// again (sync_kabukadb_renewed) where the chart still holds the values they replaced, all in
// one transaction. collectorDbPath is a
// Shift-JIS path; it reaches SQLite as UTF-8 and as a bound value. The connection's journal
// mode and synchronous setting are left as they are. Returns an empty text on success,
// otherwise the failed step ("BEGIN IMMEDIATE error: ", "ATTACH DATABASE error: ",
// "INSERT error: ", "COMMIT error: ", "DETACH DATABASE error: ") and SQLite's message; every
// failure before the commit rolls back.
std::string SyncDunmorrowKabukaDb(sqlite3* db, const char* collectorDbPath);

// The collector's "kabuka.db" and "updating.txt" below an application-data folder:
// folder + "\dunmorrow\data\kabukadb\" + the name, in out (260 bytes); 0 when it does not fit.
int DunmorrowKabukaPath(const char* appDataFolder, const char* name, char* out);

// What the main window's creation does when "sync_dunmorrowka_db" is on: shows
// "dunmorrowとデータ同期中" in the progress label (when given), merges when the collector's
// database exists and its busy marker does not, logs "同期成功" or "同期失敗: " + the reason
// (also to the standard error stream, and "dunmorrowとデータ同期キャンセル" in the label).
// Returns 1 after a merge that succeeded, 0 when it failed, -1 when none ran, and
// kDunmorrowSyncWaiting (logged "同期待ち: dunmorrowがデータを更新中です") when the busy marker
// stood: the caller then asks RunWaitingDunmorrowSync until it no longer answers that.
const int kDunmorrowSyncWaiting = -2;
int RunDunmorrowSync(ChartApliElement* apli, const char* appDataFolder, VoControl* progressLabel);

// The merge put off at start, once the busy marker is gone, with the start's log lines; on the
// window thread while the program runs, so it takes the price connection's gate only when no
// load or job holds it. kDunmorrowSyncWaiting while the marker stands or the gate is held.
int RunWaitingDunmorrowSync(ChartApliElement* apli, const char* appDataFolder);
