// Range sliders without the real mouse: the drag and placement arithmetic, the handle's place
// in both orientations, a placement that tells nobody, the plus and minus commands that change
// nothing, the repeating button driven by a held button in the key table, and the drawing of
// groove, handle, button and band read back by pixels.
#include "base/VoCompat.h"
#include "frame/VoRangeSlider.h"
#include "DibDC.h"
#include "HeldKeys.h"
#include "NestedLoopTestSupport.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TabTestSupport.h"
#include <gtest/gtest.h>
#include <ostream>

namespace VoRangeSlider_test {

namespace {
using tabtest::ChildRect;
using tabtest::RectText;
// Given as the caption to every control built here.
char kEmpty[] = "";
// The id Show gives each slider; the parent's WM_COMMAND reports from a slider would carry it.
const int kSliderId = 71;
// DrawnImage paints this first, so a pixel that still shows it was left undrawn, as checked for
// the handle's rounded corner and the button's row beside its line.
const COLORREF kPaper = RGB(10, 20, 30);

// Reads the registered class of a window; a name longer than the 64-character buffer is cut short
// and then fails the compare.
void ClassIs(const char* expected, HWND hwnd) {
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  EXPECT_STREQ(expected, name);
}

// travel is how far the pointer moved from where it grasped the handle, limit the groove's movable
// length, and offset the handle position VoRangeSliderDragOffset must give.
struct DragCase {
  const char* id;
  int travel, limit, offset;
};
inline void PrintTo(const DragCase& c, std::ostream* os) { *os << c.id; }

// The offset is travel clamped to 0..limit, except that 1 pixel still counts as the start: 1 gives
// 0 but 2 gives 2, -40 gives 0 and 260 with a limit of 200 gives 200. A limit of 0, or -3 for a
// control shorter than its handle, always gives 0.
const DragCase kDragCases[] = {
    {"left_of_start", -40, 200, 0}, {"at_start", 0, 200, 0},   {"one_pixel_is_start", 1, 200, 0},
    {"two_pixels", 2, 200, 2},      {"middle", 117, 200, 117}, {"at_end", 200, 200, 200},
    {"past_end", 260, 200, 200},    {"no_room", 5, 0, 0},      {"shorter_than_handle", 5, -3, 0},
};

// fraction is the placement asked for, movable the groove's movable length, offset the expected
// handle position.
struct PlaceCase {
  const char* id;
  float fraction;
  int movable, offset;
};
inline void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.id; }

// The offset is fraction times movable, cut toward zero and kept inside the groove: 0.333 of 200
// is 66.6, giving 66; 1.5 gives 200, -0.25 gives 0, and no room gives 0.
const PlaceCase kPlaceCases[] = {
    {"half", 0.5f, 200, 100}, {"third_truncates", 0.333f, 200, 66}, {"whole", 1.0f, 200, 200},
    {"zero", 0.0f, 200, 0},   {"beyond_end", 1.5f, 200, 200},       {"below_start", -0.25f, 200, 0},
    {"no_room", 0.5f, 0, 0},
};
}  // namespace

class VoRangeSliderDrag : public testing::TestWithParam<DragCase> {};
// Pure arithmetic: no window is made.
TEST_P(VoRangeSliderDrag, OffsetStaysOnTheGrooveAndOnePixelCountsAsTheStart) {
  const DragCase& c = GetParam();
  EXPECT_EQ(c.offset, VoRangeSliderDragOffset(c.travel, c.limit));
}
INSTANTIATE_TEST_SUITE_P(Cases, VoRangeSliderDrag, testing::ValuesIn(kDragCases),
                         [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.id); });

class VoRangeSliderPlace : public testing::TestWithParam<PlaceCase> {};
TEST_P(VoRangeSliderPlace, FractionTruncatesTowardZeroWithinTheGroove) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(c.offset, VoRangeSliderOffsetAt(c.fraction, c.movable));
}
INSTANTIATE_TEST_SUITE_P(Cases, VoRangeSliderPlace, testing::ValuesIn(kPlaceCases),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.id); });

// The fraction is offset over movable length, so 100 of 200 is 0.5; EXPECT_EQ on floats demands
// the ends come out exactly 0 and 1.
TEST(VoRangeSliderFraction, EndsAreExactAndNoRoomGivesZero) {
  EXPECT_EQ(0.0f, VoRangeSliderFraction(0, 200));
  EXPECT_EQ(1.0f, VoRangeSliderFraction(200, 200));
  EXPECT_EQ(0.5f, VoRangeSliderFraction(100, 200));
  // A control no longer than its handle: no division by zero, no NaN for the parent.
  EXPECT_EQ(0.0f, VoRangeSliderFraction(0, 0));
  // A negative length, from a control shorter than its handle, also gives zero.
  EXPECT_EQ(0.0f, VoRangeSliderFraction(3, -2));
}

