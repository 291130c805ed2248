// A person prints a chart from the running chart program with the real mouse: the program
// starts on a generated price database (weekday bars up to today) and a chart document that
// holds a red line and a text on the code's daily chart; a click on the "印刷" tab shows page 1
// of the chart; a click on the tab's print button opens Wine's print dialog, where the person
// opens the printer box, picks the cups fixture's PDF queue and clicks OK. The PDF cups-pdf
// writes has the page count the tab shows, in A4 pages, and its page 1 at 96 dpi matches the
// preview on the screen, the red line within 2 pixels of where the preview has it.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "PrintPeers.h"
#include "PrintTabRig.h"
#include "ScreenShot.h"
#include "graph/ChartDocument.h"
#include "graph/GraphDrawElement.h"
#include "workspace/ChartCommands.h"
#include "workspace/CodeList.h"
#include "../chart/graph/ChartTestData.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace ChartProgramPrintCupsInput_test {

using namespace chart_rig;
using program_rig::FirstVisible;
using program_rig::MoveTo;
using program_rig::PersonClick;
using program_rig::Visible;
using namespace print_tab_rig;

namespace {

bool Reddish(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 90 && GetBValue(c) < 90; }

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

// The part of a child window the screen shows: its rectangle cut by every ancestor's client area.
RECT ShownPart(HWND w) {
  RECT shown;
  GetWindowRect(w, &shown);
  for (HWND up = GetParent(w); up; up = GetParent(up)) {
    RECT client;
    GetClientRect(up, &client);
    MapWindowPoints(up, nullptr, reinterpret_cast<POINT*>(&client), 2);
    IntersectRect(&shown, &shown, &client);
  }
  return shown;
}

// The date text of the weekday `back` weekdays before the latest one.
std::string WeekdayBack(int back) {
  int d = charttest::LatestWeekday();
  int days = KeisenDaysFromCivil(d / 10000, d / 100 % 100, d % 100);
  while (back > 0) {
    --days;
    if ((days + 4) % 7 != 0 && (days + 4) % 7 != 6) --back;
  }
  int ymd = KeisenCivilFromDays(days);
  char text[16];
  snprintf(text, sizeof text, "%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
  return text;
}

// The code's prices, its line in the code list, and a chart document with a red line over the
// newest weeks and a text beside it on the daily chart.
void WriteTheData(const std::string& name, const std::string& documentPath) {
  {
    ChartApliElement apli;
    ASSERT_EQ(apli.SetDataRoot(DataRoot().c_str()), 1);
    ASSERT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    ASSERT_EQ(charttest::WritePriceHistory(&apli, "7203", 400, charttest::LatestWeekday(), 2500, 7), 400);
  }
  MakeFolders(DataRoot() + "\\others");
  WriteAll(DataRoot() + "\\others\\yahoocode.csv",
           VoSjisToUtf8(("7203," + name + ",輸送用機器,東証プライム\r\n").c_str()));

  ScopedTempDir scratchDir("progprintdoc");
  CodeList codes;
  ChartDocument document;
  document.SetUntitled(scratchDir.path().c_str());
  ASSERT_EQ(document.InitChartFile(&codes), 1);
  GraphDrawList objects;
  LineElm* line = objects.AddLineElm();
  line->id = 1;
  line->SetDate(WeekdayBack(35).c_str());
  line->SetEndDate(WeekdayBack(5).c_str());
  line->penCr = RGB(255, 0, 0);
  line->penWidth = 3;
  line->penStyle = 1;
  line->initVScale = 1;
  line->visible = 1;
  TextElm* text = objects.AddTextElm();
  text->id = 2;
  text->SetDate(WeekdayBack(20).c_str());
  snprintf(text->text, sizeof text->text, "%s", "ここで買い");
  snprintf(text->face, sizeof text->face, "%s", "ＭＳ Ｐゴシック");
  text->fontSize = 12;
  text->fontWeight = 400;
  text->visible = 1;
  GraphDrawElement* both[] = {line, text};
  EXPECT_EQ(document.RecordStep("d", "7203", both, 2), 1);
  EXPECT_EQ(document.Save(documentPath.c_str(), &codes), 1);
  objects.Release();
  objects.initialize();
}

}  // namespace

TEST(ChartProgramPrint, APersonPrintsTheChartFromThePrintTabThroughWinesPrintDialog) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  ChartLock lock;
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  RemoveTree(DataRoot());
  // The program's data goes after the case, after the program (declared below) has ended.
  struct DataRootGone {
    ~DataRootGone() { RemoveTree(DataRoot()); }
  } gone;
  ScopedTempDir docs("progprint");
  std::string documentPath = docs.File("person.qmkt");
  std::string name = UniqueName("progprint");
  WriteTheData(name, documentPath);
  if (HasFatalFailure()) return;

