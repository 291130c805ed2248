// Table-in buttons and icon radio buttons.
#include "base/VoCompat.h"
#include "frame/VoTableInButton.h"
#include "base/VoSjis.h"

#include <cstring>

// ---- VoTableInButton ----

VoTableInButton::VoTableInButton(char* caption, int x, int y, int width, int height)
    : VoButton(caption, x, y, width, height) {}
VoTableInButton::~VoTableInButton() {}

void VoTableInButton::Show(HWND parent, int id) { ShowStyled(parent, id, BS_PUSHBUTTON); }

// Enter is passed on as a click on the button itself, so the button's own click handling and its
// report to the parent run just as for a mouse click.
int VoTableInButton::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam == VK_RETURN) {
    SendMessageA(hwnd, BM_CLICK, VK_RETURN, lParam);
    return 0;
  }
  // VK_LEFT through VK_DOWN are the four contiguous arrow codes (left, up, right, down), and the
  // key's own lParam is replaced by the button's window so the parent can tell which cell sent it.
  if (wParam >= VK_LEFT && wParam <= VK_DOWN) {
    SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, (LPARAM)hwnd);
    return 0;
  }
  // Any other key returns 1 and is not forwarded.
  return 1;
}

// ---- VoTableInRadioButton ----

VoTableInRadioButton::VoTableInRadioButton(char* caption, int x, int y, int width, int height)
    : VoTableInButton(caption, x, y, width, height), value(0) {}
VoTableInRadioButton::~VoTableInRadioButton() {}

void VoTableInRadioButton::Show(HWND parent, int id) { ShowStyled(parent, id, WS_CLIPSIBLINGS | BS_AUTORADIOBUTTON); }

int VoTableInRadioButton::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The button takes the new state first, so a parent that reads BM_GETCHECK on the report already
  // sees it; only wParam 1 (checked) is reported, and unchecks are not.
  PassOn(hwnd, BM_SETCHECK, wParam, lParam);
  if (wParam == 1) SendMessageA(GetParent(hwnd), BM_SETCHECK, 1, (LPARAM)hwnd);
  return 1;
}

int VoTableInRadioButton::GetValue() {
  // Reads the state from the window on every call and caches it; without a window the result is 0.
  value = hWnd ? (int)SendMessageA(hWnd, BM_GETCHECK, 0, 0) : 0;
  return value;
}

VoTableInRadioButtonGroup::VoTableInRadioButtonGroup(char* caption, int x, int y, int width, int height)
    : VoTableInRadioButton(caption, x, y, width, height) {}
VoTableInRadioButtonGroup::~VoTableInRadioButtonGroup() {}

void VoTableInRadioButtonGroup::Show(HWND parent, int id) {
  // WS_GROUP starts a new group, so the automatic unchecking of sibling radios stops at this
  // button.
  ShowStyled(parent, id, WS_CLIPSIBLINGS | BS_AUTORADIOBUTTON | WS_GROUP);
}

// ---- VoTableInCheckbox ----

VoTableInCheckbox::VoTableInCheckbox(char* caption, int x, int y, int width, int height)
    : VoTableInButton(caption, x, y, width, height), value(0) {}
VoTableInCheckbox::~VoTableInCheckbox() {}

void VoTableInCheckbox::Show(HWND parent, int id) { ShowStyled(parent, id, BS_AUTOCHECKBOX); }

int VoTableInCheckbox::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  PassOn(hwnd, BM_SETCHECK, wParam, lParam);
  // Checks and unchecks alike are reported; wParam holds only the id's low word, so the
  // notification code in its high word is 0.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

int VoTableInCheckbox::GetValue() {
  value = hWnd ? (int)SendMessageA(hWnd, BM_GETCHECK, 0, 0) : 0;
  return value;
}

void VoTableInCheckbox::InvertValue() {
  // Any nonzero state (checked or indeterminate) becomes 0, and 0 becomes 1; without a window only
  // value changes, to 1.
  value = GetValue() ? 0 : 1;
  if (hWnd) SendMessageA(hWnd, BM_SETCHECK, value, 0);
}

// ---- VoIconRadioButton ----

VoIconRadioButton::VoIconRadioButton(char* caption, int x, int y, int width, int height, HICON icon)
    : VoButton(caption, x, y, width, height), toolTip(nullptr), value(0), icon(icon) {
  // Zeroing leaves every TOOLINFOA member not set in ShowIconStyled at zero.
  memset(&toolInfo, 0, sizeof toolInfo);
  VoStrCopyTo(toolText, caption);
}

VoIconRadioButton::~VoIconRadioButton() {}

void VoIconRadioButton::ShowIconStyled(HWND parent, int id, DWORD style) {
  CreateButtonWindow(parent, id, style);
  // If creating the button fails, there is no tip and no subclassing.
  if (!hWnd) return;
  SendMessageA(hWnd, BM_SETIMAGE, IMAGE_ICON, (LPARAM)icon);
  toolTip =
      CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, hWnd, nullptr, (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE), nullptr);
  toolInfo.cbSize = sizeof toolInfo;
  // The tool is the button's whole client area (uId 0 with its rect), and TTF_SUBCLASS lets the
  // tip take the button's mouse messages itself; lpszText points at the member buffer, so the text
  // lives as long as the object.
  toolInfo.uFlags = TTF_SUBCLASS;
  toolInfo.hwnd = hWnd;
  toolInfo.uId = 0;
  GetClientRect(hWnd, &toolInfo.rect);
  toolInfo.lpszText = toolText;
  if (toolTip) SendMessageA(toolTip, TTM_ADDTOOLA, 0, (LPARAM)&toolInfo);
  // No font: the button shows its icon.
  BindAndSubclass();
}

int VoIconRadioButton::OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (toolTip && IsWindow(toolTip)) DestroyWindow(toolTip);
  // Clearing the handle makes GetToolTip return null afterwards and keeps a later destroy from
  // running again.
  toolTip = nullptr;
  return VoButton::OnDestroy(hwnd, wParam, lParam);
}

void VoIconRadioButton::Show(HWND parent, int id) {
  ShowIconStyled(parent, id, WS_CLIPSIBLINGS | BS_ICON | BS_AUTORADIOBUTTON);
}

int VoIconRadioButton::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  PassOn(hwnd, BM_SETCHECK, wParam, lParam);
  // Unlike the table-in radio, wParam carries the id's low word instead of 1.
  if (wParam == 1) SendMessageA(GetParent(hwnd), BM_SETCHECK, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

int VoIconRadioButton::GetValue() {
  value = hWnd ? (int)SendMessageA(hWnd, BM_GETCHECK, 0, 0) : 0;
  return value;
}

VoIconRadioButtonGroup::VoIconRadioButtonGroup(char* caption, int x, int y, int width, int height, HICON icon)
    : VoIconRadioButton(caption, x, y, width, height, icon) {}
VoIconRadioButtonGroup::~VoIconRadioButtonGroup() {}

void VoIconRadioButtonGroup::Show(HWND parent, int id) {
  ShowIconStyled(parent, id, WS_CLIPSIBLINGS | BS_ICON | BS_AUTORADIOBUTTON | WS_GROUP);
}
