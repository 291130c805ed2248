// The answerer reads message boxes shown by the UI thread (Japanese caption and text
// included, through MessageBoxA) and closes them with the button the test chose; a box nobody
// expected is closed anyway and reported; a callback can fill a dialog before pressing.
#include "base/VoCompat.h"
#include "DialogAnswerer.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace DialogAnswerer_test {

// Each case gets a fresh answerer and one real MessageBoxA owned by the same window. The box must
// return the answer queued with Answer. The record's buttons may come in any order, so both lists
// are sorted before they are compared.
TEST(DialogAnswerer, AnswersMessageBoxesWithTheChosenButton) {
  struct Case {
    const char* id;
    UINT type;
    int answer;
    // Every button a box of this type shows; for example, MB_YESNOCANCEL gives IDYES, IDNO and
    // IDCANCEL.
    std::vector<int> buttons;
  };
  const Case cases[] = {
      {"ok", MB_OK, IDOK, {IDOK}},
      {"ok-cancel", MB_OKCANCEL | MB_ICONQUESTION, IDCANCEL, {IDOK, IDCANCEL}},
      {"yes-no", MB_YESNO | MB_ICONWARNING, IDNO, {IDYES, IDNO}},
      {"yes-no-cancel", MB_YESNOCANCEL, IDYES, {IDYES, IDNO, IDCANCEL}},
  };
  RecordingWindow owner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Made inside the loop so that count() starts at zero for each case, and the check for one box
    // sees only this case's box.
    DialogAnswerer answerer;
    answerer.Answer(c.answer);
    int rc = MessageBoxA(owner.hwnd(), "テスト", "確認", c.type);
    EXPECT_EQ(rc, c.answer);
    ASSERT_EQ(answerer.count(), 1);
    const AnsweredDialog& box = *answerer.last();
    EXPECT_EQ(box.caption, "確認");
    EXPECT_EQ(box.text, "テスト");
    EXPECT_EQ(box.pressed, c.answer);
    EXPECT_TRUE(box.expected);
    std::vector<int> buttons = box.buttons;
    std::sort(buttons.begin(), buttons.end());
    std::vector<int> want = c.buttons;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(buttons, want);
  }
}

// Queued answers are used in the order the boxes appear: the first box takes IDYES, the second
// takes IDOK.
TEST(DialogAnswerer, KeepsMultiLineTextAndAnswersInTurn) {
  DialogAnswerer answerer;
  answerer.Answer(IDYES);
  answerer.Answer(IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "一行目\n二行目の表示", "表示能力", MB_YESNO), IDYES);
  EXPECT_EQ(MessageBoxA(nullptr, "済み", "完了", MB_OK), IDOK);
  ASSERT_EQ(answerer.count(), 2);
  // The newline in the text must survive intact, and dialogs() is indexed by arrival order.
  EXPECT_EQ(answerer.dialogs()[0].text, "一行目\n二行目の表示");
  EXPECT_EQ(answerer.dialogs()[0].caption, "表示能力");
  EXPECT_EQ(answerer.dialogs()[1].caption, "完了");
}

// No answer is queued, so each box is unexpected. The expected fallback is IDNO for yes-no,
// IDCANCEL for ok-cancel, and the first button, IDABORT, for abort-retry-ignore.
TEST(DialogAnswerer, ClosesAnUnexpectedBoxAndSaysSo) {
  struct Case {
    const char* id;
    UINT type;
    int closedWith;
  };
  const Case cases[] = {
      {"yes-no falls to no", MB_YESNO, IDNO},
      {"ok-cancel falls to cancel", MB_OKCANCEL, IDCANCEL},
      {"abort-retry-ignore falls to the first button", MB_ABORTRETRYIGNORE, IDABORT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    DialogAnswerer answerer;
    EXPECT_EQ(MessageBoxA(nullptr, "予期しない", "警告", c.type), c.closedWith);
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_FALSE(answerer.last()->expected);
    EXPECT_EQ(answerer.last()->pressed, c.closedWith);
  }
}

// IDYES is queued, but an MB_OK box has no Yes button, so the box still closes with IDOK while the
// record's pressed field stays 0.
TEST(DialogAnswerer, MissingButtonIsReportedAndTheBoxStillCloses) {
  DialogAnswerer answerer;
  answerer.Answer(IDYES);
  EXPECT_EQ(MessageBoxA(nullptr, "OK だけ", "確認", MB_OK), IDOK);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->pressed, 0);
}

