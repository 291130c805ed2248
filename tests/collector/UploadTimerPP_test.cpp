// The timer page on the collector's side dialog: it shows the scheduler texts, enables only what
// the timer and the interval choice allow, and its save writes the twelve keys, becomes the
// application object's and restarts (or stops) the main panel's timer 640.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DialogAnswerer.h"
#include "MainPanelRig.h"
#include "UploadTimerPP.h"
#include "base/VoSjis.h"

namespace UploadTimerPP_test {

namespace {
// Every test opens the timer page by passing this value and the page to rig.Open.
const int kTimerPage = 274;
// Test 3 expects rig.TakeTimer to find this timer after the panel starts, not after a save with
// the switch off, and again after a save with it on.
const UINT_PTR kTimer640 = 640;

// The size 260 is the one passed for every rig.app field written here.
void SetText(char* field, const char* text) { VoStrCopy(field, 260, text); }

// Reads the settings database without going through the page. Ordering by rowid makes the
// comparison in test 3 check the order the twelve keys were written in, as "key|value" rows.
std::vector<std::string> Koumoku(const std::string& settei) {
  sqlite3* db = nullptr;
  sqlite3_open(settei.c_str(), &db);
  std::vector<std::string> rows = TestKabukaDb::QueryRows(db, "SELECT koumoku, value FROM koumokutb ORDER BY rowid");
  sqlite3_close(db);
  return rows;
}

// One scheduler state: the texts put into active_ch and day_radio, then which elements must come
// out enabled.
struct EnableCase {
  const char* id;
  const char* active;
  const char* everyDay;
  bool radios;    // both interval choices
  bool weekdays;  // the seven boxes
  bool times;     // hour and minute
};
}  // namespace

TEST(UploadTimerPP, ShowsTheSchedulerTextsAndEnablesWhatTheTimerAllows) {
  MainPanelRig rig;
  UploadTimerPP* page = rig.side()->GetTimerPage();
  // Timer off leaves only the timer box enabled. "Every day" enables the radios and the time but
  // not the weekdays. "Weekdays" enables everything.
  const EnableCase cases[] = {
      {"timer-off", "0", "0", false, false, false},
      {"every-day", "1", "1", true, false, true},
      {"weekdays", "1", "0", true, true, true},
  };
  for (const EnableCase& c : cases) {
    SetText(rig.app.active_ch, c.active);
    SetText(rig.app.day_radio, c.everyDay);
    // youbi_radio always gets the opposite of day_radio, so exactly one interval choice is stored.
    SetText(rig.app.youbi_radio, strcmp(c.everyDay, "1") == 0 ? "0" : "1");
    // Monday and Thursday are indices 1 and 4 in the loop below, so index 0 is Sunday, as in the
    // key order sun_ch, mon_ch, ….
    SetText(rig.app.mon_ch, "1");
    SetText(rig.app.thu_ch, "1");
    SetText(rig.app.ji_cb, "09");
    SetText(rig.app.pun_cb, "05");
    // Opening again for each case makes the page reload its values from rig.app.
    ASSERT_TRUE(rig.Open(kTimerPage, page)) << c.id;
    EXPECT_STREQ(page->GetCaption(), "アップロードタイマー");
    EXPECT_EQ(page->GetTimerCheck()->isSelect(), strcmp(c.active, "1") == 0 ? 1 : 0) << c.id;
    EXPECT_EQ(page->GetDayRadio()->isSelect(), strcmp(c.everyDay, "1") == 0 ? 1 : 0) << c.id;
    EXPECT_EQ(page->GetWeekdayRadio()->isSelect(), strcmp(c.everyDay, "1") == 0 ? 0 : 1) << c.id;
    for (int d = 0; d < UploadTimerPP::kWeekdays; ++d) {
      // The boxes show their stored checks even while disabled, as in the timer-off case.
      EXPECT_EQ(page->GetWeekdayCheck(d)->isSelect(), d == 1 || d == 4 ? 1 : 0) << c.id << " weekday " << d;
      EXPECT_EQ(page->GetWeekdayCheck(d)->isEnable() != 0, c.weekdays) << c.id << " weekday " << d;
    }
    EXPECT_STREQ(page->GetHourBox()->GetCaption(), "09") << c.id;
    EXPECT_STREQ(page->GetMinuteBox()->GetCaption(), "05") << c.id;
    EXPECT_EQ(page->GetDayRadio()->isEnable() != 0, c.radios) << c.id;
    EXPECT_EQ(page->GetWeekdayRadio()->isEnable() != 0, c.radios) << c.id;
    EXPECT_EQ(page->GetHourBox()->isEnable() != 0, c.times) << c.id;
    EXPECT_EQ(page->GetMinuteBox()->isEnable() != 0, c.times) << c.id;
    EXPECT_EQ(page->GetTimerCheck()->isEnable(), 1) << c.id;
    // Loading alone must not mark the page edited.
    EXPECT_EQ(page->IsUpdate(), 0) << c.id << ": the shown values are the saved ones";
  }
}

TEST(UploadTimerPP, TheTimerBoxAndTheIntervalChoiceSwitchTheDependentElements) {
  MainPanelRig rig;
  UploadTimerPP* page = rig.side()->GetTimerPage();
  ASSERT_TRUE(rig.Open(kTimerPage, page));
  // Defaults: on, every day.
  ASSERT_EQ(page->GetDayRadio()->isSelect(), 1);
  EXPECT_EQ(page->GetWeekdayCheck(0)->isEnable(), 0);
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  // The down/up pair mimics a click on the element's panel area. Test 3 shows that the selection
  // already changes on OnLButtonDown alone.
  page->GetWeekdayRadio()->OnLButtonDown(area, 0, 0);
  page->GetWeekdayRadio()->OnLButtonUp(area, 0, 0);
  EXPECT_EQ(page->GetDayRadio()->isSelect(), 0);
  for (int d = 0; d < UploadTimerPP::kWeekdays; ++d) EXPECT_EQ(page->GetWeekdayCheck(d)->isEnable(), 1) << d;
  EXPECT_EQ(page->IsUpdate(), 1);

  page->GetTimerCheck()->OnLButtonDown(area, 0, 0);
  page->GetTimerCheck()->OnLButtonUp(area, 0, 0);
  EXPECT_EQ(page->GetTimerCheck()->isSelect(), 0);
  // Weekday box 3 stands for all seven.
  VoPanelControlElement* dependent[] = {page->GetDayRadio(), page->GetWeekdayRadio(), page->GetWeekdayCheck(3),
                                        page->GetHourBox(), page->GetMinuteBox()};
  for (VoPanelControlElement* e : dependent) EXPECT_EQ(e->isEnable(), 0);

  page->GetTimerCheck()->OnLButtonDown(area, 0, 0);
  page->GetTimerCheck()->OnLButtonUp(area, 0, 0);
  // The weekday boxes come back too, because the weekday radio chosen at the start is still
  // selected.
  for (VoPanelControlElement* e : dependent) EXPECT_EQ(e->isEnable(), 1);
  page->GetDayRadio()->OnLButtonDown(area, 0, 0);
  page->GetDayRadio()->OnLButtonUp(area, 0, 0);
  EXPECT_EQ(page->GetWeekdayCheck(3)->isEnable(), 0);
  EXPECT_EQ(page->GetHourBox()->isEnable(), 1);
}

TEST(UploadTimerPP, SaveWritesTheKeysInOrderAndTheTimerFollowsTheSwitch) {
  MainPanelRig rig;
  UploadTimerPP* page = rig.side()->GetTimerPage();
  // The panel started its scheduler with the default switch "1".
  ASSERT_TRUE(rig.TakeTimer(kTimer640));
  ASSERT_TRUE(rig.Open(kTimerPage, page));
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  // Checks Monday and Thursday, sets 07:45 and switches the timer off. The weekday boxes start
  // unchecked, so each single press turns one on.
  page->GetWeekdayRadio()->OnLButtonDown(area, 0, 0);
  page->GetWeekdayCheck(1)->OnLButtonDown(area, 0, 0);
  page->GetWeekdayCheck(4)->OnLButtonDown(area, 0, 0);
  page->GetHourBox()->SetCaption(const_cast<char*>("07"));
  page->GetMinuteBox()->SetCaption(const_cast<char*>("45"));
  page->GetTimerCheck()->OnLButtonDown(area, 0, 0);
  ASSERT_EQ(page->GetTimerCheck()->isSelect(), 0);

  // Runs the save through the page's command handler, as the save button would.
  PageCommand(page, UploadTimerPP::kSaveCommand, page->GetSaveButton());
  EXPECT_STREQ(page->GetResultLabel()->GetCaption(), "タイマーの設定を保存しました");
  // The order is: switch, the two interval choices, the seven boxes from Sunday, then hour and
  // minute.
  EXPECT_EQ(Koumoku(rig.app.GetSetteiDbFilePath()),
            std::vector<std::string>({"active_ch|0", "day_radio|0", "youbi_radio|1", "sun_ch|0", "mon_ch|1", "tyu_ch|0",
                                      "wed_ch|0", "thu_ch|1", "fri_ch|0", "sat_ch|0", "ji_cb|07", "pun_cb|45"}));
  EXPECT_STREQ(rig.app.active_ch, "0");
  EXPECT_STREQ(rig.app.youbi_radio, "1");
  EXPECT_STREQ(rig.app.thu_ch, "1");
  EXPECT_STREQ(rig.app.ji_cb, "07");
  EXPECT_STREQ(rig.app.pun_cb, "45");
  // After a save, the saved values become the baseline that IsUpdate compares against.
  EXPECT_EQ(page->IsUpdate(), 0) << "the saved values are the page's initial ones";
  EXPECT_FALSE(rig.TakeTimer(kTimer640)) << "saved with the timer off: timer 640 is stopped";

  // One press turns the timer back on. Saving again must restart timer 640.
  page->GetTimerCheck()->OnLButtonDown(area, 0, 0);
  PageCommand(page, UploadTimerPP::kSaveCommand, page->GetSaveButton());
  EXPECT_STREQ(rig.app.active_ch, "1");
  EXPECT_TRUE(rig.TakeTimer(kTimer640)) << "saved with the timer on: timer 640 runs again";
}

TEST(UploadTimerPP, ASettingsDatabaseThatCannotBeOpenedChangesNothingAndTheTimerKeepsItsOldSwitch) {
  MainPanelRig rig;
  UploadTimerPP* page = rig.side()->GetTimerPage();
  ASSERT_TRUE(rig.Open(kTimerPage, page));
  // The file is removed after the page has loaded, so only the save meets the missing database.
  ASSERT_TRUE(DeleteFileA(rig.app.GetSetteiDbFilePath()));
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  page->GetTimerCheck()->OnLButtonDown(area, 0, 0);
  page->GetHourBox()->SetCaption(const_cast<char*>("03"));
  PageCommand(page, UploadTimerPP::kSaveCommand, page->GetSaveButton());
  EXPECT_STREQ(page->GetResultLabel()->GetCaption(), "");
  EXPECT_EQ(GetFileAttributesA(rig.app.GetSetteiDbFilePath()), INVALID_FILE_ATTRIBUTES) << "a save makes no database";
  // The application object keeps its defaults: switch "1" and hour "16".
  EXPECT_STREQ(rig.app.active_ch, "1");
  EXPECT_STREQ(rig.app.ji_cb, "16");
  EXPECT_EQ(page->IsUpdate(), 1) << "the edits stay unsaved";
  // The timer is started again from the unchanged switch "1".
  EXPECT_TRUE(rig.TakeTimer(kTimer640)) << "restarted with the previous switch";
}

TEST(UploadTimerPP, LeavingThePageWithUnsavedEditsAsksFirst) {
  MainPanelRig rig;
  UploadTimerPP* page = rig.side()->GetTimerPage();
  ASSERT_TRUE(rig.Open(kTimerPage, page));
  page->GetHourBox()->SetCaption(const_cast<char*>("11"));
  // The next message box is answered No.
  DialogAnswerer answerer;
  answerer.Answer(IDNO);
  // Command 302 is sent with no control. With an unsaved hour edit, the test expects it to ask
  // once before leaving.
  PageCommand(page, 302, nullptr);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "アップロードタイマー");
  EXPECT_NE(answerer.last()->text.find("編集中のデータがあります。"), std::string::npos);
  // Lets any queued close run before checking that the side panel is still 510 wide.
  PumpMessages(100);
  EXPECT_EQ(rig.side()->GetWidth(), 510) << "No keeps the page";
  answerer.Answer(IDYES);
  PageCommand(page, 302, nullptr);
  // After Yes, waits up to 5000 ms for the side panel to narrow to width 1.
  EXPECT_TRUE(PumpUntil([&] { return rig.side()->GetWidth() == 1; }, 5000));
  // Leaving after Yes drops the edited hour "11" rather than saving it.
  EXPECT_STREQ(rig.app.ji_cb, "16") << "leaving saves nothing";
}

}  // namespace UploadTimerPP_test
