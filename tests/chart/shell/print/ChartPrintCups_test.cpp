// The chart printouts against the cups fixture: the print dialog writes the pages from the one
// shown through "Microsoft Print to PDF" and prints all of them on the cups-pdf queue; the print
// tab prints from its shown page through its own loop. The printed pages are read back with
// poppler and compared with the previews: grid, candles and volume, and the drawing objects'
// red pixels within 2 pixels of where the preview has them. A reload's hand-over that arrives
// while Wine's print dialog is open leaves the page drawing the new bars.
#include "base/VoCompat.h"
#include "ChartPrintRig.h"
#include "shell/print/DataPrintDialog.h"
#include "shell/print/GraphPrintPanel.h"
#include "graph/GraphDrawElement.h"
#include "input/VoLabelX.h"
#include "canvas/VoPanelEditElement.h"
#include "DialogAnswerer.h"
#include "FixtureState.h"
#include "MessagePump.h"
#include "PrintPeers.h"
#include "TestPaths.h"
#include "base/VoCodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ChartPrintCups_test {

using chartprint::BarPrice;
using chartprint::ChartsRig;
using chartprint::FillBars;

namespace {

const COLORREF kRed = RGB(255, 0, 0);

// A walk of prices around 3000 with rising and falling days and varied volume.
BarPrice Walk(int i) {
  double base = 3000 + 300 * std::sin(i / 17.0);
  double open = base + (i % 3 == 0 ? -25 : 25);
  double close = base + (i % 3 == 0 ? 25 : -25);
  return BarPrice{open, std::max(open, close) + 30, std::min(open, close) - 30, close, 100000 + (i * 7919) % 90000};
}

class RecordingDialog : public DataPrintDialog {
 public:
  RecordingDialog(ChartApliElement* apli, GraphPanel** charts) : DataPrintDialog(apli, charts) {}
  void PrintPage(HDC hdc, RECT rect, int page, int lastPage, int resolution) override {
    pages.push_back(page);
    DataPrintDialog::PrintPage(hdc, rect, page, lastPage, resolution);
  }
  std::vector<int> pages;
};

// The grey n x n grid of a page bitmap's area w x h.
std::vector<int> BitmapGrid(HDC memory, HBITMAP bitmap, int w, int h, int n) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<unsigned char> bgrx((size_t)w * h * 4);
  GetDIBits(memory, bitmap, 0, h, bgrx.data(), &info, DIB_RGB_COLORS);
  return DibGrayGrid(bgrx.data(), w * 4, w, h, n);
}

// Cells whose average greys differ by more than 64 levels, in percent of all cells.
int DifferingPercent(const GrayPage& printed, HDC memory, HBITMAP bitmap, int w, int h) {
  GrayPage part;
  part.width = std::min(w, printed.width);
  part.height = std::min(h, printed.height);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) part.pixels.push_back((unsigned char)printed.At(x, y));
  std::vector<int> a = GrayGrid(part, 8);
  std::vector<int> b = BitmapGrid(memory, bitmap, part.width, part.height, 8);
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 64) ++differing;
  return differing * 100 / (int)a.size();
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
  void Add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
    ++count;
  }
};

bool Reddish(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 90 && GetBValue(c) < 90; }

void NameTheCode(ChartsRig& rig, const std::string& name) {
  rig.apli.GetCodeElm()->SetTexts("7203", name.c_str(), "輸送用機器", "東証プライム", "7203.T");
}

}  // namespace

