// The element drawing routines, read back from a 32-bit DIB: the check box and its tick, label
// borders and fitting, the arrow of drop-down and date boxes, placeholders, the password mask,
// gradient buttons, icon buttons, the label height and the font size search. Every routine
// must also leave the DC with the objects that were selected before it.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "DibDC.h"
#include "PixelReader.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelControlElement.h"

namespace VoElementDraw_test {

namespace {

// Casts away const so string literals can be passed to the routines' char* text parameters.
char* Text(const char* s) { return const_cast<char*>(s); }

// The background has blue 255, and every StateColours colour has blue 0, so the ground never
// matches a state colour.
const COLORREF kGround = RGB(0, 0, 255);

// A colour set with one distinct colour per state.
struct StateColours {
  // Red stays at base, and green steps 0 to 60 in tens, one step per state. The green of a read
  // pixel therefore names the state colour that drew it; for example, base 110 in the over state
  // gives RGB(110, 10, 0).
  explicit StateColours(int base) {
    c.SetDefCr(RGB(base, 0, 0));
    c.SetOverCr(RGB(base, 10, 0));
    c.SetSelectCr(RGB(base, 20, 0));
    c.SetOnLbtDownCr(RGB(base, 30, 0));
    c.SetEnableCr(RGB(base, 40, 0));
    c.SetFocusCr(RGB(base, 50, 0));
    c.SetSelectionCr(RGB(base, 60, 0));
  }
  Colorable c;
};

// Walks the dimensions of a only, so b must be at least as large; the tests always compare two
// images of the same DIB size.
int Differences(const PixelImage& a, const PixelImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.At(x, y) != b.At(x, y)) ++n;
  return n;
}

// A zero-width or zero-height rectangle must leave every pixel as it was. The "normal" case shows
// that the same call does draw, so a zero count is not just a routine that never draws.
TEST(VoElementDraw, CheckBoxWithoutWidthOrHeightChangesNoPixel) {
  StateColours frame(100), fill(110), boxPen(120), boxFill(130), tick(140);
  Fontable font;
  struct Case {
    const char* id;
    RECT r;
    bool draws;
  } cases[] = {
      {"zero-width", {10, 10, 10, 40}, false},
      {"zero-height", {10, 10, 90, 10}, false},
      {"normal", {10, 10, 90, 40}, true},
  };
  for (const Case& c : cases) {
    // A fresh DIB for each case means the before image is the bare ground.
    DibDC dib(100, 50, kGround);
    PixelImage before = dib.Image();
    RECT r = c.r;
    DrawVoCheckBoxX(dib.dc(), &r, 2, 4, &frame.c, &fill.c, &boxPen.c, &boxFill.c, &tick.c, &font, Text("title"), 1, 0,
                    1, 0, 0);
    // Only whether any pixel changed is compared with the expected flag, not how many changed.
    EXPECT_EQ(Differences(before, dib.Image()) > 0, c.draws) << c.id;
  }
}

// The box pen and box fill follow this order: disabled wins, then held, then focus, then over,
// then normal. The tick uses the select colour (green 20) whenever enabled and the enable colour
// when disabled. When unchecked, the tick pixels show the box fill instead.
TEST(VoElementDraw, CheckBoxStatesAndTick) {
  StateColours frame(100), fill(110), boxPen(120), boxFill(130), tick(140);
  Fontable font;
  struct Case {
    const char* id;
    // Field order matches the argument order passed to DrawVoCheckBoxX below.
    int checked, over, enabled, held, focus;
    COLORREF boxPenCr, boxFillCr, tickCr;
  } cases[] = {
      {"normal-checked", 1, 0, 1, 0, 0, RGB(120, 0, 0), RGB(130, 0, 0), RGB(140, 20, 0)},
      {"held-beats-focus-and-over", 1, 1, 1, 1, 1, RGB(120, 30, 0), RGB(130, 30, 0), RGB(140, 20, 0)},
      {"focus-beats-over", 1, 1, 1, 0, 1, RGB(120, 50, 0), RGB(130, 50, 0), RGB(140, 20, 0)},
      {"over", 1, 1, 1, 0, 0, RGB(120, 10, 0), RGB(130, 10, 0), RGB(140, 20, 0)},
      {"disabled", 1, 1, 0, 1, 1, RGB(120, 40, 0), RGB(130, 40, 0), RGB(140, 40, 0)},
      {"unchecked-no-tick", 0, 0, 1, 0, 0, RGB(120, 0, 0), RGB(130, 0, 0), RGB(130, 0, 0)},
  };
  for (const Case& c : cases) {
    DibDC dib(100, 40, kGround);
    RECT r = {0, 0, 100, 40};
    // Box at (4, 6) to (20, 22).
    DrawVoCheckBoxX(dib.dc(), &r, 4, 6, &frame.c, &fill.c, &boxPen.c, &boxFill.c, &tick.c, &font, Text(""), c.checked,
                    c.over, c.enabled, c.held, c.focus);
    PixelImage img = dib.Image();
    // The element frame and fill stay at the normal colour in every case, even when disabled or
    // held; only the box and the tick change with state.
    EXPECT_TRUE(SameColour(RGB(100, 0, 0), img.At(0, 20))) << c.id;   // element frame, normal
    EXPECT_TRUE(SameColour(RGB(110, 0, 0), img.At(50, 20))) << c.id;  // element fill, normal
    // (4, 14) lies on the box's left edge, and (6, 20) lies inside the box near its bottom-left,
    // away from the tick.
    EXPECT_TRUE(SameColour(c.boxPenCr, img.At(4, 14))) << c.id;
    EXPECT_TRUE(SameColour(c.boxFillCr, img.At(6, 20))) << c.id;
    // Inside the tick: (left + 6, top + 9) and (left + 10, top + 5).
    EXPECT_TRUE(SameColour(c.tickCr, img.At(10, 15))) << c.id;
    EXPECT_TRUE(SameColour(c.tickCr, img.At(14, 11))) << c.id;
  }
}

// With the rectangle's left at 20, pens of width 1 and 2 start on column 20, and a width-3 pen
// starts one column left at 19. The fill begins just past the pen: at 21 for widths 1 and 3, and
// at 22 for width 2.
TEST(VoElementDraw, LabelBorderPlacesWidePensOnePixelOut) {
  struct Case {
    const char* id;
    int width;
    int borderX;  // a column that must be the border colour
    int fillX;    // a column that must be the fill colour
  } cases[] = {
      {"one-pixel-on-the-edge", 1, 20, 21},
      {"two-pixels-on-the-edge", 2, 20, 22},
      {"three-pixels-one-left", 3, 19, 21},
  };
  StateColours frame(100), fill(110);
  for (const Case& c : cases) {
    Fontable font;
    // Only leftPen has SetPaintBl(1); none keeps the default settings and is passed for the other
    // three sides.
    BrushPen leftPen, none;
    leftPen.SetPaintBl(1);
    leftPen.SetPenWidth(c.width);
    leftPen.SetPenCr(RGB(0, 200, 0));
    DibDC dib(100, 60, kGround);
    RECT r = {20, 10, 80, 50};
    // After the text come selection, over and enabled (as the state loop below shows), then the
    // fit flag (as the Label helper uses it), another flag and 72.
    DrawVoLabelX2(dib.dc(), &r, &frame.c, &fill.c, &font, Text(""), 0, 0, 1, 0, 0, 72, &leftPen, &none, &none, &none);
    PixelImage img = dib.Image();
    EXPECT_TRUE(SameColour(RGB(0, 200, 0), img.At(c.borderX, 30))) << c.id;
    EXPECT_TRUE(SameColour(RGB(110, 0, 0), img.At(c.fillX, 30))) << c.id;
    // The middle of the label must be the fill colour whatever the pen width.
    EXPECT_TRUE(SameColour(RGB(110, 0, 0), img.At(50, 30))) << c.id;
  }
  // The state order of the label: selection before disabled before over.
  struct StateCase {
    int selection, over, enabled;
    COLORREF fillCr;
  } states[] = {{1, 1, 0, RGB(110, 60, 0)}, {0, 1, 0, RGB(110, 40, 0)}, {0, 1, 1, RGB(110, 10, 0)}};
  // Selection wins over disabled (green 60), disabled wins over over (green 40), and over applies
  // only when enabled (green 10).
  for (const StateCase& s : states) {
    Fontable font;
    BrushPen none;
    DibDC dib(100, 60, kGround);
    RECT r = {20, 10, 80, 50};
    DrawVoLabelX2(dib.dc(), &r, &frame.c, &fill.c, &font, Text(""), s.selection, s.over, s.enabled, 0, 0, 72, &none,
                  &none, &none, &none);
    EXPECT_TRUE(SameColour(s.fillCr, dib.Image().At(50, 30)));
  }
}

// Draws a label with the text at a point size, fitting or not, and returns the image.
PixelImage Label(const char* text, int points, int fit, int width) {
  // Frame, fill and ground are all white, so the only non-white pixels are text ink. The other
  // state colours stay unused because the call passes not selected, not over and enabled.
  StateColours frame(255), fill(255);
  frame.c.SetDefCr(RGB(255, 255, 255));
  fill.c.SetDefCr(RGB(255, 255, 255));
  Fontable font;
  font.SetFontSize(points);
  // A fixed single-line, left-aligned format keeps the text origin the same across sizes, so two
  // images can be compared pixel by pixel.
  font.SetFormat(DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  BrushPen none;
  // The DIB is 20 pixels wider than the rectangle, which spans x 10 to 10 + width and y 5 to 35.
  DibDC dib(width + 20, 40, RGB(255, 255, 255));
  RECT r = {10, 5, 10 + width, 35};
  DrawVoLabelX2(dib.dc(), &r, &frame.c, &fill.c, &font, Text(text), 0, 0, 1, fit, 0, 72, &none, &none, &none, &none);
  return dib.Image();
}

// A fitted 12-point text that is too long comes out identical to an unfitted 6-point one, so the
// shrinking floor is 6 points. The second check proves that fitting changed something. "ab" in 200
// pixels already fits, so fitting leaves it untouched.
TEST(VoElementDraw, FittingStopsAtSixPointsAndLeavesFittingTextAlone) {
  const char* tooLong = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
  // Too long even at 6 points: drawn exactly as at 6 points.
  EXPECT_EQ(Differences(Label(tooLong, 12, 1, 60), Label(tooLong, 6, 0, 60)), 0);
  EXPECT_GT(Differences(Label(tooLong, 12, 1, 60), Label(tooLong, 12, 0, 60)), 0);
  // A text that fits keeps its size.
  EXPECT_EQ(Differences(Label("ab", 12, 1, 200), Label("ab", 12, 0, 200)), 0);
}

// The combo box narrows the rectangle by the indent on both sides (4 to 96), while the date box
// moves only the left edge (4 to 100). The arrow's inside sits at the right edge minus 7: for the
// combo that is 96 - 7 = 89, measured from the narrowed edge, and for the date box it is 100 - 7 =
// 93. The other column shows the fill.
TEST(VoElementDraw, ComboArrowMovesWithTheIndentDateArrowDoesNot) {
  StateColours frame(100), fill(110), arrowPen(0), arrowFill(0);
  arrowPen.c.SetDefCr(RGB(0, 250, 0));
  arrowFill.c.SetDefCr(RGB(0, 250, 0));
  Fontable font;
  font.SetLeftIndent(4);
  // Rectangle 0..100 x 0..20: the middle row m is 10; the arrow's inside at (r - 7, m - 1).
  DibDC combo(100, 20, kGround);
  RECT r1 = {0, 0, 100, 20};
  DrawVoComboBoxX(combo.dc(), &r1, &frame.c, &fill.c, &arrowPen.c, &arrowFill.c, &font, Text(""), 0, 0, 1, 0, 0, 0,
                  nullptr, 0);
  DibDC date(100, 20, kGround);
  RECT r2 = {0, 0, 100, 20};
  DrawVoCarenderBox(date.dc(), &r2, &frame.c, &fill.c, &arrowPen.c, &arrowFill.c, &font, Text(""), 0, 0, 1, 0, 0,
                    nullptr, 0);
  // The routines write the narrowed rectangle back into the caller's RECT, which is what these
  // checks read.
  EXPECT_EQ(r1.left, 4);
  EXPECT_EQ(r1.right, 96);
  EXPECT_EQ(r2.left, 4);
  EXPECT_EQ(r2.right, 100);
  PixelImage c = combo.Image();
  PixelImage d = date.Image();
  EXPECT_TRUE(SameColour(RGB(0, 250, 0), c.At(89, 9)));
  EXPECT_TRUE(SameColour(RGB(110, 0, 0), c.At(93, 9)));
  EXPECT_TRUE(SameColour(RGB(0, 250, 0), d.At(93, 9)));
  EXPECT_TRUE(SameColour(RGB(110, 0, 0), d.At(89, 9)));
}

// For the fill, disabled wins, then pressed, then selection, then focus, then over. Selection
// changes only the fill: the arrow keeps its normal colour in that case.
TEST(VoElementDraw, ComboStatePrecedence) {
  StateColours frame(100), fill(110), arrowPen(120), arrowFill(130);
  Fontable font;
  struct Case {
    const char* id;
    int pressed, over, enabled, focus, selection;
    COLORREF fillCr, arrowCr;
  } cases[] = {
      {"disabled-first", 1, 1, 0, 1, 1, RGB(110, 40, 0), RGB(130, 40, 0)},
      {"pressed", 1, 1, 1, 1, 1, RGB(110, 20, 0), RGB(130, 20, 0)},
      {"selection-arrow-normal", 0, 1, 1, 1, 1, RGB(110, 60, 0), RGB(130, 0, 0)},
      {"focus", 0, 1, 1, 1, 0, RGB(110, 50, 0), RGB(130, 50, 0)},
      {"over", 0, 1, 1, 0, 0, RGB(110, 10, 0), RGB(130, 10, 0)},
  };
  for (const Case& c : cases) {
    DibDC dib(100, 20, kGround);
    RECT r = {0, 0, 100, 20};
    // After the text come pressed, over, enabled, focus and selection, then a flag, the
    // placeholder and the hint colour.
    DrawVoComboBoxX(dib.dc(), &r, &frame.c, &fill.c, &arrowPen.c, &arrowFill.c, &font, Text(""), c.pressed, c.over,
                    c.enabled, c.focus, c.selection, 0, nullptr, 0);
    PixelImage img = dib.Image();
    // With no indent the right edge stays at 100, so the arrow inside is at (100 - 7, 10 - 1) =
    // (93, 9); (40, 10) is plain fill well left of the arrow.
    EXPECT_TRUE(SameColour(c.fillCr, img.At(40, 10))) << c.id;
    EXPECT_TRUE(SameColour(c.arrowCr, img.At(93, 9))) << c.id;
  }
}

// The placeholder appears only when the value is exactly empty and the placeholder is not empty; a
// single space already hides it. The edit box and the combo box must agree on this rule.
TEST(VoElementDraw, PlaceholderOnlyForAnEmptyValue) {
  StateColours frame(255), fill(255);
  // A white fill and white ground mean any pixel near the hint colour can only come from
  // placeholder ink; the frame's (255, 0, 0) is far from the hint.
  fill.c.SetDefCr(RGB(255, 255, 255));
  Fontable font;
  const COLORREF hint = RGB(250, 0, 250);
  struct Case {
    const char* id;
    const char* text;
    const char* placeholder;
    bool shown;
  } cases[] = {
      {"empty-value", "", "search", true},
      {"one-space-hides", " ", "search", false},
      {"empty-placeholder", "", "", false},
      {"value", "x", "search", false},
  };
  for (const Case& c : cases) {
    // Kind 0 is the edit box and kind 1 is the combo box, which reuses the frame set for its arrow
    // pen and fill.
    for (int kind = 0; kind < 2; ++kind) {
      DibDC dib(120, 30, RGB(255, 255, 255));
      RECT r = {0, 0, 120, 30};
      if (kind == 0) {
        DrawVoEditBoxSen(dib.dc(), &r, &frame.c, &fill.c, nullptr, &font, Text(c.text), 0, 0, 1, 0, 0, 0, 0, 0,
                         Text(c.placeholder), hint);
      } else {
        DrawVoComboBoxX(dib.dc(), &r, &frame.c, &fill.c, &frame.c, &frame.c, &font, Text(c.text), 0, 0, 1, 0, 0, 0,
                        Text(c.placeholder), hint);
      }
      EXPECT_EQ(dib.Image().Count(hint, 60) > 0, c.shown) << c.id << " kind " << kind;
    }
  }
}

// Texts of 300 and 1000 bytes must draw exactly like 255 bytes, so at most 255 marks are drawn.
// The 10-byte text proves that mark count does change the image. The 6-point font and the
// 1400-pixel box give the marks room.
TEST(VoElementDraw, PasswordMaskStopsAt255Marks) {
  StateColours frame(255), fill(255);
  fill.c.SetDefCr(RGB(255, 255, 255));
  Fontable font;
  font.SetFontSize(6);
  font.SetFormat(DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  auto draw = [&](size_t bytes) {
    // The mask depends only on the byte count, so every byte is the same letter.
    std::string text(bytes, 'p');
    DibDC dib(1400, 20, RGB(255, 255, 255));
    RECT r = {0, 0, 1400, 20};
    DrawVoPassEditBoxSen(dib.dc(), &r, &frame.c, &fill.c, nullptr, &font, Text(text.c_str()), 0, 0, 1, 0, 0);
    return dib.Image();
  };
  PixelImage marks255 = draw(255);
  EXPECT_EQ(Differences(draw(300), marks255), 0);
  EXPECT_EQ(Differences(draw(1000), marks255), 0);
  EXPECT_GT(Differences(draw(10), marks255), 0);
  // Disabled boxes use fixed greys whatever the sets hold.
  DibDC dib(60, 20, kGround);
  RECT r = {0, 0, 60, 20};
  DrawVoPassEditBoxSen(dib.dc(), &r, &frame.c, &fill.c, nullptr, &font, Text(""), 0, 0, 0, 0, 0);
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), dib.Image().At(0, 10)));
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), dib.Image().At(30, 10)));
}

