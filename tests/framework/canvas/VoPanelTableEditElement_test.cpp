// Table cells drawn and driven on real windows: the four borders by pixels (style, width,
// colour, the one-pixel shift of thick borders and its inheritance, the neighbour's edge), the
// display forms as drawn, the check cell's box and its "1" value, and the form's factories
// that number cells through the form's cell counter.
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoPanelTableSansyoEditElement.h"
#include "input/VoRichEditPanel.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoCommands.h"

namespace VoPanelTableEditElement_test {

namespace {
// Casts away const so string literals can be handed to the setters and factories, which take
// char*.
char* Text(const char* s) { return const_cast<char*>(s); }

// The DIBs and the cell fill are both white, so in the border tests any red or blue pixel can only
// come from a border.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

using Form = canvas_rig::CommandForm<>;

// A white cell at (20, 20), 40 x 20: its frame and fill are white, the left border lies at
// x 19, the top at y 19, the right at x 60 and the bottom at y 40.
void PlaceCell(VoPanelTableEditElement* cell) {
  // The cell's content covers x 20 to 59 and y 20 to 39, so each border sits one pixel outside it.
  cell->SetLeft(20);
  cell->SetTop(20);
  cell->SetWidth(40);
  cell->SetHeight(20);
  cell->GetBackGroundC()->SetDefCr(kWhite);
}

struct Side {
  int on, style, width;
  COLORREF colour;
};
// A side with its flag at 0; the off_sides_draw_nothing case shows that even a width of 3 draws
// nothing while the flag is 0.
const Side kOff = {0, 0, 1, 0};

struct Pixel {
  int x, y;
  COLORREF colour;
};

// Probes just inside and just outside the expected line check both where a border lies and how
// wide it is.
struct BorderCase {
  const char* id;
  Side left, top, right, bottom;
  std::vector<Pixel> pixels;
};

TEST(VoPanelTableEditElementBorders, EachSideIsDrawnWithItsStyleWidthAndColour) {
  // In left_thick_moves_out, width 3 fills x 17 to 19, and the white probes at 16 and 20 pin the
  // width at exactly three.
  const BorderCase cases[] = {
      {"left_thin", {1, 0, 1, kRed}, kOff, kOff, kOff, {{19, 30, kRed}, {18, 30, kWhite}, {20, 30, kWhite}}},
      {"top_thin", kOff, {1, 0, 1, kRed}, kOff, kOff, {{30, 19, kRed}, {30, 18, kWhite}, {30, 20, kWhite}}},
      {"right_thin", kOff, kOff, {1, 0, 1, kRed}, kOff, {{60, 30, kRed}, {59, 30, kWhite}, {61, 30, kWhite}}},
      {"bottom_thin_blue", kOff, kOff, kOff, {1, 0, 1, kBlue}, {{30, 40, kBlue}, {30, 39, kWhite}, {30, 41, kWhite}}},
      // Three pixels wide, centred one pixel further out: x 17 to 19.
      {"left_thick_moves_out",
       {1, 0, 3, kRed},
       kOff,
       kOff,
       kOff,
       {{17, 30, kRed}, {19, 30, kRed}, {16, 30, kWhite}, {20, 30, kWhite}}},
      // A thin border drawn after a thick one inherits its shift: the right border at x 59.
      {"thin_after_thick_follows", {1, 0, 3, kRed}, kOff, {1, 0, 1, kBlue}, kOff, {{59, 30, kBlue}, {60, 30, kWhite}}},
      {"thin_alone_keeps_its_place", kOff, kOff, {1, 0, 1, kBlue}, kOff, {{60, 30, kBlue}, {59, 30, kWhite}}},
      {"off_sides_draw_nothing",
       {0, 0, 3, kRed},
       {0, 0, 3, kRed},
       {0, 0, 3, kRed},
       {0, 0, 3, kRed},
       {{19, 30, kWhite}, {30, 19, kWhite}, {60, 30, kWhite}, {30, 40, kWhite}}},
  };
  // Each case gets a fresh cell, so one case's result does not depend on earlier ones.
  for (const BorderCase& c : cases) {
    SCOPED_TRACE(c.id);
    VoPanelTableEditElement cell;
    PlaceCell(&cell);
    cell.SetLeftSenBl(c.left.on);
    cell.SetLeftPenStyle(c.left.style);
    cell.SetLeftPenWidth(c.left.width);
    cell.SetLeftPenCr(c.left.colour);
    cell.SetTopSenBl(c.top.on);
    cell.SetTopPenStyle(c.top.style);
    cell.SetTopPenWidth(c.top.width);
    cell.SetTopPenCr(c.top.colour);
    cell.SetRightSenBl(c.right.on);
    cell.SetRightPenStyle(c.right.style);
    cell.SetRightPenWidth(c.right.width);
    cell.SetRightPenCr(c.right.colour);
    cell.SetBottomSenBl(c.bottom.on);
    cell.SetBottomPenStyle(c.bottom.style);
    cell.SetBottomPenWidth(c.bottom.width);
    cell.SetBottomPenCr(c.bottom.colour);
    // The DIB is 100 by 70, which holds the cell and its outermost border pixels at x 17 and y 40.
    DibDC dib(100, 70, kWhite);
    cell.Draw(dib.dc());
    PixelImage image = dib.Image();
    for (const Pixel& p : c.pixels) {
      SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
      EXPECT_TRUE(SameColour(p.colour, image.At(p.x, p.y)));
    }
  }
}

TEST(VoPanelTableEditElementBorders, BrokenStyleLeavesGapsAndTheLeftNeighbourPlacesTheLeftBorder) {
  VoPanelTableEditElement cell;
  PlaceCell(&cell);
  cell.SetLeftSenBl(1);
  // With PS_USERSTYLE the dash pattern comes from the cell's style array: two entries of 2, and
  // SetLeftCStyle gets 2, the number of entries written.
  cell.SetLeftPenStyle(PS_USERSTYLE);
  cell.SetLeftPenCr(kRed);
  cell.GetLeftPStyle()[0] = 2;
  cell.GetLeftPStyle()[1] = 2;
  cell.SetLeftCStyle(2);
  DibDC dib(100, 70, kWhite);
  cell.Draw(dib.dc());
  PixelImage image = dib.Image();
  // The count runs along the 20 pixels of the left border; a count strictly between 5 and 15 is
  // neither solid nor empty, which leaves room for where the pattern starts.
  int red = 0;
  for (int y = 20; y < 40; y++) red += image.At(19, y) == kRed;
  EXPECT_GT(red, 5);
  EXPECT_LT(red, 15);

  // A neighbour ending at x 15 moves this cell's left border there.
  VoPanelTableEditElement neighbour;
  // The neighbour covers x 0 to 14, so its right edge is at 15.
  neighbour.SetLeft(0);
  neighbour.SetWidth(15);
  VoPanelTableEditElement next;
  PlaceCell(&next);
  // Linking is two-way: the neighbour's right element becomes this cell, as the next line checks.
  next.SetLeftElm(&neighbour);
  EXPECT_EQ(neighbour.GetRightElm(), &next);
  next.SetLeftSenBl(1);
  next.SetLeftPenCr(kBlue);
  DibDC dib2(100, 70, kWhite);
  next.Draw(dib2.dc());
  PixelImage image2 = dib2.Image();
  // The blue border is drawn at the neighbour's edge (x 15), and its usual place at x 19 stays
  // white.
  EXPECT_TRUE(SameColour(kBlue, image2.At(15, 30)));
  EXPECT_TRUE(SameColour(kWhite, image2.At(19, 30)));
}

// Draws a cell with the caption and form, and a plain cell with the text expected; both images
// must be the same.
struct ShownCase {
  // comma, yen, places and date go to SetKanmaBl, SetYenBl, SetKanmaIchi and SetHidukeKeisiki;
  // "same" is the text a plain cell must draw to give the same image.
  const char* id;
  const char* caption;
  int comma, yen, places, date;
  const char* same;
};

// The cell is widened to 200 so it spans x 20 to 219 in the 260-wide DIB, which leaves room for
// the longer texts such as the dates.
PixelImage DrawCell(const char* caption, int comma, int yen, int places, int date) {
  VoPanelTableEditElement cell;
  PlaceCell(&cell);
  cell.SetWidth(200);
  cell.SetCaption(Text(caption));
  cell.SetKanmaBl(comma);
  cell.SetYenBl(yen);
  cell.SetKanmaIchi(places);
  cell.SetHidukeKeisiki(date);
  DibDC dib(260, 60, kWhite);
  cell.Draw(dib.dc());
  return dib.Image();
}

// Compares pixel by pixel; a size mismatch returns first, so At is never called past b's edges.
bool SameImage(const PixelImage& a, const PixelImage& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); y++) {
    for (int x = 0; x < a.width(); x++) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

TEST(VoPanelTableEditElementText, TheCellDrawsItsDisplayForm) {
  // In these cases, "1.25" at one place draws "1.3", "=1+2" with places -1 draws "3.00000000" but
  // "3" at 0 places, and "=1/4" (0.25) at one place draws "0.3".
  const ShownCase cases[] = {
      {"typed_as_is", "1.25", 0, 0, -1, 0, "1.25"},
      {"one_place", "1.25", 0, 0, 1, 0, "1.3"},
      {"formula_value_as_computed", "=1+2", 0, 0, -1, 0, "3.00000000"},
      {"formula_value_at_no_places", "=1+2", 0, 0, 0, 0, "3"},
      {"formula_rounded", "=1/4", 0, 0, 1, 0, "0.3"},
      {"commas", "1234567", 1, 0, -1, 0, "1,234,567"},
      {"western_date", "20240105", 0, 0, -1, 1, "2024年01月05日"},
      {"era_date", "20240105", 0, 0, -1, 2, "令和6年01月05日"},
      {"lone_minus", "-", 0, 0, 2, 0, "-"},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.id);
    PixelImage formatted = DrawCell(c.caption, c.comma, c.yen, c.places, c.date);
    // The plain cell uses places -1 with no comma, yen or date form, so it draws c.same as typed.
    PixelImage plain = DrawCell(c.same, 0, 0, -1, 0);
    EXPECT_TRUE(SameImage(formatted, plain));
    // A wrong value would draw differently: the check can tell texts apart.
    EXPECT_FALSE(SameImage(formatted, DrawCell("0", 0, 0, -1, 0)));
  }
}

TEST(VoPanelTableEditElementText, NegativeAmountsAreRed) {
  struct Case {
    const char* id;
    const char* caption;
    int comma, yen;
    bool red;
  };
  const Case cases[] = {
      {"commas_negative", "-1234", 1, 0, true},
      {"yen_negative", "-1234", 0, 1, true},
      {"yen_wins_and_stays_red", "-1234", 1, 1, true},
      {"yen_positive", "1234", 0, 1, false},
      {"plain_negative_is_not_red", "-1234", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // PlaceCell turns no border on, so any red pixel comes from the drawn text.
    PixelImage image = DrawCell(c.caption, c.comma, c.yen, -1, 0);
    EXPECT_EQ(image.Count(kRed) > 0, c.red);
  }
}

TEST(VoPanelTableCheckElement, DrawsACentredBoxTickedOnlyForOne) {
  struct Case {
    const char* id;
    const char* caption;
    bool ticked;
  };
  const Case cases[] = {{"checked", "1", true}, {"empty", "", false}, {"other_text", "yes", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoPanelTableCheckElement cell;
    PlaceCell(&cell);
    // With height 30 the cell covers y 20 to 49, so the box centre is (40, 35).
    cell.SetHeight(30);
    cell.SetCaption(Text(c.caption));
    DibDC dib(100, 70, kWhite);
    cell.Draw(dib.dc());
    PixelImage image = dib.Image();
    // Centre (40, 35): the box runs from (32, 27) to (48, 43) and has a light grey frame.
    EXPECT_TRUE(SameColour(RGB(0xE0, 0xE0, 0xE0), image.At(32, 35)));
    EXPECT_TRUE(SameColour(RGB(0xE0, 0xE0, 0xE0), image.At(40, 27)));
    EXPECT_TRUE(SameColour(kWhite, image.At(30, 35)));
    // The grey B2 pixels appear only for the caption "1"; the other_text case shows that "yes"
    // draws no tick.
    EXPECT_EQ(image.Count(RGB(0xB2, 0xB2, 0xB2)) > 0, c.ticked);
  }
}

struct CheckKeyCase {
  const char* id;
  const char* before;
  WPARAM key;
  const char* after;
};

TEST(VoPanelTableCheckElement, OnlyTheDigitOneChecksAndNothingUnchecks) {
  const CheckKeyCase cases[] = {
      {"one_checks", "", '1', "1"},
      {"keypad_one_checks", "", VK_NUMPAD1, "1"},
      {"one_keeps_checked", "1", '1', "1"},
      {"zero_does_nothing", "1", '0', "1"},
      {"space_does_nothing", "", VK_SPACE, ""},
  };
  for (const CheckKeyCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 400, 300);
    Form form;
    VoPanelTableCheckElement* cell = form.CreateVoPanelTableCheckElement(Text(c.before), 10, 10, 40, 20);
    form.Show(parent.hwnd(), 7);
    HWND area = form.GetCanpusPanelArea()->GetHWND();
    cell->Show(area, 30);
    // The 511 count is expected to be 1 exactly when the caption after the key differs from the
    // one before it.
    cell->PreparePrevCaption();
    cell->OnKeyDown(area, c.key, 0);
    EXPECT_STREQ(cell->GetCaption(), c.after);
    bool changed = std::string(c.before) != c.after;
    EXPECT_EQ(form.Count(511, cell), changed ? 1 : 0);
    // The redraw follows the key and not the change: one_keeps_checked redraws once although the
    // caption stays "1", and '0' does not redraw.
    EXPECT_EQ(form.Count(vo_cmd::kElementRedraw, cell), c.key == '1' || c.key == VK_NUMPAD1 ? 1 : 0);
    DestroyWindow(form.GetHWND());
  }
}

TEST(VoCanpusPanelXTableFactories, CellsAreNumberedInOrderAndInitPanelStartsAgain) {
  RecordingWindow parent(40, 40, 400, 300);
  Form form;
  VoPanelTableEditElement* first = form.CreateVoPanelTableEditElement(Text("a"), 10, 10, 40, 20);
  VoPanelTableCheckElement* second = form.CreateVoPanelTableCheckElement(Text("1"), 60, 10, 40, 20);
  VoPanelTableSansyoEditElement* reference = form.CreateVoPanelTableSansyoEditElement(Text("=A1"), 10, 40, 90, 20);
  // Ids come from the form's counter, in creation order starting at 1.
  EXPECT_EQ(first->GetId(), 1);
  EXPECT_EQ(second->GetId(), 2);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  // Making table cells raises the area's rich-edit flag, and both cells share the area's one
  // rich-edit panel; the first cell also shares its combo popup.
  EXPECT_EQ(area->IsRichEditCreateBl(), 1);
  EXPECT_EQ(first->GetRichVoEdit(), area->GeVoRichEdit());
  EXPECT_EQ(second->GetRichVoEdit(), area->GeVoRichEdit());
  EXPECT_EQ(first->GetPopUp(), area->GetComboPop());
  for (VoPanelControlElement* e : {(VoPanelControlElement*)first, (VoPanelControlElement*)second}) {
    // Each cell has an entry in the area's mouse-check list, keeps a pointer to that entry and has
    // a canvas rect.
    VoPanelControlWrapElement* entry = area->GetMouseCheckList()->GetControlWrapElement(e);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(e->GetMouseOnWrapelm(), entry);
    EXPECT_NE(e->GetCanpusRect(), nullptr);
  }
  // The reference element is registered in the same list.
  EXPECT_NE(area->GetMouseCheckList()->GetControlWrapElement(reference), nullptr);
  EXPECT_STREQ(first->GetCaption(), "a");
  EXPECT_STREQ(second->GetInitCaption(), "1");
  // The form's draw offset reaches cells that already exist.
  form.SetDrawTop(9);
  EXPECT_EQ(second->GetDrawTop(), 9);

  // InitPanel resets the counter, so the next cell is numbered 1 again.
  form.InitPanel();
  VoPanelTableEditElement* third = form.CreateVoPanelTableEditElement(Text(""), 10, 70, 40, 20);
  EXPECT_EQ(third->GetId(), 1);

  // The panel window exists only once the form is shown.
  form.Show(parent.hwnd(), 7);
  // The flag raised by the factories made the panel before the elements were shown.
  EXPECT_NE(area->GeVoRichEdit()->GetHWND(), nullptr);
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelTableEditElement, InitializeForConnectLeavesABlankCellWithoutSampleRows) {
  VoPanelTableEditElement cell;
  // A new cell starts with six rows in its string list.
  EXPECT_EQ(cell.GetStringList()->GetElmCount(), 6);
  cell.SetCaption(Text("x"));
  cell.SetLeftSenBl(1);
  cell.SetBottomPenWidth(3);
  cell.SetKanmaIchi(2);
  cell.SetYenBl(1);
  cell.SetHidukeKeisiki(2);
  cell.IsComoboAddBl(1);
  cell.isConnectViewElm(1);
  // With caption, borders, number, yen and date forms, the combo flag and the rows set,
  // initializeForConnect returns them to their blank values; the font format is compared as the
  // raw value.
  cell.initializeForConnect();
  EXPECT_STREQ(cell.GetCaption(), "");
  EXPECT_EQ(cell.GetLeftSenBl(), 0);
  EXPECT_EQ(cell.GetBottomPenWidth(), 1);
  EXPECT_EQ(cell.GetKanmaIchi(), -1);
  EXPECT_EQ(cell.GetYenBl(), 0);
  EXPECT_EQ(cell.GetHidukeKeisiki(), 0);
  EXPECT_EQ(cell.IsComoboAddBl(), 0);
  EXPECT_EQ(cell.GetStringList()->GetElmCount(), 0);
  EXPECT_EQ(cell.GetFontable()->GetFormat(), 0x8024u);
  // Merges survive the blanking; initialize ends them.
  EXPECT_EQ(cell.isConnectViewElm(), 1);
  // initialize goes further than initializeForConnect and also clears the merge flag.
  cell.initialize();
  EXPECT_EQ(cell.isConnectViewElm(), 0);
}

}  // namespace

}  // namespace VoPanelTableEditElement_test
