// The colour swatch: its value is the colour text "r,g,b" (read with every channel kept within
// 0..255, not cut to its low byte), a release after a press goes to the form and, with 455 in
// the high word, to the listener, coming over it goes to the listener, and it draws its frame
// in the pen colour of its state around its colour.
#include "base/VoCompat.h"
#include "window/VoPanelColorChoseElement.h"
#include "window/VoControl.h"
#include "window/VoPanelElementList.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelColorChoseElement_test {

namespace {
char kEmpty[] = "";

// A control whose window is a recording window: what a swatch's listener is.
class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

// A form (recording its commands) with a plain child standing for the drawing area.
struct SwatchRig {
  RecordingWindow form{40, 40, 200, 120};
  RecordingWindow listenerWindow{300, 40, 100, 80};
  Listener listener{listenerWindow.hwnd()};
  HWND area =
      CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 120, form.hwnd(), nullptr, nullptr, nullptr);
  VoPanelElementList list;
  VoPanelColorChoseElement* swatch;

  SwatchRig() {
    char name[] = "swatch";
    swatch = list.CreateVoPanelColorChoseElement(name, 10, 10, 30, 20);
    swatch->Show(area, 77);
    swatch->SetListener(&listener);
  }
  ~SwatchRig() { DestroyWindow(area); }
};

