// Japanese-input fields: the half-width field that refuses the input method once focused and
// drops the character of a key that switched the mode back, the border-less forms' reports,
// and the furigana field's katakana mode and refused digits.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <vector>

#include "EditProbe.h"
#include "RecordingWindow.h"
#include "input/VoFuriganaEdit.h"
#include "input/VoHankakuEdit.h"

namespace VoHankakuEdit_test {

namespace {

char* Text(const char* s) { return const_cast<char*>(s); }

bool HasContext(HWND hwnd) {
  HIMC himc = ImmGetContext(hwnd);
  if (!himc) return false;
  ImmReleaseContext(hwnd, himc);
  return true;
}

// The window's conversion and sentence modes; false when it has no input context.
bool Modes(HWND hwnd, DWORD* conversion, DWORD* sentence) {
  HIMC himc = ImmGetContext(hwnd);
  if (!himc) return false;
  BOOL ok = ImmGetConversionStatus(himc, conversion, sentence);
  ImmReleaseContext(hwnd, himc);
  return ok != FALSE;
}

void SetModes(HWND hwnd, DWORD conversion, DWORD sentence) {
  HIMC himc = ImmGetContext(hwnd);
  ASSERT_NE(himc, nullptr);
  ImmSetConversionStatus(himc, conversion, sentence);
  ImmReleaseContext(hwnd, himc);
}

TEST(VoHankakuEdit, RefusesTheInputMethodFromTheFirstFocusGainOn) {
  RecordingWindow parent(40, 40, 300, 100);
  VoHankakuEdit edit(Text(""), 10, 10, 100, 24);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  ASSERT_TRUE(HasContext(h));
  SetFocus(h);
  EXPECT_FALSE(HasContext(h));
  SetFocus(parent.hwnd());
  EXPECT_FALSE(HasContext(h));
  SetFocus(h);
  EXPECT_FALSE(HasContext(h));
  DestroyWindow(h);
}

TEST(VoHankakuEdit, KeyThatSwitchesBackToAlphanumericLosesItsCharacter) {
  RecordingWindow parent(40, 40, 300, 100);
  EditProbe<VoHankakuEdit> edit(Text(""), 10, 10, 100, 24);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  // Before any focus gain the window still has its context, in a Japanese mode.
  SetModes(h, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, IME_SMODE_PHRASEPREDICT);
  SendMessageA(h, WM_KEYDOWN, 'A', 0);
  DWORD conversion = 99, sentence = 99;
  ASSERT_TRUE(Modes(h, &conversion, &sentence));
  EXPECT_EQ(conversion, 0u);
  EXPECT_EQ(sentence, (DWORD)IME_SMODE_SINGLECONVERT);
  SendMessageA(h, WM_CHAR, 'a', 0);
  SendMessageA(h, WM_KEYDOWN, 'B', 0);
  SendMessageA(h, WM_CHAR, 'b', 0);
  ASSERT_EQ(edit.chars().size(), 1u);
  EXPECT_EQ(edit.chars()[0], (WPARAM)'b');
  // The modes the field found are given back when it is left.
  SendMessageA(h, WM_KILLFOCUS, 0, 0);
  ASSERT_TRUE(Modes(h, &conversion, &sentence));
  EXPECT_EQ(conversion, 0u);
  DestroyWindow(h);
}

TEST(VoNoBorderHankakuEdit, ReportsFocusToTheParentAndTheLossToTheListenerWindowLast) {
  RecordingWindow parent(40, 40, 300, 100);
  RecordingWindow listener(400, 40, 100, 100);
  VoNoBorderHankakuKeyEdit edit(Text(""), 10, 10, 100, 24);
  edit.Show(parent.hwnd(), 12);
  edit.SetListenerhWnd(listener.hwnd());
  HWND h = edit.GetHWND();
  EXPECT_FALSE(GetWindowLongPtrA(h, GWL_STYLE) & WS_BORDER);
  SetFocus(h);
  ASSERT_EQ(parent.CountCommands(12, 0), 1) << parent.Dump();
  EXPECT_EQ(parent.FindCommand(12, 0)->lParam, (LPARAM)h);
  EXPECT_EQ(listener.CountCommands(32908), 0);
  SetFocus(parent.hwnd());
  EXPECT_EQ(parent.CountCommands(12, 0), 2) << parent.Dump();
  ASSERT_EQ(listener.CountCommands(32908), 1) << listener.Dump();
  EXPECT_EQ(listener.FindCommand(32908)->lParam, (LPARAM)h);
  DestroyWindow(h);
}

TEST(VoFuriganaEdit, DigitsOneToEightEnterAndTabAreRefused) {
  RecordingWindow parent(40, 40, 300, 100);
  EditProbe<VoFuriganaEdit> edit(Text(""), 10, 10, 100, 24);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  const char typed[] = "0123456789\r\t";
  for (const char* p = typed; *p; p++) SendMessageA(h, WM_CHAR, (unsigned char)*p, 0);
  std::vector<WPARAM> expected = {'0', '9'};
  EXPECT_EQ(edit.chars(), expected);
  EXPECT_EQ(EditText(h), "09");
  DestroyWindow(h);
}

TEST(VoFuriganaEdit, KeepsHalfWidthKatakanaWhileFocusedAndHiraganaAfter) {
  RecordingWindow parent(40, 40, 300, 100);
  EditProbe<VoFuriganaEdit> edit(Text(""), 10, 10, 100, 24);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  DWORD conversion = 99, sentence = 99;
  SetFocus(h);
  ASSERT_TRUE(Modes(h, &conversion, &sentence));
  EXPECT_EQ(conversion, (DWORD)(IME_CMODE_NATIVE | IME_CMODE_KATAKANA));
  EXPECT_EQ(sentence, 0u);
  // The user switches to full-width hiragana: the next key switches back and is dropped.
  SetModes(h, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, 0);
  SendMessageA(h, WM_KEYDOWN, 'K', 0);
  ASSERT_TRUE(Modes(h, &conversion, &sentence));
  EXPECT_EQ(conversion, (DWORD)(IME_CMODE_NATIVE | IME_CMODE_KATAKANA));
  SendMessageA(h, WM_CHAR, 'k', 0);
  SendMessageA(h, WM_KEYDOWN, 'A', 0);
  SendMessageA(h, WM_CHAR, 'a', 0);
  std::vector<WPARAM> expected = {'a'};
  EXPECT_EQ(edit.chars(), expected);
  SetFocus(parent.hwnd());
  ASSERT_TRUE(Modes(h, &conversion, &sentence));
  EXPECT_EQ(conversion, (DWORD)(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE));
  EXPECT_EQ(sentence, (DWORD)IME_SMODE_SINGLECONVERT);
  DestroyWindow(h);
}

}  // namespace

}  // namespace VoHankakuEdit_test
