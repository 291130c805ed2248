// The chart load without windows: each source of daily bars, the market-day file of the
// code's market, today's rows, and the daily series that always belong to the new bars.
#include "base/VoCompat.h"
#include "workspace/KeisenLoad.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"
#include "workspace/TodayData.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace KeisenLoad_test {

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

int Count(KeisenList* bars) {
  int n = 0;
  for (KeisenElm* e = bars->GetFirst(); e; e = e->GetNext()) ++n;
  return n;
}

const auto kNever = [] { return false; };

class LoadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
    ASSERT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    BunsekiElement* d = apli.GetBunsekiList()->CreateElm();
    d->SetName("転換線");
    d->SetShown(1);
    d->SetKind(1);
    d->SetParam1("2");
  }
  std::string Folder(const char* name) { return std::string(apli.GetMarketdayFolder()) + "\\" + name; }

  ScopedTempDir dir{"keisenload"};
  ChartApliElement apli;
};

TEST_F(LoadFixture, SourcesOfDailyBars) {
  char sql[] =
      "INSERT INTO kabukadb VALUES ('7203','2024-04-01',100,110,90,105,1000);"
      "INSERT INTO kabukadb VALUES ('7203','2024-04-02',105,115,95,110,2000);";
  ASSERT_EQ(SQL_exec(*apli.GetKabukaDb()->GetDb(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  std::string indexFolder = std::string(apli.GetCodeFolder()) + "\\TPX";
  CreateDirectoryA(indexFolder.c_str(), nullptr);
  WriteFile(indexFolder + "\\2024.csv",
            "2024-04-01,2700,2710,2690,2705,0\n2024-04-02,2705,2720,2700,2715,0\n"
            "2024-04-03,2715,2730,2710,2725,0\n");
  WriteFile(dir.File("mine.csv"), "2024-04-01,10,11,9,10.5,5\r\n");
  CodeList* codes = apli.GetCodeList();
  CodeElm* db = codes->CreateElm();
  db->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
  CodeElm* index = codes->CreateElm();
  index->SetTexts("TPX", "TOPIX", "指数", "指数", "TPX");
  CodeElm* user = codes->CreateElm();
  user->SetTexts("U1", "自分の銘柄", "", "", "");
  user->SetUserCsvFlag(1);
  user->SetUserCsvPath(dir.File("mine.csv").c_str());
  CodeElm* gone = codes->CreateElm();
  gone->SetTexts("U2", "消えた銘柄", "", "", "");
  gone->SetUserCsvFlag(1);
  gone->SetUserCsvPath(dir.File("missing.csv").c_str());
  struct Case {
    CodeElm* code;
    int bars;
    double newestClose;
    int userCsv;
  } cases[] = {{db, 2, 110, 0}, {index, 3, 2725, 0}, {user, 1, 10.5, 1}, {gone, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code->GetCode());
    KeisenLoadResult r;
    ASSERT_EQ(BuildKeisenLoad(&apli, c.code, &r, kNever), 1);
    EXPECT_EQ(Count(r.periods[kPeriodDaily].bars), c.bars);
    EXPECT_EQ(r.userCsvEnabled, c.userCsv);
    if (c.bars > 0) {
      EXPECT_DOUBLE_EQ(r.periods[kPeriodDaily].bars->GetFirst()->Close().value, c.newestClose);
    }
  }
  EXPECT_EQ(IsIndexCode("NIKKEI225"), 1);
  EXPECT_EQ(IsIndexCode("DJI"), 1);
  EXPECT_EQ(IsIndexCode("IXIC"), 1);
  EXPECT_EQ(IsIndexCode("7203"), 0);
}

TEST_F(LoadFixture, MarketDaysByMarketAndSeriesAlwaysRebuilt) {
  char sql[] =
      "INSERT INTO kabukadb VALUES ('DJX','2024-04-01',100,110,90,105,1000);"
      "INSERT INTO kabukadb VALUES ('7203','2024-04-01',100,110,90,105,1000);";
  ASSERT_EQ(SQL_exec(*apli.GetKabukaDb()->GetDb(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  WriteFile(Folder("marketday_usa.csv"), "2024-03-29\n2024-04-01\n2024-04-02\n2024-04-03\n");
  CodeElm* us = apli.GetCodeList()->CreateElm();
  us->SetTexts("DJX", "ダウ", "指数", "米国指数", "DJX");
  CodeElm* jp = apli.GetCodeList()->CreateElm();
  jp->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
  KeisenLoadResult usa;
  ASSERT_EQ(BuildKeisenLoad(&apli, us, &usa, kNever), 1);
  EXPECT_STREQ(usa.marketdayFileName, "marketday_usa.csv");
  EXPECT_EQ(std::string(usa.marketdayFilePath), Folder("marketday_usa.csv"));
  EXPECT_EQ(Count(usa.periods[kPeriodDaily].bars), 3);  // two future days
  // The Japanese file is missing: no future days, no path, and still a series for the bars.
  KeisenLoadResult jpn;
  ASSERT_EQ(BuildKeisenLoad(&apli, jp, &jpn, kNever), 1);
  EXPECT_STREQ(jpn.marketdayFileName, "marketday_jpn.csv");
  EXPECT_STREQ(jpn.marketdayFilePath, "");
  EXPECT_EQ(Count(jpn.periods[kPeriodDaily].bars), 1);
  BunsekiGraphList* s = static_cast<BunsekiGraphList*>(jpn.periods[kPeriodDaily].series->GetFirstElement());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetCount(), 1);
  EXPECT_EQ(s->GetFirst()->GetKeisenElm(), jpn.periods[kPeriodDaily].bars->GetFirst());
}

TEST_F(LoadFixture, TodayRowsFillOnlyBarsWithoutPrices) {
  char sql[] = "INSERT INTO kabukadb VALUES ('7203','2024-04-01',100,110,90,105,1000);";
  ASSERT_EQ(SQL_exec(*apli.GetKabukaDb()->GetDb(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  WriteFile(Folder("marketday_jpn.csv"), "2024-04-01\r\n2024-04-02\r\n2024-04-03\r\n");
  WriteFile(dir.File("today.csv"),
            "2024-04-01,7203,1,1,1,1,1\r\n2024-04-02,7203,106,112,104,111,7000\r\n2024-04-02,9984,5,5,5,5,5\r\n");
  apli.SetTodayFileOn(1);
  apli.SetTodayFilePath(dir.File("today.csv").c_str());
  CodeElm* jp = apli.GetCodeList()->CreateElm();
  jp->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
  KeisenLoadResult r;
  ASSERT_EQ(BuildKeisenLoad(&apli, jp, &r, kNever), 1);
  KeisenList* daily = r.periods[kPeriodDaily].bars;
  KeisenElm* d2 = daily->FindDate("2024-04-02");
  ASSERT_NE(d2, nullptr);
  EXPECT_DOUBLE_EQ(d2->Close().value, 111);
  EXPECT_EQ(d2->GetVolume(), 7000);
  EXPECT_DOUBLE_EQ(daily->FindDate("2024-04-01")->Open().value, 100);  // kept: it had prices
  EXPECT_FALSE(daily->FindDate("2024-04-03")->Open().has);             // still a future day

  TodayDataList rows;
  EXPECT_EQ(ReadTodayDataFile(&rows, "7203", dir.File("today.csv").c_str()), 2);
  // Another kind of file reads nothing (workbooks: TodayWorkbook_test.cpp).
  EXPECT_EQ(ReadTodayDataFile(&rows, "7203", dir.File("today.txt").c_str()), 0);
  EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(LoadFixture, ACancelledLoadStopsBetweenSteps) {
  char sql[] = "INSERT INTO kabukadb VALUES ('7203','2024-04-01',100,110,90,105,1000);";
  ASSERT_EQ(SQL_exec(*apli.GetKabukaDb()->GetDb(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  CodeElm* jp = apli.GetCodeList()->CreateElm();
  jp->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
  int asked = 0;
  KeisenLoadResult r;
  EXPECT_EQ(BuildKeisenLoad(&apli, jp, &r, [&] { return ++asked >= 2; }), 0);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Count(r.periods[kPeriodWeekly].bars), 0);  // stopped before the aggregation
  EXPECT_EQ(BuildKeisenLoad(&apli, nullptr, &r, kNever), 0);
}

}  // namespace

}  // namespace KeisenLoad_test
