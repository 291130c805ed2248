// The home workspace around its charts: the period tabs and the floating chart dialogs, the
// commands it passes on to the main panel, the drawing-tool group, the code search, the user
// files handed to the shell, the loading animations, and what the load leaves in the panels
// (stored scales, future months and years).
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
#include "base/VoShellFiles.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelSearchEditElement.h"
#include "frame/ShadowPanel.h"
#include "frame/VoComboPopup.h"
#include "frame/VoStatusBar.h"
#include "frame/VoTabControlX.h"
#include "graph/ChartDocument.h"
#include "graph/GraphDialog.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"
#include "canvas/VoPanelIconElements.h"
#include "input/VoApplicationTitleBar.h"
#include "input/VoYomikomiPopupX2.h"
#include "window/VoPanelControlElement.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "workspace/ReferenceFiles.h"
#include "ChartTestData.h"
#include "DialogAnswerer.h"
#include "FaultPeer.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "window/VoCommands.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace HomePanelWorkspace_test {

namespace {

// The workspace on a host window that records what is passed on to it (the main panel's
// place), with a price database of three codes and a status bar.
class WorkspaceRig {
 public:
  WorkspaceRig(int width = 900, int height = 560)
      : dir("workspace"), host(30, 30, width, height), bar(const_cast<char*>(""), 0, height - 25, width, 25) {
    host.Record(WM_COMMAND);
    EXPECT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
    EXPECT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    EXPECT_EQ(apli.OpenScaleDb(), SQLITE_OK);
    apli.SetApliHWND(host.hwnd());
    const char* rows[3][2] = {{"7203", "トヨタ自動車"}, {"7201", "日産自動車"}, {"6758", "ソニーグループ"}};
    for (auto& row : rows) {
      for (CodeList* list : {apli.GetCodeList(), apli.GetMasterCodeList()}) {
        CodeElm* e = list->CreateElm();
        e->SetTexts(row[0], row[1], "業種", "東証プライム", "");
      }
    }
    bar.Show(host.hwnd(), 50);
    apli.SetVoStatusBar(&bar);
    home = new HomePanel(const_cast<char*>(""), 0, 0, width, height - 25, &apli);
    home->Show(host.hwnd(), 1);
    MoveWindow(home->GetHWND(), 0, 0, width, height - 25, TRUE);
    PumpMessages(50);
    host.Clear();
  }
  ~WorkspaceRig() {
    home->WaitReload();
    home->EndYomikomiThreads();
    DestroyWindow(home->GetHWND());
    delete home;
    apli.SetVoStatusBar(nullptr);
    DestroyWindow(bar.GetHWND());
    PumpMessages(20);
  }
  CodeElm* Code(const char* code) { return apli.GetCodeList()->FindCode(code); }
  HWND Tab(int period) { return home->GetPeriodTab(period)->GetHWND(); }
  bool TabShown(int period) { return !home->GetPeriodTab(period)->isHidden() && IsWindowVisible(Tab(period)); }
  bool Selected(int period) { return home->GetTabControl()->GetSelectTab() == home->GetPeriodTab(period); }
  HWND Chart(int period) { return home->GetChart(period)->GetHWND(); }
  HWND Dialog(int period) { return home->GetChartDialog(period)->GetHWND(); }
  bool ChartVisible(int period) { return (GetWindowLongA(Chart(period), GWL_STYLE) & WS_VISIBLE) != 0; }
  void Send(int command, LPARAM lParam) { SendMessageA(home->GetHWND(), WM_COMMAND, command, lParam); }
  std::string Status() { return bar.GetProgComment(); }

  ScopedTempDir dir;
  RecordingWindow host;
  ChartApliElement apli;
  VoOperateStatusBar bar;
  HomePanel* home;
};

}  // namespace

TEST(HomePanelTabs, TheDailyChartIsDockedAndShownAtStartAndATabChoosesItsPeriod) {
  WorkspaceRig rig;
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(rig.TabShown(i)) << i;
    EXPECT_EQ(rig.home->IsDocked(i), 1) << i;
    EXPECT_FALSE(IsWindowVisible(rig.Dialog(i))) << i;
  }
  char caption[16] = "";
  GetWindowTextA(rig.Tab(2), caption, sizeof(caption));
  EXPECT_STREQ(caption, "月足");
  EXPECT_TRUE(rig.Selected(0));
  EXPECT_EQ(rig.home->GetShownPeriod(), 0);
  // The charts fill the area right of the palette and under the tool bar.
  RECT chart;
  GetWindowRect(rig.Chart(0), &chart);
  POINT corner = {chart.left, chart.top};
  ScreenToClient(rig.home->GetHWND(), &corner);
  EXPECT_EQ(corner.x, HomePanel::kLeftWidth);
  EXPECT_EQ(corner.y, HomePanel::kHeadHeight);
  // The strip's own click path: the tab control selects and tells the workspace.
  SendMessageA(rig.home->GetTabControl()->GetHWND(), WM_COMMAND, vo_cmd::kTabChosen,
               reinterpret_cast<LPARAM>(rig.Tab(2)));
  EXPECT_EQ(rig.home->GetShownPeriod(), 2);
  EXPECT_TRUE(rig.Selected(2));
  for (int i : {0, 1, 3}) EXPECT_FALSE(rig.ChartVisible(i)) << i;
  // Not a tab: nothing changes.
  rig.Send(vo_cmd::kTabChosen, reinterpret_cast<LPARAM>(rig.host.hwnd()));
  EXPECT_EQ(rig.home->GetShownPeriod(), 2);
}

