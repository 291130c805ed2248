// The tool bar and palette with the real mouse, beside the home workspace's charts of a
// generated code: the palette's tools clicked in turn leave one tool or none active on all four
// charts; the line tool chosen on the palette draws a line on the chart, and once pressed off
// draws nothing; the tool bar's buttons and its save menu report to the workspace. With
// VO_DEMO_HOLD_MS set the window stays on screen that long.
#include "base/VoCompat.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"

#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "frame/VoComboPopup.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphSettei.h"
#include "graph/HomePanel.h"
#include "window/VoControl.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "ChartTestData.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "workspace/ChartCommands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace HomeHeadPanelInput_test {

namespace {

char kNoCaption[] = "";
const int kWidth = 1000;
const int kHeight = 640;

// The workspace's frame as the user sees it: the tool bar along the top, the palette down the
// left, the charts in the rest. The host stands in for the workspace: it runs the tool
// selection for the palette's commands, as the workspace does, and records every command.
class Workspace {
 public:
  Workspace() : dir("hometoolbar"), host(10, 10, kWidth, kHeight) {
    GetCursorPos(&savedCursor);
    EXPECT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
    EXPECT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    EXPECT_EQ(apli.OpenScaleDb(), SQLITE_OK);
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証プライム", "7203.T");
    EXPECT_EQ(charttest::WritePriceHistory(&apli, "7203", 400, charttest::LatestWeekday(), 2500, 7), 400);
    home = new HomePanel(kNoCaption, 0, 0, 0, 0, &apli);
    home->Show(host.hwnd(), 1);
    MoveWindow(home->GetHWND(), HomeLeftPanel::kWidth, HomeHeadPanel::kHeight, kWidth - HomeLeftPanel::kWidth,
               kHeight - HomeHeadPanel::kHeight, TRUE);
    apli.ChangeCode(code);
    home->ReadKeisenData();
    EXPECT_TRUE(PumpUntil([&] { return settei(0)->bars != nullptr && settei(0)->bars->GetFirst() != nullptr; }, 5000));
    for (int i = 0; i < 4; ++i) charts[i] = home->GetChart(i);

    bar = new HomeHeadPanel(kNoCaption, 0, 0, 0, 90, &apli);
    palette = new HomeLeftPanel(kNoCaption, 0, 0, 0, 90, &apli);
    bar->Show(host.hwnd(), 1);
    palette->Show(host.hwnd(), 1);
    MoveWindow(bar->GetHWND(), 0, 0, kWidth, HomeHeadPanel::kHeight, TRUE);
    MoveWindow(palette->GetHWND(), 0, HomeHeadPanel::kHeight, HomeLeftPanel::kWidth, kHeight - HomeHeadPanel::kHeight,
               TRUE);
    host.SetHandler([this](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
      if (msg != WM_COMMAND) return false;
      palette->ChooseTool(LOWORD(wParam), charts, 4);
      // What the workspace reads when a drop-down of the bar reports its choice.
      if (LOWORD(wParam) == vo_cmd::kValueChanged) chosenText = bar->GetSaveMenu()->GetSelectStr();
      *result = 1;
      return false;
    });
    canvas()->Draw();
    PumpMessages(50);
    host.Clear();
  }
  ~Workspace() {
    host.SetHandler(nullptr);
    DestroyWindow(bar->GetHWND());
    DestroyWindow(palette->GetHWND());
    DestroyWindow(home->GetHWND());
    delete bar;
    delete palette;
    delete home;
    SetCursorPos(savedCursor.x, savedCursor.y);
  }
  GraphSettei* settei(int i) { return home->GetChart(i)->GetSettei(); }
  GraphPlotAreaPanel* canvas() { return home->GetChart(0)->GetCanvas(); }
  HWND PaletteArea() { return palette->GetCanpusPanelArea()->GetHWND(); }
  HWND BarArea() { return bar->GetCanpusPanelArea()->GetHWND(); }
  POINT Centre(VoPanelControlElement* e) {
    return POINT{e->GetLeft() + e->GetWidth() / 2, e->GetTop() + e->GetHeight() / 2};
  }
  // Real clicks on the palette's buttons of the commands, one after another.
  bool ClickTools(const std::vector<int>& commands, std::string* error) {
    InputDriver input(PaletteArea());
    // A press soon after one on the same place would be a double click, which the buttons
    // leave alone.
    input.Pause(GetDoubleClickTime() + 50);
    for (int c : commands) {
      POINT p = Centre(palette->GetButton(c));
      input.MoveTo(p.x, p.y).LeftDown().LeftUp();
    }
    bool ok = input.Run();
    *error = input.error();
    return ok;
  }
  // The tools active on chart i, as the commands that set them.
  std::vector<int> Active(int i) {
    std::vector<int> on;
    for (int c : {110, 144, 111, 112, 114, 115, 535, 146, 551}) {
      if (*HomeToolFlag(settei(i), c)) on.push_back(c);
    }
    return on;
  }
  std::vector<int> Down() {
    std::vector<int> down;
    for (int i = 0; i < HomeLeftPanel::kToolCount; ++i) {
      if (palette->GetToolButton(i)->isSelect())
        down.push_back(LOWORD((UINT_PTR)palette->GetToolButton(i)->GetHMenu()));
    }
    return down;
  }
  void Hold() {
    const char* hold = getenv("VO_DEMO_HOLD_MS");
    if (hold != nullptr) PumpMessages(static_cast<DWORD>(atoi(hold)));
  }

