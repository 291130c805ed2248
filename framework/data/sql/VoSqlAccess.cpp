// Connection and statement functions over SQLite. Lock conflicts with the other program are
// met by bounded retries (named below); batch writes prepare one statement, bind each row's
// values to it, step, reset, and run the whole batch inside one transaction, which is what
// makes imports of many thousand price rows fast.
#include "base/VoCompat.h"
#include "data/sql/VoSqlAccess.h"
#include "window/VoControl.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlTextBuffer.h"

#include <cstdio>
#include <cstring>

namespace {

using Statement = VoFreed<sqlite3_stmt, sqlite3_finalize>;

// Opening meets a file that another connection is creating or recovering.
const int kOpenAttempts = 4;
const DWORD kOpenRetryMs = 100;
// Closing meets statements of other code that are being finished.
const int kCloseAttempts = 6;
const DWORD kCloseRetryMs = 1000;
// stepAndHandleResult: a short wait for a lock held only for a moment.
const int kStepAttempts = 10;
const DWORD kStepRetryMs = 10;
// Batch steps (BEGIN, rows, COMMIT) wait out another connection's write lock for about 10 s
// and then give up on that step instead of spinning for as long as the lock is held.
const int kBatchBusyAttempts = 1000;
const DWORD kBatchBusyRetryMs = 10;
// The UTF-8 path buffer: a 260-byte Shift-JIS path needs at most three bytes per byte.
const size_t kUtf8PathSize = 780;
const size_t kProgressTextSize = 260;
const size_t kRowCountTextSize = 65536;

int StepWhileBusy(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  for (int attempt = 1; rc == SQLITE_BUSY && attempt < kBatchBusyAttempts; ++attempt) {
    Sleep(kBatchBusyRetryMs);
    rc = sqlite3_step(stmt);
  }
  return rc;
}

// Runs a statement without rows (BEGIN, COMMIT, ROLLBACK) with the batch's busy retries.
int RunControlStatement(sqlite3* db, const char* sql, bool legacyPrepare) {
  Statement stmt;
  int rc = legacyPrepare ? sqlite3_prepare(db, sql, -1, stmt.Out(), nullptr)
                         : sqlite3_prepare_v2(db, sql, -1, stmt.Out(), nullptr);
  if (rc == SQLITE_OK) rc = StepWhileBusy(stmt);
  return rc;
}

void ShowProgress(VoControl* progress, int success, int errors) {
  if (progress == nullptr) return;
  char text[kProgressTextSize];
  snprintf(text, sizeof(text), "%d 件登録, %d 件エラー", success, errors);
  progress->SetCaption(text);
  progress->OnPaint(progress->GetHWND(), 0, 0);
}

void ShowCodeBox(int rc, const char* caption) {
  char text[64];
  snprintf(text, sizeof(text), "dberror=%d", rc);
  MessageBoxA(nullptr, text, caption, MB_OKCANCEL);
}

// Binds the row's values to the parameters 1, 2, ... in element order. A value of another
// type binds nothing but still takes its position.
void BindRow(sqlite3_stmt* stmt, SQLListRow* row, VoSqlTextBuffer& buffer) {
  int position = 1;
  for (SQLListElement* e = row->GetFirstElement(); e;
       e = static_cast<SQLListElement*>(e->GetNextElement()), ++position) {
    switch (e->GetDataGata()) {
      case kSqlTypeInt:
        sqlite3_bind_int(stmt, position, e->GetValue());
        break;
      case kSqlTypeText: {
        const char* text = e->PeekText() ? e->PeekText() : "";
        size_t length = 0;
        const char* utf8 = buffer.FromSjis(text, &length);
        if (utf8) sqlite3_bind_text(stmt, position, utf8, static_cast<int>(length), SQLITE_TRANSIENT);
        break;
      }
      case kSqlTypeBlob:
        sqlite3_bind_blob(stmt, position, e->GetByteData(), e->GetDataSize(), SQLITE_TRANSIENT);
        break;
      case kSqlTypeReal:
        sqlite3_bind_double(stmt, position, e->GetDoubleValue());
        break;
      default:
        break;
    }
  }
}

// What differs between the two batch writers.
struct BatchStyle {
  VoSqlElement* element;  // ExecSqlElm: keeps the SQL text and the prepare result; else null
  VoControl* progress;    // not owned; may be null
  int showErrors;         // ExecSqlElm2: boxes for failing rows
};

struct BatchCounts {
  int success = 0;
  int errors = 0;
};

// Prepares sql once and writes every row with it, counting into counts; the statement is
// finalized when this returns, so that the transaction around it can end.
void WriteRows(sqlite3* db, char* sql, SQLList* rows, const BatchStyle& style, BatchCounts& counts) {
  if (style.element) style.element->SetSqlSend(sql);
  VoSqlTextBuffer sqlText;
  size_t sqlLength = 0;
  const char* utf8Sql = sqlText.FromSjis(sql ? sql : "", &sqlLength);
  Statement stmt;
  int rc = utf8Sql ? sqlite3_prepare_v2(db, utf8Sql, static_cast<int>(sqlLength), stmt.Out(), nullptr) : SQLITE_NOMEM;
  // A text that holds no statement (empty, blanks, only a comment) prepares to no statement;
  // stepping and clearing bindings of none would fault, so it fails like any bad text.
  bool noStatement = rc == SQLITE_OK && stmt.Get() == nullptr;
  if (noStatement) rc = SQLITE_MISUSE;
  if (style.element) style.element->SetSqlRet(rc);

  if (rc != SQLITE_OK) {
    // No statement, so no row can be written: one box, and every row counts as failed.
    if (style.element) {
      ShowCodeBox(rc, "dberror");
    } else {
      VoSqlTextBuffer message;
      const char* text = message.ToSjis(noStatement ? sqlite3_errstr(rc) : sqlite3_errmsg(db));
      MessageBoxA(nullptr, text ? text : "", "", MB_OKCANCEL);
    }
    counts.errors = rows->GetCount();
    ShowProgress(style.progress, counts.success, counts.errors);
    return;
  }
  VoSqlTextBuffer values;
  for (VoListXElement* e = rows->GetFirstElement(); e; e = e->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(e);
    BindRow(stmt, row, values);
    int stepRc = StepWhileBusy(stmt);
    if (stepRc == SQLITE_DONE) {
      ++counts.success;
    } else {
      ++counts.errors;
      if (style.element) {
        ShowCodeBox(stepRc, "dberror");
      } else if (style.showErrors) {
        char caption[64];
        snprintf(caption, sizeof(caption), "dberror=%d", stepRc);
        MessageBoxA(nullptr, VoSqliteRowErrorText(stepRc), caption, MB_OKCANCEL);
      }
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    row->SetResult(0);
    if (stepRc == SQLITE_BUSY) {
      // The other connection kept its lock through the whole wait; the rows after this one
      // would each wait as long again. They are not sent and count as failed.
      for (VoListXElement* rest = e->GetNextElement(); rest; rest = rest->GetNextElement()) ++counts.errors;
      ShowProgress(style.progress, counts.success, counts.errors);
      break;
    }
    ShowProgress(style.progress, counts.success, counts.errors);
  }
}

BatchCounts RunBatch(sqlite3* db, char* sql, SQLList* rows, const BatchStyle& style) {
  BatchCounts counts;
  if (rows->GetFirstElement() == nullptr) return counts;

  // Only a transaction begun here is committed here.
  bool began = RunControlStatement(db, "BEGIN", false) == SQLITE_DONE;
  WriteRows(db, sql, rows, style, counts);

  if (began && RunControlStatement(db, "COMMIT", true) != SQLITE_DONE) {
    // The rows never reached the file: end the transaction rather than leave it open on the
    // connection, and report every row as failed instead of written.
    if (!sqlite3_get_autocommit(db)) RunControlStatement(db, "ROLLBACK", false);
    counts.errors += counts.success;
    counts.success = 0;
    ShowProgress(style.progress, counts.success, counts.errors);
  }
  return counts;
}

}  // namespace

int SQL_Open(char* path, sqlite3** db, int flags) {
  *db = nullptr;
  VoSqlTextBuffer converted;
  size_t length = 0;
  const char* utf8 = converted.FromSjis(path ? path : "", &length);
  if (utf8 == nullptr) return SQLITE_NOMEM;
  // A longer path is refused: cutting it would open some other file.
  if (length >= kUtf8PathSize) return SQLITE_CANTOPEN;
  char utf8Path[kUtf8PathSize];
  memcpy(utf8Path, utf8, length + 1);

  int rc = SQLITE_CANTOPEN;
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    rc = sqlite3_open_v2(utf8Path, db, flags, nullptr);
    if (rc == SQLITE_OK) break;
    // A failed open still hands back a handle that must be closed.
    sqlite3_close(*db);
    *db = nullptr;
    Sleep(kOpenRetryMs);
  }
  return rc;
}