// Dragging every tab out leaves the strip empty and every chart in its dialog; closing one
// dialog then docks its chart, shows it and selects its tab; closing another while that one
// is shown brings its chart back hidden, its tab not selected; a dialog dropped on the strip
// docks its chart and selects its tab.
TEST(HomePanelTabs, AllTabsOutThenClosingAndDroppingDocksTheCharts) {
  WorkspaceRig rig;
  for (int i = 0; i < 4; ++i) {
    rig.Send(vo_cmd::kTabDragged, reinterpret_cast<LPARAM>(rig.Tab(i)));
    EXPECT_EQ(rig.home->IsDocked(i), 0) << i;
    EXPECT_TRUE(IsWindowVisible(rig.Dialog(i))) << i;
    EXPECT_EQ(GetParent(rig.Chart(i)), rig.Dialog(i)) << i;
    EXPECT_TRUE(IsWindowVisible(rig.Chart(i))) << i;
    EXPECT_EQ(rig.home->GetChartDialog(i)->GetControler(), rig.home->GetChart(i)) << i;
    EXPECT_FALSE(rig.TabShown(i)) << i;
    // The first tab still in the strip is chosen and its chart shown.
    if (i < 3) {
      EXPECT_TRUE(rig.Selected(i + 1)) << i;
      EXPECT_EQ(rig.home->GetShownPeriod(), i + 1) << i;
    }
  }
  EXPECT_EQ(rig.home->GetTabControl()->GetFirstShowTab(), nullptr);
  EXPECT_EQ(rig.home->GetShownPeriod(), -1);
  // The dialog takes the workspace's size at the tab's place.
  RECT dialog, home;
  GetWindowRect(rig.Dialog(1), &dialog);
  GetWindowRect(rig.home->GetHWND(), &home);
  EXPECT_EQ(dialog.right - dialog.left, home.right - home.left);
  EXPECT_EQ(dialog.bottom - dialog.top, home.bottom - home.top);

  // Closed from its title bar (the system command the close item sends): the dialog's base
  // is the workspace.
  SendMessageA(rig.Dialog(2), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(rig.home->IsDocked(2), 1);
  EXPECT_FALSE(IsWindowVisible(rig.Dialog(2)));
  EXPECT_TRUE(rig.TabShown(2));
  EXPECT_TRUE(rig.Selected(2));
  EXPECT_EQ(rig.home->GetShownPeriod(), 2);
  EXPECT_EQ(rig.home->GetChartDialog(2)->GetControler(), nullptr);

  rig.Send(chart_cmd::kChartDialogClosed, reinterpret_cast<LPARAM>(rig.Dialog(0)));
  EXPECT_EQ(rig.home->IsDocked(0), 1);
  EXPECT_TRUE(rig.TabShown(0));
  EXPECT_FALSE(rig.Selected(0)) << "the chart shown stays chosen";
  EXPECT_FALSE(rig.ChartVisible(0));
  EXPECT_EQ(rig.home->GetShownPeriod(), 2);
  // The strip lays the tabs out in their order, the daily one first again.
  RECT first, second;
  GetWindowRect(rig.Tab(0), &first);
  GetWindowRect(rig.Tab(2), &second);
  EXPECT_LT(first.left, second.left);

  // A drop of the weekly dialog's title bar on the strip.
  HWND titleBar = rig.home->GetChartDialog(1)->GetTitleBar()->GetHWND();
  SendMessageA(rig.Dialog(1), WM_COMMAND, VoMoveTitleBar::kDragEnded, reinterpret_cast<LPARAM>(titleBar));
  EXPECT_EQ(rig.home->IsDocked(1), 1);
  EXPECT_FALSE(IsWindowVisible(rig.Dialog(1)));
  EXPECT_TRUE(rig.Selected(1));
  EXPECT_EQ(rig.home->GetShownPeriod(), 1);
  EXPECT_FALSE(rig.ChartVisible(2));
  RECT chart;
  GetWindowRect(rig.Chart(1), &chart);
  POINT corner = {chart.left, chart.top};
  ScreenToClient(rig.home->GetHWND(), &corner);
  EXPECT_EQ(corner.x, HomePanel::kLeftWidth);
  EXPECT_EQ(corner.y, HomePanel::kHeadHeight);
  // A docked chart's dialog or tab again: nothing happens.
  EXPECT_EQ(rig.home->CloseChartDialog(nullptr, 0, reinterpret_cast<LPARAM>(rig.Dialog(1))), 0);
  EXPECT_EQ(rig.home->DockChart(nullptr, 0, reinterpret_cast<LPARAM>(titleBar)), 0);
  // Each dialog's title bar takes the strip as the place it is dropped on.
  RECT strip;
  GetWindowRect(rig.home->GetTabControl()->GetHWND(), &strip);
  RECT* exit = rig.home->GetChartDialog(3)->GetTitleBar()->GetExitRc1();
  EXPECT_EQ(exit->left, strip.left);
  EXPECT_EQ(exit->bottom, strip.bottom);
}

namespace {
struct PassCase {
  int command;
  LPARAM lParam;
};
}  // namespace

// Every command reaches the main panel after the workspace's own action, with the same wParam
// and lParam; the open dialog's 528 alone stays here.
TEST(HomePanelCommands, EveryCommandButTheOpenDialogsGoesOnToTheMainPanel) {
  WorkspaceRig rig;
  const PassCase cases[] = {
      {110, 0},
      {144, 0},
      {111, 0},
      {112, 0},
      {114, 0},
      {115, 0},
      {535, 0},
      {551, 0},
      {146, 0},
      {130, 0},
      {131, 0},
      {135, 0},
      {138, 0},
      {139, 0},
      {140, 0},
      {142, 0},
      {147, 0},
      {160, 0},
      {270, 0},
      {271, 0},
      {323, 0},
      {371, 0},
      {446, 0},
      {448, 0},
      {532, 0},
      {541, 0},
      {542, 0},
      {vo_cmd::kTabChosen, 0},
      {vo_cmd::kDividerMoved, 0},
      {vo_cmd::kTabDragged, 0},
      {vo_cmd::kTitleDropped, 0},
      {vo_cmd::kValueChanged, 0},
      {vo_cmd::kEditTextChanged, 0},
      {vo_cmd::kEditNavigation, 0},
      {61536, 0},
      {537, 7},
      {266, 0},
      {265, 0},
      {538, 0},
      {539, 0},
      {544, 0},
      {546, 0},
      {375, 0},
      {127, 0},
      {373, 0},
      {379, 0},
      {540, 0},
      {543, 0},
      {237, 5},
  };
  for (const PassCase& c : cases) {
    rig.host.Clear();
    SendMessageA(rig.home->GetHWND(), WM_COMMAND, MAKEWPARAM(c.command, 3), c.lParam);
    ASSERT_EQ(rig.host.CountCommands(c.command), 1) << c.command << "\n" << rig.host.Dump();
    EXPECT_EQ(rig.host.FindCommand(c.command)->wParam, MAKEWPARAM(c.command, 3)) << c.command;
    EXPECT_EQ(rig.host.FindCommand(c.command)->lParam, c.lParam) << c.command;
  }
  // 549 asks first: answered No, it still goes on.
  {
    DialogAnswerer answerer;
    answerer.Answer(IDNO);
    rig.host.Clear();
    rig.Send(chart_cmd::kNewFile, 0);
    EXPECT_EQ(answerer.count(), 1);
    EXPECT_EQ(rig.host.CountCommands(chart_cmd::kNewFile), 1);
  }
  DialogAnswerer answerer;
  answerer.Answer(IDCANCEL);
  rig.host.Clear();
  EXPECT_EQ(rig.home->OnCommand(rig.home->GetHWND(), chart_cmd::kOpenFile, 0), 0);
  EXPECT_EQ(answerer.count(), 1) << "the open dialog was shown";
  EXPECT_EQ(rig.host.CountCommands(chart_cmd::kOpenFile), 0);
}

namespace {

// The palette's nine tool buttons, clicked as the palette does it: the toggle flips, then its
// command reaches the workspace.
struct ToolPalette {
  explicit ToolPalette(HomePanel* home) : palette(home->GetHomeLeftPanel()), home(home) {}
  void Click(int n) {
    VoPanelIconButtonElement* b = palette->GetToolButton(n);
    b->isSelect(b->isSelect() ? 0 : 1);
    SendMessageA(home->GetHWND(), WM_COMMAND, kCommands[n], reinterpret_cast<LPARAM>(b));
  }
  // The tool flags of a chart in the palette's order, as a string of 0 and 1.
  static std::string Flags(GraphPanel* chart) {
    GraphSettei* s = chart->GetSettei();
    int f[9] = {s->crosshairTool, s->priceTimeTool, s->highLowTool, s->dayCountTool, s->priceRangeTool,
                s->lineTool,      s->textTool,      s->selectTool,  s->memoTool};
    std::string out;
    for (int v : f) out += v ? '1' : '0';
    return out;
  }
  std::string Selected() {
    std::string out;
    for (int i = 0; i < 9; ++i) out += palette->GetToolButton(i)->isSelect() ? '1' : '0';
    return out;
  }
  static constexpr int kCommands[9] = {110, 144, 111, 112, 114, 115, 535, 146, 551};
  HomeLeftPanel* palette;
  HomePanel* home;
};
constexpr int ToolPalette::kCommands[9];

}  // namespace

// Pressing 直線 deselects the other eight and sets the line tool on all four charts; pressing
// it again leaves no tool; a move's notice 551 from a canvas keeps the tool whose button is
// down instead of dropping it.
TEST(HomePanelTools, OneToolAtATimeOnAllFourChartsAndNoneAfterASecondPress) {
  WorkspaceRig rig;
  ToolPalette palette(rig.home);
  palette.Click(0);
  palette.Click(7);
  EXPECT_EQ(palette.Selected(), "000000010");
  palette.Click(5);
  EXPECT_EQ(palette.Selected(), "000001000");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ToolPalette::Flags(rig.home->GetChart(i)), "000001000") << i;
  // An object moved on the weekly canvas: the line tool stays.
  rig.Send(chart_cmd::kObjectRelocated, reinterpret_cast<LPARAM>(rig.home->GetChart(1)->GetCanvas()));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ToolPalette::Flags(rig.home->GetChart(i)), "000001000") << i;
  EXPECT_EQ(palette.Selected(), "000001000");
  palette.Click(5);
  EXPECT_EQ(palette.Selected(), "000000000");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ToolPalette::Flags(rig.home->GetChart(i)), "000000000") << i;
  // The memo button shares its number with the canvas's notice.
  palette.Click(8);
  EXPECT_EQ(palette.Selected(), "000000001");
  EXPECT_EQ(ToolPalette::Flags(rig.home->GetChart(3)), "000000001");
}

