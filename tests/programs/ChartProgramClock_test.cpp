// The chart program left open past midnight, under a clock the test moves (FakeClock): what it
// does after midnight is done for the new day, not the day it started on.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "KabuPlusPeer.h"
#include "FakeClock.h"
#include "ProgramSettings.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "workspace/ChartCommands.h"

namespace ChartProgramClock_test {

using namespace chart_rig;

namespace {

// The local date `days` days from now as the programs see it, "yyyy-mm-dd".
std::string DayFromNow(int days) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  now.wHour = 12;
  FILETIME ft;
  SystemTimeToFileTime(&now, &ft);
  ULARGE_INTEGER t{{ft.dwLowDateTime, ft.dwHighDateTime}};
  t.QuadPart += (LONGLONG)days * 24LL * 3600 * 10000000;
  FILETIME moved{t.LowPart, t.HighPart};
  SYSTEMTIME s;
  FileTimeToSystemTime(&moved, &s);
  char date[16];
  snprintf(date, sizeof(date), "%04d-%02d-%02d", s.wYear, s.wMonth, s.wDay);
  return date;
}

std::string Compact(const std::string& d) { return d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2); }

}  // namespace

// Started on a day whose KABU+ file is registered already, the program is left open; after
// midnight "株価ダウンロード" fetches the new day's file.
TEST(ChartProgramClock, TheDownloadAfterMidnightFetchesTheNewDay) {
  FakeClock clock;
  ASSERT_TRUE(clock.ok()) << "the entry runs without a moved clock";
  ASSERT_TRUE(KabuPlusPeer::Get().Ready()) << KabuPlusPeer::Get().Error();
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  const std::string id = "qm-midnight";
  KabuPlusPeer::Get().Account(id, "");
  WriteAll(folder.File("quillmarket.cfg"),
           "kabuplus_host=" + KabuPlusPeer::Get().Host() + "\r\nkabuplus_wait_ms=0-5\r\n");
  const std::string today = DayFromNow(0), tomorrow = DayFromNow(1);
  MakeFolders(DataRoot() + "\\marketday");
  WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv",
           DayFromNow(-1) + "\r\n" + today + "\r\n" + tomorrow + "\r\n" + DayFromNow(2) + "\r\n");
  // Today's file of the service registered: its own code holds today.
  MakeFolders(DataRoot() + "\\data\\kabukadb");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(VoSjisToUtf8((DataRoot() + "\\data\\kabukadb\\kabuka.db").c_str()).c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE kabukadb (code TEXT NOT NULL, date TEXT NOT NULL, open REAL, high REAL, low REAL, close REAL,"
        " volume INTEGER, PRIMARY KEY(code, date)); INSERT INTO kabukadb VALUES ('0001','" +
        today + "',1,2,1,2,100);";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  ASSERT_TRUE(
      program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"kabuplusid", id}, {"sync_dunmorrowka_db", "0"}}));

  ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
  ASSERT_NE(panel, nullptr);
  PumpMessages(1000);
  ASSERT_TRUE(clock.PastMidnight(30));
  ASSERT_EQ(DayFromNow(0), tomorrow) << "the clock did not move";
  PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
  const std::string file = DataRoot() + "\\tmp\\createcsv\\japan-all-stock-prices_" + Compact(tomorrow) + ".csv";
  EXPECT_TRUE(PumpUntil([&] { return Exists(file); }, 30000)) << "the new day's file";
  EXPECT_EQ(KabuPlusPeer::Get().Paths(id),
            std::vector<std::string>{"/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_" +
                                     Compact(tomorrow) + ".csv"});
  EXPECT_TRUE(p.Close(main));
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramClock_test
