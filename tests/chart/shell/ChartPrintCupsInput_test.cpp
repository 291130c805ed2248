// A person prints the chart from the print tab with the real mouse: a click on the "印刷" tab
// shows page 1 of the current code's chart (read from a generated price database, with a red
// line and a text on it), a click on the print button opens Wine's print dialog on the cups-pdf
// queue, a click on OK prints. The PDF cups-pdf writes has the tab's page count in A4 pages, and
// its page 1 at 96 dpi matches the preview, the red line within 2 pixels of the preview's.
#include "base/VoCompat.h"
#include "ChartPrintRig.h"
#include "GraphPrintPanel.h"
#include "MainPanelRig.h"
#include "graph/GraphDrawElement.h"
#include "../graph/ChartTestData.h"
#include "DialogAnswerer.h"
#include "FixtureState.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PrintPeers.h"
#include "TestPaths.h"
#include "ScreenShot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <commdlg.h>

namespace ChartPrintCupsInput_test {

using mainpanel_rig::PanelRig;

namespace {

// The print dialog the mouse should answer; closed by the watchdog when the mouse missed it.
std::atomic<HWND> gDialog{nullptr};
std::atomic<int> gWatchdogFired{0};

void CALLBACK Watchdog(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  fprintf(stderr, "[progress] watchdog\n");
  HWND d = gDialog.load();
  SaveScreenShotIfAsked("printinput");
  HWND any = FindWindowA("#32770", nullptr);
  fprintf(stderr, "[progress] a dialog %p visible %d\n", (void*)any, any ? IsWindowVisible(any) : 0);
  if (d && IsWindow(d)) {
    gWatchdogFired = 1;
    fprintf(stderr, "[progress] dialog %p visible %d class\n", (void*)d, IsWindowVisible(d));
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }
}

// Where the tests put Wine's print dialog: clear of the tab's tool bar and preview.
const POINT kDialogAt = {620, 300};

POINT CentreIn(HWND window, HWND target) {
  RECT r;
  GetWindowRect(window, &r);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(target, &p);
  return p;
}

void Place(HWND dialog) { SetWindowPos(dialog, HWND_TOPMOST, kDialogAt.x, kDialogAt.y, 0, 0, SWP_NOSIZE); }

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

}  // namespace

// Disabled: the tab shows and a first click on its print button opens Wine's print dialog (the
// case below passes), but after that first dialog, cancelled, the second click made while this
// case pumps (PumpUntil, not a driver's Run) opens no dialog within 30 s and the case hangs;
// not yet understood. The same print without the mouse passes in ChartPrintCups.
TEST(ChartPrintInput, DISABLED_APersonPrintsTheTabsPagesWithTheMouse) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  PanelRig rig(1100, 800);
  std::string name = UniqueName("personprint");
  rig.code[0]->SetTexts("7203", name.c_str(), "輸送用機器", "東証プライム", "");
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 400, charttest::LatestWeekday(), 2500, 7), 400);
  rig.apli.ChangeCode(rig.code[0]);
  rig.panel->GetHomePanel()->ReadKeisenData();
  GraphPanel* daily = rig.panel->GetHomePanel()->GetChart(0);
  ASSERT_TRUE(PumpUntil([&] { return daily->GetSettei()->bars->GetFirst() != nullptr; }, 5000));
  rig.Settle();
  // The chart document's objects as the document reads them into the chart: a red line over
  // the newest weeks and a text beside it.
  GraphSettei* s = daily->GetSettei();
  std::vector<KeisenElm*> newest;
  for (KeisenElm* e = s->bars->GetFirst(); e && e != s->bars->GetHead() && newest.size() < 40; e = e->GetNext())
    newest.push_back(e);
  LineElm* line = s->drawList->AddLineElm();
  line->SetDate(newest[35]->GetDate());
  line->SetEndDate(newest[5]->GetDate());
  line->endDateNo = newest[5]->GetDateInt();
  line->penCr = RGB(255, 0, 0);
  line->penWidth = 3;
  line->penStyle = 1;
  line->initVScale = 1;
  line->visible = 1;
  TextElm* text = s->drawList->AddTextElm();
  text->SetDate(newest[20]->GetDate());
  snprintf(text->text, sizeof text->text, "%s", "ここで買い");
  snprintf(text->face, sizeof text->face, "%s", "ＭＳ Ｐゴシック");
  text->fontSize = 12;
  text->fontWeight = 400;
  text->visible = 1;

  HWND host = rig.host.hwnd();
  GraphPrintPanel* tab = rig.panel->GetPrintPanel();
  VoTabX* printTab = rig.tabs->GetList()->GetIndexTabName(VoTextArg("印刷"));
  ASSERT_NE(nullptr, printTab);
  POINT tabAt = CentreIn(printTab->GetHWND(), host);
  // The tab's windows come with its first showing: its print button is found once it shows.
  InputDriver tabClick(host);
  tabClick.LeftClick(tabAt.x, tabAt.y).Pause(300).MoveTo(5, 5);
  ASSERT_TRUE(tabClick.Run()) << tabClick.error();
  ASSERT_TRUE(PumpUntil([&] { return rig.Shown(tab); }, 5000)) << "the print tab shows";
  PumpMessages(300);
  SaveScreenShotIfAsked("printtab_shown");
  ASSERT_NE(nullptr, tab->GetPrintBt()->GetHWND());
  POINT buttonAt = CentreIn(tab->GetPrintBt()->GetHWND(), host);

  // The person's first look at Wine's print dialog, cancelled, tells where its OK button lies
  // once placed.
  POINT ok = {0, 0};
  {
    DialogAnswerer look;
    look.AnswerWith([&](HWND d) {
      Place(d);
      ok = CentreIn(GetDlgItem(d, IDOK), host);
      return IDCANCEL;
    });
    InputDriver first(host);
    first.StepGap(40).MoveTo(buttonAt.x - 2, buttonAt.y).LeftClick(buttonAt.x, buttonAt.y).Pause(200).MoveTo(5, 5);
    ASSERT_TRUE(first.Run(20000)) << first.error();
    ASSERT_TRUE(PumpUntil([&] { return look.count() == 1; }, 10000)) << "the print dialog opens";
  }
  EXPECT_TRUE(peers.Printed(name).empty()) << "a cancelled dialog prints nothing";

  std::atomic<int> placed{0};
  DialogAnswerer answerer;
  answerer.AnswerWith([&](HWND d) {
    Place(d);
    gDialog = d;
    placed = 1;
    return 0;  // the mouse answers
  });
  // A mouse that misses the dialog fails the test instead of leaving it open for ever.
  const UINT_PTR watchdog = 0x5157;
  SetTimer(host, watchdog, 30000, Watchdog);
  InputDriver driver(host);
  driver.StepGap(40)
      .MoveTo(buttonAt.x - 2, buttonAt.y)
      .LeftClick(buttonAt.x, buttonAt.y)
      .Pause(200)
      .MoveTo(5, 5)
      .WaitUntil([&] { return placed.load() != 0; }, 15000)
      .Pause(400)
      .MoveTo(ok.x - 2, ok.y)
      .LeftClick(ok.x, ok.y)
      .Pause(300)
      .MoveTo(5, 5);
  driver.Start();
  bool done = PumpUntil([&] { return placed.load() != 0 && !peers.Printed(name).empty(); }, 45000);
  KillTimer(host, watchdog);
  EXPECT_EQ(0, gWatchdogFired.load()) << "the mouse did not answer the print dialog";
  ASSERT_TRUE(done) << "nothing printed; " << driver.error();
  EXPECT_TRUE(driver.Finish()) << driver.error();
  KillTimer(host, watchdog);
  EXPECT_EQ(0, gWatchdogFired.load());
  EXPECT_EQ(1, answerer.count());
  EXPECT_TRUE(rig.Shown(tab));
  EXPECT_STREQ("1", tab->GetPageEdit()->GetCaption());

  std::string pdf = peers.WaitPrinted(name);
  ASSERT_FALSE(pdf.empty()) << peers.error();
  EXPECT_EQ(atoi(tab->GetPageLastLb()->GetCaption()), peers.Pages(pdf));
  double w = 0, h = 0;
  ASSERT_TRUE(peers.PageSize(pdf, &w, &h));
  EXPECT_NEAR(595, w, 2);
  EXPECT_NEAR(842, h, 2);

  GraphPrintPaper* paper = tab->GetGraphPrintPaper();
  paper->Draw();
  Box shown;
  for (int y = 0; y < paper->GetPaperHeight(); ++y)
    for (int x = 0; x < paper->GetPaperWidth(); ++x)
      if (Reddish(GetPixel(paper->GetMemHDC(), x, y))) shown.Add(x, y);
  ASSERT_GT(shown.count, 20) << "the preview shows the red line";
  ColourPage colour;
  ASSERT_TRUE(peers.RenderColour(pdf, 1, 96, &colour)) << peers.error();
  Box printed;
  for (int y = 0; y < colour.height; ++y)
    for (int x = 0; x < colour.width; ++x)
      if (Reddish(colour.At(x, y))) printed.Add(x, y);
  ASSERT_GT(printed.count, 20);
  EXPECT_LE(std::abs(printed.left - shown.left), 2);
  EXPECT_LE(std::abs(printed.right - shown.right), 2);
  EXPECT_LE(std::abs(printed.top - shown.top), 2);
  EXPECT_LE(std::abs(printed.bottom - shown.bottom), 2);
  // The whole page against the preview: cells of 1/8 of the sheet's sides within 64 levels.
  GrayPage grey;
  ASSERT_TRUE(peers.Render(pdf, 1, 96, &grey)) << peers.error();
  int pw = std::min(paper->GetPaperWidth(), grey.width), ph = std::min(paper->GetPaperHeight(), grey.height);
  GrayPage part;
  part.width = pw;
  part.height = ph;
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) part.pixels.push_back((unsigned char)grey.At(x, y));
  std::vector<unsigned char> bgrx((size_t)pw * ph * 4);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pw;
  info.bmiHeader.biHeight = -ph;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  GetDIBits(paper->GetMemHDC(), paper->GetMemHBIT(), 0, ph, bgrx.data(), &info, DIB_RGB_COLORS);
  std::vector<int> a = GrayGrid(part, 8);
  std::vector<int> b = DibGrayGrid(bgrx.data(), pw * 4, pw, ph, 8);
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 64) ++differing;
  EXPECT_LE(differing * 100, 2 * (int)a.size());
}