TEST(ChartPrintCups, TheDialogWritesPagesTwoAndThreeAndPrintsAllThree) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  std::string why;
  ASSERT_TRUE(EnsurePdfPrinter(peers.Queue(), &why)) << why;
  ChartsRig rig;
  std::string name = UniqueName("chartdlg");
  NameTheCode(rig, name);
  rig.charts[0]->GetSettei()->priceStep = 200;
  FillBars(rig.charts[0], 300, 20261231, Walk);
  RecordingDialog dialog(&rig.apli, rig.charts);
  dialog.Show(rig.host.hwnd(), 0);
  dialog.GetDataPropertyPanel()->GetFromYearCb()->SetCaption(const_cast<char*>("2026"));
  DataPrintPanel* panel = dialog.GetDataPrintPanel();
  panel->InitPanel();
  ASSERT_STREQ("3", dialog.GetDataPrintHeader()->GetPageLastLb()->GetCaption());
  DataPrintPaper* paper = panel->GetDataPrintPaper();
  ASSERT_NE(nullptr, paper->GetMemHDC());

  // The PDF icon with page 2 shown: pages 2 and 3 into the file the save dialog proposes.
  std::string folder = WinePath(peers.TestsDir()) + "\\" + UniqueName("chartpdf");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  // An ASCII name in the test's folder: the reader takes its paths as UTF-8.
  std::string path = folder + "\\pages.pdf";
  dialog.GetDataPrintHeader()->GetPageEdit()->SetCaption(const_cast<char*>("2"));
  {
    DialogAnswerer answerer;
    answerer.AnswerWith([&](HWND d) {
      SetDlgItemTextA(d, 0x47c, path.c_str());
      SetDlgItemTextA(d, 0x480, path.c_str());
      return IDOK;
    });
    SendMessageA(dialog.GetHWND(), WM_COMMAND, vo_cmd::kPrintPdf, 0);
    EXPECT_EQ(1, answerer.count());
  }
  EXPECT_EQ((std::vector<int>{2, 3}), dialog.pages);
  EXPECT_EQ(name + "日足", std::string(dialog.GetDocumentName()));
  ASSERT_TRUE(peers.PsToPdf(LinuxPathOf(path), LinuxPathOf(path) + ".gs.pdf")) << peers.error();
  EXPECT_EQ(2, peers.Pages(LinuxPathOf(path) + ".gs.pdf"));

  // The printer icon, all pages kept: 1 to 3 on the cups-pdf queue, A4.
  dialog.pages.clear();
  {
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    SendMessageA(dialog.GetHWND(), WM_COMMAND, vo_cmd::kPrint, 0);
    EXPECT_EQ(1, answerer.count());
  }
  EXPECT_EQ((std::vector<int>{1, 2, 3}), dialog.pages);
  std::string pdf = peers.WaitPrinted(name);
  ASSERT_FALSE(pdf.empty()) << peers.error();
  EXPECT_EQ(3, peers.Pages(pdf));
  double w = 0, h = 0;
  ASSERT_TRUE(peers.PageSize(pdf, &w, &h));
  EXPECT_NEAR(595, w, 2);
  EXPECT_NEAR(842, h, 2);
  // Page 1 at 96 dpi against the preview of page 1: grid, candles and volume in place (the
  // printed text is smaller, screen pixels where the preview shows points).
  dialog.GetDataPrintHeader()->GetPageEdit()->SetCaption(const_cast<char*>("1"));
  paper->SetPageNum(1);
  paper->Draw();
  GrayPage printed;
  ASSERT_TRUE(peers.Render(pdf, 1, 96, &printed)) << peers.error();
  EXPECT_LE(DifferingPercent(printed, paper->GetMemHDC(), paper->GetMemHBIT(), paper->GetPaperWidth(),
                             paper->GetPaperHeight()),
            2);
  DestroyWindow(dialog.GetHWND());
}

