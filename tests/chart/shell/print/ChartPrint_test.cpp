// The graph-paper pages and the print dialog's preview on real windows: grid colours read from
// the page's bitmap, the price scale, candles and volume at their pixels, the title and labels
// read back from the page drawn into an enhanced metafile, the preparation steps as a table,
// and the pages' edge cases and mended faults.
#include "base/VoCompat.h"
#include "ChartPrintRig.h"
#include "shell/print/DataPrintDialog.h"
#include "shell/print/GraphPrintPanel.h"
#include "shell/print/GraphPrintPaper.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelEditElement.h"
#include "workspace/Bunseki.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ChartPrint_test {

using chartprint::BarPrice;
using chartprint::ChartsRig;
using chartprint::FillBars;
using chartprint::Flat;
using chartprint::Strings;

namespace {

const COLORREF kUpPen = RGB(255, 0, 0);
const COLORREF kUpBrush = RGB(0, 200, 0);
const COLORREF kVolumePen = RGB(0, 0, 255);

// What a drawing wrote as text and how many rectangles it drew, read from a metafile.
struct Recorded {
  std::vector<std::string> texts;
  int rectangles = 0;
  int lines = 0;
};

int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* r, int, LPARAM data) {
  Recorded* out = reinterpret_cast<Recorded*>(data);
  if (r->iType == EMR_EXTTEXTOUTW) {
    const EMREXTTEXTOUTW* t = reinterpret_cast<const EMREXTTEXTOUTW*>(r);
    const wchar_t* w = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(r) + t->emrtext.offString);
    char text[1024] = "";
    int n = WideCharToMultiByte(932, 0, w, (int)t->emrtext.nChars, text, sizeof text - 1, nullptr, nullptr);
    text[n > 0 ? n : 0] = '\0';
    out->texts.push_back(text);
  } else if (r->iType == EMR_EXTTEXTOUTA) {
    const EMREXTTEXTOUTA* t = reinterpret_cast<const EMREXTTEXTOUTA*>(r);
    const char* a = reinterpret_cast<const char*>(r) + t->emrtext.offString;
    out->texts.push_back(std::string(a, t->emrtext.nChars));
  } else if (r->iType == EMR_RECTANGLE) {
    ++out->rectangles;
  } else if (r->iType == EMR_LINETO) {
    ++out->lines;
  }
  return 1;
}

template <typename Draw>
Recorded Record(Draw draw) {
  HDC emf = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  RECT sheet = {0, 0, 793, 1122};
  draw(emf, &sheet);
  HENHMETAFILE file = CloseEnhMetaFile(emf);
  Recorded out;
  EnumEnhMetaFile(nullptr, file, Collect, &out, nullptr);
  DeleteEnhMetaFile(file);
  return out;
}

bool Has(const Recorded& r, const std::string& text) {
  for (const std::string& t : r.texts) {
    if (t == text) return true;
  }
  return false;
}

// The dialog over the rig's charts, shown and hidden as the main panel leaves it.
class DialogRig : public ChartsRig {
 public:
  DialogRig() {
    dialog = new DataPrintDialog(&apli, charts);
    dialog->Show(host.hwnd(), 0);
    dialog->HideDialog();
    panel = dialog->GetDataPrintPanel();
    paper = panel->GetDataPrintPaper();
    options = dialog->GetDataPropertyPanel();
    header = dialog->GetDataPrintHeader();
  }
  ~DialogRig() {
    DestroyWindow(dialog->GetHWND());
    delete dialog;
  }
  COLORREF Pixel(int x, int y) { return GetPixel(paper->GetMemHDC(), x, y); }
  // A choice made in an options drop-down, reported as the element reports it.
  void Choose(VoPanelComboBoxElement* box, const char* text) {
    box->SetCaption(const_cast<char*>(text));
    SendMessageA(panel->GetHWND(), WM_COMMAND, vo_cmd::kValueChanged, (LPARAM)box);
  }
  std::string Caption(VoPanelControlElement* e) { return e->GetCaption(); }

