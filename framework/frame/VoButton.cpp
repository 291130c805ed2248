// Win32 button wrappers. The subclass is installed with SetWindowSubclass and removed when
// the window goes, so the object is never reached after its window is gone.
#include "base/VoCompat.h"
#include "frame/VoButton.h"
#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"
#include <commctrl.h>
#include <cstdio>

namespace {
// The id under which ButtonSubclassProc is installed and removed; both calls must use the same
// one.
const UINT_PTR kSubclassId = 0x566F4274;  // "VoBt"

LRESULT CALLBACK ButtonSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR refData) {
  // WM_NCDESTROY is the last message a window gets. The subclass is removed there, and the message
  // still goes on down the chain.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, ButtonSubclassProc, kSubclassId);
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  // refData is the object registered in BindAndSubclass.
  VoControl* control = (VoControl*)refData;
  // An exception must not unwind through the Win32 callback, so a throwing handler makes the
  // message return 0.
  try {
    return control->VoControlWndProc(hwnd, message, wParam, lParam);
  } catch (...) {
    return 0;
  }
}
}  // namespace

VoButton::VoButton(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), prevProc(nullptr) {}

VoButton::~VoButton() {}

void VoButton::Show(HWND parent, int id) { ShowStyled(parent, id, BS_PUSHBUTTON); }

void VoButton::ShowStyled(HWND parent, int id, DWORD style) {
  CreateButtonWindow(parent, id, style);
  initialize();
}

void VoButton::CreateButtonWindow(HWND parent, int id, DWORD style) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | style, left, top, width, height, parent, hMenu,
                         instance, nullptr);
  // On failure the system error number is shown in decimal. hWnd stays null, so the initialize()
  // that ShowStyled calls next does nothing.
  if (!hWnd) {
    char text[16];
    snprintf(text, sizeof text, "%lu", GetLastError());
    MessageBoxA(VoModalOwner(parent), text, "CreateWindow:error", MB_OK);
  }
}

void VoButton::initialize() {
  if (!hWnd) return;
  // FALSE sets the font without a redraw.
  SendMessageA(hWnd, WM_SETFONT, (WPARAM)Get18mhFont(), FALSE);
  BindAndSubclass();
}

void VoButton::BindAndSubclass() {
  if (!hWnd) return;
  SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)this);
  // Read before the subclass goes in, so it is the procedure the button had until now.
  prevProc = (WNDPROC)GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
  // The window is counted only if the subclass was installed.
  if (SetWindowSubclass(hWnd, ButtonSubclassProc, kSubclassId, (DWORD_PTR)this)) VoCountWindow(hWnd);
}

// A push button has no state, so it always reports 1.
int VoButton::GetValue() { return 1; }

LRESULT VoButton::PassOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT VoButton::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN: {
      // The standard keyboard handling (Space included) does not run.
      OnKeyDown(hwnd, wParam, lParam);
      return 0;
    }
    case WM_ERASEBKGND: {
      // Returning 0 without the default processing means the button's background is not erased
      // here.
      return 0;
    }
    case WM_DESTROY: {
      // The window-to-object link and the count are cleared before the standard processing of the
      // destroy.
      OnDestroy(hwnd, wParam, lParam);
      return PassOn(hwnd, message, wParam, lParam);
    }
    case BM_SETCHECK: {
      OnBmSetCheck(hwnd, wParam, lParam);
      return PassOn(hwnd, message, wParam, lParam);
    }
    case WM_TIMER: {
      OnTimer(hwnd, wParam, lParam);
      return PassOn(hwnd, message, wParam, lParam);
    }
    case WM_LBUTTONDOWN: {
      OnLButtonDown(hwnd, wParam, lParam);
      return PassOn(hwnd, message, wParam, lParam);
    }
    case WM_LBUTTONUP: {
      OnLButtonUp(hwnd, wParam, lParam);
      return PassOn(hwnd, message, wParam, lParam);
    }
    default:
      return PassOn(hwnd, message, wParam, lParam);
  }
}