// The corner colour appears at both the top-left and bottom-right corners, and the border ring at
// the middle of the top and left edges. The top and bottom sets are both black, so the middle is
// black however the gradient blends between them.
TEST(VoElementDraw, GradientButtonCornersRingAndFill) {
  StateColours unused(0), corner(200), border(210), top(220), bottom(220);
  top.c.SetDefCr(RGB(0, 0, 0));
  bottom.c.SetDefCr(RGB(0, 0, 0));
  Fontable font;
  DibDC dib(80, 30, kGround);
  RECT r = {0, 0, 80, 30};
  DrawVoButtonX(dib.dc(), &r, &unused.c, &corner.c, &border.c, &top.c, &bottom.c, &font, Text(""), 0, 0, 1, 0);
  PixelImage img = dib.Image();
  EXPECT_TRUE(SameColour(RGB(200, 0, 0), img.At(0, 0)));
  EXPECT_TRUE(SameColour(RGB(200, 0, 0), img.At(79, 29)));
  EXPECT_TRUE(SameColour(RGB(210, 0, 0), img.At(40, 0)));
  EXPECT_TRUE(SameColour(RGB(210, 0, 0), img.At(0, 15)));
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), img.At(40, 15)));
}

// Builds a 16 by 16 icon of one opaque colour and returns it; the caller must call DestroyIcon on
// it.
HICON SolidIcon(COLORREF colour) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 16;
  info.bmiHeader.biHeight = 16;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP colourBits = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // A 32-bit DIB pixel holds 0xAARRGGBB, so the COLORREF's bytes are swapped into that order with
  // alpha FF; for example, RGB(1, 200, 1) becomes 0xFF01C801.
  DWORD pixel = 0xFF000000 | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  for (int i = 0; i < 256; ++i) static_cast<DWORD*>(bits)[i] = pixel;
  // A 16-pixel monochrome row takes 2 bytes, so 16 rows need 32 bytes; an all-zero AND mask lets
  // the colour bitmap show everywhere.
  BYTE maskBits[32] = {};
  HBITMAP mask = CreateBitmap(16, 16, 1, 1, maskBits);
  ICONINFO ii = {TRUE, 0, 0, mask, colourBits};
  HICON icon = CreateIconIndirect(&ii);
  // CreateIconIndirect copies both bitmaps into the icon, so the originals can be deleted right
  // away.
  DeleteObject(mask);
  DeleteObject(colourBits);
  return icon;
}

