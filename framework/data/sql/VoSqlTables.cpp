// Settings rows and whole-database copies. Every value goes to SQLite through a bound
// parameter, the path of ATTACH included; table names read from a document are quoted as
// identifiers, so a name with quotes or spaces can neither break nor extend a statement.
#include "base/VoCompat.h"
#include "data/sql/VoSqlTables.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlStatement.h"
#include "data/sql/VoSqlTextBuffer.h"
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

const size_t kPathSize = MAX_PATH;
const size_t kEncodingSize = 256;
// The document store keeps its edit lock here; it never goes into memory.
const char kLockTable[] = "usertable";

int RunSelect(VoSqlElement* element, const char* sql) {
  element->SetSqlSend(const_cast<char*>(sql));
  return SQL_exec(*element->GetDb(), element->GetSqlSend(), SetSqlSQListCallback, element->GetSqlList(), nullptr);
}

int RunPlain(VoSqlElement* element, const std::string& sql) {
  return SQL_exec(*element->GetDb(), const_cast<char*>(sql.c_str()), nullptr, nullptr, nullptr);
}

void DeclareRectColumns(SQLList* list) {
  const char* names[] = {"id", "left", "top", "right", "bottom"};
  for (const char* name : names) list->GetColumnList()->CreateElm(const_cast<char*>(name), kSqlTypeInt);
}

void AppendIntRow(SQLList* list, const std::vector<std::pair<const char*, int>>& values) {
  SQLListRow* row = list->CreateElm();
  for (const auto& v : values) row->CreateElm(const_cast<char*>(v.first), kSqlTypeInt)->SetValue(v.second);
}

