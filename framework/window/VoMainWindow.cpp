// Main-window class and creation. The title and class pointers are the caller's (string
// constants of the program), recorded for the rest of the library without copying.
#include "base/VoCompat.h"
#include "window/VoMainWindow.h"

namespace {
HINSTANCE g_apliInstance = nullptr;
char* g_apliTitle = nullptr;        // not owned: the program's constant
char* g_apliWindowClass = nullptr;  // not owned: the program's constant
int g_apliNijyu = 0;

HWND CreateMainWindow(char* title, char* className, HINSTANCE instance, int showCommand) {
  g_apliTitle = title;
  g_apliWindowClass = className;
  HWND hwnd = CreateWindowExA(0, className, title, WS_POPUP | WS_MAXIMIZEBOX, 100, 100, 1000, 700, nullptr, nullptr,
                              instance, nullptr);
  if (hwnd) {
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
  }
  return hwnd;
}
}  // namespace

void VoSetWndClass(WNDCLASSEXA* wc, HINSTANCE instance, HICON icon, char* menuName, char* className, WNDPROC proc) {
  g_apliInstance = instance;
  wc->style = CS_HREDRAW | CS_VREDRAW;
  wc->lpfnWndProc = proc;
  wc->cbClsExtra = 0;
  // One window value; pointer-sized so that a handle or record pointer fits on x86_64.
  wc->cbWndExtra = sizeof(LONG_PTR);
  wc->hInstance = instance;
  wc->hIcon = icon;
  wc->hIconSm = icon;
  wc->hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
  wc->hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  wc->lpszMenuName = menuName;
  wc->lpszClassName = className;
}

HWND VoInitInstanceHWND(char* title, char* className, HINSTANCE instance, int showCommand) {
  return CreateMainWindow(title, className, instance, showCommand);
}

int VoInitInstance(char* title, char* className, HINSTANCE instance, int showCommand) {
  return CreateMainWindow(title, className, instance, showCommand) ? 1 : 0;
}

HWND VoInitInstanceHWND_Nijyu(char* title, char* className, HINSTANCE instance, int showCommand, int flag) {
  g_apliNijyu = flag;
  return CreateMainWindow(title, className, instance, showCommand);
}

bool VoHoldSingleInstance(const char* name) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
  // Another instance that runs with other rights holds a mutex this process may not open; any
  // other failure should not keep the program from starting.
  if (mutex == nullptr) return GetLastError() != ERROR_ACCESS_DENIED;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return false;
  }
  // Never closed: the system lets it go with the process, whichever way it ends.
  return true;
}

void VoDoEvents() {
  MSG msg;
  if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void DoEvents() { VoDoEvents(); }

HINSTANCE GetApliHInst() { return g_apliInstance; }
char* GetApliTitle() { return g_apliTitle; }
char* GetApliWindowClass() { return g_apliWindowClass; }
int GetApliNijyu() { return g_apliNijyu; }
void VoClearApliNijyu() { g_apliNijyu = 0; }
