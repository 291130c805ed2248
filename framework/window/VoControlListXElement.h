// A window object that is also an X-list element, so controls can be chained in VoListX lists
// (the control part comes first, the list links second). The element has no window of its own
// by default: Show() does nothing until a derived class gives it one.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "lists/VoListX.h"

class VOFC_API VoControlListXElement : public VoControl, public VoListXElement {
 public:
  VoControlListXElement(char* caption, int x, int y, int width, int height);
  // Clears the links, then the VoControl destructor runs.
  ~VoControlListXElement() override;

  void Show(HWND parent, int id) override;
};
