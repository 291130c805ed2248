// A document someone sent, its schema rewritten: the stored definition of one of its objects
// goes on with statements of the sender's (SQLite reads only a stored definition's first
// statement, so the file still opens), aimed at a stand-in for the user's price database. What
// the stand-in holds is read back to show that opening the document left it alone.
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

// Appends more to the stored definition of the object called name in the database at path (an
// ASCII path); false when there is no such object or the schema could not be written.
inline bool AppendToStoredDefinition(const std::string& path, const char* name, const std::string& more) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA writable_schema = ON;", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* update = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "UPDATE sqlite_master SET sql = sql || ? WHERE name = ?", -1, &update, nullptr) ==
                 SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(update, 1, more.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(update, 2, name, -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(db) == 1;
  }
  sqlite3_finalize(update);
  sqlite3_close(db);
  return ok;
}

}  // namespace crafted_document
