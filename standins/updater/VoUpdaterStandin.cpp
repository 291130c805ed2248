// Stand-in for the maker's updater: writes the arguments it was started with (its command line
// after the program's own name, exactly as received) to the file named by VOUPDATER_RECORD, or
// to "VoUpdater.txt" beside itself, and ends. The tests read that file.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main() {
  const char* line = GetCommandLineA();
  // The program's own name: quoted, or up to the first blank.
  if (*line == '"') {
    ++line;
    while (*line && *line != '"') ++line;
    if (*line == '"') ++line;
  } else {
    while (*line && *line != ' ' && *line != '\t') ++line;
  }
  while (*line == ' ' || *line == '\t') ++line;
  char path[MAX_PATH] = "";
  DWORD n = GetEnvironmentVariableA("VOUPDATER_RECORD", path, sizeof(path));
  if (n == 0 || n >= sizeof(path)) {
    n = GetModuleFileNameA(nullptr, path, sizeof(path));
    char* slash = strrchr(path, '\\');
    if (n == 0 || slash == nullptr || (size_t)(slash - path) + 14 >= sizeof(path)) return 1;
    strcpy(slash + 1, "VoUpdater.txt");
  }
  // Written under another name first, so that a reader never sees half a line.
  char temp[MAX_PATH + 8];
  snprintf(temp, sizeof(temp), "%s.part", path);
  FILE* f = fopen(temp, "wb");
  if (f == nullptr) return 1;
  fputs(line, f);
  fclose(f);
  return MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