// The icons are passed in the order disabled, pressed, over, normal, and disabled wins over
// pressed. At position (4, 4) with size 16, the point (10, 10) lies inside the icon. A
// 1-pixel-high rectangle draws no icon but still draws the frame on row 0.
TEST(VoElementDraw, IconButtonDrawsTheStateIconOnlyWhenThereIsRoom) {
  StateColours frame(100), fill(110);
  HICON icons[4] = {SolidIcon(RGB(1, 200, 1)), SolidIcon(RGB(2, 200, 2)), SolidIcon(RGB(3, 200, 3)),
                    SolidIcon(RGB(4, 200, 4))};
  struct Case {
    const char* id;
    int height, pressed, over, enabled;
    COLORREF at;  // the pixel at (10, 10)
  } cases[] = {
      {"disabled-icon", 30, 1, 1, 0, RGB(1, 200, 1)},  {"pressed-icon", 30, 1, 1, 1, RGB(2, 200, 2)},
      {"over-icon", 30, 0, 1, 1, RGB(3, 200, 3)},      {"normal-icon", 30, 0, 0, 1, RGB(4, 200, 4)},
      {"one-pixel-high-no-icon", 1, 0, 0, 1, kGround},
  };
  for (const Case& c : cases) {
    DibDC dib(40, 40, kGround);
    RECT r = {0, 0, 40, c.height};
    DrawVoIconButtonX(dib.dc(), &r, &frame.c, &fill.c, icons[0], icons[1], icons[2], icons[3], c.pressed, c.over,
                      c.enabled, 4, 4, 16, 16);
    PixelImage img = dib.Image();
    EXPECT_TRUE(SameColour(c.at, img.At(10, 10), 2)) << c.id;
    if (c.height == 1) {
      EXPECT_TRUE(SameColour(RGB(100, 0, 0), img.At(10, 0))) << c.id;
    }
  }
  // The icons came from CreateIconIndirect, so each is released here.
  for (HICON i : icons) DestroyIcon(i);
}

