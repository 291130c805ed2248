// The chart program's main panel on real windows: a host window stands in for the main window
// (it records every command the panel passes on), a real tab control carries the program's
// tabs, and the application object has a real data root, price database and settings
// database. Message boxes are answered through the dialog answerer.
#include "base/VoCompat.h"
#include "shell/MainPanel.h"
#include "MainPanelRig.h"
#include "PixelReader.h"
#include "shell/pages/VoSetteiChartPages.h"
#include "VoSetteiPageParts.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelCheckElements.h"
#include "data/sql/VoSqlAccess.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPropertyDialog.h"
#include "frame/ShadowPanel.h"
#include "graph/ChartDocument.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphSettei.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"
#include "graph/HomePanel.h"
#include "workspace/KeisenList.h"
#include "app/VoVersionDialog.h"
#include "input/VoApliPopup.h"
#include "input/VoApplicationTitleBar.h"
#include "input/VoMenuPopup.h"
#include "workspace/Bunkatsu.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/ServicePassword.h"
#include "shell/ChartSettings.h"
#include "../../settings/SettingsRig.h"
#include "MainPanelRig.h"
#include "../graph/ChartTestData.h"
#include "ClipboardGuard.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "pages/AnalysisRows.h"
#include "ScreenShot.h"
#include "shell/print/DataPrintDialog.h"
#include "shell/print/GraphPrintPanel.h"
#include "base/VoTextArg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace MainPanel_test {

using analysis_rows::TwoGraphs;
using settings_rig::ReadKoumoku;
using settings_rig::RunSql;
using settings_rig::StatusBarStandIn;

namespace {

using namespace mainpanel_rig;

TEST(MainPanel, BuildsTheSettingsTreeAndPagesInTheirOrder) {
  PanelRig rig;
  VoTreeXDataList* tree = rig.panel->GetSetteiPanel()->GetTreeControl()->GetDataArea()->GetDataList();
  std::vector<std::string> rows;
  for (VoTreeXDataElement* e = tree->GetFirstElement(); e; e = e->GetNextTree()) rows.push_back(e->GetStr());
  EXPECT_EQ(rows, std::vector<std::string>({"銘柄コード", "KABU+設定情報", "だんもろう"}));
  std::vector<VoControl*> pages;
  for (VoControlListElement* e = rig.panel->GetSetteiPages()->GetFirstControlElm(); e; e = e->GetNextElement()) {
    pages.push_back(e->GetControl());
  }
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0], rig.panel->GetCodePage());
  EXPECT_EQ(pages[1], (VoControl*)rig.panel->GetKabuPlusPage());
  EXPECT_EQ(pages[2], (VoControl*)rig.panel->GetDunmorrowPage());
  for (VoControl* page : pages) EXPECT_EQ(static_cast<VoSetteiPanelElement*>(page)->GetListener(), rig.panel);
  // The home workspace shows at start; the settings panel and the pages are hidden.
  EXPECT_TRUE(rig.Shown(rig.panel->GetHomePanel()));
  EXPECT_FALSE(rig.Shown(rig.panel->GetSetteiPanel()));
  for (VoControl* page : pages) EXPECT_FALSE(IsWindowVisible(page->GetHWND()));
  RECT status;
  GetClientRect(rig.panel->GetHWND(), &status);
  RECT home;
  GetWindowRect(rig.panel->GetHomePanel()->GetHWND(), &home);
  EXPECT_EQ(home.bottom - home.top, status.bottom - 25);
}

// "設定" with an edited page: No keeps the user on "設定"; Yes leaves; an unedited page asks
// nothing.
TEST(MainPanel, LeavingTheSettingsTabWithAnEditedPageAsksFirst) {
  PanelRig rig;
  rig.apli.SetSyncDunmorrowkaDb(1);
  rig.Click("設定");
  EXPECT_EQ(rig.SelectedTab(), "設定");
  ASSERT_TRUE(rig.Shown(rig.panel->GetSetteiPanel()));
  EXPECT_FALSE(rig.Shown(rig.panel->GetHomePanel()));
  rig.ChooseSetteiRow("だんもろう");
  VoSetteiDunmorrowPanel* page = rig.panel->GetDunmorrowPage();
  ASSERT_EQ(rig.panel->GetSetteiPanel()->GetSetteiRightPanel()->GetVoSetteiPanelElement(), page);
  EXPECT_EQ(page->IsUpdate(), 0);
  page->GetSyncCheck()->isSelect(0);
  ASSERT_EQ(page->IsUpdate(), 1);

  DialogAnswerer answerer;
  answerer.Answer(IDNO);
  rig.Click("ホーム");
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "設定 だんもろう");
  EXPECT_NE(answerer.last()->text.find("未保存のままでよろしいですか?"), std::string::npos);
  EXPECT_EQ(rig.SelectedTab(), "設定");
  EXPECT_TRUE(rig.Shown(rig.panel->GetSetteiPanel()));
  EXPECT_FALSE(rig.Shown(rig.panel->GetHomePanel()));
  EXPECT_EQ(page->IsUpdate(), 1) << "No keeps the edit";

  answerer.Answer(IDYES);
  rig.Click("ホーム");
  EXPECT_EQ(answerer.count(), 2);
  EXPECT_EQ(rig.SelectedTab(), "ホーム");
  EXPECT_TRUE(rig.Shown(rig.panel->GetHomePanel()));
  EXPECT_FALSE(rig.Shown(rig.panel->GetSetteiPanel()));

  // Back on "設定" the page shows the application object's values again: nothing to ask.
  rig.Click("設定");
  EXPECT_EQ(page->IsUpdate(), 0);
  EXPECT_EQ(page->GetSyncCheck()->isSelect(), 1);
  rig.Click("印刷");
  EXPECT_EQ(answerer.count(), 2);
  EXPECT_EQ(rig.SelectedTab(), "印刷");
  EXPECT_FALSE(rig.Shown(rig.panel->GetSetteiPanel()));
  // Every tab click also went on to the main window: the host hears each twice, once from
  // the tab control (its parent here, the title bar in the program) and once from the panel.
  EXPECT_EQ(rig.host.CountCommands(VoTabControlX::kTabCommand), 10);
}

// A side page with unsaved edits: No keeps it open, and a tab clicked meanwhile is given up.
TEST(MainPanel, AnEditedSidePageKeepsTheDialogAndTheTab) {
  PanelRig rig;
  VoCanpusPanelX* page = new VoCanpusPanelX(VoTextArg("テストページ"), 0, 0, 300, 200, &rig.apli);
  VoPanelEditElement* edit = page->CreateVoPanelEditElement(VoTextArg("a"), 10, 10, 100, 25);
  page->GetCanpusPanelArea()->GetUpdElmList()->AddVoPanelControlWrapElement(edit);
  page->SetViewWidth(300);
  rig.panel->GetPropertyDialog()->GetPropCtrlList()->AddControl(page);
  page->Show(rig.panel->GetPropertyDialog()->GetScrollablePn()->GetHWND(), 1);
  ASSERT_EQ(rig.panel->OpenSidePanel(page, 0), 1);
  ASSERT_TRUE(PumpUntil([&] { return rig.panel->GetPropertyDialog()->GetWidth() == 310; }, 3000));
  EXPECT_TRUE(IsWindowVisible(page->GetHWND()));
  EXPECT_TRUE(rig.Shown(rig.apli.GetShadowPanel()));
  edit->SetCaption(VoTextArg("b"));

  DialogAnswerer answerer;
  answerer.Answer(IDNO);
  rig.Click("設定");
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "テストページ");
  EXPECT_EQ(rig.SelectedTab(), "ホーム");
  EXPECT_TRUE(rig.Shown(rig.panel->GetHomePanel()));
  EXPECT_FALSE(rig.Shown(rig.panel->GetSetteiPanel()));
  EXPECT_EQ(rig.panel->GetPropertyDialog()->GetAccordWidth(), 310);

  answerer.Answer(IDYES);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kCloseSide, 0);
  ASSERT_TRUE(PumpUntil([&] { return rig.panel->GetPropertyDialog()->GetWidth() == 1; }, 3000));
  EXPECT_FALSE(IsWindowVisible(page->GetHWND()));
  EXPECT_FALSE(rig.Shown(rig.apli.GetShadowPanel()));
  EXPECT_EQ(answerer.count(), 2);
}

