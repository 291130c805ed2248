// The canvas' mouse-move step that looks ahead in the queue: a fast run of moves is thinned to
// every other one, and whatever else arrives ends the step after it has been handled. The look
// ahead is short: when nothing comes the move is processed where the pointer rests.
#pragma once
#include "base/VoCompat.h"

enum GraphMouseLoopResult {
  kGraphMouseGoOn = 0,   // another move of the window (consumed), or nothing came: go on
  kGraphMouseStop = 1,   // something else came and was handled; the capture is released
  kGraphMouseGone = 2,   // the window was destroyed meanwhile: its object must not be touched
};

// Waits a moment for the next message of the thread. A quit message is posted again (the outer
// loop must still see it); any other message but a move of hwnd is translated and dispatched.
GraphMouseLoopResult GraphTakeNextMouseMove(HWND hwnd);
