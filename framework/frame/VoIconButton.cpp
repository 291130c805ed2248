// Icon buttons: the press timer, the click report and the tool tip.
#include "base/VoCompat.h"
#include "frame/VoIconButton.h"
#include "window/VoClickArm.h"

#include "base/VoSjis.h"
#include "window/VoWindowInstance.h"

// Starts armed, with no icon until SetIcon.
VoIconButton::VoIconButton(char* caption, int x, int y, int width, int height)
    : VoButton(caption, x, y, width, height), icon(nullptr), clickArmed(1) {}

VoIconButton::~VoIconButton() {}

void VoIconButton::Show(HWND parent, int id) { ShowStyled(parent, id, BS_ICON); }

int VoIconButton::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // Hands the armed flag, timer 1 and the 1500 ms hold time to VoArmClick; the release reports
  // only while the flag stays non-zero.
  VoArmClick(hwnd, &clickArmed, kHoldTimer, kHoldMs);
  return 1;
}

int VoIconButton::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  VoClickArmTick(hwnd, wParam, &clickArmed, kHoldTimer);
  return 1;
}

int VoIconButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // Capture ends on every release, armed or not.
  ReleaseCapture();
  if (clickArmed) ReportClick(hwnd);
  return 1;
}

void VoIconButton::ReportClick(HWND hwnd) {
  // wParam keeps only the low 16 bits of the id stored as hMenu (id 0x10005 arrives as 5); lParam
  // is the button's window, not mouse coordinates.
  SendMessageA(GetParent(hwnd), WM_LBUTTONUP, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
}

VoIconHtoolButton::VoIconHtoolButton(char* caption, int x, int y, int width, int height)
    : VoIconButton(caption, x, y, width, height), toolInfo(), toolWindow(nullptr) {
  toolText[0] = '\0';
}

VoIconHtoolButton::~VoIconHtoolButton() {}

void VoIconHtoolButton::SetToolText(char* text) { VoStrCopyTo(toolText, text); }

void VoIconHtoolButton::Show(HWND parent, int id) {
  CreateButtonWindow(parent, id, BS_ICON);
  if (!hWnd) return;
  SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)this);
  SendMessageA(hWnd, BM_SETIMAGE, IMAGE_ICON, (LPARAM)icon);
  toolWindow = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, hWnd, nullptr, VoWindowInstance(parent), nullptr);
  toolInfo = TTTOOLINFOA();
  toolInfo.cbSize = sizeof(toolInfo);
  // TTF_SUBCLASS lets the tip watch the button's mouse messages itself, with no relaying.
  toolInfo.uFlags = TTF_SUBCLASS;
  toolInfo.hwnd = hWnd;
  toolInfo.uId = 0;
  // The tool covers the client area as sized now; a later resize leaves it unchanged.
  GetClientRect(hWnd, &toolInfo.rect);
  toolInfo.lpszText = toolText;
  if (toolWindow) SendMessageA(toolWindow, TTM_ADDTOOLA, 0, (LPARAM)&toolInfo);
  BindAndSubclass();
}

int VoIconHtoolButton::OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The handle is checked first since the tip may already be gone.
  if (toolWindow && IsWindow(toolWindow)) DestroyWindow(toolWindow);
  toolWindow = nullptr;
  return VoIconButton::OnDestroy(hwnd, wParam, lParam);
}
