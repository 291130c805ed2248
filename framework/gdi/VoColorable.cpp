// State colours of a control with the framework's light-grey defaults. A colour set can be
// made before the library's start-up fills the grey getters, so it takes the constants.
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"
#include "gdi/VoSharedResourcesInternal.h"

Colorable::Colorable()
    : defCr(0xFFFFFF),
      overCr(kVoGray5),
      selectCr(kVoGray3),
      onLbtDownCr(kVoGray2),
      enableCr(kVoGray2),
      focusCr(kVoGray2),
      selectionCr(0xFFFFFA) {}

Colorable::~Colorable() {}

void VoSetArrowGreys(Colorable* c) {
  c->SetDefCr(RGB(178, 178, 178));
  c->SetOverCr(RGB(138, 138, 138));
  c->SetSelectCr(RGB(111, 111, 111));
}
