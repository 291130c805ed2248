// The code-list page against a real settings database and real code CSV files: the check box
// switches the path field, the save writes both keys and hands them to the program, and the
// table numbers one row per line of the file.
#include "base/VoCompat.h"
#include "VoSetteiCodePanel.h"
#include "base/VoCodePage.h"
#include "canvas/VoPanelCheckElements.h"
#include "RecordingWindow.h"
#include "SettingsRig.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <string>

namespace VoSetteiCodePanel_test {

using settings_rig::SettingsFiles;

namespace {

// The program's side: what the page reads and what a save hands back.
class FakeCodeSource : public VoSetteiCodeSource {
 public:
  const char* GetCodeListPath() override { return path.c_str(); }
  const char* GetDefaultCodeListPath() override { return defaultPath.c_str(); }
  int GetCodeAuto() override { return codeAuto; }
  void SetCodeListSettings(const char* p, int on) override {
    path = p;
    codeAuto = on;
  }
  int ReloadCodeList(const char* p) override {
    ++reloads;
    readPath = p;
    return refuse == 0 ? 1 : refuse > 0 ? 0 : -1;
  }
  int FetchServerCodeList(HWND n) override {
    ++fetches;
    notify = n;
    return server;
  }

  std::string path;
  std::string defaultPath;
  int codeAuto = 0;
  int reloads = 0;
  std::string readPath;  // the path the last reload was asked to read
  int refuse = 0;        // 1: the list yields no code and the program keeps its own; -1: it cannot take one now
  int server = 0;        // 1: the program has a data server to fetch the symbol list from
  int fetches = 0;
  HWND notify = nullptr;  // the window the fetch's notice goes to
};

// Writes the Shift-JIS text as the UTF-8 file the code lists are.
void WriteUtf8(const std::string& path, const char* sjis) {
  std::ofstream out(path, std::ios::binary);
  out << VoSjisToUtf8(sjis);
}

struct CodePageRig {
  CodePageRig() : owner(40, 40, 900, 700) {
    source.defaultPath = files.File("yahoocode.csv");
    source.path = files.File("mine.csv");
    page = new VoSetteiCodePanel(VoTextArg("銘柄コード"), 0, 0, 880, 680, &files.apli, &source);
  }
  ~CodePageRig() {
    if (page->GetHWND()) DestroyWindow(page->GetHWND());
    delete page;
  }
  void Open() {
    page->Show(owner.hwnd(), 5);
    page->InitPanel();
  }
  std::string Cell(VoPanelControlWrapList* row, int n) {
    VoPanelControlWrapElement* e = row->GetIndexElement(n);
    return e ? e->GetVoPanelControlElement()->GetCaption() : "<missing>";
  }

