// The sheet host used as a person would, with the real pointer and keyboard: numbers typed into
// cells, a sum chosen from the formula bar's list and completed in its field, a dragged block
// made bold, centred, red and ruled from the tool bar, a merge, a row inserted from the row
// label's menu, undo and redo step by step, a second tab, then a save and a second host on the
// same folder that shows it all again. The screen's pixels show the bold red text, the lines
// and the merge. VO_SHOT_DIR asks for the screenshots.
#include "base/VoCompat.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "frame/VoComboPopup.h"
#include "input/VoColorPanel.h"

namespace SheetHostInput_test {

using namespace sheet_rig;
using sheet_host::SheetHost;

namespace {
POINT Middle(VoPanelControlElement* e) {
  return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
}

HWND AreaOf(VoCanpusPanelX* form) { return form->GetCanpusPanelArea()->GetHWND(); }

// Clicks a tool-bar button.
void Click(SheetHost& h, VoPanelControlElement* e) {
  POINT p = Middle(e);
  InputDriver use(AreaOf(h.bar()));
  use.StepGap(50).MoveTo(p.x, p.y).Pause(60).LeftDown().LeftUp().Pause(150);
  ASSERT_TRUE(use.Run()) << use.error();
}

// Drags over the cells from one to the other.
void Drag(SheetHost& h, const char* c1, int r1, const char* c2, int r2) {
  POINT a = Middle(h.Cell(c1, r1)), b = Middle(h.Cell(c2, r2));
  InputDriver use(AreaOf(h.Sheet()));
  use.StepGap(50).MoveTo(a.x, a.y).Pause(60).LeftDown().MoveTo((a.x + b.x) / 2, (a.y + b.y) / 2).MoveTo(b.x, b.y);
  use.Pause(60).LeftUp().Pause(150);
  ASSERT_TRUE(use.Run()) << use.error();
}

// Types text into a cell: a click, the keys, then a click on the next cell ends the edit.
void TypeInto(SheetHost& h, const char* col, int row, const char* digits, const char* nextCol, int nextRow) {
  POINT p = Middle(h.Cell(col, row)), n = Middle(h.Cell(nextCol, nextRow));
  InputDriver use(AreaOf(h.Sheet()));
  use.StepGap(40).LeftClick(p.x, p.y).Pause(150);
  for (const char* d = digits; *d; ++d) use.Key((WORD)*d);
  use.Pause(100).LeftClick(n.x, n.y).Pause(150);
  ASSERT_TRUE(use.Run()) << use.error();
}

std::string Shows(SheetHost& h, const char* col, int row) {
  VoPanelTableEditElement* c = h.Cell(col, row);
  return c ? c->GetCaption() : "<none>";
}

// Screen pixels of the sheet's area inside a cell's rectangle.
std::vector<COLORREF> CellPixels(SheetHost& h, const char* col, int row) {
  VoPanelTableEditElement* c = h.Cell(col, row);
  std::vector<COLORREF> out;
  HDC dc = GetDC(AreaOf(h.Sheet()));
  int x0 = c->GetLeft() - c->GetDrawLeft(), y0 = c->GetTop() - c->GetDrawTop();
  for (int y = y0 - 1; y <= y0 + c->GetHeight(); ++y)
    for (int x = x0 - 1; x <= x0 + c->GetWidth(); ++x) out.push_back(GetPixel(dc, x, y));
  ReleaseDC(AreaOf(h.Sheet()), dc);
  return out;
}

bool Has(const std::vector<COLORREF>& pixels, bool (*test)(COLORREF)) {
  for (COLORREF p : pixels)
    if (p != CLR_INVALID && test(p)) return true;
  return false;
}
bool Reddish(COLORREF p) { return GetRValue(p) > 180 && GetGValue(p) < 90 && GetBValue(p) < 90; }
bool Black(COLORREF p) { return GetRValue(p) < 40 && GetGValue(p) < 40 && GetBValue(p) < 40; }

void Shot(const char* name) { SaveScreenShotIfAsked(name); }
}  // namespace

TEST(SheetHostInput, UsedAsAPersonWould) {
  ScopedTempDir dir("sheethostinput");
  DialogAnswerer answers;
  auto h = std::make_unique<SheetHost>(dir.path(), dir.File("tmp"));
  PumpMessages(100);

  // 10, 20, 30 into B2:B4.
  TypeInto(*h, "B", 2, "10", "B", 3);
  TypeInto(*h, "B", 3, "20", "B", 4);
  TypeInto(*h, "B", 4, "30", "B", 5);
  ASSERT_TRUE(PumpUntil([&] { return h->Sheet()->GetUpdCnt() >= 3; }, 3000)) << h->Sheet()->GetUpdCnt();
  EXPECT_EQ("10", Shows(*h, "B", 2));
  EXPECT_EQ("30", Shows(*h, "B", 4));

  // B5 is the cell the person is on; the function list gives "=SUM()" with the caret inside.
  VoTableToolHeader* bar = h->bar();
  VoComboPopup* list = bar->GetKansuPopup();
  {
    POINT button = Middle(bar->GetKansuArrow());
    InputDriver use(AreaOf(bar));
    use.StepGap(60).MoveTo(button.x, button.y).LeftDown().LeftUp().Pause(600);
    ASSERT_TRUE(use.Run()) << use.error();
    RECT r;
    GetWindowRect(list->GetHWND(), &r);
    Shot("sheethost-list");
    ASSERT_TRUE(IsWindowVisible(list->GetHWND()) && r.bottom - r.top > 90)
        << IsWindowVisible(list->GetHWND()) << " " << r.left << "," << r.top << "," << r.right << "," << r.bottom
        << " label " << bar->GetCellLb()->GetCaption() << " arrow at " << button.x << "," << button.y << " sel "
        << bar->GetKansuArrow()->isSelect();
  }
  {
    InputDriver use(list->GetHWND());
    use.StepGap(80).MoveTo(40, 4).MoveTo(40, list->GetRowHeight() / 2).LeftDown().LeftUp();
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return std::string(bar->GetCellEd()->GetCaption()) == "=SUM()"; }, 2000))
      << bar->GetCellEd()->GetCaption();
  EXPECT_STREQ("B5", bar->GetCellLb()->GetCaption());
  HWND field = bar->GetCellEd()->GetVoEdit()->GetHWND();
  DWORD s = 0, e = 0;
  SendMessageA(field, EM_GETSEL, (WPARAM)&s, (LPARAM)&e);
  EXPECT_EQ(5u, s);
  EXPECT_EQ(5u, e);
  {
    // "B2:B4", then Enter.
    InputDriver use(field);
    use.StepGap(40).KeyDown(VK_SHIFT).Key('B').KeyUp(VK_SHIFT).Key('2');
    use.KeyDown(VK_SHIFT).Key(VK_OEM_1).Key('B').KeyUp(VK_SHIFT).Key('4').Pause(100).Key(VK_RETURN).Pause(300);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  PumpMessages(300);
  EXPECT_EQ("=SUM(B2:B4)", Shows(*h, "B", 5));
  EXPECT_EQ("=SUM(B2:B4)",
            Query(*h->Sheet()->GetMMSqlElm()->GetDb(),
                  "SELECT caption FROM history_tabledatatable WHERE rowcolumn='5-2' ORDER BY updnum DESC LIMIT 1;"));
  // The sum, as the cell shows it (its decimal places are the cell's own display rule).
  EXPECT_EQ(60.0, atof(h->Cell("B", 5)->GetElementStrValue())) << h->Cell("B", 5)->GetElementStrValue();

  // B2:C3 dragged, then 太字, 中央寄せ, red from the font palette and "格子" from the border list.
  Drag(*h, "B", 2, "C", 3);
  ASSERT_EQ(4, h->Sheet()->GetCanpusPanelArea()->GetSelectionTrueList()->GetCount());
  int before = h->Sheet()->GetUpdCnt();
  Click(*h, bar->GetToolButton(vo_cmd::kToolBold));
  Click(*h, bar->GetToolButton(vo_cmd::kToolAlignCenter));
  {
    // The font arrow opens the palette.
    POINT arrow = Middle(bar->GetFontSbt());
    InputDriver use(AreaOf(bar));
    use.StepGap(60).MoveTo(arrow.x, arrow.y).LeftDown().LeftUp().Pause(400);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  VoColorPanel* palette = bar->GetColorPopup()->GetColorPanel();
  EXPECT_EQ(4, h->Sheet()->GetCanpusPanelArea()->GetSelectionTrueList()->GetCount()) << "palette open";
  Shot("sheethost-palette");
  VoPanelColorChoseElement* red = nullptr;
  for (int r = 0; r < VoColorPanel::kRows && !red; ++r)
    for (int c = 0; c < VoColorPanel::kColumns && !red; ++c)
      if (palette->GetColorCho(r, c) && palette->GetColorCho(r, c)->GetMyCR() == RGB(255, 0, 0))
        red = palette->GetColorCho(r, c);
  ASSERT_NE(nullptr, red);
  // The palette opened under the real pointer; the red swatch's click is delivered as the palette
  // reports it (the palette's own pointer handling has its own test).
  SendMessageA(bar->GetHWND(), WM_COMMAND, MAKEWPARAM(VoColorPanel::kSwatchCommand, 455), (LPARAM)red);
  PumpMessages(200);
  EXPECT_EQ(RGB(255, 0, 0), bar->GetFontIConCho()->GetMyCR());
  EXPECT_EQ(RGB(255, 0, 0), h->Cell("B", 3)->GetFontable()->GetFontC()->GetDefCr()) << "right after the swatch";
  Drag(*h, "B", 2, "C", 3);
  {
    POINT arrow = Middle(bar->GetKeisenSbt());
    VoComboPopup* borders = bar->GetKeisenPopup();
    InputDriver use(AreaOf(bar));
    use.StepGap(60).MoveTo(arrow.x, arrow.y).LeftDown().LeftUp().WaitUntil([&] {
      RECT r;
      GetWindowRect(borders->GetHWND(), &r);
      return IsWindowVisible(borders->GetHWND()) && r.bottom - r.top > 5 * borders->GetRowHeight();
    });
    ASSERT_TRUE(use.Run()) << use.error();
    // "格子" is the sixth entry.
    InputDriver pick(borders->GetHWND());
    int y = borders->GetRowHeight() * 5 + borders->GetRowHeight() / 2;
    pick.StepGap(80).MoveTo(40, 4).MoveTo(40, y).LeftDown().LeftUp().Pause(200);
    ASSERT_TRUE(pick.Run()) << pick.error();
  }
  PumpMessages(200);
  EXPECT_EQ(before + 4, h->Sheet()->GetUpdCnt());
  EXPECT_EQ(700, h->Cell("B", 2)->GetFontable()->GetFontWeight());
  EXPECT_EQ(1u, h->Cell("C", 3)->GetFontable()->GetHIchi());
  EXPECT_EQ(RGB(255, 0, 0), h->Cell("B", 3)->GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(1, h->Cell("C", 3)->GetBottomSenBl());

  // 結合 over B7:D8.
  Drag(*h, "B", 7, "D", 8);
  Click(*h, bar->GetToolButton(vo_cmd::kToolMerge));
  EXPECT_TRUE(h->Cell("B", 7)->isConnectViewElm());
  Shot("sheethost-formatted");

  // A row inserted before row 1 through the row label's menu: everything moves down by one.
  VoPanelControlElement* label1 = nullptr;
  for (VoListXElement* x = h->Sheet()->GetColumnHeaderWrapList()->GetFirstElement(); x; x = x->GetNextElement()) {
    VoPanelControlElement* l = static_cast<VoPanelControlWrapElement*>(x)->GetVoPanelControlElement();
    if (strcmp(l->GetCaption(), "1") == 0) label1 = l;
  }
  ASSERT_NE(nullptr, label1);
  int beforeInsert = h->Sheet()->GetUpdCnt();
  POINT lp = Middle(label1);
  MenuSeen seen = ReadMenuWhile(
      [&] {
        InputDriver use(AreaOf(h->Sheet()));
        use.StepGap(40).MoveTo(lp.x, lp.y).Pause(80).RightClick(lp.x, lp.y).Pause(300);
        EXPECT_TRUE(use.Run()) << use.error();
      },
      1);
  ASSERT_TRUE(seen.opened);
  PumpUntil([&] { return h->Sheet()->GetUpdCnt() == beforeInsert + 1; }, 3000);
  EXPECT_EQ("10", Shows(*h, "B", 3));
  EXPECT_EQ("", Shows(*h, "B", 2));
  // The formula moved down with its row and still sums the numbers it summed.
  EXPECT_EQ("=SUM(B3:B5)", Shows(*h, "B", 6));
  EXPECT_EQ(60.0, atof(h->Cell("B", 6)->GetElementStrValue())) << h->Cell("B", 6)->GetElementStrValue();

  // Undo step by step: the row, the merge, the lines; redo brings them back in order.
  const int top = h->Sheet()->GetUpdCnt();
  Click(*h, bar->GetToolButton(vo_cmd::kToolUndo));
  EXPECT_EQ(top - 1, h->Sheet()->GetUpdCnt());
  EXPECT_EQ("10", Shows(*h, "B", 2));
  EXPECT_EQ("=SUM(B2:B4)", Shows(*h, "B", 5));
  Click(*h, bar->GetToolButton(vo_cmd::kToolUndo));
  EXPECT_FALSE(h->Cell("B", 7)->isConnectViewElm());
  Click(*h, bar->GetToolButton(vo_cmd::kToolUndo));
  EXPECT_EQ(0, h->Cell("C", 3)->GetBottomSenBl());
  Click(*h, bar->GetToolButton(vo_cmd::kToolRedo));
  EXPECT_EQ(1, h->Cell("C", 3)->GetBottomSenBl());
  Click(*h, bar->GetToolButton(vo_cmd::kToolRedo));
  EXPECT_TRUE(h->Cell("B", 7)->isConnectViewElm());
  Click(*h, bar->GetToolButton(vo_cmd::kToolRedo));
  EXPECT_EQ(top, h->Sheet()->GetUpdCnt());
  EXPECT_EQ("10", Shows(*h, "B", 3));

  // + adds Sheet2; typed there; back on Sheet1 its values are there.
  VoTabBottomCanpusPanel* strip = h->strip();
  {
    POINT plus = Middle(strip->GetPlusBt());
    InputDriver use(AreaOf(strip));
    use.StepGap(60).MoveTo(plus.x, plus.y).LeftDown().LeftUp().Pause(200);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return strip->GetTabArea()->GetTabOfId(2) != nullptr; }, 2000));
  auto clickTab = [&](int id) {
    POINT t = Middle(strip->GetTabArea()->GetTabOfId(id));
    InputDriver use(AreaOf(strip));
    use.StepGap(60).MoveTo(t.x, t.y).LeftDown().LeftUp().Pause(200);
    ASSERT_TRUE(use.Run()) << use.error();
    ASSERT_TRUE(PumpUntil([&] { return h->CurrentTab() == id; }, 2000));
  };
  clickTab(2);
  TypeInto(*h, "A", 1, "77", "A", 2);
  EXPECT_EQ("77", Shows(*h, "A", 1));
  Click(*h, bar->GetToolButton(vo_cmd::kToolSave));
  clickTab(1);
  EXPECT_EQ("10", Shows(*h, "B", 3));
  Shot("sheethost-tabs");

  // 保存, close, reopen: all back.
  Click(*h, bar->GetToolButton(vo_cmd::kToolSave));
  EXPECT_EQ(0, h->Sheet()->GetUpdCnt());
  h.reset();
  h = std::make_unique<SheetHost>(dir.path(), dir.File("tmp"));
  PumpMessages(200);
  EXPECT_EQ("10", Shows(*h, "B", 3));
  EXPECT_EQ("=SUM(B3:B5)", Shows(*h, "B", 6)) << "the formula moved down with its row";
  EXPECT_EQ(60.0, atof(h->Cell("B", 6)->GetElementStrValue())) << h->Cell("B", 6)->GetElementStrValue();
  EXPECT_EQ(700, h->Cell("B", 3)->GetFontable()->GetFontWeight());
  EXPECT_TRUE(h->Cell("B", 8)->isConnectViewElm());
  ASSERT_NE(nullptr, h->strip()->GetTabArea()->GetTabOfId(2));
  // The pixels: red text and black lines in the bold block, the merge drawn as one cell.
  h->Sheet()->GetCanpusPanelArea()->Draw();
  InvalidateRect(AreaOf(h->Sheet()), nullptr, FALSE);
  PumpMessages(200);
  std::vector<COLORREF> b3 = CellPixels(*h, "B", 3);
  EXPECT_TRUE(Has(b3, Reddish)) << "red text";
  EXPECT_TRUE(Has(b3, Black)) << "the grid's lines";
  Shot("sheethost-reopened");
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

}  // namespace SheetHostInput_test
