// Flashing and modal-window callbacks; see the header for each contract.
#include "base/VoCompat.h"
#include "window/VoWindowCallbacks.h"
#include "window/VoControl.h"

void FlashControl(VoControl* control) {
  if (!control) return;
  HWND window = control->GetHWND();
  BringWindowToTop(window);
  MessageBeep(0xFFFFFFFF);
  for (int i = 0; i < 8; i++) {
    FlashWindow(window, TRUE);
    Sleep(40);
  }
}

// The base window sits in the first extra value; windows without extra bytes read 0 and are
// skipped by the non-zero test.
static LONG_PTR ModalBaseOf(HWND hwnd) { return GetWindowLongPtrA(hwnd, 0); }

BOOL CALLBACK EnumEnableWindowProc(HWND hwnd, LPARAM base) {
  LONG_PTR owner = ModalBaseOf(hwnd);
  if (owner != 0 && owner == (LONG_PTR)base) EnableWindow(hwnd, FALSE);
  return TRUE;
}

BOOL CALLBACK EnumDestroyWindowProc(HWND hwnd, LPARAM base) {
  if (hwnd == (HWND)base) return TRUE;
  LONG_PTR owner = ModalBaseOf(hwnd);
  if (owner != 0 && owner == (LONG_PTR)base && GetWindowLongPtrA(hwnd, GWLP_USERDATA) != 0) DestroyWindow(hwnd);
  return TRUE;
}

BOOL CALLBACK EnumAbleWindowProc(HWND hwnd, LPARAM window) {
  if (hwnd == (HWND)window) EnableWindow(hwnd, TRUE);
  return TRUE;
}

BOOL CALLBACK EnumAllAbleWindowProc(HWND hwnd, LPARAM) {
  EnableWindow(hwnd, TRUE);
  return TRUE;
}
