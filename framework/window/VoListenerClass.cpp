// The listener base has nothing but its virtual destructor; it lives here so that its vtable
// is emitted once, in the library.
#include "base/VoCompat.h"
#include "window/VoListenerClass.h"

VoListenerClass::~VoListenerClass() {}
