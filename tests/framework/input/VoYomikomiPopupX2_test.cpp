// Loading popup: the opacity steps its thread posts for a task (fade in, play, fade out),
// one thread per popup however often a task starts, the popup hidden once faded out, the
// layout of its children, the commands it forwards, and its placement over the area.
#include "base/VoCompat.h"
#include "input/VoYomikomiPopupX2.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace VoYomikomiPopupX2_test {

namespace {
// A writable empty caption for the constructors that take char*.
char kEmpty[] = "";

// Records every opacity command the popup receives, in order, on the UI thread.
class RecordingPopup : public VoYomikomiPopupX2 {
 public:
  RecordingPopup(int x, int y, int w, int h) : VoYomikomiPopupX2(kEmpty, x, y, w, h) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    // Command 610 carries one opacity step in lParam; recording it before the base class handles
    // it keeps the order in which the steps were posted.
    if (LOWORD(wParam) == 610) opacities.push_back((int)lParam);
    return VoYomikomiPopupX2::OnCommand(hwnd, wParam, lParam);
  }
  std::vector<int> opacities;
};

// A control that only stands for the recording window as a listener.
class ListenerControl : public VoControl {
 public:
  // Wraps an existing window so the popup can be given it as a listener; Show does nothing, so no
  // window of its own is created.
  explicit ListenerControl(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

// Formats the recorded steps for failure messages, e.g. {2, 4} becomes "2 4 ".
std::string Join(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += std::to_string(x) + " ";
  return s;
}

// The child's rectangle in the popup's client coordinates as x, y, width, height.
RECT ChildBox(HWND popup, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, popup, (POINT*)&r, 2);
  return RECT{r.left, r.top, r.right - r.left, r.bottom - r.top};
}
}  // namespace

struct FadeCase {
  const char* id;
  int maxAlpha;
  bool stopBeforeLoop;  // the run flag cleared right after the thread starts
  std::vector<int> expected;
};
inline void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.id; }

class VoYomikomiPopupX2Fade : public testing::TestWithParam<FadeCase> {};

// Isthread(1) raises the run flag and RunThread(0) starts the thread that posts the steps;
// clearing the flag lets the thread go on to the fade-out.
TEST_P(VoYomikomiPopupX2Fade, PostsDoublingThenQuarteringOpacities) {
  const FadeCase& c = GetParam();
  RecordingWindow owner(40, 40, 400, 300);
  RecordingPopup popup(60, 60, 300, 200);
  popup.SetMaxAlpha(c.maxAlpha);
  popup.Show(owner.hwnd(), 0);
  ASSERT_NE(nullptr, popup.GetHWND());
  popup.Isthread(1);
  popup.RunThread(0);
  // The flag is cleared before the thread has posted anything, yet the expected steps are still a
  // full fade-in followed by the fade-out.
  if (c.stopBeforeLoop) {
    popup.Isthread(0);
  } else {
    // The steps are posted, so they arrive only while this thread pumps messages.
    ASSERT_TRUE(PumpUntil([&] { return !popup.opacities.empty() && popup.opacities.back() == c.maxAlpha; }, 3000));
    // A few frame passes while the task runs.
    PumpMessages(120);
    popup.Isthread(0);
  }
  PumpUntil([&] { return popup.opacities.size() >= c.expected.size(); }, 3000);
  PumpMessages(150);  // anything posted after the expected end would show up here
  EXPECT_EQ(c.expected, popup.opacities) << Join(popup.opacities);
  // Fully faded, the popup no longer covers the window below it.
  EXPECT_FALSE(IsWindowVisible(popup.GetHWND()));
  DestroyWindow(popup.GetHWND());
}

// Fade-in doubles from 2 and posts the maximum in place of the first double above it, and fade-out
// quarters with integer division: for 30 that is 2, 4, 8, 16, then 30 instead of 32, then 7, 1, 0.
// With a maximum of 2 the start already equals it, the maximum is posted again, and a quarter of 2
// is already 0. The 255 case ends with two zeros.
INSTANTIATE_TEST_SUITE_P(Cases, VoYomikomiPopupX2Fade,
                         testing::Values(FadeCase{"default_max_30", 30, false, {2, 4, 8, 16, 30, 7, 1, 0}},
                                         FadeCase{
                                             "max_255", 255, false, {2, 4, 8, 16, 32, 64, 128, 255, 63, 15, 3, 0, 0}},
                                         FadeCase{"max_2_no_quarter_step", 2, false, {2, 2, 0}},
                                         FadeCase{"stopped_before_frame_loop", 30, true, {2, 4, 8, 16, 30, 7, 1, 0}}),
                         [](const testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.id); });

