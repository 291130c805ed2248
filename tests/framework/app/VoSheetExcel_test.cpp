// The sheet's spreadsheet exchange through the stand-in "Excel.Application" over real .xlsx
// files: an import of the fixture's workbooks (made by openpyxl) into a real document's
// history, read back with the test's own queries, also through the sheet panel, and an export
// of a document's state at its step into a new workbook that openpyxl reads back.
#include "base/VoCompat.h"
#include "WindowlessSheet.h"
#include "SqlQuery.h"
#include "app/VoSheetExcel.h"
#include "base/VoTextArg.h"
#include "sheet/VoTableCanpusPanelX.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "data/automation/VoExcel.h"
#include "frame/VoStatusBar.h"
#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "TestPaths.h"
#include "../table/sheet/SheetRig.h"
#include <gtest/gtest.h>
#include <shlobj.h>
#include <sqlite3.h>
#include <string>

namespace VoSheetExcel_test {

using namespace excel_test;

namespace {

char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

// The n-th (from 0) comma-separated field of a fact.
std::string Field(const std::string& fact, int n) {
  size_t from = 0;
  for (int i = 0; i < n && from != std::string::npos; ++i) {
    from = fact.find(',', from);
    if (from != std::string::npos) ++from;
  }
  if (from == std::string::npos) return "<none>";
  return fact.substr(from, fact.find(',', from) - from);
}

std::string Query(sqlite3* db, const std::string& sql) { return SqlQueryText(db, sql); }

void Exec(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err)) << (err ? err : "") << " in " << sql;
  sqlite3_free(err);
}

class SheetExcelTest : public testing::Test {
 protected:
  void SetUp() override {
    VoStrCopy(me_.GetCpUserName(), VoApliElement::kTextSize, "user");
    me_.SetVoStatusBar(&status_);
    host_.SetBaseDirFile(C(dir_.path()), C(std::string("sheet.votsd")));
    ASSERT_NE(0, host_.CopyBaseFileToTmpCopydFile());
    host_.PrepareCreateTableDb(1);
  }
  void TearDown() override { me_.SetVoStatusBar(nullptr); }
  void Open() { ASSERT_EQ(1, host_.PrepareConnectMemoryDb()); }
  sqlite3* Db() { return host_.Memory(); }
  // Rows of a history twin per step: "updnum:count;...".
  std::string Steps(const char* table) {
    return Query(Db(), std::string("SELECT updnum||':'||COUNT(*) FROM history_") + table +
                           " WHERE updnum > 0 GROUP BY updnum ORDER BY updnum;");
  }
  std::string Item(const char* key, int n) {
    return Query(Db(), "SELECT value FROM (SELECT *, MAX(updnum) FROM history_koumokutable WHERE updnum <= " +
                           std::to_string(n) + " GROUP BY koumoku) WHERE koumoku = '" + key + "';");
  }

  DialogAnswerer answers_;
  ScopedTempDir dir_{"voxlsx"};
  VoApliElement me_;
  VoStatusBar status_{C(std::string("")), 0, 0, 0, 0};
  WindowlessSheet host_{&me_};
};

TEST_F(SheetExcelTest, ThreeRowsAndTwoColumnsImportAsOneStep) {
  Open();
  std::string book = Book("formats.xlsx");
  ASSERT_FALSE(book.empty());
  ASSERT_EQ(1, VoSheetImportExcel(&host_, &me_, 3, 2, book.c_str(), "Sheet1"));
  EXPECT_EQ(1, host_.GetUpdCnt());
  EXPECT_EQ("1:6", Steps("tabledatatable"));
  EXPECT_EQ("1:2", Steps("tablecolwidthtable"));
  EXPECT_EQ("1:3", Steps("tablerowheighttable"));
  EXPECT_EQ("1:7", Steps("koumokutable"));
  EXPECT_EQ("1-1:left;1-2:centre;2-1:1234.5;2-2:7;3-1:=A2/823;3-2:=B2-5",
            Query(Db(),
                  "SELECT rowcolumn||':'||caption FROM history_tabledatatable WHERE updnum = 1 ORDER BY row, "
                  "column;"));
  EXPECT_EQ("A3", Item("pagsize", 1));
  EXPECT_EQ(VoSjisToUtf8("横"), Item("pagemuki", 1));
  EXPECT_STREQ("インポート完了", status_.GetCaption());
  EXPECT_EQ(0, answers_.count());

  // One undo shows the document as before the import, page setup included.
  host_.ModoruHistory();
  EXPECT_EQ(0, host_.GetUpdCnt());
  EXPECT_EQ("", Item("pagsize", 0));
  EXPECT_EQ("", Query(Db(), "SELECT 1 FROM history_tabledatatable WHERE updnum = 0;"));
}

