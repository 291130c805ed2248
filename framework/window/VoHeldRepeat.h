// Arrow and scroll buttons repeat their command while the left button is held, each time a
// little sooner. Their timers share one step.
#pragma once
#include "base/VoCompat.h"
#include <functional>

struct VoRepeatPace {
  int first;     // ms before the first repeat, and again after a release
  int step;      // each repeat comes this much sooner
  int shortest;  // never sooner than this
};

// One tick of the repeat timer timerId of timerOwner. While the left button is down, repeat()
// runs and the timer is set again, *period one step shorter; repeat() may destroy timerOwner
// (and the object that holds *period with it), so nothing is touched after that. Once the
// button is up, the timer is killed and *period starts over.
void VoHeldRepeatTick(HWND timerOwner, UINT_PTR timerId, int* period, const VoRepeatPace& pace,
                      const std::function<void()>& repeat);