int SQL_Open(char* path, sqlite3** db) { return SQL_Open(path, db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); }

int SQL_Open_ReadOnly(char* path, sqlite3** db) { return SQL_Open(path, db, SQLITE_OPEN_READONLY); }

int SQL_Close(VoSqlElement* element) {
  sqlite3** db = element->GetDb();
  int rc = SQLITE_OK;
  for (int attempt = 0; attempt < kCloseAttempts; ++attempt) {
    rc = sqlite3_close(*db);
    if (rc == SQLITE_OK) {
      *db = nullptr;
      return SQLITE_OK;
    }
    Sleep(kCloseRetryMs);
  }
  ShowCodeBox(rc, "closeerror");
  return rc;
}

int SQL_exec(sqlite3* db, char* sql, VoSqlRowCallback callback, void* argument, char** errorText) {
  VoSqlTextBuffer converted;
  size_t length = 0;
  const char* utf8 = converted.FromSjis(sql ? sql : "", &length);
  if (utf8 == nullptr) return SQLITE_NOMEM;
  return sqlite3_exec(db, utf8, callback, argument, errorText);
}

int SQL_execBind(sqlite3* db, char* sql, char** params, int nParams, VoSqlRowCallback callback, void* argument,
                 char** errorText) {
  if (errorText != nullptr) *errorText = nullptr;
  VoSqlTextBuffer converted;
  size_t length = 0;
  const char* utf8 = converted.FromSjis(sql ? sql : "", &length);
  if (utf8 == nullptr) return SQLITE_NOMEM;
  Statement stmt;
  int rc = sqlite3_prepare_v2(db, utf8, static_cast<int>(length), stmt.Out(), nullptr);
  if (rc == SQLITE_OK && stmt.Get() == nullptr) return SQLITE_OK;  // a text that holds no statement
  for (int i = 0; rc == SQLITE_OK && i < nParams; ++i) {
    size_t n = 0;
    const char* value = converted.FromSjis(params[i] ? params[i] : "", &n);
    rc = value == nullptr ? SQLITE_NOMEM : sqlite3_bind_text(stmt, i + 1, value, static_cast<int>(n), SQLITE_TRANSIENT);
  }
  if (rc == SQLITE_OK) {
    int columns = sqlite3_column_count(stmt);
    // The names stay valid until the statement is finalised; the values until the next step.
    char** names = static_cast<char**>(sqlite3_malloc64(sizeof(char*) * 2 * (columns > 0 ? columns : 1)));
    if (names == nullptr) {
      rc = SQLITE_NOMEM;
    } else {
      char** values = names + columns;
      for (int i = 0; i < columns; ++i) names[i] = const_cast<char*>(sqlite3_column_name(stmt, i));
      for (;;) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW) break;
        for (int i = 0; i < columns; ++i) {
          values[i] = reinterpret_cast<char*>(const_cast<unsigned char*>(sqlite3_column_text(stmt, i)));
        }
        if (callback != nullptr && callback(argument, columns, values, names) != 0) {
          rc = SQLITE_ABORT;
          break;
        }
      }
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
      sqlite3_free(names);
    }
  }
  if (rc != SQLITE_OK && errorText != nullptr) *errorText = sqlite3_mprintf("%s", sqlite3_errmsg(db));
  return rc;
}

