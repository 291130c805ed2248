// The password eye button with the cursor placed for real and the real keyboard focus (so
// these run alone): every release hides the password again, and only a release strictly inside
// reports the click; a focus that leaves the host while the button is held hides it too.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelPassIconButtonElement.h"
#include "CanvasFormRig.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelPassIconButtonElementInput_test {

namespace {
using canvas_rig::CommandForm;
using canvas_rig::CursorAt;
using canvas_rig::Listener;
char kTip[] = "表示";
char kSecret[] = "abc";

class CursorKept {
 public:
  CursorKept() { GetCursorPos(&at_); }
  ~CursorKept() { SetCursorPos(at_.x, at_.y); }

 private:
  POINT at_;
};

struct EyeRig {
  CursorKept cursor;
  RecordingWindow parent{40, 40, 360, 260};
  Listener listener{parent.hwnd()};
  CommandForm<> form;
  VoPanelPassEditElement* password = nullptr;
  VoPanelPassIconButtonElement* eye = nullptr;
  HWND area = nullptr;
  EyeRig() {
    password = form.CreateVoPanelPassEditElement(kSecret, 10, 10, 120, 24);
    // Content (132, 10), 20 x 20; the form's offsets of 1 draw it at (131, 9).
    eye = form.CreateVoPanelPassIconButtonElement(kTip, 132, 10, 20, 20);
    eye->SetVoPanelPassEditElement(password);
    form.Show(parent.hwnd(), 7);
    PumpMessages(30);
    area = form.GetCanpusPanelArea()->GetHWND();
    password->Show(area, 20);
    eye->Show(area, 21);
    eye->SetListener(&listener);
  }
  ~EyeRig() {
    if (GetCapture() == area) ReleaseCapture();
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
  }
};

struct ReleaseCase {
  const char* id;
  POINT at;  // area client point of the release
  int reports;
};
inline void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelPassIconRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(VoPanelPassIconRelease, EveryReleaseHidesThePasswordOnlyInsideReports) {
  const ReleaseCase& c = GetParam();
  EyeRig rig;
  CursorAt(rig.area, 140, 18);
  rig.eye->OnLButtonDown(rig.area, 0, 0);
  ASSERT_EQ(rig.password->GetViewPass(), 1);
  CursorAt(rig.area, c.at.x, c.at.y);
  PumpMessages(10);
  rig.eye->OnLButtonUp(rig.area, 0, 0);
  PumpMessages(10);
  EXPECT_EQ(rig.password->GetViewPass(), 0);
  EXPECT_EQ(rig.eye->isSelect(), 0);
  EXPECT_EQ(rig.form.Count(21, rig.eye), c.reports);
  EXPECT_EQ(canvas_rig::CountCommand(rig.parent, 21, rig.eye), c.reports);
  EXPECT_NE(GetCapture(), rig.area);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelPassIconRelease,
                         testing::Values(ReleaseCase{"inside", {140, 18}, 1},
                                         // Was left showing the password.
                                         ReleaseCase{"outside", {60, 100}, 0},
                                         ReleaseCase{"on_the_edge", {131, 18}, 0}),
                         [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.id); });

TEST(VoPanelPassIconButtonElementInput, TheFocusLeavingTheHostWhileHeldHidesThePassword) {
  EyeRig rig;
  SetFocus(rig.area);
  CursorAt(rig.area, 140, 18);
  rig.eye->OnLButtonDown(rig.area, 0, 0);
  ASSERT_EQ(rig.password->GetViewPass(), 1);
  ASSERT_EQ(GetFocus(), rig.area);
  // The focus moves on (a key, another window) without any release reaching the button.
  SetFocus(rig.parent.hwnd());
  PumpMessages(10);
  EXPECT_EQ(rig.password->GetViewPass(), 0);
  // The element's own loss of the focus does the same.
  rig.eye->OnLButtonDown(rig.area, 0, 0);
  ASSERT_EQ(rig.password->GetViewPass(), 1);
  rig.eye->OnKillFocus(rig.area, 0, 0);
  EXPECT_EQ(rig.password->GetViewPass(), 0);
}

}  // namespace VoPanelPassIconButtonElementInput_test
