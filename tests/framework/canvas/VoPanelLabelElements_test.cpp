// Label and header elements read back by pixels: the text a label shows (formatted value, "0"
// blank, the reference control's caption), where it is placed, which border pen goes to which
// edge, the state colours, the second-name text, the label button's held colour; the row
// header's letters; the form's factories on a real form (mouse list or not, scroll offsets,
// class names); right-clicks on headers sent as real messages to the drawing area; and header
// labels pinned in the fixed bands of a scrolled area.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoElementDraw.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

namespace VoPanelLabelElements_test {

namespace {
char* Text(const char* s) { return const_cast<char*>(s); }

// Background of every test bitmap: a pixel still in this colour was never painted. kFrame, kFill
// and kInk are the default pen, fill and text colours that Place gives each element, so every
// drawn part can be told apart by colour.
const COLORREF kGround = RGB(250, 250, 250);
const COLORREF kFrame = RGB(200, 0, 0);
const COLORREF kFill = RGB(0, 200, 0);
const COLORREF kInk = RGB(0, 0, 0);
// The element lies at (20, 10), 120 x 30, in a 200 x 60 bitmap; without a form its scroll
// offsets are 0, so it is drawn there.
const RECT kDrawn = {20, 10, 140, 40};
// kDrawn shrunk by one pixel on each side, so a count over it skips the frame line and sees only
// the fill and any text (118 x 28 = 3304 pixels).
const RECT kInside = {21, 11, 139, 39};

// A control whose caption a label may show instead of its own value.
class CaptionControl : public VoControl {
 public:
  // Position and size are zero because only the caption is read. Show is emptied so the control
  // never creates a window.
  explicit CaptionControl(const char* caption) : VoControl(Text(caption), 0, 0, 0, 0) {}
  void Show(HWND, int) override {}
};

// Pixels of r that are not colour.
int Ink(const PixelImage& img, const RECT& r, COLORREF colour) {
  // Area of r minus the pixels that match colour. For kInside with kFill, a box that holds only
  // fill gives 3304 - 3304 = 0, and any text raises it.
  return (r.right - r.left) * (r.bottom - r.top) - img.Count(colour, r);
}

// Counts pixels that differ, looping over a's size. b must be at least as large; here both images
// are always 200 x 60.
int Differences(const PixelImage& a, const PixelImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

// Gives any element kind the same box (kDrawn) and the same default frame, fill and text colours,
// so Drawn and Expected are compared under equal conditions.
template <typename T>
void Place(T& e) {
  e.SetLeft(kDrawn.left);
  e.SetTop(kDrawn.top);
  e.SetWidth(kDrawn.right - kDrawn.left);
  e.SetHeight(kDrawn.bottom - kDrawn.top);
  e.GetPenC()->SetDefCr(kFrame);
  e.GetBackGroundC()->SetDefCr(kFill);
  e.GetFontable()->GetFontC()->SetDefCr(kInk);
}

// What the label routine draws for text with the element's own colours and pens.
PixelImage Expected(VoPanelControlElement& e, const char* text) {
  // Draws text straight through DrawVoLabelX2 at kDrawn with the element's own colour sets and
  // edge pens. A label's Draw must match this pixel for pixel. This only holds while the element's
  // scroll offsets are 0, that is, while it has no form.
  DibDC dib(200, 60, kGround);
  RECT r = kDrawn;
  DrawVoLabelX2(dib.dc(), &r, e.GetPenC(), e.GetBackGroundC(), e.GetFontable(), Text(text), 0, 0, 1, 0, 0, 72,
                e.GetLeftBrushPen(), e.GetTopBrushPen(), e.GetRightBrushPen(), e.GetBottomBrushPen());
  return dib.Image();
}

PixelImage Drawn(VoPanelControlElement& e) {
  // A fresh bitmap per call, so each image holds only what the element's own Draw paints.
  DibDC dib(200, 60, kGround);
  e.Draw(dib.dc());
  return dib.Image();
}
}  // namespace

// ---- the text a label shows ----

struct LabelShownCase {
  const char* id;
  const char* caption;
  const char* format;
  int commas;
  const char* reference;  // caption of a reference control, or null
  // Text expected on screen. An empty string means nothing is written inside the frame.
  const char* shown;
};
// Prints only the id, so gtest names a failing case by id instead of dumping the struct's bytes.
inline void PrintTo(const LabelShownCase& c, std::ostream* os) { *os << c.id; }

class VoPanelLabelShown : public testing::TestWithParam<LabelShownCase> {};

TEST_P(VoPanelLabelShown, DrawsTheFormattedValueOrTheReferenceCaption) {
  const LabelShownCase& c = GetParam();
  VoPanelElementList list;
  // Made through the list factory, which stores c.caption as the label's value.
  VoPanelLabelElement* e = list.CreateVoPanelLabelElement(Text(c.caption), 0, 0, 0, 0);
  Place(*e);
  e->SetValueFormat(c.format);
  e->SetKanmaBl(c.commas);
  // Built even when no reference is wanted, so that a linked reference outlives the draw. Only a
  // non-null reference is linked.
  CaptionControl reference(c.reference ? c.reference : "");
  if (c.reference) e->SetSansyoControl(&reference);
  PixelImage drawn = Drawn(*e);
  // The label must draw exactly what the label routine draws for c.shown, whatever value, format
  // and commas produced it.
  EXPECT_EQ(Differences(drawn, Expected(*e, c.shown)), 0);
  // For blank cases the inside must be pure fill. Otherwise some ink must show, which proves the
  // compare above was not between two empty boxes.
  if (c.shown[0] == '\0') {
    EXPECT_EQ(Ink(drawn, kInside, kFill), 0) << "nothing written";
  } else {
    EXPECT_GT(Ink(drawn, kInside, kFill), 0);
  }
  // Formatting and reference lookup act only on the drawn text; the stored caption stays as given.
  EXPECT_STREQ(e->GetCaption(), c.caption) << "drawing leaves the value alone";
}

// Worked cases: "1234.5" with "%.2f" and commas shows "1,234.5" (the trailing zero is not shown).
// "0" and "0.0" show blank, but "0.5" does not. With a reference, "12" and its format give way to
// "ref".
INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelLabelShown,
    testing::Values(LabelShownCase{"plain_text", "abc", "", 0, nullptr, "abc"},
                    LabelShownCase{"zero_is_blank", "0", "", 0, nullptr, ""},
                    LabelShownCase{"zero_formatted_is_blank", "0.0", "%.2f", 0, nullptr, ""},
                    LabelShownCase{"number_formatted_with_commas", "1234.5", "%.2f", 1, nullptr, "1,234.5"},
                    LabelShownCase{"zero_with_decimals_is_not_zero", "0.5", "%.2f", 0, nullptr, "0.5"},
                    LabelShownCase{"reference_caption_ignores_value_and_format", "12", "%.2f", 0, "ref", "ref"}),
    [](const testing::TestParamInfo<LabelShownCase>& info) { return std::string(info.param.id); });

// ---- placement, borders and state colours ----

struct LabelPlaceCase {
  const char* id;
  // Passed to the font's SetFormat. The case id names the placement it should produce.
  unsigned format;
  RECT inked;  // must hold text
  RECT blank;  // must hold none
};
inline void PrintTo(const LabelPlaceCase& c, std::ostream* os) { *os << c.id; }

class VoPanelLabelPlacement : public testing::TestWithParam<LabelPlaceCase> {};

// "abc" is short enough to fit in either third of the box, so the inked and blank rectangles
// cannot both hold text by accident.
TEST_P(VoPanelLabelPlacement, TextFollowsTheFormat) {
  const LabelPlaceCase& c = GetParam();
  VoPanelLabelElement e;
  Place(e);
  e.SetCaption(Text("abc"));
  e.GetFontable()->SetFormat(c.format);
  PixelImage img = Drawn(e);
  EXPECT_GT(Ink(img, c.inked, kFill), 0);
  EXPECT_EQ(Ink(img, c.blank, kFill), 0);
}

// Rectangles are bitmap coordinates inside kInside. Right-aligned text must lie in x 100..139 with
// none in 21..80. top_left text must lie in rows 11..24 with nothing in rows 30..39.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelLabelPlacement,
                         testing::Values(LabelPlaceCase{"right_aligned", 0x8026, {100, 11, 139, 39}, {21, 11, 80, 39}},
                                         LabelPlaceCase{"left_aligned", 0x8024, {21, 11, 60, 39}, {80, 11, 139, 39}},
                                         LabelPlaceCase{"centred", 0x8025, {60, 11, 100, 39}, {21, 11, 45, 39}},
                                         LabelPlaceCase{"top_left", 0x8020, {21, 11, 60, 24}, {21, 30, 139, 39}}),
                         [](const testing::TestParamInfo<LabelPlaceCase>& info) { return std::string(info.param.id); });

