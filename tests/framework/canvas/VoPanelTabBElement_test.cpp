// The sheet tab's caption and width, and its face read back by pixels: the state colours, the
// right edge and the top or bottom line, the gradient of a selected sheet with a colour of its
// own, and the caption in the text colour of the state. Clicks and the menu are in the Input
// tests, which own the cursor.
#include "base/VoCompat.h"
#include "canvas/VoPanelTabBElement.h"
#include "DibDC.h"
#include "PixelReader.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelTabBElement_test {

struct CaptionCase {
  const char* id;
  int sheetId;  // 0: caption set instead
  std::string caption;
  const char* expected;
  int width;
};
inline void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.id; }

class VoPanelTabBCaption : public testing::TestWithParam<CaptionCase> {};

// Width is 7 per caption byte plus 40, and never less than 50: "Sheet1" gives 82, "Sheet12" gives
// 89, "A" gives 47, raised to 50, and "AB" gives 54. The height from Move is kept.
TEST_P(VoPanelTabBCaption, WidthIsSevenPerBytePlus40AtLeast50) {
  const CaptionCase& c = GetParam();
  VoPanelTabBElement tab;
  tab.Move(0, 0, 200, 20, 0);
  // A nonzero sheetId names the tab "Sheet" plus the id; 0 sets the caption directly instead.
  if (c.sheetId) {
    tab.SetId(c.sheetId);
    EXPECT_EQ(tab.GetId(), c.sheetId);
  } else {
    std::string text = c.caption;
    tab.SetCaption(&text[0]);
  }
  EXPECT_STREQ(tab.GetCaption(), c.expected);
  EXPECT_EQ(tab.GetWidth(), c.width);
  EXPECT_EQ(tab.GetHeight(), 20);
}

// "シート" is six bytes in Shift-JIS.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelTabBCaption,
                         testing::Values(CaptionCase{"id_1", 1, "", "Sheet1", 82},
                                         CaptionCase{"id_12", 12, "", "Sheet12", 89},
                                         CaptionCase{"id_negative", -3, "", "Sheet-3", 89},
                                         CaptionCase{"one_byte_gives_minimum", 0, "A", "A", 50},
                                         CaptionCase{"empty_gives_minimum", 0, "", "", 50},
                                         CaptionCase{"two_bytes_reach_54", 0, "AB", "AB", 54},
                                         CaptionCase{"double_byte_counts_bytes", 0, "シート", "シート", 82}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.id); });

// The defaults match the file's constants as COLORREFs: 238 is 0xEE and 211 is 0xD3. Passing the
// tab its own caption buffer must keep "Sheet4" and its width of 82.
TEST(VoPanelTabBCaption, RenamingWithItsOwnCaptionKeepsItAndTheBaseColour) {
  VoPanelTabBElement tab;
  EXPECT_EQ(tab.GetBaseCr(), 0xEEEEEEu);
  EXPECT_EQ(tab.GetPenC()->GetDefCr(), 0xD3D3D3u);
  EXPECT_EQ(tab.GetBackGroundC()->GetSelectCr(), 0xFFFFFFu);
  tab.SetId(4);
  tab.SetCaption(tab.GetCaption());
  EXPECT_STREQ(tab.GetCaption(), "Sheet4");
  EXPECT_EQ(tab.GetWidth(), 82);
  // Show with no parent window still records the class name.
  tab.Show(nullptr, 3);
  EXPECT_STREQ(tab.GetMyClassName(), "VoPanelTabBElement");
}

namespace {
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrey = RGB(238, 238, 238);
const COLORREF kPen = RGB(211, 211, 211);
const COLORREF kPenSelected = RGB(0, 0, 255);
const COLORREF kOver = RGB(240, 230, 220);
const COLORREF kDisabled = RGB(200, 200, 200);
const COLORREF kSheet = RGB(0, 128, 0);
}  // namespace

struct FaceCase {
  const char* id;
  int selected, pressed, selection, over, enabled;
  bool ownColour;
  COLORREF middle;  // an inner pixel
  COLORREF top;     // the top row
  COLORREF bottom;  // the bottom row
};
inline void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.id; }

class VoPanelTabBFace : public testing::TestWithParam<FaceCase> {};

TEST_P(VoPanelTabBFace, StateColoursAndLines) {
  const FaceCase& c = GetParam();
  DibDC canvas(80, 50, kBlack);
  VoPanelTabBElement tab;
  int drawLeft = 4, drawTop = 2;
  tab.SetDrawLeft(&drawLeft);
  tab.SetDrawTop(&drawTop);
  char none[] = "";
  tab.SetCaption(none);
  // Draw offsets of 4 and 2 shift the tab drawn at (14, 12) to (10, 10). So x 59 is the right edge
  // line, while x 60, y 30 and x 9 lie outside and stay black.
  tab.Move(14, 12, 50, 20, 0);  // drawn at (10, 10) to (60, 30)
  tab.GetPenC()->SetSelectCr(kPenSelected);
  tab.GetBackGroundC()->SetOverCr(kOver);
  tab.GetBackGroundC()->SetEnableCr(kDisabled);
  if (c.ownColour) tab.GetBackGroundC()->SetDefCr(kSheet);
  tab.isSelect(c.selected);
  tab.isOnLbtDown(c.pressed);
  tab.isSelection(c.selection);
  tab.isMouseOver(c.over);
  tab.isEnable(c.enabled);
  tab.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  EXPECT_TRUE(SameColour(c.middle, img.At(30, 20)));
  EXPECT_TRUE(SameColour(c.top, img.At(30, 10)));
  EXPECT_TRUE(SameColour(c.bottom, img.At(30, 29)));
  EXPECT_TRUE(SameColour(kPen, img.At(59, 20))) << "right edge";
  EXPECT_TRUE(SameColour(kBlack, img.At(60, 20)));
  EXPECT_TRUE(SameColour(kBlack, img.At(30, 30)));
  EXPECT_TRUE(SameColour(kBlack, img.At(9, 20)));
}

