// Printing a chart in the running chart program, on a price database of daily bars up to today:
// the program starts with its print tab and print dialog made, the 印刷 tab shows page 1 as soon
// as it is clicked, and the home tool bar's 印刷 opens the print dialog on the current code,
// whose PDF icon writes the pages from the one shown through "Microsoft Print to PDF" and whose
// printer icon prints every page on the cups-pdf queue. The printed pages are read back with
// poppler and compared with the dialog's preview.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "FixtureState.h"
#include "PrintPeers.h"
#include "ScreenShot.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace ChartProgramPrintDialogCupsInput_test {

using namespace chart_rig;
using program_rig::ClickAt;

namespace {

const char kCode[] = "7203";
// The home tool bar's 印刷 button: 140 pixels left of the bar's right end, 6 from its top, 25
// square; the print dialog header's icons and page spin, from the header's left top.
const int kHomePrintFromRight = 140;
const POINT kHeaderPrintIcon = {22, 14};
const POINT kHeaderPdfIcon = {57, 14};
const POINT kHeaderPageUp = {297, 8};

// The weekdays of the last n days up to today, oldest first, as "yyyy-mm-dd".
std::vector<std::string> Weekdays(int n) {
  std::vector<std::string> days;
  time_t now = time(nullptr);
  for (int back = 0; (int)days.size() < n; ++back) {
    time_t t = now - (time_t)back * 86400;
    struct tm* local = localtime(&t);
    if (local->tm_wday == 0 || local->tm_wday == 6) continue;
    char day[16];
    strftime(day, sizeof(day), "%Y-%m-%d", local);
    days.push_back(day);
  }
  std::reverse(days.begin(), days.end());
  return days;
}

// The program's data as the collector leaves it: the code list, the market days, and a price
// database of `bars` daily bars up to today for each code (a walk around 3000 with rising and
// falling days and varied volume).
void WritePriceData(int bars, const std::string& name) {
  MakeFolders(DataRoot() + "\\others");
  MakeFolders(DataRoot() + "\\marketday");
  MakeFolders(DataRoot() + "\\data\\kabukadb");
  // The code list is UTF-8: the name given (ASCII, so that the printed file is found by it),
  // "輸送用機器", "東証プライム".
  WriteAll(DataRoot() + "\\others\\yahoocode.csv",
           std::string(kCode) + "," + name +
               ",\xe8\xbc\xb8\xe9\x80\x81\xe7\x94\xa8\xe6\xa9\x9f\xe5\x99\xa8"
               ",\xe6\x9d\xb1\xe8\xa8\xbc\xe3\x83\x97\xe3\x83\xa9\xe3\x82\xa4\xe3\x83\xa0,7203.T\r\n");
  std::string marketDays;
  time_t now = time(nullptr);
  for (int d = -60; d <= 5; ++d) {
    time_t t = now + (time_t)d * 86400;
    char day[16];
    strftime(day, sizeof(day), "%Y-%m-%d", localtime(&t));
    marketDays += std::string(day) + "\r\n";
  }
  WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv", marketDays);

  std::string path = DataRoot() + "\\data\\kabukadb\\kabuka.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(VoSjisToUtf8(path.c_str()).c_str(), &db)) << path;
  ASSERT_EQ(SQLITE_OK,
            sqlite3_exec(db, (std::string(kChartKabukadbSql) + "BEGIN;").c_str(), nullptr, nullptr, nullptr));
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES (?,?,?,?,?,?,?)", -1, &insert, nullptr));
  std::vector<std::string> days = Weekdays(bars);
  for (int i = 0; i < bars; ++i) {
    double base = 3000 + 300 * std::sin(i / 17.0);
    double open = base + (i % 3 == 0 ? -25 : 25);
    double close = base + (i % 3 == 0 ? 25 : -25);
    sqlite3_bind_text(insert, 1, kCode, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, days[i].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insert, 3, open);
    sqlite3_bind_double(insert, 4, std::max(open, close) + 30);
    sqlite3_bind_double(insert, 5, std::min(open, close) - 30);
    sqlite3_bind_double(insert, 6, close);
    sqlite3_bind_int64(insert, 7, 100000 + (i * 7919) % 90000);
    EXPECT_EQ(SQLITE_DONE, sqlite3_step(insert));
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr));
  sqlite3_close(db);
}

