// The SQLite layer's free functions: open and close a connection with retries, run one SQL
// text with a row callback, and write many rows with one prepared statement inside one
// transaction. Texts are Shift-JIS; SQL texts, paths and bound texts go to SQLite as UTF-8.
// Results are SQLite result codes (0 = SQLITE_OK) unless said otherwise.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include "data/sql/SQLList.h"
#include "data/sql/VoSqlElement.h"
#include "data/sql/VoSqlErrorText.h"

class VoControl;

// Row callback of sqlite3_exec: (argument, column count, values, names); 0 goes on.
typedef int (*VoSqlRowCallback)(void* argument, int count, char** values, char** names);

// Opens the Shift-JIS path (at most 779 bytes once in UTF-8) with sqlite3_open_v2, up to 4
// attempts 100 ms apart. A failed attempt's handle is closed, so *db is null on failure.
VOFC_API int SQL_Open(char* path, sqlite3** db, int flags);
// Read-write, created when missing.
VOFC_API int SQL_Open(char* path, sqlite3** db);
VOFC_API int SQL_Open_ReadOnly(char* path, sqlite3** db);

// Closes the element's connection, up to 6 attempts 1 s apart; 0 and a null connection field
// on success, else a "closeerror" box and the last result, the field kept.
VOFC_API int SQL_Close(VoSqlElement* element);

// Runs a Shift-JIS SQL text with sqlite3_exec.
VOFC_API int SQL_exec(sqlite3* db, char* sql, VoSqlRowCallback callback, void* argument, char** errorText);

// Runs the first statement of a Shift-JIS SQL text with its "?" bound, in order, to the
// Shift-JIS texts of params (sent as UTF-8), and hands each result row to the callback as
// sqlite3_exec would: values as UTF-8 texts (null for NULL) with the column names. A callback
// that returns non-zero stops the query with SQLITE_ABORT. On failure *errorText (when given)
// receives SQLite's message, to be freed with sqlite3_free. Values never enter the SQL text.
VOFC_API int SQL_execBind(sqlite3* db, char* sql, char** params, int nParams, VoSqlRowCallback callback, void* argument,
                          char** errorText);

// Row callback that copies each column's value, as Shift-JIS, into the text argument: after
// a query it holds the last column of the last row. The text must hold that value.
// text receives at most 65,536 bytes with the terminator; a longer value is cut.
VOFC_API int SetRowCountCallback(void* text, int count, char** values, char** names);

// Doubles every single quote of the text in place; the buffer must have room for them.
VOFC_API void SetSingleQuatationEscape(char* text);

// Writes the rows of the element's own result list with sql (values bound to its "?" in
// element order) inside BEGIN and COMMIT; the counts go to the element. With a progress
// control, "%d 件登録, %d 件エラー" shows on it after every row. A failing row shows a
// "dberror" box.
VOFC_API void ExecSqlElm(char* sql, VoSqlElement* element, VoControl* progress);
VOFC_API void ExecSqlElm(char* sql, VoSqlElement* element);

// The same on the given connection and rows; returns the number of rows written. A failing
// row shows its result-code text when showErrors is not 0.
VOFC_API int ExecSqlElm2(sqlite3* db, char* sql, SQLList* rows, int showErrors);
VOFC_API int ExecSqlElm2(sqlite3* db, char* sql, SQLList* rows);

// Steps the statement, at most 10 times while it is busy, 10 ms apart; the last result.
VOFC_API int stepAndHandleResult(sqlite3* db, sqlite3_stmt* statement);
