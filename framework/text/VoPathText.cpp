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

namespace {

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c + ('a' - 'A')) : c; }

// Length of text without the separators at its end; a trail byte 0x5C is not one.
size_t LengthWithoutEndSeparators(const char* text) {
  size_t keep = 0;
  for (const char* p = text; *p != '\0'; p = VoSjisNext(p)) {
    if (!IsPathSeparator(*p)) keep = (size_t)(VoSjisNext(p) - text);
  }
  return keep;
}

}  // namespace

bool VoPathIsWithin(const char* path, const char* folder) {
  if (path == nullptr || folder == nullptr) return false;
  size_t folderLength = LengthWithoutEndSeparators(folder);
  size_t pathLength = LengthWithoutEndSeparators(path);
  if (folderLength == 0 || pathLength < folderLength) return false;
  for (size_t i = 0; i < folderLength;) {
    size_t n = VoSjisCharLength(folder + i);
    if (n == 2) {
      if (folder[i] != path[i] || folder[i + 1] != path[i + 1]) return false;
    } else {
      char a = AsciiLower(folder[i]);
      char b = AsciiLower(path[i]);
      if (a != b && !(IsPathSeparator(a) && IsPathSeparator(b))) return false;
    }
    i += n;
  }
  // Equal so far on character boundaries: what follows in path must start a new name.
  return pathLength == folderLength || IsPathSeparator(path[folderLength]);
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
