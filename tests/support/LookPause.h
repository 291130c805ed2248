// Lets a person look at what a test built: with VO_LOOK_MS set (milliseconds), the test keeps
// its windows up and pumps their messages that long at the call (take a capture of the test's
// display meanwhile, e.g. xwd -root); without it nothing happens.
#pragma once
#include "base/VoCompat.h"
#include <cstdlib>
#include "MessagePump.h"

inline void PauseToLook() {
  const char* ms = getenv("VO_LOOK_MS");
  if (ms && atoi(ms) > 0) PumpMessages(atoi(ms));
}
