// Drop-down boxes on the shared list: the slide-open sizes and scroll bar, a chosen row, two
// boxes sharing the list, the arrow keys, the right-click "削除" and the quit request the
// balloon box's hover loop hands back.
#include "base/VoCompat.h"
#include "input/VoComboBoxX.h"
#include "ComboFixture.h"
#include "MenuProbe.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoComboBoxX_test {

namespace {
// A writable empty caption for the boxes built here.
char kEmpty[] = "";
}  // namespace

// Each case gives the row count, the expected list height, whether the scroll bar shows and, if it
// does, its maximum.
struct OpenCase {
  const char* id;
  int rows;
  int height;
  bool bar;
  int barMax;
};
inline void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.id; }

// Adds the case parameter to the shared combo fixture, which supplies the list, Make, SlideOpen
// and the parent.
class ComboOpen : public ComboFixture, public testing::WithParamInterface<OpenCase> {};

// A press inside the box selects it and hands the shared list to this box. The list must open
// flush under the box's bottom-left corner, as wide as the box.
TEST_P(ComboOpen, OpensToItsHeightUnderTheBox) {
  const OpenCase& c = GetParam();
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 11, c.rows);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(1, box.isSelect());
  EXPECT_TRUE(IsWindowVisible(popup->GetHWND()));
  EXPECT_EQ((VoControl*)&box, popup->GetListenerCtrl());
  EXPECT_LT(SlideOpen(), 30);
  EXPECT_EQ(c.height, WindowHeight(popup->GetHWND()));
  RECT r;
  GetWindowRect(popup->GetHWND(), &r);
  POINT under = {0, 24};
  ClientToScreen(h, &under);
  EXPECT_EQ(under.x, r.left);
  EXPECT_EQ(under.y, r.top);
  EXPECT_EQ(160, r.right - r.left) << "as wide as the box";
  VoVerticalScroll* bar = popup->GetVertScroll();
  EXPECT_EQ(c.bar, IsWindowVisible(bar->GetHWND()) != FALSE);
  if (c.bar) {
    EXPECT_EQ(c.barMax, bar->GetMaxRimit());
  }
  DestroyWindow(h);
}

// Three rows take 60 pixels, 20 a row. Twelve rows are held to 100 pixels, five rows' worth, so
// the bar appears.
INSTANTIATE_TEST_SUITE_P(Cases, ComboOpen,
                         testing::Values(OpenCase{"twelve_rows_limit_and_bar", 12, 100, true, 8},
                                         OpenCase{"three_rows_fit", 3, 60, false, 0}),
                         [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.id); });

TEST_F(ComboFixture, ClickOnARowSetsTheCaptionAndReports) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 12, 5);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SlideOpen();
  // Row 2 is made the moving row and drawn before the release on the list, so the release chooses
  // it.
  popup->SetMovingRow(2);
  popup->Draw();
  SendMessageA(popup->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 50));
  EXPECT_STREQ("row2", box.GetCaption());
  const RecordedMessage* m = parent.FindCommand(12, 0x111);
  ASSERT_NE(nullptr, m) << parent.Dump();
  // The report to the parent carries the box's own window in lParam.
  EXPECT_EQ((LPARAM)h, m->lParam);
  EXPECT_EQ(0, WindowHeight(popup->GetHWND())) << "folded after the choice";
  DestroyWindow(h);
}

// The box was never opened, so a bare release on it keeps the caption and sends nothing.
TEST_F(ComboFixture, ReleaseFromElsewhereIsNoChoice) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 13, 5);
  char before[] = "keep";
  box.SetCaption(before);
  SendMessageA(box.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_STREQ("keep", box.GetCaption());
  EXPECT_EQ(0, parent.Count(WM_COMMAND));
  DestroyWindow(box.GetHWND());
}

// Both boxes share one list. A press on the second takes it over, unselects the first and makes
// the second its listener.
TEST_F(ComboFixture, SecondBoxOpeningTheListClosesTheFirst) {
  VoComboBoxX first(kEmpty, 20, 20, 160, 24);
  VoComboBoxX second(kEmpty, 20, 60, 160, 24);
  Make(&first, 21, 5);
  Make(&second, 22, 5);
  SendMessageA(first.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  ASSERT_EQ(1, first.isSelect());
  SendMessageA(second.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(0, first.isSelect());
  EXPECT_EQ(1, second.isSelect());
  EXPECT_EQ((VoControl*)&second, popup->GetListenerCtrl());
  EXPECT_TRUE(IsWindowVisible(popup->GetHWND()));
  DestroyWindow(first.GetHWND());
  DestroyWindow(second.GetHWND());
}

TEST_F(ComboFixture, SecondClickClosesAndEdgesDoNotOpen) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 23, 5);
  HWND h = box.GetHWND();
  // x 0 is the left edge and does not open the list. A press while it is open closes it to zero
  // height. Once disabled, the press returns 0 and selects nothing.
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 10));
  EXPECT_EQ(0, box.isSelect()) << "left edge";
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(1, box.isSelect());
  SlideOpen();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(0, box.isSelect());
  EXPECT_EQ(0, WindowHeight(popup->GetHWND()));
  box.isEnable(0);
  EXPECT_EQ(0, SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)));
  EXPECT_EQ(0, box.isSelect()) << "disabled";
  DestroyWindow(h);
}

