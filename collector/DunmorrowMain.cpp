// Entry of the price collector: registers the main window class and opens the main window,
// then runs the message loop until the window closes. The window's creation starts the
// collector's engine (price database, log, reference files of the data server, code list, pipe
// server) and its destruction stops it.
#include "base/VoCompat.h"
#include <shlobj.h>

#include <cstdio>

#include "net/VoSSL.h"
#include "window/VoMainWindow.h"
#include "VoFCResource.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorEngine.h"

namespace {
char kTitle[] = "dunmorrow";
char kClassName[] = "dunmorrow";

CollectorApliElement* g_app = nullptr;  // owned; created at WM_CREATE, deleted at WM_DESTROY

void OnCollectorWndCreate(HWND hwnd) {
  g_app = new CollectorApliElement();
  g_app->SetVersion(const_cast<char*>("Ver1.0.3"));
  g_app->SetHInst(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE)));
  // The shared popups get their windows, owned by the main window.
  g_app->SetApliHWND(hwnd);
  // The data server's certificate must carry the name the collector connects to.
  VoSSLSetServerName(g_app->dataServerHost);
  char appData[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
  char folder[MAX_PATH];
  snprintf(folder, sizeof(folder), "%s\\%s", appData, kTitle);
  StartCollectorEngine(g_app, folder);
}

void OnCollectorWndDestroy() {
  if (!g_app) return;
  // A pipe thread that outlived its bound may still use the object: leave it to the process end.
  if (StopCollectorEngine(g_app)) delete g_app;
  g_app = nullptr;
}

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      OnCollectorWndCreate(hwnd);
      return 0;
    }
    case WM_DESTROY: {
      OnCollectorWndDestroy();
      PostQuitMessage(0);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  WNDCLASSEXA wc;
  ZeroMemory(&wc, sizeof(wc));
  wc.cbSize = sizeof(wc);
  VoSetWndClass(&wc, instance, LoadIconA(instance, MAKEINTRESOURCEA(IDI_DUNMORROW)), nullptr, kClassName, MainWndProc);
  if (!RegisterClassExA(&wc)) return 0;
  init_OpenSSL();
  if (!VoInitInstanceHWND(kTitle, kClassName, instance, showCommand)) return 0;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return (int)msg.wParam;
}
