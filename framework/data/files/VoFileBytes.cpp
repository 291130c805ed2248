// Whole-file reads and replacement through a temporary file.
#include "data/files/VoFileBytes.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include <string.h>
#include <algorithm>

bool VoReadAllBytes(HANDLE file, std::string* bytes) {
  bytes->clear();
  char chunk[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof(chunk), &got, nullptr)) return false;
    if (got == 0) return true;
    bytes->append(chunk, got);
  }
}

bool VoWriteAllBytes(HANDLE file, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    DWORD wrote = 0;
    DWORD want = (DWORD)std::min<size_t>(data.size() - done, 1u << 20);
    if (!WriteFile(file, data.data() + done, want, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  return true;
}

namespace {

// The folder part of path ("." when it has none), cut at the last "\" that is no trail byte.
std::string FolderOf(const char* path) {
  const char* slash = VoSjisFindLastChar(path, '\\');
  if (!slash) return ".";
  return std::string(path, slash - path);
}

}  // namespace

bool VoSaveThroughTemp(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                       DWORD creationDisposition, DWORD flagsAndAttributes, const std::string& data, HANDLE* held,
                       DWORD* error) {
  *held = nullptr;
  *error = 0;
  // The caller's arguments decide whether the file may be written at all; a truncating
  // disposition on an existing file waits for the replacement.
  DWORD attributes = GetFileAttributesA(path);
  bool exists = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  DWORD disposition = creationDisposition;
  if (exists && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING || disposition == OPEN_ALWAYS)) {
    disposition = OPEN_EXISTING;
  }
  {
    VoHandle probe(CreateFileA(path, desiredAccess, shareMode, security, disposition, flagsAndAttributes, nullptr));
    if (!probe.Valid()) {
      *error = GetLastError();
      return false;
    }
  }
  std::string folder = FolderOf(path);
  char temp[MAX_PATH];
  if (folder.size() + 14 >= MAX_PATH || !GetTempFileNameA(folder.c_str(), "vds", 0, temp)) {
    *error = GetLastError();
    return false;
  }
  bool written = false;
  {
    VoHandle out(CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    written = out.Valid() && VoWriteAllBytes(out, data) && FlushFileBuffers(out);
    if (!written) *error = GetLastError();
  }
  if (!written) {
    DeleteFileA(temp);
    return false;
  }
  if (MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    HANDLE again = CreateFileA(path, desiredAccess, shareMode, security, OPEN_EXISTING, flagsAndAttributes, nullptr);
    if (again == INVALID_HANDLE_VALUE) {
      *error = GetLastError();
      return false;
    }
    *held = again;
    return true;
  }
  // Another file object may hold the target open, shared for reading and writing but not for
  // deleting, so it cannot be replaced: write over it in place, the bytes being complete.
  DeleteFileA(temp);
  HANDLE target = CreateFileA(path, desiredAccess, shareMode, security, OPEN_EXISTING, flagsAndAttributes, nullptr);
  if (target == INVALID_HANDLE_VALUE) {
    *error = GetLastError();
    return false;
  }
  if (!VoWriteAllBytes(target, data) || !SetEndOfFile(target) || !FlushFileBuffers(target) ||
      SetFilePointer(target, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    *error = GetLastError();
    CloseHandle(target);
    return false;
  }
  *held = target;
  return true;
}

bool VoReplaceFileBytes(const char* path, const std::string& data, DWORD shareMode, DWORD* error) {
  HANDLE held = nullptr;
  if (!VoSaveThroughTemp(path, GENERIC_WRITE, shareMode, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, data, &held,
                         error)) {
    return false;
  }
  CloseHandle(held);
  return true;
}
