// Colour mixing and gradient fills. Vertex channels are 16-bit: an 8-bit channel is shifted
// left by 8, so 0xFF becomes 0xFF00 as GradientFill expects.
#include "base/VoCompat.h"
#include "gdi/VoGradient.h"

namespace {
const COLORREF kWhite = 0xFFFFFF;

// Each 8-bit channel goes to the high byte of the 16-bit channel. For example, 0x80 becomes
// 0x8000.
TRIVERTEX Vertex(LONG x, LONG y, COLORREF cr) {
  TRIVERTEX v;
  v.x = x;
  v.y = y;
  v.Red = (COLOR16)(GetRValue(cr) << 8);
  v.Green = (COLOR16)(GetGValue(cr) << 8);
  v.Blue = (COLOR16)(GetBValue(cr) << 8);
  v.Alpha = 0;
  return v;
}

// Integer division truncates. For example, a 255 and b 0 at weight 128 give 128.
unsigned MixChannel(unsigned a, unsigned b, unsigned weight) { return (a * weight + b * (255 - weight)) / 255; }
}  // namespace

int TwoColorsGradient(HDC hdc, const RECT* rect, COLORREF from, COLORREF to, int horizontal) {
  if (!rect) return 0;
  TRIVERTEX vertices[2] = {Vertex(rect->left, rect->top, from), Vertex(rect->right, rect->bottom, to)};
  // The two vertices are the rectangle's opposite corners, indexes 0 and 1.
  GRADIENT_RECT gradient = {0, 1};
  return GradientFill(hdc, vertices, 2, &gradient, 1, horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

COLORREF MixColor(COLORREF a, COLORREF b, unsigned char weight) {
  unsigned r = MixChannel(GetRValue(a), GetRValue(b), weight);
  unsigned g = MixChannel(GetGValue(a), GetGValue(b), weight);
  unsigned bl = MixChannel(GetBValue(a), GetBValue(b), weight);
  return RGB(r, g, bl);
}

void TwoColorsGlossGradient(HDC hdc, const RECT* rect, COLORREF top, COLORREF bottom, int gloss) {
  if (!rect) return;
  COLORREF middle = MixColor(top, bottom, 128);
  // For an odd height the upper half is the smaller one. For example, top 0 and bottom 21 give
  // half 10: 10 rows above and 11 below.
  int half = (rect->top + rect->bottom) / 2;
  RECT upper = {rect->left, rect->top, rect->right, half};
  RECT lower = {rect->left, half, rect->right, rect->bottom};
  // The upper half starts at the top colour with white mixed in at weight 48. It ends at the mid
  // colour with white mixed in at weight gloss.
  TwoColorsGradient(hdc, &upper, MixColor(kWhite, top, 48), MixColor(kWhite, middle, (unsigned char)gloss), 0);
  TwoColorsGradient(hdc, &lower, middle, bottom, 0);
}
