// The date box with a real popup and a weekday label: opening on the focus under the box on the
// caption's date (today for an empty box), writing the chosen day with the box's separator,
// notifying the parent, closing when the popup reports its loss of focus, "削除", and the
// disabled box. Clicks on the box itself need the real cursor: see the input tests.
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderBox.h"
#include "CalendarTestSupport.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "MenuProbe.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoCarenderBox_test {

namespace {
// A writable empty string, because the constructors take a plain char pointer.
char kEmpty[] = "";
// The box's control id; notifications reaching the parent are looked up by it.
const int kBoxId = 77;

// A parent window holds a popup, a date box and a weekday label. The box is wired to open that
// popup and to write the weekday of the chosen day into that label.
struct BoxFixture : testing::Test {
  // The caption is the box's starting date text; derived fixtures pass other captions, including
  // an empty one.
  explicit BoxFixture(const char* caption = "2024-03-05") : box(const_cast<char*>(caption), 20, 20, 120, 24) {}
  void SetUp() override {
    popup.Show(parent.hwnd(), 1);
    box.Show(parent.hwnd(), kBoxId);
    label.Show(parent.hwnd(), 78);
    // Every later step needs the box's window, so the setup stops here if it was not made.
    ASSERT_NE(nullptr, box.GetHWND());
    box.SetCarenderPop(&popup);
    box.SetYoubiLb(&label);
  }
  void TearDown() override {
    DestroyWindow(box.GetHWND());
    DestroyWindow(label.GetHWND());
    DestroyWindow(popup.GetHWND());
  }
  // Chooses the cell at 1-based row and column of the open popup as a click would.
  void Choose(int row, int column) {
    popup.GetCarenderDay()->SetOnRow(row);
    popup.GetCarenderDay()->SetOnColumn(column);
    // UpdateControl makes the grid take the row and column as its hovered day before the release
    // arrives.
    popup.UpdateControl();
    // A release with no coordinates is enough: the tests show the popup acts on the day already
    // hovered, not on a mouse position.
    SendMessageA(popup.GetCarenderDay()->GetHWND(), WM_LBUTTONUP, 0, 0);
  }
  // The popup's outer height, which is 0 while closed and 173 once fully open.
  int PopupHeight() {
    RECT r;
    GetWindowRect(popup.GetHWND(), &r);
    return r.bottom - r.top;
  }
  RecordingWindow parent{40, 40, 400, 300};
  VoCarenderPopup popup{kEmpty, 0, 0, 0, 0};
  VoCarenderBox box;
  VoLabelX label{kEmpty, 150, 20, 40, 24};
};

struct ChooseCase {
  const char* id;
  const char* caption;
  const char* separator;
  int row, column;
  const char* expect;
  const char* youbi;
};
inline void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.id; }

// In the March 2024 grid, row 2 column 3 is 5 March, row 6 column 7 is 6 April, and row 1 column 2
// is 26 February. The December 2024 grid starts on the 1st, a Sunday. The weekday name follows the
// column.
const ChooseCase kChoices[] = {
    {"slash", "2024-03-05", "/", 2, 3, "2024/03/05", "火"},
    {"no_separator", "2024-03-05", "", 2, 3, "20240305", "火"},
    {"hyphen_december_first", "2024-12-01", "-", 1, 1, "2024-12-01", "日"},
    {"trailing_day_of_next_month", "2024-03-05", "-", 6, 7, "2024-04-06", "土"},
    {"leading_day_of_previous_month", "2024-03-05", "-", 1, 2, "2024-02-26", "月"},
};

struct BoxChoose : BoxFixture, testing::WithParamInterface<ChooseCase> {
  // GetParam works in the constructor, so each case's caption is in place before SetUp shows the
  // box.
  BoxChoose() : BoxFixture(GetParam().caption) {}
};

TEST_P(BoxChoose, WritesTheChosenDayWithTheSeparatorAndNotifies) {
  const ChooseCase& c = GetParam();
  box.SetSeparator(const_cast<char*>(c.separator));
  // Focusing the box opens the popup and makes the box its listener, which the next line checks.
  SetFocus(box.GetHWND());
  ASSERT_EQ(&box, (VoCarenderBox*)popup.GetListenerControl());
  // This drops what the setup sent, so only the choice's notification can be found.
  parent.Clear();
  Choose(c.row, c.column);
  EXPECT_STREQ(c.expect, box.GetCaption());
  char shown[64] = "";
  GetWindowTextA(box.GetHWND(), shown, sizeof(shown));
  EXPECT_STREQ(c.expect, shown);
  EXPECT_STREQ(c.youbi, label.GetCaption());
  // The choice reaches the parent as a command from the box's id, with the box's window in lParam.
  const RecordedMessage* m = parent.FindCommand(kBoxId, 32909);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)box.GetHWND(), m->lParam);
  EXPECT_EQ(0, PopupHeight());
  // Choosing leaves the box open until the popup reports that it lost the focus.
  EXPECT_EQ(1, box.isSelect());
}

