// The download progress callback for a progress bar: the worker writes the percentage into
// the bar, whose own animation thread (or its owner) redraws it.
#include "base/VoCompat.h"
#include "net/VoFtpProgress.h"
#include "frame/VoProgressBarX.h"

VoFtpProgress VoFtpBarProgress(VoProgressBarX* bar) {
  if (!bar) return VoFtpProgress();
  return [bar](int percent) { bar->SetPosition(percent); };
}
