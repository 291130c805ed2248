// Progress threads and library-wide values: the start-up thread follows the live-window count
// as a clamped percentage and ends at the total; the running thread follows the position until
// its flag clears; neither draws (the bar redraws on the posted 608). The live-window counter
// counts every window once up and once down, and the updater slots keep copies.
#include "base/VoCompat.h"
#include "base/VoCounters.h"
#include "base/VoUpdaterHandOver.h"
#include "frame/VoProgressBarXThreads.h"
#include "frame/VoScrollControl.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace VoProgressBarXThreads_test {

namespace {
char kEmpty[] = "";

int FilledRight(VoProgressBarX& bar) {
  PixelImage img = ReadDC(bar.GetMemHDC(), RECT{0, 0, bar.GetBitWidth(), bar.GetBitHeight()});
  int right = -1;
  for (int x = 0; x < img.width(); ++x) {
    if (ColoursMatch(img.At(x, img.height() / 2), bar.GetProgCr())) right = x;
  }
  return right;
}

class CountGuard : public testing::Test {
 protected:
  void SetUp() override {
    count_ = GetHandleCount();
    total_ = GetAllHandleCount();
  }
  void TearDown() override {
    VoSetHandleCount(count_);
    SetAllHWNDCount(total_);
  }
  int count_ = 0;
  int total_ = 0;
};

bool Joined(HANDLE thread, DWORD ms) {
  DWORD rc = WAIT_TIMEOUT;
  PumpUntil([&] { return (rc = WaitForSingleObject(thread, 0)) == WAIT_OBJECT_0; }, ms);
  return rc == WAIT_OBJECT_0;
}
}  // namespace

using ProgressThreads = CountGuard;

TEST_F(ProgressThreads, StartUpThreadFollowsTheCountAndEndsAtTheTotal) {
  RecordingWindow parent(40, 40, 300, 60);
  VoProgressBarX bar(kEmpty, 10, 10, 120, 12);
  bar.Show(parent.hwnd(), 3);
  SetAllHWNDCount(40);
  VoSetHandleCount(0);
  HANDLE thread = CreateThread(nullptr, 0, CreateHandleThread, &bar, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  EXPECT_TRUE(PumpUntil([&] { return bar.GetPosition() == 1; }, 1000)) << "0 % is shown as 1 %";
  VoSetHandleCount(10);
  EXPECT_TRUE(PumpUntil([&] { return bar.GetPosition() == 25 && FilledRight(bar) == 28; }, 2000))
      << bar.GetPosition() << " " << FilledRight(bar);
  VoSetHandleCount(55);
  EXPECT_TRUE(Joined(thread, 2000)) << "a count at or above the total ends the thread";
  CloseHandle(thread);
  EXPECT_EQ(100, bar.GetPosition());
  EXPECT_TRUE(PumpUntil([&] { return FilledRight(bar) == 118; }, 1000)) << "the UI thread drew the full bar";
  DestroyWindow(bar.GetHWND());
}

TEST_F(ProgressThreads, StartUpThreadWithoutAPositiveTotalEndsAtOnce) {
  RecordingWindow parent(40, 40, 300, 60);
  VoProgressBarX bar(kEmpty, 10, 10, 120, 12);
  bar.Show(parent.hwnd(), 3);
  for (int total : {0, -5}) {
    SetAllHWNDCount(total);
    HANDLE thread = CreateThread(nullptr, 0, CreateHandleThread, &bar, 0, nullptr);
    ASSERT_NE(nullptr, thread);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 1000)) << total;
    CloseHandle(thread);
    EXPECT_EQ(0, bar.GetPosition()) << total;
  }
  DestroyWindow(bar.GetHWND());
}

TEST_F(ProgressThreads, RunningThreadRedrawsThePositionUntilItsFlagClears) {
  RecordingWindow parent(40, 40, 300, 60);
  VoProgressBarX bar(kEmpty, 10, 10, 120, 12);
  bar.Show(parent.hwnd(), 3);
  bar.IsThFlag(1);
  HANDLE thread = CreateThread(nullptr, 0, CreateVoProgressBarXThread, &bar, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  bar.SetPosition(50);
  EXPECT_TRUE(PumpUntil([&] { return FilledRight(bar) == 58; }, 2000)) << FilledRight(bar);
  bar.SetPosition(100);
  EXPECT_TRUE(PumpUntil([&] { return FilledRight(bar) == 118; }, 2000)) << FilledRight(bar);
  bar.IsThFlag(0);
  EXPECT_TRUE(Joined(thread, 1000));
  CloseHandle(thread);
  DestroyWindow(bar.GetHWND());
}

using LiveWindowCount = CountGuard;

TEST_F(LiveWindowCount, EveryWindowCountsOnceUpAndOnceDown) {
  RecordingWindow parent(40, 40, 300, 100);
  int before = GetHandleCount();
  // The progress bar once counted itself a second time at creation.
  VoProgressBarX bar(kEmpty, 10, 10, 120, 12);
  bar.Show(parent.hwnd(), 3);
  EXPECT_EQ(before + 1, GetHandleCount());
  DestroyWindow(bar.GetHWND());
  EXPECT_EQ(before, GetHandleCount());
  // A scroll bar's OnDestroy does not reach the base, yet its window (and its three part
  // windows) count down as they counted up.
  VoVerticalScroll scroll(kEmpty, 10, 10, 17, 80);
  scroll.Show(parent.hwnd(), 4);
  EXPECT_GT(GetHandleCount(), before);
  DestroyWindow(scroll.GetHWND());
  EXPECT_EQ(before, GetHandleCount());
}

TEST(UpdaterHandOver, KeepsCopiesInTheLibrarysBuffers) {
  std::string savedLine = GetUpdCmdLine(), savedSoft = GetUpdUpSoft();
  int savedFlag = GetUpdDoUpdate();
  char line[] = "VoUpdater.exe \"C:\\a b\\quillmarket.exe\"";
  SetUpdCmdLine(line);
  line[0] = 'X';
  EXPECT_STREQ("VoUpdater.exe \"C:\\a b\\quillmarket.exe\"", GetUpdCmdLine());
  EXPECT_EQ(GetUpdCmdLine(), GetUpdCmdLine()) << "the one buffer";
  char soft[] = "uploader";
  SetUpdUpSoft(soft);
  EXPECT_STREQ("uploader", GetUpdUpSoft());
  SetUpdDoUpdate(1);
  EXPECT_EQ(1, GetUpdDoUpdate());
  // Longer than the buffer: cut at a character boundary, never half a character.
  std::string wide;
  for (int i = 0; i < 2100; ++i) wide += "あ";
  SetUpdCmdLine(&wide[0]);
  EXPECT_EQ(4094u, strlen(GetUpdCmdLine()));
  SetUpdUpSoft(nullptr);
  EXPECT_STREQ("", GetUpdUpSoft());
  SetUpdCmdLine(&savedLine[0]);
  SetUpdUpSoft(&savedSoft[0]);
  SetUpdDoUpdate(savedFlag);
}

}  // namespace VoProgressBarXThreads_test
