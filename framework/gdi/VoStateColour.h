// The look state of a control or element and the colour a colour set gives for it. Every
// kind picks its state by the one order of VoPickDrawState; a kind whose look does not show a
// state passes 0 for it (1 for enabled), so kinds differ only in which states they show,
// never in which state wins. Also the two shapes every state look is drawn with.
#pragma once
#include "base/VoCompat.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoColorable.h"

enum class VoDrawState { kNormal, kOver, kSelect, kHeld, kDisabled, kFocus, kSelection };

// The first state that holds: disabled, pressed (kSelect), in the selection, focused, under
// the mouse; else normal.
VOFC_API VoDrawState VoPickDrawState(int enabled, int pressed, int selection, int focus, int over);
// The state of a box's text and arrow: only its frame and fill mark the selection.
inline VoDrawState VoInnerState(VoDrawState state) {
  return state == VoDrawState::kSelection ? VoDrawState::kNormal : state;
}
// The set's colour for the state.
VOFC_API COLORREF VoStateColour(Colorable* colours, VoDrawState state);

// A 1-pixel solid pen and a solid brush made and selected for the scope.
class VoPenAndBrush {
 public:
  VoPenAndBrush(HDC dc, COLORREF pen, COLORREF brush)
      : pen_(CreatePen(PS_SOLID, 1, pen)), brush_(CreateSolidBrush(brush)), selPen_(dc, pen_), selBrush_(dc, brush_) {}

 private:
  // Declared before the selections, so that they are put back before the objects go.
  VoGdiObject<HPEN> pen_;
  VoGdiObject<HBRUSH> brush_;
  VoSelectObject selPen_;
  VoSelectObject selBrush_;
};

// A rectangle, and a polygon, outlined in a 1-pixel solid pen and filled with a solid brush of
// the colours; the DC's objects are put back afterwards.
VOFC_API void VoDrawFramedRect(HDC dc, const RECT& r, COLORREF pen, COLORREF fill);
VOFC_API void VoDrawFramedPolygon(HDC dc, const POINT* points, int nPoints, COLORREF pen, COLORREF fill);
// An arrow button's face in one state: the rectangle in the frame and fill sets' colours, then
// (nPoints > 0) the arrow in the arrow sets' colours.
VOFC_API void VoDrawArrowFace(HDC dc, const RECT& r, Colorable* frame, Colorable* fill, const POINT* arrow, int nPoints,
                              Colorable* arrowPen, Colorable* arrowFill, VoDrawState state);
