// The sheet document's column list and the statements built from it. The statements are built
// once, on first use, and live as long as the library.
#include "base/VoCompat.h"
#include "data/sql/VoSheetColumns.h"

#include "data/sql/SQLList.h"

#include <string>
#include <vector>

namespace {

const unsigned kStep = kVoSheetStepColumns;
const unsigned kPlace = kVoSheetPlaceColumns;
const unsigned kBlank = kVoSheetBlankColumns;

// One column of a table. A column whose sets is 0 (the spare sonota1, and the reference table's
// pasted source) appears only in the CREATE text, never in an INSERT, a name list or declared
// columns.
struct Column {
  std::string name;
  const char* declared;  // its type in the CREATE text
  unsigned sets;         // the VoSheetColumnSet flags it belongs to
};

// The columns are in CREATE order, and every list and statement below keeps that order. A
// blank-row INSERT is built only when hasBlankRow is set. Each ends flag decides whether its
// INSERT gets a trailing ";".
struct Table {
  const char* name;
  std::vector<Column> columns;
  // Today's statements end with ";" or not, each as sheet files have always been written.
  bool valueRowEnds;
  bool hasBlankRow;
  bool blankRowEnds;
};

// The cell's four borders, each with the same five columns.
void AddBorders(std::vector<Column>* columns) {
  // Each pair is a suffix and its declared type, joined to an edge name: "left" + "_pencr" gives
  // the TEXT column left_pencr. That makes 4 × 5 = 20 columns, all in the step set only.
  const char* const parts[][2] = {{"_sen", "TEXT"},
                                  {"_penStyle", "INTEGER"},
                                  {"_penWidth", "INTEGER"},
                                  {"_pencr", "TEXT"},
                                  {"_pstyle_cstyle", "TEXT"}};
  for (const char* edge : {"left", "top", "right", "bottom"}) {
    for (const auto& part : parts) columns->push_back({std::string(edge) + part[0], part[1], kStep});
  }
}

// The vector is sized to the table count and each slot is filled through its enum id, so the order
// of the assignments below does not matter. All eight ids are assigned.
std::vector<Table> BuildTables() {
  std::vector<Table> t(kVoSheetTableCount);
  // There are 16 columns here, then 20 borders, then 5 more, which makes 41 columns. Every column
  // but sonota1 is in the step set, so 40 step columns.
  std::vector<Column> cells = {{"rowcolumn", "TEXT PRIMARY KEY", kStep | kPlace},
                               {"row", "INTEGER", kStep | kPlace},
                               {"column", "INTEGER", kStep | kPlace},
                               {"caption", "TEXT", kStep},
                               {"suusikibl", "TEXT", kStep},
                               {"fontcolor", "TEXT", kStep},
                               {"haikeicolor", "TEXT", kStep},
                               {"fontweight", "INTEGER", kStep},
                               {"hichi", "INTEGER", kStep},
                               {"vichi", "INTEGER", kStep},
                               {"yen_bl", "TEXT", kStep},
                               {"kanma_bl", "TEXT", kStep},
                               {"kanmaichi", "INTEGER", kStep},
                               {"hiduke_keisiki", "INTEGER", kStep},
                               {"font", "TEXT", kStep},
                               {"fontsize", "INTEGER", kStep}};
  AddBorders(&cells);
  // These are appended after the borders, so the CREATE and INSERT texts name them there and the
  // spare comes last.
  cells.insert(cells.end(), {{"comboadd_bl", "TEXT", kStep},
                             {"combo_syurui", "TEXT", kStep},
                             {"copymoto_row", "INTEGER", kStep},
                             {"copymoto_column", "INTEGER", kStep},
                             {"sonota1", "TEXT", 0}});
  // The value row's INSERT ends with ";". This table has no blank row.
  t[kVoSheetCellTable] = {"tabledatatable", cells, true, false, false};
  // The four key columns are in all three sets. The blank row writes them plus updnum, and its
  // INSERT ends with ";", while the value row's does not.
  t[kVoSheetRunTable] = {"tablefontcolortable",
                         {{"rowcolumnf_ind_id", "TEXT PRIMARY KEY", kStep | kPlace | kBlank},
                          {"row", "INTEGER", kStep | kPlace | kBlank},
                          {"column", "INTEGER", kStep | kPlace | kBlank},
                          {"f_ind", "INTEGER", kStep | kPlace | kBlank},
                          {"fontcolor", "TEXT", kStep},
                          {"mojistr", "TEXT", kStep},
                          {"sonota1", "TEXT", 0}},
                         false,
                         true,
                         true};
  // rb_row and rb_column are moved and cleared by the line rewrites, but are not written by the
  // blank row. Neither INSERT ends with ";".
  t[kVoSheetMergeTable] = {"tableconnecttable",
                           {{"rowcolumn", "TEXT PRIMARY KEY", kStep | kPlace | kBlank},
                            {"row", "INTEGER", kStep | kPlace | kBlank},
                            {"column", "INTEGER", kStep | kPlace | kBlank},
                            {"rb_rowcolumn", "TEXT", kStep},
                            {"rb_row", "INTEGER", kStep | kPlace},
                            {"rb_column", "INTEGER", kStep | kPlace},
                            {"sonota1", "TEXT", 0}},
                           false,
                           true,
                           false};
  // A cleared picture is written with the value row's statement (an empty path, offsets 0):
  // the table has no blank row of its own.
  t[kVoSheetPictureTable] = {"tablegazoutable",
                             {{"gazouid", "INTEGER PRIMARY KEY", kStep | kPlace},
                              {"row", "INTEGER", kStep | kPlace},
                              {"column", "INTEGER", kStep | kPlace},
                              {"path", "TEXT", kStep},
                              {"range_left", "INTEGER", kStep},
                              {"range_top", "INTEGER", kStep},
                              {"sonota1", "TEXT", 0}},
                             false,
                             false,
                             false};
  // The blank row writes the four key columns. sansyorow and sansyocol are written only by the
  // value row.
  t[kVoSheetReferenceTable] = {"tablesuusikirowcoltable",
                               {{"rowcolumns_ind_id", "TEXT PRIMARY KEY", kStep | kPlace | kBlank},
                                {"row", "INTEGER", kStep | kPlace | kBlank},
                                {"column", "INTEGER", kStep | kPlace | kBlank},
                                {"s_ind", "INTEGER", kStep | kPlace | kBlank},
                                {"sansyorow", "INTEGER", kStep},
                                {"sansyocol", "INTEGER", kStep},
                                // A pasted reference's source: written by the paste's own statements.
                                {"copymoto_row", "INTEGER", 0},
                                {"copymoto_column", "INTEGER", 0},
                                {"sonota1", "TEXT", 0}},
                               false,
                               true,
                               false};
  // The key is the column number itself.
  t[kVoSheetWidthTable] = {
      "tablecolwidthtable",
      {{"column", "INTEGER PRIMARY KEY", kStep | kPlace}, {"width", "INTEGER", kStep}, {"sonota1", "TEXT", 0}},
      true,
      false,
      false};
  t[kVoSheetHeightTable] = {
      "tablerowheighttable",
      {{"row", "INTEGER PRIMARY KEY", kStep | kPlace}, {"height", "INTEGER", kStep}, {"sonota1", "TEXT", 0}},
      true,
      false,
      false};
  t[kVoSheetItemTable] = {
      "koumokutable",
      {{"koumoku", "TEXT PRIMARY KEY", kStep | kPlace}, {"value", "TEXT", kStep}, {"sonota1", "TEXT", 0}},
      true,
      false,
      false};
  return t;
}

// This is a function-local static, built on the first call and kept until the program ends. The
// references handed out stay valid all that time.
const std::vector<Table>& Tables() {
  static const std::vector<Table> tables = BuildTables();
  return tables;
}

// An id outside the enum reads the cell table instead of indexing past the vector. For example,
// kVoSheetTableCount (8) gives tabledatatable.
const Table& TableOf(VoSheetTableId id) {
  const std::vector<Table>& t = Tables();
  return t[id >= 0 && id < kVoSheetTableCount ? id : 0];
}

// Columns are joined by "," with no space. For the width table: "CREATE TABLE IF NOT EXISTS
// 'tablecolwidthtable' (column INTEGER PRIMARY KEY,width INTEGER,sonota1 TEXT)".
std::string BuildCreate(const Table& t) {
  std::string sql = std::string("CREATE TABLE IF NOT EXISTS '") + t.name + "' (";
  for (size_t i = 0; i < t.columns.size(); ++i) {
    if (i > 0) sql += ",";
    sql += t.columns[i].name + " " + t.columns[i].declared;
  }
  return sql + ")";
}

// Every selected name gets a trailing comma, so updnum always closes both lists. For the width
// table's step set with ends true: "INSERT INTO 'history_tablecolwidthtable' (column,width,updnum)
// values (?,?,?);".
std::string BuildInsert(const Table& t, unsigned set, bool ends) {
  std::string names;
  std::string marks;
  for (const Column& c : t.columns) {
    if (!(c.sets & set)) continue;
    names += c.name + ",";
    marks += "?,";
  }
  return std::string("INSERT INTO 'history_") + t.name + "' (" + names + "updnum) values (" + marks + "?)" +
         (ends ? ";" : "");
}

// The arrays are indexed by table id. A blank entry stays an empty string for a table without a
// blank row.
struct Statements {
  std::string create[kVoSheetTableCount];
  std::string value[kVoSheetTableCount];
  std::string blank[kVoSheetTableCount];
};

// All statements are built together on the first call. The c_str() pointers handed out remain
// valid because the static object is never changed.
const Statements& Built() {
  static const Statements s = [] {
    Statements out;
    for (int i = 0; i < kVoSheetTableCount; ++i) {
      const Table& t = Tables()[i];
      out.create[i] = BuildCreate(t);
      out.value[i] = BuildInsert(t, kStep, t.valueRowEnds);
      if (t.hasBlankRow) out.blank[i] = BuildInsert(t, kBlank, t.blankRowEnds);
    }
    return out;
  }();
  return s;
}

}  // namespace

