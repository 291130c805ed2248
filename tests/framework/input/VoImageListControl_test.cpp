// The thumbnail strip over PNG and JPEG pictures made here: the list, each cell's picture
// stretched to 133 x 100 at (8, 10), the separator and the selection fill, the comment under
// the picture, the draw start, the viewer's scroll command, and the drawing thread, which hands
// its cells to the window and stops when told.
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"
#include "input/VoImageControls.h"
#include "input/VoImageListControl.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "PictureFiles.h"
#include "ScreenShot.h"
#include "LookPause.h"
#include <gtest/gtest.h>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace VoImageListControl_test {

using picture_files::WritePicture;

namespace {
char kEmpty[] = "";
const COLORREF kRed = RGB(220, 30, 30);
const COLORREF kBlue = RGB(30, 30, 220);
const COLORREF kGreen = RGB(30, 200, 30);
const COLORREF kStripBack = RGB(32, 32, 32);
const COLORREF kSelected = RGB(52, 71, 103);
const COLORREF kSeparator = RGB(24, 24, 24);
const int kCell = 150;

// Three pictures of other sizes and shapes than the cell's: a red PNG, a blue JPEG with a
// comment, a green PNG; on a strip of 400 x 180 in its parent.
struct StripRig {
  ScopedTempDir dir{"vothumbs"};
  RecordingWindow parent{40, 40, 420, 200};
  VoImageListControl strip{kEmpty, 0, 0, 400, 180};
  std::vector<std::string> files;
  bool written = true;
  StripRig() {
    files = {dir.File("赤.png"), dir.File("青.jpg"), dir.File("緑.png")};
    written = WritePicture(files[0], 40, 60, kRed, L"image/png") &&
              WritePicture(files[1], 90, 30, kBlue, L"image/jpeg", L"日経平均 月足") &&
              WritePicture(files[2], 20, 20, kGreen, L"image/png");
    for (std::string& f : files) strip.GetImageList()->CreateElm(kCell, &f[0], 0);
    parent.Record(WM_COMMAND);
    strip.Show(parent.hwnd(), 5);
  }
  ~StripRig() {
    if (strip.GetHWND()) DestroyWindow(strip.GetHWND());
  }
};

// The picture area of the cell at left: inside the picture's colour, around it not. GDI+
// blends a stretched picture's outer pixels with what lies around it (more the more it is
// stretched): the corners are read 10 pixels in.
void ExpectPictureAt(const PixelImage& image, int left, COLORREF colour) {
  EXPECT_TRUE(SameColour(colour, image.At(left + 8 + 10, 10 + 10), 8)) << "top left corner at " << left;
  EXPECT_TRUE(SameColour(colour, image.At(left + 8 + 122, 10 + 89), 8)) << "bottom right corner at " << left;
  EXPECT_FALSE(SameColour(colour, image.At(left + 7, 50), 8)) << "left of the picture at " << left;
  EXPECT_FALSE(SameColour(colour, image.At(left + 8 + 133, 50), 8)) << "right of the picture at " << left;
  EXPECT_FALSE(SameColour(colour, image.At(left + 50, 9), 8)) << "above the picture at " << left;
  EXPECT_FALSE(SameColour(colour, image.At(left + 50, 110), 8)) << "below the picture at " << left;
}
}  // namespace

TEST(VoImageList, ElementsCountFromOneAndKnowTheirLeft) {
  VoImageList list;
  EXPECT_EQ(0, list.GetCount());
  EXPECT_EQ(nullptr, list.GetIndexElement(1));
  VoImageElement* a = list.CreateElm(100, const_cast<char*>("a.png"), 0);
  VoImageElement* b = list.CreateElm(150, const_cast<char*>("b.jpg"), 1);
  VoImageElement* c = list.CreateElm(120, const_cast<char*>("c.png"), 0);
  EXPECT_EQ(3, list.GetCount());
  EXPECT_EQ(a, list.GetIndexElement(1));
  EXPECT_EQ(c, list.GetIndexElement(3));
  EXPECT_EQ(nullptr, list.GetIndexElement(4));
  EXPECT_EQ(nullptr, list.GetIndexElement(0));
  EXPECT_EQ(0, list.GetLeft(a));
  EXPECT_EQ(250, list.GetLeft(c));
  VoImageElement stranger;
  EXPECT_EQ(0, list.GetLeft(&stranger));
  EXPECT_STREQ("b.jpg", b->GetszFile());
  EXPECT_EQ(1, b->GetSelect());
  EXPECT_EQ(c, list.GetLastElement());
  list.Release();
  EXPECT_EQ(0, list.GetCount());
  EXPECT_EQ(nullptr, list.GetFirstElement());
  EXPECT_EQ(list.GetDummyElement(), list.GetLastElement());
}

