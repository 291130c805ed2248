// Off-screen bitmap control: the window shows what Draw() put into the memory bitmap, only the
// invalid part is copied, the bitmap follows size changes (and only those), and the counters
// move with creation and destruction. Real child windows of a recording parent throughout.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "DialogAnswerer.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "window/VoBitMapControl.h"
#include "base/VoCounters.h"

namespace VoBitMapControl_test {

namespace {

// Fills its whole picture with one colour and counts its Draw() calls.
class FillControl : public VoBitMapControl {
 public:
  // Passes the fixed caption "fill" to the base and keeps the fixture's class name, which
  // CreateVoControlWindow uses when Show creates the window.
  FillControl(const std::string& className, int x, int y, int w, int h)
      : VoBitMapControl(const_cast<char*>("fill"), x, y, w, h), className_(className) {}

  void Show(HWND parent, int id) override {
    // The id is stored as the menu handle first, because the create call passes GetHMenu() and a
    // child window takes that handle as its control id.
    SetHMenu((HMENU)(INT_PTR)id);
    // The instance is taken from the parent window, so the control's class is registered under the
    // same module as its parent.
    HINSTANCE inst = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    SetHWND(CreateVoControlWindow(className_.c_str(), GetCaption(), WS_CHILD | WS_VISIBLE, GetLeft(), GetTop(),
                                  GetWidth(), GetHeight(), parent, GetHMenu(), inst, nullptr));
  }

  // Every call is counted, even one that finds no memory DC and paints nothing, so the tests can
  // count how often the base asked for a picture.
  void Draw() override {
    ++draws;
    HDC dc = GetMemHDC();
    if (!dc) return;
    HBRUSH brush = CreateSolidBrush(fill);
    // Fills the whole bitmap area as the control records it (GetBitWidth by GetBitHeight), not the
    // window's current size.
    RECT all = {0, 0, GetBitWidth(), GetBitHeight()};
    FillRect(dc, &all, brush);
    // FillRect does not keep the brush, so it is deleted at once and each Draw leaves no GDI
    // object behind.
    DeleteObject(brush);
  }

  void DestroyOwnWindow() {
    if (GetHWND()) DestroyWindow(GetHWND());
  }

  // Tests change this and then call Draw or trigger one, so that a newly copied picture can be
  // told apart from an old one.
  COLORREF fill = RGB(51, 102, 204);
  int draws = 0;

