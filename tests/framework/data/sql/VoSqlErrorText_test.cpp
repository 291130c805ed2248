// Result-code texts: the listed codes read "NAME(description)", every other code the unknown
// text.
#include "base/VoCompat.h"
#include "data/sql/VoSqlErrorText.h"

#include <gtest/gtest.h>

namespace VoSqlErrorText_test {

namespace {

// Each case passes its id to SCOPED_TRACE, so a failure names the case, for example "between" for
// code 50, and not just a loop position. The unknown text must come back for codes just outside
// the listed set: 0, 27, 50, -1 and the extended 1555.
TEST(SqliteErrorMessage, TextsByCode) {
  struct Case {
    const char* id;
    int code;
    const char* text;
  } cases[] = {
      {"error", 1, "SQLITE_ERROR(SQL文エラーまたはDB破損)"},
      {"busy", 5, "SQLITE_BUSY(データベースファイルがロック中)"},
      {"interrupt", 9, "SQLITE_INTERRUPT(操作が中断されました)"},
      {"constraint", 19, "SQLITE_CONSTRAINT(制約違反)"},
      {"nolfs", 22, "SQLITE_NOLFS(OSが大きなファイルをサポートしていません)"},
      {"notadb", 26, "SQLITE_NOTADB(DBファイルではありません)"},
      {"row", 100, "SQLITE_ROW(結果セットの行が準備されています)"},
      {"done", 101, "SQLITE_DONE(ステートメント完了)"},
      {"ok", 0, "不明なエラー"},
      {"after-notadb", 27, "不明なエラー"},
      {"between", 50, "不明なエラー"},
      {"negative", -1, "不明なエラー"},
      // Extended codes are not listed: the short texts are for primary codes only.
      {"extended-constraint", 1555, "不明なエラー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(getSqliteErrorMessage(c.code), c.text);
  }
}

// The expected texts show that VoSqliteRowErrorText reads extended codes by their primary code.
// 1555 is 6 * 256 + 19, so its low byte is 19 and it gets the CONSTRAINT text. The internal text
// keeps a blank before its closing parenthesis, and STREQ compares it exactly.
TEST(SqliteRowErrorText, BoxTextsByPrimaryCode) {
  struct Case {
    const char* id;
    int code;
    const char* text;
  } cases[] = {
      {"internal-with-blank", 2, "SQLITE_INTERNAL(SQLite内の内部ロジックエラー )"},
      {"nomem", 7, "SQLITE_NOMEM(malloc() が失敗)"},
      {"constraint", 19, "SQLITE_CONSTRAINT(違反のため強制終了)"},
      {"extended-primarykey", 1555, "SQLITE_CONSTRAINT(違反のため強制終了)"},
      {"range", 25, "SQLITE_RANGE(sqlite3_bindの第2引数が範囲外)"},
      {"done", 101, "SQLITE_DONE(sqlite3_step()は実行済み)"},
      {"unknown", 27, "不明なエラー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(VoSqliteRowErrorText(c.code), c.text);
  }
}

}  // namespace

}  // namespace VoSqlErrorText_test
