// The table-and-canvas areas on a shown form of table cells (columns A to E, rows 1 to 5): the
// focus runs on from a row's end into the next row whatever the cell there is, Enter moves
// down or (in the enter-right area) as Tab, Ctrl+C copies the selection as tab-separated
// lines and Ctrl+V pastes lines into the cells from the selection's top-left cell on, skipping
// disabled cells and telling the form what changed.
#include "base/VoCompat.h"
#include "TableFormRig.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClipboardGuard.h"
#include "HeldKeys.h"
#include "RecordingWindow.h"
#include "canvas/VoTableAndCanpasCPXArea.h"

namespace VoTableAndCanpasCPXArea_test {

namespace {
using Form = table_rig::TableForm<VoPanelTableEditElement>;
// Captions are passed as char pointers, so string literals are cast here.
char* Text(const char* s) { return const_cast<char*>(s); }

struct ShownTable {
  RecordingWindow parent{40, 40, 440, 240};
  Form form;
  // With no factory given, the area is the one where Enter moves down.
  explicit ShownTable(Form::Factory factory = &VoCanpusPanelX::CreateVoTableAndCanpasCPXArea) : form(factory) {
    form.ShowOn(parent.hwnd());
  }
  ~ShownTable() { DestroyWindow(form.GetHWND()); }
  VoCanpusPanelXArea* area() { return form.GetCanpusPanelArea(); }
  HWND areaWindow() { return area()->GetHWND(); }
  // Returns what the area's window procedure returns; every key test expects 1.
  int Key(WPARAM key) { return (int)SendMessageA(areaWindow(), WM_KEYDOWN, key, 0); }
  VoPanelControlElement* Focused() {
    VoPanelControlWrapElement* f = area()->GetFocusWrapElement();
    return f ? f->GetVoPanelControlElement() : nullptr;
  }
  // Focus is set through VoTableCPXArea, the type the area is cast to for this call.
  void FocusOn(VoPanelControlElement* e) { static_cast<VoTableCPXArea*>(area())->SetFocusWrapElement(e); }
  // Cells join the selection in the given order; the paste test uses this to add the top-left cell
  // last.
  void Select(std::initializer_list<VoPanelControlElement*> cells) {
    for (VoPanelControlElement* e : cells) area()->GetSelectionTrueList()->AddVoPanelControlWrapElement(e);
  }
};

// ---- moves ----

struct MoveCase {
  const char* id;
  Form::Factory area;
  int fromRow, fromColumn;
  WPARAM key;
  int toRow, toColumn;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.id; }

// At(row, column) counts from 1, so At(2, 1) is A2.
TEST(VoTableAndCanpasCPXAreaKeys, TheFocusMovesOverTheRowsOfElements) {
  const Form::Factory down = &VoCanpusPanelX::CreateVoTableAndCanpasCPXArea;
  const Form::Factory right = &VoCanpusPanelX::CreateVoTableAndCanpasCPEnterRightXArea;
  // A2 is disabled, C3 has no size.
  const MoveCase cases[] = {
      {"tab_at_a_rows_end_goes_to_the_next_rows_first_even_disabled", down, 1, 5, VK_TAB, 2, 1},
      {"right_at_a_rows_end_as_tab", down, 2, 5, VK_RIGHT, 3, 1},
      {"tab_at_the_last_rows_end_stays", down, 5, 5, VK_TAB, 5, 5},
      {"tab_inside_a_row_skips_a_cell_without_size", down, 3, 2, VK_TAB, 3, 4},
      {"left_at_a_rows_start_goes_to_the_previous_rows_last", down, 3, 1, VK_LEFT, 2, 5},
      {"left_stops_before_a_disabled_rows_start", down, 2, 2, VK_LEFT, 2, 2},
      {"down_skips_a_disabled_cell", down, 1, 1, VK_DOWN, 3, 1},
      {"enter_moves_down", down, 1, 2, VK_RETURN, 2, 2},
      {"enter_in_the_enter_right_area_moves_as_tab", right, 1, 2, VK_RETURN, 1, 3},
      {"enter_right_at_a_rows_end_goes_on_to_the_next_row", right, 1, 5, VK_RETURN, 2, 1},
      {"up_from_the_first_row_stays", down, 1, 3, VK_UP, 1, 3},
      {"up_skips_a_cell_without_size", down, 4, 3, VK_UP, 2, 3},
  };
  for (const MoveCase& c : cases) {
    ShownTable t(c.area);
    // Before each move A2 is disabled and C3 is made zero wide.
    t.form.At(2, 1)->isEnable(0);
    t.form.At(3, 3)->SetWidth(0);
    t.FocusOn(t.form.At(c.fromRow, c.fromColumn));
    EXPECT_EQ(t.Key(c.key), 1) << c.id;
    // Inside a column or row the focus skips A2 and C3: down from A1 lands on A3 and up from C4
    // lands on C2. The wrap from E1 to the next row's start still lands on A2 though it is
    // disabled, while left from B2 stays on B2 rather than reaching A2 or wrapping.
    EXPECT_EQ(t.Focused(), t.form.At(c.toRow, c.toColumn)) << c.id;
  }
}

// Delete with two selected cells, one of them disabled, only sends 518 to the form; both captions
// stay as they were.
TEST(VoTableAndCanpasCPXAreaKeys, DeleteGoesToThePanelAndChangesNoCell) {
  ShownTable t;
  t.form.At(1, 1)->SetCaption(Text("kept"));
  t.form.At(1, 2)->SetCaption(Text("locked"));
  t.form.At(1, 2)->isEnable(0);
  t.Select({t.form.At(1, 1), t.form.At(1, 2)});
  t.FocusOn(t.form.At(1, 1));
  EXPECT_EQ(t.Key(VK_DELETE), 1);
  EXPECT_EQ(t.form.Count(518, nullptr), 1);
  EXPECT_STREQ(t.form.At(1, 1)->GetCaption(), "kept");
  EXPECT_STREQ(t.form.At(1, 2)->GetCaption(), "locked");
}

// ---- copy ----

TEST(VoTableAndCanpasCPXAreaClipboard, TwoRowsOfThreeCopyAsTabbedLines) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ShownTable t;
  const char* values[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      // The block B2 to D3 holds a to f and is selected row by row.
      t.form.At(r + 2, c + 2)->SetCaption(Text(values[r][c]));
      t.Select({t.form.At(r + 2, c + 2)});
    }
  }
  CtrlHeld ctrl;
  EXPECT_EQ(t.Key('C'), 1);
  // Cells are joined with tabs, and every row, the last one too, ends with CR LF.
  EXPECT_EQ(ClipboardText(owner), "a\tb\tc\r\nd\te\tf\r\n");
  EXPECT_EQ(t.form.Count(514, nullptr), 0) << "the area copies itself";
}

