// The sheet host used by a person with the real pointer and keyboard: clicks and typing into its
// pages, a sum built for a cell through the formula bar's function list and field, a text typed
// into the field, and what the cells, the history and a saved document then hold.
#pragma once
#include "base/VoCompat.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <string>

#include "InputDriver.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "frame/VoComboPopup.h"

namespace formula_bar_input {

using sheet_host::SheetHost;
using sheet_rig::C;
using sheet_rig::Query;
using sheet_rig::QueryFile;

inline POINT Middle(VoPanelControlElement* e) {
  return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
}

inline HWND AreaOf(VoCanpusPanelX* form) { return form->GetCanpusPanelArea()->GetHWND(); }

// A click into a page's edit, its text removed with End and Backspace, the text typed (capitals
// with Shift, the rest as the keys' own characters).
inline void TypeIntoPageEdit(VoCanpusPanelX* page, VoPanelControlElement* edit, const char* text) {
  POINT p = Middle(edit);
  InputDriver use(AreaOf(page));
  // The pointer comes to rest on the edit before the click, as a person's does.
  use.StepGap(40).MoveTo(p.x - 2, p.y).Pause(100).MoveTo(p.x, p.y).Pause(100).LeftDown().LeftUp().Pause(300);
  use.Key(VK_END);
  for (int i = 0; i < 12; ++i) use.Key(VK_BACK);
  for (const char* c = text; *c; ++c) {
    if (*c >= 'A' && *c <= 'Z') {
      use.KeyDown(VK_SHIFT).Key((WORD)*c).KeyUp(VK_SHIFT);
    } else if (*c >= 'a' && *c <= 'z') {
      use.Key((WORD)(*c - 'a' + 'A'));
    } else {
      use.Key((WORD)*c);
    }
  }
  use.Pause(100);
  ASSERT_TRUE(use.Run()) << use.error();
}

// The row label of a row number on the shown sheet.
inline VoPanelControlElement* RowLabel(SheetHost& h, const char* number) {
  for (VoListXElement* x = h.Sheet()->GetColumnHeaderWrapList()->GetFirstElement(); x; x = x->GetNextElement()) {
    VoPanelControlElement* l = static_cast<VoPanelControlWrapElement*>(x)->GetVoPanelControlElement();
    if (strcmp(l->GetCaption(), number) == 0) return l;
  }
  return nullptr;
}

// The row label's menu opened with a right click, its item-th entry chosen (1 挿入, 2 削除).
inline void ChooseFromRowLabelMenu(SheetHost& h, const char* number, int item) {
  VoPanelControlElement* label = RowLabel(h, number);
  ASSERT_NE(nullptr, label) << number;
  POINT lp = Middle(label);
  MenuSeen seen = ReadMenuWhile(
      [&] {
        InputDriver use(AreaOf(h.Sheet()));
        use.StepGap(40).MoveTo(lp.x, lp.y).Pause(80).RightClick(lp.x, lp.y).Pause(300);
        EXPECT_TRUE(use.Run()) << use.error();
      },
      item);
  ASSERT_TRUE(seen.opened);
}

inline void ClickOn(VoCanpusPanelX* form, VoPanelControlElement* e) {
  POINT p = Middle(e);
  InputDriver use(AreaOf(form));
  use.StepGap(50).MoveTo(p.x, p.y).Pause(60).LeftDown().LeftUp().Pause(200);
  ASSERT_TRUE(use.Run()) << use.error();
}

inline std::string Shows(SheetHost& h, const char* col, int row) {
  VoPanelTableEditElement* c = h.Cell(col, row);
  return c ? c->GetCaption() : "<none>";
}

// A value put into a cell as one recorded step, as an edit ending in the cell records it.
inline void Put(SheetHost& h, const char* col, int row, const char* text) {
  h.Cell(col, row)->SetCaption(C(std::string(text)));
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kSheetRecordCell, (LPARAM)h.Cell(col, row));
}

// The cells a history step wrote, "row-column" in order.
inline std::string StepCells(VoTableCanpusPanelX* sheet, int step) {
  return Query(
      *sheet->GetMMSqlElm()->GetDb(),
      "SELECT group_concat(rowcolumn, ' ') FROM (SELECT rowcolumn FROM history_tabledatatable WHERE updnum = " +
          std::to_string(step) + " ORDER BY row, column);");
}

// What a saved document holds in a cell.
inline std::string Saved(const std::string& document, const char* rowcolumn) {
  return QueryFile(
      document, std::string("SELECT coalesce(caption, '') FROM tabledatatable WHERE rowcolumn = '") + rowcolumn + "';");
}

// The person is on a cell: clicked, then "合計 SUM()" picked from the bar's list, the range typed
// as shift+letter, digit, colon, shift+letter, digit, and Enter. The bar's label names the cell.
inline void SumThroughTheBar(SheetHost& h, const char* col, int row, char c1, char r1, char c2, char r2) {
  VoTableToolHeader* bar = h.bar();
  ClickOn(h.Sheet(), h.Cell(col, row));
  VoComboPopup* list = bar->GetKansuPopup();
  {
    POINT arrow = Middle(bar->GetKansuArrow());
    InputDriver use(AreaOf(bar));
    use.StepGap(60).MoveTo(arrow.x, arrow.y).LeftDown().LeftUp().WaitUntil([&] {
      RECT r;
      GetWindowRect(list->GetHWND(), &r);
      return IsWindowVisible(list->GetHWND()) && r.bottom - r.top > 3 * list->GetRowHeight();
    });
    ASSERT_TRUE(use.Run()) << use.error();
  }
  {
    InputDriver use(list->GetHWND());
    use.StepGap(80).MoveTo(40, 4).MoveTo(40, list->GetRowHeight() / 2).LeftDown().LeftUp();
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return std::string(bar->GetCellEd()->GetCaption()) == "=SUM()"; }, 3000))
      << bar->GetCellEd()->GetCaption();
  HWND field = bar->GetCellEd()->GetVoEdit()->GetHWND();
  InputDriver use(field);
  use.StepGap(40).KeyDown(VK_SHIFT).Key((WORD)c1).KeyUp(VK_SHIFT).Key((WORD)r1);
  use.KeyDown(VK_SHIFT).Key(VK_OEM_1).Key((WORD)c2).KeyUp(VK_SHIFT).Key((WORD)r2).Pause(100).Key(VK_RETURN).Pause(300);
  ASSERT_TRUE(use.Run()) << use.error();
  PumpMessages(200);
}

// A click into the bar's formula field, its text cleared with the keys, the digits typed, and
// Enter unless the edit is to stay open.
inline void TypeIntoTheField(SheetHost& h, const char* digits, bool enter = true) {
  VoTableToolHeader* bar = h.bar();
  ClickOn(bar, bar->GetCellEd());
  HWND field = bar->GetCellEd()->GetVoEdit()->GetHWND();
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == field; }, 3000)) << "the field took no focus";
  InputDriver use(field);
  use.StepGap(30).Key(VK_END);
  for (size_t i = strlen(bar->GetCellEd()->GetCaption()) + 2; i > 0; --i) use.Key(VK_BACK);
  for (const char* d = digits; *d; ++d) use.Key((WORD)*d);
  use.Pause(100);
  if (enter) use.Key(VK_RETURN).Pause(300);
  ASSERT_TRUE(use.Run()) << use.error();
  PumpMessages(200);
}

}  // namespace formula_bar_input
