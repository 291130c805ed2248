// The colour page of the running chart program under the real pointer, the whole road a person
// takes: the background row's "色" button opens the palette, a click on a swatch colours the
// row, the page's save stores the colour in the settings and the four charts draw their
// background in it.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"
#include "workspace/ChartCommands.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ChartProgramColourInput_test {

using namespace chart_rig;
using program_rig::ClickAt;
using program_rig::WindowsOf;

namespace {

// The palette's swatch of row 6, column 4.
const COLORREF kSwatch = RGB(146, 208, 80);

HWND FirstVisible(HWND parent, DWORD pid, const char* cls) {
  for (HWND w : WindowsOf(pid, cls, parent)) {
    if (IsWindowVisible(w)) return w;
  }
  return nullptr;
}

void PersonClick(POINT screen) {
  SetCursorPos(screen.x - 3, screen.y);
  PumpMessages(100);
  ClickAt(screen);
  PumpMessages(150);
}

POINT At(HWND w, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(w, &p);
  return p;
}

// Pixels of the colour in the window's part of the screen.
int CountOnScreen(HWND w, COLORREF colour) {
  RECT r;
  GetWindowRect(w, &r);
  chart_pixels::ScreenShot shot = chart_pixels::Capture(r);
  return (int)std::count(shot.pixels.begin(), shot.pixels.end(), colour);
}

}  // namespace

TEST(ChartProgramColourInput, ASwatchChosenAndSavedColoursTheFourChartsBackground) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown(60000);
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();
  SetForegroundWindow(main);
  PumpMessages(500);
  POINT restore;
  GetCursorPos(&restore);

  HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_COMMAND, chart_cmd::kColour, 0);
  HWND page = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (page = FirstVisible(nullptr, pid, "ColorP")) != nullptr; }, 10000));
  PumpMessages(1500);  // the slide-in
  HWND area = FirstVisible(page, pid, "VoCanpusPanelXArea");
  ASSERT_NE(area, nullptr);
  // The background row's "色" button: 12 by 25 right of the row's swatch, the first row 20
  // under the heading (the page head: back button, title 25 high, heading).
  PersonClick(At(area, 227, 137));
  HWND palette = nullptr;
  const bool opened = PumpUntil([&] { return (palette = FirstVisible(nullptr, pid, "VoColorPopup")) != nullptr; }, 5000);
  SaveScreenShotIfAsked("program_colour_palette");
  ASSERT_TRUE(opened) << "the palette did not open";
  PumpMessages(600);  // its slide
  HWND swatches = FirstVisible(palette, pid, "VoColorPanelArea");
  ASSERT_NE(swatches, nullptr);
  const POINT swatch = At(swatches, 75, 107);
  SetCursorPos(swatch.x - 5, swatch.y - 7);
  PumpMessages(100);
  PersonClick(swatch);
  SetCursorPos(restore.x, restore.y);
  PumpMessages(300);
  SaveScreenShotIfAsked("program_colour_chosen");
  EXPECT_FALSE(IsWindowVisible(palette));
  // The row's swatch on the page shows the colour.
  EXPECT_GT(CountOnScreen(page, kSwatch), 200) << "the row did not take the colour";

  // The page's save, as its button reports it.
  PostMessageA(page, WM_COMMAND, chart_cmd::kPageNext, 0);
  PumpMessages(1500);
  std::vector<HWND> canvases;
  for (HWND w : WindowsOf(pid, "GraphPlotAreaPanel", main)) {
    if (IsWindowVisible(w)) canvases.push_back(w);
  }
  ASSERT_EQ(canvases.size(), 4u);
  SaveScreenShotIfAsked("program_colour_saved");
  for (HWND canvas : canvases) {
    RECT r;
    GetClientRect(canvas, &r);
    EXPECT_GT(CountOnScreen(canvas, kSwatch), r.right * r.bottom / 4) << "a chart's background";
  }
  EXPECT_TRUE(p.Close(main));
  EXPECT_EQ(Query(DataRoot() + "\\settei.db", "SELECT value FROM koumokutb WHERE koumoku = 'grbuckcr'"),
            std::vector<std::string>{"146,208,80"});
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramColourInput_test