// The tab's print button prints from the page shown to the last; its page 1 matches the preview
// and the red line lies within 2 pixels of the preview's.
TEST(ChartPrintCups, TheTabPrintsItsPagesAndTheRedLineWhereThePreviewHasIt) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  ChartsRig rig;
  std::string name = UniqueName("charttab");
  NameTheCode(rig, name);
  GraphSettei* s = rig.charts[0]->GetSettei();
  s->priceStep = 200;
  s->firstBar = 1;
  FillBars(rig.charts[0], 300, 20261231, Walk);
  // A red line from the 20th to the 80th bar and a text near the 40th.
  KeisenElm* bar = s->bars->GetLast();
  std::vector<KeisenElm*> byAge;
  for (KeisenElm* e = bar; e && e != s->bars->GetHead(); e = e->GetPrev()) byAge.push_back(e);
  LineElm* line = s->drawList->AddLineElm();
  line->SetDate(byAge[100]->GetDate());
  line->SetEndDate(byAge[160]->GetDate());
  line->endDateNo = byAge[160]->GetDateInt();
  line->penCr = kRed;
  line->penWidth = 3;
  line->penStyle = 1;
  line->initVScale = 1;
  line->visible = 1;
  TextElm* text = s->drawList->AddTextElm();
  text->SetDate(byAge[120]->GetDate());
  snprintf(text->text, sizeof text->text, "%s", "ここで買い");
  snprintf(text->face, sizeof text->face, "%s", "ＭＳ Ｐゴシック");
  text->fontSize = 12;
  text->fontWeight = 400;
  text->textCr = RGB(0, 0, 160);
  text->initVScale = 1;
  text->visible = 1;

  GraphPrintPanel tab(const_cast<char*>(""), 0, 0, 1100, 800, &rig.apli, rig.charts);
  tab.Show(rig.host.hwnd(), 1);
  tab.GetPrintP()->GetFromYearCb()->SetCaption(const_cast<char*>("2025"));
  tab.InitPanel();
  ASSERT_STREQ("2", tab.GetPageLastLb()->GetCaption());
  GraphPrintPaper* paper = tab.GetGraphPrintPaper();
  ASSERT_NE(nullptr, paper->GetMemHDC());
  Box shown;
  for (int y = 0; y < paper->GetPaperHeight(); ++y)
    for (int x = 0; x < paper->GetPaperWidth(); ++x)
      if (Reddish(GetPixel(paper->GetMemHDC(), x, y))) shown.Add(x, y);
  ASSERT_GT(shown.count, 20) << "the preview shows the red line";

  {
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    SendMessageA(tab.GetHWND(), WM_COMMAND, GraphPrintPanel::kPrintCommand, (LPARAM)tab.GetPrintBt()->GetHWND());
    EXPECT_EQ(1, answerer.count());
  }
  std::string pdf = peers.WaitPrinted(name);
  ASSERT_FALSE(pdf.empty()) << peers.error();
  EXPECT_EQ(2, peers.Pages(pdf));
  double w = 0, h = 0;
  ASSERT_TRUE(peers.PageSize(pdf, &w, &h));
  EXPECT_NEAR(595, w, 2);
  EXPECT_NEAR(842, h, 2);
  GrayPage printed;
  ASSERT_TRUE(peers.Render(pdf, 1, 96, &printed)) << peers.error();
  EXPECT_LE(DifferingPercent(printed, paper->GetMemHDC(), paper->GetMemHBIT(), paper->GetPaperWidth(),
                             paper->GetPaperHeight()),
            2);
  ColourPage colour;
  ASSERT_TRUE(peers.RenderColour(pdf, 1, 96, &colour)) << peers.error();
  Box onPaper;
  for (int y = 0; y < colour.height; ++y)
    for (int x = 0; x < colour.width; ++x)
      if (Reddish(colour.At(x, y))) onPaper.Add(x, y);
  ASSERT_GT(onPaper.count, 20);
  EXPECT_LE(std::abs(onPaper.left - shown.left), 2);
  EXPECT_LE(std::abs(onPaper.right - shown.right), 2);
  EXPECT_LE(std::abs(onPaper.top - shown.top), 2);
  EXPECT_LE(std::abs(onPaper.bottom - shown.bottom), 2);
  DestroyWindow(tab.GetHWND());
}

