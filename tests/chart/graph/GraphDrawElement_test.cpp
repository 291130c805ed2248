// The drawing objects drawn into a memory bitmap at a known scale (1 yen per pixel, bottom
// price 0, so a price p sits on row H - p), their boxes, hit tests, re-anchoring and lists.
#include "base/VoCompat.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"
#include "PixelReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace GraphDrawElement_test {

namespace {

const int W = 600;
const int H = 500;

// A memory bitmap, a settings record and twelve weekday bars from 2024-06-03 (Monday), each
// with open 100, high 110, low 95 and close 105.
class ObjectRig {
 public:
  ObjectRig() {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, W, H);
    ReleaseDC(nullptr, screen);
    old = SelectObject(dc, bitmap);
    RECT r = {0, 0, W, H};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    InitGraphSettei(&settei, RGB(0, 139, 139));
    settei.bars = &bars;
    settei.pitch = 5;
    settei.firstBar = 1;
    settei.bottomPrice = 0;
    settei.yenPerPixel = 1.0;
    settei.vScale = 1;
    static const char* const kDates[] = {"2024-06-03", "2024-06-04", "2024-06-05", "2024-06-06",
                                         "2024-06-07", "2024-06-10", "2024-06-11", "2024-06-12",
                                         "2024-06-13", "2024-06-14", "2024-06-17", "2024-06-18"};
    for (int i = 0; i < 12; ++i) {
      KeisenElm* e = bars.GetFirst() == nullptr
                         ? bars.AddElm(KeisenPriceOf(100), KeisenPriceOf(110), KeisenPriceOf(95), KeisenPriceOf(105))
                         : bars.InsertElm(bars.GetFirst(), KeisenPriceOf(100), KeisenPriceOf(110), KeisenPriceOf(95),
                                          KeisenPriceOf(105));
      e->SetDate(kDates[i]);
    }
  }
  ~ObjectRig() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // Bar number n counted from the oldest as 1.
  KeisenElm* Bar(int n) {
    KeisenElm* e = bars.GetLast();
    for (int i = 1; i < n; ++i) e = e->GetPrev();
    return e;
  }
  void Draw(GraphDrawElement* e) {
    e->Draw(dc, 0, 0, W, H, &settei, settei.pitch, settei.firstBar, settei.yenPerPixel, settei.bottomPrice,
            settei.vScale, 0, Bar(settei.firstBar));
  }
  PixelImage Read() {
    RECT r = {0, 0, W, H};
    return ReadDC(dc, r);
  }

  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  GraphSettei settei;
  KeisenList bars;
  GraphDrawList list;
};