// The height is never below 25, even for empty text or a zero-width element. Four CRLF-separated
// lines must land between 50 and 120.
TEST(VoElementDraw, LabelHeightNeverBelow25) {
  DibDC dib(10, 10);
  struct Case {
    const char* id;
    const char* text;
    int width;
    int minHeight, maxHeight;
  } cases[] = {
      {"one-letter", "a", 100, 25, 25},
      {"empty", "", 100, 25, 25},
      {"zero-width-element", "a", 0, 25, 25},
      {"four-lines", "a\r\nb\r\nc\r\nd", 100, 50, 120},
  };
  for (const Case& c : cases) {
    VoPanelControlElement e;
    // Each element is placed with Move before the call, so the result reflects only
    // PrepareVoLabelHeight.
    e.Move(0, 0, c.width, 3, 0);
    PrepareVoLabelHeight(dib.dc(), &e, Text(c.text));
    EXPECT_GE(e.GetHeight(), c.minHeight) << c.id;
    EXPECT_LE(e.GetHeight(), c.maxHeight) << c.id;
  }
  // A text wider than the element adds a point size of height per width it overflows.
  VoPanelControlElement narrow, wide;
  narrow.Move(0, 0, 20, 3, 0);
  wide.Move(0, 0, 2000, 3, 0);
  const char* longLine = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
  PrepareVoLabelHeight(dib.dc(), &narrow, Text(longLine));
  PrepareVoLabelHeight(dib.dc(), &wide, Text(longLine));
  EXPECT_GT(narrow.GetHeight(), wide.GetHeight() + 30);
}

