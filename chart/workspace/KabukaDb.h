// The chart program's price database "kabuka.db": its table and indexes, and reading one
// code's daily rows into a bar list through the framework's SQLite layer, newest first.
#pragma once
#include "base/VoCompat.h"

class KeisenList;
class VoSqlElement;

// The table and index statements of "kabuka.db" (the collector's layout).
extern const char kKabukaTableSql[];
extern const char kKabukaCodeIndexSql[];
extern const char kKabukaDateIndexSql[];

// Opens (creating) the file at path into the element and makes sure the table and indexes
// exist; the open result stays in the element. Returns the first failing result code, or 0.
int OpenKabukaDbFile(VoSqlElement* db, const char* path);

// Appends the code's daily bars, newest first. NULL and 0.0 prices stay without a value;
// volumes keep their full 64-bit range. The code is bound, never put into the SQL text. The
// result code stays in the element; a failed query or a code without rows adds nothing.
void ReadKabukaDb(KeisenList* bars, VoSqlElement* db, const char* code);
