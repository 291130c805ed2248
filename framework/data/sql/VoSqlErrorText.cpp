// Result-code texts of the SQLite layer: one table, two wordings per code. Callers show the
// texts in their boxes and write them to their logs, where people search for them by their
// exact words: a reworded text is a changed interface, so each is kept word for word.
#include "base/VoCompat.h"
#include "data/sql/VoSqlErrorText.h"

namespace {

struct SqliteCodeText {
  int code;
  const char* shortText;  // getSqliteErrorMessage
  const char* boxText;    // per-row box of the batch writer
};

const SqliteCodeText kCodeTexts[] = {
    {1, "SQLITE_ERROR(SQL文エラーまたはDB破損)", "SQLITE_ERROR(SQLエラーまたはデータベースの喪失)"},
    {2, "SQLITE_INTERNAL(SQLiteの内部ロジックエラー)", "SQLITE_INTERNAL(SQLite内の内部ロジックエラー )"},
    {3, "SQLITE_PERM(アクセス許可エラー)", "SQLITE_PERM(アクセス許可の否定)"},
    {4, "SQLITE_ABORT(操作が中断されました)", "SQLITE_ABORT(コールバック関数が中止を要求)"},
    {5, "SQLITE_BUSY(データベースファイルがロック中)", "SQLITE_BUSY(データベースファイルがロックされている)"},
    {6, "SQLITE_LOCKED(テーブルがロックされています)", "SQLITE_LOCKED(データベースのテーブルがロックされている)"},
    {7, "SQLITE_NOMEM(メモリ不足)", "SQLITE_NOMEM(malloc() が失敗)"},
    {8, "SQLITE_READONLY(読み取り専用データベース)", "SQLITE_READONLY(読み取り専用データベースに書き込みを試行)"},
    {9, "SQLITE_INTERRUPT(操作が中断されました)", "SQLITE_INTERRUPT(sqlite3_interrupt()による操作の終了)"},
    {10, "SQLITE_IOERR(ディスクI/Oエラー)", "SQLITE_IOERR(ディスクI/Oエラーの発生)"},
    {11, "SQLITE_CORRUPT(データベースが破損しています)", "SQLITE_CORRUPT(不正なデータベースのディスクイメージ)"},
    {12, "SQLITE_NOTFOUND(不明なオペコード)", "SQLITE_NOTFOUND(sqlite3_file_control()内のオペコードが不明)"},
    {13, "SQLITE_FULL(データベースが満杯)", "SQLITE_FULL(データベースがいっぱいのため挿入失敗)"},
    {14, "SQLITE_CANTOPEN(ファイルが開けません)", "SQLITE_CANTOPEN(データベースファイルが開けない)"},
    {15, "SQLITE_PROTOCOL(ロックプロトコル違反)", "SQLITE_PROTOCOL(データベースロックプロトコルエラー)"},
    {16, "SQLITE_EMPTY(空のデータベース)", "SQLITE_EMPTY(データベースが空です)"},
    {17, "SQLITE_SCHEMA(スキーマが変更されました)", "SQLITE_SCHEMA(データベースのスキーマが変更されている)"},
    {18, "SQLITE_TOOBIG(データが大きすぎます)", "SQLITE_TOOBIG(文字列またはBLOBのサイズが制限を超えている)"},
    {19, "SQLITE_CONSTRAINT(制約違反)", "SQLITE_CONSTRAINT(違反のため強制終了)"},
    {20, "SQLITE_MISMATCH(型が一致しません)", "SQLITE_MISMATCH(データ型の不一致)"},
    {21, "SQLITE_MISUSE(SQLite APIの誤用)", "SQLITE_MISUSE(不正確なライブラリの使用法)"},
    {22, "SQLITE_NOLFS(OSが大きなファイルをサポートしていません)",
     "SQLITE_NOLFS(ホストがサポートしていないOS機能の使用)"},
    {23, "SQLITE_AUTH(アクセス不許可)", "SQLITE_AUTH(不許可)"},
    {24, "SQLITE_FORMAT(フォーマットエラー)", "SQLITE_FORMAT(補助データベースのフォーマットエラー)"},
    {25, "SQLITE_RANGE(バインド引数の範囲外)", "SQLITE_RANGE(sqlite3_bindの第2引数が範囲外)"},
    {26, "SQLITE_NOTADB(DBファイルではありません)", "SQLITE_NOTADB(データベースファイルではないファイルを開いた)"},
    {100, "SQLITE_ROW(結果セットの行が準備されています)", "SQLITE_ROW(sqlite3_step()は別の行を準備している)"},
    {101, "SQLITE_DONE(ステートメント完了)", "SQLITE_DONE(sqlite3_step()は実行済み)"},
};

const char kUnknownError[] = "不明なエラー";

const SqliteCodeText* FindCode(int code) {
  for (const SqliteCodeText& entry : kCodeTexts) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

}  // namespace

const char* getSqliteErrorMessage(int code) {
  const SqliteCodeText* entry = FindCode(code);
  return entry ? entry->shortText : kUnknownError;
}

const char* VoSqliteRowErrorText(int code) {
  // An extended code (constraint kinds, I/O error kinds) carries its primary code in the low byte.
  const SqliteCodeText* entry = FindCode(code & 0xFF);
  return entry ? entry->boxText : kUnknownError;
}
