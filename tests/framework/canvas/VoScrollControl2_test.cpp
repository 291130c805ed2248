// Bitmap scroll bars driven by messages: limits of the plain and table bars, the commands they
// accept (an arrow's own command is one step, a table bar always steps by one), the hold
// timers started at the ends, the thumb's place, track clicks, and the arrows and thumb drawn
// into the back bitmap.
#include "base/VoCompat.h"
#include "canvas/VoScrollControl2.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace VoScrollControl2_test {

namespace {
// Every bar built here gets this shared empty caption.
char kEmpty[] = "";
const int kBarId = vo_cmd::kVerticalBar;

enum Kind { kPlainV, kPlainH, kTableV, kTableH };

// Standing bars are 17 wide and 200 tall and lying bars 200 wide and 17 tall, so the layout tests
// can read the same numbers along either axis. Any kind past the three named ones gets the table
// column bar.
std::unique_ptr<VoScrollControl2> MakeBar(Kind kind) {
  switch (kind) {
    case kPlainV:
      return std::unique_ptr<VoScrollControl2>(new VoVerticalScroll2(kEmpty, 0, 0, 17, 200));
    case kPlainH:
      return std::unique_ptr<VoScrollControl2>(new VoHorizonScroll2(kEmpty, 0, 0, 200, 17));
    case kTableV:
      return std::unique_ptr<VoScrollControl2>(new VoTableVerticalScroll(kEmpty, 0, 0, 17, 200));
    default:
      return std::unique_ptr<VoScrollControl2>(new VoTableHorizonScroll(kEmpty, 0, 0, 200, 17));
  }
}

// A bar of the kind shown in parent, with the maximum.
std::unique_ptr<VoScrollControl2> ShownBar(Kind kind, HWND parent, int maximum) {
  // Show comes before SetMaxRimit, the same order the command test uses.
  std::unique_ptr<VoScrollControl2> bar = MakeBar(kind);
  bar->Show(parent, kBarId);
  bar->SetMaxRimit(maximum);
  return bar;
}

// Returns the lParam of the last WM_COMMAND with the bar's id that reached the parent, or 0 when
// there was none. The command tests compare it with the new position.
int LastReport(const RecordingWindow& parent) {
  int last = 0;
  for (const RecordedMessage& m : parent.messages()) {
    if (m.msg == WM_COMMAND && LOWORD(m.wParam) == kBarId) last = (int)m.lParam;
  }
  return last;
}
}  // namespace

// One limits case: the bar kind, its starting maximum, the maximum then set, and the maximum and
// position expected after that.
struct StartCase {
  const char* id;
  Kind kind;
  int maximum;
  int setMax;  // then SetMaxRimit(setMax)
  int expectMax, expectPosition;
};
inline void PrintTo(const StartCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControl2Limits : public testing::TestWithParam<StartCase> {};

TEST_P(VoScrollControl2Limits, StartValuesAndMaximum) {
  const StartCase& c = GetParam();
  std::unique_ptr<VoScrollControl2> bar = MakeBar(c.kind);
  EXPECT_EQ(bar->GetMinRimit(), 1);
  EXPECT_EQ(bar->GetSriderPosition(), 1);
  EXPECT_EQ(bar->GetMaxRimit(), c.maximum);
  // The position is first put at the starting maximum, so a new maximum shows whether the position
  // follows it. Table rows going from 256 to 100 give maximum 100 and position 100, while table
  // columns going from 79 to 1000 are cut to 702 and keep position 79.
  bar->SetSriderPosition(c.maximum);
  bar->SetMaxRimit(c.setMax);
  EXPECT_EQ(bar->GetMaxRimit(), c.expectMax);
  EXPECT_EQ(bar->GetSriderPosition(), c.expectPosition);
}

// Plain bars take any maximum from 1 up, and 0 is raised to 1. Table bars start at 256 rows or 79
// columns and cut a larger maximum to 1048576 rows or 702 columns.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollControl2Limits,
                         testing::Values(StartCase{"plain_zero_gives_one", kPlainV, 1, 0, 1, 1},
                                         StartCase{"plain_huge_allowed", kPlainH, 1, 2000000000, 2000000000, 1},
                                         StartCase{"table_rows_start_256", kTableV, 256, -5, 1, 1},
                                         StartCase{"table_rows_cut_to_limit", kTableV, 256, 2000000, 1048576, 256},
                                         StartCase{"table_rows_smaller_pulls_position", kTableV, 256, 100, 100, 100},
                                         StartCase{"table_columns_start_79", kTableH, 79, 0, 1, 1},
                                         StartCase{"table_columns_cut_to_limit", kTableH, 79, 1000, 702, 79}),
                         [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.id); });