TEST(VoImageListControl, EachCellShowsItsPictureStretchedWithTheSeparatorAndSelection) {
  StripRig rig;
  ASSERT_TRUE(rig.written);
  char cls[64] = "";
  GetClassNameA(rig.strip.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("voimagelistcontrol", cls);
  rig.strip.GetImageList()->GetIndexElement(2)->SetSelect(1);
  InvalidateRect(rig.strip.GetHWND(), nullptr, FALSE);
  PixelImage image = ReadWindow(rig.strip.GetHWND());
  PauseToLook();
  ExpectPictureAt(image, 0, kRed);
  ExpectPictureAt(image, kCell, kBlue);
  // The third cell begins at 300 and is cut by the strip's edge at 400.
  EXPECT_TRUE(SameColour(kGreen, image.At(300 + 8 + 10, 10 + 10), 8));
  EXPECT_TRUE(SameColour(kSeparator, image.At(kCell - 1, 60)));
  EXPECT_TRUE(SameColour(kSeparator, image.At(2 * kCell - 1, 170)));
  EXPECT_TRUE(SameColour(kStripBack, image.At(3, 60))) << "an unselected cell";
  EXPECT_TRUE(SameColour(kSelected, image.At(kCell + 3, 60))) << "the selected cell";
  EXPECT_TRUE(SameColour(kSelected, image.At(kCell + 3, 175)));
}

TEST(VoImageListControl, TheCommentStandsUnderThePicture) {
  StripRig rig;
  ASSERT_TRUE(rig.written);
  char comment[256];
  VoReadPictureComment(rig.files[1].c_str(), comment, sizeof comment);
  ASSERT_STREQ("日経平均 月足", comment);
  PixelImage image = ReadWindow(rig.strip.GetHWND());
  // Light text in the blue cell's comment rectangle (160, 120) to (290, 180), none in the others.
  auto lightIn = [&](int left) {
    int n = 0;
    for (int y = 120; y < 180; ++y)
      for (int x = left + 10; x < left + kCell - 10; ++x) n += GetRValue(image.At(x, y)) > 150;
    return n;
  };
  EXPECT_GT(lightIn(kCell), 20);
  EXPECT_EQ(0, lightIn(0));
  SaveWindowShotIfAsked(rig.strip.GetHWND(), "thumbnail_strip_comment");
}

TEST(VoImageListControl, TheDrawStartChoosesTheFirstCellDrawn) {
  StripRig rig;
  ASSERT_TRUE(rig.written);
  rig.strip.SetDrawStart(3);
  EXPECT_EQ(3, rig.strip.GetDrawStart());
  EXPECT_EQ(2 * kCell, rig.strip.GetMinusWidth());
  InvalidateRect(rig.strip.GetHWND(), nullptr, FALSE);
  PixelImage image = ReadWindow(rig.strip.GetHWND());
  ExpectPictureAt(image, 0, kGreen);
  EXPECT_TRUE(SameColour(kStripBack, image.At(kCell + 20, 50))) << "nothing after the last element";
  rig.strip.SetDrawStart(1);
  EXPECT_EQ(0, rig.strip.GetMinusWidth());
}

TEST(VoImageListControl, AnEmptyStripDrawsItsBackgroundOnly) {
  RecordingWindow parent(40, 40, 300, 200);
  VoImageListControl strip(kEmpty, 0, 0, 200, 150);
  strip.Show(parent.hwnd(), 5);
  PixelImage image = ReadWindow(strip.GetHWND());
  EXPECT_EQ(200 * 150, image.Count(kStripBack));
  strip.OnLButtonDown(strip.GetHWND(), 0, 0);
  EXPECT_EQ(0, strip.GetOnMouse());
  DestroyWindow(strip.GetHWND());
}

// The thread scales the pictures and hands them over; the window paints them, and once the
// thread is done the strip shows what its paint handler draws.
TEST(DrawImageListControlThread, HandsItsCellsToTheWindowAndEnds) {
  StripRig rig;
  ASSERT_TRUE(rig.written);
  ASSERT_TRUE(rig.strip.StartDrawThread());
  HANDLE thread = rig.strip.GetDrawThread();
  ASSERT_TRUE(PumpUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }, 10000));
  PumpMessages(50);
  EXPECT_EQ(0, rig.strip.IsDrawthBL());
  PixelImage image = ReadWindow(rig.strip.GetHWND());
  ExpectPictureAt(image, 0, kRed);
  ExpectPictureAt(image, kCell, kBlue);
}

