// The edit wrapper on real EDIT windows: which keys reach the parent and which the EDIT
// control still sees, the characters swallowed after a hand-over, the clean-ups on focus loss,
// the input method of number-only and no-Japanese fields, the font and the unbinding.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditProbe.h"
#include "RecordingWindow.h"
#include "input/VoEdit.h"

namespace VoEdit_test {

namespace {

// Casts away const so that literals can be passed to VoEdit's char* parameters.
char* Text(const char* s) { return const_cast<char*>(s); }

// Reports whether the window has an input-method context, releasing any context it finds so the
// probe holds none afterwards.
bool HasContext(HWND hwnd) {
  HIMC himc = ImmGetContext(hwnd);
  if (!himc) return false;
  ImmReleaseContext(hwnd, himc);
  return true;
}

// caret is set with EM_SETSEL before the key is sent.
struct KeyCase {
  const char* id;
  const char* text;
  int caret;
  WPARAM key;
  WPARAM parentKey;  // 0: the parent hears nothing
  bool editSees;     // the EDIT control processes the key
};

TEST(VoEdit, NavigationKeysGoToTheParentWithTheEditObject) {
  // Enter is handed over as VK_DOWN. Right at the end or in empty text becomes VK_DOWN, and left
  // at the start becomes VK_UP. Arrows inside the text, letters and Delete stay with the EDIT. In
  // the kanji case caret 2 is past both characters, so the end is judged in characters and not in
  // bytes.
  const KeyCase cases[] = {
      {"enter", "abc", 1, VK_RETURN, VK_DOWN, false},
      {"down", "abc", 1, VK_DOWN, VK_DOWN, false},
      {"up", "abc", 1, VK_UP, VK_UP, false},
      {"tab", "abc", 1, VK_TAB, VK_TAB, false},
      {"right_at_end", "abc", 3, VK_RIGHT, VK_DOWN, false},
      {"right_inside", "abc", 1, VK_RIGHT, 0, true},
      {"left_at_start", "abc", 0, VK_LEFT, VK_UP, false},
      {"left_inside", "abc", 2, VK_LEFT, 0, true},
      {"right_in_empty", "", 0, VK_RIGHT, VK_DOWN, false},
      {"right_after_kanji", "表示", 2, VK_RIGHT, VK_DOWN, false},
      {"letter", "abc", 1, 'A', 0, true},
      {"delete", "abc", 0, VK_DELETE, 0, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 300, 100);
    EditProbe<VoEdit> edit(Text(c.text), 10, 10, 200, 24);
    edit.Show(parent.hwnd(), 7);
    HWND h = edit.GetHWND();
    ASSERT_NE(h, nullptr);
    SetFocus(h);
    SendMessageA(h, EM_SETSEL, c.caret, c.caret);
    // Clearing the probe after the setup messages leaves only the key under test in keys().
    edit.ClearSeen();
    SendMessageA(h, WM_KEYDOWN, c.key, 0x00010001);
    if (c.parentKey) {
      ASSERT_EQ(parent.Count(WM_KEYDOWN), 1) << parent.Dump();
      EXPECT_EQ(parent.Find(WM_KEYDOWN)->wParam, c.parentKey);
      // The parent gets the VoEdit object's address as lParam, so it can tell which wrapper handed
      // the key over.
      EXPECT_EQ(parent.Find(WM_KEYDOWN)->lParam, (LPARAM)&edit);
    } else {
      EXPECT_EQ(parent.Count(WM_KEYDOWN), 0) << parent.Dump();
    }
    EXPECT_EQ(edit.keys().size(), c.editSees ? 1u : 0u);
    DestroyWindow(h);
  }
}

TEST(VoEdit, F3AndF4ReachTheParentWithTheKeyMessagesOwnLParam) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit edit(Text("abc"), 10, 10, 200, 24);
  edit.Show(parent.hwnd(), 7);
  // F4 is passed on with the key message's own lParam, unlike the navigation keys, which carry the
  // object's address.
  SendMessageA(edit.GetHWND(), WM_KEYDOWN, VK_F4, 0x003E0001);
  ASSERT_EQ(parent.Count(WM_KEYDOWN), 1);
  EXPECT_EQ(parent.Find(WM_KEYDOWN)->wParam, (WPARAM)VK_F4);
  EXPECT_EQ(parent.Find(WM_KEYDOWN)->lParam, (LPARAM)0x003E0001);
  DestroyWindow(edit.GetHWND());
}

TEST(VoEdit, EnterAndTabCharactersAfterAHandOverNeverReachTheEditControl) {
  RecordingWindow parent(40, 40, 300, 100);
  EditProbe<VoEdit> edit(Text(""), 10, 10, 200, 24);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  SetFocus(h);
  // Enter and Tab are handed to the parent, and the '\r' and '\t' characters that follow them are
  // dropped, so the EDIT sees only 'x' and its text has neither character.
  SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0x001C0001);
  SendMessageA(h, WM_CHAR, '\r', 0x001C0001);
  SendMessageA(h, WM_KEYDOWN, VK_TAB, 0x000F0001);
  SendMessageA(h, WM_CHAR, '\t', 0x000F0001);
  SendMessageA(h, WM_CHAR, 'x', 0x002D0001);
  ASSERT_EQ(edit.chars().size(), 1u);
  EXPECT_EQ(edit.chars()[0], (WPARAM)'x');
  EXPECT_EQ(EditText(h), "x");
  std::vector<WPARAM> keys;
  for (const RecordedMessage& m : parent.messages())
    if (m.msg == WM_KEYDOWN) keys.push_back(m.wParam);
  // The parent hears VK_DOWN for Enter and VK_TAB for Tab, in that order and nothing more.
  EXPECT_EQ(keys, (std::vector<WPARAM>{VK_DOWN, VK_TAB})) << parent.Dump();
  DestroyWindow(h);
}

