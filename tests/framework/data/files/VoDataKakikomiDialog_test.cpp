// The data-write dialog on real windows: its layout, runs that write the data set into the
// chosen folder with the chosen delimiter and character code (read back from the real file),
// the runs that stop before writing, failures told as failures, the bounded file name, and
// the creator that keeps one dialog.
#include "base/VoCompat.h"
#include "ThreadWindows.h"
#include "data/files/DataKakikomiDialogCreater.h"
#include "data/files/VoDataKakikomiDialog.h"
#include "gdi/VoSharedResources.h"
#include "DialogAnswerer.h"
#include "KakikomiTestSupport.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <shlobj.h>
#include <string>

namespace VoDataKakikomiDialog_test {

using namespace kakikomi_test;

namespace {
// A writable array, since the dialog's constructor takes char*; the title also makes the preset
// file name "\株価.txt" and the caption.
char kTitle[] = "株価";
// The box texts below are compared whole with what the answerer saw.
const char kSuccess[] = "データの書き込みに成功しました。";
const char kFailure[] = "データを書き込みに失敗しました。";
const char kNoFolder[] = "フォルダがありません。";
const char kNoName[] = "ファイル名を入力してください。";
const char kOverwrite[] = "同じ名前のファイルが存在します。\r\n上書きしますか？";

// Each answered box as "[caption] text" on its own line, added to assertion failures so a wrong
// box can be seen.
std::string Texts(const DialogAnswerer& a) {
  std::string s;
  for (const AnsweredDialog& d : a.dialogs()) s += "[" + d.caption + "] " + d.text + "\n";
  return s;
}

class KakikomiDialog : public testing::Test {
 protected:
  // The dialog is shown owned by a recording window and messages are pumped so its children are
  // made before any test reads them.
  void SetUp() override {
    FillDataSet(&set_);
    dialog_ = new VoDataKakikomiDialog(kTitle, 40, 40, 600, 400, nullptr, &set_);
    dialog_->Show(owner_.hwnd(), 101);
    ASSERT_NE(nullptr, dialog_->GetHWND());
    PumpMessages(20);
    ASSERT_FALSE(dir_.path().empty());
  }
  // The window is destroyed before the object is deleted, unless a test destroyed it already.
  void TearDown() override {
    if (dialog_->GetHWND() && IsWindow(dialog_->GetHWND())) DestroyWindow(dialog_->GetHWND());
    delete dialog_;
  }
  // The folder edit is read-only, which blocks typing but not SetWindowText, so tests set the
  // folder this way.
  void SetFolder(const std::string& folder) { SetWindowTextA(FolderEdit(dialog_), folder.c_str()); }
  // BM_SETCHECK does not clear the group's other radio buttons the way a click does, so the other
  // button is cleared first by hand.
  void Check(HWND on, HWND off) {
    SendMessageA(off, BM_SETCHECK, 0, 0);
    SendMessageA(on, BM_SETCHECK, 1, 0);
  }
  // Calls the run handler directly with the run button's id; it returns 1 once a write was tried,
  // whether it worked or failed, and 0 when the run stops before writing.
  int Run() { return dialog_->OnJikkouBt(dialog_->GetHWND(), kVoKakikomiJikkou, 0); }
  // Where a run writes when the folder edit holds the temp folder and the name is the preset one.
  std::string Target() const { return dir_.path() + "\\株価.txt"; }

