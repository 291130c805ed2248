// The home workspace's tool bar and palette on real windows: where every element sits, what
// each button sends to the parent (unchanged, with the element as lParam), how the buttons are
// coloured, the search field's and drop-downs' set-up, and the nine drawing tools as one radio
// group that sets the chart panels' tool flags and may be all off.
#include "base/VoCompat.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"

#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelSearchEditElement.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "frame/VoComboPopup.h"
#include "graph/GraphPanel.h"
#include "graph/GraphSettei.h"
#include "lists/VoStringList.h"
#include "window/VoPanelControlWrapList.h"
#include "workspace/ChartApliElement.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "workspace/ChartCommands.h"
#include "window/VoCommands.h"

#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

namespace HomeHeadPanel_test {

namespace {

char kNoCaption[] = "";

struct Box {
  int x, y, w, h;
};

Box BoxOf(VoPanelControlElement* e) { return Box{e->GetLeft(), e->GetTop(), e->GetWidth(), e->GetHeight()}; }

void ExpectBox(VoPanelControlElement* e, Box want, const char* what) {
  ASSERT_NE(e, nullptr) << what;
  Box got = BoxOf(e);
  EXPECT_EQ(got.x, want.x) << what;
  EXPECT_EQ(got.y, want.y) << what;
  EXPECT_EQ(got.w, want.w) << what;
  EXPECT_EQ(got.h, want.h) << what;
}

// The tool bar and the palette in a host that records what they send.
class StripRig {
 public:
  StripRig(int width = 1000, int height = 600) : host(10, 10, width, height) {
    apli.GetRecentChartFiles()->CreateStringElm(const_cast<char*>("C:\\old.qmkt"));
    bar = new HomeHeadPanel(kNoCaption, 0, 0, 0, 90, &apli);
    palette = new HomeLeftPanel(kNoCaption, 0, 0, 0, 90, &apli);
    bar->Show(host.hwnd(), 1);
    palette->Show(host.hwnd(), 1);
    MoveWindow(bar->GetHWND(), 0, 0, width, HomeHeadPanel::kHeight, TRUE);
    MoveWindow(palette->GetHWND(), 0, HomeHeadPanel::kHeight, HomeLeftPanel::kWidth, height - HomeHeadPanel::kHeight,
               TRUE);
    PumpMessages(20);
    host.Clear();
  }
  ~StripRig() {
    DestroyWindow(bar->GetHWND());
    DestroyWindow(palette->GetHWND());
    delete bar;
    delete palette;
  }
  HWND BarArea() { return bar->GetCanpusPanelArea()->GetHWND(); }
  HWND PaletteArea() { return palette->GetCanpusPanelArea()->GetHWND(); }

