// The print papers: the new sheet's geometry, the bitmap kept at the sheet's size and shown
// stretched, the outline and guides, the header and footer texts placed by the print options
// (and left out when unticked), the page's elements, and the white outside a page's content.
#include "base/VoCompat.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPanelLabelElements.h"
#include "gdi/VoSharedResources.h"
#include "print/VoPrintPaper.h"
#include "print/VoPrintPropertyBasePanel.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>

namespace VoPrintPaper_test {

namespace {
// Writable, because the constructors and drawing calls take non-const char pointers.
char kEmpty[] = "";
// The face name handed to the drawing calls.
char kFace[] = "ＭＳ Ｐゴシック";
const COLORREF kWhite = RGB(255, 255, 255);

// Print options made of bare elements, as an options panel would hold them.
class Options : public VoPrintPropertyBasePanel {
 public:
  // Each element is created here and freed in the destructor; the page number starts ticked in the
  // header and the date in the footer, both right-aligned, and the title in the header,
  // left-aligned.
  Options() {
    pageCh = new VoPanelCheckBoxElement();
    pageAreaCm = new VoPanelComboBoxElement();
    pageFontIchiCm = new VoPanelComboBoxElement();
    hidukeCh = new VoPanelCheckBoxElement();
    hidukeAreaCm = new VoPanelComboBoxElement();
    hidukeFontIchiCm = new VoPanelComboBoxElement();
    titleCh = new VoPanelCheckBoxElement();
    titleAreaCm = new VoPanelComboBoxElement();
    titleFontIchiCm = new VoPanelComboBoxElement();
    titleEd = new VoPanelEditElement();
    Set(pageCh, pageAreaCm, pageFontIchiCm, 1, "ヘッダー", "右寄せ");
    Set(hidukeCh, hidukeAreaCm, hidukeFontIchiCm, 1, "フッター", "右寄せ");
    Set(titleCh, titleAreaCm, titleFontIchiCm, 1, "ヘッダー", "左寄せ");
  }
  // Deletes the ten elements the constructor made.
  ~Options() {
    VoPanelControlElement* all[] = {pageCh,           pageAreaCm, pageFontIchiCm, hidukeCh,        hidukeAreaCm,
                                    hidukeFontIchiCm, titleCh,    titleAreaCm,    titleFontIchiCm, titleEd};
    for (VoPanelControlElement* e : all) delete e;
  }
  // Ticks or clears the box, then sets the area and position texts; the base class's SetCaption is
  // named explicitly, so no combo-box version of it runs. The tests call this again to move a
  // text.
  static void Set(VoPanelCheckBoxElement* ch, VoPanelComboBoxElement* area, VoPanelComboBoxElement* pos, int ticked,
                  const char* a, const char* p) {
    ch->isSelect(ticked);
    area->VoPanelControlElement::SetCaption(const_cast<char*>(a));
    pos->VoPanelControlElement::SetCaption(const_cast<char*>(p));
  }
};

// Columns and rows of the image holding pixels darker than light grey, inside r.
struct Ink {
  // Starts inverted, so the first dark pixel sets all four edges; right stays -1 while none is
  // found, which is what any() tests.
  int left = 100000, top = 100000, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
};
Ink InkIn(const PixelImage& image, RECT r) {
  Ink ink;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      COLORREF c = image.At(x, y);
      // Skips pixels whose channel sum exceeds 480, an average above 160, so edges blended lighter
      // than that do not count as ink.
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) > 3 * 160) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}
}  // namespace

