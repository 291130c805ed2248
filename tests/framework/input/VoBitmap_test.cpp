// The clipboard picture box: Delete and Ctrl+V, what each reports, and the pasted picture
// being the box's own copy that outlives the clipboard's content.
#include "base/VoCompat.h"
#include "input/VoBitmap.h"
#include "ClipboardGuard.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "HeldKeys.h"
#include <gtest/gtest.h>
#include <cstring>

namespace VoBitmap_test {

namespace {
char kEmpty[] = "";

// Returns a bitmap compatible with the screen and filled with one colour, owned by the caller; the
// old object is selected back before the DC is freed, so the bitmap is no longer held by any DC
// when it goes to the clipboard or to the box.
HBITMAP SolidBitmap(int w, int h, COLORREF colour) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(colour);
  RECT r = {0, 0, w, h};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

// EmptyClipboard makes the owner window the clipboard's owner; once SetClipboardData succeeds the
// moveable memory belongs to the clipboard, and replacing the content frees any bitmap that was on
// it.
bool PutText(ClipboardOwnerWindow& owner, const char* text) {
  if (!owner.Open()) return false;
  EmptyClipboard();
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
  memcpy(GlobalLock(mem), text, strlen(text) + 1);
  GlobalUnlock(mem);
  bool ok = SetClipboardData(CF_TEXT, mem) != nullptr;
  CloseClipboard();
  return ok;
}
}  // namespace

// A 240 by 200 parent at (40, 40) holds a 140 by 120 box at (10, 10) with id 81; h is kept so that
// TearDown can destroy the box's window.
class VoBitmapBox : public testing::Test {
 protected:
  void SetUp() override {
    box.Show(parent.hwnd(), 81);
    h = box.GetHWND();
  }
  void TearDown() override { DestroyWindow(h); }

  RecordingWindow parent{40, 40, 240, 200};
  VoBitmap box{kEmpty, 10, 10, 140, 120};
  HWND h = nullptr;
};

// Delete on an empty box still sends command 81 with code 0 and the box's handle in lParam.
TEST_F(VoBitmapBox, DeleteOnAnEmptyBoxStillNotifies) {
  ASSERT_EQ(nullptr, box.GetBitmap());
  EXPECT_EQ(1, SendMessageA(h, WM_KEYDOWN, VK_DELETE, 0));
  const RecordedMessage* m = parent.FindCommand(81, 0);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)h, m->lParam);
}

TEST_F(VoBitmapBox, DisabledBoxIgnoresDelete) {
  HBITMAP mine = SolidBitmap(10, 10, RGB(0, 0, 255));
  box.SetBitMap(mine);
  box.isEnable(0);
  EXPECT_EQ(1, SendMessageA(h, WM_KEYDOWN, VK_DELETE, 0));
  EXPECT_EQ(mine, box.GetBitmap());
  EXPECT_EQ(0, parent.Count(WM_COMMAND));
  // Detaching the picture before the check shows that the box leaves a bitmap it did not make to
  // the caller.
  box.SetBitMap(nullptr);
  // The caller's picture is still the caller's: the box has not freed it.
  BITMAP info = {};
  EXPECT_NE(0, GetObjectA(mine, sizeof info, &info));
  DeleteObject(mine);
}

TEST_F(VoBitmapBox, CtrlVWithOnlyTextDoesNothing) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ASSERT_TRUE(PutText(owner, "text only"));
  // Ctrl stays held for the scope, so the box takes the V as Ctrl+V; with text only on the
  // clipboard it pastes nothing and reports nothing.
  CtrlHeld ctrl;
  EXPECT_EQ(1, SendMessageA(h, WM_KEYDOWN, 'V', 0));
  EXPECT_EQ(nullptr, box.GetBitmap());
  EXPECT_EQ(0, parent.Count(WM_COMMAND)) << parent.Dump();
}

TEST_F(VoBitmapBox, VWithoutCtrlDoesNothing) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ASSERT_TRUE(owner.Open());
  EmptyClipboard();
  SetClipboardData(CF_BITMAP, SolidBitmap(8, 8, RGB(255, 0, 0)));
  CloseClipboard();
  SendMessageA(h, WM_KEYDOWN, 'V', 0);
  EXPECT_EQ(nullptr, box.GetBitmap());
  EXPECT_EQ(0, parent.Count(WM_COMMAND));
}

// The clipboard's bitmap dies with the clipboard's next content: the box must show its own
// copy afterwards.
TEST_F(VoBitmapBox, PastedPictureIsTheBoxsOwnCopy) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ASSERT_TRUE(owner.Open());
  EmptyClipboard();
  HBITMAP onClipboard = SolidBitmap(16, 16, RGB(255, 0, 0));
  ASSERT_NE(nullptr, SetClipboardData(CF_BITMAP, onClipboard));
  CloseClipboard();
  {
    CtrlHeld ctrl;
    SendMessageA(h, WM_KEYDOWN, 'V', 0);
  }
  ASSERT_NE(nullptr, box.GetBitmap());
  EXPECT_NE(onClipboard, box.GetBitmap());
  EXPECT_EQ(1, parent.CountCommands(81)) << parent.Dump();

  // Putting text on the clipboard frees onClipboard; the box's bitmap must still be valid and 16
  // wide.
  ASSERT_TRUE(PutText(owner, "replaced"));
  BITMAP info = {};
  ASSERT_NE(0, GetObjectA(box.GetBitmap(), sizeof info, &info));
  EXPECT_EQ(16, info.bmWidth);
  PixelImage image = ReadWindow(h);
  // Stretched 20 pixels inside the frame on every side.
  EXPECT_TRUE(SameColour(RGB(255, 0, 0), image.At(70, 60)));
  EXPECT_TRUE(SameColour(RGB(253, 253, 253), image.At(10, 10)));

  SendMessageA(h, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(nullptr, box.GetBitmap());
  // Delete empties the box and sends the second notification.
  EXPECT_EQ(2, parent.CountCommands(81));
  image = ReadWindow(h);
  EXPECT_TRUE(SameColour(RGB(253, 253, 253), image.At(70, 60)));
}

}  // namespace VoBitmap_test