  RecordingWindow host;
  ChartApliElement apli;
  HomeHeadPanel* bar;
  HomeLeftPanel* palette;
};

TEST(HomeHeadPanel, ToolBarLayout) {
  StripRig rig(1000, 600);
  HomeHeadPanel* bar = rig.bar;
  struct Case {
    const char* what;
    VoPanelControlElement* e;
    Box box;
  } cases[] = {
      {"search", bar->GetSearchEdit(), {7, 6, 300, 25}},
      {"最初へ", bar->GetButton(chart_cmd::kFirstCode), {309, 6, 25, 25}},
      {"前へ", bar->GetButton(chart_cmd::kPrevCode), {336, 6, 25, 25}},
      {"次へ", bar->GetButton(chart_cmd::kNextCode), {363, 6, 25, 25}},
      {"最後へ", bar->GetButton(chart_cmd::kLastCode), {390, 6, 25, 25}},
      {"更新", bar->GetButton(chart_cmd::kReloadCode), {419, 6, 25, 25}},
      {"お気に入りリスト", bar->GetFavouriteListButton(), {451, 6, 25, 25}},
      {"お気に入り追加", bar->GetFavouriteAddButton(), {478, 6, 25, 25}},
      // From the right: 1000 - 140.
      {"印刷", bar->GetPrintButton(), {860, 6, 25, 25}},
      {"新規ファイル", bar->GetNewFileButton(), {887, 6, 25, 25}},
      {"ファイルを開く", bar->GetOpenButton(), {914, 6, 25, 25}},
      {"recent", bar->GetFileCombo(), {939, 6, 11, 25}},
      {"保存", bar->GetSaveButton(), {954, 6, 23, 25}},
      {"save menu", bar->GetSaveMenuButton(), {977, 6, 11, 25}},
  };
  for (const Case& c : cases) ExpectBox(c.e, c.box, c.what);
  // The separators: after 更新, after お気に入り追加, along the bottom and the right edge.
  std::vector<Box> lines;
  for (VoListXElement* e = bar->GetPanelElmList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    if (std::string(element->GetMyClassName()) == "VoPanelLineElement") lines.push_back(BoxOf(element));
  }
  ASSERT_EQ(lines.size(), 4u);
  Box want[] = {{446, 6, 1, 25}, {505, 6, 1, 25}, {0, 34, 1000, 1}, {999, 0, 1, 35}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].x, want[i].x) << i;
    EXPECT_EQ(lines[i].y, want[i].y) << i;
    EXPECT_EQ(lines[i].w, want[i].w) << i;
    EXPECT_EQ(lines[i].h, want[i].h) << i;
  }
  // The drop-downs wait at no size until they open.
  VoComboPopup* popups[] = {bar->GetSearchPopup(), bar->GetSaveMenu(), bar->GetRecentPopup()};
  for (VoComboPopup* p : popups) {
    ASSERT_NE(p->GetHWND(), nullptr);
    RECT r;
    GetWindowRect(p->GetHWND(), &r);
    EXPECT_EQ(r.right - r.left, 0);
    EXPECT_EQ(r.bottom - r.top, 0);
    EXPECT_TRUE(GetWindowLongA(p->GetHWND(), GWL_STYLE) & WS_POPUP);
  }
  // The right-hand group follows a narrower bar.
  MoveWindow(bar->GetHWND(), 0, 0, 700, HomeHeadPanel::kHeight, TRUE);
  ExpectBox(bar->GetPrintButton(), {560, 6, 25, 25}, "印刷 at 700");
  ExpectBox(bar->GetSaveMenuButton(), {677, 6, 11, 25}, "save menu at 700");
}