TEST(VoElementDraw, FontSizeSearchStopsAtTheSmallestSize) {
  DibDC dib(10, 10);
  int dpi = GetDeviceCaps(dib.dc(), LOGPIXELSY);
  // A negative height from MulDiv asks for a 12-point character height at this DC's vertical DPI.
  HFONT font =
      CreateFontA(MulDiv(12, -dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "IPAGothic");
  HGDIOBJ old = SelectObject(dib.dc(), font);
  std::string huge(400, 'W');
  struct Case {
    const char* id;
    const char* text;
    int width;
    int expected;
  } cases[] = {
      {"narrow-box-keeps-size", huge.c_str(), 49, 12},
      {"fits-keeps-size", "ab", 200, 12},
      {"never-fits-stops-at-6", huge.c_str(), 60, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(GetThyouseiFontSize(dib.dc(), Text(c.text), c.width), c.expected) << c.id;
  // A text that fits somewhere between.
  int between = GetThyouseiFontSize(dib.dc(), Text("WWWWWWWWWW"), 80);
  EXPECT_GT(between, 6);
  EXPECT_LT(between, 12);
  // The search must leave the test's own font selected in the DC.
  EXPECT_EQ(GetCurrentObject(dib.dc(), OBJ_FONT), (HGDIOBJ)font);
  SelectObject(dib.dc(), old);
  DeleteObject(font);
}

// After each of the 18 routines, the DC's pen, brush and font handles must equal those selected
// before the loop.
TEST(VoElementDraw, EveryRoutineRestoresTheSelectedObjects) {
  StateColours a(10), b(20), c3(30), d(40), e5(50);
  Fontable font;
  BrushPen pen;
  // A painted pen of width 3 is passed for all four label sides, so the label routine selects and
  // restores real pens.
  pen.SetPaintBl(1);
  pen.SetPenWidth(3);
  VoPanelControlElement element;
  element.Move(0, 0, 50, 20, 0);
  DibDC dib(120, 60);
  HDC dc = dib.dc();
  HGDIOBJ pen0 = GetCurrentObject(dc, OBJ_PEN);
  HGDIOBJ brush0 = GetCurrentObject(dc, OBJ_BRUSH);
  HGDIOBJ font0 = GetCurrentObject(dc, OBJ_FONT);
  // Some routines narrow the RECT they are given, so every call gets the static rectangle reset to
  // 2, 2, 100, 50 instead of a value left by the previous routine.
  auto rect = [] {
    static RECT r;
    r = {2, 2, 100, 50};
    return &r;
  };
  // A writable array, passed both as the text and as the placeholder.
  char t[] = "text";
  const char* names[] = {"tick", "box",   "label",   "label2", "rect", "round",  "labelbutton", "kaiwa", "combo",
                         "date", "check", "measure", "edit",   "pass", "button", "colour",      "icon",  "height"};
  // The bound 18 must match the entries in names and the switch cases, since names[i] labels each
  // failure.
  for (int i = 0; i < 18; ++i) {
    switch (i) {
      case 0:
        DrawCheckBox(dc, rect(), RGB(1, 1, 1), 1);
        break;
      case 1:
        DrawCheckBox(dc, rect(), RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), 1);
        break;
      case 2:
        DrawVoLabelX(dc, rect(), &a.c, &b.c, &font, t, 1, 1);
        break;
      case 3:
        DrawVoLabelX2(dc, rect(), &a.c, &b.c, &font, t, 0, 0, 1, 1, 1, 72, &pen, &pen, &pen, &pen);
        break;
      case 4:
        DrawVoRect(dc, rect(), &a.c, &b.c);
        break;
      case 5:
        DrawVoRoundRect(dc, rect(), &a.c, &b.c, 5, 5);
        break;
      case 6:
        DrawVoLabelButtonX(dc, rect(), &a.c, &b.c, &font, t, 1, 1, nullptr);
        break;
      case 7:
        DrawVoLabelKaiwaButtonX(dc, rect(), &a.c, &b.c, &font, t, 0, 1, 1, 1);
        break;
      case 8:
        DrawVoComboBoxX(dc, rect(), &a.c, &b.c, &c3.c, &d.c, &font, t, 0, 0, 1, 0, 0, 1, t, 0);
        break;
      case 9:
        DrawVoCarenderBox(dc, rect(), &a.c, &b.c, &c3.c, &d.c, &font, t, 0, 0, 1, 0, 0, t, 0);
        break;
      case 10:
        DrawVoCheckBoxX(dc, rect(), 2, 2, &a.c, &b.c, &c3.c, &d.c, &e5.c, &font, t, 1, 0, 1, 0, 0);
        break;
      case 11:
        GetRectAreaText(dc, rect(), &font, t, 9);
        break;
      case 12:
        DrawVoEditBoxSen(dc, rect(), &a.c, &b.c, &c3.c, &font, t, 0, 0, 1, 0, 0, 1, 1, 0, t, 0);
        break;
      case 13:
        DrawVoPassEditBoxSen(dc, rect(), &a.c, &b.c, &c3.c, &font, t, 0, 0, 1, 0, 0);
        break;
      case 14:
        DrawVoButtonX(dc, rect(), &a.c, &b.c, &c3.c, &d.c, &e5.c, &font, t, 0, 0, 1, 0);
        break;
      case 15:
        DrawVoColorChoser(dc, rect(), &a.c, &b.c, RGB(5, 5, 5), 1, 0, 0);
        break;
      case 16:
        DrawVoIconButtonX(dc, rect(), &a.c, &b.c, nullptr, nullptr, nullptr, nullptr, 0, 0, 1, 0, 0, 16, 16);
        break;
      case 17:
        PrepareVoLabelHeight(dc, &element, t);
        break;
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen0) << names[i];
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush0) << names[i];
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font0) << names[i];
  }
}

