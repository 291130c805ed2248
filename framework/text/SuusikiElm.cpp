// The bare formula-cell interface: a cell in no table.
#include "base/VoCompat.h"
#include "text/SuusikiElm.h"

namespace {
// Handed out as the empty texts; callers only read them.
char kNoText[] = "";
}  // namespace

SuusikiElm::SuusikiElm() : suusikiElmData(0) {}
SuusikiElm::SuusikiElm(const SuusikiElm& other) : suusikiElmData(other.suusikiElmData) {}
SuusikiElm& SuusikiElm::operator=(const SuusikiElm& other) {
  suusikiElmData = other.suusikiElmData;
  return *this;
}
SuusikiElm::~SuusikiElm() {}

char* SuusikiElm::GetRowS() { return kNoText; }
char* SuusikiElm::GetColumnS() { return kNoText; }
void SuusikiElm::ConvertCopyMotoCaption() {}
SuusikiElm* SuusikiElm::GetSuusikiElementRowColumn(char*, char*) { return nullptr; }
char* SuusikiElm::GetSuusikiCaption() { return kNoText; }