// A 208-pixel control with an 8-pixel handle leaves 200 pixels of travel, so 0.5 puts the handle's
// left at 100 and 1.0 at 200.
TEST(VoHorizonRSControl, HandleRunsAlongXAndAPlacementTellsNobody) {
  RecordingWindow parent(40, 40, 300, 100);
  VoHorizonRSControl slider(kEmpty, 10, 20, 208, 20);
  slider.Show(parent.hwnd(), kSliderId);
  ASSERT_NE(nullptr, slider.GetHWND());
  ClassIs("vohorizonrscontrol", slider.GetHWND());
  HWND handle = slider.GetSrider()->GetHWND();
  ASSERT_NE(nullptr, handle);
  ClassIs("vorangesrider", handle);
  EXPECT_EQ(kVoRangeHorizonHandleId, GetDlgCtrlID(handle));
  // RectText writes left,top,widthxheight relative to the parent.
  EXPECT_EQ("0,0,8x20", RectText(ChildRect(handle)));
  EXPECT_EQ(200, slider.GetMovableLength());
  EXPECT_EQ(0.0f, slider.GetSlidWariai());

  // Cleared so the count below sees only what the placements sent.
  parent.Clear();
  slider.SetSridPosision(0.5f);
  EXPECT_EQ("100,0,8x20", RectText(ChildRect(handle)));
  EXPECT_EQ(0.5f, slider.GetSlidWariai());
  slider.SetSridPosision(1.0f);
  EXPECT_EQ("200,0,8x20", RectText(ChildRect(handle)));
  // Placing from code sends no WM_COMMAND to the parent.
  EXPECT_EQ(0, parent.Count(WM_COMMAND)) << parent.Dump();

  // A taller control: the handle takes the new client height and keeps its place.
  slider.Move(10, 20, 208, 30, 1);
  // Height follows the 30-pixel client; the left stays at 200 because the fraction is still 1.
  EXPECT_EQ("200,0,8x30", RectText(ChildRect(handle)));
  DestroyWindow(slider.GetHWND());
}

// A 108-pixel-high control with an 8-pixel handle leaves 100 pixels, so 0.25 puts the handle's top
// at 25; the handle spans the full 16-pixel width.
TEST(VoVerticalRSControl, HandleRunsAlongYAcrossTheWholeWidth) {
  RecordingWindow parent(40, 40, 100, 300);
  VoVerticalRSControl slider(kEmpty, 20, 10, 16, 108);
  slider.Show(parent.hwnd(), kSliderId);
  ClassIs("voverticalrscontrol", slider.GetHWND());
  HWND handle = slider.GetSrider()->GetHWND();
  EXPECT_EQ(kVoRangeVerticalHandleId, GetDlgCtrlID(handle));
  EXPECT_EQ("0,0,16x8", RectText(ChildRect(handle)));
  EXPECT_EQ(100, slider.GetMovableLength());
  slider.SetSridPosision(0.25f);
  EXPECT_EQ("0,25,16x8", RectText(ChildRect(handle)));
  EXPECT_EQ(0, parent.Count(WM_COMMAND));
  DestroyWindow(slider.GetHWND());
}

// The fraction set before the window exists is applied at Show: 0.5 of (108 - 8) = 50.
TEST(VoHorizonRSControl, PlacedBeforeShowTheHandleAppearsThere) {
  RecordingWindow parent(40, 40, 300, 100);
  VoHorizonRSControl slider(kEmpty, 0, 0, 108, 20);
  slider.SetSridPosision(0.5f);
  slider.Show(parent.hwnd(), kSliderId);
  EXPECT_EQ("50,0,8x20", RectText(ChildRect(slider.GetSrider()->GetHWND())));
  EXPECT_EQ(0.5f, slider.GetSlidWariai());
  DestroyWindow(slider.GetHWND());
}

// OnCommand answers 1 for plus, minus and an unknown id alike, leaving the handle at 100 and
// sending nothing on.
TEST(VoRangeSliderControl, PlusMinusAndStrangeCommandsChangeNothingAndTellNobody) {
  RecordingWindow parent(40, 40, 300, 100);
  VoHorizonRSControl slider(kEmpty, 0, 0, 208, 20);
  slider.Show(parent.hwnd(), kSliderId);
  slider.SetSridPosision(0.5f);
  parent.Clear();
  for (int command : {kVoRangePlusId, kVoRangeMinusId, 1234}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(1, slider.OnCommand(slider.GetHWND(), command, 0));
  }
  EXPECT_EQ(0.5f, slider.GetSlidWariai());
  EXPECT_EQ("100,0,8x20", RectText(ChildRect(slider.GetSrider()->GetHWND())));
  EXPECT_EQ(0, parent.Count(WM_COMMAND));
  DestroyWindow(slider.GetHWND());
}