  DataPrintDialog* dialog;
  DataPrintPanel* panel;
  DataPrintPaper* paper;
  DataPropertyPanel* options;
  DataPrintHeader* header;
};

TEST(DataPrintPaper, GridColoursOfBothSchemesAndTheFrameWithoutTheHeaviestLines) {
  DialogRig rig;
  rig.panel->InitPanel();
  rig.paper->SetGraphData(nullptr);
  rig.paper->Draw();
  ASSERT_NE(nullptr, rig.paper->GetMemHDC());
  EXPECT_EQ(RGB(239, 247, 255), rig.Pixel(24, 601));
  EXPECT_EQ(RGB(229, 242, 255), rig.Pixel(36, 601));
  EXPECT_EQ(RGB(224, 239, 255), rig.Pixel(51, 601));
  EXPECT_EQ(RGB(204, 229, 255), rig.Pixel(171, 601));
  rig.Choose(rig.options->GetSenHaisyokuCb(), "グレー");
  rig.paper->SetGraphData(nullptr);
  rig.paper->Draw();
  EXPECT_EQ(RGB(239, 239, 239), rig.Pixel(24, 601));
  EXPECT_EQ(RGB(229, 229, 229), rig.Pixel(36, 601));
  EXPECT_EQ(RGB(224, 224, 224), rig.Pixel(51, 601));
  EXPECT_EQ(RGB(204, 204, 204), rig.Pixel(171, 601));
  // "特大線" off: the 50th lines fall back to their 10th-line colour and the frame stays.
  rig.options->GetTokudaiCh()->isSelect(0);
  rig.paper->Draw();
  EXPECT_EQ(RGB(224, 224, 224), rig.Pixel(171, 601));
  EXPECT_EQ(RGB(204, 204, 204), rig.Pixel(21, 601));
  EXPECT_EQ(RGB(204, 204, 204), rig.Pixel(771, 601));
  EXPECT_EQ(RGB(204, 204, 204), rig.Pixel(400, 1086));
  // Outside the grid the margins are white; the sheet's own outline is the paper's pen.
  EXPECT_EQ(RGB(255, 255, 255), rig.Pixel(10, 601));
}

// Step 1000 and lowest price 2000 on A4 portrait: labels 2000 to 9000, a close of 3000 at y 936,
// a volume of half the largest 75 pixels tall, a bar whose open and close share a row a line.
TEST(DataPrintPaper, ScaleCandlesAndVolumeAtTheirPixels) {
  DialogRig rig;
  GraphSettei* s = rig.charts[0]->GetSettei();
  s->upPenCr = kUpPen;
  s->upBrushCr = kUpBrush;
  s->volumePenCr = kVolumePen;
  FillBars(rig.charts[0], 3, 20261211, [](int i) {
    if (i == 0) return BarPrice{4500, 5000, 4500, 5000, 15000};
    if (i == 1) return BarPrice{3000, 3000, 3000, 3000, 1000};
    return BarPrice{2500, 2600, 2400, 2550, 30000};
  });
  rig.panel->InitPanel();
  ChartPrintState* state = rig.paper->GetState();
  state->priceStep = 1000;
  state->lowest = 2000;
  rig.paper->Draw();
  EXPECT_EQ(9000, state->highestLabel);
  Recorded labels = Record([&](HDC dc, RECT* r) { rig.paper->DrawPrintGraph(dc, r, 0, 1, 72); });
  for (int v = 2000; v <= 9000; v += 1000) EXPECT_TRUE(Has(labels, std::to_string(v))) << v;
  EXPECT_FALSE(Has(labels, "10000"));
  // Bar 1 (x 27 to 33): open and close 3000 on the row 936, one band wide.
  for (int x = 27; x < 33; ++x) EXPECT_EQ(kUpPen, rig.Pixel(x, 936)) << x;
  EXPECT_NE(kUpPen, rig.Pixel(33, 936));
  // Bar 0 (x 21 to 27): its body from 5000 (y 636) to 4500 (y 711), filled.
  EXPECT_EQ(kUpPen, rig.Pixel(22, 636));
  EXPECT_EQ(kUpBrush, rig.Pixel(23, 680));
  // Its volume 15000 of 30000: a line at the band's centre from 1011 down to the bottom.
  EXPECT_EQ(kVolumePen, rig.Pixel(24, 1011));
  EXPECT_EQ(kVolumePen, rig.Pixel(24, 1085));
  EXPECT_NE(kVolumePen, rig.Pixel(24, 1010));
  // The largest (bar 2, x 33 to 39): 150 pixels.
  EXPECT_EQ(kVolumePen, rig.Pixel(36, 936));
  EXPECT_NE(kVolumePen, rig.Pixel(36, 935));
}

