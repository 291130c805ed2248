// The time of day of a test entry that tests/CMakeLists.txt's vo_moved_clock runs under
// libfaketime (scripts/wine-run.sh): the test program and every Wine process it starts read
// the clock shifted by the offset written into the entry's clock file (VO_CLOCK_FILE), at once
// and while they run. The monotonic clocks stay true. The destructor puts the clock back.
#pragma once
#include "base/VoCompat.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FixtureState.h"

class MovedClock {
 public:
  MovedClock() {
    const char* file = getenv("VO_CLOCK_FILE");
    if (file != nullptr && *file != '\0') path_ = WinePath(file);
  }
  ~MovedClock() {
    if (Ready()) Shift(0);
  }
  MovedClock(const MovedClock&) = delete;
  MovedClock& operator=(const MovedClock&) = delete;

  // False when the entry does not run under a moved clock.
  bool Ready() const { return !path_.empty(); }

  // The clock from now on: the true time moved by the seconds given.
  bool Shift(long long seconds) {
    FILE* f = fopen(path_.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = fprintf(f, "%+lld\n", seconds) > 0;
    if (fclose(f) != 0 || !written) return false;
    offset_ = seconds;
    return true;
  }

  // The clock moved to the given seconds after the next local midnight, as the programs now see
  // the day; true when they see the new day.
  bool PastMidnight(int seconds) {
    SYSTEMTIME seen;
    GetLocalTime(&seen);
    const long long intoDay = seen.wHour * 3600LL + seen.wMinute * 60 + seen.wSecond;
    return Shift(offset_ + (86400 - intoDay) + seconds);
  }

 private:
  std::string path_;  // the clock file, as Wine reaches it
  long long offset_ = 0;
};
