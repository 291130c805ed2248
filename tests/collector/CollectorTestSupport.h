// Helpers of the collector's engine tests: a price database with the collector's schema in a
// fresh folder, statements run directly on it, and the stand-in quote programs' environment.
#pragma once
#include "base/VoCompat.h"
#include "ScopedEnv.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>

#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/KabukaDb.h"

// A "kabuka.db" with the collector's tables in its own temporary folder.
class TestKabukaDb {
 public:
  TestKabukaDb() : dir_("kabukatest") {
    path_ = dir_.File("kabuka.db");
    sqlite3_open(path_.c_str(), &db_);
    CreateKabukaTables(db_);
  }
  ~TestKabukaDb() {
    if (db_) sqlite3_close(db_);
  }
  sqlite3* db() { return db_; }
  const std::string& path() const { return path_; }
  const ScopedTempDir& dir() const { return dir_; }

  // Runs statements; the test fails on an error.
  void Exec(const std::string& sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
    sqlite3_free(message);
  }

  // Every row of a query as "a|b|c" with NULL as "NULL", in the query's order.
  std::vector<std::string> Rows(const std::string& sql) { return QueryRows(db_, sql); }

  static std::vector<std::string> QueryRows(sqlite3* db, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
      return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        if (c) row += "|";
        const unsigned char* text = sqlite3_column_text(statement, c);
        row += text ? reinterpret_cast<const char*>(text) : "NULL";
      }
      rows.push_back(row);
    }
    sqlite3_finalize(statement);
    return rows;
  }

 private:
  ScopedTempDir dir_;
  std::string path_;
  sqlite3* db_ = nullptr;
};

// Writes text to a file as bytes.
inline void WriteTextFile(const std::string& path, const std::string& text) {
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  fwrite(text.data(), 1, text.size(), file);
  fclose(file);
}

inline std::string ReadTextFile(const std::string& path) {
  std::string text;
  FILE* file = fopen(path.c_str(), "rb");
  if (!file) return text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, n);
  fclose(file);
  return text;
}
