// Plain container: forwards commands and keys to its parent.
#include "base/VoCompat.h"
#include "frame/VoContaner.h"

#include "window/VoWindowInstance.h"

VoContaner::VoContaner(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {}

VoContaner::~VoContaner() {}

void VoContaner::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vocontaner", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

int VoContaner::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

int VoContaner::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetFocus(hwnd);
  return 1;
}

int VoContaner::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
  return 1;
}
