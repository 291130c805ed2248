// Shared by the spreadsheet tests: the "excel" fixture's workbooks (made natively by
// openpyxl), its reader (openpyxl describing a workbook a test wrote, over loopback), the
// stand-in application's process, and the registration a test may take away for a while.
#pragma once
#include "base/VoCompat.h"
#include "base/VoCodePage.h"
#include "FixtureState.h"

#include <winsock2.h>
#include <shlobj.h>

#include <map>
#include <string>

namespace excel_test {

// The Windows path of a fixture workbook, in Shift-JIS as the name is (the test's literals
// are); "" when the fixture is missing.
inline std::string Book(const char* name) {
  FixtureState state;
  if (!state.Load("excel")) return "";
  return VoUtf8ToSjis(WinePath(state.Get("books")).c_str()) + "\\" + name;
}

// A workbook in the user's Documents folder, where a new workbook is saved.
inline std::string DocumentsBook(const char* name) {
  char folder[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, folder);
  return std::string(folder) + "\\" + name;
}

// What openpyxl reads in the workbook at a Windows path of this prefix: "key=value" facts,
// texts in Shift-JIS. Empty when the reader cannot be reached; "error" when openpyxl failed.
inline std::map<std::string, std::string> ReadWithOpenpyxl(const std::string& windowsPathSjis) {
  std::map<std::string, std::string> facts;
  FixtureState state;
  if (!state.Load("excel")) return facts;
  typedef char*(__cdecl * UnixName)(const wchar_t*);
  UnixName unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (unixName == nullptr) return facts;
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, windowsPathSjis.c_str(), -1, wide, MAX_PATH);
  char* unix = unixName(wide);
  if (unix == nullptr) return facts;
  std::string request = std::string(unix) + "\n";
  HeapFree(GetProcessHeap(), 0, unix);
  WSADATA wsa;
  WSAStartup(MAKEWORD(2, 2), &wsa);
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<u_short>(state.Port()));
  addr.sin_addr.s_addr = inet_addr("127.0.0.1");
  std::string reply;
  if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0) {
    send(s, request.c_str(), static_cast<int>(request.size()), 0);
    char buf[4096];
    int n;
    while ((n = recv(s, buf, sizeof(buf), 0)) > 0) reply.append(buf, n);
  }
  closesocket(s);
  WSACleanup();
  size_t start = 0;
  while (start < reply.size()) {
    size_t end = reply.find('\n', start);
    if (end == std::string::npos) end = reply.size();
    std::string line = reply.substr(start, end - start);
    size_t eq = line.find('=');
    if (eq != std::string::npos)
      facts[VoUtf8ToSjis(line.substr(0, eq).c_str())] = VoUtf8ToSjis(line.substr(eq + 1).c_str());
    start = end + 1;
  }
  return facts;
}

// The process behind an application window (from GetHWND); null when there is none.
inline HANDLE ProcessOfWindow(long hwnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(reinterpret_cast<HWND>(static_cast<LONG_PTR>(hwnd)), &pid);
  return pid != 0 ? OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid) : nullptr;
}

inline bool Ended(HANDLE process, DWORD ms) { return WaitForSingleObject(process, ms) == WAIT_OBJECT_0; }

// Sets a registry text value under HKLM\Software\Classes for the test's lifetime and puts the
// old one back afterwards (or removes the key's default when there was none).
class ScopedClassValue {
 public:
  ScopedClassValue(const char* key, const char* value) : key_(key) {
    HKEY k;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key_.c_str(), 0, KEY_READ, &k) == ERROR_SUCCESS) {
      char old[512];
      DWORD size = sizeof(old);
      DWORD type = 0;
      if (RegQueryValueExA(k, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS) {
        had_ = true;
        old_.assign(old, size > 0 ? size - 1 : 0);
      }
      RegCloseKey(k);
    }
    Set(value);
  }
  ~ScopedClassValue() {
    if (had_) {
      Set(old_.c_str());
    } else {
      RegDeleteKeyA(HKEY_LOCAL_MACHINE, key_.c_str());
    }
  }

 private:
  void Set(const char* value) {
    if (value == nullptr) {
      RegDeleteKeyA(HKEY_LOCAL_MACHINE, key_.c_str());
      return;
    }
    HKEY k;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) ==
        ERROR_SUCCESS) {
      RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                     static_cast<DWORD>(strlen(value) + 1));
      RegCloseKey(k);
    }
  }
  std::string key_;
  std::string old_;
  bool had_ = false;
};

}  // namespace excel_test
