// The hand-over table sync_kabukadb: the priced rows since 2020-01-01 that the chart program's
// price table lacks, prepared inside the collector's own database, because the collector never
// writes the chart program's database. The chart program copies them at its next start.
// Beside it, sync_kabukadb_renewed: the chart's copies of days the collector has fetched again
// since it handed them over (a bar taken during the session, healed by the next fetch), with
// the new values and the old ones the chart renews only while it still holds them.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <string>

// Refills sync_kabukadb against the chart database at chartDbPath (attached as quillmarket,
// its path bound, never pasted into the SQL), which it only reads: a chart registration may
// hold its write lock meanwhile. Empty on success, else the failing step's text; on failure the
// table keeps its previous content. The connection's journal and synchronous settings are left
// as they are. The replaced versions that neither the chart database nor one of its kept
// backups holds are forgotten; while another program holds one of those backups, or while the
// chart is making one, none is, and the rows are handed over all the same.
std::string CreateSyncKabukadb(sqlite3* db, const char* chartDbPath);

// For a collector used without the chart (no database at chartDbPath): forgets the replaced
// versions that none of the chart's kept backups holds, so that the table stays bounded.
// Empty on success, else the failing step's text (a backup another program holds, or one the
// chart is making, included: then nothing is forgotten).
std::string ForgetSupersededWithoutChart(sqlite3* db, const char* chartDbPath);
