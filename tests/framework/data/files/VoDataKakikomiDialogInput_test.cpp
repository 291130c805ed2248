// The data-write dialog under the real mouse: the folder button opens the browser and a chosen
// folder lands in the folder edit, a cancelled browse or a held press changes nothing, and a
// click on the run button writes the file into the chosen folder.
#include "base/VoCompat.h"
#include "data/files/VoDataKakikomiDialog.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "KakikomiTestSupport.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <shlobj.h>
#include <string>

namespace VoDataKakikomiDialogInput_test {

using namespace kakikomi_test;

namespace {
char kTitle[] = "株価";

POINT CentreIn(HWND child, HWND in) {
  RECT r = RectIn(child, in);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class KakikomiDialogInput : public testing::Test {
 protected:
  void SetUp() override {
    FillDataSet(&set_);
    dialog_ = new VoDataKakikomiDialog(kTitle, 60, 60, 620, 420, nullptr, &set_);
    dialog_->Show(owner_.hwnd(), 101);
    ASSERT_NE(nullptr, dialog_->GetHWND());
    PumpMessages(30);
    ASSERT_FALSE(dir_.path().empty());
  }
  void TearDown() override {
    if (!dialog_) return;
    if (dialog_->GetHWND() && IsWindow(dialog_->GetHWND())) DestroyWindow(dialog_->GetHWND());
    delete dialog_;
  }
  HWND FolderButton() { return dialog_->GetKihonPage()->GetFolderPanel()->GetButton()->GetHWND(); }

  RecordingWindow owner_{10, 10, 200, 100};
  ScopedTempDir dir_{"kakikomi_in"};
  VoDataSet set_;
  VoDataKakikomiDialog* dialog_ = nullptr;
};
}  // namespace

TEST_F(KakikomiDialogInput, AChosenFolderIsWrittenIntoAndACancelledBrowseChangesNothing) {
  HWND hwnd = dialog_->GetHWND();
  std::string before = WindowText(FolderEdit(dialog_));
  POINT button = CentreIn(FolderButton(), hwnd);

  // Cancelled: the edit keeps its folder.
  {
    DialogAnswerer answerer;
    answerer.Answer(IDCANCEL);
    InputDriver input(hwnd);
    input.MoveTo(button.x, button.y).LeftDown().Pause(60).LeftUp().Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpUntil([&] { return answerer.count() > 0; }, 3000);
    ASSERT_EQ(1, answerer.count());
    EXPECT_EQ(before, WindowText(FolderEdit(dialog_)));
  }

  // Chosen: the browser's selection is moved to a fresh folder and confirmed. The browser shows
  // no hidden folders (the temp folder lies under one), so the folder is made in Documents.
  char documents[MAX_PATH] = "";
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents)));
  std::string folder = std::string(documents) + "\\" + UniqueName("kakikomi");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  struct Remove {
    std::string path;
    ~Remove() { RemoveTree(path); }
  } remove{folder};
  std::string title;
  {
    DialogAnswerer answerer;
    answerer.AnswerWith([&](HWND browser) {
      for (HWND c = GetWindow(browser, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = "", text[256] = "";
        GetClassNameA(c, cls, sizeof cls);
        if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextA(c, text, sizeof text) > 0 && title.empty()) title = text;
      }
      // A selection sent before the browser's tree has listed the folder is lost (the first
      // browse in a new prefix lists the drives slowly), so it is sent until the tree shows it.
      return SelectFolderInBrowser(browser, folder.c_str()) ? IDOK : IDCANCEL;
    });
    InputDriver input(hwnd);
    input.MoveTo(button.x, button.y).LeftDown().Pause(60).LeftUp().Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpUntil([&] { return answerer.count() > 0; }, 3000);
    ASSERT_EQ(1, answerer.count());
  }
  EXPECT_EQ("保存する場所を選択してください。", title);
  EXPECT_EQ(0, lstrcmpiA(folder.c_str(), WindowText(FolderEdit(dialog_)).c_str())) << WindowText(FolderEdit(dialog_));

  // The run button, clicked: the set lands in the chosen folder.
  {
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    POINT run = CentreIn(dialog_->GetJikkouButton()->GetHWND(), hwnd);
    InputDriver input(hwnd);
    input.MoveTo(run.x, run.y).LeftDown().Pause(60).LeftUp().Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpUntil([&] { return answerer.count() > 0; }, 3000);
    ASSERT_EQ(1, answerer.count());
    EXPECT_EQ("データの書き込みに成功しました。", answerer.last()->text);
  }
  EXPECT_EQ(AsUtf16File(ExpectedText(',')), ReadFileBytes(folder + "\\株価.txt"));
  // The text file holds the written file open until the dialog goes.
  DestroyWindow(dialog_->GetHWND());
  delete dialog_;
  dialog_ = nullptr;
}

TEST_F(KakikomiDialogInput, APressHeldPastTheHoldTimeOpensNoBrowser) {
  HWND hwnd = dialog_->GetHWND();
  std::string before = WindowText(FolderEdit(dialog_));
  POINT button = CentreIn(FolderButton(), hwnd);
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  InputDriver input(hwnd);
  input.MoveTo(button.x, button.y).LeftDown().Pause(1800).LeftUp().Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(200);
  EXPECT_EQ(0, answerer.count());
  EXPECT_EQ(before, WindowText(FolderEdit(dialog_)));
}

}  // namespace VoDataKakikomiDialogInput_test
