// The drawing area's key-grid and copy-text rules on plain element rows: where Tab, the arrows
// and Enter take the focus (or which bar scrolls instead), and the tab-separated text a
// selection copies as, with long values cut at a character boundary.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXAreaModel.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoCanpusPanelXAreaModel_test {

namespace {
char kEmpty[] = "";

// A grid of 40 x 20 cells at x = 100 + 50 * column, y = 100 + 30 * row (content coordinates),
// rows counted from 0 here; some cells disabled or of zero size, some rows shorter.
struct Grid {
  VoPanelElementList elements;
  VoPanelControlWrapListList rows;
  std::vector<std::vector<VoPanelControlElement*>> cells;
  // Each string is a row: '.' a usable cell, 'd' disabled, '0' zero width.
  explicit Grid(const std::vector<std::string>& layout) {
    for (size_t r = 0; r < layout.size(); ++r) {
      VoPanelControlWrapList* row = rows.CreateVoPanelControlWrapList();
      cells.emplace_back();
      for (size_t c = 0; c < layout[r].size(); ++c) {
        char kind = layout[r][c];
        VoPanelControlElement* e = elements.CreateElementOf<VoPanelControlElement>(
            kEmpty, 100 + 50 * (int)c, 100 + 30 * (int)r, kind == '0' ? 0 : 40, 20);
        if (kind == 'd') e->isEnable(0);
        row->AddVoPanelControlWrapElement(e);
        cells.back().push_back(e);
      }
    }
  }
};

struct MoveCase {
  const char* id;
  std::vector<std::string> layout;
  int row, column;  // the focused cell
  int key;
  int handled;
  int toRow, toColumn;  // -1: no move
  int command, amount;
  VoKeyGridView view;
};
inline void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.id; }

// drawLeft, drawTop, fixLeft, fixTop, fixRight, areaRight, areaHeight: the whole grid in view.
const VoKeyGridView kWide = {1, 1, 0, 0, 0, 1000, 1000};
}  // namespace

class VoKeyGridMoveCases : public testing::TestWithParam<MoveCase> {};