// Moving through the code list: the case's starting code, the command, the code current after
// it, and whether the chart was loaded again.
struct NavCase {
  const char* id;
  int start;  // -1: no current code
  int command;
  const char* marks;  // favourite marks by code, "" with the filter off
  int expected;       // -1: none current
  bool reloads;
};

const NavCase kNavCases[] = {
    {"next on the last", 2, chart_cmd::kNextCode, "", 2, false},
    {"prev on the first", 0, chart_cmd::kPrevCode, "", 0, false},
    {"next", 0, chart_cmd::kNextCode, "", 1, true},
    {"prev", 2, chart_cmd::kPrevCode, "", 1, true},
    {"next without a current code", -1, chart_cmd::kNextCode, "", 0, true},
    {"prev without a current code", -1, chart_cmd::kPrevCode, "", -1, false},
    {"first from the last", 2, chart_cmd::kFirstCode, "", 0, true},
    {"first on the first", 0, chart_cmd::kFirstCode, "", 0, false},
    {"last", 0, chart_cmd::kLastCode, "", 2, true},
    {"filtered next skips unmarked", 0, chart_cmd::kNextCode, "101", 2, true},
    {"filtered prev skips unmarked", 2, chart_cmd::kPrevCode, "101", 0, true},
    {"filtered next on the last mark", 2, chart_cmd::kNextCode, "101", 2, false},
    {"filtered prev before the first mark", 1, chart_cmd::kPrevCode, "001", 1, false},
    {"filtered last", 0, chart_cmd::kLastCode, "110", 1, true},
    {"filtered first", 2, chart_cmd::kFirstCode, "011", 1, true},
};

TEST(MainPanel, CodeNavigationTable) {
  PanelRig rig;
  VoPanelCheckBoxElement filter;
  rig.panel->SetFavouritesFilter(&filter);
  for (const NavCase& c : kNavCases) {
    SCOPED_TRACE(c.id);
    filter.isSelect(c.marks[0] ? 1 : 0);
    for (size_t i = 0; i < rig.code.size(); ++i) rig.code[i]->SetOkini(c.marks[0] && c.marks[i] == '1');
    rig.apli.ChangeCode(c.start < 0 ? nullptr : rig.code[c.start]);
    int generation = rig.panel->GetHomePanel()->GetGeneration();
    rig.host.Clear();
    SendMessageA(rig.panel->GetHWND(), WM_COMMAND, c.command, 0);
    rig.Settle();
    EXPECT_EQ(rig.Index(rig.apli.GetCurrentCode()), c.expected);
    EXPECT_EQ(rig.panel->GetHomePanel()->GetGeneration() != generation, c.reloads);
    EXPECT_EQ(rig.host.CountCommands(c.command), 1) << "passed on to the main window";
  }
  rig.panel->SetFavouritesFilter(nullptr);
}

TEST(MainPanel, TheFavouritesFilterWithoutMarksSwitchesItselfOff) {
  PanelRig rig;
  VoPanelCheckBoxElement filter;
  rig.panel->SetFavouritesFilter(&filter);
  filter.isSelect(1);
  rig.apli.ChangeCode(rig.code[0]);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kFavouriteList, 0);
  EXPECT_EQ(filter.isSelect(), 0);
  EXPECT_EQ(rig.apli.GetCurrentCode(), rig.code[0]);
  // With a mark the filter goes to the first marked code.
  filter.isSelect(1);
  rig.code[2]->SetOkini(1);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kFavouriteList, 0);
  rig.Settle();
  EXPECT_EQ(filter.isSelect(), 1);
  EXPECT_EQ(rig.apli.GetCurrentCode(), rig.code[2]);
  // 544 switches the current code's mark.
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kFavouriteAdd, 0);
  EXPECT_EQ(rig.code[2]->GetOkini(), 0);
  rig.panel->SetFavouritesFilter(nullptr);
}

// Without a filter of its own the panel reads the home tool bar's "お気に入りリスト" toggle.
TEST(MainPanel, TheFavouritesFilterIsTheHomeToolBarsListToggle) {
  PanelRig rig;
  VoPanelControlElement* toggle = rig.panel->GetHomePanel()->GetHomeHeadPanel()->GetFavouriteListButton();
  ASSERT_NE(toggle, nullptr);
  rig.apli.ChangeCode(rig.code[0]);
  rig.code[2]->SetOkini(1);
  toggle->isSelect(1);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kFavouriteList, 0);
  rig.Settle();
  EXPECT_EQ(rig.apli.GetCurrentCode(), rig.code[2]);
  toggle->isSelect(0);
  rig.code[2]->SetOkini(0);
}

ChartColorSet ColorsOf(GraphSettei* s) {
  ChartColorSet set = {};
  COLORREF c[] = {s->backCr,  s->dateLineCr,  s->priceGridCr, s->titleTextCr,   s->upBrushCr,
                  s->upPenCr, s->downBrushCr, s->downPenCr,   s->volumeBrushCr, s->volumePenCr};
  for (int i = 0; i < ChartColorSet::kColors; ++i) set.colors[i] = c[i];
  VoStrCopy(set.xStyle, sizeof(set.xStyle), "―　実線");
  VoStrCopy(set.yStyle, sizeof(set.yStyle), "―　実線");
  return set;
}

TEST(MainPanel, SavingUnchangedColoursWritesNothingAndLoadsNothing) {
  PanelRig rig;
  rig.apli.ChangeCode(rig.code[0]);
  GraphSettei* daily = rig.panel->GetHomePanel()->GetChart(0)->GetSettei();
  ChartColorSet loaded = ColorsOf(daily);
  GraphSettei before = *daily;
  int generation = rig.panel->GetHomePanel()->GetGeneration();
  EXPECT_EQ(rig.panel->SaveChartColors(loaded, loaded), 0);
  EXPECT_EQ(ReadKoumoku(rig.settei, "grbuckcr"), "<none>");
  EXPECT_EQ(ReadKoumoku(rig.settei, "x_sen_cb"), "<none>");
  EXPECT_EQ(rig.panel->GetHomePanel()->GetGeneration(), generation);
  EXPECT_EQ(memcmp(&before, daily, sizeof(before)), 0);
}

TEST(MainPanel, SavingChangedColoursReachesEveryChartAndTheSettings) {
  PanelRig rig;
  rig.apli.ChangeCode(rig.code[0]);
  GraphSettei* daily = rig.panel->GetHomePanel()->GetChart(0)->GetSettei();
  int oldGrid = daily->gridLineStyle;
  ChartColorSet loaded = ColorsOf(daily);
  ChartColorSet chosen = loaded;
  chosen.colors[0] = RGB(1, 2, 3);
  chosen.colors[3] = RGB(9, 8, 7);
  VoStrCopy(chosen.xStyle, sizeof(chosen.xStyle), "…　点線");
  VoStrCopy(chosen.yStyle, sizeof(chosen.yStyle), "二重線");
  int generation = rig.panel->GetHomePanel()->GetGeneration();
  EXPECT_EQ(rig.panel->SaveChartColors(chosen, loaded), 1);
  rig.Settle();
  for (int i = 0; i < 4; ++i) {
    GraphSettei* s = rig.panel->GetHomePanel()->GetChart(i)->GetSettei();
    EXPECT_EQ(s->backCr, RGB(1, 2, 3)) << i;
    EXPECT_EQ(s->titleTextCr, RGB(9, 8, 7)) << i;
    EXPECT_EQ(s->priceTextCr, RGB(9, 8, 7)) << i;
    EXPECT_EQ(s->dateLineStyle, 2) << i;
    EXPECT_EQ(s->gridLineStyle, oldGrid) << i << ": an unknown style text keeps the old style";
  }
  EXPECT_EQ(ReadKoumoku(rig.settei, "grbuckcr"), "1,2,3");
  EXPECT_EQ(ReadKoumoku(rig.settei, "title_cr"), "9,8,7");
  EXPECT_EQ(ReadKoumoku(rig.settei, "x_sen_cb"), "…　点線");
  EXPECT_NE(rig.panel->GetHomePanel()->GetGeneration(), generation);
}

