// The sheet document on real files: a host of the document store that fills its slots as the
// sheet does opens a document with cells, a merge, a formula reference, a picture and sizes,
// moves them through a series of insertions and deletions, and every table's state at every
// step is read back with the test's own queries; undo, redo, an edit after undo, saves at a
// step below the highest and at step 0, a new document, the rewrites' cases, a rewrite that
// fails halfway, and the clearing of runs and references beyond a cell's new count.
#include "base/VoCompat.h"
#include "WindowlessSheet.h"
#include "SqlQuery.h"
#include "app/VoSheetDocument.h"
#include "base/VoTextArg.h"
#include "sheet/VoTableCanpusPanelX.h"
#include "app/FileOperater2.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "DialogAnswerer.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace VoSheetDocument_test {

namespace {

char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

std::string Query(sqlite3* db, const std::string& sql) { return SqlQueryText(db, sql); }

std::string QueryFile(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "<cannot open>";
  }
  std::string out = Query(db, sql);
  sqlite3_close(db);
  return out;
}

void Exec(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err)) << (err ? err : "") << " in " << sql;
  sqlite3_free(err);
}

void ExecFile(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
  Exec(db, sql);
  sqlite3_close(db);
}

// The state of a table at step n as the sheet reads it: per key the row of the greatest step
// not above n, only value rows; "what" picks the columns shown.
std::string State(sqlite3* db, const char* table, const char* key, const char* set, const char* what, int n) {
  return Query(db, std::string("SELECT ") + what + " FROM (SELECT *, MAX(updnum) FROM history_" + table +
                       " WHERE updnum <= " + std::to_string(n) + " GROUP BY " + key + ") WHERE " + set +
                       " IS NOT NULL ORDER BY " + key + ";");
}

// What every table shows, in one comparable record.
struct Shown {
  std::string cells, merges, references, pictures, widths, heights;
};

const char kCellWhat[] = "rowcolumn||':'||caption";
const char kMergeWhat[] = "rowcolumn||':'||rb_rowcolumn||'/'||rb_row||','||rb_column";
const char kRefWhat[] = "rowcolumns_ind_id||':'||sansyorow||','||sansyocol";
const char kPictureWhat[] = "gazouid||'@'||row||','||column||'+'||range_left||','||range_top||' '||path";

Shown ShownAt(sqlite3* db, int n) {
  return {State(db, "tabledatatable", "rowcolumn", "caption", kCellWhat, n),
          State(db, "tableconnecttable", "rowcolumn", "rb_rowcolumn", kMergeWhat, n),
          State(db, "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", kRefWhat, n),
          State(db, "tablegazoutable", "gazouid", "path", kPictureWhat, n),
          State(db, "tablecolwidthtable", "column", "width", "column||'='||width", n),
          State(db, "tablerowheighttable", "row", "height", "row||'='||height", n)};
}

// The same record read from a saved file's own tables.
Shown ShownInFile(const std::string& path) {
  auto read = [&](const char* table, const char* key, const char* set, const char* what) {
    return QueryFile(path, std::string("SELECT ") + what + " FROM " + table + " WHERE " + set +
                               " IS NOT NULL ORDER BY " + key + ";");
  };
  return {read("tabledatatable", "rowcolumn", "caption", kCellWhat),
          read("tableconnecttable", "rowcolumn", "rb_rowcolumn", kMergeWhat),
          read("tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", kRefWhat),
          read("tablegazoutable", "gazouid", "path", kPictureWhat),
          read("tablecolwidthtable", "column", "width", "column||'='||width"),
          read("tablerowheighttable", "row", "height", "row||'='||height")};
}

void ExpectShown(const Shown& want, const Shown& got) {
  EXPECT_EQ(want.cells, got.cells);
  EXPECT_EQ(want.merges, got.merges);
  EXPECT_EQ(want.references, got.references);
  EXPECT_EQ(want.pictures, got.pictures);
  EXPECT_EQ(want.widths, got.widths);
  EXPECT_EQ(want.heights, got.heights);
}

class SheetDocumentTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    VoStrCopy(me_.GetCpUserName(), VoApliElement::kTextSize, "user");
  }
  std::string Base() { return dir_.File("sheet.votsd"); }

  // Opens the document as a host does: working copy and lock, the tables, the memory copy.
  void Open(WindowlessSheet& host) {
    host.SetBaseDirFile(C(dir_.path()), C(std::string("sheet.votsd")));
    ASSERT_NE(0, host.CopyBaseFileToTmpCopydFile());
    host.PrepareCreateTableDb(0);
    ASSERT_EQ(1, host.PrepareConnectMemoryDb());
  }

  // A document with cells A1 "a", B1 "b", C2 "c" and the formula E1 "=A1", the merge B1:C2,
  // E1's reference to A1, picture 7 anchored at B2, column B 80 wide, row 2 30 high.
  void MakeDocument() {
    WindowlessSheet maker(&me_);
    maker.SetBaseDirFile(C(dir_.path()), C(std::string("sheet.votsd")));
    maker.PrepareCreateTableDb(1);
    ExecFile(Base(),
             "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
             "('1-1',1,1,'a','0'),('1-2',1,2,'b','0'),('2-3',2,3,'c','0'),('1-5',1,5,'=A1','1');"
             "INSERT INTO tableconnecttable VALUES ('1-2',1,2,'2-3',2,3,NULL);"
             "INSERT INTO tablesuusikirowcoltable VALUES ('1-5-1',1,5,1,0,-4,NULL,NULL,NULL);"
             "INSERT INTO tablegazoutable VALUES (7,2,2,'pic.png',3,4,NULL);"
             "INSERT INTO tablecolwidthtable VALUES (2,80,NULL);"
             "INSERT INTO tablerowheighttable VALUES (2,30,NULL);");
  }

  // An empty document with the given rows in its own tables.
  void Seed(const std::string& sql) {
    WindowlessSheet maker(&me_);
    maker.SetBaseDirFile(C(dir_.path()), C(std::string("sheet.votsd")));
    maker.PrepareCreateTableDb(1);
    ExecFile(Base(), sql);
  }

  ScopedTempDir dir_{"vosheet"};
  VoApliElement me_;
};

