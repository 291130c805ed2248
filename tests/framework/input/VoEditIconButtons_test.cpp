// The icon buttons that serve an edit: their icons and tips, the password button's hidden text,
// the up-folder button's report, and the folder-combo button's browse, kept folder and report.
#include "base/VoCompat.h"
#include "gdi/VoSharedResources.h"
#include "input/VoEdit.h"
#include "input/VoEditIconButtons.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>

namespace VoEditIconButtons_test {

namespace {
char kEmpty[] = "";
}

// With the edit set before Show, the button masks the edit's text as soon as it is shown;
// EM_GETPASSWORDCHAR gives '*' while masked and 0 while the text shows.
TEST(VoPassWordButton, TheEditHidesItsTextOnceTheButtonIsShown) {
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit edit(const_cast<char*>("secret"), 10, 10, 120, 20);
  edit.Show(parent.hwnd(), 3);
  VoPassWordButton button(kEmpty, 140, 10, 20, 20);
  button.SetEdit(&edit);
  button.Show(parent.hwnd(), 4);
  ASSERT_NE(nullptr, button.GetHWND());
  // A nonzero BM_GETIMAGE result shows the button already carries an icon after Show, before any
  // press.
  EXPECT_NE(0, SendMessageA(button.GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));
  EXPECT_EQ('*', SendMessageA(edit.GetHWND(), EM_GETPASSWORDCHAR, 0, 0));
  // The handlers are called directly, without real input: the press alone unmasks the text and the
  // release alone masks it again.
  button.OnLButtonDown(button.GetHWND(), 0, 0);
  EXPECT_EQ(0, SendMessageA(edit.GetHWND(), EM_GETPASSWORDCHAR, 0, 0));
  button.OnLButtonUp(button.GetHWND(), 0, 0);
  EXPECT_EQ('*', SendMessageA(edit.GetHWND(), EM_GETPASSWORDCHAR, 0, 0));
  DestroyWindow(button.GetHWND());
  DestroyWindow(edit.GetHWND());
}

TEST(VoDirUpButton, TheTipSaysOneLevelUpAndAClickIsReported) {
  RecordingWindow parent(40, 40, 200, 100);
  parent.Record(WM_LBUTTONUP);
  VoDirUpButton button(kEmpty, 10, 10, 20, 20);
  // The id is wider than 16 bits, yet the report checked below carries only 9 in wParam, the id's
  // low word.
  button.Show(parent.hwnd(), 0x20009);
  ASSERT_NE(nullptr, button.GetHWND());
  EXPECT_STREQ("ひとつ上の階層へ", button.GetToolText());
  // The button shows the very handle that GetUpFolderIcon returns, so the two compare equal.
  EXPECT_EQ((LPARAM)GetUpFolderIcon(), SendMessageA(button.GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));
  button.OnLButtonDown(button.GetHWND(), 0, 0);
  button.OnLButtonUp(button.GetHWND(), 0, 0);
  // One press and one release give exactly one WM_LBUTTONUP at the parent.
  ASSERT_EQ(1, parent.Count(WM_LBUTTONUP));
  EXPECT_EQ(9u, parent.Find(WM_LBUTTONUP)->wParam);
  DestroyWindow(button.GetHWND());
}

TEST(VoFolderComboButton, AChosenFolderIsKeptAndTheClickReported) {
  RecordingWindow parent(40, 40, 200, 100);
  parent.Record(WM_LBUTTONUP);
  VoFolderComboButton button(kEmpty, 10, 10, 20, 20);
  EXPECT_STREQ("フォルダを選択してください。", button.GetComment());
  button.Show(parent.hwnd(), 11);
  EXPECT_EQ((LPARAM)GetOpenFolderIcon(), SendMessageA(button.GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));
  ScopedTempDir dir("vofoldercombo");
  std::string chosen = dir.File("株価");
  CreateDirectoryA(chosen.c_str(), nullptr);
  {
    // Each answerer lives only in its block, so the chosen round and the cancelled round each get
    // their own answer; a count of 1 shows that the release opened exactly one dialog.
    DialogAnswerer answerer;
    answerer.AnswerWith([&](HWND dialog) { return SelectFolderInBrowser(dialog, chosen.c_str()) ? IDOK : IDCANCEL; });
    button.OnLButtonDown(button.GetHWND(), 0, 0);
    button.OnLButtonUp(button.GetHWND(), 0, 0);
    ASSERT_EQ(1, answerer.count());
  }
  // The folder picked in the dialog is the one the button keeps.
  EXPECT_EQ(chosen, button.GetFolderPath());
  EXPECT_EQ(1, parent.Count(WM_LBUTTONUP));
  {
    DialogAnswerer answerer;
    answerer.Answer(IDCANCEL);
    button.OnLButtonDown(button.GetHWND(), 0, 0);
    button.OnLButtonUp(button.GetHWND(), 0, 0);
  }
  EXPECT_EQ(chosen, button.GetFolderPath()) << "a cancelled browse keeps the folder";
  // A cancelled browse still reports the click, so the count rises from 1 to 2.
  EXPECT_EQ(2, parent.Count(WM_LBUTTONUP));
  // A 300-character path is refused: SetFolderPath returns 0 and the kept folder stays as it was.
  std::string tooLong(300, 'x');
  EXPECT_EQ(0, button.SetFolderPath(&tooLong[0]));
  EXPECT_EQ(chosen, button.GetFolderPath());
  DestroyWindow(button.GetHWND());
}

}  // namespace VoEditIconButtons_test
