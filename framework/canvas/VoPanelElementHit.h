// Where a windowless element stands on its drawing area: its content rectangle less the form's
// scroll offsets, and whether the cursor lies strictly inside it (edges are outside), the test
// the small button elements make on a release. Library-internal.
#pragma once
#include "base/VoCompat.h"
#include "window/VoHitTest.h"
#include "window/VoPanelControlElement.h"

inline RECT VoElementDrawnRect(VoPanelControlElement* e) {
  RECT r;
  r.left = e->GetLeft() - e->GetDrawLeft();
  r.top = e->GetTop() - e->GetDrawTop();
  r.right = r.left + e->GetWidth();
  r.bottom = r.top + e->GetHeight();
  return r;
}

inline bool VoCursorStrictlyInside(VoPanelControlElement* e, HWND area) {
  return VoStrictlyInside(VoElementDrawnRect(e), VoCursorIn(area));
}
