// Today's-data workbooks read through the spreadsheet stand-in on the load's thread: the rows
// of the code, no message box whatever happens, the application always quit, and the load's
// cancel asked between rows.
#include "base/VoCompat.h"
#include "workspace/KeisenLoad.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "workspace/TodayData.h"
#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace TodayWorkbook_test {

using namespace excel_test;

namespace {

// The stand-in processes still running in this prefix: the window class of their application.
int RunningApplications() {
  int n = 0;
  HWND w = nullptr;
  while ((w = FindWindowExA(nullptr, w, "VoExcelStandin", nullptr)) != nullptr) ++n;
  return n;
}

bool NoApplicationWithin(DWORD ms) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    if (RunningApplications() == 0) return true;
    Sleep(50);
  }
  return false;
}

// Reads the workbook for one code and checks each field of its first row. The return value is the
// number of rows added: four here, the first, the second and the two read after them.
TEST(TodayWorkbook, RowsOfTheCodeAsTextsOrNumbers) {
  // Counts any message box shown during the test; every test here requires the count to stay zero.
  DialogAnswerer answers;
  TodayDataList rows;
  std::string path = Book("today.xlsx");
  ASSERT_EQ(ReadTodayDataFile(&rows, "7203", path.c_str()), 4);
  TodayDataElm* first = static_cast<TodayDataElm*>(rows.GetFirstElement());
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->GetDate(), "2024-06-03");
  EXPECT_STREQ(first->GetCode(), "7203");
  EXPECT_DOUBLE_EQ(first->Open().value, 3300);
  EXPECT_DOUBLE_EQ(first->High().value, 3350);
  EXPECT_DOUBLE_EQ(first->Low().value, 3280);
  EXPECT_DOUBLE_EQ(first->Close().value, 3320);
  EXPECT_EQ(first->GetVolume(), 900);
  // The code as a number, prices as texts, and an empty high that stays empty.
  TodayDataElm* second = static_cast<TodayDataElm*>(first->GetNextElement());
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->GetDate(), "2024-06-04");
  EXPECT_DOUBLE_EQ(second->Open().value, 3310);
  // An empty cell gives a missing value (has is false), not a zero price.
  EXPECT_FALSE(second->High().has);
  EXPECT_DOUBLE_EQ(second->Low().value, 3290);
  EXPECT_DOUBLE_EQ(second->Close().value, 3300);
  EXPECT_EQ(second->GetVolume(), 1200);
  // A date typed in the spreadsheet is a date number: it is its day, and the rows go on.
  std::vector<std::string> later;
  // The remaining two rows have date cells that hold spreadsheet date numbers. Their closes, 1 and
  // 2, tell the rows apart and show their order.
  for (VoListXElement* e = second->GetNextElement(); e; e = e->GetNextElement()) {
    TodayDataElm* t = static_cast<TodayDataElm*>(e);
    later.push_back(std::string(t->GetDate()) + " " + std::to_string((int)t->Close().value));
  }
  EXPECT_EQ(later, (std::vector<std::string>{"2024-06-05 1", "2024-06-06 2"}));
  EXPECT_EQ(answers.count(), 0);
  EXPECT_TRUE(NoApplicationWithin(10000));
}

TEST(TodayWorkbook, ABadWorkbookOrNoApplicationGivesNoRowsAndNoBox) {
  DialogAnswerer answers;
  TodayDataList rows;
  for (const char* name : {"truncated.xlsx", "binary.xls", "missing.xlsm"}) {
    SCOPED_TRACE(name);
    // The same list is reused for all three files. Each file must add nothing, so the count stays
    // zero throughout.
    EXPECT_EQ(ReadTodayDataFile(&rows, "7203", Book(name).c_str()), 0);
    EXPECT_EQ(rows.GetCount(), 0);
  }
  {
    // With the application's class value cleared for this block, the application cannot be
    // reached. The read then reports 0 instead of raising a box.
    ScopedClassValue gone("Software\\Classes\\Excel.Application\\CLSID", nullptr);
    EXPECT_EQ(ReadTodayDataFile(&rows, "7203", Book("today.xlsx").c_str()), 0);
  }
  EXPECT_EQ(answers.count(), 0);
  EXPECT_TRUE(NoApplicationWithin(10000));
}

TEST(TodayWorkbook, ACancelledLoadStopsBetweenRowsAndStillQuits) {
  DialogAnswerer answers;
  TodayDataList rows;
  int asked = 0;
  // The cancel callback returns true on its third call. The read stops there having added one row,
  // and reports 1.
  EXPECT_EQ(ReadTodayDataFile(&rows, "7203", Book("today.xlsx").c_str(), [&] { return ++asked >= 3; }), 1);
  EXPECT_EQ(asked, 3);
  // A cancelled read must still quit the application.
  EXPECT_TRUE(NoApplicationWithin(10000));
  EXPECT_EQ(answers.count(), 0);
}

TEST(TodayWorkbook, TheLoadFillsTheEmptyDailyBar) {
  ScopedTempDir dir{"todayworkbook"};
  ChartApliElement apli;
  // A fresh data root inside the temporary folder gives this application its own price database
  // and market-day folder.
  ASSERT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
  ASSERT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
  // Seeds one daily bar for the previous market day, so the daily history is not empty when the
  // workbook is applied.
  char sql[] = "INSERT INTO kabukadb VALUES ('7203','2024-05-31',3200,3250,3190,3240,800);";
  ASSERT_EQ(SQL_exec(*apli.GetKabukaDb()->GetDb(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  std::string marketday = std::string(apli.GetMarketdayFolder()) + "\\marketday_jpn.csv";
  FILE* f = fopen(marketday.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // The calendar lists the seeded day and the workbook's first day. The second is a market day the
  // database has no bar for.
  fputs("2024-05-31\r\n2024-06-03\r\n", f);
  fclose(f);
  std::string path = Book("today.xlsx");
  // Turns on the today-file source and points it at the same workbook the first test reads.
  apli.SetTodayFileOn(1);
  apli.SetTodayFilePath(path.c_str());
  CodeElm* code = apli.GetCodeList()->CreateElm();
  code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
  KeisenLoadResult r;
  // The callback never cancels, so the load runs to the end and returns 1.
  ASSERT_EQ(BuildKeisenLoad(&apli, code, &r, [] { return false; }), 1);
  // The bar for the workbook's first day takes the first row's values from the workbook: open
  // 3300, close 3320 and volume 900.
  KeisenElm* bar = r.periods[kPeriodDaily].bars->FindDate("2024-06-03");
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->Open().value, 3300);
  EXPECT_DOUBLE_EQ(bar->Close().value, 3320);
  EXPECT_EQ(bar->GetVolume(), 900);
}

}  // namespace

}  // namespace TodayWorkbook_test
