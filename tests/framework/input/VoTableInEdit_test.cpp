// Fields whose navigation keys go to the parent with the field's window: the grid cell field
// (sideways keys go on as themselves, the field never sees them) and the field whose parent's
// answer decides whether the key is processed too.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "EditProbe.h"
#include "RecordingWindow.h"
#include "input/VoHyounoEdit.h"
#include "input/VoTableInEdit.h"

namespace VoTableInEdit_test {

namespace {

// Lets a literal be given where the field constructors take char*; nothing here writes through the
// result.
char* Text(const char* s) { return const_cast<char*>(s); }

struct GridKeyCase {
  const char* id;
  int caret;  // in "abc"
  WPARAM key;
  WPARAM gridKey;  // 0: nothing reaches the grid
};

TEST(VoTableInEdit, GridMovesOnEnterUpDownAndSidewaysAtTheTextEnds) {
  // Enter reaches the grid as VK_DOWN, and up and down go on as themselves; left and right leave
  // the field only at caret 0 or 3, the two ends of "abc", and inside the text they stay with the
  // field.
  const GridKeyCase cases[] = {
      {"enter", 1, VK_RETURN, VK_DOWN},       {"up", 1, VK_UP, VK_UP},
      {"down", 1, VK_DOWN, VK_DOWN},          {"right_at_end", 3, VK_RIGHT, VK_RIGHT},
      {"left_at_start", 0, VK_LEFT, VK_LEFT}, {"right_inside", 1, VK_RIGHT, 0},
      {"left_inside", 2, VK_LEFT, 0},
  };
  for (const GridKeyCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow grid(40, 40, 300, 100);
    EditProbe<VoTableInEdit> edit(Text("abc"), 10, 10, 100, 20);
    edit.Show(grid.hwnd(), 7);
    HWND h = edit.GetHWND();
    EXPECT_FALSE(GetWindowLongPtrA(h, GWL_STYLE) & WS_BORDER);
    SetFocus(h);
    SendMessageA(h, EM_SETSEL, c.caret, c.caret);
    // Clears what the probe has seen so that keys() holds only the key sent next.
    edit.ClearSeen();
    SendMessageA(h, WM_KEYDOWN, c.key, 0);
    if (c.gridKey) {
      ASSERT_EQ(grid.Count(WM_KEYDOWN), 1) << grid.Dump();
      EXPECT_EQ(grid.Find(WM_KEYDOWN)->wParam, c.gridKey);
      // The forwarded key carries the field's window in lParam, so the grid can tell which field
      // sent it.
      EXPECT_EQ(grid.Find(WM_KEYDOWN)->lParam, (LPARAM)h);
      EXPECT_TRUE(edit.keys().empty());
    } else {
      EXPECT_EQ(grid.Count(WM_KEYDOWN), 0) << grid.Dump();
      EXPECT_EQ(edit.keys().size(), 1u);
    }
    DestroyWindow(h);
  }
}

TEST(VoHyounoEdit, ParentsAnswerDecidesWhetherTheFieldProcessesTheKeyToo) {
  // A parent answer of 0 keeps the key from the field; a nonzero answer lets the field process it
  // as well.
  for (LRESULT answer : {0, 1}) {
    SCOPED_TRACE(answer);
    RecordingWindow parent(40, 40, 300, 100);
    parent.SetHandler([answer](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (msg != WM_KEYDOWN) return false;
      *result = answer;
      return true;
    });
    EditProbe<VoHyounoEdit> edit(Text("abc"), 10, 10, 100, 20);
    edit.Show(parent.hwnd(), 7);
    HWND h = edit.GetHWND();
    SetFocus(h);
    // The caret sits at the end of "abc", so the right arrow counts as leaving the text.
    SendMessageA(h, EM_SETSEL, 3, 3);
    edit.ClearSeen();
    parent.Clear();
    SendMessageA(h, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_EQ(parent.Count(WM_KEYDOWN), 2) << parent.Dump();
    // Unlike the grid cell field, this field sends the right arrow at the end to the parent as
    // VK_DOWN, the same as Enter.
    EXPECT_EQ(parent.messages()[0].wParam, (WPARAM)VK_DOWN);
    EXPECT_EQ(parent.messages()[0].lParam, (LPARAM)h);
    EXPECT_EQ(parent.messages()[1].wParam, (WPARAM)VK_DOWN);
    EXPECT_EQ(edit.keys().size(), answer ? 2u : 0u);
    DestroyWindow(h);
  }
}

}  // namespace

}  // namespace VoTableInEdit_test
