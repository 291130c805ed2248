// Paths, file sizes and the program's folder. The separator swap walks the text by characters
// and copies both bytes of a double-byte character unchanged; so does PathRemoveFileSpecA,
// which cuts the program's path.
#include "base/VoCompat.h"
#include "text/VoPathText.h"
#include "base/VoSjis.h"

#include <string.h>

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

bool VoJoinPath(char* out, size_t cap, const char* folder, const char* name) {
  if (out == nullptr || cap == 0) return false;
  if (folder == nullptr || name == nullptr) {
    out[0] = '\0';
    return false;
  }
  size_t folderLength = strlen(folder);
  size_t nameLength = strlen(name);
  if (folderLength + 1 + nameLength + 1 > cap) {
    out[0] = '\0';
    return false;
  }
  memmove(out, folder, folderLength);
  out[folderLength] = '\\';
  memcpy(out + folderLength + 1, name, nameLength + 1);
  return true;
}

bool VoIsDotEntry(const char* name) { return name != nullptr && (strcmp(name, ".") == 0 || strcmp(name, "..") == 0); }

void ConvYENtoSlash(char* in, char* out) { SwapSeparator(in, out, '\\', '/'); }

void ConvSlashtoYEN(char* in, char* out) { SwapSeparator(in, out, '/', '\\'); }

__int64 GetLongSize(DWORD high, DWORD low) { return (__int64)(((unsigned __int64)high << 32) | low); }

bool VoProgramFolder(char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return false;
  out[0] = '\0';
  char path[MAX_PATH + 1];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // n == MAX_PATH: the path was cut to fit, so it names no file.
  if (n == 0 || n >= MAX_PATH) return false;
  path[n] = '\0';
  PathRemoveFileSpecA(path);
  if (strlen(path) >= outSize) return false;
  memcpy(out, path, strlen(path) + 1);
  return true;
}
