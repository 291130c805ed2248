// The up-down element on a real canvas form: the steps between 1 and 99 and what the form hears
// for each (the element's id always, the number's redraw only when it changed), the repeat while
// the left button is held (the button state set in the thread's key table, timer 1 sent to the
// drawing area's window, which hands it to the element under the mouse), and the arrow and
// state colours read back by pixels.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelUpDownBtElement.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "HeldKeys.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelUpDownBtElement_test {

namespace {
char kEmpty[] = "";
const int kStepId = 41;

// A program form that keeps the commands its elements send it.
class SpinForm : public VoCanpusPanelX {
 public:
  SpinForm() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back({(int)wParam, lParam});
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int Count(int id, void* from) {
    int n = 0;
    for (auto& c : commands) n += c.first == id && c.second == (LPARAM)from;
    return n;
  }
  std::vector<std::pair<int, LPARAM>> commands;
};

// A form with a number shown by a plain element and one up-down element pointing at it, shown
// on a real window; the area believes the mouse is over the up-down element.
struct Rig {
  RecordingWindow parent{40, 40, 400, 300};
  SpinForm form;
  VoPanelControlElement* number;
  VoPanelUpDownBtElement* spin;
  explicit Rig(const char* start, int direction = 32910) {
    std::string text = start;
    number = form.CreateVoPanelLbtButtonElement(&text[0], 10, 10, 40, 20);
    spin = form.CreateVoPanelUpDownBtElement(kEmpty, 60, 10, 25, 13);
    spin->SetPoint(direction);
    spin->SetNumVoPanelControlElement(number);
    form.Show(parent.hwnd(), 7);
    spin->Show(area(), kStepId);
    form.GetCanpusPanelArea()->SetMouseOnElement(spin);
  }
  ~Rig() { DestroyWindow(form.GetHWND()); }
  HWND area() { return form.GetCanpusPanelArea()->GetHWND(); }
  // The press as the area makes it.
  void Press() { form.GetCanpusPanelArea()->PrepareMouseOnElmLbt(area(), WM_LBUTTONDOWN, MAKELPARAM(70, 15)); }
  void Tick() { SendMessageA(area(), WM_TIMER, 1, 0); }
};
}  // namespace

struct StepCase {
  const char* id;
  int direction;
  bool withNumber;
  const char* start;
  const char* after;
  int redraws;  // 32915 for the number element
};
inline void PrintTo(const StepCase& c, std::ostream* os) { *os << c.id; }

class VoPanelUpDownStep : public testing::TestWithParam<StepCase> {};

TEST_P(VoPanelUpDownStep, OnePressStepsWithin1To99AndTheFormHearsTheId) {
  const StepCase& c = GetParam();
  Rig rig(c.start, c.direction);
  if (!c.withNumber) rig.spin->SetNumVoPanelControlElement(nullptr);
  rig.Press();
  EXPECT_STREQ(rig.number->GetCaption(), c.after);
  EXPECT_EQ(rig.form.Count(vo_cmd::kElementRedraw, rig.number), c.redraws);
  EXPECT_EQ(rig.form.Count(kStepId, rig.spin), 1);
  EXPECT_EQ(rig.spin->isSelect(), 1);
  rig.spin->OnLButtonUp(rig.area(), 0, 0);
  EXPECT_EQ(rig.spin->isSelect(), 0);
  // The redraw came before the id.
  if (c.redraws) {
    auto redraw = std::find(rig.form.commands.begin(), rig.form.commands.end(),
                            std::pair<int, LPARAM>{vo_cmd::kElementRedraw, (LPARAM)rig.number});
    auto id = std::find(rig.form.commands.begin(), rig.form.commands.end(),
                        std::pair<int, LPARAM>{kStepId, (LPARAM)rig.spin});
    EXPECT_LT(redraw - rig.form.commands.begin(), id - rig.form.commands.begin());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelUpDownStep,
    testing::Values(StepCase{"up", 32910, true, "5", "6", 1}, StepCase{"up_to_99", 32910, true, "98", "99", 1},
                    StepCase{"up_at_99", 32910, true, "99", "99", 0}, StepCase{"down", 32911, true, "5", "4", 1},
                    StepCase{"down_to_1", 32911, true, "2", "1", 1}, StepCase{"down_at_1", 32911, true, "1", "1", 0},
                    StepCase{"empty_up_gives_1", 32910, true, "", "1", 1},
                    StepCase{"empty_down_stays", 32911, true, "", "", 0},
                    StepCase{"text_counts_as_0", 32910, true, "abc", "1", 1},
                    StepCase{"other_direction", 32780, true, "5", "5", 0},
                    StepCase{"no_number_element", 32910, false, "5", "5", 0}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.id); });

TEST(VoPanelUpDownStep, DisabledPressDoesNothing) {
  Rig rig("5");
  rig.spin->isEnable(0);
  EXPECT_EQ(rig.spin->OnLButtonDown(rig.area(), 0, 0), 1);
  EXPECT_STREQ(rig.number->GetCaption(), "5");
  EXPECT_EQ(rig.form.Count(kStepId, rig.spin), 0);
  EXPECT_EQ(rig.spin->isSelect(), 0);
}

