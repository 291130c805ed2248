// Status bars: the caption and top line, the operate bar's layout (progress bar, wait picture,
// comment after them), the picture's thread that only advances frames and posts 612 while the
// UI thread draws them, and commands passed on to the parent.
#include "base/VoCompat.h"
#include "frame/VoStatusBar.h"
#include "GifWriter.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace VoStatusBar_test {

namespace {
char kEmpty[] = "";
// Solid glyphs, so the comment leaves plenty of dark pixels for the text scans to find.
char kComment[] = "■■■■■■";
// Two frame colours far from the background and from text colours, so one sampled pixel shows
// which frame is on screen.
const COLORREF kFrameA = RGB(255, 0, 0);
const COLORREF kFrameB = RGB(0, 0, 255);
// The bar's background where nothing is drawn.
const COLORREF kBack = RGB(244, 244, 244);

// Dark means all three channels below 100: kBack (244 each) fails, and so does each frame, since
// it has one channel at 255.
bool IsText(COLORREF c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; }

// Leftmost column with a text pixel in rows y0..y1 from x0 on, or -1.
int LeftmostText(const PixelImage& img, int x0, int y0, int y1) {
  for (int x = x0; x < img.width(); ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (IsText(img.At(x, y))) return x;
    }
  }
  return -1;
}

// Same scan from the right edge over the full height.
int RightmostText(const PixelImage& img) {
  for (int x = img.width() - 1; x >= 0; --x) {
    for (int y = 0; y < img.height(); ++y) {
      if (IsText(img.At(x, y))) return x;
    }
  }
  return -1;
}

// A status bar made while the current folder holds "loading.gif" (or not), so that its
// constructor finds the picture.
class OperateBarTest : public testing::Test {
 protected:
  // The two-frame 16 by 16 picture goes into the temporary folder, and the current folder points
  // there only while the constructor runs.
  std::unique_ptr<VoOperateStatusBar> MakeBar(bool withPicture) {
    char saved[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, saved);
    if (withPicture) {
      EXPECT_TRUE(WriteSolidFramesGif(dir_.File("loading.gif"), {kFrameA, kFrameB}, 16, 16));
    }
    SetCurrentDirectoryA(dir_.path().c_str());
    std::unique_ptr<VoOperateStatusBar> bar(new VoOperateStatusBar(kEmpty, 0, 70, 600, 30));
    // Restored right after construction, so later code and tests see the folder as it was.
    SetCurrentDirectoryA(saved);
    bar->Show(parent_.hwnd(), 100);
    return bar;
  }
  // The whole window is invalidated with erase before it is read, so the image shows the current
  // state.
  PixelImage Shot(VoControl& bar) {
    InvalidateRect(bar.GetHWND(), nullptr, TRUE);
    return ReadWindow(bar.GetHWND());
  }

  ScopedTempDir dir_{"vostatus"};
  RecordingWindow parent_{40, 40, 620, 100};
};
}  // namespace

TEST(VoStatusBar, CaptionRightAlignedWithEllipsisUnderTheTopLine) {
  RecordingWindow parent(40, 40, 400, 60);
  VoStatusBar bar(kEmpty, 0, 20, 300, 30);
  bar.Show(parent.hwnd(), 7);
  PixelImage empty = ReadWindow(bar.GetHWND());
  EXPECT_EQ(-1, RightmostText(empty)) << "an empty caption draws no text";
  // Row 0 is the grey top line; row 15 is plain background.
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), empty.At(150, 0)));
  EXPECT_TRUE(SameColour(kBack, empty.At(150, 15)));
  char shortText[] = "ABC";
  bar.SetCaption(shortText);
  int right = RightmostText(ReadWindow(bar.GetHWND()));
  // The last text column must lie between 284 and 290, that is 10 to 16 pixels inside the
  // 300-pixel width.
  EXPECT_LE(right, 300 - 10);
  EXPECT_GE(right, 300 - 16) << "right-aligned 10 pixels before the edge";
  char longText[] = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
  bar.SetCaption(longText);
  PixelImage cut = ReadWindow(bar.GetHWND());
  EXPECT_LE(RightmostText(cut), 300 - 10);
  // Rows 1 to 29 skip the top line, so only caption text is found: the cut caption still begins
  // inside the bar.
  EXPECT_GE(LeftmostText(cut, 0, 1, 29), 0);
  DestroyWindow(bar.GetHWND());
}

TEST(VoStatusBar, CommandsGoOnToTheParent) {
  RecordingWindow parent(40, 40, 400, 60);
  VoStatusBar bar(kEmpty, 0, 20, 300, 30);
  bar.Show(parent.hwnd(), 7);
  // The parent must get the same wParam 77 and lParam 5.
  SendMessageA(bar.GetHWND(), WM_COMMAND, 77, 5);
  const RecordedMessage* m = parent.FindCommand(77);
  ASSERT_NE(nullptr, m);
  EXPECT_EQ(5, m->lParam);
  DestroyWindow(bar.GetHWND());
}

