// Message rows drawn into a DIB and read back: cells filled at their own x with lines along
// top and bottom, fixed cells drawn last and not scrolled, the state colours of the row, cells
// too narrow for their indent, CR LF shown as a full-width space on one line, icon cells; the
// cell records' defaults and bounds, the header look-up, and the form's factory. Clicks, which
// read the real cursor, are in the Input tests.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelMessageRowElement.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelMessageRowElement_test {

namespace {
char kName[] = "";
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 160, 0);
const COLORREF kWhite = RGB(255, 255, 255);
// The pen colour each rig cell gets, so grey pixels mark the lines along the top and bottom of a
// row.
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kBlack = RGB(0, 0, 0);

// A row at content (0, 10), 200 by 30, with offsets the test sets.
struct RowRig {
  // Scroll offsets that the row reads through the pointers set below. They are declared before row
  // so that they outlive it.
  int drawLeft = 0, drawTop = 0;
  VoPanelMessageRowElement row;
  RowRig() {
    // With drawTop 0 the row covers y 10 to 40, where the state test reads its lines at y 10 and y
    // 39.
    row.Move(0, 10, 200, 30, 0);
    row.SetDrawLeft(&drawLeft);
    row.SetDrawTop(&drawTop);
  }
  // Appends a cell to the row's list with the given left, width, fill and text, and a grey pen.
  // The pointer is returned for further setters before drawing.
  VoMessageRowElement* Cell(int left, int width, COLORREF back, const char* text = "") {
    VoMessageRowElement* c = row.GetMRList()->CreateElm();
    c->SetLeft(left);
    c->SetWidth(width);
    c->SetBuckColor(back);
    c->SetPenColor(kGrey);
    c->SetStr(text);
    return c;
  }
  // Paints the row into a fresh black DIB, so any pixel the row does not touch still reads black.
  PixelImage Drawn(int w = 220, int h = 50) {
    DibDC canvas(w, h, kBlack);
    row.Draw(canvas.dc());
    return canvas.Image();
  }
};

int CountIn(const PixelImage& img, COLORREF c, int l, int t, int r, int b) {
  RECT rect = {l, t, r, b};
  return img.Count(c, rect);
}
}  // namespace

// Checks the defaults of a bare cell. After every field is changed, initialize puts the text,
// flags, left, indent and format back to those defaults but keeps the default icon and its width.
TEST(VoMessageRowCell, DefaultsAndInitializeKeepTheIcon) {
  VoMessageRowElement cell;
  EXPECT_EQ(cell.GetFormat(), 0x8025u);
  EXPECT_EQ(cell.GetFontWeight(), 400);
  EXPECT_EQ(cell.GetFontSize(), 8);
  EXPECT_EQ(cell.GetPenColor(), 0xFFFFFFu);
  EXPECT_EQ(cell.GetBuckColor(), 0xFFFFFFu);
  EXPECT_EQ(cell.GetDefColor(), 0u);
  EXPECT_EQ(cell.GetDefIcon(), nullptr);
  EXPECT_STREQ(cell.GetStr(), "");
  HICON icon = LoadIcon(nullptr, IDI_APPLICATION);
  cell.SetDefIcon(icon);
  cell.SetDefIconWidth(16);
  cell.SetStr("text");
  cell.IsIcon(1);
  cell.IsFix(1);
  cell.SetLeft(5);
  cell.SetWidth(7);
  // The right edge is left plus width: 5 + 7 = 12.
  EXPECT_EQ(cell.GetRight(), 12);
  cell.SetLeftIndent(3);
  cell.SetFormat(0);
  cell.initialize();
  EXPECT_STREQ(cell.GetStr(), "");
  EXPECT_EQ(cell.IsIcon(), 0);
  EXPECT_EQ(cell.IsFix(), 0);
  EXPECT_EQ(cell.GetLeft(), 0);
  EXPECT_EQ(cell.GetLeftIndent(), 0);
  EXPECT_EQ(cell.GetFormat(), 0x8025u);
  EXPECT_EQ(cell.GetDefIcon(), icon);
  EXPECT_EQ(cell.GetDefIconWidth(), 16);
}