TEST(HomeLeftPanel, PaletteLayout) {
  StripRig rig(1000, 635);  // the palette is 600 high
  HomeLeftPanel* p = rig.palette;
  struct Case {
    const char* what;
    int command;
    Box box;
  } cases[] = {
      {"十字カーソル", chart_cmd::kCrosshair, {4, 10, 25, 25}},
      {"値幅時間", chart_cmd::kPriceTime, {4, 40, 25, 25}},
      {"高安値表示", chart_cmd::kHighLow, {4, 70, 25, 25}},
      {"日数計算", chart_cmd::kDayCount, {4, 100, 25, 25}},
      {"値幅計算", chart_cmd::kPriceRange, {4, 130, 25, 25}},
      {"直線", chart_cmd::kLine, {4, 160, 25, 25}},
      {"文字", chart_cmd::kText, {4, 190, 25, 25}},
      {"メモ", chart_cmd::kMemo, {4, 220, 25, 25}},
      {"選択ツール", chart_cmd::kSelect, {4, 260, 25, 25}},
      {"元に戻す", chart_cmd::kUndo, {4, 300, 25, 25}},
      {"やり直し", chart_cmd::kRedo, {4, 330, 25, 25}},
      {"プロパティ", chart_cmd::kProperty, {4, 365, 25, 25}},
      {"ユーザーグラフデータを開く", chart_cmd::kUserData, {4, 440, 25, 25}},
      {"株価データ", chart_cmd::kKabukaData, {4, 470, 25, 25}},
      {"分析", chart_cmd::kAnalysis, {4, 500, 25, 25}},
      {"色", chart_cmd::kColour, {4, 530, 25, 25}},
      {"リストの表示編集", chart_cmd::kListEdit, {0, 0, 0, 0}},
      {"ユーザーグラフ作成", chart_cmd::kUserGraph, {0, 0, 0, 0}},
      {"当日のデータを開く", chart_cmd::kTodayData, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ExpectBox(p->GetButton(c.command), c.box, c.what);
    if (p->GetButton(c.command) != nullptr) {
      EXPECT_STREQ(p->GetButton(c.command)->GetCaption(), c.what);
    }
  }
}

// Every button: its command reaches the parent unchanged with the element as lParam; a push
// button is up again afterwards, a toggle stays down until pressed again.
// The numbers are written out on purpose: they are the program's API, and this checks that the
// command table keeps them.
TEST(HomeHeadPanel, EveryButtonSendsItsCommandToTheParent) {
  StripRig rig;
  struct Case {
    bool palette;
    const char* caption;
    int command;
    bool toggle;
  } cases[] = {
      {false, "最初へ", 537, false},
      {false, "前へ", 266, false},
      {false, "次へ", 265, false},
      {false, "最後へ", 538, false},
      {false, "更新", 539, false},
      {false, "お気に入りリスト", 546, true},
      {false, "お気に入り追加", 544, true},
      {false, "保存", 271, false},
      {false, "ファイルを開く", 528, false},
      {false, "新規ファイル", 549, false},
      {false, "印刷", 375, false},
      {true, "十字カーソル", 110, true},
      {true, "値幅時間", 144, true},
      {true, "高安値表示", 111, true},
      {true, "日数計算", 112, true},
      {true, "値幅計算", 114, true},
      {true, "直線", 115, true},
      {true, "文字", 535, true},
      {true, "選択ツール", 146, true},
      {true, "メモ", 551, true},
      {true, "プロパティ", 323, false},
      {true, "色", 373, false},
      {true, "元に戻す", 446, false},
      {true, "やり直し", 448, false},
      {true, "リストの表示編集", 543, false},
      {true, "ユーザーグラフ作成", 540, false},
      {true, "株価データ", 379, false},
      {true, "分析", 127, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    VoPanelIconButtonElement* b = c.palette ? rig.palette->GetButton(c.command) : rig.bar->GetButton(c.command);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->GetCaption(), c.caption);
    HWND area = c.palette ? rig.PaletteArea() : rig.BarArea();
    rig.host.Clear();
    b->OnLButtonDown(area, 0, 0);
    b->OnLButtonUp(area, 0, 0);
    const RecordedMessage* m = rig.host.FindCommand(c.command);
    ASSERT_NE(m, nullptr) << rig.host.Dump();
    EXPECT_EQ(m->wParam, (WPARAM)c.command);
    EXPECT_EQ(m->lParam, (LPARAM)b);
    EXPECT_EQ(b->isSelect(), c.toggle ? 1 : 0);
    b->OnLButtonDown(area, 0, 0);
    b->OnLButtonUp(area, 0, 0);
    EXPECT_EQ(b->isSelect(), 0);
    EXPECT_EQ(rig.host.CountCommands(c.command), 2);
  }
}

TEST(HomeHeadPanel, DisabledButtonsSendNothing) {
  StripRig rig;
  // Disabled from the start: the user data and today's data buttons, and the recent button
  // while the recent list is empty.
  VoPanelIconButtonElement* userData = rig.palette->GetButton(chart_cmd::kUserData);
  VoPanelIconButtonElement* today = rig.palette->GetButton(chart_cmd::kTodayData);
  EXPECT_EQ(userData->isEnable(), 0);
  EXPECT_EQ(today->isEnable(), 0);
  EXPECT_EQ(rig.bar->GetFileCombo()->isEnable(), 0);
  userData->OnLButtonDown(rig.PaletteArea(), 0, 0);
  today->OnLButtonDown(rig.PaletteArea(), 0, 0);
  // A button the workspace disabled (no code loaded) is as silent.
  VoPanelIconButtonElement* line = rig.palette->GetButton(chart_cmd::kLine);
  line->isEnable(0);
  line->OnLButtonDown(rig.PaletteArea(), 0, 0);
  EXPECT_EQ(line->isSelect(), 0);
  EXPECT_EQ(rig.bar->GetFileCombo()->OnLButtonDown(rig.BarArea(), 0, 0), 0);
  PumpMessages(10);
  EXPECT_EQ(rig.host.Count(WM_COMMAND), 0) << rig.host.Dump();
}

// Commands the strips receive from elsewhere (a select button's pop-up closing, the shared
// edit's text change) go on unchanged too.
TEST(HomeHeadPanel, OtherCommandsArePassedOnUnchanged) {
  StripRig rig;
  const WPARAM commands[] = {MAKEWPARAM(vo_cmd::kValueChanged, 399),
                             vo_cmd::kValueChanged,
                             vo_cmd::kEditTextChanged,
                             vo_cmd::kEditNavigation,
                             371,
                             532};
  for (WPARAM w : commands) {
    rig.host.Clear();
    EXPECT_EQ(SendMessageA(rig.bar->GetHWND(), WM_COMMAND, w, (LPARAM)rig.bar->GetSaveMenuButton()), 1);
    const RecordedMessage* m = rig.host.FindCommand(LOWORD(w));
    ASSERT_NE(m, nullptr) << w;
    EXPECT_EQ(m->wParam, w);
    EXPECT_EQ(m->lParam, (LPARAM)rig.bar->GetSaveMenuButton());
  }
  rig.host.Clear();
  EXPECT_EQ(SendMessageA(rig.palette->GetHWND(), WM_COMMAND, chart_cmd::kObjectRelocated, 77), 1);
  ASSERT_NE(rig.host.FindCommand(chart_cmd::kObjectRelocated), nullptr);
  EXPECT_EQ(rig.host.FindCommand(chart_cmd::kObjectRelocated)->lParam, 77);
}

TEST(HomeHeadPanel, ButtonColoursByState) {
  StripRig rig;
  COLORREF back = rig.apli.GetMenuCr();
  // Drawn alone at 25 by 25 on a DIB: the corner pixel is the border, (2, 2) the fill, clear
  // of the centred icon.
  auto Corner = [&](VoPanelIconButtonElement* b, int over, int selected) {
    int oldOver = b->isMouseOver(), oldSelect = b->isSelect();
    b->VoPanelControlElement::isMouseOver(over);
    b->isSelect(selected);
    DibDC dib(25, 25, RGB(1, 2, 3));
    int left = b->GetLeft(), top = b->GetTop();
    b->Move(0, 0, 25, 25, 0);
    b->Draw(dib.dc());
    b->Move(left, top, 25, 25, 0);
    b->VoPanelControlElement::isMouseOver(oldOver);
    b->isSelect(oldSelect);
    PixelImage image = dib.Image();
    return std::make_pair(image.At(0, 0), image.At(2, 2));
  };
  struct Case {
    const char* what;
    VoPanelIconButtonElement* b;
    int over, selected;
    COLORREF want;
  } cases[] = {
      {"normal", rig.palette->GetButton(chart_cmd::kLine), 0, 0, back},
      {"hover", rig.palette->GetButton(chart_cmd::kLine), 1, 0, RGB(238, 238, 238)},
      {"selected", rig.palette->GetButton(chart_cmd::kLine), 0, 1, RGB(211, 211, 211)},
      {"selected push", rig.bar->GetButton(chart_cmd::kNextCode), 0, 1, RGB(211, 211, 211)},
      {"flat selected keeps the background", rig.bar->GetFavouriteAddButton(), 0, 1, back},
      {"flat hover", rig.bar->GetPrintButton(), 1, 0, RGB(238, 238, 238)},
      {"flat selected", rig.bar->GetOpenButton(), 0, 1, back},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto px = Corner(c.b, c.over, c.selected);
    EXPECT_TRUE(SameColour(px.first, c.want)) << std::hex << px.first;
    EXPECT_TRUE(SameColour(px.second, c.want)) << std::hex << px.second;
  }
  // The area itself and the separators.
  EXPECT_EQ(rig.bar->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr(), back);
  EXPECT_EQ(rig.palette->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr(), back);
}

TEST(HomeHeadPanel, ToolsShowTheirIconsCentred) {
  StripRig rig;
  // The program's own icons come from the running program's resources; the shared ones from
  // the library. Either way the middle of the button is no longer the plain background.
  for (int i = 0; i < HomeLeftPanel::kToolCount; ++i) {
    VoPanelIconButtonElement* b = rig.palette->GetToolButton(i);
    SCOPED_TRACE(b->GetCaption());
    ASSERT_NE(b->GetDefIcon(), nullptr);
    DibDC dib(25, 25, RGB(1, 2, 3));
    int left = b->GetLeft(), top = b->GetTop();
    b->Move(0, 0, 25, 25, 0);
    b->Draw(dib.dc());
    b->Move(left, top, 25, 25, 0);
    PixelImage image = dib.Image();
    int plain = image.Count(rig.apli.GetMenuCr(), RECT{4, 4, 21, 21});
    EXPECT_LT(plain, 17 * 17 - 10);
    // Nothing of the icon outside its centred 16 by 16 square.
    EXPECT_EQ(image.Count(rig.apli.GetMenuCr(), RECT{1, 1, 3, 24}), 2 * 23);
    EXPECT_EQ(image.Count(rig.apli.GetMenuCr(), RECT{21, 1, 24, 24}), 3 * 23);
  }
}

TEST(HomeHeadPanel, SearchFieldAndDropDowns) {
  StripRig rig;
  VoPanelSearchEditElement* search = rig.bar->GetSearchEdit();
  // The suggestions start empty: placeholder rows would search for nothing.
  EXPECT_EQ(search->GetStringList()->GetElmCount(), 0);
  EXPECT_EQ(search->GetPopUp(), rig.bar->GetSearchPopup());
  EXPECT_NE(search->GetPopUp(), rig.bar->GetCanpusPanelArea()->GetComboPop()) << "its own drop-down";
  EXPECT_EQ(search->GetComboPopHeight(), 360);
  EXPECT_EQ(search->GetFontable()->GetFontSize(), 10);
  EXPECT_EQ(search->GetFontable()->GetLeftIndent(), 5);
  EXPECT_EQ(search->GetFontable()->GetFormat() & (DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS),
            (UINT)(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS));
  EXPECT_EQ(search->GetBackGroundC()->GetDefCr(), RGB(238, 238, 238));
  EXPECT_EQ(search->GetBackGroundC()->GetFocusCr(), rig.apli.GetWhiteCr());
  EXPECT_EQ(search->GetPenC()->GetFocusCr(), RGB(211, 211, 211));
  EXPECT_EQ(search->GetPolbuckC()->GetOverCr(), rig.apli.GetApliThema1Cr());

  // The save menu: its own two rows, 110 by 41, reporting to the tool bar.
  VoPanelSelectButtonElement* save = rig.bar->GetSaveMenuButton();
  EXPECT_EQ(save->GetPopUp(), rig.bar->GetSaveMenu());
  VoStringList* rows = rig.bar->GetSaveMenu()->GetStringList();
  ASSERT_EQ(rows->GetElmCount(), 2);
  EXPECT_STREQ(rows->GetIndexStringElm(1)->GetStr(), "上書き保存");
  EXPECT_STREQ(rows->GetIndexStringElm(2)->GetStr(), "名前を付けて保存");
  EXPECT_EQ(save->GetComboPopWidth(), 110);
  EXPECT_EQ(save->GetComboPopHeight(), 41);
  EXPECT_EQ(save->GetListener(), rig.bar);

  // The recent drop-down shows the application's list, emptied when the bar was made.
  VoPanelSelectButtonElement* recent = rig.bar->GetFileCombo();
  EXPECT_EQ(recent->GetPopUp(), rig.bar->GetRecentPopup());
  EXPECT_EQ(rig.bar->GetRecentPopup()->GetStringList(), rig.apli.GetRecentChartFiles());
  EXPECT_EQ(rig.apli.GetRecentChartFiles()->GetElmCount(), 0);
  EXPECT_EQ(recent->GetComboPopWidth(), 300);
  EXPECT_EQ(recent->GetListener(), rig.bar);
}

TEST(HomeHeadPanel, DestroyingTheBarDestroysItsDropDowns) {
  ChartApliElement apli;
  RecordingWindow host(10, 10, 800, 100);
  HomeHeadPanel* bar = new HomeHeadPanel(kNoCaption, 0, 0, 0, 90, &apli);
  bar->Show(host.hwnd(), 1);
  HWND popups[] = {bar->GetSearchPopup()->GetHWND(), bar->GetSaveMenu()->GetHWND(), bar->GetRecentPopup()->GetHWND()};
  for (HWND h : popups) EXPECT_TRUE(IsWindow(h));
  DestroyWindow(bar->GetHWND());
  delete bar;
  for (HWND h : popups) EXPECT_FALSE(IsWindow(h));
  // The application's list outlives the drop-down that showed it.
  apli.GetRecentChartFiles()->CreateStringElm(const_cast<char*>("C:\\a.qmkt"));
  EXPECT_EQ(apli.GetRecentChartFiles()->GetElmCount(), 1);
}

// ---- the drawing tools ----

// Four chart panels (no windows needed for their settings) and the palette.
class ToolRig : public StripRig {
 public:
  ToolRig() {
    const char* periods[] = {"d", "w", "m", "y"};
    for (int i = 0; i < 4; ++i) {
      charts[i] = new GraphPanel(kNoCaption, 0, 0, 0, 0, &apli);
      strcpy(charts[i]->GetSettei()->periodCode, periods[i]);
    }
  }
  ~ToolRig() {
    for (GraphPanel* c : charts) delete c;
  }
  // The user's press on a tool, then the workspace's tool selection.
  int Press(int command) {
    VoPanelIconButtonElement* b = palette->GetButton(command);
    b->OnLButtonDown(PaletteArea(), 0, 0);
    b->OnLButtonUp(PaletteArea(), 0, 0);
    return palette->ChooseTool(command, charts, 4);
  }
  // The commands of the buttons that are down, and of the flags set on chart i.
  std::vector<int> Down() {
    std::vector<int> down;
    for (int i = 0; i < HomeLeftPanel::kToolCount; ++i) {
      VoPanelIconButtonElement* b = palette->GetToolButton(i);
      if (b->isSelect()) down.push_back(LOWORD((UINT_PTR)b->GetHMenu()));
    }
    return down;
  }
  std::vector<int> Flags(int chart) {
    std::vector<int> set;
    const int all[] = {110, 144, 111, 112, 114, 115, 535, 146, 551};
    for (int c : all) {
      if (*HomeToolFlag(charts[chart]->GetSettei(), c)) set.push_back(c);
    }
    return set;
  }

  GraphPanel* charts[4];
};

TEST(HomeLeftPanel, EachToolSetsItsOwnFlag) {
  // Guards the mapping: each command's flag is a different field of the record.
  GraphSettei s = {};
  const int all[] = {110, 144, 111, 112, 114, 115, 535, 146, 551};
  std::vector<int*> seen;
  for (int c : all) {
    int* flag = HomeToolFlag(&s, c);
    ASSERT_NE(flag, nullptr) << c;
    for (int* other : seen) EXPECT_NE(flag, other) << c;
    seen.push_back(flag);
  }
  EXPECT_EQ(HomeToolFlag(&s, 110), &s.crosshairTool);
  EXPECT_EQ(HomeToolFlag(&s, 144), &s.priceTimeTool);
  EXPECT_EQ(HomeToolFlag(&s, 111), &s.highLowTool);
  EXPECT_EQ(HomeToolFlag(&s, 112), &s.dayCountTool);
  EXPECT_EQ(HomeToolFlag(&s, 114), &s.priceRangeTool);
  EXPECT_EQ(HomeToolFlag(&s, 115), &s.lineTool);
  EXPECT_EQ(HomeToolFlag(&s, 535), &s.textTool);
  EXPECT_EQ(HomeToolFlag(&s, 146), &s.selectTool);
  EXPECT_EQ(HomeToolFlag(&s, 551), &s.memoTool);
  for (int c : {323, 446, 0, 116, 552}) EXPECT_EQ(HomeToolFlag(&s, c), nullptr) << c;
}

// Sequences of presses and the tool that is active after them: one at most, on all four
// charts alike, and its button the only one down.
TEST(HomeLeftPanel, TheToolsAreOneRadioGroupThatCanBeAllOff) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    std::vector<int> active;  // empty: no tool
  } cases[] = {
      {"直線 alone", {115}, {115}},
      {"直線 twice leaves none", {115, 115}, {}},
      {"直線 lifts the other eight", {110, 144, 111, 112, 114, 535, 146, 551, 115}, {115}},
      {"another tool replaces 直線", {115, 551}, {551}},
      {"off, then another", {115, 115, 146}, {146}},
      {"the last of a run", {110, 144, 111, 112, 114}, {114}},
      {"text off after line", {115, 535, 535}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolRig rig;
    for (int p : c.presses) EXPECT_EQ(rig.Press(p), 1);
    EXPECT_EQ(rig.Down(), c.active);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.Flags(i), c.active) << "chart " << i;
    if (c.active.empty()) {
      EXPECT_EQ(rig.palette->GetSelectedTool(), nullptr);
    } else {
      EXPECT_EQ(rig.palette->GetSelectedTool(), rig.palette->GetButton(c.active[0]));
    }
  }
}

