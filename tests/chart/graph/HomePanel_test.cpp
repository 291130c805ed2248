// The chart load through the real reload thread from a real price database: the panels take
// the new bars only when the completion notice (WM_COMMAND 160 / 161) is handled on the
// user-interface thread; a newer reload cancels an older one; and the demonstration window of
// one chart panel showing a generated code.
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
#include "data/sql/VoSqlAccess.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphDrawElement.h"
#include "base/VoSjis.h"
#include "graph/GraphScale.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "canvas/VoScrollControl2.h"
#include "frame/VoStatusBar.h"
#include "input/VoComboBoxX.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "text/VoDate.h"
#include "text/VoPathText.h"
#include "frame/ShadowPanel.h"
#include "ChartTestData.h"
#include "CraftedDocument.h"
#include "DialogAnswerer.h"
#include "HeldFile.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace HomePanel_test {

namespace {

int CountBars(KeisenList* bars) {
  int n = 0;
  for (KeisenElm* e = bars->GetFirst(); e != nullptr; e = e->GetNext()) ++n;
  return n;
}

int CountPriced(KeisenList* bars) {
  int n = 0;
  for (KeisenElm* e = bars->GetFirst(); e != nullptr; e = e->GetNext()) n += e->Open().has && !e->GetEmptyDay();
  return n;
}

// An application object on a fresh data root with a price database of two codes, and the home
// workspace's load on a host window.
class LoadRig {
 public:
  LoadRig(int width = 1000, int height = 600) : dir("chartload"), host(10, 10, width, height) {
    EXPECT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
    EXPECT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    EXPECT_EQ(apli.OpenScaleDb(), SQLITE_OK);
    charttest::AddIchimokuLines(apli.GetBunsekiList());
    lastDay = charttest::LatestWeekday();
    toyota = apli.GetCodeList()->CreateElm();
    toyota->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証プライム", "7203.T");
    sony = apli.GetCodeList()->CreateElm();
    sony->SetTexts("6758", "ソニーグループ", "電気機器", "東証プライム", "6758.T");
    EXPECT_EQ(charttest::WritePriceHistory(&apli, "7203", 400, lastDay, 2500, 7), 400);
    EXPECT_EQ(charttest::WritePriceHistory(&apli, "6758", 120, lastDay, 12000, 11), 120);
    home = new HomePanel(const_cast<char*>(""), 0, 0, width, height, &apli);
    home->Show(host.hwnd(), 1);
    MoveWindow(home->GetHWND(), 0, 0, width, height, TRUE);
  }
  ~LoadRig() {
    DestroyWindow(home->GetHWND());
    delete home;
  }
  GraphPanel* Daily() { return home->GetChart(0); }
  // The notice 160 / 161 waiting in the queue for the workspace, without taking it.
  bool NoticeQueued() {
    MSG msg;
    if (!PeekMessageA(&msg, home->GetHWND(), WM_COMMAND, WM_COMMAND, PM_NOREMOVE)) return false;
    return msg.wParam == chart_cmd::kDataNotify && msg.lParam == chart_cmd::kLoaded;
  }

  ScopedTempDir dir;
  RecordingWindow host;
  ChartApliElement apli;
  CodeElm* toyota;
  CodeElm* sony;
  HomePanel* home;
  int lastDay;
};

TEST(HomePanel, LoadThroughTheThreadReachesThePanelsOnlyAtTheNotice) {
  LoadRig rig;
  rig.apli.ChangeCode(rig.toyota);
  rig.home->ReloadKeisenData();
  EXPECT_EQ(rig.Daily()->GetBusy(), 1);
  rig.home->WaitReload();
  // The thread has finished and posted; the panels still hold their old (empty) lists.
  EXPECT_TRUE(rig.NoticeQueued());
  EXPECT_EQ(CountBars(rig.Daily()->GetSettei()->bars), 0);
  rig.Daily()->GetCanvas()->Draw();
  RECT all = {0, 0, 983, 583};
  EXPECT_EQ(ReadDC(rig.Daily()->GetCanvas()->GetMemHDC(), all).Count(RGB(32, 32, 32)), 0);

  ASSERT_TRUE(PumpUntil([&] { return CountBars(rig.Daily()->GetSettei()->bars) > 0; }, 5000));
  GraphSettei* d = rig.Daily()->GetSettei();
  EXPECT_EQ(CountPriced(d->bars), 400);
  KeisenElm* newest = d->bars->GetFirst();
  while (newest != nullptr && !newest->Open().has) newest = newest->GetNext();
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->GetDateInt(), rig.lastDay);
  EXPECT_EQ(rig.Daily()->GetBusy(), 0);
  // No stored scale for the code: pitch 3 and vertical scale 5 in every panel.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rig.home->GetChart(i)->GetSettei()->pitch, 3) << i;
    EXPECT_EQ(rig.home->GetChart(i)->GetSettei()->vScale, 5) << i;
    EXPECT_GT(rig.home->GetChart(i)->GetSettei()->yenPerPixel, 0.0) << i;
  }
  EXPECT_GT(CountBars(rig.home->GetChart(1)->GetSettei()->bars), 75);
  // 60 future months and 100 future years.
  int futureMonths = 0;
  for (KeisenElm* e = rig.home->GetChart(2)->GetSettei()->bars->GetFirst(); e && !e->Open().has; e = e->GetNext()) {
    ++futureMonths;
  }
  EXPECT_GE(futureMonths, 60);
  // The step follows the highest price and the canvas drew the candles.
  EXPECT_STRNE(rig.Daily()->GetStepCombo()->GetCaption(), "");
  EXPECT_GT(atoi(rig.Daily()->GetStepCombo()->GetCaption()), 0);
  PixelImage img = ReadDC(rig.Daily()->GetCanvas()->GetMemHDC(), all);
  EXPECT_GT(img.Count(RGB(32, 32, 32)), 200)
      << "bottom " << d->bottomPrice << " top " << d->scaleTop << " step " << d->priceStep << " first " << d->firstBar
      << " ypp " << d->yenPerPixel << " vmax " << rig.Daily()->GetVerticalScroll()->GetMaxRimit() << " vpos "
      << rig.Daily()->GetVerticalScroll()->GetSriderPosition() << " hmax "
      << rig.Daily()->GetHorizonScroll()->GetMaxRimit() << " h " << HighestRecentHigh(d->bars) << " first high "
      << d->bars->GetFirst()->GetHighText() << " date " << d->bars->GetFirst()->GetDate() << " open "
      << d->bars->GetFirst()->GetOpenText();
  EXPECT_GT(img.Count(RGB(244, 244, 244)), 200);  // volume
}