// Worked layout for a 30-pixel-high bar: progress at x 10, y 30/2 - 10/2 = 10, width 120, so it
// ends at 130; the picture at 130 + 10 = 140, y 4, 16 by 16, so it ends at (156, 20); the comment
// runs from 140 to 600 - 10 = 590 over rows 2 to 28.
TEST_F(OperateBarTest, LaysOutBarPictureAndCommentFromTheBarsRightEdge) {
  auto bar = MakeBar(true);
  ASSERT_NE(nullptr, bar->GetWaitIMG());
  VoProgressBarX* progress = bar->GetProgressBar();
  ASSERT_NE(nullptr, progress->GetHWND());
  EXPECT_EQ(101, GetDlgCtrlID(progress->GetHWND())) << "the bar's id + 1";
  EXPECT_EQ(10, progress->GetLeft());
  EXPECT_EQ(10, progress->GetTop()) << "centred: 30 / 2 - 10 / 2";
  EXPECT_EQ(120, progress->GetWidth());
  RECT img = bar->GetWaitImgRect();
  EXPECT_EQ(140, img.left);
  EXPECT_EQ(4, img.top);
  EXPECT_EQ(156, img.right);
  EXPECT_EQ(20, img.bottom);
  RECT comment;
  bar->SetProgCommentRect(&comment);
  EXPECT_EQ(140, comment.left);
  EXPECT_EQ(2, comment.top);
  EXPECT_EQ(590, comment.right);
  EXPECT_EQ(28, comment.bottom);
  // Kept so the test can check afterwards that the child window went away with its parent.
  HWND progressWindow = progress->GetHWND();
  DestroyWindow(bar->GetHWND());
  bar.reset();
  EXPECT_FALSE(IsWindow(progressWindow));
}

TEST_F(OperateBarTest, CommentMovesPastThePictureOnlyWhileWaitingWithAPicture) {
  auto bar = MakeBar(true);
  // (147, 11) lies inside the picture's box 140..156 by 4..20.
  EXPECT_TRUE(SameColour(kBack, Shot(*bar).At(147, 11))) << "no picture without the wait flag";
  bar->SetProgComment(kComment);
  PixelImage plain = Shot(*bar);
  // The scan starts at 131, just past the progress bar's right edge at 130, and keeps to rows 3 to
  // 26, so the bar itself is never found; glyph bearing allows up to 143.
  int at = LeftmostText(plain, 131, 3, 26);
  EXPECT_GE(at, 140) << "bar right + 10";
  EXPECT_LE(at, 143);

  bar->IsWaitThread(1);
  PixelImage waiting = Shot(*bar);
  // While waiting with a picture the comment moves 16 + 10 = 26 pixels to the right, past the
  // picture.
  EXPECT_EQ(at + 26, LeftmostText(waiting, 131, 3, 26)) << "bar right + 36";
  COLORREF picture = waiting.At(147, 11);
  EXPECT_TRUE(ColoursMatch(picture, kFrameA, 8) || ColoursMatch(picture, kFrameB, 8)) << ColourText(picture);
  // Row 2 is above the picture's top at 4.
  EXPECT_TRUE(SameColour(kBack, waiting.At(147, 2))) << "the picture starts 4 pixels below the top";
  bar->StopWaitThread();
  // Once stopped, the comment goes back to the column it had before.
  EXPECT_EQ(at, LeftmostText(Shot(*bar), 131, 3, 26)) << "the redraw after the flag shows no picture";
  DestroyWindow(bar->GetHWND());
}

TEST_F(OperateBarTest, WithoutThePictureTheCommentStaysTenPixelsAfterTheBar) {
  auto bar = MakeBar(false);
  EXPECT_EQ(nullptr, bar->GetWaitIMG());
  bar->SetProgComment(kComment);
  int at = LeftmostText(Shot(*bar), 131, 3, 26);
  bar->IsWaitThread(1);
  EXPECT_EQ(at, LeftmostText(Shot(*bar), 131, 3, 26));
  PumpMessages(250);
  // With no picture the frame stays at 0, yet the flag still reads 1.
  EXPECT_EQ(0u, bar->GetWaitFrame()) << "nothing to animate";
  EXPECT_EQ(1, bar->IsWaitThread());
  bar->StopWaitThread();
  DestroyWindow(bar->GetHWND());
}

