// The instance a new window takes from its parent or owner.
#include "base/VoCompat.h"
#include "window/VoWindowInstance.h"

HINSTANCE VoWindowInstance(HWND window) {
  if (window == nullptr) return GetModuleHandleA(nullptr);
  return (HINSTANCE)GetWindowLongPtrA(window, GWLP_HINSTANCE);
}