TEST(VoYomikomiPopupX2, SecondStartWhilePlayingKeepsOneThread) {
  RecordingWindow owner(40, 40, 400, 300);
  RecordingPopup popup(60, 60, 300, 200);
  popup.Show(owner.hwnd(), 0);
  popup.Isthread(1);
  popup.RunThread(0);
  // Five steps means the fade-in to 30 is complete before the second start.
  ASSERT_TRUE(PumpUntil([&] { return popup.opacities.size() >= 5; }, 3000));
  // Neither of these calls starts a second thread while the first still runs, whatever the
  // argument.
  popup.RunThread(0);  // a second task before the first ended
  popup.RunThread(1);
  PumpMessages(100);
  popup.Isthread(0);
  PumpUntil([&] { return popup.opacities.size() >= 8; }, 3000);
  PumpMessages(300);
  // Two threads would have faded in twice and out twice.
  EXPECT_EQ((std::vector<int>{2, 4, 8, 16, 30, 7, 1, 0}), popup.opacities) << Join(popup.opacities);
  DestroyWindow(popup.GetHWND());
}

TEST(VoYomikomiPopupX2, TaskAfterFadeOutShowsPopupAgain) {
  RecordingWindow owner(40, 40, 400, 300);
  RecordingPopup popup(60, 60, 300, 200);
  popup.Show(owner.hwnd(), 0);
  for (int task = 1; task <= 2; ++task) {
    popup.Isthread(1);
    popup.RunThread(0);
    // For the second task the count must reach 5*2+3 = 13, the first task's eight steps plus a new
    // fade-in of five; requiring visibility as well checks that the new task showed the hidden
    // popup again.
    ASSERT_TRUE(PumpUntil(
        [&] { return IsWindowVisible(popup.GetHWND()) && popup.opacities.size() >= 5u * task + 3 * (task - 1); }, 3000))
        << "task " << task;
    popup.Isthread(0);
    // Each task posts eight steps, five in and three out, so 8 after the first task and 16 after
    // the second.
    ASSERT_TRUE(PumpUntil([&] { return popup.opacities.size() >= 8u * task; }, 3000)) << "task " << task;
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(popup.GetHWND()); }, 500)) << "task " << task;
  }
  DestroyWindow(popup.GetHWND());
}

TEST(VoYomikomiPopupX2, DestroyedWhilePlayingStopsItsThread) {
  RecordingWindow owner(40, 40, 400, 300);
  auto* popup = new RecordingPopup(60, 60, 300, 200);
  popup->Show(owner.hwnd(), 0);
  popup->Isthread(1);
  popup->RunThread(1);
  PumpMessages(100);
  HWND hwnd = popup->GetHWND();
  // The run flag is still set when the window goes; the delete must nevertheless return within a
  // second.
  DestroyWindow(hwnd);
  DWORD start = GetTickCount();
  delete popup;  // joins: returns once the fade-out has been posted
  EXPECT_LT(GetTickCount() - start, 1000u);
  PumpMessages(100);  // the late posts go to a destroyed window and are dropped
}

struct LayoutCase {
  const char* id;
  int cancel;
  int minimum;
  RECT cancelBox;  // x, y, width, height
  RECT minimumBox;
};
inline void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.id; }

