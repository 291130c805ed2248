// Imports of the reference files and the placeholder rows.
#include "base/VoCompat.h"
#include "engine/ReferenceImports.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/VoCodePage.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlStatement.h"
#include "data/sql/VoSqlTables.h"
#include "engine/CodeList.h"

namespace {
// Runs a fixed statement; the Shift-JIS text goes to SQLite as UTF-8.
void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, VoSjisToUtf8(sql).c_str(), nullptr, nullptr, nullptr); }

FILE* OpenForImport(const char* path) {
  FILE* file = fopen(path, "r");
  if (!file) fprintf(stderr, "CSVファイルを開けません: %s\n", strerror(errno));
  return file;
}

// Prepares into statement; false, with the transaction rolled back, when that fails.
bool PrepareOrRollBack(sqlite3* db, const char* sql, VoSqlStatement* statement) {
  if (sqlite3_prepare_v2(db, VoSjisToUtf8(sql).c_str(), -1, statement->Out(), nullptr) != SQLITE_OK) {
    fprintf(stderr, "Prepare failed: %s\n", sqlite3_errmsg(db));
    Exec(db, "ROLLBACK;");
    return false;
  }
  return true;
}

// One line into buffer (fgets's bounds). A line longer than the buffer is cut there, and the
// rest of it is read past: read as a line of its own it would become a record of its own.
// false at the end of the file; *cut tells whether the line was longer.
bool ReadBoundedLine(FILE* file, char* buffer, int size, bool* cut) {
  *cut = false;
  if (!fgets(buffer, size, file)) return false;
  if (strchr(buffer, '\n') != nullptr || feof(file)) return true;
  *cut = true;
  int c;
  while ((c = fgetc(file)) != EOF && c != '\n') {
  }
  return true;
}

// The fields of one split line: leading blanks skipped, runs of commas one separator.
std::vector<std::string> SplitFields(const char* line) {
  std::vector<std::string> fields;
  while (*line == ' ') ++line;
  std::string current;
  for (const char* p = line; *p; ++p) {
    if (*p == ',') {
      if (!current.empty()) fields.push_back(current);
      current.clear();
    } else {
      current += *p;
    }
  }
  if (!current.empty()) fields.push_back(current);
  return fields;
}
}  // namespace

int ImportMarketDayCsv(sqlite3* db, const char* table, const char* path) {
  FILE* file = OpenForImport(path);
  if (!file) return 1;
  Exec(db, "BEGIN TRANSACTION;");
  std::string name = VoSqlQuoteName(table);
  Exec(db, ("DELETE FROM " + name + ";").c_str());
  VoSqlStatement statement;
  if (!PrepareOrRollBack(db, ("INSERT INTO " + name + " (date) VALUES (?);").c_str(), &statement)) {
    fclose(file);
    return 1;
  }
  char line[64];
  bool cut = false;
  while (ReadBoundedLine(file, line, sizeof(line), &cut)) {
    // No date is 63 characters long: the head of a longer line is no date either.
    if (cut) continue;
    char* lf = strchr(line, '\n');
    if (lf) *lf = '\0';
    if (line[0] == '\0') continue;
    sqlite3_bind_text(statement, 1, line, -1, SQLITE_TRANSIENT);
    sqlite3_step(statement);  // a repeated date breaks the key and is skipped
    sqlite3_reset(statement);
  }
  fclose(file);
  Exec(db, "COMMIT;");
  return 0;
}

