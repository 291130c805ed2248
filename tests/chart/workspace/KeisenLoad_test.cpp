// The chart load without windows: each source of daily bars, the market-day file of the
// code's market, today's rows, and the daily series that always belong to the new bars.
#include "base/VoCompat.h"
#include "workspace/KeisenLoad.h"
#include "base/VoCodePage.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/CsvKabukaParse.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"
#include "workspace/TodayData.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

// The user's own price file written as brokers and spreadsheets write it gives the same bars
// as the plain file; a line it cannot read gives no bar and is named in the load's notice.
TEST_F(LoadFixture, AUserFileIsReadAsTheRegistrationReadsAPriceFile) {
  WriteFile(Folder("marketday_jpn.csv"),
            "2024-04-01\r\n2024-04-02\r\n2024-04-03\r\n2024-04-04\r\n2024-04-05\r\n2024-04-08\r\n");
  const std::vector<std::string> plain = {"2024-04-08 ///",
                                          "2024-04-05 ///",
                                          "2024-04-04 2620.00/2650.00/2600.00/2630.00 v0",
                                          "2024-04-03 empty",
                                          "2024-04-02 2610.00/2640.00/2590.00/2600.00 v1250000",
                                          "2024-04-01 2600.00/2650.00/2580.00/2620.00 v1234000"};
  struct Case {
    const char* id;
    std::string bytes;
    std::vector<std::string> bars;  // newest first: date, prices, volume
    std::string notice;             // a part of the notice; "" for none
  } cases[] = {
      {"plain",
       "2024-04-01,2600,2650,2580,2620,1234000\r\n2024-04-02,2610,2640,2590,2600,1250000\r\n"
       "2024-04-03,-,-,-,-,0\r\n2024-04-04,2620,2650,2600,2630\r\n",
       plain, ""},
      {"broker",
       "日付,始値,高値,安値,終値,出来高\r\n\"2024/4/4\",\"2,620\",\"2,650\",\"2,600\",\"2,630\",\"0\"\r\n"
       "2024/04/03,,,,,\r\n\"2024/4/2\",\"2,610\",\"2,640\",\"2,590\",\"2,600\",\"1,250,000\"\r\n"
       "2024年4月1日,2600,2650,2580,2620,1234000\n",
       plain, ""},
      {"utf8_mark",
       "\xEF\xBB\xBF" + VoSjisToUtf8("日付,始値,高値,安値,終値,出来高\r\n2024/04/04,2620,2650,2600,2630,0\r\n"
                                     "2024/04/02,2610,2640,2590,2600,1250000\r\n"
                                     "2024/04/01,2600,2650,2580,2620,1234000\r\n"
                                     "2024/04/03,0,0,0,0,0\r\n"),
       plain, ""},
      {"unreadable",
       "2024-04-01,2600,2650,2580,2620,1234000\r\n2024-04-02,2610,abc,2590,2600,1250000\r\n"
       "2024-04-32,2620,2650,2600,2630,0\r\n2024-04-01,1,1,1,1,1\r\n",
       {"2024-04-08 ///", "2024-04-05 ///", "2024-04-04 ///", "2024-04-03 ///", "2024-04-02 ///",
        "2024-04-01 2600.00/2650.00/2580.00/2620.00 v1234000"},
       "2行目: 高値が数値ではありません（abc）\r\n3行目: 日付が正しくありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string path = dir.File((std::string(c.id) + ".csv").c_str());
    WriteFile(path, c.bytes);
    CodeElm* user = apli.GetCodeList()->CreateElm();
    user->SetTexts("U1", "自分の銘柄", "", "", "");
    user->SetUserCsvFlag(1);
    user->SetUserCsvPath(path.c_str());
    KeisenLoadResult r;
    ASSERT_EQ(BuildKeisenLoad(&apli, user, &r, kNever), 1);
    std::vector<std::string> got;
    for (KeisenElm* e = r.periods[kPeriodDaily].bars->GetFirst(); e; e = e->GetNext()) {
      if (e->GetEmptyDay()) {
        got.push_back(std::string(e->GetDate()) + " empty");
        continue;
      }
      std::string text = std::string(e->GetDate()) + " " + e->GetOpenText() + "/" + e->GetHighText() + "/" +
                         e->GetLowText() + "/" + e->GetCloseText();
      if (e->Open().has) text += " v" + std::to_string(e->GetVolume());
      got.push_back(text);
    }
    EXPECT_EQ(got, c.bars);
    if (c.notice.empty()) {
      EXPECT_EQ(r.userCsvNotice, "");
    } else {
      EXPECT_NE(r.userCsvNotice.find(path), std::string::npos) << r.userCsvNotice;
      EXPECT_NE(r.userCsvNotice.find(c.notice), std::string::npos) << r.userCsvNotice;
      EXPECT_NE(r.userCsvNotice.find("4行目: 日付が重複しています（2024-04-01）"), std::string::npos)
          << r.userCsvNotice;
    }
  }
}

// Today's rows dated as spreadsheets write them reach today's bar; an empty price cell leaves
// that price for the collector instead of a 0.
TEST_F(LoadFixture, TodaysRowsTakeSlashDatesAndLeaveEmptyPricesWithoutAValue) {
  WriteFile(dir.File("today.csv"),
            "2024/4/2,7203,106,,104,111,7000\r\n2024年4月3日,7203,,,,,\r\n20240404,7203,0,-,1,2,\r\n");
  TodayDataList rows;
  ASSERT_EQ(ReadTodayDataFile(&rows, "7203", dir.File("today.csv").c_str()), 3);
  std::vector<std::string> got;
  for (VoListXElement* e = rows.GetFirstElement(); e; e = e->GetNextElement()) {
    TodayDataElm* t = static_cast<TodayDataElm*>(e);
    std::string text = t->GetDate();
    for (KeisenPrice p : {t->Open(), t->High(), t->Low(), t->Close()}) {
      text += p.has ? " " + std::to_string((int)p.value) : " -";
    }
    got.push_back(text + " v" + std::to_string(t->GetVolume()));
  }
  EXPECT_EQ(got, (std::vector<std::string>{"2024-04-02 106 - 104 111 v7000", "2024-04-03 - - - - v0",
                                           "2024-04-04 - - 1 2 v0"}));
}

// Today's CSV file as spreadsheets and brokers write it is read as a price file's registration
// reads it: each form gives the plain file's row.
TEST_F(LoadFixture, TodaysCsvIsReadAsTheRegistrationReadsAPriceFile) {
  const struct {
    const char* id;
    std::string bytes;
  } cases[] = {
      {"plain", "2024-04-02,7203,2600,2650,2590,2640,12000\r\n"},
      {"quoted_cells_with_thousands", "\"2024/4/2\",\"7203\",\"2,600\",\"2,650\",\"2,590\",\"2,640\",\"12,000\"\r\n"},
      {"utf8_with_its_mark", "\xEF\xBB\xBF" "2024-04-02,7203,2600,2650,2590,2640,12000\r\n"},
      {"utf8_with_its_mark_and_a_title_line", "\xEF\xBB\xBF" +
                                                  VoSjisToUtf8("日付,コード,始値,高値,安値,終値,出来高\r\n") +
                                                  "2024-04-02,7203,2600,2650,2590,2640,12000\r\n"},
      {"quoted_code_of_another_code_first",
       "2024-04-02,\"9984\",1,1,1,1,1\n2024-04-02,\"7203\",2600,2650,2590,2640,12000\n"},
      // As most spreadsheets and scripts save it: UTF-8 without the mark, a Japanese title.
      {"utf8_without_its_mark_with_a_title_line",
       VoSjisToUtf8("日付,コード,始値,高値,安値,終値,出来高\r\n") + "2024-04-02,7203,2600,2650,2590,2640,12000\r\n"},
      {"utf8_with_a_wave_dash_in_its_title", VoSjisToUtf8("日付") + "\xE3\x80\x9C" +
                                                 VoSjisToUtf8(",コード,始値,高値,安値,終値,出来高\r\n") +
                                                 "2024-04-02,7203,2600,2650,2590,2640,12000\r\n"},
      {"shift_jis_with_a_title_line", "日付,コード,始値,高値,安値,終値,出来高\r\n2024-04-02,7203,2600,2650,2590,2640,12000\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    WriteFile(dir.File("today.csv"), c.bytes);
    TodayDataList rows;
    EXPECT_EQ(ReadTodayDataFile(&rows, "7203", dir.File("today.csv").c_str()), 1);
    TodayDataElm* t = static_cast<TodayDataElm*>(rows.GetFirstElement());
    ASSERT_NE(t, nullptr);
    std::string text = t->GetDate();
    for (KeisenPrice p : {t->Open(), t->High(), t->Low(), t->Close()}) {
      text += p.has ? " " + std::to_string((int)p.value) : " -";
    }
    EXPECT_EQ(text + " v" + std::to_string(t->GetVolume()), "2024-04-02 2600 2650 2590 2640 v12000");
  }
}

// A today's file that exists but reads in no character code gives no row and the reason with
// its line for the status bar; a missing file gives neither; a file with a character Shift-JIS
// lacks is read and names its line for the log.
TEST(TodayDataFile, AFileThatCannotBeReadIsSaidAndAMissingOneIsNot) {
  ScopedTempDir dir("todayword");
  const struct {
    const char* id;
    const char* bytes;  // null: no file
    int rows;
    const char* reason;  // in the reason; null: no reason
    int line;
    int replacedLine;
  } cases[] = {
      {"missing", nullptr, 0, nullptr, 0, 0},
      {"bytes_in_no_code", "2024-04-02,7203,2600,2650,2590,2640,12000\r\n2024-04-03,7203,\xFF,1,1,1,1\r\n", 0,
       "読めない", 2, 0},
      {"minus_in_a_cell", "2024-04-02,7203,2600,2650,2590,2640,12000,\xE2\x88\x92\r\n", 1, nullptr, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string path = dir.File("today.csv");
    DeleteFileA(path.c_str());
    if (c.bytes != nullptr) WriteFile(path, c.bytes);
    TodayDataList rows;
    CsvKabukaError error{-1, "stale", -1};
    EXPECT_EQ(ReadTodayDataFile(&rows, "7203", path.c_str(), std::function<bool()>(), &error), c.rows);
    if (c.reason == nullptr) {
      EXPECT_EQ(error.reason, "");
    } else {
      EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
      EXPECT_EQ(error.line, c.line);
    }
    EXPECT_EQ(error.replacedLine, c.replacedLine);
  }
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

// The data-server session held elsewhere (the renewal of the reference files, waiting on the
// server) while an index's load starts: a load with a stop waits for it only until the stop,
// one without a stop does not wait at all; either reads the local files it has.
TEST_F(LoadFixture, AnIndexLoadWaitsForTheHeldSessionOnlyUntilItsStop) {
  std::string indexFolder = std::string(apli.GetCodeFolder()) + "\\TPX";
  CreateDirectoryA(indexFolder.c_str(), nullptr);
  WriteFile(indexFolder + "\\2024.csv", "2024-04-01,2700,2710,2690,2705,0\n2024-04-02,2705,2720,2700,2715,0\n");
  CodeElm* index = apli.GetCodeList()->CreateElm();
  index->SetTexts("TPX", "TOPIX", "指数", "指数", "TPX");
  // A data server to ask: without an account the load has no session to wait for.
  apli.GetDataServer()->SetAccount("127.0.0.1", "1", "vo", "pw");
  const DWORD kHeldMs = 5000;
  const struct {
    const char* id;
    bool stoppable;
    DWORD stopAfterMs;
    DWORD atLeastMs;  // the load took at least this
    DWORD underMs;    // and less than this
  } cases[] = {
      {"stopped", true, 400, 350, 2000},
      {"no stop", false, 0, 0, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    std::atomic<int> stop{0};
    std::atomic<int> held{0};
    const DWORD stopAfter = c.stopAfterMs;
    // The session held by another thread, which lets it go after kHeldMs at the latest.
    std::thread holder([&] {
      std::lock_guard<std::mutex> session(apli.GetDataServerLock());
      held.store(1);
      for (DWORD waited = 0; waited < kHeldMs && held.load() == 1; waited += 10) Sleep(10);
    });
    while (held.load() == 0) Sleep(1);
    std::thread stopper([&stop, stopAfter] {
      Sleep(stopAfter);
      stop.store(1);
    });
    KeisenLoadResult r;
    const DWORD start = GetTickCount();
    EXPECT_EQ(BuildKeisenLoad(&apli, index, &r, kNever, c.stoppable ? &stop : nullptr), 1);
    const DWORD ms = GetTickCount() - start;
    held.store(2);
    stopper.join();
    holder.join();
    EXPECT_GE(ms, c.atLeastMs);
    EXPECT_LT(ms, c.underMs) << "the load waited for the session";
    EXPECT_GE(Count(r.periods[kPeriodDaily].bars), 2) << "the local files read";
  }
}

}  // namespace

}  // namespace KeisenLoad_test
