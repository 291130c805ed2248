// Connection and statement functions over SQLite. Lock conflicts with the other program are
// met by bounded retries (named below); batch writes prepare one statement, bind each row's
// values to it, step, reset, and run the whole batch inside one transaction, which is what
// makes imports of many thousand price rows fast.
#include "base/VoCompat.h"
#include "data/sql/VoSqlAccess.h"
#include "window/VoControl.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlStatement.h"
#include "data/sql/VoSqlTextBuffer.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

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
  VoSqlStatement stmt;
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
  MessageBoxA(VoModalOwner(nullptr), text, caption, MB_OKCANCEL);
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
        // An ASCII text is bound as it lies in the row, which outlives the step; only the
        // conversion buffer, reused by the next text of the row, must be copied by SQLite.
        if (utf8) {
          sqlite3_bind_text(stmt, position, utf8, static_cast<int>(length),
                            utf8 == text ? SQLITE_STATIC : SQLITE_TRANSIENT);
        }
        break;
      }
      case kSqlTypeBlob:
        // The bytes belong to the row (or to its caller) for the whole step.
        sqlite3_bind_blob(stmt, position, e->GetByteData(), e->GetDataSize(), SQLITE_STATIC);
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
  VoSqlStatement stmt;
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
      MessageBoxA(VoModalOwner(nullptr), text ? text : "", "", MB_OKCANCEL);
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
        MessageBoxA(VoModalOwner(nullptr), VoSqliteRowErrorText(stepRc), caption, MB_OKCANCEL);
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

// The result list's own row callback is not called through text: the rows are read straight
// from the statement, which spares SQLite printing every number and the callback parsing it
// back (and keeps every digit of a real). Values come out as the callback would store them.
class ResultListFill {
 public:
  ResultListFill(SQLList* list, sqlite3_stmt* stmt) : list_(list), stmt_(stmt) {}

  // Looks up each result column's declared type once, instead of once for every value.
  void Plan() {
    int columns = sqlite3_column_count(stmt_);
    names_.assign(static_cast<size_t>(columns), nullptr);
    types_.assign(static_cast<size_t>(columns), 0);
    SQLColumnList* declared = list_->GetColumnList();
    for (int i = 0; i < columns; ++i) {
      names_[i] = const_cast<char*>(sqlite3_column_name(stmt_, i));
      SQLColumnElement* column = names_[i] ? declared->GetColumnKeyElement(names_[i]) : nullptr;
      if (column) types_[i] = column->GetDataGata();
    }
  }

  // Appends the current row: the declared, non-NULL columns.
  void AppendRow() {
    SQLListRow* row = list_->CreateElm();
    for (size_t i = 0; i < types_.size(); ++i) {
      if (types_[i] == 0) continue;
      int column = static_cast<int>(i);
      // The storage class is read before any conversion, which would change it.
      int storage = sqlite3_column_type(stmt_, column);
      if (storage == SQLITE_NULL) continue;
      SQLListElement* element = row->CreateElm(names_[i], types_[i]);
      switch (types_[i]) {
        case kSqlTypeInt: {
          sqlite3_int64 v = storage == SQLITE_INTEGER ? sqlite3_column_int64(stmt_, column) : 0;
          // Anything but an integer that fits is read from its text, as the text path did.
          if (storage == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX) {
            element->SetValue(static_cast<int>(v));
          } else {
            element->SetValue(atoi(Text(column)));
          }
          break;
        }
        case kSqlTypeText: {
          const char* sjis = converted_.ToSjis(Text(column));
          element->SetText(const_cast<char*>(sjis ? sjis : ""));
          break;
        }
        case kSqlTypeBlob: {
          // Up to the first zero byte, as the text of the value ends there.
          const char* bytes = Text(column);
          element->CopyBytesIn(bytes, static_cast<int>(strlen(bytes)));
          break;
        }
        case kSqlTypeReal:
          if (storage == SQLITE_FLOAT) {
            element->SetDoubleValue(sqlite3_column_double(stmt_, column));
          } else if (storage == SQLITE_INTEGER) {
            element->SetDoubleValue(static_cast<double>(sqlite3_column_int64(stmt_, column)));
          } else {
            element->SetDoubleValue(atof(Text(column)));
          }
          break;
        default:
          break;
      }
    }
  }

 private:
  const char* Text(int column) {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? reinterpret_cast<const char*>(text) : "";
  }

  SQLList* list_;
  sqlite3_stmt* stmt_;
  std::vector<char*> names_;  // SQLite's, valid while the statement lives
  std::vector<int> types_;    // declared type per result column; 0: not kept
  VoSqlTextBuffer converted_;
};

// Steps a prepared statement to its end, each row into the result list; SQLITE_DONE when all
// rows are in. Running out of memory stops it with SQLITE_ABORT, as the callback would.
int StepIntoResultList(sqlite3_stmt* stmt, SQLList* list) {
  try {
    ResultListFill fill(list, stmt);
    fill.Plan();
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) fill.AppendRow();
    return rc;
  } catch (...) {
    return SQLITE_ABORT;
  }
}

// SQL_exec for the result list's callback: every statement of the text in turn, as
// sqlite3_exec runs them, the first failure ending the run with its message.
int ExecIntoResultList(sqlite3* db, const char* utf8, SQLList* list, char** errorText) {
  if (errorText != nullptr) *errorText = nullptr;
  int rc = SQLITE_OK;
  const char* rest = utf8;
  while (rc == SQLITE_OK && rest != nullptr && *rest != '\0') {
    VoSqlStatement stmt;
    const char* tail = nullptr;
    rc = sqlite3_prepare_v2(db, rest, -1, stmt.Out(), &tail);
    if (rc != SQLITE_OK) break;
    rest = tail;
    if (stmt.Get() == nullptr) continue;  // blanks or a comment
    rc = StepIntoResultList(stmt, list);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK && errorText != nullptr) {
    *errorText = sqlite3_mprintf("%s", rc == SQLITE_ABORT ? sqlite3_errstr(rc) : sqlite3_errmsg(db));
  }
  return rc;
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
  if (callback == SetSqlSQListCallback && argument != nullptr) {
    return ExecIntoResultList(db, utf8, static_cast<SQLList*>(argument), errorText);
  }
  return sqlite3_exec(db, utf8, callback, argument, errorText);
}

int SQL_execBind(sqlite3* db, char* sql, char** params, int nParams, VoSqlRowCallback callback, void* argument,
                 char** errorText) {
  if (errorText != nullptr) *errorText = nullptr;
  VoSqlTextBuffer converted;
  size_t length = 0;
  const char* utf8 = converted.FromSjis(sql ? sql : "", &length);
  if (utf8 == nullptr) return SQLITE_NOMEM;
  VoSqlStatement stmt;
  int rc = sqlite3_prepare_v2(db, utf8, static_cast<int>(length), stmt.Out(), nullptr);
  if (rc == SQLITE_OK && stmt.Get() == nullptr) return SQLITE_OK;  // a text that holds no statement
  for (int i = 0; rc == SQLITE_OK && i < nParams; ++i) {
    size_t n = 0;
    const char* value = converted.FromSjis(params[i] ? params[i] : "", &n);
    rc = value == nullptr ? SQLITE_NOMEM : sqlite3_bind_text(stmt, i + 1, value, static_cast<int>(n), SQLITE_TRANSIENT);
  }
  if (rc == SQLITE_OK && callback == SetSqlSQListCallback && argument != nullptr) {
    rc = StepIntoResultList(stmt, static_cast<SQLList*>(argument));
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  } else if (rc == SQLITE_OK) {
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