namespace {
class PageStandIn : public VoControl {
 public:
  explicit PageStandIn(HWND hwnd) : VoControl(const_cast<char*>(""), 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};
}  // namespace

// プロパティ tells the tool property page which tool is down (or none), then goes on.
TEST(HomePanelTools, ThePropertyPageIsToldTheToolThatIsDown) {
  WorkspaceRig rig;
  RecordingWindow pageWindow(700, 100, 50, 50);
  PageStandIn page(pageWindow.hwnd());
  rig.home->SetToolPropertyPage(&page);
  ToolPalette palette(rig.home);
  rig.Send(chart_cmd::kProperty, 0);
  ASSERT_EQ(pageWindow.CountCommands(chart_cmd::kProperty), 1);
  EXPECT_EQ(pageWindow.FindCommand(chart_cmd::kProperty)->lParam, 0);
  palette.Click(6);
  pageWindow.Clear();
  rig.host.Clear();
  rig.Send(chart_cmd::kProperty, 0);
  ASSERT_EQ(pageWindow.CountCommands(chart_cmd::kProperty), 1);
  EXPECT_EQ(pageWindow.FindCommand(chart_cmd::kProperty)->lParam,
            reinterpret_cast<LPARAM>(rig.home->GetHomeLeftPanel()->GetToolButton(6)));
  EXPECT_EQ(rig.host.CountCommands(chart_cmd::kProperty), 1);
  rig.home->SetToolPropertyPage(nullptr);
}

namespace {

// The tool bar's search field and its drop-down: the field's text is its caption.
struct SearchRig {
  explicit SearchRig(WorkspaceRig& w)
      : rig(w),
        field(*w.home->GetHomeHeadPanel()->GetSearchEdit()),
        drop(*w.home->GetHomeHeadPanel()->GetSearchPopup()) {}
  void Type(const char* text) {
    field.SetCaption(const_cast<char*>(text));
    rig.Send(vo_cmd::kEditTextChanged, 0);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    VoStringList* list = drop.GetStringList();
    for (VoStringElement* e = list ? list->GetFirstStringElm() : nullptr; e; e = e->GetNextStringElm())
      out.push_back(e->GetStr());
    return out;
  }
  WorkspaceRig& rig;
  VoPanelSearchEditElement& field;
  VoComboPopup& drop;
};

}  // namespace

// The drop-down lists nothing until the text changes (never the element's placeholder rows);
// the suggestions come from the master list, "code name" each.
TEST(HomePanelSearch, SuggestionsStartEmptyAndFollowTheText) {
  WorkspaceRig rig;
  SearchRig search(rig);
  EXPECT_TRUE(search.Rows().empty());
  // Opened before any typing, the field lists nothing (never its own placeholder rows).
  search.field.isFocus(1);
  EXPECT_TRUE(IsWindowVisible(search.drop.GetHWND()));
  EXPECT_TRUE(search.Rows().empty());
  search.field.isFocus(0);
  search.Type("自動車");
  EXPECT_EQ(search.Rows(), std::vector<std::string>({"7203 トヨタ自動車", "7201 日産自動車"}));
  EXPECT_EQ(search.drop.GetMaxHeight(), 2 * HomePanel::kSearchRowHeight);
  EXPECT_EQ(search.drop.GetRowHeight(), HomePanel::kSearchRowHeight);
  EXPECT_EQ(search.drop.GetStartRow(), 0);
  search.Type("");
  EXPECT_TRUE(search.Rows().empty()) << "nothing for an empty text";
  // Many matches: the height stops at 360.
  for (int i = 0; i < 30; ++i) {
    char code[8];
    snprintf(code, sizeof(code), "90%02d", i);
    rig.apli.GetMasterCodeList()->CreateElm()->SetTexts(code, "銘柄", "業種", "東証", "");
  }
  search.Type("90");
  EXPECT_EQ(search.Rows().size(), 30u);
  EXPECT_EQ(search.drop.GetMaxHeight(), HomePanel::kSearchDropMax);
}

// No match shows "<text>はみつかりません"; one match makes the code current and reloads;
// several open the drop-down, focused, with its first row chosen by the Down key.
TEST(HomePanelSearch, NoneOneOrSeveralMatches) {
  WorkspaceRig rig;
  SearchRig search(rig);
  // The working list is the one searched: here it lacks the codes with 72 that the master
  // list has.
  rig.apli.GetCodeList()->Empty();
  rig.apli.GetCodeList()->CreateElm()->SetTexts("6758", "ソニーグループ", "業種", "東証", "");
  search.Type("72");
  EXPECT_EQ(search.Rows().size(), 2u) << "suggestions come from the master list";
  rig.Send(chart_cmd::kSearch, 0);
  EXPECT_EQ(rig.Status(), "72はみつかりません");
  EXPECT_EQ(rig.apli.GetCurrentCode(), nullptr);
  EXPECT_EQ(rig.home->GetChart(0)->GetBusy(), 0) << "nothing reloads";
  CopyCodeList(rig.apli.GetCodeList(), rig.apli.GetMasterCodeList());

  search.field.SetCaption(const_cast<char*>("ソニー"));
  rig.Send(chart_cmd::kSearch, 0);
  ASSERT_NE(rig.apli.GetCurrentCode(), nullptr);
  EXPECT_STREQ(rig.apli.GetCurrentCode()->GetCode(), "6758");
  EXPECT_EQ(rig.apli.GetCurrentCode(), rig.Code("6758")) << "the working list's element";
  EXPECT_EQ(rig.home->GetChart(0)->GetBusy(), 1) << "a reload runs";
  rig.home->WaitReload();
  PumpMessages(100);

  search.Type("自動車");
  rig.Send(vo_cmd::kEditNavigation, 0);
  EXPECT_STREQ(rig.apli.GetCurrentCode()->GetCode(), "6758") << "several: the code stays";
  EXPECT_TRUE(IsWindowVisible(search.drop.GetHWND()));
  EXPECT_EQ(GetFocus(), search.drop.GetHWND());
  EXPECT_EQ(search.drop.GetListenerElm(), &search.field);
  EXPECT_EQ(search.drop.GetMaxHeight(), 2 * HomePanel::kSearchRowHeight);
  // The drop-down losing the focus folds it.
  SendMessageA(rig.home->GetHWND(), WM_KILLFOCUS, 0, reinterpret_cast<LPARAM>(search.drop.GetHWND()));
  RECT r;
  GetWindowRect(search.drop.GetHWND(), &r);
  EXPECT_EQ(r.bottom - r.top, 0);
}

// Several codes found in the working list that the master list lacks (without a code-list
// file it is empty, as on the run command's first start): the list opens with those codes, not
// with the suggestions' empty rows at no height.
TEST(HomePanelSearch, SeveralMatchesListTheCodesFoundWhereTheSuggestionsHaveNone) {
  WorkspaceRig rig;
  SearchRig search(rig);
  rig.apli.GetMasterCodeList()->Empty();
  search.Type("自動車");
  EXPECT_TRUE(search.Rows().empty());
  rig.Send(vo_cmd::kEditNavigation, 0);
  EXPECT_EQ(search.Rows(), (std::vector<std::string>{"7203 トヨタ自動車", "7201 日産自動車"}));
  EXPECT_EQ(search.drop.GetMaxHeight(), 2 * HomePanel::kSearchRowHeight);
  EXPECT_TRUE(PumpUntil(
      [&] {
        RECT r;
        GetWindowRect(search.drop.GetHWND(), &r);
        return IsWindowVisible(search.drop.GetHWND()) && r.bottom - r.top == 2 * HomePanel::kSearchRowHeight;
      },
      3000))
      << "the list does not open to its rows";
  EXPECT_EQ(GetFocus(), search.drop.GetHWND());
}

// A row picked while the workspace listens to the drop-down: the field takes the name, and a
// name shared by several codes opens the list again instead of switching the code.
TEST(HomePanelSearch, APickedRowSearchesForItsName) {
  WorkspaceRig rig;
  SearchRig search(rig);
  rig.apli.GetCodeList()->CreateElm()->SetTexts("7204", "トヨタ自動車", "業種", "東証", "");
  rig.apli.GetMasterCodeList()->CreateElm()->SetTexts("7204", "トヨタ自動車", "業種", "東証", "");
  search.Type("トヨタ");
  search.drop.SetListener(static_cast<VoControl*>(rig.home));
  MoveWindow(search.drop.GetHWND(), 0, 0, 300, 60, FALSE);
  search.drop.SetMovingRow(0);
  search.drop.Draw();
  EXPECT_STREQ(search.drop.GetSelStr(), "7203 トヨタ自動車");
  SendMessageA(rig.home->GetHWND(), WM_LBUTTONUP, 0, reinterpret_cast<LPARAM>(search.drop.GetHWND()));
  EXPECT_STREQ(search.field.GetCaption(), "トヨタ自動車");
  EXPECT_EQ(rig.apli.GetCurrentCode(), nullptr) << "two codes carry the name";
  EXPECT_TRUE(IsWindowVisible(search.drop.GetHWND()));
}

namespace {

std::vector<std::string> gOpened;
void RecordOpen(HWND, const char* path) { gOpened.push_back(path); }

struct OpenerGuard {
  OpenerGuard() {
    gOpened.clear();
    previous = VoSetShellOpener(RecordOpen);
  }
  ~OpenerGuard() { VoSetShellOpener(previous); }
  VoShellOpener previous;
};

}  // namespace

// The user-data and today's-data buttons hand their file to the shell only when it exists and
// is in use; the shell is reached through the framework's one opener.
TEST(HomePanelUserFiles, OnlyExistingFilesInUseAreOpened) {
  WorkspaceRig rig;
  OpenerGuard opener;
  std::string csv = rig.dir.File("own.csv");
  std::string today = rig.dir.File("today.csv");
  FILE* f = fopen(csv.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  f = fopen(today.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  CodeElm* code = rig.Code("7203");
  rig.apli.ChangeCode(code);
  struct {
    const char* id;
    int userCsv;
    const char* userPath;
    int todayOn;
    const char* todayPath;
    int command;
    const char* opened;  // null: nothing
  } cases[] = {
      {"own csv", 1, csv.c_str(), 0, "", chart_cmd::kUserData, csv.c_str()},
      {"own csv missing", 1, "C:\\none\\own.csv", 0, "", chart_cmd::kUserData, nullptr},
      {"code without own csv", 0, csv.c_str(), 0, "", chart_cmd::kUserData, nullptr},
      {"today", 0, "", 1, today.c_str(), chart_cmd::kTodayData, today.c_str()},
      {"today off", 0, "", 0, today.c_str(), chart_cmd::kTodayData, nullptr},
      {"today missing", 0, "", 1, "C:\\none\\today.csv", chart_cmd::kTodayData, nullptr},
  };
  for (auto& c : cases) {
    gOpened.clear();
    code->SetUserCsvFlag(c.userCsv);
    code->SetUserCsvPath(c.userPath);
    rig.apli.SetTodayFileOn(c.todayOn);
    rig.apli.SetTodayFilePath(c.todayPath);
    rig.Send(c.command, 0);
    if (c.opened == nullptr) {
      EXPECT_TRUE(gOpened.empty()) << c.id;
    } else {
      EXPECT_EQ(gOpened, std::vector<std::string>({c.opened})) << c.id;
    }
  }
  rig.apli.ChangeCode(nullptr);
}

// The animations started from a worker only post: the user-interface thread places and runs
// them. A floating chart's animation covers its dialog, the shown docked one the main window,
// a hidden chart none.
TEST(HomePanelYomikomi, WorkersPostAndTheInterfaceThreadPlacesTheAnimations) {
  WorkspaceRig rig;
  rig.Send(vo_cmd::kTabDragged, reinterpret_cast<LPARAM>(rig.Tab(3)));
  std::thread worker([&] { rig.home->StartYomikomiThreads(); });
  worker.join();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.apli.GetChartYomikomiPopup(i)->Isthread(), 0) << i;
  PumpMessages(50);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.apli.GetChartYomikomiPopup(i)->Isthread(), 1) << i;
  RECT main, dialog, popup;
  GetWindowRect(rig.host.hwnd(), &main);
  GetWindowRect(rig.Dialog(3), &dialog);
  GetWindowRect(rig.apli.GetChartYomikomiPopup(0)->GetHWND(), &popup);
  EXPECT_TRUE(EqualRect(&popup, &main));
  GetWindowRect(rig.apli.GetChartYomikomiPopup(3)->GetHWND(), &popup);
  EXPECT_TRUE(EqualRect(&popup, &dialog));
  GetWindowRect(rig.apli.GetChartYomikomiPopup(1)->GetHWND(), &popup);
  EXPECT_EQ(popup.right - popup.left, 0);
  std::thread ender([&] { rig.home->EndYomikomiThreads(); });
  ender.join();
  EXPECT_EQ(rig.apli.GetChartYomikomiPopup(0)->Isthread(), 1) << "only posted";
  PumpMessages(50);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.apli.GetChartYomikomiPopup(i)->Isthread(), 0) << i;
}