INSTANTIATE_TEST_SUITE_P(VoCarenderBox, BoxChoose, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<ChooseCase>& info) { return std::string(info.param.id); });

TEST_F(BoxFixture, FocusOpensThePopupUnderTheBoxOnTheCaptionsDate) {
  // The hovered row is set beforehand, to check that opening resets it to 0.
  popup.GetCarenderDay()->SetOnRow(3);
  SetFocus(box.GetHWND());
  EXPECT_EQ(box.GetHWND(), GetFocus());
  EXPECT_EQ(1, box.isSelect());
  EXPECT_EQ(2024, popup.GetDays()->GetYear());
  EXPECT_EQ(3, popup.GetDays()->GetMonth());
  // The marked day takes the caption's date, 5 March 2024, rather than the clock's.
  EXPECT_EQ(2024, popup.GetTodayDays()->GetYear());
  EXPECT_EQ(3, popup.GetTodayDays()->GetMonth());
  EXPECT_EQ(5, popup.GetTodayDays()->GetDay());
  EXPECT_EQ(0, popup.GetCarenderDay()->GetOnRow());
  // The popup's anchor is the box's bottom-left corner in screen coordinates; 24 is the box's
  // height.
  POINT corner = {0, 24};
  ClientToScreen(box.GetHWND(), &corner);
  EXPECT_EQ(corner.x, popup.GetPopPoint().x);
  EXPECT_EQ(corner.y, popup.GetPopPoint().y);
  EXPECT_TRUE(IsWindowVisible(popup.GetHWND()));
  // Nine sent timer ticks take the slide to full height, as the popup's own slide test shows by
  // reaching 173 on the ninth tick.
  for (int tick = 0; tick < 9; ++tick) SendMessageA(popup.GetHWND(), WM_TIMER, 32894, 0);
  RECT r;
  GetWindowRect(popup.GetHWND(), &r);
  EXPECT_EQ(corner.x, r.left);
  EXPECT_EQ(corner.y, r.top);
  EXPECT_EQ(173, r.bottom - r.top);
  EXPECT_EQ(200, r.right - r.left);
}

TEST_F(BoxFixture, PopupsLossOfFocusClosesTheBoxButItsOwnDoesNot) {
  SetFocus(box.GetHWND());
  for (int tick = 0; tick < 9; ++tick) SendMessageA(popup.GetHWND(), WM_TIMER, 32894, 0);
  ASSERT_EQ(173, PopupHeight());
  // The box losing its own focus leaves both the box and the popup open.
  SendMessageA(box.GetHWND(), WM_KILLFOCUS, 0, (LPARAM)parent.hwnd());
  EXPECT_EQ(1, box.isSelect());
  EXPECT_EQ(173, PopupHeight());
  // Only the popup's report that it lost the focus closes both.
  popup.OnKillFocus(popup.GetHWND(), 0, 0);
  EXPECT_EQ(0, box.isSelect());
  EXPECT_EQ(0, PopupHeight());
}

TEST_F(BoxFixture, ClickReportWithoutAHoveredDayWritesNothing) {
  SetFocus(box.GetHWND());
  parent.Clear();
  // Nothing is hovered yet, so the release picks no day. The caption stays and no command goes
  // out, yet the popup still collapses.
  SendMessageA(popup.GetCarenderDay()->GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_STREQ("2024-03-05", box.GetCaption());
  EXPECT_EQ(0, parent.CountCommands(kBoxId, 32909));
  EXPECT_EQ(0, PopupHeight());
}

TEST_F(BoxFixture, AReleaseOfAnotherWindowIsNoChoice) {
  SetFocus(box.GetHWND());
  popup.GetCarenderDay()->SetOnRow(2);
  popup.GetCarenderDay()->SetOnColumn(3);
  popup.UpdateControl();
  parent.Clear();
  // The popup's reports carry the popup's window in lParam. A release naming another window is not
  // taken as a choice, even with a day hovered.
  SendMessageA(box.GetHWND(), WM_LBUTTONUP, 0, (LPARAM)parent.hwnd());
  EXPECT_STREQ("2024-03-05", box.GetCaption());
  EXPECT_EQ(0, parent.CountCommands(kBoxId, 32909));
}

TEST_F(BoxFixture, DeleteEmptiesBoxAndLabelAndNotifiesEvenWhenEmpty) {
  label.SetCaption(const_cast<char*>("火"));
  parent.Clear();
  // Command 256 is the "削除" item of the right-click menu. It empties both the caption and the
  // label.
  SendMessageA(box.GetHWND(), WM_COMMAND, 256, 0);
  EXPECT_STREQ("", box.GetCaption());
  EXPECT_STREQ("", label.GetCaption());
  // A second delete on the already empty box still notifies, so two commands are counted.
  SendMessageA(box.GetHWND(), WM_COMMAND, 256, 0);
  EXPECT_EQ(2, parent.CountCommands(kBoxId, 32909)) << parent.Dump();
  const RecordedMessage* m = parent.FindCommand(kBoxId, 32909);
  EXPECT_EQ((LPARAM)box.GetHWND(), m->lParam);
  // Any other command id, such as 257, sends nothing.
  SendMessageA(box.GetHWND(), WM_COMMAND, 257, 0);
  EXPECT_EQ(2, parent.CountCommands(kBoxId, 32909));
}

TEST_F(BoxFixture, DisabledBoxIgnoresClicksAndTheChoiceAndDrawsGrey) {
  SetFocus(box.GetHWND());
  box.isEnable(0);
  // A disabled box returns 0 for the button press.
  EXPECT_EQ(0, SendMessageA(box.GetHWND(), WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10)));
  popup.GetCarenderDay()->SetOnRow(2);
  popup.GetCarenderDay()->SetOnColumn(4);
  popup.UpdateControl();
  // Even a release from the popup with a day hovered leaves the caption unchanged.
  SendMessageA(popup.GetCarenderDay()->GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_STREQ("2024-03-05", box.GetCaption());
  DibDC dib(120, 24);
  RECT all = {0, 0, 120, 24};
  box.Draw(dib.dc(), &all);
  PixelImage image = dib.Image();
  // (0, 10) lies on the left border and (100, 3) lies inside near the top; the disabled box draws
  // them in these two greys.
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), image.At(0, 10)));
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), image.At(100, 3)));
}

