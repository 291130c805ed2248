// Small persisted tables and whole-database copies on top of the SQLite layer: the saved
// main-window rectangle ("aplirect") and master folder ("masterfolder"), one row each in a
// settings database the caller has open; a database's text encoding; loading a database file
// into an in-memory database; and copying one open database over another with SQLite's online
// backup. Each element argument's own result list serves as scratch space.
#pragma once
#include "base/VoCompat.h"
#include "data/sql/VoSqlAccess.h"
#include <atomic>
#include <string>

// Reads the saved rectangle into rect, or creates the table with its default row
// (1, 100, 100, 1000, 800) and leaves rect as it is.
VOFC_API void SqlInitApriRect(VoSqlElement* settings, RECT* rect);
// Saves rect as row 1. A rectangle off the primary work area (left or top beyond it, right or
// bottom before it) is first replaced by (0, 0, 1000, 800), the caller's RECT too.
VOFC_API void SqlUpdateApriRect(VoSqlElement* settings, RECT* rect);
// Reads the saved folder into path (260 bytes), or creates the table with path as its row.
VOFC_API void SqlInitMasterFolder(VoSqlElement* settings, char* path);
VOFC_API void SqlUpdateMasterFolder(VoSqlElement* settings, char* path);
// The encoding as SQLite names it ("UTF-8", "UTF-16le", ...) into encoding (256 bytes), empty
// when the pragma gives no row.
VOFC_API void GetSQLDbEncoding(VoSqlElement* db, char* encoding);
// Opens path on file, loads every table but "usertable" into a new in-memory database of the
// same encoding on memory, and closes file. 1 only when every statement succeeded; on 0 the
// memory database is incomplete and must not be used. memory stays open either way.
VOFC_API int PrepareConnectMemoryDb(VoSqlElement* file, char* path, VoSqlElement* memory);
// Copies the "main" database of source over that of target in one step; 1 on success. The
// backup's result is stored as source's last result.
VOFC_API int BackupDb(VoSqlElement* target, VoSqlElement* source);

// How long reading a document may take: past the deadline (a GetTickCount64 value, 0 for none)
// or once stop (not owned, may be null) is set, every statement on the connection ends with
// SQLITE_INTERRUPT.
struct VoSentFileBound {
  ULONGLONG deadline;
  const std::atomic<int>* stop;
};
// Whether the bound has passed (its stop set or its deadline reached): for work done on a
// document's rows outside SQLite, which the bound limits as it does the statements.
inline bool VoSentFileBoundPassed(const VoSentFileBound* bound) {
  if (bound == nullptr) return false;
  if (bound->stop != nullptr && bound->stop->load() != 0) return true;
  return bound->deadline != 0 && GetTickCount64() >= bound->deadline;
}
// A document is a file someone may have sent, and is read as SQLite's own guidance for such files
// says: its schema is not trusted (what its views, triggers and column definitions may call is
// cut to harmless functions), defensive mode keeps its statements off the schema itself, and the
// connection's statements end at bound (null: no bound; it must outlive their running; the
// connection keeps it until it is set again).
VOFC_API void VoSqlTreatAsSentFile(sqlite3* db, const VoSentFileBound* bound);
// Whether the objects a statement naming name would read are ordinary tables, as SQLite itself
// has read the schema (not as a rewritten schema row claims): 1 for a table or no object of the
// name, 0 for a view or a virtual table (whose rows its definition computes without end, as like
// as not) or a schema that cannot be read. Reads no rows.
VOFC_API int VoSqlNameIsTableOrFree(sqlite3* db, const char* name);

// The working-copy loader of every edited document: opens the file at path on file, and on
// memory a ":memory:" database of the file's encoding holding each of its tables but
// "usertable", each created from the one definition the file's schema stores for it (a
// definition followed by more statements, or making anything but that table in the memory
// database, refuses the file); withRows copies their rows too, and
// withHistory adds to every table a twin "history_" + name with an extra column updnum (0 for
// the loaded rows). file is closed again; 1 when memory holds all of it, else 0 and memory
// must not be used. Both connections read the file as a sent one (VoSqlTreatAsSentFile), within
// bound while loading.
VOFC_API int VoLoadDbIntoMemory(VoSqlElement* file, char* path, VoSqlElement* memory, bool withHistory,
                                bool withRows = true, const VoSentFileBound* bound = nullptr);
// Library-internal: makes the tables of the database open on target, but "usertable", equal
// to those of the file at path (dropped, created from the file's stored definitions, each
// checked as the loader above checks them, and filled), in one transaction; 1 on success, else
// 0 and nothing changed. The result code is target's.
int VoCopyTablesFromFile(VoSqlElement* target, char* path);
// A table or column name for SQL text: in double quotes, embedded double quotes doubled.
VOFC_API std::string VoSqlQuoteName(const char* name);
