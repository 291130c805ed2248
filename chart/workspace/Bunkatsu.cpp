// Split records and lists.
#include "base/VoCompat.h"
#include "workspace/Bunkatsu.h"
#include "base/VoSjis.h"

#include <cstdlib>
#include <cstring>

// Both texts empty and the value 0 until Set is called.
BunkatsuElm::BunkatsuElm() : ratioValue(0.0) {
  date[0] = '\0';
  ratio[0] = '\0';
}

BunkatsuElm::~BunkatsuElm() {}

void BunkatsuElm::initialize() {
  VoListXElement::initialize();
  date[0] = '\0';
  ratio[0] = '\0';
  ratioValue = 0.0;
}

void BunkatsuElm::Set(const char* dateText, const char* ratioText) {
  VoStrCopy(date, sizeof(date), dateText);
  VoStrCopy(ratio, sizeof(ratio), ratioText);
  // atof reads only the leading number, so a text without one gives 0.
  ratioValue = ratioText != nullptr ? atof(ratioText) : 0.0;
}

BunkatsuList::BunkatsuList() {}

BunkatsuList::~BunkatsuList() {}

BunkatsuElm* BunkatsuList::CreateElm(const char* date, const char* ratio) {
  BunkatsuElm* e = new BunkatsuElm();
  e->Set(date, ratio);
  AppendElement(e);
  return e;
}

// The key is cut with the same copy and room Set uses, so a date too long for the record still
// matches the record's shortened date. The scan is linear and returns the first match.
BunkatsuElm* BunkatsuList::FindDate(const char* date) {
  char key[32];
  VoStrCopy(key, sizeof(key), date);
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    BunkatsuElm* b = static_cast<BunkatsuElm*>(e);
    if (strcmp(b->GetDate(), key) == 0) return b;
  }
  return nullptr;
}

void BunkatsuList::Empty() {
  Release();
  initialize();
}
