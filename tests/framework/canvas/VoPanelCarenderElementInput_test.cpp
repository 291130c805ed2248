// Presses on date elements, with the real cursor (so these run alone): a press strictly inside
// the drawn box opens the area's popup under the element, sliding to its full size, on the
// chosen day's month (today's before any choice); a second press closes it; presses on the
// box's edge and on a disabled element open nothing.
#include "base/VoCompat.h"
#include "calendar_tree/DayRowList.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCarenderElement.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelCarenderElementInput_test {

namespace {
using canvas_rig::CursorAt;
char kEmpty[] = "";

int PopupHeight(VoCarenderPopup* popup) {
  RECT r;
  GetWindowRect(popup->GetHWND(), &r);
  return r.bottom - r.top;
}

// A form with one date element at content (20, 30), 120 x 24, scrolled by (5, 10): drawn at
// (15, 20) to (135, 44).
struct PressRig {
  explicit PressRig(const char* caption) {
    std::string text = caption;
    e = form.CreateVoPanelCarenderElement(&text[0], 20, 30, 120, 24);
    e->SetSeparator(const_cast<char*>("-"));
    form.Show(parent.hwnd(), 7);
    area = form.GetCanpusPanelArea()->GetHWND();
    popup = form.GetCanpusPanelArea()->GetCarenderPop();
    e->Show(area, 9);
    form.SetDrawLeft(5);
    form.SetDrawTop(10);
  }
  ~PressRig() { DestroyWindow(form.GetHWND()); }
  int PressAt(int x, int y) {
    CursorAt(area, x, y);
    return e->OnLButtonDown(area, 0, 0);
  }
  void Choose(int row, int column) {
    popup->GetCarenderDay()->SetOnRow(row);
    popup->GetCarenderDay()->SetOnColumn(column);
    popup->UpdateControl();
    SendMessageA(popup->GetCarenderDay()->GetHWND(), WM_LBUTTONUP, 0, 0);
  }

  RecordingWindow parent{40, 40, 400, 300};
  VoCanpusPanelX form{kEmpty, 0, 0, 300, 200, nullptr};
  VoPanelCarenderElement* e = nullptr;
  HWND area = nullptr;
  VoCarenderPopup* popup = nullptr;
};

struct PressCase {
  const char* id;
  int x, y;  // client point of the area
  bool enabled;
  int result;
  bool opens;
};
inline void PrintTo(const PressCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelCarenderPress : public testing::TestWithParam<PressCase> {};

TEST_P(VoPanelCarenderPress, OpensOnlyStrictlyInsideTheDrawnBox) {
  const PressCase& c = GetParam();
  PressRig rig("2023-12-31");
  rig.e->isEnable(c.enabled ? 1 : 0);
  EXPECT_EQ(rig.PressAt(c.x, c.y), c.result);
  EXPECT_EQ(rig.e->isSelect(), c.opens ? 1 : 0);
  EXPECT_EQ(rig.e->isOnLbtDown(), c.opens ? 1 : 0);
  EXPECT_EQ(rig.popup->GetListenerElement() == rig.e, c.opens);
  // The popup window exists from the area's creation, zero-sized; only an opening slides it.
  PumpMessages(80);
  EXPECT_EQ(PopupHeight(rig.popup) > 0, c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelCarenderPress,
                         testing::Values(PressCase{"inside", 60, 30, true, 1, true},
                                         PressCase{"one_inside_the_corner", 16, 21, true, 1, true},
                                         PressCase{"left_edge", 15, 30, true, 1, false},
                                         PressCase{"bottom_edge", 60, 44, true, 1, false},
                                         PressCase{"right_edge", 135, 30, true, 1, false},
                                         PressCase{"disabled", 60, 30, false, 0, false}),
                         [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.id); });

TEST(VoPanelCarenderPressOpen, SlidesOpenUnderTheElementAndASecondPressCloses) {
  PressRig rig("2023-12-31");
  ASSERT_EQ(rig.PressAt(60, 30), 1);
  POINT anchor = {15, 44};
  ClientToScreen(rig.area, &anchor);
  // A press, unlike Enter, reads no caption: before any choice it opens on today's month.
  SYSTEMTIME now;
  GetLocalTime(&now);
  EXPECT_EQ(rig.popup->GetDays()->GetYear(), now.wYear);
  EXPECT_EQ(rig.popup->GetDays()->GetMonth(), now.wMonth);
  ASSERT_TRUE(PumpUntil([&] { return PopupHeight(rig.popup) == 173; }, 2000));
  RECT r;
  GetWindowRect(rig.popup->GetHWND(), &r);
  EXPECT_EQ(r.left, anchor.x);
  EXPECT_EQ(r.top, anchor.y);
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(rig.PressAt(60, 30), 1);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_EQ(PopupHeight(rig.popup), 0);
}

TEST(VoPanelCarenderPressOpen, AfterAChoiceAPressOpensOnTheChosenDaysMonth) {
  PressRig rig("2024-03-05");
  rig.e->VoPanelControlElement::isFocus(1);
  rig.e->OnKeyDown(rig.area, VK_RETURN, 0);
  // Row 6, column 7 of March 2024 is 6 April.
  rig.Choose(6, 7);
  ASSERT_STREQ(rig.e->GetCaption(), "2024-04-06");
  rig.popup->OnKillFocus(rig.popup->GetHWND(), 0, 0);
  ASSERT_EQ(rig.e->isSelect(), 0);
  // The chosen day, not the caption, says which month a press shows.
  rig.e->SetCaption(const_cast<char*>("2020-01-01"));
  ASSERT_EQ(rig.PressAt(60, 30), 1);
  EXPECT_EQ(rig.popup->GetDays()->GetYear(), 2024);
  EXPECT_EQ(rig.popup->GetDays()->GetMonth(), 4);
  EXPECT_EQ(rig.popup->GetTodayDays()->GetDay(), 6);
}

}  // namespace VoPanelCarenderElementInput_test
