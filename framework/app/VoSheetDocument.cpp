// The history rewrites run as SQL inside the in-memory copy: the state at the step is copied
// into a temporary table, the moved rows are copied again and changed there, and both go back
// into the twin as clearing rows and value rows of the step. No statement is built per cell,
// and one savepoint makes each call all or nothing.
#include "base/VoCompat.h"
#include "app/VoSheetDocument.h"

#include <sqlite3.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/sql/VoSheetColumns.h"
#include "data/sql/VoSqlStatement.h"
#include "text/VoCellFormula.h"

namespace {

// The tables' own order, the column list's (data/sql/VoSheetColumns.h).
enum Kind {
  kCells = kVoSheetCellTable,
  kRuns = kVoSheetRunTable,
  kMerges = kVoSheetMergeTable,
  kPictures = kVoSheetPictureTable,
  kReferences = kVoSheetReferenceTable,
  kWidths = kVoSheetWidthTable,
  kHeights = kVoSheetHeightTable,
  kItems = kVoSheetItemTable
};

struct SheetTable {
  Kind kind;
  const char* name;
  const char* key;
  const char* set;  // the value column whose presence makes a row a value row
  // An empty set column clears too: a deleted picture's row holds an empty path, and the file
  // keeps no row for it.
  bool emptyClears = false;
  // The columns a clearing row carries besides updnum: the key and the place.
  std::string Clear() const { return VoSheetColumnNames((VoSheetTableId)kind, kVoSheetPlaceColumns); }
};

// In the order the document creates them.
const SheetTable kTables[] = {
    {kCells, "tabledatatable", "rowcolumn", "caption"},
    {kRuns, "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor"},
    {kMerges, "tableconnecttable", "rowcolumn", "rb_rowcolumn"},
    {kPictures, "tablegazoutable", "gazouid", "path", true},
    {kReferences, "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol"},
    {kWidths, "tablecolwidthtable", "column", "width"},
    {kHeights, "tablerowheighttable", "row", "height"},
    {kItems, "koumokutable", "koumoku", "koumoku"},
};

// The twins' order of dropping a redo tail and of the write-back.
const Kind kHistoryOrder[] = {kCells, kRuns, kMerges, kReferences, kPictures, kWidths, kHeights, kItems};

const SheetTable& TableOf(Kind kind) {
  for (const SheetTable& t : kTables)
    if (t.kind == kind) return t;
  return kTables[0];
}

void Replace(std::string& text, const char* from, const std::string& to) {
  size_t length = strlen(from);
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, length, to);
}

// Named integer parameters of the rewrite statements; a statement binds those it names.
struct Params {
  int s = 0;  // :s the step a source is read at
  int t = 0;  // :t a target line
  int n = 0;  // :n the step
  int c = 0;  // :c the first line inserted or deleted
  int a = 0;  // :a how many
  int m = 0;  // :m the last line deleted
  int r = 0;  // :r a cell's row
  int k = 0;  // :k entries kept
};