// The element reads its offsets through the pointers at draw time, so the locals must stay alive
// until Drawn returns.
TEST(VoPanelLabelDraw, ScrollOffsetsMoveTheLabel) {
  VoPanelLabelElement e;
  Place(e);
  // The offsets are subtracted from the box: (20, 10)-(140, 40) moves to (9, 4)-(129, 34). The
  // checks below sample the new left and top edges, a pixel just inside, and pixels past the new
  // right and bottom edges.
  int drawLeft = 11, drawTop = 6;
  e.SetDrawLeft(&drawLeft);
  e.SetDrawTop(&drawTop);
  PixelImage img = Drawn(e);
  EXPECT_TRUE(SameColour(kFrame, img.At(9, 20)));
  EXPECT_TRUE(SameColour(kFrame, img.At(60, 4)));
  EXPECT_TRUE(SameColour(kFill, img.At(11, 6)));
  EXPECT_TRUE(SameColour(kGround, img.At(130, 20)));
  EXPECT_TRUE(SameColour(kGround, img.At(60, 35)));
}

struct LabelBorderCase {
  const char* id;
  // A pointer to one of the four edge-pen getters; the test calls it on its own element.
  BrushPen* (VoPanelControlElement::*pen)();
  POINT on;   // on the drawn line
  POINT off;  // where another edge's line would lie
};
inline void PrintTo(const LabelBorderCase& c, std::ostream* os) { *os << c.id; }

