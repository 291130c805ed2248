// Element drawing routines. Each picks one state, by the shared order of VoPickDrawState
// among the states its look shows (the bordered label and the check box keep orders of their
// own), takes that state's colour from every colour set it was given, and draws with GDI
// objects made for the call; the scope guards put back what was selected before.
#include "base/VoCompat.h"
#include "window/VoElementDraw.h"

#include <string.h>

#include "base/VoScopeGuard.h"
#include "gdi/VoGradient.h"
#include "gdi/VoSharedResources.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelControlElement.h"

namespace {

// Side in pixels of the check box square and of the file icon of the speech-bubble label.
const int kBoxSize = 16;
// Size of the password mask buffer, so at most 255 marks are drawn.
const int kMaskSize = 256;
// Lowest height PrepareVoLabelHeight gives a label, and the padding it adds to the measured text.
const int kMinLabelHeight = 25;
const int kLabelPadding = 5;
// GetThyouseiFontSize leaves narrow boxes at the current size.
const int kNarrowWidth = 50;
// Points per inch: MulDiv(points, -dpi, 72) turns a point size into a pixel height, e.g. 9 points
// at 96 dpi gives -12.
const int kScreenDivisor = 72;

// The colour and background mode stay set on the device context after the call; the count of -1
// draws up to the terminator.
void DrawTextIn(HDC dc, const char* text, RECT* r, UINT format, COLORREF colour, int bkMode) {
  SetTextColor(dc, colour);
  SetBkMode(dc, bkMode);
  DrawTextA(dc, text, -1, r, format);
}

// Edit and password boxes show no pressed state.
VoDrawState EditState(int over, int enabled, int focus, int selection) {
  // The pressed argument is always 0 here.
  return VoPickDrawState(enabled, 0, selection, focus, over);
}

// The drop-down and date boxes differ in fitting, in the indent on the right and in the edge
// the arrow is placed from.
void DrawDropBox(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable* arrowPen, Colorable* arrowFill,
                 Fontable* font, char* text, int pressed, int over, int enabled, int focus, int selection, int fit,
                 bool dateBox, char* placeholder, COLORREF placeholderColour) {
  // The frame and fill take the picked state, while the text and arrow take the inner state
  // derived from it.
  VoDrawState state = VoPickDrawState(enabled, pressed, selection, focus, over);
  VoDrawState inner = VoInnerState(state);
  VoDrawFramedRect(dc, *rect, VoStateColour(frame, state), VoStateColour(fill, state));
  // The unindented right edge is kept because the date box places its arrow from it; the drop-down
  // box places it from the indented edge. rect is indented in place, so the caller sees the
  // changed rectangle.
  int outerRight = rect->right;
  int indent = font->GetLeftIndent();
  rect->left += indent;
  if (!dateBox) rect->right -= indent;

  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  // fitted is declared before the selector, so the selector is destroyed first and puts the
  // earlier font back before either font made here is released.
  VoGdiObject<HFONT> fitted;
  VoSelectObject selFont(dc, base);
  if (fit && !dateBox) {
    RECT measured;
    VoShrinkFontToFit(dc, font, text, *rect, false, kScreenDivisor, &fitted, &measured);
  }
  // The placeholder is drawn only when it is non-empty and the text is empty.
  if (placeholder != nullptr && placeholder[0] != '\0' && text[0] == '\0') {
    DrawTextIn(dc, placeholder, rect, font->GetFormat(), placeholderColour, font->GetMojiBKMode());
  } else {
    DrawTextIn(dc, text, rect, font->GetFormat(), VoStateColour(font->GetFontC(), inner), font->GetMojiBKMode());
  }
  // The arrow sits on the vertical middle of the box; only the sides were indented, so this is the
  // middle of the whole rectangle.
  VoDrawDropArrow(dc, dateBox ? outerRight : rect->right, rect->top + (rect->bottom - rect->top) / 2,
                  VoStateColour(arrowPen, inner), VoStateColour(arrowFill, inner));
}

}  // namespace