// The print button opens Wine's print dialog each time it is clicked; cancelled, it prints nothing.
TEST(ChartPrintInput, ThePrintButtonOpensThePrintDialogAgainAfterACancel) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  PanelRig rig(1100, 800);
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 300, charttest::LatestWeekday(), 2500, 7), 300);
  rig.apli.ChangeCode(rig.code[0]);
  rig.panel->GetHomePanel()->ReadKeisenData();
  GraphPanel* daily = rig.panel->GetHomePanel()->GetChart(0);
  ASSERT_TRUE(PumpUntil([&] { return daily->GetSettei()->bars->GetFirst() != nullptr; }, 5000));
  rig.Click("印刷");
  GraphPrintPanel* tab = rig.panel->GetPrintPanel();
  ASSERT_TRUE(rig.Shown(tab));
  PumpMessages(200);
  HWND host = rig.host.hwnd();
  POINT at = CentreIn(tab->GetPrintBt()->GetHWND(), host);
  DialogAnswerer answerer;
  for (int i = 1; i <= 2; ++i) {
    answerer.AnswerWith([&](HWND d) {
      Place(d);
      return IDCANCEL;
    });
    InputDriver input(host);
    input.StepGap(40).MoveTo(at.x - 2, at.y).LeftClick(at.x, at.y).Pause(200).MoveTo(5, 5).Pause(100);
    ASSERT_TRUE(input.Run(20000)) << input.error();
    ASSERT_TRUE(PumpUntil([&] { return answerer.count() >= i; }, 10000)) << "click " << i;
  }
  EXPECT_EQ(2, answerer.count());
}

}  // namespace ChartPrintCupsInput_test
