// The select button's face read back by pixels (the frame and the small down-pointing triangle
// around the centre, in the normal, hover or disabled colours, whatever the pop-up does), and
// the release and focus-loss reports that need no cursor. Opening the pop-up tests the cursor
// and is in the Input tests.
#include "base/VoCompat.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "frame/VoPopupControl.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelSelectButtonElement_test {

namespace {
// A writable empty caption shared by the controls and elements built in this file.
char kEmpty[] = "";
// The canvas background, so any pixel outside the button reads black.
const COLORREF kBlack = RGB(0, 0, 0);
}  // namespace

struct FaceCase {
  const char* id;
  int enabled, over, open, upward;
  COLORREF pen, back, arrow;
};
inline void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.id; }

class VoPanelSelectButtonFace : public testing::TestWithParam<FaceCase> {};

// Offsets 3 and 6 taken from 13 and 16 put the button at (10, 10). Its far corner is 10 + 31 - 1 =
// 40 and 10 + 21 - 1 = 30, which is why (40, 30) is frame and (41, 20) is background.
TEST_P(VoPanelSelectButtonFace, FrameAndDownTriangleAroundTheCentre) {
  const FaceCase& c = GetParam();
  DibDC canvas(80, 50, kBlack);
  VoPanelSelectButtonElement e;
  int drawLeft = 3, drawTop = 6;
  e.SetDrawLeft(&drawLeft);
  e.SetDrawTop(&drawTop);
  e.Move(13, 16, 31, 21, 0);  // drawn at (10, 10), 31 by 21: centre (25, 20)
  Colorable* pen = e.GetPenC();
  pen->SetDefCr(RGB(224, 224, 224));
  pen->SetOverCr(RGB(0, 0, 200));
  // The select colours are set to red. An open face that used them would fail the
  // open_looks_normal case, which expects the normal colours.
  pen->SetSelectCr(RGB(255, 0, 0));
  e.GetBackGroundC()->SetOverCr(RGB(250, 240, 230));
  e.GetBackGroundC()->SetSelectCr(RGB(255, 0, 0));
  e.isEnable(c.enabled);
  e.isMouseOver(c.over);
  e.isSelect(c.open);
  e.SetUeSlideBl(c.upward);
  e.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  EXPECT_TRUE(SameColour(c.pen, img.At(10, 20)));
  EXPECT_TRUE(SameColour(c.pen, img.At(40, 30)));
  EXPECT_TRUE(SameColour(kBlack, img.At(41, 20)));
  EXPECT_TRUE(SameColour(c.back, img.At(15, 15)));
  // The triangle (25, 21), (22, 18), (28, 18): 6 wide, pointing down.
  EXPECT_TRUE(SameColour(c.arrow, img.At(25, 21))) << "tip";
  EXPECT_TRUE(SameColour(c.arrow, img.At(25, 19)));
  EXPECT_TRUE(SameColour(c.arrow, img.At(22, 18)));
  EXPECT_TRUE(SameColour(c.arrow, img.At(28, 18)));
  EXPECT_TRUE(SameColour(c.back, img.At(25, 17))) << "above the base";
  EXPECT_TRUE(SameColour(c.back, img.At(25, 22))) << "below the tip";
  EXPECT_TRUE(SameColour(c.back, img.At(21, 18)));
  // The stored triangle points must be the very corners found in the pixels: tip (25, 21), base
  // ends at x 22 and y 18.
  const POINT* arrow = e.GetArrow();
  EXPECT_EQ(arrow[0].x, 25);
  EXPECT_EQ(arrow[0].y, 21);
  EXPECT_EQ(arrow[1].x, 22);
  EXPECT_EQ(arrow[2].y, 18);
}

// The arrow reads 178 (0xB2) when normal and 138 (0x8A) under the mouse, the constructor's arrow
// colours checked below. Neither the open flag nor the upward flag changes the face.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelSelectButtonFace,
    testing::Values(
        FaceCase{"normal", 1, 0, 0, 0, RGB(224, 224, 224), RGB(255, 255, 255), RGB(178, 178, 178)},
        FaceCase{"over", 1, 1, 0, 0, RGB(0, 0, 200), RGB(250, 240, 230), RGB(138, 138, 138)},
        FaceCase{"open_looks_normal", 1, 0, 1, 0, RGB(224, 224, 224), RGB(255, 255, 255), RGB(178, 178, 178)},
        FaceCase{"upward_still_points_down", 1, 0, 0, 1, RGB(224, 224, 224), RGB(255, 255, 255), RGB(178, 178, 178)},
        // The constructor's disabled colours; the arrow sets keep the library default.
        FaceCase{"disabled_wins_over_hover", 0, 1, 0, 0, RGB(224, 224, 224), RGB(238, 238, 238), RGB(224, 224, 224)}),
    [](const testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.id); });