// ---- helpers shared with the element base ----

void VoDrawDropArrow(HDC dc, int right, int middle, COLORREF pen, COLORREF fill) {
  // A small downward triangle: its tip is at (right - 7, middle + 1) and its base runs from right
  // - 10 to right - 4 at middle - 2, so it is 6 pixels wide and 3 tall.
  POINT points[3] = {{right - 7, middle + 1}, {right - 10, middle - 2}, {right - 4, middle - 2}};
  VoDrawFramedPolygon(dc, points, 3, pen, fill);
}

HFONT VoCreateElementFont(HDC dc, Fontable* f, int points, int divisor) {
  // A zero divisor falls back to points per inch instead of being passed to MulDiv.
  if (divisor == 0) divisor = kScreenDivisor;
  // The negative height asks GDI for a character height rather than a cell height; 10 points at 96
  // dpi gives MulDiv(10, -96, 72) = -13.
  int height = MulDiv(points, -GetDeviceCaps(dc, LOGPIXELSY), divisor);
  return CreateFontA(height, f->GetFontWSize(), f->GetnEscapement(), f->GetnOrientation(), f->GetFontWeight(),
                     f->GetfdwItalic(), f->GetfdwUnderline(), f->GetfdwStrikeOut(), f->GetfdwCharSet(),
                     f->GetfdwOutputPrecision(), f->GetfdwClipPrecision(), f->GetfdwQuality(),
                     f->GetfdwPitchAndFamily(), f->GetFontMenu());
}

UINT VoMeasureFormat(UINT format) {
  // The ellipsis and modify-string flags are removed so that measuring reports the full text
  // extent and leaves the string untouched; DT_CALCRECT makes DrawTextA measure without drawing.
  return (format & ~(UINT)(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS | DT_MODIFYSTRING)) | DT_CALCRECT;
}

void VoShrinkFontToFit(HDC dc, Fontable* font, const char* text, const RECT& textRect, bool bothWays, int divisor,
                       VoGdiObject<HFONT>* fitted, RECT* measured) {
  // The first measurement uses whatever font the caller selected, which should be the Fontable's
  // own size, since the loop counts down from GetFontSize().
  UINT format = VoMeasureFormat(font->GetFormat());
  *measured = textRect;
  DrawTextA(dc, text, -1, measured, format);
  int size = font->GetFontSize();
  // The loop steps down one point while the text reaches the right edge (or, with bothWays, the
  // bottom), and stops at kVoSmallestFontSize. Text that fits at 12 points only after two steps
  // makes a 11 and then a 10 point font.
  while (measured->right >= textRect.right || (bothWays && measured->bottom >= textRect.bottom)) {
    if (size - 1 < kVoSmallestFontSize) break;
    --size;
    HFONT smaller = VoCreateElementFont(dc, font, size, divisor);
    SelectObject(dc, smaller);
    fitted->Reset(smaller);  // the previous fitted font is no longer selected
    *measured = textRect;
    DrawTextA(dc, text, -1, measured, format);
  }
}

// ---- the routines ----

void DrawCheckBox(HDC dc, RECT* rect, COLORREF colour, int checked) {
  // An unchecked box gets no tick.
  if (!checked) return;
  int l = rect->left;
  int t = rect->top;
  // Seven points close the tick outline back on its first point; the tick spans l + 3 to l + 12
  // across and t + 2 to t + 11 down, inside the 16-pixel box.
  POINT tick[7] = {{l + 3, t + 5},  {l + 6, t + 8}, {l + 12, t + 2}, {l + 12, t + 5},
                   {l + 6, t + 11}, {l + 3, t + 8}, {l + 3, t + 5}};
  VoDrawFramedPolygon(dc, tick, 7, colour, colour);
}

void DrawCheckBox(HDC dc, RECT* rect, COLORREF pen, COLORREF fill, COLORREF tick, int checked) {
  // The box is filled first so that the tick lies on top.
  VoDrawFramedRect(dc, *rect, pen, fill);
  DrawCheckBox(dc, rect, tick, checked);
}