TEST_F(OperateBarTest, PictureThreadPlaysFramesOnTheUiThreadAndStopsWithTheFlag) {
  auto bar = MakeBar(true);
  bar->IsWaitThread(1);
  std::set<COLORREF> seen;
  DWORD start = GetTickCount();
  // Samples until both frame colours have been seen, or for at most 3 seconds.
  while (seen.size() < 2 && GetTickCount() - start < 3000) {
    PumpMessages(40);
    // The 612 redraw is dispatched by the pump: read what the window shows now.
    COLORREF c = ReadWindow(bar->GetHWND()).At(147, 11);
    if (ColoursMatch(c, kFrameA, 8)) seen.insert(kFrameA);
    if (ColoursMatch(c, kFrameB, 8)) seen.insert(kFrameB);
  }
  EXPECT_EQ(2u, seen.size()) << "both frames shown in turn";
  // Clearing the flag ends the thread within one pass; then the frame no longer moves.
  bar->IsWaitThread(0);
  // The first wait lets the thread see the cleared flag; the second proves the frame no longer
  // changes.
  PumpMessages(250);
  unsigned frame = bar->GetWaitFrame();
  PumpMessages(300);
  EXPECT_EQ(frame, bar->GetWaitFrame());
  // Set again, a new thread plays.
  bar->IsWaitThread(1);
  EXPECT_TRUE(PumpUntil([&] { return bar->GetWaitFrame() != frame; }, 2000));
  // 612 is the bar's own; other commands reach the parent.
  parent_.Clear();
  // The bar handles 612 itself and does not pass it on; 42 reaches the parent once.
  SendMessageA(bar->GetHWND(), WM_COMMAND, vo_cmd::kStatusBarRedraw, 0);
  SendMessageA(bar->GetHWND(), WM_COMMAND, 42, 9);
  EXPECT_EQ(0, parent_.CountCommands(vo_cmd::kStatusBarRedraw));
  EXPECT_EQ(1, parent_.CountCommands(42));
  DestroyWindow(bar->GetHWND());
  bar.reset();  // joins the running thread
}

TEST_F(OperateBarTest, CallerStartedThreadEndsWhenTheFlagClears) {
  auto bar = MakeBar(true);
  bar->IsWaitThread(1);
  // A second player started by the test, beside the one the bar runs for the flag.
  HANDLE thread = CreateThread(nullptr, 0, DrawStatusBarWaitImg, bar.get(), 0, nullptr);
  ASSERT_NE(nullptr, thread);
  PumpMessages(150);
  bar->IsWaitThread(0);
  DWORD waited = WAIT_TIMEOUT;
  // Polled with a zero timeout between pumps, so the UI thread keeps handling posted messages
  // while it waits.
  PumpUntil([&] { return (waited = WaitForSingleObject(thread, 0)) == WAIT_OBJECT_0; }, 1000);
  EXPECT_EQ(WAIT_OBJECT_0, waited);
  CloseHandle(thread);
  // Still needed to stop the bar's own thread.
  bar->StopWaitThread();
  DestroyWindow(bar->GetHWND());
}

// A caller that starts the picture thread after setting the flag, as the programs do, adds no
// second player: the bar still gets one 612 per period (about 10 a second, 20 with two).
TEST_F(OperateBarTest, ACallersThreadBesideTheBarsOwnPlaysThePictureOnce) {
  auto bar = MakeBar(true);
  bar->IsWaitThread(1);
  HANDLE thread = CreateThread(nullptr, 0, DrawStatusBarWaitImg, bar.get(), 0, nullptr);
  ASSERT_NE(nullptr, thread);
  int ticks = 0;
  DWORD start = GetTickCount();
  while (GetTickCount() - start < 1000) {
    MSG m;
    // Only WM_COMMAND for the bar is taken, and none is dispatched, so every 612 is counted here
    // and never drawn.
    while (PeekMessageA(&m, bar->GetHWND(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
      if (LOWORD(m.wParam) == 612) ++ticks;
    }
    Sleep(10);
  }
  EXPECT_GE(ticks, 5);
  // About 10 are expected in one second; two players would give about 20, so 13 is the limit.
  EXPECT_LE(ticks, 13) << "two players post twice per period";
  bar->IsWaitThread(0);
  // Once the flag clears, the caller's thread ends within a second.
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 1000));
  CloseHandle(thread);
  bar->StopWaitThread();
  DestroyWindow(bar->GetHWND());
}

TEST_F(OperateBarTest, CommentIsCopiedIntoItsField) {
  auto bar = MakeBar(false);
  std::string longText(400, 'x');
  bar->SetProgComment(&longText[0]);
  // 400 characters go in and 255 are kept, so the copy stops at the field's size.
  EXPECT_EQ(255u, strlen(bar->GetProgComment()));
  // Setting the comment leaves the message text empty.
  EXPECT_STREQ("", bar->GetMessageA());
  DestroyWindow(bar->GetHWND());
}

}  // namespace VoStatusBar_test
