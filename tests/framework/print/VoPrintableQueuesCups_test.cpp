// Printing through Wine's print dialog to the cups fixture's other queues: the same PDF printer
// at 600 dpi puts a page laid out at 96 dpi where the 300-dpi printer puts it, and a queue that
// refuses the job makes the user see the failure, with no file written.
#include "base/VoCompat.h"
#include "print/VoPrintable.h"
#include "DialogAnswerer.h"
#include "PrintPeers.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace VoPrintableQueuesCups_test {

namespace {
char kPortrait[] = "縦";
char kA4[] = "A4";

// A frame around the draw area of an A4 page laid out at 96 dpi, and a filled square.
class FramedPage : public VoPrintable {
 public:
  void PrintPage(HDC dc, RECT, int page, int, int resolution) override {
    pages.push_back(page);
    printerDpi = resolution;
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, 40, 40, 753, 1082);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    RECT square = {200, 300, 400, 500};
    FillRect(dc, &square, (HBRUSH)GetStockObject(BLACK_BRUSH));
  }
  std::vector<int> pages;
  int printerDpi = 0;
};

// Makes the queue the prefix's default printer, the one Wine's print dialog offers first, and
// puts the old one back.
class DefaultPrinter {
 public:
  explicit DefaultPrinter(const std::string& name) {
    DWORD size = sizeof old_;
    if (!GetDefaultPrinterA(old_, &size)) old_[0] = '\0';
    ok_ = SetDefaultPrinterA(name.c_str()) != FALSE;
  }
  ~DefaultPrinter() {
    if (old_[0]) SetDefaultPrinterA(old_);
  }
  bool ok() const { return ok_; }

 private:
  char old_[256];
  bool ok_ = false;
};

// Sets the printer's own default resolution (its printing preferences, as a user sets them in
// the printer's properties), which Wine's print dialog hands to the document.
bool SetPrinterResolution(const std::string& name, int dpi, std::string* why) {
  std::string printer = name;
  HANDLE h = nullptr;
  PRINTER_DEFAULTSA access = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterA(&printer[0], &h, &access)) {
    *why = "OpenPrinter failed, error " + std::to_string(GetLastError());
    return false;
  }
  DWORD need = 0;
  GetPrinterA(h, 2, nullptr, 0, &need);
  std::vector<BYTE> info(need ? need : 1);
  bool ok = GetPrinterA(h, 2, info.data(), need, &need) != FALSE;
  PRINTER_INFO_2A* p2 = (PRINTER_INFO_2A*)info.data();
  if (ok && p2->pDevMode) {
    p2->pDevMode->dmPrintQuality = (short)dpi;
    p2->pDevMode->dmYResolution = (short)dpi;
    p2->pDevMode->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
    p2->pSecurityDescriptor = nullptr;
    ok = SetPrinterA(h, 2, info.data(), 0) != FALSE;
    if (!ok) *why = "SetPrinter failed, error " + std::to_string(GetLastError());
  } else {
    *why = "no printer information";
    ok = false;
  }
  ClosePrinter(h);
  return ok;
}

// The first and last dark pixel across the middle row and down the middle column, in mm.
struct Outline {
  double left, right, top, bottom;
};

Outline OutlineOf(const GrayPage& g, int dpi) {
  int left = -1, right = -1, top = -1, bottom = -1;
  for (int x = 0; x < g.width; ++x)
    if (g.At(x, g.height / 2) < 128) (left < 0 ? left : right) = x;
  for (int y = 0; y < g.height; ++y)
    if (g.At(g.width / 2, y) < 128) (top < 0 ? top : bottom) = y;
  auto mm = [dpi](int px) { return px * 25.4 / dpi; };
  return {mm(left), mm(right), mm(top), mm(bottom)};
}
}  // namespace

TEST(PrintableQueues, AtSixHundredDpiThePageLiesWhereItLiesAtThreeHundred) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  ASSERT_FALSE(peers.Queue600().empty()) << "the fixture's 600 dpi queue";
  RecordingWindow owner(0, 0, 60, 60);
  struct {
    std::string queue;
    int dpi;
  } cases[] = {{peers.Queue(), 300}, {peers.Queue600(), 600}};
  std::string why;
  ASSERT_TRUE(SetPrinterResolution(peers.Queue600(), 600, &why)) << why;
  std::vector<std::vector<int>> grids;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queue);
    DefaultPrinter chosen(c.queue);
    ASSERT_TRUE(chosen.ok());
    FramedPage page;
    std::string doc = UniqueName("dpi");
    DialogAnswerer answerer;
    answerer.Answer(IDOK);  // Wine's print dialog, on the default printer
    page.OutputPrint(owner.hwnd(), nullptr, 1, 1, kPortrait, kA4, &doc[0]);
    ASSERT_EQ(1, answerer.count());
    EXPECT_EQ(std::vector<int>{1}, page.pages);
    EXPECT_EQ(c.dpi, page.printerDpi);
    std::string pdf = peers.WaitPrinted(doc);
    ASSERT_FALSE(pdf.empty()) << peers.error();
    GrayPage g;
    ASSERT_TRUE(peers.Render(pdf, 1, 150, &g)) << peers.error();
    Outline o = OutlineOf(g, 150);
    EXPECT_NEAR(10.6, o.left, 0.5);
    EXPECT_NEAR(199.2, o.right, 0.5);
    EXPECT_NEAR(10.6, o.top, 0.5);
    EXPECT_NEAR(286.3, o.bottom, 0.5);
    GrayPage screen;
    ASSERT_TRUE(peers.Render(pdf, 1, 96, &screen)) << peers.error();
    grids.push_back(GrayGrid(screen, 8));
  }
  // Both renderings of the page at screen resolution agree cell by cell.
  ASSERT_EQ(2u, grids.size());
  int differing = 0;
  for (size_t i = 0; i < grids[0].size(); ++i)
    if (std::abs(grids[0][i] - grids[1][i]) > 16) ++differing;
  EXPECT_EQ(0, differing);
}

TEST(PrintableQueues, AJobTheQueueRefusesIsReportedAndWritesNothing) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  ASSERT_FALSE(peers.RefusingQueue().empty()) << "the fixture's refusing queue";
  RecordingWindow owner(0, 0, 60, 60);
  DefaultPrinter chosen(peers.RefusingQueue());
  ASSERT_TRUE(chosen.ok());
  FramedPage page;
  std::string doc = UniqueName("refused");
  DialogAnswerer answerer;
  answerer.Answer(IDOK);  // the print dialog
  answerer.Answer(IDOK);  // the failure
  page.OutputPrint(owner.hwnd(), nullptr, 1, 2, kPortrait, kA4, &doc[0]);
  ASSERT_EQ(2, answerer.count()) << "the print dialog, then the box telling the failure";
  const AnsweredDialog& told = answerer.dialogs()[1];
  EXPECT_TRUE(told.expected);
  EXPECT_EQ("印刷を開始できませんでした。", told.text);
  Sleep(2000);
  EXPECT_TRUE(peers.Printed(doc).empty()) << "nothing reaches the PDF folder";
}

}  // namespace VoPrintableQueuesCups_test
