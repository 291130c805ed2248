// The folder path panel on real windows: its children's places and ids, the size it takes,
// read-only edits, and the bounded texts of the panel and its folder button.
#include "base/VoCompat.h"
#include "input/VoFolderViewButton.h"
#include "input/VoPathSetPanel.h"
#include "gdi/VoSharedResources.h"
#include "DialogAnswerer.h"
#include "RecordingWindow.h"
#include "LookPause.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace VoPathSetPanel_test {

namespace {
char kCaption[] = "ファイル設定";
char kEmpty[] = "";

// GetWindowRect gives screen coordinates; MapWindowPoints with a null source converts the RECT's
// two corner points into the client coordinates of `in`. For example, a child at screen 65,65
// inside a window whose client origin is at 60,60 comes back at 5,5.
RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

// Builds strings of known byte length: each "表" counts as two bytes in the byte counts the tests
// below use.
std::string Repeat(const char* piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}
}  // namespace

TEST(VoFolderPathSetPanel, PlacesItsChildrenAndTakesItsOwnSize) {
  RecordingWindow parent(40, 40, 600, 200);
  VoFolderPathSetPanel panel(kCaption, 0, 0, 0, 0);
  // The setters take char*, so the literals are cast.
  panel.SetSearchStr(const_cast<char*>("保存場所:"));
  panel.SetBaseStr(const_cast<char*>("ファイル名:"));
  // The panel gets id 50, and its two edits take the next ids, 51 and 52; the browse button keeps
  // its own fixed id instead.
  panel.Show(parent.hwnd(), 50);
  ASSERT_NE(nullptr, panel.GetHWND());
  char cls[64] = "";
  GetClassNameA(panel.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("vofolderpathSetpanel", cls);
  // A 999 by 999 move still leaves the panel 490 by 71, so only the position of the request is
  // used.
  panel.Move(5, 5, 999, 999, 1);
  RECT r = RectIn(panel.GetHWND(), parent.hwnd());
  EXPECT_EQ(5, r.left);
  EXPECT_EQ(5, r.top);
  EXPECT_EQ(490, r.right - r.left);
  EXPECT_EQ(71, r.bottom - r.top);

  struct Child {
    const char* id;
    VoControl* control;
    int ctrlId, x, y, w, h;
  } children[] = {
      {"search edit", panel.GetSearchEdit(), 51, 110, 20, 350, 18},
      {"browse button", panel.GetButton(), kVoFolderViewButtonId, 462, 20, 18, 18},
      {"base edit", panel.GetBaseEdit(), 52, 110, 43, 350, 18},
  };
  for (const Child& c : children) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(nullptr, c.control->GetHWND());
    EXPECT_EQ(c.ctrlId, GetDlgCtrlID(c.control->GetHWND()));
    RECT cr = RectIn(c.control->GetHWND(), panel.GetHWND());
    EXPECT_EQ(c.x, cr.left);
    EXPECT_EQ(c.y, cr.top);
    EXPECT_EQ(c.w, cr.right - cr.left);
    EXPECT_EQ(c.h, cr.bottom - cr.top);
  }
  // Both edits are read-only.
  EXPECT_TRUE(GetWindowLongA(panel.GetSearchEdit()->GetHWND(), GWL_STYLE) & ES_READONLY);
  EXPECT_TRUE(GetWindowLongA(panel.GetBaseEdit()->GetHWND(), GWL_STYLE) & ES_READONLY);
  // The browse button fills the search edit and titles the browser for saving.
  EXPECT_EQ(panel.GetSearchEdit(), panel.GetFolderButton()->GetSetterEdit());
  EXPECT_STREQ("保存する場所を選択してください。", panel.GetFolderButton()->GetComment());
  EXPECT_STREQ("フォルダ選択", panel.GetFolderButton()->GetToolText());
  // The list holds the panel's three children: the two edits and the browse button.
  VoControlList* list = panel.GetControlList();
  ASSERT_EQ(3, list->GetCount());
  DestroyWindow(panel.GetHWND());
}

TEST(VoFolderPathSetPanel, LabelsAreCutAtACharacterBoundary) {
  VoFolderPathSetPanel panel(kCaption, 0, 0, 0, 0);
  // The field keeps 30 bytes, 15 characters: a sixteenth would fill all 32 bytes and leave no room
  // for the terminator, and stopping at 31 bytes would split a character.
  std::string label = Repeat("表", 20);  // 40 bytes into a 32-byte field
  panel.SetSearchStr(&label[0]);
  panel.SetBaseStr(&label[0]);
  EXPECT_EQ(Repeat("表", 15), panel.GetSearchStr());
  EXPECT_EQ(Repeat("表", 15), panel.GetBaseStr());
}