namespace {

int CountFuture(KeisenList* bars, std::string* newestFuture, std::string* oldestFuture) {
  int n = 0;
  for (KeisenElm* e = bars->GetFirst(); e != nullptr && !e->Open().has; e = e->GetNext()) {
    if (n == 0) *newestFuture = e->GetDate();
    *oldestFuture = e->GetDate();
    ++n;
  }
  return n;
}

}  // namespace

// A load whose newest month is April 2024 leaves exactly 60 future months, May 2024 to April
// 2029, and 100 future years, 2025 to 2124; without a stored scale every panel has pitch 3
// and factor 5 (25 and 250), and after ChangeCode the next load brings the stored ones back.
TEST(HomePanelLoad, FutureBarsAndStoredScales) {
  WorkspaceRig rig;
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 300, 20240426, 2500, 7), 300);
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "6758", 100, 20240426, 12000, 3), 100);
  rig.apli.ChangeCode(rig.Code("7203"));
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return rig.home->GetChart(2)->GetSettei()->bars->GetFirst() != nullptr; }, 5000));
  std::string newest, oldest;
  EXPECT_EQ(CountFuture(rig.home->GetChart(2)->GetSettei()->bars, &newest, &oldest), 60);
  EXPECT_EQ(newest, "2029-04-01");
  EXPECT_EQ(oldest, "2024-05-01");
  EXPECT_EQ(CountFuture(rig.home->GetChart(3)->GetSettei()->bars, &newest, &oldest), 100);
  EXPECT_EQ(newest, "2124-01-01");
  EXPECT_EQ(oldest, "2025-01-01");
  for (int i = 0; i < 4; ++i) {
    GraphSettei* s = rig.home->GetChart(i)->GetSettei();
    EXPECT_EQ(s->pitch, 3) << i;
    EXPECT_EQ(s->vScale, 5) << i;
    EXPECT_EQ(s->scaleFive, 25) << i;
    EXPECT_DOUBLE_EQ(s->gradHeight, 250.0) << i;
    EXPECT_DOUBLE_EQ(s->yenPerPixel, s->priceStep / 250.0) << i;
  }
  // The user's scales on the monthly and yearly panels, kept across a change of code.
  rig.home->GetChart(2)->SetScales(7, 2);
  rig.home->GetChart(3)->SetScales(11, 10);
  rig.apli.ChangeCode(rig.Code("6758"));
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return rig.home->GetChart(0)->GetBusy() == 0; }, 5000));
  EXPECT_EQ(rig.home->GetChart(2)->GetSettei()->pitch, 3);
  rig.apli.ChangeCode(rig.Code("7203"));
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return rig.home->GetChart(0)->GetBusy() == 0; }, 5000));
  EXPECT_EQ(rig.home->GetChart(2)->GetSettei()->pitch, 7);
  EXPECT_EQ(rig.home->GetChart(2)->GetSettei()->vScale, 2);
  EXPECT_EQ(rig.home->GetChart(2)->GetSettei()->scaleFive, 10);
  EXPECT_DOUBLE_EQ(rig.home->GetChart(2)->GetSettei()->gradHeight, 100.0);
  EXPECT_EQ(rig.home->GetChart(3)->GetSettei()->pitch, 11);
  EXPECT_EQ(rig.home->GetChart(3)->GetSettei()->vScale, 10);
  EXPECT_EQ(rig.home->GetChart(0)->GetSettei()->pitch, 3);
  rig.apli.ChangeCode(nullptr);
}

