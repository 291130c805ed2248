// Hover tracking with a balloon. The loop reads the thread's messages itself, so a quit
// request taken from the queue is posted again for the program's own loop.
#include "base/VoCompat.h"
#include "input/VoItemPopup.h"
#include "window/VoCaptureLoop.h"

namespace {
bool PointerInside(HWND hwnd) {
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd, &pt);
  RECT client;
  GetClientRect(hwnd, &client);
  return pt.x >= 0 && pt.x <= client.right && pt.y >= 0 && pt.y <= client.bottom;
}
}  // namespace

int VoRunPopupHover(VoStateControl* control, Popupable* popup, HWND hwnd, bool eraseOnChange,
                    void (*beforeRepaint)(VoStateControl*)) {
  int previous = control->isMouseOver();
  SetCapture(hwnd);
  MSG msg;
  WPARAM lastKeys = 0;
  auto repaint = [&] {
    if (beforeRepaint) beforeRepaint(control);
    InvalidateRect(hwnd, nullptr, eraseOnChange ? TRUE : FALSE);
  };
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message != WM_MOUSEMOVE) {
      // A handler may have destroyed the control; its object may be gone with it.
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      // A click releases the capture, and without it a pointer leaving for another program's
      // window is never seen here: the pending balloon would open after the pointer had gone.
      // The hover takes the mouse back while the pointer is inside, and ends when it is not.
      if (GetCapture() == nullptr) {
        if (!PointerInside(hwnd)) break;
        SetCapture(hwnd);
      }
      continue;
    }
    lastKeys = msg.wParam;
    if (control->GetHeight() < 0) return 1;
    if (!PointerInside(hwnd)) break;
    control->isMouseOver(1);
    if (control->isMouseOver() != previous) {
      repaint();
      previous = control->isMouseOver();
    }
    popup->BeginPopup(hwnd);
  }
  control->isMouseOver(0);
  if (control->isMouseOver() != previous) repaint();
  // A drag with only the left button held keeps the mouse with the control.
  if (lastKeys != MK_LBUTTON) ReleaseCapture();
  popup->HidePopup(hwnd);
  return 1;
}

VoItemPopup::VoItemPopup(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), Popupable() {}

VoItemPopup::~VoItemPopup() {}

int VoItemPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return popOnCreate(hwnd, wParam, lParam);
}

int VoItemPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  return popOnSize(hwnd, wParam, lParam);
}

int VoItemPopup::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunPopupHover(this, this, hwnd, false); }
int VoItemPopup::OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) { return popOnTimer(hwnd, wParam, lParam); }
int VoItemPopup::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) { return popOnKillFocus(hwnd, wParam, lParam); }