  POINT savedCursor;
  ScopedTempDir dir;
  RecordingWindow host;
  ChartApliElement apli;
  HomePanel* home;
  GraphPanel* charts[4];
  HomeHeadPanel* bar;
  HomeLeftPanel* palette;
  std::string chosenText;
};

TEST(HomeLeftPanelInput, PaletteClicksLeaveOneToolOrNone) {
  Workspace w;
  std::string error;
  // Every tool in turn, then 直線: only 直線 is active, on all four charts.
  ASSERT_TRUE(w.ClickTools({110, 144, 111, 112, 114, 535, 146, 551, 115}, &error)) << error;
  EXPECT_EQ(w.Down(), std::vector<int>{115});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Active(i), std::vector<int>{115}) << "chart " << i;
  // Each press reached the workspace once, with its button.
  const RecordedMessage* line = w.host.FindCommand(chart_cmd::kLine);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->lParam, (LPARAM)w.palette->GetButton(115));
  EXPECT_EQ(w.host.CountCommands(chart_cmd::kCrosshair), 1);
  // 直線 again: no tool at all.
  ASSERT_TRUE(w.ClickTools({115}, &error)) << error;
  EXPECT_TRUE(w.Down().empty());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.Active(i).empty()) << "chart " << i;
  EXPECT_EQ(w.host.CountCommands(chart_cmd::kLine), 2);
}

// Two quick presses on 直線 (the second arrives as a double click) choose it and lift it again,
// as two slower presses do.
TEST(HomeLeftPanelInput, TwoQuickPressesOnALineToolChooseAndLiftIt) {
  Workspace w;
  InputDriver input(w.PaletteArea());
  input.Pause(GetDoubleClickTime() + 50);
  POINT p = w.Centre(w.palette->GetButton(115));
  input.MoveTo(p.x, p.y).LeftDown().LeftUp().LeftDown().LeftUp();
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  EXPECT_EQ(w.host.CountCommands(chart_cmd::kLine), 2);
  EXPECT_TRUE(w.Down().empty());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.Active(i).empty()) << "chart " << i;
}