namespace {

// A dialog with one edit box (id 100) and OK/Cancel, built in memory; OK stores the edit's
// text in the std::string passed as the init parameter.
const int kEditId = 100;

// WM_INITDIALOG keeps the caller's std::string pointer in DWLP_USER so that the later WM_COMMAND
// can write the edit's text into it.
INT_PTR CALLBACK EditDialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dlg, DWLP_USER, lParam);
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // Only OK copies the text; Cancel ends the dialog and leaves the string as it was.
      // GetDlgItemTextA cuts the text to at most 255 characters plus the terminator.
      if (id == IDOK) {
        char text[256];
        GetDlgItemTextA(dlg, kEditId, text, sizeof(text));
        *(std::string*)GetWindowLongPtrA(dlg, DWLP_USER) = text;
      }
      if (id == IDOK || id == IDCANCEL) EndDialog(dlg, id);
      return TRUE;
    }
    default:
      // Returning FALSE leaves every other message to the default dialog handling.
      return FALSE;
  }
}

// Appends one control item to a DLGTEMPLATE being built in words.
void AddItem(std::vector<WORD>* t, DWORD style, short x, short y, short cx, short cy, WORD id, WORD cls,
             const wchar_t* text) {
  while (t->size() % 2) t->push_back(0);  // DWORD alignment
  DLGITEMTEMPLATE item = {style | WS_CHILD | WS_VISIBLE, 0, x, y, cx, cy, id};
  const WORD* w = (const WORD*)&item;
  t->insert(t->end(), w, w + sizeof(item) / sizeof(WORD));
  // 0xFFFF followed by an atom names a predefined class by ordinal rather than by string; below,
  // 0x0081 is the edit class and 0x0080 the button class.
  t->push_back(0xFFFF);
  t->push_back(cls);
  for (const wchar_t* p = text; *p; ++p) t->push_back((WORD)*p);
  t->push_back(0);
  t->push_back(0);  // no creation data
}

}  // namespace

TEST(DialogAnswerer, CallbackFillsTheDialogBeforePressing) {
  std::vector<WORD> t;
  // The third field, the item count of 3, must match the three AddItem calls below; then come x
  // 10, y 10 and size 200 by 80 in dialog units.
  DLGTEMPLATE head = {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 3, 10, 10, 200, 80};
  const WORD* w = (const WORD*)&head;
  t.insert(t.end(), w, w + sizeof(head) / sizeof(WORD));
  t.push_back(0);  // no menu
  t.push_back(0);  // standard class
  for (const wchar_t* p = L"名前の入力"; *p; ++p) t.push_back((WORD)*p);
  t.push_back(0);
  // DS_SETFONT makes the point size and face name mandatory after the title; without them the
  // items would be read from the wrong offsets.
  t.push_back(9);  // font size, then face
  for (const wchar_t* p = L"MS UI Gothic"; *p; ++p) t.push_back((WORD)*p);
  t.push_back(0);
  AddItem(&t, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 180, 14, kEditId, 0x0081, L"");
  AddItem(&t, BS_DEFPUSHBUTTON | WS_TABSTOP, 40, 50, 50, 14, IDOK, 0x0080, L"OK");
  AddItem(&t, BS_PUSHBUTTON | WS_TABSTOP, 110, 50, 50, 14, IDCANCEL, 0x0080, L"キャンセル");

  DialogAnswerer answerer;
  // The callback gets the live dialog, fills the edit, and returns IDOK as the button to press, so
  // the dialog's own OK path stores the text into entered.
  answerer.AnswerWith([](HWND dlg) {
    SetDlgItemTextA(dlg, kEditId, "銘柄ソフト");
    return IDOK;
  });
  std::string entered;
  INT_PTR rc = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), (LPCDLGTEMPLATEA)t.data(), nullptr, EditDialogProc,
                                       (LPARAM)&entered);
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(entered, "銘柄ソフト");
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "名前の入力");
  EXPECT_EQ(answerer.last()->pressed, IDOK);
}

}  // namespace DialogAnswerer_test
