// The holiday calendar editor without the pointer: twelve months from any month with their
// year texts, the layout of three rows of four, the day found at a point, a click on another
// month's day that opens nothing, the close box that hides the rule dialog, the count buttons
// of the by-date page and the ordinal of the by-weekday page, and the one-month header.
#include "base/VoCompat.h"
#include "app/VoCarenderYearPanel.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ThemedApli.h"
#include "lists/VoStringElement.h"
#include "lists/VoStringList.h"
#include <gtest/gtest.h>
#include <string>
#include <ctime>
#include <vector>

namespace VoCarenderYearPanel_test {

namespace {

// A writable empty caption for constructors declared with char*.
char kEmpty[] = "";
// Lets string literals be passed to setters declared with char*.
char* T(const char* s) { return const_cast<char*>(s); }

// The top-left cell of the first month's grid.
DayElement* CellAtFirst(VoCarenderYearPanelArea* area) { return area->GetDayRowList(0)->GetFirstRow()->GetFirstDay(); }

// Builds a main window and a themed application, then a year panel starting at April 2024, so its
// grids cover April 2024 to March 2025.
struct YearRig {
  // The application gets its window before the panel is built, so the shared popups exist by the
  // time the panel is made.
  YearRig() : main(40, 40, 1000, 760), themed(RGB(0, 120, 215), RGB(99, 184, 255)) {
    themed.apli.SetApliHWND(main.hwnd());
    panel = new VoCarenderYearPanel(kEmpty, 0, 0, 960, 740, &themed.apli);
    panel->Show(main.hwnd(), 3);
    // WM_SIZE is sent directly, so the layout is done at once without running the message pump.
    SendMessageA(panel->GetHWND(), WM_SIZE, 0, MAKELPARAM(960, 740));
    area()->SetYearMonth(2024, 4);
    SendMessageA(area()->GetHWND(), WM_SIZE, 0, MAKELPARAM(960, 740));
  }
  // The window is destroyed before the object that owns it is deleted.
  ~YearRig() {
    DestroyWindow(panel->GetHWND());
    delete panel;
  }
  VoCarenderYearPanelArea* area() { return panel->GetVoCarenderYearPanelArea(); }
  // The enabled cell of a date in the month grid index.
  DayCarenderHensyuElement* Day(int index, int day) {
    // Only enabled cells are searched, because each grid also shows days of the neighbouring
    // months as disabled; Day(0,1) is therefore 1 April, not a trailing day.
    DayRowList* rows = area()->GetDayRowList(index);
    for (DayElementList* row = rows->GetFirstRow(); row; row = DayRowList::NextRow(row))
      for (DayElement* d = row->GetFirstDay(); d; d = DayElementList::NextDay(d))
        if (d->isEnable() && d->GetDay() == day) return static_cast<DayCarenderHensyuElement*>(d);
    // Returns null when no enabled cell has that day, e.g. Day(2,31), since June has 30 days.
    return nullptr;
  }
  RecordingWindow main;
  ThemedApli themed;
  VoCarenderYearPanel* panel;
};

TEST(CarenderYearPanel, TwelveMonthsFromAnyMonthInThreeRowsOfFour) {
  YearRig rig;
  VoCarenderYearPanelArea* area = rig.area();
  // Index 0 is April; index 8 is December, and index 9 is January with its year text moved to
  // 2025.
  EXPECT_STREQ(area->GetMonthText(0), "4");
  EXPECT_STREQ(area->GetYearText(0), "2024");
  EXPECT_STREQ(area->GetMonthText(8), "12");
  EXPECT_STREQ(area->GetMonthText(9), "1");
  EXPECT_STREQ(area->GetYearText(9), "2025");
  EXPECT_STREQ(area->GetMonthText(11), "3");

  // Title boxes start at x=1 and sit 220 px apart, and index 4 goes back to x=1, so there are four
  // months to a row.
  EXPECT_EQ(area->GetTitleBox(0).left, 1);
  EXPECT_EQ(area->GetTitleBox(1).left, 1 + 220);
  EXPECT_EQ(area->GetTitleBox(3).left, 1 + 3 * 220);
  EXPECT_EQ(area->GetTitleBox(4).left, 1);
  EXPECT_EQ(area->GetGridBox(0).top, 25 + 20);
  EXPECT_EQ(area->GetGridBox(0).bottom, 25 + 20 + 180);
  // Each row of titles starts 10 px below the bottom of the row of grids above it, and the view
  // height ends 10 px below the last grid.
  EXPECT_EQ(area->GetTitleBox(4).top, area->GetGridBox(3).bottom + 10);
  EXPECT_EQ(area->GetTitleBox(8).top, area->GetGridBox(7).bottom + 10);
  EXPECT_EQ(area->GetViewHeight(), area->GetGridBox(11).bottom + 10);

  // The start and end cells are the first and last enabled days: 1 April 2024 and 31 March 2025.
  EXPECT_EQ(area->GetStartDayElm(), rig.Day(0, 1));
  EXPECT_EQ(area->GetEndDayElm(), rig.Day(11, 31));
  DayElement* may1 = rig.Day(1, 1);
  POINT inside = {may1->GetLeft() + 3, may1->GetTop() + 3};
  EXPECT_EQ(area->GetPointElement(inside), may1);
  // A point inside a cell finds that cell; (5,5) lies in a title box and finds nothing.
  EXPECT_EQ(area->GetPointElement(POINT{5, 5}), nullptr) << "a title box holds no day";
}

TEST(CarenderYearPanel, OnlyADayOfItsMonthOpensTheDialogAndTheCloseBoxHidesIt) {
  YearRig rig;
  VoCarenderYearPanelArea* area = rig.area();
  HWND dialog = area->GetVoCarenderHensyuDialog()->GetHWND();
  ASSERT_TRUE(dialog);
  ASSERT_FALSE(IsWindowVisible(dialog));
  // The first cell of April's grid is 31 March, shown disabled.
  DayElement* march31 = CellAtFirst(area);
  ASSERT_EQ(march31->isEnable(), 0);
  POINT p = {march31->GetLeft() + 5, march31->GetTop() + 5};
  // Moving the pointer selects even a disabled cell, but releasing the button over it leaves the
  // dialog hidden.
  SendMessageA(area->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  EXPECT_EQ(area->GetSelectDay(), march31);
  SendMessageA(area->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  EXPECT_FALSE(IsWindowVisible(dialog));

  // 8 April 2024 is a Monday, which the dialog shows as 月 and 月曜日.
  DayElement* april8 = rig.Day(0, 8);
  p = {april8->GetLeft() + 5, april8->GetTop() + 5};
  SendMessageA(area->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  SendMessageA(area->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  EXPECT_TRUE(IsWindowVisible(dialog));
  VoCarenderHensyuPanel* content = area->GetVoCarenderHensyuDialog()->GetVoCarenderHensyuPanel();
  VoCarenderHensyuNichiPanel* nichi = content->GetVoCarenderHensyuNichiPanel();
  EXPECT_STREQ(nichi->GetStartCarender()->GetCaption(), "2024-04-08");
  EXPECT_STREQ(nichi->GetEndCarender()->GetCaption(), "2024-04-08");
  EXPECT_STREQ(nichi->GetStartYoubiLb()->GetCaption(), "月");
  VoCarenderHensyuYoubiPanel* youbi = content->GetVoCarenderHensyuYoubiPanel();
  EXPECT_STREQ(youbi->GetYoubiCb()->GetCaption(), "月曜日");
  // The by-weekday page ends on 31 March 2025, the last day the editor shows.
  EXPECT_STREQ(youbi->GetEndCarender()->GetCaption(), "2025-03-31");

  // Closing through the system command hides the dialog and leaves every day unchanged.
  SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_EQ(area->IsUpdate(), 0) << "closing changes no day";
}

TEST(CarenderHensyuPages, TheCountMovesTheEndDateAndTheKindTheOrdinal) {
  ThemedApli themed(RGB(0, 120, 215), RGB(99, 184, 255));
  RecordingWindow owner(40, 40, 640, 300);
  VoCarenderHensyuPanel content(kEmpty, 0, 0, 620, 300, &themed.apli);
  content.Show(owner.hwnd(), 1);
  SendMessageA(content.GetHWND(), WM_SIZE, 0, MAKELPARAM(620, 300));
  content.InitPanel();
  VoCarenderHensyuNichiPanel* nichi = content.GetVoCarenderHensyuNichiPanel();
  // 31 January is chosen so that counting forward crosses into February.
  nichi->GetStartCarender()->SetCaption(T("2024-01-31"));
  content.PreparePanel();
  EXPECT_STREQ(nichi->GetEndCarender()->GetCaption(), "2024-01-31");
  // With a single day selected, the count's up button starts disabled.
  EXPECT_EQ(nichi->GetUpBt()->isEnable(), 0);

  HWND page = nichi->GetHWND();
  // Setting the check to "1" and raising the value-changed command is what enables the up button.
  nichi->GetFukusuuCh()->SetCaption(T("1"));
  SendMessageA(page, WM_COMMAND, kVoElementValueChanged, (LPARAM)nichi->GetFukusuuCh());
  EXPECT_EQ(nichi->GetUpBt()->isEnable(), 1);
  HWND host = nichi->GetCanpusPanelArea()->GetHWND();
  LPARAM onUp = MAKELPARAM(nichi->GetUpBt()->GetLeft() + 5, nichi->GetUpBt()->GetTop() + 5);
  // Two press-and-release pairs raise the count from 1 to 3, which moves the end date two days on:
  // 31 January becomes 2 February 2024, a Friday (金).
  for (int i = 0; i < 2; ++i) {
    nichi->GetUpBt()->OnLButtonDown(host, MK_LBUTTON, onUp);
    nichi->GetUpBt()->OnLButtonUp(host, 0, onUp);
  }
  EXPECT_STREQ(nichi->GetKazuLb()->GetCaption(), "3");
  EXPECT_STREQ(nichi->GetEndCarender()->GetCaption(), "2024-02-02");
  EXPECT_STREQ(nichi->GetEndYoubiLb()->GetCaption(), "金");

  // Clearing the check puts the count back to 1 and the end date back to the start date.
  nichi->GetFukusuuCh()->SetCaption(T("0"));
  SendMessageA(page, WM_COMMAND, kVoElementValueChanged, (LPARAM)nichi->GetFukusuuCh());
  EXPECT_STREQ(nichi->GetKazuLb()->GetCaption(), "1");
  EXPECT_STREQ(nichi->GetEndCarender()->GetCaption(), "2024-01-31");

  VoCarenderHensyuYoubiPanel* youbi = content.GetVoCarenderHensyuYoubiPanel();
  // The ordinal drop-down stays disabled until "毎月" is chosen; choosing it shows "第1", and going
  // back to "毎週" disables the drop-down and blanks it.
  EXPECT_EQ(youbi->GetSyuNumCb()->isEnable(), 0);
  youbi->GetMonthSyuCb()->SetCaption(T("毎月"));
  SendMessageA(youbi->GetHWND(), WM_COMMAND, kVoElementValueChanged, (LPARAM)youbi->GetMonthSyuCb());
  EXPECT_EQ(youbi->GetSyuNumCb()->isEnable(), 1);
  EXPECT_STREQ(youbi->GetSyuNumCb()->GetCaption(), "第1");
  youbi->GetMonthSyuCb()->SetCaption(T("毎週"));
  SendMessageA(youbi->GetHWND(), WM_COMMAND, kVoElementValueChanged, (LPARAM)youbi->GetMonthSyuCb());
  EXPECT_EQ(youbi->GetSyuNumCb()->isEnable(), 0);
  EXPECT_STREQ(youbi->GetSyuNumCb()->GetCaption(), "");
  DestroyWindow(content.GetHWND());
}

// The rows a drop-down offers, in order.
std::vector<std::string> Rows(VoPanelComboBoxElement* cb) {
  // Walks the drop-down's string list from its first element, keeping the order.
  std::vector<std::string> rows;
  for (VoStringElement* e = cb->GetStringList()->GetFirstStringElm(); e; e = e->GetNextStringElm())
    rows.push_back(e->GetStr());
  return rows;
}

// The application's styling fills sample rows into a drop-down; each drop-down of the rule
// dialog and of the one-month header offers its own items only.
TEST(CarenderDropDowns, OfferTheirOwnItemsOnly) {
  ThemedApli themed(RGB(0, 120, 215), RGB(99, 184, 255));
  VoCarenderHensyuYoubiPanel youbi(kEmpty, 0, 0, 600, 250, &themed.apli);
  EXPECT_EQ(Rows(youbi.GetMonthSyuCb()), (std::vector<std::string>{"毎週", "毎月"}));
  EXPECT_EQ(Rows(youbi.GetSyuNumCb()), (std::vector<std::string>{"第1", "第2", "第3", "第4", "最終"}));
  EXPECT_EQ(Rows(youbi.GetYoubiCb()),
            (std::vector<std::string>{"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"}));

  VoCarenderHeader header(kEmpty, 0, 0, 380, 30, &themed.apli);
  // The header's years run from two before to three after the current local year, six in all; the
  // expected list uses the same clock.
  time_t now = time(nullptr);
  int year = localtime(&now)->tm_year + 1900;
  std::vector<std::string> years;
  for (int y = year - 2; y <= year + 3; ++y) years.push_back(std::to_string(y));
  EXPECT_EQ(Rows(header.GetNenCb()), years);
  std::vector<std::string> months = Rows(header.GetTsukiCb());
  ASSERT_EQ(months.size(), 12u);
  // Month rows are padded to two digits, "01" to "12".
  EXPECT_EQ(months.front(), "01");
  EXPECT_EQ(months.back(), "12");
}

TEST(CarenderHeader, NextAfterDecemberIsJanuaryOfTheNextYear) {
  ThemedApli themed(RGB(0, 120, 215), RGB(99, 184, 255));
  RecordingWindow owner(40, 40, 400, 300);
  VoCarenderHeader header(kEmpty, 0, 0, 380, 30, &themed.apli);
  VoCarenderMonthPanel month(kEmpty, 0, 30, 380, 200);
  header.Show(owner.hwnd(), 1);
  month.Show(owner.hwnd(), 2);
  SendMessageA(month.GetHWND(), WM_SIZE, 0, MAKELPARAM(380, 200));
  // Links the header to the month panel, so Next and Prev redraw that panel.
  header.SetVoCarenderMonthPanel(&month);
  header.GetNenCb()->SetCaption(T("2024"));
  header.GetTsukiCb()->SetCaption(T("12"));
  SendMessageA(header.GetHWND(), WM_COMMAND, VoCarenderHeader::kNextCommand, 0);
  // Next after December 2024 shows year "2025" and month "1", without the zero padding the month
  // rows use.
  EXPECT_STREQ(header.GetNenCb()->GetCaption(), "2025");
  EXPECT_STREQ(header.GetTsukiCb()->GetCaption(), "1");
  DayElement* first = month.GetStartDay();
  // 1 January 2025 is a Wednesday; its grid starts on Sunday 29 December 2024.
  EXPECT_EQ(first->GetYear() * 10000 + first->GetMonth() * 100 + first->GetDay(), 20241229);
  // The owner still receives the command exactly once, so the header passes it on after acting on
  // it.
  EXPECT_EQ(owner.CountCommands(VoCarenderHeader::kNextCommand), 1) << "every command goes on";
  // Prev goes back to December 2024.
  SendMessageA(header.GetHWND(), WM_COMMAND, VoCarenderHeader::kPrevCommand, 0);
  EXPECT_STREQ(header.GetTsukiCb()->GetCaption(), "12");
  EXPECT_STREQ(header.GetNenCb()->GetCaption(), "2024");
  DestroyWindow(header.GetHWND());
  DestroyWindow(month.GetHWND());
}

}  // namespace

}  // namespace VoCarenderYearPanel_test
