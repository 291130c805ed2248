// The maker's mark beside a folder being filled: one open handle without sharing, deleted when
// it closes.
#include "base/VoCompat.h"
#include "data/files/VoMakerMark.h"

#include <string>

#include "text/VoFolder.h"

namespace {

const char kMarkSuffix[] = ".lock";

// The mark's path; empty when it would not fit a path.
std::string MarkPath(const char* folder) {
  if (folder == nullptr || folder[0] == '\0') return std::string();
  std::string path = std::string(folder) + kMarkSuffix;
  return path.size() < MAX_PATH ? path : std::string();
}

}  // namespace

HANDLE VoTakeMakerMark(const char* folder) {
  const std::string mark = MarkPath(folder);
  if (mark.empty()) return INVALID_HANDLE_VALUE;
  // Delete on close: a mark never outlives its maker, a kill included.
  return CreateFileA(mark.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

bool VoMakerAtWork(const char* folder) {
  const std::string mark = MarkPath(folder);
  if (mark.empty()) return false;
  HANDLE h = CreateFileA(mark.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    // A mark left by a power cut: nobody holds it.
    CloseHandle(h);
    return false;
  }
  const DWORD error = GetLastError();
  // Held without sharing, or deleted by its maker's close a moment ago.
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
}

bool VoRemoveIfMakerGone(const char* folder) {
  if (folder == nullptr || folder[0] == '\0' || VoMakerAtWork(folder)) return false;
  std::string path = folder;
  DeleteVoDirectory(&path[0]);
  const std::string mark = MarkPath(folder);
  if (!mark.empty()) DeleteFileA(mark.c_str());
  return GetFileAttributesA(folder) == INVALID_FILE_ATTRIBUTES &&
         (mark.empty() || GetFileAttributesA(mark.c_str()) == INVALID_FILE_ATTRIBUTES);
}
