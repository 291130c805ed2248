// The chart document's column list and the statements built from it.
#include "base/VoCompat.h"
#include "graph/ChartDocumentColumns.h"

#include "data/sql/SQLList.h"

#include <cstdio>
#include <string>

// Row order is table order and must match ChartDocColumnId entry for entry. AddTo,
// DeclareChartDocColumns and the statement builders all walk this array by that index, so
// inserting or moving a row shifts the column of every value written or read. The isInt flag, not
// the declared text, decides how a value is bound and read.
const ChartDocColumn kChartDocColumns[kChartDocColumnCount] = {
    {"idkikancode", "TEXT PRIMARY KEY", 0},
    {"id", "INTEGER", 1},
    {"classname", "TEXT", 0},
    {"date", "TEXT", 0},
    {"enddate", "TEXT", 0},
    {"hichi", "INTEGER", 1},
    {"vichi", "INTEGER", 1},
    {"takane_kijyun", "TEXT", 0},
    {"range_x", "INTEGER", 1},
    {"range_y", "INTEGER", 1},
    {"init_range_y", "INTEGER", 1},
    {"str", "TEXT", 0},
    {"left", "INTEGER", 1},
    {"top", "TEXT", 1},
    {"width", "INTEGER", 1},
    {"height", "INTEGER", 1},
    {"font_cr", "TEXT", 0},
    {"font_size", "INTEGER", 1},
    {"fontweight", "INTEGER", 1},
    {"fontmenu", "TEXT", 0},
    {"pen_cr", "TEXT", 0},
    {"penStyle", "INTEGER", 1},
    {"penWidth", "INTEGER", 1},
    {"prev_pixel_to_yen", "TEXT", 0},
    {"pixel_to_yen", "TEXT", 0},
    {"init_y_ichimemori", "INTEGER", 1},
    {"init_x_haba_p", "INTEGER", 1},
    {"init_pixel_to_yen", "TEXT", 0},
    {"view_bl", "TEXT", 0},
    {"kikan", "TEXT", 0},
    {"daycount", "TEXT", 0},
    {"nehaba", "TEXT", 0},
    {"endyonhonne", "INTEGER", 1},
    {"startyonhonne", "INTEGER", 1},
    {"endpixel", "INTEGER", 1},
    {"startdate", "TEXT", 0},
    {"owaridate", "TEXT", 0},
    {"endrange_y", "INTEGER", 1},
    {"code", "TEXT", 0},
    {"yoko_ichi", "INTEGER", 1},
};

namespace {

// Spare columns after the forty, which the table carries for later use.
const int kSpareColumns = 17;

// Drops const only so the names and texts can go to SQL list calls that take char*. The names
// passed are the static strings of kChartDocColumns.
char* C(const char* s) { return const_cast<char*>(s); }

// The names in order; the statement texts the document has always written break the list after
// "str" with a space, and keep that break.
std::string NameList() {
  std::string names;
  for (int i = 0; i < kChartDocColumnCount; ++i) {
    // At i equal to kColLeft the separator is ", ", so the list reads "...,init_range_y,str,
    // left,top,...". Every other joint is a bare comma.
    if (i > 0) names += i == kColLeft ? ", " : ",";
    names += kChartDocColumns[i].name;
  }
  return names;
}

// A count of 3 gives "?,?,?". A count of 0 gives an empty string.
std::string Placeholders(int count) {
  std::string marks;
  for (int i = 0; i < count; ++i) marks += i > 0 ? ",?" : "?";
  return marks;
}

// Each column is its name, a space and its declared text, so the primary key comes from
// idkikancode's declared "TEXT PRIMARY KEY".
std::string BuildCreate() {
  std::string sql = "CREATE TABLE IF NOT EXISTS 'graphctrltb' (";
  for (int i = 0; i < kChartDocColumnCount; ++i) {
    if (i > 0) sql += ",";
    sql += std::string(kChartDocColumns[i].name) + " " + kChartDocColumns[i].declared;
  }
  // The spares sonota1 to sonota17 are always TEXT, and neither INSERT names them, so they stay
  // NULL in every inserted row.
  for (int i = 1; i <= kSpareColumns; ++i) sql += ",sonota" + std::to_string(i) + " TEXT";
  return sql + ")";
}

}  // namespace

// Built on the first call and kept in a function-local static, so the returned pointer stays valid
// for the rest of the program. C++11 makes that first build thread-safe.
const char* GraphCtrlCreateSql() {
  static const std::string sql = BuildCreate();
  return sql.c_str();
}

// The forty placeholders are bound in kChartDocColumns order.
const char* GraphCtrlInsertSql() {
  static const std::string sql =
      "INSERT INTO 'graphctrltb' (" + NameList() + ") values (" + Placeholders(kChartDocColumnCount) + ")";
  return sql.c_str();
}

// Forty-one placeholders: the forty columns, then updnum. Unlike the graphctrltb insert, this text
// ends with a semicolon.
const char* HistoryInsertSql() {
  static const std::string sql = "INSERT INTO 'history_graphctrltb' (" + NameList() + ",updnum) values (" +
                                 Placeholders(kChartDocColumnCount + 1) + ");";
  return sql.c_str();
}

// The type comes from isInt, so top is declared as an integer in the result list although the
// CREATE text makes it TEXT.
void DeclareChartDocColumns(SQLList* list) {
  for (const ChartDocColumn& c : kChartDocColumns) {
    list->GetColumnList()->CreateElm(C(c.name), c.isInt ? kSqlTypeInt : kSqlTypeText);
  }
}

// A null text is stored as an empty string, so AddTo never hands a null to SetText.
void ChartDocRowValues::Text(ChartDocColumnId column, const char* text) { texts[column] = text != nullptr ? text : ""; }

void ChartDocRowValues::Int(ChartDocColumnId column, int value) { ints[column] = value; }

// "%.8f" keeps eight decimals, so 0.5 becomes "0.50000000". For values too long for 64 bytes,
// snprintf truncates rather than overruns.
void ChartDocRowValues::Yen(ChartDocColumnId column, double value) {
  char text[64];
  snprintf(text, sizeof(text), "%.8f", value);
  texts[column] = text;
}

// Every column gets an element, including columns never set: an int column adds 0 and a text
// column adds "".
void ChartDocRowValues::AddTo(SQLListRow* row) const {
  for (int i = 0; i < kChartDocColumnCount; ++i) {
    const ChartDocColumn& c = kChartDocColumns[i];
    if (c.isInt) {
      row->CreateElm(C(c.name), kSqlTypeInt)->SetValue(ints[i]);
    } else {
      row->CreateElm(C(c.name), kSqlTypeText)->SetText(C(texts[i].c_str()));
    }
  }
}
