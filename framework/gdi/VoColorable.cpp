// State colours of a control with the framework's light-grey defaults.
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"

Colorable::Colorable()
    : defCr(0xFFFFFF),
      overCr(0xF4F4F4),
      selectCr(0xEEEEEE),
      onLbtDownCr(0xE0E0E0),
      enableCr(0xE0E0E0),
      focusCr(0xE0E0E0),
      selectionCr(0xFFFFFA) {}

Colorable::~Colorable() {}

void VoSetArrowGreys(Colorable* c) {
  c->SetDefCr(RGB(178, 178, 178));
  c->SetOverCr(RGB(138, 138, 138));
  c->SetSelectCr(RGB(111, 111, 111));
}