namespace {
// A strip whose hand-over the test can hold: while the test holds its lock, the drawing thread
// waits at its first hand-over, so the flag can be cleared at a known point of its walk.
class HeldStrip : public VoImageListControl {
 public:
  HeldStrip() : VoImageListControl(kEmpty, 0, 0, 400, 180) {}
  std::mutex& HandOverLock() { return handOverLock; }
  // What the hover loop sets while the pointer rests on the cell of element index.
  void PointAt(int index) { onMouse = index; }
  size_t CellsWaiting() {
    std::lock_guard<std::mutex> hold(handOverLock);
    return handedOver.size();
  }
};
}  // namespace

// The owner clears the drawing flag while the thread runs: no cell is prepared after it, the
// thread ends with the flag down, and the strip is left to its next paint, which Draw makes.
TEST(DrawImageListControlThread, ClearingTheFlagStopsItBeforeItsNextCell) {
  ScopedTempDir dir("vothumbstop");
  RecordingWindow parent(40, 40, 420, 200);
  HeldStrip strip;
  std::vector<std::string> files = {dir.File("赤.png"), dir.File("青.png")};
  ASSERT_TRUE(WritePicture(files[0], 40, 60, kRed, L"image/png"));
  ASSERT_TRUE(WritePicture(files[1], 90, 30, kBlue, L"image/png"));
  for (std::string& f : files) strip.GetImageList()->CreateElm(kCell, &f[0], 0);
  strip.Show(parent.hwnd(), 5);
  UpdateWindow(strip.GetHWND());
  PumpMessages(50);
  ASSERT_FALSE(GetUpdateRect(strip.GetHWND(), nullptr, FALSE));
  HANDLE thread = nullptr;
  {
    std::lock_guard<std::mutex> hold(strip.HandOverLock());
    // The starter raises the flag; the thread waits for the lock at its first hand-over.
    ASSERT_TRUE(strip.StartDrawThread());
    thread = strip.GetDrawThread();
    ASSERT_EQ(1, strip.IsDrawthBL());
    strip.IsDrawthBL(0);
  }
  // The thread needs nothing of this thread's queue: wait without pumping, so that what it
  // prepared is still there to count.
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 10000));
  EXPECT_EQ(0u, strip.CellsWaiting());
  EXPECT_EQ(0, strip.IsDrawthBL());
  EXPECT_TRUE(GetUpdateRect(strip.GetHWND(), nullptr, FALSE)) << "the thread leaves the strip to its next paint";
  PumpMessages(50);
  PixelImage image = ReadWindow(strip.GetHWND());
  ExpectPictureAt(image, 0, kRed);
  ExpectPictureAt(image, kCell, kBlue);
  DestroyWindow(strip.GetHWND());
}

namespace {
const COLORREF kHover = RGB(58, 58, 58);

// The strip's window as it shows now, without painting what is invalid first (ReadWindow
// paints it).
PixelImage ShownNow(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  HDC dc = GetDC(hwnd);
  PixelImage image = ReadDC(dc, client);
  ReleaseDC(hwnd, dc);
  return image;
}

// Dispatches the posted messages only: the thread's hand-overs, not the paint it asked for.
void DispatchPosted() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
}  // namespace