// Every top-level window of the process: class, caption and visibility, for a failure's message.
std::string TopLevelWindows(DWORD pid) {
  struct Walk {
    DWORD pid;
    std::string text;
  } walk{pid, ""};
  EnumWindows(
      [](HWND hwnd, LPARAM arg) -> BOOL {
        Walk* w = reinterpret_cast<Walk*>(arg);
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner != w->pid) return TRUE;
        char cls[64] = "", caption[128] = "";
        GetClassNameA(hwnd, cls, sizeof(cls));
        GetWindowTextA(hwnd, caption, sizeof(caption));
        w->text += std::string(cls) + " \"" + caption + "\"" + (IsWindowVisible(hwnd) ? " shown\n" : " hidden\n");
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
  return walk.text;
}

// A child of `parent` with this class and caption.
HWND ChildWithText(HWND parent, const char* cls, const char* text) {
  struct Walk {
    const char* cls;
    const char* text;
    HWND found;
  } walk{cls, text, nullptr};
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM arg) -> BOOL {
        Walk* w = reinterpret_cast<Walk*>(arg);
        char name[64] = "", caption[128] = "";
        GetClassNameA(hwnd, name, sizeof(name));
        GetWindowTextA(hwnd, caption, sizeof(caption));
        if (strcmp(name, w->cls) != 0 || strcmp(caption, w->text) != 0) return TRUE;
        w->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&walk));
  return walk.found;
}

HWND OnlyWindow(const std::vector<HWND>& windows) { return windows.size() == 1 ? windows[0] : nullptr; }

std::string DescendantClasses(HWND parent) {
  std::string all;
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM arg) -> BOOL {
        char name[64] = "";
        GetClassNameA(hwnd, name, sizeof(name));
        RECT r;
        GetClientRect(hwnd, &r);
        *reinterpret_cast<std::string*>(arg) += std::string(name) + (IsWindowVisible(hwnd) ? "+" : "-") +
                                                std::to_string(r.right) + "x" + std::to_string(r.bottom) + " ";
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  return all;
}

// The largest shown one of the windows (a page among the dialog's and the tab's parts).
HWND LargestShown(const std::vector<HWND>& windows) {
  HWND largest = nullptr;
  long most = 0;
  for (HWND w : windows) {
    RECT r;
    GetClientRect(w, &r);
    if (IsWindowVisible(w) && (long)r.right * r.bottom > most) {
      most = (long)r.right * r.bottom;
      largest = w;
    }
  }
  return largest;
}

