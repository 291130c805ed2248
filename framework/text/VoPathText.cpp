// Path separators and file sizes. The separator swap walks the text by characters and copies
// both bytes of a double-byte character unchanged.
#include "base/VoCompat.h"
#include "text/VoPathText.h"
#include "base/VoSjis.h"

namespace {

void SwapSeparator(const char* in, char* out, char from, char to) {
  if (in == nullptr || out == nullptr) return;
  for (size_t i = 0; in[i] != '\0';) {
    size_t n = VoSjisCharLength(in + i);
    if (n == 1 && in[i] == from) {
      out[i] = to;
    } else {
      for (size_t k = 0; k < n; ++k) out[i + k] = in[i + k];
    }
    i += n;
  }
}

}  // namespace

void ConvYENtoSlash(char* in, char* out) { SwapSeparator(in, out, '\\', '/'); }

void ConvSlashtoYEN(char* in, char* out) { SwapSeparator(in, out, '/', '\\'); }

__int64 GetLongSize(DWORD high, DWORD low) { return (__int64)(((unsigned __int64)high << 32) | low); }
