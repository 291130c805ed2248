// Split records and lists.
#include "base/VoCompat.h"
#include "workspace/Bunkatsu.h"
#include "base/VoSjis.h"

BunkatsuElm::BunkatsuElm() {
  date[0] = '\0';
  ratio[0] = '\0';
}

BunkatsuElm::~BunkatsuElm() {}

void BunkatsuElm::initialize() {
  VoListXElement::initialize();
  date[0] = '\0';
  ratio[0] = '\0';
}

void BunkatsuElm::Set(const char* dateText, const char* ratioText) {
  VoStrCopy(date, sizeof(date), dateText);
  VoStrCopy(ratio, sizeof(ratio), ratioText);
}

BunkatsuList::BunkatsuList() {}

BunkatsuList::~BunkatsuList() {}

BunkatsuElm* BunkatsuList::CreateElm(const char* date, const char* ratio) {
  BunkatsuElm* e = new BunkatsuElm();
  e->Set(date, ratio);
  AppendElement(e);
  return e;
}

void BunkatsuList::Empty() {
  Release();
  initialize();
}
