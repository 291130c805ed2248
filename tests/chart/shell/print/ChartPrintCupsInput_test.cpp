// A person prints the chart from the print tab with the real mouse: a click on the "印刷" tab
// shows page 1 of the current code's chart (read from a generated price database, with a red
// line and a text on it), a click on the print button opens Wine's print dialog on the cups-pdf
// queue, where the person opens the printer box, picks that queue and clicks OK. The PDF cups-pdf writes has the tab's
// page count in A4 pages, and its page 1 at 96 dpi matches the preview, the red line within 2 pixels of the preview's.
#include "base/VoCompat.h"
#include "ChartPrintRig.h"
#include "shell/print/GraphPrintPanel.h"
#include "../MainPanelRig.h"
#include "graph/GraphDrawElement.h"
#include "../../graph/ChartTestData.h"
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

// Wine's print dialog's printer box (its resource's id).
const int kPrinterBox = 0x473;

// The print dialog the mouse should answer; closed by the rescue timer when the mouse missed it.
std::atomic<HWND> gDialog{nullptr};
std::atomic<int> gRescued{0};

void CALLBACK Rescue(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  HWND d = gDialog.load();
  if (d && IsWindow(d)) {
    gRescued = 1;
    SaveScreenShotIfAsked("printinput_rescue");
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }
}

// Where the tests put Wine's print dialog: clear of the tab's tool bar, with room below its
// printer box for the dropped list.
const POINT kDialogAt = {620, 120};

POINT CentreIn(HWND window, HWND target) {
  RECT r;
  GetWindowRect(window, &r);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(target, &p);
  return p;
}

POINT CentreOnScreen(HWND window) {
  RECT r;
  if (!window || !GetWindowRect(window, &r)) return {-1, -1};
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Where the pointer rests between the steps: off the host, on no control of ours. A control
// under a resting pointer runs its hover loop inside whatever wait dispatched the move (Wine
// sends one when a window under the pointer goes, the print dialog too), and that loop ends
// only when the pointer leaves: the test's own waits would never get their turn.
POINT RestPoint(HWND host) {
  POINT p = {GetSystemMetrics(SM_CXSCREEN) - 10, GetSystemMetrics(SM_CYSCREEN) - 10};
  ScreenToClient(host, &p);
  return p;
}

void Place(HWND dialog) { SetWindowPos(dialog, HWND_TOPMOST, kDialogAt.x, kDialogAt.y, 0, 0, SWP_NOSIZE); }

// The dropped list of the dialog's printer box and the screen point of the row with this text,
// read from the driver thread while the dialog's loop answers; (-1, -1) when it is not shown.
POINT PrinterRow(HWND dialog, const std::string& printer) {
  HWND box = dialog ? GetDlgItem(dialog, kPrinterBox) : nullptr;
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  if (!box || !GetComboBoxInfo(box, &info) || !IsWindowVisible(info.hwndList)) return {-1, -1};
  LRESULT row = SendMessageA(box, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)printer.c_str());
  RECT r;
  if (row == CB_ERR || SendMessageA(info.hwndList, LB_GETITEMRECT, (WPARAM)row, (LPARAM)&r) == LB_ERR) return {-1, -1};
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(info.hwndList, &p);
  return p;
}

std::string ChosenPrinter(HWND dialog) {
  HWND box = dialog ? GetDlgItem(dialog, kPrinterBox) : nullptr;
  if (!box) return "";
  LRESULT row = SendMessageA(box, CB_GETCURSEL, 0, 0);
  char text[260] = "";
  if (row == CB_ERR || SendMessageA(box, CB_GETLBTEXTLEN, (WPARAM)row, 0) >= (LRESULT)sizeof text) return "";
  SendMessageA(box, CB_GETLBTEXT, (WPARAM)row, (LPARAM)text);
  return text;
}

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

