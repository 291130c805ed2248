// State colours and the framed shapes drawn in them.
#include "base/VoCompat.h"
#include "gdi/VoStateColour.h"

VoDrawState VoPickDrawState(int enabled, int pressed, int selection, int focus, int over) {
  if (!enabled) return VoDrawState::kDisabled;
  if (pressed) return VoDrawState::kSelect;
  if (selection) return VoDrawState::kSelection;
  if (focus) return VoDrawState::kFocus;
  if (over) return VoDrawState::kOver;
  return VoDrawState::kNormal;
}

// Any value other than the six named states, kNormal included, falls to GetDefCr; kDisabled reads
// GetEnableCr and kHeld reads GetOnLbtDownCr. The set is dereferenced without a null check.
COLORREF VoStateColour(Colorable* c, VoDrawState state) {
  switch (state) {
    case VoDrawState::kOver:
      return c->GetOverCr();
    case VoDrawState::kSelect:
      return c->GetSelectCr();
    case VoDrawState::kHeld:
      return c->GetOnLbtDownCr();
    case VoDrawState::kDisabled:
      return c->GetEnableCr();
    case VoDrawState::kFocus:
      return c->GetFocusCr();
    case VoDrawState::kSelection:
      return c->GetSelectionCr();
    default:
      return c->GetDefCr();
  }
}

void VoDrawFramedRect(HDC dc, const RECT& r, COLORREF pen, COLORREF fill) {
  // The pen and brush stay selected until the end of this scope, so Rectangle draws with them. The
  // guards then put back the DC's old objects before the new ones are deleted.
  VoPenAndBrush objects(dc, pen, fill);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

void VoDrawFramedPolygon(HDC dc, const POINT* points, int nPoints, COLORREF pen, COLORREF fill) {
  VoPenAndBrush objects(dc, pen, fill);
  Polygon(dc, points, nPoints);
}

void VoDrawArrowFace(HDC dc, const RECT& r, Colorable* frame, Colorable* fill, const POINT* arrow, int nPoints,
                     Colorable* arrowPen, Colorable* arrowFill, VoDrawState state) {
  // Frame and fill take their colours for the same state. With nPoints of 0 or less the arrow sets
  // are never read.
  VoDrawFramedRect(dc, r, VoStateColour(frame, state), VoStateColour(fill, state));
  if (nPoints > 0)
    VoDrawFramedPolygon(dc, arrow, nPoints, VoStateColour(arrowPen, state), VoStateColour(arrowFill, state));
}
