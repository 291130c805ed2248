// Scroll arithmetic: thumb length with its floor, thumb offset, and the position read back
// from an offset, including a thumb that fills its track.
#include "base/VoCompat.h"
#include "frame/VoScrollMath.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoScrollMath_test {

struct ThumbCase {
  const char* id;
  int track, minimum, maximum, position;
  int length, offset;
};
inline void PrintTo(const ThumbCase& c, std::ostream* os) { *os << c.id; }

class VoScrollThumb : public testing::TestWithParam<ThumbCase> {};

TEST_P(VoScrollThumb, LengthAndOffset) {
  const ThumbCase& c = GetParam();
  // The offset is computed from the length just returned, so a wrong length also shows up as a
  // wrong offset.
  int length = VoScrollThumbLength(c.track, c.minimum, c.maximum);
  EXPECT_EQ(length, c.length);
  EXPECT_EQ(VoScrollThumbOffset(c.track, length, c.position, c.maximum), c.offset);
}

// The expected values agree with a length of track - (maximum - minimum), raised to a floor of 50,
// and an offset of position * (track - length) / maximum, truncated. So 166 - 99 = 67; 50 * 99 /
// 100 = 49.5 gives 49; 250 * 116 / 500 = 58. A 30-pixel track still gets the 50 floor, which
// leaves a free track of -20 and an offset of -20.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollThumb,
                         testing::Values(ThumbCase{"one_unit_fills_track", 166, 1, 1, 1, 166, 0},
                                         ThumbCase{"start_of_100", 166, 1, 100, 1, 67, 0},
                                         ThumbCase{"middle_truncates", 166, 1, 100, 50, 67, 49},
                                         ThumbCase{"end_of_100", 166, 1, 100, 100, 67, 99},
                                         ThumbCase{"floor_of_50", 166, 1, 500, 250, 50, 58},
                                         ThumbCase{"short_track_keeps_floor_and_overhangs", 30, 1, 1, 1, 50, -20}),
                         [](const testing::TestParamInfo<ThumbCase>& info) { return std::string(info.param.id); });

struct PositionCase {
  const char* id;
  int offset, freeTrack, minimum, maximum;
  int position;
};
inline void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.id; }

class VoScrollPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(VoScrollPosition, FromOffset) {
  const PositionCase& c = GetParam();
  EXPECT_EQ(VoScrollPositionAt(c.offset, c.freeTrack, c.minimum, c.maximum), c.position);
}

// The expected values agree with offset * maximum / freeTrack, truncated and then clamped to the
// range from minimum to maximum. So 66 * 100 / 99 gives 66, 99 * 100 / 99 gives 100, and -3 is
// clamped to 1; a free track of 0 or below gives the minimum.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollPosition,
                         testing::Values(PositionCase{"two_thirds", 66, 99, 1, 100, 66},
                                         PositionCase{"at_start_is_minimum", 0, 99, 1, 100, 1},
                                         PositionCase{"at_end_is_maximum", 99, 99, 1, 100, 100},
                                         PositionCase{"before_start_clamped", -3, 99, 1, 100, 1},
                                         PositionCase{"no_free_track", 0, 0, 1, 1, 1},
                                         PositionCase{"negative_free_track", 5, -20, 3, 9, 3}),
                         [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.id); });

}  // namespace VoScrollMath_test