TEST_F(SheetExcelTest, AnImportThatCannotStartOpensNoStep) {
  Open();
  std::string book = Book("formats.xlsx");
  EXPECT_EQ(0, VoSheetImportExcel(&host_, &me_, 3, 2, book.c_str(), ""));
  EXPECT_STREQ("", status_.GetCaption());  // not even the busy indication
  std::string broken = Book("truncated.xlsx");
  EXPECT_EQ(0, VoSheetImportExcel(&host_, &me_, 3, 2, broken.c_str(), "Sheet1"));
  EXPECT_EQ(0, host_.GetUpdCnt());
  EXPECT_EQ("", Steps("tabledatatable"));
}

// A failure once the step is open (no such sheet) puts the step numbers back with the rows: the
// document stays at its step with its redo tail.
TEST_F(SheetExcelTest, AFailedImportPutsTheStepNumbersBack) {
  Open();
  host_.AddUpdCnt();
  host_.AddUpdCnt();
  host_.ModoruHistory();
  ASSERT_EQ(1, host_.GetUpdCnt());
  ASSERT_EQ(2, host_.GetMaxUpdCnt());
  std::string book = Book("formats.xlsx");
  ASSERT_FALSE(book.empty());
  EXPECT_EQ(0, VoSheetImportExcel(&host_, &me_, 3, 2, book.c_str(), "NoSuchSheet"));
  EXPECT_EQ(1, host_.GetUpdCnt());
  EXPECT_EQ(2, host_.GetMaxUpdCnt());
  EXPECT_EQ("", Steps("tabledatatable"));
}

TEST_F(SheetExcelTest, AnUnknownPaperImportsAsA4) {
  Open();
  std::string book = Book("letter.xlsx");
  ASSERT_EQ(1, VoSheetImportExcel(&host_, &me_, 1, 1, book.c_str(), "Sheet1"));
  EXPECT_EQ("A4", Item("pagsize", 1));
  EXPECT_EQ("letter", Query(Db(), "SELECT caption FROM history_tabledatatable WHERE updnum = 1;"));
}

