// The collector's updates across a stock split and past midnight, on the run command's made-up
// market as it stood the market day before code 8306's two-for-one split and six weeks after it
// (fixture "splitmarket"), served by the fixture's data server to one collector that runs on
// while the test moves the market and its clock. The quote source quotes its history
// split-adjusted as of the day it is asked; the collector stores prices as traded, and the chart
// adjusts them when it draws. So the rows stored before the split keep their values, and a
// database brought up to date in several updates holds the same prices, and gives the chart the
// same candles, as one filled in a single full update after the split.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "CollectorProgram.h"
#include "FakeClock.h"
#include "FixtureState.h"
#include "data/sql/VoSqlElement.h"
#include "text/VoDate.h"
#include "workspace/Bunkatsu.h"
#include "workspace/CodeList.h"
#include "workspace/DunmorrowSync.h"
#include "workspace/KabukaDb.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace CollectorSplitUpdate_test {

namespace ct = collector_test;
namespace cr = chart_rig;

namespace {
const int kUpdateCommand = 539;
const int kDayUpdatePageCommand = 379;
const int kDayUpdateCommand = 641;
const UINT kSchedulerTimer = 640;
const char kRowsSql[] = "SELECT code, date, open, high, low, close, volume FROM %s ORDER BY code, date";
const char kSummaries[] = "SELECT count(*) FROM logtb WHERE naiyo LIKE '==== %'";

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

bool Copy(const std::string& from, const std::string& to) { return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0; }

// The fixture's data server, the quote programs' table and one collector started on them from
// a folder of its own, whose configuration names the server; it runs until the object ends.
class ServedCollector {
 public:
  explicit ServedCollector(FixtureState* state)
      : served_(state->Get("served")), quotes_(program_.File("quotes.csv")), record_(program_.File("record.txt")) {
    cfg_ = "data_host=127.0.0.1\r\ndata_port=" + state->Get("data_port") + "\r\ndata_user=" + state->Get("data_user") +
           "\r\ndata_password=" + state->Get("data_password") + "\r\ndata_cert_name=" + state->Get("data_cert_name") +
           "\r\nca_file=" + state->Get("data_ca_file") + "\r\n";
  }
  ~ServedCollector() {
    if (main_ && IsWindow(main_)) {
      PostMessageA(main_, WM_CLOSE, 0, 0);
      process_.WaitEnd(40000);
    }
  }

  // What the data server serves from now on: the market days and splits, and a code list.
  void Serve(const std::string& marketDays, const std::string& splits, const std::string& codeList) {
    ct::WriteFileText(served_ + "\\marketday\\marketday_jpn.csv", marketDays);
    ct::WriteFileText(served_ + "\\others\\bunkatsudata.csv", splits);
    ct::WriteFileText(served_ + "\\others\\yahoocode.csv", codeList);
  }
  // The market of a day of the fixture: its market days, splits and quote table.
  void ServeDay(const std::string& day, const std::string& codeList) {
    Serve(ct::ReadFileText(day + "\\marketday_jpn.csv"), ct::ReadFileText(day + "\\bunkatsudata.csv"), codeList);
    ASSERT_TRUE(Copy(day + "\\quotes.csv", quotes_));
  }
  void Quote(const std::string& table) { ct::WriteFileText(quotes_, table); }

