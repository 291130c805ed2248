// Table cell display texts: formula values, numbers at the cell's decimal places, commas, the
// money form (which wins over commas) and dates (which win over both), with the red flag of
// negative amounts.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "text/VoCellDisplay.h"

namespace VoCellDisplay_test {

namespace {

// The red field holds the return value of VoCellDisplayText.
struct DisplayCase {
  const char* id;
  const char* caption;
  const char* formulaValue;
  VoCellDisplayForm form;  // commas, yen, places, date
  const char* shown;
  int red;
};

TEST(VoCellDisplayText, ValueThenDisplayForm) {
  // Places of -1 leave the text as typed, and rounding carries across the point, so 9.96 at one
  // place gives 10.0. A formula value is used only when the caption is more than a lone "=". Date
  // form 1 is western and 2 is era. A month of 13 yields error text instead of a date.
  const DisplayCase cases[] = {
      {"typed_as_is_when_places_unset", "1.25", nullptr, {0, 0, -1, 0}, "1.25", 0},
      {"rounded_to_one_place", "1.25", nullptr, {0, 0, 1, 0}, "1.3", 0},
      {"rounded_to_no_places", "2.5", nullptr, {0, 0, 0, 0}, "3", 0},
      {"whole_number_gets_its_places", "2", nullptr, {0, 0, 2, 0}, "2.00", 0},
      {"negative_rounded", "-1.234", nullptr, {0, 0, 2, 0}, "-1.23", 0},
      {"eight_places", "0.1", nullptr, {0, 0, 8, 0}, "0.10000000", 0},
      {"carry_over_the_point", "9.96", nullptr, {0, 0, 1, 0}, "10.0", 0},
      {"lone_minus_is_shown_as_it_stands", "-", nullptr, {0, 0, 2, 0}, "-", 0},
      {"text_as_it_stands", "abc", nullptr, {0, 0, 2, 0}, "abc", 0},
      {"formula_value_rounded", "=A1*2", "3.14159", {0, 0, 2, 0}, "3.14", 0},
      {"formula_value_as_computed", "=A1*2", "3.14159", {0, 0, -1, 0}, "3.14159", 0},
      {"formula_error_shown", "=A1/0", "error\"div\"", {0, 0, 2, 0}, "error\"div\"", 0},
      {"formula_text_value_shown", "=A1", "abc", {0, 0, 2, 0}, "abc", 0},
      {"lone_equals_is_no_formula", "=", "99", {0, 0, 2, 0}, "=", 0},
      {"commas", "1234567.5", nullptr, {1, 0, -1, 0}, "1,234,567.5", 0},
      {"commas_negative_is_red", "-1234", nullptr, {1, 0, -1, 0}, "-1,234", 1},
      {"commas_after_rounding", "1234.567", nullptr, {1, 0, 2, 0}, "1,234.57", 0},
      {"commas_leave_text_alone", "abc", nullptr, {1, 0, -1, 0}, "abc", 0},
      {"yen", "1234", nullptr, {0, 1, -1, 0}, "\\1,234", 0},
      {"yen_wins_over_commas_and_negative_is_red", "-1234", nullptr, {1, 1, -1, 0}, "\\-1,234", 1},
      {"yen_of_text_shows_the_text", "abc", nullptr, {0, 1, -1, 0}, "abc", 0},
      {"western_date", "20240105", nullptr, {0, 0, -1, 1}, "2024年01月05日", 0},
      {"era_date", "2024/01/05", nullptr, {0, 0, -1, 2}, "令和6年01月05日", 0},
      {"date_wins_over_commas", "20240105", nullptr, {1, 0, -1, 1}, "2024年01月05日", 0},
      {"bad_month", "20241305", nullptr, {0, 0, -1, 1}, "error\"month\"", 0},
  };
  for (const DisplayCase& c : cases) {
    // SCOPED_TRACE tags any failure below with the row's id.
    SCOPED_TRACE(c.id);
    char out[kVoCellDisplaySize];
    // Only negative amounts shown with commas or yen return 1.
    int red = VoCellDisplayText(c.caption, c.formulaValue, c.form, out, sizeof(out));
    EXPECT_STREQ(out, c.shown);
    EXPECT_EQ(red, c.red);
  }
}

TEST(VoCellDisplayText, SmallBufferIsCutOnACharacterBoundary) {
  // Four bytes hold three characters plus the terminator.
  char out[4];
  VoCellDisplayForm plain = {0, 0, -1, 0};
  VoCellDisplayText(
      "a\x95\x5c"
      "b",
      nullptr, plain, out, sizeof(out));
  // The first three bytes fit whole, so they are all kept.
  EXPECT_STREQ(out, "a\x95\x5c");
  VoCellDisplayText("ab\x95\x5c", nullptr, plain, out, sizeof(out));
  // Here the two-byte pair would need bytes 2 and 3. Only byte 2 fits, so the pair is dropped
  // rather than split.
  EXPECT_STREQ(out, "ab");
}

}  // namespace

}  // namespace VoCellDisplay_test