class VoPanelLabelBorders : public testing::TestWithParam<LabelBorderCase> {};

TEST_P(VoPanelLabelBorders, EachPenDrawsItsOwnEdge) {
  const LabelBorderCase& c = GetParam();
  const COLORREF kLine = RGB(0, 0, 200);
  VoPanelLabelElement e;
  Place(e);
  BrushPen* pen = (e.*c.pen)();
  // Width 1, solid style and the paint flag make this pen draw one visible line in a colour used
  // nowhere else.
  pen->SetPenCr(kLine);
  pen->SetPenWidth(1);
  pen->SetPenStyle(PS_SOLID);
  pen->SetPaintBl(1);
  PixelImage img = Drawn(e);
  EXPECT_TRUE(SameColour(kLine, img.At(c.on.x, c.on.y)));
  // The off point lies where the opposite edge's line would be, so a pen drawn on the wrong edge
  // fails here.
  EXPECT_FALSE(SameColour(kLine, img.At(c.off.x, c.off.y)));
}

// The left and top lines fall on the box's first column and row (20 and 10). The right and bottom
// lines fall on 140 and 40, one past the box's last pixels 139 and 39.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelLabelBorders,
    testing::Values(
        LabelBorderCase{"left", &VoPanelControlElement::GetLeftBrushPen, {20, 25}, {140, 25}},
        LabelBorderCase{"top", &VoPanelControlElement::GetTopBrushPen, {80, 10}, {80, 40}},
        LabelBorderCase{"right_lies_past_the_box", &VoPanelControlElement::GetRightBrushPen, {140, 25}, {20, 25}},
        LabelBorderCase{"bottom_lies_below_the_box", &VoPanelControlElement::GetBottomBrushPen, {80, 40}, {80, 10}}),
    [](const testing::TestParamInfo<LabelBorderCase>& info) { return std::string(info.param.id); });

struct LabelStateCase {
  const char* id;
  // Flags given to isSelection, isMouseOver and isEnable before drawing.
  int selection, over, enabled;
  COLORREF frame, fill;
};
inline void PrintTo(const LabelStateCase& c, std::ostream* os) { *os << c.id; }

class VoPanelLabelStates : public testing::TestWithParam<LabelStateCase> {};

// The header kinds draw as the label does, so each state is checked on every kind that shares it.
TEST_P(VoPanelLabelStates, FrameAndFillOfTheState) {
  const LabelStateCase& c = GetParam();
  VoPanelLabelElement label;
  VoPanelMouseMoveLabelElement hover;
  VoPanelColumnHeaderLabelElement column;
  VoPanelRowHeaderSecondNameLabelElement row;
  // The four kinds must pick the state colour the same way, so one case checks all of them.
  VoPanelControlElement* kinds[] = {&label, &hover, &column, &row};
  for (VoPanelControlElement* e : kinds) {
    Place(*e);
    // Each state has its own colour, distinct from the defaults, so the sampled pixel shows which
    // state won.
    e->GetPenC()->SetOverCr(RGB(201, 1, 0));
    e->GetPenC()->SetSelectionCr(RGB(202, 2, 0));
    e->GetPenC()->SetEnableCr(RGB(203, 3, 0));
    e->GetBackGroundC()->SetOverCr(RGB(1, 201, 0));
    e->GetBackGroundC()->SetSelectionCr(RGB(2, 202, 0));
    e->GetBackGroundC()->SetEnableCr(RGB(3, 203, 0));
    e->isSelection(c.selection);
    e->isMouseOver(c.over);
    e->isEnable(c.enabled);
    PixelImage img = Drawn(*e);
    // (20, 25) lies on the left frame line and (23, 13) inside the fill. typeid names the failing
    // kind.
    EXPECT_TRUE(SameColour(c.frame, img.At(20, 25))) << e->GetMyClassName() << " " << typeid(*e).name();
    EXPECT_TRUE(SameColour(c.fill, img.At(23, 13))) << typeid(*e).name();
  }
}

// The cases fix the priority: disabled beats mouse-over (over is 1 in "disabled"), and selection
// beats disabled.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelLabelStates,
                         testing::Values(LabelStateCase{"normal", 0, 0, 1, kFrame, kFill},
                                         LabelStateCase{"mouse_over", 0, 1, 1, RGB(201, 1, 0), RGB(1, 201, 0)},
                                         LabelStateCase{"selected", 1, 0, 1, RGB(202, 2, 0), RGB(2, 202, 0)},
                                         LabelStateCase{"disabled", 0, 1, 0, RGB(203, 3, 0), RGB(3, 203, 0)},
                                         LabelStateCase{"selection_shows_even_when_disabled", 1, 1, 0, RGB(202, 2, 0),
                                                        RGB(2, 202, 0)}),
                         [](const testing::TestParamInfo<LabelStateCase>& info) { return std::string(info.param.id); });