TEST(VoPanelUpDownRepeat, TicksStepWhileHeldClampAt99AndStopOnRelease) {
  Rig rig("96");
  HeldLeftButton held;
  rig.Press();
  for (int i = 0; i < 5; ++i) rig.Tick();
  EXPECT_STREQ(rig.number->GetCaption(), "99");
  // Every step sends the id, also those that found the number at its end.
  EXPECT_EQ(rig.form.Count(kStepId, rig.spin), 6);
  EXPECT_EQ(rig.form.Count(vo_cmd::kElementRedraw, rig.number), 3);
  // Timers of other ids on the area are not the repeat.
  rig.spin->SetPoint(32911);
  SendMessageA(rig.area(), WM_TIMER, 2, 0);
  EXPECT_STREQ(rig.number->GetCaption(), "99");
  held.Release();
  rig.Tick();
  EXPECT_EQ(rig.form.Count(kStepId, rig.spin), 6);
  // The timer is gone: held again, the area's clock brings no more steps.
  held.Hold();
  PumpMessages(400);
  EXPECT_STREQ(rig.number->GetCaption(), "99");
}

TEST(VoPanelUpDownRepeat, ThePressSetsARealTimerOnTheArea) {
  Rig rig("10", 32911);
  HeldLeftButton held;
  rig.Press();
  EXPECT_TRUE(PumpUntil([&] { return rig.form.Count(kStepId, rig.spin) >= 3; }, 2000));
  EXPECT_LE(atoi(rig.number->GetCaption()), 8);
  held.Release();
  PumpMessages(200);
  int steps = rig.form.Count(kStepId, rig.spin);
  PumpMessages(400);
  EXPECT_EQ(rig.form.Count(kStepId, rig.spin), steps);
}

// ---- drawing ----

struct LookCase {
  const char* id;
  int direction;
  int enabled, selected, over;
  COLORREF pen, back, arrow;
  POINT arrowOnly;  // covered by this direction's arrow and not by the other's
  POINT otherOnly;
};
inline void PrintTo(const LookCase& c, std::ostream* os) { *os << c.id; }

class VoPanelUpDownLook : public testing::TestWithParam<LookCase> {};

TEST_P(VoPanelUpDownLook, FixedArrowInTheColoursOfTheFirstStateThatHolds) {
  const LookCase& c = GetParam();
  DibDC canvas(80, 60, RGB(0, 0, 0));
  VoPanelUpDownBtElement e;
  int drawLeft = 5, drawTop = 3;
  e.SetDrawLeft(&drawLeft);
  e.SetDrawTop(&drawTop);
  // A wide, tall element: the arrow still sits 12 right and 5 down of the corner.
  e.Move(25, 13, 40, 30, 0);
  e.SetPoint(c.direction);
  Colorable* pen = e.GetPenC();
  pen->SetDefCr(RGB(224, 224, 224));
  pen->SetOverCr(RGB(0, 0, 200));
  pen->SetSelectCr(RGB(0, 0, 100));
  pen->SetEnableCr(RGB(0, 0, 50));
  Colorable* back = e.GetBackGroundC();
  back->SetOverCr(RGB(250, 240, 230));
  back->SetSelectCr(RGB(200, 210, 220));
  back->SetEnableCr(RGB(238, 238, 238));
  e.GetPolbuckC()->SetEnableCr(RGB(90, 90, 90));
  e.GetPolpenC()->SetEnableCr(RGB(90, 90, 90));
  e.isEnable(c.enabled);
  e.isSelect(c.selected);
  e.isMouseOver(c.over);
  e.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  // Drawn at (20, 10), 40 by 30.
  EXPECT_TRUE(SameColour(c.pen, img.At(20, 25)));
  EXPECT_TRUE(SameColour(c.pen, img.At(59, 39)));
  EXPECT_TRUE(SameColour(c.back, img.At(45, 30)));
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), img.At(60, 25))) << "nothing right of the element";
  EXPECT_TRUE(SameColour(c.arrow, img.At(32, 17))) << "inside the arrow";
  EXPECT_TRUE(SameColour(c.arrow, img.At(c.arrowOnly.x, c.arrowOnly.y)));
  EXPECT_TRUE(SameColour(c.back, img.At(c.otherOnly.x, c.otherOnly.y)));
  EXPECT_EQ(e.GetArrow()[0].x, 32);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelUpDownLook,
    testing::Values(
        LookCase{"up_normal",
                 32910,
                 1,
                 0,
                 0,
                 RGB(224, 224, 224),
                 RGB(255, 255, 255),
                 RGB(178, 178, 178),
                 {29, 18},
                 {29, 16}},
        LookCase{"down_normal",
                 32911,
                 1,
                 0,
                 0,
                 RGB(224, 224, 224),
                 RGB(255, 255, 255),
                 RGB(178, 178, 178),
                 {29, 16},
                 {29, 18}},
        LookCase{"over", 32910, 1, 0, 1, RGB(0, 0, 200), RGB(250, 240, 230), RGB(138, 138, 138), {29, 18}, {29, 16}},
        LookCase{"selected_wins_over_mouse",
                 32910,
                 1,
                 1,
                 1,
                 RGB(0, 0, 100),
                 RGB(200, 210, 220),
                 RGB(111, 111, 111),
                 {29, 18},
                 {29, 16}},
        LookCase{"disabled_wins_over_all",
                 32911,
                 0,
                 1,
                 1,
                 RGB(0, 0, 50),
                 RGB(238, 238, 238),
                 RGB(90, 90, 90),
                 {29, 16},
                 {29, 18}}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.id); });

}  // namespace VoPanelUpDownBtElement_test
