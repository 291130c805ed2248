// Multi-line fields.
#include "base/VoCompat.h"
#include "input/VoMultiLineEdit.h"

// maxStr starts at kDefaultMaxStr (65536). Show passes it to EM_LIMITTEXT, so a caller must change
// it before Show for it to take effect.
VoMultiLineEdit::VoMultiLineEdit(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height), maxStr(kDefaultMaxStr) {}

VoMultiLineEdit::~VoMultiLineEdit() {}

void VoMultiLineEdit::Show(HWND parent, int id) {
  HWND hwnd = CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), WS_CHILD | WS_VISIBLE | ES_MULTILINE);
  // The limit is set only when the window was made. When CreateEditWindow fails, the field stays
  // without a window and without a limit.
  if (hwnd) SendMessageA(hwnd, EM_LIMITTEXT, (WPARAM)maxStr, 0);
}

LRESULT VoMultiLineEdit::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only focus loss and mouse moves reach this class's handlers. OnKillFocus below runs only
  // because kRouteKillFocus is in the flags.
  return RouteEditMessage(hwnd, message, wParam, lParam, kRouteKillFocus | kRouteMouseMove);
}

int VoMultiLineEdit::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoEdit::OnKillFocus(hwnd, wParam, lParam);
  // hMenu holds the id given to Show. The parent gets it in the low word of wParam, with a zero
  // high word, and the field's window in lParam.
  SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  // The listener is handed its own window, with this field's window in lParam, so it can tell
  // which field lost the focus.
  if (listener) listener->OnKillFocus(listener->GetHWND(), 0, (LPARAM)hwnd);
  return 1;
}

VoMultiLineVScrollEdit::VoMultiLineVScrollEdit(char* caption, int x, int y, int width, int height)
    : VoMultiLineEdit(caption, x, y, width, height) {}

VoMultiLineVScrollEdit::~VoMultiLineVScrollEdit() {}

void VoMultiLineVScrollEdit::Show(HWND parent, int id) {
  HWND hwnd = CreateEditWindow(parent, id, 0, "EDIT", GetCaption(),
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_AUTOVSCROLL | ES_MULTILINE);
  if (hwnd) SendMessageA(hwnd, EM_LIMITTEXT, (WPARAM)maxStr, 0);
}
