// The drawing routines of windowless elements, table cells and popup rows: labels with four
// borders, rectangles, label and speech-bubble buttons, drop-down and date boxes, check boxes,
// edit and password boxes, gradient buttons, colour swatches and icon buttons, and three
// text-measuring helpers. They keep no state: each call makes its own pens, brushes, fonts and
// regions from the descriptions it is given and leaves the DC with what was selected before.
// A RECT* said to be changed is narrowed in place by the indents; callers pass a copy.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoBrushPen.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"

class VoPanelControlElement;

// The tick alone (when checked), in a 16 x 16 box at the rectangle's top-left.
VOFC_API void DrawCheckBox(HDC dc, RECT* rect, COLORREF colour, int checked);
// The box in pen and fill colours, and the tick when checked.
VOFC_API void DrawCheckBox(HDC dc, RECT* rect, COLORREF pen, COLORREF fill, COLORREF tick, int checked);

// Label without border pens (rect changed).
VOFC_API void DrawVoLabelX(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Fontable* font, char* text, int over,
                           int enabled);
// Label with four border pens; the font height uses divisor in place of 72 (print scales).
VOFC_API void DrawVoLabelX2(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Fontable* font, char* text,
                            int selection, int over, int enabled, int fit, int fitBothWays, int divisor,
                            BrushPen* leftPen, BrushPen* topPen, BrushPen* rightPen, BrushPen* bottomPen);
VOFC_API void DrawVoRect(HDC dc, RECT* rect, Colorable* frame, Colorable* fill);
VOFC_API void DrawVoRoundRect(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, int cornerWidth, int cornerHeight);
// Label button (rect changed); selected may be null.
VOFC_API void DrawVoLabelButtonX(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Fontable* font, char* text,
                                 int over, int enabled, int* selected);
// Speech bubble with its tail at the bottom right or left; the first colour set is not read.
VOFC_API void DrawVoLabelKaiwaButtonX(HDC dc, RECT* rect, Colorable* unused, Colorable* body, Fontable* font,
                                      char* text, int over, int enabled, int tailRight, int withFileIcon);
// Drop-down box with its arrow (rect changed).
VOFC_API void DrawVoComboBoxX(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable* arrowPen,
                              Colorable* arrowFill, Fontable* font, char* text, int pressed, int over, int enabled,
                              int focus, int selection, int fit, char* placeholder, COLORREF placeholderColour);
// Date box: the drop-down box without fitting, indented on the left only (rect changed).
VOFC_API void DrawVoCarenderBox(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable* arrowPen,
                                Colorable* arrowFill, Fontable* font, char* text, int pressed, int over, int enabled,
                                int focus, int selection, char* placeholder, COLORREF placeholderColour);
// Check box with its title; a rectangle of zero width or height draws nothing.
VOFC_API void DrawVoCheckBoxX(HDC dc, RECT* rect, int boxX, int boxY, Colorable* frame, Colorable* fill,
                              Colorable* boxPen, Colorable* boxFill, Colorable* tick, Fontable* font, char* title,
                              int checked, int over, int enabled, int held, int focus);
// Measures only: rect receives the text's extent at the point size.
VOFC_API void GetRectAreaText(HDC dc, RECT* rect, Fontable* font, char* text, int pointSize);
// Edit box with placeholder (rect changed); the third colour set and the int after the text
// are not read.
VOFC_API void DrawVoEditBoxSen(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable* unused, Fontable* font,
                               char* text, int unusedFlag, int over, int enabled, int focus, int selection, int fit,
                               int fitBothWays, int overflow, char* placeholder, COLORREF placeholderColour);
// Password box: one "*" per byte of the text, at most 255 (rect changed).
VOFC_API void DrawVoPassEditBoxSen(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, Colorable* unused,
                                   Fontable* font, char* text, int unusedFlag, int over, int enabled, int focus,
                                   int selection);
// Gradient push button with rounded corners; the first colour set and the last int are not read.
VOFC_API void DrawVoButtonX(HDC dc, RECT* rect, Colorable* unused, Colorable* corner, Colorable* border,
                            Colorable* gradientTop, Colorable* gradientBottom, Fontable* font, char* text, int pressed,
                            int over, int enabled, int unusedFlag);
// Colour swatch; the second colour set and the last int are not read.
VOFC_API void DrawVoColorChoser(HDC dc, RECT* rect, Colorable* frame, Colorable* unused, COLORREF swatch, int pressed,
                                int over, int unusedFlag);
VOFC_API void DrawVoIconButtonX(HDC dc, RECT* rect, Colorable* frame, Colorable* fill, HICON disabledIcon,
                                HICON pressedIcon, HICON overIcon, HICON normalIcon, int pressed, int over, int enabled,
                                int iconX, int iconY, int iconWidth, int iconHeight);

// A point size at which text fits width in the face of the font selected into dc, never below
// the smallest size the library draws (6 points); widths under 50 keep the current size.
VOFC_API int GetThyouseiFontSize(HDC dc, char* text, int width);
// Sets the element's height so that text fits it, never below 25 pixels.
VOFC_API void PrepareVoLabelHeight(HDC dc, VoPanelControlElement* element, char* text);
