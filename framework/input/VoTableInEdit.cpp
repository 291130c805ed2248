// The grid cell field.
#include "base/VoCompat.h"
#include "input/VoTableInEdit.h"

VoTableInEdit::VoTableInEdit(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height) {}

VoTableInEdit::~VoTableInEdit() {}

void VoTableInEdit::Show(HWND parent, int id) {
  CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
}

// Enter and Down both become Down, and Up stays Up. Left and Right leave the field only at the
// text's ends: with the caret at 3 in a 5-character line, Right moves the caret, but at 5 it goes
// to the grid. Any key left unmapped goes to VoEdit.
int VoTableInEdit::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  WPARAM sent = 0;
  if (wParam == VK_RETURN || wParam == VK_DOWN) sent = VK_DOWN;
  if (wParam == VK_UP) sent = VK_UP;
  if (wParam == VK_RIGHT || wParam == VK_LEFT) {
    int charPos = 0;
    int lineLength = 0;
    CaretPlace(hwnd, &charPos, &lineLength);
    // The grid moves sideways: the keys go on as themselves.
    if ((wParam == VK_RIGHT && charPos == lineLength) || (wParam == VK_LEFT && charPos == 0)) sent = wParam;
  }
  if (!sent) return VoEdit::OnKeyDown(hwnd, wParam, lParam);
  // The field's window rides in lParam, so the grid can tell which field sent the key. Returning 0
  // marks the key as handled here.
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, sent, (LPARAM)hwnd);
  return 0;
}