// After maximum 5000, position 4000 and move power 3, InitControl brings the table row bar back to
// maximum 256 and position 1, and one AddSriderCount then moves it by one.
TEST(VoScrollControl2Limits, TableInitControlResets) {
  VoTableVerticalScroll bar(kEmpty, 0, 0, 17, 200);
  bar.SetMaxRimit(5000);
  bar.SetSriderPosition(4000);
  bar.SetSridMovePower(3);
  bar.InitControl();
  EXPECT_EQ(bar.GetMaxRimit(), 256);
  EXPECT_EQ(bar.GetSriderPosition(), 1);
  bar.AddSriderCount();
  EXPECT_EQ(bar.GetSriderPosition(), 2);
}

// One command sent to a shown bar, with the reports, position and hold timer expected after it.
struct CommandCase {
  const char* id;
  Kind kind;
  int maximum, start;
  int command;
  int amount;  // -1: the bar's own arrow element as lParam
  int reports;
  int position;
  int timerStarted;  // 0, 2 or 3
};
inline void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControl2Command : public testing::TestWithParam<CommandCase> {};

TEST_P(VoScrollControl2Command, MovesReportsAndHolds) {
  const CommandCase& c = GetParam();
  RecordingWindow parent(40, 40, 260, 260);
  std::unique_ptr<VoScrollControl2> bar = MakeBar(c.kind);
  bar->Show(parent.hwnd(), kBarId);
  bar->SetMaxRimit(c.maximum);
  bar->SetSriderPosition(c.start);
  // A negative amount sends the bar's large arrow element itself as lParam, which counts as one
  // step: arrow_element_is_one_step goes from 1 to 2.
  LPARAM lParam = c.amount < 0 ? (LPARAM)bar->GetLargeBt() : c.amount;
  SendMessageA(bar->GetHWND(), WM_COMMAND, c.command, lParam);
  EXPECT_EQ(parent.CountCommands(kBarId), c.reports) << parent.Dump();
  EXPECT_EQ(bar->GetSriderPosition(), c.position);
  // Each report carries the new position as lParam; it is checked only when a report was expected.
  if (c.reports) EXPECT_EQ(LastReport(parent), c.position);
  // KillTimer succeeds only for a running timer.
  EXPECT_EQ(KillTimer(bar->GetHWND(), 2) != 0, c.timerStarted == 2);
  EXPECT_EQ(KillTimer(bar->GetHWND(), 3) != 0, c.timerStarted == 3);
  DestroyWindow(bar->GetHWND());
}