// Selected gives white with a bottom line in the selected pen and no top line. Pressed and
// in-selection also show white but keep the top line and have no bottom line. Disabled beats both
// pressed and over. A colour of its own shows plain when the tab is not selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelTabBFace,
    testing::Values(FaceCase{"normal", 0, 0, 0, 0, 1, false, kGrey, kPen, kGrey},
                    FaceCase{"selected_white_with_bottom_line", 1, 0, 0, 0, 1, false, RGB(255, 255, 255),
                             RGB(255, 255, 255), kPenSelected},
                    FaceCase{"pressed_looks_selected_but_keeps_top_line", 0, 1, 0, 0, 1, false, RGB(255, 255, 255),
                             kPen, RGB(255, 255, 255)},
                    FaceCase{"in_selection", 0, 0, 1, 0, 1, false, RGB(255, 255, 255), kPen, RGB(255, 255, 255)},
                    FaceCase{"mouse_over", 0, 0, 0, 1, 1, false, kOver, kPen, kOver},
                    FaceCase{"disabled_wins", 0, 1, 0, 1, 0, false, kDisabled, kPen, kDisabled},
                    FaceCase{"own_colour_not_selected_is_plain", 0, 0, 0, 0, 1, true, kSheet, kPen, kSheet}),
    [](const testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.id); });

// Without draw offsets the tab spans y 10 to 40. The red channel falls from about 255 near the
// top, through the middle, to about the sheet's 0 near the bottom, within a tolerance of 30. Row
// 39 is the bottom line.
TEST(VoPanelTabBFace, ASelectedSheetWithItsOwnColourFadesFromWhiteIntoIt) {
  DibDC canvas(80, 50, kBlack);
  VoPanelTabBElement tab;
  char none[] = "";
  tab.SetCaption(none);
  tab.Move(10, 10, 50, 30, 0);
  tab.GetPenC()->SetSelectCr(kPenSelected);
  tab.GetBackGroundC()->SetDefCr(kSheet);
  tab.isSelect(1);
  tab.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  COLORREF high = img.At(30, 11), middle = img.At(30, 25), low = img.At(30, 38);
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), high, 30));
  EXPECT_TRUE(SameColour(kSheet, low, 30));
  EXPECT_GT(GetRValue(high), GetRValue(middle));
  EXPECT_GT(GetRValue(middle), GetRValue(low));
  EXPECT_TRUE(SameColour(kPenSelected, img.At(30, 39)));
}

struct TextCase {
  const char* id;
  int selected, over, enabled;
  COLORREF text, back;
};
inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.id; }

class VoPanelTabBText : public testing::TestWithParam<TextCase> {};

TEST_P(VoPanelTabBText, CaptionInTheTextColourOfTheState) {
  const TextCase& c = GetParam();
  DibDC canvas(120, 50, kBlack);
  VoPanelTabBElement tab;
  // Width 0 is replaced by the caption's: "Sheet7" is six bytes, so 82.
  tab.Move(10, 10, 0, 30, 0);
  tab.SetId(7);  // the width comes from the caption
  Colorable* text = tab.GetFontable()->GetFontC();
  text->SetDefCr(RGB(200, 0, 0));
  text->SetOverCr(RGB(0, 150, 0));
  text->SetSelectCr(RGB(0, 0, 180));
  text->SetEnableCr(RGB(120, 120, 0));
  tab.GetBackGroundC()->SetOverCr(kOver);
  tab.isSelect(c.selected);
  tab.isMouseOver(c.over);
  tab.isEnable(c.enabled);
  tab.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  // The inner rectangle leaves out one pixel on each side so that edge lines are not counted.
  RECT inner = {11, 11, 10 + tab.GetWidth() - 1, 39};
  EXPECT_GT(img.Count(c.text, inner), 10);
  EXPECT_EQ(img.Count(c.text, RECT{0, 0, 120, 10}), 0);
  EXPECT_GT(img.Count(c.back, inner), 200);
}

// Selected beats over, and disabled beats selected: the disabled case keeps the grey background
// and uses the disabled text colour.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelTabBText,
                         testing::Values(TextCase{"normal", 0, 0, 1, RGB(200, 0, 0), kGrey},
                                         TextCase{"selected", 1, 1, 1, RGB(0, 0, 180), RGB(255, 255, 255)},
                                         TextCase{"over", 0, 1, 1, RGB(0, 150, 0), kOver},
                                         TextCase{"disabled", 1, 0, 0, RGB(120, 120, 0), kGrey}),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.id); });

}  // namespace VoPanelTabBElement_test