TEST(GraphDrawElement, BoxHitTestTakesEveryEdge) {
  GraphDrawElement e;
  e.left = 10;
  e.top = 20;
  e.width = 30;
  e.height = 40;
  struct Case {
    int x, y, hit;
  } cases[] = {{10, 20, 1}, {40, 60, 1}, {40, 30, 1}, {25, 60, 1}, {41, 30, 0}, {25, 61, 0}, {9, 30, 0}, {25, 19, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(e.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(e.hit, c.hit);
  }
}

TEST(GraphDrawElement, LineIsHitWithinFourPixelsOfItsSegment) {
  ObjectRig rig;
  rig.settei.pitch = 10;
  LineElm* line = rig.list.AddLineElm();
  line->SetDate("2024-06-03");
  line->SetEndDate("2024-06-17");  // bar 11: x 100, less 3 for a line drawn rightward
  rig.Draw(line);
  EXPECT_EQ(line->startX, 0);
  EXPECT_EQ(line->endX, 97);
  EXPECT_EQ(line->startY, H - 95);  // both ends on the lows, whatever the anchor says
  EXPECT_EQ(line->endY, H - 95);
  struct Case {
    int dy, hit;
  } cases[] = {{0, 1}, {4, 1}, {-4, 1}, {5, 0}, {-5, 0}};
  for (const Case& c : cases) EXPECT_EQ(line->HitTest(50, H - 95 + c.dy), c.hit) << c.dy;
  // The pen's grey lies on the segment.
  PixelImage img = rig.Read();
  EXPECT_EQ(img.At(50, H - 95), RGB(178, 178, 178));
  // Drawn leftward, the end goes 10 pixels beyond its bar.
  line->SetDate("2024-06-17");
  line->SetEndDate("2024-06-03");
  rig.Draw(line);
  EXPECT_EQ(line->endX, 10);
}

TEST(GraphDrawElement, DayCountSpansItsBarsBetweenTicks) {
  ObjectRig rig;
  RangeTimeElm* count = rig.list.AddRangeTimeElm();
  count->SetDate("2024-06-04");  // bar 2: x 5
  strcpy(count->dayCount, "5");
  rig.Draw(count);
  EXPECT_EQ(count->width, 20);
  EXPECT_EQ(count->left, 5 + 2);
  EXPECT_STREQ(count->endDate, "2024-06-10");  // the fifth bar counting the first
  EXPECT_EQ(count->startBar, rig.Bar(2));
  PixelImage img = rig.Read();
  int tickRow = count->top + count->height - 3;
  EXPECT_EQ(img.At(count->left, tickRow), RGB(178, 178, 178));
  EXPECT_EQ(img.At(count->left + 20, tickRow), RGB(178, 178, 178));
  EXPECT_EQ(img.At(count->left + 10, tickRow), RGB(255, 255, 255));  // only the ticks reach there
  // A count past the newest bar leaves the end date as it was, and its span ends at the newest
  // bar however large the stored count (bars 2 to 12).
  for (const char* past : {"50", "2147483647", "99999999999999999999"}) {
    strcpy(count->dayCount, past);
    rig.Draw(count);
    EXPECT_STREQ(count->endDate, "2024-06-10") << past;
    EXPECT_EQ(count->left, 5 + 2) << past;
    EXPECT_EQ(count->width, 5 * 10) << past;
  }
}

TEST(GraphDrawElement, PriceRangeMeasuresBetweenItsPriceKinds) {
  struct Case {
    const char* id;
    int startKind, endKind;
    const char* text;
    int height;
  } cases[] = {
      {"equal", 1, 1, "0.00", 0},
      {"high-to-low", 3, 2, "15.00", 15},  // bar 1's high 110, bar 3's low 95
      {"open-to-close", 0, 1, "5.00", 5},
  };
  for (const Case& c : cases) {
    ObjectRig rig;
    RangeNedanElm* range = rig.list.AddRangeNedanElm();
    range->SetDate("2024-06-03");
    strcpy(range->startDate, "2024-06-03");
    strcpy(range->owariDate, "2024-06-05");
    range->startPriceKind = c.startKind;
    range->endPriceKind = c.endKind;
    rig.Draw(range);
    EXPECT_STREQ(range->nehaba, c.text) << c.id;
    EXPECT_EQ(range->height, c.height) << c.id;
    EXPECT_EQ(range->left, 0 - 8) << c.id;  // label position 3: at the start bar
  }
}

TEST(GraphDrawElement, HighLowMarkerSitsTwoPixelsOffItsPrice) {
  ObjectRig rig;
  TakayasuElm* low = rig.list.AddTakayasuElm();
  low->SetDate("2024-06-05");  // bar 3: x 10, high 110, low 95
  rig.Draw(low);
  EXPECT_EQ(low->top, H - 95 + 2);
  EXPECT_EQ(low->left, 10 - low->width / 2);
  EXPECT_GT(low->width, 0);
  TakayasuElm* high = rig.list.AddTakayasuElm();
  high->SetDate("2024-06-05");
  high->highAnchor = 1;
  rig.Draw(high);
  EXPECT_EQ(high->top + high->height, H - 110 - 2);
  EXPECT_GT(high->height, low->height / 2);  // price and date: two lines
}

TEST(GraphDrawElement, TextOfABarLeftOfTheScreenIsNotDrawn) {
  ObjectRig rig;
  TextElm* text = rig.list.AddTextElm();
  text->SetDate("2024-06-03");
  strcpy(text->text, "left behind");
  text->xOffset = 40;  // its box would reach into view
  rig.settei.firstBar = 3;
  rig.Draw(text);
  EXPECT_EQ(text->width, 0);
  PixelImage img = rig.Read();
  EXPECT_EQ(img.Count(RGB(255, 255, 255)), W * H);
  // On screen it takes its text's extent, anchored to the low.
  text->SetDate("2024-06-06");  // bar 4: x (4 - 3) x 5
  text->yOffset = -30;
  rig.Draw(text);
  EXPECT_GT(text->width, 20);
  EXPECT_EQ(text->left, 5 + 40);
  EXPECT_EQ(text->top, H - 95 - 30);
  EXPECT_STREQ(text->endDate, "2024-06-06");
}

TEST(GraphDrawElement, VerticalScaleScalesLineOffsetsButNotTexts) {
  ObjectRig rig;
  LineElm* line = rig.list.AddLineElm();
  line->SetDate("2024-06-03");
  line->SetEndDate("2024-06-05");
  line->yOffset = 10;
  line->endYOffset = -10;
  TextElm* text = rig.list.AddTextElm();
  text->SetDate("2024-06-03");
  strcpy(text->text, "t");
  text->yOffset = 10;
  rig.Draw(line);
  rig.Draw(text);
  EXPECT_EQ(line->startY, H - 95 + 10);
  EXPECT_EQ(line->endY, H - 95 - 10);
  EXPECT_EQ(text->top, H - 95 + 10);
  rig.settei.vScale = 2;
  rig.Draw(line);
  rig.Draw(text);
  EXPECT_EQ(line->startY, H - 95 + 20);
  EXPECT_EQ(line->endY, H - 95 - 20);
  EXPECT_EQ(text->top, H - 95 + 10);
}

TEST(GraphDrawElement, MemoAndSelectionFrame) {
  ObjectRig rig;
  rig.settei.selectFrameCr = RGB(255, 0, 0);
  MemoElm* memo = rig.list.AddMemoElm();
  memo->SetDate("2024-06-05");
  memo->penCr = RGB(0, 0, 200);
  memo->yOffset = -50;
  memo->selected = 1;
  rig.Draw(memo);
  EXPECT_EQ(memo->width, 16);
  EXPECT_EQ(memo->height, 16);
  PixelImage img = rig.Read();
  int x = 10;
  int y = H - 95 - 50;
  EXPECT_EQ(img.At(x + 1, y + 8), RGB(0, 0, 200));   // outline's left side
  EXPECT_EQ(img.At(x + 11, y + 3), RGB(0, 0, 200));  // the fold
  EXPECT_EQ(img.At(x, y + 8), RGB(255, 0, 0));       // the frame around the box
  EXPECT_EQ(img.At(x + 16, y + 8), RGB(255, 0, 0));
}

TEST(GraphDrawElement, LocateAnchorsToHighOrLowByThePrice) {
  ObjectRig rig;
  TextElm* text = rig.list.AddTextElm();
  text->left = 30;
  text->top = 200;
  text->selected = 1;
  text->moved = 1;
  // Above the bar's high 110 it anchors to the high, else to the bar's low.
  text->Locate(rig.Bar(3), &rig.settei, 111, H, 0, 0);
  EXPECT_EQ(text->highAnchor, 1);
  EXPECT_EQ(text->yOffset, 200 - (H - 110));
  EXPECT_EQ(text->xOffset, 30 - 2 * 5);
  EXPECT_STREQ(text->date, "2024-06-05");
  EXPECT_STREQ(text->endDate, "2024-06-05");
  EXPECT_EQ(text->selected, 0);
  EXPECT_EQ(text->moved, 0);
  text->Locate(rig.Bar(3), &rig.settei, 110, H, 0, 0);
  EXPECT_EQ(text->highAnchor, 0);
  EXPECT_EQ(text->yOffset, 200 - (H - 95));
  // A day count goes to the pointer's y, its bottom measured from the bar's low.
  RangeTimeElm* count = rig.list.AddRangeTimeElm();
  count->xOffset = 12;
  count->Locate(rig.Bar(4), &rig.settei, 0, H, 0, 300);
  EXPECT_EQ(count->xOffset, 0);
  EXPECT_EQ(count->yOffset, 300 - (H - 95) - 19);
  // Moving shifts both offsets, and a line's end with them.
  LineElm* line = rig.list.AddLineElm();
  EXPECT_EQ(line->Move(15, 7, 10, 10), 5);
  EXPECT_EQ(line->yOffset, -3);
  EXPECT_EQ(line->endYOffset, -3);
  EXPECT_EQ(line->moved, 1);
}

TEST(GraphDrawList, CreatorsIdsSelectionAndReferences) {
  GraphDrawList list;
  EXPECT_EQ(list.NextId(), 1);
  struct Case {
    GraphDrawElement* e;
    const char* name;
    int width, height;
    COLORREF text, pen;
  } cases[] = {
      {list.AddTakayasuElm(), "TakayasuElm", 80, 18, RGB(56, 56, 56), RGB(0, 0, 0)},
      {list.AddRangeTimeElm(), "RangeTimeElm", 80, 19, RGB(138, 138, 138), RGB(178, 178, 178)},
      {list.AddRangeNedanElm(), "RangeNedanElm", 19, 19, RGB(138, 138, 138), RGB(178, 178, 178)},
      {list.AddLineElm(), "LineElm", 19, 19, RGB(138, 138, 138), RGB(178, 178, 178)},
      {list.AddTextElm(), "TextElm", 0, 0, RGB(56, 56, 56), RGB(0, 0, 0)},
      {list.AddMemoElm(), "MemoElm", 0, 0, RGB(56, 56, 56), RGB(0, 0, 0)},
  };
  int id = 1;
  for (const Case& c : cases) {
    EXPECT_STREQ(c.e->className, c.name);
    EXPECT_EQ(c.e->width, c.width) << c.name;
    EXPECT_EQ(c.e->height, c.height) << c.name;
    EXPECT_EQ(c.e->textCr, c.text) << c.name;
    EXPECT_EQ(c.e->penCr, c.pen) << c.name;
    EXPECT_EQ(c.e->fontSize, 9);
    EXPECT_STREQ(c.e->face, "メイリオ");
    EXPECT_EQ(c.e->visible, 1);
    c.e->id = id++;
  }
  EXPECT_EQ(list.GetCount(), 6);
  EXPECT_EQ(list.NextId(), 7);
  EXPECT_EQ(static_cast<RangeNedanElm*>(cases[2].e)->labelPos, 3);
  cases[1].e->selected = 1;
  cases[3].e->selected = 1;
  list.HideSelected();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(cases[i].e->visible, i == 1 || i == 3 ? 0 : 1) << i;
    EXPECT_EQ(cases[i].e->selected, i == 1 || i == 3 ? 1 : 0) << i;
  }
  list.SetAllSelected(0);
  EXPECT_EQ(cases[1].e->selected, 0);

  // References: removing the last one leaves the list appendable at its new end.
  GraphDrawWrapList refs;
  refs.Add(cases[0].e);
  refs.Add(cases[1].e);
  GraphDrawWrapElement* second = GraphDrawWrapList::Next(refs.First());
  refs.Remove(second);
  refs.Add(cases[2].e);
  EXPECT_EQ(refs.GetCount(), 2);
  EXPECT_EQ(GraphDrawWrapList::Next(refs.First())->element, cases[2].e);
  refs.DeleteAll();
  EXPECT_EQ(refs.GetCount(), 0);
  EXPECT_EQ(refs.First(), nullptr);
  EXPECT_EQ(list.GetCount(), 6);  // the objects are the list's, not the references'
}

}  // namespace

}  // namespace GraphDrawElement_test