namespace {

bool ShadowShown(WorkspaceRig& rig) {
  HWND s = rig.apli.GetShadowPanel()->GetHWND();
  return s != nullptr && IsWindowVisible(s);
}

// The row of a drop-down of the tool bar chosen as a click does it (the row under the
// pointer becomes the choice).
void ChooseRow(HomeMenuPopup* popup, int row) {
  MoveWindow(popup->GetHWND(), 0, 0, 300, 60, FALSE);
  popup->SetStartRow(0);
  popup->SetMovingRow(row);
  popup->Draw();
  SendMessageA(popup->GetHWND(), WM_LBUTTONUP, 0, 0);
}

}  // namespace

// A recent document chosen: the shadow that its button's opening laid over the workspace
// stays until the open has ended and the reload that follows hides it; the favourites list is
// switched off by the open. A drop-down closed without a choice opens nothing and hides the
// shadow. The recent button is enabled once a path is listed, its drop-down 20 pixels a path.
TEST(HomePanelDocuments, ARecentDocumentOpensUnderTheShadowUntilItsLoad) {
  WorkspaceRig rig;
  ChartDocument* doc = rig.home->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 50, 20240426, 2500, 7), 50);
  rig.apli.ChangeCode(rig.Code("7203"));
  HomeHeadPanel* head = rig.home->GetHomeHeadPanel();
  EXPECT_EQ(head->GetFileCombo()->isEnable(), 0) << "nothing to offer yet";
  std::string path = rig.dir.File("recent.qmkt");
  {
    ChartDocument source;
    source.SetUntitled(rig.dir.path().c_str());
    ASSERT_EQ(source.InitChartFile(rig.apli.GetCodeList()), 1);
    ASSERT_EQ(source.Save(path.c_str(), rig.apli.GetCodeList()), 1);
  }
  ASSERT_EQ(rig.home->OpenChartFilePath(path.c_str()), 1);
  ASSERT_TRUE(PumpUntil([&] { return !doc->IsThreadRunning(); }, 10000));
  PumpMessages(100);
  rig.home->WaitReload();
  PumpMessages(100);
  EXPECT_EQ(head->GetFileCombo()->isEnable(), 1);
  EXPECT_EQ(head->GetFileCombo()->GetComboPopHeight(), HomePanel::kSearchRowHeight);

  head->GetFavouriteListButton()->isSelect(1);
  LPARAM recentButton = reinterpret_cast<LPARAM>(head->GetFileCombo());
  rig.Send(vo_cmd::kSelectOpening, recentButton);
  EXPECT_TRUE(ShadowShown(rig));
  RECT shadow, home;
  GetWindowRect(rig.apli.GetShadowPanel()->GetHWND(), &shadow);
  GetWindowRect(rig.home->GetHWND(), &home);
  EXPECT_EQ(shadow.top, home.top + HomePanel::kHeadHeight) << "the tool bar stays uncovered";
  EXPECT_EQ(shadow.bottom, home.bottom);
  // Closed without a choice.
  rig.Send(MAKEWPARAM(vo_cmd::kValueChanged, vo_cmd::kClosedWithoutChoice), recentButton);
  EXPECT_FALSE(ShadowShown(rig));
  EXPECT_FALSE(doc->IsThreadRunning());

  rig.Send(vo_cmd::kSelectOpening, recentButton);
  ChooseRow(head->GetRecentPopup(), 0);
  EXPECT_STREQ(head->GetRecentPopup()->GetSelectStr(), path.c_str());
  rig.Send(vo_cmd::kValueChanged, recentButton);
  EXPECT_EQ(rig.home->GetRecentOpenFlag(), 1);
  EXPECT_TRUE(ShadowShown(rig)) << "the open is under way";
  ASSERT_TRUE(PumpUntil([&] { return rig.home->GetRecentOpenFlag() == 0; }, 10000));
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return !ShadowShown(rig); }, 5000)) << "the load after the open hides it";
  EXPECT_EQ(head->GetFavouriteListButton()->isSelect(), 0);
  EXPECT_STREQ(doc->GetSavedPath(), path.c_str());
  rig.apli.ChangeCode(nullptr);
}