  RecordingWindow owner_{20, 20, 300, 200};
  ScopedTempDir dir_{"kakikomi"};
  VoDataSet set_;
  VoDataKakikomiDialog* dialog_ = nullptr;
};
}  // namespace

// The tab sits at (10, 35) with the client width less 20 and the height less 90; the run button is
// 100 by 22 at 110 from the right and 50 from the bottom.
TEST_F(KakikomiDialog, LaysOutItsPageAndButtonAsGiven) {
  HWND hwnd = dialog_->GetHWND();
  EXPECT_EQ("データ書き込み-株価", WindowText(hwnd));
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  EXPECT_STREQ("vodatakakikomidialog", cls);
  LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_EQ(GetKakikomiIcon(), dialog_->GetIcon());

  RECT c;
  GetClientRect(hwnd, &c);
  RECT tab = RectIn(dialog_->GetTabControl()->GetHWND(), hwnd);
  EXPECT_EQ(10, tab.left);
  EXPECT_EQ(35, tab.top);
  EXPECT_EQ(c.right - 20, tab.right - tab.left);
  EXPECT_EQ(c.bottom - 90, tab.bottom - tab.top);
  RECT run = RectIn(dialog_->GetJikkouButton()->GetHWND(), hwnd);
  EXPECT_EQ(c.right - 110, run.left);
  EXPECT_EQ(c.bottom - 50, run.top);
  EXPECT_EQ(100, run.right - run.left);
  EXPECT_EQ(22, run.bottom - run.top);
  EXPECT_EQ("書込実行", WindowText(dialog_->GetJikkouButton()->GetHWND()));
  EXPECT_EQ(kVoKakikomiJikkou, GetDlgCtrlID(dialog_->GetJikkouButton()->GetHWND()));
  // The status bar stays at the bottom, under the button.
  RECT status = RectIn(dialog_->GetStatusBar()->GetHWND(), hwnd);
  // The button's bottom is at c.bottom - 28, so it ends 3 pixels above the status bar's top at
  // c.bottom - 25.
  EXPECT_EQ(c.bottom - 25, status.top);

  // One tab only; GetIndexTab counts from 1.
  ASSERT_EQ(1, dialog_->GetTabList()->GetHeaderCount());
  EXPECT_STREQ("基本設定", dialog_->GetTabList()->GetIndexTab(1)->GetStr());
  VoDataKakikomiKihon* page = dialog_->GetKihonPage();
  ASSERT_NE(nullptr, page->GetHWND());
  GetClassNameA(page->GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("vodatakakikomikihon", cls);
  EXPECT_TRUE(IsWindowVisible(page->GetHWND()));

  // Places relative to the page's client area, not the dialog's.
  struct Place {
    const char* id;
    VoControl* panel;
    int x, y, w, h;
  } places[] = {
      {"path panel", page->GetFolderPanel(), 10, 10, 490, 71},
      {"character code", page->GetMojisyuPanel(), 10, 86, 222, 50},
      {"delimiter", page->GetKugiriPanel(), 10, 141, 222, 50},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.id);
    RECT r = RectIn(p.panel->GetHWND(), page->GetHWND());
    EXPECT_EQ(p.x, r.left);
    EXPECT_EQ(p.y, r.top);
    EXPECT_EQ(p.w, r.right - r.left);
    EXPECT_EQ(p.h, r.bottom - r.top);
  }
  EXPECT_EQ("ファイル設定", WindowText(page->GetFolderPanel()->GetHWND()));
  EXPECT_STREQ("保存場所:", page->GetFolderPanel()->GetSearchStr());
  EXPECT_STREQ("ファイル名:", page->GetFolderPanel()->GetBaseStr());
  EXPECT_EQ("文字コードの種別", WindowText(page->GetMojisyuPanel()->GetHWND()));
  EXPECT_EQ("区切り文字", WindowText(page->GetKugiriPanel()->GetHWND()));
}

// The folder edit starts at the user's Documents folder and the name edit at "\" + title + ".txt".
TEST_F(KakikomiDialog, StartsAtDocumentsWithThePresetNameUnicodeFixedAndCommas) {
  char documents[MAX_PATH] = "";
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents)));
  EXPECT_EQ(documents, WindowText(FolderEdit(dialog_)));
  EXPECT_EQ("\\株価.txt", WindowText(NameEdit(dialog_)));
  EXPECT_STREQ("\\株価.txt", dialog_->GetFileName());
  // Both edits are read-only: the folder comes from the browser only.
  EXPECT_TRUE(GetWindowLongA(FolderEdit(dialog_), GWL_STYLE) & ES_READONLY);
  EXPECT_TRUE(GetWindowLongA(NameEdit(dialog_), GWL_STYLE) & ES_READONLY);

  VoMojisyuPanel* code = dialog_->GetKihonPage()->GetMojisyuPanel();
  // Both code radios start disabled with Unicode on; the run test still picks Shift_JIS by
  // BM_SETCHECK, which a disabled button accepts.
  EXPECT_EQ(1, code->GetUnicodeRadio()->GetValue());
  EXPECT_EQ(0, code->GetJisRadio()->GetValue());
  EXPECT_FALSE(IsWindowEnabled(code->GetUnicodeRadio()->GetHWND()));
  EXPECT_FALSE(IsWindowEnabled(code->GetJisRadio()->GetHWND()));
  EXPECT_EQ(code->GetUnicodeRadio(), code->GetSelectRadio());
  VoKugiriPanel* kugiri = dialog_->GetKihonPage()->GetKugiriPanel();
  EXPECT_EQ(kugiri->GetKanmaRadio(), kugiri->GetSelectRadio());
}