int ImportStockInfo(sqlite3* db, CodeList* codes) {
  Exec(db, "BEGIN TRANSACTION;");
  Exec(db, "DELETE FROM stockinfo;");
  VoSqlStatement statement;
  if (!PrepareOrRollBack(db, "INSERT INTO stockinfo (code,name,sector,market,yahoo_symbol) VALUES (?,?,?,?,?);",
                         &statement)) {
    return 1;
  }
  for (VoListXElement* e = codes ? codes->GetFirstElement() : nullptr; e != nullptr; e = e->GetNextElement()) {
    CodeElm* entry = static_cast<CodeElm*>(e);
    const char* texts[] = {entry->GetCode(), entry->GetName(), entry->GetSector(), entry->GetMarket(),
                           entry->GetSymbol()};
    for (int n = 0; n < 5; ++n) {
      std::string utf8 = VoSjisToUtf8(texts[n]);
      sqlite3_bind_text(statement, n + 1, utf8.c_str(), -1, SQLITE_TRANSIENT);
    }
    stepAndHandleResult(db, statement);  // a repeated code breaks the key and is skipped
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  Exec(db, "COMMIT;");
  return 0;
}

int ReadStockInfo(sqlite3* db, CodeList* codes) {
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, "SELECT code,name,sector,market,yahoo_symbol FROM stockinfo ORDER BY rowid;", -1,
                         statement.Out(), nullptr) != SQLITE_OK) {
    return 0;
  }
  int added = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string texts[5];
    for (int n = 0; n < 5; ++n) {
      const unsigned char* text = sqlite3_column_text(statement, n);
      texts[n] = text ? VoUtf8ToSjis(reinterpret_cast<const char*>(text)) : std::string();
    }
    // The table was written from a list: a code or symbol that does not fit was never in it.
    if (texts[0].size() >= CodeElm::kCodeSize || texts[4].size() >= CodeElm::kSymbolSize) continue;
    codes->CreateElm()->SetTexts(texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
                                 texts[4].c_str());
    ++added;
  }
  return added;
}

int ImportSplitCsv(sqlite3* db, const char* path) {
  FILE* file = OpenForImport(path);
  if (!file) return 1;
  Exec(db, "BEGIN TRANSACTION;");
  Exec(db, "DELETE FROM splitdb;");
  VoSqlStatement statement;
  if (!PrepareOrRollBack(db, "INSERT INTO splitdb (date,code,split_ratio) VALUES (?,?,?);", &statement)) {
    fclose(file);
    return 1;
  }
  char line[256];
  bool cut = false;
  // The head of a longer line keeps its first fields; the fields past the third are ignored.
  while (ReadBoundedLine(file, line, sizeof(line), &cut)) {
    line[strcspn(line, "\r\n")] = '\0';
    std::vector<std::string> fields = SplitFields(line);
    if (fields.size() < 3) continue;
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text(statement, 1, fields[0].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, fields[1].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(statement, 3, atof(fields[2].c_str()));
    if (sqlite3_step(statement) != SQLITE_DONE) fprintf(stderr, "INSERT failed: %s\n", sqlite3_errmsg(db));
    sqlite3_reset(statement);
  }
  fclose(file);
  Exec(db, "COMMIT;");
  return 0;
}

std::set<std::string> LoadMarketDays(sqlite3* db, const char* table) {
  std::set<std::string> days;
  std::string sql = "SELECT date FROM " + VoSqlQuoteName(table) + " ORDER BY date ASC";
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, statement.Out(), nullptr) != SQLITE_OK) return days;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    if (text) days.insert(reinterpret_cast<const char*>(text));
  }
  return days;
}

std::string LastMarketDay(sqlite3* db, const char* table) {
  std::string sql = "SELECT MAX(date) FROM " + VoSqlQuoteName(table);
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, statement.Out(), nullptr) != SQLITE_OK) return std::string();
  if (sqlite3_step(statement) != SQLITE_ROW) return std::string();
  const unsigned char* text = sqlite3_column_text(statement, 0);
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

PlaceholderResult InsertEmptyDayRows(sqlite3* db, const std::string& code, const std::vector<std::string>& dates) {
  PlaceholderResult result;
  if (dates.empty()) return result;
  VoSqlStatement statement;
  if (sqlite3_prepare_v2(db,
                         "INSERT OR IGNORE INTO kabukadb (code, date, open, high, low, close, volume) VALUES (?, ?, "
                         "NULL, NULL, NULL, NULL, NULL);",
                         -1, statement.Out(), nullptr) != SQLITE_OK) {
    result.error = true;
    result.message = std::string("Prepare Error: ") + sqlite3_errmsg(db);
    return result;
  }
  if (sqlite3_exec(db, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    result.error = true;
    result.message = std::string("BEGIN TRANSACTION Error: ") + sqlite3_errmsg(db);
    return result;
  }
  for (const std::string& date : dates) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text(statement, 1, code.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, date.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_DONE) {
      std::string error = sqlite3_errmsg(db);
      sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
      result.error = true;
      result.message = "Insert Error (code=" + code + ", date=" + date + "): " + error;
      return result;
    }
  }
  int rc = sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  std::string commitError = sqlite3_errmsg(db);
  if (rc != SQLITE_OK) {
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    result.error = true;
    result.message = "COMMIT Error: " + commitError;
  }
  return result;
}