void DrawVoLabelX(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Fontable* font, char* text, int over,
                  int enabled) {
  // A plain label shows only the disabled, over and normal states. The indents below shrink the
  // caller's rectangle in place, and the bottom is never indented.
  VoDrawState state = VoPickDrawState(enabled, 0, 0, 0, over);
  VoDrawFramedRect(dc, *rect, VoStateColour(frame, state), VoStateColour(fill, state));
  rect->left += font->GetLeftIndent();
  rect->right -= font->GetLeftIndent();
  rect->top += font->GetTopIndent();
  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selFont(dc, base);
  DrawTextIn(dc, text, rect, font->GetFormat(), VoStateColour(font->GetFontC(), state), font->GetMojiBKMode());
}

void DrawVoLabelX2(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Fontable* font, char* text, int selection,
                   int over, int enabled, int fit, int fitBothWays, int divisor, BrushPen* leftPen, BrushPen* topPen,
                   BrushPen* rightPen, BrushPen* bottomPen) {
  // A label in the selection shows it even when disabled.
  VoDrawState state = selection  ? VoDrawState::kSelection
                      : !enabled ? VoDrawState::kDisabled
                      : over     ? VoDrawState::kOver
                                 : VoDrawState::kNormal;
  // The border lines are placed from this copy of the edges, not from the indented text rectangle.
  const RECT r = *rect;
  VoDrawFramedRect(dc, r, VoStateColour(frame, state), VoStateColour(fill, state));
  RECT textRect = {r.left + font->GetLeftIndent(), r.top + font->GetTopIndent(), r.right - font->GetLeftIndent(),
                   r.bottom};
  {
    VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), divisor));
    VoGdiObject<HFONT> fitted;
    VoSelectObject selFont(dc, base);
    if (fit) {
      RECT measured;
      VoShrinkFontToFit(dc, font, text, textRect, fitBothWays != 0, divisor, &fitted, &measured);
    }
    DrawTextIn(dc, text, &textRect, font->GetFormat(), VoStateColour(font->GetFontC(), state), font->GetMojiBKMode());
  }
  struct Border {
    BrushPen* pen;
    int x1, y1, x2, y2;
  };
  // A pen wider than 2 pixels is drawn one pixel up or left of the edge.
  auto shift = [](BrushPen* p) { return p != nullptr && p->GetPenWidth() > 2 ? -1 : 0; };
  int dl = shift(leftPen), dt = shift(topPen), dr = shift(rightPen), db = shift(bottomPen);
  const Border borders[4] = {
      {leftPen, r.left + dl, r.top - 1, r.left + dl, r.bottom},
      {topPen, r.left - 1, r.top + dt, r.right, r.top + dt},
      {rightPen, r.right + dr, r.top - 1, r.right + dr, r.bottom},
      {bottomPen, r.left - 1, r.bottom + db, r.right, r.bottom + db},
  };
  for (const Border& b : borders) {
    // A side is skipped when it has no pen, when its GetPaintBl() is off, or when no pen could be
    // made from it.
    if (b.pen == nullptr || !b.pen->GetPaintBl()) continue;
    VoGdiObject<HPEN> pen(VoCreatePenFromBrushPen(b.pen));
    if (pen.Get() == nullptr) continue;
    VoSelectObject selPen(dc, pen);
    MoveToEx(dc, b.x1, b.y1, nullptr);
    LineTo(dc, b.x2, b.y2);
  }
}

void DrawVoRect(HDC dc, RECT* rect, Colorable* frame, Colorable* fill) {
  // Only the default colours are used, with no state.
  VoDrawFramedRect(dc, *rect, frame->GetDefCr(), fill->GetDefCr());
}

void DrawVoRoundRect(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, int cornerWidth, int cornerHeight) {
  // RoundRect outlines with the selected pen and fills with the selected brush, so the frame and
  // fill colours go through the pen and brush selected here.
  VoPenAndBrush objects(dc, frame->GetDefCr(), fill->GetDefCr());
  RoundRect(dc, rect->left, rect->top, rect->right, rect->bottom, cornerWidth, cornerHeight);
}