TEST(VoFolderViewButton, APathThatDoesNotFitIsRefusedAndACommentIsCutWhole) {
  VoFolderViewButton button(kEmpty, 0, 0, 18, 18);
  EXPECT_STREQ("", button.GetFolderPath());
  EXPECT_STREQ("フォルダを選択してください。", button.GetComment());
  struct PathCase {
    const char* id;
    std::string path;
    int taken;
  } cases[] = {
      {"255 bytes fit", "C:\\" + std::string(252, 'a'), 1},
      {"256 bytes refused", "D:\\" + std::string(253, 'b'), 0},
      {"double-byte path too long refused", "E:\\" + Repeat("表", 130), 0},
  };
  std::string kept;
  // `kept` follows the last path taken, so a refused path must leave the earlier one in place.
  // "C:\\" plus 252 bytes makes 255 and is taken; 256 bytes is refused; 3 plus 260 bytes is
  // refused as well.
  for (PathCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.taken, button.SetFolderPath(&c.path[0]));
    if (c.taken) kept = c.path;
    EXPECT_EQ(kept, button.GetFolderPath());
  }
  // 31 characters, 62 bytes, are kept: 32 would need all 64 bytes plus a terminator, and the cut
  // never splits a character.
  std::string comment = Repeat("表", 40);  // 80 bytes into 64
  button.SetComment(&comment[0]);
  EXPECT_EQ(Repeat("表", 31), button.GetComment());
}

