// Hit tests of lines: the circle round the cursor against a segment (ends and middle), and a
// pixel exactly on a segment.
#include "base/VoCompat.h"
#include "gdi/VoSegmentHit.h"
#include <gtest/gtest.h>

namespace VoSegmentHit_test {

namespace {

struct CircleCase {
  const char* id;
  float ax, ay, bx, by, cx, cy, r;
  int expected;
};

// A distance of exactly r counts as a hit. Past an end, the distance to that end decides: (-2.5,
// 2.5) is 2.5 from the line but about 3.54 from A. The diagonal point (0, 10) is 10/√2 ≈ 7.07 from
// the segment, so radius 7.1 hits and 7.0 misses.
TEST(VoSegmentHit, CircleAgainstSegment) {
  const CircleCase cases[] = {
      {"middle-touching", 0, 0, 10, 0, 5, 3, 3, 1},
      {"middle-outside", 0, 0, 10, 0, 5, 3.1f, 3, 0},
      {"middle-covering", 0, 0, 10, 0, 5, 1, 3, 1},
      {"before-a-touching", 0, 0, 10, 0, -3, 0, 3, 1},
      {"before-a-outside", 0, 0, 10, 0, -2.5f, 2.5f, 3, 0},  // within 3 of the line, not of A
      {"beyond-b-touching", 0, 0, 10, 0, 13, 4, 5, 1},
      {"beyond-b-outside", 0, 0, 10, 0, 12, 2.5f, 3, 0},
      {"diagonal", 0, 0, 10, 10, 0, 10, 7.1f, 1},
      {"diagonal-outside", 0, 0, 10, 10, 0, 10, 7.0f, 0},
      {"point-segment", 2, 2, 2, 2, 2, 4, 2, 1},
  };
  for (const CircleCase& c : cases) {
    EXPECT_EQ(c.expected, CollisionLC(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.r)) << c.id;
  }
}

struct PointCase {
  const char* id;
  int px, py, ax, ay, bx, by;
  int expected;
};

// Integer points on the line count only between the ends, inclusive and in either order of A and
// B: (6, 3) lies on the line through (0, 0) and (4, 2) but past B.
TEST(VoSegmentHit, PointOnSegment) {
  const PointCase cases[] = {
      {"middle", 2, 1, 0, 0, 4, 2, 1},
      {"end-a", 0, 0, 0, 0, 4, 2, 1},
      {"end-b", 4, 2, 0, 0, 4, 2, 1},
      {"reversed-ends", 2, 1, 4, 2, 0, 0, 1},
      {"off-line", 2, 2, 0, 0, 4, 2, 0},
      {"on-line-beyond", 6, 3, 0, 0, 4, 2, 0},
      {"falling", 1, 3, 0, 4, 4, 0, 1},
      {"vertical", 3, 5, 3, 0, 3, 9, 1},
      {"vertical-beyond", 3, 10, 3, 0, 3, 9, 0},
      {"horizontal", 7, 5, 0, 5, 9, 5, 1},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(c.expected, isPointOnSegment(c.px, c.py, c.ax, c.ay, c.bx, c.by)) << c.id;
  }
}

}  // namespace

}  // namespace VoSegmentHit_test
