// The side pages under the real pointer: a colour row's palette opened and a swatch clicked on
// the colour page, a row of the analysis table double-clicked into the editor and its 表示
// cell clicked, and a memo placed on a chart with the memo tool and clicked again, which opens
// the memo page with its text.
#include "base/VoCompat.h"
#include "shell/pages/BunsekiP2.h"
#include "shell/pages/ColorP.h"
#include "shell/pages/MemoProp.h"
#include "../MainPanelRig.h"
#include "shell/PropertyDialog.h"
#include "InputDriver.h"
#include "base/VoSjis.h"
#include "XStacking.h"
#include "canvas/VoPanelElementHit.h"
#include "graph/ChartDocument.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/HomeLeftPanel.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"
#include "canvas/VoPanelIconElements.h"
#include "../../graph/ChartTestData.h"

namespace PropertyPagesInput_test {

using namespace mainpanel_rig;

namespace {

struct InputRig : PanelRig {
  InputRig() : PanelRig(1000, 700) {
    GetCursorPos(&savedCursor);
    dialog = static_cast<PropertyDialog*>(panel->GetPropertyDialog());
  }
  ~InputRig() { SetCursorPos(savedCursor.x, savedCursor.y); }
  bool Open(int command, VoPanelX* page) {
    SendMessageA(panel->GetHWND(), WM_COMMAND, command, 0);
    return PumpUntil(
        [&] {
          return dialog->GetPropertyPanel() == page && dialog->GetWidth() == dialog->GetAccordWidth() &&
                 IsWindowVisible(page->GetHWND());
        },
        3000);
  }
  // The middle of an element on its drawing area.
  static POINT Middle(VoPanelControlElement* e) {
    RECT r = VoElementDrawnRect(e);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  PropertyDialog* dialog;
  POINT savedCursor;
};

TEST(PropertyPagesInput, APaletteSwatchClickedColoursItsRow) {
  InputRig rig;
  ColorP* page = rig.dialog->GetColourPage();
  ASSERT_TRUE(rig.Open(chart_cmd::kColour, page));
  const COLORREF before = page->GetColourElement(0)->GetMyCR();
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  POINT button = InputRig::Middle(page->GetColourButton(0));
  HWND palette = page->GetPalette()->GetHWND();
  {
    InputDriver input(area);
    input.StepGap(40);
    input.MoveTo(button.x, button.y).LeftClick(button.x, button.y);
    input.WaitUntil([&] { return IsWindowVisible(palette) != FALSE; }, 3000);
    input.Pause(300);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_EQ(page->GetCurrentElement(), page->GetColourElement(0));
  // The swatch of row 6, column 4: RGB(146, 208, 80), 15 pixels square at (69, 101) of the
  // palette's drawing.
  HWND swatches = page->GetPalette()->GetColorPanel()->GetArea()->GetHWND();
  {
    InputDriver input(swatches);
    input.StepGap(40);
    input.MoveTo(70, 100).MoveTo(75, 107).Pause(100).LeftClick(75, 107).Pause(100).MoveTo(400, 300);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(100);
  EXPECT_NE(before, RGB(146, 208, 80));
  EXPECT_EQ(page->GetColourElement(0)->GetMyCR(), RGB(146, 208, 80));
  EXPECT_EQ(page->GetColourElement(1)->GetMyCR(), rig.panel->GetHomePanel()->GetChart(0)->GetSettei()->dateLineCr);
  EXPECT_FALSE(IsWindowVisible(palette));
  EXPECT_EQ(page->IsUpdate(), 1);
}

// The side dialog is owned by the main window, not by the panel inside it: a child window
// cannot own a pop-up, and the page is to stack with the window a person brings forward. A page
// that opens shows above the main window on a display without a window manager too, where X
// stacks the main window, shown after its panels made their windows, above the waiting dialog.
TEST(PropertyPagesInput, TheSideDialogBelongsToTheMainWindowAndOpensAboveIt) {
  InputRig rig;
  HWND main = GetAncestor(rig.panel->GetHWND(), GA_ROOT);
  HWND side = rig.dialog->GetHWND();
  ShowWindow(main, SW_HIDE);
  ShowWindow(main, SW_SHOW);
  ASSERT_TRUE(PumpUntil([&] { return VoXStackIndex(main) > VoXStackIndex(side); }, 3000))
      << "main " << VoXStackIndex(main) << ", side " << VoXStackIndex(side);
  // Between pages it waits hidden: shown one pixel wide, it stood out below the main window.
  EXPECT_FALSE(IsWindowVisible(side));
  ASSERT_TRUE(rig.Open(chart_cmd::kColour, rig.dialog->GetColourPage()));
  EXPECT_EQ(GetWindow(side, GW_OWNER), main);
  EXPECT_TRUE(IsWindowVisible(side));
  EXPECT_TRUE(PumpUntil([&] { return VoXStackIndex(side) > VoXStackIndex(main); }, 3000))
      << "side " << VoXStackIndex(side) << ", main " << VoXStackIndex(main);
  PostMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kCloseSide, 0);
  EXPECT_TRUE(PumpUntil([&] { return rig.dialog->GetWidth() == 1 && !IsWindowVisible(side); }, 5000))
      << "the side dialog still shows, " << rig.dialog->GetWidth() << " wide, after its page closed";
}

TEST(PropertyPagesInput, ADoubleClickedRowFillsTheEditorAndItsShownCellToggles) {
  InputRig rig;
  std::string db = rig.apli.GetBunsekiDbPath();
  RunSql(db,
         "CREATE TABLE bunsekitb (graphmei TEXT,hyouji_bl TEXT,cr TEXT,width TEXT,sensyu TEXT,siki TEXT,"
         "sonota1 TEXT,sonota2 TEXT,sonota3 TEXT);");
  RunSql(db, "INSERT INTO bunsekitb VALUES ('転換線','1','0,104,183','1','1','','1','9','');");
  RunSql(db, "INSERT INTO bunsekitb VALUES ('私の遅行','0','200,0,0','3','2','','2','26','');");
  BunsekiP2* page = rig.dialog->GetBunsekiPage();
  ASSERT_TRUE(rig.Open(chart_cmd::kAnalysis, page));
  BunsekiP2TableP* table = page->GetTable();
  ASSERT_EQ(table->GetRowCount(), 2);
  HWND area = table->GetCanpusPanelArea()->GetHWND();
  RECT row = VoElementDrawnRect(table->GetRow(1));
  const POINT name = {row.left + 100, (row.top + row.bottom) / 2};
  {
    InputDriver input(area);
    input.StepGap(30);
    input.MoveTo(name.x, name.y).Pause(100).LeftClick(name.x, name.y).LeftClick(name.x, name.y).Pause(200);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(100);
  BunsekiP2SyousaiP* detail = page->GetDetail();
  EXPECT_STREQ(detail->GetNameEdit()->GetCaption(), "私の遅行");
  EXPECT_EQ(detail->ChosenKind(), kKindChikou);
  EXPECT_STREQ(detail->GetChikouEdit()->GetCaption(), "26");
  // The 表示 cell (the second column, 40 wide after the 250 of the name) of the chosen row.
  const POINT shown = {row.left + 250 + 18, (row.top + row.bottom) / 2};
  {
    InputDriver input(area);
    input.StepGap(40);
    input.MoveTo(shown.x, shown.y).Pause(100).LeftClick(shown.x, shown.y).Pause(600).MoveTo(5, 250);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(100);
  EXPECT_EQ(table->GetRows()[1].cells[1], "1");
  EXPECT_EQ(table->GetRows()[0].cells[1], "1") << "the other row keeps its mark";
  EXPECT_EQ(page->IsUpdate(), 1);
}

TEST(PropertyPagesInput, AMemoClickedWithTheMemoToolOpensItsPageWithItsText) {
  InputRig rig;
  ASSERT_TRUE(rig.ChartFirstCode(120));
  ChartDocument* doc = rig.panel->GetHomePanel()->GetDocument();
  doc->SetUntitled(rig.apli.GetTempFolder());
  ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
  rig.panel->GetHomePanel()->ReadKeisenData();
  rig.Settle();
  GraphPlotAreaPanel* canvas = rig.panel->GetHomePanel()->GetChart(0)->GetCanvas();
  ASSERT_TRUE(canvas->GetHWND() && IsWindowVisible(canvas->GetHWND()));
  GraphDrawList* objects = canvas->GetGraphDrawList();
  ASSERT_EQ(objects->GetCount(), 0);

  // The palette's memo button, then a click on the chart places a memo there.
  HomeLeftPanel* palette = rig.panel->GetHomePanel()->GetHomeLeftPanel();
  VoPanelIconButtonElement* memoButton = palette->GetButton(chart_cmd::kMemo);
  ASSERT_NE(memoButton, nullptr);
  const POINT tool = {memoButton->GetLeft() + memoButton->GetWidth() / 2,
                      memoButton->GetTop() + memoButton->GetHeight() / 2};
  RECT plot;
  GetClientRect(canvas->GetHWND(), &plot);
  // A point over a drawn bar, in the left half of the plot.
  GraphSettei* settei = canvas->GetSettei();
  POINT place = {-1, plot.bottom / 3};
  for (int x = plot.right / 2; x > 0 && place.x < 0; x -= 5) {
    KeisenElm* bar = GetNthKeisenElm(x, settei->pitch, settei->firstBar, settei->bars);
    if (bar != nullptr && bar != settei->bars->GetHead() && bar->Close().has) place.x = x;
  }
  ASSERT_GT(place.x, 0) << "pitch " << settei->pitch << ", first bar " << settei->firstBar;
  {
    InputDriver input(palette->GetCanpusPanelArea()->GetHWND());
    input.StepGap(40);
    input.Pause(GetDoubleClickTime() + 50).MoveTo(tool.x, tool.y).LeftDown().LeftUp().Pause(200);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  ASSERT_EQ(canvas->GetSettei()->memoTool, 1);
  {
    InputDriver input(canvas->GetHWND());
    input.StepGap(40);
    input.MoveTo(place.x - 20, place.y).MoveTo(place.x, place.y).Pause(100).LeftClick(place.x, place.y).Pause(200);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(100);
  ASSERT_EQ(objects->GetCount(), 1);
  MemoElm* memo = dynamic_cast<MemoElm*>(objects->First());
  ASSERT_NE(memo, nullptr);
  canvas->Draw();
  const std::string text = memo->text;
  EXPECT_NE(text.find("メモ"), std::string::npos) << text;
  MemoProp* page = rig.dialog->GetMemoPage();
  EXPECT_NE(rig.dialog->GetPropertyPanel(), page) << "placing a memo opens nothing";

  // A second click, later than a double click, on the memo's box opens its page.
  const POINT box = {memo->left + 5, memo->top + 5};
  {
    InputDriver input(canvas->GetHWND());
    input.StepGap(40);
    input.Pause(GetDoubleClickTime() + 50).MoveTo(box.x + 10, box.y + 10).MoveTo(box.x, box.y).Pause(150);
    input.LeftClick(box.x, box.y);
    input.WaitUntil([&] { return IsWindowVisible(page->GetHWND()) != FALSE; }, 3000).Pause(100).MoveTo(5, 5);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  ASSERT_TRUE(
      PumpUntil([&] { return rig.dialog->GetPropertyPanel() == page && IsWindowVisible(page->GetHWND()); }, 3000));
  EXPECT_STREQ(page->GetEdit()->GetCaption(), text.c_str());
  EXPECT_EQ(objects->GetCount(), 1) << "the click on the memo placed no other";
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kCloseSide, 0);
  PumpUntil([&] { return rig.dialog->GetWidth() == 1; }, 3000);
}

// Keys typed at the end of a memo, as a person types them: the edit takes them as far as the memo
// keeps bytes (4,095), whether the memo is half-width or full-width past 2,047 characters, and
// the page's save keeps what was shown.
TEST(PropertyPagesInput, KeysTypedIntoAMemoStopWhereItsBytesEnd) {
  std::string fullWidth;
  for (int i = 0; i < 2046; ++i) fullWidth += "メ";
  const struct {
    const char* name;
    std::string text;
    const char* keys;
    std::string kept;
  } cases[] = {
      {"half-width to the last byte", std::string(4090, 'a'), "BCDEFG", std::string(4090, 'a') + "bcdef"},
      {"full-width past 2,047 characters", fullWidth, "BCDE", fullWidth + "bcd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputRig rig;
    rig.apli.ChangeCode(rig.code[0]);
    ChartDocument* doc = rig.panel->GetHomePanel()->GetDocument();
    doc->SetUntitled(rig.apli.GetTempFolder());
    ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
    GraphDrawList* weekly = rig.panel->GetHomePanel()->GetChart(1)->GetCanvas()->GetGraphDrawList();
    const int id = weekly->NextId();
    MemoElm* memo = weekly->AddMemoElm();
    memo->id = id;
    VoStrCopy(memo->text, sizeof(memo->text), c.text.c_str());
    MemoProp* page = rig.dialog->GetMemoPage();
    page->SetMemo("w", "7203", memo);
    rig.panel->OpenSidePanel(page, 0);
    ASSERT_TRUE(PumpUntil(
        [&] { return rig.dialog->GetWidth() == rig.dialog->GetAccordWidth() && IsWindowVisible(page->GetHWND()); },
        3000));
    const POINT field = InputRig::Middle(page->GetEdit());
    {
      InputDriver input(page->GetCanpusPanelArea()->GetHWND());
      input.StepGap(40);
      input.MoveTo(field.x - 10, field.y).MoveTo(field.x, field.y).Pause(100).LeftClick(field.x, field.y).Pause(300);
      input.KeyDown(VK_CONTROL).Key(VK_END).KeyUp(VK_CONTROL).Pause(100);
      for (const char* k = c.keys; *k; ++k) input.Key((WORD)*k);
      input.Pause(200);
      ASSERT_TRUE(input.Run()) << input.error();
    }
    page->GetEdit()->isFocus(0);
    PumpMessages(100);
    const std::string shown = page->GetEdit()->GetCaption();
    EXPECT_EQ(shown.size(), c.kept.size());
    EXPECT_EQ(shown, c.kept);
    SendMessageA(page->GetHWND(), WM_COMMAND, vo_cmd::kPageBack, 0);
    ASSERT_TRUE(PumpUntil([&] { return rig.dialog->GetWidth() == 1; }, 3000));
    EXPECT_EQ(std::string(memo->text), shown);
  }
}

}  // namespace

}  // namespace PropertyPagesInput_test
