// A list of font descriptions: each element owns one Fontable, created with its defaults when
// the element is appended; deleting the list deletes the elements and with them the Fontables.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoTypedListElements.h"

class VOFC_API FontList : public VoListX {
 public:
  FontList();
  ~FontList() override;

  FontablElement* CreateFontablElement();
};