int Run(sqlite3* db, const std::string& sql, const Params& p) {
  VoSqlStatement stmt;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, stmt.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  const std::pair<const char*, int> values[] = {{":n", p.n}, {":c", p.c}, {":a", p.a}, {":m", p.m},
                                                {":r", p.r}, {":k", p.k}, {":s", p.s}, {":t", p.t}};
  for (const auto& v : values) {
    int index = sqlite3_bind_parameter_index(stmt, v.first);
    if (index > 0) sqlite3_bind_int(stmt, index, v.second);
  }
  rc = sqlite3_step(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int Run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A savepoint nests in a caller's transaction and is a transaction of its own otherwise.
class Savepoint {
 public:
  Savepoint(sqlite3* db, const char* name) : db_(db), name_(name) {
    rc_ = Run(db_, ("SAVEPOINT " + name_ + ";").c_str());
  }
  int rc() const { return rc_; }
  // Keeps the work on SQLITE_OK, else undoes it; the first failure is returned.
  int End(int rc) {
    if (rc_ != SQLITE_OK) return rc_;
    if (rc == SQLITE_OK) rc = Run(db_, ("RELEASE " + name_ + ";").c_str());
    if (rc != SQLITE_OK) {
      Run(db_, ("ROLLBACK TO " + name_ + ";").c_str());
      Run(db_, ("RELEASE " + name_ + ";").c_str());
    }
    return rc;
  }

 private:
  sqlite3* db_;
  std::string name_;
  int rc_;
};

// The column names of a table in the order it declares them.
std::vector<std::string> ColumnsOf(sqlite3* db, const char* table) {
  std::vector<std::string> out;
  VoSqlStatement stmt;
  std::string sql = std::string("SELECT * FROM ") + table + " LIMIT 0;";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, stmt.Out(), nullptr) != SQLITE_OK) return out;
  for (int i = 0; i < sqlite3_column_count(stmt); ++i) out.push_back(sqlite3_column_name(stmt, i));
  return out;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

// The new key of a moved row from its position columns.
std::string KeyRebuild(Kind kind) {
  switch (kind) {
    case kCells:
      return "rowcolumn = row||'-'||column";
    case kRuns:
      return "rowcolumnf_ind_id = row||'-'||column||'-'||f_ind";
    case kMerges:
      return "rowcolumn = row||'-'||column, rb_rowcolumn = rb_row||'-'||rb_column";
    case kReferences:
      return "rowcolumns_ind_id = row||'-'||column||'-'||s_ind";
    default:
      return "";
  }
}

// What moves and how, for one table: the rows copied from the state ("moved"), the change made
// to them ("change"), and the keys the step vacates ("cleared", unless a moved row takes them).
struct Rewrite {
  std::string moved;
  std::string change;
  std::string cleared;
};

// {P} is the axis' position column, {RB} the merge's far corner on it, {K} the reference's
// offset along it.
Rewrite RewriteOf(Kind kind, bool insert) {
  Rewrite w;
  switch (kind) {
    case kCells:
    case kRuns:
    case kWidths:
    case kHeights:
      w.moved = insert ? "{P} >= :c" : "{P} > :m";
      w.change = insert ? "{P} = {P} + :a" : "{P} = {P} - :a";
      w.cleared = "{P} >= :c";
      break;
    case kMerges:
      if (insert) {
        w.moved = "{P} >= :c OR {RB} >= :c";
        w.change = "{RB} = {RB} + :a, {P} = CASE WHEN {P} >= :c THEN {P} + :a ELSE {P} END";
      } else {
        // A merge that starts in the deleted lines goes; one that reaches into them shrinks to
        // the line before them.
        w.moved = "{P} > :m OR ({P} < :c AND {RB} >= :c)";
        w.change =
            "{RB} = CASE WHEN {P} > :m THEN {RB} - :a ELSE MAX({RB} - :a, :c - 1) END, "
            "{P} = CASE WHEN {P} > :m THEN {P} - :a ELSE {P} END";
      }
      w.cleared = "{P} >= :c";
      break;
    case kReferences:
      // The referenced line is {P} + {K}; each reference keeps pointing at the same cell.
      if (insert) {
        w.moved = "{P} >= :c OR {P} + IFNULL({K},0) >= :c";
        w.change =
            "{K} = CASE WHEN {P} >= :c AND {P} + IFNULL({K},0) < :c THEN IFNULL({K},0) - :a "
            "WHEN {P} < :c THEN IFNULL({K},0) + :a ELSE {K} END, "
            "{P} = CASE WHEN {P} >= :c THEN {P} + :a ELSE {P} END";
      } else {
        w.moved = "({P} < :c AND {P} + IFNULL({K},0) >= :c) OR {P} > :m";
        w.change =
            "{K} = CASE WHEN {P} < :c THEN IFNULL({K},0) - :a "
            "WHEN {P} + IFNULL({K},0) < :c THEN IFNULL({K},0) + :a ELSE {K} END, "
            "{P} = CASE WHEN {P} > :m THEN {P} - :a ELSE {P} END";
      }
      w.cleared = "{P} >= :c";
      break;
    case kPictures:
      // A picture keeps its number; one anchored in a deleted first line stays at line 1.
      w.moved = "{P} >= :c";
      w.change = insert ? "{P} = {P} + :a" : "{P} = MAX({P} - :a, 1)";
      break;
    case kItems:
      break;
  }
  return w;
}

int RewriteTable(sqlite3* db, const SheetTable& t, VoSheetAxis axis, bool insert, const Params& p) {
  Rewrite w = RewriteOf(t.kind, insert);
  bool columns = axis == kSheetColumns;
  auto expand = [&](std::string s) {
    Replace(s, "{P}", columns ? "column" : "row");
    Replace(s, "{RB}", columns ? "rb_column" : "rb_row");
    Replace(s, "{K}", columns ? "sansyocol" : "sansyorow");
    Replace(s, "{T}", t.name);
    Replace(s, "{KEY}", t.key);
    Replace(s, "{SET}", t.set);
    return s;
  };
  std::vector<std::string> names = ColumnsOf(db, (std::string("history_") + t.name).c_str());
  if (names.empty()) return SQLITE_ERROR;
  // Cells and runs are read from the point of change on only; the smaller tables whole.
  std::string from = (t.kind == kCells || t.kind == kRuns) ? " AND {P} >= :c" : "";
  const std::string steps[] = {
      "DROP TABLE IF EXISTS temp.sheet_state;",
      "DROP TABLE IF EXISTS temp.sheet_new;",
      "CREATE TEMP TABLE sheet_state AS SELECT *, 0 AS sheet_max FROM history_{T} WHERE 0;",
      "INSERT INTO temp.sheet_state SELECT *, MAX(updnum) FROM history_{T} WHERE updnum <= :n" + from +
          " GROUP BY {KEY};",
      "DELETE FROM temp.sheet_state WHERE {SET} IS NULL;",
      "CREATE TEMP TABLE sheet_new AS SELECT * FROM temp.sheet_state WHERE " + w.moved + ";",
      "UPDATE temp.sheet_new SET " + w.change + ", updnum = :n;",
      KeyRebuild(t.kind).empty() ? "" : "UPDATE temp.sheet_new SET " + KeyRebuild(t.kind) + ";",
      w.cleared.empty() ? ""
                        : "INSERT INTO history_{T} (" + t.Clear() + ",updnum) SELECT " + t.Clear() +
                              ", :n FROM temp.sheet_state WHERE (" + w.cleared +
                              ") AND {KEY} NOT IN (SELECT {KEY} FROM temp.sheet_new);",
      "INSERT INTO history_{T} (" + Joined(names) + ") SELECT " + Joined(names) + " FROM temp.sheet_new;",
      "DROP TABLE temp.sheet_state;",
      "DROP TABLE temp.sheet_new;",
  };
  for (const std::string& s : steps) {
    if (s.empty()) continue;
    int rc = Run(db, expand(s), p);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// The formulas' texts follow their references: a formula shows what its text names, so every
// formula cell of the state (moved or not) whose references cross the point is written again
// with its text rewritten. A cell the step already moved is changed in its row of the step.
int RewriteFormulas(sqlite3* db, VoSheetAxis axis, bool insert, const Params& p) {
  struct Changed {
    sqlite3_int64 rowid;
    std::string caption;
    bool ofStep;
  };
  std::vector<Changed> changed;
  {
    VoSqlStatement read;
    int rc = sqlite3_prepare_v2(db,
                                // Only the keys that ever held a formula are grouped.
                                "SELECT rowid, caption, updnum, MAX(updnum) FROM history_tabledatatable "
                                "WHERE updnum <= ?1 AND rowcolumn IN (SELECT rowcolumn FROM history_tabledatatable "
                                "WHERE updnum <= ?1 AND caption LIKE '=_%') GROUP BY rowcolumn;",
                                -1, read.Out(), nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_int(read, 1, p.n);
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
      const char* caption = reinterpret_cast<const char*>(sqlite3_column_text(read, 1));
      if (caption == nullptr || caption[0] != '=' || caption[1] == '\0') continue;
      // The tables hold UTF-8: a Japanese text walked as Shift-JIS could hide the reference after it.
      std::string after = VoFormulaAfterLinesUtf8(caption, axis == kSheetColumns, p.c, p.a, insert);
      if (after != caption)
        changed.push_back({sqlite3_column_int64(read, 0), after, sqlite3_column_int(read, 2) == p.n});
    }
    if (rc != SQLITE_DONE) return rc;
  }
  if (changed.empty()) return SQLITE_OK;
  std::vector<std::string> names = ColumnsOf(db, "history_tabledatatable");
  std::string values;
  for (const std::string& n : names)
    values += (values.empty() ? "" : ",") + (n == "caption" ? std::string("?1") : n == "updnum" ? "?2" : n);
  VoSqlStatement update, copy;
  int rc = sqlite3_prepare_v2(db, "UPDATE history_tabledatatable SET caption = ?1 WHERE rowid = ?3;", -1, update.Out(),
                              nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v2(db,
                            ("INSERT INTO history_tabledatatable (" + Joined(names) + ") SELECT " + values +
                             " FROM history_tabledatatable WHERE rowid = ?3;")
                                .c_str(),
                            -1, copy.Out(), nullptr);
  for (size_t i = 0; rc == SQLITE_OK && i < changed.size(); ++i) {
    sqlite3_stmt* stmt = changed[i].ofStep ? static_cast<sqlite3_stmt*>(update) : static_cast<sqlite3_stmt*>(copy);
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, changed[i].caption.c_str(), -1, SQLITE_TRANSIENT);
    if (!changed[i].ofStep) sqlite3_bind_int(stmt, 2, p.n);
    sqlite3_bind_int64(stmt, 3, changed[i].rowid);
    rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
  }
  return rc;
}

int RewriteAll(sqlite3* db, VoSheetAxis axis, bool insert, const Params& p) {
  int rc = SQLITE_OK;
  for (const SheetTable& t : kTables) {
    if (rc != SQLITE_OK) break;
    if (t.kind == kItems) continue;
    // Each axis moves only its own sizes.
    if (t.kind == (axis == kSheetColumns ? kHeights : kWidths)) continue;
    rc = RewriteTable(db, t, axis, insert, p);
  }
  if (rc == SQLITE_OK) rc = RewriteFormulas(db, axis, insert, p);
  return rc;
}

int MoveLines(VoSqlElement* memory, VoSheetAxis axis, int at, int count, int step, bool insert) {
  sqlite3* db = memory != nullptr ? *memory->GetDb() : nullptr;
  if (db == nullptr) return SQLITE_MISUSE;
  if (at < 1 || count < 1) {
    memory->SetSqlRet(SQLITE_RANGE);
    return SQLITE_RANGE;
  }
  Params p;
  p.n = step;
  p.c = at;
  p.a = count;
  p.m = at + count - 1;
  Savepoint save(db, "sheet_lines");
  int rc = save.rc();
  if (rc == SQLITE_OK) rc = RewriteAll(db, axis, insert, p);
  rc = save.End(rc);
  // The temporary tables of a failed rewrite must not meet the next one.
  Run(db, "DROP TABLE IF EXISTS temp.sheet_state;");
  Run(db, "DROP TABLE IF EXISTS temp.sheet_new;");
  memory->SetSqlRet(rc);
  return rc;
}

// Binds every value of the source row's columns to the statement's parameters 1, 2, ...
void BindRowValues(sqlite3_stmt* to, sqlite3_stmt* from, int count) {
  for (int i = 0; i < count; ++i) sqlite3_bind_value(to, i + 1, sqlite3_column_value(from, i));
}

int WriteBackTable(sqlite3* memory, sqlite3* file, const SheetTable& t, int step) {
  std::vector<std::string> names = ColumnsOf(memory, t.name);
  if (names.empty()) return SQLITE_ERROR;
  int setIndex = -1;
  int keyIndex = -1;
  std::string updates;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == t.set) setIndex = static_cast<int>(i);
    if (names[i] == t.key) {
      keyIndex = static_cast<int>(i);
      continue;
    }
    updates += (updates.empty() ? "" : ",") + names[i] + " = excluded." + names[i];
  }
  if (setIndex < 0 || keyIndex < 0) return SQLITE_ERROR;
  std::string columns = Joined(names);
  std::string marks;
  for (size_t i = 0; i < names.size(); ++i) marks += i ? ",?" : "?";

  // Keys untouched since loading (only a row of step 0) are in the file already. Every other key
  // gets its state at the step, also one changed only in steps above it: an earlier save that
  // could not replace the document may have left such a step in the working copy, and the
  // working copy cannot always be brought back from a document another program holds. A key
  // with no row up to the step did not exist then and goes (the last column names it).
  std::string state;
  for (const std::string& n : names) state += (state.empty() ? "s." : ",s.") + n;
  std::string read = "SELECT " + state + ", changed.k FROM (SELECT DISTINCT " + t.key + " AS k FROM history_" + t.name +
                     " WHERE updnum > 0) AS changed LEFT JOIN (SELECT " + columns + ", MAX(updnum) FROM history_" +
                     t.name + " WHERE updnum <= ?1 AND " + t.key + " IN (SELECT " + t.key + " FROM history_" + t.name +
                     " WHERE updnum > 0) GROUP BY " + t.key + ") AS s ON s." + t.key + " = changed.k;";
  std::string remove = std::string("DELETE FROM ") + t.name + " WHERE " + t.key + " = ?1;";
  std::string upsert = std::string("INSERT INTO ") + t.name + " (" + columns + ") VALUES (" + marks + ") ON CONFLICT(" +
                       t.key + ") DO UPDATE SET " + updates + ";";
  VoSqlStatement reader, deleter, writer;
  int rc = sqlite3_prepare_v2(memory, read.c_str(), -1, reader.Out(), nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(file, remove.c_str(), -1, deleter.Out(), nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(file, upsert.c_str(), -1, writer.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_int(reader, 1, step);
  int count = static_cast<int>(names.size());
  while ((rc = sqlite3_step(reader)) == SQLITE_ROW) {
    sqlite3_stmt* target = writer;
    bool cleared = sqlite3_column_type(reader, setIndex) == SQLITE_NULL ||
                   (t.emptyClears && sqlite3_column_bytes(reader, setIndex) == 0);
    if (cleared) {
      target = deleter;
      sqlite3_bind_value(deleter, 1, sqlite3_column_value(reader, count));
    } else {
      BindRowValues(writer, reader, count);
    }
    int written = sqlite3_step(target);
    sqlite3_reset(target);
    sqlite3_clear_bindings(target);
    if (written != SQLITE_DONE) return written;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int WriteItem(sqlite3* file, const char* key, int value) {
  VoSqlStatement stmt;
  int rc = sqlite3_prepare_v2(file,
                              "INSERT INTO koumokutable (koumoku,value) VALUES (?1,?2) "
                              "ON CONFLICT(koumoku) DO UPDATE SET value = excluded.value;",
                              -1, stmt.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  char text[16];
  snprintf(text, sizeof(text), "%d", value);
  sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
  sqlite3_bind_text(stmt, 2, text, -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

int VoSheetCreateTables(VoSqlElement* db, int drop) {
  sqlite3* h = db != nullptr ? *db->GetDb() : nullptr;
  if (h == nullptr) return SQLITE_MISUSE;
  int rc = SQLITE_OK;
  for (const SheetTable& t : kTables) {
    if (drop) {
      rc = Run(h, (std::string("DROP TABLE IF EXISTS '") + t.name + "';").c_str());
      if (rc != SQLITE_OK) break;
    }
    rc = Run(h, VoSheetCreateSql((VoSheetTableId)t.kind));
    if (rc != SQLITE_OK) break;
  }
  db->SetSqlRet(rc);
  return rc;
}

int VoSheetDeleteFromStep(VoSqlElement* memory, int n) {
  sqlite3* db = memory != nullptr ? *memory->GetDb() : nullptr;
  if (db == nullptr) return SQLITE_MISUSE;
  Params p;
  p.n = n;
  Savepoint save(db, "sheet_tail");
  int rc = save.rc();
  for (Kind kind : kHistoryOrder) {
    if (rc != SQLITE_OK) break;
    rc = Run(db, std::string("DELETE FROM history_") + TableOf(kind).name + " WHERE updnum >= :n;", p);
  }
  rc = save.End(rc);
  memory->SetSqlRet(rc);
  return rc;
}

int VoSheetWriteBack(VoSqlElement* memory, VoSqlElement* file, int step, int highest) {
  sqlite3* from = memory != nullptr ? *memory->GetDb() : nullptr;
  sqlite3* to = file != nullptr ? *file->GetDb() : nullptr;
  if (from == nullptr || to == nullptr) {
    if (file != nullptr) file->SetSqlRet(SQLITE_MISUSE);
    return SQLITE_MISUSE;
  }
  Savepoint save(to, "sheet_save");
  int rc = save.rc();
  for (Kind kind : kHistoryOrder) {
    if (rc != SQLITE_OK) break;
    rc = WriteBackTable(from, to, TableOf(kind), step);
  }
  if (rc == SQLITE_OK) rc = WriteItem(to, "updcnt", step);
  if (rc == SQLITE_OK) rc = WriteItem(to, "max_updcnt", highest);
  rc = save.End(rc);
  file->SetSqlRet(rc);
  return rc;
}

int VoSheetInsertLines(VoSqlElement* memory, VoSheetAxis axis, int at, int count, int step) {
  return MoveLines(memory, axis, at, count, step, true);
}

int VoSheetDeleteLines(VoSqlElement* memory, VoSheetAxis axis, int at, int count, int step) {
  return MoveLines(memory, axis, at, count, step, false);
}

int VoSheetClearListBeyond(VoSqlElement* memory, VoSheetCellList list, int row, int column, int kept, int step) {
  sqlite3* db = memory != nullptr ? *memory->GetDb() : nullptr;
  if (db == nullptr) return SQLITE_MISUSE;
  const SheetTable& t = TableOf(list == kSheetRuns ? kRuns : kReferences);
  const char* index = list == kSheetRuns ? "f_ind" : "s_ind";
  Params p;
  p.n = step;
  p.r = row;
  p.c = column;
  p.k = kept;
  // The state is read before this step's own rows, so an entry re-recorded in it stays.
  std::string sql = std::string("INSERT INTO history_") + t.name + " (" + t.Clear() + ",updnum) SELECT " + t.Clear() +
                    ", :n FROM (SELECT *, MAX(updnum) FROM history_" + t.name +
                    " WHERE updnum < :n AND row = :r AND column = :c GROUP BY " + t.key + ") WHERE " + t.set +
                    " IS NOT NULL AND " + index + " > :k;";
  int rc = Run(db, sql, p);
  memory->SetSqlRet(rc);
  return rc;
}

int VoSheetPasteCellOnLines(VoSqlElement* memory, int sourceRow, int sourceColumn, int sourceStep, VoSheetAxis axis,
                            const int* lines, int nLines, int step, VoSheetExtents* extents) {
  sqlite3* db = memory != nullptr ? *memory->GetDb() : nullptr;
  if (db == nullptr || lines == nullptr) return SQLITE_MISUSE;
  bool columns = axis == kSheetColumns;
  // The target cells of one line: its 65,536 rows or 702 columns, counted by SQLite itself.
  std::string targets = std::string("WITH RECURSIVE line(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM line WHERE x < ") +
                        std::to_string(columns ? kSheetMaxRow : kSheetMaxColumn) +
                        "), target(row, column) AS (SELECT " + (columns ? "x, :t" : ":t, x") + " FROM line) ";
  // The source's state at the step it was copied: per key the last row not above it.
  auto source = [](const char* table, const char* key) {
    return std::string("(SELECT *, MAX(updnum) FROM history_") + table +
           " WHERE updnum <= :s AND row = :r AND column = :c GROUP BY " + key + ")";
  };
  // "(<columns>) SELECT <values>" of a run or a reference at the target: the key and the place the
  // target's, the rest the source's, then the columns the caller adds.
  auto entryRow = [](VoSheetTableId table, const char* index, const char* moreNames, const char* moreValues) {
    const std::string names = VoSheetColumnNames(table, kVoSheetStepColumns);
    std::string values;
    for (size_t at = 0, end; at <= names.size(); at = end + 1) {
      end = names.find(',', at);
      if (end == std::string::npos) end = names.size();
      const std::string n = names.substr(at, end - at);
      std::string v = "s." + n;
      if (at == 0) v = std::string("target.row||'-'||target.column||'-'||s.") + index;
      if (n == "row" || n == "column") v = "target." + n;
      values += (values.empty() ? "" : ", ") + v;
    }
    return "(" + names + moreNames + ",updnum) SELECT " + values + moreValues + ", :n";
  };
  std::vector<std::string> cellNames = ColumnsOf(db, "history_tabledatatable");
  std::string cellValues;
  for (const std::string& n : cellNames) {
    std::string v = n;
    if (n == "rowcolumn") v = "target.row||'-'||target.column";
    if (n == "row") v = "target.row";
    if (n == "column") v = "target.column";
    if (n == "copymoto_row") v = ":r";
    if (n == "copymoto_column") v = ":c";
    if (n == "updnum") v = ":n";
    cellValues += (cellValues.empty() ? "" : ",") + v;
  }
  const std::string statements[] = {
      // A set source writes a value row into every target; an empty one clears the set targets.
      targets + "INSERT INTO history_tabledatatable (" + Joined(cellNames) + ") SELECT " + cellValues +
          " FROM target, " + source("tabledatatable", "rowcolumn") + " AS s WHERE s.caption IS NOT NULL;",
      "WITH cleared AS (SELECT *, MAX(updnum) FROM history_tabledatatable WHERE updnum < :n AND " +
          std::string(columns ? "column" : "row") +
          " = :t GROUP BY rowcolumn) INSERT INTO history_tabledatatable (rowcolumn,row,column,updnum) "
          "SELECT rowcolumn, row, column, :n FROM cleared WHERE caption IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " +
          source("tabledatatable", "rowcolumn") + " AS s WHERE s.caption IS NOT NULL);",
      targets + "INSERT INTO history_tablefontcolortable " + entryRow(kVoSheetRunTable, "f_ind", "", "") +
          " FROM target, " + source("tablefontcolortable", "rowcolumnf_ind_id") +
          " AS s WHERE s.fontcolor IS NOT NULL;",
      targets + "INSERT INTO history_tablesuusikirowcoltable " +
          entryRow(kVoSheetReferenceTable, "s_ind", ",copymoto_row,copymoto_column", ", :r, :c") + " FROM target, " +
          source("tablesuusikirowcoltable", "rowcolumns_ind_id") + " AS s WHERE s.sansyocol IS NOT NULL;",
  };
  // Entries the targets had beyond the source's count.
  auto beyond = [&](const char* table, const char* key, const char* index, const char* set, const char* clear) {
    return std::string("INSERT INTO history_") + table + " (" + clear + ",updnum) SELECT " + clear +
           ", :n FROM (SELECT *, MAX(updnum) FROM history_" + table + " WHERE updnum < :n AND " +
           (columns ? "column" : "row") + " = :t GROUP BY " + key + ") WHERE " + set + " IS NOT NULL AND " + index +
           " > (SELECT COUNT(*) FROM " + source(table, key) + " WHERE " + set + " IS NOT NULL);";
  };
  const std::string clearing[] = {
      beyond("tablefontcolortable", "rowcolumnf_ind_id", "f_ind", "fontcolor",
             VoSheetColumnNames(kVoSheetRunTable, kVoSheetPlaceColumns).c_str()),
      beyond("tablesuusikirowcoltable", "rowcolumns_ind_id", "s_ind", "sansyocol",
             VoSheetColumnNames(kVoSheetReferenceTable, kVoSheetPlaceColumns).c_str()),
  };
  Params p;
  p.n = step;
  p.s = sourceStep;
  p.r = sourceRow;
  p.c = sourceColumn;
  sqlite3_int64 before = extents != nullptr ? VoSheetLastCellRowid(db) : 0;
  // How far the value rows reach; the clearing rows restate keys the history held already.
  int reachRow = 0, reachColumn = 0;
  Savepoint save(db, "sheet_paste");
  int rc = save.rc();
  for (int i = 0; i < nLines && rc == SQLITE_OK; ++i) {
    p.t = lines[i];
    if (p.t < 1 || p.t > (columns ? kSheetMaxColumn : kSheetMaxRow)) continue;
    // Clearing first: it reads the targets' state before this step's own rows.
    for (const std::string& sql : clearing)
      if (rc == SQLITE_OK) rc = Run(db, sql, p);
    for (const std::string& sql : statements) {
      if (rc != SQLITE_OK) break;
      rc = Run(db, sql, p);
      // The first statement writes the value rows: the whole line, or nothing when the source is empty.
      if (rc == SQLITE_OK && &sql == &statements[0] && sqlite3_changes(db) > 0) {
        reachRow = std::max(reachRow, columns ? kSheetMaxRow : p.t);
        reachColumn = std::max(reachColumn, columns ? p.t : kSheetMaxColumn);
      }
    }
  }
  rc = save.End(rc);
  memory->SetSqlRet(rc);
  if (rc == SQLITE_OK && extents != nullptr)
    VoSheetExtendExtents(extents, db, before, VoSheetLastCellRowid(db), reachRow, reachColumn);
  return rc;
}

int VoSheetCopyPasteLines(VoSqlElement* memory, VoSheetAxis axis, const int* sources, int count, int at, int step) {
  sqlite3* db = memory != nullptr ? *memory->GetDb() : nullptr;
  if (db == nullptr || sources == nullptr) return SQLITE_MISUSE;
  if (at < 1 || count < 1) {
    memory->SetSqlRet(SQLITE_RANGE);
    return SQLITE_RANGE;
  }
  bool columns = axis == kSheetColumns;
  std::string P = columns ? "column" : "row";
  Params p;
  p.n = step;
  p.c = at;
  p.a = count;
  p.m = at + count - 1;
  // Per table: the key of a copied row at line :t, and what the copy changes besides the line.
  struct Copy {
    Kind kind;
    std::string key;
    std::string extra;
  };
  const Copy copies[] = {
      {kCells, columns ? "row||'-'||:t" : ":t||'-'||column", ""},
      {kRuns, columns ? "row||'-'||:t||'-'||f_ind" : ":t||'-'||column||'-'||f_ind", ""},
      {kReferences, columns ? "row||'-'||:t||'-'||s_ind" : ":t||'-'||column||'-'||s_ind",
       columns ? ", copymoto_column = :s" : ", copymoto_row = :s"},
  };
  Savepoint save(db, "sheet_copy_lines");
  int rc = save.rc();
  if (rc == SQLITE_OK) rc = RewriteAll(db, axis, true, p);
  for (int k = 0; k < count && rc == SQLITE_OK; ++k) {
    // The copy is of the line as it was copied: read from the state before this step, at the
    // number it had then, so its relative references move as the line's own content would.
    p.s = sources[k];
    p.t = at + k;
    for (const Copy& c : copies) {
      const SheetTable& t = TableOf(c.kind);
      std::vector<std::string> names = ColumnsOf(db, (std::string("history_") + t.name).c_str());
      if (names.empty()) {
        rc = SQLITE_ERROR;
        break;
      }
      std::string table = std::string("history_") + t.name;
      const std::string steps[] = {
          "DROP TABLE IF EXISTS temp.sheet_new;",
          "CREATE TEMP TABLE sheet_new AS SELECT * FROM " + table + " WHERE 0;",
          "INSERT INTO temp.sheet_new SELECT " + Joined(names) + " FROM (SELECT *, MAX(updnum) FROM " + table +
              " WHERE updnum < :n AND " + P + " = :s GROUP BY " + t.key + ") WHERE " + t.set + " IS NOT NULL;",
          "UPDATE temp.sheet_new SET " + std::string(t.key) + " = " + c.key + ", " + P + " = :t, updnum = :n" +
              c.extra + ";",
          // The new line was vacated in this very step; its clearing rows give way to the copy.
          "DELETE FROM " + table + " WHERE updnum = :n AND " + t.set + " IS NULL AND " + t.key + " IN (SELECT " +
              t.key + " FROM temp.sheet_new);",
          "INSERT INTO " + table + " (" + Joined(names) + ") SELECT " + Joined(names) + " FROM temp.sheet_new;",
          "DROP TABLE temp.sheet_new;",
      };
      for (const std::string& sql : steps) {
        rc = Run(db, sql, p);
        if (rc != SQLITE_OK) break;
      }
      if (rc != SQLITE_OK) break;
    }
  }
  rc = save.End(rc);
  Run(db, "DROP TABLE IF EXISTS temp.sheet_new;");
  memory->SetSqlRet(rc);
  return rc;
}

int VoSheetCountExtents(VoSqlElement* memory, VoSheetExtents* extents) {
  sqlite3* db = memory != nullptr ? *memory->GetDb() : nullptr;
  if (db == nullptr) return SQLITE_MISUSE;
  auto one = [db](const char* sql, sqlite3_int64 bound, sqlite3_int64* a, sqlite3_int64* b) {
    VoSqlStatement stmt;
    int rc = sqlite3_prepare_v2(db, sql, -1, stmt.Out(), nullptr);
    if (rc != SQLITE_OK) return rc;
    if (sqlite3_bind_parameter_count(stmt) > 0) sqlite3_bind_int64(stmt, 1, bound);
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) return rc;
    *a = sqlite3_column_int64(stmt, 0);
    if (b != nullptr) *b = sqlite3_column_int64(stmt, 1);
    return SQLITE_OK;
  };
  sqlite3_int64 last = 0;
  int rc = one("SELECT IFNULL(MAX(rowid), 0) FROM history_tabledatatable;", 0, &last, nullptr);
  if (rc != SQLITE_OK) return rc;
  // A count of another connection, or of rows the history no longer holds, starts again.
  if (extents->db != db || last < extents->mark) VoSheetForgetExtents(extents);
  sqlite3_int64 row = 0, column = 0;
  if (extents->db == nullptr) {
    rc = one("SELECT IFNULL(MAX(row), 0), IFNULL(MAX(column), 0) FROM tabledatatable;", 0, &row, &column);
    if (rc != SQLITE_OK) return rc;
    extents->db = db;
    extents->row = (int)row;
    extents->column = (int)column;
  }
  if (last > extents->mark) {
    // The rowid range is searched on the table's own key: only the new rows are read.
    rc = one("SELECT IFNULL(MAX(row), 0), IFNULL(MAX(column), 0) FROM history_tabledatatable WHERE rowid > ?1;",
             extents->mark, &row, &column);
    if (rc != SQLITE_OK) return rc;
    if (row > extents->row) extents->row = (int)row;
    if (column > extents->column) extents->column = (int)column;
    extents->mark = last;
  }
  return SQLITE_OK;
}

sqlite3_int64 VoSheetLastCellRowid(sqlite3* db) {
  VoSqlStatement stmt;
  if (db == nullptr || sqlite3_prepare_v2(db, "SELECT IFNULL(MAX(rowid), 0) FROM history_tabledatatable;", -1,
                                          stmt.Out(), nullptr) != SQLITE_OK)
    return 0;
  return sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
}

void VoSheetExtendExtents(VoSheetExtents* extents, sqlite3* db, sqlite3_int64 before, sqlite3_int64 after, int row,
                          int column) {
  // Rows between the count and the writer's start are not in the reach handed over.
  if (extents == nullptr || db == nullptr || extents->db != db || extents->mark != before || after < before) return;
  extents->row = std::max(extents->row, row);
  extents->column = std::max(extents->column, column);
  extents->mark = after;
}

void VoSheetTrimExtents(VoSheetExtents* extents) {
  if (extents == nullptr || extents->db == nullptr) return;
  sqlite3_int64 last = VoSheetLastCellRowid(extents->db);
  if (last < extents->mark) extents->mark = last;
}
