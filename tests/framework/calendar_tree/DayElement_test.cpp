// Day cells: the date text and the weekday name, change detection of plain and holiday cells,
// the check toggle, and what each kind of cell paints in each state (pixels of a DIB).
#include "base/VoCompat.h"
#include "calendar_tree/DayElement.h"
#include "CalendarTestSupport.h"
#include "PixelReader.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace DayElement_test {

namespace {

// One row of the date-text table: the date put on a cell, the separator handed in, and the exact
// text that both the free function and the cell's own method must produce.
struct DateTextCase {
  const char* id;
  int year, month, day;
  const char* separator;
  const char* expect;
};
// gtest calls PrintTo to show a failing parameter; printing only the id keeps the message short
// and matches the name the instantiation gives each test.
inline void PrintTo(const DateTextCase& c, std::ostream* os) { *os << c.id; }

// These cases show that month and day are padded to two digits but the year is not ("987-01-02").
// An empty separator and a null one give the same text, and a two-byte separator is copied whole
// between the parts.
const DateTextCase kDateTextCases[] = {
    {"hyphen", 2024, 3, 5, "-", "2024-03-05"},
    {"slash", 2024, 3, 5, "/", "2024/03/05"},
    {"no_separator", 2024, 3, 5, "", "20240305"},
    {"null_separator", 2024, 3, 5, nullptr, "20240305"},
    {"december_first", 2024, 12, 1, "-", "2024-12-01"},
    {"two_digit_month_and_day", 1999, 10, 31, "-", "1999-10-31"},
    {"nine_and_ten", 2001, 9, 10, ".", "2001.09.10"},
    {"double_byte_separator", 2024, 3, 5, "年", "2024年03年05"},
    {"year_without_padding", 987, 1, 2, "-", "987-01-02"},
};

class DateText : public testing::TestWithParam<DateTextCase> {};

TEST_P(DateText, WritesYearTwoDigitMonthAndDay) {
  const DateTextCase& c = GetParam();
  DayElement day;
  day.SetYear(c.year);
  day.SetMonth(c.month);
  day.SetDay(c.day);
  char out[64];
  // The buffer is filled with 'x' first, so a missing terminator would leave junk after the text
  // and fail the string comparison.
  memset(out, 'x', sizeof(out));
  // The function takes a non-const char pointer, so the literal separator is cast; the expectation
  // is that it is only read.
  SetDayElementStr(&day, out, const_cast<char*>(c.separator));
  EXPECT_STREQ(c.expect, out);
  char viaCell[64] = "";
  // The member method is checked against the same expected text, so both ways of formatting must
  // agree for every case.
  day.ConvertDayStr(viaCell, const_cast<char*>(c.separator));
  EXPECT_STREQ(c.expect, viaCell);
}

// The name generator turns each case id into the test's name, so a failure reads as
// DayElement/DateText.slash and not as a bare index.
INSTANTIATE_TEST_SUITE_P(DayElement, DateText, testing::ValuesIn(kDateTextCases),
                         [](const testing::TestParamInfo<DateTextCase>& info) { return std::string(info.param.id); });

// A null cell must be a no-op: the buffer keeps its earlier contents rather than being cleared or
// terminated.
TEST(DayElementText, NullDayLeavesTheBufferUntouched) {
  char out[64] = "unchanged";
  SetDayElementStr(nullptr, out, const_cast<char*>("-"));
  EXPECT_STREQ("unchanged", out);
}

TEST(DayElementText, OverlongSeparatorStaysInsideSixtyFourBytes) {
  DayElement day;
  day.SetYear(2024);
  day.SetMonth(3);
  day.SetDay(5);
  // 50 double-byte characters: the text cannot fit, and must be cut on a whole character.
  std::string separator;
  // The separator alone is 100 bytes and it is written twice, so "2024", two separators, "03" and
  // "05" would need 208 bytes, far past the 64-byte limit.
  for (int i = 0; i < 50; ++i) separator += "年";
  // The buffer is 80 bytes so there is room past 64 to catch a write beyond the limit: out[64]
  // must still hold the 'x' fill.
  char out[80];
  memset(out, 'x', sizeof(out));
  SetDayElementStr(&day, out, &separator[0]);
  size_t len = strlen(out);
  // At most 63 bytes of text plus the terminator, so everything fits in 64 bytes.
  EXPECT_LE(len, 63u);
  EXPECT_EQ('x', out[64]);
  // The first 6 bytes are "2024" followed by one whole two-byte separator character.
  EXPECT_EQ(0, strncmp(out, "2024年", 6));
  // "2024" then whole two-byte characters only.
  EXPECT_EQ(0u, (len - 4) % 2);
}

// A weekday number 0 to 6 maps to a one-character name, starting from Sunday at 0. Numbers outside
// that range must leave the buffer untouched.
struct YoubiCase {
  const char* id;
  int youbi;
  const char* expect;
};
inline void PrintTo(const YoubiCase& c, std::ostream* os) { *os << c.id; }

const YoubiCase kYoubiCases[] = {
    {"sunday", 0, "日"},
    {"monday", 1, "月"},
    {"tuesday", 2, "火"},
    {"wednesday", 3, "水"},
    {"thursday", 4, "木"},
    {"friday", 5, "金"},
    {"saturday", 6, "土"},
    {"seven_untouched", 7, "keep"},
    {"negative_untouched", -1, "keep"},
};

class YoubiName : public testing::TestWithParam<YoubiCase> {};

TEST_P(YoubiName, WritesTheOneCharacterName) {
  DayElement day;
  day.SetYoubi(GetParam().youbi);
  // The buffer is pre-filled with "keep" so the out-of-range cases can show that nothing was
  // written.
  char out[16] = "keep";
  day.SetYoubiStr(out);
  EXPECT_STREQ(GetParam().expect, out);
}

INSTANTIATE_TEST_SUITE_P(DayElement, YoubiName, testing::ValuesIn(kYoubiCases),
                         [](const testing::TestParamInfo<YoubiCase>& info) { return std::string(info.param.id); });

TEST(DayElementUpdate, DateChangeAgainstTheLoadedDate) {
  DayElement day;
  day.SetYear(2024);
  day.SetMonth(3);
  day.SetDay(5);
  day.isSelect(1);
  day.SetLeft(7);
  // InitSet zeroes the date and makes the loaded date match it, so IsUpdate reads 0 straight
  // afterwards.
  day.InitSet();
  EXPECT_EQ(0, day.GetYear());
  EXPECT_EQ(0, day.IsUpdate());
  // State and rectangle survive InitSet.
  EXPECT_EQ(1, day.isSelect());
  EXPECT_EQ(7, day.GetLeft());
  // Only the day now differs from the loaded date, and that is enough for IsUpdate to report a
  // change.
  day.SetDay(6);
  EXPECT_EQ(1, day.IsUpdate());
  // Moving the loaded day to the same value makes the two equal again. The change flag is worked
  // out by comparing the two, not latched.
  day.SetInitDay(6);
  EXPECT_EQ(0, day.IsUpdate());
}

TEST(DayElementUpdate, InitializeRestoresTheDefaults) {
  DayElement day;
  // A freshly built plain cell already holds these defaults; the check cell below starts with a
  // different format value.
  EXPECT_EQ(0x8025u, day.GetUFormat());
  EXPECT_EQ(1, day.GetMonthValue());
  EXPECT_EQ(1, day.isEnable());
  day.SetMonthValue(0);
  day.isEnable(0);
  day.isMouseOver(1);
  day.SetYear(2020);
  // initialize must bring back the defaults changed above: the month value, enable, mouse-over and
  // the date.
  day.initialize();
  EXPECT_EQ(1, day.GetMonthValue());
  EXPECT_EQ(1, day.isEnable());
  EXPECT_EQ(0, day.isMouseOver());
  EXPECT_EQ(0, day.GetYear());
  // A plain cell's click returns 1 here, while the check cell's result alternates.
  EXPECT_EQ(1, day.ClickElm(POINT{1, 1}));
}

TEST(DayCheckElement, ClickTogglesAndInitSetClears) {
  DayCheckElement day;
  EXPECT_EQ(0x8020u, day.GetUFormat());
  // Each click flips the checked state and returns the new value: 1, then 0, then 1.
  EXPECT_EQ(1, day.ClickElm(POINT{0, 0}));
  EXPECT_EQ(0, day.ClickElm(POINT{0, 0}));
  EXPECT_EQ(1, day.ClickElm(POINT{0, 0}));
  // InitSet clears the check even though the last click left it set.
  day.InitSet();
  EXPECT_EQ(0, day.GetChecked());
}

// One row of the holiday-edit table: the loaded flag and name, the edited flag and name, and
// whether IsUpdate must then report a change.
struct HensyuCase {
  const char* id;
  int initFlag;
  const char* initName;
  int flag;
  const char* name;
  int expect;
};
inline void PrintTo(const HensyuCase& c, std::ostream* os) { *os << c.id; }

// "both_back_to_loaded" shows that an empty loaded name equals an empty edited name.
// "name_emptied" shows that emptying a loaded name counts as a change.
const HensyuCase kHensyuCases[] = {
    {"as_loaded", 1, "元日", 1, "元日", 0}, {"flag_cleared", 1, "元日", 0, "元日", 1},
    {"flag_set", 0, "", 1, "", 1},          {"name_changed", 0, "元日", 0, "元旦", 1},
    {"name_emptied", 0, "元日", 0, "", 1},  {"both_back_to_loaded", 0, "", 0, "", 0},
};

class HensyuUpdate : public testing::TestWithParam<HensyuCase> {};

TEST_P(HensyuUpdate, ComparesFlagAndNameNotTheDate) {
  const HensyuCase& c = GetParam();
  DayCarenderHensyuElement day;
  day.isInitHoriday(c.initFlag);
  day.SetInitDayName(const_cast<char*>(c.initName));
  // This must hold for every case, including those loaded as a named holiday, before any edited
  // value is set.
  EXPECT_EQ(0, day.IsUpdate());
  day.SetYear(2030);  // the date does not count
  day.isHoriday(c.flag);
  day.SetDayName(const_cast<char*>(c.name));
  EXPECT_EQ(c.expect, day.IsUpdate());
}

INSTANTIATE_TEST_SUITE_P(DayCarenderHensyuElement, HensyuUpdate, testing::ValuesIn(kHensyuCases),
                         [](const testing::TestParamInfo<HensyuCase>& info) { return std::string(info.param.id); });

// The name is 255 single-byte characters followed by one two-byte character. The kept length of
// 255 shows the last character is dropped whole rather than split.
TEST(DayCarenderHensyuElementName, LongNameIsCutOnAWholeCharacter) {
  DayCarenderHensyuElement day;
  std::string name(255, 'a');
  name += "祝";  // would need bytes 256 and 257
  day.SetDayName(&name[0]);
  EXPECT_EQ(255u, strlen(day.GetDayName()));
  // InitSet empties the name and also clears the holiday flag.
  day.InitSet();
  EXPECT_STREQ("", day.GetDayName());
  EXPECT_EQ(0, day.isHoriday());
}

// ---- drawing ----

enum class Kind { Plain, Holiday, Named, Check };

// One row of the painting table: the kind of cell, the state flags to set on it, and the colours
// expected inside and on its closing edges.
struct PaintCase {
  const char* id;
  Kind kind;
  int enable, select, over, flag;  // flag: holiday / named / checked
  COLORREF back;                   // fill inside the cell
  COLORREF edge;                   // bottom and right edges
};
inline void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.id; }

