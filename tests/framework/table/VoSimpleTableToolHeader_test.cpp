// The formula bar over a table of formula cells: the function insertion and its caret, the
// bar following the cell that begins editing, the link between field and cell by address
// (and never through a cell element that now stands elsewhere), the selection of a rectangle,
// and the formula field's text kept to its 1,024 bytes and the address texts to 64, never
// half a character.
#include "base/VoCompat.h"
#include "input/VoEdit.h"
#include "FormulaBarRig.h"
#include <gtest/gtest.h>

namespace VoSimpleTableToolHeader_test {

using namespace formula_bar_rig;

namespace {
struct InsertCase {
  const char* id;
  const char* before;
  const char* choice;
  const char* after;
  DWORD caret;
};

class FunctionInsertion : public testing::TestWithParam<InsertCase> {};

TEST_P(FunctionInsertion, TheFieldGetsTheCallWithTheCaretInsideItsParenthesis) {
  const InsertCase& c = GetParam();
  FormulaBarRig rig;
  rig.bar.GetCellEd()->SetCaption(T(c.before));
  rig.bar.InsertFunction(c.choice);
  EXPECT_STREQ(c.after, rig.bar.GetCellEd()->GetCaption());
  VoEdit* field = rig.bar.GetCellEd()->GetVoEdit();
  ASSERT_NE(nullptr, field);
  char shown[64] = "";
  GetWindowTextA(field->GetHWND(), shown, sizeof shown);
  EXPECT_STREQ(c.after, shown);
  EXPECT_EQ(c.caret, rig.Caret());
}

INSTANTIATE_TEST_SUITE_P(Cases, FunctionInsertion,
                         testing::Values(InsertCase{"average_after_a1_plus", "A1+", "平均 AVERAGE()", "=A1+AVERAGE()",
                                                    12},
                                         InsertCase{"sum_into_an_empty_field", "", "合計 SUM()", "=SUM()", 5},
                                         InsertCase{"max_after_an_equals_sign", "=B2+", "最大値 MAX()", "=B2+MAX()", 8},
                                         InsertCase{"min", "", "最小値 MIN()", "=MIN()", 5},
                                         InsertCase{"count_goes_six_in", "", "数値の個数 COUNT()", "=COUNT()", 7},
                                         InsertCase{"no_function_of_the_list", "1", "other", "=1", 2}),
                         [](const testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.id); });
}  // namespace

TEST(VoSimpleTableToolHeader, AFormulaCellB12StartingToEditShowsItsAddressAndText) {
  FormulaBarRig rig;
  VoPanelSuusikiEditElement* b12 = rig.Cell(1, 1);
  b12->SetCaption(T("=A11*2"));
  rig.Cell(0, 0)->isSelection(1);
  rig.sheet.GetCanpusPanelArea()->GetSelectionTrueList()->AddVoPanelControlWrapElement(rig.Cell(0, 0));
  rig.Activated(b12);
  EXPECT_STREQ("B12", rig.bar.GetCellLb()->GetCaption());
  EXPECT_STREQ("12", rig.bar.GetRowS());
  EXPECT_STREQ("B", rig.bar.GetColumnS());
  EXPECT_STREQ("=A11*2", rig.bar.GetCellEd()->GetCaption());
  VoPanelControlWrapList* selected = rig.sheet.GetCanpusPanelArea()->GetSelectionTrueList();
  ASSERT_EQ(1, selected->GetCount());
  EXPECT_EQ(b12, selected->GetFirstElement()->GetVoPanelControlElement());
  EXPECT_EQ(0, rig.Cell(0, 0)->isSelection());
  EXPECT_EQ((VoPanelControlElement*)b12, (VoPanelControlElement*)rig.bar.GetCellEd()->GetSansyoEdit());
}

