// Shell opening through a replaceable opener, path existence and extension endings.
#include "base/VoCompat.h"
#include "base/VoShellFiles.h"

#include <shellapi.h>
#include <cstring>

#include "base/VoSjis.h"

namespace {
// The default opener; ShellExecuteA's result is dropped, so a failed open reports nothing to the
// caller.
void ShellOpen(HWND owner, const char* path) { ShellExecuteA(owner, "open", path, "", "", SW_SHOWNORMAL); }

// Never null: VoSetShellOpener puts ShellOpen back when given null.
VoShellOpener opener = ShellOpen;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }
}  // namespace

void VoShellOpenFile(HWND owner, const char* path) { opener(owner, path); }

VoShellOpener VoSetShellOpener(VoShellOpener next) {
  VoShellOpener previous = opener;
  opener = next ? next : ShellOpen;
  return previous;
}

int VoPathExists(const char* path) {
  if (path == nullptr || path[0] == '\0') return 0;
  WIN32_FIND_DATAA data;
  // FindFirstFileA also reads wildcards, so a pattern matching any entry gives 1.
  HANDLE found = FindFirstFileA(path, &data);
  if (found == INVALID_HANDLE_VALUE) return 0;
  FindClose(found);
  return 1;
}

int VoPathEndsWith(const char* path, const char* ending) {
  if (path == nullptr || ending == nullptr) return 0;
  size_t n = strlen(ending);
  size_t len = strlen(path);
  // An empty ending, or one longer than path, never matches.
  if (n == 0 || n > len) return 0;
  // The ending must start on a character boundary, not on a trail byte.
  const char* start = path + (len - n);
  const char* p = path;
  while (p < start) p = VoSjisNext(p);
  if (p != start) return 0;
  for (size_t i = 0; i < n; ++i) {
    if (LowerAscii(start[i]) != LowerAscii(ending[i])) return 0;
  }
  return 1;
}

int VoFileExists(const char* path) {
  // A null or empty path gives 0 without asking the system.
  DWORD a = path && *path ? GetFileAttributesA(path) : INVALID_FILE_ATTRIBUTES;
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}
