// Splash windows: the centred fixed size, the progress that follows the live-window count
// against the expected total (from a thread that only computes and invalidates), the bar's
// rectangle, the dots, an expected total of 0, and the picture and label.
#include "base/VoCompat.h"
#include "base/VoCounters.h"
#include "frame/VoPanelX.h"
#include "frame/VoSplashWindow.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace VoSplashWindow_test {

namespace {
// The caption or name for windows whose text does not matter here.
char kEmpty[] = "";
// The picture and bar colours are far apart, so one read pixel shows which of the two was drawn
// there.
const COLORREF kPicture = RGB(0, 160, 0);
const COLORREF kBar = RGB(200, 0, 0);

// Keeps the library-wide counter and total of the test program as they were.
class SplashTest : public testing::Test {
 protected:
  // The tests set the live-window count and the expected total, which are shared by the whole
  // library, so both are saved here and restored in TearDown.
  void SetUp() override {
    savedCount_ = GetHandleCount();
    savedTotal_ = GetAllHandleCount();
    HDC screen = GetDC(nullptr);
    // The picture is 500 by 300, the splash's fixed size, and is made compatible with the screen
    // so it can be drawn straight into the window.
    picture_ = CreateCompatibleBitmap(screen, 500, 300);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture_);
    HBRUSH brush = CreateSolidBrush(kPicture);
    RECT all = {0, 0, 500, 300};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // The old bitmap goes back in before DeleteDC, so the picture is not left selected in a memory
    // DC that is being deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  void TearDown() override {
    VoSetHandleCount(savedCount_);
    SetAllHWNDCount(savedTotal_);
    DeleteObject(picture_);
  }

  int savedCount_ = 0;
  int savedTotal_ = 0;
  HBITMAP picture_ = nullptr;
};
}  // namespace

TEST(VoSplashWindow, IgnoresThePlaceGivenAndCentresOnTheDesktop) {
  RECT desk;
  GetWindowRect(GetDesktopWindow(), &desk);
  // The place and size given are ignored.
  VoSplashWindow2 w(kEmpty, 1, 2, 3, 4);
  EXPECT_EQ(500, w.GetWidth());
  EXPECT_EQ(300, w.GetHeight());
  // Integer division of the free space centres the window; an odd remainder is dropped.
  EXPECT_EQ((desk.right - desk.left - 500) / 2, w.GetLeft());
  EXPECT_EQ((desk.bottom - desk.top - 300) / 2, w.GetTop());
  // Values above 100 are held at 100.
  w.SetPosition(150);
  EXPECT_EQ(100, w.GetPosition());
  w.SetPosition(40);
  EXPECT_EQ(40, w.GetPosition());
}

TEST_F(SplashTest, PositionFollowsTheWindowsCreatedAgainstTheTotal) {
  VoSplashWindow2 splash(kEmpty, 0, 0, 0, 0);
  splash.SetSprBitMap(picture_);
  splash.Show(nullptr, 0);
  ASSERT_NE(nullptr, splash.GetHWND());
  // With a total of 40, the ten panels below bring the count from 0 to 10, so the thread should
  // reach 10 of 40, which is 25.
  SetAllHWNDCount(40);
  VoSetHandleCount(0);
  splash.RunThread();
  std::vector<std::unique_ptr<VoPanelX>> windows;
  for (int i = 0; i < 10; ++i) {
    windows.emplace_back(new VoPanelX(kEmpty, 0, 0, 10, 10));
    windows.back()->Show(splash.GetHWND(), 10 + i);
  }
  EXPECT_EQ(10, GetHandleCount());
  // The thread updates the position on its own, so the test pumps until the value arrives or 2
  // seconds pass.
  EXPECT_TRUE(PumpUntil([&] { return splash.GetPosition() == 25; }, 2000)) << splash.GetPosition();
  EXPECT_EQ(1, splash.IsThFlag());
  // Destroyed windows count down as they counted up.
  for (auto& w : windows) DestroyWindow(w->GetHWND());
  EXPECT_EQ(0, GetHandleCount());
  // A count equal to the total gives 100 and lets the thread end.
  VoSetHandleCount(40);
  EXPECT_TRUE(PumpUntil([&] { return splash.IsThFlag() == 0; }, 2000)) << "reaching the total ends the thread";
  EXPECT_EQ(100, splash.GetPosition());
  splash.StopThread();
  DestroyWindow(splash.GetHWND());
}

