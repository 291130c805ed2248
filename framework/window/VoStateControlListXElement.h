// An owner-drawn state control that is also an X-list element (the control part first, the
// list links second), so tab-like controls can be chained in VoListX lists. Show() does nothing
// here; the derived tab classes create their windows themselves.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "window/VoStateControl.h"

class VOFC_API VoStateControlListXElement : public VoStateControl, public VoListXElement {
 public:
  VoStateControlListXElement(char* caption, int x, int y, int width, int height);
  // Clears the links, then the control destructors run.
  ~VoStateControlListXElement() override;

  void Show(HWND parent, int id) override;
};
