// Range sliders under the real mouse: the handle dragged past both ends reports fractions that
// never leave 0 to 1 and end exactly at 0 and 1, a one-pixel travel leaves it at the start, and
// the vertical slider does the same along y.
#include "base/VoCompat.h"
#include "frame/VoRangeSlider.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TabTestSupport.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoRangeSliderInput_test {

namespace {
using tabtest::ChildRect;
char kEmpty[] = "";
const int kSliderId = 72;

// A parent that reads the slider's fraction at each of its reports.
struct FractionParent {
  RecordingWindow window{40, 40, 320, 320};
  VoRangeSliderControl* slider = nullptr;
  std::vector<float> fractions;
  FractionParent() {
    window.SetHandler([this](HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT*) {
      if (msg == WM_COMMAND && LOWORD(wp) == kSliderId) {
        EXPECT_EQ(0, (int)lp);
        fractions.push_back(slider->GetSlidWariai());
      }
      return false;
    });
  }
};

// A slider of the given kind on a fraction-reading parent; its window goes at the end.
template <class Slider>
struct SliderRig {
  FractionParent parent;
  Slider slider;
  HWND handle;
  SliderRig(int width, int height) : slider(kEmpty, 20, 20, width, height) {
    parent.slider = &slider;
    slider.Show(parent.window.hwnd(), kSliderId);
    handle = slider.GetSrider()->GetHWND();
  }
  ~SliderRig() { DestroyWindow(slider.GetHWND()); }
};

// Plays a pointer script on the slider's window, 30 ms between steps, and lets the reports
// it caused arrive.
template <class Script>
::testing::AssertionResult Play(HWND hwnd, Script script) {
  InputDriver driver(hwnd);
  driver.StepGap(30);
  script(driver);
  if (!driver.Run()) return ::testing::AssertionFailure() << driver.error();
  PumpMessages(50);
  return ::testing::AssertionSuccess();
}
}  // namespace

TEST(VoRangeSliderInput, HorizontalDragReportsFractionsFromZeroToOneEndingExactlyAtTheEnds) {
  SetCursorPos(0, 0);
  SliderRig<VoHorizonRSControl> rig(208, 20);
  FractionParent& parent = rig.parent;
  VoHorizonRSControl& slider = rig.slider;
  HWND handle = rig.handle;

  // Grasp the handle 4 pixels in; left of the groove, then right in steps to past its end.
  ASSERT_TRUE(Play(slider.GetHWND(), [](InputDriver& d) {
    d.MoveTo(4, 10).LeftDown().MoveTo(-30, 10).MoveTo(54, 10).MoveTo(104, 10).MoveTo(164, 10).MoveTo(290, 10);
    d.LeftUp().MoveTo(150, 200);
  }));
  ASSERT_GE(parent.fractions.size(), 3u);
  for (size_t i = 0; i < parent.fractions.size(); ++i) {
    EXPECT_GE(parent.fractions[i], 0.0f) << i;
    EXPECT_LE(parent.fractions[i], 1.0f) << i;
    if (i > 0) {
      EXPECT_GE(parent.fractions[i], parent.fractions[i - 1]) << "only rightward moves after the first";
    }
  }
  EXPECT_EQ(1.0f, parent.fractions.back());
  EXPECT_EQ(1.0f, slider.GetSlidWariai());
  EXPECT_EQ(200, ChildRect(handle).left);

  // Back past the start.
  parent.fractions.clear();
  ASSERT_TRUE(Play(slider.GetHWND(), [](InputDriver& d) {
    d.MoveTo(204, 10).LeftDown().MoveTo(120, 10).MoveTo(-50, 10).LeftUp().MoveTo(150, 200);
  }));
  ASSERT_FALSE(parent.fractions.empty());
  EXPECT_EQ(0.0f, parent.fractions.back());
  EXPECT_EQ(0, ChildRect(handle).left);
  EXPECT_EQ(nullptr, GetCapture());
}

TEST(VoRangeSliderInput, OnePixelOfTravelStaysAtTheStartTwoMoveTheHandle) {
  SetCursorPos(0, 0);
  SliderRig<VoHorizonRSControl> rig(208, 20);
  VoHorizonRSControl& slider = rig.slider;
  HWND handle = rig.handle;

  ASSERT_TRUE(Play(slider.GetHWND(), [](InputDriver& d) {
    d.MoveTo(4, 10).LeftDown().MoveTo(5, 10).MoveTo(5, 12).LeftUp().MoveTo(150, 200);
  }));
  EXPECT_EQ(0, ChildRect(handle).left);
  EXPECT_EQ(0.0f, slider.GetSlidWariai());

  ASSERT_TRUE(Play(slider.GetHWND(), [](InputDriver& d) {
    d.MoveTo(4, 10).LeftDown().MoveTo(6, 10).MoveTo(6, 12).LeftUp().MoveTo(150, 200);
  }));
  EXPECT_EQ(2, ChildRect(handle).left);
  EXPECT_EQ(0.01f, slider.GetSlidWariai());
}

TEST(VoRangeSliderInput, VerticalDragFollowsYToBothEnds) {
  SetCursorPos(0, 0);
  SliderRig<VoVerticalRSControl> rig(20, 208);
  FractionParent& parent = rig.parent;
  VoVerticalRSControl& slider = rig.slider;
  HWND handle = rig.handle;

  ASSERT_TRUE(Play(slider.GetHWND(), [](InputDriver& d) {
    d.MoveTo(10, 3).LeftDown().MoveTo(10, 103).MoveTo(10, 300).LeftUp().MoveTo(200, 250);
  }));
  ASSERT_FALSE(parent.fractions.empty());
  EXPECT_EQ(1.0f, parent.fractions.back());
  EXPECT_EQ(200, ChildRect(handle).top);

  ASSERT_TRUE(Play(slider.GetHWND(),
                   [](InputDriver& d) { d.MoveTo(10, 203).LeftDown().MoveTo(10, 53).LeftUp().MoveTo(200, 250); }));
  // Grasped 3 pixels into the handle: its top follows the cursor less those 3.
  EXPECT_EQ(50, ChildRect(handle).top);
  EXPECT_EQ(0.25f, parent.fractions.back());
}

}  // namespace VoRangeSliderInput_test