TEST_F(SheetExcelTest, TheExportWritesTheStateAtTheCurrentStep) {
  // The file holds A1 "old"; step 1 makes it "売上" in bold, merges B2:C3 framed by B2's
  // borders, widens B and heightens row 2; step 2 (undone) would make A1 "later".
  sqlite3* file = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open((dir_.path() + "\\sheet.votsd").c_str(), &file));
  Exec(file, "INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('1-1',1,1,'old');");
  sqlite3_close(file);
  Open();
  host_.AddUpdCnt();
  std::string sales = VoSjisToUtf8("売上");
  std::string solid = VoSjisToUtf8("実線");
  std::string edges;
  for (const char* e : {"left", "top", "right", "bottom"})
    edges += std::string(",") + e + "_sen," + e + "_penWidth," + e + "_pencr," + e + "_pstyle_cstyle";
  std::string border = ",'1',2,'0,0,255','" + solid + "'";
  Exec(Db(), "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,fontweight,updnum) VALUES ('1-1',1,1,'" +
                 sales +
                 "',700,1);"
                 "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption" +
                 edges +
                 ",updnum) VALUES "
                 "('2-2',2,2,'merged'" +
                 border + border + border + border +
                 ",1);"
                 "INSERT INTO history_tableconnecttable (rowcolumn,row,column,rb_rowcolumn,rb_row,rb_column,updnum) "
                 "VALUES ('2-2',2,2,'3-3',3,3,1);"
                 "INSERT INTO history_tablecolwidthtable (column,width,updnum) VALUES (2,100,1);"
                 "INSERT INTO history_tablerowheighttable (row,height,updnum) VALUES (2,40,1);");
  host_.AddUpdCnt();
  Exec(Db(), "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,updnum) VALUES ('1-1',1,1,'later',2);");
  host_.ModoruHistory();
  ASSERT_EQ(1, host_.GetUpdCnt());

  char documents[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, documents);
  std::string saved = std::string(documents) + "\\Book1.xlsx";
  DeleteFileA(saved.c_str());
  {
    VoExcel excel;
    ASSERT_EQ(1, excel.AddBook());
    ASSERT_EQ(1, excel.SelectSheet(1));
    EXPECT_EQ(1, VoSheetWriteExcel(&host_, &excel));
    excel.Save();
    excel.CloseFile(1);
  }
  EXPECT_EQ(0, answers_.count());
  std::map<std::string, std::string> f = ReadWithOpenpyxl(saved);
  ASSERT_FALSE(f.empty());
  ASSERT_EQ(0u, f.count("error")) << f["error"];
  EXPECT_EQ("売上", f["Sheet1!A1.value"]);
  EXPECT_EQ("1", Field(f["Sheet1!A1.font"], 2));  // name, size, bold, colour
  EXPECT_EQ("merged", f["Sheet1!B2.value"]);
  EXPECT_EQ("1", f["Sheet1!merge.B2:C3"]);
  EXPECT_EQ("medium,0000FF", f["Sheet1!B2.left"]);
  EXPECT_EQ("medium,0000FF", f["Sheet1!C3.bottom"]);
  EXPECT_EQ("12.5703125", f["Sheet1!col.B"]);
  EXPECT_EQ("30.0", f["Sheet1!row.2"]);
}

}  // namespace

// The sheet panel's own import: one step, shown in its window at once; nothing without a
// sheet name.
TEST(SheetExcelPanel, TheSheetImportsAWorkbookAsOneStepAndShowsIt) {
  DialogAnswerer answers;
  sheet_rig::Rig rig;
  rig.Seed("");
  rig.OpenAndShow();
  std::string book = Book("formats.xlsx");
  ASSERT_FALSE(book.empty());
  rig.sheet().ImportExcel(3, 2, C(book), C(std::string("")));
  EXPECT_EQ(0, rig.sheet().GetUpdCnt()) << "no sheet name, no import";
  rig.sheet().ImportExcel(3, 2, C(book), C(std::string("Sheet1")));
  EXPECT_EQ(1, rig.sheet().GetUpdCnt());
  EXPECT_EQ("A1:left;A2:1234.5;A3:=A2/823;B1:centre;B2:7;B3:=B2-5", rig.WindowShows().cells);
  EXPECT_EQ(0, answers.count());
  rig.sheet().ModoruHistory();
  EXPECT_EQ("", rig.WindowShows().cells) << "one undo takes the import back";
}

// An edit undone, then an import that fails once the workbook is open (no such sheet): no step
// is left behind, and the edit can still be redone.
TEST(SheetExcelPanel, AnImportThatFailsAfterOpeningKeepsTheRedoTail) {
  DialogAnswerer answers;
  sheet_rig::Rig rig;
  rig.Seed("");
  rig.OpenAndShow();
  rig.Cell("A", 1)->SetCaption(C(std::string("kept")));
  rig.Command(vo_cmd::kSheetRecordCell, (LPARAM)rig.Cell("A", 1));
  ASSERT_EQ(1, rig.sheet().GetUpdCnt());
  rig.sheet().ModoruHistory();
  ASSERT_EQ("", rig.WindowShows().cells);
  std::string book = Book("formats.xlsx");
  ASSERT_FALSE(book.empty());
  rig.sheet().ImportExcel(3, 2, C(book), C(std::string("NoSuchSheet")));
  EXPECT_EQ(0, rig.sheet().GetUpdCnt());
  EXPECT_EQ(1, rig.sheet().GetMaxUpdCnt());
  EXPECT_EQ("1", Query(rig.Memory(), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1;"));
  rig.sheet().SusumuHistory();
  EXPECT_EQ(1, rig.sheet().GetUpdCnt());
  EXPECT_EQ("A1:kept", rig.WindowShows().cells) << "the undone edit comes back";
}

}  // namespace VoSheetExcel_test