void DrawVoLabelButtonX(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Fontable* font, char* text, int over,
                        int enabled, int* selected) {
  // The frame and fill always use the default colours; only the text colour follows the state, and
  // a null selected pointer counts as unselected.
  VoDrawFramedRect(dc, *rect, frame->GetDefCr(), fill->GetDefCr());
  VoDrawState state = VoPickDrawState(enabled, selected != nullptr && *selected, 0, 0, over);
  rect->left += font->GetLeftIndent();
  rect->right -= font->GetLeftIndent();
  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selFont(dc, base);
  DrawTextIn(dc, text, rect, font->GetFormat(), VoStateColour(font->GetFontC(), state), font->GetMojiBKMode());
}

void DrawVoLabelKaiwaButtonX(HDC dc, RECT* rect, Colorable*, Colorable* body, Fontable* font, char* text, int over,
                             int enabled, int tailRight, int withFileIcon) {
  const RECT r = *rect;
  {
    // The body is drawn with its own colour for both pen and brush; the frame colour set is not
    // used. The rounded part stops 10 pixels above the bottom to leave room for the tail.
    VoPenAndBrush objects(dc, body->GetDefCr(), body->GetDefCr());
    RoundRect(dc, r.left, r.top, r.right, r.bottom - 10, 5, 5);
    POINT tail[3];
    // The tail's tip lies on the bottom edge 16 pixels in from the chosen side, and its 12-pixel
    // base sits on the body's bottom.
    if (tailRight) {
      tail[0] = {r.right - 16, r.bottom};
      tail[1] = {r.right - 10, r.bottom - 10};
      tail[2] = {r.right - 22, r.bottom - 10};
    } else {
      tail[0] = {r.left + 16, r.bottom};
      tail[1] = {r.left + 10, r.bottom - 10};
      tail[2] = {r.left + 22, r.bottom - 10};
    }
    Polygon(dc, tail, 3);
  }
  VoDrawState state = VoPickDrawState(enabled, 0, 0, 0, over);
  RECT textRect = {r.left + font->GetLeftIndent(), r.top, r.right - font->GetLeftIndent(), r.bottom};
  // The icon is drawn 16 by 16 at (2, 2) from the corner, and the text moves 10 pixels right to
  // clear it.
  if (withFileIcon) {
    DrawIconEx(dc, r.left + 2, r.top + 2, GetFileIcon(), kBoxSize, kBoxSize, 0, nullptr, DI_NORMAL);
    textRect.left += 10;
  }
  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selFont(dc, base);
  DrawTextIn(dc, text, &textRect, font->GetFormat(), VoStateColour(font->GetFontC(), state), font->GetMojiBKMode());
}

void DrawVoComboBoxX(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable* arrowPen, Colorable* arrowFill,
                     Fontable* font, char* text, int pressed, int over, int enabled, int focus, int selection, int fit,
                     char* placeholder, COLORREF placeholderColour) {
  // The drop-down box indents both sides and shrinks its text to fit when fit is set.
  DrawDropBox(dc, rect, frame, fill, arrowPen, arrowFill, font, text, pressed, over, enabled, focus, selection, fit,
              false, placeholder, placeholderColour);
}

void DrawVoCarenderBox(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable* arrowPen, Colorable* arrowFill,
                       Fontable* font, char* text, int pressed, int over, int enabled, int focus, int selection,
                       char* placeholder, COLORREF placeholderColour) {
  // The date box passes no fitting, keeps its right edge and places its arrow from that edge.
  DrawDropBox(dc, rect, frame, fill, arrowPen, arrowFill, font, text, pressed, over, enabled, focus, selection, 0, true,
              placeholder, placeholderColour);
}