// After a resize the button and the tab keep the same offsets from the client edges as at first.
TEST_F(KakikomiDialog, AResizedDialogKeepsItsButtonAboveTheStatusBar) {
  HWND hwnd = dialog_->GetHWND();
  SetWindowPos(hwnd, nullptr, 0, 0, 720, 520, SWP_NOMOVE | SWP_NOZORDER);
  PumpMessages(20);
  RECT c;
  GetClientRect(hwnd, &c);
  RECT run = RectIn(dialog_->GetJikkouButton()->GetHWND(), hwnd);
  EXPECT_EQ(c.right - 110, run.left);
  EXPECT_EQ(c.bottom - 50, run.top);
  RECT tab = RectIn(dialog_->GetTabControl()->GetHWND(), hwnd);
  EXPECT_EQ(c.right - 20, tab.right - tab.left);
  EXPECT_EQ(c.bottom - 90, tab.bottom - tab.top);
}

namespace {
struct RunCase {
  const char* id;
  bool tab;
  bool shiftJis;
};
}  // namespace

// Each run writes the whole set into the chosen folder and says so; the file read back is the
// header and the rows with the chosen delimiter, in the chosen character code.
TEST_F(KakikomiDialog, ARunWritesTheSetWithTheChosenDelimiterAndCode) {
  const RunCase cases[] = {
      {"comma, Unicode (the defaults)", false, false},
      {"tab, Unicode", true, false},
      {"comma, Shift_JIS", false, true},
      {"tab, Shift_JIS", true, true},
  };
  VoKugiriPanel* kugiri = dialog_->GetKihonPage()->GetKugiriPanel();
  VoMojisyuPanel* code = dialog_->GetKihonPage()->GetMojisyuPanel();
  // n numbers the run folders run1 to run4.
  int n = 0;
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.id);
    // A folder of its own per run: the text file keeps the last written file open.
    std::string folder = dir_.File(("run" + std::to_string(++n)).c_str());
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    SetFolder(folder);
    if (c.tab) {
      Check(kugiri->GetTabRadio()->GetHWND(), kugiri->GetKanmaRadio()->GetHWND());
    } else {
      Check(kugiri->GetKanmaRadio()->GetHWND(), kugiri->GetTabRadio()->GetHWND());
    }
    if (c.shiftJis) {
      Check(code->GetJisRadio()->GetHWND(), code->GetUnicodeRadio()->GetHWND());
    } else {
      Check(code->GetUnicodeRadio()->GetHWND(), code->GetJisRadio()->GetHWND());
    }
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    EXPECT_EQ(1, Run());
    ASSERT_EQ(1, answerer.count()) << Texts(answerer);
    EXPECT_EQ(kSuccess, answerer.last()->text);
    EXPECT_EQ("", answerer.last()->caption);
    std::string text = ExpectedText(c.tab ? '\t' : ',');
    // Unicode writes the byte-order mark and the text as UTF-16 little-endian; Shift_JIS writes
    // the text's bytes as they are.
    EXPECT_EQ(c.shiftJis ? text : AsUtf16File(text), ReadFileBytes(folder + "\\株価.txt"));
    // After the run the progress bar is hidden again and its thread flag is back at 0.
    EXPECT_FALSE(IsWindowVisible(dialog_->GetProgressBar()->GetHWND()));
    EXPECT_EQ(0, dialog_->GetProgressBar()->IsThFlag());
  }
}

// The WM_COMMAND the run button sends reaches the same write as calling OnJikkouBt; the answer is
// queued first since the result box opens inside SendMessage.
TEST_F(KakikomiDialog, TheRunButtonsCommandRunsTheWrite) {
  SetFolder(dir_.path());
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  SendMessageA(dialog_->GetHWND(), WM_COMMAND, MAKEWPARAM(kVoKakikomiJikkou, BN_CLICKED),
               (LPARAM)dialog_->GetJikkouButton()->GetHWND());
  ASSERT_EQ(1, answerer.count()) << Texts(answerer);
  EXPECT_EQ(kSuccess, answerer.last()->text);
  EXPECT_EQ(AsUtf16File(ExpectedText(',')), ReadFileBytes(Target()));
}

namespace {
struct StopCase {
  const char* id;
  // Stopped runs write nothing and show one box; the whole folder text is selected unless the
  // folder is valid.
  int folder;  // 0 a missing folder, 1 a file, 2 the temp folder
  const char* name;
  const char* box;
};
}  // namespace