TEST_F(ComboFixture, ArrowKeysStopAtTheEnds) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  // With three rows, Up at row 0 stays at 0 and five Downs stop at the last row, 2.
  Make(&box, 24, 3);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageA(h, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(0, popup->GetMovingRow());
  for (int i = 0; i < 5; ++i) SendMessageA(h, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(2, popup->GetMovingRow());
  SendMessageA(h, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(1, popup->GetMovingRow());
  DestroyWindow(h);
}

namespace {
// The right-click menu, read and closed from a timer while its own loop runs.
MenuSeen RightClick(HWND h) {
  // The menu comes on the right button's release, not its press.
  return ReadMenuWhile([h] { SendMessageA(h, WM_RBUTTONUP, 0, MAKELPARAM(10, 10)); });
}
}  // namespace

// nullable picks the nullable box, clearFlag goes to SetRSakujyoBl, and grayed is the expected
// state of the menu's single item.
struct MenuCase {
  const char* id;
  bool nullable;
  int clearFlag;
  bool grayed;
};
inline void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.id; }

class ComboMenu : public ComboFixture, public testing::WithParamInterface<MenuCase> {};

TEST_P(ComboMenu, DeleteOfferedByFlagAndEmptiesTheCaption) {
  const MenuCase& c = GetParam();
  char caption[] = "chosen";
  VoComboBoxX plain(caption, 20, 20, 160, 24);
  // Both boxes share one caption array and position; only the one the case picks is set up and
  // clicked.
  VoComboBoxXNullable nullable(caption, 20, 20, 160, 24);
  VoComboBoxX* box = c.nullable ? &nullable : &plain;
  Make(box, 31, 4);
  box->SetRSakujyoBl(c.clearFlag);
  MenuSeen seen = RightClick(box->GetHWND());
  ASSERT_TRUE(seen.opened);
  ASSERT_EQ(1u, seen.items.size());
  EXPECT_EQ((UINT)VoComboBoxX::kClearCommand, seen.items[0].id);
  EXPECT_EQ("削除", seen.items[0].text);
  EXPECT_EQ(c.grayed, seen.items[0].grayed);
  // The clear command is sent directly, so the caption empties and the parent is told even in the
  // case whose menu item is grayed.
  SendMessageA(box->GetHWND(), WM_COMMAND, VoComboBoxX::kClearCommand, 0);
  EXPECT_STREQ("", box->GetCaption());
  const RecordedMessage* m = parent.FindCommand(31, 0x111);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)box->GetHWND(), m->lParam);
  DestroyWindow(box->GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboMenu,
                         testing::Values(MenuCase{"clear_off_grayed", false, 0, true},
                                         MenuCase{"clear_on_offered", false, 1, false},
                                         MenuCase{"nullable_always_offered", true, 0, false}),
                         [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.id); });

TEST_F(ComboFixture, BalloonHoverLoopHandsTheQuitRequestBack) {
  VoComboBoxXPopup box(kEmpty, 20, 20, 160, 24);
  Make(&box, 41, 3);
  // The quit request is queued before the move. The hover loop reads the thread's messages itself,
  // and the request must still be in the queue with its code 23 afterwards, with the capture
  // released.
  PostQuitMessage(23);
  SendMessageA(box.GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(23, (int)msg.wParam);
  EXPECT_EQ(nullptr, GetCapture());
  DestroyWindow(box.GetHWND());
}

// With the slide-up flag the list grows upward from the box's top edge; a list width of 0
// becomes the box's width at the opening and stays so.
TEST_F(ComboFixture, SlideUpAndZeroWidth) {
  // The box sits at y 200, leaving room above it. Its three rows open upward as 60 pixels whose
  // bottom is the box's top. A width of 0 becomes 130 and is kept, as GetComboPopWidth then reads.
  VoComboBoxX box(kEmpty, 20, 200, 130, 24);
  Make(&box, 42, 3);
  box.SetUeSlideBl(1);
  box.SetComboPopWidth(0);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SlideOpen();
  RECT r;
  GetWindowRect(popup->GetHWND(), &r);
  POINT top = {0, 0};
  ClientToScreen(h, &top);
  EXPECT_EQ(top.y, r.bottom);
  EXPECT_EQ(60, r.bottom - r.top);
  EXPECT_EQ(130, r.right - r.left);
  EXPECT_EQ(130, box.GetComboPopWidth());
  DestroyWindow(h);
}

TEST_F(ComboFixture, RenewPopupReturnsTheListToItsFirstRow) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 43, 12);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SlideOpen();
  // The moving row, start row and slider are all pushed off their starts first. After RenewPopup
  // the rows go back to 0, but the slider goes to 1, its first position.
  popup->SetMovingRow(3);
  popup->SetStartRow(4);
  popup->GetVertScroll()->SetSriderPosition(5);
  box.RenewPopup();
  EXPECT_EQ(0, popup->GetMovingRow());
  EXPECT_EQ(0, popup->GetStartRow());
  EXPECT_EQ(1, popup->GetVertScroll()->GetSriderPosition());
  DestroyWindow(h);
}

}  // namespace VoComboBoxX_test
