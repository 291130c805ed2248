// One database connection record: the open connection, SQLite's error text, the statement text
// to run and the element's own result list, plus the counts of the last batch write and the
// last result code. The programs compile the inline members, so the field order is fixed.
// The element never closes its connection by itself: SQL_Close does.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

class SQLList;

class VOFC_API VoSqlElement {
 public:
  // Closed, no texts, counts 0, a new empty result list.
  VoSqlElement();
  // Deletes the result list and the statement text only.
  ~VoSqlElement();
  // Copy assignment is shallow on purpose: all fields as they are.

  // The address of the connection field, for SQL_Open.
  sqlite3** GetDb() { return &db; }
  void InitDb() { db = nullptr; }
  // The address of the error-text field, for the last argument of SQL_exec.
  char** GetSqlErrMsg() { return &sqlErrMsg; }
  char* GetSqlSend() { return sqlSend; }
  // Replaces the statement text by a heap copy.
  void SetSqlSend(char* sql);
  sqlite3_stmt* GetSqlite3Stmt() { return stmt; }
  SQLList* GetSqlList() { return sqlList; }
  // Empties the result list for a new query.
  void InitSqlList();
  int GetErrorCnt() { return errorCnt; }
  void SetErrorCnt(int n) { errorCnt = n; }
  int GetSuccessCnt() { return successCnt; }
  void SetSuccessCnt(int n) { successCnt = n; }
  int GetSqlRet() { return sqlRet; }
  // Callers keep the result of SQL_Open and similar calls here.
  void SetSqlRet(int rc) { sqlRet = rc; }

 private:
  sqlite3* db;         // not closed by the destructor: SQL_Close closes it
  char* sqlErrMsg;     // allocated by SQLite; freed by whoever reads it (sqlite3_free)
  char* sqlSend;       // owned
  sqlite3_stmt* stmt;  // a prepared statement slot
  SQLList* sqlList;    // owned
  int errorCnt;
  int successCnt;
  int sqlRet;
};