  void Start() {
    ASSERT_TRUE(program_.ok());
    cr::WriteAll(program_.File("dunmorrow.cfg"), cfg_);
    {
      ScopedEnv table("GETQUOTES_TABLE", quotes_);
      ScopedEnv record("GETQUOTES_RECORD", record_);
      ASSERT_TRUE(process_.Start(program_.path()));
    }
    main_ = ct::WaitReady(&process_);
    ASSERT_NE(main_, nullptr);
    PostMessageA(main_, WM_USER, 712, WM_LBUTTONDOWN);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main_) != FALSE; }, 10000));
    panel_ = ct::FindChildOfClass(main_, "mainpanel");
    ASSERT_NE(panel_, nullptr);
  }
  // Posts the messages that start a run and waits for its summary in the log.
  void Run(std::initializer_list<std::pair<UINT, WPARAM>> messages) {
    const int before = atoi(ct::QueryOne(ct::LogDbPath(), kSummaries).c_str());
    for (const auto& m : messages) PostMessageA(panel_, m.first, m.second, 0);
    bool done = PumpUntil(
        [&] {
          return atoi(ct::QueryOne(ct::LogDbPath(), kSummaries).c_str()) > before &&
                 !ct::FileThere(ct::BusyMarkerPath());
        },
        180000);
    ASSERT_TRUE(done) << ct::LogPaneText(main_);
  }
  void UpdateFromWindow() { Run({{WM_COMMAND, kUpdateCommand}}); }
  std::string Log() { return ct::LogPaneText(main_); }
  // The quote program's last command line.
  std::string LastRequest() {
    std::string text = ct::ReadFileText(record_);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    size_t at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
  }

 private:
  cr::ProgramFolder program_{{"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll",
                              "getquotes_a.exe", "getquotes_b.exe"}};
  std::string served_;
  std::string quotes_;
  std::string record_;
  std::string cfg_;
  ct::CollectorProcess process_;
  HWND main_ = nullptr;
  HWND panel_ = nullptr;
};

// UTF-8: the market "東証".
std::string CodeLine(const char* code) {
  return std::string(code) + ",name" + code + ",sector,\xe6\x9d\xb1\xe8\xa8\xbc," + code + ".T\r\n";
}

// "date open high low close" of prices, each to the cent, so that the quote table's texts and
// the stored reals compare; with the volume when asked.
std::string Bar(const std::string& date, double o, double h, double l, double c, long long volume, bool withVolume) {
  char text[160];
  snprintf(text, sizeof(text), "%s %.2f %.2f %.2f %.2f", date.c_str(), o, h, l, c);
  std::string out = text;
  if (withVolume) out += " v" + std::to_string(volume);
  return out;
}

// The quote table's rows of a symbol dated in [from, to), oldest first.
std::vector<std::string> QuotedBars(const std::string& table, const std::string& symbol, const std::string& from,
                                    const std::string& to, bool withVolume) {
  std::vector<std::string> out;
  const std::string text = ct::ReadFileText(table);
  for (size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.compare(0, symbol.size() + 1, symbol + ",") != 0) continue;
    double o = 0, h = 0, l = 0, c = 0;
    long long v = 0;
    char date[16] = {};
    if (sscanf(line.c_str() + symbol.size() + 1, "%10[^,],%lf,%lf,%lf,%lf,%lld", date, &o, &h, &l, &c, &v) != 6)
      continue;
    if (date >= from && date < to) out.push_back(Bar(date, o, h, l, c, v, withVolume));
  }
  return out;
}

// The stored rows with prices of a code dated in [from, to), oldest first.
std::vector<std::string> StoredBars(const std::string& db, const std::string& code, const std::string& from,
                                    const std::string& to) {
  std::string sql = "SELECT date, open, high, low, close, volume FROM kabukadb WHERE code = '" + code +
                    "' AND open IS NOT NULL AND date >= '" + from + "' AND date < '" + to + "' ORDER BY date";
  std::vector<std::string> out;
  for (const std::string& row : cr::Query(db, sql.c_str())) {
    double o = 0, h = 0, l = 0, c = 0;
    long long v = 0;
    char date[16] = {};
    if (sscanf(row.c_str(), "%10[^|]|%lf|%lf|%lf|%lf|%lld", date, &o, &h, &l, &c, &v) != 6) {
      out.push_back(row);
    } else {
      out.push_back(Bar(date, o, h, l, c, v, true));
    }
  }
  return out;
}

// "" when the lists agree, else their sizes and the first row in which they differ.
std::string FirstDifference(const std::vector<std::string>& got, const std::vector<std::string>& expected) {
  size_t n = 0;
  while (n < got.size() && n < expected.size() && got[n] == expected[n]) ++n;
  if (n == got.size() && n == expected.size()) return "";
  return std::to_string(got.size()) + " rows against " + std::to_string(expected.size()) + "; row " +
         std::to_string(n) + ": " + (n < got.size() ? got[n] : "(none)") + " against " +
         (n < expected.size() ? expected[n] : "(none)");
}

