// The chart program's main panel on a host window that stands in for the main window (it records
// every command the panel passes on), under a real tab control with the program's tabs, with an
// application object that has a real data root, price database and settings database. Shared
// by the main panel's tests and the printing tests that click through it; the data import tab's
// rig (import/ImportRig.h) starts from the same host.
#pragma once
#include "base/VoCompat.h"
#include "shell/MainPanel.h"
#include "workspace/ChartCommands.h"
#include "frame/VoTabControlX.h"
#include "graph/HomePanel.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "../../settings/SettingsRig.h"
#include "../graph/ChartTestData.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "base/VoTextArg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mainpanel_rig {

using settings_rig::RunSql;
using settings_rig::StatusBarStandIn;

// What every main-panel rig starts from: an application object with a real data root, price
// and scale databases and a settings database, the program's own tabs (in the order of its
// table: the panel knows a tab by its row) on a host window that records what the panel passes
// on, and the main panel below them, made by MakePanel once the rig's own folders are in place.
class PanelHost {
 public:
  PanelHost(const char* dirName, int width, int height, int tabWidth)
      : dir(dirName), host(20, 20, width, height), width_(width), height_(height) {
    EXPECT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
    EXPECT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    EXPECT_EQ(apli.OpenScaleDb(), SQLITE_OK);
    settei = dir.File("settei.db");
    RunSql(settei, "CREATE TABLE 'koumokutb' (koumoku TEXT primary key,value TEXT,sonota1 TEXT);");
    apli.SetSetteiDbFilePath(VoTextArg(settei.c_str()));
    apli.SetVoStatusBar(&status);
    // The shared popups (shadow, menu) get their windows under the main window.
    apli.SetApliHWND(host.hwnd());
    tabs = new VoTabControlX(VoTextArg(""), 0, 0, width, kTabHeight);
    tabs->GetList()->Release();
    tabs->GetList()->initialize();
    int x = 2;
    for (const chart_cmd::ChartTabRow& row : chart_cmd::kChartTabs) {
      VoTabX* tab = tabs->GetList()->CreateTab(VoTextArg(row.caption));
      tab->SetLeft(x);
      tab->SetWidth(tabWidth);
      tab->SetHeight(kTabHeight);
      x += tabWidth + 2;
    }
    tabs->Show(host.hwnd(), 1);
    tabs->SetSelectTab(tabs->GetList()->GetFirstTab());
  }
  ~PanelHost() {
    if (panel) {
      DestroyWindow(panel->GetHWND());
      delete panel;
    }
    DestroyWindow(tabs->GetHWND());
    delete tabs;
    apli.SetVoStatusBar(nullptr);
  }
  PanelHost(const PanelHost&) = delete;
  PanelHost& operator=(const PanelHost&) = delete;

  // The main panel below the tabs, told of them and shown.
  void MakePanel() {
    panel = new MainPanel(VoTextArg(""), 0, kTabHeight, width_, height_ - kTabHeight, &apli);
    panel->SetTabControl(tabs);
    tabs->SetTabSelectListener(panel);
    panel->Show(host.hwnd(), 1);
    MoveWindow(panel->GetHWND(), 0, kTabHeight, width_, height_ - kTabHeight, TRUE);
  }

  static const int kTabHeight = 25;
  ScopedTempDir dir;
  RecordingWindow host;
  ChartApliElement apli;
  StatusBarStandIn status;
  std::string settei;
  VoTabControlX* tabs = nullptr;
  MainPanel* panel = nullptr;

 private:
  int width_;
  int height_;
};

// The main panel of a program with three codes, below a tab control on a host window.
class PanelRig : public PanelHost {
 public:
  explicit PanelRig(int width = 1000, int height = 640) : PanelHost("mainpanel", width, height, 80) {
    const char* const codes[][2] = {
        {"7203", "トヨタ自動車"}, {"6758", "ソニーグループ"}, {"9984", "ソフトバンクグループ"}};
    for (auto& c : codes) {
      CodeElm* e = apli.GetCodeList()->CreateElm();
      e->SetTexts(c[0], c[1], "", "東証プライム", "");
      code.push_back(e);
    }
    MakePanel();
  }
  // A chart reload still running ends before the panel goes.
  ~PanelRig() { Settle(); }

  // A click on the tab, as the tab control reports it.
  void Click(const char* caption) {
    VoTabX* tab = tabs->GetList()->GetIndexTabName(VoTextArg(caption));
    ASSERT_NE(tab, nullptr) << caption;
    SendMessageA(tabs->GetHWND(), WM_COMMAND, VoTabControlX::kTabCommand, (LPARAM)tab->GetHWND());
  }
  std::string SelectedTab() { return tabs->GetSelectTab() ? tabs->GetSelectTab()->GetCaption() : "<none>"; }
  // Chooses the settings tree's row, as a click on it does.
  void ChooseSetteiRow(const char* text) {
    VoTreeXDataArea* tree = panel->GetSetteiPanel()->GetTreeControl()->GetDataArea();
    VoTreeXDataElement* row = tree->GetDataList()->SearchElementStr(VoTextArg(text));
    ASSERT_NE(row, nullptr) << text;
    tree->initSelect(tree->GetDataList()->GetFirstElement());
    row->isSelect(1);
    tree->SetSelectElement(row);
    SendMessageA(GetParent(tree->GetHWND()), WM_COMMAND, vo_cmd::kTreeRowClicked, (LPARAM)tree->GetHWND());
  }
  bool Shown(VoControl* c) { return c->GetHWND() && IsWindowVisible(c->GetHWND()); }
  // The first code (7203) charted from a price history of n weekday bars up to the latest
  // weekday; false when the history could not be written whole.
  bool ChartFirstCode(int n) {
    if (charttest::WritePriceHistory(&apli, "7203", n, charttest::LatestWeekday(), 2500, 7) != n) return false;
    apli.ChangeCode(code[0]);
    panel->GetHomePanel()->ReadKeisenData();
    Settle();
    return true;
  }
  // The code-list page's 保存 as the settings pane runs it on the path in use: the page reads
  // the list once, stores the path when it was taken and tells the panel (155).
  void SaveCodePage() {
    VoSetteiCodePanel* page = panel->GetCodePage();
    page->InitPanel();
    page->Update();
  }
  // Lets a chart reload end and its notice be taken, so that nothing runs past the case.
  void Settle() {
    panel->GetHomePanel()->WaitReload();
    PumpMessages(30);
  }
  int Index(CodeElm* e) {
    for (size_t i = 0; i < code.size(); ++i) {
      if (code[i] == e) return (int)i;
    }
    return -1;
  }

  std::vector<CodeElm*> code;
};

}  // namespace mainpanel_rig