// Colours the settings database does not take reach no chart: they would be gone at the next
// start while the charts showed them.
TEST(MainPanel, ColoursTheSettingsDoNotTakeChangeNoChartAndSaySo) {
  PanelRig rig;
  rig.apli.ChangeCode(rig.code[0]);
  GraphSettei* daily = rig.panel->GetHomePanel()->GetChart(0)->GetSettei();
  ChartColorSet loaded = ColorsOf(daily);
  ChartColorSet chosen = loaded;
  chosen.colors[0] = RGB(1, 2, 3);
  GraphSettei before = *daily;
  const int generation = rig.panel->GetHomePanel()->GetGeneration();
  rig.apli.SetSetteiDbFilePath(VoTextArg(rig.dir.File("missing\\settei.db").c_str()));
  EXPECT_EQ(rig.panel->SaveChartColors(chosen, loaded), -1);
  EXPECT_EQ(rig.status.Text(), kVoSetteiSaveFailed);
  EXPECT_EQ(memcmp(&before, daily, sizeof(before)), 0);
  EXPECT_EQ(rig.panel->GetHomePanel()->GetGeneration(), generation);
}

// The collector page saved through the settings window's save button.
TEST(MainPanel, SavingTheCollectorPageStoresBothSwitches) {
  PanelRig rig;
  rig.apli.SetSyncDunmorrowkaDb(1);
  rig.apli.SetUseDunmorrowkaDayData(1);
  rig.Click("設定");
  rig.ChooseSetteiRow("だんもろう");
  VoSetteiDunmorrowPanel* page = rig.panel->GetDunmorrowPage();
  EXPECT_EQ(page->GetSyncCheck()->isSelect(), 1);
  EXPECT_EQ(page->GetDayDataCheck()->isSelect(), 1);
  page->GetSyncCheck()->isSelect(0);
  rig.host.Clear();
  SendMessageA(rig.panel->GetSetteiPanel()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, 0);
  EXPECT_EQ(ReadKoumoku(rig.settei, "sync_dunmorrowka_db"), "0");
  EXPECT_EQ(ReadKoumoku(rig.settei, "use_dunmorrowka_day_data"), "1");
  EXPECT_EQ(rig.apli.GetSyncDunmorrowkaDb(), 0);
  EXPECT_EQ(rig.apli.GetUseDunmorrowkaDayData(), 1);
  EXPECT_EQ(rig.status.Text(), "データーを保存しました。");
  EXPECT_EQ(page->IsUpdate(), 0);
  // The save's notice reached the panel, which passed it on to the main window.
  const RecordedMessage* saved = rig.host.FindCommand(kVoSetteiSaved);
  ASSERT_NE(saved, nullptr) << rig.host.Dump();
  EXPECT_EQ(saved->lParam, (LPARAM)page);
}

TEST(MainPanel, SavingTheKabuPlusPageStoresTheAccount) {
  PanelRig rig;
  rig.apli.SetKabuPlusId("olduser");
  rig.Click("設定");
  rig.ChooseSetteiRow("KABU+設定情報");
  VoSetteiKabukaDataPanel* page = rig.panel->GetKabuPlusPage();
  EXPECT_STREQ(page->GetIdEdit()->GetCaption(), "olduser");
  EXPECT_STREQ(page->GetPassEdit()->GetCaption(), "");
  page->GetIdEdit()->SetCaption(VoTextArg("quill"));
  page->GetPassEdit()->SetCaption(VoTextArg("pa ss"));
  SendMessageA(rig.panel->GetSetteiPanel()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, 0);
  EXPECT_EQ(ReadKoumoku(rig.settei, "kabuplusid"), "quill");
  // The password is stored protected, never as typed.
  std::string stored = ReadKoumoku(rig.settei, "kabupluspw");
  EXPECT_EQ(stored.rfind("dpapi:", 0), 0u) << stored;
  EXPECT_EQ(stored.find("pa ss"), std::string::npos);
  char opened[260];
  ASSERT_EQ(UnprotectServicePassword(stored.c_str(), opened, sizeof(opened)), 1);
  EXPECT_STREQ(opened, "pa ss");
  EXPECT_STREQ(rig.apli.GetKabuPlusId(), "quill");
  EXPECT_STREQ(rig.apli.GetKabuPlusPw(), "pa ss");
  EXPECT_EQ(page->IsUpdate(), 0);
  EXPECT_EQ(rig.status.Text(), "データーを保存しました。");
  // An empty password is stored empty.
  page->GetPassEdit()->SetCaption(VoTextArg(""));
  SendMessageA(rig.panel->GetSetteiPanel()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, 0);
  EXPECT_EQ(ReadKoumoku(rig.settei, "kabupluspw"), "");
  EXPECT_STREQ(rig.apli.GetKabuPlusPw(), "");
}

// A user ID and password pasted long into the KABU+ page: each edit takes no more characters
// than the account keeps bytes, the save cuts a double-byte text at a character to what is kept
// and shows that, and the next start reads both back as the page shows them.
struct LongAccountCase {
  const char* name;
  std::string pasted;
  std::string taken;  // what the edit takes of the paste
  std::string kept;   // what the save keeps, and the page shows
};

TEST(MainPanel, AKabuPlusAccountPastedLongIsReadBackAtTheNextStartAsThePageShowsIt) {
  const int keeps = ChartApliElement::kKabuPlusFieldSize - 1;
  std::string wide;
  for (int i = 0; i < 150; ++i) wide += "パ";
  const std::string oddWide = std::string(keeps - 1, 'a') + "あい";
  const LongAccountCase cases[] = {
      {"single-byte", std::string(300, 'u'), std::string(keeps, 'u'), std::string(keeps, 'u')},
      {"double-byte", wide, wide, wide.substr(0, keeps - 1)},
      {"a double-byte character across the end", oddWide, oddWide.substr(0, keeps - 1) + "あ",
       std::string(keeps - 1, 'a')},
  };
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  for (const LongAccountCase& c : cases) {
    SCOPED_TRACE(c.name);
    PanelRig rig;
    rig.Click("設定");
    rig.ChooseSetteiRow("KABU+設定情報");
    VoSetteiKabukaDataPanel* page = rig.panel->GetKabuPlusPage();
    VoPanelEditElement* fields[] = {page->GetIdEdit(), page->GetPassEdit()};
    for (VoPanelEditElement* field : fields) {
      ASSERT_TRUE(PasteOverElement(owner, field, c.pasted));
      const std::string taken = field->GetCaption();
      EXPECT_EQ(taken.size(), c.taken.size());
      EXPECT_EQ(taken, c.taken);
    }
    SendMessageA(rig.panel->GetSetteiPanel()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, 0);
    EXPECT_EQ(rig.status.Text(), "データーを保存しました。");
    EXPECT_EQ(std::string(page->GetIdEdit()->GetCaption()), c.kept);
    EXPECT_EQ(std::string(page->GetPassEdit()->GetCaption()), c.kept);
    // The next start reads the settings database into a fresh account.
    rig.apli.SetKabuPlusId("");
    rig.apli.SetKabuPlusPw("");
    ChartStartSettings start;
    ASSERT_EQ(ReadChartSettings(&rig.apli, &start), 1);
    EXPECT_EQ(std::string(rig.apli.GetKabuPlusId()), c.kept);
    EXPECT_EQ(std::string(rig.apli.GetKabuPlusPw()), c.kept);
  }
}

// A save that cannot reach the settings database says so and leaves the page edited; the
// collector's switches keep their old values, the KABU+ account serves this session anyway.
struct FailedSaveCase {
  const char* row;
  bool accountTaken;
};

