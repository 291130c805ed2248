// The copy keeps, beside the clipboard's texts, a record of what the copied cells held (their
// state in the history at the copy's step), so that a paste writes those values wherever the
// sheet has scrolled since; the record is the library's, for the copy the clipboard still
// holds (its sequence number and text must match). The paste runs as SQL over small temporary
// tables in the in-memory copy: the targets, the copied rows, and one default cell; no
// statement is built per cell, and one savepoint makes the paste all or nothing.
#include "base/VoCompat.h"
#include "sheet/VoSheetClipboard.h"

#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/VoSheetDocument.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoTableCPXArea.h"
#include "data/sql/VoSheetColumns.h"
#include "data/sql/VoSqlStatement.h"
#include "gdi/VoSharedResources.h"
#include "lists/VoFontInfoListX.h"
#include "lists/VoTypedListElements.h"
#include "table/VoSheetValues.h"
#include "text/VoCellText.h"
#include "window/VoPanelControlWrapList.h"

namespace {

// A cell's text with its separator: 259 bytes and the terminator.
const size_t kCellTextMax = 259;
const char kTableCellClass[] = "VoPanelTableEditElement";

// ---- values held between a copy and a paste ----

struct Value {
  int type = SQLITE_NULL;
  sqlite3_int64 i = 0;
  double d = 0;
  std::string s;
};

struct Rows {
  std::vector<std::string> columns;
  std::vector<std::vector<Value>> rows;
};

struct Source {
  int id;
  int row;
  int column;
};

// The last copy of this process.
struct Clip {
  bool valid = false;
  std::string registeredText;   // what "CF_TABLE_EDIT" was given
  DWORD sequence = 0;           // the clipboard's sequence number once it held the copy
  sqlite3* document = nullptr;  // the in-memory copy the cells were copied from
  std::vector<Source> sources;
  Rows cells, runs, references;  // each row ends with the source's id
};

Clip& TheClip() {
  static Clip clip;
  return clip;
}

std::string Joined(const std::vector<std::string>& names, const char* prefix = "") {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ",") + std::string(prefix) + n;
  return out;
}

int Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// Runs sql with :n the step (and ?1.. none); SQLITE_OK when done.
int Run(sqlite3* db, const std::string& sql, int step) {
  VoSqlStatement stmt;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, stmt.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  int index = sqlite3_bind_parameter_index(stmt, ":n");
  if (index > 0) sqlite3_bind_int(stmt, index, step);
  rc = sqlite3_step(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

std::vector<std::string> ColumnsOf(sqlite3* db, const std::string& table) {
  std::vector<std::string> out;
  VoSqlStatement stmt;
  if (sqlite3_prepare_v2(db, ("SELECT * FROM " + table + " LIMIT 0;").c_str(), -1, stmt.Out(), nullptr) != SQLITE_OK)
    return out;
  for (int i = 0; i < sqlite3_column_count(stmt); ++i) out.push_back(sqlite3_column_name(stmt, i));
  return out;
}

Value ValueOf(sqlite3_stmt* stmt, int i) {
  Value v;
  v.type = sqlite3_column_type(stmt, i);
  if (v.type == SQLITE_INTEGER) v.i = sqlite3_column_int64(stmt, i);
  if (v.type == SQLITE_FLOAT) v.d = sqlite3_column_double(stmt, i);
  if (v.type == SQLITE_TEXT || v.type == SQLITE_BLOB) {
    const void* p = v.type == SQLITE_TEXT ? (const void*)sqlite3_column_text(stmt, i) : sqlite3_column_blob(stmt, i);
    v.s.assign(static_cast<const char*>(p), sqlite3_column_bytes(stmt, i));
  }
  return v;
}

void Bind(sqlite3_stmt* stmt, int index, const Value& v) {
  switch (v.type) {
    case SQLITE_INTEGER:
      sqlite3_bind_int64(stmt, index, v.i);
      break;
    case SQLITE_FLOAT:
      sqlite3_bind_double(stmt, index, v.d);
      break;
    case SQLITE_TEXT:
      sqlite3_bind_text(stmt, index, v.s.data(), (int)v.s.size(), SQLITE_TRANSIENT);
      break;
    case SQLITE_BLOB:
      sqlite3_bind_blob(stmt, index, v.s.data(), (int)v.s.size(), SQLITE_TRANSIENT);
      break;
    default:
      sqlite3_bind_null(stmt, index);
      break;
  }
}

// The state at step of one cell's rows in a history twin (value rows only), each row with the
// source's id appended as "clip_id".
int ReadState(sqlite3* db, const char* table, const char* key, const char* set, int step, const Source& s, Rows* out) {
  std::vector<std::string> names = ColumnsOf(db, std::string("history_") + table);
  if (names.empty()) return SQLITE_ERROR;
  if (out->columns.empty()) {
    out->columns = names;
    out->columns.push_back("clip_id");
  }
  std::string sql = "SELECT " + Joined(names) + " FROM (SELECT *, MAX(updnum) FROM history_" + table +
                    " WHERE updnum <= ?1 AND row = ?2 AND column = ?3 GROUP BY " + key + ") WHERE " + set +
                    " IS NOT NULL;";
  VoSqlStatement stmt;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, stmt.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_int(stmt, 1, step);
  sqlite3_bind_int(stmt, 2, s.row);
  sqlite3_bind_int(stmt, 3, s.column);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::vector<Value> row;
    for (int i = 0; i < (int)names.size(); ++i) row.push_back(ValueOf(stmt, i));
    Value id;
    id.type = SQLITE_INTEGER;
    id.i = s.id;
    row.push_back(id);
    out->rows.push_back(row);
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Creates temp.<name> with the rows' columns and fills it.
int Materialize(sqlite3* db, const char* name, const char* like, const Rows& rows) {
  int rc = Exec(db, std::string("DROP TABLE IF EXISTS temp.") + name + ";");
  if (rc == SQLITE_OK)
    rc = Exec(db, std::string("CREATE TEMP TABLE ") + name + " AS SELECT *, 0 AS clip_id FROM " + like + " WHERE 0;");
  if (rc != SQLITE_OK || rows.rows.empty()) return rc;
  std::string marks;
  for (size_t i = 0; i < rows.columns.size(); ++i) marks += i ? ",?" : "?";
  VoSqlStatement stmt;
  rc = sqlite3_prepare_v2(
      db, (std::string("INSERT INTO temp.") + name + " (" + Joined(rows.columns) + ") VALUES (" + marks + ");").c_str(),
      -1, stmt.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const std::vector<Value>& row : rows.rows) {
    for (size_t i = 0; i < row.size(); ++i) Bind(stmt, (int)i + 1, row[i]);
    rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}

// ---- cells and their places ----

VoPanelTableEditElement* TableCell(VoPanelControlElement* e) {
  if (e == nullptr || strcmp(e->GetMyClassName(), kTableCellClass) != 0) return nullptr;
  return static_cast<VoPanelTableEditElement*>(e);
}

// The cell's row and column in the document (from its row label's number and its column
// title); false when it has no place.
bool PlaceOf(VoPanelTableEditElement* cell, int* row, int* column) {
  if (cell == nullptr || cell->GetRowLb() == nullptr || cell->GetColumnLb() == nullptr) return false;
  *row = atoi(cell->GetRowS());
  *column = 0;
  VoPanelRowHeaderLabelElement* title = dynamic_cast<VoPanelRowHeaderLabelElement*>(cell->GetColumnLb());
  if (title != nullptr) *column = title->GetHeadNum();
  if (*column <= 0) *column = GetCountToColumnAlphabet(cell->GetColumnS());
  return *row >= 1 && *row <= kSheetMaxRow && *column >= 1 && *column <= kSheetMaxColumn;
}

// The selected elements in selection order. The area's other list (GetSelectionList) holds
// every element that can be selected: the whole window of cells of a sheet.
std::vector<VoPanelControlElement*> Selected(VoTableCPXArea* area) {
  std::vector<VoPanelControlElement*> out;
  if (area == nullptr || area->GetSelectionTrueList() == nullptr) return out;
  for (VoListXElement* n = area->GetSelectionTrueList()->GetFirstElement(); n != nullptr; n = n->GetNextElement())
    out.push_back(static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement());
  return out;
}

std::string ColourText(COLORREF c) {
  char text[32];
  snprintf(text, sizeof(text), "%d,%d,%d", (int)GetRValue(c), (int)GetGValue(c), (int)GetBValue(c));
  return text;
}

// A Shift-JIS text as SQLite keeps it (UTF-8).
Value Text(const std::string& sjis) {
  Value v;
  v.type = SQLITE_TEXT;
  v.s = VoSjisToUtf8(sjis.c_str());
  return v;
}

Value Int(sqlite3_int64 i) {
  Value v;
  v.type = SQLITE_INTEGER;
  v.i = i;
  return v;
}

// The document columns of a cell that has never been formatted: what a new cell element holds.
Rows DefaultCell(sqlite3* db) {
  Rows out;
  out.columns = ColumnsOf(db, "history_tabledatatable");
  VoPanelTableEditElement cell;
  Fontable* font = cell.GetFontable();
  struct Edge {
    const char* name;
    int on, style, width;
    COLORREF colour;
    DWORD firstDash;
  };
  const Edge edges[] = {
      {"left", cell.GetLeftSenBl(), cell.GetLeftPenStyle(), cell.GetLeftPenWidth(), cell.GetLeftPenCr(),
       cell.GetLeftPStyle(0)},
      {"top", cell.GetTopSenBl(), cell.GetTopPenStyle(), cell.GetTopPenWidth(), cell.GetTopPenCr(),
       cell.GetTopPStyle(0)},
      {"right", cell.GetRightSenBl(), cell.GetRightPenStyle(), cell.GetRightPenWidth(), cell.GetRightPenCr(),
       cell.GetRightPStyle(0)},
      {"bottom", cell.GetBottomSenBl(), cell.GetBottomPenStyle(), cell.GetBottomPenWidth(), cell.GetBottomPenCr(),
       cell.GetBottomPStyle(0)},
  };
  std::map<std::string, Value> values = {
      {"caption", Text("")},
      {"suusikibl", Text("0")},
      {"fontcolor", Text(ColourText(font->GetFontC()->GetDefCr()))},
      {"haikeicolor", Text(ColourText(cell.GetBackGroundC()->GetDefCr()))},
      {"fontweight", Int(font->GetFontWeight())},
      {"hichi", Int(font->GetHIchi())},
      {"vichi", Int(font->GetVIchi())},
      {"yen_bl", Text(cell.GetYenBl() ? "1" : "0")},
      {"kanma_bl", Text(cell.GetKanmaBl() ? "1" : "0")},
      {"kanmaichi", Int(cell.GetKanmaIchi())},
      {"hiduke_keisiki", Int(cell.GetHidukeKeisiki())},
      {"font", Text(font->GetFontMenu())},
      {"fontsize", Int(font->GetFontSize())},
      {"comboadd_bl", Text(cell.IsComoboAddBl() ? "1" : "0")},
      {"combo_syurui", Text(cell.GetComboSyurui())},
      {"copymoto_row", Int(0)},
      {"copymoto_column", Int(0)},
      {"updnum", Int(0)},
  };
  for (const Edge& e : edges) {
    std::string n = e.name;
    values[n + "_sen"] = Text(e.on ? "1" : "0");
    values[n + "_penStyle"] = Int(e.style);
    values[n + "_penWidth"] = Int(e.width);
    values[n + "_pencr"] = Text(ColourText(e.colour));
    values[n + "_pstyle_cstyle"] = Text(VoSheetLineStyleName((int)e.firstDash));
  }
  std::vector<Value> row;
  for (const std::string& c : out.columns) row.push_back(values.count(c) ? values[c] : Value());
  out.rows.push_back(row);
  return out;
}

// ---- the clipboard text ----

// Lines of cells, each cell cut to 259 bytes on a character boundary. A last line without
// CR LF counts like the others.
struct Parsed {
  std::vector<std::vector<std::string>> lines;
  bool anyTab = false;
};

Parsed Parse(const char* text) {
  Parsed out;
  std::vector<std::string> line;
  std::string cell;
  bool cellFull = false;
  const char* p = text;
  while (*p != '\0') {
    if (*p == '\t') {
      line.push_back(cell);
      cell.clear();
      cellFull = false;
      out.anyTab = true;
      ++p;
      continue;
    }
    if (p[0] == '\r' && p[1] == '\n') {
      line.push_back(cell);
      out.lines.push_back(line);
      line.clear();
      cell.clear();
      cellFull = false;
      p += 2;
      continue;
    }
    size_t n = VoSjisCharLength(p);
    if (n == 0) break;
    if (!cellFull && cell.size() + n <= kCellTextMax) {
      cell.append(p, n);
    } else {
      cellFull = true;  // the rest of an over-long cell is dropped, never half a character
    }
    p += n;
  }
  if (!cell.empty() || !line.empty()) {
    line.push_back(cell);
    out.lines.push_back(line);
  }
  return out;
}

// The piece of one copied cell with its separator, within 259 bytes.
std::string Piece(const char* text, const char* separator) {
  size_t room = kCellTextMax - strlen(separator);
  std::string out(text != nullptr ? text : "", VoSjisFitLength(text != nullptr ? text : "", room));
  return out + separator;
}

std::string CopyText(const std::vector<VoPanelControlElement*>& selection, bool ids) {
  std::string text;
  if (selection.empty()) return text;
  int lineTop = selection.front() != nullptr ? selection.front()->GetTop() : 0;
  for (size_t i = 0; i < selection.size(); ++i) {
    VoPanelControlElement* e = selection[i];
    std::string piece;
    if (e != nullptr) {
      if (!ids) {
        piece = e->GetCaption();
      } else if (VoPanelTableEditElement* cell = TableCell(e)) {
        piece = std::to_string(cell->GetId());
      }
    }
    const char* separator = "\r\n";
    if (i + 1 < selection.size()) {
      VoPanelControlElement* next = selection[i + 1];
      int nextTop = next != nullptr ? next->GetTop() : lineTop;
      if (nextTop != lineTop) {
        lineTop = nextTop;
      } else {
        separator = "\t";
      }
    }
    text += Piece(piece.c_str(), separator);
  }
  return text;
}

bool OpenClipboardOf(HWND window) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(window)) return true;
    Sleep(10);
  }
  return false;
}

bool IsRegistered(UINT format) {
  return format != 0 && (format == GetTableEditClipFormat() || format == GetTableEditColClipFormat());
}

// Records what the copied cells hold at the document's current step.
bool RecordCopy(const VoSheetClipSheet& sheet, const std::string& registeredText) {
  Clip next;
  next.registeredText = registeredText;
  sqlite3* db = sheet.document != nullptr ? *sheet.document->GetMMSqlElm()->GetDb() : nullptr;
  next.document = db;
  if (db == nullptr) return false;
  int step = sheet.document->GetUpdCnt();
  std::set<int> seen;
  for (VoPanelControlElement* e : Selected(sheet.area)) {
    VoPanelTableEditElement* cell = TableCell(e);
    Source s;
    if (cell == nullptr || !PlaceOf(cell, &s.row, &s.column) || !seen.insert(cell->GetId()).second) continue;
    s.id = cell->GetId();
    next.sources.push_back(s);
    if (ReadState(db, "tabledatatable", "rowcolumn", "caption", step, s, &next.cells) != SQLITE_OK ||
        ReadState(db, "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor", step, s, &next.runs) != SQLITE_OK ||
        ReadState(db, "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", step, s, &next.references) !=
            SQLITE_OK)
      return false;
  }
  next.valid = true;
  TheClip() = next;
  return true;
}

// The clipboard's data of format as text, or false without data.
bool ReadClipboard(HWND window, UINT format, std::string* text) {
  if (!OpenClipboardOf(window)) return false;
  HANDLE data = GetClipboardData(format);
  if (data == nullptr) {
    CloseClipboard();
    return false;
  }
  const char* p = static_cast<const char*>(GlobalLock(data));
  if (p != nullptr) {
    SIZE_T size = GlobalSize(data);
    text->assign(p, strnlen(p, size));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return true;
}

// ---- the paste as SQL ----

const char kState[] = "(SELECT *, MAX(updnum) FROM history_{T} WHERE updnum < :n GROUP BY {KEY})";

std::string Expand(std::string s, const char* table, const char* key) {
  for (size_t at; (at = s.find("{T}")) != std::string::npos;) s.replace(at, 3, table);
  for (size_t at; (at = s.find("{KEY}")) != std::string::npos;) s.replace(at, 5, key);
  return s;
}

// The cells' columns with some replaced: a map from column to the expression written instead.
std::string Mapped(const std::vector<std::string>& names, const std::map<std::string, std::string>& instead,
                   const char* prefix) {
  std::string out;
  for (const std::string& n : names) {
    auto it = instead.find(n);
    out += (out.empty() ? "" : ",") + (it != instead.end() ? it->second : std::string(prefix) + n);
  }
  return out;
}

// Clearing rows for every set entry (runs or references) of the cells in temp.clip_targets
// whose number is above what their source brings (with sourceTable) or above 0.
std::string ClearEntries(const char* table, const char* key, const char* index, const char* set,
                         const char* clearColumns, const char* sourceTable) {
  std::string kept = sourceTable != nullptr
                         ? std::string("(SELECT COUNT(*) FROM temp.") + sourceTable + " s WHERE s.clip_id = t.clip_id)"
                         : std::string("0");
  std::string picked;
  std::string names = clearColumns;
  for (size_t from = 0; from <= names.size();) {
    size_t comma = names.find(',', from);
    if (comma == std::string::npos) comma = names.size();
    picked += (picked.empty() ? "h." : ",h.") + names.substr(from, comma - from);
    from = comma + 1;
  }
  return Expand(std::string("INSERT INTO history_{T} (") + clearColumns + ",updnum) SELECT " + picked + ", :n FROM " +
                    kState + " h JOIN temp.clip_targets t ON h.row = t.row AND h.column = t.column WHERE h." + set +
                    " IS NOT NULL AND h." + index + " > " + kept + ";",
                table, key);
}

int Prepare(sqlite3* db) {
  const char* steps[] = {
      "DROP TABLE IF EXISTS temp.clip_targets;",
      "CREATE TEMP TABLE clip_targets (row INTEGER, column INTEGER, clip_id INTEGER, caption TEXT, "
      "PRIMARY KEY (row, column));",
  };
  for (const char* s : steps) {
    int rc = Exec(db, s);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

int AddTarget(sqlite3* db, int row, int column, int id, const std::string* caption) {
  if (row < 1 || row > kSheetMaxRow || column < 1 || column > kSheetMaxColumn) return SQLITE_OK;
  VoSqlStatement stmt;
  int rc =
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO temp.clip_targets VALUES (?1,?2,?3,?4);", -1, stmt.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_int(stmt, 1, row);
  sqlite3_bind_int(stmt, 2, column);
  sqlite3_bind_int(stmt, 3, id);
  // The clipboard's texts are Shift-JIS; SQLite keeps UTF-8.
  if (caption != nullptr) sqlite3_bind_text(stmt, 4, VoSjisToUtf8(caption->c_str()).c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Every cell of the whole columns (rows 1 to the last row) or whole rows (columns 1 to the
// last column) becomes a target of source id.
int AddLineTargets(sqlite3* db, bool columns, int line, int id) {
  if (line < 1 || line > (columns ? kSheetMaxColumn : kSheetMaxRow)) return SQLITE_OK;
  std::string sql = "WITH RECURSIVE x(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM x WHERE k < " +
                    std::to_string(columns ? kSheetMaxRow : kSheetMaxColumn) +
                    ") INSERT OR REPLACE INTO temp.clip_targets (row, column, clip_id) SELECT " +
                    (columns ? "k, " + std::to_string(line) : std::to_string(line) + ", k") + ", " +
                    std::to_string(id) + " FROM x;";
  return Exec(db, sql);
}

// Writes the copied cells onto the targets (each target names its source by clip_id).
int WriteCopied(sqlite3* db, int step) {
  std::vector<std::string> cells = ColumnsOf(db, "history_tabledatatable");
  std::vector<std::string> runs = ColumnsOf(db, "history_tablefontcolortable");
  std::vector<std::string> refs = ColumnsOf(db, "history_tablesuusikirowcoltable");
  if (cells.empty() || runs.empty() || refs.empty()) return SQLITE_ERROR;
  const std::map<std::string, std::string> cellInstead = {
      {"rowcolumn", "t.row||'-'||t.column"}, {"row", "t.row"}, {"column", "t.column"}, {"copymoto_row", "s.row"},
      {"copymoto_column", "s.column"},       {"updnum", ":n"}};
  const std::map<std::string, std::string> runInstead = {{"rowcolumnf_ind_id", "t.row||'-'||t.column||'-'||s.f_ind"},
                                                         {"row", "t.row"},
                                                         {"column", "t.column"},
                                                         {"updnum", ":n"}};
  const std::map<std::string, std::string> refInstead = {{"rowcolumns_ind_id", "t.row||'-'||t.column||'-'||s.s_ind"},
                                                         {"row", "t.row"},
                                                         {"column", "t.column"},
                                                         {"copymoto_row", "s.row"},
                                                         {"copymoto_column", "s.column"},
                                                         {"updnum", ":n"}};
  const std::string statements[] = {
      // Entries the targets had beyond what the source brings.
      ClearEntries("tablefontcolortable", "rowcolumnf_ind_id", "f_ind", "fontcolor",
                   VoSheetColumnNames(kVoSheetRunTable, kVoSheetPlaceColumns).c_str(), "clip_runs"),
      ClearEntries("tablesuusikirowcoltable", "rowcolumns_ind_id", "s_ind", "sansyocol",
                   VoSheetColumnNames(kVoSheetReferenceTable, kVoSheetPlaceColumns).c_str(), "clip_refs"),
      // An empty source empties its targets.
      Expand(std::string("INSERT INTO history_{T} (rowcolumn,row,column,updnum) SELECT h.rowcolumn, h.row, "
                         "h.column, :n FROM ") +
                 kState +
                 " h JOIN temp.clip_targets t ON h.row = t.row AND h.column = t.column WHERE h.caption IS NOT "
                 "NULL AND NOT EXISTS (SELECT 1 FROM temp.clip_cells s WHERE s.clip_id = t.clip_id);",
             "tabledatatable", "rowcolumn"),
      "INSERT INTO history_tabledatatable (" + Joined(cells) + ") SELECT " + Mapped(cells, cellInstead, "s.") +
          " FROM temp.clip_targets t JOIN temp.clip_cells s ON s.clip_id = t.clip_id;",
      "INSERT INTO history_tablefontcolortable (" + Joined(runs) + ") SELECT " + Mapped(runs, runInstead, "s.") +
          " FROM temp.clip_targets t JOIN temp.clip_runs s ON s.clip_id = t.clip_id;",
      "INSERT INTO history_tablesuusikirowcoltable (" + Joined(refs) + ") SELECT " + Mapped(refs, refInstead, "s.") +
          " FROM temp.clip_targets t JOIN temp.clip_refs s ON s.clip_id = t.clip_id;",
  };
  for (const std::string& sql : statements) {
    int rc = Run(db, sql, step);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// Writes the targets' captions: with keepFormats the target's own state with the new caption
// (a default cell where it has none), else a default cell with the caption. The text replaces
// the runs and references the target had.
int WriteTexts(sqlite3* db, int step, bool keepFormats) {
  std::vector<std::string> cells = ColumnsOf(db, "history_tabledatatable");
  if (cells.empty()) return SQLITE_ERROR;
  int rc = Materialize(db, "clip_default", "history_tabledatatable", DefaultCell(db));
  if (rc != SQLITE_OK) return rc;
  std::map<std::string, std::string> instead = {
      {"rowcolumn", "t.row||'-'||t.column"},
      {"row", "t.row"},
      {"column", "t.column"},
      {"caption", "t.caption"},
      {"suusikibl", "CASE WHEN substr(t.caption, 1, 1) = '=' THEN '1' ELSE '0' END"},
      {"updnum", ":n"}};
  std::string own = Expand(std::string("INSERT INTO history_{T} (") + Joined(cells) + ") SELECT " +
                               Mapped(cells, instead, "h.") + " FROM temp.clip_targets t JOIN " + kState +
                               " h ON h.row = t.row AND h.column = t.column WHERE h.caption IS NOT NULL;",
                           "tabledatatable", "rowcolumn");
  std::string fresh = Expand(std::string("INSERT INTO history_{T} (") + Joined(cells) + ") SELECT " +
                                 Mapped(cells, instead, "d.") + " FROM temp.clip_targets t, temp.clip_default d" +
                                 (keepFormats ? std::string(" WHERE NOT EXISTS (SELECT 1 FROM ") + kState +
                                                    " h WHERE h.row = t.row AND h.column = t.column AND h.caption "
                                                    "IS NOT NULL)"
                                              : std::string("")) +
                                 ";",
                             "tabledatatable", "rowcolumn");
  std::vector<std::string> statements = {
      ClearEntries("tablefontcolortable", "rowcolumnf_ind_id", "f_ind", "fontcolor",
                   VoSheetColumnNames(kVoSheetRunTable, kVoSheetPlaceColumns).c_str(), nullptr),
      ClearEntries("tablesuusikirowcoltable", "rowcolumns_ind_id", "s_ind", "sansyocol",
                   VoSheetColumnNames(kVoSheetReferenceTable, kVoSheetPlaceColumns).c_str(), nullptr),
  };
  if (keepFormats) statements.push_back(own);
  statements.push_back(fresh);
  for (const std::string& sql : statements) {
    rc = Run(db, sql, step);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// The cut's sources become empty (formats kept, no runs or references), except where the paste
// itself wrote.
int ClearCutSources(sqlite3* db, int step, const std::vector<Source>& sources) {
  int rc = Prepare(db);
  for (const Source& s : sources) {
    if (rc != SQLITE_OK) return rc;
    rc = AddTarget(db, s.row, s.column, s.id, nullptr);
  }
  if (rc != SQLITE_OK) return rc;
  // Places the paste wrote in this step keep what it wrote.
  rc = Run(db,
           "DELETE FROM temp.clip_targets WHERE EXISTS (SELECT 1 FROM history_tabledatatable h WHERE h.updnum = :n "
           "AND h.row = temp.clip_targets.row AND h.column = temp.clip_targets.column);",
           step);
  if (rc != SQLITE_OK) return rc;
  std::vector<std::string> cells = ColumnsOf(db, "history_tabledatatable");
  std::map<std::string, std::string> instead = {{"caption", "''"}, {"updnum", ":n"}};
  const std::string statements[] = {
      ClearEntries("tablefontcolortable", "rowcolumnf_ind_id", "f_ind", "fontcolor",
                   VoSheetColumnNames(kVoSheetRunTable, kVoSheetPlaceColumns).c_str(), nullptr),
      ClearEntries("tablesuusikirowcoltable", "rowcolumns_ind_id", "s_ind", "sansyocol",
                   VoSheetColumnNames(kVoSheetReferenceTable, kVoSheetPlaceColumns).c_str(), nullptr),
      Expand(std::string("INSERT INTO history_{T} (") + Joined(cells) + ") SELECT " + Mapped(cells, instead, "h.") +
                 " FROM temp.clip_targets t JOIN " + kState +
                 " h ON h.row = t.row AND h.column = t.column WHERE h.caption IS NOT NULL;",
             "tabledatatable", "rowcolumn"),
  };
  for (const std::string& sql : statements) {
    rc = Run(db, sql, step);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// How far the targets reach that the paste wrote a cell row into: every target for a text,
// those whose source holds a cell for a copy (the others only clear cells the history held).
int TargetReach(sqlite3* db, bool copied, int* row, int* column) {
  VoSqlStatement stmt;
  std::string sql = "SELECT IFNULL(MAX(row), 0), IFNULL(MAX(column), 0) FROM temp.clip_targets t";
  if (copied) sql += " WHERE EXISTS (SELECT 1 FROM temp.clip_cells s WHERE s.clip_id = t.clip_id)";
  int rc = sqlite3_prepare_v2(db, (sql + ";").c_str(), -1, stmt.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  if (sqlite3_step(stmt) != SQLITE_ROW) return sqlite3_errcode(db);
  *row = sqlite3_column_int(stmt, 0);
  *column = sqlite3_column_int(stmt, 1);
  return SQLITE_OK;
}

void DropTemps(sqlite3* db) {
  for (const char* t : {"clip_targets", "clip_cells", "clip_runs", "clip_refs", "clip_default"})
    Exec(db, std::string("DROP TABLE IF EXISTS temp.") + t + ";");
}

// The top-left selected cell's place: the least row, then the least column.
bool TopLeft(const std::vector<VoPanelControlElement*>& selection, int* row, int* column) {
  bool found = false;
  for (VoPanelControlElement* e : selection) {
    int r = 0, c = 0;
    if (!PlaceOf(TableCell(e), &r, &c)) continue;
    if (!found || r < *row || (r == *row && c < *column)) {
      *row = r;
      *column = c;
      found = true;
    }
  }
  return found;
}

int PasteText(const VoSheetClipSheet& sheet, sqlite3* db, int step, const std::string& text, bool registered,
              bool* cutDone, int* reachRow, int* reachColumn) {
  Clip& clip = TheClip();
  Parsed parsed = Parse(text.c_str());
  std::vector<VoPanelControlElement*> selection = Selected(sheet.area);
  int top = 0, left = 0;
  if (parsed.lines.empty() || !TopLeft(selection, &top, &left)) return SQLITE_OK;
  std::map<int, Source> sources;
  for (const Source& s : clip.sources) sources[s.id] = s;
  std::set<int> used;

  int rc = Prepare(db);
  bool several = parsed.anyTab || parsed.lines.size() > 1;
  if (several) {
    for (size_t l = 0; l < parsed.lines.size() && rc == SQLITE_OK; ++l) {
      const std::vector<std::string>& line = parsed.lines[l];
      for (size_t k = 0; k < line.size() && rc == SQLITE_OK; ++k) {
        int row = top + (int)l, column = left + (int)k;
        if (!registered) {
          rc = AddTarget(db, row, column, 0, &line[k]);
          continue;
        }
        int id = atoi(line[k].c_str());
        if (sources.count(id) == 0) continue;  // names no copied cell: skipped
        used.insert(id);
        rc = AddTarget(db, row, column, id, nullptr);
      }
    }
  } else {
    const std::string& value = parsed.lines[0][0];
    int id = registered ? atoi(value.c_str()) : 0;
    bool found = registered && sources.count(id) != 0;
    if (registered && !found) return rc;
    if (found) used.insert(id);
    if (found && sheet.wholeColumnCount > 0) {
      for (int i = 0; i < sheet.wholeColumnCount && rc == SQLITE_OK; ++i)
        rc = AddLineTargets(db, true, sheet.wholeColumns[i], id);
    } else if (found && sheet.wholeRowCount > 0) {
      for (int i = 0; i < sheet.wholeRowCount && rc == SQLITE_OK; ++i)
        rc = AddLineTargets(db, false, sheet.wholeRows[i], id);
    } else {
      for (VoPanelControlElement* e : selection) {
        int r = 0, c = 0;
        if (rc != SQLITE_OK) break;
        if (PlaceOf(TableCell(e), &r, &c)) rc = AddTarget(db, r, c, id, registered ? nullptr : &value);
      }
    }
  }
  if (rc != SQLITE_OK) return rc;
  if (!registered) {
    rc = WriteTexts(db, step, !several);
    return rc == SQLITE_OK ? TargetReach(db, false, reachRow, reachColumn) : rc;
  }

  rc = Materialize(db, "clip_cells", "history_tabledatatable", clip.cells);
  if (rc == SQLITE_OK) rc = Materialize(db, "clip_runs", "history_tablefontcolortable", clip.runs);
  if (rc == SQLITE_OK) rc = Materialize(db, "clip_refs", "history_tablesuusikirowcoltable", clip.references);
  if (rc == SQLITE_OK) rc = WriteCopied(db, step);
  // Before the cut's sources take the targets' table; they only restate cells that were set.
  if (rc == SQLITE_OK) rc = TargetReach(db, true, reachRow, reachColumn);
  if (rc != SQLITE_OK) return rc;

  if (sheet.area != nullptr && sheet.area->IsCutMode() && !used.empty()) {
    std::vector<Source> cut;
    for (const Source& s : clip.sources)
      if (used.count(s.id)) cut.push_back(s);
    // A cut from another sheet's document empties nothing here.
    if (clip.document == db) rc = ClearCutSources(db, step, cut);
    if (rc == SQLITE_OK) *cutDone = true;
  }
  return rc;
}

}  // namespace

int VoSheetCopyClipboardFormat(const VoSheetClipSheet& sheet, UINT format, int empty) {
  std::string text = CopyText(Selected(sheet.area), IsRegistered(format));
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  if (memory == nullptr) return 0;
  char* p = static_cast<char*>(GlobalLock(memory));
  if (p == nullptr) {
    GlobalFree(memory);
    return 0;
  }
  memcpy(p, text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  if (!OpenClipboardOf(sheet.window)) {
    GlobalFree(memory);
    return 0;
  }
  if (empty) EmptyClipboard();
  // The clipboard owns the memory only once SetClipboardData took it.
  bool taken = SetClipboardData(format, memory) != nullptr;
  CloseClipboard();
  if (!taken) {
    GlobalFree(memory);
    return 0;
  }
  if (IsRegistered(format)) {
    if (!RecordCopy(sheet, text)) {
      TheClip() = Clip();
      return 0;
    }
    TheClip().sequence = GetClipboardSequenceNumber();
  }
  return 1;
}

int VoSheetCopyClipboard(const VoSheetClipSheet& sheet) {
  // A copy the clipboard refuses leaves the record of the earlier copy: it is used only while
  // the clipboard still holds that copy (its sequence number).
  if (!VoSheetCopyClipboardFormat(sheet, CF_TEXT, 1)) return 0;
  return VoSheetCopyClipboardFormat(sheet, GetTableEditClipFormat(), 0);
}

int VoSheetCutClipboard(const VoSheetClipSheet& sheet) {
  if (!VoSheetCopyClipboard(sheet)) return 0;
  if (sheet.area != nullptr) sheet.area->IsCutMode(1);
  return 1;
}

int VoSheetPasteClipboardFormat(const VoSheetClipSheet& sheet, UINT format) {
  if (sheet.area != nullptr) sheet.area->InitFocusWrapElement();
  if (!IsClipboardFormatAvailable(format)) return 1;
  std::string text;
  if (!ReadClipboard(sheet.window, format, &text)) return -2;
  if (sheet.window != nullptr) InvalidateRect(sheet.window, nullptr, TRUE);
  sqlite3* db = sheet.document != nullptr ? *sheet.document->GetMMSqlElm()->GetDb() : nullptr;
  if (db == nullptr) return 0;
  bool registered = IsRegistered(format);
  const Clip& clip = TheClip();
  // Ids mean something only for the copy this process still holds on the clipboard; anything
  // else is pasted as the text it also carries.
  if (registered && (!clip.valid || clip.registeredText != text || clip.sequence != GetClipboardSequenceNumber())) {
    if (!IsClipboardFormatAvailable(CF_TEXT) || !ReadClipboard(sheet.window, CF_TEXT, &text)) return 1;
    registered = false;
  }
  int step = sheet.document->GetUpdCnt();
  bool cutDone = false;
  sqlite3_int64 before = VoSheetLastCellRowid(db);
  int reachRow = 0, reachColumn = 0;
  int rc = Exec(db, "SAVEPOINT sheet_clip;");
  if (rc == SQLITE_OK) rc = PasteText(sheet, db, step, text, registered, &cutDone, &reachRow, &reachColumn);
  if (rc == SQLITE_OK) {
    rc = Exec(db, "RELEASE sheet_clip;");
  } else {
    Exec(db, "ROLLBACK TO sheet_clip;");
    Exec(db, "RELEASE sheet_clip;");
  }
  DropTemps(db);
  sheet.document->GetMMSqlElm()->SetSqlRet(rc);
  if (rc != SQLITE_OK) return 0;
  VoSheetExtendExtents(sheet.extents, db, before, VoSheetLastCellRowid(db), reachRow, reachColumn);
  if (cutDone) sheet.area->IsCutMode(0);
  return 1;
}

int VoSheetPasteClipboard(const VoSheetClipSheet& sheet) {
  UINT table = GetTableEditClipFormat();
  UINT column = GetTableEditColClipFormat();
  if (table != 0 && IsClipboardFormatAvailable(table)) return VoSheetPasteClipboardFormat(sheet, table);
  if (column != 0 && IsClipboardFormatAvailable(column)) return VoSheetPasteClipboardFormat(sheet, column);
  if (IsClipboardFormatAvailable(CF_TEXT)) return VoSheetPasteClipboardFormat(sheet, CF_TEXT);
  return 1;
}

int VoSheetCopiedPlace(const VoSheetClipSheet& sheet, int id, int* row, int* column) {
  const Clip& clip = TheClip();
  sqlite3* db = sheet.document != nullptr ? *sheet.document->GetMMSqlElm()->GetDb() : nullptr;
  if (!clip.valid || db == nullptr || clip.document != db) return 0;
  for (const Source& s : clip.sources) {
    if (s.id != id) continue;
    *row = s.row;
    *column = s.column;
    return 1;
  }
  return 0;
}
