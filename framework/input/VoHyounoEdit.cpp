// Navigation keys decided by the parent.
#include "base/VoCompat.h"
#include "input/VoHyounoEdit.h"

VoHyounoEdit::VoHyounoEdit(char* caption, int x, int y, int width, int height) : VoEdit(caption, x, y, width, height) {}

VoHyounoEdit::~VoHyounoEdit() {}

int VoHyounoEdit::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  WPARAM sent = 0;
  // Enter and Down both reach the parent as VK_DOWN.
  if (wParam == VK_RETURN || wParam == VK_DOWN) sent = VK_DOWN;
  if (wParam == VK_UP) sent = VK_UP;
  if (wParam == VK_RIGHT || wParam == VK_LEFT) {
    int charPos = 0;
    int lineLength = 0;
    // Left and Right leave the field only at the text ends. With 5 characters, Right at position 5
    // sends Down and Left at 0 sends Up; elsewhere the base edit moves the caret.
    CaretPlace(hwnd, &charPos, &lineLength);
    if (wParam == VK_RIGHT && charPos == lineLength) sent = VK_DOWN;
    if (wParam == VK_LEFT && charPos == 0) sent = VK_UP;
  }
  // For a sent key the base OnKeyDown is never called. A nonzero answer from the parent returns 1,
  // and zero returns 0.
  if (sent) return (int)SendMessageA(GetParent(hwnd), WM_KEYDOWN, sent, (LPARAM)hwnd) != 0 ? 1 : 0;
  return VoEdit::OnKeyDown(hwnd, wParam, lParam);
}
