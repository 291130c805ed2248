// The table areas under the real mouse, with the keyboard focus in the edit a formula is typed
// in (so these run alone): in reference mode a click on a cell writes its address at the caret
// and a drag over a block writes the block; the table's reference field mirrors what is typed
// into the current cell until a formula begins, is where clicked addresses go while it has the
// focus, and hands the formula to the cell when editing ends.
#include "base/VoCompat.h"
#include "TableFormRig.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "canvas/VoPanelTableSansyoEditElement.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "canvas/VoTableCPXArea.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "input/VoSansyoEditInCanpus.h"
#include "input/VoSuusikiEdit.h"

namespace VoTableCPXAreaInput_test {

namespace {
using canvas_rig::TextOf;

// Runs a gesture on the area; prepare (typing the formula, placing the keyboard focus) runs
// once the driver has raised the form, which may move the focus to the top-level window, and
// before the UI thread handles the first step.
void Gesture(HWND area, const std::function<void()>& prepare, const std::function<void(InputDriver&)>& steps) {
  InputDriver input(area);
  input.StepGap(40);
  steps(input);
  input.MoveTo(-25, 150).Pause(120);
  input.Start();
  prepare();
  ASSERT_TRUE(input.Finish()) << input.error();
  PumpMessages(30);
}

struct ReferenceCase {
  const char* id;
  int fromRow, fromColumn, toRow, toColumn;
  const char* text;
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.id; }

TEST(VoSimpleTableCPXAreaReference, AClickOrADragWritesTheAddressIntoTheFormula) {
  const ReferenceCase cases[] = {
      {"click_on_B3", 3, 2, 3, 2, "=B3"},
      {"drag_from_B3_to_D5", 3, 2, 5, 4, "=B3:D5"},
  };
  for (const ReferenceCase& c : cases) {
    SetCursorPos(0, 0);
    RecordingWindow parent(40, 40, 440, 240);
    table_rig::TableForm<VoPanelSuusikiEditElement> form(&VoCanpusPanelX::CreateVoSimpleTableCPXArea);
    form.ShowOn(parent.hwnd());
    PumpMessages(30);
    VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
    VoSuusikiEdit* edit = area->GetVoSuusikiEdit();
    ASSERT_TRUE(edit->GetHWND()) << c.id;
    auto typeEquals = [edit]() {
      SetFocus(edit->GetHWND());
      SetWindowTextA(edit->GetHWND(), "=");
      SendMessageA(edit->GetHWND(), EM_SETSEL, 1, 1);
      edit->IsSuusikimodeBl(1);
    };
    POINT from = form.Middle(c.fromRow, c.fromColumn), to = form.Middle(c.toRow, c.toColumn);
    Gesture(area->GetHWND(), typeEquals, [&](InputDriver& in) {
      in.MoveTo(from.x, from.y).Pause(80).LeftDown();
      if (c.toRow != c.fromRow || c.toColumn != c.fromColumn) in.MoveTo((from.x + to.x) / 2, (from.y + to.y) / 2);
      in.MoveTo(to.x, to.y).LeftUp();
    });
    EXPECT_EQ(TextOf(edit->GetHWND()), c.text) << c.id;
    // Referring does not edit the cell clicked.
    EXPECT_STREQ(form.At(c.fromRow, c.fromColumn)->GetCaption(), "") << c.id;
    DestroyWindow(form.GetHWND());
  }
}

TEST(VoSimpleTableCPXAreaReference, OutsideFormulaModeAClickWritesNothing) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 440, 240);
  table_rig::TableForm<VoPanelSuusikiEditElement> form(&VoCanpusPanelX::CreateVoSimpleTableCPXArea);
  form.ShowOn(parent.hwnd());
  PumpMessages(30);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  VoSuusikiEdit* edit = area->GetVoSuusikiEdit();
  HWND other = CreateWindowExA(0, "EDIT", "x", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, parent.hwnd(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  POINT p = form.Middle(3, 2);
  Gesture(
      area->GetHWND(), [other]() { SetFocus(other); },
      [&](InputDriver& in) { in.MoveTo(p.x, p.y).Pause(80).LeftDown().LeftUp(); });
  // The click edits the cell instead: its edit is laid over it with the focus.
  EXPECT_EQ(edit->GetListenerElm(), form.At(3, 2));
  EXPECT_EQ(TextOf(other), "x");
  DestroyWindow(other);
  DestroyWindow(form.GetHWND());
}

// The table with its reference field (a formula bar) for cell B2.
struct BarTable {
  RecordingWindow parent{40, 40, 440, 240};
  table_rig::TableForm<VoPanelTableEditElement> form{&VoCanpusPanelX::CreateVoTableCPXArea};
  VoPanelTableSansyoEditElement* bar;
  BarTable() {
    bar = form.CreateVoPanelTableSansyoEditElement(const_cast<char*>(""), 10, 150, 200, 24);
    form.ShowOn(parent.hwnd());
    PumpMessages(30);
    area()->SetVoPanelTableSansyoEditElement(bar);
    bar->SetSansyoEdit(form.At(2, 2));
  }
  ~BarTable() { DestroyWindow(form.GetHWND()); }
  VoTableCPXArea* area() { return static_cast<VoTableCPXArea*>(form.GetCanpusPanelArea()); }
  HWND field() { return area()->GetVoSansyoEdit()->GetHWND(); }
  // Typing as the rich-edit line sees it: the text replaces the selection.
  void Type(const char* text) { SendMessageA(field(), EM_REPLACESEL, TRUE, (LPARAM)text); }
  void Retype(const char* text) {
    SendMessageA(field(), EM_SETSEL, 0, -1);
    Type(text);
  }
};

TEST(VoTableCPXAreaReferenceField, TypingGoesIntoTheCurrentCellUntilAFormulaBegins) {
  BarTable t;
  VoPanelTableEditElement* b2 = t.form.At(2, 2);
  VoRichEditInCanpus* cellEditor = t.area()->GeVoRichEdit()->GetEdit();
  cellEditor->IsSuusikimodeBl(1);
  t.bar->isFocus(1);
  ASSERT_EQ(GetFocus(), t.field());
  EXPECT_EQ(t.area()->GetVoSansyoEdit()->GetSansyoElm(), b2) << "the reference element hands the field its cell";
  EXPECT_EQ(cellEditor->IsSuusikimodeBl(), 0) << "focus on the field ends the cell editor's formula mode";
  t.Type("42");
  EXPECT_STREQ(b2->GetCaption(), "42");
  t.Retype("=A1");
  EXPECT_STREQ(b2->GetCaption(), "=A1");
  EXPECT_EQ(cellEditor->IsSuusikimodeBl(), 1);
  EXPECT_EQ(t.area()->GeVoRichEdit()->GetRealHeight(), t.area()->GeVoRichEdit()->GetHeight());
  t.Type("+1");
  EXPECT_STREQ(b2->GetCaption(), "=A1") << "a formula is handed over when editing ends";
  t.bar->isFocus(0);
  EXPECT_STREQ(b2->GetCaption(), "=A1+1");
  EXPECT_EQ(b2->IsSuusikiBl(), 1);
  EXPECT_EQ(b2->GetSuusikiRowColList()->GetCount(), 1);
  EXPECT_STREQ(t.bar->GetCaption(), "=A1+1");
  EXPECT_EQ(t.area()->GetVoSansyoEdit()->GetSansyoElm(), nullptr);
}

TEST(VoTableCPXAreaReferenceField, ANumberTypedThereGivesTheCellItsDecimals) {
  BarTable t;
  VoPanelTableEditElement* b2 = t.form.At(2, 2);
  t.bar->isFocus(1);
  t.Type("1.2345");
  t.bar->isFocus(0);
  EXPECT_STREQ(b2->GetCaption(), "1.2345");
  EXPECT_EQ(b2->IsSuusikiBl(), 0);
  EXPECT_EQ(b2->GetKanmaIchi(), 4);
}

TEST(VoTableCPXAreaReferenceField, WhileAFormulaIsTypedThereAClickedCellGoesInAtTheCaret) {
  SetCursorPos(0, 0);
  BarTable t;
  POINT p = t.form.Middle(4, 3);
  auto typeFormula = [&t]() {
    t.bar->isFocus(1);
    t.Type("=A1+");
  };
  Gesture(t.area()->GetHWND(), typeFormula,
          [&](InputDriver& in) { in.MoveTo(p.x, p.y).Pause(80).LeftDown().LeftUp(); });
  EXPECT_EQ(TextOf(t.field()), "=A1+C4");
  EXPECT_STREQ(t.form.At(4, 3)->GetCaption(), "") << "the clicked cell is referred to, not edited";
  t.bar->isFocus(0);
  EXPECT_STREQ(t.form.At(2, 2)->GetCaption(), "=A1+C4");
}

}  // namespace

}  // namespace VoTableCPXAreaInput_test