// Each step of the series and what the document shows after it.
struct SeriesStep {
  const char* id;
  VoSheetAxis axis;
  bool insert;
  int at, count;
  Shown shown;
};

const Shown kOpened = {"1-1:a;1-2:b;1-5:=A1;2-3:c", "1-2:2-3/2,3", "1-5-1:0,-4", "7@2,2+3,4 pic.png", "2=80", "2=30"};

const SeriesStep kSeries[] = {
    // Column B inserted: everything from B on moves right; E1 moves to F1 and still reads A1.
    {"insert column B",
     kSheetColumns,
     true,
     2,
     1,
     {"1-1:a;1-3:b;1-6:=A1;2-4:c", "1-3:2-4/2,4", "1-6-1:0,-5", "7@2,3+3,4 pic.png", "3=80", "2=30"}},
    // The formula's text follows its reference down.
    {"insert two rows at 1",
     kSheetRows,
     true,
     1,
     2,
     {"3-1:a;3-3:b;3-6:=A3;4-4:c", "3-3:4-4/4,4", "3-6-1:0,-5", "7@4,3+3,4 pic.png", "3=80", "4=30"}},
    // Column A deleted: "a" goes; the reference into the deleted column ends one further left,
    // and the formula's text says its column is gone.
    {"delete column A",
     kSheetColumns,
     false,
     1,
     1,
     {"3-2:b;3-5:=colmunerror3;4-3:c", "3-2:4-3/4,3", "3-5-1:0,-5", "7@4,2+3,4 pic.png", "2=80", "4=30"}},
    {"delete row 1",
     kSheetRows,
     false,
     1,
     1,
     {"2-2:b;2-5:=colmunerror2;3-3:c", "2-2:3-3/3,3", "2-5-1:0,-5", "7@3,2+3,4 pic.png", "2=80", "3=30"}},
};

void RunStep(WindowlessSheet& host, const SeriesStep& s) {
  host.AddUpdCnt();
  int rc = s.insert ? VoSheetInsertLines(host.GetMMSqlElm(), s.axis, s.at, s.count, host.GetUpdCnt())
                    : VoSheetDeleteLines(host.GetMMSqlElm(), s.axis, s.at, s.count, host.GetUpdCnt());
  EXPECT_EQ(SQLITE_OK, rc);
}

TEST_F(SheetDocumentTest, ASeriesOfInsertionsAndDeletionsWithUndoAndRedo) {
  MakeDocument();
  DialogAnswerer answerer;
  WindowlessSheet host(&me_);
  Open(host);
  ExpectShown(kOpened, ShownAt(host.Memory(), 0));
  for (const SeriesStep& s : kSeries) {
    SCOPED_TRACE(s.id);
    RunStep(host, s);
    ExpectShown(s.shown, ShownAt(host.Memory(), host.GetUpdCnt()));
  }
  EXPECT_EQ(4, host.GetUpdCnt());
  // Undo to 0 shows the document as opened, redo the last state.
  for (int i = 0; i < 4; ++i) host.ModoruHistory();
  EXPECT_EQ(0, host.GetUpdCnt());
  ExpectShown(kOpened, ShownAt(host.Memory(), host.GetUpdCnt()));
  for (int i = 0; i < 4; ++i) host.SusumuHistory();
  ExpectShown(kSeries[3].shown, ShownAt(host.Memory(), host.GetUpdCnt()));

  // Two undos, then an edit: steps 3 and 4 are gone from every twin.
  host.ModoruHistory();
  host.ModoruHistory();
  host.AddUpdCnt();
  EXPECT_EQ(3, host.GetUpdCnt());
  EXPECT_EQ(3, host.GetMaxUpdCnt());
  for (const char* twin : {"tabledatatable", "tablefontcolortable", "tableconnecttable", "tablegazoutable",
                           "tablesuusikirowcoltable", "tablecolwidthtable", "tablerowheighttable", "koumokutable"}) {
    EXPECT_EQ("0", Query(host.Memory(), std::string("SELECT COUNT(*) FROM history_") + twin + " WHERE updnum >= 3"))
        << twin;
  }
  ExpectShown(kSeries[1].shown, ShownAt(host.Memory(), 3));
  EXPECT_EQ(0, answerer.count());
}