TEST(VoMessageRowCell, LongTextsAreCutOnACharacterBoundary) {
  VoMessageRowElement cell;
  // 8190 single bytes then a double-byte character: the whole would need 8193 bytes.
  std::string text(8190, 'x');
  text += "あ";
  cell.SetStr(text.c_str());
  // The double-byte character would not fit, so it is dropped whole rather than split, leaving the
  // 8190 single bytes.
  EXPECT_EQ(strlen(cell.GetStr()), 8190u);
  std::string fits(8189, 'x');
  fits += "あ";
  cell.SetStr(fits.c_str());
  // 8189 + 2 = 8191 bytes do fit, so the whole string is kept.
  EXPECT_EQ(strlen(cell.GetStr()), 8191u);
  cell.SetStr(nullptr);
  // A null string leaves an empty one.
  EXPECT_STREQ(cell.GetStr(), "");
}

// Cells are chained in creation order. The look-up compares the given text with the caption of the
// header set on each cell and gives null when none matches.
TEST(VoMessageRowList, CellsInOrderAndFoundByTheirHeadersCaption) {
  VoMessageRowListX list;
  VoPanelLabelElement name, price;
  char nameText[] = "name", priceText[] = "price", missing[] = "volume";
  name.SetCaption(nameText);
  price.SetCaption(priceText);
  VoMessageRowElement* a = list.CreateElm();
  VoMessageRowElement* b = list.CreateElm();
  VoMessageRowElement* c = list.CreateElm();
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetFirstElement(), a);
  EXPECT_EQ(a->GetNextElement(), b);
  // Cells made by the list have the same font size as a bare cell.
  EXPECT_EQ(b->GetFontSize(), 8);
  b->SetHeader(&price);
  c->SetHeader(&name);
  EXPECT_EQ(list.GetHeaderElementHeaderStr(nameText), c);
  EXPECT_EQ(list.GetHeaderElementHeaderStr(priceText), b);
  EXPECT_EQ(list.GetHeaderElementHeaderStr(missing), nullptr);
}

TEST(VoPanelMessageRowDraw, CellsFillTheirOwnXWithLinesAndFixedCellsOnTop) {
  RowRig rig;
  rig.drawTop = 5;  // t = 5, b = 35
  VoMessageRowElement* fixedCell = rig.Cell(40, 40, kGreen);
  fixedCell->IsFix(1);
  // Listed after the fixed cell, yet drawn before it, as the green read at x 60 shows.
  rig.Cell(0, 100, kBlue);  // drawn first although listed after the fixed cell
  rig.Cell(100, 50, kWhite);
  PixelImage img = rig.Drawn();
  EXPECT_TRUE(SameColour(kBlue, img.At(20, 20)));
  EXPECT_TRUE(SameColour(kGreen, img.At(60, 20))) << "fixed cell over the first";
  EXPECT_TRUE(SameColour(kWhite, img.At(120, 20)));
  // The row spans y 5 to 35 after drawTop 5, with the top line on its first row of pixels.
  EXPECT_TRUE(SameColour(kGrey, img.At(20, 5))) << "top line";
  EXPECT_TRUE(SameColour(kGrey, img.At(20, 34))) << "bottom line";
  // The bottom line lies on y 34, and y 35 is already outside the row.
  EXPECT_TRUE(SameColour(kBlack, img.At(20, 35)));
  EXPECT_TRUE(SameColour(kBlack, img.At(20, 4)));
  // x 160 lies past the last cell's right edge at 150, so the row paints nothing there.
  EXPECT_TRUE(SameColour(kBlack, img.At(160, 20))) << "no background of its own";
}

struct StateCase {
  const char* id;
  // Flags for isSelect, isSelection and isMouseOver, with the fill and line colours that should
  // result.
  int select, selection, over;
  COLORREF fill, line;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.id; }

class VoPanelMessageRowState : public testing::TestWithParam<StateCase> {};