TEST(DataPrintPaper, TheTitlesSecondLineEndsInTheGraphsPeriod) {
  DialogRig rig;
  FillBars(rig.charts[0], 30, 20261211, [](int) { return Flat(3000); });
  rig.panel->InitPanel();
  Recorded r = Record([&](HDC dc, RECT* rect) { rig.paper->DrawMeigara(dc, rect, 1, 1, 96); });
  ASSERT_EQ(2u, r.texts.size());
  EXPECT_EQ("トヨタ自動車", r.texts[0]);
  EXPECT_EQ("7203 東証プライム 輸送用機器  日足", r.texts[1]);
  rig.Choose(rig.options->GetGraphCb(), "週足");
  FillBars(rig.charts[1], 10, 20261211, [](int) { return Flat(3000); });
  rig.Choose(rig.options->GetGraphCb(), "週足");
  r = Record([&](HDC dc, RECT* rect) { rig.paper->DrawMeigara(dc, rect, 1, 1, 96); });
  ASSERT_EQ(2u, r.texts.size());
  EXPECT_EQ("7203 東証プライム 輸送用機器  週足", r.texts[1]);
}

TEST(DataPrintPaper, WithoutCodeChartOrBarsOnlyWhatIsThereIsDrawn) {
  DialogRig rig;
  FillBars(rig.charts[0], 30, 20261211, [](int i) { return BarPrice{2950, 3100, 2900, 3000.0 + i, 1000}; });
  rig.panel->InitPanel();
  auto drawn = [&](int page) {
    return Record([&](HDC dc, RECT* r) { rig.paper->DrawPrintGraph(dc, r, 0, page, 72); });
  };
  Recorded full = drawn(1);
  EXPECT_GT(full.rectangles, 0);
  EXPECT_TRUE(Has(full, "トヨタ自動車"));
  // A page beyond the data: grid, price scale and title; no bars, no dates.
  Recorded beyond = drawn(5);
  EXPECT_EQ(0, beyond.rectangles);
  EXPECT_TRUE(Has(beyond, "トヨタ自動車"));
  EXPECT_TRUE(Has(beyond, std::to_string(rig.paper->GetState()->lowest)));
  EXPECT_EQ(full.texts.size() - beyond.texts.size(), full.texts.size() - 2 - 8);
  // No chart: the grid alone.
  rig.paper->SetGraphData(nullptr);
  Recorded noChart = drawn(1);
  EXPECT_TRUE(noChart.texts.empty());
  EXPECT_GT(noChart.lines, 0);
  // No current code: the grid alone.
  rig.paper->SetGraphData(rig.charts[0]);
  rig.apli.ChangeCode(nullptr);
  Recorded noCode = drawn(1);
  EXPECT_TRUE(noCode.texts.empty());
  EXPECT_EQ(0, noCode.rectangles);
}

