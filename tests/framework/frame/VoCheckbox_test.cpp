// The Win32 check box: every BM_SETCHECK, also one that repeats the state, is told to the
// parent as WM_COMMAND with the id and the box's window; InvertValue flips and tells.
#include "base/VoCompat.h"
#include "frame/VoButton.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoCheckbox_test {

namespace {
char kCaption[] = "日時印刷";
const int kId = 91;

int Told(const RecordingWindow& w, HWND from) {
  int n = 0;
  for (const RecordedMessage& m : w.messages())
    if (m.msg == WM_COMMAND && m.wParam == (WPARAM)kId && (HWND)m.lParam == from) ++n;
  return n;
}
}  // namespace

TEST(VoCheckbox, EveryCheckIsToldAndInvertFlips) {
  RecordingWindow parent(40, 40, 200, 60);
  VoCheckbox box(kCaption, 5, 5, 100, 20);
  EXPECT_EQ(0, box.GetValue());
  box.Show(parent.hwnd(), kId);
  HWND hwnd = box.GetHWND();
  ASSERT_NE(nullptr, hwnd);
  EXPECT_EQ(BS_AUTOCHECKBOX, GetWindowLongA(hwnd, GWL_STYLE) & 0x0F);

  struct {
    const char* id;
    int set;  // -1: InvertValue
    int value;
  } steps[] = {
      {"check", 1, 1}, {"check again", 1, 1}, {"invert", -1, 0}, {"uncheck again", 0, 0}, {"invert back", -1, 1}};
  int told = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.id);
    if (s.set < 0) {
      box.InvertValue();
    } else {
      SendMessageA(hwnd, BM_SETCHECK, s.set, 0);
    }
    EXPECT_EQ(s.value, box.GetValue());
    EXPECT_EQ(++told, Told(parent, hwnd));
  }
  DestroyWindow(hwnd);
}

}  // namespace VoCheckbox_test
