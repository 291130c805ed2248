// The colour icon button released with the cursor placed for real (so these run alone): only a
// release strictly inside toggles its selected state and reports it, to the form and to the
// listener with the command id alone; a disabled one still toggles.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelColorIConElement.h"
#include "CanvasFormRig.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelColorIConElementInput_test {

namespace {
using canvas_rig::CursorAt;
char kName[] = "";

struct ToggleCase {
  const char* id;
  int enabled;
  POINT at;  // element drawn at (9, 9) to (39, 35)
  int toggles;
};
inline void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelColorIConRelease : public testing::TestWithParam<ToggleCase> {};

TEST_P(VoPanelColorIConRelease, OnlyStrictlyInsideTogglesAndReports) {
  const ToggleCase& c = GetParam();
  POINT kept;
  GetCursorPos(&kept);
  RecordingWindow parent(40, 40, 300, 200);
  canvas_rig::Listener listener(parent.hwnd());
  canvas_rig::CommandForm<> form;
  VoPanelColorIConElement* e = form.CreateVoPanelColorIConElement(kName, 10, 10, 30, 26);
  form.Show(parent.hwnd(), 7);
  PumpMessages(20);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  e->Show(area, 33);
  e->SetListener(&listener);
  e->isEnable(c.enabled);
  for (int round = 1; round <= 2; ++round) {
    CursorAt(area, c.at.x, c.at.y);
    PumpMessages(10);
    e->OnLButtonDown(area, 0, 0);
    e->OnLButtonUp(area, 0, 0);
    EXPECT_EQ(e->isSelect(), c.toggles ? round % 2 : 0) << "round " << round;
  }
  PumpMessages(10);
  EXPECT_EQ(form.Count(33, e), 2 * c.toggles);
  EXPECT_EQ(canvas_rig::CountCommand(parent, 33, e), 2 * c.toggles) << parent.Dump();
  DestroyWindow(form.GetHWND());
  SetCursorPos(kept.x, kept.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelColorIConRelease,
                         testing::Values(ToggleCase{"inside", 1, {20, 20}, 1}, ToggleCase{"on_the_edge", 1, {9, 20}, 0},
                                         ToggleCase{"outside", 1, {100, 100}, 0},
                                         ToggleCase{"disabled_still_toggles", 0, {20, 20}, 1}),
                         [](const testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.id); });

}  // namespace VoPanelColorIConElementInput_test
