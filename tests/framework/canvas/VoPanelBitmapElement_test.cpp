// The picture element: a bitmap pasted from the clipboard survives the clipboard's next
// emptying (the element draws its own copy), it is stretched into the box less 20 pixels on
// every side, a box too small for its margins shows the frame alone, clearing forgets the
// picture, and the focus tells the listener that editing began.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelBitmapElement.h"
#include "CanvasFormRig.h"
#include "ClipboardGuard.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "SolidIcon.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelBitmapElement_test {

namespace {
using canvas_rig::BoxOf;
char kName[] = "";

// A device-dependent bitmap of one colour, as programs put on the clipboard.
HBITMAP SolidBitmap(COLORREF colour, int w, int h) {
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

struct SizeCase {
  const char* id;
  int w, h;
  RECT picture;  // -1 everywhere when nothing of the bitmap shows
};
inline void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

TEST(VoPanelBitmapElement, APastedBitmapOutlivesTheClipboardsNextEmptying) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  VoPanelBitmapElement e;
  e.Move(0, 0, 60, 50, 0);
  ASSERT_TRUE(owner.Open());
  EmptyClipboard();
  SetClipboardData(CF_BITMAP, SolidBitmap(RGB(255, 0, 0), 8, 8));
  HBITMAP onClipboard = (HBITMAP)GetClipboardData(CF_BITMAP);
  ASSERT_NE(onClipboard, nullptr);
  e.PasteClipBoradBitMap(onClipboard);
  // The clipboard deletes what it held; the element must not be left with that handle.
  EmptyClipboard();
  CloseClipboard();
  ASSERT_NE(e.GetBitmap(), nullptr);
  EXPECT_NE(e.GetBitmap(), onClipboard);
  BITMAP info = {};
  ASSERT_NE(GetObjectA(e.GetBitmap(), sizeof(info), &info), 0);
  EXPECT_EQ(info.bmWidth, 8);
  DibDC dib(70, 60, RGB(9, 9, 9));
  e.Draw(dib.dc());
  RECT box = BoxOf(dib.Image(), RGB(255, 0, 0));
  EXPECT_EQ(box.left, 20);
  EXPECT_EQ(box.top, 20);
  EXPECT_EQ(box.right, 40);
  EXPECT_EQ(box.bottom, 30);
}

TEST(VoPanelBitmapElement, TheOwnersBitmapStaysTheOwnersAndClearingForgetsThePicture) {
  HBITMAP mine = SolidBitmap(RGB(0, 0, 255), 4, 4);
  VoPanelBitmapElement e;
  EXPECT_STREQ(e.GetMyClassName(), "VoPanelBitmapElement") << "written before Show";
  char caption[] = "写真";
  e.SetCaption(caption);
  e.SetBitMap(mine);
  ASSERT_NE(e.GetBitmap(), nullptr);
  EXPECT_NE(e.GetBitmap(), mine);
  e.SelectedClear();
  EXPECT_EQ(e.GetBitmap(), nullptr);
  EXPECT_STREQ(e.GetCaption(), "写真");
  BITMAP info = {};
  EXPECT_NE(GetObjectA(mine, sizeof(info), &info), 0) << "the owner's handle is untouched";
  DeleteObject(mine);
}

class VoPanelBitmapDraw : public testing::TestWithParam<SizeCase> {};

TEST_P(VoPanelBitmapDraw, StretchedInsideTwentyPixelMargins) {
  const SizeCase& c = GetParam();
  HBITMAP source = SolidBitmap(RGB(0, 200, 0), 5, 5);
  int offset = 3;
  VoPanelBitmapElement e;
  e.SetDrawLeft(&offset);
  e.SetDrawTop(&offset);
  e.Move(8, 8, c.w, c.h, 0);  // drawn at (5, 5)
  e.GetPenC()->SetDefCr(RGB(1, 1, 1));
  e.GetBackGroundC()->SetDefCr(RGB(250, 250, 250));
  e.SetBitMap(source);
  DeleteObject(source);
  DibDC dib(120, 100, RGB(9, 9, 9));
  e.Draw(dib.dc());
  PixelImage image = dib.Image();
  EXPECT_TRUE(SameColour(RGB(1, 1, 1), image.At(5, 5))) << "the frame";
  RECT box = BoxOf(image, RGB(0, 200, 0));
  EXPECT_EQ(box.left, c.picture.left);
  EXPECT_EQ(box.top, c.picture.top);
  EXPECT_EQ(box.right, c.picture.right);
  EXPECT_EQ(box.bottom, c.picture.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelBitmapDraw,
                         testing::Values(SizeCase{"roomy", 100, 80, {25, 25, 85, 65}},
                                         SizeCase{"forty_high_has_no_room", 100, 40, {-1, -1, -1, -1}},
                                         // Was drawn mirrored over the frame.
                                         SizeCase{"smaller_than_its_margins", 30, 30, {-1, -1, -1, -1}}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.id); });

TEST(VoPanelBitmapElement, APressFocusesItAndTellsTheListener) {
  RecordingWindow parent(40, 40, 300, 200);
  canvas_rig::Listener listener(parent.hwnd());
  canvas_rig::CommandForm<> form;
  VoPanelBitmapElement* e = form.CreateVoPanelBitmapElement(kName, 10, 10, 80, 60);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetMouseCheckList()->GetControlWrapElementIndex(e), 1);
  e->SetListener(&listener);
  e->isEnable(0);
  EXPECT_EQ(e->OnLButtonDown(nullptr, 0, 0), 0);
  EXPECT_EQ(e->isFocus(), 0);
  e->isEnable(1);
  EXPECT_EQ(e->OnLButtonDown(nullptr, 0, 0), 1);
  EXPECT_EQ(e->isOnLbtDown(), 1);
  EXPECT_EQ(e->isFocus(), 1);
  e->isFocus(0);
  PumpMessages(10);
  EXPECT_EQ(canvas_rig::CountCommand(parent, 32918, e), 1) << parent.Dump();
}

}  // namespace VoPanelBitmapElement_test
