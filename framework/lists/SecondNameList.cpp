// Second-name pairs: bounded copies into the element's two arrays.
#include "base/VoCompat.h"
#include "lists/SecondNameList.h"

#include "base/VoSjis.h"

// Only the first byte of each array is set, which is enough for both getters to return an empty
// text; the rest of each buffer stays uninitialised.
SecondNameElement::SecondNameElement() {
  caption[0] = '\0';
  secondName[0] = '\0';
}

SecondNameElement::~SecondNameElement() {}

// The base initialize() runs first, so the links are cleared before the two texts are emptied.
void SecondNameElement::initialize() {
  VoListXElement::initialize();
  caption[0] = '\0';
  secondName[0] = '\0';
}

char* SecondNameElement::GetSecondName() { return secondName; }
void SecondNameElement::SetSecondName(char* text) { VoStrCopyTo(secondName, text); }
char* SecondNameElement::GetCaption() { return caption; }
void SecondNameElement::SetCaption(char* text) { VoStrCopyTo(caption, text); }

SecondNameList::SecondNameList() {}
SecondNameList::~SecondNameList() {}

SecondNameElement* SecondNameList::CreateSecondNameList() {
  SecondNameElement* e = new SecondNameElement();
  AppendElement(e);
  return e;
}