TEST_P(VoKeyGridMoveCases, TakesTheFocusOrScrolls) {
  const MoveCase& c = GetParam();
  Grid g(c.layout);
  VoKeyGridStep step = VoKeyGridMove(&g.rows, g.cells[c.row][c.column], c.key, c.view);
  EXPECT_EQ(step.handled, c.handled);
  VoPanelControlElement* expected = c.toRow >= 0 ? g.cells[c.toRow][c.toColumn] : nullptr;
  EXPECT_EQ(step.target, expected);
  EXPECT_EQ(step.scrollCommand, c.command);
  EXPECT_EQ(step.scrollAmount, c.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoKeyGridMoveCases,
    testing::Values(MoveCase{"tab_to_next", {"...", "..."}, 0, 0, VK_TAB, 1, 0, 1, 0, 0, kWide},
                    MoveCase{"right_skips_disabled_and_empty", {".d0."}, 0, 0, VK_RIGHT, 1, 0, 3, 0, 0, kWide},
                    // At the end of its row Tab never wraps: the view scrolls right by the element's width
                    // unless the element lies within its own width of the fixed left band.
                    MoveCase{"tab_at_row_end_scrolls", {"..", ".."}, 0, 1, VK_TAB, 1, -1, 0, 32779, 40, kWide},
                    MoveCase{"tab_at_row_end_near_band_stays",
                             {"..", ".."},
                             0,
                             1,
                             VK_TAB,
                             1,
                             -1,
                             0,
                             0,
                             0,
                             VoKeyGridView{1, 1, 200, 0, 0, 1000, 1000}},
                    MoveCase{"left_to_previous", {"..."}, 0, 2, VK_LEFT, 1, 0, 1, 0, 0, kWide},
                    MoveCase{"left_at_first_usable_returns_0", {"d.."}, 0, 1, VK_LEFT, 0, -1, 0, 0, 0, kWide},
                    MoveCase{"down_same_position", {"...", "..."}, 0, 2, VK_DOWN, 1, 1, 2, 0, 0, kWide},
                    MoveCase{"enter_moves_down", {"...", "..."}, 0, 1, VK_RETURN, 1, 1, 1, 0, 0, kWide},
                    MoveCase{"down_short_row_takes_its_last", {"...", "d"}, 0, 2, VK_DOWN, 1, 1, 0, 0, 0, kWide},
                    MoveCase{"down_skips_a_disabled_row", {"..", ".d", ".."}, 0, 1, VK_DOWN, 1, 2, 1, 0, 0, kWide},
                    MoveCase{"down_search_ends_at_short_row", {"..", ".d", "."}, 0, 1, VK_DOWN, 1, -1, 0, 0, 0, kWide},
                    MoveCase{"up_from_second_row", {"..", ".."}, 1, 0, VK_UP, 1, 0, 0, 0, 0, kWide},
                    MoveCase{"up_first_row_below_band_scrolls", {".."}, 0, 0, VK_UP, 1, -1, 0, 32780, 20, kWide},
                    MoveCase{"up_first_row_under_band_stays",
                             {".."},
                             0,
                             0,
                             VK_UP,
                             1,
                             -1,
                             0,
                             0,
                             0,
                             VoKeyGridView{1, 1, 0, 100, 0, 1000, 1000}},
                    MoveCase{"down_last_row_nothing_in_view",
                             {".."},
                             0,
                             0,
                             VK_DOWN,
                             1,
                             -1,
                             0,
                             0,
                             0,
                             VoKeyGridView{1, 1, 0, 100, 0, 1000, 1000}},
                    // The next cell's right edge (150 + 40 - 1 = 189) lies beyond the area's right (180).
                    MoveCase{"right_beyond_area_scrolls",
                             {"..."},
                             0,
                             0,
                             VK_RIGHT,
                             1,
                             -1,
                             0,
                             vo_cmd::kScrollRight,
                             40,
                             VoKeyGridView{1, 1, 0, 0, 0, 180, 1000}},
                    MoveCase{"right_limit_is_fixed_right_band",
                             {"..."},
                             0,
                             0,
                             VK_RIGHT,
                             1,
                             -1,
                             0,
                             vo_cmd::kScrollRight,
                             40,
                             VoKeyGridView{1, 1, 0, 0, 160, 1000, 1000}},
                    // The previous cell lies left of the fixed left band of 120 pixels.
                    MoveCase{"left_under_fixed_band_scrolls",
                             {"..."},
                             0,
                             1,
                             VK_LEFT,
                             1,
                             -1,
                             0,
                             vo_cmd::kScrollLeft,
                             40,
                             VoKeyGridView{11, 1, 120, 0, 0, 1000, 1000}},
                    // The next row's cell (130 - 1 + 1 + 20 = 150) reaches below an area 140 high.
                    MoveCase{"down_below_area_scrolls",
                             {"..", ".."},
                             0,
                             0,
                             VK_DOWN,
                             1,
                             -1,
                             0,
                             vo_cmd::kScrollDown,
                             20,
                             VoKeyGridView{1, 1, 0, 0, 0, 1000, 140}},
                    MoveCase{"up_above_fixed_top_scrolls",
                             {"..", ".."},
                             1,
                             0,
                             VK_UP,
                             1,
                             -1,
                             0,
                             vo_cmd::kScrollUp,
                             20,
                             VoKeyGridView{1, 1, 0, 120, 0, 1000, 1000}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.id); });

TEST(VoKeyGridMove, WithoutFocusOrOutsideTheGrid) {
  Grid g({".."});
  VoKeyGridStep none = VoKeyGridMove(&g.rows, nullptr, VK_TAB, kWide);
  EXPECT_EQ(none.handled, 0);
  VoPanelControlElement* stray = g.elements.CreateElementOf<VoPanelControlElement>(kEmpty, 100, 400, 40, 20);
  // An element in no row: Up acts as in the first row, the other keys do nothing.
  VoKeyGridStep up = VoKeyGridMove(&g.rows, stray, VK_UP, kWide);
  EXPECT_EQ(up.scrollCommand, vo_cmd::kScrollUp);
  for (int key : {VK_TAB, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}) {
    VoKeyGridStep s = VoKeyGridMove(&g.rows, stray, key, kWide);
    EXPECT_EQ(s.handled, 1);
    EXPECT_EQ(s.target, nullptr);
    EXPECT_EQ(s.scrollCommand, 0);
  }
}

// ---- copy text ----

namespace {
struct CopyCell {
  int top;
  std::string value;
};
struct CopyCase {
  const char* id;
  std::vector<CopyCell> cells;
  std::string text;
};
inline void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.id; }

std::string Long(char c, size_t n) { return std::string(n, c); }
// n double-byte characters ("表", whose trail byte is 0x5C).
std::string Kanji(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += "\x95\x5c";
  return s;
}
}  // namespace

