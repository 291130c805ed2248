// The spreadsheet automation against the stand-in application over real workbooks: selections
// by column and row, cell values, the application's lifetime at CloseFile, Japanese paths and
// sheet names, and a new workbook saved into Documents as openpyxl reads it.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "data/automation/VoExcel.h"

#include <shlobj.h>

namespace VoExcel_test {

using namespace excel_test;

namespace {

TEST(VoExcel, CellValuesOfAJapanesePathAndSheet) {
  DialogAnswerer answers;
  VoExcel excel;
  std::string path = Book("価格表.xlsx");
  excel.SetFilePath(&path[0]);
  ASSERT_EQ(excel.OpenFile(), 1);
  EXPECT_EQ(excel.GetSheetCount(), 2);
  char sheet[] = "株価";
  ASSERT_EQ(excel.SelectSheet(sheet), 1);
  char name[256] = "";
  EXPECT_EQ(excel.SetSheetName(name), 1);
  EXPECT_STREQ(name, "株価");

  struct Case {
    const char* id;
    const char* address;
    const char* text;
    double number;
  };
  const Case cases[] = {
      {"number", "B2", "before", 12.5},
      {"text", "A1", "トヨタ", -1},
      {"empty", "C3", "before", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    char address[8];
    strcpy(address, c.address);
    ASSERT_EQ(excel.SelectCell2(address), 1);
    char text[256] = "before";
    double number = -1;
    excel.SetCellStr(text, &number);
    EXPECT_STREQ(text, c.text);
    EXPECT_DOUBLE_EQ(number, c.number);
  }
  EXPECT_EQ(answers.count(), 0);
  excel.CloseFile(1);
}

TEST(VoExcel, MembersBeforeASheetIsSelectedDoNothingQuietly) {
  DialogAnswerer answers;
  VoExcel excel;
  EXPECT_EQ(excel.SelectCell(1, 1), 0);
  EXPECT_EQ(excel.SelectSheet(1), 0);
  char text[256] = "kept";
  double number = 3;
  excel.SetCellStr(text, &number);
  EXPECT_STREQ(text, "kept");
  excel.MergeCells(0);
  EXPECT_EQ(excel.GetSheetCount(), 0);
  EXPECT_EQ(answers.count(), 0);
  excel.CloseFile(1);
}

TEST(VoExcel, CloseFileKeepsOrEndsTheApplication) {
  DialogAnswerer answers;
  VoExcel excel;
  HANDLE server = ProcessOfWindow(excel.GetHWND());
  ASSERT_NE(server, nullptr);
  std::string path = Book("today.xlsx");
  excel.SetFilePath(&path[0]);
  ASSERT_EQ(excel.OpenFile(), 1);
  excel.CloseFile(0);
  EXPECT_FALSE(Ended(server, 500));
  EXPECT_NE(excel.GetHWND(), 0);
  excel.CloseFile(1);
  EXPECT_TRUE(Ended(server, 10000));
  CloseHandle(server);
  EXPECT_EQ(answers.count(), 0);
}

TEST(VoExcel, ANewWorkbookIsWrittenWhereTheSelectionsSay) {
  DialogAnswerer answers;
  std::string saved = DocumentsBook("Book1.xlsx");
  DeleteFileA(saved.c_str());
  {
    VoExcel excel;
    HANDLE server = ProcessOfWindow(excel.GetHWND());
    ASSERT_EQ(excel.AddBook(), 1);
    EXPECT_EQ(excel.IsVisible(), -1);  // a new workbook shows its application
    ASSERT_EQ(excel.SelectSheet(1), 1);
    ASSERT_EQ(excel.SelectCell(28, 3), 1);
    char here[] = "AB3 here";
    excel.PutCellStr(here);
    ASSERT_EQ(excel.SelectCell(1, 1, 3, 4), 1);
    excel.MergeCells(0);  // the argument is not used: it still merges
    char formula[] = "=SUM(E1:E3)";
    ASSERT_EQ(excel.SelectCell(5, 4), 1);
    excel.SetFormula(formula);
    char number[] = "12.5";
    ASSERT_EQ(excel.SelectCell(5, 1), 1);
    excel.PutCellStr(number);
    char format[] = "#,##0.00";
    excel.SetNumberFormat(format);
    char style[256] = "";
    excel.SetStyle(style);
    EXPECT_STREQ(style, "#,##0.00");
    excel.Save();
    EXPECT_EQ(answers.count(), 0);
    excel.CloseFile(0);
    // Visible, it stays until its window closes; close it as the user would.
    EXPECT_FALSE(Ended(server, 300));
    excel.CloseFile(1);
    EXPECT_TRUE(Ended(server, 10000));
    CloseHandle(server);
  }
  std::map<std::string, std::string> f = ReadWithOpenpyxl(saved);
  ASSERT_FALSE(f.empty());
  ASSERT_EQ(f.count("error"), 0u) << f["error"];
  EXPECT_EQ(f["Sheet1!AB3.value"], "AB3 here");
  EXPECT_EQ(f["Sheet1!merge.A1:C4"], "1");
  EXPECT_EQ(f["Sheet1!E4.value"], "=SUM(E1:E3)");
  EXPECT_EQ(f["Sheet1!E1.value"], "12.5");
  EXPECT_EQ(f["Sheet1!E1.numfmt"], "#,##0.00");
}

// The six margin setters, in points, land in the saved workbook in inches, the header and
// footer margins beside the four others.
TEST(VoExcel, TheSixMarginsAreSavedAsSet) {
  DialogAnswerer answers;
  std::string saved = DocumentsBook("Book1.xlsx");
  DeleteFileA(saved.c_str());
  {
    VoExcel excel;
    ASSERT_EQ(excel.AddBook(), 1);
    ASSERT_EQ(excel.SelectSheet(1), 1);
    IDispatch* page = excel.GetPageSetup();
    ASSERT_NE(page, nullptr);
    excel.SetPageLeftMargin(page, 72);
    excel.SetPageTopMargin(page, 36);
    excel.SetPageRightMargin(page, 54);
    excel.SetPageBottomMargin(page, 90);
    excel.SetPageHeaderMargin(page, 18);
    excel.SetPageFooterMargin(page, 27);
    excel.Save();
    excel.CloseFile(1);
  }
  EXPECT_EQ(answers.count(), 0);
  std::map<std::string, std::string> f = ReadWithOpenpyxl(saved);
  ASSERT_EQ(f.count("error"), 0u) << f["error"];
  EXPECT_EQ(f["Sheet1!margins"], "1.0,0.5,0.75,1.25");
  EXPECT_EQ(f["Sheet1!headerfooter"], "0.25,0.375");
}

// Open with a password: a workbook without one opens as with OpenFile (the password is not
// needed); an encrypted one the application cannot open fails with its box and returns 0.
TEST(VoExcel, OpenWithAPasswordTakesPlainWorkbooksAndRefusesEncryptedOnes) {
  DialogAnswerer answers;
  {
    VoExcel excel;
    std::string path = Book("価格表.xlsx");
    excel.SetFilePath(&path[0]);
    char secret[] = "himitsu";
    excel.SetPassword(secret);
    ASSERT_EQ(excel.OpenPasswordFile(), 1);
    char sheet[] = "株価";
    ASSERT_EQ(excel.SelectSheet(sheet), 1);
    char address[] = "B2";
    ASSERT_EQ(excel.SelectCell2(address), 1);
    char text[256] = "";
    double number = -1;
    excel.SetCellStr(text, &number);
    EXPECT_DOUBLE_EQ(number, 12.5);
    EXPECT_EQ(answers.count(), 0);
    excel.CloseFile(1);
  }
  {
    VoExcel excel;
    std::string path = Book("encrypted.xlsx");
    excel.SetFilePath(&path[0]);
    char secret[] = "himitsu";
    excel.SetPassword(secret);
    EXPECT_EQ(excel.OpenPasswordFile(), 0);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last()->text.find("IDispatch::Invoke(\"Open\"="), 0u);
    excel.CloseFile(1);
  }
}

}  // namespace

}  // namespace VoExcel_test