TEST(VoPanelSelectButtonFace, ArrowColoursAndDisabledColoursFromTheConstructor) {
  VoPanelSelectButtonElement e;
  // The arrow's pen and fill start with the same three shades: normal, over and selected.
  for (Colorable* c : {e.GetPolpenC(), e.GetPolbuckC()}) {
    EXPECT_EQ(c->GetDefCr(), 0xB2B2B2u);
    EXPECT_EQ(c->GetOverCr(), 0x8A8A8Au);
    EXPECT_EQ(c->GetSelectCr(), 0x6F6F6Fu);
  }
  EXPECT_EQ(e.GetBackGroundC()->GetEnableCr(), 0xEEEEEEu);
  EXPECT_EQ(e.GetPenC()->GetEnableCr(), 0xE0E0E0u);
  EXPECT_EQ(e.GetFontable()->GetFontC()->GetEnableCr(), 0xB2B2B2u);
  EXPECT_EQ(e.GetSlideInterval(), 20);
  EXPECT_EQ(e.GetOpenedHeight(), 100);
  e.Show(nullptr, 5);
  EXPECT_STREQ(e.GetMyClassName(), "VoPanelSelectButtonElement");
}

// ---- reports that need no cursor ----

namespace {
// A control whose window is a recording window: what an element's listener is.
class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

// The element's area is a plain child of a recording window, which plays the form.
struct Rig {
  RecordingWindow form{40, 40, 300, 250};
  RecordingWindow listenerWindow{400, 40, 100, 100};
  Listener listener{listenerWindow.hwnd()};
  HWND area;
  VoPopupControl popup{kEmpty, 0, 0, 150, 0};
  VoPanelSelectButtonElement e;
  Rig() {
    // A plain STATIC child plays the element's area. Redraw requests climb to the recording form.
    area = CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 200, form.hwnd(), nullptr, nullptr, nullptr);
    // The pop-up window exists but is hidden, so its handle can be passed as the focus-loss
    // source.
    popup.Show(form.hwnd(), 0);
    ShowWindow(popup.GetHWND(), SW_HIDE);
    e.Move(20, 30, 40, 20, 0);
    e.Show(area, 9);
    e.SetListener(&listener);
    e.SetPopUp(&popup);
  }
  ~Rig() { DestroyWindow(popup.GetHWND()); }
  // Splits a command's WPARAM into its id (low word) and code (high word) and counts those seen by
  // the listener.
  int ToListener(WPARAM w) { return listenerWindow.CountCommands(LOWORD(w), HIWORD(w)); }
};
}  // namespace

// A release returns 1 and clears the pressed flag whether or not there is a pop-up. A disabled
// element returns 0. None of these sends a command.
TEST(VoPanelSelectButtonReports, AReleaseOutsideThePopupOrWithoutOneOnlyEndsThePress) {
  Rig rig;
  rig.e.isOnLbtDown(1);
  EXPECT_EQ(rig.e.OnLButtonUp(rig.area, 0, 0), 1);
  EXPECT_EQ(rig.e.isOnLbtDown(), 0);
  rig.e.SetPopUp(nullptr);
  EXPECT_EQ(rig.e.OnLButtonUp(rig.area, 0, 0), 1);
  rig.e.isEnable(0);
  EXPECT_EQ(rig.e.OnLButtonUp(rig.area, 0, 0), 0);
  EXPECT_EQ(rig.form.Count(WM_COMMAND), 0);
  EXPECT_EQ(rig.listenerWindow.Count(WM_COMMAND), 0);
}

// An lParam of 0 is not the pop-up's handle. Only the focus flag clears and one redraw is asked
// for, while the open flag stays.
TEST(VoPanelSelectButtonReports, AFocusLossOfSomethingElseOnlyRedraws) {
  Rig rig;
  rig.e.isSelect(1);
  rig.e.isFocus(1);
  rig.e.OnKillFocus(rig.area, 0, 0);
  EXPECT_EQ(rig.e.isFocus(), 0);
  EXPECT_EQ(rig.e.isSelect(), 1);
  EXPECT_EQ(rig.form.CountCommands(vo_cmd::kElementRedraw), 1);
  EXPECT_EQ(rig.listenerWindow.Count(WM_COMMAND), 0);
}

// The source is the pop-up, but it is hidden. The button is only marked closed and redrawn, with
// no 399 report.
TEST(VoPanelSelectButtonReports, ThePopupLosingTheFocusWhileHiddenOnlyMarksItClosed) {
  Rig rig;
  rig.e.isSelect(1);
  rig.e.OnKillFocus(rig.area, 0, (LPARAM)rig.popup.GetHWND());
  EXPECT_EQ(rig.e.isSelect(), 0);
  EXPECT_EQ(rig.form.CountCommands(vo_cmd::kElementRedraw), 1);
  EXPECT_EQ(rig.ToListener(MAKEWPARAM(vo_cmd::kValueChanged, 399)), 0);
}

}  // namespace VoPanelSelectButtonElement_test
