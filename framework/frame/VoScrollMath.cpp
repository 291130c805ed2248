// Scroll-bar position arithmetic.
#include "base/VoCompat.h"
#include "frame/VoScrollMath.h"

int VoScrollClamp(int v, int minimum, int maximum) {
  // The upper bound is applied first and the lower bound last, so when minimum > maximum the
  // result is the minimum. For example, clamp(5, 3, 2) gives 3.
  if (v > maximum) v = maximum;
  if (v < minimum) v = minimum;
  return v;
}

int VoScrollThumbLength(int track, int minimum, int maximum) {
  // For example, track 200 with range 1..101 gives 100, while range 1..300 gives -99, which is
  // raised to 50.
  int length = minimum + track - maximum;
  return length < kVoScrollThumbFloor ? kVoScrollThumbFloor : length;
}

int VoScrollThumbOffset(int track, int thumbLength, int position, int maximum) {
  // A maximum of 0 would divide by zero, so the offset is then 0.
  if (maximum == 0) return 0;
  float ratio = (float)position / (float)maximum;
  return (int)(ratio * (float)(track - thumbLength));
}

int VoScrollPositionAt(int offset, int freeTrack, int minimum, int maximum) {
  if (freeTrack <= 0) return minimum;
  float ratio = (float)offset / (float)freeTrack;
  return VoScrollClamp((int)((float)maximum * ratio), minimum, maximum);
}