 private:
  std::string className_;
};

// Keeps its first bitmap whatever the size, so ReNewBitMap can be watched on its own.
class FrozenControl : public FillControl {
 public:
  using FillControl::FillControl;
  // An empty override keeps the first bitmap at its first pixel size, so whatever ReNewBitMap
  // changes shows on its own.
  void ReSizeBitMap(HWND) override {}
};

// If GetObject fails, info stays zeroed and the result is {0, 0}.
SIZE BitmapPixels(HBITMAP bitmap) {
  BITMAP info = {};
  GetObject(bitmap, sizeof(info), &info);
  return {info.bmWidth, info.bmHeight};
}

class VoBitMapControlTest : public ::testing::Test {
 protected:
  RecordingWindow parent_{40, 40, 320, 240};
  std::string className_ = UniqueName("vobmptest");
};

TEST_F(VoBitMapControlTest, WindowShowsWhatDrawPainted) {
  FillControl control(className_, 10, 10, 80, 60);
  control.Show(parent_.hwnd(), 401);
  ASSERT_NE(control.GetHWND(), nullptr);
  // The first WM_SIZE drew; WM_CREATE did not.
  EXPECT_EQ(control.draws, 1);
  EXPECT_EQ(control.GetBitWidth(), 80);
  EXPECT_EQ(control.GetBitHeight(), 60);

  // All 80 by 60 = 4800 shown pixels must carry the fill, and so must the memory DC read directly.
  PixelImage shown = ReadWindow(control.GetHWND());
  ASSERT_EQ(shown.width(), 80);
  EXPECT_EQ(shown.Count(RGB(51, 102, 204)), 80 * 60);
  PixelImage memory = ReadDC(control.GetMemHDC(), RECT{0, 0, 80, 60});
  EXPECT_EQ(memory.Count(RGB(51, 102, 204)), 80 * 60);

  // A new picture, but only the left half is invalidated: only that half is copied.
  control.fill = RGB(10, 200, 30);
  // This Draw repaints only the memory bitmap. The window changes only when it next paints, and
  // FALSE asks for no erase before that.
  control.Draw();
  RECT leftHalf = {0, 0, 40, 60};
  InvalidateRect(control.GetHWND(), &leftHalf, FALSE);
  shown = ReadWindow(control.GetHWND());
  EXPECT_EQ(shown.Count(RGB(10, 200, 30), RECT{0, 0, 40, 60}), 40 * 60);
  // The right 40 columns were never invalidated, so they still show the first colour. This proves
  // the paint copies only the invalid rectangle.
  EXPECT_EQ(shown.Count(RGB(51, 102, 204), RECT{40, 0, 80, 60}), 40 * 60);
  control.DestroyOwnWindow();
}

TEST_F(VoBitMapControlTest, SameSizeKeepsBitmapButDraws) {
  FillControl control(className_, 0, 0, 50, 40);
  control.Show(parent_.hwnd(), 402);
  ASSERT_NE(control.GetHWND(), nullptr);
  HDC dc = control.GetMemHDC();
  HBITMAP bitmap = control.GetMemHBIT();
  int draws = control.draws;

  // A WM_SIZE at the unchanged 50 by 40 keeps the same DC and bitmap, yet still calls Draw once
  // and updates the stored rectangle.
  SendMessageA(control.GetHWND(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(50, 40));
  EXPECT_EQ(control.GetMemHDC(), dc);
  EXPECT_EQ(control.GetMemHBIT(), bitmap);
  EXPECT_EQ(control.draws, draws + 1);
  RECT r = control.GetRect();
  EXPECT_EQ(r.right, 50);
  EXPECT_EQ(r.bottom, 40);
  control.DestroyOwnWindow();
}

TEST_F(VoBitMapControlTest, MoveRemakesBitmapAtNewSize) {
  FillControl control(className_, 0, 0, 50, 40);
  control.Show(parent_.hwnd(), 403);
  ASSERT_NE(control.GetHWND(), nullptr);
  HBITMAP before = control.GetMemHBIT();
  int draws = control.draws;

  // Growing to 90 by 70 replaces the bitmap. The GDI object's real pixel size is checked, not just
  // the recorded width, and one Draw fills all 6300 shown pixels.
  control.Move(5, 6, 90, 70, 1);
  EXPECT_NE(control.GetMemHBIT(), nullptr);
  EXPECT_NE(control.GetMemHBIT(), before);
  EXPECT_EQ(control.GetBitWidth(), 90);
  EXPECT_EQ(control.GetBitHeight(), 70);
  SIZE pixels = BitmapPixels(control.GetMemHBIT());
  EXPECT_EQ(pixels.cx, 90);
  EXPECT_EQ(pixels.cy, 70);
  EXPECT_EQ(control.draws, draws + 1);
  PixelImage shown = ReadWindow(control.GetHWND());
  EXPECT_EQ(shown.Count(control.fill), 90 * 70);
  control.DestroyOwnWindow();
}

TEST_F(VoBitMapControlTest, ReNewTakesClientSizeButKeepsPixels) {
  FrozenControl control(className_, 0, 0, 50, 40);
  // The background colour is set before Show, so the clear that ReNewBitMap performs uses it.
  control.GetBackGroundC()->SetDefCr(RGB(250, 240, 10));
  control.Show(parent_.hwnd(), 404);
  ASSERT_NE(control.GetHWND(), nullptr);
  // Only the window is resized here. FrozenControl left the bitmap at 50 by 40, so ReNewBitMap is
  // the only code that reacts to the new client size.
  SetWindowPos(control.GetHWND(), nullptr, 0, 0, 120, 100, SWP_NOMOVE | SWP_NOZORDER);
  control.ReNewBitMap(control.GetHWND());
  EXPECT_EQ(control.GetWidth(), 120);
  EXPECT_EQ(control.GetHeight(), 100);
  EXPECT_EQ(control.GetBitWidth(), 120);
  EXPECT_EQ(control.GetBitHeight(), 100);
  SIZE pixels = BitmapPixels(control.GetMemHBIT());
  EXPECT_EQ(pixels.cx, 50);
  EXPECT_EQ(pixels.cy, 40);
  SIZE dimension = {};
  // The recorded bitmap dimension follows the 120 by 100 client size, while the pixel size read
  // above stays at 50 by 40.
  GetBitmapDimensionEx(control.GetMemHBIT(), &dimension);
  EXPECT_EQ(dimension.cx, 120);
  EXPECT_EQ(dimension.cy, 100);
  // The picture was cleared to the background colour.
  PixelImage memory = ReadDC(control.GetMemHDC(), RECT{0, 0, 50, 40});
  EXPECT_EQ(memory.Count(RGB(250, 240, 10)), 50 * 40);
  control.DestroyOwnWindow();
}

TEST_F(VoBitMapControlTest, CountersAcrossShowDestroyShow) {
  // The bitmap counter only counts creations and never falls, while the handle counter follows
  // live windows. Destroying the window frees the DC and the bitmap, and a second Show makes a new
  // bitmap.
  int bitmaps = GetCreateBitMapCount();
  int live = GetHandleCount();
  FillControl control(className_, 0, 0, 30, 20);
  control.Show(parent_.hwnd(), 405);
  ASSERT_NE(control.GetHWND(), nullptr);
  EXPECT_EQ(GetCreateBitMapCount(), bitmaps + 1);
  EXPECT_EQ(GetHandleCount(), live + 1);

  control.DestroyOwnWindow();
  EXPECT_EQ(control.GetMemHDC(), nullptr);
  EXPECT_EQ(control.GetMemHBIT(), nullptr);
  EXPECT_EQ(GetHandleCount(), live);
  EXPECT_EQ(GetCreateBitMapCount(), bitmaps + 1);

  control.Show(parent_.hwnd(), 405);
  ASSERT_NE(control.GetHWND(), nullptr);
  EXPECT_NE(control.GetMemHBIT(), nullptr);
  EXPECT_EQ(GetCreateBitMapCount(), bitmaps + 2);
  EXPECT_EQ(GetHandleCount(), live + 1);
  PixelImage shown = ReadWindow(control.GetHWND());
  EXPECT_EQ(shown.Count(control.fill), 30 * 20);
  control.DestroyOwnWindow();
  EXPECT_EQ(GetHandleCount(), live);
}

TEST_F(VoBitMapControlTest, SetCaptionRedrawsWithoutErase) {
  FillControl control(className_, 0, 0, 30, 20);
  control.Show(parent_.hwnd(), 406);
  ASSERT_NE(control.GetHWND(), nullptr);
  int draws = control.draws;
  control.fill = RGB(90, 20, 160);
  // SetCaption causes exactly one Draw, and the window afterwards shows only the new fill, with
  // none of the old colour left.
  control.SetCaption(const_cast<char*>("new"));
  EXPECT_EQ(control.draws, draws + 1);
  EXPECT_STREQ(control.GetCaption(), "new");
  PixelImage shown = ReadWindow(control.GetHWND());
  EXPECT_EQ(shown.Count(RGB(90, 20, 160)), 30 * 20);
  control.DestroyOwnWindow();
}

TEST_F(VoBitMapControlTest, MoveWithoutWindowShowsBox) {
  FillControl control(className_, 1, 1, 30, 20);
  // The answerer closes the expected box with IDOK, so the test does not block on it.
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  control.Move(1, 2, 3, 4, 1);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "Moveメソッドエラー");
  EXPECT_EQ(answerer.last()->text.rfind("エラークラス::エラー番号:", 0), 0u) << answerer.last()->text;
  EXPECT_EQ(control.GetWidth(), 30);
  EXPECT_EQ(control.GetHeight(), 20);
  // With no window the stored rectangle stays empty, and the width and height passed to the
  // constructor are kept.
  EXPECT_EQ(control.GetRect().right, 0);
}

TEST_F(VoBitMapControlTest, ReNewWithoutBitmapShowsBoxAndFillsNothing) {
  FillControl control(className_, 0, 0, 30, 20);
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  // No window has been shown, so no bitmap exists. The box's text is made of digits only, and no
  // memory DC appears afterwards.
  control.ReNewBitMap(parent_.hwnd());
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "Moveメソッドエラー");
  const std::string& text = answerer.last()->text;
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
  EXPECT_EQ(control.GetMemHDC(), nullptr);
}

}  // namespace

}  // namespace VoBitMapControl_test