  SettingsFiles files;
  RecordingWindow owner;
  FakeCodeSource source;
  VoSetteiCodePanel* page;
};

TEST(SetteiCodePanel, TickingAutoDisablesThePathAndShowsTheDefaultUntickingEnablesIt) {
  CodePageRig rig;
  rig.Open();
  VoSetteiCodePanel* page = rig.page;
  ASSERT_EQ(page->GetAutoCheck()->isSelect(), 0);
  EXPECT_EQ(page->GetPathLb()->isEnable(), 1);
  EXPECT_EQ(std::string(page->GetPathLb()->GetCaption()), rig.source.path);

  HWND area = page->GetCanpusPanelArea()->GetHWND();
  page->GetAutoCheck()->OnLButtonDown(area, 0, 0);
  EXPECT_EQ(page->GetAutoCheck()->isSelect(), 1);
  EXPECT_EQ(page->GetPathLb()->isEnable(), 0);
  EXPECT_EQ(page->GetSansyoButton()->isEnable(), 0);
  EXPECT_EQ(std::string(page->GetPathLb()->GetCaption()), rig.source.defaultPath);
  EXPECT_EQ(page->IsUpdate(), 1);

  page->GetAutoCheck()->OnLButtonDown(area, 0, 0);
  EXPECT_EQ(page->GetPathLb()->isEnable(), 1);
  EXPECT_EQ(page->GetSansyoButton()->isEnable(), 1);
}

TEST(SetteiCodePanel, TheDefaultButtonShowsTheDefaultPathAndLeavesTheFieldEditable) {
  CodePageRig rig;
  rig.Open();
  SendMessageA(rig.page->GetCanpusPanelArea()->GetHWND(), WM_COMMAND, kVoSetteiCodeDefault, 0);
  EXPECT_EQ(std::string(rig.page->GetPathLb()->GetCaption()), rig.source.defaultPath);
  EXPECT_EQ(rig.page->GetPathLb()->isEnable(), 1);
}

TEST(SetteiCodePanel, StartsFromTheProgramsAutoFlagWithThePathLocked) {
  CodePageRig rig;
  rig.source.codeAuto = 1;
  rig.source.path = rig.source.defaultPath;
  rig.Open();
  EXPECT_EQ(rig.page->GetAutoCheck()->isSelect(), 1);
  EXPECT_EQ(rig.page->GetPathLb()->isEnable(), 0);
  EXPECT_EQ(rig.page->IsUpdate(), 0);
}

TEST(SetteiCodePanel, SavingWritesBothKeysHandsThemToTheProgramAndReloads) {
  CodePageRig rig;
  rig.Open();
  RecordingWindow listenerWindow(60, 60, 100, 100);
  settings_rig::ListenerControl listener(listenerWindow.hwnd());
  rig.page->SetListener(&listener);
  rig.page->GetAutoCheck()->OnLButtonDown(rig.page->GetCanpusPanelArea()->GetHWND(), 0, 0);

  rig.page->Update();
  EXPECT_EQ(settings_rig::ReadKoumoku(rig.files.db(), "codeauto_ch"), "1");
  EXPECT_EQ(settings_rig::ReadKoumoku(rig.files.db(), "codelistcsvpath"), rig.source.defaultPath);
  EXPECT_EQ(rig.source.codeAuto, 1);
  EXPECT_EQ(rig.source.path, rig.source.defaultPath);
  EXPECT_EQ(rig.source.reloads, 1);
  EXPECT_EQ(rig.source.readPath, rig.source.defaultPath);
  EXPECT_EQ(listenerWindow.CountCommands(kVoSetteiCodeSaved), 1);
  EXPECT_EQ(rig.files.status.Text(), "データーを保存しました。");
  EXPECT_EQ(rig.page->IsUpdate(), 0);
}

// The program keeps its settings when they were not written; the list at the page's path was
// read before the write and stays in use.
TEST(SetteiCodePanel, ASaveThatCannotReachTheDatabaseKeepsTheProgramsSettings) {
  CodePageRig rig;
  rig.Open();
  std::string before = rig.source.path;
  rig.page->GetAutoCheck()->OnLButtonDown(rig.page->GetCanpusPanelArea()->GetHWND(), 0, 0);
  rig.files.BreakDatabasePath();
  rig.page->Update();
  EXPECT_EQ(rig.source.codeAuto, 0);
  EXPECT_EQ(rig.source.path, before);
  EXPECT_EQ(rig.source.reloads, 1);
  EXPECT_EQ(rig.source.readPath, rig.source.defaultPath);
  EXPECT_EQ(rig.files.status.Text(), "設定データベースに保存できませんでした。");
  EXPECT_EQ(rig.page->IsUpdate(), 1);
}

// A list the program refuses (it yields no code, and the program said so) is not announced and
// its path is not stored: neither the settings database nor the program takes it, the main
// panel is not told to refresh, the status says the old list stays, and the page keeps the
// edit for the person to mend.
TEST(SetteiCodePanel, AListTheProgramRefusesIsNotAnnouncedNorItsPathStored) {
  CodePageRig rig;
  rig.Open();
  RecordingWindow listenerWindow(60, 60, 100, 100);
  settings_rig::ListenerControl listener(listenerWindow.hwnd());
  rig.page->SetListener(&listener);
  const std::string before = rig.source.path;
  rig.page->GetAutoCheck()->OnLButtonDown(rig.page->GetCanpusPanelArea()->GetHWND(), 0, 0);
  rig.source.refuse = 1;
  rig.page->Update();
  EXPECT_EQ(rig.source.reloads, 1);
  EXPECT_EQ(rig.source.readPath, rig.source.defaultPath);
  EXPECT_EQ(listenerWindow.CountCommands(kVoSetteiCodeSaved), 0);
  EXPECT_NE(rig.files.status.Text().find("これまでの銘柄の一覧を使います"), std::string::npos)
      << rig.files.status.Text();
  EXPECT_NE(settings_rig::ReadKoumoku(rig.files.db(), "codelistcsvpath"), rig.source.defaultPath)
      << "the refused path was stored";
  EXPECT_NE(settings_rig::ReadKoumoku(rig.files.db(), "codeauto_ch"), "1");
  EXPECT_EQ(rig.source.path, before) << "the program took the refused path";
  EXPECT_EQ(rig.source.codeAuto, 0);
  EXPECT_EQ(rig.page->IsUpdate(), 1) << "the edit was dropped";
}

// Automatic update switched on where a data server is configured: the save stores the flag and
// the person's own path at once, reads nothing (there may be no list yet), and the page says
// the list in use stays. The program's notice then decides: a list that arrived is read and
// announced; a server that could not be reached is said so, the flag kept for the next start;
// a notice after the person switched it off again changes nothing; a list that arrived but is
// refused (it yields no code, or the program cannot take one now) is said so, not left as
// still on its way.
struct FetchCase {
  const char* id;
  int arrived;       // the notice's lParam
  bool switchedOff;  // unticked and saved again before the notice
  int refuse;        // the program's answer to the read of the list that arrived (FakeCodeSource)
  int reloads;       // lists read by the end
  int announced;     // lists announced to the listener
  const char* status;
};
const FetchCase kFetchCases[] = {
    {"arrived_is_read_and_announced", 1, false, 0, 1, 1, "データサーバーから銘柄の一覧を取得しました。"},
    {"server_missed_keeps_the_list_and_the_flag", 0, false, 0, 0, 0,
     "データサーバーから銘柄の一覧を取得できませんでした。"},
    {"switched_off_meanwhile_keeps_the_own_list", 1, true, 0, 1, 1, "データーを保存しました。"},
    {"arrived_yielding_no_code_keeps_the_list", 1, false, 1, 1, 0,
     "取得した銘柄の一覧を読み込めませんでした。これまでの一覧を使います。"},
    {"arrived_while_the_program_cannot_take_it", 1, false, -1, 1, 0,
     "取得した銘柄の一覧は次の起動時に読み込みます。これまでの一覧を使います。"},
};

TEST(SetteiCodePanel, SwitchingAutoOnStoresTheFlagAndTakesTheServersListOnlyWhenItArrives) {
  for (const FetchCase& c : kFetchCases) {
    SCOPED_TRACE(c.id);
    CodePageRig rig;
    rig.source.server = 1;
    rig.Open();
    RecordingWindow listenerWindow(60, 60, 100, 100);
    settings_rig::ListenerControl listener(listenerWindow.hwnd());
    rig.page->SetListener(&listener);
    const std::string own = rig.source.path;
    HWND area = rig.page->GetCanpusPanelArea()->GetHWND();
    rig.page->GetAutoCheck()->OnLButtonDown(area, 0, 0);
    rig.page->Update();
    EXPECT_EQ(rig.source.fetches, 1);
    EXPECT_EQ(rig.source.notify, rig.page->GetHWND());
    EXPECT_EQ(rig.source.reloads, 0) << "a list was read before it arrived";
    EXPECT_EQ(settings_rig::ReadKoumoku(rig.files.db(), "codeauto_ch"), "1");
    EXPECT_EQ(settings_rig::ReadKoumoku(rig.files.db(), "codelistcsvpath"), rig.source.defaultPath);
    EXPECT_EQ(settings_rig::ReadKoumoku(rig.files.db(), "usercodelistcsvpath"), own);
    EXPECT_EQ(rig.source.codeAuto, 1);
    EXPECT_EQ(rig.files.status.Text(), "データサーバーから銘柄の一覧を取得しています。届くまでは今の一覧を使います。");
    EXPECT_EQ(listenerWindow.CountCommands(kVoSetteiCodeSaved), 0) << "announced before it arrived";
    if (c.switchedOff) {
      rig.page->GetAutoCheck()->OnLButtonDown(area, 0, 0);
      EXPECT_EQ(std::string(rig.page->GetPathLb()->GetCaption()), own) << "unticking shows the own path";
      rig.page->Update();
    }
    rig.source.refuse = c.refuse;
    SendMessageA(rig.page->GetHWND(), WM_COMMAND, kVoSetteiCodeFetched, c.arrived);
    EXPECT_EQ(rig.source.reloads, c.reloads);
    if (c.reloads > 0) EXPECT_EQ(rig.source.readPath, c.switchedOff ? own : rig.source.defaultPath);
    EXPECT_EQ(listenerWindow.CountCommands(kVoSetteiCodeSaved), c.announced);
    EXPECT_EQ(rig.files.status.Text().rfind(c.status, 0), 0u) << rig.files.status.Text();
    EXPECT_EQ(settings_rig::ReadKoumoku(rig.files.db(), "codeauto_ch"), c.switchedOff ? "0" : "1");
    EXPECT_EQ(rig.source.path, c.switchedOff ? own : rig.source.defaultPath);
  }
}

// The own path kept while the server's list is in use comes back when the box is unticked,
// also on a page opened afresh (the next start), from the settings row.
TEST(SetteiCodePanel, UntickingBringsBackTheOwnPathKeptInTheSettings) {
  CodePageRig rig;
  rig.source.server = 1;
  rig.Open();
  const std::string own = rig.source.path;
  HWND area = rig.page->GetCanpusPanelArea()->GetHWND();
  rig.page->GetAutoCheck()->OnLButtonDown(area, 0, 0);
  rig.page->Update();
  ASSERT_EQ(rig.source.codeAuto, 1);

  VoSetteiCodePanel* again =
      new VoSetteiCodePanel(VoTextArg("銘柄コード"), 0, 0, 880, 680, &rig.files.apli, &rig.source);
  again->Show(rig.owner.hwnd(), 6);
  again->InitPanel();
  EXPECT_EQ(std::string(again->GetPathLb()->GetCaption()), rig.source.defaultPath);
  again->GetAutoCheck()->OnLButtonDown(again->GetCanpusPanelArea()->GetHWND(), 0, 0);
  EXPECT_EQ(again->GetAutoCheck()->isSelect(), 0);
  EXPECT_EQ(std::string(again->GetPathLb()->GetCaption()), own);
  again->Update();
  EXPECT_EQ(rig.source.readPath, own);
  EXPECT_EQ(settings_rig::ReadKoumoku(rig.files.db(), "codelistcsvpath"), own);
  EXPECT_EQ(settings_rig::ReadKoumoku(rig.files.db(), "codeauto_ch"), "0");
  DestroyWindow(again->GetHWND());
  delete again;
}

// A list a spreadsheet saved in Shift-JIS shows its names, as the programs read them.
TEST(SetteiCodePanel, ACodeFileInShiftJisShowsItsNames) {
  CodePageRig rig;
  {
    std::ofstream out(rig.source.path, std::ios::binary);
    out << "1301,極洋,水産・農林業,東証\r\n";
  }
  rig.Open();
  CodeTablePanel* table = rig.page->GetCodeTable();
  ASSERT_EQ(table->GetRowCount(), 1);
  VoPanelControlWrapList* first = static_cast<VoPanelControlWrapList*>(table->GetRows()->GetIndexElement(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(rig.Cell(first, 2), "極洋");
  EXPECT_EQ(rig.Cell(first, 4), "東証");
}

TEST(SetteiCodePanel, ACodeFileOfThreeLinesShowsThreeNumberedRows) {
  CodePageRig rig;
  WriteUtf8(rig.source.path, "1301,極洋,水産・農林業,東証\r\n1332,日本水産,水産・農林業,東証\r\n7203,トヨタ自動車\r\n");
  rig.Open();
  CodeTablePanel* table = rig.page->GetCodeTable();
  ASSERT_EQ(table->GetRowCount(), 3);
  VoPanelControlWrapList* numbers = table->GetRowNumbers();
  ASSERT_EQ(numbers->GetCount(), 3);
  EXPECT_EQ(rig.Cell(numbers, 1), "1");
  EXPECT_EQ(rig.Cell(numbers, 3), "3");
  EXPECT_EQ(rig.Cell(table->GetHeaderRow(), 2), "銘柄名");
  VoPanelControlWrapList* second = static_cast<VoPanelControlWrapList*>(table->GetRows()->GetIndexElement(2));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(rig.Cell(second, 2), "日本水産");
  VoPanelControlWrapList* third = static_cast<VoPanelControlWrapList*>(table->GetRows()->GetIndexElement(3));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(rig.Cell(third, 1), "7203");
  EXPECT_EQ(rig.Cell(third, 3), "");
  EXPECT_EQ(rig.Cell(third, 4), "");
  // Each row sits below the one before it, at the header's columns.
  VoPanelControlElement* first = numbers->GetIndexElement(1)->GetVoPanelControlElement();
  VoPanelControlElement* last = numbers->GetIndexElement(3)->GetVoPanelControlElement();
  EXPECT_EQ(last->GetTop() - first->GetTop(), 48);

  // A path that names no file leaves only the headers.
  rig.source.path = rig.files.File("gone.csv");
  rig.page->InitPanel();
  EXPECT_EQ(table->GetRowCount(), 0);
}

// The refusal's words in a box too small for them end on a whole character: a cut double-byte
// character would leave a lead byte that swallows the terminator when the text is shown.
TEST(SetteiCodePanel, ARefusalTextCutShortEndsOnAWholeCharacter) {
  VoDecodeFault fault{VoDecodeFault::kBadSjis, 3};
  char whole[512];
  VoCodeListRefusalText(fault, whole, sizeof(whole));
  ASSERT_NE(std::string(whole).find("3行目"), std::string::npos) << whole;
  size_t length = strlen(whole);
  for (size_t size = 1; size <= length + 1; ++size) {
    char out[512];
    memset(out, 'x', sizeof(out));
    VoCodeListRefusalText(fault, out, (int)size);
    size_t got = strlen(out);
    ASSERT_LT(got, size);
    // A boundary of the whole text: no lead byte left without its trail byte.
    EXPECT_EQ(VoSjisFitLength(whole, got), got) << "size " << size;
    EXPECT_EQ(std::string(whole, got), out) << "size " << size;
  }
}

}  // namespace

}  // namespace VoSetteiCodePanel_test
