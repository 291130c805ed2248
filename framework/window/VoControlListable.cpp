// The child-control list mix-in.
#include "base/VoCompat.h"
#include "window/VoControlListable.h"

// The list is made up front, so GetControlList() returns it for the object's whole life.
VoControlListable::VoControlListable() : controlList(new VoControlList()) {}

VoControlListable::~VoControlListable() { delete controlList; }