// Press reports at once with the button's own handle in lParam and captures the mouse; each repeat
// tick while the button is held reports again and shortens the period by 10.
TEST(VoRangeSliderButton, ReportsAtOnceRepeatsSoonerWhileHeldAndStartsOverAfterRelease) {
  RecordingWindow parent(40, 40, 200, 100);
  VoRangeSliderButton plus(kEmpty, 10, 10, 20, 20);
  plus.Show(parent.hwnd(), kVoRangePlusId);
  ClassIs("vorangesliderbuttoncontrol", plus.GetHWND());
  // Makes the key table show the left button down, which the timer handler checks; Release clears
  // it.
  HeldLeftButton held;
  SendMessageA(plus.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ASSERT_EQ(1, parent.CountCommands(kVoRangePlusId));
  EXPECT_EQ((LPARAM)plus.GetHWND(), parent.FindCommand(kVoRangePlusId)->lParam);
  EXPECT_EQ(plus.GetHWND(), GetCapture());
  // From 150 the period drops by 10 a tick to 10 after 14 ticks, then stays at 10 on the 15th.
  const int expectedPeriods[] = {140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 10};
  for (int period : expectedPeriods) {
    SendMessageA(plus.GetHWND(), WM_TIMER, VoRangeSliderButton::kRepeatTimer, 0);
    EXPECT_EQ(period, plus.GetTime());
  }
  // One report for the press plus one per tick.
  EXPECT_EQ(1 + 15, parent.CountCommands(kVoRangePlusId));
  held.Release();
  // With the button no longer held, a tick reports nothing and puts the period back to 150.
  SendMessageA(plus.GetHWND(), WM_TIMER, VoRangeSliderButton::kRepeatTimer, 0);
  EXPECT_EQ(1 + 15, parent.CountCommands(kVoRangePlusId));
  EXPECT_EQ(150, plus.GetTime());
  // Button-up releases the capture taken on press.
  SendMessageA(plus.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(nullptr, GetCapture());
  DestroyWindow(plus.GetHWND());
}

namespace {
// A slider's groove on paper; the groove knows its direction by its handle's id, which Show gives.
template <class Slider>
PixelImage GrooveImage(int width, int height) {
  RecordingWindow parent(40, 40, 100, 100);
  Slider slider(kEmpty, 0, 0, width, height);
  slider.Show(parent.hwnd(), kSliderId);
  // The control is drawn over kPaper before its parent and window go away.
  PixelImage image = DrawnImage(slider, width, height, kPaper);
  DestroyWindow(slider.GetHWND());
  return image;
}
}  // namespace

// Across a 20-pixel control the groove's outline sits on rows 5 and 14 with fill between, leaving
// bands 0 to 4 and 15 to 19 untouched.
TEST(VoRangeSliderControl, GrooveIsInsetFivePixelsAcrossItsDirection) {
  const COLORREF outline = RGB(178, 178, 178), fill = RGB(199, 199, 199);
  for (bool alongX : {true, false}) {
    SCOPED_TRACE(alongX ? "horizontal" : "vertical");
    PixelImage image = alongX ? GrooveImage<VoHorizonRSControl>(60, 20) : GrooveImage<VoVerticalRSControl>(20, 60);
    // Points and bands in the groove's own terms: along its 60 pixels, then across its 20.
    auto at = [&](int along, int across) { return alongX ? image.At(along, across) : image.At(across, along); };
    auto band = [&](int from, int to) { return alongX ? RECT{0, from, 60, to} : RECT{from, 0, to, 60}; };
    EXPECT_EQ(0, image.Count(outline, band(0, 5)));
    EXPECT_EQ(0, image.Count(outline, band(15, 20)));
    EXPECT_TRUE(SameColour(outline, at(30, 5)));
    EXPECT_TRUE(SameColour(outline, at(30, 14)));
    EXPECT_TRUE(SameColour(fill, at(30, 10)));
  }
}

// Outline at the edge, light fill inside, and the same colours selected or not and hovered or not.
TEST(VoRangeSlider, HandleIsARoundedBoxInItsOwnColoursWhateverItsState) {
  VoRangeSlider handle(kEmpty, 0, 0, 8, 20);
  for (int selected : {0, 1}) {
    SCOPED_TRACE(selected);
    handle.isSelect(selected);
    handle.isMouseOver(selected);
    PixelImage image = DrawnImage(handle, 8, 20, kPaper);
    EXPECT_TRUE(SameColour(RGB(178, 178, 178), image.At(0, 10)));
    EXPECT_TRUE(SameColour(RGB(238, 238, 238), image.At(4, 10)));
    // Rounded: the corner pixel keeps what was there.
    EXPECT_TRUE(SameColour(kPaper, image.At(0, 0)));
  }
}

// Both buttons are drawn in one colour; the minus id gives only the across line, the plus id adds
// the upright one.
TEST(VoRangeSliderButton, MinusIsOneLineAndPlusAddsTheUprightOne) {
  RecordingWindow parent(40, 40, 100, 60);
  const COLORREF line = RGB(177, 177, 177);
  for (int id : {kVoRangeMinusId, kVoRangePlusId}) {
    SCOPED_TRACE(id);
    VoRangeSliderButton button(kEmpty, 0, 0, 21, 21);
    button.Show(parent.hwnd(), id);
    PixelImage image = DrawnImage(button, 21, 21, kPaper);
    // The across line from x = 6 to 14 on row 10 (LineTo leaves out its end point).
    EXPECT_EQ(9, image.Count(line, RECT{0, 10, 21, 11}));
    EXPECT_TRUE(SameColour(kPaper, image.At(5, 10)));
    // Minus one for the pixel the two lines share on row 10; the upright line adds 8 more for
    // plus, none for minus.
    int upright = image.Count(line, RECT{10, 0, 11, 21}) - 1;
    EXPECT_EQ(id == kVoRangePlusId ? 8 : 0, upright);
    DestroyWindow(button.GetHWND());
  }
}

// The band leaves a 6-pixel strip free on the side its id chooses, its edge colour starting at 6,
// with the lighter fill in the middle.
TEST(VoRange, BandInsetSixAcrossItsDirectionByItsId) {
  RecordingWindow parent(40, 40, 100, 100);
  struct {
    int id;
    RECT outside;
    POINT edge;
  } cases[] = {{kVoRangeHorizonBandId, RECT{0, 0, 40, 6}, POINT{20, 6}}, {77, RECT{0, 0, 6, 40}, POINT{6, 20}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    VoRange band(kEmpty, 0, 0, 40, 40);
    band.Show(parent.hwnd(), c.id);
    ClassIs("vorange", band.GetHWND());
    PixelImage image = DrawnImage(band, 40, 40, kPaper);
    EXPECT_EQ(0, image.Count(RGB(211, 211, 211), c.outside));
    EXPECT_TRUE(SameColour(RGB(211, 211, 211), image.At(c.edge.x, c.edge.y)));
    EXPECT_TRUE(SameColour(RGB(244, 244, 244), image.At(20, 20)));
    DestroyWindow(band.GetHWND());
  }
}

// ---- the hover loop every piece takes from VoStateControl ----

namespace {
// make builds the piece on the heap so the destroy callback can delete it; showId picks its
// layout.
struct LoopCase {
  const char* id;
  VoStateControl* (*make)();
  int showId;
};
inline void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.id; }
VoStateControl* NewHandle() { return new VoRangeSlider(kEmpty, 10, 10, 8, 20); }
VoStateControl* NewButton() { return new VoRangeSliderButton(kEmpty, 10, 10, 20, 20); }
VoStateControl* NewBand() { return new VoRange(kEmpty, 10, 10, 60, 20); }
}  // namespace

class VoRangeSliderLoop : public testing::TestWithParam<LoopCase> {};

// The shared hover loop must keep a quit request posted while it runs and end once the piece's
// window is destroyed.
TEST_P(VoRangeSliderLoop, HoverLoopKeepsAQuitRequestAndEndsWhenThePieceIsDestroyed) {
  RecordingWindow parent(40, 40, 300, 100);
  VoStateControl* piece = GetParam().make();
  piece->Show(parent.hwnd(), GetParam().showId);
  looptest::ExpectQuitKept(piece->GetHWND());
  looptest::ExpectLoopEndsWhenDestroyed(piece->GetHWND(), [&] {
    DestroyWindow(piece->GetHWND());
    // Deleted inside the callback so the loop ends with the object gone as well as its window.
    delete piece;
    piece = nullptr;
  });
  // Null only if the destroy callback actually ran.
  EXPECT_EQ(nullptr, piece);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoRangeSliderLoop,
                         testing::Values(LoopCase{"handle", NewHandle, kVoRangeHorizonHandleId},
                                         LoopCase{"plus", NewButton, kVoRangePlusId},
                                         LoopCase{"band", NewBand, kVoRangeHorizonBandId}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.id); });

}  // namespace VoRangeSlider_test
