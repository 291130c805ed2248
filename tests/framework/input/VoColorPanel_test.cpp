// The colour palette: preset colours in place and the layout of a palette 140 pixels high
// (moving onto and clicking a swatch, under the real pointer, is in VoColorPanelInput_test.cpp).
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "RecordingWindow.h"
#include "input/VoColorPanel.h"

namespace VoColorPanel_test {

namespace {
// A writable empty caption shared by every panel in this file; the constructors are handed a char
// array, not a literal.
char kEmpty[] = "";

// Each place is checked for its COLORREF and its decimal "r,g,b" text. The panel is never shown,
// so the presets exist from construction alone. (1, 1) and (5, 0) hold the same grey, and (5, 9)
// and (6, 0) the same brown, so a repeated colour must stand at both places.
TEST(VoColorPanel, PresetColoursStandAtTheirPlaces) {
  struct Case {
    int row, column;
    COLORREF colour;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, RGB(255, 255, 255), "255,255,255"}, {0, 2, RGB(238, 236, 255), "238,236,255"},
      {0, 9, RGB(247, 150, 70), "247,150,70"},   {1, 1, RGB(127, 127, 127), "127,127,127"},
      {3, 4, RGB(149, 179, 215), "149,179,215"}, {4, 9, RGB(227, 108, 9), "227,108,9"},
      {5, 0, RGB(127, 127, 127), "127,127,127"}, {5, 9, RGB(151, 72, 6), "151,72,6"},
      {6, 0, RGB(151, 72, 6), "151,72,6"},       {6, 9, RGB(112, 48, 160), "112,48,160"},
  };
  VoColorPanel panel(kEmpty, 0, 0, 170, 140);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    EXPECT_EQ(panel.GetColorCho(c.row, c.column)->GetMyCR(), c.colour);
    EXPECT_STREQ(panel.GetColorCho(c.row, c.column)->GetRGBs(), c.text);
  }
}

// The palette is 170 by 140. The area is inset one pixel on the left, top and right: 1..169 by
// 1..116. The 20-pixel chooser sits under it at 2..22 by 117..137. The label runs from the
// chooser's right edge to 169.
TEST(VoColorPanel, LaysOutAPaletteOf140Pixels) {
  RecordingWindow parent(40, 40, 300, 200);
  VoColorPanel panel(kEmpty, 0, 0, 170, 140);
  panel.Show(parent.hwnd(), 3);
  ASSERT_NE(panel.GetHWND(), nullptr);
  struct Case {
    const char* id;
    HWND hwnd;
    RECT expected;  // left, top, right, bottom in the palette's client coordinates
  };
  const Case cases[] = {
      {"area", panel.GetArea()->GetHWND(), {1, 1, 169, 116}},
      {"chooser", panel.GetSonotaCho()->GetHWND(), {2, 117, 22, 137}},
      {"label", panel.GetSonotaLabel()->GetHWND(), {22, 115, 169, 139}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(c.hwnd, nullptr);
    RECT r;
    GetWindowRect(c.hwnd, &r);
    // With a null source, the window rectangle is mapped from screen to palette client
    // coordinates, the RECT being read as two POINTs.
    MapWindowPoints(nullptr, panel.GetHWND(), (POINT*)&r, 2);
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
  }
  struct SwatchCase {
    int row, column, left, top;
  };
  // Swatches step 16 pixels from 5: left is 5 + 16 * column and top is 5 + 16 * row. For (6, 9)
  // that gives 5 + 144 = 149 and 5 + 96 = 101. A width of 15 leaves a one-pixel gap.
  for (const SwatchCase& s : {SwatchCase{0, 0, 5, 5}, SwatchCase{0, 1, 21, 5}, SwatchCase{6, 9, 149, 101}}) {
    VoPanelColorChoseElement* swatch = panel.GetColorCho(s.row, s.column);
    EXPECT_EQ(swatch->GetLeft(), s.left);
    EXPECT_EQ(swatch->GetTop(), s.top);
    EXPECT_EQ(swatch->GetWidth(), 15);
    EXPECT_EQ(swatch->GetHeight(), 15);
  }
  DestroyWindow(panel.GetHWND());
}

// GetColorCho(element) returns the element only when it is one of the presets, so a swatch made
// later maps to null. The hit list counts 71: the 7 by 10 grid probed here plus the extra.
TEST(VoColorPanel, ExtraSwatchesAreNotPresets) {
  VoColorPanel panel(kEmpty, 0, 0, 170, 140);
  char name[] = "extra";
  VoPanelColorChoseElement* extra = panel.CreateVoPanelColorChoseElement(name, 0, 0, 15, 15);
  EXPECT_EQ(panel.GetColorCho(extra), nullptr);
  EXPECT_EQ(panel.GetColorCho(panel.GetColorCho(2, 3)), panel.GetColorCho(2, 3));
  EXPECT_EQ(panel.GetArea()->GetHitList()->GetCount(), 71);
}

}  // namespace

}  // namespace VoColorPanel_test