// Saving at step 3 of 4 writes exactly the state at 3 and the two step numbers; the history
// never reaches the file; reopened, the document shows what was saved, and a save at step 0
// adds nothing but the step numbers.
TEST_F(SheetDocumentTest, SavesWriteTheStateAtTheCurrentStep) {
  MakeDocument();
  DialogAnswerer answerer;
  WindowlessSheet host(&me_);
  Open(host);
  for (const SeriesStep& s : kSeries) RunStep(host, s);
  host.ModoruHistory();
  ASSERT_EQ(3, host.GetUpdCnt());
  ASSERT_EQ(1, host.CopyTmpCopydToBaseFileFile());
  ExpectShown(kSeries[2].shown, ShownInFile(Base()));
  EXPECT_EQ("max_updcnt|4;updcnt|3", QueryFile(Base(), "SELECT koumoku, value FROM koumokutable ORDER BY koumoku"));
  EXPECT_EQ("0", QueryFile(Base(), "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'history%'"));
  EXPECT_EQ("ok", QueryFile(Base(), "PRAGMA integrity_check"));

  // Saved and reloaded: a fresh history at 0 showing the saved state.
  ASSERT_EQ(1, host.PrepareConnectMemoryDb());
  EXPECT_EQ(0, host.GetUpdCnt());
  ExpectShown(kSeries[2].shown, ShownAt(host.Memory(), 0));
  std::string before = QueryFile(Base(), "SELECT * FROM tabledatatable ORDER BY rowcolumn");
  ASSERT_EQ(1, host.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ(before, QueryFile(Base(), "SELECT * FROM tabledatatable ORDER BY rowcolumn"));
  EXPECT_EQ("max_updcnt|0;updcnt|0", QueryFile(Base(), "SELECT koumoku, value FROM koumokutable ORDER BY koumoku"));
  EXPECT_EQ(0, answerer.count());
}

// A save whose rename is refused while another program holds the document has already
// written its step into the working copy. After an undo and the holder's release, the next save
// stores exactly the state shown after the undo, not the edits undone: also when the holder
// shared nothing, so that the document could not be read back after the refused rename, and
// when an edit after the undo dropped the undone step from the history.
TEST_F(SheetDocumentTest, ASaveAfterAFailedReplaceAndAnUndoStoresTheStateAfterTheUndo) {
  struct Holder {
    const char* id;
    DWORD share;
    bool editAfterUndo;
  };
  const Holder holders[] = {
      {"sharing reader", FILE_SHARE_READ | FILE_SHARE_WRITE, false},
      {"no sharing", 0, false},
      {"no sharing, an edit after the undo", 0, true},
  };
  for (const Holder& holder : holders) {
    SCOPED_TRACE(holder.id);
    MakeDocument();
    DeleteFileA(dir_.File("~sheet.votsd").c_str());
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    WindowlessSheet host(&me_);
    Open(host);
    RunStep(host, kSeries[0]);
    RunStep(host, kSeries[1]);
    HANDLE held =
        CreateFileA(Base().c_str(), GENERIC_READ, holder.share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    const int saved = host.CopyTmpCopydToBaseFileFile();
    host.ModoruHistory();
    // Column A deleted from the state after the undo: the undone step's rows leave the history.
    if (holder.editAfterUndo) RunStep(host, kSeries[2]);
    CloseHandle(held);
    EXPECT_EQ(0, saved);
    ASSERT_EQ(1, answerer.count());
    EXPECT_EQ("base_fpathのコピーに失敗しました", answerer.last()->text);
    ExpectShown(kOpened, ShownInFile(Base()));

    const int step = holder.editAfterUndo ? 2 : 1;
    ASSERT_EQ(step, host.GetUpdCnt());
    const Shown shown = ShownAt(host.Memory(), step);
    if (!holder.editAfterUndo) ExpectShown(kSeries[0].shown, shown);
    ASSERT_EQ(1, host.CopyTmpCopydToBaseFileFile());
    ExpectShown(shown, ShownInFile(Base()));
    EXPECT_EQ("max_updcnt|2;updcnt|" + std::to_string(step),
              QueryFile(Base(), "SELECT koumoku, value FROM koumokutable ORDER BY koumoku"));
    EXPECT_EQ(1, answerer.count());
  }
}

TEST_F(SheetDocumentTest, ANewDocumentOpensEmptyAndItsEditsSave) {
  DialogAnswerer answerer;
  WindowlessSheet host(&me_);
  Open(host);
  Shown empty = {"", "", "", "", "", ""};
  ExpectShown(empty, ShownAt(host.Memory(), 0));
  host.AddUpdCnt();
  Exec(host.Memory(),
       "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,updnum) VALUES ('1-1',1,1,'株価',1);"
       "INSERT INTO history_tablecolwidthtable (column,width,updnum) VALUES (1,6,1);");
  ASSERT_EQ(1, host.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ("1-1:株価", ShownInFile(Base()).cells);
  EXPECT_EQ("1=6", ShownInFile(Base()).widths);
  EXPECT_EQ(0, answerer.count());
}

// The rewrites' own cases, each from the opened document.
TEST_F(SheetDocumentTest, RewriteCases) {
  struct Case {
    const char* id;
    const char* seed;  // rows added at step 0 to an empty document
    VoSheetAxis axis;
    bool insert;
    int at, count;
    const char* table;
    const char* key;
    const char* set;
    const char* what;
    const char* want;
  };
  const Case cases[] = {
      {"two columns at B: B-D to D-F, B and C cleared",
       "INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('1-1',1,1,'A'),('1-2',1,2,'B'),"
       "('1-3',1,3,'C'),('1-4',1,4,'D');",
       kSheetColumns, true, 2, 2, "tabledatatable", "rowcolumn", "caption", kCellWhat, "1-1:A;1-4:B;1-5:C;1-6:D"},
      {"merge B1:D2, a column at C: B1:E2 under the same key",
       "INSERT INTO tableconnecttable VALUES ('1-2',1,2,'2-4',2,4,NULL);", kSheetColumns, true, 3, 1,
       "tableconnecttable", "rowcolumn", "rb_rowcolumn", kMergeWhat, "1-2:2-5/2,5"},
      {"merge B1:D2, C to E deleted: B1:B2", "INSERT INTO tableconnecttable VALUES ('1-2',1,2,'2-4',2,4,NULL);",
       kSheetColumns, false, 3, 3, "tableconnecttable", "rowcolumn", "rb_rowcolumn", kMergeWhat, "1-2:2-2/2,2"},
      {"merge starting in deleted columns goes", "INSERT INTO tableconnecttable VALUES ('1-3',1,3,'2-4',2,4,NULL);",
       kSheetColumns, false, 2, 2, "tableconnecttable", "rowcolumn", "rb_rowcolumn", kMergeWhat, ""},
      {"E1 on A1 (-4), a column at C: F1 with -5",
       "INSERT INTO tablesuusikirowcoltable VALUES ('1-5-1',1,5,1,0,-4,NULL,NULL,NULL);", kSheetColumns, true, 3, 1,
       "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", kRefWhat, "1-6-1:0,-5"},
      {"A1 on E1 (4), B deleted: 3", "INSERT INTO tablesuusikirowcoltable VALUES ('1-1-1',1,1,1,0,4,NULL,NULL,NULL);",
       kSheetColumns, false, 2, 1, "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", kRefWhat, "1-1-1:0,3"},
      {"A5 on A1 (-4 rows), a row at 3: A6 with -5",
       "INSERT INTO tablesuusikirowcoltable VALUES ('5-1-1',5,1,1,-4,0,NULL,NULL,NULL);", kSheetRows, true, 3, 1,
       "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", kRefWhat, "6-1-1:-5,0"},
      {"a reference of a deleted cell goes",
       "INSERT INTO tablesuusikirowcoltable VALUES ('1-2-1',1,2,1,0,3,NULL,NULL,NULL);", kSheetColumns, false, 2, 1,
       "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", kRefWhat, ""},
      {"a picture in B moves to A when B goes", "INSERT INTO tablegazoutable VALUES (1,3,2,'p.png',0,0,NULL);",
       kSheetColumns, false, 2, 1, "tablegazoutable", "gazouid", "path", kPictureWhat, "1@3,1+0,0 p.png"},
      {"a picture in A stays at 1 when A goes", "INSERT INTO tablegazoutable VALUES (1,3,1,'p.png',0,0,NULL);",
       kSheetColumns, false, 1, 1, "tablegazoutable", "gazouid", "path", kPictureWhat, "1@3,1+0,0 p.png"},
      {"runs move with their cell",
       "INSERT INTO tablefontcolortable VALUES ('2-1-1',2,1,1,'255,0,0','x',NULL),('2-1-2',2,1,2,'0,0,255','y',NULL);",
       kSheetRows, true, 1, 1, "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor",
       "rowcolumnf_ind_id||':'||fontcolor||' '||mojistr", "3-1-1:255,0,0 x;3-1-2:0,0,255 y"},
      {"the last used columns deleted leave nothing",
       "INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('1-1',1,1,'A'),('1-3',1,3,'C');",
       kSheetColumns, false, 2, 2, "tabledatatable", "rowcolumn", "caption", kCellWhat, "1-1:A"},
      {"a width of a deleted column goes, the next moves back",
       "INSERT INTO tablecolwidthtable VALUES (2,50,NULL),(3,70,NULL);", kSheetColumns, false, 2, 1,
       "tablecolwidthtable", "column", "width", "column||'='||width", "2=70"},
      {"row insertion leaves widths", "INSERT INTO tablecolwidthtable VALUES (2,50,NULL);", kSheetRows, true, 1, 3,
       "tablecolwidthtable", "column", "width", "column||'='||width", "2=50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    DeleteFileA(Base().c_str());
    DeleteFileA(dir_.File("~sheet.votsd").c_str());
    {
      WindowlessSheet maker(&me_);
      maker.SetBaseDirFile(C(dir_.path()), C(std::string("sheet.votsd")));
      maker.PrepareCreateTableDb(1);
    }
    ExecFile(Base(), c.seed);
    DialogAnswerer answerer;
    WindowlessSheet host(&me_);
    Open(host);
    host.AddUpdCnt();
    int rc = c.insert ? VoSheetInsertLines(host.GetMMSqlElm(), c.axis, c.at, c.count, 1)
                      : VoSheetDeleteLines(host.GetMMSqlElm(), c.axis, c.at, c.count, 1);
    EXPECT_EQ(SQLITE_OK, rc);
    EXPECT_EQ(c.want, State(host.Memory(), c.table, c.key, c.set, c.what, 1));
    // Moved and vacated keys never carry two rows of one step: the state reads one way only.
    EXPECT_EQ("", Query(host.Memory(), std::string("SELECT ") + c.key + " FROM history_" + c.table +
                                           " WHERE updnum = 1 GROUP BY " + c.key + " HAVING COUNT(*) > 1"));
    // Saved, the file holds what the step shows.
    ASSERT_EQ(1, host.CopyTmpCopydToBaseFileFile());
    EXPECT_EQ(c.want, QueryFile(Base(), std::string("SELECT ") + c.what + " FROM " + c.table + " WHERE " + c.set +
                                            " IS NOT NULL ORDER BY " + c.key));
  }
}

// A rewrite that fails after the cells moved (the heights are written last) keeps nothing of
// the step: no cell is left cleared but not moved.
TEST_F(SheetDocumentTest, AFailingRewriteKeepsNothing) {
  MakeDocument();
  DialogAnswerer answerer;
  WindowlessSheet host(&me_);
  Open(host);
  Exec(host.Memory(),
       "CREATE TEMP TRIGGER refuse BEFORE INSERT ON history_tablerowheighttable "
       "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  host.AddUpdCnt();
  EXPECT_NE(SQLITE_OK, VoSheetInsertLines(host.GetMMSqlElm(), kSheetRows, 1, 1, host.GetUpdCnt()));
  EXPECT_NE(SQLITE_OK, host.GetMMSqlElm()->GetSqlRet());
  EXPECT_EQ("0", Query(host.Memory(),
                       "SELECT (SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1) + "
                       "(SELECT COUNT(*) FROM history_tableconnecttable WHERE updnum = 1)"));
  ExpectShown(kOpened, ShownAt(host.Memory(), 1));

  // The formula texts are rewritten last; a failure there takes the moves back too.
  Exec(host.Memory(),
       "DROP TRIGGER refuse; CREATE TEMP TRIGGER refuse BEFORE UPDATE OF caption ON history_tabledatatable "
       "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_NE(SQLITE_OK, VoSheetInsertLines(host.GetMMSqlElm(), kSheetRows, 1, 1, host.GetUpdCnt()));
  EXPECT_EQ("0", Query(host.Memory(),
                       "SELECT (SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1) + "
                       "(SELECT COUNT(*) FROM history_tablesuusikirowcoltable WHERE updnum = 1)"));
  ExpectShown(kOpened, ShownAt(host.Memory(), 1));

  // Without the refusal the same step goes through, also inside a caller's transaction.
  Exec(host.Memory(), "DROP TRIGGER refuse; BEGIN;");
  EXPECT_EQ(SQLITE_OK, VoSheetInsertLines(host.GetMMSqlElm(), kSheetRows, 1, 1, host.GetUpdCnt()));
  Exec(host.Memory(), "COMMIT;");
  EXPECT_EQ("2-1:a;2-2:b;2-5:=A2;3-3:c", ShownAt(host.Memory(), 1).cells);
}

// A cell with three runs and two references re-recorded with one run and no reference shows
// only the new run; entries of other cells stay.
TEST_F(SheetDocumentTest, ReRecordingACellClearsEveryEntryBeyondItsNewCount) {
  Seed(
      "INSERT INTO tablefontcolortable (rowcolumnf_ind_id,row,column,f_ind,fontcolor,mojistr) VALUES "
      "('1-1-1',1,1,1,'1,1,1','a'),('1-1-2',1,1,2,'2,2,2','b'),('1-1-3',1,1,3,'3,3,3','c'),('1-2-2',1,2,2,'9,9,9','z');"
      "INSERT INTO tablesuusikirowcoltable (rowcolumns_ind_id,row,column,s_ind,sansyorow,sansyocol) "
      "VALUES ('1-1-1',1,1,1,0,1),('1-1-2',1,1,2,0,2);");
  DialogAnswerer answerer;
  WindowlessSheet host(&me_);
  Open(host);
  host.AddUpdCnt();
  Exec(host.Memory(),
       "INSERT INTO history_tablefontcolortable (rowcolumnf_ind_id,row,column,f_ind,fontcolor,mojistr,updnum) VALUES "
       "('1-1-1',1,1,1,'5,5,5','new',1);");
  EXPECT_EQ(SQLITE_OK, VoSheetClearListBeyond(host.GetMMSqlElm(), kSheetRuns, 1, 1, 1, 1));
  EXPECT_EQ(SQLITE_OK, VoSheetClearListBeyond(host.GetMMSqlElm(), kSheetReferences, 1, 1, 0, 1));
  EXPECT_EQ("1-1-1:new;1-2-2:z", State(host.Memory(), "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor",
                                       "rowcolumnf_ind_id||':'||mojistr", 1));
  EXPECT_EQ("", State(host.Memory(), "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", kRefWhat, 1));
  ASSERT_EQ(1, host.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ("1-1-1:new;1-2-2:z",
            QueryFile(Base(), "SELECT rowcolumnf_ind_id||':'||mojistr FROM tablefontcolortable ORDER BY 1"));
  EXPECT_EQ("0", QueryFile(Base(), "SELECT COUNT(*) FROM tablesuusikirowcoltable"));
}

TEST_F(SheetDocumentTest, TheTablesAndTheRedoTail) {
  DialogAnswerer answerer;
  WindowlessSheet host(&me_);
  Open(host);
  EXPECT_EQ(
      "koumokutable;tablecolwidthtable;tableconnecttable;tabledatatable;tablefontcolortable;tablegazoutable;"
      "tablerowheighttable;tablesuusikirowcoltable",
      QueryFile(Base(), "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
  // 41 document columns; each twin has them and updnum, without a key.
  EXPECT_EQ("41", Query(host.Memory(), "SELECT COUNT(*) FROM pragma_table_info('tabledatatable')"));
  EXPECT_EQ("42|updnum|0", Query(host.Memory(),
                                 "SELECT (SELECT COUNT(*) FROM pragma_table_info('history_tabledatatable')), "
                                 "(SELECT name FROM pragma_table_info('history_tabledatatable') WHERE cid = 41), "
                                 "(SELECT COUNT(*) FROM pragma_table_info('history_tabledatatable') WHERE pk > 0)"));
  for (int step = 1; step <= 3; ++step) {
    host.AddUpdCnt();
    Exec(host.Memory(), "INSERT INTO history_koumokutable (koumoku,value,updnum) VALUES ('pagsize','A3'," +
                            std::to_string(step) + ");");
  }
  EXPECT_EQ(SQLITE_OK, VoSheetDeleteFromStep(host.GetMMSqlElm(), 2));
  EXPECT_EQ("1", Query(host.Memory(), "SELECT group_concat(updnum) FROM history_koumokutable"));
  // Dropping and creating again empties a document.
  ExecFile(Base(), "INSERT INTO tabledatatable (rowcolumn,caption) VALUES ('1-1','x');");
  host.PrepareCreateTableDb(0);
  EXPECT_EQ("1", QueryFile(Base(), "SELECT COUNT(*) FROM tabledatatable"));
  host.PrepareCreateTableDb(1);
  EXPECT_EQ("0", QueryFile(Base(), "SELECT COUNT(*) FROM tabledatatable"));
}

// One copied cell pasted onto whole column B: 65,536 value rows in one step with the source's
// formats, runs and references and its place as copy source; a target's extra run is cleared;
// an undo leaves the column as it was. An empty source empties the targets.
TEST_F(SheetDocumentTest, OneCellPastedOntoAWholeColumn) {
  DialogAnswerer answerer;
  WindowlessSheet host(&me_);
  Open(host);
  Exec(host.Memory(),
       "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,suusikibl,fontweight,updnum) VALUES "
       "('1-1',1,1,'=C1','1',700,0),('9-2',9,2,'old','0',400,0),('3-4',3,4,'x','0',400,0);"
       "INSERT INTO history_tablefontcolortable (rowcolumnf_ind_id,row,column,f_ind,fontcolor,mojistr,updnum) VALUES "
       "('1-1-1',1,1,1,'1,2,3','r',0),('9-2-1',9,2,1,'9,9,9','p',0),('9-2-2',9,2,2,'9,9,9','q',0);"
       "INSERT INTO history_tablesuusikirowcoltable (rowcolumns_ind_id,row,column,s_ind,sansyorow,sansyocol,updnum) "
       "VALUES ('1-1-1',1,1,1,0,2,0);");
  host.AddUpdCnt();
  const int columnB[] = {2};
  ASSERT_EQ(SQLITE_OK, VoSheetPasteCellOnLines(host.GetMMSqlElm(), 1, 1, 0, kSheetColumns, columnB, 1, 1));
  EXPECT_EQ("65536|1|65536|=C1|700|1|1",
            Query(host.Memory(),
                  "SELECT COUNT(*), MIN(row), MAX(row), MIN(caption), MIN(fontweight), MIN(copymoto_row), "
                  "MAX(copymoto_column) FROM history_tabledatatable WHERE updnum = 1 AND column = 2"));
  // Row 9 had two runs; it now has the source's one.
  EXPECT_EQ("9-2-1:r", Query(host.Memory(),
                             "SELECT rowcolumnf_ind_id||':'||mojistr FROM (SELECT *, MAX(updnum) FROM "
                             "history_tablefontcolortable WHERE updnum <= 1 AND row = 9 GROUP BY rowcolumnf_ind_id) "
                             "WHERE fontcolor IS NOT NULL"));
  EXPECT_EQ("65536|0",
            Query(host.Memory(),
                  "SELECT COUNT(*), SUM(f_ind > 1) FROM (SELECT *, MAX(updnum) FROM history_tablefontcolortable "
                  "WHERE updnum <= 1 AND column = 2 GROUP BY rowcolumnf_ind_id) WHERE fontcolor IS NOT NULL"));
  EXPECT_EQ("65536|0|2", Query(host.Memory(),
                               "SELECT COUNT(*), MIN(sansyorow), MAX(sansyocol) FROM history_tablesuusikirowcoltable "
                               "WHERE updnum = 1 AND column = 2"));
  EXPECT_EQ("3-4:x",
            Query(host.Memory(), "SELECT rowcolumn||':'||caption FROM history_tabledatatable WHERE column = 4"));
  host.ModoruHistory();
  EXPECT_EQ("1-1:=C1;3-4:x;9-2:old", State(host.Memory(), "tabledatatable", "rowcolumn", "caption", kCellWhat, 0));

  // An empty cell pasted onto column D empties it.
  host.AddUpdCnt();
  const int columnD[] = {4};
  ASSERT_EQ(SQLITE_OK, VoSheetPasteCellOnLines(host.GetMMSqlElm(), 5, 5, 0, kSheetColumns, columnD, 1, 1));
  EXPECT_EQ("1-1:=C1;9-2:old", State(host.Memory(), "tabledatatable", "rowcolumn", "caption", kCellWhat, 1));
}

// Copied columns pasted: the new columns hold the copies as history rows of the one step, so
// the sheet shows and saves them and one undo takes the whole paste back.
TEST_F(SheetDocumentTest, CopiedLinesPastedAreHistoryOfTheStep) {
  Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES "
      "('1-1',1,1,'x'),('2-3',2,3,'y'),('1-2',1,2,'z');"
      "INSERT INTO tablefontcolortable (rowcolumnf_ind_id,row,column,f_ind,fontcolor,mojistr) VALUES "
      "('1-1-1',1,1,1,'1,1,1','x');"
      "INSERT INTO tablesuusikirowcoltable (rowcolumns_ind_id,row,column,s_ind,sansyorow,sansyocol) "
      "VALUES ('1-1-1',1,1,1,0,1);");
  DialogAnswerer answerer;
  WindowlessSheet host(&me_);
  Open(host);
  // Columns A and C copied, pasted before B: A stays, B and C move to D and E, the copies land
  // in B and C.
  host.AddUpdCnt();
  const int copied[] = {1, 3};
  ASSERT_EQ(SQLITE_OK, VoSheetCopyPasteLines(host.GetMMSqlElm(), kSheetColumns, copied, 2, 2, host.GetUpdCnt()));
  EXPECT_EQ("1-1:x;1-2:x;1-4:z;2-3:y;2-5:y",
            State(host.Memory(), "tabledatatable", "rowcolumn", "caption", kCellWhat, 1));
  EXPECT_EQ("1-1-1:x;1-2-1:x", State(host.Memory(), "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor",
                                     "rowcolumnf_ind_id||':'||mojistr", 1));
  // A1 referred to B1 (now D1); its copy in B1 refers one column right as A1 did, copied from A.
  EXPECT_EQ("1-1-1:0,3|NULL;1-2-1:0,1|1",
            State(host.Memory(), "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol",
                  "rowcolumns_ind_id||':'||sansyorow||','||sansyocol||'|'||IFNULL(copymoto_column,'NULL')", 1));
  EXPECT_EQ("", Query(host.Memory(),
                      "SELECT rowcolumn FROM history_tabledatatable WHERE updnum = 1 GROUP BY "
                      "rowcolumn HAVING COUNT(*) > 1"));
  ASSERT_EQ(1, host.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ("1-1:x;1-2:x;1-4:z;2-3:y;2-5:y", ShownInFile(Base()).cells);
  host.ModoruHistory();
  EXPECT_EQ("1-1:x;1-2:z;2-3:y", State(host.Memory(), "tabledatatable", "rowcolumn", "caption", kCellWhat, 0));

  // A copied row pasted above itself: the copy comes from where the insertion moved it.
  host.AddUpdCnt();
  const int row[] = {2};
  ASSERT_EQ(SQLITE_OK, VoSheetCopyPasteLines(host.GetMMSqlElm(), kSheetRows, row, 1, 1, host.GetUpdCnt()));
  EXPECT_EQ("1-3:y;2-1:x;2-2:z;3-3:y", State(host.Memory(), "tabledatatable", "rowcolumn", "caption", kCellWhat, 1));
}

}  // namespace

TEST_F(SheetDocumentTest, TheExtentsCountTheDocumentAndOnlyTheHistoryRowsAddedSince) {
  Seed("INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('40-7',40,7,'d','0');");
  WindowlessSheet host(&me_);
  Open(host);
  auto add = [&](int row, int column, int step) {
    Exec(host.Memory(), "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,updnum) VALUES ('" +
                            std::to_string(row) + "-" + std::to_string(column) + "'," + std::to_string(row) + "," +
                            std::to_string(column) + ",'x'," + std::to_string(step) + ");");
  };
  VoSheetExtents extents;
  ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host.GetMMSqlElm(), &extents));
  EXPECT_EQ(extents.row, 40) << "the document's own table";
  EXPECT_EQ(extents.column, 7);
  add(300, 2, 1);
  add(5, 90, 1);
  ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host.GetMMSqlElm(), &extents));
  EXPECT_EQ(extents.row, 300);
  EXPECT_EQ(extents.column, 90);
  // The last step goes and another takes its rowids: counted again once forgotten.
  Exec(host.Memory(), "DELETE FROM history_tabledatatable WHERE updnum = 1;");
  VoSheetForgetExtents(&extents);
  add(700, 3, 1);
  ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host.GetMMSqlElm(), &extents));
  EXPECT_EQ(extents.row, 700);
  EXPECT_EQ(extents.column, 7) << "the dropped rows no longer count";
  // A history that lost rows since the count starts again by itself.
  Exec(host.Memory(), "DELETE FROM history_tabledatatable;");
  ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host.GetMMSqlElm(), &extents));
  EXPECT_EQ(extents.row, 40);
}

}  // namespace VoSheetDocument_test

