// Typed X-list elements. Constructors clear the links (the base does) and the own fields;
// initialize() of each class resets what the class and its bases hold, so a reused element
// is indistinguishable from a new one.
#include "base/VoCompat.h"
#include "lists/VoTypedListElements.h"

#include <cstring>

#include "gdi/VoFontable.h"
#include "base/VoSjis.h"

// ---- VoStringXElement ----

VoStringXElement::VoStringXElement() { memset(str, 0, sizeof(str)); }

VoStringXElement::~VoStringXElement() {}

// The base runs first, so links and id are reset before the text; the whole buffer is zeroed, so
// no bytes of an older text stay behind the terminator.
void VoStringXElement::initialize() {
  VoIdListXElement::initialize();
  memset(str, 0, sizeof(str));
}

// The pointer points into the element itself: it is valid only while the element lives, and a
// later SetStr or initialize changes what it reads.
char* VoStringXElement::GetStr() { return str; }

// sizeof(str) passes the whole 260-byte array, so the bound follows kStrSize if that changes.
void VoStringXElement::SetStr(char* text) { VoStrCopy(str, sizeof(str), text); }

// ---- VoStringXKeyElement ----

VoStringXKeyElement::VoStringXKeyElement() { memset(key, 0, sizeof(key)); }

VoStringXKeyElement::~VoStringXKeyElement() {}

// Going through VoStringXElement::initialize rather than the id base clears the text as well; the
// key is cleared after it.
void VoStringXKeyElement::initialize() {
  VoStringXElement::initialize();
  memset(key, 0, sizeof(key));
}

char* VoStringXKeyElement::GetKey() { return key; }

void VoStringXKeyElement::SetKey(char* text) { VoStrCopy(key, sizeof(key), text); }

// ---- VoStringXIdElement ----

VoStringXIdElement::VoStringXIdElement() {}

VoStringXIdElement::~VoStringXIdElement() {}

// ---- VoStringXBoolElement ----

VoStringXBoolElement::VoStringXBoolElement() : bl(0) {}

VoStringXBoolElement::~VoStringXBoolElement() {}

// Chained the same way, so a reused flag element also loses its text, id and links.
void VoStringXBoolElement::initialize() {
  VoStringXElement::initialize();
  bl = 0;
}

int VoStringXBoolElement::GetBl() { return bl; }
// Any int is stored as given; nothing narrows it to 0 or 1.
void VoStringXBoolElement::SetBl(int flag) { bl = flag; }

// ---- VoPointListXElement ----

VoPointListXElement::VoPointListXElement() {
  pt.x = 0;
  pt.y = 0;
}

VoPointListXElement::~VoPointListXElement() {}

// The point element has no id, so only the plain link reset of VoListXElement is needed before the
// coordinates.
void VoPointListXElement::initialize() {
  VoListXElement::initialize();
  pt.x = 0;
  pt.y = 0;
}

// There is no setter: callers write x and y through the returned pointer.
POINT* VoPointListXElement::GetPt() { return &pt; }

// ---- VoIntXElement ----

VoIntXElement::VoIntXElement() : num(0) {}

VoIntXElement::~VoIntXElement() {}

void VoIntXElement::initialize() {
  VoListXElement::initialize();
  num = 0;
}

int VoIntXElement::GetNum() { return num; }
void VoIntXElement::SetNum(int n) { num = n; }

// ---- VoWrapListElement ----

VoWrapListElement::VoWrapListElement() : element(nullptr) {}

VoWrapListElement::~VoWrapListElement() { element = nullptr; }

void VoWrapListElement::initialize() {
  VoListXElement::initialize();
  element = nullptr;
}

VoListXElement* VoWrapListElement::GetVoListXElement() { return element; }
void VoWrapListElement::SetVoListXElement(VoListXElement* e) { element = e; }

// ---- VoPanelControlWrapElement ----

VoPanelControlWrapElement::VoPanelControlWrapElement() : element(nullptr) {}

VoPanelControlWrapElement::~VoPanelControlWrapElement() { element = nullptr; }

void VoPanelControlWrapElement::initialize() {
  VoListXElement::initialize();
  element = nullptr;
}

VoPanelControlElement* VoPanelControlWrapElement::GetVoPanelControlElement() { return element; }
void VoPanelControlWrapElement::SetVoPanelControlElement(VoPanelControlElement* e) { element = e; }

// ---- VoTableColNumElement ----

VoTableColNumElement::VoTableColNumElement() {}

VoTableColNumElement::~VoTableColNumElement() {}

// ---- FontablElement ----

FontablElement::FontablElement() : fontable(new Fontable()) {}

FontablElement::~FontablElement() {
  delete fontable;
  fontable = nullptr;
}

void FontablElement::initialize() {
  VoListXElement::initialize();
  // The replaced description is deleted: nothing else owns it, and keeping it would leak.
  delete fontable;
  // GetFontable therefore still returns a description after initialize, but a pointer taken before
  // it refers to the deleted one.
  fontable = new Fontable();
}

// The element keeps ownership: callers must not delete the result or hold it across initialize or
// destruction.
Fontable* FontablElement::GetFontable() { return fontable; }
