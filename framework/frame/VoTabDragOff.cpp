// The movable tabs' capture loop; see the header.
#include "base/VoCompat.h"
#include "frame/VoTabDragOff.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCaptureLoop.h"
#include "window/VoCommands.h"

namespace {
const WORD kTabDragged = vo_cmd::kTabDragged;

// Bounds included: a cursor on the tab's last row or column is still over it.
bool CursorInside(HWND hwnd, int width, int height) {
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd, &pt);
  return pt.x >= 0 && pt.x <= width && pt.y >= 0 && pt.y <= height;
}
}  // namespace

int VoRunTabDragOff(VoStateControl* tab, HWND hwnd, HCURSOR cursor) {
  int previous = tab->isMouseOver();
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    bool inside = CursorInside(hwnd, tab->GetWidth(), tab->GetHeight());
    if (msg.wParam & MK_LBUTTON) {
      // The capture stays, so every further move of the drag comes back here; the release
      // reaches the tab's own button-up handler.
      tab->isMouseOver(0);
      if (inside) {
        SetCursor(VoGetFrameCursor());
      } else {
        SetCursor(cursor);
        SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(kTabDragged, 0), (LPARAM)hwnd);
      }
      return 1;
    }
    if (inside) {
      tab->isMouseOver(1);
      if (tab->isMouseOver() != previous) {
        InvalidateRect(hwnd, nullptr, TRUE);
        previous = tab->isMouseOver();
      }
      continue;
    }
    tab->isMouseOver(0);
    if (tab->isMouseOver() != previous) InvalidateRect(hwnd, nullptr, TRUE);
    ReleaseCapture();
    return 1;
  }
}
