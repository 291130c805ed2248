// A press held past the hold time is no click: the release then reports nothing. The icon
// button and the on/off icon arm on the press and disarm from a timer that finds the button
// still down.
#pragma once
#include "base/VoCompat.h"

inline void VoArmClick(HWND hwnd, int* armed, UINT_PTR timer, UINT holdMs) {
  SetCapture(hwnd);
  *armed = 1;
  SetTimer(hwnd, timer, holdMs, nullptr);
}

inline void VoClickArmTick(HWND hwnd, WPARAM fired, int* armed, UINT_PTR timer) {
  if (fired != timer) return;
  if (GetKeyState(VK_LBUTTON) < 0) {
    *armed = 0;
  } else {
    KillTimer(hwnd, timer);
  }
}