// Hidden label kinds must leave all 200 * 60 pixels at the background. The label button still
// paints its fill when hidden.
TEST(VoPanelLabelDraw, HiddenLabelsDrawNothingButTheLabelButtonDoes) {
  VoPanelLabelElement label;
  VoPanelRowHeaderSecondNameLabelElement row;
  VoPanelLabelButtonElement button;
  VoPanelControlElement* hiddenKinds[] = {&label, &row};
  for (VoPanelControlElement* e : hiddenKinds) {
    Place(*e);
    e->SetCaption(Text("abc"));
    e->isHidden(1);
    PixelImage img = Drawn(*e);
    EXPECT_EQ(img.Count(kGround), 200 * 60) << typeid(*e).name();
  }
  Place(button);
  button.isHidden(1);
  PixelImage img = Drawn(button);
  EXPECT_TRUE(SameColour(kFill, img.At(23, 13)));
}

// ---- the row header with a second name ----

TEST(VoPanelRowHeaderSecondName, ShowsSecondNameThenCaptionUntilANewCaption) {
  VoPanelElementList list;
  // The factory stores "10" as the caption; no second name is set yet.
  VoPanelRowHeaderSecondNameLabelElement* e = list.CreateVoPanelRowHeaderSecondNameLabelElement(Text("10"), 0, 0, 0, 0);
  Place(*e);
  EXPECT_STREQ(e->GetSecondName(), "");
  EXPECT_EQ(Differences(Drawn(*e), Expected(*e, "10")), 0);

  e->SetSecondName(Text("Total"));
  EXPECT_STREQ(e->GetSecondName(), "Total");
  // With a second name the drawn text is "second (caption)".
  EXPECT_EQ(Differences(Drawn(*e), Expected(*e, "Total (10)")), 0);
  // The composed text is not formatted like a label's value.
  e->SetValueFormat("%.2f");
  EXPECT_EQ(Differences(Drawn(*e), Expected(*e, "Total (10)")), 0);

  // A new caption drops the second name, so the plain caption shows again.
  e->SetCaption(Text("11"));
  EXPECT_STREQ(e->GetSecondName(), "");
  EXPECT_EQ(Differences(Drawn(*e), Expected(*e, "11")), 0);

  e->SetSecondName(Text("Sum"));
  // initialize empties both the second name and the caption.
  e->initialize();
  EXPECT_STREQ(e->GetSecondName(), "");
  EXPECT_STREQ(e->GetCaption(), "");
}

TEST(VoPanelRowHeaderSecondName, ACopyHandedOutStaysUntilTheNextCall) {
  VoPanelRowHeaderSecondNameLabelElement e;
  e.SetSecondName(Text("Total"));
  // The pointer must keep reading "Total" after the next SetSecondName, so the getter hands out a
  // copy, not the field itself.
  char* first = e.GetSecondName();
  e.SetSecondName(Text("Other"));
  EXPECT_STREQ(first, "Total") << "the copy does not follow the field";
  EXPECT_STREQ(e.GetSecondName(), "Other");
  // A second name of nothing but a long text is cut to the buffer, not written past it.
  std::string longName(400, 'x');
  e.SetSecondName(&longName[0]);
  Place(e);
  // The 400-character name still draws some ink; only the inside of the box is checked.
  PixelImage img = Drawn(e);
  EXPECT_GT(Ink(img, kInside, kFill), 0);
}

// ---- the row header's letters and the headers' reset ----

struct LabelHeadNumCase {
  const char* id;
  const char* name;
  // The value GetHeadNum must return for that name.
  int headNum;
};
inline void PrintTo(const LabelHeadNumCase& c, std::ostream* os) { *os << c.id; }

class VoPanelRowHeaderHeadNum : public testing::TestWithParam<LabelHeadNumCase> {};

