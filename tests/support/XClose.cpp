#include "XClose.h"
#include "UnixCommand.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "XStacking.h"

bool VoXAskToClose(HWND hwnd) {
  const uint32_t window = VoXWindowOf(hwnd);
  if (!window) return false;
  static unsigned serial = 0;
  char name[96];
  snprintf(name, sizeof(name), "vo-xclose-%lu-%u", GetCurrentProcessId(), ++serial);
  // Wine gives no handle of a Unix process to wait on: the shell writes the script's status
  // aside and renames it when whole, and the caller waits for the name. The script sits beside
  // the fixtures' folder, which every test entry is given.
  char command[600];
  snprintf(command, sizeof(command),
           "/bin/sh -c \"python3 \\\"$VO_FIXTURES_DIR/../support/xclose.py\\\" 0x%x; echo $? > /tmp/%s.part; "
           "mv /tmp/%s.part /tmp/%s\"",
           window, name, name, name);
  if (!VoStartUnixCommand(command)) return false;
  const std::string path = std::string("Z:\\tmp\\") + name;
  for (int waited = 0; waited < 10000; waited += 20) {
    if (FILE* f = fopen(path.c_str(), "rb")) {
      int status = -1;
      if (fscanf(f, "%d", &status) != 1) status = -1;
      fclose(f);
      DeleteFileA(path.c_str());
      return status == 0;
    }
    Sleep(20);
  }
  return false;
}