TEST_P(VoPanelMessageRowState, FirstMatchingStateColoursEveryCell) {
  const StateCase& c = GetParam();
  RowRig rig;
  // Each state gets fill and pen colours no other state uses, so the colour read from a pixel
  // shows which state won.
  rig.row.GetBackGroundC()->SetSelectCr(RGB(1, 1, 200));
  rig.row.GetPenC()->SetSelectCr(RGB(2, 2, 100));
  rig.row.GetBackGroundC()->SetSelectionCr(RGB(3, 200, 3));
  rig.row.GetPenC()->SetSelectionCr(RGB(4, 100, 4));
  rig.row.GetBackGroundC()->SetOverCr(RGB(200, 5, 5));
  rig.row.GetPenC()->SetOverCr(RGB(100, 6, 6));
  rig.row.isSelect(c.select);
  rig.row.isSelection(c.selection);
  rig.row.isMouseOver(c.over);
  rig.Cell(0, 100, kWhite);
  rig.Cell(100, 50, kGreen);
  PixelImage img = rig.Drawn();
  // With drawTop 0 the row spans y 10 to 39: the top line is read at y 10 and the bottom line at y
  // 39.
  EXPECT_TRUE(SameColour(c.line, img.At(50, 10)));
  EXPECT_TRUE(SameColour(c.line, img.At(120, 39)));
  EXPECT_TRUE(SameColour(c.fill, img.At(120, 25)));
  // With no state set, the first cell keeps its own white fill, so x 50 is checked only when a
  // state colour replaces that fill.
  if (c.fill != kGreen) EXPECT_TRUE(SameColour(c.fill, img.At(50, 25)));
}

// The cases show the order: select before selection, selection before over, and the cells' own
// colours only when no flag is set.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelMessageRowState,
                         testing::Values(StateCase{"select_wins", 1, 1, 1, RGB(1, 1, 200), RGB(2, 2, 100)},
                                         StateCase{"selection_before_over", 0, 1, 1, RGB(3, 200, 3), RGB(4, 100, 4)},
                                         StateCase{"over", 0, 0, 1, RGB(200, 5, 5), RGB(100, 6, 6)},
                                         StateCase{"own_cell_colours", 0, 0, 0, kGreen, kGrey}),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.id); });

TEST(VoPanelMessageRowDraw, IndentOfHalfTheWidthLeavesOnlyFillAndLines) {
  RowRig rig;
  VoMessageRowElement* text = rig.Cell(0, 60, kWhite, "WWWW");
  text->SetDefColor(kRed);
  text->SetFontSize(12);
  VoMessageRowElement* narrow = rig.Cell(100, 60, kWhite, "WWWW");
  narrow->SetDefColor(kRed);
  narrow->SetFontSize(12);
  // An indent of 30 in a 60-wide cell. The check below finds no red text pixels in it, while its
  // white fill and grey top line remain.
  narrow->SetLeftIndent(30);
  PixelImage img = rig.Drawn();
  EXPECT_GT(CountIn(img, kRed, 0, 10, 60, 40), 0);
  EXPECT_EQ(CountIn(img, kRed, 100, 10, 160, 40), 0);
  EXPECT_TRUE(SameColour(kWhite, img.At(130, 25)));
  EXPECT_TRUE(SameColour(kGrey, img.At(130, 10)));
}

TEST(VoPanelMessageRowDraw, LinesOfACellAreJoinedByAFullWidthSpace) {
  auto draw = [](const char* text) {
    RowRig rig;
    VoMessageRowElement* c = rig.Cell(0, 200, kWhite, text);
    c->SetDefColor(kBlack);
    c->SetFontSize(14);
    c->SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return rig.Drawn();
  };
  PixelImage joined = draw("a\r\nb");
  PixelImage expected = draw("a　b");
  PixelImage plain = draw("ab");
  // Guards the comparisons below: without any drawn text, equal bits would prove nothing.
  ASSERT_GT(expected.Count(kBlack), 0);
  EXPECT_EQ(joined.bits(), expected.bits());
  // Differing from "ab" shows that the separator takes up space.
  EXPECT_NE(joined.bits(), plain.bits());
}

