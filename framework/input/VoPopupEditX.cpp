// Balloon fields: hover loop and the mix-in's hooks. The loop reads the thread's messages
// itself, so it hands a quit request back and stops when a dispatched message destroyed the
// field.
#include "base/VoCompat.h"
#include "input/VoPopupEditX.h"

#include "window/VoCaptureLoop.h"

VoPopupEditX::VoPopupEditX(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height), Popupable() {}

VoPopupEditX::~VoPopupEditX() {}

void VoPopupEditX::ShowWithStyle(HWND parent, int id, DWORD style) {
  HWND hwnd = CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), style);
  if (hwnd) popOnCreate(hwnd, 0, 0);
}

void VoPopupEditX::Show(HWND parent, int id) {
  ShowWithStyle(parent, id, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER);
}

int VoPopupEditX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  CallEditProc(hwnd, WM_SIZE, wParam, lParam);
  return popOnSize(hwnd, wParam, lParam);
}

int VoPopupEditX::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    if (pt.x >= 0 && pt.x <= width && pt.y >= 0 && pt.y <= height) {
      // Only the first move inside starts the wait; BeginPopup ignores the later ones.
      BeginPopup(hwnd);
      continue;
    }
    ReleaseCapture();
    HidePopup(hwnd);
    return 1;
  }
}

int VoPopupEditX::OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) { return popOnTimer(hwnd, wParam, lParam); }

int VoPopupEditX::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  popOnKillFocus(hwnd, wParam, lParam);
  VoEdit::OnKillFocus(hwnd, wParam, lParam);
  return 1;
}

VoNoBorderPopupEditX::VoNoBorderPopupEditX(char* caption, int x, int y, int width, int height)
    : VoPopupEditX(caption, x, y, width, height) {}

VoNoBorderPopupEditX::~VoNoBorderPopupEditX() {}

void VoNoBorderPopupEditX::Show(HWND parent, int id) {
  ShowWithStyle(parent, id, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
}