const COLORREF kWhite = RGB(255, 255, 255);
// The cases set an order of precedence: disabled beats selected, and selected beats hover. A
// holiday or named-day fill replaces the selected or hover fill only while the cell is enabled. A
// holiday-kind cell without the flag paints like a plain hovered cell.
const PaintCase kPaintCases[] = {
    {"plain_normal", Kind::Plain, 1, 0, 0, 0, kWhite, kWhite},
    {"plain_hover", Kind::Plain, 1, 0, 1, 0, RGB(238, 238, 238), RGB(238, 238, 238)},
    {"plain_selected_beats_hover", Kind::Plain, 1, 1, 1, 0, RGB(224, 224, 224), RGB(224, 224, 224)},
    {"plain_disabled_beats_selected", Kind::Plain, 0, 1, 1, 0, RGB(244, 244, 244), RGB(224, 224, 224)},
    {"holiday", Kind::Holiday, 1, 1, 0, 1, RGB(253, 239, 242), kWhite},
    {"holiday_disabled", Kind::Holiday, 0, 0, 0, 1, RGB(244, 244, 244), RGB(224, 224, 224)},
    {"named_day", Kind::Named, 1, 0, 1, 1, RGB(255, 255, 224), kWhite},
    {"named_day_disabled", Kind::Named, 0, 0, 0, 1, RGB(244, 244, 244), RGB(224, 224, 224)},
    {"holiday_cell_without_flag_hover", Kind::Holiday, 1, 0, 1, 0, RGB(238, 238, 238), RGB(238, 238, 238)},
};

