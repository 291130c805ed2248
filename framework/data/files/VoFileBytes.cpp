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

// The caller's CreateFileA arguments, for each open of the target.
struct TargetOpen {
  const char* path;
  DWORD desiredAccess;
  DWORD shareMode;
  SECURITY_ATTRIBUTES* security;
  DWORD flagsAndAttributes;

  HANDLE Open(DWORD disposition) const {
    return CreateFileA(path, desiredAccess, shareMode, security, disposition, flagsAndAttributes, nullptr);
  }
};

// The complete bytes written over the existing target. On success the handle, positioned at the
// start, goes to *held when the caller keeps one and is closed otherwise.
bool WriteInPlace(const TargetOpen& target, const std::string& data, HANDLE* held, DWORD* error) {
  VoHandle file(target.Open(OPEN_EXISTING));
  if (!file.Valid() || !VoWriteAllBytes(file, data) || !SetEndOfFile(file) || !FlushFileBuffers(file) ||
      SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    *error = GetLastError();
    return false;
  }
  if (held) *held = file.Release();
  return true;
}

// The save behind both entry points; held is null for a caller that keeps no handle, and the
// target is then not opened again after the replacement: a file another program opened the
// moment it appeared (a virus scanner, an indexer) is written all the same.
bool SaveBytes(const TargetOpen& target, DWORD creationDisposition, const std::string& data, HANDLE* held,
               DWORD* error) {
  if (held) *held = nullptr;
  *error = 0;
  // The caller's arguments decide whether the file may be written at all; a truncating
  // disposition on an existing file waits for the replacement.
  DWORD attributes = GetFileAttributesA(target.path);
  bool exists = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  DWORD disposition = creationDisposition;
  if (exists && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING || disposition == OPEN_ALWAYS)) {
    disposition = OPEN_EXISTING;
  }
  {
    VoHandle probe(target.Open(disposition));
    if (!probe.Valid()) {
      *error = GetLastError();
      return false;
    }
  }
  // The probe made an empty file where there was none: a save that fails takes it away again.
  bool made = !exists;
  auto failed = [&] {
    if (made) DeleteFileA(target.path);
    return false;
  };
  std::string folder = FolderOf(target.path);
  char temp[MAX_PATH];
  // No temporary file beside the target (a folder path too long for its name, a folder where no
  // file can be made but the target can be written): the bytes go straight into the target, as
  // a plain save would write them.
  if (folder.size() + 14 >= MAX_PATH || !GetTempFileNameA(folder.c_str(), "vds", 0, temp)) {
    return WriteInPlace(target, data, held, error) || failed();
  }
  bool written = false;
  {
    VoHandle out(CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    written = out.Valid() && VoWriteAllBytes(out, data) && FlushFileBuffers(out);
    if (!written) *error = GetLastError();
  }
  if (!written) {
    DeleteFileA(temp);
    return failed();
  }
  if (MoveFileExA(temp, target.path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    if (held == nullptr) return true;
    HANDLE again = target.Open(OPEN_EXISTING);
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
  return WriteInPlace(target, data, held, error) || failed();
}

}  // namespace

bool VoSaveThroughTemp(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                       DWORD creationDisposition, DWORD flagsAndAttributes, const std::string& data, HANDLE* held,
                       DWORD* error) {
  return SaveBytes(TargetOpen{path, desiredAccess, shareMode, security, flagsAndAttributes}, creationDisposition, data,
                   held, error);
}

bool VoReplaceFileBytes(const char* path, const std::string& data, DWORD shareMode, DWORD* error) {
  return SaveBytes(TargetOpen{path, GENERIC_WRITE, shareMode, nullptr, FILE_ATTRIBUTE_NORMAL}, CREATE_ALWAYS, data,
                   nullptr, error);
}