struct CutCase {
  const char* id;
  const char* typed;
  int cutZero;
  const char* left;
};

TEST(VoEdit, CutZeroFlagRemovesLeadingZerosOnFocusLoss) {
  std::string manyKanji;
  for (int i = 0; i < 40; i++) manyKanji += "表示";  // 160 bytes, more than the old 63-byte cut
  // The two zeros before the kanji are cut and all 160 bytes after them are kept.
  std::string zeroKanji = "00" + manyKanji;
  // Only ASCII '0' counts: a full-width zero stays, inner and trailing zeros stay, an all-zero
  // text becomes empty, and with the flag off nothing changes.
  const CutCase cases[] = {
      {"leading_zero", "0120", 1, "120"},
      {"two_zeros", "007", 1, "7"},
      {"all_zeros", "000", 1, ""},
      {"inner_zeros_stay", "100", 1, "100"},
      {"flag_off", "0120", 0, "0120"},
      {"full_width_zero_is_no_digit_zero", "０12", 1, "０12"},
      {"long_text_kept_whole", zeroKanji.c_str(), 1, manyKanji.c_str()},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 600, 100);
    VoEdit edit(Text(""), 10, 10, 560, 24);
    edit.Show(parent.hwnd(), 7);
    edit.IsCutZero(c.cutZero);
    HWND h = edit.GetHWND();
    SetWindowTextA(h, c.typed);
    // The cut runs on focus loss, so the focus is given to the field and then taken away.
    SetFocus(h);
    SetFocus(parent.hwnd());
    EXPECT_EQ(EditText(h), c.left);
    DestroyWindow(h);
  }
}

TEST(VoEdit, HalfWidthNumberFlagRewritesTheWholeTextAndTellsTheParent) {
  RecordingWindow parent(40, 40, 600, 100);
  VoEdit edit(Text(""), 10, 10, 560, 24);
  edit.Show(parent.hwnd(), 7);
  edit.IsHankakuNum(1);
  HWND h = edit.GetHWND();
  // All 300 digits survive the rewrite on focus loss, and the parent gets one EN_CHANGE with id 7;
  // clearing the parent after the focus gain counts only that command.
  std::string longText(300, '7');
  SetWindowTextA(h, longText.c_str());
  SetFocus(h);
  parent.Clear();
  SetFocus(parent.hwnd());
  EXPECT_EQ(EditText(h), longText);
  EXPECT_EQ(parent.CountCommands(7, EN_CHANGE), 1) << parent.Dump();
  DestroyWindow(h);
}

TEST(VoEdit, NumberOnlyFieldHasNoInputContextWhileFocusedAndGetsItBack) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit plain(Text(""), 10, 10, 100, 24);
  plain.Show(parent.hwnd(), 7);
  VoEdit number(Text(""), 10, 40, 100, 24);
  number.Show(parent.hwnd(), 8);
  HWND hp = plain.GetHWND();
  HWND hn = number.GetHWND();
  // ES_NUMBER is added after creation, yet isNumberOnly reports it, so the flag is read from the
  // window's style.
  SetWindowLongPtrA(hn, GWL_STYLE, GetWindowLongPtrA(hn, GWL_STYLE) | ES_NUMBER);
  ASSERT_TRUE(HasContext(hn)) << "Wine gave the window no input context to start with";
  EXPECT_EQ(number.isNumberOnly(), 1);
  EXPECT_EQ(plain.isNumberOnly(), 0);

  // On focus gain the number field loses its context, and it gets it back whether the focus goes
  // to the other edit or to the parent; the plain edit keeps its own throughout.
  SetFocus(hn);
  EXPECT_FALSE(HasContext(hn));
  // A second focus gain while detached must not lose the kept context.
  SendMessageA(hn, WM_SETFOCUS, (WPARAM)hp, 0);
  EXPECT_FALSE(HasContext(hn));
  SetFocus(hp);
  EXPECT_TRUE(HasContext(hn));
  EXPECT_TRUE(HasContext(hp));
  SetFocus(hn);
  EXPECT_FALSE(HasContext(hn));
  SetFocus(parent.hwnd());
  EXPECT_TRUE(HasContext(hn));
  DestroyWindow(hp);
  DestroyWindow(hn);
}