namespace VoSheetDocument_test {

// A cell pasted onto whole lines hands an up-to-date count how far it reaches, so that the
// refresh after it reads none of its rows: what it hands over equals a count made afresh, lines
// nearer than the cells already further out leave the extents where they were, and a paste
// that writes no cell (an empty source onto empty lines) reaches nowhere.
TEST_F(SheetDocumentTest, APasteOntoWholeLinesHandsTheCountItsReach) {
  struct Case {
    const char* what;
    int sourceRow, sourceColumn;
    VoSheetAxis axis;
    std::vector<int> lines;
    int row, column;
  };
  const Case cases[] = {
      {"A1 onto columns B and C", 1, 1, kSheetColumns, {2, 3}, kSheetMaxRow, 7},
      {"A1 onto row 3", 1, 1, kSheetRows, {3}, 40, kSheetMaxColumn},
      {"A1 onto column J and a column past ZZ", 1, 1, kSheetColumns, {10, kSheetMaxColumn + 1}, kSheetMaxRow, 10},
      {"empty E5 onto column J", 5, 5, kSheetColumns, {10}, 40, 7},
      {"empty E5 onto row 70", 5, 5, kSheetRows, {70}, 40, 7},
  };
  // Each case opens the document afresh (its pastes stay in memory).
  Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('40-7',40,7,'d','0'),"
      "('1-1',1,1,'a','0');");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowlessSheet host(&me_);
    Open(host);
    VoSheetExtents extents;
    ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host.GetMMSqlElm(), &extents));
    host.AddUpdCnt();
    ASSERT_EQ(SQLITE_OK, VoSheetPasteCellOnLines(host.GetMMSqlElm(), c.sourceRow, c.sourceColumn, 0, c.axis,
                                                 c.lines.data(), (int)c.lines.size(), 1, &extents));
    EXPECT_EQ(extents.mark, VoSheetLastCellRowid(host.Memory())) << "the pasted rows are left to no count";
    EXPECT_EQ(extents.row, c.row);
    EXPECT_EQ(extents.column, c.column);
    VoSheetExtents afresh;
    ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host.GetMMSqlElm(), &afresh));
    EXPECT_EQ(afresh.row, extents.row);
    EXPECT_EQ(afresh.column, extents.column);
  }
}

