// The colour page of the running chart program under the real pointer, as a new user meets it:
// the palette button opens 「色の変更」, a row's arrow opens the colour palette, a swatch clicked
// with the pointer put straight onto it (one move, then the click) closes the palette with the
// row coloured, a swatch pressed and held keeps it open until the release chooses, the page's
// back button saves, the settings hold the colours and the code's chart of every period draws
// its ground in the chosen one.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"

#include <cstdio>
#include <string>
#include <vector>

namespace ChartProgramColorsInput_test {

using namespace chart_rig;
using program_rig::At;
using program_rig::ClickAt;
using program_rig::FirstVisible;
using program_rig::PersonClick;
using program_rig::ShownAnywhere;
using program_rig::Type;

namespace {

// The red swatch of the palette (row 6, column 1): 15 pixels square at (21, 101) of the
// palette's drawing, which sits one pixel in from the pop-up's corner.
const COLORREF kRed = RGB(255, 0, 0);
const POINT kRedSwatch = {1 + 21 + 7, 1 + 101 + 7};
// The yellow one two to its right (row 6, column 3).
const POINT kYellowSwatch = {1 + 53 + 7, 1 + 101 + 7};

// The left button pressed or let go where the pointer is.
void LeftButton(DWORD flag) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flag;
  SendInput(1, &in, sizeof in);
}

// The share of a chart's drawing area in the colour.
double ShareOf(HWND canvas, COLORREF colour) {
  RECT r;
  GetWindowRect(canvas, &r);
  chart_pixels::ScreenShot shot = chart_pixels::Capture(r);
  if (shot.pixels.empty()) return 0;
  size_t same = 0;
  for (COLORREF c : shot.pixels) same += c == colour ? 1 : 0;
  return (double)same / shot.pixels.size();
}

}  // namespace

TEST(ChartProgramColorsInput, ASwatchClickedInTheRowsPaletteIsSavedAndDrawnByEveryChart) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  WriteCodes({"7203"}, "7203,色のテスト自動車,輸送用機器,東証プライム\r\n");
  if (HasFatalFailure()) return;
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();

  // The code typed into the search box opens its charts.
  PersonClick(At(main, 150, 52));
  Type("7203\n");
  ASSERT_TRUE(PumpUntil(
      [&] {
        HWND canvas = chart_pixels::DailyCanvas(main);
        RECT r;
        return canvas && GetWindowRect(canvas, &r) &&
               chart_pixels::RightmostCandle(chart_pixels::CandleColumns(chart_pixels::Capture(r))) >= 0;
      },
      20000))
      << "the code's daily chart draws";
  PumpMessages(500);

  // The left palette's 色 button, the last of its icons, 18 by 612 from the window's corner.
  PersonClick(At(main, 18, 612));
  HWND page = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (page = ShownAnywhere(pid, "ColorP")) != nullptr; }, 10000))
      << "the colour page opens";
  HWND side = GetAncestor(page, GA_ROOT);
  // The side dialog slides open to its full width.
  PumpMessages(1500);

  // The first row's (グラフ背景色) arrow, 228 by 137 from the side dialog's corner.
  PersonClick(At(side, 228, 137));
  HWND palette = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (palette = ShownAnywhere(pid, "VoColorPopup")) != nullptr; }, 5000))
      << "the row's palette opens";
  PumpMessages(600);
  SaveScreenShotIfAsked("program_colour_palette_open");

  // The pointer put straight onto the swatch and clicked, as a quick hand does.
  ClickAt(At(palette, kRedSwatch.x, kRedSwatch.y));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(palette); }, 3000)) << "the palette closes on the choice";
  PumpMessages(300);
  SaveScreenShotIfAsked("program_colour_row_chosen");

  // A slow hand on the 陽線 row (275 down): the pointer moved over the swatches onto the yellow
  // one, the button held a second and let go. The palette stays open while it is held and
  // closes on the release with the row coloured.
  PersonClick(At(side, 228, 275));
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(palette) != FALSE; }, 5000)) << "the 陽線 row's palette opens";
  PumpMessages(600);
  const POINT yellow = At(palette, kYellowSwatch.x, kYellowSwatch.y);
  program_rig::MoveTo({yellow.x - 20, yellow.y});
  program_rig::MoveTo(yellow);
  LeftButton(MOUSEEVENTF_LEFTDOWN);
  PumpMessages(1000);
  EXPECT_TRUE(IsWindowVisible(palette)) << "the palette stays open while the button is held";
  LeftButton(MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(palette); }, 3000)) << "the palette closes on the release";
  PumpMessages(300);

  // The page's back button (its top-left arrow) saves what the page shows and closes it.
  PersonClick(At(side, 22, 22));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(page); }, 10000)) << "the page closes";
  PumpMessages(800);
  const std::vector<std::string> stored =
      Query(DataRoot() + "\\settei.db", "SELECT value FROM koumokutb WHERE koumoku = 'grbuckcr'");
  EXPECT_EQ(stored, std::vector<std::string>{"255,0,0"});
  EXPECT_EQ(Query(DataRoot() + "\\settei.db", "SELECT value FROM koumokutb WHERE koumoku = 'yousen_buckcr'"),
            std::vector<std::string>{"255,255,0"});

  // Every period's chart draws its ground in the colour: the period tabs at the window's top right.
  const POINT tabs[4] = {At(main, 711, 57), At(main, 761, 57), At(main, 811, 57), At(main, 861, 57)};
  for (int period = 0; period < 4; ++period) {
    PersonClick(tabs[period]);
    PumpMessages(800);
    HWND canvas = chart_pixels::DailyCanvas(main);
    ASSERT_NE(canvas, nullptr) << "period " << period;
    EXPECT_GT(ShareOf(canvas, kRed), 0.5) << "period " << period;
  }
  SaveScreenShotIfAsked("program_colour_saved");
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramColorsInput_test