// A code without data has a price step of 0, which divided the lowest price and the price per
// pixel by zero: the page keeps grid and title, and the lowest price is 0.
TEST(DataPrintPaper, APriceStepOfZeroDrawsGridAndTitleOnly) {
  DialogRig rig;
  FillBars(rig.charts[0], 30, 20261211, [](int) { return Flat(3000); });
  rig.charts[0]->GetSettei()->priceStep = 0;
  rig.panel->InitPanel();
  EXPECT_EQ("0", rig.Caption(rig.options->GetKijunchiCb()));
  EXPECT_EQ("0", rig.Caption(rig.options->GetSaiteichiCb()));
  Recorded r = Record([&](HDC dc, RECT* rect) { rig.paper->DrawPrintGraph(dc, rect, 0, 1, 72); });
  EXPECT_EQ(2u, r.texts.size());
  EXPECT_EQ(0, r.rectangles);
}

// A largest volume below 150 made the volume unit 0, and the volume step divided by it.
TEST(DataPrintPaper, ALargestVolumeBelow150IsDrawnAtOnePixelAUnit) {
  DialogRig rig;
  rig.charts[0]->GetSettei()->volumePenCr = kVolumePen;
  FillBars(rig.charts[0], 5, 20261211, [](int i) { return BarPrice{3000, 3010, 2990, 3000, i == 0 ? 100 : 20}; });
  rig.panel->InitPanel();
  rig.paper->Draw();
  // The first bar's 100 shares: 100 pixels over the bottom line.
  EXPECT_EQ(kVolumePen, rig.Pixel(24, 1086 - 100));
  EXPECT_NE(kVolumePen, rig.Pixel(24, 1086 - 101));
}

