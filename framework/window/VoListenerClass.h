// An empty base for objects that are handed to controls as listeners: it only gives them a
// virtual destructor, so a listener can be deleted through this base.
#pragma once
#include "base/VoCompat.h"

class VOFC_API VoListenerClass {
 public:
  virtual ~VoListenerClass();
};