  ChartProcess program;
  ASSERT_TRUE(program.Start(folder.path(), "\"" + documentPath + "\""));
  HWND main = program.WaitShown(60000);
  ASSERT_NE(nullptr, main);
  const DWORD pid = program.Id();
  // The whole screen, so that the preview shows the page's width.
  SetWindowPos(main, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
  SetForegroundWindow(main);
  RECT whole;
  GetWindowRect(main, &whole);
  // The document's red line on the daily chart tells that the document was read.
  EXPECT_TRUE(PumpUntil(
      [&] {
        chart_pixels::ScreenShot shot = chart_pixels::Capture(whole);
        return std::count_if(shot.pixels.begin(), shot.pixels.end(), Reddish) > 20;
      },
      20000))
      << "the document's red line on the chart";
  // The rest of the first show's work (the document's other charts) runs first.
  PumpMessages(1000);

  // The 印刷 tab, clicked.
  HWND printTab = nullptr;
  for (HWND tab : Visible(main, pid, "votabx")) {
    char text[32] = "";
    GetWindowTextA(tab, text, sizeof text);
    if (std::string(text) == "印刷") printTab = tab;
  }
  ASSERT_NE(nullptr, printTab);
  PersonClick(Centre(printTab));
  MoveTo({GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) - 4});
  // The tab's print button, page box and page count, once it shows.
  PrintTab tab;
  bool tabShown = PumpUntil([&] { return FindPrintTab(main, pid, &tab); }, 10000);
  SaveScreenShotIfAsked("program_printtab");
  ASSERT_TRUE(tabShown) << "the print tab shows";
  PumpMessages(800);
  HWND button = tab.button;
  HWND paper = tab.paper;
  EXPECT_EQ("1", TextOf(tab.pageBox)) << "the tab shows page 1";
  int lastPage = PageCountOf(tab, pid);
  ASSERT_GE(lastPage, 1) << "the tab's page count";
  SaveScreenShotIfAsked("program_printtab");

  // The preview as the screen shows it, in the page's own pixels.
  RECT shown = ShownPart(paper);
  POINT origin = {0, 0};
  ClientToScreen(paper, &origin);
  chart_pixels::ScreenShot preview = chart_pixels::Capture(shown);
  ASSERT_GT(preview.width, 400);
  ASSERT_GT(preview.height, 300);
  const int offsetX = shown.left - origin.x, offsetY = shown.top - origin.y;

  // The print button; in Wine's print dialog, the printer box, the PDF queue, OK.
  PersonClick(Centre(button));
  HWND dialog = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (dialog = PrintDialogOf(pid)) != nullptr; }, 20000)) << "the print dialog opens";
  PumpMessages(500);
  SaveScreenShotIfAsked("program_printdialog");
  PersonClick(Centre(GetDlgItem(dialog, kPrinterBox)));
  POINT row = {-1, -1};
  EXPECT_TRUE(PumpUntil([&] { return (row = PrinterRow(dialog, pid, peers.Queue())).x >= 0; }, 5000))
      << "the printer list drops with " << peers.Queue();
  PumpMessages(300);
  SaveScreenShotIfAsked("program_printdialog_printers");
  if (row.x >= 0) PersonClick(row);
  PumpMessages(300);
  EXPECT_EQ(peers.Queue(), ChosenPrinter(dialog));
  PersonClick(Centre(GetDlgItem(dialog, IDOK)));
  MoveTo({GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) - 4});
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, 10000)) << "OK closes the dialog";

  std::string pdf = peers.WaitPrinted(name);
  ASSERT_FALSE(pdf.empty()) << peers.error();
  EXPECT_EQ(lastPage, peers.Pages(pdf));
  double w = 0, h = 0;
  ASSERT_TRUE(peers.PageSize(pdf, &w, &h));
  EXPECT_NEAR(595, w, 2);
  EXPECT_NEAR(842, h, 2);

  // Page 1 at 96 dpi against the part of the preview the screen shows.
  ColourPage colour;
  ASSERT_TRUE(peers.RenderColour(pdf, 1, 96, &colour)) << peers.error();
  const int width = std::min(preview.width, colour.width - offsetX);
  const int height = std::min(preview.height, colour.height - offsetY);
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  Box onScreen, printed;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (Reddish(preview.At(x, y))) onScreen.Add(x, y);
      if (Reddish(colour.At(x + offsetX, y + offsetY))) printed.Add(x, y);
    }
  }
  ASSERT_GT(onScreen.count, 20) << "the preview shows the red line";
  ASSERT_GT(printed.count, 20) << "the page holds the red line";
  EXPECT_LE(std::abs(printed.left - onScreen.left), 2);
  EXPECT_LE(std::abs(printed.right - onScreen.right), 2);
  EXPECT_LE(std::abs(printed.top - onScreen.top), 2);
  EXPECT_LE(std::abs(printed.bottom - onScreen.bottom), 2);
  // Grid, candles, scales and title: cells of 1/8 of the shown part within 64 grey levels.
  GrayPage grey;
  ASSERT_TRUE(peers.Render(pdf, 1, 96, &grey)) << peers.error();
  GrayPage part;
  part.width = width;
  part.height = height;
  std::vector<unsigned char> bgrx((size_t)width * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      part.pixels.push_back((unsigned char)grey.At(x + offsetX, y + offsetY));
      COLORREF c = preview.At(x, y);
      unsigned char* p = &bgrx[((size_t)y * width + x) * 4];
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  }
  std::vector<int> a = GrayGrid(part, 8);
  std::vector<int> b = DibGrayGrid(bgrx.data(), width * 4, width, height, 8);
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 64) ++differing;
  EXPECT_LE(differing * 100, 2 * (int)a.size());

  EXPECT_TRUE(program.Close(main));
}

}  // namespace ChartProgramPrintCupsInput_test
