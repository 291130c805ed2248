// Caption items: every division in the symbol coordinates is done before the multiplication
// that follows it, so the strokes land on the same pixels as the title bars always drew them.
#include "base/VoCompat.h"
#include "input/VoDrawIconItem.h"
#include "window/VoCaptureLoop.h"

#include "base/VoScopeGuard.h"
#include "input/VoIconButtonX.h"
#include "window/VoHitTest.h"

namespace {
// LineTo leaves out each segment's end pixel, but every corner starts the next segment, so all
// four corners are drawn.
void Outline(HDC hdc, int x0, int y0, int x1, int y1) {
  MoveToEx(hdc, x0, y0, nullptr);
  LineTo(hdc, x1, y0);
  LineTo(hdc, x1, y1);
  LineTo(hdc, x0, y1);
  LineTo(hdc, x0, y0);
}

}  // namespace

VoDrawIconItem::VoDrawIconItem(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height) {
  // Default and hover share one grey, so the symbol looks the same under the mouse until a caller
  // changes either colour.
  penC->SetDefCr(RGB(138, 138, 138));
  penC->SetOverCr(RGB(138, 138, 138));
}

COLORREF VoDrawIconItem::LineColor() { return isMouseOver() ? penC->GetOverCr() : penC->GetDefCr(); }

int VoDrawIconItem::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  SetFocus(hwnd);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoDrawIconItem::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  // A release on the border or outside is no click.
  if (VoCursorStrictlyInside(hwnd, width, height)) VoNotifyClick(this, hwnd);
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

void VoMinimumWindowItem::Show(HWND parent, int id) { VoShowChild(this, "vominimumwindow", parent, id); }

void VoMinimumWindowItem::Draw(HDC hdc, RECT* rect) {
  int w = rect->right, h = rect->bottom;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, LineColor()));
  VoSelectObject select(hdc, pen);
  // Dividing first changes pixels: with w 32, w/3*2 gives 20 where 2*32/3 would give 21; with h 20
  // the stroke sits at y 15.
  MoveToEx(hdc, w / 3, h / 4 + h / 2, nullptr);
  LineTo(hdc, w / 3 * 2, h / 4 + h / 2);
}

void VoMaximumWindowItem::Show(HWND parent, int id) { VoShowChild(this, "vomaximumwindow", parent, id); }

void VoMaximumWindowItem::Draw(HDC hdc, RECT* rect) {
  int w = rect->right, h = rect->bottom;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, LineColor()));
  VoSelectObject select(hdc, pen);
  // With w and h 30 the square runs from 10 to 20 both ways.
  Outline(hdc, w / 3, h / 3, w / 3 * 2, h / 3 * 2);
}

void VoRestoreWindowItem::Show(HWND parent, int id) { VoShowChild(this, "vorestorewindow", parent, id); }

void VoRestoreWindowItem::Draw(HDC hdc, RECT* rect) {
  int w = rect->right, h = rect->bottom;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, LineColor()));
  VoSelectObject select(hdc, pen);
  // With w 32 and h 30 the back square spans x 8 to 16 and y 18 to 24, the front one x 10 to 20
  // and y 10 to 20.
  Outline(hdc, w / 4, h / 5 * 3, w / 4 * 2, h / 5 * 4);
  Outline(hdc, w / 3, h / 3, w / 3 * 2, h / 3 * 2);
}

VoCloseWindowItem::VoCloseWindowItem(char* caption, int x, int y, int width, int height)
    : VoDrawIconItem(caption, x, y, width, height), pressed(0) {}

void VoCloseWindowItem::Show(HWND parent, int id) { VoShowChild(this, "voclosewindow", parent, id); }

void VoCloseWindowItem::Draw(HDC hdc, RECT* rect) {
  int w = rect->right, h = rect->bottom;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, LineColor()));
  VoSelectObject select(hdc, pen);
  // With w 32 and h 30 one stroke runs from (9,10) to (18,21) and the other from (17,10) to
  // (8,21).
  MoveToEx(hdc, w / 4 * 2 - 7, h / 3, nullptr);
  LineTo(hdc, w / 4 * 3 - 6, h / 3 * 2 + 1);
  MoveToEx(hdc, w / 4 * 3 - 7, h / 3, nullptr);
  LineTo(hdc, w / 4 * 2 - 8, h / 3 * 2 + 1);
}

// Only the capture is taken here; the press itself is caught in the hover loop.
int VoCloseWindowItem::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  return 1;
}

int VoCloseWindowItem::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  pressed = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
  if (VoCursorStrictlyInside(hwnd, width, height)) {
    // The close item reports straight to the parent with WM_COMMAND (id, window).
    SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  }
  return 1;
}

// The press is taken from the queue here, so the item keeps the mouse until the release.
int VoCloseWindowItem::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  // While pressed, moves are ignored until the release clears the flag.
  if (pressed) return 1;
  int previous = isMouseOver();
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    // Hover is cleared so the pressed item repaints in the default colour; the capture from above
    // stays.
    if (msg.message == WM_LBUTTONDOWN && msg.hwnd == hwnd) {
      pressed = 1;
      isMouseOver(0);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 1;
    }
    if (msg.message != WM_MOUSEMOVE) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      if (!IsWindow(hwnd)) return 1;
      continue;
    }
    // A move with the left button down ends hovering without releasing the capture.
    if (msg.wParam & MK_LBUTTON) {
      isMouseOver(0);
      return 1;
    }
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    // Hover uses inclusive bounds, wider by one pixel than the strict click test.
    if (pt.x >= 0 && pt.x <= width && pt.y >= 0 && pt.y <= height) {
      isMouseOver(1);
      if (isMouseOver() != previous) {
        InvalidateRect(hwnd, nullptr, TRUE);
        previous = isMouseOver();
      }
      continue;
    }
    isMouseOver(0);
    if (isMouseOver() != previous) InvalidateRect(hwnd, nullptr, TRUE);
    // Leaving the item gives up the capture and ends the loop.
    ReleaseCapture();
    return 1;
  }
}
