// Collecting boxes and the canvas multi-line field: SetText appends and empties the box
// first when the addition would pass the limit, the growing field, the keys that leave a
// multi-line field, and the element value in and out.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "EditProbe.h"
#include "RecordingWindow.h"
#include "input/VoEditBox.h"
#include "input/VoMultiLineEdit.h"
#include "window/VoPanelControlElement.h"

namespace VoEditBox_test {

namespace {

// Lets literals reach members that take char*; the callee must not write through the pointer.
char* Text(const char* s) { return const_cast<char*>(s); }

struct AppendCase {
  const char* id;
  int limit;
  const char* before;
  const char* added;
  const char* after;
};

TEST(VoEditBox, SetTextAppendsAndEmptiesFirstWhenTheAdditionWouldPassTheLimit) {
  // Full is allowed, passing is not: 10 + 10 chars fill a limit of 20, while 11 + 10 would pass
  // it, so the box empties and keeps only the addition. A box already past the limit, 8 chars
  // against 5, is emptied by any addition.
  const AppendCase cases[] = {
      {"appends", 20, "abc", "def", "abcdef"},
      {"fills_exactly", 20, "abcdefghij", "0123456789", "abcdefghij0123456789"},
      {"would_pass_so_starts_afresh", 20, "abcdefghijk", "0123456789", "0123456789"},
      {"already_over_the_limit", 5, "abcdefgh", "x", "x"},
      {"appends_to_empty", 20, "", "表示", "表示"},
  };
  // Both box kinds go through the same cases. Both objects are built each time, but only the one
  // shown gets a window.
  for (int kind = 0; kind < 2; kind++) {
    for (const AppendCase& c : cases) {
      SCOPED_TRACE(std::string(kind == 0 ? "VoEditBox/" : "VoEditMultiLine/") + c.id);
      RecordingWindow parent(40, 40, 300, 200);
      VoEditBox box(Text(""), 10, 10, 200, 100);
      VoEditMultiLine multi(Text(""), 10, 10, 200, 100);
      HWND h = nullptr;
      if (kind == 0) {
        box.SetMaxStr(c.limit);
        box.Show(parent.hwnd(), 7);
        h = box.GetHWND();
      } else {
        multi.SetMaxStr(c.limit);
        multi.Show(parent.hwnd(), 7);
        h = multi.GetHWND();
      }
      // The starting text is set straight on the window, so SetText's limit check only sees the
      // addition.
      SetWindowTextA(h, c.before);
      if (kind == 0) {
        box.SetText(Text(c.added));
      } else {
        multi.SetText(Text(c.added));
      }
      EXPECT_EQ(EditText(h), c.after);
      DestroyWindow(h);
    }
  }
}

TEST(VoEditBox, ScrollsToTheNewestLine) {
  RecordingWindow parent(40, 40, 300, 200);
  VoEditBox box(Text(""), 10, 10, 200, 60);
  box.Show(parent.hwnd(), 7);
  HWND h = box.GetHWND();
  EXPECT_TRUE(GetWindowLongPtrA(h, GWL_STYLE) & ES_MULTILINE);
  // Thirty lines in a 60-pixel box must leave the first visible line past 20, so each addition
  // scrolls to the end.
  EXPECT_EQ(SendMessageA(h, EM_GETLIMITTEXT, 0, 0), 65536);
  for (int i = 0; i < 30; i++) box.SetText(Text("line\r\n"));
  EXPECT_GT(SendMessageA(h, EM_GETFIRSTVISIBLELINE, 0, 0), 20);
  DestroyWindow(h);
}

TEST(VoEditMultiLine, GrowsTwentyPixelsAtEveryEnterAndKeepsTheLineBreak) {
  RecordingWindow parent(40, 40, 300, 300);
  VoEditMultiLine edit(Text(""), 10, 10, 200, 40);
  edit.SetExpandEdit(1);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  SetFocus(h);
  // With expansion on, each Enter grows the field by 20: 40 + 2 * 20 = 80, in both the stored
  // height and the window. The Enters stay in the text as three lines and are not passed to the
  // parent.
  for (int i = 0; i < 2; i++) {
    SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageA(h, WM_CHAR, '\r', 0);
  }
  EXPECT_EQ(edit.GetHeight(), 80);
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.bottom - r.top, 80);
  EXPECT_EQ(SendMessageA(h, EM_GETLINECOUNT, 0, 0), 3);
  EXPECT_EQ(parent.Count(WM_KEYDOWN), 0);
  DestroyWindow(h);
}

struct MultiKeyCase {
  const char* id;
  // Offsets in "ab\r\ncd": 0 is before a, 1 between a and b, 2 at the first line's end, 5 between
  // c and d on the last line.
  int caret;  // in "ab\r\ncd"
  WPARAM key;
  bool leaves;
};

TEST(VoEditMultiLine, ArrowsLeaveOnlyAtTheEdgesOfTheText) {
  const MultiKeyCase cases[] = {
      {"up_on_first_line", 1, VK_UP, true},
      {"up_on_second_line", 5, VK_UP, false},
      {"down_on_last_line", 5, VK_DOWN, true},
      {"down_on_first_line", 1, VK_DOWN, false},
      {"left_at_start", 0, VK_LEFT, true},
      {"left_inside", 1, VK_LEFT, false},
      {"right_at_first_line_end", 2, VK_RIGHT, true},
      {"right_inside", 1, VK_RIGHT, false},
  };
  for (const MultiKeyCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 300, 200);
    VoEditMultiLine edit(Text(""), 10, 10, 200, 100);
    edit.Show(parent.hwnd(), 7);
    HWND h = edit.GetHWND();
    SetWindowTextA(h, "ab\r\ncd");
    SetFocus(h);
    SendMessageA(h, EM_SETSEL, c.caret, c.caret);
    SendMessageA(h, WM_KEYDOWN, c.key, 0);
    // A leaving key reaches the parent as WM_KEYDOWN, with the key in wParam and the field's
    // window in lParam.
    if (c.leaves) {
      ASSERT_EQ(parent.Count(WM_KEYDOWN), 1) << parent.Dump();
      EXPECT_EQ(parent.Find(WM_KEYDOWN)->wParam, c.key);
      EXPECT_EQ(parent.Find(WM_KEYDOWN)->lParam, (LPARAM)h);
    } else {
      EXPECT_EQ(parent.Count(WM_KEYDOWN), 0) << parent.Dump();
    }
    DestroyWindow(h);
  }
}

