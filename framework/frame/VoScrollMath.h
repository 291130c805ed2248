// Position arithmetic shared by the framework's scroll bars: a position between a minimum and
// a maximum, a thumb whose length shrinks by one pixel per unit of range down to a floor, and
// the inverse mapping from a thumb offset back to a position. No windows here.
#pragma once
#include "base/VoCompat.h"

// The shortest a thumb gets, however long the range.
const int kVoScrollThumbFloor = 50;

// v clamped to [minimum, maximum].
VOFC_API int VoScrollClamp(int v, int minimum, int maximum);
// minimum + track - maximum, at least kVoScrollThumbFloor.
VOFC_API int VoScrollThumbLength(int track, int minimum, int maximum);
// (position / maximum) x (track - thumbLength) in single precision, truncated toward zero.
VOFC_API int VoScrollThumbOffset(int track, int thumbLength, int position, int maximum);
// maximum x (offset / freeTrack) in single precision, truncated and clamped. A thumb that fills
// its track leaves no free track: the position is then the minimum instead of a division by 0.
VOFC_API int VoScrollPositionAt(int offset, int freeTrack, int minimum, int maximum);