// A point of a window's client area on the screen.
POINT OnScreen(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

POINT CentreOf(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return OnScreen(window, POINT{r.right / 2, r.bottom / 2});
}

// The first shown common dialog of the process (Wine's print and save dialogs).
HWND WaitCommonDialog(DWORD pid, DWORD ms) {
  HWND dialog = nullptr;
  PumpUntil(
      [&] {
        for (HWND d : WindowsOf(pid, "#32770"))
          if (IsWindowVisible(d)) dialog = d;
        return dialog != nullptr;
      },
      ms);
  return dialog;
}

// The shown common dialogs of the process: caption and the texts of their children, for a
// failure's message.
std::string ShownDialogs(DWORD pid) {
  std::string all;
  for (HWND d : WindowsOf(pid, "#32770")) {
    if (!IsWindowVisible(d)) continue;
    char caption[128] = "";
    GetWindowTextA(d, caption, sizeof(caption));
    all += std::string("[") + caption + "]";
    EnumChildWindows(
        d,
        [](HWND child, LPARAM arg) -> BOOL {
          char text[128] = "";
          GetWindowTextA(child, text, sizeof(text));
          if (text[0]) *reinterpret_cast<std::string*>(arg) += std::string(" ") + text;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    all += "\n";
  }
  return all;
}

// The part of a window's client area that its ancestors leave visible, on the screen.
RECT VisiblePart(HWND window) {
  RECT part;
  GetClientRect(window, &part);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&part), 2);
  for (HWND up = GetParent(window); up; up = GetParent(up)) {
    if (!(GetWindowLongPtrA(up, GWL_STYLE) & WS_CHILD) && up != GetAncestor(window, GA_ROOT)) break;
    RECT client;
    GetClientRect(up, &client);
    MapWindowPoints(up, nullptr, reinterpret_cast<POINT*>(&client), 2);
    IntersectRect(&part, &part, &client);
  }
  return part;
}

// The grey screen pixels of a rectangle.
GrayPage ScreenGray(const RECT& r) {
  GrayPage page;
  page.width = r.right - r.left;
  page.height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = page.width;
  info.bmiHeader.biHeight = -page.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, page.width, page.height, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  const unsigned char* p = static_cast<const unsigned char*>(bits);
  for (int i = 0; i < page.width * page.height; ++i, p += 4)
    page.pixels.push_back((unsigned char)((p[0] * 114 + p[1] * 587 + p[2] * 299) / 1000));
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return page;
}

// The part of a printed page that a preview window of w x h pixels shows from (x, y) on, the
// printed page scaled to the preview's size.
GrayPage PrintedPart(const GrayPage& printed, int previewWidth, int previewHeight, const RECT& shown) {
  GrayPage part;
  part.width = shown.right - shown.left;
  part.height = shown.bottom - shown.top;
  for (int y = shown.top; y < shown.bottom; ++y)
    for (int x = shown.left; x < shown.right; ++x) {
      int px = std::min(printed.width - 1, x * printed.width / previewWidth);
      int py = std::min(printed.height - 1, y * printed.height / previewHeight);
      part.pixels.push_back((unsigned char)printed.At(px, py));
    }
  return part;
}

// Cells of two 8 x 8 grids whose average greys differ by more than 64 levels, in percent.
int DifferingPercent(const GrayPage& a, const GrayPage& b) {
  std::vector<int> ga = GrayGrid(a, 8), gb = GrayGrid(b, 8);
  int differing = 0;
  for (size_t i = 0; i < ga.size(); ++i)
    if (std::abs(ga[i] - gb[i]) > 64) ++differing;
  return differing * 100 / (int)ga.size();
}

// Pixels of a screen rectangle near the colour.
int CountNear(const RECT& r, COLORREF colour, int tolerance = 12) {
  HDC screen = GetDC(nullptr);
  int count = 0;
  for (int y = r.top; y < r.bottom; y += 2)
    for (int x = r.left; x < r.right; x += 2) {
      COLORREF c = GetPixel(screen, x, y);
      if (std::abs(GetRValue(c) - GetRValue(colour)) <= tolerance &&
          std::abs(GetGValue(c) - GetGValue(colour)) <= tolerance &&
          std::abs(GetBValue(c) - GetBValue(colour)) <= tolerance)
        ++count;
    }
  ReleaseDC(nullptr, screen);
  return count;
}

// A file that exists and has stopped growing.
bool WaitFileDone(const std::string& path, DWORD ms) {
  long long last = -1;
  return PumpUntil(
      [&] {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
        long long size = ((long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
        bool done = size > 0 && size == last;
        last = size;
        if (!done) PumpMessages(300);
        return done;
      },
      ms);
}

class ChartProgramPrintDialog : public testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new ProgramFolder(); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(folder_->ok());
    RemoveTree(DataRoot());
  }
  void TearDown() override { RemoveTree(DataRoot()); }

  static ProgramFolder* folder_;
  ChartLock lock_;
};

ProgramFolder* ChartProgramPrintDialog::folder_ = nullptr;

}  // namespace

