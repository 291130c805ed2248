// The pen description: a pen is made only when the line is to be drawn, with its style, width,
// colour and dash entries; defaults and the bounds of the style array.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "gdi/VoBrushPen.h"

namespace VoBrushPen_test {

namespace {

struct PenCase {
  const char* id;
  int paint;
  int style;
  bool made;
};

TEST(BrushPenTest, PenOnlyWhenPainted) {
  const PenCase cases[] = {
      {"solid-unpainted", 0, PS_SOLID, false},    {"dash-unpainted", 0, PS_DASH, false},
      {"user-unpainted", 0, PS_USERSTYLE, false}, {"solid-painted", 1, PS_SOLID, true},
      {"dash-painted", 1, PS_DASH, true},         {"user-painted", 1, PS_USERSTYLE, true},
  };
  for (const PenCase& c : cases) {
    SCOPED_TRACE(c.id);
    BrushPen pen;
    pen.SetPaintBl(c.paint);
    pen.SetPenStyle(c.style);
    pen.SetPenWidth(3);
    pen.SetPenCr(RGB(10, 20, 30));
    pen.GetPStyle()[0] = 4;
    pen.GetPStyle()[1] = 2;
    pen.SetCStyle(2);
    HPEN made = VoCreatePenFromBrushPen(&pen);
    EXPECT_EQ(made != nullptr, c.made);
    if (!made) continue;
    // Room for the dash entries that follow the fixed part.
    union {
      EXTLOGPEN pen;
      BYTE bytes[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)];
    } buffer = {};
    ASSERT_GT(GetObjectA(made, sizeof(buffer), &buffer), 0);
    const EXTLOGPEN& info = buffer.pen;
    EXPECT_EQ(info.elpPenStyle & PS_STYLE_MASK, (DWORD)c.style);
    EXPECT_EQ(info.elpWidth, 3u);
    EXPECT_EQ(info.elpColor, RGB(10, 20, 30));
    EXPECT_EQ(info.elpNumEntries, c.style == PS_USERSTYLE ? 2u : 0u);
    DeleteObject(made);
  }
}

TEST(BrushPenTest, DefaultsAndStyleArrayBounds) {
  BrushPen pen;
  EXPECT_EQ(pen.GetPaintBl(), 0);
  EXPECT_EQ(pen.GetPenStyle(), PS_SOLID);
  EXPECT_EQ(pen.GetPenWidth(), 1);
  EXPECT_EQ(pen.GetPenCr(), 0u);
  EXPECT_EQ(pen.GetCStyle(), 0);
  EXPECT_EQ(pen.GetPStyle(15), 0u);
  EXPECT_EQ(pen.GetPStyle(16), 0u);
  EXPECT_EQ(pen.GetPStyle(-1), 0u);
  pen.SetCStyle(40);
  EXPECT_EQ(pen.GetCStyle(), 16);
}

}  // namespace

}  // namespace VoBrushPen_test
