// The process's GDI+ session and ANSI paths for it.
#include "base/VoCompat.h"
#include "gdi/VoGdiplusSession.h"

#include <gdiplus.h>
#include <mutex>

// call_once makes concurrent first callers wait for the single start-up. The token is dropped, so
// the session is never shut down. A failed start is not retried: every later call returns 0.
int VoStartGdiplus() {
  static std::once_flag once;
  static int running = 0;
  std::call_once(once, [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    running = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok ? 1 : 0;
  });
  return running;
}

std::wstring VoAnsiPathToWide(const char* path) {
  if (path == nullptr || path[0] == '\0') return std::wstring();
  // The first call measures the length including the terminator. The string is sized to hold it,
  // then trimmed of it.
  int n = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide((size_t)n, L'\0');
  MultiByteToWideChar(CP_ACP, 0, path, -1, &wide[0], n);
  wide.resize((size_t)n - 1);
  return wide;
}