class VoYomikomiPopupX2Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(VoYomikomiPopupX2Layout, PlacesChildrenOnAThreeHundredByTwoHundredClient) {
  const LayoutCase& c = GetParam();
  RecordingWindow owner(40, 40, 400, 300);
  VoYomikomiPopupX2 popup(kEmpty, 60, 60, 300, 200);
  popup.IsCancelBl(c.cancel);
  popup.IsMinimumBl(c.minimum);
  popup.Show(owner.hwnd(), 0);
  HWND h = popup.GetHWND();
  ASSERT_NE(nullptr, h);
  RECT client;
  GetClientRect(h, &client);
  // The client area equals the 300 by 200 size given to the constructor.
  ASSERT_EQ(300, client.right);
  ASSERT_EQ(200, client.bottom);
  auto same = [](RECT a, RECT b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  // The progress bar and the full-width comment label keep their places whichever buttons are
  // asked for.
  EXPECT_TRUE(same(RECT{90, 40, 120, 10}, ChildBox(h, popup.GetProgressBar()->GetHWND())));
  EXPECT_TRUE(same(RECT{0, 60, 300, 25}, ChildBox(h, popup.GetCommentLb()->GetHWND())));
  RECT cb = ChildBox(h, popup.GetCancelBt()->GetHWND());
  RECT mb = ChildBox(h, popup.GetMinimumBt()->GetHWND());
  EXPECT_TRUE(same(c.cancelBox, cb)) << cb.left << "," << cb.top << " " << cb.right << "x" << cb.bottom;
  EXPECT_TRUE(same(c.minimumBox, mb)) << mb.left << "," << mb.top << " " << mb.right << "x" << mb.bottom;
  // The cancel button answers to id 557 and the minimise button to 568, the ids the listener
  // receives.
  EXPECT_EQ(557, GetDlgCtrlID(popup.GetCancelBt()->GetHWND()));
  EXPECT_EQ(568, GetDlgCtrlID(popup.GetMinimumBt()->GetHWND()));
  char name[32] = "";
  GetClassNameA(h, name, sizeof name);
  EXPECT_STREQ("VoYomikomiPopupX2", name);
  // The layered style is what lets the posted opacity steps apply to the whole window.
  EXPECT_TRUE(GetWindowLongPtrA(h, GWL_EXSTYLE) & WS_EX_LAYERED);
  DestroyWindow(h);
}

// Cancel, alone or with minimise, sits at (90,120) and is 120 wide; minimise alone takes that row
// at x 100, 100 wide, and moves down 50 to y 170 when cancel is present. A button not asked for
// measures 0 by 0 at the client origin.
INSTANTIATE_TEST_SUITE_P(Cases, VoYomikomiPopupX2Layout,
                         testing::Values(LayoutCase{"both", 1, 1, {90, 120, 120, 30}, {100, 170, 100, 30}},
                                         LayoutCase{"cancel_only", 1, 0, {90, 120, 120, 30}, {0, 0, 0, 0}},
                                         LayoutCase{"minimise_only", 0, 1, {0, 0, 0, 0}, {100, 120, 100, 30}},
                                         LayoutCase{"neither", 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.id); });

TEST(VoYomikomiPopupX2, ButtonCommandsReachTheListenerOnly) {
  RecordingWindow owner(40, 40, 400, 300);
  RecordingWindow listenerWindow(500, 40, 100, 100);
  ListenerControl listener(listenerWindow.hwnd());
  VoYomikomiPopupX2 popup(kEmpty, 60, 60, 300, 200);
  popup.IsCancelBl(1);
  popup.Show(owner.hwnd(), 0);
  HWND h = popup.GetHWND();
  // Without a listener the buttons' commands are dropped.
  SendMessageA(h, WM_COMMAND, 557, 0);
  popup.SetListenerCtrl(&listener);
  SendMessageA(h, WM_COMMAND, 557, 11);
  SendMessageA(h, WM_COMMAND, 568, 12);
  // Id 1 is not one of the popup's buttons, so it is forwarded to no one.
  SendMessageA(h, WM_COMMAND, 1, 13);
  ASSERT_EQ(2, listenerWindow.Count(WM_COMMAND)) << listenerWindow.Dump();
  EXPECT_EQ(557u, listenerWindow.messages()[0].wParam);
  EXPECT_EQ(11, listenerWindow.messages()[0].lParam);
  EXPECT_EQ(568u, listenerWindow.messages()[1].wParam);
  // The owner that holds the popup never gets the button commands.
  EXPECT_EQ(0, owner.Count(WM_COMMAND));
  // Enter on the cancel button goes the same way as a click.
  listenerWindow.Clear();
  // The key goes to the button's own window, not to the popup's.
  SendMessageA(popup.GetCancelBt()->GetHWND(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(1, listenerWindow.CountCommands(557)) << listenerWindow.Dump();
  DestroyWindow(h);
}

struct AreaCase {
  const char* id;
  bool withArea;
  int printDlg;
  RECT expected;  // screen rectangle after Isthread(1)
};
inline void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.id; }

class VoYomikomiPopupX2Area : public testing::TestWithParam<AreaCase> {};

TEST_P(VoYomikomiPopupX2Area, RunFlagMovesOverTheArea) {
  const AreaCase& c = GetParam();
  RecordingWindow owner(40, 40, 400, 300);
  VoYomikomiPopupX2 popup(kEmpty, 60, 60, 300, 200);
  RECT area = {100, 120, 350, 280};
  // The area is given as a screen rectangle; without it the popup keeps its constructed place.
  if (c.withArea) popup.SetAwrc(&area);
  popup.IsPrintDlgBl(c.printDlg);
  popup.Show(owner.hwnd(), 0);
  popup.Isthread(1);
  RECT r;
  GetWindowRect(popup.GetHWND(), &r);
  EXPECT_EQ(c.expected.left, r.left);
  EXPECT_EQ(c.expected.top, r.top);
  EXPECT_EQ(c.expected.right, r.right);
  EXPECT_EQ(c.expected.bottom, r.bottom);
  // Isthread() with no argument reads the flag that Isthread(1) set.
  EXPECT_EQ(1, popup.Isthread());
  popup.Isthread(0);
  DestroyWindow(popup.GetHWND());
}

// Over the area the popup takes the area's rectangle exactly; with the print dialog flag it keeps
// that size, 250 by 160, but moves to the screen origin; without an area it stays at (60,60) with
// its 300 by 200 size, so its far corner is (360,260).
INSTANTIATE_TEST_SUITE_P(Cases, VoYomikomiPopupX2Area,
                         testing::Values(AreaCase{"over_area", true, 0, {100, 120, 350, 280}},
                                         AreaCase{"print_dialog_at_origin", true, 1, {0, 0, 250, 160}},
                                         AreaCase{"no_area_stays", false, 0, {60, 60, 360, 260}}),
                         [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.id); });

struct TimerCase {
  const char* id;
  UINT_PTR timer;
  int ticks;
  int maxAlpha;
  int alphaAfter;
};
inline void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.id; }

