// The download progress callback for a progress bar: the worker writes the percentage into
// the bar, whose own animation thread (or its owner) redraws it.
#include "VoCompat.h"
#include "VoFtpProgress.h"
#include "VoProgressBarX.h"

VoFtpProgress VoFtpBarProgress(VoProgressBarX* bar) {
  if (!bar) return VoFtpProgress();
  return [bar](int percent) { bar->SetPosition(percent); };
}