TEST_F(ChartProgramPrintDialog, TheProgramStartsWithItsPrintTabAndDialogMadeAndHidden) {
  WritePriceData(300, UniqueName("qmstart"));
  ChartProcess program;
  ASSERT_TRUE(program.Start(folder_->path()));
  HWND main = program.WaitShown(60000);
  SaveScreenShotIfAsked("chartprint_start");
  ASSERT_NE(nullptr, main) << TopLevelWindows(program.Id());
  HWND tab = OnlyWindow(WindowsOf(program.Id(), "GraphPrintPanel", main));
  ASSERT_NE(nullptr, tab) << "the print tab is made with the main window";
  EXPECT_FALSE(IsWindowVisible(tab));
  HWND dialog = OnlyWindow(WindowsOf(program.Id(), "DataPrintDialog"));
  ASSERT_NE(nullptr, dialog) << "the print dialog is made with the main window";
  EXPECT_FALSE(IsWindowVisible(dialog));

  // A click on the 印刷 tab shows page 1 at once: the graph paper with its candles.
  HWND printTab = ChildWithText(main, "votabx", "印刷");
  ASSERT_NE(nullptr, printTab);
  ClickAt(CentreOf(printTab));
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(tab) != 0; }, 10000));
  HWND paper = LargestShown(WindowsOf(program.Id(), "GraphPrintPaper", tab));
  PumpMessages(1500);
  SaveScreenShotIfAsked("chartprint_tab");
  ASSERT_NE(nullptr, paper) << DescendantClasses(tab);
  RECT shown = VisiblePart(paper);
  ASSERT_GT(shown.bottom - shown.top, 200) << "the page shows below the tool bar";
  EXPECT_GT(CountNear(shown, RGB(239, 247, 255)) + CountNear(shown, RGB(239, 239, 239)), 500) << "the graph paper";
  EXPECT_GT(CountNear(shown, RGB(0, 0, 0), 60), 200) << "the candles, the scales and the title";
  // Back home, the workspace shows again and the tab hides.
  ClickAt(CentreOf(ChildWithText(main, "votabx", "ホーム")));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(tab); }, 10000));
  EXPECT_TRUE(program.Close(main));
}