class VoElementCopyTextCases : public testing::TestWithParam<CopyCase> {};

TEST_P(VoElementCopyTextCases, JoinsValuesByRow) {
  const CopyCase& c = GetParam();
  VoPanelElementList elements;
  VoPanelControlWrapList selection;
  for (const CopyCell& cell : c.cells) {
    std::string value = cell.value;
    VoPanelControlElement* e = elements.CreateElementOf<VoPanelControlElement>(&value[0], 0, cell.top, 10, 10);
    selection.AddVoPanelControlWrapElement(e);
  }
  size_t length = VoElementCopyText(&selection, nullptr, 0);
  EXPECT_EQ(length, c.text.size());
  std::vector<char> out(length + 1, 'x');
  EXPECT_EQ(VoElementCopyText(&selection, out.data(), out.size()), length);
  EXPECT_EQ(std::string(out.data()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoElementCopyTextCases,
    testing::Values(
        CopyCase{"three_cells_two_rows", {{10, "a"}, {10, "b"}, {30, "c"}}, "a\tb\r\nc\r\n"},
        CopyCase{"empty_selection", {}, ""}, CopyCase{"one_cell", {{5, "x"}}, "x\r\n"},
        // The line keeps the top of its first element: a later one at that top joins it.
        CopyCase{"row_by_first_top", {{10, "a"}, {30, "b"}, {30, "c"}, {10, "d"}}, "a\r\nb\tc\r\nd\r\n"},
        CopyCase{"empty_values_kept", {{10, ""}, {10, ""}}, "\t\r\n"},
        // 259 bytes with the separator: 258 and a TAB, 257 and CR LF.
        CopyCase{"long_values_cut",
                 {{10, Long('a', 300)}, {10, Long('b', 300)}},
                 Long('a', 258) + "\t" + Long('b', 257) + "\r\n"},
        // 129 kanji take 258 bytes: with a TAB the value keeps 129, with CR LF 128.
        CopyCase{"kanji_never_split", {{10, Kanji(200)}, {10, Kanji(200)}}, Kanji(129) + "\t" + Kanji(128) + "\r\n"}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.id); });

TEST(VoElementCopyText, ASmallBufferIsCutAtACharacter) {
  VoPanelElementList elements;
  VoPanelControlWrapList selection;
  std::string value = Kanji(3);
  selection.AddVoPanelControlWrapElement(elements.CreateElementOf<VoPanelControlElement>(&value[0], 0, 0, 1, 1));
  char out[6];
  EXPECT_EQ(VoElementCopyText(&selection, out, sizeof(out)), 8u);
  EXPECT_EQ(std::string(out), Kanji(2));
}

}  // namespace VoCanpusPanelXAreaModel_test