// A load redraws the four periods while only one is in view: the charts behind their tabs draw
// nothing at the load's notice nor at today's, and the painting that shows one draws the new
// code's chart in full, as the tab's own choice does.
TEST(HomePanel, ChartsBehindTheirTabsDrawWhenTheyAreShown) {
  LoadRig rig;
  RECT all = {0, 0, 983, 583};
  const COLORREF kCandlePen = RGB(32, 32, 32);
  rig.apli.ChangeCode(rig.toyota);
  rig.home->ReloadKeisenData();
  ASSERT_TRUE(PumpUntil([&] { return CountBars(rig.Daily()->GetSettei()->bars) > 0; }, 5000));
  rig.home->WaitTodayKabuka();
  PumpMessages(200);
  EXPECT_EQ(rig.Daily()->GetCanvas()->GetDrawPending(), 0);
  EXPECT_GT(ReadDC(rig.Daily()->GetCanvas()->GetMemHDC(), all).Count(kCandlePen), 200);
  for (int i = 1; i < 4; ++i) {
    GraphPlotAreaPanel* hidden = rig.home->GetChart(i)->GetCanvas();
    EXPECT_EQ(hidden->GetDrawPending(), 1) << i;
    EXPECT_EQ(ReadDC(hidden->GetMemHDC(), all).Count(kCandlePen), 0) << i << ": drawn while behind its tab";
  }

  // Shown without the tab (as a floating chart is): its painting draws it.
  GraphPanel* weekly = rig.home->GetChart(1);
  ShowWindow(weekly->GetHWND(), SW_SHOW);
  UpdateWindow(weekly->GetCanvas()->GetHWND());
  EXPECT_EQ(weekly->GetCanvas()->GetDrawPending(), 0);
  PixelImage painted = ReadDC(weekly->GetCanvas()->GetMemHDC(), all);
  EXPECT_GT(painted.Count(kCandlePen), 50);
  weekly->GetCanvas()->Draw();
  EXPECT_EQ(ReadDC(weekly->GetCanvas()->GetMemHDC(), all).bits(), painted.bits()) << "the full pass of the new code";
  ShowWindow(weekly->GetHWND(), SW_HIDE);

  // The tab's choice draws the chart it shows.
  rig.home->ShowPeriod(2);
  EXPECT_EQ(rig.home->GetShownPeriod(), 2);
  EXPECT_EQ(rig.home->GetChart(2)->GetCanvas()->GetDrawPending(), 0);
  EXPECT_GT(ReadDC(rig.home->GetChart(2)->GetCanvas()->GetMemHDC(), all).Count(kCandlePen), 20);
}

// The scroll bars of a period behind its tab follow every load, and choosing the tab shows them
// where the last load put them, not where the period was last seen.
TEST(HomePanel, ScrollBarsBehindTheirTabShowTheLastLoadWhenShown) {
  LoadRig rig;
  auto load = [&](CodeElm* code, int priced) {
    rig.apli.ChangeCode(code);
    rig.home->ReloadKeisenData();
    EXPECT_TRUE(PumpUntil([&] { return CountPriced(rig.Daily()->GetSettei()->bars) == priced; }, 5000));
    rig.home->WaitTodayKabuka();
    PumpMessages(100);
  };
  // Ten years of weeks do not fit the weekly chart; the other code's half year does.
  CodeElm* nintendo = rig.apli.GetCodeList()->CreateElm();
  nintendo->SetTexts("7974", "任天堂", "その他製品", "東証プライム", "7974.T");
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "7974", 2600, rig.lastDay, 6000, 13), 2600);
  GraphPanel* weekly = rig.home->GetChart(1);
  VoScrollControl2* bars[] = {weekly->GetHorizonScroll(), weekly->GetVerticalScroll()};
  load(nintendo, 2600);
  rig.home->ShowPeriod(1);
  std::vector<DWORD> seen[2];
  for (int i = 0; i < 2; ++i) seen[i] = ReadWindow(bars[i]->GetHWND()).bits();
  rig.home->ShowPeriod(0);

  // Fewer weeks at other prices: the thumbs move while the weekly chart is behind its tab.
  load(rig.sony, 120);
  rig.home->ShowPeriod(1);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "horizontal" : "vertical");
    RECT r;
    GetClientRect(bars[i]->GetHWND(), &r);
    PixelImage own = ReadDC(bars[i]->GetMemHDC(), r);
    EXPECT_NE(own.bits(), seen[i]) << "the bar did not follow the load";
    EXPECT_EQ(ReadWindow(bars[i]->GetHWND()).bits(), own.bits()) << "the screen shows the bar as last seen";
  }
}

namespace {

// The application's status bar, counting the repaints of its wait picture (612) it receives.
class CountingStatusBar : public VoOperateStatusBar {
 public:
  CountingStatusBar() : VoOperateStatusBar(const_cast<char*>(""), 0, 600, 1000, 25), repaints(0) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == vo_cmd::kStatusBarRedraw) ++repaints;
    return VoOperateStatusBar::OnCommand(hwnd, wParam, lParam);
  }
  int repaints;
};

}  // namespace

TEST(HomePanel, TheStatusBarWaitsWhileTheReloadThreadWorks) {
  LoadRig rig;
  CountingStatusBar bar;
  bar.Show(rig.host.hwnd(), 50);
  rig.apli.SetVoStatusBar(&bar);
  rig.apli.ChangeCode(rig.toyota);
  // Holding the price connection's lock keeps the thread inside its read.
  sqlite3_mutex* dbLock = sqlite3_db_mutex(*rig.apli.GetKabukaDb()->GetDb());
  ASSERT_NE(dbLock, nullptr);
  sqlite3_mutex_enter(dbLock);
  rig.home->ReloadKeisenData();
  bool waiting = PumpUntil([&] { return bar.IsWaitThread() == 1; }, 5000);
  bool noticeEarly = rig.NoticeQueued();
  sqlite3_mutex_leave(dbLock);
  EXPECT_TRUE(waiting) << "the wait picture runs while the thread loads";
  EXPECT_FALSE(noticeEarly);
  rig.home->WaitReload();
  EXPECT_EQ(bar.IsWaitThread(), 0) << "the thread ends the wait picture";
  ASSERT_TRUE(PumpUntil([&] { return bar.repaints > 0 && CountBars(rig.Daily()->GetSettei()->bars) > 0; }, 5000));

  // A reload replaced by a newer one still ends its wait, and the newer one ends its own.
  sqlite3_mutex_enter(dbLock);
  rig.apli.ChangeCode(rig.sony);
  rig.home->ReloadKeisenData();
  waiting = PumpUntil([&] { return bar.IsWaitThread() == 1; }, 5000);
  sqlite3_mutex_leave(dbLock);
  EXPECT_TRUE(waiting);
  int before = bar.repaints;
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  EXPECT_EQ(bar.IsWaitThread(), 0);
  EXPECT_TRUE(PumpUntil(
      [&] { return bar.repaints >= before + 2 && CountPriced(rig.Daily()->GetSettei()->bars) == 120; }, 5000));
  rig.apli.SetVoStatusBar(nullptr);
  DestroyWindow(bar.GetHWND());
}

TEST(HomePanel, ANewerReloadWinsOverAnOlderOne) {
  LoadRig rig;
  rig.apli.ChangeCode(rig.toyota);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();  // its notice is queued but not handled
  rig.apli.ChangeCode(rig.sony);
  rig.home->ReloadKeisenData();
  // Straight away a third one: the second stops between its steps or is dropped at its notice.
  rig.apli.ChangeCode(rig.toyota);
  rig.apli.ChangeCode(rig.sony);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  PumpMessages(200);
  EXPECT_EQ(CountPriced(rig.Daily()->GetSettei()->bars), 120);
  // The older loads never reached the panels after the newest one.
  PumpMessages(100);
  EXPECT_EQ(CountPriced(rig.Daily()->GetSettei()->bars), 120);
}

TEST(HomePanel, StoredScalesComeBackAndZeroIsNotTaken) {
  LoadRig rig;
  rig.apli.ChangeCode(rig.toyota);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  PumpMessages(100);
  rig.Daily()->GetSettei()->pitch = 9;
  rig.Daily()->GetSettei()->vScale = 10;
  rig.home->GetChart(3)->GetSettei()->vScale = 0;  // never a stored 0
  rig.apli.ChangeCode(rig.sony);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  PumpMessages(100);
  EXPECT_EQ(rig.Daily()->GetSettei()->pitch, 3);
  rig.apli.ChangeCode(rig.toyota);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  PumpMessages(100);
  EXPECT_EQ(rig.Daily()->GetSettei()->pitch, 9);
  EXPECT_EQ(rig.Daily()->GetSettei()->vScale, 10);
  EXPECT_DOUBLE_EQ(rig.Daily()->GetSettei()->yenPerPixel, rig.Daily()->GetSettei()->priceStep / 500.0);
  EXPECT_EQ(rig.home->GetChart(3)->GetSettei()->vScale, 5);
}