// The row callback receives no size for the caller's text, so the bound is the fixed size
// every caller allocates, kRowCountTextSize bytes; a longer value is cut to it.
int SetRowCountCallback(void* text, int count, char** values, char** /*names*/) {
  char* out = static_cast<char*>(text);
  VoSqlTextBuffer converted;
  for (int i = 0; i < count; ++i) {
    const char* sjis = values[i] ? converted.ToSjis(values[i]) : "";
    VoStrCopy(out, kRowCountTextSize, sjis ? sjis : "");
  }
  return 0;
}

void SetSingleQuatationEscape(char* text) {
  // A quote byte never occurs inside a double-byte character (trail bytes start at 0x40), so
  // the bytes can be shifted without regard to Shift-JIS. Copying from the end keeps every
  // byte readable until it has been moved.
  size_t length = strlen(text);
  size_t quotes = 0;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] == '\'') ++quotes;
  }
  size_t to = length + quotes;
  for (size_t from = length + 1; from-- > 0;) {
    text[to--] = text[from];
    if (text[from] == '\'') text[to--] = '\'';
  }
}

void ExecSqlElm(char* sql, VoSqlElement* element, VoControl* progress) {
  element->SetErrorCnt(0);
  element->SetSuccessCnt(0);
  BatchStyle style{element, progress, 1};
  BatchCounts counts = RunBatch(*element->GetDb(), sql, element->GetSqlList(), style);
  element->SetSuccessCnt(counts.success);
  element->SetErrorCnt(counts.errors);
}

void ExecSqlElm(char* sql, VoSqlElement* element) { ExecSqlElm(sql, element, nullptr); }

int ExecSqlElm2(sqlite3* db, char* sql, SQLList* rows, int showErrors) {
  BatchStyle style{nullptr, nullptr, showErrors};
  return RunBatch(db, sql, rows, style).success;
}

int ExecSqlElm2(sqlite3* db, char* sql, SQLList* rows) { return ExecSqlElm2(db, sql, rows, 1); }

int stepAndHandleResult(sqlite3* /*db*/, sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  for (int attempt = 1; rc == SQLITE_BUSY && attempt < kStepAttempts; ++attempt) {
    Sleep(kStepRetryMs);
    rc = sqlite3_step(statement);
  }
  return rc;
}
