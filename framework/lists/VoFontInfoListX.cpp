// The colour-entry list: entries start zeroed and copy their text into their own buffer.
#include "base/VoCompat.h"
#include "lists/VoFontInfoListX.h"

#include <string.h>

#include "base/VoSjis.h"

VoFontInfoListXElement::VoFontInfoListXElement() : cr(0) { memset(modiStr, 0, sizeof(modiStr)); }

VoFontInfoListXElement::~VoFontInfoListXElement() {}

void VoFontInfoListXElement::initialize() {
  cr = 0;
  memset(modiStr, 0, sizeof(modiStr));
}

void VoFontInfoListXElement::SetModiStr(const char* text) { VoStrCopy(modiStr, sizeof(modiStr), text ? text : ""); }

VoFontInfoListX::VoFontInfoListX() {}

VoFontInfoListX::~VoFontInfoListX() {}

VoFontInfoListXElement* VoFontInfoListX::CreateElm() {
  VoFontInfoListXElement* e = new VoFontInfoListXElement();
  AppendElement(e);
  return e;
}