// Column letters count from A = 1: "B" is 2 and "AB" is 1 * 26 + 2 = 28. Lower case counts the
// same. Three letters, digits and empty give 0.
TEST_P(VoPanelRowHeaderHeadNum, ReadsTheNameAsColumnLetters) {
  const LabelHeadNumCase& c = GetParam();
  VoPanelElementList list;
  VoPanelRowHeaderLabelElement* row = list.CreateVoPanelRowHeaderLabelElement(Text(c.name), 0, 0, 0, 0);
  VoPanelRowHeaderSecondNameLabelElement* named =
      list.CreateVoPanelRowHeaderSecondNameLabelElement(Text(c.name), 0, 0, 0, 0);
  EXPECT_EQ(row->GetHeadNum(), c.headNum);
  EXPECT_EQ(named->GetHeadNum(), c.headNum);
  EXPECT_STREQ(row->GetCaption(), c.name);
  // A caption set by the factory does not mark the element as updated.
  EXPECT_EQ(row->IsUpdate(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelRowHeaderHeadNum,
    testing::Values(LabelHeadNumCase{"one_letter", "B", 2}, LabelHeadNumCase{"two_letters", "AB", 28},
                    LabelHeadNumCase{"lower_case", "ab", 28}, LabelHeadNumCase{"three_letters", "ABC", 0},
                    LabelHeadNumCase{"digits", "12", 0}, LabelHeadNumCase{"empty", "", 0}),
    [](const testing::TestParamInfo<LabelHeadNumCase>& info) { return std::string(info.param.id); });

TEST(VoPanelRowHeaderHeadNum, FollowsEveryCaptionAndIsClearedByInitialize) {
  VoPanelRowHeaderLabelElement row;
  // SetCaption and SetInitCaption both recompute the number: "C" gives 3 and "Z" gives 26.
  row.SetCaption(Text("C"));
  EXPECT_EQ(row.GetHeadNum(), 3);
  row.SetInitCaption(Text("Z"));
  EXPECT_EQ(row.GetHeadNum(), 26);
  EXPECT_EQ(row.IsUpdate(), 0);
  // The row is put in its own top-base list so initialize has an entry to clear.
  row.GetTopBaseList()->AddVoPanelControlWrapElement(&row);
  // initialize zeroes the head number and empties the list but keeps the initial caption.
  row.initialize();
  EXPECT_EQ(row.GetHeadNum(), 0);
  EXPECT_EQ(row.GetTopBaseList()->GetCount(), 0);
  EXPECT_STREQ(row.GetInitCaption(), "Z") << "the initial value is kept";
}

// Links, index and right-menu id are reset, while the colours and the class name set by Show
// survive.
TEST(VoPanelHeaderLabel, InitializeForgetsTheLinksButKeepsTheLook) {
  VoPanelLabelElement cell1, cell2;
  VoPanelHeaderLabelElement header;
  header.GetBackGroundC()->SetDefCr(RGB(1, 2, 3));
  // Show with no window still records the class name checked below.
  header.Show(nullptr, 5);
  header.SetLinkedElm(&cell1);
  header.SetIndexId(4);
  header.SetRMenu(259);
  header.GetLinkedList()->AddVoPanelControlWrapElement(&cell1);
  header.GetLinkedList()->AddVoPanelControlWrapElement(&cell2);
  header.initialize();
  EXPECT_EQ(header.GetLinkedElm(), nullptr);
  EXPECT_EQ(header.GetIndexId(), 0);
  EXPECT_EQ(header.GetRMenu(), 0);
  EXPECT_EQ(header.GetLinkedList()->GetCount(), 0);
  EXPECT_EQ(header.GetLinkedList()->GetFirstElement(), nullptr);
  EXPECT_EQ(header.GetBackGroundC()->GetDefCr(), RGB(1, 2, 3));
  EXPECT_STREQ(header.GetMyClassName(), "VoPanelHeaderLabelElement");
  // The cells the list named are untouched and can still be used.
  cell1.SetCaption(Text("still here"));
  EXPECT_STREQ(cell1.GetCaption(), "still here");
}

// SelectedClear leaves a label-kind caption as it was, for the three label kinds listed.
TEST(VoPanelLabelDelete, LabelsKeepTheirValueOnDelete) {
  VoPanelLabelElement label;
  VoPanelColumnHeaderLabelElement column;
  VoPanelRowHeaderLabelElement row;
  VoPanelLabelButtonElement button;
  VoPanelControlElement* keep[] = {&label, &column, &row};
  for (VoPanelControlElement* e : keep) {
    e->SetCaption(Text("AB"));
    e->SelectedClear();
    EXPECT_STREQ(e->GetCaption(), "AB") << typeid(*e).name();
  }
  // The label button is not a label: Delete empties it like any element.
  button.SetCaption(Text("go"));
  button.SelectedClear();
  EXPECT_STREQ(button.GetCaption(), "");
}

// ---- the label button's look ----

struct LabelButtonLookCase {
  const char* id;
  // held presses the button with OnLButtonDown before drawing. text is the only font colour that
  // may appear inside.
  int held, over, enabled;
  COLORREF text;
};
inline void PrintTo(const LabelButtonLookCase& c, std::ostream* os) { *os << c.id; }

class VoPanelLabelButtonLook : public testing::TestWithParam<LabelButtonLookCase> {};

TEST_P(VoPanelLabelButtonLook, TextTakesTheStateColour) {
  const LabelButtonLookCase& c = GetParam();
  // Four distinct font colours, one per state: default, select, over and enable.
  const COLORREF kAll[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(128, 0, 128)};
  VoPanelLabelButtonElement e;
  Place(e);
  // Wide glyphs so the text leaves plenty of pixels in its colour.
  e.SetCaption(Text("WWWW"));
  Colorable* font = e.GetFontable()->GetFontC();
  font->SetDefCr(kAll[0]);
  font->SetSelectCr(kAll[1]);
  font->SetOverCr(kAll[2]);
  font->SetEnableCr(kAll[3]);
  // The pen's over colour is set, yet the frame must stay kFrame below, so mouse-over recolours
  // only the text.
  e.GetPenC()->SetOverCr(RGB(9, 9, 9));
  e.isEnable(c.enabled);
  // The press comes before isMouseOver, so a held button is also under the mouse, as it would be
  // after a real click.
  if (c.held) e.OnLButtonDown(nullptr, 0, 0);
  e.isMouseOver(c.over);
  PixelImage img = Drawn(e);
  // Exactly one of the four colours may show inside the box: the one the state selects.
  for (COLORREF colour : kAll) {
    if (colour == c.text) {
      EXPECT_GT(img.Count(colour, kInside), 0) << ColourText(colour);
    } else {
      EXPECT_EQ(img.Count(colour, kInside), 0) << ColourText(colour);
    }
  }
  // Frame and fill keep their normal colours in every state.
  EXPECT_TRUE(SameColour(kFrame, img.At(20, 25)));
  EXPECT_TRUE(SameColour(kFill, img.At(23, 13)));
}

// Held shows the select colour and hover shows the over colour. A disabled button pressed and
// hovered shows the enable colour, so it does not take the press.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelLabelButtonLook,
                         testing::Values(LabelButtonLookCase{"normal", 0, 0, 1, RGB(0, 0, 0)},
                                         LabelButtonLookCase{"held", 1, 1, 1, RGB(255, 0, 0)},
                                         LabelButtonLookCase{"over", 0, 1, 1, RGB(0, 0, 255)},
                                         LabelButtonLookCase{"disabled_cannot_be_held", 1, 1, 0, RGB(128, 0, 128)}),
                         [](const testing::TestParamInfo<LabelButtonLookCase>& info) {
                           return std::string(info.param.id);
                         });

// The reference caption "1234.5" is drawn exactly as a plain "1234.5" would be: the format, the
// commas and the button's own "other" are all ignored.
TEST(VoPanelLabelButtonLook, ShowsTheReferenceCaptionUnformatted) {
  VoPanelLabelButtonElement withReference, plain;
  Place(withReference);
  Place(plain);
  CaptionControl reference("1234.5");
  withReference.SetCaption(Text("other"));
  withReference.SetSansyoControl(&reference);
  withReference.SetValueFormat("%.2f");
  withReference.SetKanmaBl(1);
  plain.SetCaption(Text("1234.5"));
  PixelImage a = Drawn(withReference);
  EXPECT_EQ(Differences(a, Drawn(plain)), 0);
  EXPECT_GT(Ink(a, kInside, kFill), 0);
}

// ---- class names ----

TEST(VoPanelLabelKinds, ShowWritesTheKindsNameOnlyThen) {
  struct Kind {
    VoPanelControlElement* e;
    const char* name;
  };
  VoPanelLabelElement label;
  VoPanelMouseMoveLabelElement hover;
  VoPanelLabelButtonElement button;
  VoPanelHeaderLabelElement header;
  VoPanelColumnHeaderLabelElement column;
  VoPanelRowHeaderLabelElement row;
  VoPanelRowHeaderSecondNameLabelElement named;
  Kind kinds[] = {{&label, "VoPanelLabelElement"},
                  {&hover, "VoPanelMouseMoveLabelElement"},
                  {&button, "VoPanelLabelButtonElement"},
                  {&header, "VoPanelHeaderLabelElement"},
                  {&column, "VoPanelColumnHeaderLabelElement"},
                  {&row, "VoPanelRowHeaderLabelElement"},
                  {&named, "VoPanelRowHeaderSecondNameLabelElement"}};
  // Before Show the class name is empty. Show sets the name and keeps the window and the id, and
  // id 42 reads back as the HMENU.
  for (Kind& k : kinds) {
    EXPECT_STREQ(k.e->GetMyClassName(), "") << k.name;
    k.e->Show((HWND)0x1234, 42);
    EXPECT_STREQ(k.e->GetMyClassName(), k.name);
    EXPECT_EQ(k.e->GetHWND(), (HWND)0x1234);
    EXPECT_EQ(k.e->GetHMenu(), (HMENU)42);
  }
}

// ---- the form's factories on a real form ----

namespace {
using LabelForm = canvas_rig::CommandForm<>;
}  // namespace

using LabelFactory = VoPanelControlElement* (*)(VoCanpusPanelX&, char*);

struct LabelFactoryCase {
  // make builds one element on the form with the given name. mouse says whether the kind joins the
  // area's mouse-check list, and className is the name Show must set.
  const char* id;
  LabelFactory make;
  bool mouse;
  const char* className;
};
inline void PrintTo(const LabelFactoryCase& c, std::ostream* os) { *os << c.id; }

class VoPanelLabelFactories : public testing::TestWithParam<LabelFactoryCase> {};

TEST_P(VoPanelLabelFactories, RegisterForTheMouseOnlyWhereTheKindTakesIt) {
  const LabelFactoryCase& c = GetParam();
  RecordingWindow parent(40, 40, 400, 300);
  LabelForm form;
  // Two elements, so both the list order and the second mouse index can be checked.
  VoPanelControlElement* e = c.make(form, Text("AB"));
  VoPanelControlElement* second = c.make(form, Text("C"));
  form.Show(parent.hwnd(), 7);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 2);
  EXPECT_EQ(form.GetPanelElmList()->GetFirstElement(), e) << "creation order";
  // The index is 1-based in creation order, with 0 meaning absent: mouse kinds give 1 and 2, the
  // others give 0 for both.
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(e), c.mouse ? 1 : 0);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(second), c.mouse ? 2 : 0);
  // The image mouse list never receives these kinds.
  EXPECT_EQ(area->GetGazouMouseCheckList()->GetCount(), 0);
  // Geometry, caption and initial caption come straight from the factory arguments (10, 20, 60,
  // 24, "AB").
  EXPECT_EQ(e->GetLeft(), 10);
  EXPECT_EQ(e->GetTop(), 20);
  EXPECT_EQ(e->GetWidth(), 60);
  EXPECT_EQ(e->GetHeight(), 24);
  EXPECT_STREQ(e->GetCaption(), "AB");
  EXPECT_STREQ(e->GetInitCaption(), "AB");
  EXPECT_EQ(e->IsUpdate(), 0);
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(form, e, area->GetHWND(), c.className);
  // The form window is destroyed while the parent window still exists.
  DestroyWindow(form.GetHWND());
}