int VoButton::OnDestroy(HWND hwnd, WPARAM, LPARAM) {
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  VoUncountWindow(hwnd);
  return 1;
}

int VoButton::OnLButtonDown(HWND, WPARAM, LPARAM) { return 1; }
int VoButton::OnLButtonUp(HWND, WPARAM, LPARAM) { return 1; }
int VoButton::OnBmSetCheck(HWND, WPARAM, LPARAM) { return 1; }

int VoButton::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  WPARAM key = wParam;
  if (key == VK_RETURN) {
    // Enter becomes a click, which the button then reports to its parent like any click.
    SendMessageA(hwnd, BM_CLICK, VK_RETURN, lParam);
    return 1;
  }
  // Right and Left are folded into Down and Up, so the parent only ever sees Tab, Up and Down for
  // focus moves.
  if (key == VK_RIGHT) key = VK_DOWN;
  if (key == VK_LEFT) key = VK_UP;
  if (key == VK_TAB || key == VK_UP || key == VK_DOWN) {
    // For focus moves lParam carries this object instead of the key data, naming the control the
    // move starts from.
    SendMessageA(GetParent(hwnd), WM_KEYDOWN, key, (LPARAM)(VoControl*)this);
  } else if (key == VK_F3 || key == VK_F4) {
    SendMessageA(GetParent(hwnd), WM_KEYDOWN, key, lParam);
  }
  return 1;
}

VoRadioButton::VoRadioButton(char* caption, int x, int y, int width, int height)
    : VoButton(caption, x, y, width, height), value(0) {}

VoRadioButton::~VoRadioButton() {}

void VoRadioButton::Show(HWND parent, int id) { ShowStyled(parent, id, WS_CLIPSIBLINGS | BS_AUTORADIOBUTTON); }

int VoRadioButton::GetValue() {
  // Without a window the state reads as 0, unchecked.
  value = hWnd ? (int)SendMessageA(hWnd, BM_GETCHECK, 0, 0) : 0;
  return value;
}

int VoRadioButton::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  PassOn(hwnd, BM_SETCHECK, wParam, lParam);
  // Only a check is reported; an uncheck (wParam 0) is not. lParam names the button that took the
  // check.
  if (wParam == 1) SendMessageA(GetParent(hwnd), BM_SETCHECK, 1, (LPARAM)hwnd);
  return 1;
}

VoRadioButtonGroup::VoRadioButtonGroup(char* caption, int x, int y, int width, int height)
    : VoRadioButton(caption, x, y, width, height) {}

VoRadioButtonGroup::~VoRadioButtonGroup() {}

void VoRadioButtonGroup::Show(HWND parent, int id) {
  // WS_GROUP makes this button start a group. An auto radio button clears only the other buttons
  // of its own group.
  ShowStyled(parent, id, WS_CLIPSIBLINGS | BS_AUTORADIOBUTTON | WS_GROUP);
}

VoCheckbox::VoCheckbox(char* caption, int x, int y, int width, int height)
    : VoButton(caption, x, y, width, height), value(0) {}

VoCheckbox::~VoCheckbox() {}

void VoCheckbox::Show(HWND parent, int id) { ShowStyled(parent, id, BS_AUTOCHECKBOX); }

int VoCheckbox::GetValue() {
  value = hWnd ? (int)SendMessageA(hWnd, BM_GETCHECK, 0, 0) : 0;
  return value;
}

int VoCheckbox::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  PassOn(hwnd, BM_SETCHECK, wParam, lParam);
  // The high word of wParam is 0, the code of a click notification, and lParam is the box's
  // window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

void VoCheckbox::InvertValue() {
  // Any non-zero state, the indeterminate 2 as well, becomes 0, and 0 becomes 1.
  value = GetValue() ? 0 : 1;
  // Sent through the window, so the message passes the subclass and OnBmSetCheck reports the new
  // state.
  if (hWnd) SendMessageA(hWnd, BM_SETCHECK, value, 0);
}
