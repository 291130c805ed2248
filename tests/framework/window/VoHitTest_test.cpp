// The strict rectangle test the release handlers make: every edge and corner is outside.
#include "base/VoCompat.h"
#include "window/VoHitTest.h"
#include <gtest/gtest.h>

namespace VoHitTest_test {

namespace {
// Each case pairs a named point with its expected answer, so a failing row reports its id.
struct PointCase {
  const char* id;
  POINT p;
  bool inside;
};
}  // namespace

TEST(VoHitTest, EdgesAndCornersAreOutside) {
  // The fields are left, top, right, bottom, so the interior runs from 11 to 49 across and from 21
  // to 59 down, as the just-inside cases check.
  const RECT r = {10, 20, 50, 60};
  const PointCase cases[] = {
      {"middle", {30, 40}, true},
      {"just-inside-top-left", {11, 21}, true},
      {"just-inside-bottom-right", {49, 59}, true},
      {"left-edge", {10, 40}, false},
      {"right-edge", {50, 40}, false},
      {"top-edge", {30, 20}, false},
      {"bottom-edge", {30, 60}, false},
      {"top-left-corner", {10, 20}, false},
      {"outside", {5, 5}, false},
      {"beyond-bottom-right", {51, 61}, false},
  };
  for (const PointCase& c : cases) EXPECT_EQ(c.inside, VoStrictlyInside(r, c.p)) << c.id;
  // A rectangle with zero width and height has no interior, so even its own corner is outside.
  const RECT empty = {10, 10, 10, 10};
  EXPECT_FALSE(VoStrictlyInside(empty, POINT{10, 10}));
}

}  // namespace VoHitTest_test