TEST(VoSimpleTableToolHeader, RecyncToolCellLinksTheCellAtTheAddressOrNone) {
  FormulaBarRig rig;
  VoPanelTableSansyoEditElement* field = rig.bar.GetCellEd();
  rig.sheet.RecyncToolCell(field, T("13"), T("C"));
  EXPECT_EQ((VoPanelControlElement*)rig.Cell(2, 2), (VoPanelControlElement*)field->GetSansyoEdit());
  // The column is there, the row is not: no cell is linked, and the earlier link is dropped.
  rig.sheet.RecyncToolCell(field, T("14"), T("C"));
  EXPECT_EQ(nullptr, field->GetSansyoEdit());
  rig.sheet.RecyncToolCell(field, T("11"), T("D"));
  EXPECT_EQ(nullptr, field->GetSansyoEdit());
}

// After a scroll the cell element the bar was told about stands at another row: the function
// insertion marks the cell at the label's address, or none when the table no longer shows it.
TEST(VoSimpleTableToolHeader, TheBarNeverWritesIntoACellOtherThanItsLabelNames) {
  FormulaBarRig rig;
  VoPanelSuusikiEditElement* wasB12 = rig.Cell(1, 1);
  wasB12->SetCaption(T("5"));
  rig.Activated(wasB12);
  rig.RenumberRows(10);  // rows 10, 11, 12: B12 is now the element below
  VoPanelSuusikiEditElement* nowB12 = rig.Cell(2, 1);
  rig.bar.InsertFunction("合計 SUM()");
  EXPECT_STREQ("5", wasB12->GetCaption());
  EXPECT_STREQ("=", nowB12->GetCaption());
  rig.RenumberRows(40);  // B12 is not shown at all
  nowB12->SetCaption(T("7"));
  rig.bar.InsertFunction("合計 SUM()");
  for (int r = 0; r < 3; ++r) EXPECT_STRNE("=", rig.Cell(r, 1)->GetCaption()) << r;
  EXPECT_EQ(nullptr, rig.bar.GetCellEd()->GetSansyoEdit());
}

TEST(VoSimpleTableToolHeader, SelectionRectTakesOnlyTheCellsWhollyInside) {
  FormulaBarRig rig;
  // A1 and B1 wholly inside; C1 cut by the right edge; row 12 cut by the bottom edge.
  RECT r = {kCellLeft, kCellTop, kCellLeft + 2 * kCellWidth + kCellWidth / 2, kCellTop + kCellHeight + 5};
  for (auto& row : rig.cells)
    for (VoPanelSuusikiEditElement* cell : row)
      rig.sheet.GetCanpusPanelArea()->GetSelectionList()->AddVoPanelControlWrapElement(cell);
  rig.sheet.SelectionRect(r);
  VoPanelControlWrapList* selected = rig.sheet.GetCanpusPanelArea()->GetSelectionTrueList();
  ASSERT_EQ(2, selected->GetCount());
  EXPECT_EQ(rig.Cell(0, 0), selected->GetIndexElement(1)->GetVoPanelControlElement());
  EXPECT_EQ(rig.Cell(0, 1), selected->GetIndexElement(2)->GetVoPanelControlElement());
  EXPECT_EQ(0, rig.Cell(0, 2)->isSelection());
  EXPECT_EQ(1, rig.Cell(0, 1)->isSelection());
  EXPECT_EQ(2, rig.sheet.GetCanpusPanelArea()->GetEditElmList()->GetCount());
}

TEST(VoSimpleTableToolHeader, ALongFormulaIsKeptToTheFieldsSizeWithoutSplittingACharacter) {
  FormulaBarRig rig;
  std::string formula = "=";
  for (int i = 0; i < 600; ++i) formula += "表";
  rig.bar.GetCellEd()->SetCaption(T(formula.c_str()));
  rig.bar.InsertFunction("合計 SUM()");
  std::string shown = rig.bar.GetCellEd()->GetCaption();
  EXPECT_LE(shown.size(), 1023u);
  EXPECT_EQ(formula.substr(0, 1023), shown);
}

