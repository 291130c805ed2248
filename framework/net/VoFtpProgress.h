// Internal to the library: the progress callback that writes a download's percentage into a
// progress bar (which its own thread redraws).
#pragma once
#include "base/VoCompat.h"
#include "net/VoFtpOps.h"

class VoProgressBarX;

// A callback setting bar's position; an empty one for a null bar.
VoFtpProgress VoFtpBarProgress(VoProgressBarX* bar);