TEST(VoPanelMessageRowDraw, FixedCellsKeepTheirTextWhenTheFormScrolls) {
  // Returns the leftmost x that holds a red pixel, or -1 if there is none.
  auto textColumns = [](int fixed, int drawLeft) {
    RowRig rig;
    rig.drawLeft = drawLeft;
    VoMessageRowElement* c = rig.Cell(0, 200, kWhite, "I");
    c->SetDefColor(kRed);
    c->SetFontSize(14);
    c->IsFix(fixed);
    c->SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    c->SetLeftIndent(50);
    PixelImage img = rig.Drawn();
    int first = -1;
    for (int x = 0; x < img.width() && first < 0; ++x) {
      for (int y = 0; y < img.height(); ++y) {
        if (SameColour(kRed, img.At(x, y))) {
          first = x;
          break;
        }
      }
    }
    return first;
  };
  int fixedStill = textColumns(1, 0);
  // With a left indent of 50, the text starts at x 50 or later.
  ASSERT_GE(fixedStill, 50);
  // A fixed cell ignores drawLeft, so its text stays put.
  EXPECT_EQ(textColumns(1, 20), fixedStill);
  // A cell that is not fixed shifts left by the 20 scrolled.
  EXPECT_EQ(textColumns(0, 20), textColumns(0, 0) - 20);
}

TEST(VoPanelMessageRowDraw, IconCellsCentreTheirIconAndRecordWhere) {
  RowRig rig;
  rig.drawLeft = 10;
  VoMessageRowElement* c = rig.Cell(40, 100, kWhite, "not shown");
  c->SetDefColor(kRed);
  c->IsIcon(1);
  c->SetDefIcon(LoadIcon(nullptr, IDI_APPLICATION));
  c->SetDefIconWidth(16);
  c->SetDefIconHeight(16);
  c->SetLeftIndent(10);
  PixelImage img = rig.Drawn();
  // Content x 40 to 120 after the scroll: 40 + (40 - 8).
  EXPECT_EQ(c->GetDefIconLeft(), 72);
  // The icon's place is recorded by drawing and read back here.
  EXPECT_EQ(c->GetDefIconTop(), 12);
  // An icon cell draws no text, so none of its red appears.
  EXPECT_EQ(img.Count(kRed), 0);
  RECT iconRect = {72, 12, 88, 28};
  // Fewer than 16 by 16 white pixels in the icon's square show that the icon was painted over the
  // fill.
  EXPECT_LT(img.Count(kWhite, iconRect), 16 * 16);
}

TEST(VoPanelMessageRow, RightClickWithoutMenuAnswersZero) {
  VoPanelMessageRowElement row;
  EXPECT_EQ(row.GetRMenu(), 0);
  // With no menu, a right-button release answers 0 even with a null window.
  EXPECT_EQ(row.OnRButtonUp(nullptr, 0, 0), 0);
}

// The form's factory puts the row in both the area's mouse list and its message-row list, and the
// row starts with no cells.
TEST(VoPanelMessageRow, FormFactoryRegistersForTheMouseAndTheRowList) {
  RecordingWindow parent(40, 40, 300, 200);
  canvas_rig::CommandForm<200, 150> form;
  VoPanelMessageRowElement* row = form.CreateVoPanelMessageRowElement(kName, 0, 10, 200, 30);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  EXPECT_NE(area->GetMouseCheckList()->GetControlWrapElement(row), nullptr);
  EXPECT_NE(area->GetMessageRowList()->GetControlWrapElement(row), nullptr);
  EXPECT_EQ(row->GetMRList()->GetCount(), 0);
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(form, row, nullptr, "VoPanelMessageRowElement");
}

TEST(VoPanelListXElement, IsAPanelThatMakesNoWindowOfItsOwn) {
  RecordingWindow parent(40, 40, 300, 200);
  char caption[] = "entry";
  // The element has no neighbours when made, and showing it adds no child window to the parent.
  VoPanelListXElement entry(caption, 1, 2, 30, 40);
  EXPECT_EQ(entry.GetNextElement(), nullptr);
  EXPECT_EQ(entry.GetPrevElement(), nullptr);
  entry.Show(parent.hwnd(), 5);
  EXPECT_EQ(entry.GetHWND(), nullptr);
  EXPECT_EQ(GetWindow(parent.hwnd(), GW_CHILD), nullptr);
}

}  // namespace VoPanelMessageRowElement_test