// Plain labels and header labels stay out of the mouse list; every other kind joins it.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelLabelFactories,
    testing::Values(LabelFactoryCase{"label",
                                     [](VoCanpusPanelX& f, char* n) -> VoPanelControlElement* {
                                       return f.CreateVoPanelLabelElement(n, 10, 20, 60, 24);
                                     },
                                     false, "VoPanelLabelElement"},
                    LabelFactoryCase{"header_label",
                                     [](VoCanpusPanelX& f, char* n) -> VoPanelControlElement* {
                                       return f.CreateVoPanelHeaderLabelElement(n, 10, 20, 60, 24);
                                     },
                                     false, "VoPanelHeaderLabelElement"},
                    LabelFactoryCase{"column_header",
                                     [](VoCanpusPanelX& f, char* n) -> VoPanelControlElement* {
                                       return f.CreateVoPanelColumnHeaderLabelElement(n, 10, 20, 60, 24);
                                     },
                                     true, "VoPanelColumnHeaderLabelElement"},
                    LabelFactoryCase{"row_header",
                                     [](VoCanpusPanelX& f, char* n) -> VoPanelControlElement* {
                                       return f.CreateVoPanelRowHeaderLabelElement(n, 10, 20, 60, 24);
                                     },
                                     true, "VoPanelRowHeaderLabelElement"},
                    LabelFactoryCase{"row_header_second_name",
                                     [](VoCanpusPanelX& f, char* n) -> VoPanelControlElement* {
                                       return f.CreateVoPanelRowHeaderSecondNameLabelElement(n, 10, 20, 60, 24);
                                     },
                                     true, "VoPanelRowHeaderSecondNameLabelElement"},
                    LabelFactoryCase{"label_button",
                                     [](VoCanpusPanelX& f, char* n) -> VoPanelControlElement* {
                                       return f.CreateVoPanelLabelButtonElement(n, 10, 20, 60, 24);
                                     },
                                     true, "VoPanelLabelButtonElement"},
                    LabelFactoryCase{"mouse_move_label",
                                     [](VoCanpusPanelX& f, char* n) -> VoPanelControlElement* {
                                       return f.CreateVoPanelMouseMoveLabelElement(n, 10, 20, 60, 24);
                                     },
                                     true, "VoPanelMouseMoveLabelElement"}),
    [](const testing::TestParamInfo<LabelFactoryCase>& info) { return std::string(info.param.id); });