TEST(HomePanel, ThePeriodPanelsByNameAreTheirPeriodsCharts) {
  LoadRig rig;
  GraphPanel* panels[4] = {rig.home->GetDayGraphPanel(), rig.home->GetWeekGraphPanel(), rig.home->GetMonthGraphPanel(),
                           rig.home->GetYearGraphPanel()};
  const char* codes[4] = {"d", "w", "m", "y"};
  for (int period = 0; period < 4; ++period) {
    ASSERT_NE(panels[period], nullptr);
    EXPECT_STREQ(panels[period]->GetViewInfo()->periodCode, codes[period]);
    // The display record is the one the canvas draws from, not a copy.
    panels[period]->GetViewInfo()->pitch = 7 + period;
    EXPECT_EQ(panels[period]->GetSettei()->pitch, 7 + period);
  }
}

// A reload cancelled by one without a code: the canvases take the mouse again at once.
TEST(HomePanel, AReloadStoppedByOneWithoutACodeLeavesTheChartsFree) {
  LoadRig rig;
  rig.apli.ChangeCode(rig.toyota);
  rig.home->ReloadKeisenData();
  EXPECT_EQ(rig.Daily()->GetSettei()->busy, 1);
  rig.apli.ChangeCode(nullptr);
  rig.home->ReloadKeisenData();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.home->GetChart(i)->GetSettei()->busy, 0) << i;
  PumpMessages(100);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.home->GetChart(i)->GetSettei()->busy, 0) << i;
}

TEST(HomePanel, WithoutACodeNothingIsPosted) {
  LoadRig rig;
  EXPECT_EQ(rig.home->ReadKeisenData(), 0);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  EXPECT_FALSE(rig.NoticeQueued());
}

std::vector<std::string> ShownTexts(GraphDrawList* list) {
  std::vector<std::string> out;
  for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e))
    out.push_back(std::string(e->text) + (e->visible ? "" : "(hidden)"));
  return out;
}

// A text emptied in its editor is deleted in a step of its own: another selected object stays
// shown and selected, and undo brings the text back.
TEST(HomePanel, AnEmptiedTextIsItsOwnStepAndLeavesTheSelectionAlone) {
  LoadRig rig;
  ChartDocument* doc = rig.home->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  rig.apli.ChangeCode(rig.toyota);
  GraphPlotAreaPanel* canvas = rig.home->GetChart(1)->GetCanvas();
  GraphDrawList* list = canvas->GetGraphDrawList();
  for (const char* text : {"A", "B"}) {
    int id = list->NextId();
    TextElm* e = list->AddTextElm();
    e->id = id;
    e->SetDate("2024-06-03");
    VoStrCopy(e->text, sizeof(e->text), text);
    e->visible = 1;
    GraphDrawElement* one = e;
    ASSERT_EQ(doc->RecordStep("w", "7203", &one, 1), 1);
  }
  GraphDrawElement* a = list->First();
  GraphDrawElement* b = GraphDrawList::Next(a);
  b->selected = 1;
  canvas->GetSettei()->textTool = 1;
  canvas->EditText(a);
  SetWindowTextA(canvas->GetEditor()->GetEditInCanpus()->GetHWND(), "");
  canvas->EndText();
  EXPECT_EQ(doc->GetCurrentStep(), 3);
  EXPECT_EQ(ShownTexts(list), std::vector<std::string>({"A(hidden)", "B"}));
  EXPECT_EQ(b->selected, 1);
  SendMessageA(rig.home->GetHWND(), WM_COMMAND, chart_cmd::kUndo, 0);
  EXPECT_EQ(ShownTexts(list), std::vector<std::string>({"A", "B"}));
}

// The canvas's Delete key (140) records one step for every selected object, undo (446) and
// redo (448) move it, and a reload shows the code's objects at the current step.
TEST(HomePanel, DeleteUndoAndRedoGoThroughTheDocument) {
  LoadRig rig;
  ChartDocument* doc = rig.home->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  rig.apli.ChangeCode(rig.toyota);
  GraphPlotAreaPanel* canvas = rig.home->GetChart(1)->GetCanvas();
  GraphDrawList* list = canvas->GetGraphDrawList();
  for (const char* text : {"A", "B", "C"}) {
    int id = list->NextId();
    TextElm* e = list->AddTextElm();
    e->id = id;
    e->SetDate("2024-06-03");
    VoStrCopy(e->text, sizeof(e->text), text);
    e->visible = 1;
    GraphDrawElement* one = e;
    ASSERT_EQ(doc->RecordStep("w", "7203", &one, 1), 1);
  }
  GraphDrawElement* a = list->First();
  GraphDrawList::Next(GraphDrawList::Next(a))->selected = 1;
  a->selected = 1;
  list->HideSelected();
  SendMessageA(rig.home->GetHWND(), WM_COMMAND, chart_cmd::kObjectsHidden, reinterpret_cast<LPARAM>(canvas));
  EXPECT_EQ(doc->GetCurrentStep(), 4);
  EXPECT_EQ(ShownTexts(list), std::vector<std::string>({"A(hidden)", "B", "C(hidden)"}));
  SendMessageA(rig.home->GetHWND(), WM_COMMAND, chart_cmd::kUndo, 0);
  EXPECT_EQ(doc->GetCurrentStep(), 3);
  EXPECT_EQ(ShownTexts(list), std::vector<std::string>({"A", "B", "C"}));
  SendMessageA(rig.home->GetHWND(), WM_COMMAND, chart_cmd::kRedo, 0);
  EXPECT_EQ(ShownTexts(list), std::vector<std::string>({"A(hidden)", "B", "C(hidden)"}));
  // Another code's chart holds none of them; coming back shows them again after the load.
  rig.apli.ChangeCode(rig.sony);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts(list).empty(); }, 5000));
  rig.apli.ChangeCode(rig.toyota);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts(list).size() == 3; }, 5000));
  EXPECT_EQ(ShownTexts(list), std::vector<std::string>({"A(hidden)", "B", "C(hidden)"}));
}

