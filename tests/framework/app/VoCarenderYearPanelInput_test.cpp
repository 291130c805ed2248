// The holiday calendar editor under the real pointer and keyboard: a click on a day opens the
// rule dialog filled from it; the by-weekday page chosen with its radio button, "毎月" and
// "第2" picked from their drop-downs, "休日" checked, a name typed and "OK" pressed mark
// exactly the second Monday of each of the twelve months, and the editor reports the change.
#include "base/VoCompat.h"
#include "app/VoCarenderYearPanel.h"
#include "calendar_tree/VoHolidayRules.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ScreenShot.h"
#include "ThemedApli.h"
#include "frame/VoComboPopup.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoCarenderYearPanelInput_test {

namespace {

char kEmpty[] = "";

// Right of and below the editor, over no window of the test: a move there ends the hover loop
// of the control just clicked, which otherwise holds the thread for as long as the pointer
// rests on it.
const POINT kAwayOnScreen = {1200, 940};

void ClickAt(HWND window, int x, int y) {
  POINT away = kAwayOnScreen;
  ScreenToClient(window, &away);
  InputDriver input(window);
  input.StepGap(50).MoveTo(x - 2, y).MoveTo(x, y).LeftClick(x, y).Pause(120);
  input.MoveTo(away.x, away.y).MoveTo(away.x + 5, away.y);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(80);
}

// Opens a drop-down of the page with the pointer and picks the row with the pointer.
void PickFromDrop(VoCanpusPanelX* page, VoPanelControlElement* drop, int row) {
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  ClickAt(area, drop->GetLeft() + drop->GetWidth() / 2, drop->GetTop() + drop->GetHeight() / 2);
  VoComboPopup* list = page->GetCanpusPanelArea()->GetComboPop();
  HWND lw = list->GetHWND();
  int want = list->GetRowHeight() * (row + 1);
  ASSERT_TRUE(PumpUntil(
      [&] {
        RECT r;
        return IsWindowVisible(lw) && GetWindowRect(lw, &r) && r.bottom - r.top >= want;
      },
      3000))
      << "the list slides open";
  PumpMessages(100);
  ClickAt(lw, 20, list->GetRowHeight() * row + list->GetRowHeight() / 2);
}

TEST(CarenderYearPanelInput, EverySecondMondayOverTwelveMonths) {
  SetCursorPos(0, 0);
  RecordingWindow main(20, 20, 960, 740);
  ThemedApli themed(RGB(0, 120, 215), RGB(99, 184, 255));
  themed.apli.SetApliHWND(main.hwnd());
  VoCarenderYearPanel panel(kEmpty, 0, 0, 940, 720, &themed.apli);
  panel.Show(main.hwnd(), 3);
  SendMessageA(panel.GetHWND(), WM_SIZE, 0, MAKELPARAM(940, 720));
  VoCarenderYearPanelArea* area = panel.GetVoCarenderYearPanelArea();
  area->SetYearMonth(2024, 4);
  SendMessageA(area->GetHWND(), WM_SIZE, 0, MAKELPARAM(940, 720));
  area->Draw();
  InvalidateRect(area->GetHWND(), nullptr, FALSE);
  PumpMessages(50);

  // 1 April 2024, a Monday: the rule starts there, so its month counts from the first.
  DayElement* april1 = nullptr;
  for (DayElementList* row = area->GetDayRowList(0)->GetFirstRow(); row; row = DayRowList::NextRow(row))
    for (DayElement* d = row->GetFirstDay(); d; d = DayElementList::NextDay(d))
      if (d->isEnable() && d->GetDay() == 1) april1 = d;
  ASSERT_TRUE(april1 != nullptr);
  ClickAt(area->GetHWND(), april1->GetLeft() + 10, april1->GetTop() + 10);

  VoCarenderHensyuDialog* dialog = area->GetVoCarenderHensyuDialog();
  ASSERT_TRUE(IsWindowVisible(dialog->GetHWND()));
  VoCarenderHensyuPanel* content = dialog->GetVoCarenderHensyuPanel();
  EXPECT_TRUE(IsWindowVisible(content->GetVoCarenderHensyuNichiPanel()->GetHWND())) << "the by-date page first";

  ClickAt(content->GetYoubiRb()->GetHWND(), 30, 11);
  VoCarenderHensyuYoubiPanel* page = content->GetVoCarenderHensyuYoubiPanel();
  ASSERT_TRUE(IsWindowVisible(page->GetHWND()));
  EXPECT_STREQ(page->GetStartCarender()->GetCaption(), "2024-04-01");
  EXPECT_STREQ(page->GetYoubiCb()->GetCaption(), "月曜日");
  EXPECT_STREQ(page->GetEndCarender()->GetCaption(), "2025-03-31");
  EXPECT_EQ(page->GetYasumiCh()->isSelect(), 0) << "a working day opens the dialog unchecked";

  PickFromDrop(page, page->GetMonthSyuCb(), 1);
  ASSERT_STREQ(page->GetMonthSyuCb()->GetCaption(), "毎月");
  ASSERT_EQ(page->GetSyuNumCb()->isEnable(), 1);
  EXPECT_STREQ(page->GetSyuNumCb()->GetCaption(), "第1");
  PickFromDrop(page, page->GetSyuNumCb(), 1);
  ASSERT_STREQ(page->GetSyuNumCb()->GetCaption(), "第2");

  HWND pageArea = page->GetCanpusPanelArea()->GetHWND();
  VoPanelControlElement* holiday = page->GetYasumiCh();
  ClickAt(pageArea, holiday->GetLeft() + 10, holiday->GetTop() + holiday->GetHeight() / 2);
  EXPECT_EQ(page->GetYasumiCh()->isSelect(), 1);

  VoPanelControlElement* name = page->GetKenmeiEd();
  ClickAt(pageArea, name->GetLeft() + 20, name->GetTop() + name->GetHeight() / 2);
  {
    InputDriver typing(pageArea);
    typing.StepGap(30);
    for (WORD vk : {'T', 'E', 'I', 'K', 'Y', 'U'}) typing.Key(vk);
    ASSERT_TRUE(typing.Run()) << typing.error();
  }
  PumpMessages(50);

  SaveScreenShotIfAsked("holiday_rule_dialog");
  VoPanelButtonElement* ok = page->GetOkBt();
  ClickAt(pageArea, ok->GetLeft() + ok->GetWidth() / 2, ok->GetTop() + ok->GetHeight() / 2);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(dialog->GetHWND()); }, 2000)) << "OK hides the dialog";

  std::vector<int> marked;
  for (int i = 0; i < 12; ++i) {
    DayRowList* rows = area->GetDayRowList(i);
    for (DayElementList* row = rows->GetFirstRow(); row; row = DayRowList::NextRow(row))
      for (DayElement* d = row->GetFirstDay(); d; d = DayElementList::NextDay(d)) {
        auto* cell = static_cast<DayCarenderHensyuElement*>(d);
        if (cell->isHoriday()) {
          marked.push_back(d->GetYear() * 10000 + d->GetMonth() * 100 + d->GetDay());
          EXPECT_STREQ(cell->GetDayName(), "teikyu");
        }
      }
  }
  EXPECT_EQ(marked, (std::vector<int>{20240408, 20240513, 20240610, 20240708, 20240812, 20240909, 20241014, 20241111,
                                      20241209, 20250113, 20250210, 20250310}));
  EXPECT_EQ(area->IsUpdate(), 1);
  PumpMessages(100);
  SaveScreenShotIfAsked("holiday_editor_second_mondays");
  SetCursorPos(0, 0);
  DestroyWindow(panel.GetHWND());
}

}  // namespace

}  // namespace VoCarenderYearPanelInput_test
