// The drag windows: faint layered pop-ups owned by the dragging window, with their class names
// and alpha 50; the band hands pointer moves to its listener; the size label writes its caption
// in white on black.
#include "base/VoCompat.h"
#include "input/DragArea.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace DragArea_test {

namespace {
// A writable empty string passed as the caption of every control built here.
char kEmpty[] = "";

// A listener control whose window is the recording window.
class Listener : public VoControl {
 public:
  // Wraps the recording window's handle so that the band can forward to a window whose messages
  // are logged.
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  // The handle belongs to the RecordingWindow, so it is cleared before the base part is torn down.
  ~Listener() override { SetHWND(nullptr); }
  void Show(HWND, int) override {}
};
}  // namespace

struct DragCase {
  const char* id;
  // The band and the line share one window class name, so only kind tells them apart.
  int kind;  // 0 band, 1 label, 2 line
  const char* className;
};
// Lets gtest print a case by its id in failure messages.
inline void PrintTo(const DragCase& c, std::ostream* os) { *os << c.id; }

class DragWindows : public testing::TestWithParam<DragCase> {};

TEST_P(DragWindows, LayeredOwnedPopupsAtAlphaFifty) {
  const DragCase& c = GetParam();
  RecordingWindow owner(40, 40, 200, 100);
  std::unique_ptr<VoControl> w;
  if (c.kind == 0) w.reset(new DragArea(kEmpty, 100, 120, 30, 20));
  if (c.kind == 1) w.reset(new SetsumeiArea(kEmpty, 100, 120, 30, 20));
  if (c.kind == 2) w.reset(new DragLine(kEmpty, 100, 120, 30, 20));
  w->Show(owner.hwnd(), 1);
  HWND hwnd = w->GetHWND();
  ASSERT_TRUE(hwnd);
  char name[64] = {0};
  GetClassNameA(hwnd, name, sizeof(name));
  EXPECT_STREQ(name, c.className);
  EXPECT_TRUE(GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_TRUE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_POPUP);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), owner.hwnd());
  BYTE alpha = 0;
  DWORD flags = 0;
  COLORREF key = 1;
  ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags));
  EXPECT_EQ(alpha, 50);
  EXPECT_TRUE(flags & LWA_ALPHA);
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 120);
  // The window is destroyed here, before the unique_ptr deletes the object at the end of the
  // scope.
  DestroyWindow(hwnd);
}

// The name generator turns each id into the test name, such as band, label or line.
INSTANTIATE_TEST_SUITE_P(Cases, DragWindows,
                         testing::Values(DragCase{"band", 0, "dragarea"}, DragCase{"label", 1, "SetsumeiArea"},
                                         DragCase{"line", 2, "dragarea"}),
                         [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.id); });

TEST(DragWindowsBand, PointerMovesGoToTheListenerWhenOneIsSet) {
  RecordingWindow owner(40, 40, 200, 100);
  owner.Record(WM_MOUSEMOVE);
  DragArea band(kEmpty, 100, 120, 30, 20);
  band.Show(owner.hwnd(), 1);
  SendMessageA(band.GetHWND(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 4));
  // With no listener set, the move is not passed on, so the owner records none.
  EXPECT_EQ(owner.Count(WM_MOUSEMOVE), 0);
  Listener listener(owner.hwnd());
  // The listener's window is the owner, so a forwarded move lands in its record with the original
  // wParam and lParam.
  band.SetListenerCtrl(&listener);
  SendMessageA(band.GetHWND(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 4));
  const RecordedMessage* m = owner.Find(WM_MOUSEMOVE);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->wParam, (WPARAM)MK_LBUTTON);
  EXPECT_EQ(m->lParam, MAKELPARAM(3, 4));
  DestroyWindow(band.GetHWND());
}

TEST(DragWindowsLabel, WritesItsCaptionWhiteOnBlack) {
  RecordingWindow owner(40, 40, 200, 100);
  SetsumeiArea label(kEmpty, 100, 120, 120, 30);
  label.Show(owner.hwnd(), 1);
  char text[] = "幅:120ピクセル";
  label.SetCaption(text);
  // Reads the label's memory bitmap rather than the screen, so the check does not depend on how
  // the layered window is shown.
  PixelImage image = ReadBitmap(label.GetMemHBIT());
  ASSERT_FALSE(image.empty());
  // Counts near-white pixels within a tolerance of 40; more than 10 means some caption glyphs were
  // drawn.
  EXPECT_GT(image.Count(RGB(255, 255, 255), 40), 10);
  // The black background must cover more than half of the bitmap's pixels.
  EXPECT_GT(image.Count(RGB(0, 0, 0)), image.width() * image.height() / 2);
  DestroyWindow(label.GetHWND());
}

}  // namespace DragArea_test