class CellPaint : public testing::TestWithParam<PaintCase> {};

TEST_P(CellPaint, FillsAndClosesTheCellInTheStateColour) {
  const PaintCase& c = GetParam();
  DayCarenderHensyuElement hensyu;
  DayElement plain;
  // Every kind except Plain draws the holiday-editing cell through the DayElement pointer; the
  // kind only decides which of its fields is set.
  DayElement* day = c.kind == Kind::Plain ? &plain : &hensyu;
  if (c.kind == Kind::Holiday) hensyu.isHoriday(c.flag);
  if (c.kind == Kind::Named && c.flag) hensyu.SetDayName(const_cast<char*>("元日"));
  day->isEnable(c.enable);
  day->isSelect(c.select);
  day->isMouseOver(c.over);
  // With day 0 no number is drawn, so each sampled pixel is either fill or edge.
  day->SetDay(0);  // no number: the whole inside is the fill
  DibDC dib(60, 40);
  // The cell is 30 wide and 20 high from (10, 5). Its last column is 39 and its last row is 24,
  // because right and bottom are exclusive.
  RECT cell = {10, 5, 40, 25};
  day->DrawElm(dib.dc(), &cell);
  PixelImage image = dib.Image();
  // (15, 10) lies inside, away from the edges. (10, 5) is the top-left corner, and it shows the
  // fill too, so no edge colour is drawn on the top or left.
  EXPECT_TRUE(SameColour(c.back, image.At(15, 10)));
  EXPECT_TRUE(SameColour(c.back, image.At(10, 5)));
  EXPECT_TRUE(SameColour(c.edge, image.At(20, 24)));  // bottom edge, bottom - 1
  EXPECT_TRUE(SameColour(c.edge, image.At(39, 10)));  // right edge, right - 1
  // Nothing outside the cell.
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), image.At(40, 10)));
  // x = 40 and y = 25 are the first pixels past the exclusive right and bottom.
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), image.At(20, 25)));
  // DrawElm keeps the rectangle it was given: left 10, width 40 − 10 = 30, height 25 − 5 = 20.
  EXPECT_EQ(10, day->GetLeft());
  EXPECT_EQ(30, day->GetWidth());
  EXPECT_EQ(20, day->GetHeight());
}

