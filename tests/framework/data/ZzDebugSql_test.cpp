/*
 * Opens two SQLite databases with non-ASCII file names in a temporary folder through SQL_Open and
 * prints each return code, asserting nothing.
 */
#include "VoCompat.h"
#include "VoSqlAccess.h"
#include "VoCodePage.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
TEST(ZzDebug, Acp) {
  ScopedTempDir dir("vosqlopen");
  std::string path = dir.File("株価データ表.db");
  sqlite3* db = nullptr;
  int rc = SQL_Open(&path[0], &db);
  printf("rc=%d\n", rc);
  std::string path2 = dir.File("株価.db");
  rc = SQL_Open(&path2[0], &db);
  printf("rc=%d\n", rc);
}
