// The icon buttons that serve an edit, under the real pointer: the password button shows the
// edit's text only while it is held down, also when the pointer leaves it before the release;
// the up-folder button reports a click; the browse buttons open their dialogs on a click and
// put the choice where it belongs.
#include "base/VoCompat.h"
#include "input/VoEdit.h"
#include "input/VoEditIconButtons.h"
#include "input/VoPathSetPanel.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <atomic>
#include <gtest/gtest.h>
#include <string>

namespace VoEditIconButtonsInput_test {

TEST(VoPassWordButtonInput, TheTextShowsOnlyWhileTheButtonIsHeld) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit edit(const_cast<char*>("secret"), 10, 10, 120, 20);
  edit.Show(parent.hwnd(), 3);
  VoPassWordButton button(const_cast<char*>(""), 140, 10, 20, 20);
  button.SetEdit(&edit);
  button.Show(parent.hwnd(), 4);
  std::atomic<int> whileHeld(-1);
  HWND editWindow = edit.GetHWND();
  InputDriver input(button.GetHWND());
  input.StepGap(40);
  input.MoveTo(10, 10).Pause(60).LeftDown().Pause(150);
  input.WaitUntil([&] {
    whileHeld = (int)SendMessageA(editWindow, EM_GETPASSWORDCHAR, 0, 0);
    return true;
  });
  // Let go away from the button: the text hides all the same.
  input.MoveTo(80, 60).Pause(60).LeftUp().Pause(60);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(30);
  EXPECT_EQ(0, whileHeld.load());
  EXPECT_EQ('*', SendMessageA(editWindow, EM_GETPASSWORDCHAR, 0, 0));
  DestroyWindow(button.GetHWND());
  DestroyWindow(edit.GetHWND());
}

TEST(VoDirUpButtonInput, AClickIsReportedToTheOwnerWithTheButtonsId) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 200, 100);
  parent.Record(WM_LBUTTONUP);
  VoDirUpButton button(const_cast<char*>(""), 10, 10, 20, 20);
  button.Show(parent.hwnd(), 0x20009);
  InputDriver input(button.GetHWND());
  input.StepGap(40);
  input.LeftClick(10, 10).Pause(60).MoveTo(150, 60).Pause(60);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(30);
  ASSERT_EQ(1, parent.Count(WM_LBUTTONUP));
  EXPECT_EQ(9u, parent.Find(WM_LBUTTONUP)->wParam);
  EXPECT_EQ((LPARAM)button.GetHWND(), parent.Find(WM_LBUTTONUP)->lParam);
  DestroyWindow(button.GetHWND());
}

// The file panel's browse button: a click opens the open-file dialog, whose choice lands in the
// search edit; a cancelled dialog keeps it.
TEST(VoFileSearchButtonInput, AClickOpensTheDialogAndTheChosenFileFillsTheEdit) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 600, 200);
  VoFilePathSetPanel panel(const_cast<char*>("ファイル設定"), 0, 0, 0, 0);
  panel.Show(parent.hwnd(), 60);
  panel.Move(5, 5, 0, 0, 1);
  ShowWindow(parent.hwnd(), SW_SHOWNA);
  ScopedTempDir dir("vofilesearchinput");
  std::string file = dir.File("売買記録.txt");
  HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  CloseHandle(h);
  HWND browse = panel.GetFileButton()->GetHWND();
  RECT r;
  GetClientRect(browse, &r);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "chosen" : "cancelled");
    DialogAnswerer answers;
    if (round == 0) {
      answers.AnswerWith([&](HWND dialog) {
        SetDlgItemTextA(dialog, 0x47c, file.c_str());
        SetDlgItemTextA(dialog, 0x480, file.c_str());
        return IDOK;
      });
    } else {
      answers.Answer(IDCANCEL);
    }
    InputDriver input(browse);
    input.StepGap(40);
    input.LeftClick(r.right / 2, r.bottom / 2).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(50);
    ASSERT_EQ(1, answers.count());
    char text[MAX_PATH] = "";
    GetWindowTextA(panel.GetSearchEdit()->GetHWND(), text, sizeof text);
    EXPECT_EQ(file, text);
  }
  DeleteFileA(file.c_str());
  DestroyWindow(panel.GetHWND());
}

// The folder-combo button: a click opens the folder dialog; the chosen folder is kept and the
// click reported to the owner.
TEST(VoFolderComboButtonInput, AClickBrowsesKeepsTheFolderAndReports) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 200, 100);
  parent.Record(WM_LBUTTONUP);
  VoFolderComboButton button(const_cast<char*>(""), 10, 10, 20, 20);
  button.Show(parent.hwnd(), 11);
  ScopedTempDir dir("vofoldercomboinput");
  std::string chosen = dir.File("株価");
  CreateDirectoryA(chosen.c_str(), nullptr);
  DialogAnswerer answers;
  answers.AnswerWith([&](HWND dialog) { return SelectFolderInBrowser(dialog, chosen.c_str()) ? IDOK : IDCANCEL; });
  InputDriver input(button.GetHWND());
  input.StepGap(40);
  input.LeftClick(10, 10).Pause(100);
  ASSERT_TRUE(input.Run(20000)) << input.error();
  PumpMessages(50);
  ASSERT_EQ(1, answers.count());
  EXPECT_EQ(chosen, button.GetFolderPath());
  ASSERT_EQ(1, parent.Count(WM_LBUTTONUP));
  EXPECT_EQ(11u, parent.Find(WM_LBUTTONUP)->wParam);
  DestroyWindow(button.GetHWND());
}

}  // namespace VoEditIconButtonsInput_test