// A busy start creates window after window without looking at its queue: the bar still grows
// on the screen (read from the screen, without a paint), drawn by the creating thread.
TEST_F(SplashTest, TheBarGrowsOnTheScreenWhileTheUiThreadOnlyCreatesWindows) {
  VoSplashWindow2 splash(kEmpty, 0, 0, 0, 0);
  splash.SetSprBitMap(picture_);
  splash.SetProgCR(kBar);
  splash.Show(nullptr, 0);
  ASSERT_NE(nullptr, splash.GetHWND());
  PumpMessages(100);
  SetAllHWNDCount(40);
  VoSetHandleCount(0);
  splash.RunThread();
  std::vector<std::unique_ptr<VoPanelX>> windows;
  for (int i = 0; i < 20; ++i) {
    windows.emplace_back(new VoPanelX(kEmpty, 0, 0, 5, 5));
    windows.back()->Show(splash.GetHWND(), 10 + i);
    // Each 40 ms sleep keeps this thread away from its queue, so nothing here paints the window.
    Sleep(40);  // the thread samples the count every 50 ms
  }
  // One more window after the thread saw the last count.
  Sleep(120);
  windows.emplace_back(new VoPanelX(kEmpty, 0, 0, 5, 5));
  windows.back()->Show(splash.GetHWND(), 40);
  RECT onScreen;
  GetWindowRect(splash.GetHWND(), &onScreen);
  HDC screen = GetDC(nullptr);
  // 21 of 40 is 52 %: the bar reaches past x 20 + 460 * 52 / 100 - 2 = 257.
  COLORREF early = ReadPixel(screen, onScreen.left + 30, onScreen.top + 235);
  COLORREF late = ReadPixel(screen, onScreen.left + 200, onScreen.top + 235);
  // At x 400 the bar, which ends near 257, has not arrived, so the picture shows.
  COLORREF beyond = ReadPixel(screen, onScreen.left + 400, onScreen.top + 235);
  ReleaseDC(nullptr, screen);
  EXPECT_TRUE(SameColour(kBar, early));
  EXPECT_TRUE(SameColour(kBar, late));
  EXPECT_TRUE(SameColour(kPicture, beyond));
  splash.StopThread();
  for (auto& w : windows) DestroyWindow(w->GetHWND());
  DestroyWindow(splash.GetHWND());
}

TEST_F(SplashTest, FullBarIsTheRectangleFrom20_230To479_241) {
  VoSplashWindow2 splash(kEmpty, 0, 0, 0, 0);
  splash.SetSprBitMap(picture_);
  splash.SetProgCR(kBar);
  splash.Show(nullptr, 0);
  splash.SetPosition(100);
  // The bar covers x 20 to 478 and y 230 to 240; the pixels one step outside each side must still
  // be picture.
  InvalidateRect(splash.GetHWND(), nullptr, FALSE);
  PixelImage img = ReadWindow(splash.GetHWND());
  EXPECT_TRUE(SameColour(kBar, img.At(20, 230)));
  EXPECT_TRUE(SameColour(kBar, img.At(478, 240)));
  EXPECT_TRUE(SameColour(kBar, img.At(250, 235)));
  EXPECT_TRUE(SameColour(kPicture, img.At(19, 235)));
  EXPECT_TRUE(SameColour(kPicture, img.At(479, 235)));
  EXPECT_TRUE(SameColour(kPicture, img.At(250, 229)));
  EXPECT_TRUE(SameColour(kPicture, img.At(250, 241)));
  // Half way: 460 * 50 / 100 - 1 = 229 pixels wide.
  splash.SetPosition(50);
  InvalidateRect(splash.GetHWND(), nullptr, FALSE);
  img = ReadWindow(splash.GetHWND());
  EXPECT_TRUE(SameColour(kBar, img.At(248, 235)));
  EXPECT_TRUE(SameColour(kPicture, img.At(249, 235)));
  DestroyWindow(splash.GetHWND());
}

TEST_F(SplashTest, ExpectedTotalOfZeroShowsNoProgressAndEndsTheThread) {
  VoSplashWindow2 splash(kEmpty, 0, 0, 0, 0);
  splash.SetSprBitMap(picture_);
  splash.Show(nullptr, 0);
  // With a total of 0, the position stays 0 instead of being divided out, and the thread stops by
  // itself.
  SetAllHWNDCount(0);
  VoSetHandleCount(7);
  splash.RunThread();
  EXPECT_TRUE(PumpUntil([&] { return splash.IsThFlag() == 0; }, 1000));
  EXPECT_EQ(0, splash.GetPosition());
  // The routine started by a caller ends the same way.
  HANDLE thread = CreateThread(nullptr, 0, CreateSplashHandleThread, &splash, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 1000));
  CloseHandle(thread);
  EXPECT_EQ(0, splash.GetPosition());
  PixelImage img = ReadWindow(splash.GetHWND());
  EXPECT_TRUE(SameColour(kPicture, img.At(20, 235))) << "no bar drawn";
  DestroyWindow(splash.GetHWND());
}

TEST_F(SplashTest, CallerStartedThreadFollowsTheCountAndIsJoined) {
  VoSplashWindow2 splash(kEmpty, 0, 0, 0, 0);
  splash.Show(nullptr, 0);
  SetAllHWNDCount(4);
  VoSetHandleCount(1);
  HANDLE thread = CreateThread(nullptr, 0, CreateSplashHandleThread, &splash, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  // 1 of 4 is 25; raising the count to 5, past the total, ends the routine.
  EXPECT_TRUE(PumpUntil([&] { return splash.GetPosition() == 25; }, 2000));
  VoSetHandleCount(5);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 2000));
  CloseHandle(thread);
  EXPECT_EQ(100, splash.GetPosition()) << "a count above the total is 100";
  DestroyWindow(splash.GetHWND());
}

