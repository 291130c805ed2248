// The canvas' editing driven by the messages a real mouse and keyboard send: placing objects
// with each tool, selecting with and without Ctrl, dragging a line's end, Delete, the wheel,
// the nested mouse-move loop's care for a quit and a closed window, and a reload with objects
// selected. Bars at a known scale: pitch 10, 1 yen per pixel, bottom price 0 on a canvas
// 500 rows high, so a price p sits on row 500 - p.
#include "base/VoCompat.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphSettei.h"
#include "window/VoControl.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "HeldKeys.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "workspace/ChartCommands.h"

#include <gtest/gtest.h>

#include <cstring>

namespace GraphPlotAreaPanelMouse_test {

namespace {

char kNoCaption[] = "";

// Stands in as a VoControl for a recording window: the listener or a scroll bar.
class WindowStandIn : public VoControl {
 public:
  explicit WindowStandIn(HWND hwnd) : VoControl(kNoCaption, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

void FillBars(KeisenList* bars, int n) {
  static const char* const kDates[] = {"2024-06-03", "2024-06-04", "2024-06-05", "2024-06-06",
                                       "2024-06-07", "2024-06-10", "2024-06-11", "2024-06-12",
                                       "2024-06-13", "2024-06-14", "2024-06-17", "2024-06-18"};
  for (int i = 0; i < n && i < 12; ++i) {
    KeisenElm* e = bars->GetFirst() == nullptr
                       ? bars->AddElm(KeisenPriceOf(100), KeisenPriceOf(110), KeisenPriceOf(95), KeisenPriceOf(105))
                       : bars->InsertElm(bars->GetFirst(), KeisenPriceOf(100), KeisenPriceOf(110), KeisenPriceOf(95),
                                         KeisenPriceOf(105));
    e->SetDate(kDates[i]);
  }
}

class MouseRig {
 public:
  static const int W = 400;
  static const int H = 500;

  MouseRig()
      : host(20, 20, W + 20, H + 20),
        vertical(40, 40, 50, 50),
        listener(host.hwnd()),
        verticalStandIn(vertical.hwnd()) {
    host.Record(WM_COMMAND);
    vertical.Record(WM_COMMAND);
    InitGraphSettei(&settei, RGB(0, 139, 139));
    strcpy(settei.periodCode, "d");
    bars = new KeisenList();
    settei.bars = bars;
    settei.pitch = 10;
    settei.firstBar = 1;
    settei.lastBar = 13;
    settei.bottomPrice = 0;
    settei.yenPerPixel = 1.0;
    settei.vScale = 1;
    FillBars(bars, 12);
    CodeElm* code = apli.GetCodeList()->CreateElm();
    code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
    apli.ChangeCode(code);
    canvas = new GraphPlotAreaPanel(kNoCaption, 0, 0, W, H, &apli, &settei);
    canvas->Show(host.hwnd(), 1);
    canvas->SetListener(&listener);
    canvas->SetScrollBars(nullptr, &verticalStandIn);
    canvas->Draw();
  }
  ~MouseRig() {
    if (IsWindow(canvas->GetHWND())) DestroyWindow(canvas->GetHWND());
    delete canvas;
    delete bars;
  }
  GraphDrawList* list() { return canvas->GetGraphDrawList(); }
  void Press(int x, int y) { SendMessageA(canvas->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Release(int x, int y) { SendMessageA(canvas->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  // A memo on bar n (from the oldest as 1) whose box starts at row top.
  MemoElm* Memo(int n, int top) {
    MemoElm* m = list()->AddMemoElm();
    m->id = list()->GetCount();
    KeisenElm* e = bars->GetLast();
    for (int i = 1; i < n; ++i) e = e->GetPrev();
    m->SetDate(e->GetDate());
    m->yOffset = top - (H - 95);
    return m;
  }
  int Commands(int id) { return host.CountCommands(id); }

  RecordingWindow host;
  RecordingWindow vertical;
  WindowStandIn listener;
  WindowStandIn verticalStandIn;
  ChartApliElement apli;
  GraphSettei settei;
  KeisenList* bars;
  GraphPlotAreaPanel* canvas;
};

TEST(GraphPlotAreaPanelMouse, MemoToolPlacesADatedMemo) {
  MouseRig rig;
  rig.settei.memoTool = 1;
  rig.Click(5, 300);  // bar 1, 2024-06-03
  ASSERT_EQ(rig.list()->GetCount(), 1);
  MemoElm* memo = dynamic_cast<MemoElm*>(rig.list()->First());
  ASSERT_NE(memo, nullptr);
  EXPECT_STREQ(memo->text, "2024年6月3日メモ\r\n");
  EXPECT_STREQ(memo->date, "2024-06-03");
  EXPECT_EQ(memo->id, 1);
  EXPECT_EQ(memo->yOffset, 300 - (MouseRig::H - 95));
  EXPECT_EQ(memo->textCr, rig.settei.memo.textCr);
  const RecordedMessage* created = rig.host.FindCommand(chart_cmd::kObjectCreated);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->lParam, reinterpret_cast<LPARAM>(rig.canvas));
  // A click on that memo with the memo tool opens it (147) and places nothing.
  rig.canvas->Draw();
  rig.canvas->HoverMemoElement(memo->left + 3, memo->top + 3);
  EXPECT_EQ(rig.canvas->GetHotObject(), memo);
  rig.Click(memo->left + 3, memo->top + 3);
  EXPECT_EQ(rig.Commands(chart_cmd::kMemoOpened), 1);
  EXPECT_EQ(rig.list()->GetCount(), 1);
  // One slot beyond the newest bar nothing is placed.
  rig.settei.memoTool = 1;
  rig.Click(12 * 10 + 5, 300);
  EXPECT_EQ(rig.list()->GetCount(), 1);
}

TEST(GraphPlotAreaPanelMouse, HighLowMarkerTakesTheSideOfThePress) {
  struct Case {
    int y;
    int highAnchor;
  } cases[] = {{MouseRig::H - 111, 1}, {MouseRig::H - 110, 0}, {MouseRig::H - 50, 0}};
  for (const Case& c : cases) {
    MouseRig rig;
    rig.settei.highLowTool = 1;
    rig.Click(25, c.y);
    ASSERT_EQ(rig.list()->GetCount(), 1);
    TakayasuElm* marker = dynamic_cast<TakayasuElm*>(rig.list()->First());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->highAnchor, c.highAnchor) << c.y;
    EXPECT_STREQ(marker->date, "2024-06-05");
    EXPECT_EQ(rig.Commands(chart_cmd::kObjectCreated), 1);
  }
}

TEST(GraphPlotAreaPanelMouse, CtrlClickAddsToTheSelection) {
  MouseRig rig;
  rig.settei.selectTool = 1;
  MemoElm* a = rig.Memo(1, 100);
  MemoElm* b = rig.Memo(5, 100);
  MemoElm* c = rig.Memo(9, 100);
  rig.canvas->Draw();
  rig.Click(a->left + 4, 105);
  EXPECT_EQ(a->selected + b->selected + c->selected, 1);
  EXPECT_EQ(a->selected, 1);
  {
    CtrlHeld ctrl;
    rig.Click(b->left + 4, 105);
  }
  EXPECT_EQ(a->selected, 1);
  EXPECT_EQ(b->selected, 1);
  rig.Click(c->left + 4, 105);  // without Ctrl only the clicked one stays
  EXPECT_EQ(a->selected + b->selected, 0);
  EXPECT_EQ(c->selected, 1);
  rig.Click(c->left + 4, 105);  // a click on a selected object only deselects it
  EXPECT_EQ(c->selected, 0);
  {
    CtrlHeld ctrl;
    rig.Click(a->left + 4, 105);
    rig.Click(115, 50);  // Ctrl on an empty spot keeps the selection
  }
  EXPECT_EQ(a->selected, 1);
  rig.Click(115, 50);
  EXPECT_EQ(a->selected, 0);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectRelocated), 0);  // clicks move nothing
}

TEST(GraphPlotAreaPanelMouse, HoverMarksTheFirstVisibleObjectHit) {
  MouseRig rig;
  rig.settei.hoverFrameCr = RGB(255, 0, 0);
  MemoElm* hidden = rig.Memo(3, 100);
  hidden->visible = 0;
  MemoElm* memo = rig.Memo(3, 100);
  rig.canvas->Draw();
  rig.canvas->HoverSelectElement(25, 105);
  EXPECT_EQ(rig.canvas->GetHotObject(), memo);  // the hidden one in front is passed over
  RECT all = {0, 0, MouseRig::W, MouseRig::H};
  PixelImage img = ReadDC(rig.canvas->GetMemHDC(), all);
  EXPECT_EQ(img.At(memo->left, memo->top + 8), RGB(255, 0, 0));
  EXPECT_EQ(img.At(memo->left + 16, memo->top + 8), RGB(255, 0, 0));
  // The memo hover shows the memo's text right of its mark.
  strcpy(memo->text, "メモの本文");
  rig.canvas->Draw();
  rig.canvas->HoverMemoElement(25, 105);
  EXPECT_EQ(rig.canvas->GetHotObject(), memo);
  img = ReadDC(rig.canvas->GetMemHDC(), all);
  EXPECT_EQ(img.At(memo->left + 16 + 4, memo->top + 6), RGB(255, 0, 0));
  RECT textBox = {memo->left + 24, memo->top + 6, memo->left + 120, memo->top + 30};
  int ink = 0;
  for (int y = textBox.top; y < textBox.bottom; ++y) {
    for (int x = textBox.left; x < textBox.right; ++x) ink += GetGValue(img.At(x, y)) < 150;
  }
  EXPECT_GT(ink, 20);
  // Nothing under the pointer: no hot object.
  rig.canvas->HoverSelectElement(300, 400);
  EXPECT_EQ(rig.canvas->GetHotObject(), nullptr);
}

TEST(GraphPlotAreaPanelMouse, DeleteHidesTheSelectionAndAlwaysTellsTheListener) {
  MouseRig rig;
  SendMessageA(rig.canvas->GetHWND(), WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectsHidden), 1);
  MemoElm* a = rig.Memo(1, 100);
  MemoElm* b = rig.Memo(5, 100);
  a->selected = 1;
  SendMessageA(rig.canvas->GetHWND(), WM_KEYDOWN, 'A', 0);  // other keys do nothing
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectsHidden), 1);
  SendMessageA(rig.canvas->GetHWND(), WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectsHidden), 2);
  EXPECT_EQ(a->visible, 0);
  EXPECT_EQ(b->visible, 1);
  EXPECT_EQ(rig.list()->GetCount(), 2);  // hidden objects stay for the document
}