TEST(VoPanelLabelFactories, RowHeaderFactoryReadsTheLettersOfTheName) {
  LabelForm form;
  // The factories compute the head number from the name without the form being shown: "AB" gives
  // 28 and "B" gives 2.
  EXPECT_EQ(form.CreateVoPanelRowHeaderLabelElement(Text("AB"), 0, 0, 10, 10)->GetHeadNum(), 28);
  EXPECT_EQ(form.CreateVoPanelRowHeaderSecondNameLabelElement(Text("B"), 0, 0, 10, 10)->GetHeadNum(), 2);
}

// ---- right-clicks on headers, sent to the drawing area ----

struct LabelRightClickCase {
  const char* id;
  bool column;
  int enabled;
};
inline void PrintTo(const LabelRightClickCase& c, std::ostream* os) { *os << c.id; }

class VoPanelHeaderRightClick : public testing::TestWithParam<LabelRightClickCase> {};

TEST_P(VoPanelHeaderRightClick, ReportsTheHeaderToTheForm) {
  const LabelRightClickCase& c = GetParam();
  RecordingWindow parent(40, 40, 400, 300);
  LabelForm form;
  // A column header at the top or a row header at the left, both covering area point (20, 10).
  VoPanelHeaderLabelElement* header =
      c.column ? (VoPanelHeaderLabelElement*)form.CreateVoPanelColumnHeaderLabelElement(Text("A"), 10, 0, 60, 20)
               : (VoPanelHeaderLabelElement*)form.CreateVoPanelRowHeaderLabelElement(Text("1"), 0, 20, 10, 20);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  header->Show(area, 31);
  header->isEnable(c.enabled);
  // Marks the header as the element under the mouse before the messages arrive.
  form.GetCanpusPanelArea()->SetMouseOnElement(header);
  // SendMessageA runs the area's handler at once, so the form's record is complete when the checks
  // run.
  SendMessageA(area, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 10));
  SendMessageA(area, WM_RBUTTONUP, 0, MAKELPARAM(20, 10));
  // Each right click is reported once with command 32924 and the header, whether the header is
  // enabled or not.
  EXPECT_EQ(form.Count(32924, header), 1);
  EXPECT_EQ(form.Count(31, header), 0) << "the command id is not the right click's";
  DestroyWindow(form.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelHeaderRightClick,
    testing::Values(LabelRightClickCase{"column", true, 1}, LabelRightClickCase{"column_disabled", true, 0},
                    LabelRightClickCase{"row", false, 1}, LabelRightClickCase{"row_disabled", false, 0}),
    [](const testing::TestParamInfo<LabelRightClickCase>& info) { return std::string(info.param.id); });

