// The statement guard of the SQLite layer, public so that every program's SQL code finalises
// its statements the same way: a prepared statement is finalised on every path out of its
// scope, so no early return leaves one behind to hold a lock on the database or keep a close
// busy.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include "base/VoScopeGuard.h"

// Out() takes the statement of sqlite3_prepare_v2; the guard stands for the statement wherever
// a sqlite3_stmt* is asked for.
using VoSqlStatement = VoFreed<sqlite3_stmt, sqlite3_finalize>;
