// The table is generated at build time from VoWin32ErrorTexts.tsv beside this file, sorted by
// code, so a lookup is a binary search.
#include "base/VoWin32Error.h"
#include "base/VoWin32ErrorTable.inc"
#include <string.h>
#include <algorithm>

namespace {

const char kUnknown[] = "不明なエラー";

}  // namespace

void VoGetLastError(int code, char* text) {
  if (!text) return;
  const VoErrorTextRow* end = kErrorTexts + sizeof(kErrorTexts) / sizeof(kErrorTexts[0]);
  const VoErrorTextRow* row =
      std::lower_bound(kErrorTexts, end, code, [](const VoErrorTextRow& r, int c) { return r.code < c; });
  const char* found = (row != end && row->code == code) ? row->text : kUnknown;
  memcpy(text, found, strlen(found) + 1);
}
