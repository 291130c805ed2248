// Colour mixing and the framework's gradient fills (GradientFill of MSIMG32). The gloss
// gradient of buttons, tabs and title bars is a light band over the upper half and a plain
// gradient from the mid colour to the bottom colour below it.
#pragma once
#include "base/VoCompat.h"

// Fills rect from `from` at its top-left to `to` at its bottom-right: top to bottom when
// horizontal is 0, left to right otherwise. Returns GradientFill's result.
VOFC_API int TwoColorsGradient(HDC hdc, const RECT* rect, COLORREF from, COLORREF to, int horizontal);

// Per channel (a * weight + b * (255 - weight)) / 255: weight 255 gives a, 0 gives b.
VOFC_API COLORREF MixColor(COLORREF a, COLORREF b, unsigned char weight);

// Upper half (the smaller one for an odd height): white-tinted top colour down to white mixed
// into the mid colour by `gloss`; lower half: the mid colour down to `bottom`.
VOFC_API void TwoColorsGlossGradient(HDC hdc, const RECT* rect, COLORREF top, COLORREF bottom, int gloss);