// The canvas reports a moved object with 551, the memo button's command, but nobody pressed
// the memo button: the tool whose button is down stays active on every chart.
TEST(HomeLeftPanel, TheNoticeOfAMovedObjectKeepsTheToolThatIsDown) {
  struct Case {
    const char* what;
    int pressed;  // 0: no tool chosen
    std::vector<int> active;
  } cases[] = {
      {"the selection tool that moved it", 146, {146}},
      {"the memo tool", 551, {551}},
      {"the line tool", 115, {115}},
      {"no tool", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolRig rig;
    if (c.pressed != 0) rig.Press(c.pressed);
    EXPECT_EQ(rig.palette->ChooseTool(chart_cmd::kMemo, rig.charts, 4), 1);
    EXPECT_EQ(rig.Down(), c.active);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.Flags(i), c.active) << "chart " << i;
  }
}

TEST(HomeLeftPanel, OtherCommandsChooseNoTool) {
  ToolRig rig;
  rig.Press(115);
  for (int c : {323, 373, 446, 448, 127, 528, 0}) EXPECT_EQ(rig.palette->ChooseTool(c, rig.charts, 4), 0) << c;
  EXPECT_EQ(rig.Flags(0), std::vector<int>{115});
  EXPECT_EQ(rig.Down(), std::vector<int>{115});
  // A panel missing from the list is skipped, not dereferenced.
  GraphPanel* some[4] = {rig.charts[0], nullptr, rig.charts[2], nullptr};
  rig.palette->GetButton(146)->OnLButtonDown(rig.PaletteArea(), 0, 0);
  EXPECT_EQ(rig.palette->ChooseTool(146, some, 4), 1);
  EXPECT_EQ(rig.Flags(0), std::vector<int>{146});
  EXPECT_EQ(rig.Flags(2), std::vector<int>{146});
}