TEST(VoTableAndCanpasCPXAreaClipboard, ALongValueIsCopiedBounded) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ShownTable t;
  // A 300-character caption is more than a copy holds: the clipboard text is at most 259 bytes and
  // still ends with CR LF.
  std::string longValue(300, 'x');
  t.form.At(1, 1)->SetCaption(&longValue[0]);
  t.Select({t.form.At(1, 1)});
  CtrlHeld ctrl;
  EXPECT_EQ(t.Key('C'), 1);
  std::string copied = ClipboardText(owner);
  ASSERT_GE(copied.size(), 2u);
  EXPECT_LE(copied.size(), 259u);
  EXPECT_EQ(copied.substr(copied.size() - 2), "\r\n");
}

// ---- paste ----

struct PasteCase {
  const char* id;
  const char* text;
  int startRow, startColumn;
  // Expected captions of the 3 x 3 block from B2, "" for untouched.
  std::vector<std::vector<std::string>> block;
  int changed;
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.id; }

// Each case uses a fresh table with D4 locked; the selection is the case's start cell and the cell
// diagonally below it.
TEST(VoTableAndCanpasCPXAreaClipboard, PasteWritesLinesFromTheSelectionsTopLeftCell) {
  // D4 is disabled: it is the last cell of the block's last row.
  const PasteCase cases[] = {
      {"two_lines", "1\t2\r\n3\t4\r\n", 2, 2, {{"1", "2", ""}, {"3", "4", ""}, {"", "", "locked"}}, 4},
      {"a_last_line_without_cr_lf_is_written_too",
       "1\t2\r\n3\t4",
       2,
       2,
       {{"1", "2", ""}, {"3", "4", ""}, {"", "", "locked"}},
       4},
      {"a_disabled_cell_keeps_its_value", "1\t2\t3\r\n", 4, 2, {{"", "", ""}, {"", "", ""}, {"1", "2", "locked"}}, 2},
      {"lines_past_the_last_row_are_dropped",
       "1\r\n2\r\n3\r\n",
       4,
       2,
       {{"", "", ""}, {"", "", ""}, {"1", "", "locked"}},
       2},
      {"an_empty_cell_value_is_written", "\tx\r\n", 2, 2, {{"", "x", ""}, {"", "", ""}, {"", "", "locked"}}, 2},
  };
  for (const PasteCase& c : cases) {
    ClipboardLock lock;
    ClipboardOwnerWindow owner;
    ShownTable t;
    t.form.At(4, 4)->SetCaption(Text("locked"));
    t.form.At(4, 4)->isEnable(0);
    // Adding the lower cell first shows that the paste starts from the top-left cell, not from the
    // first cell added.
    t.Select({t.form.At(c.startRow + 1, c.startColumn + 1), t.form.At(c.startRow, c.startColumn)});
    ASSERT_TRUE(PutClipboardText(owner, c.text));
    CtrlHeld ctrl;
    EXPECT_EQ(t.Key('V'), 1) << c.id;
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t.form.At(r + 2, k + 2)->GetCaption(), c.block[r][k]) << c.id << " at " << r << "," << k;
      }
    }
    EXPECT_EQ(t.area()->GetChangeList()->GetCount(), c.changed) << c.id;
    // After a paste the form is told once with 32922, and no cell keeps the focus.
    EXPECT_EQ(t.form.Count(32922, nullptr), 1) << c.id;
    EXPECT_EQ(t.Focused(), nullptr) << c.id;
  }
}