TEST(VoBitMapPrintPaper, ANewSheetIsAnA4WithItsBands) {
  // Every pixel size below is derived from 96 pixels per inch, so another screen setting would
  // move them all.
  ASSERT_EQ(96, GetLogPixelX());
  ASSERT_EQ(96, GetLogPixelY());
  VoBitMapPrintPaper paper(kEmpty, 0, 0, 10, 10, nullptr);
  EXPECT_EQ(793, paper.GetPaperWidth());
  EXPECT_EQ(1122, paper.GetPaperHeight());
  struct {
    const char* id;
    RECT* r;
    RECT want;
  } rects[] = {{"draw area", paper.GetDrawAreaRc(), {40, 40, 753, 1082}},
               {"header", paper.GetHeaderRc(), {40, 15, 753, 40}},
               {"footer", paper.GetFooterRc(), {40, 1082, 753, 1107}}};
  // A new sheet has 40-pixel margins: the draw area runs 40..753 (793 − 40) by 40..1082 (1122 −
  // 40), with a 25-pixel header band from 15 to 40 and a footer from 1082 to 1107.
  for (const auto& r : rects) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(r.want.left, r.r->left);
    EXPECT_EQ(r.want.top, r.r->top);
    EXPECT_EQ(r.want.right, r.r->right);
    EXPECT_EQ(r.want.bottom, r.r->bottom);
  }
  EXPECT_FLOAT_EQ(1.0f, paper.GetScale());
  EXPECT_EQ(1, paper.GetPageNum());
  EXPECT_EQ(8, paper.GetTitleFontSize());
  EXPECT_EQ(7, paper.GetPageFontSize());
  EXPECT_EQ(8, paper.GetHidukeFontSize());
  EXPECT_EQ(RGB(198, 198, 198), paper.GetPenC()->GetDefCr());
  EXPECT_EQ(RGB(32, 32, 32), paper.GetFontable()->GetFontC()->GetDefCr());
  // No pages yet, and no print options or time text.
  EXPECT_EQ(0, paper.GetMaxPage());
  EXPECT_NE(nullptr, paper.GetCanpusPanelX());
  EXPECT_EQ(nullptr, paper.GetVoPrintPropertyPanel());
  EXPECT_STREQ("", paper.GetTime());

  VoPrintPaper plain(kEmpty, 0, 0, 10, 10);
  // The plain paper starts at three-quarter scale, against 1 for the bitmap paper.
  EXPECT_FLOAT_EQ(0.75f, plain.GetScale());
  EXPECT_EQ(RGB(198, 198, 198), plain.GetPenC()->GetDefCr());
}

TEST(VoBitMapPrintPaper, TextPlacesByAreaAndPosition) {
  struct {
    const char* area;
    const char* position;
    bool ok, header;
    UINT format;
  } cases[] = {
      {"ヘッダー", "左寄せ", true, true, 0x8028}, {"ヘッダー", "中央", true, true, 0x8029},
      {"ヘッダー", "右寄せ", true, true, 0x802A}, {"フッター", "左寄せ", true, false, 0x8020},
      {"フッター", "中央", true, false, 0x8021},  {"フッター", "右寄せ", true, false, 0x8022},
      {"本文", "中央", false, false, 0},          {"ヘッダー", "", false, false, 0},
  };
  // Each header format is 8 above the matching footer format, and left, centre and right step by
  // one; an unknown area or an empty position gives false, and its outputs are not checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.area) + "/" + c.position);
    bool header = false;
    UINT format = 0;
    EXPECT_EQ(c.ok, VoPaperTextPlace(c.area, c.position, &header, &format));
    if (!c.ok) continue;
    EXPECT_EQ(c.header, header);
    EXPECT_EQ(c.format, format);
  }
}