// The preparation steps, each row on the dialog or the tab with charts made for it.
TEST(ChartPrintPrepare, StepsLowestPricesAndPagesTable) {
  struct Case {
    int id;
    bool tab;
    const char* period;
    int step;
    int bars;
    double close;
    const char* orientation;
    const char* width;  // "罫線幅"
    std::vector<std::string> stepChoices;
    int lowest;
    int lowestChoices;
    int pages;
  } cases[] = {
      {1, false, "日足", 100, 30, 3320, "縦", "大", {"500", "200", "100", "50"}, 3000, 15, 1},
      {2, false, "週足", 1000, 30, 33200, "縦", "大", {"10000", "2000", "1000", "400", "200"}, 30000, 15, 1},
      {3, false, "日足", 300, 30, 3320, "縦", "大", {}, 2400, 15, 1},
      {4, false, "日足", 100, 30, 3320, "横", "大", {"500", "200", "100", "50"}, 3100, 15, 1},
      {5, false, "日足", 100, 30, 250, "縦", "大", {"500", "200", "100", "50"}, 0, 8, 1},
      {6, false, "月足", 100, 30, 3320, "縦", "大", {"400", "200", "100"}, 0, -1, 1},
      {7, false, "日足", 100, 126, 3320, "縦", "大", {"500", "200", "100", "50"}, 3000, 15, 2},
      {8, false, "日足", 100, 126, 3320, "縦", "小", {"500", "200", "100", "50"}, 3000, 15, 1},
      {9, true, "日足", 100, 260, 3320, "縦", "大", {"500", "200", "100", "50"}, 3000, 15, 2},
      {10, true, "日足", 100, 30, 250, "縦", "大", {"500", "200", "100", "50"}, 0, 8, 1},
  };
  for (const Case& c : cases) {
    ChartsRig rig;
    int period = ChartPrintPeriodOf(c.period);
    GraphPanel* chart = rig.charts[period];
    chart->GetSettei()->priceStep = c.step;
    // Every bar in the current year, so that the from-month "01" of this year finds the first.
    FillBars(chart, c.bars, 20261231, [&](int) { return Flat(c.close); });
    std::vector<std::string> steps;
    std::string lowest;
    int lowestChoices = 0;
    std::string pages;
    if (!c.tab) {
      DataPrintDialog dialog(&rig.apli, rig.charts);
      dialog.Show(rig.host.hwnd(), 0);
      DataPropertyPanel* o = dialog.GetDataPropertyPanel();
      o->GetGraphCb()->SetCaption(const_cast<char*>(c.period));
      o->GetKeisenHabaCb()->SetCaption(const_cast<char*>(c.width));
      o->GetFromYearCb()->SetCaption(const_cast<char*>("2026"));
      dialog.GetDataPrintHeader()->GetMukiCb()->SetCaption(const_cast<char*>(c.orientation));
      dialog.GetDataPrintPanel()->GetDataPrintPaper()->GetState()->cellsPerBar = std::string(c.width) == "小" ? 1 : 2;
      dialog.GetDataPrintPanel()->InitPanel();
      steps = Strings(o->GetKijunchiCb()->GetStringList());
      lowest = o->GetSaiteichiCb()->GetCaption();
      lowestChoices = o->GetSaiteichiCb()->GetStringList()->GetElmCount();
      pages = dialog.GetDataPrintHeader()->GetPageLastLb()->GetCaption();
      EXPECT_EQ(std::to_string(c.step), std::string(o->GetKijunchiCb()->GetCaption())) << c.id;
      DestroyWindow(dialog.GetHWND());
    } else {
      GraphPrintPanel tab(const_cast<char*>(""), 0, 0, 1000, 700, &rig.apli, rig.charts);
      tab.Show(rig.host.hwnd(), 1);
      PrintP* o = tab.GetPrintP();
      o->GetGraphCb()->SetCaption(const_cast<char*>(c.period));
      o->GetFromYearCb()->SetCaption(const_cast<char*>("2026"));
      tab.GetMukiCb()->SetCaption(const_cast<char*>(c.orientation));
      tab.InitPanel();
      steps = Strings(o->GetKijunchiCb()->GetStringList());
      lowest = o->GetSaiteichiCb()->GetCaption();
      lowestChoices = o->GetSaiteichiCb()->GetStringList()->GetElmCount();
      pages = tab.GetPageLastLb()->GetCaption();
      DestroyWindow(tab.GetHWND());
    }
    EXPECT_EQ(c.stepChoices, steps) << c.id;
    EXPECT_EQ(std::to_string(c.lowest), lowest) << c.id;
    if (c.lowestChoices >= 0) EXPECT_EQ(c.lowestChoices, lowestChoices) << c.id;
    EXPECT_EQ(std::to_string(c.pages), pages) << c.id;
  }
}

