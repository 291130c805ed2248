// Entry of the chart program: registers the main window class and opens the main window,
// then runs the message loop until the window closes.
#include "base/VoCompat.h"
#include "window/VoMainWindow.h"
#include "VoFCResource.h"

namespace {
char kTitle[] = "Quillmarket";
char kClassName[] = "Quillmarket";

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY: {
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
  VoSetWndClass(&wc, instance, LoadIconA(instance, MAKEINTRESOURCEA(IDI_QUILLMARKET)), nullptr, kClassName,
                MainWndProc);
  if (!RegisterClassExA(&wc)) return 0;
  if (!VoInitInstanceHWND(kTitle, kClassName, instance, showCommand)) return 0;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return (int)msg.wParam;
}