TEST(VoBitMapPrintPaper, TheBitmapKeepsTheSheetsSizeAndTheWindowShowsItStretched) {
  RecordingWindow parent(40, 40, 300, 300);
  VoBitMapPrintPaper paper(kEmpty, 0, 0, 200, 160, nullptr);
  // A 100 × 80 sheet in a 200 × 160 window, so the window shows the bitmap at twice its size.
  paper.SetPaperWidth(100);
  paper.SetPaperHeight(80);
  paper.Show(parent.hwnd(), 3);
  ASSERT_NE(nullptr, paper.GetHWND());
  char cls[64] = "";
  GetClassNameA(paper.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("VoBitMapPrintPaper", cls);
  PumpMessages(20);
  // The bitmap follows the sheet's size, not the window's.
  EXPECT_EQ(100, paper.GetBitWidth());
  EXPECT_EQ(80, paper.GetBitHeight());
  BITMAP bm;
  GetObject(paper.GetMemHBIT(), sizeof bm, &bm);
  EXPECT_EQ(100, bm.bmWidth);
  EXPECT_EQ(80, bm.bmHeight);

  paper.Draw();
  // The outline in the pen colour on the sheet's corners.
  PixelImage sheet = ReadDC(paper.GetMemHDC(), RECT{0, 0, 100, 80});
  // The outline sits on the sheet's outermost pixels, (0,0) and (99,79).
  EXPECT_TRUE(SameColour(RGB(198, 198, 198), sheet.At(0, 0)));
  EXPECT_TRUE(SameColour(RGB(198, 198, 198), sheet.At(99, 79)));
  EXPECT_TRUE(SameColour(kWhite, sheet.At(50, 20)));

  // A black square at 10..20 in the bitmap covers 20..40 in the doubled window, so (30,30) is
  // black, while (50,50) maps back to (25,25), which is still white; the tolerance of 40 allows
  // for blending in the stretch.
  RECT mark = {10, 10, 20, 20};
  FillRect(paper.GetMemHDC(), &mark, (HBRUSH)GetStockObject(BLACK_BRUSH));
  InvalidateRect(paper.GetHWND(), nullptr, FALSE);
  PixelImage shown = ReadWindow(paper.GetHWND());
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), shown.At(30, 30), 40));
  EXPECT_TRUE(SameColour(kWhite, shown.At(50, 50), 40));
  // A window the size changes does not remake the bitmap.
  paper.Move(0, 0, 50, 40, 1);
  GetObject(paper.GetMemHBIT(), sizeof bm, &bm);
  EXPECT_EQ(100, bm.bmWidth);
  DestroyWindow(paper.GetHWND());
}

TEST(VoBitMapPrintPaper, GuidesAreDottedAtTheMarginsAndBands) {
  RecordingWindow parent(40, 40, 300, 300);
  VoBitMapPrintPaper paper(kEmpty, 0, 0, 200, 200, nullptr);
  paper.SetPaperWidth(200);
  paper.SetPaperHeight(200);
  *paper.GetDrawAreaRc() = {40, 40, 160, 160};
  *paper.GetHeaderRc() = {40, 15, 160, 40};
  *paper.GetFooterRc() = {40, 160, 160, 185};
  // The bands are set before the window is shown and drawn.
  paper.Show(parent.hwnd(), 3);
  PumpMessages(20);
  paper.Draw();
  PixelImage sheet = ReadDC(paper.GetMemHDC(), RECT{0, 0, 200, 200});
  const COLORREF guide = RGB(233, 233, 233);
  struct {
    const char* id;
    RECT line;
  } lines[] = {{"left", {40, 1, 41, 199}},     {"right", {160, 1, 161, 199}},    {"top", {1, 40, 199, 41}},
               {"bottom", {1, 160, 199, 161}}, {"header top", {1, 15, 199, 16}}, {"footer bottom", {1, 185, 199, 186}}};
  // Each test line is one pixel thick and 198 long, from 1 to 199, so more than 60 dots and fewer
  // than all 198 means a dotted line.
  for (const auto& l : lines) {
    SCOPED_TRACE(l.id);
    int dots = sheet.Count(guide, l.line);
    // Dotted: about every other pixel.
    EXPECT_GT(dots, 60);
    EXPECT_LT(dots, 198);
  }
  // The inside of the draw area, clear of every guide, holds none.
  EXPECT_EQ(0, sheet.Count(guide, RECT{60, 60, 140, 140}));
  DestroyWindow(paper.GetHWND());
}

