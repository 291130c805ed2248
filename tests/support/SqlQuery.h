// What a test reads back from a SQLite database: every row of a query as text, rows joined by
// ";", columns by "|", NULL as "NULL", or "<message>" when the query does not prepare; the
// same of a database file opened read-only for the query ("<cannot open>" when it does not).
// SqlExecFile runs statements on a database file (created when missing).
#pragma once
#include <sqlite3.h>
#include <string>

inline std::string SqlQueryText(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    return std::string("<") + sqlite3_errmsg(db) + ">";
  std::string out;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    if (!out.empty()) out += ";";
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      if (i) out += "|";
      const unsigned char* t = sqlite3_column_text(stmt, i);
      out += t ? (const char*)t : "NULL";
    }
  }
  sqlite3_finalize(stmt);
  return out;
}

// path is given to SQLite as it stands (UTF-8; an ASCII path is the same in every code page).
inline std::string SqlQueryFileText(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "<cannot open>";
  }
  std::string out = SqlQueryText(db, sql);
  sqlite3_close(db);
  return out;
}

// path is given to SQLite as it stands, as above; false when it does not open or a statement fails.
inline bool SqlExecFile(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  bool ok =
      sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}
