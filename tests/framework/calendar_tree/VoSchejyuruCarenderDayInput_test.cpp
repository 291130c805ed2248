// The schedule grid under the real pointer: resting in a day cell opens the popup over it with
// the day's entries, and a click on an entry's line in the popup tells the listener which entry
// was chosen.
#include "base/VoCompat.h"
#include "calendar_tree/VoSchejyuruCarenderDay.h"
#include "CalendarTestSupport.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ScreenShot.h"
#include <gtest/gtest.h>
#include <string>

namespace VoSchejyuruCarenderDayInput_test {

namespace {

char kEmpty[] = "";
char* T(const char* s) { return const_cast<char*>(s); }

class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

TEST(ScheduleGridInput, RestingInACellOpensItsPopupAndAClickChoosesAnEntry) {
  SetCursorPos(0, 0);
  RecordingWindow owner(40, 40, 580, 380);
  RecordingWindow listenerWindow(700, 40, 100, 100);
  Listener listener(listenerWindow.hwnd());
  VoSchejyuruCarenderDay grid(kEmpty, 10, 10, 560, 360);
  grid.Show(owner.hwnd(), 5);
  FillDayRowList(2024, 5, grid.GetDayRowList());
  auto* day = static_cast<DayCarenderSchejyuruElement*>(CellAt(grid.GetDayRowList(), 2, 2));
  for (const char* text : {"朝会", "打合せ", "報告", "締切"}) {
    SchejyuruElement* e = day->GetKeySl()->CreateSchejyuruElm();
    e->SetStr(T(text));
    e->SetKey(T(text));
  }
  grid.GetVoSchejyuruPopup()->SetListener(&listener);
  SendMessageA(grid.GetHWND(), WM_SIZE, 0, MAKELPARAM(560, 360));
  HWND pw = grid.GetVoSchejyuruPopup()->GetHWND();
  ASSERT_FALSE(IsWindowVisible(pw));

  // Cell (2, 2) spans x 80..160, y 60..120.
  InputDriver rest(grid.GetHWND());
  rest.StepGap(50).MoveTo(100, 80).MoveTo(104, 84).MoveTo(108, 86).Pause(100);
  ASSERT_TRUE(rest.Run()) << rest.error();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(pw) != FALSE; }, 2000));
  RECT r;
  GetWindowRect(pw, &r);
  POINT cell = {80, 60};
  ClientToScreen(grid.GetHWND(), &cell);
  EXPECT_EQ(r.left, cell.x);
  EXPECT_EQ(r.top, cell.y);
  EXPECT_EQ(r.bottom - r.top, 20 * 6) << "the header, four entries and a spare line";

  SaveScreenShotIfAsked("schedule_popup");
  // The second entry's line is 20..40 below the header line.
  InputDriver choose(pw);
  choose.StepGap(50).MoveTo(30, 50).MoveTo(32, 52).LeftClick(32, 52).Pause(100).MoveTo(-300, 200).Pause(50);
  ASSERT_TRUE(choose.Run()) << choose.error();
  ASSERT_TRUE(PumpUntil([&] { return listenerWindow.CountCommands(VoSchejyuruPopup::kChosenCommand) == 1; }, 2000))
      << listenerWindow.Dump();
  ASSERT_NE(grid.GetVoSchejyuruPopup()->GetSelectElm(), nullptr);
  EXPECT_STREQ(grid.GetVoSchejyuruPopup()->GetSelectElm()->GetStr(), "打合せ");
  EXPECT_EQ(listenerWindow.CountCommands(VoSchejyuruPopup::kNoneCommand), 0);
  DestroyWindow(grid.GetHWND());
  SetCursorPos(0, 0);
}

}  // namespace

}  // namespace VoSchejyuruCarenderDayInput_test
