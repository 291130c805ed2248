// The container panel: focus moves along the focus list without wrapping and skips disabled
// or empty entries; edits of update-list members show through IsUpdate; commands and wheel
// turns pass to the parent unchanged; the rounded panel paints corners, inside and border.
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "window/VoStateControl.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <memory>
#include <vector>

namespace VoPanelX_test {

namespace {
char kEmpty[] = "";

class Field : public VoStateControl {
 public:
  Field(int x, int y) : VoStateControl(kEmpty, x, y, 40, 20) {}
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("vopaneltestfield", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                                 GetModuleHandleA(nullptr), nullptr);
  }
};

struct PanelWithFields {
  RecordingWindow parent{40, 40, 400, 300};
  VoPanelX panel{kEmpty, 0, 0, 300, 200};
  std::vector<std::unique_ptr<Field>> fields;

  // nullAfter: the index of the field after which the focus list holds an empty entry, or -1.
  explicit PanelWithFields(int n, int nullAfter = -1) {
    panel.Show(parent.hwnd(), 10);
    for (int i = 0; i < n; ++i) {
      fields.emplace_back(new Field(10, 10 + 25 * i));
      fields.back()->Show(panel.GetHWND(), 100 + i);
      panel.GetFocusList()->AddControl(fields.back().get());
      if (i == nullAfter) panel.GetFocusList()->AddControl(nullptr);
    }
  }
  ~PanelWithFields() {
    for (auto& f : fields) DestroyWindow(f->GetHWND());
    DestroyWindow(panel.GetHWND());
  }
  HWND Field_(int i) { return fields[i]->GetHWND(); }
};
}  // namespace

struct NavCase {
  const char* id;
  int from;  // index of the sender in the focus list
  WPARAM key;
  int disabled;     // index of a disabled field, or -1
  int expectFocus;  // index that has the focus afterwards
  LRESULT expectResult;
};
// Test names show the row id instead of the bytes of the row.
inline void PrintTo(const NavCase& c, std::ostream* os) { *os << c.id; }

class VoPanelXNavigation : public testing::TestWithParam<NavCase> {};

TEST_P(VoPanelXNavigation, MovesFocusAlongTheList) {
  const NavCase& c = GetParam();
  // The list runs field 0, field 1, an empty entry, field 2, field 3: moves between fields 1
  // and 2 must step over the empty entry.
  PanelWithFields p(4, 1);
  if (c.disabled >= 0) EnableWindow(p.Field_(c.disabled), FALSE);
  SetFocus(p.Field_(c.from));
  LRESULT r = SendMessageA(p.panel.GetHWND(), WM_KEYDOWN, c.key, (LPARAM)p.fields[c.from].get());
  EXPECT_EQ(r, c.expectResult);
  EXPECT_EQ(GetFocus(), p.Field_(c.expectFocus));
  EXPECT_EQ(p.parent.Count(WM_KEYDOWN), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelXNavigation,
                         testing::Values(NavCase{"down_next", 0, VK_DOWN, -1, 1, 0},
                                         NavCase{"tab_next", 1, VK_TAB, -1, 2, 0},
                                         NavCase{"down_skips_disabled", 0, VK_DOWN, 1, 2, 0},
                                         NavCase{"up_skips_disabled", 3, VK_UP, 2, 1, 0},
                                         NavCase{"tab_on_last_stays", 3, VK_TAB, -1, 3, 0},
                                         NavCase{"up_on_first_stays", 0, VK_UP, -1, 0, 0},
                                         NavCase{"enter_not_handled", 1, VK_RETURN, -1, 1, 1},
                                         NavCase{"down_skips_empty_entry", 1, VK_DOWN, -1, 2, 0},
                                         NavCase{"up_skips_empty_entry", 2, VK_UP, -1, 1, 0},
                                         NavCase{"down_skips_empty_and_disabled", 1, VK_DOWN, 2, 3, 0},
                                         NavCase{"up_skips_disabled_and_empty", 3, VK_UP, 2, 1, 0}),
                         [](const testing::TestParamInfo<NavCase>& info) { return std::string(info.param.id); });

TEST(VoPanelX, IgnoresKeyFromUnknownSender) {
  PanelWithFields p(2);
  SetFocus(p.Field_(0));
  // A window handle is not a member pointer: nothing happens.
  LRESULT r = SendMessageA(p.panel.GetHWND(), WM_KEYDOWN, VK_DOWN, (LPARAM)p.Field_(0));
  EXPECT_EQ(r, 1);
  EXPECT_EQ(GetFocus(), p.Field_(0));
}

TEST(VoPanelX, IsUpdateAsksTheUpdateList) {
  PanelWithFields p(3);
  EXPECT_EQ(p.panel.IsUpdate(), 0);
  char a[] = "a", b[] = "b";
  for (auto& f : p.fields) {
    f->SetInitCaption(a);
    p.panel.GetUpdateList()->AddControl(f.get());
  }
  EXPECT_EQ(p.panel.IsUpdate(), 0);
  p.fields[1]->SetCaption(b);
  EXPECT_EQ(p.panel.IsUpdate(), 1);
}

TEST(VoPanelX, PassesCommandsAndWheelToParentUnchanged) {
  PanelWithFields p(0);
  p.parent.Record(WM_MOUSEWHEEL);
  SendMessageA(p.panel.GetHWND(), WM_COMMAND, MAKEWPARAM(321, 0x111), (LPARAM)0x1234);
  SendMessageA(p.panel.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(5, 6));
  const RecordedMessage* cmd = p.parent.Find(WM_COMMAND);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->wParam, MAKEWPARAM(321, 0x111));
  EXPECT_EQ(cmd->lParam, (LPARAM)0x1234);
  const RecordedMessage* wheel = p.parent.Find(WM_MOUSEWHEEL);
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->wParam, MAKEWPARAM(0, 120));
  EXPECT_EQ(wheel->lParam, MAKELPARAM(5, 6));
}