// A chart with a Japanese name printed from the tab: the PDF's file is named after the
// document, the code's name and the period, and its title as pdfinfo reads it is that name, not
// the escapes or the bytes of its Shift-JIS.
TEST(ChartPrintCups, TheTabsPdfIsNamedAndTitledAfterTheChart) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  ChartsRig rig;
  NameTheCode(rig, UniqueName("トヨタ自動車"));
  FillBars(rig.charts[0], 300, 20261231, Walk);
  GraphPrintPanel tab(const_cast<char*>(""), 0, 0, 1100, 800, &rig.apli, rig.charts);
  tab.Show(rig.host.hwnd(), 1);
  tab.InitPanel();
  const std::string document =
      std::string(tab.GetPrintP()->GetMeigaraLb()->GetCaption()) + tab.GetPrintP()->GetGraphCb()->GetCaption();
  ASSERT_NE(document.find("トヨタ自動車"), std::string::npos) << document;
  const std::string name = VoSjisToUtf8(document.c_str());
  {
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    SendMessageA(tab.GetHWND(), WM_COMMAND, GraphPrintPanel::kPrintCommand, (LPARAM)tab.GetPrintBt()->GetHWND());
    EXPECT_EQ(1, answerer.count());
  }
  std::string pdf = peers.WaitPrinted(name + "-job_");
  ASSERT_FALSE(pdf.empty()) << peers.error();
  EXPECT_EQ(peers.Title(pdf), name);
  DestroyWindow(tab.GetHWND());
}

// The home workspace hands a reloaded code's bars over on the UI thread, which Wine's print
// dialog keeps serving: the old bars are freed while the dialog is open. The page finds its
// bars afresh for every page it draws, so it prints the new ones.
TEST(ChartPrintCups, AReloadHandedOverDuringThePrintDialogPrintsTheNewBars) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  ChartsRig rig;
  std::string name = UniqueName("chartreload");
  NameTheCode(rig, name);
  GraphSettei* s = rig.charts[0]->GetSettei();
  s->priceStep = 200;
  FillBars(rig.charts[0], 300, 20261231, Walk);
  GraphPrintPanel tab(const_cast<char*>(""), 0, 0, 1100, 800, &rig.apli, rig.charts);
  tab.Show(rig.host.hwnd(), 1);
  tab.GetPrintP()->GetFromYearCb()->SetCaption(const_cast<char*>("2025"));
  tab.InitPanel();
  {
    DialogAnswerer answerer;
    answerer.AnswerWith([&](HWND) {
      // The hand-over: new lists take the old ones' place and the old bars are deleted.
      KeisenList* fresh = new KeisenList();
      std::swap(s->bars, fresh);
      FillBars(rig.charts[0], 300, 20261231, [](int i) { return chartprint::Flat(3000 + (i % 5) * 10); });
      delete fresh;
      return IDOK;
    });
    SendMessageA(tab.GetHWND(), WM_COMMAND, GraphPrintPanel::kPrintCommand, (LPARAM)tab.GetPrintBt()->GetHWND());
    EXPECT_EQ(1, answerer.count());
  }
  std::string pdf = peers.WaitPrinted(name);
  ASSERT_FALSE(pdf.empty()) << peers.error();
  EXPECT_EQ(2, peers.Pages(pdf));
  // The preview drawn from the new bars is what was printed.
  tab.InitPanel();
  GraphPrintPaper* paper = tab.GetGraphPrintPaper();
  GrayPage printed;
  ASSERT_TRUE(peers.Render(pdf, 1, 96, &printed)) << peers.error();
  EXPECT_LE(DifferingPercent(printed, paper->GetMemHDC(), paper->GetMemHBIT(), paper->GetPaperWidth(),
                             paper->GetPaperHeight()),
            2);
  DestroyWindow(tab.GetHWND());
}

}  // namespace ChartPrintCups_test
