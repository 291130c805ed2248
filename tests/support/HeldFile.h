// A file whose reads hold until it is let go, as a share that stopped answering holds them: a
// Unix FIFO that no one writes, at a path of the test's. Wine opens it at once and its first
// read waits for a writer; Release writes a few bytes and closes, which ends that read.
#pragma once
#include "base/VoCompat.h"
#include "UnixCommand.h"

#include <string>

class HeldFile {
 public:
  // path: a Windows path of a folder the test owns, for a file that does not exist yet.
  explicit HeldFile(const std::string& path) : path_(path) {
    unix_ = UnixName(path);
    if (unix_.empty() || !VoStartUnixCommand("/usr/bin/mkfifo \"" + unix_ + "\"")) return;
    for (int i = 0; i < 200 && !made(); ++i) Sleep(25);
  }
  ~HeldFile() { Release(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  // Wine's GetFileAttributes fails on a FIFO; a search lists it.
  bool made() const {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path_.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return true;
  }
  const std::string& path() const { return path_; }
  // A writer comes and goes: the read that waits ends. Opened for reading too, the writer does
  // not wait for a reader that has gone.
  void Release() {
    if (released_ || !made()) return;
    released_ = true;
    VoStartUnixCommand("/bin/sh -c \"exec 3<>'" + unix_ + "'; printf held >&3\"");
  }

 private:
  static std::string UnixName(const std::string& path) {
    typedef char*(CDECL * ToUnix)(const WCHAR*);
    ToUnix toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    WCHAR wide[MAX_PATH];
    if (toUnix == nullptr || MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH) == 0) return "";
    char* name = toUnix(wide);
    if (name == nullptr) return "";
    std::string out = name;
    HeapFree(GetProcessHeap(), 0, name);
    return out;
  }

  std::string path_;
  std::string unix_;
  bool released_ = false;
};
