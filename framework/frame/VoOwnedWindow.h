// Tearing down a child control's window from its owner's destructor. By then the owner's own
// window may be gone, and its children's windows with it; a stale handle may already name
// another window, so only a window still bound to the object is destroyed.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

inline void VoDestroyOwnWindow(VoControl* c) {
  if (!c) return;
  HWND hwnd = c->GetHWND();
  if (hwnd && IsWindow(hwnd) && GetWindowLongPtrA(hwnd, GWLP_USERDATA) == (LONG_PTR)c) DestroyWindow(hwnd);
}

// The owner's usual teardown of a child control it owns: its window (when still its own), then
// the object.
inline void VoDestroyAndDelete(VoControl* c) {
  VoDestroyOwnWindow(c);
  delete c;
}