// What the thread's hand-overs paint, read before the strip's own paint covers it: the
// background, each cell's scaled bitmap in the picture place, the selection fill and the hover
// fill of the cell under the pointer, which the paint handler never draws.
TEST(DrawImageListControlThread, ItsCellsShowTheirBitmapsAndTheHoverAndSelectionFills) {
  ScopedTempDir dir("vothumbpaint");
  RecordingWindow parent(40, 40, 420, 200);
  HeldStrip strip;
  std::vector<std::string> files = {dir.File("赤.png"), dir.File("青.jpg"), dir.File("緑.png")};
  ASSERT_TRUE(WritePicture(files[0], 40, 60, kRed, L"image/png"));
  ASSERT_TRUE(WritePicture(files[1], 90, 30, kBlue, L"image/jpeg"));
  ASSERT_TRUE(WritePicture(files[2], 20, 20, kGreen, L"image/png"));
  for (std::string& f : files) strip.GetImageList()->CreateElm(kCell, &f[0], 0);
  strip.GetImageList()->GetIndexElement(2)->SetSelect(1);
  strip.Show(parent.hwnd(), 5);
  // Nothing of the paint handler's: the window starts white and its first paint is dropped.
  ValidateRect(strip.GetHWND(), nullptr);
  {
    HDC dc = GetDC(strip.GetHWND());
    RECT all = {0, 0, 400, 180};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    ReleaseDC(strip.GetHWND(), dc);
  }
  strip.PointAt(1);
  ASSERT_TRUE(strip.StartDrawThread());
  HANDLE thread = strip.GetDrawThread();
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 10000));
  DispatchPosted();
  ASSERT_TRUE(GetUpdateRect(strip.GetHWND(), nullptr, FALSE)) << "read before the strip's own paint";
  PixelImage handed = ShownNow(strip.GetHWND());
  PauseToLook();
  EXPECT_EQ(0, handed.Count(RGB(255, 255, 255), RECT{0, 0, 400, 180})) << "the background is painted first";
  ExpectPictureAt(handed, 0, kRed);
  ExpectPictureAt(handed, kCell, kBlue);
  EXPECT_TRUE(SameColour(kGreen, handed.At(300 + 8 + 10, 10 + 10), 8));
  EXPECT_TRUE(SameColour(kHover, handed.At(3, 60))) << "the cell under the pointer";
  EXPECT_TRUE(SameColour(kHover, handed.At(3, 175)));
  EXPECT_TRUE(SameColour(kSelected, handed.At(kCell + 3, 60))) << "the selected cell";
  EXPECT_TRUE(SameColour(kStripBack, handed.At(2 * kCell + 3, 60))) << "a plain cell";
  EXPECT_TRUE(SameColour(kSeparator, handed.At(kCell - 1, 60)));
  EXPECT_TRUE(SameColour(kSeparator, handed.At(2 * kCell - 1, 170)));
  // The paint that follows is the paint handler's, which knows no hover fill.
  PixelImage painted = ReadWindow(strip.GetHWND());
  EXPECT_TRUE(SameColour(kStripBack, painted.At(3, 60)));
  ExpectPictureAt(painted, 0, kRed);
  DestroyWindow(strip.GetHWND());
}

// The strip goes while its thread is held in the middle of its walk, longer than any give-up
// time could allow for: the strip tells it to stop and waits for it, so the thread never reads
// a list or a strip that is gone.
TEST(DrawImageListControlThread, TheStripWaitsForItsThreadHoweverLongItIsHeld) {
  ScopedTempDir dir("vothumbheld");
  RecordingWindow parent(40, 40, 420, 200);
  HeldStrip* strip = new HeldStrip();
  std::vector<std::string> files = {dir.File("赤.png"), dir.File("青.png")};
  ASSERT_TRUE(WritePicture(files[0], 40, 60, kRed, L"image/png"));
  ASSERT_TRUE(WritePicture(files[1], 90, 30, kBlue, L"image/png"));
  for (std::string& f : files) strip->GetImageList()->CreateElm(kCell, &f[0], 0);
  strip->Show(parent.hwnd(), 5);
  // The holder takes the hand-over and lets it go 5.5 s after the strip began to go.
  const DWORD kHeldAfterDelete = 5500;
  std::atomic<int> held{0}, deleting{0};
  std::thread holder([&] {
    std::lock_guard<std::mutex> hold(strip->HandOverLock());
    held = 1;
    while (!deleting) Sleep(5);
    Sleep(kHeldAfterDelete);
  });
  while (!held) Sleep(5);
  ASSERT_TRUE(strip->StartDrawThread());
  HANDLE watch = nullptr;
  ASSERT_TRUE(
      DuplicateHandle(GetCurrentProcess(), strip->GetDrawThread(), GetCurrentProcess(), &watch, SYNCHRONIZE, FALSE, 0));
  ASSERT_EQ(1, strip->IsDrawthBL()) << "the thread runs, held at its hand-over";
  DestroyWindow(strip->GetHWND());
  DWORD start = GetTickCount();
  deleting = 1;
  delete strip;
  DWORD took = GetTickCount() - start;
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(watch, 0)) << "the strip went before its thread ended";
  EXPECT_GE(took + 100, kHeldAfterDelete);
  // Without the join the thread would now go on over freed memory: let it end before the
  // test's objects go.
  holder.join();
  WaitForSingleObject(watch, 10000);
  CloseHandle(watch);
}