// The daily candles before `to` that the chart builds from the price database at db, with the
// market's days ahead of its rows and the split list the program reads from the split file, on
// the day of this test.
std::vector<std::string> ChartDays(const std::string& db, const char* code, const std::string& marketDays,
                                   const std::string& splitFile, const std::string& to) {
  VoSqlElement element;
  element.InitDb();
  if (SQL_Open(const_cast<char*>(db.c_str()), element.GetDb(), SQLITE_OPEN_READONLY) != SQLITE_OK)
    return {"<no database>"};
  KeisenList daily, weekly, monthly, yearly;
  ReadKabukaDb(&daily, &element, code);
  SQL_Close(&element);
  AddFutureKeisenElm(&daily, marketDays.c_str());
  CodeList codes;
  codes.CreateElm()->SetTexts(code, code, "", "", "");
  ReadBunkatsuCsv(&codes, splitFile.c_str());
  BunkatsuList* splits = codes.FindCode(code)->GetBunkatsuList();
  const std::string today = getTodayDate();
  SetBunkatsuRatios(&daily, splits, today.c_str());
  AggregateKeisenPeriods(&daily, splits, &weekly, &monthly, &yearly, today.c_str());
  std::vector<std::string> out;
  for (KeisenElm* e = daily.GetLast(); e && e != daily.GetHead(); e = e->GetPrev()) {
    if (!e->Open().has || e->GetDate() >= to) continue;
    out.push_back(Bar(e->GetDate(), e->Open().value, e->High().value, e->Low().value, e->Close().value, 0, false));
  }
  return out;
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
  SetBunkatsuRatios(&daily, &splits, getTodayDate().c_str());
  AggregateKeisenPeriods(&daily, &splits, &weekly, &monthly, &yearly, getTodayDate().c_str());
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

// One collector runs on from before the split to after it: a run takes the split list as the
// data server has it when the run starts, from the window and from the schedule alike.
TEST(CollectorSplitUpdate, ACollectorRunningAcrossASplitKeepsTheStoredRowsAndAgreesWithOneFullUpdate) {
  FixtureState state;
  ASSERT_TRUE(state.Load("splitmarket")) << state.error();
  const std::string before = state.Get("before"), after = state.Get("after");
  const std::string splitDate = state.Get("split_date"), beforeDay = state.Get("before_day");
  const std::string code = state.Get("split_code");
  // The clock is the test's: the schedule's day comes when the test says.
  FakeClock clock;
  ASSERT_TRUE(clock.ok());
  ASSERT_TRUE(clock.MoveTo(2030, 1, 7, 12, 0, 0));
  ct::CollectorLock collectorLock;
  cr::ChartLock chartLock;
  cr::FolderAside collectorAside(ct::CollectorFolder());
  cr::FolderAside chartAside(cr::DataRoot());
  // The schedule's set time has come every day; today's run counts as done.
  ASSERT_TRUE(ct::WriteSettings({{"codeauto_ch", "1"},
                                 {"codelistcsvpath", ""},
                                 {"active_ch", "1"},
                                 {"day_radio", "1"},
                                 {"youbi_radio", "0"},
                                 {"ji_cb", "00"},
                                 {"pun_cb", "00"},
                                 {"lastrun_date", "2030-01-07"}}));
  // The chart program's database exists, so that each update refills the hand-over table; the
  // chart program does not start between the updates.
  const std::string chartDb = cr::DataRoot() + "\\data\\kabukadb\\kabuka.db";
  cr::MakeFolders(cr::DataRoot() + "\\data\\kabukadb");
  {
    VoSqlElement db;
    db.InitDb();
    ASSERT_EQ(OpenKabukaDbFile(&db, chartDb.c_str()), 0);
    SQL_Close(&db);
  }
  const std::string all = RowsSql("kabukadb");
  // 8306 splits between the two days, 1301's splits lie long before both.
  const std::string codes = CodeLine("1301") + CodeLine(code.c_str());

  std::vector<std::string> firstRows, twoUpdates;
  {
    ServedCollector collector(&state);
    ASSERT_NO_FATAL_FAILURE(collector.ServeDay(before, codes));
    ASSERT_NO_FATAL_FAILURE(collector.Start());
    ASSERT_NO_FATAL_FAILURE(collector.UpdateFromWindow());
    firstRows = cr::Query(ct::KabukaPath(), all.c_str());
    ASSERT_GT(firstRows.size(), 4000u);

    // The split is published and the market moves on while the collector runs.
    ASSERT_NO_FATAL_FAILURE(collector.ServeDay(after, codes));
    ASSERT_NO_FATAL_FAILURE(collector.UpdateFromWindow());
    twoUpdates = cr::Query(ct::KabukaPath(), all.c_str());
    EXPECT_EQ(Between(twoUpdates, "", beforeDay + "~"), firstRows) << "rows stored before the split changed";
    EXPECT_NE(collector.Log().find("全体件数: 2\r\n成功件数: 2\r\n失敗件数: 0\r\n"), std::string::npos)
        << collector.Log();

    // Past midnight the schedule's run of the new day starts at the timer's tick.
    ASSERT_TRUE(clock.MoveTo(2030, 1, 8, 0, 0, 30));
    ASSERT_NO_FATAL_FAILURE(collector.Run({{WM_TIMER, kSchedulerTimer}}));
    // The day is kept once the window has read the run's end, a moment after its marker went.
    const char kLastRun[] = "SELECT value FROM koumokutb WHERE koumoku = 'lastrun_date'";
    EXPECT_TRUE(
        PumpUntil([&] { return ct::QueryOne(ct::CollectorFolder() + "\\settei.db", kLastRun) == "2030-01-08"; }, 10000))
        << ct::QueryOne(ct::CollectorFolder() + "\\settei.db", kLastRun);
    EXPECT_EQ(cr::Query(ct::KabukaPath(), all.c_str()), twoUpdates) << "the scheduled run changed stored rows";
    const std::vector<std::string> handedOver = cr::Query(ct::KabukaPath(), RowsSql("sync_kabukadb").c_str());
    EXPECT_EQ(handedOver, Between(twoUpdates, "2020-01-01", "9999")) << "the hand-over copy differs from the prices";
  }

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
  {
    ServedCollector collector(&state);
    ASSERT_NO_FATAL_FAILURE(collector.ServeDay(after, codes));
    ASSERT_NO_FATAL_FAILURE(collector.Start());
    ASSERT_NO_FATAL_FAILURE(collector.UpdateFromWindow());
  }
  const std::vector<std::string> oneUpdate = cr::Query(ct::KabukaPath(), all.c_str());
  EXPECT_EQ(twoUpdates, oneUpdate);

  const std::vector<std::string> expected =
      Candles(ct::KabukaPath(), code.c_str(), splitDate, state.Get("split_ratio"), "2020-01-01", splitDate);
  ASSERT_GT(expected.size(), 1000u);
  EXPECT_EQ(Candles(chartDb, code.c_str(), splitDate, state.Get("split_ratio"), "2020-01-01", splitDate), expected);
}

// A tray collector left running past midnight: the day page shows the new day when it opens
// and its run fetches from it, and the next run says that the market-day calendar ended before
// today, until the data server's renewed calendar comes with a run.
TEST(CollectorSplitUpdate, PastMidnightThePagesShowTheNewDayAndARunTakesTheRenewedCalendar) {
  FixtureState state;
  ASSERT_TRUE(state.Load("splitmarket")) << state.error();
  FakeClock clock;
  ASSERT_TRUE(clock.ok());
  ASSERT_TRUE(clock.MoveTo(2030, 1, 7, 12, 0, 0));
  ct::CollectorLock collectorLock;
  cr::FolderAside collectorAside(ct::CollectorFolder());
  ASSERT_TRUE(ct::WriteSettings({{"codeauto_ch", "1"}, {"codelistcsvpath", ""}, {"active_ch", "0"}}));
  ServedCollector collector(&state);
  const std::string splits = "2020-01-06,9984,2\r\n";
  collector.Serve("2030-01-04\r\n2030-01-07\r\n", splits, CodeLine("1301"));
  collector.Quote(
      "1301.T,2030-01-04,100,110,90,105,1000\n1301.T,2030-01-07,106,112,101,110,1200\n"
      "1301.T,2030-01-08,111,118,109,116,1300\n");
  ASSERT_NO_FATAL_FAILURE(collector.Start());
  const std::string closeOn8 =
      "SELECT CAST(close AS INTEGER) FROM kabukadb WHERE code = '1301' AND date = '2030-01-08'";
  const std::string calendarEnd = "市場日カレンダー(marketday_jpn.csv)は2030-01-07で終わっています";

  // The day page, opened and run, on the day of the start and after midnight.
  ASSERT_NO_FATAL_FAILURE(collector.Run({{WM_COMMAND, kDayUpdatePageCommand}, {WM_COMMAND, kDayUpdateCommand}}));
  EXPECT_NE(collector.LastRequest().find("2030-01-07"), std::string::npos) << collector.LastRequest();
  ASSERT_TRUE(clock.MoveTo(2030, 1, 8, 0, 0, 30));
  ASSERT_NO_FATAL_FAILURE(collector.Run({{WM_COMMAND, kDayUpdatePageCommand}, {WM_COMMAND, kDayUpdateCommand}}));
  EXPECT_NE(collector.LastRequest().find("2030-01-08"), std::string::npos)
      << "the page kept the day of the start: " << collector.LastRequest();

  // The calendar the collector has ends before today: the run says so.
  ASSERT_NO_FATAL_FAILURE(collector.UpdateFromWindow());
  EXPECT_NE(collector.Log().find(calendarEnd), std::string::npos) << collector.Log();
  EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), closeOn8.c_str()), "") << "a day off the calendar was stored";

  // The server's calendar is renewed: the next run takes it and stores the new day.
  collector.Serve("2030-01-04\r\n2030-01-07\r\n2030-01-08\r\n", splits, CodeLine("1301"));
  ASSERT_NO_FATAL_FAILURE(collector.UpdateFromWindow());
  EXPECT_EQ(collector.Log().find(calendarEnd), std::string::npos) << collector.Log();
  EXPECT_NE(collector.Log().find("全体件数: 1\r\n成功件数: 1\r\n失敗件数: 0\r\n"), std::string::npos)
      << collector.Log();
  EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), closeOn8.c_str()), "116");
}

