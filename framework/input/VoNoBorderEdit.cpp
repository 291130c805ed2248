// The framed box's inner field.
#include "base/VoCompat.h"
#include "input/VoNoBorderEdit.h"

VoNoBorderEdit::VoNoBorderEdit(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height) {}

VoNoBorderEdit::~VoNoBorderEdit() {}

void VoNoBorderEdit::Show(HWND parent, int id) {
  // Without WS_BORDER the surrounding box draws the frame. ES_AUTOHSCROLL lets text run past the
  // width, and no text limit is set.
  CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL);
}

int VoNoBorderEdit::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoEdit::OnKeyDown(hwnd, wParam, lParam);
  // The base handler runs first, so the EDIT control has the key before the listener sees the same
  // key code.
  if (listener) listener->OnKeyDown(listener->GetHWND(), wParam, (LPARAM)hwnd);
  return 1;
}

int VoNoBorderEdit::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoEdit::OnSetFocus(hwnd, wParam, lParam);
  if (listener) listener->OnSetFocus(listener->GetHWND(), 0, 0);
  // The parent is told after the listener, with notification code 0 on both gain and loss, so
  // wParam alone cannot tell them apart.
  SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

int VoNoBorderEdit::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoEdit::OnKillFocus(hwnd, wParam, lParam);
  if (listener) listener->OnKillFocus(listener->GetHWND(), 0, (LPARAM)hwnd);
  SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}