// The save menu: "名前を付けて保存" asks for a name; the menu closed without a choice does nothing.
TEST(HomePanelDocuments, TheSaveMenusSaveAsAsksForAName) {
  WorkspaceRig rig;
  ChartDocument* doc = rig.home->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  rig.apli.ChangeCode(rig.Code("7203"));
  HomeHeadPanel* head = rig.home->GetHomeHeadPanel();
  LPARAM menuButton = reinterpret_cast<LPARAM>(head->GetSaveMenuButton());
  DialogAnswerer answerer;
  rig.Send(MAKEWPARAM(vo_cmd::kValueChanged, vo_cmd::kClosedWithoutChoice), menuButton);
  EXPECT_EQ(answerer.count(), 0);
  ChooseRow(head->GetSaveMenu(), 1);
  EXPECT_STREQ(head->GetSaveMenu()->GetSelectStr(), "名前を付けて保存");
  answerer.Answer(IDCANCEL);
  rig.Send(vo_cmd::kValueChanged, menuButton);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "クイルマーケットファイルを保存します。");
  rig.apli.ChangeCode(nullptr);
}

// The favourite flag of the loaded code shows on お気に入り追加; with neither a code nor any
// code in the list, the controls that need a code are disabled, and a later load enables them.
TEST(HomePanelLoad, TheButtonsFollowTheLoadedCode) {
  WorkspaceRig rig;
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 50, 20240426, 2500, 7), 50);
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "6758", 50, 20240426, 9000, 5), 50);
  HomeHeadPanel* head = rig.home->GetHomeHeadPanel();
  HomeLeftPanel* palette = rig.home->GetHomeLeftPanel();
  rig.Code("7203")->SetOkini(1);
  for (const char* code : {"7203", "6758"}) {
    rig.apli.ChangeCode(rig.Code(code));
    rig.home->ReloadKeisenData();
    rig.home->WaitReload();
    ASSERT_TRUE(PumpUntil([&] { return rig.home->GetChart(0)->GetBusy() == 0; }, 5000));
    EXPECT_EQ(head->GetFavouriteAddButton()->isSelect(), rig.Code(code)->GetOkini()) << code;
    EXPECT_EQ(palette->GetUserDataButton()->isEnable(), 0) << code;
  }
  rig.apli.ChangeCode(nullptr);
  EXPECT_EQ(head->GetSearchEdit()->isEnable(), 1);
  rig.apli.GetCodeList()->Empty();
  rig.home->ReloadKeisenData();
  EXPECT_EQ(head->GetSearchEdit()->isEnable(), 0);
  EXPECT_EQ(head->GetSaveButton()->isEnable(), 0);
  for (int command : {446, 448, 110, 111, 112, 114, 115})
    EXPECT_EQ(palette->GetButton(command)->isEnable(), 0) << command;
  EXPECT_EQ(palette->GetButton(144)->isEnable(), 1);
  // Codes again (the code list re-read): the next load gives the controls back.
  CopyCodeList(rig.apli.GetCodeList(), rig.apli.GetMasterCodeList());
  rig.apli.ChangeCode(rig.Code("6758"));
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return rig.home->GetChart(0)->GetBusy() == 0; }, 5000));
  EXPECT_EQ(head->GetSearchEdit()->isEnable(), 1);
  EXPECT_EQ(head->GetSaveButton()->isEnable(), 1);
  for (int command : {446, 448, 110, 111, 112, 114, 115})
    EXPECT_EQ(palette->GetButton(command)->isEnable(), 1) << command;
  rig.apli.ChangeCode(nullptr);
}