void DrawVoCheckBoxX(HDC dc, RECT* rect, int boxX, int boxY, Colorable* frame, Colorable* fill, Colorable* boxPen,
                     Colorable* boxFill, Colorable* tick, Fontable* font, char* title, int checked, int over,
                     int enabled, int held, int focus) {
  // An empty width or height draws nothing at all.
  if (rect->right - rect->left == 0 || rect->bottom - rect->top == 0) return;
  // The outer frame and fill stay at their default colours; only the box and the title follow the
  // state.
  VoDrawFramedRect(dc, *rect, frame->GetDefCr(), fill->GetDefCr());
  // The box shows the held button in the held colours, not the pressed ones.
  VoDrawState state = !enabled ? VoDrawState::kDisabled
                      : held   ? VoDrawState::kHeld
                      : focus  ? VoDrawState::kFocus
                      : over   ? VoDrawState::kOver
                               : VoDrawState::kNormal;
  // An enabled tick takes its select colour, and a disabled one its GetEnableCr colour.
  COLORREF tickCr = enabled ? tick->GetSelectCr() : tick->GetEnableCr();
  // The 16-pixel box sits at boxX, boxY from the corner, and the title starts 2 pixels right of it
  // plus the indent.
  RECT box = {rect->left + boxX, rect->top + boxY, rect->left + boxX + kBoxSize, rect->top + boxY + kBoxSize};
  DrawCheckBox(dc, &box, VoStateColour(boxPen, state), VoStateColour(boxFill, state), tickCr, checked);
  RECT titleRect = *rect;
  titleRect.left = box.right + 2 + font->GetLeftIndent();
  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selFont(dc, base);
  DrawTextIn(dc, title, &titleRect, font->GetFormat(), VoStateColour(font->GetFontC(), state), font->GetMojiBKMode());
}

// rect is both input and output: it receives the extent the text would take at pointSize. Nothing
// is drawn, and the font is released before the call returns.
void GetRectAreaText(HDC dc, RECT* rect, Fontable* font, char* text, int pointSize) {
  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, pointSize, kScreenDivisor));
  VoSelectObject selFont(dc, base);
  DrawTextA(dc, text, -1, rect, VoMeasureFormat(font->GetFormat()));
}

void DrawVoEditBoxSen(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable*, Fontable* font, char* text,
                      int, int over, int enabled, int focus, int selection, int fit, int fitBothWays, int overflow,
                      char* placeholder, COLORREF placeholderColour) {
  // The text colour does not follow the state: it is the default colour, or GetEnableCr when
  // disabled.
  VoDrawState state = EditState(over, enabled, focus, selection);
  COLORREF textCr = enabled ? font->GetFontC()->GetDefCr() : font->GetFontC()->GetEnableCr();
  VoDrawFramedRect(dc, *rect, VoStateColour(frame, state), VoStateColour(fill, state));
  rect->left += font->GetLeftIndent();
  rect->right -= font->GetLeftIndent();

  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoGdiObject<HFONT> fitted;
  VoSelectObject selFont(dc, base);
  // The text is measured in every case, because vertical centring below needs its height.
  RECT measured = *rect;
  if (fit) {
    VoShrinkFontToFit(dc, font, text, *rect, fitBothWays != 0, kScreenDivisor, &fitted, &measured);
  } else {
    DrawTextA(dc, text, -1, &measured, VoMeasureFormat(font->GetFormat()));
  }
  // The placeholder fills the indented box and skips the alignment handling.
  if (placeholder != nullptr && placeholder[0] != '\0' && text[0] == '\0') {
    DrawTextIn(dc, placeholder, rect, font->GetFormat(), placeholderColour, font->GetMojiBKMode());
    return;
  }
  RECT target = *rect;
  // With overflow, left-aligned text gets a right edge of 9999 and right-aligned text a left edge
  // of 0, so it runs past the box instead of wrapping or cutting. Centred text keeps the box.
  if (overflow) {
    if (font->GetHIchi() == DT_LEFT) {
      target.right = 9999;
    } else if (font->GetHIchi() == DT_RIGHT) {
      target.left = 0;
    }
  } else if (font->GetVIchi() == DT_VCENTER) {
    int textHeight = measured.bottom - measured.top;
    target.top = rect->top + (rect->bottom - rect->top) / 2 - textHeight / 2;
    target.bottom = target.top + textHeight;
  }
  DrawTextIn(dc, text, &target, font->GetFormat(), textCr, font->GetMojiBKMode());
}

