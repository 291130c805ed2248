// PENDING: VoProgressBarX is not in the tree yet; the bar is not moved until it is.
#include "VoCompat.h"
#include "VoFtpProgress.h"

VoFtpProgress VoFtpBarProgress(VoProgressBarX*) { return VoFtpProgress(); }