// A load on a day whose attempt on the data server missed it says why in the status bar: a
// server that was reached and whose certificate was refused is not one that could not be reached.
TEST(HomePanelLoad, TheStatusBarSaysWhyTheDataServerWasMissed) {
  const struct {
    ReferenceOutcome outcome;
    const char* words;
  } cases[] = {
      {kReferenceServerMissed, "データサーバーに接続できませんでした。手元の市場日と株式分割の一覧を使います。"},
      {kReferenceCertificateRefused, "サーバー認証で失敗しました。手元の市場日と株式分割の一覧を使います。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    WorkspaceRig rig;
    ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 50, 20240426, 2500, 7), 50);
    // An account, and the day's attempt recorded: no renewal is due again yet.
    rig.apli.GetDataServer()->SetAccount("127.0.0.1", "1", "vo", "pw");
    NoteReferenceFetch(&rig.apli, rig.apli.GetToday(), c.outcome);
    rig.apli.ChangeCode(rig.Code("7203"));
    rig.home->ReloadKeisenData();
    rig.home->WaitReload();
    ASSERT_TRUE(PumpUntil([&] { return rig.home->GetChart(0)->GetBusy() == 0; }, 5000));
    EXPECT_EQ(rig.Status(), c.words);
    rig.apli.ChangeCode(nullptr);
  }
}

