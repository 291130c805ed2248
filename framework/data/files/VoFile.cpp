// The scrambler's shift is the same in every file object, so any object reads what another
// wrote. 3 is chosen so that no byte of a Shift-JIS text turns into 0: only 0xFD, which no
// text of code page 932 contains, would.
#include "data/files/VoFile.h"

namespace {
const int kDefaultShift = 3;
}

VoFile::VoFile() : result(kOk), file(nullptr), shift(kDefaultShift) {}

VoFile::~VoFile() { CloseFile(); }

void VoFile::CloseFile() {
  if (file && file != INVALID_HANDLE_VALUE) CloseHandle(file);
  file = nullptr;
}

void VoFile::encryption(char* text) {
  if (!text || !*text) return;
  unsigned char add = (unsigned char)(shift & 0xFF);
  for (unsigned char* p = (unsigned char*)text + 1; *p; ++p) *p = (unsigned char)(*p + add);
}

void VoFile::decode(char* text) {
  if (!text || !*text) return;
  unsigned char sub = (unsigned char)(shift & 0xFF);
  for (unsigned char* p = (unsigned char*)text + 1; *p; ++p) *p = (unsigned char)(*p - sub);
}