TEST(GraphPlotAreaPanelMouse, LineByPressDragReleaseAndByTwoClicks) {
  MouseRig rig;
  rig.settei.lineTool = 1;
  // Press on bar 2 at row 300, let go on bar 8 at row 250: one line, finished.
  rig.Press(15, 300);
  EXPECT_EQ(rig.settei.toolInProgress, 1);
  rig.Release(75, 250);
  EXPECT_EQ(rig.settei.toolInProgress, 0);
  ASSERT_EQ(rig.list()->GetCount(), 1);
  LineElm* line = dynamic_cast<LineElm*>(rig.list()->First());
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line->date, "2024-06-04");
  EXPECT_STREQ(line->endDate, "2024-06-12");
  EXPECT_EQ(line->startY, 300);
  EXPECT_EQ(line->endY, 250);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectCreated), 1);
  // Two clicks on one spot each: the second click finishes.
  rig.Click(35, 200);
  EXPECT_EQ(rig.settei.toolInProgress, 1);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectCreated), 1);
  rig.Click(35, 200);
  EXPECT_EQ(rig.settei.toolInProgress, 0);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectCreated), 2);
  EXPECT_EQ(rig.list()->GetCount(), 2);
  EXPECT_EQ(GraphDrawList::Next(rig.list()->First())->id, 2);
}

