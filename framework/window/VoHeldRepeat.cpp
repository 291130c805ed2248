// The held-button repeat step; see the header.
#include "base/VoCompat.h"
#include "window/VoHeldRepeat.h"

void VoHeldRepeatTick(HWND timerOwner, UINT_PTR timerId, int* period, const VoRepeatPace& pace,
                      const std::function<void()>& repeat) {
  // A negative GetKeyState result means the left button is still down at this tick.
  if (GetKeyState(VK_LBUTTON) < 0) {
    repeat();
    // repeat() may have destroyed the owner, and *period with it, so nothing is touched then.
    if (!IsWindow(timerOwner)) return;
    *period = *period - pace.step < pace.shortest ? pace.shortest : *period - pace.step;
    SetTimer(timerOwner, timerId, *period, nullptr);
    return;
  }
  KillTimer(timerOwner, timerId);
  *period = pace.first;
}
