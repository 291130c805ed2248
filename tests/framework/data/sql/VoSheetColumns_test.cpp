// The sheet document's column list: every statement built from it is, byte for byte, the text
// sheet files have always been written with, and each column set names what its users expect.
#include "base/VoCompat.h"
#include "data/sql/VoSheetColumns.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace VoSheetColumns_test {

namespace {

// The cell table has 41 columns. The history statements below bind the first 40 of them, leaving
// out sonota1, and add updnum, so the cell insert has 41 placeholders.
const char kCellCreate[] =
    "CREATE TABLE IF NOT EXISTS 'tabledatatable' (rowcolumn TEXT PRIMARY KEY,row INTEGER,column INTEGER,"
    "caption TEXT,suusikibl TEXT,fontcolor TEXT,haikeicolor TEXT,fontweight INTEGER,hichi INTEGER,"
    "vichi INTEGER,yen_bl TEXT,kanma_bl TEXT,kanmaichi INTEGER,hiduke_keisiki INTEGER,font TEXT,"
    "fontsize INTEGER,"
    "left_sen TEXT,left_penStyle INTEGER,left_penWidth INTEGER,left_pencr TEXT,left_pstyle_cstyle TEXT,"
    "top_sen TEXT,top_penStyle INTEGER,top_penWidth INTEGER,top_pencr TEXT,top_pstyle_cstyle TEXT,"
    "right_sen TEXT,right_penStyle INTEGER,right_penWidth INTEGER,right_pencr TEXT,right_pstyle_cstyle TEXT,"
    "bottom_sen TEXT,bottom_penStyle INTEGER,bottom_penWidth INTEGER,bottom_pencr TEXT,bottom_pstyle_cstyle TEXT,"
    "comboadd_bl TEXT,combo_syurui TEXT,copymoto_row INTEGER,copymoto_column INTEGER,sonota1 TEXT)";

// Pairs a table with the exact CREATE text expected for it.
struct CreateCase {
  VoSheetTableId table;
  const char* sql;
};

// The comparison is byte for byte, so any change to spacing, quoting, column order or types fails;
// the table name labels the failing case.
TEST(VoSheetColumns, TheCreateStatementsAreTheFilesOwn) {
  const CreateCase cases[] = {
      {kVoSheetCellTable, kCellCreate},
      {kVoSheetRunTable,
       "CREATE TABLE IF NOT EXISTS 'tablefontcolortable' (rowcolumnf_ind_id TEXT PRIMARY KEY,row INTEGER,"
       "column INTEGER,f_ind INTEGER,fontcolor TEXT,mojistr TEXT,sonota1 TEXT)"},
      {kVoSheetMergeTable,
       "CREATE TABLE IF NOT EXISTS 'tableconnecttable' (rowcolumn TEXT PRIMARY KEY,row INTEGER,column INTEGER,"
       "rb_rowcolumn TEXT,rb_row INTEGER,rb_column INTEGER,sonota1 TEXT)"},
      {kVoSheetPictureTable,
       "CREATE TABLE IF NOT EXISTS 'tablegazoutable' (gazouid INTEGER PRIMARY KEY,row INTEGER,column INTEGER,"
       "path TEXT,range_left INTEGER,range_top INTEGER,sonota1 TEXT)"},
      {kVoSheetReferenceTable,
       "CREATE TABLE IF NOT EXISTS 'tablesuusikirowcoltable' (rowcolumns_ind_id TEXT PRIMARY KEY,row INTEGER,"
       "column INTEGER,s_ind INTEGER,sansyorow INTEGER,sansyocol INTEGER,copymoto_row INTEGER,"
       "copymoto_column INTEGER,sonota1 TEXT)"},
      {kVoSheetWidthTable,
       "CREATE TABLE IF NOT EXISTS 'tablecolwidthtable' (column INTEGER PRIMARY KEY,width INTEGER,sonota1 TEXT)"},
      {kVoSheetHeightTable,
       "CREATE TABLE IF NOT EXISTS 'tablerowheighttable' (row INTEGER PRIMARY KEY,height INTEGER,sonota1 TEXT)"},
      {kVoSheetItemTable,
       "CREATE TABLE IF NOT EXISTS 'koumokutable' (koumoku TEXT PRIMARY KEY,value TEXT,sonota1 TEXT)"},
  };
  for (const CreateCase& c : cases) EXPECT_STREQ(c.sql, VoSheetCreateSql(c.table)) << VoSheetTableName(c.table);
}

// One expected history insert for a table and a row form.
struct InsertCase {
  VoSheetTableId table;
  VoSheetRowForm form;
  const char* sql;  // null: the table has no such row
};

// Each history insert names the table with a "history_" prefix, lists the bound columns and ends
// with updnum. A blank row lists only the place columns. Some expected texts end with ";" and some
// do not, and that difference is part of what is compared.
TEST(VoSheetColumns, TheHistoryInsertsAreTheFilesOwn) {
  const InsertCase cases[] = {
      {kVoSheetCellTable, kVoSheetValueRow,
       "INSERT INTO 'history_tabledatatable' "
       "(rowcolumn,row,column,caption,suusikibl,fontcolor,haikeicolor,fontweight,hichi,vichi,yen_bl,kanma_bl,kanmaichi,"
       "hiduke_keisiki,font,fontsize,left_sen,left_penStyle,left_penWidth,left_pencr,left_pstyle_cstyle,top_sen,top_"
       "penStyle,top_penWidth,top_pencr,top_pstyle_cstyle,right_sen,right_penStyle,right_penWidth,right_pencr,right_"
       "pstyle_cstyle,bottom_sen,bottom_penStyle,bottom_penWidth,bottom_pencr,bottom_pstyle_cstyle,comboadd_bl,combo_"
       "syurui,copymoto_row,copymoto_column,updnum) values "
       "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);"},
      {kVoSheetCellTable, kVoSheetBlankRow, nullptr},
      {kVoSheetRunTable, kVoSheetValueRow,
       "INSERT INTO 'history_tablefontcolortable' (rowcolumnf_ind_id,row,column,f_ind,fontcolor,mojistr,updnum) values "
       "(?,?,?,?,?,?,?)"},
      {kVoSheetRunTable, kVoSheetBlankRow,
       "INSERT INTO 'history_tablefontcolortable' (rowcolumnf_ind_id,row,column,f_ind,updnum) values (?,?,?,?,?);"},
      {kVoSheetReferenceTable, kVoSheetValueRow,
       "INSERT INTO 'history_tablesuusikirowcoltable' (rowcolumns_ind_id,row,column,s_ind,sansyorow,sansyocol,updnum) "
       "values (?,?,?,?,?,?,?)"},
      {kVoSheetReferenceTable, kVoSheetBlankRow,
       "INSERT INTO 'history_tablesuusikirowcoltable' (rowcolumns_ind_id,row,column,s_ind,updnum) values (?,?,?,?,?)"},
      {kVoSheetMergeTable, kVoSheetValueRow,
       "INSERT INTO 'history_tableconnecttable' (rowcolumn,row,column,rb_rowcolumn,rb_row,rb_column,updnum) values "
       "(?,?,?,?,?,?,?)"},
      {kVoSheetMergeTable, kVoSheetBlankRow,
       "INSERT INTO 'history_tableconnecttable' (rowcolumn,row,column,updnum) values (?,?,?,?)"},
      {kVoSheetPictureTable, kVoSheetValueRow,
       "INSERT INTO 'history_tablegazoutable' (gazouid,row,column,path,range_left,range_top,updnum) values "
       "(?,?,?,?,?,?,?)"},
      // A cleared picture's row is written with the value row's statement.
      {kVoSheetPictureTable, kVoSheetBlankRow, nullptr},
      {kVoSheetWidthTable, kVoSheetValueRow,
       "INSERT INTO 'history_tablecolwidthtable' (column,width,updnum) values (?,?,?);"},
      {kVoSheetHeightTable, kVoSheetValueRow,
       "INSERT INTO 'history_tablerowheighttable' (row,height,updnum) values (?,?,?);"},
      {kVoSheetItemTable, kVoSheetValueRow,
       "INSERT INTO 'history_koumokutable' (koumoku,value,updnum) values (?,?,?);"},
      {kVoSheetItemTable, kVoSheetBlankRow, nullptr},
  };
  // A null expectation requires the function to return null, not an empty string.
  for (const InsertCase& c : cases) {
    const char* sql = VoSheetHistoryInsertSql(c.table, c.form);
    if (c.sql == nullptr) {
      EXPECT_EQ(nullptr, sql) << VoSheetTableName(c.table);
    } else {
      EXPECT_STREQ(c.sql, sql) << VoSheetTableName(c.table) << " " << c.form;
    }
  }
}

// Expected comma-joined names for one table and one column set.
struct NamesCase {
  VoSheetTableId table;
  VoSheetColumnSet set;
  const char* names;
};

// The place columns are what the line rewrites clear and move by.
TEST(VoSheetColumns, TheColumnSetsNameTheirColumnsInTableOrder) {
  // The place columns are the key and the position columns. The merge table also has rb_row and
  // rb_column, but not rb_rowcolumn.
  const NamesCase cases[] = {
      {kVoSheetCellTable, kVoSheetPlaceColumns, "rowcolumn,row,column"},
      {kVoSheetRunTable, kVoSheetPlaceColumns, "rowcolumnf_ind_id,row,column,f_ind"},
      {kVoSheetMergeTable, kVoSheetPlaceColumns, "rowcolumn,row,column,rb_row,rb_column"},
      {kVoSheetPictureTable, kVoSheetPlaceColumns, "gazouid,row,column"},
      {kVoSheetReferenceTable, kVoSheetPlaceColumns, "rowcolumns_ind_id,row,column,s_ind"},
      {kVoSheetWidthTable, kVoSheetPlaceColumns, "column"},
      {kVoSheetHeightTable, kVoSheetPlaceColumns, "row"},
      {kVoSheetItemTable, kVoSheetPlaceColumns, "koumoku"},
      {kVoSheetReferenceTable, kVoSheetStepColumns, "rowcolumns_ind_id,row,column,s_ind,sansyorow,sansyocol"},
      {kVoSheetWidthTable, kVoSheetStepColumns, "column,width"},
  };
  for (const NamesCase& c : cases) {
    // The names are joined by commas with no spaces.
    EXPECT_EQ(c.names, VoSheetColumnNames(c.table, c.set)) << VoSheetTableName(c.table) << " " << c.set;
  }
  // The cell table's step columns are all 41 columns except sonota1, which makes 40.
  EXPECT_EQ(40, VoSheetColumnCount(kVoSheetCellTable, kVoSheetStepColumns));
  bool isInt = false;
  // Column indexes start at 0: rowcolumn is 0, row 1, column 2, caption 3, suusikibl 4, fontcolor
  // 5, haikeicolor 6. The flag reports an INTEGER column, and haikeicolor is TEXT.
  EXPECT_STREQ("haikeicolor", VoSheetColumnAt(kVoSheetCellTable, kVoSheetStepColumns, 6, &isInt));
  EXPECT_FALSE(isInt);
  EXPECT_STREQ("copymoto_column", VoSheetColumnAt(kVoSheetCellTable, kVoSheetStepColumns, 39, &isInt));
  EXPECT_TRUE(isInt);
  // Index 40 is one past the last step column, so the lookup returns null.
  EXPECT_EQ(nullptr, VoSheetColumnAt(kVoSheetCellTable, kVoSheetStepColumns, 40, &isInt));
}

// Each statement prepares against the tables the CREATE statements make, with as many
// parameters as its columns.
TEST(VoSheetColumns, EveryInsertPreparesAgainstItsTwin) {
  // Uses an in-memory database, so each run starts with no tables.
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(":memory:", &db));
  for (int i = 0; i < kVoSheetTableCount; ++i) {
    VoSheetTableId t = (VoSheetTableId)i;
    // The width table's CREATE text becomes "CREATE TABLE IF NOT EXISTS
    // 'history_tablecolwidthtable' (column INTEGER,width INTEGER,sonota1 TEXT,updnum INTEGER)":
    // the prefix is inserted after the first quote, updnum goes before the closing parenthesis,
    // and the key is removed.
    std::string twin = VoSheetCreateSql(t);
    twin.replace(twin.find('\'') + 1, 0, "history_");
    twin.insert(twin.size() - 1, ",updnum INTEGER");
    // The twin keeps every step: its key is no key.
    twin.replace(twin.find(" PRIMARY KEY"), 12, "");
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, twin.c_str(), nullptr, nullptr, nullptr)) << twin;
    for (VoSheetRowForm form : {kVoSheetValueRow, kVoSheetBlankRow}) {
      const char* sql = VoSheetHistoryInsertSql(t, form);
      // Forms that have no statement are skipped.
      if (!sql) continue;
      sqlite3_stmt* st = nullptr;
      ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql, -1, &st, nullptr)) << sql;
      // A blank row binds the blank column set; the extra parameter counted here is updnum.
      VoSheetColumnSet set = form == kVoSheetValueRow ? kVoSheetStepColumns : kVoSheetBlankColumns;
      EXPECT_EQ(VoSheetColumnCount(t, set) + 1, sqlite3_bind_parameter_count(st)) << sql;
      sqlite3_finalize(st);
    }
  }
  sqlite3_close(db);
}

}  // namespace

}  // namespace VoSheetColumns_test
