// Mix-in of container panels, dialogs and pages that keep the list of their child controls.
// The list holds the controls without owning them. Virtual order is a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControlList.h"

class VOFC_API VoControlListable {
 public:
  VoControlListable();
  // Deletes the list, not the controls in it.
  virtual ~VoControlListable();
  VoControlListable(const VoControlListable&) = delete;
  VoControlListable& operator=(const VoControlListable&) = delete;

  VoControlList* GetControlList() { return controlList; }

 protected:
  VoControlList* controlList;  // owned (entries only)
};
