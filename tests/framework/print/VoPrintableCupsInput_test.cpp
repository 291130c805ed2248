// The printing mix-in against Wine's own printing: Wine's print dialog, driven with the real
// mouse and keyboard, sends the pages to the cups fixture's PDF queue (cups-pdf), and the save
// dialog names the file "Microsoft Print to PDF" writes. Page k of the test paper carries k
// black squares, so the rendering of each printed page tells which page it is.
#include "base/VoCompat.h"
#include "print/VoPrintable.h"
#include "print/VoPdfPageCount.h"
#include "DialogAnswerer.h"
#include "FixtureState.h"
#include "InputDriver.h"
#include "PrintPeers.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

namespace VoPrintableCupsInput_test {

namespace {
char kPortrait[] = "縦";
char kLandscape[] = "横";
char kA4[] = "A4";
char kB5[] = "B5";
const char kSaveTitle[] = "PDFファイルを保存します。";

// The squares that tell the page, in screen pixels of the page.
const int kMarkLeft = 100;
const int kMarkTop = 200;
const int kMarkSide = 40;
const int kMarkStep = 60;
const int kMaxMarks = 11;
// Wine's print dialog's controls (its resource's ids): "全て", "ページ指定", from, to.
const int kAllPages = 0x420;
const int kPageRange = 0x422;
const int kFromEdit = 0x480;
const int kToEdit = 0x481;
// Where the tests put the dialog: clear of the input driver's small target window.
const POINT kDialogAt = {160, 0};

class MarkedPages : public VoPrintable {
 public:
  void PrintPage(HDC dc, RECT r, int page, int last, int resolution) override {
    pages.push_back(page);
    lastPage = last;
    rect = r;
    printerDpi = resolution;
    HBRUSH black = (HBRUSH)GetStockObject(BLACK_BRUSH);
    for (int i = 0; i < page && i < kMaxMarks; ++i) {
      RECT box = {kMarkLeft + i * kMarkStep, kMarkTop, kMarkLeft + i * kMarkStep + kMarkSide, kMarkTop + kMarkSide};
      FillRect(dc, &box, black);
    }
    if (outline) {
      HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
      Rectangle(dc, 40, 40, 753, 1082);
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
    }
  }
  std::vector<int> pages;
  int lastPage = 0;
  RECT rect = {0, 0, 0, 0};
  int printerDpi = 0;
  bool outline = false;
};

// How many squares the rendering of a page at dpi shows.
int MarksOn(const GrayPage& g, int dpi) {
  int n = 0;
  for (; n < kMaxMarks; ++n) {
    int x = (kMarkLeft + n * kMarkStep + kMarkSide / 2) * dpi / 96;
    int y = (kMarkTop + kMarkSide / 2) * dpi / 96;
    if (x >= g.width || y >= g.height || g.At(x, y) > 100) break;
  }
  return n;
}

// Where the controls of the dialog are, in the target window's client coordinates, once the
// dialog sits at kDialogAt: the same every time, so one look serves every script.
struct DialogPlaces {
  POINT all, range, from, to, ok, cancel;
};

POINT CentreOf(HWND dialog, int id, HWND target) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(GetDlgItem(dialog, id), &r);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(target, &p);
  return p;
}

class PrintingInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peers.Load()) << peers.error();
    std::string why;
    ASSERT_TRUE(EnsurePdfPrinter(peers.Queue(), &why)) << why;
    target = std::make_unique<RecordingWindow>(0, 0, 60, 60);
    ASSERT_TRUE(places() != nullptr);
  }

  // Places the print dialog where the scripts expect it, and keeps it above the target.
  static void Place(HWND dialog) { SetWindowPos(dialog, HWND_TOPMOST, kDialogAt.x, kDialogAt.y, 0, 0, SWP_NOSIZE); }

  // The first test to ask opens the dialog once, reads where its controls lie and cancels it.
  const DialogPlaces* places() {
    static DialogPlaces found;
    static bool known = false;
    if (known) return &found;
    DialogAnswerer answerer;
    HWND t = target->hwnd();
    answerer.AnswerWith([&](HWND d) {
      Place(d);
      found = {CentreOf(d, kAllPages, t), CentreOf(d, kPageRange, t), CentreOf(d, kFromEdit, t),
               CentreOf(d, kToEdit, t),   CentreOf(d, IDOK, t),       CentreOf(d, IDCANCEL, t)};
      return IDCANCEL;
    });
    MarkedPages p;
    std::string doc = UniqueName("probe");
    p.OutputPrint(t, nullptr, 3, 10, kPortrait, kA4, &doc[0]);
    known = answerer.count() == 1 && p.pages.empty();
    return known ? &found : nullptr;
  }

  // OutputPrint under a script of real input that answers Wine's print dialog.
  void PrintThrough(MarkedPages& p, int first, int last, char* orientation, char* paper, const std::string& doc,
                    const std::function<void(InputDriver&, const DialogPlaces&)>& script) {
    std::atomic<int> placed{0};
    DialogAnswerer answerer;
    answerer.AnswerWith([&](HWND d) {
      Place(d);
      placed = 1;
      return 0;  // the script answers
    });
    InputDriver driver(target->hwnd());
    driver.WaitUntil([&] { return placed.load() != 0; }, 10000).Pause(200);
    script(driver, *places());
    driver.Start();
    std::string name = doc;
    p.OutputPrint(target->hwnd(), nullptr, first, last, orientation, paper, &name[0]);
    EXPECT_TRUE(driver.Finish()) << driver.error();
  }

  // The page marks of every page of a printed file.
  std::vector<int> MarksOf(const std::string& pdf) {
    std::vector<int> marks;
    int n = peers.Pages(pdf);
    for (int i = 1; i <= n; ++i) {
      GrayPage g;
      if (!peers.Render(pdf, i, 24, &g)) break;
      marks.push_back(MarksOn(g, 24));
    }
    return marks;
  }

  static std::vector<int> PageRun(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  }

  PrintPeers peers;
  std::unique_ptr<RecordingWindow> target;
};