INSTANTIATE_TEST_SUITE_P(DayElement, CellPaint, testing::ValuesIn(kPaintCases),
                         [](const testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.id); });

TEST(DayElementPaint, DayNumberInTheFontColourOnlyWhenTheDayIsSet) {
  DayElement day;
  // A red font colour lets the number's pixels be counted apart from the white fill and the edges.
  day.GetFontable()->GetFontC()->SetDefCr(RGB(255, 0, 0));
  day.GetFontable()->SetFontSize(14);
  DibDC dib(60, 40);
  RECT cell = {0, 0, 60, 40};
  day.DrawElm(dib.dc(), &cell);
  // With the day still 0, not one red pixel is drawn.
  EXPECT_EQ(0, dib.Image().Count(RGB(255, 0, 0), 60));
  day.SetDay(28);
  day.DrawElm(dib.dc(), &cell);
  PixelImage image = dib.Image();
  // Once day 28 is set, more than 5 red pixels show that the number was drawn.
  EXPECT_GT(image.Count(RGB(255, 0, 0), 60), 5);
  // Centred: no text near the corners.
  RECT corner = {0, 0, 12, 12};
  // A 12-pixel box in the top-left corner of the 60 by 40 cell holds none of the text.
  EXPECT_EQ(0, image.Count(RGB(255, 0, 0), corner, 60));
}

TEST(DayCheckElementPaint, TickOnlyWhenChecked) {
  DayCheckElement day;
  // The tick colour is set to pure blue so the tick's pixels can be told apart.
  day.SetCheckCr(RGB(0, 0, 255));
  DibDC dib(40, 40);
  RECT cell = {0, 0, 40, 40};
  day.DrawElm(dib.dc(), &cell);
  // While unchecked, the cell has not one blue pixel.
  EXPECT_EQ(0, dib.Image().Count(RGB(0, 0, 255)));
  // One click checks the cell before it is redrawn.
  day.ClickElm(POINT{0, 0});
  day.DrawElm(dib.dc(), &cell);
  PixelImage image = dib.Image();
  // The tick's box starts 8 pixels left of and above the centre (20, 20): its joint is at
  // (12 + 6, 12 + 9) and nothing lies left of x = 12 + 3.
  EXPECT_TRUE(SameColour(RGB(0, 0, 255), image.At(18, 21)));
  RECT left = {0, 0, 15, 40};
  EXPECT_EQ(0, image.Count(RGB(0, 0, 255), left));
}

}  // namespace

}  // namespace DayElement_test
