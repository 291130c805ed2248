// Instance-handle lists: owning VoList derivatives whose text variant looks elements up by
// name. Names are copied with a bound so a long module name cannot overrun the 64-byte field.
#include "base/VoCompat.h"
#include "lists/VohInstanceList.h"

#include <cstring>

#include "base/VoSjis.h"

// ---- VohInstanceElement ----

VohInstanceElement::VohInstanceElement() : hInst(nullptr) {}

VohInstanceElement::~VohInstanceElement() {}

// Only the handle is reset; nothing else in the element is touched here.
void VohInstanceElement::initialize() { hInst = nullptr; }

HINSTANCE VohInstanceElement::GetHInst() { return hInst; }
void VohInstanceElement::SetHInst(HINSTANCE instance) { hInst = instance; }

// ---- VohInstTextElement ----

VohInstTextElement::VohInstTextElement() : hInst(nullptr) { memset(text, 0, sizeof(text)); }

VohInstTextElement::~VohInstTextElement() {}

// The whole name buffer is zeroed, so a reused element matches only an empty name.
void VohInstTextElement::initialize() {
  hInst = nullptr;
  memset(text, 0, sizeof(text));
}

HINSTANCE VohInstTextElement::GetHInst() { return hInst; }
void VohInstTextElement::SetHInst(HINSTANCE instance) { hInst = instance; }
char* VohInstTextElement::GetText() { return text; }
void VohInstTextElement::SetText(char* name) { VoStrCopy(text, sizeof(text), name); }

// ---- VohInstanceList ----

VohInstanceList::VohInstanceList() {}

// Elements created through this list are freed with it by DeleteAllElements, so callers must not
// delete them.
VohInstanceList::~VohInstanceList() { DeleteAllElements(); }

void VohInstanceList::Release() { DeleteAllElements(); }

VohInstanceElement* VohInstanceList::CreateHInst() {
  // The new element starts with a null handle; the caller fills it in with SetHInst.
  VohInstanceElement* e = new VohInstanceElement();
  AddElement(e);
  return e;
}

// ---- VohInstTextList ----

VohInstTextList::VohInstTextList() {}

VohInstTextList::~VohInstTextList() { DeleteAllElements(); }

void VohInstTextList::Release() { DeleteAllElements(); }

VohInstTextElement* VohInstTextList::CreateHInstText() {
  // Handle and name start empty; until SetText is called, SeachElm finds this element only by an
  // empty name.
  VohInstTextElement* e = new VohInstTextElement();
  AddElement(e);
  return e;
}

VohInstTextElement* VohInstTextList::SeachElm(char* name) {
  if (name == nullptr) return nullptr;
  // Linear walk in list order with a case-sensitive lstrcmpA; on duplicate names the first one
  // reached wins, and no match, including an empty list, gives null.
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VohInstTextElement* te = static_cast<VohInstTextElement*>(e);
    if (lstrcmpA(te->GetText(), name) == 0) return te;
  }
  return nullptr;
}
