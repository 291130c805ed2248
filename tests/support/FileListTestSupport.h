// Small helpers shared by the file-list tests: real files with chosen sizes and local
// last-write times, and the machine-wide lock that keeps clipboard cases of parallel test
// processes apart.
#pragma once
#include "base/VoCompat.h"
#include "ClipboardGuard.h"
#include <string>

namespace filelist_test {

// Creates (or replaces) a file of size bytes; false when it could not be written.
inline bool WriteFileOfSize(const std::string& path, size_t size) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::string bytes(size, 'x');
  DWORD written = 0;
  BOOL ok = size == 0 || WriteFile(file, bytes.data(), (DWORD)size, &written, nullptr);
  CloseHandle(file);
  return ok && written == size;
}

// Sets the last-write time of a file or folder to a local date and time.
inline bool SetLocalWriteTime(const std::string& path, int year, int month, int day, int hour, int minute) {
  SYSTEMTIME st = {};
  st.wYear = (WORD)year;
  st.wMonth = (WORD)month;
  st.wDay = (WORD)day;
  st.wHour = (WORD)hour;
  st.wMinute = (WORD)minute;
  FILETIME local, utc;
  if (!SystemTimeToFileTime(&st, &local) || !LocalFileTimeToFileTime(&local, &utc)) return false;
  DWORD attributes = GetFileAttributesA(path.c_str());
  DWORD flags = (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
                    ? FILE_FLAG_BACKUP_SEMANTICS
                    : 0;
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BOOL ok = SetFileTime(file, nullptr, nullptr, &utc);
  CloseHandle(file);
  return ok != FALSE;
}

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Keeps the input-driving tests (which press mouse buttons on the shared desktop) away while
// a drag loop reads the button state.
class DesktopInputLock {
 private:
  NamedLock lock_{"VoTestDesktopInputLock"};
};

}  // namespace filelist_test