// Ctrl+V with no selection still returns 1, but it writes nothing and does not send 32922.
TEST(VoTableAndCanpasCPXAreaClipboard, WithoutASelectionNothingIsPasted) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ShownTable t;
  ASSERT_TRUE(PutClipboardText(owner, "1\t2\r\n"));
  CtrlHeld ctrl;
  EXPECT_EQ(t.Key('V'), 1);
  EXPECT_STREQ(t.form.At(1, 1)->GetCaption(), "");
  EXPECT_EQ(t.form.Count(32922, nullptr), 0);
}

struct SplitCase {
  const char* id;
  std::string text;
  std::vector<std::vector<std::string>> rows;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.id; }

// An empty text gives no rows, and a last line without CR LF still counts.
TEST(VoSplitTableText, CellsEndAtTabsRowsAtCrLfAndCellsAreBounded) {
  std::string sjis = "\x95\x5c";  // a double-byte character whose trail byte is a backslash
  // 258 single bytes, then the two-byte character, then more text.
  std::string cut = std::string(258, 'a') + sjis + "zz";
  const SplitCase cases[] = {
      {"empty", "", {}},
      {"one_line_no_end", "a\tb", {{"a", "b"}}},
      {"two_lines", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
      {"empty_cells", "\t\r\n", {{"", ""}}},
      {"a_lone_lf_is_part_of_the_cell", "a\nb\r\n", {{"a\nb"}}},
      {"double_byte_tab_like_trail", sjis + "\t" + sjis, {{sjis, sjis}}},
      // 258 bytes and a double-byte character would make 260: the character is dropped whole.
      {"bounded_without_splitting", cut + "\r\n", {{std::string(258, 'a')}}},
      {"exactly_259", std::string(259, 'b') + "c", {{std::string(259, 'b')}}},
  };
  for (const SplitCase& c : cases) {
    std::vector<std::vector<std::string>> rows;
    VoSplitTableText(c.text.c_str(), &rows);
    // exactly_259 shows the bound: 259 bytes of a cell are kept and the 260th is dropped.
    EXPECT_EQ(rows, c.rows) << c.id;
  }
}

}  // namespace

}  // namespace VoTableAndCanpasCPXArea_test