TEST(VoEdit, SetNumberOnlyAndSetNoJapaneseDetachAndGiveBackTheInputMethod) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit edit(Text(""), 10, 10, 100, 24);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  ASSERT_TRUE(HasContext(h));

  // SetNumberOnly detaches and restores the context at once, with no change of focus.
  edit.SetNumberOnly(1);
  EXPECT_EQ(edit.isNumberOnly(), 1);
  EXPECT_FALSE(HasContext(h));
  edit.SetNumberOnly(0);
  EXPECT_EQ(edit.isNumberOnly(), 0);
  EXPECT_TRUE(HasContext(h));

  // The style is saved so the test can check that a repeated SetNoJapanese(1) followed by
  // SetNoJapanese(0) restores the context and leaves the style bits exactly as they were.
  LONG_PTR style = GetWindowLongPtrA(h, GWL_STYLE);
  edit.SetNoJapanese(1);
  EXPECT_FALSE(HasContext(h));
  edit.SetNoJapanese(1);
  EXPECT_FALSE(HasContext(h));
  edit.SetNoJapanese(0);
  EXPECT_TRUE(HasContext(h));
  EXPECT_EQ(GetWindowLongPtrA(h, GWL_STYLE), style);
  DestroyWindow(h);
}

TEST(VoEdit, StyleSwitchesAddAndRemoveTheirBits) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit edit(Text(""), 10, 10, 100, 24);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  LONG_PTR style = GetWindowLongPtrA(h, GWL_STYLE);
  // ES_AUTOHSCROLL is off by default here, while the canvas edit has it.
  EXPECT_FALSE(style & ES_AUTOHSCROLL);
  edit.SetBorder(1);
  EXPECT_TRUE(GetWindowLongPtrA(h, GWL_STYLE) & WS_BORDER);
  edit.SetBorder(0);
  EXPECT_FALSE(GetWindowLongPtrA(h, GWL_STYLE) & WS_BORDER);
  edit.SetESRight(1);
  EXPECT_TRUE(GetWindowLongPtrA(h, GWL_STYLE) & ES_RIGHT);
  edit.SetESRight(0);
  EXPECT_FALSE(GetWindowLongPtrA(h, GWL_STYLE) & ES_RIGHT);
  edit.SetESCenter(1);
  EXPECT_TRUE(GetWindowLongPtrA(h, GWL_STYLE) & ES_CENTER);
  // Read-only is checked only through isReadOnly, not through the style.
  EXPECT_EQ(edit.isReadOnly(), 0);
  edit.SetReadOnly(1);
  EXPECT_EQ(edit.isReadOnly(), 1);
  DestroyWindow(h);
}

TEST(VoEdit, WindowFontFollowsTheFontable) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit edit(Text(""), 10, 10, 100, 24);
  // Defaults before Show: a font size of 10 and a default background colour of 0.
  EXPECT_EQ(edit.GetFontable()->GetFontSize(), 10);
  EXPECT_EQ(edit.GetBackGroundC()->GetDefCr(), 0u);
  edit.GetFontable()->SetFontSize(12);
  edit.GetFontable()->SetFontWeight(700);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  LOGFONTA lf = {};
  ASSERT_NE(GetObjectA((HFONT)SendMessageA(h, WM_GETFONT, 0, 0), sizeof(lf), &lf), 0);
  EXPECT_EQ(lf.lfHeight, -16);  // 12 points at 96 pixels per inch
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_STREQ(lf.lfFaceName, "メイリオ");
  // A changed size reaches a shown window only through UpdateFont; 9 points at 96 pixels per inch
  // is 9 × 96 / 72 = 12 pixels, so lfHeight is -12.
  edit.GetFontable()->SetFontSize(9);
  edit.UpdateFont();
  ASSERT_NE(GetObjectA((HFONT)SendMessageA(h, WM_GETFONT, 0, 0), sizeof(lf), &lf), 0);
  EXPECT_EQ(lf.lfHeight, -12);
  DestroyWindow(h);
}