// A solid square glyph: its middle pixel is the text colour itself, not a smoothed edge.
char kSquare[] = "■";

// A label's text uses the enable colour when disabled, then over, then normal. The label button
// puts disabled before its selected flag, and a flag pointing at 0 falls back to over. The edit
// box ignores over for its text and changes colour only when disabled.
TEST(VoElementDraw, TextColourFollowsEachRoutinesStateOrder) {
  StateColours frame(100), fill(110), textSet(0);
  struct Case {
    const char* id;
    int routine;  // 0 label, 1 label button, 2 edit box
    int over, enabled, selectedFlag;
    // Only the label button reads this pointer; nullptr means no selected flag.
    int* selected;
    COLORREF expected;
  };
  int on = 1, off = 0;
  const Case cases[] = {
      {"label-disabled", 0, 1, 0, 0, nullptr, RGB(0, 40, 0)},
      {"label-over", 0, 1, 1, 0, nullptr, RGB(0, 10, 0)},
      {"label-normal", 0, 0, 1, 0, nullptr, RGB(0, 0, 0)},
      {"button-disabled-beats-selected", 1, 1, 0, 0, &on, RGB(0, 40, 0)},
      {"button-selected", 1, 1, 1, 0, &on, RGB(0, 20, 0)},
      {"button-not-selected-over", 1, 1, 1, 0, &off, RGB(0, 10, 0)},
      {"button-no-flag-normal", 1, 0, 1, 0, nullptr, RGB(0, 0, 0)},
      {"edit-over-still-normal-text", 2, 1, 1, 0, nullptr, RGB(0, 0, 0)},
      {"edit-disabled", 2, 0, 0, 0, nullptr, RGB(0, 40, 0)},
  };
  for (const Case& c : cases) {
    Fontable font;
    // A 28-point centred glyph in an 80 by 60 box covers the middle pixel (40, 30).
    font.SetFontSize(28);
    font.SetFormat(DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // GetFontC gives the font's own text colour set, which is edited in place before drawing.
    Colorable* text = font.GetFontC();
    text->SetDefCr(RGB(0, 0, 0));
    text->SetOverCr(RGB(0, 10, 0));
    text->SetSelectCr(RGB(0, 20, 0));
    text->SetEnableCr(RGB(0, 40, 0));
    DibDC dib(80, 60, kGround);
    RECT r = {0, 0, 80, 60};
    if (c.routine == 0) {
      DrawVoLabelX(dib.dc(), &r, &frame.c, &fill.c, &font, kSquare, c.over, c.enabled);
    } else if (c.routine == 1) {
      DrawVoLabelButtonX(dib.dc(), &r, &frame.c, &fill.c, &font, kSquare, c.over, c.enabled, c.selected);
    } else {
      DrawVoEditBoxSen(dib.dc(), &r, &frame.c, &fill.c, nullptr, &font, kSquare, 0, c.over, c.enabled, 0, 0, 0, 0, 0,
                       nullptr, 0);
    }
    EXPECT_TRUE(SameColour(c.expected, dib.Image().At(40, 30), 3)) << c.id;
  }
}

// The label moves left by the left indent (10 to 15), right by the same amount (90 to 85) and top
// by the top indent (10 to 13), and leaves the bottom alone. The label button applies only the
// left and right indents.
TEST(VoElementDraw, LabelIndentsNarrowTheGivenRectangle) {
  StateColours frame(100), fill(110);
  Fontable font;
  font.SetLeftIndent(5);
  font.SetTopIndent(3);
  DibDC dib(100, 40);
  RECT r = {10, 10, 90, 30};
  DrawVoLabelX(dib.dc(), &r, &frame.c, &fill.c, &font, Text(""), 0, 1);
  EXPECT_EQ(r.left, 15);
  EXPECT_EQ(r.right, 85);
  EXPECT_EQ(r.top, 13);
  EXPECT_EQ(r.bottom, 30);
  RECT b = {10, 10, 90, 30};
  DrawVoLabelButtonX(dib.dc(), &b, &frame.c, &fill.c, &font, Text(""), 0, 1, nullptr);
  EXPECT_EQ(b.left, 15);
  EXPECT_EQ(b.right, 85);
  EXPECT_EQ(b.top, 10);
}

// With the tail flag set, body colour appears near the right tip at (84, 47) and ground near the
// left one; without it the sides swap. The body's middle at (50, 20) is always body colour, and
// (50, 45) between the two tails is always ground.
TEST(VoElementDraw, SpeechBubbleTailSide) {
  StateColours unused(0), body(200);
  Fontable font;
  for (int tailRight = 0; tailRight < 2; ++tailRight) {
    DibDC dib(100, 50, kGround);
    RECT r = {0, 0, 100, 50};
    DrawVoLabelKaiwaButtonX(dib.dc(), &r, &unused.c, &body.c, &font, Text(""), 0, 1, tailRight, 0);
    PixelImage img = dib.Image();
    // Near the tip: right tail at x 84, left tail at x 16, two rows above the bottom.
    COLORREF rightTip = img.At(84, 47);
    COLORREF leftTip = img.At(16, 47);
    EXPECT_TRUE(SameColour(tailRight ? RGB(200, 0, 0) : kGround, rightTip)) << tailRight;
    EXPECT_TRUE(SameColour(tailRight ? kGround : RGB(200, 0, 0), leftTip)) << tailRight;
    EXPECT_TRUE(SameColour(RGB(200, 0, 0), img.At(50, 20))) << tailRight;
    EXPECT_TRUE(SameColour(kGround, img.At(50, 45))) << tailRight;
  }
}

// The frame uses the select colour when pressed, the over colour when only over, and otherwise the
// default. The inside at (15, 15) shows the swatch colour passed in.
TEST(VoElementDraw, ColourSwatchFrameByState) {
  StateColours frame(100), unused(0);
  struct Case {
    int pressed, over;
    COLORREF frameCr;
  } cases[] = {{1, 1, RGB(100, 20, 0)}, {0, 1, RGB(100, 10, 0)}, {0, 0, RGB(100, 0, 0)}};
  for (const Case& c : cases) {
    DibDC dib(30, 30, kGround);
    RECT r = {0, 0, 30, 30};
    DrawVoColorChoser(dib.dc(), &r, &frame.c, &unused.c, RGB(9, 99, 199), c.pressed, c.over, 0);
    PixelImage img = dib.Image();
    EXPECT_TRUE(SameColour(c.frameCr, img.At(0, 15)));
    EXPECT_TRUE(SameColour(RGB(9, 99, 199), img.At(15, 15)));
  }
}

// Without overflow no ink falls outside the box. With overflow, left-aligned text runs into the
// region right of the box and right-aligned text into the region left of it.
TEST(VoElementDraw, EditTextOverflowRunsPastTheBoxOnTheAlignedSide) {
  StateColours frame(255), fill(255);
  frame.c.SetDefCr(RGB(255, 255, 255));
  fill.c.SetDefCr(RGB(255, 255, 255));
  auto inkOutside = [&](int overflow, unsigned hIchi, unsigned format) {
    Fontable font;
    font.SetFormat(format);
    // The horizontal placement and the DT format are set to the same side in each call.
    font.SetHIchi(hIchi);
    DibDC dib(300, 30, RGB(255, 255, 255));
    RECT r = {100, 0, 160, 30};
    DrawVoEditBoxSen(dib.dc(), &r, &frame.c, &fill.c, nullptr, &font, Text("WWWWWWWWWWWWWWWW"), 0, 0, 1, 0, 0, 0, 0,
                     overflow, nullptr, 0);
    PixelImage img = dib.Image();
    RECT left = {0, 0, 99, 30}, right = {161, 0, 300, 30};
    // A region has ink when fewer of its pixels are white than its full area: 99 by 30 on the left
    // and 139 by 30 on the right. Columns 99, 100 and 160 beside the box edges are not counted.
    return std::make_pair(img.Count(RGB(255, 255, 255), left, 60) < 99 * 30,
                          img.Count(RGB(255, 255, 255), right, 60) < 139 * 30);
  };
  const unsigned leftFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  const unsigned rightFormat = DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
  EXPECT_EQ(inkOutside(0, DT_LEFT, leftFormat), std::make_pair(false, false));
  EXPECT_EQ(inkOutside(1, DT_LEFT, leftFormat), std::make_pair(false, true));
  EXPECT_EQ(inkOutside(1, DT_RIGHT, rightFormat), std::make_pair(true, false));
}

}  // namespace

}  // namespace VoElementDraw_test