// The file panel: its browse button fills the search edit with the chosen file; a cancelled
// dialog keeps the edit's text.
TEST(VoFilePathSetPanel, TheBrowseButtonWritesTheChosenFileIntoTheSearchEdit) {
  RecordingWindow parent(40, 40, 600, 200);
  VoFilePathSetPanel panel(kCaption, 0, 0, 0, 0);
  panel.Show(parent.hwnd(), 60);
  ASSERT_NE(nullptr, panel.GetHWND());
  char cls[64] = "";
  GetClassNameA(panel.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("vofilepathSetpanel", cls);
  // Even a 0 by 0 request gives the file panel the same 490 by 71 box as the folder panel.
  panel.Move(5, 5, 0, 0, 1);
  RECT r = RectIn(panel.GetHWND(), parent.hwnd());
  EXPECT_EQ(490, r.right - r.left);
  EXPECT_EQ(71, r.bottom - r.top);
  VoFileSearchButton* button = panel.GetFileButton();
  EXPECT_EQ(kVoFileSearchButtonId, GetDlgCtrlID(button->GetHWND()));
  EXPECT_EQ(panel.GetSearchEdit(), button->GetSetterEdit());
  EXPECT_STREQ("txt", button->GetOPENFILENAME()->lpstrDefExt);
  EXPECT_STREQ("TXTファイル(*.txt)", button->GetOPENFILENAME()->lpstrFilter);
  // lpstrFilter holds zero-separated pairs, so the pattern starts one byte past the end of its
  // description.
  EXPECT_STREQ("*.txt", button->GetOPENFILENAME()->lpstrFilter + strlen("TXTファイル(*.txt)") + 1);
  VoControlList* list = panel.GetControlList();
  ASSERT_EQ(3, list->GetCount());

  // A real empty file is made in the temp folder so the dialog is given an existing file.
  char chosen[MAX_PATH];
  GetTempPathA(sizeof chosen, chosen);
  std::string file = std::string(chosen) + "売買記録.txt";
  HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  CloseHandle(h);
  {
    DialogAnswerer answerer;
    // The answerer handles the modal dialog that the button's release opens: it writes the path
    // into two of the dialog's items and confirms with IDOK. OnLButtonUp then returns 1, and count
    // shows that only one dialog appeared.
    answerer.AnswerWith([&](HWND dialog) {
      SetDlgItemTextA(dialog, 0x47c, file.c_str());
      SetDlgItemTextA(dialog, 0x480, file.c_str());
      return IDOK;
    });
    EXPECT_EQ(1, button->OnLButtonUp(button->GetHWND(), 0, 0));
    ASSERT_EQ(1, answerer.count());
  }
  char text[MAX_PATH] = "";
  GetWindowTextA(panel.GetSearchEdit()->GetHWND(), text, sizeof text);
  EXPECT_EQ(file, text);
  {
    DialogAnswerer answerer;
    answerer.Answer(IDCANCEL);
    // A cancelled dialog makes OnLButtonUp return -1 and must leave the edit's text as it was.
    EXPECT_EQ(-1, button->OnLButtonUp(button->GetHWND(), 0, 0));
    ASSERT_EQ(1, answerer.count());
  }
  GetWindowTextA(panel.GetSearchEdit()->GetHWND(), text, sizeof text);
  EXPECT_EQ(file, text) << "a cancelled dialog keeps the edit";
  PauseToLook();
  // The temp file is removed and the panel destroyed, taking its child windows with it.
  DeleteFileA(file.c_str());
  DestroyWindow(panel.GetHWND());
}

TEST(VoFileSearchButton, WithoutAnEditNoDialogOpensAndCancelAnswersMinusOne) {
  RecordingWindow parent(40, 40, 200, 100);
  VoFileSearchButton button(kEmpty, 10, 10, 18, 18);
  button.Show(parent.hwnd(), 9);
  ASSERT_NE(nullptr, button.GetHWND());
  // The button shows the shared folder icon; BM_GETIMAGE returns that icon's handle.
  EXPECT_EQ((LPARAM)GetFolderIcon(), SendMessageA(button.GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));
  DialogAnswerer answerer;
  // With no setter edit attached, the release opens no dialog at all; its return value is not
  // checked.
  button.OnLButtonUp(button.GetHWND(), 0, 0);
  EXPECT_EQ(0, answerer.count());
  VoEdit edit(kEmpty, 40, 10, 100, 18);
  edit.Show(parent.hwnd(), 10);
  // Once an edit is attached, the release opens the dialog, and cancelling it returns -1.
  button.SetSetterEdit(&edit);
  answerer.Answer(IDCANCEL);
  EXPECT_EQ(-1, button.OnLButtonUp(button.GetHWND(), 0, 0));
  EXPECT_EQ(1, answerer.count());
  DestroyWindow(edit.GetHWND());
  DestroyWindow(button.GetHWND());
}

TEST(VoIdNamePanel, TheIdEditReadsRightAlignedBesideTheNameEdit) {
  RecordingWindow parent(40, 40, 500, 200);
  VoIdNamePanel panel(const_cast<char*>("作表"), 0, 0, 0, 0);
  // Panel id 80; the id and name edits get 81 and 82.
  panel.Show(parent.hwnd(), 80);
  ASSERT_NE(nullptr, panel.GetHWND());
  char cls[64] = "";
  GetClassNameA(panel.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("voidnamepanel", cls);
  panel.Move(5, 5, 999, 999, 1);
  RECT r = RectIn(panel.GetHWND(), parent.hwnd());
  // 50 + 26 + 40 + 200 + 10 by 20 + 18 + 10.
  EXPECT_EQ(326, r.right - r.left);
  EXPECT_EQ(48, r.bottom - r.top);
  struct Child {
    const char* id;
    VoEdit* edit;
    int ctrlId, x, w;
  } children[] = {{"id", panel.GetIdEdit(), 81, 50, 26}, {"name", panel.GetNameEdit(), 82, 116, 200}};
  for (const Child& c : children) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(nullptr, c.edit->GetHWND());
    EXPECT_EQ(c.ctrlId, GetDlgCtrlID(c.edit->GetHWND()));
    RECT cr = RectIn(c.edit->GetHWND(), panel.GetHWND());
    EXPECT_EQ(c.x, cr.left);
    EXPECT_EQ(20, cr.top);
    EXPECT_EQ(c.w, cr.right - cr.left);
  }
  PauseToLook();
  // The id edit is read-only and right-aligned, while the name edit stays editable.
  LONG idStyle = GetWindowLongA(panel.GetIdEdit()->GetHWND(), GWL_STYLE);
  EXPECT_TRUE(idStyle & ES_READONLY);
  EXPECT_TRUE(idStyle & ES_RIGHT);
  EXPECT_FALSE(GetWindowLongA(panel.GetNameEdit()->GetHWND(), GWL_STYLE) & ES_READONLY);
  EXPECT_EQ(2, panel.GetControlList()->GetCount());
  DestroyWindow(panel.GetHWND());
}

// The path and id panels' own box for a move before their window exists.
TEST(VoPathSetPanel, MoveBeforeTheWindowExistsShowsThePanelsBox) {
  VoFolderPathSetPanel folder(kEmpty, 1, 2, 3, 4);
  VoFilePathSetPanel file(kEmpty, 1, 2, 3, 4);
  VoIdNamePanel idName(kEmpty, 1, 2, 3, 4);
  // A fresh answerer per panel keeps each count to that panel's own move. Before Show there is no
  // window, so Move answers with the shared error box and leaves the box given to the constructor,
  // left 1 and width 3, unchanged.
  for (VoControl* panel : {(VoControl*)&folder, (VoControl*)&file, (VoControl*)&idName}) {
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    panel->Move(5, 5, 0, 0, 1);
    ASSERT_EQ(1, answerer.count());
    EXPECT_EQ("エラー", answerer.last()->caption);
    EXPECT_EQ("VoControl::Move__hWndがNULLです。", answerer.last()->text);
    EXPECT_EQ(1, panel->GetLeft());
    EXPECT_EQ(3, panel->GetWidth());
  }
}

}  // namespace VoPathSetPanel_test