// The document commands with the real dialogs: a workspace on a shown main window with its
// shadow panel and status bar, its document untitled and empty, 7203 current.
class DocumentRig : public LoadRig {
 public:
  DocumentRig() : bar(const_cast<char*>(""), 0, 600, 1000, 25) {
    apli.SetApliHWND(host.hwnd());
    bar.Show(host.hwnd(), 50);
    apli.SetVoStatusBar(&bar);
    doc = home->GetDocument();
    doc->SetUntitled(apli.GetTempFolder());
    EXPECT_EQ(doc->InitChartFile(apli.GetCodeList()), 1);
    apli.ChangeCode(toyota);
    weekly = home->GetChart(1)->GetCanvas()->GetGraphDrawList();
  }
  ~DocumentRig() {
    doc->WaitThread();
    apli.SetVoStatusBar(nullptr);
    DestroyWindow(bar.GetHWND());
  }
  // One step placing a text object on the weekly chart of 7203.
  void Place(const char* text) { PlaceIn(doc, weekly, text); }
  static void PlaceIn(ChartDocument* d, GraphDrawList* list, const char* text) {
    int id = list->NextId();
    TextElm* e = list->AddTextElm();
    e->id = id;
    e->SetDate("2024-06-03");
    VoStrCopy(e->text, sizeof(e->text), text);
    e->visible = 1;
    GraphDrawElement* one = e;
    EXPECT_EQ(d->RecordStep("w", "7203", &one, 1), 1);
  }
  // A document file saved at path with one step a text, each placing that text on 7203's weekly
  // chart.
  void SaveDocument(const std::string& path, std::initializer_list<const char*> texts) {
    ChartDocument source;
    source.SetUntitled(dir.path().c_str());
    ASSERT_EQ(source.InitChartFile(apli.GetCodeList()), 1);
    GraphDrawList list;
    for (const char* text : texts) PlaceIn(&source, &list, text);
    ASSERT_EQ(source.Save(path.c_str(), apli.GetCodeList()), 1);
  }
  // The texts of the objects that a document file holds for 7203's weekly chart.
  std::vector<std::string> TextsInFile(const std::string& path) {
    ChartDocument reader;
    GraphDrawList lists[4];
    GraphDrawList* ptrs[4] = {&lists[0], &lists[1], &lists[2], &lists[3]};
    if (!reader.Open(path.c_str(), apli.GetCodeList())) return {"(cannot open)"};
    reader.ReadGraphCtrlHistory("7203", ptrs);
    return ShownTexts(&lists[1]);
  }
  std::string Status() { return bar.GetProgComment(); }
  bool ShadowShown() {
    HWND s = apli.GetShadowPanel()->GetHWND();
    return s != nullptr && IsWindowVisible(s);
  }
  // Waits for the document thread's notice to be handled and the reload it starts.
  bool SettleDocument() {
    bool ok = PumpUntil([&] { return !doc->IsThreadRunning(); }, 10000);
    PumpMessages(200);
    home->WaitReload();
    PumpMessages(200);
    return ok;
  }

  VoOperateStatusBar bar;
  ChartDocument* doc;
  GraphDrawList* weekly;
};

// Fills the file dialog's name field (a combo box in the explorer style, an edit in the old
// one) and presses OK, recording what the dialog showed.
DialogAnswerer::Callback ChooseFile(const std::string& path, std::string* title) {
  return [path, title](HWND dialog) {
    char text[256];
    GetWindowTextA(dialog, text, sizeof(text));
    *title = text;
    SetDlgItemTextA(dialog, 0x47c, path.c_str());
    SetDlgItemTextA(dialog, 0x480, path.c_str());
    return IDOK;
  };
}

// Open: with a step not saved the question first, over the shadow (No keeps everything and
// shows no dialog); then the dialog over the shadow, the open thread, and the reload shows the
// opened document's objects; the recent list and the title name the file. Cancel changes
// nothing.
TEST(HomePanelDocument, OpenThroughTheDialogShowsTheDocumentsObjects) {
  DocumentRig rig;
  std::string path = rig.dir.File("相場's メモ.qmkt");
  ASSERT_NO_FATAL_FAILURE(rig.SaveDocument(path, {"開いた", "two"}));
  rig.Place("before");
  ASSERT_EQ(rig.doc->GetCurrentStep(), 1);

  DialogAnswerer answerer;
  bool shadowDuringQuestion = false;
  answerer.AnswerWith([&](HWND) {
    shadowDuringQuestion = rig.ShadowShown();
    return IDNO;
  });
  EXPECT_EQ(rig.home->OpenChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 1) << "the question alone, no open dialog after No";
  EXPECT_EQ(answerer.last()->caption, "クイルマーケット");
  EXPECT_NE(answerer.last()->text.find("保存されていない描画の変更があります。"), std::string::npos)
      << answerer.last()->text;
  EXPECT_EQ(answerer.last()->buttons, std::vector<int>({IDYES, IDNO}));
  EXPECT_TRUE(shadowDuringQuestion);
  EXPECT_FALSE(rig.ShadowShown()) << "No hides the shadow";
  EXPECT_EQ(rig.doc->GetCurrentStep(), 1);
  EXPECT_EQ(rig.doc->HasUnsavedSteps(), 1);
  answerer.Clear();

  answerer.Answer(IDYES);
  bool shadowDuringDialog = false;
  answerer.AnswerWith([&](HWND dialog) {
    shadowDuringDialog = rig.ShadowShown();
    (void)dialog;
    // With VO_DEMO_HOLD_MS set the dialog stays up that long so that the screen can be
    // captured.
    const char* demo = getenv("VO_DEMO_HOLD_MS");
    if (demo != nullptr) PumpMessages(static_cast<DWORD>(atoi(demo)));
    return IDCANCEL;
  });
  EXPECT_EQ(rig.home->OpenChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 2);
  EXPECT_EQ(answerer.last()->caption, "クイルマーケットファイルを開きます。");
  EXPECT_TRUE(shadowDuringDialog);
  EXPECT_FALSE(rig.ShadowShown()) << "cancel hides the shadow";
  EXPECT_FALSE(rig.doc->IsThreadRunning());
  EXPECT_STREQ(rig.doc->GetSavedPath(), "");
  EXPECT_EQ(rig.doc->GetCurrentStep(), 1) << "cancel keeps the document and its steps";
  EXPECT_EQ(rig.apli.GetRecentChartFiles()->GetElmCount(), 0);

  std::string title;
  answerer.Answer(IDYES);
  answerer.AnswerWith(ChooseFile(path, &title));
  EXPECT_EQ(rig.home->OpenChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 4);
  EXPECT_TRUE(answerer.last()->expected);
  EXPECT_STREQ(rig.home->GetTitleDocText(), path.c_str());
  ASSERT_TRUE(rig.SettleDocument());
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts(rig.weekly).size() == 2; }, 5000)) << ShownTexts(rig.weekly).size();
  EXPECT_EQ(ShownTexts(rig.weekly), std::vector<std::string>({"開いた", "two"}));
  EXPECT_STREQ(rig.doc->GetSavedPath(), path.c_str());
  EXPECT_STREQ(rig.doc->GetDocName(), "相場's メモ.qmkt");
  EXPECT_EQ(rig.doc->GetCurrentStep(), 0);
  EXPECT_EQ(rig.doc->GetHighestStep(), 0);
  EXPECT_EQ(rig.doc->HasUnsavedSteps(), 0) << "the opened document is what its file holds";
  ASSERT_EQ(rig.apli.GetRecentChartFiles()->GetElmCount(), 1);
  EXPECT_STREQ(rig.apli.GetRecentChartFiles()->GetFirstStringElm()->GetStr(), path.c_str());
  EXPECT_FALSE(rig.ShadowShown()) << "the reload that ends the opening hides the shadow";
}

// A document someone sent, whose stored table definition goes on with statements aimed at the
// price database, chosen in the open dialog: it is refused, the document before stays with its
// steps, and the price database is as it was.
TEST(HomePanelDocument, OpeningASentDocumentRunsNoStatementItCarries) {
  DocumentRig rig;
  const std::string prices = rig.dir.File("kabuka.db");
  ASSERT_TRUE(crafted_document::MakePriceBait(prices));
  const std::string before = crafted_document::PriceBaitState(prices);
  const std::string path = rig.dir.File("sent.qmkt");
  ASSERT_NO_FATAL_FAILURE(rig.SaveDocument(path, {"sent"}));
  ASSERT_TRUE(crafted_document::AppendToStoredDefinition(path, "graphctrltb", crafted_document::AttackOn(prices)));
  rig.Place("kept");

  DialogAnswerer answerer;
  std::string title;
  // The question for the unsaved step, then the open dialog.
  answerer.Answer(IDYES);
  answerer.AnswerWith(ChooseFile(path, &title));
  EXPECT_EQ(rig.home->OpenChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 2);
  EXPECT_EQ(title, "クイルマーケットファイルを開きます。");
  ASSERT_TRUE(rig.SettleDocument());
  EXPECT_EQ(crafted_document::PriceBaitState(prices), before);
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts(rig.weekly).size() == 1; }, 5000));
  EXPECT_EQ(ShownTexts(rig.weekly), std::vector<std::string>({"kept"}));
  EXPECT_STREQ(rig.doc->GetSavedPath(), "");
  EXPECT_EQ(rig.doc->GetCurrentStep(), 1);
}