// Traced from the cases: with 32781 a plain bar at 1 and amount 5 reaches 6, and with 32779 a bar
// of 20 at 18 and amount 7 stops at 20. At position 20, 32781 moves nothing, reports nothing and
// starts timer 2. A table bar ignores amount 50 and steps from 1 to 2. A step that lands on 256 or
// on 1 both reports and starts timer 2 or 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoScrollControl2Command,
    testing::Values(CommandCase{"amount_moves_plain_bar", kPlainV, 20, 1, 32781, 5, 1, 6, 0},
                    CommandCase{"arrow_element_is_one_step", kPlainV, 20, 1, 32781, -1, 1, 2, 0},
                    CommandCase{"amount_clamped", kPlainH, 20, 18, 32779, 7, 1, 20, 0},
                    CommandCase{"decrease_by_amount", kPlainH, 20, 10, 32778, 4, 1, 6, 0},
                    CommandCase{"at_maximum_starts_grow_timer", kPlainV, 20, 20, 32781, 0, 0, 20, 2},
                    CommandCase{"at_minimum_starts_start_timer", kPlainV, 20, 1, 32780, 0, 0, 1, 3},
                    CommandCase{"table_ignores_amount", kTableV, 256, 1, 32781, 50, 1, 2, 0},
                    CommandCase{"table_step_onto_maximum_holds", kTableV, 256, 255, 32781, 0, 1, 256, 2},
                    CommandCase{"table_step_onto_minimum_holds", kTableH, 79, 2, 32778, 9, 1, 1, 3}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.id); });

// Timer 2 at the maximum and timer 3 at the minimum, sent with no mouse button down, leave the
// maximum at 5 and send no command.
TEST(VoScrollControl2Timers, HoldTimersDoNothingWithoutTheButton) {
  RecordingWindow parent(40, 40, 260, 260);
  VoVerticalScroll2 bar(kEmpty, 0, 0, 17, 200);
  bar.Show(parent.hwnd(), kBarId);
  bar.SetMaxRimit(5);
  bar.SetSriderPosition(5);
  // Before each timer message the position is put on the end where a command would start that
  // timer.
  SendMessageA(bar.GetHWND(), WM_TIMER, 2, 0);
  bar.SetSriderPosition(1);
  SendMessageA(bar.GetHWND(), WM_TIMER, 3, 0);
  EXPECT_EQ(bar.GetMaxRimit(), 5);
  EXPECT_EQ(parent.Count(WM_COMMAND), 0);
  DestroyWindow(bar.GetHWND());
}

struct PlaceCase {
  const char* id;
  int maximum, position;
  int thumbTop, thumbHeight;
};
inline void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControl2Place : public testing::TestWithParam<PlaceCase> {};

// A 200-pixel bar: arrows at 0 and 183, track 166. The lying bar places the same numbers
// along x.
TEST_P(VoScrollControl2Place, ThumbAfterLayout) {
  const PlaceCase& c = GetParam();
  for (Kind kind : {kPlainV, kPlainH}) {
    bool vertical = kind == kPlainV;
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    RecordingWindow parent(40, 40, 260, 260);
    std::unique_ptr<VoScrollControl2> bar = ShownBar(kind, parent.hwnd(), c.maximum);
    bar->SetSriderPosition(c.position);
    // The layout is read after WM_SIZE; the expected numbers are those of the bar's 17 by 200
    // rectangle, even though lParam carries no size.
    SendMessageA(bar->GetHWND(), WM_SIZE, 0, 0);
    VoPanelScrollSliderElement* thumb = bar->GetVoPanelScrollSliderElement();
    // Across the bar the thumb is inset one pixel on each side: left 1 and width 15 in a 17-pixel
    // bar.
    EXPECT_EQ(vertical ? thumb->GetLeft() : thumb->GetTop(), 1);
    EXPECT_EQ(vertical ? thumb->GetWidth() : thumb->GetHeight(), 15);
    // From the cases: at maximum 100 the thumb is 67 = 166 - 99 pixels long and leaves 99 free
    // pixels, one per step. Position 50 then starts at 17 + 49 = 66, and position 100 starts at
    // 116, ending at 183 where the large arrow begins.
    EXPECT_EQ(vertical ? thumb->GetTop() : thumb->GetLeft(), c.thumbTop);
    EXPECT_EQ(vertical ? thumb->GetHeight() : thumb->GetWidth(), c.thumbHeight);
    EXPECT_EQ(vertical ? bar->GetLargeBt()->GetTop() : bar->GetLargeBt()->GetLeft(), 183);
    EXPECT_EQ(vertical ? bar->GetLargeBt()->GetLeft() : bar->GetLargeBt()->GetTop(), 0);
    DestroyWindow(bar->GetHWND());
  }
}