// A run that cannot start says why and writes nothing.
TEST_F(KakikomiDialog, ARunWithoutAFolderOrANameWritesNothing) {
  // A plain file, so its path can be given as folder text that names no folder.
  std::string file = dir_.File("plain.txt");
  HANDLE f = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, f);
  CloseHandle(f);
  const StopCase cases[] = {
      {"missing folder", 0, "\\株価.txt", kNoFolder},
      {"folder text names a file", 1, "\\株価.txt", kNoFolder},
      {"empty file name", 2, "", kNoName},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.id);
    std::string folder = c.folder == 0 ? dir_.File("nowhere") : c.folder == 1 ? file : dir_.path();
    SetFolder(folder);
    SetWindowTextA(NameEdit(dialog_), c.name);
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    // Each stop returns 0 after one box giving the reason.
    EXPECT_EQ(0, Run());
    ASSERT_EQ(1, answerer.count()) << Texts(answerer);
    EXPECT_EQ(c.box, answerer.last()->text);
    // Nothing may appear in the temp folder nor in the folder the text named.
    EXPECT_EQ("<missing>", ReadFileBytes(Target()));
    EXPECT_EQ("<missing>", ReadFileBytes(folder + "\\株価.txt"));
    if (c.folder != 2) {
      // The whole folder text is selected for correction.
      DWORD from = 0, to = 0;
      // EM_GETSEL gives the selection's start and end; 0 to the text's length is the whole folder
      // text.
      SendMessageA(FolderEdit(dialog_), EM_GETSEL, (WPARAM)&from, (LPARAM)&to);
      EXPECT_EQ(0u, from);
      EXPECT_EQ(folder.size(), to);
    }
    EXPECT_FALSE(IsWindowVisible(dialog_->GetProgressBar()->GetHWND()));
  }
}

// Cancelling the overwrite question returns 0 and leaves "old"; confirming it gives a second box,
// the success one, and the file is replaced.
TEST_F(KakikomiDialog, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  SetFolder(dir_.path());
  HANDLE f = CreateFileA(Target().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, f);
  DWORD put = 0;
  WriteFile(f, "old", 3, &put, nullptr);
  CloseHandle(f);

  DialogAnswerer answerer;
  answerer.Answer(IDCANCEL);
  EXPECT_EQ(0, Run());
  ASSERT_EQ(1, answerer.count()) << Texts(answerer);
  EXPECT_EQ(kOverwrite, answerer.last()->text);
  EXPECT_EQ("old", ReadFileBytes(Target()));

  // Clear resets the count, so the two boxes checked next are this run's only.
  answerer.Clear();
  answerer.Answer(IDOK);
  answerer.Answer(IDOK);
  EXPECT_EQ(1, Run());
  ASSERT_EQ(2, answerer.count()) << Texts(answerer);
  EXPECT_EQ(kSuccess, answerer.last()->text);
  EXPECT_EQ(AsUtf16File(ExpectedText(',')), ReadFileBytes(Target()));
}

namespace {
struct FailCase {
  const char* id;
  int how;  // 0 a folder stands at the target, 1 another program holds the file, 2 a cell holds the delimiter
};
}  // namespace

// A save that fails is told as a failure (after the text file's own box), never as a success.
TEST_F(KakikomiDialog, AFailedSaveIsReportedAsAFailure) {
  // Every case writes to the same target; the clean-up at the end of the loop lets the next case
  // start from nothing there.
  const FailCase cases[] = {{"a folder in the way", 0}, {"the file held open", 1}, {"a text with the delimiter", 2}};
  SetFolder(dir_.path());
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.id);
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.how == 0) {
      ASSERT_TRUE(CreateDirectoryA(Target().c_str(), nullptr));
    }
    if (c.how == 1) {
      held = CreateFileA(Target().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      ASSERT_NE(INVALID_HANDLE_VALUE, held);
    }
    // Row 1's second cell gets a text holding the comma delimiter, which the save must report as a
    // failure.
    if (c.how == 2) set_.GetRowList()->SetCell(1, 2, const_cast<char*>("トヨタ,自動車"));
    DialogAnswerer answerer;
    // The overwrite question (when something stands there), the text file's box, the result.
    for (int i = 0; i < 3; ++i) answerer.Answer(IDOK);
    EXPECT_EQ(1, Run());
    std::string texts = Texts(answerer);
    ASSERT_GE(answerer.count(), 2) << texts;
    EXPECT_EQ(kFailure, answerer.last()->text) << texts;
    // No box of the whole run may be the success text.
    EXPECT_EQ(std::string::npos, texts.find(kSuccess)) << texts;
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    // Removes whichever of the folder or the file the case left, and puts the cell back, so cases
    // do not affect one another.
    RemoveDirectoryA(Target().c_str());
    DeleteFileA(Target().c_str());
    set_.GetRowList()->SetCell(1, 2, const_cast<char*>("トヨタ"));
  }
}

