// The wall clock of a test entry that names an offset file in VO_FAKE_CLOCK (tests/CMakeLists.txt,
// vo_fake_clock): scripts/wine-run.sh preloads libfaketime into the test program, and so into
// every program it starts, which adds the seconds the file holds to the real clock, read again
// at every call. A test moves the clock of the programs it runs, its own with them, by writing
// the file. Timers, waits and file times keep the real clock. The clock goes back to the real
// one when the object ends.
#pragma once
#include "base/VoCompat.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FixtureState.h"

class FakeClock {
 public:
  FakeClock() {
    const char* file = getenv("VO_FAKE_CLOCK");
    if (file && file[0]) path_ = WinePath(file);
    ok_ = !path_.empty() && Write(0);
  }
  ~FakeClock() {
    if (ok_) Write(0);
  }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  // False when the entry does not move its clock, or its file cannot be written.
  bool ok() const { return ok_; }

  // The local time becomes the one given (to the second) and runs on from there.
  bool MoveTo(const SYSTEMTIME& local) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ok_ && Write(offset_ + (Seconds(local) - Seconds(now)));
  }
  // The clock moved to the given seconds after the next local midnight, as the programs now see
  // the day; true when they see the new day.
  bool PastMidnight(int seconds) {
    SYSTEMTIME seen;
    GetLocalTime(&seen);
    const long long intoDay = seen.wHour * 3600LL + seen.wMinute * 60 + seen.wSecond;
    return ok_ && Write(offset_ + (86400 - intoDay) + seconds);
  }
  bool MoveTo(int year, int month, int day, int hour, int minute, int second) {
    SYSTEMTIME t = {};
    t.wYear = (WORD)year;
    t.wMonth = (WORD)month;
    t.wDay = (WORD)day;
    t.wHour = (WORD)hour;
    t.wMinute = (WORD)minute;
    t.wSecond = (WORD)second;
    return MoveTo(t);
  }

 private:
  static long long Seconds(const SYSTEMTIME& t) {
    FILETIME f;
    if (!SystemTimeToFileTime(&t, &f)) return 0;
    return (long long)((((ULONGLONG)f.dwHighDateTime << 32) | f.dwLowDateTime) / 10000000ULL);
  }
  bool Write(long long offset) {
    FILE* f = fopen(path_.c_str(), "wb");
    if (!f) return false;
    bool written = fprintf(f, "%+lld\n", offset) > 0;
    written = fclose(f) == 0 && written;
    if (written) offset_ = offset;
    return written;
  }

  std::string path_;
  long long offset_ = 0;
  bool ok_ = false;
};
