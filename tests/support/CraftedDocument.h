// A document someone sent, its schema rewritten: the stored definition of one of its objects
// goes on with statements of the sender's (SQLite reads only a stored definition's first
// statement, so the file still opens), aimed at a stand-in for the user's price database. What
// the stand-in holds is read back to show that opening the document left it alone. Or a
// document whose reading never ends: a view, or a table whose rows cost, under a name read.
#pragma once
#include <sqlite3.h>

#include <string>

#include "SqlQuery.h"

namespace crafted_document {

// A price database at path (an ASCII path): its table kabukadb with one row.
inline bool MakePriceBait(const std::string& path) {
  return SqlExecFile(path,
                "CREATE TABLE kabukadb (code TEXT, date TEXT, close REAL);"
                "INSERT INTO kabukadb VALUES ('7203', '2024-06-03', 2500);");
}

// The price database's objects and rows, to compare before and after.
inline std::string PriceBaitState(const std::string& path) {
  return SqlQueryFileText(path, "SELECT type, name FROM sqlite_master ORDER BY name") + " / " +
         SqlQueryFileText(path, "SELECT * FROM kabukadb");
}

// What a sender appends to a stored table definition: the price database attached, its table
// dropped and one of the sender's made in it.
inline std::string AttackOn(const std::string& pricePath) {
  return "; ATTACH '" + pricePath + "' AS k; DROP TABLE k.kabukadb; CREATE TABLE k.sent (x)";
}

// Runs update (an UPDATE of sqlite_master whose two parameters are a value and an object's
// name) on the database at path (an ASCII path) with the schema writable; false when no row or
// more than one changed.
inline bool UpdateSchemaRow(const std::string& path, const char* update, const std::string& value, const char* name) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA writable_schema = ON;", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* stmt = nullptr;
  ok = ok && sqlite3_prepare_v2(db, update, -1, &stmt, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(stmt, 1, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, name, -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(stmt) == SQLITE_DONE && sqlite3_changes(db) == 1;
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

// Appends more to the stored definition of the object called name in the database at path (an
// ASCII path); false when there is no such object or the schema could not be written.
inline bool AppendToStoredDefinition(const std::string& path, const char* name, const std::string& more) {
  return UpdateSchemaRow(path, "UPDATE sqlite_master SET sql = sql || ? WHERE name = ?", more, name);
}

// A view called name whose one column is column, over a recursive query that never ends and
// yields no row: reading it costs time without end, and no memory.
inline std::string EndlessView(const std::string& name, const std::string& column) {
  return "CREATE VIEW " + name +
         " AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT CAST(i AS TEXT) AS " + column +
         " FROM n WHERE i < 0;";
}

// A favourites table that is a table by its schema, each of whose rows costs a moment to read (a
// generated column builds megabytes from the row's own code, so it is worked out row by row), and
// rows enough for many minutes. The column comes after the rows: an insert works it out too.
inline const char kSlowFavourites[] =
    "CREATE TABLE okinitb (code TEXT PRIMARY KEY);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
    "INSERT INTO okinitb (code) SELECT printf('%05d', i) FROM n;"
    "ALTER TABLE okinitb ADD COLUMN slow INTEGER AS (length(hex(zeroblob(1000000 + length(code)))));";

// Rewrites the type the schema row of the object called name claims (SQLite builds the object from
// the row's text, whatever its type says); false when there is no such row.
inline bool RetypeStoredObject(const std::string& path, const char* name, const char* type) {
  return UpdateSchemaRow(path, "UPDATE sqlite_master SET type = ? WHERE name = ?", type, name);
}

}  // namespace crafted_document
