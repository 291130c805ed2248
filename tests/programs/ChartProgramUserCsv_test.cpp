// The user's own price file of a code and the today's-data file, written as brokers and
// spreadsheets write them, on the running chart program: each way of writing the same days
// draws the same daily chart as the plain file, a line that cannot be read is named in a
// message, and a today's row dated 2026/1/5, quoted, in UTF-8 or in a workbook of typed dates
// fills today's bar unless its prices are empty.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "ExcelTestSupport.h"
#include "FakeClock.h"
#include "ProgramSettings.h"
#include "ScreenShot.h"

#include <cstdio>
#include <string>
#include <vector>

namespace ChartProgramUserCsv_test {

using namespace chart_rig;

namespace {

struct Day {
  int y, m, d;
};

// Weekdays from back days ago to ahead days on (today included when a weekday).
std::vector<Day> Weekdays(int back, int ahead) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  FILETIME today;
  SystemTimeToFileTime(&now, &today);
  const ULONGLONG kDay = 864000000000ULL;
  const ULONGLONG t = ((ULONGLONG)today.dwHighDateTime << 32) | today.dwLowDateTime;
  std::vector<Day> days;
  for (int i = -back; i <= ahead; ++i) {
    ULONGLONG at = t + (LONGLONG)i * (LONGLONG)kDay;
    FILETIME f = {(DWORD)at, (DWORD)(at >> 32)};
    SYSTEMTIME s;
    FileTimeToSystemTime(&f, &s);
    if (s.wDayOfWeek == 0 || s.wDayOfWeek == 6) continue;
    days.push_back(Day{s.wYear, s.wMonth, s.wDay});
  }
  return days;
}

std::string Format(const char* format, const Day& d) {
  char text[64];
  snprintf(text, sizeof(text), format, d.y, d.m, d.d);
  return text;
}

std::string Iso(const Day& d) { return Format("%04d-%02d-%02d", d); }

// "2,600" as a spreadsheet writes a number with its thousands separator.
std::string Thousands(long long v) {
  std::string plain = std::to_string(v), out;
  for (size_t i = 0; i < plain.size(); ++i) {
    if (i > 0 && (plain.size() - i) % 3 == 0) out += ',';
    out += plain[i];
  }
  return out;
}

const int kPricedDays = 45;

// The price file's days: the weekdays before today.
std::vector<Day> PricedDays() {
  std::vector<Day> days = Weekdays(kPricedDays * 2, -1);
  return std::vector<Day>(days.end() - kPricedDays, days.end());
}

struct Prices {
  long long open, high, low, close, volume;
};

Prices PricesOf(int i) {
  const long long open = 2500 + (i * 37) % 200, close = 2500 + (i * 53) % 200;
  return Prices{open, (open > close ? open : close) + 20, (open < close ? open : close) - 20, close, 120000 + i * 1000};
}

enum Order { kOldestFirst, kNewestFirst };

// One line per day, its date and numbers written by the given forms.
std::string Lines(const char* dateFormat, bool quoted, bool thousands, Order order, int emptyDay = -1) {
  std::vector<Day> days = PricedDays();
  std::vector<std::string> lines;
  for (int i = 0; i < (int)days.size(); ++i) {
    Prices p = PricesOf(i);
    const long long values[5] = {p.open, p.high, p.low, p.close, p.volume};
    std::string line = quoted ? "\"" + Format(dateFormat, days[i]) + "\"" : Format(dateFormat, days[i]);
    for (int k = 0; k < 5; ++k) {
      std::string cell = thousands ? Thousands(values[k]) : std::to_string(values[k]);
      if (i == emptyDay) cell = k < 4 ? "" : "0";
      line += "," + (quoted ? "\"" + cell + "\"" : cell);
    }
    lines.push_back(line + "\r\n");
  }
  std::string text;
  if (order == kOldestFirst) {
    for (const std::string& l : lines) text += l;
  } else {
    for (size_t i = lines.size(); i-- > 0;) text += lines[i];
  }
  return text;
}

const char kTitleLine[] = "日付,始値,高値,安値,終値,出来高\r\n";

std::string Utf8(const std::string& sjis) { return VoSjisToUtf8(sjis.c_str()); }

class ChartProgramUserCsv : public testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    RemoveTree(DataRoot());
    // No price rows for the code: its bars come from the user's file alone.
    WriteCodes({}, "7203,自前のテスト自動車,輸送用機器,東証プライム\r\n");
    if (HasFatalFailure()) return;
    WriteCalendar();
  }
  // The market days around today, as the clock now reads.
  void WriteCalendar() {
    std::string calendar;
    for (const Day& d : Weekdays(kPricedDays * 2, 40)) calendar += Iso(d) + "\r\n";
    MakeFolders(DataRoot() + "\\marketday");
    WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv", calendar);
  }
  void TearDown() override { RemoveTree(DataRoot()); }

  // Registers the file's bytes as the code's own price file, the way "登録" stores it.
  void RegisterUserFile(const std::string& bytes) {
    const std::string path = files_.File("mine.csv");
    WriteAll(path, bytes);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((DataRoot() + "\\usergraph.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS 'usercsvtb' (code TEXT PRIMARY KEY,path TEXT,sonota1 TEXT,sonota2 "
                 "TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 "
                 "TEXT,sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 "
                 "TEXT,sonota16 TEXT,sonota17 TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "REPLACE INTO usercsvtb (code, path) VALUES ('7203', ?)", -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, VoSjisToUtf8(path.c_str()).c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }

  // The daily chart's candle columns once it draws, and the program's message (empty when
  // none came), with the program closed again.
  std::vector<int> DrawnColumns(std::string* message, const char* shot = nullptr) {
    ChartProcess p;
    std::vector<int> columns;
    if (!p.Start(folder_.path())) {
      ADD_FAILURE() << "no start";
      return columns;
    }
    HWND main = p.WaitShown(60000);
    if (main == nullptr) {
      ADD_FAILURE() << "no window";
      return columns;
    }
    // The message comes as the charts take the load, before or after they first draw.
    HWND box = nullptr;
    auto found = [&] { return (box = FindBox(p.Id(), "ユーザーグラフ")) != nullptr; };
    PumpUntil([&] { return found() || chart_pixels::CandlesShown(main); }, 15000);
    if (box == nullptr) PumpUntil(found, 500);
    if (message != nullptr) *message = box != nullptr ? BoxText(box) : std::string();
    if (box != nullptr) {
      if (shot != nullptr) SaveScreenShotIfAsked((std::string(shot) + "_message").c_str());
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    SetForegroundWindow(main);
    PumpUntil([&] { return chart_pixels::CandlesShown(main); }, 15000);
    // The today's-price request finds no collector; its redraw comes within this time.
    PumpMessages(1000);
    HWND canvas = chart_pixels::DailyCanvas(main);
    RECT r;
    if (canvas != nullptr && GetWindowRect(canvas, &r)) columns = chart_pixels::CandleColumns(chart_pixels::Capture(r));
    if (shot != nullptr) SaveScreenShotIfAsked(shot);
    EXPECT_TRUE(p.Close(main));
    return columns;
  }

  ProgramFolder folder_;
  ScopedTempDir files_{"usercsv"};
};

int Differing(const std::vector<int>& a, const std::vector<int>& b) {
  if (a.size() != b.size()) return 1 << 20;
  int n = 0;
  for (size_t x = 0; x < a.size(); ++x) n += a[x] != b[x];
  return n;
}

struct WrittenCase {
  const char* id;
  std::string bytes;
};

// Each file of the cases draws exactly the plain file's candles, without a message.
void ExpectThePlainChart(ChartProgramUserCsv* rig, const std::vector<WrittenCase>& cases) {
  rig->RegisterUserFile(Lines("%04d-%02d-%02d", false, false, kOldestFirst));
  std::string message;
  const std::vector<int> plain = rig->DrawnColumns(&message, "usercsv_plain");
  ASSERT_GT(chart_pixels::RightmostCandle(plain), 0) << "the plain file draws no candle";
  EXPECT_EQ(message, "");
  for (const WrittenCase& c : cases) {
    SCOPED_TRACE(c.id);
    rig->RegisterUserFile(c.bytes);
    const std::vector<int> drawn = rig->DrawnColumns(&message, c.id);
    EXPECT_EQ(Differing(drawn, plain), 0);
    EXPECT_EQ(message, "");
  }
}

}  // namespace

TEST_F(ChartProgramUserCsv, DatesAsBrokersWriteThemInEitherOrderDrawThePlainFilesChart) {
  ExpectThePlainChart(
      this, {
                {"slash_dates_under_a_title_line", kTitleLine + Lines("%04d/%02d/%02d", false, false, kOldestFirst)},
                {"unpadded_dates_newest_first", Lines("%d/%d/%d", false, false, kNewestFirst)},
                {"kanji_dates", Lines("%d年%d月%d日", false, false, kOldestFirst)},
            });
}

TEST_F(ChartProgramUserCsv, QuotedThousandsAndAUtf8FileWithItsMarkDrawThePlainFilesChart) {
  ExpectThePlainChart(this, {
                                {"quoted_cells_with_thousands", Lines("%04d/%02d/%02d", true, true, kOldestFirst)},
                                {"utf8_with_its_mark_and_a_title_line",
                                 "\xEF\xBB\xBF" + Utf8(kTitleLine + Lines("%04d/%02d/%02d", true, true, kNewestFirst))},
                            });
}

TEST_F(ChartProgramUserCsv, EmptyPriceCellsAreADayWithoutTradesNotABarAtZero) {
  RegisterUserFile(Lines("%04d-%02d-%02d", false, false, kOldestFirst));
  const std::vector<int> plain = DrawnColumns(nullptr);
  ASSERT_GT(chart_pixels::RightmostCandle(plain), 0);
  // The tenth day from the end has no prices: only its own candle goes, the rest stays as
  // it was (a bar at 0 would stretch the scale and redraw every candle).
  RegisterUserFile(Lines("%04d/%02d/%02d", true, true, kOldestFirst, kPricedDays - 10));
  std::string message;
  const std::vector<int> drawn = DrawnColumns(&message, "usercsv_empty_day");
  EXPECT_EQ(message, "");
  const int differing = Differing(drawn, plain);
  EXPECT_GT(differing, 0) << "the day without prices still has its candle";
  EXPECT_LE(differing, 6) << "more than that day's candle changed";
}

TEST_F(ChartProgramUserCsv, ALineThatCannotBeReadIsNamedAndGivesNoBar) {
  std::string text = Lines("%04d/%02d/%02d", false, false, kOldestFirst);
  // The third line's open is no number, the fifth line's date no date.
  size_t at = 0;
  for (int line = 1; line < 3; ++line) at = text.find("\r\n", at) + 2;
  size_t open = text.find(',', at) + 1;
  text.replace(open, text.find(',', open) - open, "abc");
  at = 0;
  for (int line = 1; line < 5; ++line) at = text.find("\r\n", at) + 2;
  text.replace(at, text.find(',', at) - at, "2024/13/40");
  RegisterUserFile(text);
  std::string message;
  DrawnColumns(&message, "usercsv_unreadable_line");
  EXPECT_NE(message.find(files_.File("mine.csv")), std::string::npos) << message;
  EXPECT_NE(message.find("3行目: 始値が数値ではありません（abc）"), std::string::npos) << message;
  EXPECT_NE(message.find("5行目: 日付が正しくありません"), std::string::npos) << message;
  EXPECT_EQ(message.find("4行目"), std::string::npos) << message;
}

// Today's row of the today's-data file, written as spreadsheets and brokers write it, fills
// today's bar right of the stored days; with its price cells empty the bar stays for the
// collector's price. A run on a weekend moves the clock to the next market day.
TEST_F(ChartProgramUserCsv, TodaysRowAsSpreadsheetsWriteItFillsTodaysBarUnlessItsPricesAreEmpty) {
  FakeClock clock;
  ASSERT_TRUE(clock.ok()) << "the entry's clock cannot be moved";
  SYSTEMTIME now;
  GetLocalTime(&now);
  if (now.wDayOfWeek == 6 || now.wDayOfWeek == 0) {
    const Day monday = Weekdays(0, 2).front();
    ASSERT_TRUE(clock.MoveTo(monday.y, monday.m, monday.d, now.wHour, now.wMinute, now.wSecond));
  }
  std::vector<Day> weekdays = Weekdays(0, 0);
  ASSERT_FALSE(weekdays.empty()) << "the clock shows no market day";
  const Day today = weekdays.front();
  RegisterUserFile(Lines("%04d-%02d-%02d", false, false, kOldestFirst));
  const std::vector<int> plain = DrawnColumns(nullptr);
  const int storedRight = chart_pixels::RightmostCandle(plain);
  ASSERT_GT(storedRight, 0);
  const std::string todayFile = files_.File("today.csv");
  ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db",
                                           {{"todaydatafile_ch", "1"}, {"todaydatafilepath", todayFile}}));
  struct Case {
    const char* id;
    std::string row;
    bool candle;
  } cases[] = {
      {"slash_date", Format("%d/%d/%d", today) + ",7203,2610,2660,2590,2640,5000\r\n", true},
      {"empty_prices", Format("%d/%d/%d", today) + ",7203,,,,,5000\r\n", false},
      {"quoted_cells_with_thousands",
       "\"" + Format("%04d/%02d/%02d", today) + "\",\"7203\",\"2,610\",\"2,660\",\"2,590\",\"2,640\",\"5,000\"\r\n",
       true},
      {"utf8_with_its_mark", "\xEF\xBB\xBF" + Iso(today) + ",7203,2610,2660,2590,2640,5000\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    WriteAll(todayFile, c.row);
    const std::vector<int> drawn = DrawnColumns(nullptr, c.id);
    EXPECT_EQ(chart_pixels::RightmostCandle(drawn) > storedRight, c.candle);
  }
}

// A today's workbook whose dates were typed in the spreadsheet holds them as date numbers: its
// row of 2024-06-05 fills that day's bar, on a clock moved to that day.
TEST_F(ChartProgramUserCsv, TodaysWorkbookWithTypedDatesFillsTodaysBar) {
  FixtureState state;
  ASSERT_TRUE(state.Load("excel")) << state.error();
  const std::string book = excel_test::Book("today_typed_dates.xlsx");
  FakeClock clock;
  ASSERT_TRUE(clock.ok()) << "the entry's clock cannot be moved";
  ASSERT_TRUE(clock.MoveTo(2024, 6, 5, 10, 0, 0));
  WriteCalendar();
  RegisterUserFile(Lines("%04d-%02d-%02d", false, false, kOldestFirst));
  const std::vector<int> plain = DrawnColumns(nullptr);
  const int storedRight = chart_pixels::RightmostCandle(plain);
  ASSERT_GT(storedRight, 0);
  ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db",
                                           {{"todaydatafile_ch", "1"}, {"todaydatafilepath", book}}));
  const std::vector<int> drawn = DrawnColumns(nullptr, "today_typed_dates");
  EXPECT_GT(chart_pixels::RightmostCandle(drawn), storedRight) << "the typed date's row filled no bar";
}

}  // namespace ChartProgramUserCsv_test