// ATTACH with the path bound as a parameter; the result code.
int AttachFile(sqlite3* db, const char* sjisPath) {
  VoSqlTextBuffer converted;
  size_t length = 0;
  const char* utf8 = converted.FromSjis(sjisPath, &length);
  if (utf8 == nullptr) return SQLITE_NOMEM;
  VoSqlStatement stmt;
  int rc = sqlite3_prepare_v2(db, "ATTACH ? AS filedb;", -1, stmt.Out(), nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_bind_text(stmt, 1, utf8, (int)length, SQLITE_TRANSIENT);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  return rc;
}

// What one definition read from a document may make: the object of its own name, in main.
struct StoredObject {
  int action;        // SQLITE_CREATE_TABLE, SQLITE_CREATE_INDEX or SQLITE_CREATE_TRIGGER
  const char* name;  // UTF-8, as the document's schema names it
};

int AllowOnlyStoredObject(void* arg, int action, const char* first, const char* second, const char* schema,
                          const char*) {
  const StoredObject* allowed = static_cast<const StoredObject*>(arg);
  if (schema == nullptr || strcmp(schema, "main") != 0) return SQLITE_DENY;
  // Making any object writes its row into the schema table and completes it there.
  if ((action == SQLITE_INSERT || action == SQLITE_UPDATE) && first != nullptr &&
      sqlite3_stricmp(first, "sqlite_master") == 0)
    return SQLITE_OK;
  // A CHECK, a partial index or a trigger's WHEN reads the object's own table; an index is
  // filled from its table as it is made.
  if (action == SQLITE_READ || action == SQLITE_REINDEX) return SQLITE_OK;
  if (action == allowed->action && first != nullptr && sqlite3_stricmp(first, allowed->name) == 0) return SQLITE_OK;
  // A table's PRIMARY KEY or UNIQUE makes an index of that table.
  if (allowed->action == SQLITE_CREATE_TABLE && action == SQLITE_CREATE_INDEX && second != nullptr &&
      sqlite3_stricmp(second, allowed->name) == 0)
    return SQLITE_OK;
  return SQLITE_DENY;
}

bool OnlyBlanksAndSemicolons(const char* text) {
  for (const char* p = text; p != nullptr && *p; ++p) {
    if (*p != ';' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return false;
  }
  return true;
}

// Runs a table's, index's or trigger's definition as a document's schema stores it. The text
// comes from the file, so it is anybody's: SQLite itself reads only the first statement of a
// stored definition and opens a file whose definition goes on with more (an ATTACH of the price
// database and a DROP, say). Here it must be that one statement and nothing after it, and it may
// make nothing but the object of the name it is stored under, in main.
int RunStoredDefinition(sqlite3* db, const char* sjisSql, int action, const char* sjisName) {
  VoSqlTextBuffer sqlText;
  VoSqlTextBuffer nameText;
  size_t sqlLength = 0;
  size_t nameLength = 0;
  const char* sql = sqlText.FromSjis(sjisSql, &sqlLength);
  const char* name = nameText.FromSjis(sjisName, &nameLength);
  if (sql == nullptr || name == nullptr) return SQLITE_NOMEM;
  StoredObject allowed = {action, name};
  VoSqlStatement stmt;
  const char* tail = nullptr;
  // Kept through the step too: a statement prepared again after a schema change is checked again.
  sqlite3_set_authorizer(db, AllowOnlyStoredObject, &allowed);
  int rc = sqlite3_prepare_v2(db, sql, (int)sqlLength, stmt.Out(), &tail);
  if (rc == SQLITE_OK && (stmt.Get() == nullptr || !OnlyBlanksAndSemicolons(tail))) rc = SQLITE_AUTH;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  stmt.Reset();
  sqlite3_set_authorizer(db, nullptr, nullptr);
  return rc;
}

// A bound's check runs once per this many virtual-machine steps: a step of a crafted file can
// cost long (a function building megabytes), so often, for the small price of a clock read.
const int kBoundCheckSteps = 10;

int PastBound(void* arg) { return VoSentFileBoundPassed(static_cast<const VoSentFileBound*>(arg)) ? 1 : 0; }

// Only SQLite's own encoding names reach the pragma.
bool IsEncodingName(const char* text) {
  if (text[0] == '\0') return false;
  for (const char* p = text; *p; ++p) {
    char c = *p;
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

}  // namespace

std::string VoSqlQuoteName(const char* name) {
  std::string quoted = "\"";
  for (const char* p = name; *p; ++p) {
    if (*p == '"') quoted += '"';
    quoted += *p;
  }
  quoted += '"';
  return quoted;
}

void VoSqlTreatAsSentFile(sqlite3* db, const VoSentFileBound* bound) {
  if (db == nullptr) return;
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  if (bound != nullptr) {
    sqlite3_progress_handler(db, kBoundCheckSteps, PastBound, const_cast<VoSentFileBound*>(bound));
  } else {
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
  }
}

int VoSqlNameIsTableOrFree(sqlite3* db, const char* name) {
  if (db == nullptr || name == nullptr) return 0;
  VoSqlTextBuffer nameText;
  size_t length = 0;
  const char* utf8 = nameText.FromSjis(name, &length);
  if (utf8 == nullptr) return 0;
  // The list SQLite keeps of what it parsed, not the schema table's rows: a row whose type says
  // "table" can still hold the text of a view. Names are matched as SQLite resolves them.
  VoSqlStatement stmt;
  int rc = sqlite3_prepare_v2(db, "SELECT type FROM pragma_table_list WHERE name = ?1 COLLATE NOCASE;", -1, stmt.Out(),
                              nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_bind_text(stmt, 1, utf8, (int)length, SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) return 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const unsigned char* type = sqlite3_column_text(stmt, 0);
    if (type == nullptr || strcmp(reinterpret_cast<const char*>(type), "table") != 0) return 0;
  }
  return rc == SQLITE_DONE ? 1 : 0;
}

// ---- window rectangle ----

void SqlInitApriRect(VoSqlElement* settings, RECT* rect) {
  if (settings == nullptr || rect == nullptr) return;
  SQLList* list = settings->GetSqlList();
  settings->InitSqlList();
  DeclareRectColumns(list);
  int rc = RunSelect(settings, "select * from aplirect;");
  if (rc != SQLITE_OK) {
    settings->SetSqlSend(const_cast<char*>(
        "CREATE TABLE 'aplirect' (id integer,left INTEGER,top INTEGER,right INTEGER,bottom INTEGER);"));
    SQL_exec(*settings->GetDb(), settings->GetSqlSend(), nullptr, nullptr, nullptr);
    settings->InitSqlList();
    AppendIntRow(list, {{"id", 1}, {"left", 100}, {"top", 100}, {"right", 1000}, {"bottom", 800}});
    ExecSqlElm(const_cast<char*>("insert into 'aplirect' (id,left,top,right,bottom) values (?,?,?,?,?)"), settings);
    return;
  }
  SQLListRow* row = list->GetIndexKeyInt(const_cast<char*>("id"), 1);
  if (row == nullptr) return;
  struct Field {
    const char* name;
    LONG* value;
  };
  const Field fields[] = {
      {"left", &rect->left}, {"top", &rect->top}, {"right", &rect->right}, {"bottom", &rect->bottom}};
  for (const Field& f : fields) {
    SQLListElement* e = row->GetKeyElement(const_cast<char*>(f.name));
    if (e != nullptr) *f.value = e->GetValue();
  }
}

void SqlUpdateApriRect(VoSqlElement* settings, RECT* rect) {
  if (settings == nullptr || rect == nullptr) return;
  settings->InitSqlList();
  RECT work = {0, 0, 0, 0};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // Off the work area on any side the window would reopen where nobody can reach it.
  bool off =
      rect->left < 0 || rect->top >= work.bottom || rect->right < 1 || rect->bottom < 1 || rect->left >= work.right;
  if (off) {
    rect->left = 0;
    rect->top = 0;
    rect->right = 1000;
    rect->bottom = 800;
  }
  AppendIntRow(settings->GetSqlList(), {{"left", (int)rect->left},
                                        {"top", (int)rect->top},
                                        {"right", (int)rect->right},
                                        {"bottom", (int)rect->bottom},
                                        {"id", 1}});
  ExecSqlElm(const_cast<char*>("update aplirect set left = ?,top = ?,right = ?,bottom = ? where id = ?"), settings);
}

// ---- master folder ----

namespace {

void AppendFolderRow(SQLList* list, char* path, bool idFirst) {
  SQLListRow* row = list->CreateElm();
  if (idFirst) row->CreateElm(const_cast<char*>("id"), kSqlTypeInt)->SetValue(1);
  row->CreateElm(const_cast<char*>("path"), kSqlTypeText)->SetText(path);
  if (!idFirst) row->CreateElm(const_cast<char*>("id"), kSqlTypeInt)->SetValue(1);
}

}  // namespace

void SqlInitMasterFolder(VoSqlElement* settings, char* path) {
  if (settings == nullptr || path == nullptr) return;
  SQLList* list = settings->GetSqlList();
  settings->InitSqlList();
  list->GetColumnList()->CreateElm(const_cast<char*>("id"), kSqlTypeInt);
  list->GetColumnList()->CreateElm(const_cast<char*>("path"), kSqlTypeText);
  int rc = RunSelect(settings, "select * from masterfolder;");
  if (rc != SQLITE_OK) {
    settings->SetSqlSend(const_cast<char*>("CREATE TABLE 'masterfolder' (id integer,path TEXT);"));
    SQL_exec(*settings->GetDb(), settings->GetSqlSend(), nullptr, nullptr, nullptr);
    settings->InitSqlList();
    AppendFolderRow(list, path, true);
    ExecSqlElm(const_cast<char*>("insert into 'masterfolder' (id,path) values (?,?)"), settings);
    return;
  }
  SQLListRow* row = list->GetIndexKeyInt(const_cast<char*>("id"), 1);
  if (row == nullptr) return;
  SQLListElement* e = row->GetKeyElement(const_cast<char*>("path"));
  if (e != nullptr && e->PeekText() != nullptr) VoStrCopy(path, kPathSize, e->PeekText());
}

void SqlUpdateMasterFolder(VoSqlElement* settings, char* path) {
  if (settings == nullptr || path == nullptr) return;
  settings->InitSqlList();
  AppendFolderRow(settings->GetSqlList(), path, false);
  ExecSqlElm(const_cast<char*>("update masterfolder set path = ? where id = ?"), settings);
}

// ---- encoding, memory copy, backup ----

void GetSQLDbEncoding(VoSqlElement* db, char* encoding) {
  if (db == nullptr || encoding == nullptr) return;
  SQLList* list = db->GetSqlList();
  db->InitSqlList();
  list->GetColumnList()->CreateElm(const_cast<char*>("encoding"), kSqlTypeText);
  db->SetSqlRet(RunSelect(db, "pragma encoding;"));
  encoding[0] = '\0';
  SQLListRow* row = list->GetIndexRow(1);
  if (row == nullptr) return;
  SQLListElement* e = row->GetKeyElement(const_cast<char*>("encoding"));
  if (e != nullptr && e->PeekText() != nullptr) VoStrCopy(encoding, kEncodingSize, e->PeekText());
}

int VoLoadDbIntoMemory(VoSqlElement* file, char* path, VoSqlElement* memory, bool withHistory, bool withRows,
                       const VoSentFileBound* bound) {
  if (file == nullptr || memory == nullptr || path == nullptr) return 0;
  char copied[kPathSize];
  VoStrCopy(copied, sizeof(copied), path);
  if (*file->GetDb() != nullptr) SQL_Close(file);
  int rc = SQL_Open(copied, file->GetDb(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  file->SetSqlRet(rc);
  int result = 0;
  if (rc == SQLITE_OK) {
    VoSqlTreatAsSentFile(*file->GetDb(), bound);
    SQLList tables;
    tables.GetColumnList()->CreateElm(const_cast<char*>("name"), kSqlTypeText);
    tables.GetColumnList()->CreateElm(const_cast<char*>("sql"), kSqlTypeText);
    int listed = SQL_exec(*file->GetDb(), const_cast<char*>("SELECT * FROM sqlite_master WHERE type='table';"),
                          SetSqlSQListCallback, &tables, nullptr);
    char encoding[kEncodingSize];
    GetSQLDbEncoding(file, encoding);

    if (*memory->GetDb() != nullptr) SQL_Close(memory);
    int first = SQL_Open(const_cast<char*>(":memory:"), memory->GetDb(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The first failure decides: a document missing a table must not be edited and saved back.
    auto step = [&](int code) {
      memory->SetSqlRet(code);
      if (first == SQLITE_OK && code != SQLITE_OK) first = code;
    };
    if (listed != SQLITE_OK) first = listed;
    // The file is read through the memory database's ATTACH too.
    VoSqlTreatAsSentFile(*memory->GetDb(), bound);
    if (*memory->GetDb() != nullptr) {
      if (IsEncodingName(encoding)) {
        step(RunPlain(memory, std::string("pragma encoding ='") + encoding + "';"));
      } else {
        step(SQLITE_ERROR);
      }
      int attached = AttachFile(*memory->GetDb(), copied);
      step(attached);
      if (attached == SQLITE_OK) {
        for (int i = 1;; ++i) {
          SQLListRow* row = tables.GetIndexRow(i);
          if (row == nullptr) break;
          SQLListElement* name = row->GetKeyElement(const_cast<char*>("name"));
          SQLListElement* sql = row->GetKeyElement(const_cast<char*>("sql"));
          if (name == nullptr || sql == nullptr || name->PeekText() == nullptr || sql->PeekText() == nullptr) continue;
          if (strcmp(name->PeekText(), kLockTable) == 0) continue;
          std::string table = VoSqlQuoteName(name->PeekText());
          std::string history = VoSqlQuoteName((std::string("history_") + name->PeekText()).c_str());
          int defined = RunStoredDefinition(*memory->GetDb(), sql->PeekText(), SQLITE_CREATE_TABLE, name->PeekText());
          step(defined);
          // A refused definition refuses the document: nothing more of it is read.
          if (defined != SQLITE_OK) break;
          if (withRows) step(RunPlain(memory, "insert into main." + table + " select * from filedb." + table));
          if (withHistory) {
            step(RunPlain(memory, "CREATE TABLE main." + history + " AS SELECT * FROM filedb." + table + ";"));
            step(RunPlain(memory, "ALTER TABLE main." + history + " ADD COLUMN updnum INTEGER;"));
            step(RunPlain(memory, "UPDATE main." + history + " SET updnum = 0;"));
          }
        }
        step(RunPlain(memory, "DETACH filedb;"));
      }
      memory->SetSqlRet(first);
      // The working copy outlives the bound, which belongs to this loading.
      if (bound != nullptr) VoSqlTreatAsSentFile(*memory->GetDb(), nullptr);
    }
    result = (*memory->GetDb() != nullptr && first == SQLITE_OK) ? 1 : 0;
  }
  if (*file->GetDb() != nullptr) SQL_Close(file);
  return result;
}

int PrepareConnectMemoryDb(VoSqlElement* file, char* path, VoSqlElement* memory) {
  return VoLoadDbIntoMemory(file, path, memory, false);
}

int VoCopyTablesFromFile(VoSqlElement* target, char* path) {
  if (target == nullptr || path == nullptr || *target->GetDb() == nullptr) return 0;
  sqlite3* db = *target->GetDb();
  int rc = AttachFile(db, path);
  if (rc != SQLITE_OK) return 0;
  SQLList theirs;
  theirs.GetColumnList()->CreateElm(const_cast<char*>("name"), kSqlTypeText);
  theirs.GetColumnList()->CreateElm(const_cast<char*>("sql"), kSqlTypeText);
  SQLList ours;
  ours.GetColumnList()->CreateElm(const_cast<char*>("name"), kSqlTypeText);
  rc = SQL_exec(db, const_cast<char*>("SELECT name, sql FROM filedb.sqlite_master WHERE type='table';"),
                SetSqlSQListCallback, &theirs, nullptr);
  if (rc == SQLITE_OK)
    rc = SQL_exec(db, const_cast<char*>("SELECT name FROM main.sqlite_master WHERE type='table';"),
                  SetSqlSQListCallback, &ours, nullptr);
  if (rc == SQLITE_OK) rc = RunPlain(target, "BEGIN IMMEDIATE;");
  bool began = rc == SQLITE_OK;
  auto isLock = [](SQLListElement* name) {
    return name == nullptr || name->PeekText() == nullptr || strcmp(name->PeekText(), kLockTable) == 0;
  };
  // Every table but the lock is dropped and made again from the file, so that the result holds
  // exactly the file's tables and rows.
  for (int i = 1; rc == SQLITE_OK; ++i) {
    SQLListRow* row = ours.GetIndexRow(i);
    if (row == nullptr) break;
    SQLListElement* name = row->GetKeyElement(const_cast<char*>("name"));
    if (isLock(name) || strncmp(name->PeekText(), "sqlite_", 7) == 0) continue;
    rc = RunPlain(target, "DROP TABLE main." + VoSqlQuoteName(name->PeekText()) + ";");
  }
  for (int i = 1; rc == SQLITE_OK; ++i) {
    SQLListRow* row = theirs.GetIndexRow(i);
    if (row == nullptr) break;
    SQLListElement* name = row->GetKeyElement(const_cast<char*>("name"));
    SQLListElement* sql = row->GetKeyElement(const_cast<char*>("sql"));
    if (isLock(name) || sql == nullptr || sql->PeekText() == nullptr || strncmp(name->PeekText(), "sqlite_", 7) == 0)
      continue;
    std::string table = VoSqlQuoteName(name->PeekText());
    rc = RunStoredDefinition(db, sql->PeekText(), SQLITE_CREATE_TABLE, name->PeekText());
    if (rc == SQLITE_OK) rc = RunPlain(target, "INSERT INTO main." + table + " SELECT * FROM filedb." + table + ";");
  }
  // The file's own indexes and triggers go with their tables (the lock table's stayed).
  SQLList extras;
  extras.GetColumnList()->CreateElm(const_cast<char*>("type"), kSqlTypeText);
  extras.GetColumnList()->CreateElm(const_cast<char*>("name"), kSqlTypeText);
  extras.GetColumnList()->CreateElm(const_cast<char*>("sql"), kSqlTypeText);
  if (rc == SQLITE_OK)
    rc = SQL_exec(db,
                  const_cast<char*>("SELECT type, name, sql FROM filedb.sqlite_master WHERE type IN "
                                    "('index','trigger') AND sql IS NOT NULL AND tbl_name <> 'usertable';"),
                  SetSqlSQListCallback, &extras, nullptr);
  for (int i = 1; rc == SQLITE_OK; ++i) {
    SQLListRow* row = extras.GetIndexRow(i);
    if (row == nullptr) break;
    SQLListElement* type = row->GetKeyElement(const_cast<char*>("type"));
    SQLListElement* name = row->GetKeyElement(const_cast<char*>("name"));
    SQLListElement* sql = row->GetKeyElement(const_cast<char*>("sql"));
    if (type == nullptr || name == nullptr || sql == nullptr || type->PeekText() == nullptr ||
        name->PeekText() == nullptr || sql->PeekText() == nullptr)
      continue;
    const int action = strcmp(type->PeekText(), "index") == 0 ? SQLITE_CREATE_INDEX : SQLITE_CREATE_TRIGGER;
    rc = RunStoredDefinition(db, sql->PeekText(), action, name->PeekText());
  }
  if (began) rc = RunPlain(target, rc == SQLITE_OK ? "COMMIT;" : "ROLLBACK;") == SQLITE_OK ? rc : SQLITE_ERROR;
  if (!sqlite3_get_autocommit(db)) RunPlain(target, "ROLLBACK;");
  RunPlain(target, "DETACH filedb;");
  target->SetSqlRet(rc);
  return rc == SQLITE_OK ? 1 : 0;
}

int BackupDb(VoSqlElement* target, VoSqlElement* source) {
  if (target == nullptr || source == nullptr || *target->GetDb() == nullptr || *source->GetDb() == nullptr) return 0;
  sqlite3_backup* backup = sqlite3_backup_init(*target->GetDb(), "main", *source->GetDb(), "main");
  if (backup == nullptr) {
    source->SetSqlRet(sqlite3_errcode(*target->GetDb()));
    return 0;
  }
  sqlite3_backup_step(backup, -1);
  int rc = sqlite3_backup_finish(backup);
  source->SetSqlRet(rc);
  return rc == SQLITE_OK ? 1 : 0;
}