// From the home tool bar's 印刷: the dialog opens on the current code; its page spin shows page
// 2, its PDF icon writes pages 2 and 3 through "Microsoft Print to PDF", its printer icon prints
// all three on the cups-pdf queue; the printed page 2 matches the preview's grid, candles and
// volume.
TEST_F(ChartProgramPrintDialog, TheHomeToolBarsPrintWritesAPdfFromPageTwoAndPrintsEveryPage) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  std::string why;
  ASSERT_TRUE(EnsurePdfPrinter(peers.Queue(), &why)) << why;
  const std::string name = UniqueName("qmprint");
  WritePriceData(300, name);
  ChartProcess program;
  ASSERT_TRUE(program.Start(folder_->path()));
  HWND main = program.WaitShown(60000);
  ASSERT_NE(nullptr, main) << TopLevelWindows(program.Id());
  HWND dialog = OnlyWindow(WindowsOf(program.Id(), "DataPrintDialog"));
  ASSERT_NE(nullptr, dialog);
  HWND head = OnlyWindow(WindowsOf(program.Id(), "HomeHeadPanel", main));
  ASSERT_NE(nullptr, head);
  RECT bar;
  GetClientRect(head, &bar);
  ClickAt(OnScreen(head, POINT{bar.right - kHomePrintFromRight + 12, 6 + 12}));
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(dialog) != 0; }, 10000)) << "印刷 opens the print dialog";
  HWND header = OnlyWindow(WindowsOf(program.Id(), "DataPrintHeader", dialog));
  HWND paper = LargestShown(WindowsOf(program.Id(), "DataPrintPaper", dialog));
  PumpMessages(1500);
  SaveScreenShotIfAsked("chartprint_dialog");
  ASSERT_NE(nullptr, header);
  ASSERT_NE(nullptr, paper) << DescendantClasses(dialog);

  // Page 2 by the spin's up arrow, then the PDF icon: the save dialog takes the file's path.
  ClickAt(OnScreen(header, kHeaderPageUp));
  PumpMessages(1500);
  SaveScreenShotIfAsked("chartprint_dialog_page2");
  RECT shown = VisiblePart(paper);
  RECT paperRect;
  GetClientRect(paper, &paperRect);
  POINT origin = OnScreen(paper, POINT{0, 0});
  RECT inPaper = {shown.left - origin.x, shown.top - origin.y, shown.right - origin.x, shown.bottom - origin.y};
  GrayPage preview = ScreenGray(shown);
  std::string folder = WinePath(peers.TestsDir()) + "\\" + UniqueName("qmpdf");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  std::string path = folder + "\\pages.pdf";
  ClickAt(OnScreen(header, kHeaderPdfIcon));
  HWND save = WaitCommonDialog(program.Id(), 30000);
  ASSERT_NE(nullptr, save) << "the PDF icon asks where to write";
  SetDlgItemTextA(save, 0x47c, path.c_str());
  SetDlgItemTextA(save, 0x480, path.c_str());
  PostMessageA(save, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitFileDone(path, 60000)) << path;
  ASSERT_TRUE(PumpUntil([&] { return WaitCommonDialog(program.Id(), 0) == nullptr; }, 30000))
      << ShownDialogs(program.Id());
  ASSERT_TRUE(peers.PsToPdf(LinuxPathOf(path), LinuxPathOf(path) + ".gs.pdf")) << peers.error();
  EXPECT_EQ(2, peers.Pages(LinuxPathOf(path) + ".gs.pdf")) << "pages 2 and 3";

  // The printer icon, all pages kept: 1 to 3 on the cups-pdf queue, A4.
  PumpMessages(1000);
  ClickAt(OnScreen(header, kHeaderPrintIcon));
  HWND print = WaitCommonDialog(program.Id(), 30000);
  ASSERT_NE(nullptr, print) << "the printer icon opens the print dialog";
  // The cups-pdf queue chosen in the printer box (the dialog fills it as it opens).
  const int kPrinterBox = 0x473;
  HWND box = GetDlgItem(print, kPrinterBox);
  ASSERT_NE(nullptr, box) << ShownDialogs(program.Id());
  PumpUntil([&] { return SendMessageA(box, CB_GETCOUNT, 0, 0) > 0; }, 10000);
  ASSERT_NE(CB_ERR, SendMessageA(box, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)peers.Queue().c_str()))
      << ShownDialogs(program.Id());
  SendMessageA(print, WM_COMMAND, MAKEWPARAM(kPrinterBox, CBN_SELCHANGE), (LPARAM)box);
  PumpMessages(500);
  std::string chosen = ShownDialogs(program.Id());
  PostMessageA(print, WM_COMMAND, IDOK, 0);
  std::string pdf = peers.WaitPrinted(name);
  ASSERT_FALSE(pdf.empty()) << peers.error() << "\nchosen: " << chosen << "\nnow: " << ShownDialogs(program.Id());
  EXPECT_EQ(3, peers.Pages(pdf));
  double w = 0, h = 0;
  ASSERT_TRUE(peers.PageSize(pdf, &w, &h));
  EXPECT_NEAR(595, w, 2);
  EXPECT_NEAR(842, h, 2);
  // The printed page 2 at 96 dpi against the part of the preview of page 2 that shows: grid,
  // candles and volume in place (the printed text is smaller).
  GrayPage printed;
  ASSERT_TRUE(peers.Render(pdf, 2, 96, &printed)) << peers.error();
  GrayPage part = PrintedPart(printed, paperRect.right, paperRect.bottom, inPaper);
  EXPECT_LE(DifferingPercent(part, preview), 3);
  EXPECT_TRUE(program.Close(main));
}

}  // namespace ChartProgramPrintDialogCupsInput_test