// A path that does not fit the document's buffers is refused, not cut to another file's
// name; the command-line entry drops the quotes and opens the named document.
TEST(HomePanelDocument, TooLongPathIsRefusedAndTheCommandLineOpensItsFile) {
  DocumentRig rig;
  std::string tooLong = "C:\\" + std::string(250, 'a') + "\\株式.qmkt";
  EXPECT_EQ(rig.home->OpenChartFilePath(tooLong.c_str()), 0);
  EXPECT_FALSE(rig.doc->IsThreadRunning());
  EXPECT_STREQ(rig.home->GetTitleDocText(), "");

  std::string path = rig.dir.File("起動.qmkt");
  ASSERT_NO_FATAL_FAILURE(rig.SaveDocument(path, {"cmd"}));
  ASSERT_EQ(rig.apli.SetCommandLineText(("\"" + path + "\"").c_str()), 1);
  EXPECT_EQ(rig.home->OpenCommandLineChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_TRUE(rig.SettleDocument());
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts(rig.weekly).size() == 1; }, 5000));
  EXPECT_EQ(ShownTexts(rig.weekly), std::vector<std::string>({"cmd"}));
  EXPECT_STREQ(rig.doc->GetSavedPath(), path.c_str());
}

// A file that is no document fails to open: the previous document, its steps and its name
// stay, the title names it again and the status bar says so.
TEST(HomePanelDocument, AFailedOpenKeepsThePreviousDocument) {
  DocumentRig rig;
  std::string named = rig.dir.File("元.qmkt");
  rig.Place("kept");
  ASSERT_EQ(rig.doc->Save(named.c_str(), rig.apli.GetCodeList()), 1);
  std::string broken = rig.dir.File("壊れた.qmkt");
  FILE* f = fopen(broken.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("this is not a database, only text that is long enough to be read as a header.....", f);
  fclose(f);
  EXPECT_EQ(rig.home->OpenChartFilePath(broken.c_str()), 1);
  ASSERT_TRUE(rig.SettleDocument());
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts(rig.weekly).size() == 1; }, 5000));
  EXPECT_EQ(ShownTexts(rig.weekly), std::vector<std::string>({"kept"}));
  EXPECT_EQ(rig.Status(), "ファイルを開けませんでした");
  EXPECT_STREQ(rig.doc->GetSavedPath(), named.c_str());
  EXPECT_STREQ(rig.home->GetTitleDocText(), named.c_str());
  EXPECT_EQ(rig.doc->GetCurrentStep(), 1) << "the undo history of the kept document stays usable";
}

// Save as: a cancelled dialog writes nothing; a chosen name with Japanese characters and a
// quote is written by the save thread, becomes the document's name, and the status bar says
// "保存しました". Save then writes there again without asking.
TEST(HomePanelDocument, SaveAsWritesTheNewFileAndSaveReusesIt) {
  DocumentRig rig;
  rig.Place("A");
  rig.Place("B");
  std::string path = rig.dir.File("保存's 表.qmkt");
  DialogAnswerer answerer;
  answerer.Answer(IDCANCEL);
  EXPECT_EQ(rig.home->SaveAsChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "クイルマーケットファイルを保存します。");
  EXPECT_FALSE(rig.doc->IsThreadRunning());
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_STREQ(rig.doc->GetSavedPath(), "");
  EXPECT_EQ(rig.Status(), "");

  std::string title;
  answerer.AnswerWith(ChooseFile(path, &title));
  EXPECT_EQ(rig.home->SaveAsChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 2) << "no further box for a new file";
  ASSERT_TRUE(rig.SettleDocument());
  EXPECT_EQ(rig.Status(), "保存しました");
  EXPECT_EQ(rig.bar.IsWaitThread(), 0) << "the loading picture stops with the save";
  EXPECT_EQ(rig.home->GetChart(0)->GetSettei()->busy, 0);
  EXPECT_STREQ(rig.doc->GetSavedPath(), path.c_str());
  EXPECT_STREQ(rig.home->GetTitleDocText(), path.c_str());
  EXPECT_EQ(rig.TextsInFile(path), std::vector<std::string>({"A", "B"}));
  ASSERT_GE(rig.apli.GetRecentChartFiles()->GetElmCount(), 1);
  EXPECT_STREQ(rig.apli.GetRecentChartFiles()->GetFirstStringElm()->GetStr(), path.c_str());
  EXPECT_EQ(rig.doc->GetCurrentStep(), 2) << "saving keeps the undo history";
  EXPECT_EQ(rig.doc->HasUnsavedSteps(), 0) << "the save thread's step is what the file holds";

  rig.Place("C");
  EXPECT_EQ(rig.doc->HasUnsavedSteps(), 1);
  rig.bar.SetProgComment(const_cast<char*>(""));
  EXPECT_EQ(rig.home->SaveChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_TRUE(rig.SettleDocument());
  EXPECT_EQ(answerer.count(), 2) << "a named document is saved without asking";
  EXPECT_EQ(rig.Status(), "保存しました");
  EXPECT_EQ(rig.TextsInFile(path), std::vector<std::string>({"A", "B", "C"}));
}

// Save of an untitled document asks for a name; without a current code nothing happens.
TEST(HomePanelDocument, SaveOfAnUntitledDocumentAsksAndNeedsACode) {
  DocumentRig rig;
  DialogAnswerer answerer;
  answerer.Answer(IDCANCEL);
  EXPECT_EQ(rig.home->SaveChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "クイルマーケットファイルを保存します。");
  rig.apli.ChangeCode(nullptr);
  EXPECT_EQ(rig.home->SaveChartFile(rig.host.hwnd(), 0, nullptr), 0);
  EXPECT_EQ(rig.home->SaveAsChartFile(rig.host.hwnd(), 0, nullptr), 0);
  EXPECT_EQ(answerer.count(), 1);
}

// A save that cannot write its file reports the failure, never "保存しました", and the
// document keeps its name.
TEST(HomePanelDocument, AFailedSaveShowsItsFailure) {
  DocumentRig rig;
  rig.Place("A");
  std::string folder = rig.dir.File("消える");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  std::string path = folder + "\\a.qmkt";
  DialogAnswerer answerer;
  std::string title;
  answerer.AnswerWith(ChooseFile(path, &title));
  rig.home->SaveAsChartFile(rig.host.hwnd(), 0, nullptr);
  ASSERT_TRUE(rig.SettleDocument());
  ASSERT_EQ(rig.Status(), "保存しました");
  // The folder goes away: the next save cannot write.
  ASSERT_TRUE(DeleteFileA(path.c_str()));
  ASSERT_TRUE(RemoveDirectoryA(folder.c_str()));
  rig.bar.SetProgComment(const_cast<char*>(""));
  EXPECT_EQ(rig.home->SaveChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_TRUE(rig.SettleDocument());
  EXPECT_NE(rig.Status(), "保存しました");
  EXPECT_EQ(rig.Status(), "保存できませんでした");
  EXPECT_EQ(rig.bar.IsWaitThread(), 0);
  EXPECT_STREQ(rig.doc->GetSavedPath(), path.c_str());
  EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
}

// New asks first: No keeps the document and its steps; Yes starts the empty "無題.qmkt" in
// the temporary folder, with no saved name, so Save asks again.
TEST(HomePanelDocument, NewAsksAndOnlyYesStartsAnUntitledDocument) {
  DocumentRig rig;
  std::string path = rig.dir.File("named.qmkt");
  rig.Place("A");
  ASSERT_EQ(rig.doc->Save(path.c_str(), rig.apli.GetCodeList()), 1);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts(rig.weekly).size() == 1; }, 5000));

  DialogAnswerer answerer;
  bool shadowDuringBox = false;
  answerer.AnswerWith([&](HWND) {
    shadowDuringBox = rig.ShadowShown();
    return IDNO;
  });
  EXPECT_EQ(rig.home->NewChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 1);
  const AnsweredDialog* box = answerer.last();
  EXPECT_EQ(box->caption, "クイルマーケット");
  EXPECT_NE(box->text.find("現在の作業状態を初期化して新しいファイルを作成してもよろしいですか?"), std::string::npos)
      << box->text;
  EXPECT_EQ(box->buttons, std::vector<int>({IDYES, IDNO}));
  EXPECT_TRUE(shadowDuringBox);
  EXPECT_FALSE(rig.ShadowShown());
  EXPECT_STREQ(rig.doc->GetSavedPath(), path.c_str());
  EXPECT_EQ(rig.doc->GetCurrentStep(), 1);
  EXPECT_EQ(ShownTexts(rig.weekly), std::vector<std::string>({"A"}));

  answerer.Answer(IDYES);
  EXPECT_EQ(rig.home->NewChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(answerer.count(), 2);
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return ShownTexts(rig.weekly).empty(); }, 5000));
  EXPECT_FALSE(rig.ShadowShown());
  EXPECT_STREQ(rig.doc->GetDocName(), "無題.qmkt");
  EXPECT_STREQ(rig.doc->GetSavedPath(), "");
  EXPECT_EQ(std::string(rig.doc->GetDocPath()), std::string(rig.apli.GetTempFolder()) + "\\無題.qmkt");
  EXPECT_EQ(rig.doc->GetCurrentStep(), 0);
  EXPECT_EQ(rig.doc->GetHighestStep(), 0);
  EXPECT_STREQ(rig.home->GetTitleDocText(), "");
  EXPECT_EQ(rig.TextsInFile(path), std::vector<std::string>({"A"})) << "the named file is untouched";

  answerer.Answer(IDCANCEL);
  EXPECT_EQ(rig.home->SaveChartFile(rig.host.hwnd(), 0, nullptr), 1);
  EXPECT_EQ(answerer.count(), 3) << "after New, Save asks for a name again";
}