TEST(VoBitMapPrintPaper, HeaderAndFooterTextsFollowTheOptions) {
  Options options;
  VoBitMapPrintPaper paper(kEmpty, 0, 0, 10, 10, nullptr);
  // The paper reads its header and footer settings from this panel when it draws, so each later
  // change to the options shows in the next draw.
  paper.SetVoPrintPropertyPanel(&options);
  EXPECT_EQ(&options, paper.GetVoPrintPropertyPanel());
  // Set so that the date has a text to draw.
  paper.SetTime(const_cast<char*>("2026/12/13 09:00"));
  // The DIBs are sheet-sized, so the band rectangles can be read straight off them.
  const int w = 793, h = 1122;
  RECT header = *paper.GetHeaderRc(), footer = *paper.GetFooterRc();

  // Page 3 of 12 in the header, right-aligned at the bottom of the band.
  {
    DibDC dc(w, h, kWhite);
    paper.DrawPage(dc.dc(), 3, 12, 96, kFace);
    PixelImage image = dc.Image();
    Ink ink = InkIn(image, header);
    ASSERT_TRUE(ink.any());
    // Right-aligned: the ink starts right of the band's middle and reaches within 6 pixels of its
    // right edge.
    EXPECT_GT(ink.left, (header.left + header.right) / 2);
    EXPECT_GE(ink.right, header.right - 6);
    EXPECT_GE(ink.bottom, header.bottom - 4);
    // A page font of 7 is 7 pixels high on the screen bitmap.
    EXPECT_LE(ink.bottom - ink.top + 1, 8);
    // The footer holds nothing while the page number is in the header.
    EXPECT_FALSE(InkIn(image, footer).any());
  }
  // In the footer, centred, at the top of the band.
  {
    // Moves the page number to the footer, centred; the text then spans the footer's middle and
    // starts within 4 pixels of its top.
    Options::Set(options.GetPageCh(), options.GetPageAreaCm(), options.GetPageFontIchiCm(), 1, "フッター", "中央");
    DibDC dc(w, h, kWhite);
    paper.DrawPage(dc.dc(), 3, 12, 96, kFace);
    PixelImage image = dc.Image();
    Ink ink = InkIn(image, footer);
    ASSERT_TRUE(ink.any());
    int centre = (footer.left + footer.right) / 2;
    EXPECT_LT(ink.left, centre);
    EXPECT_GT(ink.right, centre);
    EXPECT_LE(ink.top, footer.top + 4);
    EXPECT_FALSE(InkIn(image, header).any());
  }
  // The date in the footer, right; none once its box is cleared, though a time is set.
  {
    DibDC dc(w, h, kWhite);
    paper.DrawHiduke(dc.dc(), 96, kFace);
    Ink ink = InkIn(dc.Image(), footer);
    ASSERT_TRUE(ink.any());
    EXPECT_GT(ink.left, (footer.left + footer.right) / 2);
    // Clearing the date's box alone is enough: the time text is still set, yet every pixel stays
    // white.
    options.GetHidukeCh()->isSelect(0);
    DibDC cleared(w, h, kWhite);
    paper.DrawHiduke(cleared.dc(), 96, kFace);
    EXPECT_EQ(w * h, cleared.Image().Count(kWhite));
  }
  // The title edit's text in the header, left; nothing for an area the lists do not offer.
  {
    // The title comes from the edit's caption.
    options.GetTitleEd()->SetCaption(const_cast<char*>("株価一覧"));
    DibDC dc(w, h, kWhite);
    paper.DrawTitle(dc.dc(), 96, kFace);
    Ink ink = InkIn(dc.Image(), header);
    ASSERT_TRUE(ink.any());
    EXPECT_LE(ink.left, header.left + 4);
    EXPECT_LT(ink.right, (header.left + header.right) / 2);
    // An area outside the two known names leaves the title undrawn, just as VoPaperTextPlace
    // rejects 本文 above.
    options.GetTitleAreaCm()->VoPanelControlElement::SetCaption(const_cast<char*>("本文"));
    DibDC nowhere(w, h, kWhite);
    paper.DrawTitle(nowhere.dc(), 96, kFace);
    EXPECT_EQ(w * h, nowhere.Image().Count(kWhite));
  }
  // Without print options nothing is drawn.
  paper.SetVoPrintPropertyPanel(nullptr);
  DibDC none(w, h, kWhite);
  // With no panel, even the page number, which the same call drew above, is left out.
  paper.DrawPage(none.dc(), 1, 1, 96, kFace);
  EXPECT_EQ(w * h, none.Image().Count(kWhite));
}

