#include "XStacking.h"
#include "UnixCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Wine gives no handle of a Unix process to wait on: the shell writes the list aside and
// renames it when whole, and the caller waits for the name.
std::string RunXwininfo() {
  static unsigned serial = 0;
  char name[96];
  snprintf(name, sizeof(name), "vo-xstack-%lu-%u.txt", GetCurrentProcessId(), ++serial);
  char command[400];
  snprintf(command, sizeof(command),
           "/bin/sh -c \"xwininfo -root -children > /tmp/%s.part 2>&1; mv /tmp/%s.part /tmp/%s\"", name, name, name);
  if (!VoStartUnixCommand(command)) return {};
  std::string path = std::string("Z:\\tmp\\") + name;
  for (int waited = 0; waited < 5000; waited += 10) {
    if (FILE* f = fopen(path.c_str(), "rb")) {
      std::string text;
      char buffer[4096];
      size_t n;
      while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) text.append(buffer, n);
      fclose(f);
      DeleteFileA(path.c_str());
      return text;
    }
    Sleep(10);
  }
  return {};
}
}  // namespace

std::vector<uint32_t> VoXRootChildrenBottomToTop() {
  // xwininfo lists the children top first, one a line after the "N children:" line.
  std::string text = RunXwininfo();
  size_t at = text.find(" children:");
  if (at == std::string::npos) at = text.find(" child:");
  if (at == std::string::npos) return {};
  std::vector<uint32_t> children;
  for (size_t line = text.find('\n', at); line != std::string::npos; line = text.find('\n', line + 1)) {
    const char* p = text.c_str() + line + 1;
    while (*p == ' ') ++p;
    if (strncmp(p, "0x", 2) != 0) continue;
    children.push_back((uint32_t)strtoul(p, nullptr, 16));
  }
  std::reverse(children.begin(), children.end());
  return children;
}

uint32_t VoXWindowOf(HWND hwnd) { return (uint32_t)(uintptr_t)GetPropA(hwnd, "__wine_x11_whole_window"); }

int VoXStackIndex(HWND hwnd) {
  uint32_t window = VoXWindowOf(hwnd);
  if (!window) return -1;
  std::vector<uint32_t> children = VoXRootChildrenBottomToTop();
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i] == window) return (int)i;
  return -1;
}