void ClickOk(InputDriver& d, const DialogPlaces& at) { d.LeftClick(at.ok.x, at.ok.y); }

// Replaces an edit's number: the caret to its end, the old digits deleted, the new typed.
void TypeInto(InputDriver& d, POINT edit, const char* digits) {
  d.LeftClick(edit.x, edit.y).Key(VK_END);
  for (int i = 0; i < 4; ++i) d.Key(VK_BACK);
  for (const char* c = digits; *c; ++c) d.Key((WORD)*c);
}
}  // namespace

TEST_F(PrintingInput, TheRangeTheUserLeavesOrTypesIsWhatPrints) {
  struct {
    const char* id;
    std::function<void(InputDriver&, const DialogPlaces&)> script;
    std::vector<int> pages;
    int lastPage;
  } cases[] = {
      {"keeps all pages", ClickOk, PageRun(1, 10), 10},
      {"types 2 to 4",
       [](InputDriver& d, const DialogPlaces& at) {
         d.LeftClick(at.range.x, at.range.y);
         TypeInto(d, at.from, "2");
         TypeInto(d, at.to, "4");
         ClickOk(d, at);
       },
       PageRun(2, 4), 4},
      {"picks the range and leaves 3 and 10",
       [](InputDriver& d, const DialogPlaces& at) {
         d.LeftClick(at.range.x, at.range.y);
         ClickOk(d, at);
       },
       PageRun(3, 10), 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    MarkedPages p;
    std::string doc = UniqueName("range");
    PrintThrough(p, 3, 10, kPortrait, kA4, doc, c.script);
    EXPECT_EQ(c.pages, p.pages);
    EXPECT_EQ(c.lastPage, p.lastPage);
    std::string pdf = peers.WaitPrinted(doc);
    ASSERT_FALSE(pdf.empty()) << peers.error();
    EXPECT_EQ(c.pages, MarksOf(pdf));
    std::string winPdf = WinePath(pdf);
    EXPECT_EQ((int)c.pages.size(), GetPDFPageCount(&winPdf[0]));
  }
}

TEST_F(PrintingInput, CancellingPrintsNothing) {
  MarkedPages p;
  std::string doc = UniqueName("cancel");
  PrintThrough(p, 1, 2, kPortrait, kA4, doc,
               [](InputDriver& d, const DialogPlaces& at) { d.LeftClick(at.cancel.x, at.cancel.y); });
  EXPECT_TRUE(p.pages.empty());
  Sleep(2000);
  EXPECT_TRUE(peers.Printed(doc).empty());
}

// The outline of an A4 page laid out at 96 dpi lies where the screen put it, in millimetres.
TEST_F(PrintingInput, APageLaidOutInScreenPixelsKeepsItsSizeOnPaper) {
  MarkedPages p;
  p.outline = true;
  std::string doc = UniqueName("outline");
  PrintThrough(p, 1, 1, kPortrait, kA4, doc, ClickOk);
  EXPECT_EQ(300, p.printerDpi);
  std::string pdf = peers.WaitPrinted(doc);
  ASSERT_FALSE(pdf.empty()) << peers.error();
  const int dpi = 150;
  GrayPage g;
  ASSERT_TRUE(peers.Render(pdf, 1, dpi, &g)) << peers.error();
  auto mm = [&](int px) { return px * 25.4 / dpi; };
  // The first and last dark pixel across the middle row, and down the middle column.
  int left = -1, right = -1, top = -1, bottom = -1;
  for (int x = 0; x < g.width; ++x)
    if (g.At(x, g.height / 2) < 128) (left < 0 ? left : right) = x;
  for (int y = 0; y < g.height; ++y)
    if (g.At(g.width / 2, y) < 128) (top < 0 ? top : bottom) = y;
  EXPECT_NEAR(10.6, mm(left), 0.5);
  EXPECT_NEAR(199.2, mm(right), 0.5);
  EXPECT_NEAR(10.6, mm(top), 0.5);
  EXPECT_NEAR(286.3, mm(bottom), 0.5);
  EXPECT_EQ(0, p.rect.left);
}

TEST_F(PrintingInput, LandscapeAndB5ReachThePage) {
  struct {
    const char* id;
    char* orientation;
    char* paper;
    double wide, high;  // points, ±3
  } cases[] = {
      {"横 A4", kLandscape, kA4, 842, 595},
      {"縦 B5", kPortrait, kB5, 516, 729},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    MarkedPages p;
    std::string doc = UniqueName("paper");
    PrintThrough(p, 1, 1, c.orientation, c.paper, doc, ClickOk);
    std::string pdf = peers.WaitPrinted(doc);
    ASSERT_FALSE(pdf.empty()) << peers.error();
    double w = 0, h = 0;
    ASSERT_TRUE(peers.PageSize(pdf, &w, &h)) << peers.error();
    EXPECT_NEAR(c.wide, w, 3);
    EXPECT_NEAR(c.high, h, 3);
  }
}

// "Microsoft Print to PDF" writes PostScript under Wine: Ghostscript makes the PDF read here.
TEST_F(PrintingInput, ThePdfHoldsTheRunItWasAskedForUnderTheConfirmedName) {
  std::string folder = WinePath(peers.TestsDir()) + "\\" + UniqueName("pdf");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  char before[MAX_PATH];
  GetCurrentDirectoryA(sizeof before, before);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
  std::atomic<int> shown{0};
  DialogAnswerer answerer;
  std::string title;
  answerer.AnswerWith([&](HWND d) {
    char text[128] = "";
    GetWindowTextA(d, text, sizeof text);
    title = text;
    shown = 1;
    return 0;  // the user confirms the proposed name with Enter
  });
  InputDriver driver(target->hwnd());
  driver.WaitUntil([&] { return shown.load() != 0; }, 10000).Pause(500).Key(VK_RETURN);
  driver.Start();
  MarkedPages p;
  std::string doc = UniqueName("topdf");
  std::string name = doc;
  p.OutputPDF(target->hwnd(), nullptr, 3, 5, kPortrait, kA4, &name[0]);
  EXPECT_TRUE(driver.Finish()) << driver.error();
  SetCurrentDirectoryA(before);
  EXPECT_EQ(kSaveTitle, title);
  EXPECT_EQ(PageRun(3, 5), p.pages);
  std::string written = LinuxPathOf(folder) + "/" + doc + ".pdf";
  std::string converted = written + ".gs.pdf";
  ASSERT_TRUE(peers.PsToPdf(written, converted)) << peers.error();
  EXPECT_EQ(PageRun(3, 5), MarksOf(converted));
}

}  // namespace VoPrintableCupsInput_test