// One collector started on a market folder (its market days, splits and quote table, served as
// the data server and the quote programs give them) with a code list of 8306 (split between the
// fixture's two days) and 1301 (splits long before both), one full update through "更新", and
// the close.
void UpdateOnMarket(FixtureState* state, const std::string& market) {
  ServedCollector collector(state);
  collector.Serve(ct::ReadFileText(market + "\\marketday_jpn.csv"), ct::ReadFileText(market + "\\bunkatsudata.csv"),
                  CodeLine("1301") + CodeLine("8306"));
  collector.Quote(ct::ReadFileText(market + "\\quotes.csv"));
  ASSERT_NO_FATAL_FAILURE(collector.Start());
  ASSERT_NO_FATAL_FAILURE(collector.UpdateFromWindow());
  const std::string log = collector.Log();
  ASSERT_NE(log.find("全体件数: 2\r\n成功件数: 2\r\n失敗件数: 0\r\n"), std::string::npos) << log;
}

// The edges of one split, each on a market the test makes of the fixture's market after 8306's
// two-for-one split: the code suspended on the split day (no row of that day), a run on the
// split day before its first trade (no row of that day or later), and a split file that lists
// the split twice and adds one dated tomorrow and one beyond every market day. Each time the
// collector, in one full update, stores every row as traded (before the split: as the source
// quoted them the day before it), and the chart, from the collector's copy and the split file
// as it reads it, draws the days before the split as the source quotes them adjusted.
TEST(CollectorSplitUpdate, AtEachEdgeOfASplitTheCollectorStoresTradedPricesAndTheChartAgrees) {
  FixtureState state;
  ASSERT_TRUE(state.Load("splitmarket")) << state.error();
  const std::string before = state.Get("before"), after = state.Get("after");
  const std::string splitDate = state.Get("split_date"), code = state.Get("split_code");
  const std::string symbol = code + ".T";
  ct::CollectorLock collectorLock;
  cr::ChartLock chartLock;
  cr::FolderAside collectorAside(ct::CollectorFolder());
  ASSERT_TRUE(ct::WriteSettings({{"codeauto_ch", "1"}, {"codelistcsvpath", ""}}));
  const std::string quotes = ct::ReadFileText(after + "\\quotes.csv");
  const std::string splits = ct::ReadFileText(after + "\\bunkatsudata.csv");
  const std::string splitLine = splitDate + "," + code + ",2\r\n";
  ASSERT_NE(splits.find(splitLine), std::string::npos) << splits;
  time_t tomorrow = time(nullptr) + 86400;
  char tomorrowText[16];
  strftime(tomorrowText, sizeof(tomorrowText), "%Y-%m-%d", localtime(&tomorrow));

  struct Case {
    const char* id;
    std::function<bool(const std::string& line)> keep;  // of the quote table's lines
    std::string splitFile;
  } cases[] = {
      {"suspended-on-the-split-day", [&](const std::string& line) { return line.find(symbol + "," + splitDate) != 0; },
       splits},
      {"the-split-day-before-its-first-trade",
       [&](const std::string& line) {
         size_t comma = line.find(',');
         return comma == std::string::npos || line.substr(comma + 1, 10) < splitDate;
       },
       splits},
      {"listed-twice-and-two-not-yet", [](const std::string&) { return true; },
       splits + splitLine + tomorrowText + "," + code + ",2\r\n2099-01-05," + code + ",4\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir market("splitedge");
    std::string table;
    for (size_t start = 0, end; start < quotes.size(); start = end + 1) {
      end = quotes.find('\n', start);
      if (end == std::string::npos) end = quotes.size();
      std::string line = quotes.substr(start, end - start + (end < quotes.size() ? 1 : 0));
      if (c.keep(line)) table += line;
    }
    ct::WriteFileText(market.File("quotes.csv"), table);
    ct::WriteFileText(market.File("bunkatsudata.csv"), c.splitFile);
    ASSERT_TRUE(CopyFileA((after + "\\marketday_jpn.csv").c_str(), market.File("marketday_jpn.csv").c_str(), FALSE));
    ct::ForgetPricesAndLog();
    ASSERT_NO_FATAL_FAILURE(UpdateOnMarket(&state, market.path()));

    // The collector's rows are the prices as traded: before the split as quoted the day before
    // it, from the split day on as quoted after it (the quote table of this case).
    std::vector<std::string> traded = QuotedBars(before + "\\quotes.csv", symbol, "", splitDate, true);
    std::vector<std::string> since = QuotedBars(market.File("quotes.csv"), symbol, splitDate, "9999", true);
    traded.insert(traded.end(), since.begin(), since.end());
    ASSERT_GT(traded.size(), 2000u);
    EXPECT_EQ(FirstDifference(StoredBars(ct::KabukaPath(), code, "", "9999"), traded), "");

    // The chart's days before the split are the source's adjusted quotes.
    EXPECT_EQ(FirstDifference(ChartDays(ct::KabukaPath(), code.c_str(), market.File("marketday_jpn.csv"),
                                        market.File("bunkatsudata.csv"), splitDate),
                              QuotedBars(after + "\\quotes.csv", symbol, "", splitDate, false)),
              "");
  }
}

}  // namespace CollectorSplitUpdate_test