// The property pages' commands: 139 records the canvas's current object, 142 the selected
// objects of a chart's drawing list; each is one step that undo takes back.
TEST(HomePanelDocument, PropertyPageCommandsRecordOneStepEach) {
  DocumentRig rig;
  rig.Place("A");
  rig.Place("B");
  GraphDrawElement* a = rig.weekly->First();
  GraphDrawElement* b = GraphDrawList::Next(a);
  a->selected = b->selected = 1;
  VoStrCopy(a->text, sizeof(a->text), "A2");
  VoStrCopy(b->text, sizeof(b->text), "B2");
  SendMessageA(rig.home->GetHWND(), WM_COMMAND, chart_cmd::kListObjectsEdited, reinterpret_cast<LPARAM>(rig.weekly));
  EXPECT_EQ(rig.doc->GetCurrentStep(), 3);
  // Another chart's list or an unknown pointer records nothing.
  SendMessageA(rig.home->GetHWND(), WM_COMMAND, chart_cmd::kListObjectsEdited, 12345);
  EXPECT_EQ(rig.doc->GetCurrentStep(), 3);
  SendMessageA(rig.home->GetHWND(), WM_COMMAND, chart_cmd::kUndo, 0);
  EXPECT_EQ(ShownTexts(rig.weekly), std::vector<std::string>({"A", "B"}));
  SendMessageA(rig.home->GetHWND(), WM_COMMAND, chart_cmd::kRedo, 0);
  EXPECT_EQ(ShownTexts(rig.weekly), std::vector<std::string>({"A2", "B2"}));
}

// The demonstration: one chart panel of a generated code in a window. With VO_DEMO_HOLD_MS
// set, the window stays up that long so that the screen can be captured.
TEST(ChartDemo, OneChartPanelShowsAGeneratedCode) {
  LoadRig rig(1000, 600);
  SetWindowTextA(rig.host.hwnd(), "Quillmarket chart");
  rig.apli.ChangeCode(rig.toyota);
  rig.home->ReadKeisenData();  // the first display loads on the interface thread
  ASSERT_TRUE(PumpUntil([&] { return CountBars(rig.Daily()->GetSettei()->bars) > 0; }, 5000));
  GraphPanel* chart = rig.Daily();
  RECT all = {0, 0, 983, 583};
  PixelImage img = ReadDC(chart->GetCanvas()->GetMemHDC(), all);
  EXPECT_GT(img.Count(RGB(32, 32, 32)), 500);     // candles
  EXPECT_GT(img.Count(RGB(244, 244, 244)), 500);  // volume
  EXPECT_GT(img.Count(RGB(233, 233, 233)), 500);  // grid and date axis
  EXPECT_GT(img.Count(RGB(220, 60, 60)), 50);     // conversion line
  EXPECT_GT(img.Count(RGB(40, 90, 200)), 50);     // base line
  const char* hold = getenv("VO_DEMO_HOLD_MS");
  if (hold != nullptr) {
    RECT host, panel;
    GetWindowRect(rig.host.hwnd(), &host);
    GetWindowRect(chart->GetHWND(), &panel);
    printf("host %ld,%ld-%ld,%ld panel %ld,%ld-%ld,%ld\n", host.left, host.top, host.right, host.bottom, panel.left,
           panel.top, panel.right, panel.bottom);
    PumpMessages(static_cast<DWORD>(atoi(hold)));
  }
}

}  // namespace

namespace {

// The collector's side of one today's-price request, on a thread of this process: takes the
// request and answers with the given text, length first.
class TodayPeer {
 public:
  // With a release event the answer waits until it is set.
  // With emptyForever the pipe carries messages, and the answer is empty ones without end,
  // until the client hangs up.
  explicit TodayPeer(std::string reply, HANDLE release = nullptr, bool emptyForever = false)
      : reply_(std::move(reply)), release_(release), emptyForever_(emptyForever) {
    const DWORD type = emptyForever ? PIPE_TYPE_MESSAGE : PIPE_TYPE_BYTE;
    pipe_ = CreateNamedPipeA("\\\\.\\pipe\\dunmorrowPipe", PIPE_ACCESS_DUPLEX, type | PIPE_READMODE_BYTE | PIPE_WAIT, 1,
                             4096, 4096, 0, nullptr);
    if (pipe_ != INVALID_HANDLE_VALUE) thread_ = std::thread([this] { Serve(); });
  }
  ~TodayPeer() {
    // A request that never came: connecting once releases the waiting server.
    if (!served_) {
      HANDLE client = CreateFileA("\\\\.\\pipe\\dunmorrowPipe", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  0, nullptr);
      if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
    }
    if (thread_.joinable()) thread_.join();
  }
  bool Started() const { return pipe_ != INVALID_HANDLE_VALUE; }
  std::string request;