TEST(GraphPlotAreaPanelMouse, DraggingALineEndMovesOnlyThatEnd) {
  MouseRig rig;
  rig.settei.lineTool = 1;
  rig.Press(15, 300);
  rig.Release(75, 250);
  LineElm* line = dynamic_cast<LineElm*>(rig.list()->First());
  ASSERT_NE(line, nullptr);
  rig.settei.lineTool = 0;
  rig.settei.selectTool = 1;
  const int startX = line->startX, startY = line->startY;
  // From the end to bar 11, row 200.
  rig.Press(line->endX, line->endY);
  rig.Release(105, 200);
  EXPECT_STREQ(line->date, "2024-06-04");
  EXPECT_STREQ(line->endDate, "2024-06-17");
  EXPECT_EQ(line->startX, startX);
  EXPECT_EQ(line->startY, startY);
  EXPECT_EQ(line->endY, 200);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectRelocated), 1);
  // From the start end: the far end stays.
  rig.Press(line->startX, line->startY);
  rig.Release(45, 350);
  EXPECT_STREQ(line->date, "2024-06-07");
  EXPECT_EQ(line->startY, 350);
  EXPECT_STREQ(line->endDate, "2024-06-17");
  EXPECT_EQ(line->endY, 200);
  // From the middle: the whole line moves.
  int midX = (line->startX + line->endX) / 2, midY = (line->startY + line->endY) / 2;
  rig.Press(midX, midY);
  rig.Release(midX, midY - 20);
  EXPECT_EQ(line->startY, 330);
  EXPECT_EQ(line->endY, 180);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectRelocated), 3);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(GraphPlotAreaPanelMouse, WheelScrollsTheVerticalBar) {
  MouseRig rig;
  SendMessageA(rig.canvas->GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  SendMessageA(rig.canvas->GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  ASSERT_EQ(rig.vertical.Count(WM_COMMAND), 2);
  EXPECT_EQ(rig.vertical.messages()[0].wParam, 32780u);
  EXPECT_EQ(rig.vertical.messages()[1].wParam, 32781u);
  EXPECT_EQ(rig.canvas->GetWheelFlag(), 0);
}

TEST(GraphPlotAreaPanelMouse, MouseMoveLoopGivesBackAQuitAndLeavesAClosedCanvasAlone) {
  MouseRig rig;
  PostQuitMessage(7);
  SendMessageA(rig.canvas->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_EQ(rig.canvas->GetMouseMoveFlag(), 0);
  // The message behind the move closes the canvas: the loop ends without touching it.
  PostMessageA(rig.canvas->GetHWND(), WM_CLOSE, 0, 0);
  SendMessageA(rig.canvas->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  EXPECT_FALSE(IsWindow(rig.canvas->GetHWND()));
}

TEST(GraphPlotAreaPanelMouse, ReloadWithObjectsSelectedForgetsTheOldBars) {
  MouseRig rig;
  RangeTimeElm* count = rig.list()->AddRangeTimeElm();
  count->id = 1;
  count->SetDate("2024-06-04");
  strcpy(count->dayCount, "3");
  count->selected = 1;
  MemoElm* memo = rig.Memo(6, 100);
  rig.settei.selectTool = 1;
  rig.canvas->Draw();
  EXPECT_NE(count->startBar, nullptr);
  {
    CtrlHeld ctrl;
    rig.Press(memo->left + 4, 104);  // hot, added to the selection and grabbed for a drag
  }
  EXPECT_EQ(memo->selected, 1);
  EXPECT_EQ(count->selected, 1);
  // The reload: edit state forgotten, then the old bars go.
  rig.canvas->ResetEditState();
  KeisenList* fresh = new KeisenList();
  FillBars(fresh, 8);
  delete rig.bars;
  rig.bars = fresh;
  rig.settei.bars = fresh;
  EXPECT_EQ(count->startBar, nullptr);
  EXPECT_EQ(rig.canvas->GetHotObject(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  rig.Release(memo->left + 40, 104);  // the release of the press before the reload
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectRelocated), 0);
  rig.canvas->Draw();
  EXPECT_NE(count->startBar, nullptr);
  SendMessageA(rig.canvas->GetHWND(), WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(count->visible, 0);
  EXPECT_EQ(memo->visible, 0);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectsHidden), 1);
}

}  // namespace

// The second press of a day count ends it on the pressed bar, also when no move led there (the
// system coalesces moves on a busy machine).
TEST(GraphPlotAreaPanelMouse, ADayCountEndsOnThePressedBarWithoutAMoveBefore) {
  MouseRig rig;
  rig.settei.dayCountTool = 1;
  rig.Click(25, 300);  // bar 3
  rig.Click(55, 300);  // bar 6, no move in between
  ASSERT_EQ(rig.list()->GetCount(), 1);
  RangeTimeElm* count = dynamic_cast<RangeTimeElm*>(rig.list()->First());
  ASSERT_NE(count, nullptr);
  EXPECT_STREQ(count->dayCount, "4");
  EXPECT_EQ(rig.settei.toolInProgress, 0);
  EXPECT_EQ(rig.Commands(chart_cmd::kObjectCreated), 1);
}

}  // namespace GraphPlotAreaPanelMouse_test
