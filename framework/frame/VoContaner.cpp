// The plain containers.
#include "base/VoCompat.h"
#include "frame/VoContaner.h"

#include "base/VoCounters.h"
#include "window/VoWindowInstance.h"

VoContaner::VoContaner(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {}

// The id becomes the child window's menu handle, which serves as its control identifier, and the
// window is created at the stored left, top, width and height. A subclass therefore only chooses
// the class name.
void VoContaner::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoContaner::Show(HWND parent, int id) { ShowAs("vocontaner", parent, id); }

// The command goes on unchanged and synchronously to the parent window, so a child's notification
// reaches the nearest handler above this container.
int VoContaner::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

int VoContaner::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetFocus(hwnd);
  return 1;
}

// Keys take the same path as commands: the parent receives the same wParam and lParam and handles
// them before this call returns.
int VoContaner::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
  return 1;
}

VoVerticalContaner::VoVerticalContaner(char* caption, int x, int y, int width, int height)
    : VoContaner(caption, x, y, width, height), controlList(new VoControlList()) {}

VoVerticalContaner::~VoVerticalContaner() { delete controlList; }

void VoVerticalContaner::Show(HWND parent, int id) { ShowAs("vovieriticalcontaner", parent, id); }

int VoVerticalContaner::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
}

int VoVerticalContaner::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
}

void VoVerticalContaner::add(VoControl* control) { controlList->AddControl(control); }

VoPanel::VoPanel(char* caption, int x, int y, int width, int height)
    : VoContaner(caption, x, y, width, height), control(nullptr) {}

void VoPanel::Show(HWND parent, int id) { ShowAs("vopanel", parent, id); }

// The base OnDestroy is not called. The content pointer and the user-data slot are cleared here,
// and the window is counted down, which replaces that call.
int VoPanel::OnDestroy(HWND hwnd, WPARAM, LPARAM) {
  control = nullptr;
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  VoUncountWindow(hwnd);
  return 1;
}

VoPopupPanel::VoPopupPanel(char* caption, int x, int y, int width, int height)
    : VoPanel(caption, x, y, width, height), listener(nullptr) {}

void VoPopupPanel::Show(HWND parent, int id) { ShowAs("vopopuppanel", parent, id); }

// The default processing runs first. The size is then read back from the window rather than taken
// from the message.
int VoPopupPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The client size, not only the stored one: a panel resized by MoveWindow still covers its
  // content.
  RECT client;
  GetClientRect(hwnd, &client);
  width = client.right;
  height = client.bottom;
  // The content is placed at the origin with the full client size, but only once it has a window
  // of its own.
  if (control && control->GetHWND()) control->Move(0, 0, width, height, 1);
  return 1;
}

int VoPopupPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The listener, when it has a window, hears the command first. The parent then hears it in every
  // case, so the command reaches both.
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_COMMAND, wParam, lParam);
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}