class VoYomikomiPopupX2Timer : public testing::TestWithParam<TimerCase> {};

TEST_P(VoYomikomiPopupX2Timer, FadeTimersStepTheAlpha) {
  const TimerCase& c = GetParam();
  RecordingWindow owner(40, 40, 400, 300);
  VoYomikomiPopupX2 popup(kEmpty, 60, 60, 300, 200);
  popup.SetMaxAlpha(c.maxAlpha);
  popup.Show(owner.hwnd(), 0);
  for (int i = 0; i < c.ticks; ++i) SendMessageA(popup.GetHWND(), WM_TIMER, c.timer, 0);
  EXPECT_EQ(c.alphaAfter, popup.GetAlpha());
  DestroyWindow(popup.GetHWND());
}

// Timer 32903 steps the fade-in and 32904 the fade-out; the alpha starts at 1, as the ignored
// timer shows. Fade-in doubles: one tick gives 2, four give 16, and the fifth would give 32 but
// stops at the maximum of 30. Starting from 1, a fade-out tick leaves 1 rather than 0.
INSTANTIATE_TEST_SUITE_P(Cases, VoYomikomiPopupX2Timer,
                         testing::Values(TimerCase{"in_one_tick", 32903, 1, 30, 2},
                                         TimerCase{"in_four_ticks", 32903, 4, 30, 16},
                                         TimerCase{"in_caps_at_max", 32903, 5, 30, 30},
                                         TimerCase{"in_stays_at_max", 32903, 9, 30, 30},
                                         TimerCase{"out_from_one_resets_to_one", 32904, 1, 30, 1},
                                         TimerCase{"other_timer_ignored", 7, 3, 30, 1}),
                         [](const testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.id); });

TEST(VoYomikomiPopupX2, FadeOutTimerQuartersAfterFadeIn) {
  RecordingWindow owner(40, 40, 400, 300);
  VoYomikomiPopupX2 popup(kEmpty, 60, 60, 300, 200);
  popup.SetMaxAlpha(255);
  popup.Show(owner.hwnd(), 0);
  // Nine doublings from 1 would give 512; the alpha stops at the maximum of 255 after the eighth.
  for (int i = 0; i < 9; ++i) SendMessageA(popup.GetHWND(), WM_TIMER, 32903, 0);
  ASSERT_EQ(255, popup.GetAlpha());
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    SendMessageA(popup.GetHWND(), WM_TIMER, 32904, 0);
    seen.push_back(popup.GetAlpha());
  }
  // Quartering 255 gives 63, 15, 3 and 0; the tick after 0 sets 1, and by then the popup is
  // hidden.
  EXPECT_EQ((std::vector<int>{63, 15, 3, 0, 1}), seen) << Join(seen);
  EXPECT_FALSE(IsWindowVisible(popup.GetHWND()));
  DestroyWindow(popup.GetHWND());
}

// The popup's one guard: jobs that overlap share it, so one job's end never hides the popup
// under another that still runs, and the cancel button stays while a job that asked for it runs.
struct UseStep {
  const char* id;
  bool begin;         // else an end
  bool cancelButton;  // the use's flag, named at its begin and its end
  int uses;           // afterwards
  int running;        // the run flag afterwards
  int cancelShown;    // the cancel flag afterwards
};

