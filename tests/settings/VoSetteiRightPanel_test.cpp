// The settings window's right side on real windows: the page above the save button and the
// explanation label, a page without the save flag 40 pixels taller with no button, and the
// save button's command going up to the parent.
#include "base/VoCompat.h"
#include "VoSetteiRightPanel.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "WindowPlace4.h"
#include "SetteiTestPage.h"
#include "SettingsRig.h"
#include "base/VoTextArg.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoSetteiRightPanel_test {

using settings_rig::TestPage;

namespace {

Rect4 PlaceOf(VoPanelControlElement* e) { return Rect4{e->GetLeft(), e->GetTop(), e->GetWidth(), e->GetHeight()}; }

struct LayoutCase {
  const char* id;
  int saveFlag;
  Rect4 page, button;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.id; }

class SetteiRightPanelLayout : public testing::TestWithParam<LayoutCase> {};

// Right panel client 500 x 400.
TEST_P(SetteiRightPanelLayout, ThePageTakesTheButtonsRoomOnlyWithoutTheSaveFlag) {
  const LayoutCase& c = GetParam();
  VoApliElement apli;
  RecordingWindow parent(40, 40, 520, 420);
  VoSetteiRightPanel right(VoTextArg(""), 0, 0, 500, 400, &apli);
  right.Show(parent.hwnd(), 4);
  ASSERT_TRUE(right.GetHWND());
  TestPage page("ページ", &apli, c.saveFlag);
  page.Show(right.GetCanpusPanelArea()->GetHWND(), 1);
  right.SetVoSetteiPanelElement(&page);
  EXPECT_EQ(right.GetVoSetteiPanelElement(), &page);
  EXPECT_EQ(PlaceOf(page.GetHWND()), c.page);
  EXPECT_EQ(PlaceOf(right.GetJikkouBt()), c.button);
  EXPECT_EQ(PlaceOf(right.GetSetsumeiLb()), (Rect4{0, 350, 500, 50}));
  EXPECT_STREQ(right.GetJikkouBt()->GetCaption(), "保存");
  DestroyWindow(page.GetHWND());
  DestroyWindow(right.GetHWND());
}

const LayoutCase kLayouts[] = {
    {"WithSaveButton", 1, {0, 0, 500, 300}, {350, 310, 150, 30}},
    {"WithoutSaveButton", 0, {0, 0, 500, 340}, {0, 0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Flags, SetteiRightPanelLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.id); });

TEST(SetteiRightPanel, TheSaveButtonsCommandGoesToTheParent) {
  VoApliElement apli;
  RecordingWindow parent(40, 40, 520, 420);
  VoSetteiRightPanel right(VoTextArg(""), 0, 0, 500, 400, &apli);
  right.Show(parent.hwnd(), 4);
  // What the button sends when it is released over itself.
  SendMessageA(right.GetCanpusPanelArea()->GetHWND(), WM_COMMAND, 201, (LPARAM)right.GetJikkouBt());
  const RecordedMessage* m = parent.FindCommand(201);
  ASSERT_NE(m, nullptr) << parent.Dump();
  EXPECT_EQ(m->lParam, (LPARAM)right.GetJikkouBt());
  DestroyWindow(right.GetHWND());
}

}  // namespace

}  // namespace VoSetteiRightPanel_test