const char* VoSheetTableName(VoSheetTableId table) { return TableOf(table).name; }

// Same fallback as TableOf: an out-of-range id reads the cell table's text.
const char* VoSheetCreateSql(VoSheetTableId table) {
  return Built().create[table >= 0 && table < kVoSheetTableCount ? table : 0].c_str();
}

// Unlike BuildInsert, this leaves no trailing comma. A set naming no column of the table gives an
// empty string.
std::string VoSheetColumnNames(VoSheetTableId table, VoSheetColumnSet set) {
  std::string names;
  for (const Column& c : TableOf(table).columns) {
    if (!(c.sets & set)) continue;
    if (!names.empty()) names += ",";
    names += c.name;
  }
  return names;
}

// For example, the cell table's step set counts 40 and its blank set 0.
int VoSheetColumnCount(VoSheetTableId table, VoSheetColumnSet set) {
  int n = 0;
  for (const Column& c : TableOf(table).columns) n += (c.sets & set) ? 1 : 0;
  return n;
}

// index is decremented only on matching columns, so 0 returns the first column of the set. Past
// the last one, the result is null and isInt is left untouched. "INTEGER PRIMARY KEY" also counts
// as an integer, since only the first 7 characters are compared.
const char* VoSheetColumnAt(VoSheetTableId table, VoSheetColumnSet set, int index, bool* isInt) {
  for (const Column& c : TableOf(table).columns) {
    if (!(c.sets & set) || index-- > 0) continue;
    if (isInt) *isInt = std::string(c.declared).compare(0, 7, "INTEGER") == 0;
    return c.name.c_str();
  }
  return nullptr;
}

// The name is copied because CreateElm takes a non-const char*. Declared types other than INTEGER,
// including TEXT PRIMARY KEY, become text columns.
void VoSheetDeclareColumns(SQLList* list, VoSheetTableId table, VoSheetColumnSet set) {
  for (const Column& c : TableOf(table).columns) {
    if (!(c.sets & set)) continue;
    std::string name = c.name;
    const bool isInt = std::string(c.declared).compare(0, 7, "INTEGER") == 0;
    list->GetColumnList()->CreateElm(&name[0], isInt ? kSqlTypeInt : kSqlTypeText);
  }
}

// Unlike the other lookups, an out-of-range id gives null here rather than the cell table. Any
// form other than the value row is read as the blank row, so the cell, picture, width, height and
// item tables return null for it.
const char* VoSheetHistoryInsertSql(VoSheetTableId table, VoSheetRowForm form) {
  if (table < 0 || table >= kVoSheetTableCount) return nullptr;
  if (form == kVoSheetValueRow) return Built().value[table].c_str();
  return TableOf(table).hasBlankRow ? Built().blank[table].c_str() : nullptr;
}
