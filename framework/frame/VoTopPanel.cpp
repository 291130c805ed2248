// Top panel: a popup that keeps two values for its owner and relays commands.
#include "base/VoCompat.h"
#include "frame/VoTopPanel.h"

#include "base/VoSjis.h"
#include "window/VoWindowInstance.h"

VoTopPanel::VoTopPanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), filePath{0}, accordWidth(0), listener(nullptr) {
  VoStrCopyTo(filePath, "aplitop.gif");
}

VoTopPanel::~VoTopPanel() {}

void VoTopPanel::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // A popup's menu argument is a menu handle, so the id is only stored.
  hWnd = CreateVoControlWindow("VoTopPanel", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, owner, nullptr,
                               VoWindowInstance(owner), nullptr);
}

int VoTopPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
}

int VoTopPanel::OnSize(HWND, WPARAM, LPARAM) { return 1; }

int VoTopPanel::OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_COMMAND, wParam, lParam);
  return 1;
}

void VoTopPanel::SetAccordWidth(int width) { accordWidth = width; }

void VoTopPanel::SetFilePath(char* path) { VoStrCopyTo(filePath, path); }
