// How many windows of a class the test's own thread holds: a dialog made twice, or one left
// behind, shows here.
#pragma once
#include "base/VoCompat.h"

inline int CountThreadWindowsOfClass(const char* className) {
  struct Search {
    const char* name;
    int n;
  } search = {className, 0};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM lParam) -> BOOL {
        Search* s = (Search*)lParam;
        char name[64] = "";
        GetClassNameA(hwnd, name, sizeof name);
        if (lstrcmpA(name, s->name) == 0) ++s->n;
        return TRUE;
      },
      (LPARAM)&search);
  return search.n;
}