// A person's print from the tab with the real mouse, Wine's print dialog answered by clicks.
TEST(ChartPrintInput, APersonPrintsTheTabsPagesWithTheMouse) {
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
  const POINT rest = RestPoint(host);
  GraphPrintPanel* tab = rig.panel->GetPrintPanel();
  VoTabX* printTab = rig.tabs->GetList()->GetIndexTabName(VoTextArg("印刷"));
  ASSERT_NE(nullptr, printTab);
  POINT tabAt = CentreIn(printTab->GetHWND(), host);
  InputDriver tabClick(host);
  tabClick.LeftClick(tabAt.x, tabAt.y).Pause(300).MoveTo(rest.x, rest.y);
  ASSERT_TRUE(tabClick.Run()) << tabClick.error();
  ASSERT_TRUE(PumpUntil([&] { return rig.Shown(tab); }, 5000)) << "the print tab shows";
  PumpMessages(300);
  SaveScreenShotIfAsked("printtab_shown");
  EXPECT_STREQ("1", tab->GetPageEdit()->GetCaption());
  // The tab's windows may come with its first showing: its print button is found once it shows.
  ASSERT_NE(nullptr, tab->GetPrintBt()->GetHWND());
  POINT buttonAt = CentreIn(tab->GetPrintBt()->GetHWND(), host);

  // The person clicks the print button; in Wine's print dialog they open the printer box, pick
  // the cups-pdf queue and press OK. The dialog's controls are found where they are when each
  // step comes.
  DialogAnswerer answerer;
  answerer.AnswerWith([&](HWND d) {
    Place(d);
    gDialog = d;
    return 0;  // the mouse answers
  });
  auto dialog = [] { return gDialog.load(); };
  std::string chosen;
  InputDriver person(host);
  person.StepGap(40)
      .MoveTo(buttonAt.x - 2, buttonAt.y)
      .LeftClick(buttonAt.x, buttonAt.y)
      .WaitUntil([&] { return dialog() && IsWindowVisible(dialog()); }, 20000)
      .Pause(500)
      .WaitUntil([] {
        SaveScreenShotIfAsked("printdialog");
        return true;
      })
      .MoveToFound([&] { return CentreOnScreen(GetDlgItem(dialog(), kPrinterBox)); })
      .LeftDown()
      .LeftUp()
      .WaitUntil([&] { return PrinterRow(dialog(), peers.Queue()).x >= 0; })
      .Pause(300)
      .WaitUntil([] {
        SaveScreenShotIfAsked("printdialog_printers");
        return true;
      })
      .MoveToFound([&] { return PrinterRow(dialog(), peers.Queue()); })
      .LeftDown()
      .LeftUp()
      .Pause(300)
      .WaitUntil([&] {
        chosen = ChosenPrinter(dialog());
        return true;
      })
      .MoveToFound([&] { return CentreOnScreen(GetDlgItem(dialog(), IDOK)); })
      .LeftDown()
      .LeftUp()
      .Pause(200)
      .MoveTo(rest.x, rest.y);
  // A mouse that misses the dialog fails the test instead of leaving it open for ever.
  const UINT_PTR rescue = 0x5157;
  SetTimer(host, rescue, 60000, Rescue);
  bool ran = person.Run(90000);
  KillTimer(host, rescue);
  EXPECT_TRUE(ran) << person.error();
  EXPECT_EQ(0, gRescued.load()) << "the mouse did not answer the print dialog";
  ASSERT_EQ(1, answerer.count());
  EXPECT_FALSE(IsWindow(answerer.last()->hwnd));
  EXPECT_EQ(peers.Queue(), chosen);
  EXPECT_TRUE(rig.Shown(tab));
  EXPECT_STREQ("1", tab->GetPageEdit()->GetCaption());
  // The button the dialog came from is not left lit or held once the pointer went away.
  PumpMessages(300);
  SaveScreenShotIfAsked("printtab_printed");
  EXPECT_FALSE(tab->GetPrintBt()->isMouseOver());
  EXPECT_NE(tab->GetPrintBt()->GetHWND(), GetCapture());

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
  const POINT rest = RestPoint(host);
  DialogAnswerer answerer;
  for (int i = 1; i <= 2; ++i) {
    answerer.AnswerWith([&](HWND d) {
      Place(d);
      return IDCANCEL;
    });
    InputDriver input(host);
    input.StepGap(40).MoveTo(at.x - 2, at.y).LeftClick(at.x, at.y).Pause(200).MoveTo(rest.x, rest.y).Pause(100);
    ASSERT_TRUE(input.Run(20000)) << input.error();
    ASSERT_TRUE(PumpUntil([&] { return answerer.count() >= i; }, 10000)) << "click " << i;
  }
  EXPECT_EQ(2, answerer.count());
}

}  // namespace ChartPrintCupsInput_test