// An index's load that finds the session gone and cannot make it again (the server refuses the
// connection now): the miss is recorded as the day's and said when the chart arrives, drawn
// from the local prices.
TEST(HomePanelLoad, AnIndexLoadThatMissesTheServerSaysSo) {
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  const unsigned short port = FaultPeer::ClosedPort();
  ASSERT_NE(port, 0);
  WorkspaceRig rig;
  CodeElm* index = rig.apli.GetCodeList()->CreateElm();
  index->SetTexts("NIKKEI225", "日経平均", "指数", "指数", "NIKKEI225");
  const std::string folder = std::string(rig.apli.GetCodeFolder()) + "\\NIKKEI225";
  CreateDirectoryA(folder.c_str(), nullptr);
  FILE* f = fopen((folder + "\\NIKKEI225.csv").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("2024-04-01,38000,38100,37900,38050,0\r\n2024-04-02,38050,38200,38000,38150,0\r\n", f);
  fclose(f);
  rig.apli.GetDataServer()->SetAccount("127.0.0.1", std::to_string(port).c_str(), "vo", "pw");
  // The start reached the server and fetched the day's files; its session is gone since.
  NoteReferenceFetch(&rig.apli, rig.apli.GetToday(), kReferenceFetched);
  rig.apli.ChangeCode(index);
  rig.home->ReloadKeisenData();
  rig.home->WaitReload();
  ASSERT_TRUE(PumpUntil([&] { return rig.home->GetChart(0)->GetBusy() == 0; }, 10000));
  EXPECT_NE(rig.home->GetChart(0)->GetSettei()->bars->GetFirst(), nullptr) << "the local prices";
  EXPECT_TRUE(ReferenceServerMissed(&rig.apli, rig.apli.GetToday())) << "the miss is not recorded";
  EXPECT_EQ(rig.Status(), kReferenceServerMissedText);
  rig.apli.ChangeCode(nullptr);
}

// After every load the palette shows what its buttons became: what the person sees is what a
// full drawing of the palette gives, whether the load changed a button or none.
TEST(HomePanelLoad, ThePaletteShowsTheButtonsEachLoadLeaves) {
  WorkspaceRig rig;
  ASSERT_EQ(charttest::WritePriceHistory(&rig.apli, "7203", 50, 20240426, 2500, 7), 50);
  std::string csv = rig.dir.File("own.csv");
  FILE* f = fopen(csv.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  CodeElm* code = rig.Code("7203");
  code->SetUserCsvPath(csv.c_str());
  HomeLeftPanel* palette = rig.home->GetHomeLeftPanel();
  HWND area = palette->GetCanpusPanelArea()->GetHWND();
  auto load = [&](int ownCsv) {
    code->SetUserCsvFlag(ownCsv);
    rig.apli.ChangeCode(code);
    rig.home->ReloadKeisenData();
    rig.home->WaitReload();
    EXPECT_TRUE(PumpUntil([&] { return rig.home->GetChart(0)->GetBusy() == 0; }, 5000));
    PumpMessages(50);
  };
  auto shown = [&] { return ReadWindow(area).bits(); };
  auto drawn = [&] {
    palette->Redraw();
    return ReadWindow(area).bits();
  };
  load(0);
  std::vector<DWORD> seen = shown();
  const std::vector<DWORD> without = drawn();
  EXPECT_EQ(seen, without) << "first load";
  // The code's own data file enables its button.
  load(1);
  seen = shown();
  const std::vector<DWORD> with = drawn();
  ASSERT_NE(with, without) << "the own-data button looks the same enabled and disabled";
  EXPECT_EQ(seen, with) << "own data file";
  load(1);
  EXPECT_EQ(shown(), with) << "the same load again";
  load(0);
  EXPECT_EQ(shown(), without) << "the database again";
  // Without codes the buttons that need one are disabled; the next load gives them back.
  rig.apli.ChangeCode(nullptr);
  rig.apli.GetCodeList()->Empty();
  rig.home->ReloadKeisenData();
  PumpMessages(50);
  ASSERT_NE(shown(), without) << "the buttons that need a code look the same disabled";
  CopyCodeList(rig.apli.GetCodeList(), rig.apli.GetMasterCodeList());
  code = rig.Code("7203");
  load(0);
  EXPECT_EQ(shown(), without) << "codes again";
  rig.apli.ChangeCode(nullptr);
}

// Suggestions and the status text are cut to their fields at a character, never inside a
// double-byte one: a name of the longest kind makes a row longer than a list row holds.
TEST(HomePanelSearch, LongTextsAreCutAtACharacter) {
  WorkspaceRig rig;
  SearchRig search(rig);
  std::string name = "a";
  for (int i = 0; i < 127; ++i) name += "あ";  // 255 bytes, the most a name holds
  rig.apli.GetMasterCodeList()->CreateElm()->SetTexts("9999", name.c_str(), "業種", "東証", "");
  search.Type("9999");
  std::vector<std::string> rows = search.Rows();
  ASSERT_EQ(rows.size(), 1u);
  const std::string& row = rows[0];
  // "9999 a" and 126 whole characters: the 127th would leave its trail byte outside the row.
  EXPECT_EQ(row.size(), 6u + 2 * 126);
  EXPECT_EQ(row.substr(0, 6), "9999 a");
  EXPECT_EQ(row.substr(row.size() - 2), "あ");
  // A long search text of double-byte characters keeps its status line whole.
  std::string text;
  for (int i = 0; i < 100; ++i) text += "ぬ";
  search.field.SetCaption(const_cast<char*>(text.c_str()));
  rig.Send(chart_cmd::kSearch, 0);
  EXPECT_EQ(rig.Status(), text + "はみつかりません");
}

// The demonstration: the workspace with its tool bar, palette and tabs showing a code, its
// monthly chart floating in its dialog beside it. With VO_DEMO_KABUKA_DB naming a price
// database of the collector's layout (benchmarks/kabuka_db_gen, codes from "1300"), that file
// is charted; with VO_DEMO_HOLD_MS set the windows stay up that long for a capture.
TEST(HomeWorkspaceDemo, TheWorkspaceShowsACodeWithAFloatingChart) {
  ScopedTempDir dir("workspacedemo");
  RecordingWindow host(0, 0, 1100, 680);
  SetWindowTextA(host.hwnd(), "Quillmarket");
  ChartApliElement apli;
  ASSERT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
  const char* given = getenv("VO_DEMO_KABUKA_DB");
  std::string db = std::string(apli.GetKabukaDbFolder()) + "\\kabuka.db";
  if (given != nullptr) ASSERT_TRUE(CopyFileA(given, db.c_str(), FALSE));
  ASSERT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
  ASSERT_EQ(apli.OpenScaleDb(), SQLITE_OK);
  apli.SetApliHWND(host.hwnd());
  charttest::AddIchimokuLines(apli.GetBunsekiList());
  const char* codes[3][2] = {{"1300", "クイル工業"}, {"1301", "北浜製作所"}, {"1302", "兜町電機"}};
  for (auto& c : codes) {
    for (CodeList* list : {apli.GetCodeList(), apli.GetMasterCodeList()})
      list->CreateElm()->SetTexts(c[0], c[1], "電気機器", "東証プライム", "");
  }
  if (given == nullptr) ASSERT_EQ(charttest::WritePriceHistory(&apli, "1300", 1500, 20241231, 1800, 5), 1500);
  HomePanel* home = new HomePanel(const_cast<char*>(""), 0, 0, 1100, 680, &apli);
  home->Show(host.hwnd(), 1);
  MoveWindow(home->GetHWND(), 0, 0, 1100, 680, TRUE);
  apli.ChangeCode(apli.GetCodeList()->FindCode("1300"));
  home->ReadKeisenData();
  ASSERT_TRUE(PumpUntil([&] { return home->GetChart(0)->GetSettei()->bars->GetFirst() != nullptr; }, 10000));
  SendMessageA(home->GetHWND(), WM_COMMAND, vo_cmd::kTabDragged,
               reinterpret_cast<LPARAM>(home->GetPeriodTab(2)->GetHWND()));
  SetWindowPos(home->GetChartDialog(2)->GetHWND(), HWND_TOP, 560, 330, 700, 450, SWP_SHOWWINDOW);
  EXPECT_EQ(home->GetShownPeriod(), 0);
  EXPECT_EQ(home->IsDocked(2), 0);
  EXPECT_NE(home->GetHomeHeadPanel()->GetHWND(), nullptr);
  EXPECT_NE(home->GetHomeLeftPanel()->GetHWND(), nullptr);
  const char* hold = getenv("VO_DEMO_HOLD_MS");
  if (hold != nullptr) PumpMessages(static_cast<DWORD>(atoi(hold)));
  DestroyWindow(home->GetHWND());
  delete home;
  apli.ChangeCode(nullptr);
}

}  // namespace HomePanelWorkspace_test