TEST(MainPanel, AFailedSettingsSaveReportsItAndKeepsThePageEdited) {
  const FailedSaveCase cases[] = {{"だんもろう", false}, {"KABU+設定情報", true}};
  for (const FailedSaveCase& c : cases) {
    SCOPED_TRACE(c.row);
    PanelRig rig;
    rig.apli.SetSyncDunmorrowkaDb(1);
    rig.Click("設定");
    rig.ChooseSetteiRow(c.row);
    VoSetteiPanelElement* page = rig.panel->GetSetteiPanel()->GetSetteiRightPanel()->GetVoSetteiPanelElement();
    ASSERT_NE(page, nullptr);
    if (page == rig.panel->GetDunmorrowPage()) {
      rig.panel->GetDunmorrowPage()->GetSyncCheck()->isSelect(0);
    } else {
      rig.panel->GetKabuPlusPage()->GetIdEdit()->SetCaption(VoTextArg("quill"));
    }
    std::string gone = rig.dir.File("missing\\settei.db");
    rig.apli.SetSetteiDbFilePath(VoTextArg(gone.c_str()));
    SendMessageA(rig.panel->GetSetteiPanel()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, 0);
    EXPECT_EQ(rig.status.Text(), kVoSetteiSaveFailed);
    EXPECT_EQ(page->IsUpdate(), 1);
    EXPECT_EQ(rig.apli.GetSyncDunmorrowkaDb(), 1);
    EXPECT_EQ(std::string(rig.apli.GetKabuPlusId()) == "quill", c.accountTaken);
    // Leaving the tab now asks, since the edit was not kept.
    DialogAnswerer answerer;
    answerer.Answer(IDNO);
    rig.Click("ホーム");
    EXPECT_EQ(answerer.count(), 1);
    EXPECT_EQ(rig.SelectedTab(), "設定");
  }
}

TEST(MainPanel, TheHelpTabOpensTheMenuUnderItAndLeavesThePanelsAlone) {
  PanelRig rig;
  rig.Click("ヘルプ");
  VoMenuPopup* menu = rig.apli.GetMenuPop();
  ASSERT_NE(menu->GetHWND(), nullptr);
  EXPECT_TRUE(IsWindowVisible(menu->GetHWND()));
  std::vector<std::string> items;
  for (int i = 1; i <= menu->GetMenuSl()->GetElmCount(); ++i) {
    items.push_back(menu->GetMenuSl()->GetIndexStringElm(i)->GetStr());
  }
  EXPECT_EQ(items, std::vector<std::string>(
                       {"ヘルプファイル", "ソフトウエアアップロード", "ソフトウエア情報", "バージョン履歴"}));
  RECT tab, m;
  GetWindowRect(rig.tabs->GetList()->GetIndexTabName(VoTextArg("ヘルプ"))->GetHWND(), &tab);
  GetWindowRect(menu->GetHWND(), &m);
  EXPECT_EQ(m.left, tab.left);
  EXPECT_EQ(m.top, tab.bottom - 5);
  EXPECT_EQ(m.right - m.left, 250);
  EXPECT_TRUE(rig.Shown(rig.panel->GetHomePanel()));
  ShowWindow(menu->GetHWND(), SW_HIDE);
}

TEST(MainPanel, AcceptingTheUpdateClosesTheProgramAndRefusingChangesNothing) {
  PanelRig rig;
  rig.host.Record(WM_SYSCOMMAND);
  rig.Click("ヘルプ");
  VoMenuPopup* menu = rig.apli.GetMenuPop();
  ShowWindow(menu->GetHWND(), SW_HIDE);
  VoStrCopy(menu->GetSelStr(), VoMenuPopup::kSelStrSize, "ソフトウエアアップロード");
  DialogAnswerer answerer;
  answerer.Answer(IDNO);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, vo_cmd::kMenuChosen, 0);
  PumpMessages(30);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "ソフトウエア更新");
  EXPECT_EQ(rig.apli.GetUpdateAccepted(), 0);
  EXPECT_EQ(rig.host.Count(WM_SYSCOMMAND), 0);
  answerer.Answer(IDYES);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, vo_cmd::kMenuChosen, 0);
  PumpMessages(30);
  EXPECT_EQ(rig.apli.GetUpdateAccepted(), 1);
  const RecordedMessage* close = rig.host.Find(WM_SYSCOMMAND);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->wParam & 0xFFF0, (WPARAM)SC_CLOSE);
  EXPECT_EQ(close->lParam, 1);
}

TEST(MainPanel, TheSoftwareInformationShowsTheVersionWindowInTheWorkAreasMiddle) {
  PanelRig rig;
  VoVersionDialog2* version = rig.panel->GetVersionDialog();
  ASSERT_NE(version->GetHWND(), nullptr);
  EXPECT_FALSE(IsWindowVisible(version->GetHWND()));
  std::string title = std::string(rig.apli.GetApliTitle()) + "のソフトウエア情報";
  EXPECT_EQ(version->GetTitleBar()->GetCaption(), title);
  VoStrCopy(rig.apli.GetMenuPop()->GetSelStr(), VoMenuPopup::kSelStrSize, "ソフトウエア情報");
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, vo_cmd::kMenuChosen, 0);
  RECT work, r;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(version->GetHWND(), &r);
  EXPECT_TRUE(IsWindowVisible(version->GetHWND()));
  EXPECT_EQ(r.left, work.right / 2 - 300);
  EXPECT_EQ(r.top, work.bottom / 2 - 250);
  EXPECT_EQ(r.right - r.left, 600);
  EXPECT_EQ(r.bottom - r.top, 500);
  version->HideDialog();
}

