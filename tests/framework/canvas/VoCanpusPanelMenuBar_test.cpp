// The canvas menu bar on real windows: a black bar whose window region cuts its corners with
// 20-pixel ellipses, made again for each new size, and painted black where the region lets it.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelMenuBar.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoCanpusPanelMenuBar_test {

namespace {
char kEmpty[] = "";
const int kBarId = 91;

struct SizeCase {
  const char* id;
  int width, height;
};
inline void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.id; }

// The window's region as it is now; an empty box when it has none.
RECT RegionBox(HWND hwnd, HRGN* out) {
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  RECT box = {0, 0, 0, 0};
  if (GetWindowRgn(hwnd, rgn) != ERROR) GetRgnBox(rgn, &box);
  *out = rgn;
  return box;
}
}  // namespace

class VoCanpusPanelMenuBarRegion : public testing::TestWithParam<SizeCase> {};

TEST_P(VoCanpusPanelMenuBarRegion, CornersAreOutsideAndTheRegionFollowsEachResize) {
  const SizeCase& c = GetParam();
  RecordingWindow parent(40, 40, 500, 300);
  VoCanpusPanelMenuBar bar(kEmpty, 10, 10, 200, 40, nullptr);
  EXPECT_EQ(0u, bar.GetBarCr());
  EXPECT_EQ(0u, bar.GetBackGroundC()->GetDefCr());
  EXPECT_NE(nullptr, bar.GetBarBrush());
  bar.Show(parent.hwnd(), kBarId);
  char name[64] = "";
  GetClassNameA(bar.GetHWND(), name, sizeof name);
  EXPECT_STREQ("VoCanpusPanelMenuBar", name);
  bar.Move(10, 10, c.width, c.height, 1);

  HRGN rgn;
  RECT box = RegionBox(bar.GetHWND(), &rgn);
  EXPECT_EQ(0, box.left);
  EXPECT_EQ(0, box.top);
  // A rounded region leaves out its last column and row (as Windows makes it).
  EXPECT_GE(box.right, c.width - 1);
  EXPECT_LE(box.right, c.width);
  EXPECT_GE(box.bottom, c.height - 1);
  EXPECT_LE(box.bottom, c.height);
  const POINT corners[] = {{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}};
  for (const POINT& p : corners) EXPECT_FALSE(PtInRegion(rgn, p.x, p.y)) << p.x << "," << p.y;
  EXPECT_TRUE(PtInRegion(rgn, c.width / 2, 0));
  EXPECT_TRUE(PtInRegion(rgn, 0, c.height / 2));
  EXPECT_TRUE(PtInRegion(rgn, c.width / 2, c.height / 2));
  DeleteObject(rgn);
  DestroyWindow(bar.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoCanpusPanelMenuBarRegion,
                         testing::Values(SizeCase{"as_made", 200, 40}, SizeCase{"wider", 320, 40},
                                         SizeCase{"taller", 150, 90}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.id); });

TEST(VoCanpusPanelMenuBar, PaintsBlackInsideAndLeavesTheCutCornerToItsParent) {
  RecordingWindow parent(40, 40, 300, 200);
  parent.SetHandler([](HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT* result) {
    if (msg != WM_ERASEBKGND) return false;
    RECT r;
    GetClientRect(hwnd, &r);
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
    FillRect((HDC)wp, &r, brush);
    DeleteObject(brush);
    *result = 1;
    return true;
  });
  VoCanpusPanelMenuBar bar(kEmpty, 20, 20, 200, 40, nullptr);
  bar.Show(parent.hwnd(), kBarId);
  RedrawWindow(parent.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PixelImage image = ReadWindow(parent.hwnd(), WindowCapture::kWindowDc);
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(20, 20)));
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), image.At(120, 40)));
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), image.At(20, 40)));
  DestroyWindow(bar.GetHWND());
}

}  // namespace VoCanpusPanelMenuBar_test