// Each step is a begin or an end, followed by checks of the use count, the run flag and the cancel
// flag; the run flag stays 1 while any use is open, and the cancel flag drops when the use that
// named the button ends, not before.
TEST(VoYomikomiPopupX2, OverlappingUsesKeepThePopupUntilTheLastEnds) {
  const UseStep steps[] = {
      {"a job with the cancel button", true, true, 1, 1, 1},
      {"a second job", true, false, 2, 1, 1},
      {"a scoped command", true, false, 3, 1, 1},
      {"the command ends", false, false, 2, 1, 1},
      {"the cancelling job ends", false, true, 1, 1, 0},
      {"the last job ends", false, false, 0, 0, 0},
      {"an end without a use", false, false, 0, 0, 0},
  };
  RecordingWindow owner(40, 40, 400, 300);
  RecordingPopup popup(60, 60, 300, 200);
  popup.Show(owner.hwnd(), 0);
  for (const UseStep& step : steps) {
    if (step.begin) {
      VoBeginYomikomiUse(&popup, 0, step.cancelButton);
    } else {
      VoEndYomikomiUse(&popup, step.cancelButton);
    }
    // The popup fades in fully before anything ends.
    if (&step == &steps[0]) ASSERT_TRUE(PumpUntil([&] { return popup.opacities.size() >= 5; }, 3000));
    PumpMessages(50);
    // An end with no use open leaves the count at 0 rather than taking it below.
    EXPECT_EQ(step.uses, VoYomikomiUses(&popup)) << step.id;
    EXPECT_EQ(step.running, popup.Isthread()) << step.id;
    EXPECT_EQ(step.cancelShown, popup.IsCancelBl()) << step.id;
  }
  // One fade-in and one fade-out: a use that ended early would have faded it out before.
  ASSERT_TRUE(PumpUntil([&] { return popup.opacities.size() >= 8; }, 3000)) << Join(popup.opacities);
  PumpMessages(300);
  EXPECT_EQ((std::vector<int>{2, 4, 8, 16, 30, 7, 1, 0}), popup.opacities) << Join(popup.opacities);
  {
    // The scoped use begins at construction and ends when the block closes.
    VoYomikomiUse scoped(&popup);
    EXPECT_EQ(1, VoYomikomiUses(&popup));
    EXPECT_EQ(1, popup.Isthread());
  }
  EXPECT_EQ(0, VoYomikomiUses(&popup));
  EXPECT_EQ(0, popup.Isthread());
  // A null popup is accepted, and its count reads 0.
  VoBeginYomikomiUse(nullptr);
  EXPECT_EQ(0, VoYomikomiUses(nullptr));
  DestroyWindow(popup.GetHWND());
}

TEST(VoYomikomiPopupX2, ColourKeysRestyleChildren) {
  VoYomikomiPopupX2 popup(kEmpty, 0, 0, 300, 200);
  // The default key colour is RGB(32, 32, 32).
  EXPECT_EQ(RGB(32, 32, 32), popup.GetCrKey());
  // The key colour goes to the backgrounds and to the cancel button's select and text colours; the
  // label key colour goes to the cancel button's background, the minimise pen, the label text and
  // the progress fill, as checked below.
  popup.SetCrKey(RGB(211, 211, 211));
  popup.SetLabelCrKey(RGB(0, 0, 0));
  EXPECT_EQ(RGB(211, 211, 211), popup.GetBackGroundC()->GetDefCr());
  EXPECT_EQ(RGB(211, 211, 211), popup.GetCancelBt()->GetBackGroundC()->GetSelectCr());
  EXPECT_EQ(RGB(211, 211, 211), popup.GetCancelBt()->GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(RGB(0, 0, 0), popup.GetCancelBt()->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(RGB(0, 0, 0), popup.GetMinimumBt()->GetPenC()->GetDefCr());
  EXPECT_EQ(RGB(211, 211, 211), popup.GetCommentLb()->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(RGB(0, 0, 0), popup.GetCommentLb()->GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(RGB(0, 0, 0), popup.GetProgressBar()->GetProgCr());
  // Draw fills with the new background.
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 20, 20);
  HGDIOBJ old = SelectObject(mem, bmp);
  RECT r = {0, 0, 20, 20};
  // Draw paints into a 20 by 20 memory bitmap so that the centre pixel can be read back.
  popup.Draw(mem, &r);
  EXPECT_TRUE(ColoursMatch(RGB(211, 211, 211), GetPixel(mem, 10, 10)));
  // After drawing, the test expects no default brush.
  EXPECT_EQ(nullptr, popup.GetDefBrush());
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

}  // namespace VoYomikomiPopupX2_test
