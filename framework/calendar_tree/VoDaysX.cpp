// Date records of the calendar views.
#include "base/VoCompat.h"
#include "calendar_tree/VoDaysX.h"

VoDaysX::VoDaysX() : year(0), month(0), day(0), youbi(0) {}
VoDaysX::~VoDaysX() {}

VoDaysXList::VoDaysXList() {}
VoDaysXList::~VoDaysXList() {}

// The record starts with every field at 0; after AppendElement the list owns it, so callers must
// not delete it.
VoDaysX* VoDaysXList::CreateElm() {
  VoDaysX* days = new VoDaysX();
  AppendElement(days);
  return days;
}
