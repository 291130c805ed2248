// Settings rows a program reads at its start, written into its "settei.db" before it runs: the
// settings table as the programs make it, the rows replaced with bound values.
#pragma once
#include "base/VoCompat.h"

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "FixtureState.h"

namespace program_rig {

// The configuration lines of the "ftp" fixture's account as the data server on the local port
// given (one of the fixture's TLS servers), by its certificate's name.
inline std::string DataAccountLines(const FixtureState& state, const std::string& port) {
  return "data_host=127.0.0.1\r\ndata_port=" + port + "\r\ndata_user=" + state.Get("user") +
         "\r\ndata_password=" + state.Get("password") + "\r\ndata_cert_name=" + state.Get("cert_name") + "\r\n";
}

// Makes the file and its "koumokutb" when missing and replaces each (key, value) row. true when
// every row was written.
inline bool WriteSetteiRows(const std::string& path, const std::vector<std::pair<std::string, std::string>>& rows) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  bool ok =
      sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS 'koumokutb' (koumoku TEXT primary key,value TEXT,sonota1 TEXT);",
                   nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  ok = ok &&
       sqlite3_prepare_v2(db, "REPLACE INTO koumokutb (koumoku, value) VALUES (?, ?);", -1, &st, nullptr) == SQLITE_OK;
  for (const auto& row : rows) {
    if (!ok) break;
    sqlite3_bind_text(st, 1, row.first.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, row.second.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

}  // namespace program_rig