// A count that had not yet read every row when the paste began takes nothing from it (the
// rows before the paste would be lost) and reads them all itself; the redo tail dropped sets
// the count back so that the rows of the next step, on the same rowids, are read or handed.
TEST_F(SheetDocumentTest, APasteHandsItsReachOnlyToACountThatWasUpToDate) {
  Seed("INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-1',1,1,'a','0');");
  WindowlessSheet host(&me_);
  Open(host);
  VoSheetExtents extents;
  ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host.GetMMSqlElm(), &extents));
  host.AddUpdCnt();
  Exec(host.Memory(),
       "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,updnum) "
       "VALUES ('5-90',5,90,'x',1);");
  const int columnB[] = {2};
  sqlite3_int64 mark = extents.mark;
  ASSERT_EQ(SQLITE_OK, VoSheetPasteCellOnLines(host.GetMMSqlElm(), 1, 1, 0, kSheetColumns, columnB, 1, 1, &extents));
  EXPECT_EQ(extents.mark, mark) << "not handed over";
  EXPECT_EQ(extents.row, 1);
  ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host.GetMMSqlElm(), &extents));
  EXPECT_EQ(extents.row, kSheetMaxRow);
  EXPECT_EQ(extents.column, 90) << "the row added before the paste";

  // Step 1 undone and dropped by step 1 again: the new rows take the dropped rowids.
  host.ModoruHistory();
  host.AddUpdCnt();
  EXPECT_LT(VoSheetLastCellRowid(host.Memory()), extents.mark);
  VoSheetTrimExtents(&extents);
  EXPECT_EQ(extents.mark, VoSheetLastCellRowid(host.Memory()));
  EXPECT_EQ(extents.row, kSheetMaxRow) << "the extents never shrink while the sheet is open";
  const int row300[] = {300};
  ASSERT_EQ(SQLITE_OK, VoSheetPasteCellOnLines(host.GetMMSqlElm(), 1, 1, 0, kSheetRows, row300, 1, 1, &extents));
  EXPECT_EQ(extents.mark, VoSheetLastCellRowid(host.Memory())) << "handed over after the trim";
  EXPECT_EQ(extents.column, kSheetMaxColumn);
}

}  // namespace VoSheetDocument_test