// "年足" lowers a page number beyond its page count; the to-month can be emptied again.
TEST(ChartPrintPrepare, TheYearlyChartLowersThePageAndTheToMonthEmptiesAgain) {
  ChartsRig rig;
  FillBars(rig.charts[0], 260, 20261231, [](int) { return Flat(3000); });
  FillBars(rig.charts[3], 3, 20261231, [](int) { return Flat(3000); });
  GraphPrintPanel tab(const_cast<char*>(""), 0, 0, 1000, 700, &rig.apli, rig.charts);
  tab.Show(rig.host.hwnd(), 1);
  tab.GetPrintP()->GetFromYearCb()->SetCaption(const_cast<char*>("2025"));
  tab.InitPanel();
  ASSERT_STREQ("2", tab.GetPageLastLb()->GetCaption());
  SendMessageA(tab.GetToolBar()->GetHWND(), WM_COMMAND, kVoSpinUp, 0);
  EXPECT_STREQ("2", tab.GetPageEdit()->GetCaption());
  EXPECT_EQ(2, tab.GetGraphPrintPaper()->GetPreviewPage());
  VoComboBoxX* graph = tab.GetPrintP()->GetGraphCb();
  graph->SetCaption(const_cast<char*>("年足"));
  SendMessageA(tab.GetHWND(), WM_COMMAND, MAKEWPARAM(1, VoComboBoxX::kChoiceCode), (LPARAM)graph->GetHWND());
  EXPECT_STREQ("1", tab.GetPageLastLb()->GetCaption());
  EXPECT_STREQ("1", tab.GetPageEdit()->GetCaption());
  EXPECT_EQ(rig.charts[3], tab.GetGraphPrintPaper()->GetGraphPanel());
  // The to-year and to-month offer an empty first choice: "to the newest bar".
  std::vector<std::string> years = Strings(tab.GetPrintP()->GetToYearCb()->GetStringList());
  std::vector<std::string> months = Strings(tab.GetPrintP()->GetToMonthCb()->GetStringList());
  ASSERT_FALSE(years.empty());
  ASSERT_FALSE(months.empty());
  EXPECT_EQ("", years.front());
  EXPECT_EQ("", months.front());
  EXPECT_EQ("1949", years.back());
  DestroyWindow(tab.GetHWND());

  DialogRig d;
  FillBars(d.charts[0], 300, 20261231, [](int) { return Flat(3000); });
  d.options->GetFromYearCb()->SetCaption(const_cast<char*>("2025"));
  d.panel->InitPanel();
  std::string all = d.paper->GetState()->endDate;
  d.Choose(d.options->GetToYearCb(), "2026");
  d.Choose(d.options->GetToMonthCb(), "03");
  EXPECT_EQ("2026-03-31", std::string(d.paper->GetState()->endDate));
  EXPECT_EQ("", Strings(d.options->GetToMonthCb()->GetStringList()).front());
  d.Choose(d.options->GetToMonthCb(), "");
  EXPECT_EQ(all, std::string(d.paper->GetState()->endDate));
}

// An analysis graph whose values start after the page's first bar is skipped; a full one is drawn.
TEST(GraphPrintPaper, AnAnalysisGraphWithoutAFirstValueIsSkipped) {
  ChartsRig rig;
  GraphSettei* s = rig.charts[0]->GetSettei();
  FillBars(rig.charts[0], 40, 20261231, [](int) { return Flat(3000); });
  s->priceStep = 100;
  auto addSeries = [&](COLORREF colour, int newest) {
    BunsekiElement def;
    def.SetName("line");
    def.SetColour(colour);
    def.SetWidth(1);
    def.SetLineStyle(0);
    BunsekiGraphList* series = s->series->CreateElm();
    series->CopyDefinition(&def);
    series->CreatePen();
    int n = 0;
    for (KeisenElm* bar = s->bars->GetFirst(); bar && bar != s->bars->GetHead() && n < newest;
         bar = bar->GetNext(), ++n) {
      series->CreateElm(bar)->SetValueText("3050.00");
    }
  };
  addSeries(RGB(255, 0, 255), 40);
  addSeries(RGB(0, 255, 255), 10);
  GraphPrintPanel tab(const_cast<char*>(""), 0, 0, 1000, 700, &rig.apli, rig.charts);
  tab.Show(rig.host.hwnd(), 1);
  tab.GetPrintP()->GetFromYearCb()->SetCaption(const_cast<char*>("2026"));
  tab.InitPanel();
  GraphPrintPaper* paper = tab.GetGraphPrintPaper();
  ASSERT_NE(nullptr, paper->GetMemHDC());
  int y = 1086 - 50 * 3 / 2;  // 3050 is half a step over 3000, with the lowest price 2700
  (void)y;
  int magenta = 0, cyan = 0;
  for (int x = 21; x < 21 + 40 * 3; ++x) {
    for (int yy = 36; yy < 1086; ++yy) {
      COLORREF p = GetPixel(paper->GetMemHDC(), x, yy);
      if (p == RGB(255, 0, 255)) ++magenta;
      if (p == RGB(0, 255, 255)) ++cyan;
    }
  }
  EXPECT_GT(magenta, 30);
  EXPECT_EQ(0, cyan);
  DestroyWindow(tab.GetHWND());
}

}  // namespace

}  // namespace ChartPrint_test