TEST_F(BoxFixture, ArrowPointsDownAtTheRightInTheStateColour) {
  DibDC dib(120, 24);
  RECT all = {0, 0, 120, 24};
  box.Draw(dib.dc(), &all);
  PixelImage image = dib.Image();
  // Corners (113, 13), (110, 10), (116, 10).
  EXPECT_TRUE(SameColour(RGB(178, 178, 178), image.At(113, 11)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(113, 16)));
  // Once selected, the arrow is drawn darker.
  box.isSelect(1);
  box.Draw(dib.dc(), &all);
  EXPECT_TRUE(SameColour(RGB(111, 111, 111), dib.Image().At(113, 11)));
}

TEST_F(BoxFixture, SeparatorKeepsSevenBytesAtMost) {
  // Eight bytes are cut to seven.
  box.SetSeparator(const_cast<char*>("--------"));
  EXPECT_STREQ("-------", box.GetSeparator());
  box.SetSeparator(const_cast<char*>("年月日年"));  // 8 bytes: the last character does not fit
  // The cut falls on whole characters: 6 bytes are kept rather than 7, because 7 would split the
  // third character.
  EXPECT_STREQ("年月日", box.GetSeparator());
}

struct EmptyBoxFixture : BoxFixture {
  EmptyBoxFixture() : BoxFixture("") {}
};

TEST_F(EmptyBoxFixture, EmptyBoxOpensOnTheCurrentMonthWithTodayMarked) {
  // The today date is set to 1999 first, to show that opening replaces it with the clock's date.
  popup.GetTodayDays()->SetYear(1999);
  SetFocus(box.GetHWND());
  SYSTEMTIME now;
  GetLocalTime(&now);
  EXPECT_EQ(now.wYear, popup.GetDays()->GetYear());
  EXPECT_EQ(now.wMonth, popup.GetDays()->GetMonth());
  EXPECT_EQ(now.wYear, popup.GetTodayDays()->GetYear());
  EXPECT_EQ(now.wDay, popup.GetTodayDays()->GetDay());
}

struct SlashCaptionFixture : BoxFixture {
  SlashCaptionFixture() : BoxFixture("2024/03/05") {}
};

TEST_F(SlashCaptionFixture, CaptionWithAnotherSeparatorKeepsTheGridsMonth) {
  // The popup is put on July 2023 before the box is focused.
  popup.SetYearMonth(2023, 7);
  SetFocus(box.GetHWND());
  // A caption written with slashes does not move the grid. It still shows July 2023, whose grid
  // starts on Sunday 25 June.
  DayElement* first = CellAt(popup.GetCarenderDay()->GetDayRowList(), 1, 1);
  EXPECT_EQ(2023, first->GetYear());
  EXPECT_EQ(6, first->GetMonth());
  EXPECT_EQ(25, first->GetDay());
}

// The right-click menu is read and closed from a timer while its own loop runs.
TEST_F(BoxFixture, RightClickOffersDelete) {
  MenuSeen seen = ReadMenuWhile([&] { SendMessageA(box.GetHWND(), WM_RBUTTONUP, 0, MAKELPARAM(10, 10)); });
  // Exactly one item, with id 256, the same command the delete test sends.
  ASSERT_EQ(1u, seen.items.size());
  EXPECT_EQ(256u, seen.items[0].id);
  EXPECT_EQ("削除", seen.items[0].text);
}

}  // namespace

}  // namespace VoCarenderBox_test