namespace {
struct LongCase {
  const char* id;
  std::string folder;  // appended to the temp folder
};
}  // namespace

// A folder text or a path too long is refused whole: a cut text could name an existing folder
// (here the temp folder itself, reached through "\." steps) and the file would land there.
TEST_F(KakikomiDialog, AFolderOrPathTooLongIsRefusedNotCut) {
  // dots adds "\." steps until the folder text passes 400 bytes; each step names the same folder,
  // so a cut text would still reach the temp folder.
  std::string dots;
  while (dir_.path().size() + dots.size() < 400) dots += "\\.";
  std::string fitting;
  while (dir_.path().size() + fitting.size() + 2 < 254) fitting += "\\.";
  const LongCase cases[] = {
      {"folder text past its field", dots + "\\nowhere"},
      {"folder and name past a path", fitting},
  };
  for (const LongCase& c : cases) {
    SCOPED_TRACE(c.id);
    SetFolder(dir_.path() + c.folder);
    DialogAnswerer answerer;
    // Both texts are refused before writing: the run returns 0 with the failure box and no file.
    EXPECT_EQ(0, Run());
    ASSERT_EQ(1, answerer.count()) << Texts(answerer);
    EXPECT_EQ(kFailure, answerer.last()->text);
    EXPECT_EQ("<missing>", ReadFileBytes(Target()));
  }
}

namespace {
struct TitleCase {
  const char* id;
  int chars;  // double-byte characters in the title
  bool taken;
};
}  // namespace

// The preset name "\" + title + ".txt" is taken whole or not at all: a cut one would lose its
// extension or split a character.
TEST(KakikomiDialogName, ThePresetNameIsTakenWholeOrNotAtAll) {
  // 125 double-byte characters are 250 bytes, and "\" and ".txt" bring the name to 255; 126 make
  // 257, so the name is left empty.
  const TitleCase cases[] = {{"fits: 255 bytes", 125, true}, {"one character too many", 126, false}};
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.id);
    std::string title;
    for (int i = 0; i < c.chars; ++i) title += "表";
    // The dialog is built but never shown, and has no data set; the name and the caption are made
    // in the constructor.
    VoDataKakikomiDialog d(&title[0], 0, 0, 400, 300, nullptr, nullptr);
    EXPECT_EQ(c.taken ? "\\" + title + ".txt" : std::string(), d.GetFileName());
    // The caption takes the whole title even when the name is refused.
    EXPECT_EQ("データ書き込み-" + title, std::string(d.GetCaption()));
  }
}

TEST(DataKakikomiDialogCreater, TwoCreationsLeaveExactlyOneDialog) {
  RecordingWindow base(60, 60, 500, 380);
  VoDataSet set;
  FillDataSet(&set);
  {
    DataKakikomiDialogCreater creator(&set);
    creator.SetCaption(kTitle);
    EXPECT_EQ(&set, creator.GetDataSet());
    ShowDialogAndYomikomiPopup(nullptr, &creator, base.hwnd(), GetKakikomiIcon());
    VoDialogControl* first = creator.GetDialogControl();
    ASSERT_NE(nullptr, first);
    HWND firstWindow = first->GetHWND();
    ASSERT_NE(nullptr, firstWindow);
    // A second show through the same creator destroys the first window and makes a new dialog, so
    // one window of the class remains.
    ShowDialogAndYomikomiPopup(nullptr, &creator, base.hwnd(), GetKakikomiIcon());
    // The creator's control must be the write dialog itself for its data set and file name to be
    // read.
    VoDataKakikomiDialog* second = dynamic_cast<VoDataKakikomiDialog*>(creator.GetDialogControl());
    ASSERT_NE(nullptr, second);
    EXPECT_FALSE(IsWindow(firstWindow));
    EXPECT_EQ(1, CountThreadWindowsOfClass("vodatakakikomidialog"));
    EXPECT_EQ(&set, second->GetDataSet());
    EXPECT_EQ("データ書き込み-株価", WindowText(second->GetHWND()));
    EXPECT_STREQ("\\株価.txt", second->GetFileName());
    RECT b, r;
    GetWindowRect(base.hwnd(), &b);
    GetWindowRect(second->GetHWND(), &r);
    // The new dialog's left edge is 10 pixels right of the base window's, and its width equals the
    // base window's.
    EXPECT_EQ(b.left + 10, r.left);
    EXPECT_EQ(b.right - b.left, r.right - r.left);
  }
  // Once the creator is gone no window of the class remains on this thread.
  EXPECT_EQ(0, CountThreadWindowsOfClass("vodatakakikomidialog"));
}

}  // namespace VoDataKakikomiDialog_test