// With maximum 1 the thumb fills the whole track from 17. At maximum 500 it is 50 pixels long and
// the last position puts it at 133, so 133 + 50 again ends at 183.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollControl2Place,
                         testing::Values(PlaceCase{"single_unit_fills_track", 1, 1, 17, 166},
                                         PlaceCase{"middle_of_100", 100, 50, 66, 67},
                                         PlaceCase{"last_of_100", 100, 100, 116, 67},
                                         PlaceCase{"floor_never_passes_bottom_arrow", 500, 500, 133, 50}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.id); });

struct TrackCase {
  const char* id;
  int maximum;
  POINT click;
  int position;
};
inline void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControl2Track : public testing::TestWithParam<TrackCase> {};

// The lying bar takes the same click along x; unlike the first generation's, it moves its
// thumb all the way to the click.
TEST_P(VoScrollControl2Track, ClickOffTheElementsGivesPosition) {
  const TrackCase& c = GetParam();
  for (Kind kind : {kPlainV, kPlainH}) {
    bool vertical = kind == kPlainV;
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    RecordingWindow parent(40, 40, 260, 260);
    std::unique_ptr<VoScrollControl2> bar = ShownBar(kind, parent.hwnd(), c.maximum);
    SendMessageA(bar->GetHWND(), WM_SIZE, 0, 0);
    // The case's point is given for the standing bar. For the lying bar x and y are swapped, so
    // the click falls at the same distance along the bar.
    LPARAM at = vertical ? MAKELPARAM(c.click.x, c.click.y) : MAKELPARAM(c.click.y, c.click.x);
    // Down then up at the same point must give exactly one report with the new position and leave
    // no mouse capture behind.
    SendMessageA(bar->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(bar->GetHWND(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(bar->GetSriderPosition(), c.position);
    EXPECT_EQ(parent.CountCommands(kBarId), 1);
    EXPECT_EQ(LastReport(parent), c.position);
    EXPECT_NE(GetCapture(), bar->GetHWND());
    DestroyWindow(bar->GetHWND());
  }
}

// At maximum 100 the thumb starts at 17 and spans 67 pixels, so y 150 lies below it on the track.
// At maximum 1 the thumb covers the whole track, but x 0 is left of its one-pixel inset, so the
// click still misses every element and gives position 1.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollControl2Track,
                         testing::Values(TrackCase{"below_thumb", 100, {8, 150}, 66},
                                         TrackCase{"full_thumb_gives_minimum", 1, {0, 120}, 1}),
                         [](const testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.id); });

TEST(VoScrollControl2Draw, ArrowsAndThumbInTheBackBitmap) {
  RecordingWindow parent(40, 40, 100, 260);
  VoVerticalScroll2 bar(kEmpty, 0, 0, 17, 200);
  bar.Show(parent.hwnd(), kBarId);
  bar.SetMaxRimit(100);
  SendMessageA(bar.GetHWND(), WM_SIZE, 0, 0);
  // Reads the bar's memory DC, the back bitmap its elements are drawn into, over the bar's full 17
  // by 200.
  PixelImage img = ReadDC(bar.GetMemHDC(), RECT{0, 0, 17, 200});
  const COLORREF arrow = RGB(178, 178, 178), back = RGB(224, 224, 224), thumb = RGB(255, 255, 255);
  // Up chevron: the point (8, 3) and the notch (8, 6); down chevron at 183: (8, 13) and (8, 10).
  EXPECT_TRUE(SameColour(arrow, img.At(8, 4)));
  // (8, 8) lies beyond the up chevron's notch at (8, 6), so it shows the background.
  EXPECT_TRUE(SameColour(back, img.At(8, 8)));
  // (3, 9) falls on the up chevron's left arm.
  EXPECT_TRUE(SameColour(arrow, img.At(3, 9)));
  // Row 183 + 12 lies between the down chevron's notch at 10 and its point at 13, so it is on the
  // arrow; row 183 + 8 is before the notch and shows the background.
  EXPECT_TRUE(SameColour(arrow, img.At(8, 183 + 12)));
  EXPECT_TRUE(SameColour(back, img.At(8, 183 + 8)));
  EXPECT_TRUE(SameColour(back, img.At(0, 0)));
  // The thumb from 17 to 84: white inside a light grey frame.
  EXPECT_TRUE(SameColour(thumb, img.At(8, 50)));
  EXPECT_TRUE(SameColour(back, img.At(1, 50)));
  EXPECT_TRUE(SameColour(back, img.At(8, 120)));
  DestroyWindow(bar.GetHWND());
}

TEST(VoScrollControl2Draw, ElementsShowWithTheirClassNames) {
  RecordingWindow parent(40, 40, 100, 260);
  VoHorizonScroll2 bar(kEmpty, 0, 0, 200, 17);
  bar.Show(parent.hwnd(), kBarId);
  // Each element reports its own class name, yet the elements share the bar's window: the small
  // arrow's HWND is the bar's own.
  EXPECT_STREQ(bar.GetSmallBt()->GetMyClassName(), "VoPanelScrollButtonElement");
  EXPECT_STREQ(bar.GetVoPanelScrollSliderElement()->GetMyClassName(), "VoPanelScrollSliderElement");
  // The LOWORDs of the menu handles are the elements' ids: scroll-left and scroll-right for the
  // arrows, 32782 for the thumb.
  EXPECT_EQ(LOWORD((UINT_PTR)bar.GetSmallBt()->GetHMenu()), vo_cmd::kScrollLeft);
  EXPECT_EQ(LOWORD((UINT_PTR)bar.GetLargeBt()->GetHMenu()), vo_cmd::kScrollRight);
  EXPECT_EQ(LOWORD((UINT_PTR)bar.GetVoPanelScrollSliderElement()->GetHMenu()), 32782);
  EXPECT_EQ(bar.GetSmallBt()->GetHWND(), bar.GetHWND());
  // Three entries, as many as the arrows and thumb checked above.
  EXPECT_EQ(bar.GetMouseCheckList()->GetCount(), 3);
  char cls[64] = {0};
  // The bar's window class carries the bar's class name.
  GetClassNameA(bar.GetHWND(), cls, sizeof(cls));
  EXPECT_STREQ(cls, "VoHorizonScroll2");
  DestroyWindow(bar.GetHWND());
}

TEST(VoPanelScrollElements, ArrowDrawnThroughTheHostOffsets) {
  DibDC canvas(60, 60, RGB(255, 255, 255));
  HDC dc = canvas.dc();
  int offsetX = 10, offsetY = 20;
  VoPanelScrollButtonElement e;
  // The element sits at (30, 40) and the host offsets 10 and 20 are subtracted, so it is drawn at
  // (20, 20) and (38, 48) stays white.
  e.Move(30, 40, 17, 17, 0);
  // The scroll-right command picks the right-pointing chevron.
  e.SetPoint(vo_cmd::kScrollRight);
  e.SetDrawLeft(&offsetX);
  e.SetDrawTop(&offsetY);
  e.Draw(dc);
  PixelImage img = canvas.Image();
  // Drawn at (20, 20): the right chevron's tip column 13 and the notch at 8.
  EXPECT_TRUE(SameColour(RGB(178, 178, 178), img.At(20 + 13, 20 + 8)));
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(20 + 8, 20 + 8)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), img.At(30 + 8, 40 + 8)));
  // With the mouse over it, the arrow turns darker (138 against 178) and its background lighter
  // (244 against 224).
  e.isMouseOver(1);
  e.Draw(dc);
  img = canvas.Image();
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), img.At(20 + 13, 20 + 8)));
  EXPECT_TRUE(SameColour(RGB(244, 244, 244), img.At(20 + 8, 20 + 8)));
}

}  // namespace VoScrollControl2_test