TEST(MainPanel, TheNoticeClosesOnlyForItsOwnCloseItem) {
  PanelRig rig;
  VoApliPopup* notice = rig.panel->GetNoticePopup();
  ShowWindow(notice->GetHWND(), SW_SHOWNOACTIVATE);
  EXPECT_EQ(SendMessageA(rig.panel->GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_TRUE(IsWindowVisible(notice->GetHWND()));
  SendMessageA(rig.panel->GetHWND(), WM_SYSCOMMAND, SC_CLOSE, (LPARAM)notice);
  EXPECT_FALSE(IsWindowVisible(notice->GetHWND()));
  EXPECT_EQ(notice->GetAccordWidth(), 1);
}

// The code page's save: the lists are read again from the file in use, the first code becomes
// current, and the marks of the old lists are gone.
TEST(MainPanel, AReloadedCodeListStartsAtItsFirstCodeKeepingMarksAndUserFiles) {
  PanelRig rig;
  std::string csv = rig.dir.File("codes.csv");
  FILE* f = fopen(csv.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("1301,Kyokuyo,Fishery,Prime\r\n1332,Nissui,Fishery,Prime\r\n1333,Maruha,Fishery,Prime\r\n", f);
  fclose(f);
  rig.apli.SetCodeListCsvPath(csv.c_str());
  rig.code[1]->SetOkini(1);
  rig.code[0]->SetOkini(1);
  // 1332 has a user price file, 1301 was a favourite before: both stay after the reload.
  RunSql(rig.apli.GetUserGraphDbPath(), "CREATE TABLE usercsvtb (code TEXT PRIMARY KEY,path TEXT);");
  RunSql(rig.apli.GetUserGraphDbPath(), "INSERT INTO usercsvtb VALUES ('1332','C:\\mine.csv');");
  CodeElm* listed = rig.apli.GetCodeList()->CreateElm();
  listed->SetTexts("1301", "Kyokuyo", "", "Prime", "");
  listed->SetOkini(1);
  // A load of the old current code is still running when the lists are read again.
  EXPECT_EQ(charttest::WritePriceHistory(&rig.apli, "6758", 400, charttest::LatestWeekday(), 12000, 3), 400);
  rig.apli.ChangeCode(rig.code[1]);
  rig.panel->GetHomePanel()->ReloadKeisenData();
  rig.SaveCodePage();
  rig.code.clear();  // the old codes are gone with the old list
  CodeList* codes = rig.apli.GetCodeList();
  std::vector<std::string> read;
  int marks = 0;
  for (VoListXElement* e = codes->GetFirstElement(); e; e = e->GetNextElement()) {
    read.push_back(static_cast<CodeElm*>(e)->GetCode());
    marks += static_cast<CodeElm*>(e)->GetOkini();
  }
  EXPECT_EQ(read, std::vector<std::string>({"1301", "1332", "1333"}));
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(static_cast<CodeElm*>(codes->GetFirstElement())->GetOkini(), 1);
  CodeElm* second = static_cast<CodeElm*>(codes->GetFirstElement()->GetNextElement());
  EXPECT_EQ(second->GetUserCsv(), 1);
  EXPECT_STREQ(second->GetUserCsvPath(), "C:\\mine.csv");
  EXPECT_EQ(rig.apli.GetMasterCodeList()->GetCount(), 3);
  EXPECT_EQ(rig.apli.GetSecondCodeList()->GetCount(), 3);
  ASSERT_NE(rig.apli.GetCurrentCode(), nullptr);
  EXPECT_STREQ(rig.apli.GetCurrentCode()->GetCode(), "1301");
  EXPECT_EQ(rig.apli.GetCurrentCode(), (CodeElm*)codes->GetFirstElement());
  // The charts show the new current code (without prices), not the older load's bars.
  rig.Settle();
  int priced = 0;
  for (KeisenElm* e = rig.panel->GetHomePanel()->GetChart(0)->GetSettei()->bars->GetFirst(); e; e = e->GetNext()) {
    priced += e->Open().has;
  }
  EXPECT_EQ(priced, 0);
}

// A code list that yields no code is refused with a word: the lists, the current code and its
// chart stay as they were, as if nothing had been read.
TEST(MainPanel, ACodeListThatYieldsNoCodeIsRefusedAndTheListKept) {
  const struct {
    const char* id;
    const char* bytes;  // null: no file
    const char* word;   // in the message besides the refusal
  } cases[] = {
      {"missing_file", nullptr, ""},
      {"empty_file", "", ""},
      {"no_line_with_four_fields", "1301,Kyokuyo\r\n1332,Nissui,Fishery\r\n", ""},
      {"bytes_in_no_code", "1301,Kyokuyo,Fishery,Prime\r\n1332,\xFF,Fishery,Prime\r\n", "2行目"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    PanelRig rig;
    ASSERT_TRUE(rig.ChartFirstCode(60));
    const std::string csv = rig.dir.File("codes.csv");
    DeleteFileA(csv.c_str());
    if (c.bytes != nullptr) {
      FILE* f = fopen(csv.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      fputs(c.bytes, f);
      fclose(f);
    }
    rig.apli.SetCodeListCsvPath(csv.c_str());
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    rig.SaveCodePage();
    rig.Settle();
    ASSERT_EQ(answerer.count(), 1) << "no word for the refused list";
    EXPECT_EQ(answerer.last()->caption, "失敗");
    EXPECT_NE(answerer.last()->text.find("読み込めませんでした"), std::string::npos) << answerer.last()->text;
    EXPECT_NE(answerer.last()->text.find(c.word), std::string::npos) << answerer.last()->text;
    EXPECT_EQ(rig.apli.GetCodeList()->GetCount(), 3);
    EXPECT_EQ(rig.apli.GetCurrentCode(), rig.code[0]) << "the current code is still the old list's";
    int priced = 0;
    for (KeisenElm* e = rig.panel->GetHomePanel()->GetChart(0)->GetSettei()->bars->GetFirst(); e; e = e->GetNext()) {
      priced += e->Open().has;
    }
    EXPECT_EQ(priced, 60) << "the chart was emptied";
  }
}

// Favourites of codes a new list lacks stay with the document: its next save writes them, and
// a later list that has the code again marks it again.
TEST(MainPanel, FavouritesOfCodesANewListLacksStayWithTheDocument) {
  PanelRig rig;
  ChartDocument* doc = rig.panel->GetHomePanel()->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  rig.code[1]->SetOkini(1);  // 6758
  rig.code[2]->SetOkini(1);  // 9984
  const std::string csv = rig.dir.File("codes.csv");
  rig.apli.SetCodeListCsvPath(csv.c_str());
  auto reloadWith = [&](const char* lines) {
    FILE* f = fopen(csv.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs(lines, f);
    fclose(f);
    rig.SaveCodePage();
    rig.Settle();
  };
  // The favourites a saved document holds, read back by opening it on a list of every code.
  auto savedFavourites = [&](const char* name) {
    const std::string path = rig.dir.File(name);
    EXPECT_EQ(doc->Save(path.c_str(), rig.apli.GetCodeList()), 1);
    CodeList all;
    for (const char* code : {"7203", "6758", "9984"}) all.CreateElm()->SetTexts(code, code, "", "Prime", "");
    ChartDocument back;
    EXPECT_EQ(back.Open(path.c_str(), &all), 1);
    std::string marked;
    for (VoListXElement* e = all.GetFirstElement(); e; e = e->GetNextElement()) {
      if (static_cast<CodeElm*>(e)->GetOkini()) marked += std::string(static_cast<CodeElm*>(e)->GetCode()) + " ";
    }
    return marked;
  };
  rig.code.clear();  // the old codes go with the old list
  reloadWith("7203,Toyota,Auto,Prime\r\n9984,SoftBank,Telecom,Prime\r\n");
  EXPECT_EQ(rig.apli.GetCodeList()->FindCode("9984")->GetOkini(), 1);
  EXPECT_EQ(savedFavourites("lacking.qmkt"), "6758 9984 ");
  reloadWith("7203,Toyota,Auto,Prime\r\n6758,Sony,Electric,Prime\r\n9984,SoftBank,Telecom,Prime\r\n");
  CodeElm* back = rig.apli.GetCodeList()->FindCode("6758");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetOkini(), 1) << "the code listed again is a favourite again";
  // Taken off the favourites now, it is no longer carried either.
  back->SetOkini(0);
  EXPECT_EQ(savedFavourites("listed.qmkt"), "9984 ");
}

// A save whose thread is held at its end until let go, or 8 s on whatever happens: a window
// held until then shows as slow, not hung.
struct HeldSave {
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread letGo;
  bool Start(ChartDocument* doc, const std::string& path, CodeList* codes) {
    HANDLE held = release;
    if (doc->StartSaveThread(path.c_str(), codes, [held](int) { WaitForSingleObject(held, 20000); }) != 1)
      return false;
    letGo = std::thread([held] {
      if (WaitForSingleObject(held, 8000) == WAIT_TIMEOUT) SetEvent(held);
    });
    return true;
  }
  void Release() {
    SetEvent(release);
    if (letGo.joinable()) letGo.join();
  }
  ~HeldSave() {
    Release();
    CloseHandle(release);
  }
};

// The code-list page saved while a document thread works on the codes (a save held at its end
// here, as a slow open or save holds it): the list is not replaced under the thread, the window
// does not wait for it, and a word names the list and the reason, in the box and on the status
// bar. Saved again once the thread has ended, the list is taken with its favourites.
TEST(MainPanel, ACodeListSavedWhileADocumentThreadRunsIsRefusedWithoutWaitingAndTakenAfter) {
  PanelRig rig;
  ChartDocument* doc = rig.panel->GetHomePanel()->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  rig.code[1]->SetOkini(1);  // 6758
  const std::string csv = rig.dir.File("codes.csv");
  FILE* f = fopen(csv.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("7203,Toyota,Auto,Prime\r\n6758,Sony,Electric,Prime\r\n", f);
  fclose(f);
  rig.apli.SetCodeListCsvPath(csv.c_str());
  rig.Click("設定");
  rig.ChooseSetteiRow("銘柄コード");
  HeldSave save;
  ASSERT_TRUE(save.Start(doc, rig.dir.File("held.qmkt"), rig.apli.GetCodeList()));
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  const ULONGLONG start = GetTickCount64();
  SendMessageA(rig.panel->GetSetteiPanel()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, 0);
  const ULONGLONG held = GetTickCount64() - start;
  const int listed = rig.apli.GetCodeList()->GetCount();
  save.Release();
  EXPECT_LT(held, 3000u) << "the window waited for the document thread";
  EXPECT_EQ(listed, 3) << "the list was replaced under the document thread";
  ASSERT_EQ(answerer.count(), 1);
  const char kBusy[] = "ファイルの読み書き中のため、銘柄の一覧を読み込めませんでした。";
  EXPECT_EQ(answerer.last()->text, kBusy);
  // The status bar gives the same reason.
  EXPECT_EQ(rig.status.Text(), kBusy);

  ASSERT_TRUE(PumpUntil([&] { return doc->IsThreadRunning() == 0; }, 5000));
  PumpMessages(100);
  rig.code.clear();  // the old codes go with the save
  SendMessageA(rig.panel->GetSetteiPanel()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, 0);
  rig.Settle();
  EXPECT_EQ(answerer.count(), 1) << "no word once the thread has ended";
  EXPECT_EQ(rig.apli.GetCodeList()->GetCount(), 2);
  CodeElm* kept = rig.apli.GetCodeList()->FindCode("6758");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetOkini(), 1);
}

// The server's list arriving while a document thread works on the codes: the list in use stays
// under the thread, the box names the list and the reason, and the status bar no longer says
// the list is on its way but that the one fetched is read at the next start.
TEST(MainPanel, AServersListArrivingWhileADocumentThreadRunsIsSaidPutOff) {
  PanelRig rig;
  ChartDocument* doc = rig.panel->GetHomePanel()->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  FILE* f = fopen(rig.apli.GetDefaultCodeListCsvPath(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("7203,Toyota,Auto,Prime\r\n6758,Sony,Electric,Prime\r\n", f);
  fclose(f);
  rig.apli.SetCodeListCsvPath(rig.apli.GetDefaultCodeListCsvPath());
  rig.apli.SetCodeAuto(1);
  rig.Click("設定");
  rig.ChooseSetteiRow("銘柄コード");
  rig.status.SetCaption(VoTextArg("データサーバーから銘柄の一覧を取得しています。届くまでは今の一覧を使います。"));
  HeldSave save;
  ASSERT_TRUE(save.Start(doc, rig.dir.File("held.qmkt"), rig.apli.GetCodeList()));
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  SendMessageA(rig.panel->GetCodePage()->GetHWND(), WM_COMMAND, kVoSetteiCodeFetched, 1);
  const int listed = rig.apli.GetCodeList()->GetCount();
  save.Release();
  ASSERT_TRUE(PumpUntil([&] { return doc->IsThreadRunning() == 0; }, 5000));
  EXPECT_EQ(listed, 3) << "the list was replaced under the document thread";
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->text, "ファイルの読み書き中のため、銘柄の一覧を読み込めませんでした。");
  EXPECT_EQ(rig.status.Text(), "取得した銘柄の一覧は次の起動時に読み込みます。これまでの一覧を使います。");
}

// The code-list page on the chart program's lists: ticking the automatic list and saving
// takes the downloaded list in "others" as the program's code list. Its codes carry their
// splits from the split file once each, though one save reads the list twice.
TEST(MainPanel, TheCodePageSavesIntoTheChartProgramsLists) {
  PanelRig rig;
  FILE* splits = fopen(rig.apli.GetBunkatsuCsvPath(), "wb");
  ASSERT_NE(splits, nullptr);
  fputs("2024-03-01,7203,2\n2023-05-01,6758,5\n2024-06-03,6758,2\n2024-01-04,1301,3\n", splits);
  fclose(splits);
  std::string mine = rig.dir.File("mine.csv");
  FILE* f = fopen(mine.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("1301,Kyokuyo,Fishery,Prime\r\n", f);
  fclose(f);
  f = fopen(rig.apli.GetDefaultCodeListCsvPath(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("7203,Toyota,Auto,Prime\r\n6758,Sony,Electric,Prime\r\n", f);
  fclose(f);
  rig.apli.SetCodeListCsvPath(mine.c_str());
  rig.apli.SetCodeAuto(0);
  rig.Click("設定");
  rig.ChooseSetteiRow("銘柄コード");
  VoSetteiCodePanel* page = rig.panel->GetCodePage();
  ASSERT_EQ(rig.panel->GetSetteiPanel()->GetSetteiRightPanel()->GetVoSetteiPanelElement(), page);
  EXPECT_STREQ(page->GetPathLb()->GetCaption(), mine.c_str());
  page->GetAutoCheck()->OnLButtonDown(page->GetCanpusPanelArea()->GetHWND(), 0, 0);
  EXPECT_STREQ(page->GetPathLb()->GetCaption(), rig.apli.GetDefaultCodeListCsvPath());
  rig.code.clear();  // the old codes go with the save
  SendMessageA(rig.panel->GetSetteiPanel()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, 0);
  EXPECT_EQ(ReadKoumoku(rig.settei, "codeauto_ch"), "1");
  EXPECT_EQ(rig.apli.GetCodeAuto(), 1);
  EXPECT_STREQ(rig.apli.GetCodeListCsvPath(), rig.apli.GetDefaultCodeListCsvPath());
  EXPECT_EQ(rig.apli.GetCodeList()->GetCount(), 2);
  ASSERT_NE(rig.apli.GetCurrentCode(), nullptr);
  EXPECT_STREQ(rig.apli.GetCurrentCode()->GetCode(), "7203");
  struct Splits {
    const char* code;
    std::vector<std::string> listed;  // date and ratio of each
  } expected[] = {{"7203", {"2024-03-01 2"}}, {"6758", {"2023-05-01 5", "2024-06-03 2"}}};
  for (const Splits& e : expected) {
    CodeElm* code = rig.apli.GetCodeList()->FindCode(e.code);
    ASSERT_NE(code, nullptr) << e.code;
    std::vector<std::string> listed;
    for (VoListXElement* b = code->GetBunkatsuList()->GetFirstElement(); b; b = b->GetNextElement()) {
      listed.push_back(std::string(static_cast<BunkatsuElm*>(b)->GetDate()) + " " +
                       static_cast<BunkatsuElm*>(b)->GetRatio());
    }
    EXPECT_EQ(listed, e.listed) << e.code;
  }
  EXPECT_EQ(page->IsUpdate(), 0);
  EXPECT_EQ(page->GetCodeTable()->GetRowCount(), 2);
}

// The update notice slides in at the work area's bottom right, stays, and slides out, after
// which it is hidden; a click on it opens the help menu under "ヘルプ".
TEST(MainPanel, TheUpdateNoticeSlidesInAndOutAndItsClickOpensTheHelpMenu) {
  PanelRig rig;
  VoApliPopup* notice = rig.panel->GetNoticePopup();
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // As the main window starts it: slide target 500, then timer 596 on the panel.
  notice->SetAccordWidth(500);
  SetTimer(rig.panel->GetHWND(), chart_cmd::kNoticeSlideInTimer, 10, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return notice->GetAccordWidth() == 1; }, 3000));
  RECT r;
  GetWindowRect(notice->GetHWND(), &r);
  EXPECT_TRUE(IsWindowVisible(notice->GetHWND()));
  EXPECT_EQ(r.left, work.right - 320);
  EXPECT_EQ(r.top, work.bottom - 220);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_EQ(r.bottom - r.top, 200);
  // The stay is five seconds: its ticks are sent here instead of waited for.
  int ticks = 0;
  while (IsWindowVisible(notice->GetHWND()) && ticks < 20) {
    SendMessageA(rig.panel->GetHWND(), WM_TIMER, chart_cmd::kNoticeSlideOutTimer, 0);
    ++ticks;
  }
  EXPECT_FALSE(IsWindowVisible(notice->GetHWND()));
  EXPECT_GE(ticks, 7);
  KillTimer(rig.panel->GetHWND(), chart_cmd::kNoticeSlideOutTimer);

  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, vo_cmd::kNoticeClicked, (LPARAM)notice);
  EXPECT_EQ(rig.SelectedTab(), "ヘルプ");
  VoMenuPopup* menu = rig.apli.GetMenuPop();
  EXPECT_TRUE(IsWindowVisible(menu->GetHWND()));
  EXPECT_EQ(menu->GetMenuSl()->GetElmCount(), 4);
  ShowWindow(menu->GetHWND(), SW_HIDE);
}

std::string BunsekiNames(ChartApliElement* apli) {
  std::string names;
  for (VoListXElement* e = apli->GetBunsekiList()->GetFirstElement(); e; e = e->GetNextElement()) {
    names += static_cast<BunsekiElement*>(e)->GetName();
    names += ";";
  }
  return names;
}

// The analysis graphs' save: unchanged rows write nothing; changed rows replace the table in
// one step and become the definitions in use; a table that does not take them, or a file that
// does not open, keeps both the file and the definitions in use and says so.
TEST(MainPanel, SavingAnalysisGraphsReplacesTheTableOnlyWhenTheyChanged) {
  PanelRig rig;
  std::string db = rig.apli.GetBunsekiDbPath();
  RunSql(db,
         "CREATE TABLE bunsekitb (graphmei TEXT,hyouji_bl TEXT,cr TEXT,width TEXT,sensyu TEXT,siki TEXT,"
         "sonota1 TEXT,sonota2 TEXT,sonota3 TEXT);");
  RunSql(db, "INSERT INTO bunsekitb VALUES ('old','1','0,0,0','1','1','','1','5','');");
  rig.apli.ChangeCode(rig.code[0]);
  BunsekiRows loaded = TwoGraphs();
  int generation = rig.panel->GetHomePanel()->GetGeneration();
  EXPECT_EQ(rig.panel->SaveBunsekiRows(loaded, loaded), 0);
  VoSqlElement check;
  auto count = [&](const char* where) {
    char n[16] = "";
    std::string sql = std::string("SELECT count(*) FROM bunsekitb WHERE ") + where;
    SQL_Open(VoTextArg(db.c_str()), check.GetDb(), SQLITE_OPEN_READONLY);
    SQL_exec(*check.GetDb(), VoTextArg(sql.c_str()), SetRowCountCallback, n, nullptr);
    SQL_Close(&check);
    return std::string(n);
  };
  EXPECT_EQ(count("1"), "1");
  EXPECT_EQ(rig.panel->GetHomePanel()->GetGeneration(), generation);

  BunsekiRows changed = loaded;
  changed[1].cells[1] = "1";
  EXPECT_EQ(rig.panel->SaveBunsekiRows(changed, loaded), 1);
  rig.Settle();
  EXPECT_EQ(count("1"), "2");
  EXPECT_EQ(count("graphmei = '終値' AND hyouji_bl = '1' AND siki = 'CLOSE'"), "1");
  EXPECT_EQ(BunsekiNames(&rig.apli), "移動平均;終値;");
  EXPECT_NE(rig.panel->GetHomePanel()->GetGeneration(), generation);

  // A trigger makes the second insert fail: the old rows stay, and so do the definitions.
  RunSql(db,
         "CREATE TRIGGER refuse BEFORE INSERT ON bunsekitb WHEN NEW.graphmei = 'bad' BEGIN SELECT "
         "RAISE(ABORT, 'refused'); END;");
  BunsekiRows bad = changed;
  bad[1].cells[0] = "bad";
  generation = rig.panel->GetHomePanel()->GetGeneration();
  EXPECT_EQ(rig.panel->SaveBunsekiRows(bad, changed), -1);
  EXPECT_EQ(rig.status.Text(), "分析グラフをbunseki.dbに保存できませんでした。");
  rig.Settle();
  EXPECT_EQ(count("1"), "2");
  EXPECT_EQ(count("graphmei = '終値'"), "1");
  EXPECT_EQ(BunsekiNames(&rig.apli), "移動平均;終値;");
  EXPECT_EQ(rig.panel->GetHomePanel()->GetGeneration(), generation) << "nothing saved, nothing reloaded";

  // The file gone: it is not made anew with only these rows.
  ASSERT_TRUE(DeleteFileA(db.c_str()));
  rig.status.SetCaption(VoTextArg(""));
  EXPECT_EQ(rig.panel->SaveBunsekiRows(changed, loaded), -1);
  EXPECT_EQ(rig.status.Text(), "分析グラフをbunseki.dbに保存できませんでした。");
  EXPECT_EQ(BunsekiNames(&rig.apli), "移動平均;終値;");
  EXPECT_EQ(GetFileAttributesA(db.c_str()), INVALID_FILE_ATTRIBUTES);
}

CtrlStyleValues Style(int tool, COLORREF color, const char* face, const char* size, const char* line) {
  CtrlStyleValues v = {};
  v.tool = tool;
  v.color = color;
  VoStrCopy(v.face, sizeof(v.face), face);
  VoStrCopy(v.size, sizeof(v.size), size);
  VoStrCopy(v.lineStyle, sizeof(v.lineStyle), line);
  v.parts = kStyleAll;
  return v;
}

// A palette tool's look reaches all four charts' records (which fields each tool takes is the
// values' own test, ChartPageValues_test); no tool changes none.
TEST(MainPanel, AToolsStyleReachesItsLookInAllFourCharts) {
  PanelRig rig;
  const COLORREF c = RGB(10, 20, 30);
  GraphSettei before = *rig.panel->GetHomePanel()->GetChart(0)->GetSettei();
  EXPECT_EQ(rig.panel->ApplyCtrlStyleValues(Style(chart_cmd::kCrosshair, c, "IPAゴシック", "12", "…　点線")), 1);
  EXPECT_EQ(rig.panel->ApplyCtrlStyleValues(Style(chart_cmd::kLine, c, "IPAゴシック", "12", "－－破線")), 1);
  EXPECT_EQ(rig.panel->ApplyCtrlStyleValues(Style(chart_cmd::kMemo, c, "IPAゴシック", "14", "")), 1);
  EXPECT_EQ(rig.panel->ApplyCtrlStyleValues(Style(0, c, "IPAゴシック", "14", "")), 0);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    GraphSettei* s = rig.panel->GetHomePanel()->GetChart(i)->GetSettei();
    EXPECT_EQ(s->crosshair.penCr, c);
    EXPECT_STREQ(s->crosshair.lineStyle, "…　点線");
    EXPECT_EQ(s->line.penCr, c);
    EXPECT_STREQ(s->memo.size, "14");
    EXPECT_EQ(s->priceTime.penCr, before.priceTime.penCr);
  }
}

// The selection tool: the selected objects of every chart change in one undo step, which the
// document's history holds.
TEST(MainPanel, TheSelectionToolsStyleChangesTheSelectedObjectsInOneStep) {
  PanelRig rig;
  rig.apli.ChangeCode(rig.code[0]);
  ChartDocument* doc = rig.panel->GetHomePanel()->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  GraphDrawList* daily = rig.panel->GetHomePanel()->GetChart(0)->GetCanvas()->GetGraphDrawList();
  GraphDrawList* weekly = rig.panel->GetHomePanel()->GetChart(1)->GetCanvas()->GetGraphDrawList();
  TextElm* a = daily->AddTextElm();
  TextElm* b = daily->AddTextElm();
  TextElm* w = weekly->AddTextElm();
  a->selected = 1;
  w->selected = 1;
  b->penStyle = 1;
  int step = doc->GetCurrentStep();
  EXPECT_EQ(rig.panel->ApplyCtrlStyleValues(Style(chart_cmd::kSelect, RGB(200, 0, 0), "", "16", "…　点線")), 1);
  EXPECT_EQ(doc->GetCurrentStep(), step + 1);
  EXPECT_EQ(a->textCr, RGB(200, 0, 0));
  EXPECT_EQ(a->penCr, RGB(200, 0, 0));
  EXPECT_EQ(a->fontSize, 16);
  EXPECT_EQ(a->penStyle, 2);
  EXPECT_EQ(w->fontSize, 16);
  EXPECT_EQ(b->penStyle, 1) << "not selected";
  EXPECT_NE(b->textCr, RGB(200, 0, 0));
  // The step's rows give the changed objects back.
  GraphDrawList dailyBack, weeklyBack, monthly, yearly;
  GraphDrawList* lists[4] = {&dailyBack, &weeklyBack, &monthly, &yearly};
  doc->ReadGraphCtrlHistory("7203", lists);
  ASSERT_NE(dailyBack.First(), nullptr);
  EXPECT_EQ(dailyBack.First()->textCr, RGB(200, 0, 0));
  EXPECT_EQ(dailyBack.GetCount(), 1);
  ASSERT_NE(weeklyBack.First(), nullptr);
  EXPECT_EQ(weeklyBack.First()->fontSize, 16);
  // Nothing selected: no step.
  a->selected = w->selected = 0;
  EXPECT_EQ(rig.panel->ApplyCtrlStyleValues(Style(chart_cmd::kSelect, RGB(1, 1, 1), "", "", "")), 0);
  EXPECT_EQ(doc->GetCurrentStep(), step + 1);
}

// A memo's text in a new step of the history, for its own period only.
TEST(MainPanel, AMemosTextIsSavedInANewStep) {
  PanelRig rig;
  rig.apli.ChangeCode(rig.code[0]);
  ChartDocument* doc = rig.panel->GetHomePanel()->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  MemoElm* memo = rig.panel->GetHomePanel()->GetChart(2)->GetCanvas()->GetGraphDrawList()->AddMemoElm();
  int step = doc->GetCurrentStep();
  EXPECT_EQ(rig.panel->SaveMemoText(2, memo, "決算発表\r\n増配"), 1);
  EXPECT_EQ(doc->GetCurrentStep(), step + 1);
  EXPECT_STREQ(memo->text, "決算発表\r\n増配");
  GraphDrawList d, w, m, y;
  GraphDrawList* lists[4] = {&d, &w, &m, &y};
  doc->ReadGraphCtrlHistory("7203", lists);
  EXPECT_EQ(d.GetCount() + w.GetCount() + y.GetCount(), 0);
  ASSERT_EQ(m.GetCount(), 1);
  EXPECT_STREQ(m.First()->text, "決算発表\r\n増配");
  // A text longer than the memo's room is cut at a character boundary.
  std::string longText(4094, 'a');
  longText += "漢字";
  EXPECT_EQ(rig.panel->SaveMemoText(2, memo, longText.c_str()), 1);
  EXPECT_EQ(strlen(memo->text), 4094u);
  EXPECT_EQ(rig.panel->SaveMemoText(2, nullptr, "x"), 0);
}

TEST(MainPanel, AMissingHelpFileSaysTheHelpIsBeingPrepared) {
  PanelRig rig;
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  rig.panel->ShowHelpFile();
  ASSERT_GE(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->text, "ヘルプは只今作成準備中です。しばらくお待ちください。");
}

// The demonstration: the main panel under the program's tabs with a code's charts, or with
// VO_MAINPANEL_DEMO_TAB the settings tab on the collector page (or VO_MAINPANEL_DEMO_ROW's). With VO_DEMO_HOLD_MS set
// the window stays up that long so that the screen can be captured.
// "印刷" shows the print tab over the home workspace's place, recomputed at page 1 of the current
// code's daily chart; another tab hides it again.
TEST(MainPanel, ThePrintTabShowsPageOneOfTheCurrentChart) {
  PanelRig rig;
  EXPECT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 300, charttest::LatestWeekday(), 2500, 7), 300);
  rig.apli.ChangeCode(rig.code[0]);
  rig.panel->GetHomePanel()->ReadKeisenData();
  ASSERT_TRUE(PumpUntil([&] { return rig.panel->GetHomePanel()->GetChart(0)->GetSettei()->bars->GetFirst(); }, 5000));
  GraphPrintPanel* tab = rig.panel->GetPrintPanel();
  ASSERT_NE(nullptr, tab);
  ASSERT_NE(nullptr, tab->GetHWND()) << "made with the panel, hidden";
  EXPECT_FALSE(rig.Shown(tab));
  tab->GetPageEdit()->SetCaption(VoTextArg("2"));
  rig.Click("印刷");
  EXPECT_TRUE(rig.Shown(tab));
  EXPECT_FALSE(rig.Shown(rig.panel->GetHomePanel()));
  EXPECT_STREQ("1", tab->GetPageEdit()->GetCaption());
  EXPECT_STREQ("トヨタ自動車", tab->GetPrintP()->GetMeigaraLb()->GetCaption());
  EXPECT_EQ(rig.panel->GetHomePanel()->GetChart(0), tab->GetGraphPrintPaper()->GetGraphPanel());
  RECT home, print;
  GetWindowRect(rig.panel->GetHomePanel()->GetHWND(), &home);
  GetWindowRect(tab->GetHWND(), &print);
  EXPECT_EQ(home.left, print.left);
  EXPECT_EQ(home.top, print.top);
  EXPECT_EQ(home.bottom, print.bottom);
  rig.Click("ホーム");
  EXPECT_FALSE(rig.Shown(tab));
  EXPECT_TRUE(rig.Shown(rig.panel->GetHomePanel()));
}

// 375 (the home tool bar's 印刷) places the print dialog over the main window and opens it on the
// current code; closing its window only hides it.
TEST(MainPanel, PrintCommandOpensTheDialogOnTheCurrentCode) {
  PanelRig rig;
  EXPECT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 300, charttest::LatestWeekday(), 2500, 7), 300);
  rig.apli.ChangeCode(rig.code[0]);
  rig.panel->GetHomePanel()->ReadKeisenData();
  ASSERT_TRUE(PumpUntil([&] { return rig.panel->GetHomePanel()->GetChart(0)->GetSettei()->bars->GetFirst(); }, 5000));
  DataPrintDialog* dialog = rig.panel->GetPrintDialog();
  ASSERT_NE(nullptr, dialog);
  ASSERT_NE(nullptr, dialog->GetHWND()) << "made with the panel, hidden";
  EXPECT_FALSE(IsWindowVisible(dialog->GetHWND()));
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kPrintDialog, 0);
  EXPECT_TRUE(IsWindowVisible(dialog->GetHWND()));
  // Its title bar and the bar's close button wear the application's dialog colours.
  PumpMessages(50);
  VoApplicationTitleBar* bar = dialog->GetTitleBar();
  RECT barRect;
  GetClientRect(bar->GetHWND(), &barRect);
  HDC barDC = GetDC(bar->GetHWND());
  EXPECT_EQ(rig.apli.GetDlgCr(), ReadPixel(barDC, barRect.right / 2, barRect.bottom - 3));
  ReleaseDC(bar->GetHWND(), barDC);
  EXPECT_EQ(rig.apli.GetDlgCr(), bar->GetCloseButton()->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(rig.apli.GetDlgCloseOverCr(), bar->GetCloseButton()->GetBackGroundC()->GetOverCr());
  EXPECT_STREQ("トヨタ自動車", dialog->GetDataPropertyPanel()->GetMeigaraLb()->GetCaption());
  EXPECT_EQ(rig.panel->GetHomePanel()->GetChart(0), dialog->GetDataPrintPanel()->GetDataPrintPaper()->GetGraphData());
  EXPECT_STREQ("1", dialog->GetDataPrintHeader()->GetPageEdit()->GetCaption());
  RECT host, d;
  GetWindowRect(rig.host.hwnd(), &host);
  GetWindowRect(dialog->GetHWND(), &d);
  EXPECT_EQ(host.left + 30, d.left);
  EXPECT_EQ(host.top + 30, d.top);
  dialog->MakeDocumentName();
  EXPECT_STREQ("トヨタ自動車日足", dialog->GetDocumentName());
  SendMessageA(dialog->GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindowVisible(dialog->GetHWND()));
  ASSERT_NE(nullptr, dialog->GetHWND());
}

TEST(MainPanelDemo, TheMainPanelUnderItsTabs) {
  PanelRig rig(1100, 720);
  SetWindowTextA(rig.host.hwnd(), "Quillmarket");
  // The program's status bar, which the panel lays out along its bottom.
  VoOperateStatusBar bar(VoTextArg(""), 0, 0, 0, 25);
  bar.Show(rig.panel->GetHWND(), 3);
  rig.panel->SetStatusBar(&bar);
  rig.apli.SetVoStatusBar(&bar);
  bar.SetProgComment(VoTextArg("データーを保存しました。"));
  SendMessageA(rig.panel->GetHWND(), WM_SIZE, 0, 0);
  int lastDay = charttest::LatestWeekday();
  EXPECT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 300, lastDay, 2500, 7), 300);
  rig.apli.ChangeCode(rig.code[0]);
  rig.panel->GetHomePanel()->ReadKeisenData();
  ASSERT_TRUE(PumpUntil([&] { return rig.panel->GetHomePanel()->GetChart(0)->GetSettei()->bars->GetFirst(); }, 5000));
  if (const char* tab = getenv("VO_MAINPANEL_DEMO_TAB")) {
    rig.Click(tab);
    const char* row = getenv("VO_MAINPANEL_DEMO_ROW");
    if (strcmp(tab, "設定") == 0) rig.ChooseSetteiRow(row ? row : "だんもろう");
  }
  if (getenv("VO_MAINPANEL_DEMO_PRINT")) SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kPrintDialog, 0);
  RedrawWindow(rig.host.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpMessages(200);
  SaveScreenShotIfAsked("mainpanel");
  EXPECT_TRUE(rig.Shown(rig.panel->GetHomePanel()) || rig.Shown(rig.panel->GetSetteiPanel()) ||
              rig.Shown(rig.panel->GetPrintPanel()));
  RECT status;
  GetWindowRect(bar.GetHWND(), &status);
  RECT panel;
  GetWindowRect(rig.panel->GetHWND(), &panel);
  EXPECT_EQ(status.bottom, panel.bottom);
  EXPECT_EQ(status.right - status.left, panel.right - panel.left);
  const char* hold = getenv("VO_DEMO_HOLD_MS");
  if (hold != nullptr) PumpMessages(static_cast<DWORD>(atoi(hold)));
  rig.panel->SetStatusBar(nullptr);
  rig.apli.SetVoStatusBar(&rig.status);
  DestroyWindow(bar.GetHWND());
}

}  // namespace

}  // namespace MainPanel_test