void DrawVoPassEditBoxSen(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable*, Fontable* font, char* text,
                          int, int over, int enabled, int focus, int selection) {
  COLORREF frameCr, fillCr, textCr;
  if (enabled) {
    VoDrawState state = EditState(over, 1, focus, selection);
    frameCr = VoStateColour(frame, state);
    fillCr = VoStateColour(fill, state);
    textCr = font->GetFontC()->GetDefCr();
  } else {
    frameCr = GetGray2Cr();
    fillCr = GetGray3Cr();
    textCr = font->GetFontC()->GetEnableCr();
  }
  VoDrawFramedRect(dc, *rect, frameCr, fillCr);
  // One mark per byte, cut at the mask buffer rather than written past it.
  char mask[kMaskSize];
  // strlen counts bytes, so a two-byte character shows two marks; a 300-byte text shows 255.
  size_t n = strlen(text);
  if (n > kMaskSize - 1) n = kMaskSize - 1;
  memset(mask, '*', n);
  mask[n] = '\0';
  rect->left += font->GetLeftIndent();
  rect->right -= font->GetLeftIndent();
  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selFont(dc, base);
  DrawTextIn(dc, mask, rect, font->GetFormat(), textCr, font->GetMojiBKMode());
}

void DrawVoButtonX(HDC dc, RECT* rect, Colorable*, Colorable* corner, Colorable* border, Colorable* gradientTop,
                   Colorable* gradientBottom, Fontable* font, char* text, int pressed, int over, int enabled, int) {
  VoDrawState state = VoPickDrawState(enabled, pressed, 0, 0, over);
  const RECT r = *rect;
  // The gradient covers the whole rectangle first; the region work below then paints over the
  // parts outside the 7 by 7 rounded shape.
  TwoColorsGradient(dc, &r, VoStateColour(gradientTop, state), VoStateColour(gradientBottom, state), 0);
  {
    VoGdiObject<HRGN> whole(CreateRectRgn(r.left, r.top, r.right, r.bottom));
    VoGdiObject<HRGN> round(CreateRoundRectRgn(r.left, r.top, r.right, r.bottom, 7, 7));
    VoGdiObject<HRGN> corners(CreateRectRgn(0, 0, 0, 0));
    // XOR of the full rectangle with the rounded region leaves only the four corner bits, which
    // take the corner colour.
    CombineRgn(corners, whole, round, RGN_XOR);
    VoGdiObject<HBRUSH> cornerBrush(CreateSolidBrush(corner->GetDefCr()));
    FillRgn(dc, corners, cornerBrush);
    VoGdiObject<HRGN> inner(CreateRoundRectRgn(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, 7, 7));
    VoGdiObject<HRGN> ring(CreateRectRgn(0, 0, 0, 0));
    // XOR of the outer and 1-pixel-inset rounded regions leaves a 1-pixel ring, which is filled
    // with the state's border colour.
    CombineRgn(ring, round, inner, RGN_XOR);
    VoGdiObject<HBRUSH> borderBrush(CreateSolidBrush(VoStateColour(border, state)));
    FillRgn(dc, ring, borderBrush);
  }
  // A button without text ends after its shape.
  if (text[0] == '\0') return;
  RECT textRect = r;
  VoGdiObject<HFONT> base(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selFont(dc, base);
  DrawTextIn(dc, text, &textRect, font->GetFormat(), VoStateColour(font->GetFontC(), state), font->GetMojiBKMode());
}

void DrawVoColorChoser(HDC dc, RECT* rect, Colorable* frame, Colorable*, COLORREF swatch, int pressed, int over, int) {
  // The frame follows only pressed and over, and the swatch colour fills the inside; the enabled
  // flag is not used.
  COLORREF frameCr = pressed ? frame->GetSelectCr() : over ? frame->GetOverCr() : frame->GetDefCr();
  VoDrawFramedRect(dc, *rect, frameCr, swatch);
}

void DrawVoIconButtonX(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, HICON disabledIcon, HICON pressedIcon,
                       HICON overIcon, HICON normalIcon, int pressed, int over, int enabled, int iconX, int iconY,
                       int iconWidth, int iconHeight) {
  VoDrawState state;
  HICON icon;
  // The checks run in the order disabled, pressed, over, normal, and each one picks both the
  // colours and the icon.
  if (!enabled) {
    state = VoDrawState::kDisabled;
    icon = disabledIcon;
  } else if (pressed) {
    state = VoDrawState::kSelect;
    icon = pressedIcon;
  } else if (over) {
    state = VoDrawState::kOver;
    icon = overIcon;
  } else {
    state = VoDrawState::kNormal;
    icon = normalIcon;
  }
  VoDrawFramedRect(dc, *rect, VoStateColour(frame, state), VoStateColour(fill, state));
  // The icon is drawn only when it exists and the box is at least 1 pixel wide and 2 tall.
  if (icon != nullptr && rect->right - rect->left >= 1 && rect->bottom - rect->top >= 2) {
    DrawIconEx(dc, rect->left + iconX, rect->top + iconY, icon, iconWidth, iconHeight, 0, nullptr, DI_NORMAL);
  }
}

int GetThyouseiFontSize(HDC dc, char* text, int width) {
  LOGFONTA current = {};
  GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof(current), &current);
  int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  // The current font's height is turned back into points: an lfHeight of -16 at 96 dpi gives
  // MulDiv(16, 72, 96) = 12.
  int size = MulDiv(current.lfHeight < 0 ? -current.lfHeight : current.lfHeight, 72, dpi);
  // Boxes narrower than 50 pixels return the current size unmeasured.
  if (width < kNarrowWidth) return size;
  int length = (int)strlen(text);
  SIZE extent = {};
  GetTextExtentPoint32A(dc, text, length, &extent);
  VoGdiObject<HFONT> made;
  HGDIOBJ before = GetCurrentObject(dc, OBJ_FONT);
  // Without a floor a text that fits at no size walked the size down through 0 and below.
  while (extent.cx >= width && size - 1 >= kVoSmallestFontSize) {
    --size;
    HFONT smaller = CreateFontA(MulDiv(size, -dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                                current.lfFaceName);
    SelectObject(dc, smaller);
    made.Reset(smaller);
    GetTextExtentPoint32A(dc, text, length, &extent);
  }
  // The original font is put back before made releases the last smaller font, so the context is
  // left as it was found.
  SelectObject(dc, before);
  return size;
}

void PrepareVoLabelHeight(HDC dc, VoPanelControlElement* element, char* text) {
  Fontable* font = element->GetFontable();
  RECT r = {element->GetLeft(), element->GetTop(), element->GetRight(), element->GetBottom()};
  // A weight-500 SHIFTJIS_CHARSET font at the element's size measures the text on one line, since
  // the measuring format has no word break.
  VoGdiObject<HFONT> made(CreateFontA(MulDiv(font->GetFontSize(), -GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, 500, 0,
                                      0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, font->GetFontMenu()));
  {
    VoSelectObject selFont(dc, made);
    DrawTextA(dc, text, -1, &r, DT_CALCRECT);
  }
  // The width overrun becomes extra lines: a 250-pixel line in a 100-pixel element gives 2. A zero
  // width gives 0.
  int lines = element->GetWidth() > 0 ? (r.right - r.left) / element->GetWidth() : 0;
  int extra = lines > 0 ? lines * font->GetFontSize() : 0;
  // Each extra line adds the font size in points, plus the padding; 16 + 2 × 10 + 5 = 41. A result
  // of 17 is raised to 25.
  int h = (r.bottom - r.top) + extra + kLabelPadding;
  element->SetHeight(h < kMinLabelHeight ? kMinLabelHeight : h);
}
