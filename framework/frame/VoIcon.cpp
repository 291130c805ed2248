// The icon windows. VoIcon and VoSwitchIcon share one drawing routine; the on/off icon adds its
// mark, tool tip and click.
#include "base/VoCompat.h"
#include "frame/VoIcon.h"
#include "window/VoClickArm.h"

#include <cstdio>

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
const COLORREF kIconBackCr = RGB(244, 244, 244);
const COLORREF kMarkCr = RGB(198, 198, 198);
const int kIconSide = 16;
const int kOnIconInset = 2;

// The background of an icon window, then its icon at (left + inset, top + inset).
void DrawIconWindow(HDC hdc, const RECT* client, COLORREF back, HICON icon, int inset) {
  // The inner block ends the selection before the brush wrapper goes out of scope, so the brush is
  // not left selected in the DC.
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(back));
  {
    VoSelectObject select(hdc, brush.Get());
    // The fill covers the whole client area from the origin; the icon is always drawn 16 by 16,
    // whatever the window's size.
    PatBlt(hdc, 0, 0, client->right, client->bottom, PATCOPY);
  }
  if (icon)
    DrawIconEx(hdc, client->left + inset, client->top + inset, icon, kIconSide, kIconSide, 0, nullptr, DI_NORMAL);
}
}  // namespace

// ==== VoIcon ====

VoIcon::VoIcon(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), icon(nullptr) {
  backGroundC->SetDefCr(kIconBackCr);
}

VoIcon::~VoIcon() {}

void VoIcon::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voicon", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoIcon::Draw(HDC hdc, RECT* client) {
  if (hdc && client) DrawIconWindow(hdc, client, backGroundC->GetDefCr(), icon, 0);
}

// ==== VoSwitchIcon ====

VoSwitchIcon::VoSwitchIcon(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), icon(nullptr), onIcon(nullptr), offIcon(nullptr) {
  backGroundC->SetDefCr(kIconBackCr);
}

VoSwitchIcon::~VoSwitchIcon() {}

void VoSwitchIcon::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voswitchicon", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoSwitchIcon::Draw(HDC hdc, RECT* client) {
  if (hdc && client) DrawIconWindow(hdc, client, backGroundC->GetDefCr(), icon, 0);
}

// ==== VoOnOffIcon ====

VoOnOffIcon::VoOnOffIcon(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      toolInfo(),
      toolWindow(nullptr),
      icon(nullptr),
      onBl(0),
      clickArmed(1),
      markBrush(CreateSolidBrush(kMarkCr)) {
  // The click starts armed, and the tool text is a copy of the caption, so it stays valid after
  // the caption changes.
  backGroundC->SetDefCr(kIconBackCr);
  VoStrCopyTo(toolText, caption);
}

VoOnOffIcon::~VoOnOffIcon() { DeleteObject(markBrush); }

void VoOnOffIcon::SetToolText(char* text) { VoStrCopyTo(toolText, text); }

void VoOnOffIcon::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voonofficon", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
  if (!hWnd) {
    char number[16];
    snprintf(number, sizeof number, "%lu", GetLastError());
    MessageBoxA(VoModalOwner(parent), number, "CreateWindow:error", MB_OK);
  }
}

int VoOnOffIcon::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  CREATESTRUCTA* cs = (CREATESTRUCTA*)lParam;
  // The tip is owned by the icon's window. TTS_ALWAYSTIP shows it even while the window is
  // inactive, and TTF_SUBCLASS lets it watch the icon's mouse messages itself, so the icon does
  // not relay them.
  toolWindow = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, hwnd, nullptr, cs ? cs->hInstance : nullptr, nullptr);
  toolInfo = TTTOOLINFOA();
  toolInfo.cbSize = sizeof(toolInfo);
  toolInfo.uFlags = TTF_SUBCLASS;
  toolInfo.hwnd = hwnd;
  // The window has no size yet while it is being created: the creation record has it.
  if (cs) SetRect(&toolInfo.rect, 0, 0, cs->cx, cs->cy);
  // The tip reads its text from the toolText field.
  toolInfo.lpszText = toolText;
  if (toolWindow) SendMessageA(toolWindow, TTM_ADDTOOLA, 0, (LPARAM)&toolInfo);
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoOnOffIcon::OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // IsWindow guards against a tip that is already gone. The handle is cleared so GetToolWindow
  // never returns a destroyed window.
  if (toolWindow && IsWindow(toolWindow)) DestroyWindow(toolWindow);
  toolWindow = nullptr;
  return VoControl::OnDestroy(hwnd, wParam, lParam);
}

void VoOnOffIcon::Draw(HDC hdc, RECT* client) {
  if (!hdc || !client) return;
  // The background is drawn with no icon, so the mark can go between it and the icon.
  DrawIconWindow(hdc, client, backGroundC->GetDefCr(), nullptr, 0);
  if (onBl) {
    // The null pen makes RoundRect fill with the mark brush and draw no outline.
    VoSelectObject pen(hdc, GetNullPen());
    VoSelectObject brush(hdc, markBrush);
    RoundRect(hdc, client->left, client->top, client->right, client->bottom, 2, 2);
  }
  if (icon) {
    DrawIconEx(hdc, client->left + kOnIconInset, client->top + kOnIconInset, icon, kIconSide, kIconSide, 0, nullptr,
               DI_NORMAL);
  }
}

int VoOnOffIcon::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  VoArmClick(hwnd, &clickArmed, kHoldTimer, kHoldMs);
  return 1;
}

int VoOnOffIcon::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  // The hold timer's ticks go to VoClickArmTick with the same flag and timer id that OnLButtonDown
  // armed.
  VoClickArmTick(hwnd, wParam, &clickArmed, kHoldTimer);
  return 1;
}

int VoOnOffIcon::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // Capture is released on every path, including an unarmed or repeated click.
  ReleaseCapture();
  // Only the owner switches an icon off again (SetOn(0)).
  if (!clickArmed || onBl) return 1;
  onBl = 1;
  InvalidateRect(hwnd, nullptr, TRUE);
  // The parent gets the id in wParam and the icon's handle in lParam. Example: an icon shown with
  // id 5 sends wParam 5. Inside a VoDividerPanel this message is passed on to the panel's own
  // parent.
  SendMessageA(GetParent(hwnd), WM_LBUTTONUP, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}