TEST(VoEdit, MouseMovesReachTheParentOnlyWhileTheFieldIsUnfocused) {
  RecordingWindow parent(40, 40, 300, 100);
  parent.Record(WM_MOUSEMOVE);
  VoEdit edit(Text(""), 10, 10, 100, 24);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  SetFocus(parent.hwnd());
  // While the parent has the focus, the move is forwarded with its client coordinates unchanged.
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
  ASSERT_EQ(parent.Count(WM_MOUSEMOVE), 1);
  EXPECT_EQ(parent.Find(WM_MOUSEMOVE)->lParam, MAKELPARAM(5, 6));
  SetFocus(h);
  parent.Clear();
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
  EXPECT_EQ(parent.Count(WM_MOUSEMOVE), 0);
  DestroyWindow(h);
}

TEST(VoEdit, CaptionIsTheStoredOneNotTheTypedText) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit edit(Text("first"), 10, 10, 100, 24);
  // GetCaption gives the stored caption, so typed text changes neither it nor IsUpdate; SetCaption
  // writes the window text and sets IsUpdate to 1.
  edit.SetInitCaption(Text("first"));
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  EXPECT_EQ(EditText(h), "first");
  SetWindowTextA(h, "typed");
  EXPECT_STREQ(edit.GetCaption(), "first");
  EXPECT_EQ(edit.IsUpdate(), 0);
  edit.SetCaption(Text("second"));
  EXPECT_EQ(EditText(h), "second");
  EXPECT_EQ(edit.IsUpdate(), 1);
  DestroyWindow(h);
}

TEST(VoEdit, DestroyOrDeleteHandsTheWindowBackToTheEditControl) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit* edit = new VoEdit(Text("abc"), 10, 10, 100, 24);
  edit->Show(parent.hwnd(), 7);
  HWND h = edit->GetHWND();
  // While bound, the window's user data holds the object and its window procedure is the shared
  // dispatcher.
  EXPECT_EQ((VoEdit*)GetWindowLongPtrA(h, GWLP_USERDATA), edit);
  EXPECT_EQ(GetWindowLongPtrA(h, GWLP_WNDPROC), (LONG_PTR)VoControl::DispatchVoControlWndProc);
  // The object goes first: the window must not call into it any more.
  delete edit;
  // After delete the user data is 0, Enter is no longer forwarded and the window works as a plain
  // EDIT.
  EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), 0);
  SendMessageA(h, WM_KEYDOWN, VK_RETURN, 0);
  SetWindowTextA(h, "still an edit");
  EXPECT_EQ(EditText(h), "still an edit");
  EXPECT_EQ(parent.Count(WM_KEYDOWN), 0);
  DestroyWindow(h);
}

TEST(VoEdit, ReadingHandOverNeedsAFuriganaPartner) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit name(Text(""), 10, 10, 100, 24);
  name.Show(parent.hwnd(), 7);
  VoEdit kana(Text("ヤマ"), 10, 40, 100, 24);
  kana.Show(parent.hwnd(), 8);
  // OnIME_Composition returns 1 in each case here, with and without a furigana partner.
  EXPECT_EQ(name.OnIME_Composition(name.GetHWND(), 0, GCS_RESULTREADSTR), 1);
  name.SetFuriganaEdit(&kana);
  EXPECT_EQ(name.GetFuriganaEdit(), &kana);
  // Wine has no input method that produces readings: with none reported the partner keeps its text.
  EXPECT_EQ(name.OnIME_Composition(name.GetHWND(), 0, GCS_RESULTSTR), 1);
  EXPECT_EQ(EditText(kana.GetHWND()), "ヤマ");
  EXPECT_EQ(name.OnIME_Composition(name.GetHWND(), 0, GCS_RESULTREADSTR), 1);
  EXPECT_EQ(EditText(kana.GetHWND()), "ヤマ");
  DestroyWindow(name.GetHWND());
  DestroyWindow(kana.GetHWND());
}

}  // namespace

namespace {
// Opens the protected reader of the whole window text.
struct WholeTextReader : VoEdit {
  using VoEdit::ReadWholeText;
};
}  // namespace

TEST(VoEdit, WholeTextOfARichEditKeepsEveryJapaneseCharacter) {
  RecordingWindow parent(40, 40, 300, 200);
  const char* classes[] = {"EDIT", "RichEdit20A"};
  for (const char* cls : classes) {
    SCOPED_TRACE(cls);
    // ES_MULTILINE is used for both classes, so the same reader is tried on a plain EDIT and on a
    // rich edit.
    HWND hwnd = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 200, 100, parent.hwnd(),
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hwnd, nullptr);
    SetWindowTextA(hwnd, "日経平均 ab");
    // ReadWholeText returns a new[] buffer that the caller frees with delete[]; the multibyte
    // characters and the space come back exactly.
    char* text = WholeTextReader::ReadWholeText(hwnd);
    EXPECT_STREQ(text, "日経平均 ab");
    delete[] text;
    DestroyWindow(hwnd);
  }
}

}  // namespace VoEdit_test
