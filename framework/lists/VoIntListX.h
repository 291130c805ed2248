// A list of plain numbers in the X family: command ids to grey in a menu, copied column and
// row numbers. The list owns its number elements.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoTypedListElements.h"

class VOFC_API VoIntListX : public VoListX {
 public:
  VoIntListX();
  ~VoIntListX() override;

  // Appends an element holding 0 and returns it; the list owns it.
  VoIntXElement* CreateElm();
  // Appends an element holding n and returns it; the list owns it.
  VoIntXElement* CreateElm(int n);
};
