// Table cells with the real keyboard focus and cursor (so these run alone): a click places the
// area's rich-edit panel collapsed over the cell and typing opens it, a double click opens it
// at once, leaving the editor gives the cell its text and formula data, the right part of a
// drop-down cell opens the list and a pick becomes the value, and a click toggles a check cell.
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MessagePump.h"
#include "RecordingWindow.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelTableEditElement.h"
#include "frame/VoComboPopup.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "window/VoCommands.h"

namespace VoPanelTableEditElementInput_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::Listener;
using canvas_rig::RectInParent;
using canvas_rig::TextOf;
char* Text(const char* s) { return const_cast<char*>(s); }

using Form = canvas_rig::CommandForm<>;

// The cell reads the cursor when pressed; the move has to have reached the area by then.
void CursorAt(HWND area, int x, int y) {
  canvas_rig::CursorAt(area, x, y);
  PumpMessages(10);
}

// A form with one table cell at content (20, 30), 80 x 24, scrolled by (6, 11): drawn at
// (14, 19).
struct CellForm {
  RecordingWindow parent{40, 40, 400, 300};
  Listener listener{parent.hwnd()};
  Form form;
  VoPanelTableEditElement* cell;
  HWND area;
  VoRichEditPanel* panel;
  HWND editor;

  explicit CellForm(const char* caption, bool dropDown = false) {
    cell = form.CreateVoPanelTableEditElement(Text(caption), 20, 30, 80, 24);
    cell->SetListener(&listener);
    cell->IsComoboAddBl(dropDown ? 1 : 0);
    if (dropDown) form.GetCanpusPanelArea()->IsComboCreateBl(1);
    form.Show(parent.hwnd(), 7);
    PumpMessages(30);
    area = form.GetCanpusPanelArea()->GetHWND();
    panel = form.GetCanpusPanelArea()->GeVoRichEdit();
    editor = panel->GetEdit()->GetHWND();
    cell->Show(area, 9);
    form.SetDrawLeft(6);
    form.SetDrawTop(11);
  }
  ~CellForm() { DestroyWindow(form.GetHWND()); }
};

TEST(VoPanelTableEditElementEditing, ClickPlacesTheCollapsedPanelAndTypingOpensIt) {
  CellForm f("12");
  CursorAt(f.area, 40, 30);
  f.cell->OnLButtonDown(f.area, MK_LBUTTON, 0);
  EXPECT_EQ(f.cell->isFocus(), 1);
  EXPECT_EQ(GetFocus(), f.editor);
  EXPECT_EQ(TextOf(f.editor), "12");
  RECT r = RectInParent(f.panel->GetHWND());
  EXPECT_EQ(r.left, 15);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right - r.left, 78);
  EXPECT_EQ(r.bottom - r.top, 0);
  EXPECT_EQ(f.panel->GetRealHeight(), 22);
  EXPECT_EQ(CountCommand(f.parent, 32918, f.cell), 1);
  // A key opens the panel to the cell's height; the cell forwards its typing to the panel.
  SendMessageA(f.editor, WM_KEYDOWN, '3', 0x00040001);
  r = RectInParent(f.panel->GetHWND());
  EXPECT_EQ(r.bottom - r.top, 22);
  SendMessageA(f.editor, EM_SETSEL, 2, 2);
  SendMessageA(f.editor, WM_CHAR, '3', 0);
  EXPECT_STREQ(f.cell->GetCaption(), "123");
}