struct RgbCase {
  const char* id;
  const char* text;
  COLORREF colour;
  const char* back;  // GetRGBs afterwards
};
inline void PrintTo(const RgbCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelColorChoseRGBs : public testing::TestWithParam<RgbCase> {};

TEST_P(VoPanelColorChoseRGBs, TheTextSetsTheColourAndIsWrittenBackFromIt) {
  const RgbCase& c = GetParam();
  VoPanelColorChoseElement swatch;
  std::string text = c.text;
  swatch.SetRGBs(&text[0]);
  EXPECT_EQ(swatch.GetMyCR(), c.colour);
  EXPECT_STREQ(swatch.GetRGBs(), c.back);
  // The item value is the same text, read the same way.
  VoPanelColorChoseElement other;
  other.SetKoumokuValue(&text[0]);
  EXPECT_EQ(other.GetMyCR(), c.colour);
  EXPECT_STREQ(other.GetKoumokuValue(), c.back);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelColorChoseRGBs,
                         testing::Values(RgbCase{"orange", "255,128,0", RGB(255, 128, 0), "255,128,0"},
                                         // Was red 44, the low byte of 300.
                                         RgbCase{"over_255_is_clamped", "300,0,0", RGB(255, 0, 0), "255,0,0"},
                                         RgbCase{"without_commas_only_blue", "255", RGB(0, 0, 255), "0,0,255"},
                                         RgbCase{"later_fields_are_dropped", "1,2,3,4", RGB(1, 2, 4), "1,2,4"},
                                         RgbCase{"non_digits_read_as_0", "a,7x,b", RGB(0, 7, 0), "0,7,0"},
                                         RgbCase{"empty", "", RGB(0, 0, 0), "0,0,0"}),
                         [](const testing::TestParamInfo<RgbCase>& info) { return std::string(info.param.id); });

TEST(VoPanelColorChoseElement, ThreeNumbersAreClampedAndTheValueIsNotTheCaption) {
  VoPanelElementList list;
  char name[] = "name";
  VoPanelColorChoseElement* swatch = list.CreateVoPanelColorChoseElement(name, 0, 0, 10, 10);
  EXPECT_STREQ(swatch->GetRGBs(), "0,0,0");
  swatch->SetMyCR(256, -3, 17);
  EXPECT_EQ(swatch->GetMyCR(), RGB(255, 0, 17));
  EXPECT_STREQ(swatch->GetKoumokuValue(), "255,0,17");
  // The caption, and with it the update state, is not the colour.
  EXPECT_STREQ(swatch->GetCaption(), "name");
  EXPECT_EQ(swatch->IsUpdate(), 0);
}

TEST(VoPanelColorChoseElement, AReleaseAfterAPressGoesToTheFormAndTheListenerWherever) {
  SwatchRig rig;
  rig.swatch->OnLButtonDown(rig.area, 0, 0);
  EXPECT_EQ(rig.swatch->isSelect(), 1) << "pressed look";
  // The release is reported wherever the cursor is: no cursor is placed here.
  rig.swatch->OnLButtonUp(rig.area, 0, 0);
  PumpMessages(10);
  EXPECT_EQ(rig.swatch->isSelect(), 0);
  ASSERT_EQ(rig.form.CountCommands(77), 1) << rig.form.Dump();
  EXPECT_EQ(rig.form.FindCommand(77)->wParam, (WPARAM)77);
  EXPECT_EQ(rig.form.FindCommand(77)->lParam, (LPARAM)rig.swatch);
  ASSERT_EQ(rig.listenerWindow.CountCommands(77), 1) << rig.listenerWindow.Dump();
  EXPECT_EQ(rig.listenerWindow.FindCommand(77)->wParam, (WPARAM)MAKEWPARAM(77, 455));
  EXPECT_EQ(rig.listenerWindow.FindCommand(77)->lParam, (LPARAM)rig.swatch);
}

TEST(VoPanelColorChoseElement, ADisabledSwatchIgnoresPressAndRelease) {
  SwatchRig rig;
  rig.swatch->isEnable(0);
  rig.swatch->OnLButtonDown(rig.area, 0, 0);
  EXPECT_EQ(rig.swatch->isSelect(), 0);
  rig.swatch->OnLButtonUp(rig.area, 0, 0);
  PumpMessages(10);
  EXPECT_EQ(rig.form.Count(WM_COMMAND), 0) << rig.form.Dump();
  EXPECT_EQ(rig.listenerWindow.Count(WM_COMMAND), 0) << rig.listenerWindow.Dump();
}

TEST(VoPanelColorChoseElement, ComingOverItTellsTheListenerOnly) {
  SwatchRig rig;
  rig.swatch->isMouseOver(1);
  rig.swatch->isMouseOver(0);
  PumpMessages(10);
  ASSERT_EQ(rig.listenerWindow.CountCommands(77), 1) << rig.listenerWindow.Dump();
  EXPECT_EQ(rig.listenerWindow.FindCommand(77)->wParam, (WPARAM)77);
  EXPECT_EQ(rig.form.Count(WM_COMMAND), 0);
}

struct LookCase {
  const char* id;
  bool pressed, over;
  COLORREF frame;
};
inline void PrintTo(const LookCase& c, std::ostream* os) { *os << c.id; }

class VoPanelColorChoseDraw : public testing::TestWithParam<LookCase> {};

TEST_P(VoPanelColorChoseDraw, FrameInThePenColourOfTheStateAroundTheColour) {
  const LookCase& c = GetParam();
  DibDC dib(60, 40, RGB(1, 2, 3));
  int offset = 4;
  VoPanelColorChoseElement swatch;
  swatch.SetDrawLeft(&offset);
  swatch.SetDrawTop(&offset);
  swatch.Move(14, 14, 30, 20, 0);  // drawn at (10, 10) to (40, 30)
  swatch.SetMyCR(RGB(255, 128, 0));
  if (c.pressed) swatch.OnLButtonDown(nullptr, 0, 0);
  swatch.isMouseOver(c.over ? 1 : 0);
  swatch.Draw(dib.dc());
  PixelImage image = dib.Image();
  EXPECT_TRUE(SameColour(c.frame, image.At(10, 10)));
  EXPECT_TRUE(SameColour(c.frame, image.At(39, 29)));
  EXPECT_TRUE(SameColour(RGB(255, 128, 0), image.At(25, 20)));
  EXPECT_TRUE(SameColour(RGB(1, 2, 3), image.At(40, 30)));
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelColorChoseDraw,
                         testing::Values(LookCase{"normal", false, false, RGB(233, 233, 233)},
                                         LookCase{"over", false, true, RGB(255, 140, 0)},
                                         // The pen set's select colour, the Colorable default.
                                         LookCase{"pressed_wins", true, true, RGB(0xEE, 0xEE, 0xEE)}),
                         [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.id); });

}  // namespace VoPanelColorChoseElement_test