TEST(VoBitMapPrintPaper, PagesDrawTheirElementsAndWhiteOutsideTheirContent) {
  VoBitMapPrintPaper paper(kEmpty, 0, 0, 10, 10, nullptr);
  VoPanelLabelElement label;
  label.SetLeft(100);
  label.SetTop(100);
  label.SetWidth(80);
  label.SetHeight(30);
  label.GetBackGroundC()->SetDefCr(RGB(0, 128, 255));
  VoPanelControlWrapListList* pages = paper.GetPrintCtrlListList();
  // Five empty pages, then the label goes into the list at index 1, which page 1 draws.
  for (int i = 0; i < 5; ++i) pages->CreateVoPanelControlWrapList();
  ((VoPanelControlWrapList*)pages->GetIndexElement(1))->AddVoPanelControlWrapElement(&label);
  // The page count is the number of lists.
  EXPECT_EQ(5, paper.GetMaxPage());

  struct {
    int page;
    int blue;  // pixels of the label's colour
  } cases[] = {{1, 80 * 30}, {2, 0}, {6, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    DibDC dc(400, 400, kWhite);
    paper.DrawData(dc.dc(), c.page, 96);
    EXPECT_NEAR(c.blue, dc.Image().Count(RGB(0, 128, 255), RECT{100, 100, 180, 130}), c.blue / 10);
  }

  // Page 1's right-bottom point at (300, 400) ends its content there.
  VoPointListXElement* corner = paper.GetRightBottomPointList()->CreateElm();
  corner->GetPt()->x = 300;
  corner->GetPt()->y = 400;
  // A black DIB shows what DrawBuck whitens: the content up to the point stays black, the strips
  // to the left, above, right and below turn white, and DrawDataSen draws the outline at x 40, x
  // 300 and y 400.
  DibDC dc(793, 1122, RGB(0, 0, 0));
  paper.DrawBuck(dc.dc(), 1);
  paper.DrawDataSen(dc.dc(), 1);
  PixelImage image = dc.Image();
  struct {
    const char* id;
    POINT p;
    COLORREF c;
  } points[] = {{"content", {150, 150}, RGB(0, 0, 0)},
                {"left strip", {20, 150}, kWhite},
                {"top strip", {150, 20}, kWhite},
                {"right", {350, 150}, kWhite},
                {"below", {150, 450}, kWhite},
                {"outline left", {40, 200}, RGB(198, 198, 198)},
                {"outline right", {300, 200}, RGB(198, 198, 198)},
                {"outline bottom", {150, 400}, RGB(198, 198, 198)}};
  for (const auto& p : points) {
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(SameColour(p.c, image.At(p.p.x, p.p.y)));
  }
  // A page without its point draws nothing.
  DibDC untouched(100, 100, RGB(0, 0, 0));
  // Page 2 has no point in the list, so neither call touches this black DIB.
  paper.DrawBuck(untouched.dc(), 2);
  paper.DrawDataSen(untouched.dc(), 2);
  EXPECT_EQ(100 * 100, untouched.Image().Count(RGB(0, 0, 0)));
}

TEST(VoBitMapPrintPaper, TheTimeTextIsKeptWithinItsField) {
  VoBitMapPrintPaper paper(kEmpty, 0, 0, 10, 10, nullptr);
  // One ASCII byte followed by 200 multibyte characters, far more than the field holds.
  std::string longer = "a";
  for (int i = 0; i < 200; ++i) longer += "日";
  paper.SetTime(&longer[0]);
  // The copy stops at 255 bytes, counted in bytes rather than characters, and those bytes are the
  // string's first 255.
  EXPECT_EQ(255u, strlen(paper.GetTime()));
  EXPECT_EQ(0, memcmp(paper.GetTime(), longer.data(), 255));
}

}  // namespace VoPrintPaper_test