TEST_F(SplashTest, StopThreadJoinsARunningThread) {
  VoSplashWindow2 splash(kEmpty, 0, 0, 0, 0);
  splash.Show(nullptr, 0);
  // A total far above the count keeps the thread running until StopThread ends it.
  SetAllHWNDCount(1000);
  VoSetHandleCount(1);
  splash.RunThread();
  PumpMessages(120);
  EXPECT_EQ(1, splash.IsThFlag());
  DWORD start = GetTickCount();
  splash.StopThread();
  // StopThread must join the thread well within one sampling cycle's worth of slack, not wait out
  // a long sleep.
  EXPECT_LT(GetTickCount() - start, 500u);
  EXPECT_EQ(0, splash.IsThFlag());
  DestroyWindow(splash.GetHWND());
}

TEST_F(SplashTest, DotsStepOnceASecondAndANewCaptionRestartsThem) {
  char caption[] = "起動中";
  VoSplashWindow2 splash(caption, 0, 0, 0, 0);
  splash.SetSprBitMap(picture_);
  splash.Show(nullptr, 0);
  SetAllHWNDCount(1000);
  VoSetHandleCount(1);
  splash.RunThread();
  DWORD start = GetTickCount();
  // The dot count starts at 0 and takes about a second to step.
  ASSERT_TRUE(PumpUntil([&] { return splash.GetCanmaCnt() == 1; }, 2500));
  EXPECT_GE(GetTickCount() - start, 900u);
  char text[512];
  splash.GetDottedCaption(text, sizeof text);
  EXPECT_STREQ("起動中.", text);
  char next[] = "読込";
  // A new caption sets the dot count back to 0, so the text has no dots.
  splash.SetCaption(next);
  EXPECT_EQ(0, splash.GetCanmaCnt());
  splash.GetDottedCaption(text, sizeof text);
  EXPECT_STREQ("読込", text);
  splash.StopThread();
  const char* expected[] = {"読込", "読込.", "読込..", "読込..."};
  for (int n = 0; n < 4; ++n) {
    // After StopThread the count is set by hand; n dots follow the caption for n from 0 to 3.
    splash.SetCanmaCnt(n);
    splash.GetDottedCaption(text, sizeof text);
    EXPECT_STREQ(expected[n], text) << n;
  }
  DestroyWindow(splash.GetHWND());
}

TEST_F(SplashTest, ANewBarColourDeletesThePreviousPenAndBrush) {
  VoSplashWindow2 splash(kEmpty, 0, 0, 0, 0);
  splash.SetProgCR(RGB(1, 2, 3));
  HBRUSH brush = splash.GetProgBrush();
  HPEN pen = splash.GetProgPen();
  splash.SetProgCR(RGB(4, 5, 6));
  // GetObjectType returns 0 for a deleted handle, so both earlier objects are gone.
  EXPECT_EQ(0u, (unsigned)GetObjectType(brush));
  EXPECT_EQ(0u, (unsigned)GetObjectType(pen));
  LOGBRUSH lb;
  ASSERT_EQ((int)sizeof lb, GetObjectA(splash.GetProgBrush(), sizeof lb, &lb));
  EXPECT_EQ(RGB(4, 5, 6), lb.lbColor);
  EXPECT_EQ(RGB(4, 5, 6), splash.GetProgCr());
}

TEST_F(SplashTest, LabelIsDrawnIntoThePictureOnlyWhileItsFlagIsSet) {
  char caption[] = "start";
  // Without the flag first: drawing the label changes the picture itself.
  for (int flag : {0, 1}) {
    // The older VoSplashWindow draws its label into the given bitmap itself. Flag 0 runs first,
    // because flag 1 changes the shared picture_ for good.
    VoSplashWindow splash(caption, 0, 0, 0, 0);
    splash.SetBitMap(picture_);
    splash.IsLabelDraw(flag);
    splash.Show(nullptr, 0);
    splash.Draw();
    RECT* label = splash.GetLabelRc();
    PixelImage pic = ReadBitmap(picture_);
    if (flag) {
      EXPECT_EQ(10, label->left);
      EXPECT_EQ(250, label->top);
      EXPECT_EQ(480, label->right);
      EXPECT_EQ(270, label->bottom);
      // The label rectangle spans 10, 250 to 480, 270; a pixel near its bottom left turns light
      // grey only when the flag is set.
      EXPECT_TRUE(SameColour(RGB(244, 244, 244), pic.At(12, 268)));
    } else {
      EXPECT_TRUE(SameColour(kPicture, pic.At(12, 268)));
    }
    PixelImage shown = ReadWindow(splash.GetHWND());
    // Far from the label, the window shows the picture unchanged in both cases.
    EXPECT_TRUE(SameColour(kPicture, shown.At(100, 100))) << "the picture is the window's face";
    DestroyWindow(splash.GetHWND());
  }
}

}  // namespace VoSplashWindow_test
