// The chart program's split list at its edges, as the running program draws it: a split listed
// twice in the split file, a split dated tomorrow and one dated beyond every market day leave
// the daily chart as the split listed once draws it, and that chart differs from the one
// without a split and from the one of the squared ratio (what a split counted twice drew).
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "ScreenShot.h"

#include <string>
#include <vector>

namespace ChartProgramSplits_test {

using namespace chart_rig;
using namespace chart_pixels;

namespace {

// The local date daysFromToday away, yyyy-mm-dd, with its weekday.
std::string LocalDate(int daysFromToday, int* weekday = nullptr) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  FILETIME today;
  SystemTimeToFileTime(&now, &today);
  const LONGLONG kDay = 864000000000LL;
  LONGLONG t = ((LONGLONG)today.dwHighDateTime << 32 | today.dwLowDateTime) + daysFromToday * kDay;
  FILETIME f = {(DWORD)t, (DWORD)(t >> 32)};
  SYSTEMTIME d;
  FileTimeToSystemTime(&f, &d);
  if (weekday) *weekday = d.wDayOfWeek;
  char text[16];
  snprintf(text, sizeof text, "%04d-%02d-%02d", d.wYear, d.wMonth, d.wDay);
  return text;
}

// The market days the program adds as future days: the weekdays from 400 days back to 40 ahead.
void WriteMarketDays() {
  std::string lines;
  for (int d = -400; d <= 40; ++d) {
    int weekday = 0;
    std::string date = LocalDate(d, &weekday);
    if (weekday != 0 && weekday != 6) lines += date + "\r\n";
  }
  MakeFolders(DataRoot() + "\\marketday");
  WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv", lines);
}

class ChartProgramSplits : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    RemoveTree(DataRoot());
  }
  void TearDown() override { RemoveTree(DataRoot()); }

  ProgramFolder folder_;
  ChartLock lock_;
};

}  // namespace

TEST_F(ChartProgramSplits, ASplitCountsOnceAndOnlyFromTheDayItTakesEffect) {
  // A split of 1301 some sixty days back, on a weekday with prices; its ratio is small, so that
  // the older candles stay on the screen whether they are divided by it once or twice.
  int weekday = 0;
  int back = -60;
  std::string splitDay = LocalDate(back, &weekday);
  while (weekday == 0 || weekday == 6) splitDay = LocalDate(--back, &weekday);
  const std::string once = splitDay + ",1301,1.04\r\n";
  struct Variant {
    const char* id;
    std::string file;
  } variants[] = {
      {"once", once},
      {"none", ""},
      {"squared", splitDay + ",1301,1.0816\r\n"},
      {"listed-twice", once + once},
      {"and-one-dated-tomorrow", once + LocalDate(1) + ",1301,2\r\n"},
      {"and-one-beyond-every-market-day", once + "2099-01-05,1301,4\r\n"},
  };
  std::vector<ScreenShot> shots;
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.id);
    RemoveTree(DataRoot());
    WriteCodes({"1301"}, "1301,暁光建設,建設業,東証\r\n");
    WriteMarketDays();
    WriteAll(DataRoot() + "\\others\\bunkatsudata.csv", v.file);
    if (HasFatalFailure()) return;
    ChartProcess p;
    ASSERT_TRUE(p.Start(folder_.path()));
    HWND main = p.WaitShown(60000);
    ASSERT_NE(main, nullptr) << "the program ended with " << p.ExitCode();
    SetForegroundWindow(main);
    shots.push_back(SettledDailyChart(main));
    SaveScreenShotIfAsked((std::string("program_split_") + v.id).c_str());
    EXPECT_TRUE(p.Close(main));
    ASSERT_FALSE(shots.back().pixels.empty()) << "no candles drawn";
  }
  EXPECT_GT(PixelsThatDiffer(shots[0], shots[1]), 1000) << "the split draws the older candles lower";
  EXPECT_GT(PixelsThatDiffer(shots[0], shots[2]), 1000) << "a split counted twice would draw them lower still";
  for (size_t i = 3; i < shots.size(); ++i) {
    EXPECT_EQ(PixelsThatDiffer(shots[0], shots[i]), 0) << variants[i].id;
  }
}

}  // namespace ChartProgramSplits_test