TEST(HomeLeftPanel, ToolGroupAndSelectedToolOrder) {
  ToolRig rig;
  VoPanelControlWrapList group;
  rig.palette->FillToolGroup(&group);
  ASSERT_EQ(group.GetCount(), 9);
  const int order[] = {110, 144, 111, 112, 114, 115, 535, 146, 551};
  for (int i = 0; i < 9; ++i) {
    VoPanelControlElement* e = group.GetIndexElement(i + 1)->GetVoPanelControlElement();
    EXPECT_EQ(LOWORD((UINT_PTR)e->GetHMenu()), order[i]) << i;
  }
  // The property page is told the first button down in palette order: 選択ツール before メモ.
  rig.palette->GetButton(551)->isSelect(1);
  rig.palette->GetButton(146)->isSelect(1);
  EXPECT_EQ(rig.palette->GetSelectedTool(), rig.palette->GetButton(146));
}

}  // namespace

// The save menu and the recent drop-down keep the chosen row after the select button folds
// them (folding draws the rows again with none under the pointer).
TEST(HomeHeadPanel, AChoiceOutlivesTheFoldingOfItsDropDown) {
  StripRig rig;
  HomeMenuPopup* menus[] = {rig.bar->GetSaveMenu(), rig.bar->GetRecentPopup()};
  for (HomeMenuPopup* menu : menus) {
    for (bool byKey : {false, true}) {
      SCOPED_TRACE(byKey ? "Enter" : "click");
      strcpy(menu->GetSelStr(), "名前を付けて保存");
      if (byKey) {
        menu->OnKeyDown(menu->GetHWND(), VK_RETURN, 0);
      } else {
        menu->OnLButtonUp(menu->GetHWND(), 0, 0);
      }
      menu->Move(0, 0, 110, 41, 1);
      menu->Move(0, 0, 110, 0, 1);
      EXPECT_STREQ(menu->GetSelStr(), "") << "the drop-down's own text is gone";
      EXPECT_STREQ(menu->GetSelectStr(), "名前を付けて保存");
    }
  }
}

}  // namespace HomeHeadPanel_test
