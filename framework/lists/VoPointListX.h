// A list of points (polyline vertices and the like); each element holds one POINT, (0, 0) when
// appended, which the caller fills through GetPt().
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoTypedListElements.h"

class VOFC_API VoPointListX : public VoListX {
 public:
  VoPointListX();
  ~VoPointListX() override;

  VoPointListXElement* CreateElm();
};