TEST(VoPanelTableEditElementEditing, DoubleClickOpensThePanelAtTheCellHeight) {
  struct Case {
    const char* id;
    int x, y;  // cursor in the area
    bool opens;
  };
  const Case cases[] = {{"inside", 40, 30, true}, {"on_the_edge", 14, 19, true}, {"outside", 120, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CellForm f("");
    CursorAt(f.area, c.x, c.y);
    f.cell->OnLbuttonDclick(f.area, 0, 0);
    RECT r = RectInParent(f.panel->GetHWND());
    EXPECT_EQ(r.bottom - r.top, c.opens ? 22 : 0);
    EXPECT_EQ(GetFocus() == f.editor, c.opens);
  }
}

TEST(VoPanelTableEditElementEditing, LeavingTheEditorGivesTheTextAndItsFormulaData) {
  struct Case {
    const char* id;
    const char* typed;
    int formula;
    int places;
  };
  const Case cases[] = {
      {"formula", "=A1+B2", 1, -1},
      {"number_gives_places", "1.2345", 0, 4},
      {"long_number_capped", "1.123456789", 0, 8},
      {"text", "abc", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CellForm f("");
    CursorAt(f.area, 40, 30);
    f.cell->OnLButtonDown(f.area, MK_LBUTTON, 0);
    for (const char* p = c.typed; *p; p++) SendMessageA(f.editor, WM_CHAR, (unsigned char)*p, 0);
    SetFocus(f.area);
    EXPECT_STREQ(f.cell->GetCaption(), c.typed);
    EXPECT_EQ(f.cell->IsSuusikiBl(), c.formula);
    EXPECT_EQ(f.cell->GetKanmaIchi(), c.places);
    EXPECT_EQ(f.cell->isFocus(), 0);
    EXPECT_EQ(CountCommand(f.parent, vo_cmd::kValueChanged, f.cell), 1);
    EXPECT_EQ(f.cell->GetSuusikiRowColList()->GetCount(), c.formula ? 2 : 0);
  }
}

TEST(VoPanelTableEditElementDropDown, RightPartOpensTheListAndAPickBecomesTheValue) {
  CellForm f("", true);
  VoComboPopup* list = f.form.GetCanpusPanelArea()->GetComboPop();
  ASSERT_NE(list->GetHWND(), nullptr);
  // Left of the button edits.
  CursorAt(f.area, 40, 30);
  f.cell->OnLButtonDown(f.area, MK_LBUTTON, 0);
  EXPECT_EQ(list->GetListenerElm(), nullptr);
  EXPECT_EQ(GetFocus(), f.editor);
  SetFocus(f.area);
  // The right 14 pixels open the list, asking the panel for rows first.
  CursorAt(f.area, 90, 30);
  f.cell->OnLButtonDown(f.area, MK_LBUTTON, 0);
  EXPECT_EQ(list->GetListenerElm(), f.cell);
  EXPECT_EQ(f.form.Count(513, f.cell), 1);
  EXPECT_EQ(list->GetStringList(), f.cell->GetStringList());
  EXPECT_EQ(list->GetComboPopWidth(), 150);
  EXPECT_EQ(list->GetMaxHeight(), 100);
  POINT anchor = {14, 43};
  ClientToScreen(f.area, &anchor);
  EXPECT_EQ(list->GetComboPoint().x, anchor.x);
  EXPECT_EQ(list->GetComboPoint().y, anchor.y);
  // The slide, driven tick by tick, ends at the shown height: six rows of 20 capped at 100.
  for (int i = 0; i < 20; i++) SendMessageA(list->GetHWND(), WM_TIMER, VoPopupControl::kSlideTimer, 0);
  RECT open;
  GetWindowRect(list->GetHWND(), &open);
  EXPECT_EQ(open.bottom - open.top, 100);
  // A pick of the second row: the list reports it with its own window.
  list->SetMovingRow(1);
  list->Draw();
  SendMessageA(list->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 30));
  EXPECT_STREQ(f.cell->GetCaption(), "デフォルト2");
  EXPECT_EQ(CountCommand(f.parent, vo_cmd::kValueChanged, f.cell), 1);
  RECT r;
  GetWindowRect(list->GetHWND(), &r);
  EXPECT_EQ(r.bottom - r.top, 0);
  // A report from any other window is not a pick.
  f.cell->OnLButtonUp(f.area, 0, (LPARAM)f.area);
  EXPECT_STREQ(f.cell->GetCaption(), "デフォルト2");
}

TEST(VoPanelTableCheckElement, AClickTogglesBetweenOneAndEmpty) {
  RecordingWindow parent(40, 40, 400, 300);
  Listener listener(parent.hwnd());
  Form form;
  VoPanelTableCheckElement* cell = form.CreateVoPanelTableCheckElement(Text(""), 20, 30, 40, 20);
  cell->SetListener(&listener);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  cell->Show(area, 9);
  struct Step {
    const char* id;
    int x, y;
    const char* after;
    int changes;  // 511 sent so far
  };
  const Step steps[] = {
      {"click_checks", 40, 40, "1", 1},
      {"double_click_ignored", -1, -1, "1", 1},
      {"click_unchecks", 20, 30, "", 2},
      {"click_outside_ignored", 61, 40, "", 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.id);
    if (s.x < 0) {
      cell->OnLbuttonDclick(area, 0, 0);
    } else {
      CursorAt(area, s.x, s.y);
      cell->OnLButtonDown(area, MK_LBUTTON, 0);
    }
    EXPECT_STREQ(cell->GetCaption(), s.after);
    EXPECT_EQ(form.Count(511, cell), s.changes);
  }
  EXPECT_EQ(CountCommand(parent, vo_cmd::kValueChanged, cell), 2);
  cell->isEnable(0);
  CursorAt(area, 40, 40);
  EXPECT_EQ(cell->OnLButtonDown(area, MK_LBUTTON, 0), 0);
  EXPECT_STREQ(cell->GetCaption(), "");
  DestroyWindow(form.GetHWND());
}

}  // namespace

}  // namespace VoPanelTableEditElementInput_test