namespace {
std::string Repeated(const char* text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

struct CutCase {
  const char* id;
  std::string given;
  std::string kept;
};
}  // namespace

// The field's text is read into 1,024 bytes: where the last double-byte character would only
// half fit, it is left out whole, whatever the bytes before it; the function's call goes in only
// when it fits whole, never cut to a name no formula knows.
TEST(VoSimpleTableToolHeader, AFormulaLongerThanTheFieldIsCutBeforeTheCharacterThatWouldSplit) {
  const CutCase cases[] = {
      {"equals_then_odd", "=A" + Repeated("表", 600), "=A" + Repeated("表", 510)},
      {"equals_then_even", "=AB" + Repeated("表", 600), "=AB" + Repeated("表", 510)},
      {"equals_added", Repeated("表", 600), "=" + Repeated("表", 511)},
      {"single_bytes", "=" + std::string(1500, '1'), "=" + std::string(1022, '1')},
      {"call_one_byte_short", "=" + std::string(1018, '1'), "=" + std::string(1018, '1')},
      {"call_just_fits", "=" + std::string(1017, '1'), "=" + std::string(1017, '1') + "SUM()"},
  };
  for (const CutCase& c : cases) {
    FormulaBarRig rig;
    rig.bar.GetCellEd()->SetCaption(T(c.given.c_str()));
    rig.bar.InsertFunction("合計 SUM()");
    EXPECT_EQ(c.kept, std::string(rig.bar.GetCellEd()->GetCaption())) << c.id;
  }
}

// The address texts keep at most 63 bytes, never half a character, and the label shows the two
// kept texts; an address cut that way names no cell, so a function goes into none.
TEST(VoSimpleTableToolHeader, LongAddressTextsAreCutOnCharacterBoundariesAndNameNoCell) {
  const CutCase cases[] = {
      {"double_byte", Repeated("表", 40), Repeated("表", 31)},
      {"one_byte_first", "1" + Repeated("表", 40), "1" + Repeated("表", 31)},
      {"single_bytes", std::string(100, '9'), std::string(63, '9')},
      {"short", "12", "12"},
  };
  for (const CutCase& c : cases) {
    FormulaBarRig rig;
    rig.bar.SetRowS(T(c.given.c_str()));
    rig.bar.SetColumnS(T(c.given.c_str()));
    EXPECT_EQ(c.kept, std::string(rig.bar.GetRowS())) << c.id;
    EXPECT_EQ(c.kept, std::string(rig.bar.GetColumnS())) << c.id;
  }

  // A cell whose column and row read as long texts starts editing.
  FormulaBarRig rig;
  const std::string column = Repeated("表", 40), row = "1" + Repeated("表", 40);
  rig.columns[1]->SetCaption(T(column.c_str()));
  rig.rows[1]->SetCaption(T(row.c_str()));
  rig.Activated(rig.Cell(1, 1));
  EXPECT_EQ(Repeated("表", 31) + "1" + Repeated("表", 31), std::string(rig.bar.GetCellLb()->GetCaption()));
  rig.bar.InsertFunction("合計 SUM()");
  EXPECT_EQ(nullptr, rig.bar.GetCellEd()->GetSansyoEdit());
  for (auto& cells : rig.cells)
    for (VoPanelSuusikiEditElement* cell : cells) EXPECT_STRNE("=", cell->GetCaption());
}

TEST(VoSimpleTableToolHeader, LaidOutAsABar) {
  FormulaBarRig rig;
  EXPECT_EQ(80, rig.bar.GetCellLb()->GetWidth());
  EXPECT_EQ(rig.bar.GetCellLb()->GetRight() + 10, rig.bar.GetKansuBt()->GetLeft());
  EXPECT_EQ(rig.bar.GetKansuBt()->GetRight(), rig.bar.GetKansuArrow()->GetLeft());
  EXPECT_EQ(rig.bar.GetKansuArrow()->GetRight() + 2, rig.bar.GetCellEd()->GetLeft());
  EXPECT_EQ(600 - 4, rig.bar.GetCellEd()->GetRight());
  EXPECT_STREQ("A1", rig.bar.GetCellLb()->GetCaption());
}

}  // namespace VoSimpleTableToolHeader_test
