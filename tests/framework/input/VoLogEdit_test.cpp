// The log window on a real window: created hidden and empty, appended text kept within the
// limit with the newest text winning, double-byte characters never split at the cut.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "EditProbe.h"
#include "RecordingWindow.h"
#include "input/VoLogEdit.h"

namespace VoLogEdit_test {

namespace {

char* Text(const char* s) { return const_cast<char*>(s); }

const int kLimit = 65536;

TEST(VoLogEdit, IsCreatedHiddenEmptyReadOnlyAndWithoutSize) {
  RecordingWindow owner(40, 40, 300, 200);
  VoLogEdit log(Text("ignored"), 10, 10, 200, 100);
  log.Show(owner.hwnd(), 77);
  HWND h = log.GetHWND();
  ASSERT_NE(h, nullptr);
  EXPECT_FALSE(IsWindowVisible(h));
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.right - r.left, 0);
  EXPECT_EQ(r.bottom - r.top, 0);
  EXPECT_EQ(GetDlgCtrlID(h), 1);
  LONG_PTR style = GetWindowLongPtrA(h, GWL_STYLE);
  EXPECT_TRUE(style & ES_READONLY);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_EQ(EditText(h), "");
  EXPECT_EQ(SendMessageA(h, EM_GETLIMITTEXT, 0, 0), kLimit);
  log.AppendText("line 1\r\n");
  log.AppendText("line 2\r\n");
  EXPECT_EQ(EditText(h), "line 1\r\nline 2\r\n");
  log.ClearText();
  EXPECT_EQ(EditText(h), "");
  DestroyWindow(h);
  // The window went back to the EDIT procedure and forgot the object.
  EXPECT_FALSE(IsWindow(h));
}

TEST(VoLogEdit, WithoutAWindowOrTextAppendingDoesNothing) {
  VoLogEdit log(Text(""), 0, 0, 0, 0);
  log.AppendText("x");
  RecordingWindow owner(40, 40, 300, 200);
  log.Show(owner.hwnd(), 1);
  log.AppendText("abc");
  log.AppendText(nullptr);
  EXPECT_EQ(EditText(log.GetHWND()), "abc");
  DestroyWindow(log.GetHWND());
}

struct FullCase {
  const char* id;
  std::string before;
  std::string appended;
  std::string after;
};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

TEST(VoLogEdit, PastTheLimitOnlyTheNewestTextIsKept) {
  const std::string kanji = "\x8a\xbf";  // one double-byte character
  const FullCase cases[] = {
      {"exact_fit_inserts", Repeat('a', kLimit - 3), "xyz", Repeat('a', kLimit - 3) + "xyz"},
      {"one_byte_more_drops_the_oldest", "b" + Repeat('a', kLimit - 3), "wxyz", Repeat('a', kLimit - 4) + "wxyz"},
      {"longer_than_the_limit_keeps_its_start", "old", Repeat('n', kLimit) + "TAIL", Repeat('n', kLimit)},
      // The cut falls inside a double-byte character of the old text: the whole character goes.
      {"old_text_cut_on_a_character", kanji + Repeat('a', kLimit - 3), "xy", Repeat('a', kLimit - 3) + "xy"},
      // The new text's end would split a character: the character is left out.
      {"new_text_cut_on_a_character", "old", Repeat('n', kLimit - 1) + kanji, Repeat('n', kLimit - 1)},
  };
  for (const FullCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow owner(40, 40, 300, 200);
    VoLogEdit log(Text(""), 0, 0, 0, 0);
    log.Show(owner.hwnd(), 1);
    HWND h = log.GetHWND();
    SetWindowTextA(h, c.before.c_str());
    ASSERT_EQ(EditText(h).size(), c.before.size());
    log.AppendText(c.appended.c_str());
    std::string got = EditText(h);
    EXPECT_EQ(got.size(), c.after.size());
    EXPECT_TRUE(got == c.after);
    DestroyWindow(h);
  }
}

}  // namespace

}  // namespace VoLogEdit_test