TEST(HomeLeftPanelInput, TheLineChosenOnThePaletteDrawsOnTheChart) {
  Workspace w;
  std::string error;
  ASSERT_TRUE(w.ClickTools({115}, &error)) << error;
  RECT r;
  GetClientRect(w.canvas()->GetHWND(), &r);
  const int xa = r.right / 4, ya = r.bottom / 2, xb = r.right / 2, yb = r.bottom / 3;
  GraphDrawList* list = w.canvas()->GetGraphDrawList();
  {
    InputDriver input(w.canvas()->GetHWND());
    input.MoveTo(xa, ya).LeftDown().MoveTo(xa + 20, ya - 10).MoveTo(xb, yb).LeftUp();
    ASSERT_TRUE(input.Run()) << input.error();
  }
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_NE(dynamic_cast<LineElm*>(list->First()), nullptr);
  w.Hold();
  // Pressed off, the same gesture makes nothing.
  ASSERT_TRUE(w.ClickTools({115}, &error)) << error;
  {
    InputDriver input(w.canvas()->GetHWND());
    input.MoveTo(xa, yb).LeftDown().MoveTo(xb, ya).LeftUp();
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_EQ(list->GetCount(), 1);
}

class ListenerStandIn : public VoControl {
 public:
  explicit ListenerStandIn(HWND hwnd) : VoControl(kNoCaption, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

// A two-click tool pressed once, then another tool chosen on the palette: the half-done
// gesture is dropped on the chart, and the new tool's press starts its own work rather than
// ending the old one (or being refused because a tool is under way).
TEST(HomeLeftPanelInput, ChoosingAnotherToolDropsAHalfDoneOne) {
  struct Case {
    const char* what;
    int first, second;
    bool secondStillUnderWay;  // the new tool's first press leaves it under way
    int reported;              // objects reported created (138) after both presses
  } cases[] = {
      {"line, then memo", 115, 551, false, 1},
      {"line, then day count", 115, 112, true, 0},
      {"day count, then line", 112, 115, true, 0},
      {"text, then line", 535, 115, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Workspace w;
    ListenerStandIn listener(w.host.hwnd());
    w.canvas()->SetListener(&listener);
    GraphSettei* s = w.settei(0);
    GraphDrawList* list = w.canvas()->GetGraphDrawList();
    RECT r;
    GetClientRect(w.canvas()->GetHWND(), &r);
    std::string error;
    ASSERT_TRUE(w.ClickTools({c.first}, &error)) << error;
    {
      InputDriver input(w.canvas()->GetHWND());
      input.LeftClick(r.right / 4, r.bottom / 2);
      ASSERT_TRUE(input.Run()) << input.error();
    }
    ASSERT_EQ(s->toolInProgress, 1);
    GraphDrawElement* half = w.canvas()->GetNewObject();
    ASSERT_TRUE(w.ClickTools({c.second}, &error)) << error;
    EXPECT_EQ(s->toolInProgress, 0);
    EXPECT_EQ(w.canvas()->GetNewObject(), nullptr);
    EXPECT_EQ(w.canvas()->GetEditor()->IsOpen(), 0);
    if (half != nullptr) {
      EXPECT_EQ(half->visible, 0) << "the half-made object is not left on the chart";
    }
    {
      InputDriver input(w.canvas()->GetHWND());
      input.LeftClick(r.right / 2, r.bottom / 3);
      ASSERT_TRUE(input.Run()) << input.error();
    }
    EXPECT_EQ(s->toolInProgress, c.secondStillUnderWay ? 1 : 0);
    EXPECT_EQ(w.host.CountCommands(chart_cmd::kObjectCreated), c.reported);
    if (c.second == 551) {
      ASSERT_NE(list->First(), nullptr);
      bool memo = false;
      for (GraphDrawElement* e = list->First(); e != nullptr; e = GraphDrawList::Next(e)) {
        memo = memo || (dynamic_cast<MemoElm*>(e) != nullptr && e->visible);
      }
      EXPECT_TRUE(memo);
    } else {
      EXPECT_NE(w.canvas()->GetNewObject(), half);
    }
    w.canvas()->SetListener(nullptr);
  }
}

TEST(HomeHeadPanelInput, ToolBarButtonsAndTheSaveMenuReportToTheWorkspace) {
  Workspace w;
  {
    InputDriver input(w.BarArea());
    POINT next = w.Centre(w.bar->GetButton(chart_cmd::kNextCode));
    POINT heart = w.Centre(w.bar->GetFavouriteAddButton());
    input.MoveTo(next.x, next.y).LeftDown().LeftUp().MoveTo(heart.x, heart.y).LeftDown().LeftUp();
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_EQ(w.host.CountCommands(chart_cmd::kNextCode), 1);
  EXPECT_EQ(w.bar->GetButton(chart_cmd::kNextCode)->isSelect(), 0) << "a push button is up again";
  EXPECT_EQ(w.host.CountCommands(chart_cmd::kFavouriteAdd), 1);
  EXPECT_EQ(w.bar->GetFavouriteAddButton()->isSelect(), 1) << "a toggle stays down";

  // The save menu opens under its button and its second row is chosen.
  VoPanelSelectButtonElement* save = w.bar->GetSaveMenuButton();
  HWND menu = w.bar->GetSaveMenu()->GetHWND();
  w.host.Clear();
  {
    InputDriver input(w.BarArea());
    POINT p = w.Centre(save);
    input.MoveTo(p.x, p.y).LeftDown().LeftUp().WaitUntil([menu] {
      RECT m;
      GetWindowRect(menu, &m);
      return IsWindowVisible(menu) && m.bottom - m.top >= 41;
    });
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_NE(w.host.FindCommand(vo_cmd::kSelectOpening), nullptr);
  RECT m;
  GetWindowRect(menu, &m);
  EXPECT_EQ(m.right - m.left, 110);
  {
    InputDriver input(menu);
    // Rows of 20 pixels: the second row's middle.
    input.MoveTo(30, 10).MoveTo(30, 26).MoveTo(30, 30).Pause(50).LeftDown().LeftUp();
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(50);
  const RecordedMessage* chosen = w.host.FindCommand(vo_cmd::kValueChanged);
  ASSERT_NE(chosen, nullptr) << w.host.Dump();
  EXPECT_NE(HIWORD(chosen->wParam), 399);
  EXPECT_EQ(chosen->lParam, (LPARAM)save);
  EXPECT_EQ(w.chosenText, "名前を付けて保存");
  ShowWindow(menu, SW_HIDE);
  w.Hold();
}

}  // namespace

}  // namespace HomeHeadPanelInput_test
