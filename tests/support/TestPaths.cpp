// Unique names and temporary folders for tests run in parallel processes.
#include "base/VoCompat.h"
#include "TestPaths.h"
#include <atomic>
#include <cstdio>

namespace {
// Wine gives out the same few process ids in every run, and some names outlive a run (the
// recycle bin is the user's own trash, shared by every run and prefix): the process's start
// time tells two runs apart.
std::string ProcessStartStamp() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return "0";
  char text[24];
  snprintf(text, sizeof(text), "%08lx%08lx", created.dwHighDateTime, created.dwLowDateTime);
  return text;
}
}  // namespace

std::string UniqueName(const char* prefix) {
  static std::atomic<unsigned> counter{0};
  static const std::string stamp = ProcessStartStamp();
  return std::string(prefix) + "_" + std::to_string(GetCurrentProcessId()) + "_" + stamp + "_" +
         std::to_string(++counter);
}

ScopedTempDir::ScopedTempDir(const char* prefix) {
  char temp[MAX_PATH];
  DWORD n = GetTempPathA(sizeof(temp), temp);
  if (n == 0 || n >= sizeof(temp)) return;
  std::string base(temp, n);
  if (base.back() == '\\') base.pop_back();
  std::string path = base + "\\" + UniqueName(prefix);
  if (CreateDirectoryA(path.c_str(), nullptr)) path_ = path;
}

ScopedTempDir::~ScopedTempDir() {
  if (!path_.empty()) RemoveTree(path_);
}

std::string ScopedTempDir::File(const char* name) const { return path_ + "\\" + name; }

bool RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA fd;
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &fd);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::string name = fd.cFileName;
      if (name == "." || name == "..") continue;
      std::string child = path + "\\" + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A link: remove the link, never what it points to.
        if (!RemoveDirectoryA(child.c_str())) DeleteFileA(child.c_str());
      } else if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(find, &fd));
    FindClose(find);
  }
  return RemoveDirectoryA(path.c_str()) || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

std::string MakeFolderOfLength(const std::string& base, size_t length) {
  const size_t kLongestName = 100;
  std::string path = base;
  while (path.size() < length) {
    size_t left = length - path.size();  // one of them for the backslash
    size_t name = left - 1 > kLongestName ? kLongestName : left - 1;
    // What is left after this name must hold a backslash and a name of its own.
    if (left - 1 - name == 1) --name;
    if (name == 0) return std::string();
    path += "\\" + std::string(name, 'f');
    if (!CreateDirectoryA(path.c_str(), nullptr)) return std::string();
  }
  return path.size() == length ? path : std::string();
}