TEST(VoPanelX, PanelsPaintFrameAndRoundedBorder) {
  RecordingWindow parent(40, 40, 400, 300);
  VoPanelX plain(kEmpty, 0, 0, 100, 60);
  plain.GetPenC()->SetDefCr(RGB(200, 0, 0));
  plain.Show(parent.hwnd(), 1);
  VoRoundPanelX round(kEmpty, 150, 0, 100, 60);
  round.GetPenC()->SetDefCr(RGB(0, 0, 200));
  round.GetBackGroundC()->SetDefCr(RGB(0, 200, 0));
  round.Show(parent.hwnd(), 2);
  PumpMessages(50);

  PixelImage a = ReadWindow(plain.GetHWND());
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(SameColour(RGB(200, 0, 0), a.At(0, 30)));
  EXPECT_TRUE(SameColour(RGB(200, 0, 0), a.At(99, 30)));
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), a.At(50, 30)));

  PixelImage b = ReadWindow(round.GetHWND());
  ASSERT_FALSE(b.empty());
  EXPECT_TRUE(SameColour(RGB(0, 200, 0), b.At(0, 0)));        // corner
  EXPECT_TRUE(SameColour(RGB(250, 250, 252), b.At(50, 30)));  // inside
  EXPECT_TRUE(SameColour(RGB(0, 0, 200), b.At(50, 0)));       // border
  DestroyWindow(plain.GetHWND());
  DestroyWindow(round.GetHWND());
}

TEST(VoRoundPanelXDraw, CentreCornerAndBorderInAnyDC) {
  VoRoundPanelX panel(kEmpty, 0, 0, 100, 60);
  panel.GetPenC()->SetDefCr(RGB(0, 0, 200));
  panel.GetBackGroundC()->SetDefCr(RGB(0, 200, 0));
  DibDC dib(100, 60, RGB(255, 0, 0));
  RECT client = {0, 0, 100, 60};
  panel.Draw(dib.dc(), &client);
  PixelImage img = dib.Image();
  EXPECT_TRUE(SameColour(RGB(250, 250, 252), img.At(50, 30)));  // centre
  EXPECT_TRUE(SameColour(RGB(0, 200, 0), img.At(0, 0)));        // corners
  EXPECT_TRUE(SameColour(RGB(0, 200, 0), img.At(99, 59)));
  EXPECT_TRUE(SameColour(RGB(0, 200, 0), img.At(99, 0)));
  EXPECT_TRUE(SameColour(RGB(0, 0, 200), img.At(50, 0)));  // border
  EXPECT_TRUE(SameColour(RGB(0, 0, 200), img.At(0, 30)));
}

}  // namespace VoPanelX_test
