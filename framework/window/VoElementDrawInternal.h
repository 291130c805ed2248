// Helpers shared by the element drawing routines and the element base: the element font and
// the shrink-to-fit loop (state colours live in gdi/VoStateColour.h). Library-internal.
#pragma once
#include "base/VoCompat.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "gdi/VoStateColour.h"

// The smallest point size fitting goes down to.
const int kVoSmallestFontSize = 6;

// The drop-down arrow: a small triangle pointing down, its tip 7 pixels left of right and one
// below middle.
void VoDrawDropArrow(HDC dc, int right, int middle, COLORREF pen, COLORREF fill);

// The element font at a point size: height MulDiv(points, -LOGPIXELSY, divisor), every other
// attribute from the description. The caller deletes it.
HFONT VoCreateElementFont(HDC dc, Fontable* font, int points, int divisor);

// DrawText flags for measuring: the format with DT_CALCRECT and without ellipses (which would
// cut the measured width to the rectangle).
UINT VoMeasureFormat(UINT format);

// Lowers the point size one by one while the text measured in the DC's current font reaches
// the right edge of textRect (or, bothWays, its bottom), never below kVoSmallestFontSize. Each
// smaller font is selected into dc and kept in *fitted (the one before it is freed); the caller
// restores the DC's original font before *fitted goes. *measured receives the last measure.
void VoShrinkFontToFit(HDC dc, Fontable* font, const char* text, const RECT& textRect, bool bothWays, int divisor,
                       VoGdiObject<HFONT>* fitted, RECT* measured);