// The owner starts the thread and lets the strip go at once, before the thread has run its
// first line (held here until the strip has told it to stop, an order a busy machine gives by
// itself): the stop holds, and the thread prepares no cell for a strip that is going. The strip
// draws on a recording window, which counts what the thread hands to it: at most the notice
// that the background is due, no cell.
TEST(DrawImageListControlThread, AStripThatGoesBeforeItsThreadRunsStopsIt) {
  ScopedTempDir dir("vothumbearly");
  RecordingWindow surface(40, 40, 400, 180);
  surface.RecordRange(WM_APP, 0xBFFF);
  VoImageListControl* strip = new VoImageListControl(kEmpty, 0, 0, 400, 180);
  std::vector<std::string> files = {dir.File("赤.png"), dir.File("青.png")};
  ASSERT_TRUE(WritePicture(files[0], 40, 60, kRed, L"image/png"));
  ASSERT_TRUE(WritePicture(files[1], 90, 30, kBlue, L"image/png"));
  for (std::string& f : files) strip->GetImageList()->CreateElm(kCell, &f[0], 0);
  strip->SetHWND(surface.hwnd());
  // As StartDrawThread starts it, but held before its first line.
  strip->IsDrawthBL(1);
  HANDLE thread = CreateThread(nullptr, 0, DrawImageListControlThread, strip, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(nullptr, thread);
  HANDLE held = nullptr;
  ASSERT_TRUE(
      DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &held, 0, FALSE, DUPLICATE_SAME_ACCESS));
  strip->SetDrawThread(thread);
  // The strip waits in its destructor for the thread, so it is still there to read.
  std::thread releaser([&] {
    while (strip->IsDrawthBL() != 0) Sleep(1);
    ResumeThread(held);
  });
  delete strip;
  releaser.join();
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(held, 0)) << "the strip went before its thread ended";
  CloseHandle(held);
  PumpMessages(50);
  EXPECT_LE(surface.messages().size(), 1u) << "the thread prepared cells for a strip that was going";
}

TEST(VoImageListViewer, TheScrollBarUnderTheStripChoosesTheFirstElement) {
  ScopedTempDir dir("vothumbviewer");
  RecordingWindow parent(40, 40, 500, 260);
  parent.Record(WM_COMMAND);
  VoImageListViewer viewer(kEmpty, 0, 0, 480, 200);
  std::vector<std::string> files = {dir.File("一.png"), dir.File("二.png"), dir.File("三.jpg")};
  ASSERT_TRUE(WritePicture(files[0], 30, 30, kRed, L"image/png"));
  ASSERT_TRUE(WritePicture(files[1], 30, 30, kGreen, L"image/png"));
  ASSERT_TRUE(WritePicture(files[2], 30, 30, kBlue, L"image/jpeg"));
  for (std::string& f : files) viewer.GetImageListControl()->GetImageList()->CreateElm(kCell, &f[0], 0);
  viewer.Show(parent.hwnd(), 9);
  ASSERT_NE(nullptr, viewer.GetHWND());
  char cls[64] = "";
  GetClassNameA(viewer.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("voimagelistviewer", cls);
  MoveWindow(viewer.GetHWND(), 0, 0, 480, 200, TRUE);
  HWND bar = viewer.GetHorizonScroll()->GetHWND(), strip = viewer.GetImageListControl()->GetHWND();
  EXPECT_EQ(32784, GetDlgCtrlID(bar));
  EXPECT_EQ(1, GetDlgCtrlID(strip));
  RECT b, s;
  GetWindowRect(bar, &b);
  GetWindowRect(strip, &s);
  MapWindowPoints(nullptr, viewer.GetHWND(), (POINT*)&b, 2);
  MapWindowPoints(nullptr, viewer.GetHWND(), (POINT*)&s, 2);
  EXPECT_EQ(183, b.top);
  EXPECT_EQ(17, b.bottom - b.top);
  EXPECT_EQ(480, b.right - b.left);
  EXPECT_EQ(183, s.bottom - s.top);
  EXPECT_TRUE(SameColour(kRed, ReadWindow(strip).At(20, 50), 8));
  // The bar reports its slider position: element 2 is drawn first.
  SendMessageA(viewer.GetHWND(), WM_COMMAND, 32784, 2);
  EXPECT_EQ(2, viewer.GetImageListControl()->GetDrawStart());
  EXPECT_TRUE(SameColour(kGreen, ReadWindow(strip).At(20, 50), 8));
  // Other commands go on to the parent.
  SendMessageA(viewer.GetHWND(), WM_COMMAND, 261, 1234);
  EXPECT_EQ(1, parent.CountCommands(261));
  DestroyWindow(viewer.GetHWND());
}

}  // namespace VoImageListControl_test