// Only a button-up is sent to each. Neither a plain header nor a label may add any command.
TEST(VoPanelHeaderRightClick, PlainHeaderAndLabelsReportNothing) {
  RecordingWindow parent(40, 40, 400, 300);
  LabelForm form;
  VoPanelHeaderLabelElement* header = form.CreateVoPanelHeaderLabelElement(Text("A"), 10, 0, 60, 20);
  VoPanelLabelElement* label = form.CreateVoPanelLabelElement(Text("x"), 10, 30, 60, 20);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  for (VoPanelControlElement* e : {(VoPanelControlElement*)header, (VoPanelControlElement*)label}) {
    e->Show(area, 31);
    form.GetCanpusPanelArea()->SetMouseOnElement(e);
    SendMessageA(area, WM_RBUTTONUP, 0, MAKELPARAM(20, 10));
  }
  // Clears the area's mouse element before the form window is destroyed.
  form.GetCanpusPanelArea()->SetMouseOnElement(nullptr);
  EXPECT_TRUE(form.commands.empty());
  DestroyWindow(form.GetHWND());
}

// ---- headers in the fixed bands of a scrolled table form ----

TEST(VoPanelHeaderBands, HeadersStayInTheirBandsWithTheirColours) {
  const COLORREF kColumnFill = RGB(238, 238, 238), kColumnFrame = RGB(211, 211, 211);
  const COLORREF kRowFill = RGB(220, 230, 240), kSelected = RGB(255, 240, 200), kCell = RGB(0, 0, 255);
  RecordingWindow parent(40, 40, 300, 250);
  LabelForm form;
  // The view is larger than the window, so the drawing offsets can move the content.
  form.SetViewWidth(1000);
  form.SetViewHeight(1000);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  // The top 20 rows and left 30 columns become the fixed bands for the headers.
  area->SetFixTop(20);
  area->SetFixLeft(30);
  VoPanelColumnHeaderLabelElement* colA = form.CreateVoPanelColumnHeaderLabelElement(Text("A"), 30, 0, 60, 20);
  VoPanelColumnHeaderLabelElement* colB = form.CreateVoPanelColumnHeaderLabelElement(Text("B"), 90, 0, 60, 20);
  VoPanelRowHeaderLabelElement* row1 = form.CreateVoPanelRowHeaderLabelElement(Text("1"), 0, 20, 30, 20);
  // Frame and fill both in kCell, so any visible part of the cell reads as kCell.
  VoPanelLabelElement* cell = form.CreateVoPanelLabelElement(Text(""), 30, 20, 200, 200);
  cell->GetBackGroundC()->SetDefCr(kCell);
  cell->GetPenC()->SetDefCr(kCell);
  for (VoPanelHeaderLabelElement* h : {(VoPanelHeaderLabelElement*)colA, (VoPanelHeaderLabelElement*)colB}) {
    h->GetBackGroundC()->SetDefCr(kColumnFill);
    h->GetPenC()->SetDefCr(kColumnFrame);
    h->GetBackGroundC()->SetSelectionCr(kSelected);
    // Column headers go in the top band and the row header in the left band.
    area->AddFixRowControl(h);
  }
  row1->GetBackGroundC()->SetDefCr(kRowFill);
  row1->GetPenC()->SetDefCr(kRowFill);
  area->AddFixColumnControl(row1);
  colA->GetLinkedList()->AddVoPanelControlWrapElement(cell);
  form.Show(parent.hwnd(), 7);
  // Sizes the drawing area to the form before drawing.
  SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  colB->isSelection(1);
  // Scrolled down and right: the cells move under the bands, the headers keep their places
  // along the pinned direction.
  form.SetDrawTop(11);
  form.SetDrawLeft(1);
  area->Draw();
  PixelImage img = ReadBitmap(area->GetMemHBIT());
  // (35, 0) is on the header's frame and (35, 3) in its fill. At (35, 15) the cell, scrolled up to
  // area y 9, lies under the band.
  EXPECT_TRUE(SameColour(kColumnFrame, img.At(35, 0)));
  EXPECT_TRUE(SameColour(kColumnFill, img.At(35, 3)));
  EXPECT_TRUE(SameColour(kColumnFill, img.At(35, 15))) << "the band covers the scrolled cell";
  EXPECT_TRUE(SameColour(kSelected, img.At(95, 3))) << "a selected header shows the selection fill";
  EXPECT_TRUE(SameColour(kCell, img.At(40, 25)));
  // The row header follows the vertical scroll (content y 20 at offset 11 is area y 9, under
  // the band) and is pinned horizontally.
  EXPECT_TRUE(SameColour(kRowFill, img.At(10, 25)));
  // The row header spans area y 9..28, so y 35 lies past it.
  EXPECT_FALSE(SameColour(kRowFill, img.At(10, 35)));
  DestroyWindow(form.GetHWND());
}

}  // namespace VoPanelLabelElements_test
