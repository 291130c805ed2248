// The collector's update across a stock split, on the run command's made-up market as it stood
// the market day before code 8306's two-for-one split and six weeks after it (fixture
// "splitmarket"). The quote source quotes its history split-adjusted as of the day it is
// asked; the collector stores prices as traded, and the chart adjusts them when it draws. So
// the rows stored before the split keep their values, and a database brought up to date in
// two updates holds the same prices, and gives the chart the same candles, as one filled in a
// single full update after the split.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "CollectorProgram.h"
#include "FixtureState.h"
#include "data/sql/VoSqlElement.h"
#include "workspace/Bunkatsu.h"
#include "workspace/DunmorrowSync.h"
#include "workspace/KabukaDb.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"

#include <string>
#include <vector>

namespace CollectorSplitUpdate_test {

namespace ct = collector_test;
namespace cr = chart_rig;

namespace {
const int kUpdateCommand = 539;
const char kRowsSql[] = "SELECT code, date, open, high, low, close, volume FROM %s ORDER BY code, date";

std::string RowsSql(const char* table) {
  char sql[160];
  snprintf(sql, sizeof(sql), kRowsSql, table);
  return sql;
}

// The rows whose date (second column) lies in [from, to).
std::vector<std::string> Between(const std::vector<std::string>& rows, const std::string& from, const std::string& to) {
  std::vector<std::string> out;
  for (const std::string& row : rows) {
    std::string date = row.substr(row.find('|') + 1, 10);
    if (date >= from && date < to) out.push_back(row);
  }
  return out;
}

// What the data server hands the collector at start: the market's days and splits, and a code
// list of 8306 (split between the two days) and 1301 (splits long before both).
void PlaceMarketFiles(const std::string& market) {
  std::string folder = ct::CollectorFolder();
  cr::MakeFolders(folder + "\\others");
  cr::MakeFolders(folder + "\\marketday");
  ASSERT_TRUE(
      CopyFileA((market + "\\marketday_jpn.csv").c_str(), (folder + "\\marketday\\marketday_jpn.csv").c_str(), FALSE));
  ASSERT_TRUE(
      CopyFileA((market + "\\bunkatsudata.csv").c_str(), (folder + "\\others\\bunkatsudata.csv").c_str(), FALSE));
  // UTF-8: the market "東証".
  ct::WriteFileText(folder + "\\others\\yahoocode.csv",
                    "1301,name1301,sector,\xe6\x9d\xb1\xe8\xa8\xbc,1301.T\r\n"
                    "8306,name8306,sector,\xe6\x9d\xb1\xe8\xa8\xbc,8306.T\r\n");
}

// One start of the collector on the market's quote table, one full update through "更新",
// and the close.
void UpdateOnMarket(const std::string& market) {
  PlaceMarketFiles(market);
  ct::CollectorProcess process;
  {
    ScopedEnv table("GETQUOTES_TABLE", market + "\\quotes.csv");
    ASSERT_TRUE(process.Start());
  }
  HWND main = ct::WaitReady(&process);
  ASSERT_NE(main, nullptr);
  PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
  HWND panel = ct::FindChildOfClass(main, "mainpanel");
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  bool done = PumpUntil(
      [&] {
        return ct::LogPaneText(main).find("==== 更新結果 ====") != std::string::npos &&
               !ct::FileThere(ct::BusyMarkerPath());
      },
      120000);
  std::string log = ct::LogPaneText(main);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(process.WaitEnd(40000));
  ASSERT_TRUE(done) << log;
  ASSERT_NE(log.find("全体件数: 2\r\n成功件数: 2\r\n失敗件数: 0\r\n"), std::string::npos) << log;
}

// The chart's daily, weekly and monthly candles of the code, as a load builds them from the
// price database at path with the code's split, oldest first, those dated in [from, to) only.
std::vector<std::string> Candles(const std::string& path, const char* code, const std::string& splitDate,
                                 const std::string& ratio, const std::string& from, const std::string& to) {
  VoSqlElement db;
  db.InitDb();
  if (SQL_Open(const_cast<char*>(path.c_str()), db.GetDb(), SQLITE_OPEN_READONLY) != SQLITE_OK)
    return {"<no database>"};
  KeisenList daily, weekly, monthly, yearly;
  ReadKabukaDb(&daily, &db, code);
  SQL_Close(&db);
  BunkatsuList splits;
  splits.CreateElm(splitDate.c_str(), ratio.c_str());
  SetBunkatsuRatios(&daily, &splits);
  AggregateKeisenPeriods(&daily, &splits, &weekly, &monthly, &yearly);
  std::vector<std::string> out;
  const char* names[] = {"day ", "week ", "month "};
  KeisenList* lists[] = {&daily, &weekly, &monthly};
  for (int n = 0; n < 3; ++n) {
    for (KeisenElm* e = lists[n]->GetLast(); e && e != lists[n]->GetHead(); e = e->GetPrev()) {
      std::string date = e->GetDate();
      if (date < from || date >= to) continue;
      out.push_back(names[n] + date + " " + e->GetOpenText() + "/" + e->GetHighText() + "/" + e->GetLowText() + "/" +
                    e->GetCloseText() + " v" + std::to_string(e->GetVolume()));
    }
  }
  return out;
}
}  // namespace

TEST(CollectorSplitUpdate, AnUpdateAfterASplitKeepsTheStoredRowsAndAgreesWithOneFullUpdate) {
  FixtureState state;
  ASSERT_TRUE(state.Load("splitmarket")) << state.error();
  const std::string before = state.Get("before"), after = state.Get("after");
  const std::string splitDate = state.Get("split_date"), beforeDay = state.Get("before_day");
  const std::string code = state.Get("split_code");
  ct::CollectorLock collectorLock;
  cr::ChartLock chartLock;
  cr::FolderAside collectorAside(ct::CollectorFolder());
  cr::FolderAside chartAside(cr::DataRoot());
  ASSERT_TRUE(ct::WriteSettings({{"codeauto_ch", "1"}, {"codelistcsvpath", ""}}));
  // The chart program's database exists, so that each update refills the hand-over table; the
  // chart program does not start between the two updates.
  const std::string chartDb = cr::DataRoot() + "\\data\\kabukadb\\kabuka.db";
  cr::MakeFolders(cr::DataRoot() + "\\data\\kabukadb");
  {
    VoSqlElement db;
    db.InitDb();
    ASSERT_EQ(OpenKabukaDbFile(&db, chartDb.c_str()), 0);
    SQL_Close(&db);
  }
  const std::string all = RowsSql("kabukadb");

  // The update on the day before the split, and the one six weeks on.
  ASSERT_NO_FATAL_FAILURE(UpdateOnMarket(before));
  const std::vector<std::string> firstRows = cr::Query(ct::KabukaPath(), all.c_str());
  ASSERT_GT(firstRows.size(), 4000u);
  ASSERT_NO_FATAL_FAILURE(UpdateOnMarket(after));
  const std::vector<std::string> twoUpdates = cr::Query(ct::KabukaPath(), all.c_str());
  EXPECT_EQ(Between(twoUpdates, "", beforeDay + "~"), firstRows) << "rows stored before the split changed";
  const std::vector<std::string> handedOver = cr::Query(ct::KabukaPath(), RowsSql("sync_kabukadb").c_str());
  EXPECT_EQ(handedOver, Between(twoUpdates, "2020-01-01", "9999")) << "the hand-over copy differs from the prices";

  // The chart program's start takes the hand-over rows.
  {
    VoSqlElement db;
    db.InitDb();
    ASSERT_EQ(OpenKabukaDbFile(&db, chartDb.c_str()), 0);
    EXPECT_EQ(SyncDunmorrowKabukaDb(*db.GetDb(), ct::KabukaPath().c_str()), "");
    SQL_Close(&db);
  }

  // A price database filled in one full update after the split.
  ct::ForgetPricesAndLog();
  ASSERT_NO_FATAL_FAILURE(UpdateOnMarket(after));
  const std::vector<std::string> oneUpdate = cr::Query(ct::KabukaPath(), all.c_str());
  EXPECT_EQ(twoUpdates, oneUpdate);

  const std::vector<std::string> expected =
      Candles(ct::KabukaPath(), code.c_str(), splitDate, state.Get("split_ratio"), "2020-01-01", splitDate);
  ASSERT_GT(expected.size(), 1000u);
  EXPECT_EQ(Candles(chartDb, code.c_str(), splitDate, state.Get("split_ratio"), "2020-01-01", splitDate), expected);
}

}  // namespace CollectorSplitUpdate_test