TEST(VoEditMultiLine, EditsTheValueOfItsElement) {
  RecordingWindow area(40, 40, 300, 200);
  VoPanelControlElement element;
  element.SetCaption(Text("一行目\r\n二行目"));
  element.Show(area.hwnd(), 3);
  VoEditMultiLine edit(Text(""), 10, 10, 200, 100);
  edit.Show(area.hwnd(), 480);
  edit.SetListener(&element);
  HWND h = edit.GetHWND();
  // Taking the focus loads the element's caption with its line break intact. Losing it writes the
  // new text back and clears the focus flag set just before, so that flag must read 0 after.
  SetFocus(h);
  EXPECT_EQ(EditText(h), "一行目\r\n二行目");
  SetWindowTextA(h, "三行目");
  element.isFocus(1);
  SetFocus(area.hwnd());
  EXPECT_STREQ(element.GetCaption(), "三行目");
  EXPECT_EQ(element.isFocus(), 0);
  DestroyWindow(h);
}

TEST(VoMultiLineEdit, LeavingIsReportedToTheParentAndEnterStaysInTheField) {
  RecordingWindow parent(40, 40, 300, 200);
  EditProbe<VoMultiLineVScrollEdit> edit(Text(""), 10, 10, 200, 100);
  edit.Show(parent.hwnd(), 9);
  HWND h = edit.GetHWND();
  EXPECT_TRUE(GetWindowLongPtrA(h, GWL_STYLE) & WS_VSCROLL);
  SetFocus(h);
  SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(h, WM_CHAR, '\r', 0);
  // The probe sees exactly one character for Enter, and no key goes to the parent. Losing the
  // focus is reported as command 9 with code 0 and the field's window in lParam.
  EXPECT_EQ(edit.chars().size(), 1u);
  EXPECT_EQ(parent.Count(WM_KEYDOWN), 0);
  parent.Clear();
  SetFocus(parent.hwnd());
  ASSERT_EQ(parent.CountCommands(9, 0), 1) << parent.Dump();
  EXPECT_EQ(parent.FindCommand(9, 0)->lParam, (LPARAM)h);
  DestroyWindow(h);
}

}  // namespace

}  // namespace VoEditBox_test
