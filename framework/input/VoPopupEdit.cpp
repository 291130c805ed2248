// The field with a pop-up under it.
#include "base/VoCompat.h"
#include "input/VoPopupEdit.h"

#include "frame/VoPopupControl.h"

VoPopupEdit::VoPopupEdit(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height), popup(new VoPopupControl((char*)"", 0, 0, 0, 0)) {}

VoPopupEdit::~VoPopupEdit() {
  HWND window = popup->GetHWND();
  // IsWindow guards against a handle whose window was already destroyed, for example with the
  // parent.
  if (window && IsWindow(window)) DestroyWindow(window);
  delete popup;
}

int VoPopupEdit::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoEdit::OnSetFocus(hwnd, wParam, lParam);
  // Only the first focus gain creates the popup. Later gains neither create it again nor move it.
  if (!popup->GetHWND()) {
    popup->Show(GetParent(hwnd), LOWORD((UINT_PTR)hMenu) + 1);
    RECT r = {0, 0, 0, 0};
    GetWindowRect(hwnd, &r);
    // r is in screen coordinates and is passed to Move as it is.
    if (popup->GetHWND()) popup->Move(r.left, r.bottom, width, kPopupHeight, TRUE);
  }
  return 1;
}

int VoPopupEdit::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoEdit::OnKillFocus(hwnd, wParam, lParam);
  // Returning 0 keeps the EDIT control from handling the focus loss.
  return 0;
}