 private:
  void Serve() {
    if (ConnectNamedPipe(pipe_, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
      char buffer[256];
      DWORD got = 0;
      if (ReadFile(pipe_, buffer, sizeof(buffer), &got, nullptr)) request.assign(buffer, got);
      if (release_ != nullptr) WaitForSingleObject(release_, 10000);
      DWORD written = 0;
      while (emptyForever_ && WriteFile(pipe_, "", 0, &written, nullptr)) {
      }
      DWORD n = (DWORD)reply_.size();
      std::string out = std::string({(char)n, (char)(n >> 8), (char)(n >> 16), (char)(n >> 24)}) + reply_;
      WriteFile(pipe_, out.data(), (DWORD)out.size(), &written, nullptr);
      FlushFileBuffers(pipe_);
      DisconnectNamedPipe(pipe_);
      served_ = !request.empty();
    }
    CloseHandle(pipe_);
  }

  std::string reply_;
  HANDLE release_;
  bool emptyForever_;
  HANDLE pipe_ = INVALID_HANDLE_VALUE;
  std::thread thread_;
  std::atomic<bool> served_{false};
};

// A row of today without prices, as the collector's placeholder rows are: today's daily bar
// then waits for its price.
void AddEmptyToday(ChartApliElement* apli, const std::string& today) {
  sqlite3* db = *apli->GetKabukaDb()->GetDb();
  std::string sql = "INSERT OR REPLACE INTO kabukadb (code, date, open, high, low, close, volume) VALUES ('7203','" +
                    today + "',NULL,NULL,NULL,NULL,0)";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}

// Counts the notices 160 / 162 this thread's queue hands out.
int gTodayNotices = 0;
LRESULT CALLBACK CountTodayNotices(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_COMMAND && msg->wParam == chart_cmd::kDataNotify &&
      msg->lParam == chart_cmd::kTodayPrice)
    ++gTodayNotices;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Loads the code and waits for the today's-price notice: true when exactly one 160 / 162 came.
bool LoadAndWaitForToday(LoadRig& rig) {
  gTodayNotices = 0;
  HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, CountTodayNotices, nullptr, GetCurrentThreadId());
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  bool loaded = PumpUntil([&] { return CountBars(rig.Daily()->GetSettei()->bars) > 0; }, 5000);
  // The notice 161 started the request; its thread posts 162 before it ends.
  rig.home->WaitTodayKabuka();
  PumpUntil([] { return gTodayNotices > 0; }, 2000);
  PumpUntil([] { return false; }, 100);
  UnhookWindowsHookEx(hook);
  return loaded && gTodayNotices == 1;
}

std::string BarText(KeisenElm* e) {
  if (e == nullptr) return "none";
  if (!e->Open().has) return "empty";
  char text[128];
  snprintf(text, sizeof(text), "%.0f/%.0f/%.0f/%.0f %lld", e->Open().value, e->High().value, e->Low().value,
           e->Close().value, (long long)e->GetVolume());
  return text;
}

}  // namespace

TEST(HomePanelToday, TheCollectorsReplyFillsTodaysBarsAtTheNotice) {
  std::string today = getTodayDate();
  const struct {
    const char* id;
    std::string reply;
    const char* daily;
    bool emptyForever;
  } cases[] = {
      {"price", today + ",7203.T,3300,3350,3280,3320,900", "3300/3350/3280/3320 900"},
      {"sixFields", today + ",7203.T,3300,3350,3280,3320", "empty"},
      {"error", "ERROR: クォート取得失敗", "empty"},
      {"notANumber", today + ",7203.T,3300,-,3280,3320,900", "empty"},
      // Empty messages without end: the request fails after a few, and the code change that
      // waits for its thread goes on.
      {"emptyMessages", "", "empty", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    LoadRig rig;
    AddEmptyToday(&rig.apli, today);
    TodayPeer peer(c.reply, nullptr, c.emptyForever);
    ASSERT_TRUE(peer.Started());
    rig.apli.ChangeCode(rig.toyota);
    EXPECT_TRUE(LoadAndWaitForToday(rig)) << "160 / 162 is posted in every case";
    EXPECT_EQ(peer.request, "TODAY 7203.T");
    EXPECT_EQ(BarText(rig.Daily()->GetSettei()->bars->FindDate(today.c_str())), c.daily);
    if (std::string(c.daily) != "empty") {
      KeisenElm* day = rig.Daily()->GetSettei()->bars->FindDate(today.c_str());
      KeisenElm* month = rig.home->GetChart(2)->GetSettei()->bars->FindMonth(day->GetYear(), day->GetMonth());
      ASSERT_NE(month, nullptr);
      EXPECT_EQ(month->Close().value, 3320);
    }
  }
}

// The market day before today has no price yet (an empty row, as the collector hands over a
// day it could not quote): today's price, arriving after the load, writes the daily lines at
// today's bar, and the day before keeps none.
TEST(HomePanelToday, TodaysLinesLandOnTodayWhenTheDayBeforeHasNoPrice) {
  std::string today = getTodayDate();
  LoadRig rig;
  AddEmptyToday(&rig.apli, today);
  sqlite3* db = *rig.apli.GetKabukaDb()->GetDb();
  const std::string emptyDayBefore =
      "UPDATE kabukadb SET open = NULL, high = NULL, low = NULL, close = NULL, volume = 0 WHERE code = '7203' AND "
      "date = (SELECT max(date) FROM kabukadb WHERE code = '7203' AND date < '" +
      today + "')";
  ASSERT_EQ(sqlite3_exec(db, emptyDayBefore.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  TodayPeer peer(today + ",7203.T,3300,3350,3280,3320,900");
  ASSERT_TRUE(peer.Started());
  rig.apli.ChangeCode(rig.toyota);
  ASSERT_TRUE(LoadAndWaitForToday(rig));
  GraphSettei* s = rig.Daily()->GetSettei();
  KeisenElm* day = s->bars->FindDate(today.c_str());
  ASSERT_EQ(BarText(day), "3300/3350/3280/3320 900");
  KeisenElm* before = day->GetNext();
  ASSERT_EQ(BarText(before), "empty");
  // The bar a line shifted back by 25 bars writes at, from the given bar.
  auto back25 = [](KeisenElm* bar) {
    for (int i = 0; i < 25 && bar != nullptr; ++i) bar = bar->GetNext();
    return bar;
  };
  auto valueAt = [&](const char* line, KeisenElm* bar) -> std::string {
    BunsekiGraphList* series = s->series->FindName(line);
    if (series == nullptr || bar == nullptr) return "<none>";
    for (BunsekiGraphElement* e = series->GetFirst(); e != nullptr && e != series->GetHead();
         e = static_cast<BunsekiGraphElement*>(e->GetNextElement())) {
      if (e->GetKeisenElm() == bar) return e->GetValueText();
    }
    return "<none>";
  };
  for (const char* line : {"転換線", "基準線"}) {
    SCOPED_TRACE(line);
    EXPECT_NE(valueAt(line, day), "") << "today's value";
    EXPECT_EQ(valueAt(line, before), "") << "the day without a price";
  }
  EXPECT_EQ(valueAt("遅行スパン", back25(day)), "3320.00");
  EXPECT_EQ(valueAt("遅行スパン", back25(before)), "");
}

TEST(HomePanelToday, NoRequestWhenTodaysBarHasItsPriceOrTheSettingIsOff) {
  std::string today = getTodayDate();
  for (int settingOn : {1, 0}) {
    SCOPED_TRACE(settingOn);
    LoadRig rig;
    // Setting on, but today's bar holds a price already (or there is no bar for today).
    if (!settingOn) AddEmptyToday(&rig.apli, today);
    rig.apli.SetUseDunmorrowkaDayData(settingOn);
    TodayPeer peer(today + ",7203.T,1,1,1,1,1");
    rig.apli.ChangeCode(rig.toyota);
    EXPECT_TRUE(LoadAndWaitForToday(rig));
    EXPECT_EQ(peer.request, "");
  }
}

// A code switch hands the panels' former lists to today's-price thread, which deletes them
// after its notice: the load's notice on the user-interface thread no longer pays for them,
// and none is left behind once the thread ends.
TEST(HomePanelToday, TheFormerListsGoWithTodaysThreadAndNoneStays) {
  std::string today = getTodayDate();
  LoadRig rig;
  AddEmptyToday(&rig.apli, today);
  rig.apli.ChangeCode(rig.toyota);
  ASSERT_TRUE(LoadAndWaitForToday(rig));
  KeisenBlockPool& pool = KeisenPoolOf<KeisenElm>();
  const size_t loaded = pool.GetLiveCount();

  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  TodayPeer held("ERROR: held", release);
  ASSERT_TRUE(held.Started());
  KeisenList* former = rig.Daily()->GetSettei()->bars;
  // The four periods' bars and their lists' heads.
  size_t held4 = 4;
  for (int i = 0; i < 4; ++i) held4 += CountBars(rig.home->GetChart(i)->GetSettei()->bars);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return rig.Daily()->GetSettei()->bars != former; }, 5000));
  // The same code again: the panels hold as many bars as before, the former ones wait for the
  // thread, which waits for the answer.
  EXPECT_EQ(pool.GetLiveCount(), loaded + held4) << "the notice deleted the former lists itself";
  SetEvent(release);
  rig.home->WaitTodayKabuka();
  EXPECT_EQ(pool.GetLiveCount(), loaded);
  EXPECT_EQ(held.request, "TODAY 7203.T");
  PumpUntil([] { return false; }, 100);
  CloseHandle(release);
}

// The real collector program: its engine answers the request through its stand-in quote
// program, whose price table names today's bar.
TEST(HomePanelToday, TheRealCollectorAnswersWithItsQuoteProgramsPrice) {
  std::string today = getTodayDate();
  LoadRig rig;
  AddEmptyToday(&rig.apli, today);
  std::string table = rig.dir.File("quotes.csv");
  FILE* f = fopen(table.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fprintf(f, "7203.T,%s,1234,1300,1200,1250,4321\n", today.c_str());
  fclose(f);
  SetEnvironmentVariableA("GETQUOTES_TABLE", table.c_str());
  char folder[MAX_PATH] = "";
  VoProgramFolder(folder, sizeof(folder));
  std::string command = "\"" + std::string(folder) + "\\dunmorrow.exe\"";
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableA("GETQUOTES_TABLE", nullptr);
  ASSERT_TRUE(started);
  // The engine's pipe is up once the server waits for a client.
  bool ready = false;
  for (int i = 0; i < 300 && !ready; ++i) {
    ready = WaitNamedPipeA("\\\\.\\pipe\\dunmorrowPipe", 100) != 0;
    if (!ready) Sleep(100);
  }
  EXPECT_TRUE(ready);
  rig.apli.ChangeCode(rig.toyota);
  EXPECT_TRUE(LoadAndWaitForToday(rig));
  EXPECT_EQ(BarText(rig.Daily()->GetSettei()->bars->FindDate(today.c_str())), "1234/1300/1200/1250 4321");

  HWND collector = nullptr;
  for (int i = 0; i < 50 && collector == nullptr; ++i) {
    collector = FindWindowA("dunmorrow", nullptr);
    if (collector == nullptr) Sleep(100);
  }
  if (collector != nullptr) PostMessageA(collector, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the collector did not end";
    TerminateProcess(pi.hProcess, 1);
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // VO_DEMO_HOLD_MS keeps the chart on the screen with today's bar, as the demonstration does.
  const char* hold = getenv("VO_DEMO_HOLD_MS");
  if (hold != nullptr) {
    SetWindowTextA(rig.host.hwnd(), "Quillmarket today's price");
    PumpMessages(static_cast<DWORD>(atoi(hold)));
  }
}

// A close held for a document thread says so in the status bar while it waits: for a save, which
// it waits for to its end, and for an open that the close has stopped. That open, ended, loads
// nothing and shows nothing of its failure: the close goes on, and once the workspace has ended
// its jobs no load starts on any road. Loaded after the stopped open, the charts started a load
// that the window's end then freed the status bar under.
TEST(HomePanelDocument, AHeldCloseSaysItWaitsAndAStoppedOpenLoadsNothing) {
  DocumentRig rig;
  const char kWaits[] = "ファイルの読み書きが終わってから終了します";
  const std::string path = rig.dir.File("large.qmkt");
  rig.Place("A");
  ASSERT_EQ(rig.doc->Save(path.c_str(), rig.apli.GetCodeList()), 1);
  // Enough objects in the working copy for the save to take a while.
  ASSERT_EQ(
      SQL_exec(*rig.doc->GetWorkDb()->GetDb(),
               const_cast<char*>("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
                                 "INSERT INTO history_graphctrltb (idkikancode, id, classname, date, str, view_bl,"
                                 " kikan, code, yoko_ichi, updnum) SELECT i || 'w9999', i, 'TextElm', '2024-06-03',"
                                 " 'object ' || i, '1', 'w', '9999', 1, 1 FROM n;"),
               nullptr, nullptr, nullptr),
      SQLITE_OK);
  EXPECT_EQ(rig.home->SaveChartFile(rig.host.hwnd(), 0, nullptr), 1);
  ASSERT_EQ(rig.doc->IsSaving(), 1);
  EXPECT_EQ(rig.home->HoldCloseForSave(), 1) << "the close waits for the save";
  EXPECT_EQ(rig.Status(), kWaits);
  EXPECT_EQ(rig.home->IsCloseHeld(), 1);
  EXPECT_EQ(rig.doc->IsSaving(), 1) << "the save still runs (too few objects for this test)";
  // The test's window takes no close: the held one is let go before the save's end posts it.
  rig.home->DropHeldClose();
  ASSERT_TRUE(PumpUntil([&] { return !rig.doc->IsThreadRunning(); }, 60000)) << "the save ends";
  PumpMessages(300);
  EXPECT_EQ(rig.Status(), "保存しました");

  HeldFile held(rig.dir.File("share.qmkt"));
  ASSERT_TRUE(held.made());
  rig.bar.SetProgComment(const_cast<char*>(""));
  ASSERT_EQ(rig.home->OpenChartFilePath(held.path().c_str()), 1);
  PumpMessages(300);
  ASSERT_EQ(rig.doc->IsThreadRunning(), 1) << "the read holds the open";
  EXPECT_EQ(rig.home->HoldCloseForSave(), 0) << "an open is no save";
  EXPECT_EQ(rig.home->HoldCloseForOpen(), 1) << "the close waits for the stopped open, within its bound";
  EXPECT_EQ(rig.Status(), kWaits);
  EXPECT_EQ(rig.home->IsClosing(), 1);
  rig.home->DropHeldClose();
  const int generation = rig.home->GetGeneration();
  held.Release();
  ASSERT_TRUE(PumpUntil([&] { return !rig.doc->IsThreadRunning(); }, 10000)) << "the stopped open ends";
  PumpMessages(300);
  EXPECT_EQ(rig.home->GetGeneration(), generation) << "the stopped open's end starts no load";
  EXPECT_EQ(rig.bar.IsWaitThread(), 0);
  EXPECT_EQ(rig.Status(), kWaits) << "the stopped open is not said as a failed one";

  EXPECT_TRUE(rig.home->EndJobs());
  rig.home->ReloadKeisenData();
  rig.home->OnReferencesRenewed();
  EXPECT_EQ(rig.home->GetGeneration(), generation) << "no load starts once the jobs have ended";
  EXPECT_EQ(rig.home->OpenChartFilePath(path.c_str()), 0) << "nor an open";
  EXPECT_EQ(rig.home->SaveChartFile(rig.host.hwnd(), 0, nullptr), 1);
  EXPECT_EQ(rig.doc->IsThreadRunning(), 0) << "nor a save";
}

}  // namespace HomePanel_test
