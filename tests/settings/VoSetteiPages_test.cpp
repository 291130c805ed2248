// The library's pages against a real settings database: what each page's save leaves in
// settei.db (read back through a fresh connection), that a saved page no longer counts as
// edited, that a save which could not reach the database says so and leaves the page edited,
// and the folder and file choosers driven through the real dialogs.
#include "base/VoCompat.h"
#include "VoSetteiFolderPages.h"
#include "VoSetteiKaisyaPages.h"
#include "VoSetteiPageParts.h"
#include "VoSetteiUserPages.h"
#include "text/VoFolder.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "SettingsRig.h"
#include "base/VoTextArg.h"
#include <gtest/gtest.h>
#include <shlobj.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace VoSetteiPages_test {

using settings_rig::SettingsFiles;

namespace {

const char kFailed[] = "設定データベースに保存できませんでした。";
// Trail bytes 0x5C ("表", "ソ") must survive the way to the database and back.
const char kFolder[] = "C:\\表示\\ソフト";
const char kMaster[] = "D:\\マスター";

using Keys = std::vector<std::pair<const char*, const char*>>;

struct PageCase {
  const char* id;
  VoSetteiPanelElement* (*make)(VoApliElement* apli);
  // Types the case's values into the page.
  void (*fill)(VoSetteiPanelElement* page);
  Keys keys;            // what koumokutb must hold afterwards
  const char* master;   // row 1 of masterfolder afterwards; null when the page leaves it
  const char* message;  // the status bar after a save that reached the database
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.id; }

template <class Page>
VoSetteiPanelElement* Make(VoApliElement* apli) {
  return new Page(VoTextArg("page"), 0, 0, 600, 400, apli);
}

void Type(VoPanelControlElement* e, const char* text) { e->SetCaption(VoTextArg(text)); }

const PageCase kPages[] = {
    {"CreateData",
     Make<VoSetteiCreateData>,
     [](VoSetteiPanelElement* p) { Type(static_cast<VoSetteiCreateData*>(p)->GetCreateDataFolderPathLb(), kFolder); },
     {{"CreateDataPath", kFolder}},
     nullptr,
     "データーの作成先を\"C:\\表示\\ソフト\"に設定しました。"},
    {"CreateData2",
     Make<VoSetteiCreateData2>,
     [](VoSetteiPanelElement* p) {
       auto* page = static_cast<VoSetteiCreateData2*>(p);
       Type(page->GetCreateDataFolderPathLb(), kFolder);
       Type(page->GetMasterFolderPathLb(), kMaster);
     },
     {{"CreateDataPath", kFolder}},
     kMaster,
     "保存しました。"},
    {"MasterDrive",
     Make<VoSetteiMasterDrive>,
     [](VoSetteiPanelElement* p) { Type(static_cast<VoSetteiMasterDrive*>(p)->GetMasterFolderPathLb(), kMaster); },
     {},
     kMaster,
     "マスターフォルダーを\"D:\\マスター\"に設定しました。"},
    // Empty fields are saved as empty values, not left out.
    {"CompanyWithEmptyFields",
     Make<VoSetteiKaisyaJyouhou>,
     [](VoSetteiPanelElement* p) {
       auto* page = static_cast<VoSetteiKaisyaJyouhou*>(p);
       Type(page->GetSyamei_ed(), "株式会社ソフト表");
       Type(page->GetYuubinbangou_1_ed(), "100");
       Type(page->GetAddress_ed(), "");
       Type(page->GetTel_ed(), "03-1234-5678");
     },
     {{"kaisyajyohou_syamei_ed", "株式会社ソフト表"},
      {"kaisyajyohou_yuubinbangou_1_ed", "100"},
      {"kaisyajyohou_yuubinbangou_2_ed", ""},
      {"kaisyajyohou_address_ed", ""},
      {"kaisyajyohou_tel_ed", "03-1234-5678"},
      {"kaisyajyohou_fax_ed", ""},
      {"kaisyajyohou_web_ed", "http://"}},
     nullptr,
     "保存しました。"},
    {"UserName",
     Make<VoSetteiUserJyouhou>,
     [](VoSetteiPanelElement* p) { Type(static_cast<VoSetteiUserJyouhou*>(p)->GetUserCb(), "山田"); },
     {{"apliusername", "山田"}},
     nullptr,
     "データーを保存しました。"},
    {"ReportFile",
     Make<VoSetteiZeseiHoukoku>,
     [](VoSetteiPanelElement* p) {
       Type(static_cast<VoSetteiZeseiHoukoku*>(p)->GetZeseiHoukokuLb(), "C:\\是正\\a.srt");
     },
     {{"zeseihoukokupath", "C:\\是正\\a.srt"}},
     nullptr,
     "データーを保存しました。"},
};

class SetteiPageSave : public testing::TestWithParam<PageCase> {};

TEST_P(SetteiPageSave, ValuesReachTheDatabaseAndThePageIsNoLongerEdited) {
  const PageCase& c = GetParam();
  SettingsFiles files;
  VoSetteiPanelElement* page = c.make(&files.apli);
  c.fill(page);
  EXPECT_EQ(page->IsUpdate(), 1) << "typed values make the page edited";

  page->Update();

  for (auto& kv : c.keys) EXPECT_EQ(settings_rig::ReadKoumoku(files.db(), kv.first), kv.second) << kv.first;
  EXPECT_EQ(settings_rig::ReadMasterFolder(files.db()), c.master ? c.master : "C:\\old");
  if (c.master) {
    EXPECT_STREQ(files.apli.GetMasterFolderPath(), c.master);
  }
  EXPECT_EQ(files.status.Text(), c.message);
  EXPECT_EQ(page->IsUpdate(), 0);
  delete page;
}

TEST_P(SetteiPageSave, ADatabaseThatDoesNotOpenIsReportedAndThePageStaysEdited) {
  const PageCase& c = GetParam();
  SettingsFiles files;
  std::string masterBefore = files.apli.GetMasterFolderPath();
  files.BreakDatabasePath();
  VoSetteiPanelElement* page = c.make(&files.apli);
  c.fill(page);

  page->Update();

  EXPECT_EQ(files.status.Text(), kFailed);
  EXPECT_EQ(page->IsUpdate(), 1);
  EXPECT_EQ(files.apli.GetMasterFolderPath(), masterBefore) << "an unsaved master folder is not taken up";
  EXPECT_FALSE(isliveDir(VoTextArg(files.File("missing").c_str()))) << "a save never creates the database";
  delete page;
}

INSTANTIATE_TEST_SUITE_P(Pages, SetteiPageSave, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.id); });

// A database whose table the save cannot write to (no koumokutb) fails like one that does not open.
TEST(SetteiPageSaveFailure, AMissingSettingsTableIsAFailedSave) {
  SettingsFiles files;
  ASSERT_TRUE(settings_rig::RunSql(files.db(), "DROP TABLE koumokutb;"));
  DialogAnswerer answerer;  // the batch writer shows its "dberror" box
  VoSetteiUserJyouhou page(VoTextArg("page"), 0, 0, 600, 400, &files.apli);
  page.GetUserCb()->SetCaption(VoTextArg("x"));
  page.Update();
  EXPECT_EQ(files.status.Text(), kFailed);
  EXPECT_EQ(page.IsUpdate(), 1);
}

namespace {
std::vector<std::string> Offered(VoPanelComboBoxElement* combo) {
  std::vector<std::string> rows;
  for (VoStringElement* e = combo->GetStringList()->GetFirstStringElm(); e; e = e->GetNextStringElm()) {
    rows.push_back(e->GetStr());
  }
  return rows;
}
}  // namespace

// The user drop-down offers no sample rows, which a person could pick and store as the user's
// name: nothing at first, on both user pages, and the stored name alone once one is stored; a
// save that failed stores nothing and offers nothing new.
// A page's word on the programs' status bar replaces the comment an earlier road left at the
// bar's left (the start's missed data server): drawn together, the two ran into each other.
TEST(SetteiPageStatus, APagesWordReplacesTheCommentAnEarlierRoadLeft) {
  VoApliElement apli;
  VoOperateStatusBar bar(VoTextArg(""), 0, 0, 600, 24);
  apli.SetVoStatusBar(&bar);
  bar.SetProgComment(VoTextArg("データサーバーに接続できませんでした。"));
  ShowSetteiStatus(&apli, "データーを保存しました。");
  EXPECT_EQ(std::string(bar.GetCaption()), "データーを保存しました。");
  EXPECT_EQ(std::string(bar.GetProgComment()), "") << "the earlier comment still stands beside the page's word";
  apli.SetVoStatusBar(nullptr);
}

// A job under way keeps its progress comment beside a page's word, whether it plays the bar's
// picture (the chart's load, the collector's update) or not (the KABU+ download, the
// registration); once it has ended, the page's word replaces what it left.
TEST(SetteiPageStatus, AJobUnderWayKeepsItsCommentWhateverTheJob) {
  struct Case {
    const char* id;
    bool picture;
    bool countedJob;
    const char* left;  // the comment after the page's word
  } cases[] = {
      {"a job playing the picture", true, false, "1 / 3"},
      {"a job without the picture", false, true, "1 / 3"},
      {"the job ended", false, false, ""},
  };
  for (const Case& c : cases) {
    VoApliElement apli;
    VoOperateStatusBar bar(VoTextArg(""), 0, 0, 600, 24);
    apli.SetVoStatusBar(&bar);
    if (c.picture) bar.IsWaitThread(1);
    if (c.countedJob) bar.JobCommentBegins();
    bar.SetProgComment(VoTextArg("1 / 3"));
    ShowSetteiStatus(&apli, "データーを保存しました。");
    EXPECT_EQ(std::string(bar.GetCaption()), "データーを保存しました。") << c.id;
    EXPECT_EQ(std::string(bar.GetProgComment()), c.left) << c.id;
    if (c.countedJob) bar.JobCommentEnds();
    bar.StopWaitThread();
    apli.SetVoStatusBar(nullptr);
  }
}

TEST(SetteiUserPage, TheUserDropDownOffersTheStoredNameOnly) {
  SettingsFiles files;
  VoSetteiUserJyouhou2 second(VoTextArg("page"), 0, 0, 600, 400, &files.apli);
  EXPECT_EQ(Offered(second.GetUserCb()), std::vector<std::string>{});
  VoSetteiUserJyouhou page(VoTextArg("page"), 0, 0, 600, 400, &files.apli);
  EXPECT_EQ(Offered(page.GetUserCb()), std::vector<std::string>{});

  page.GetUserCb()->SetCaption(VoTextArg("山田"));
  page.Update();
  ASSERT_EQ(settings_rig::ReadKoumoku(files.db(), "apliusername"), "山田");
  EXPECT_EQ(Offered(page.GetUserCb()), std::vector<std::string>{"山田"});
  page.GetUserCb()->SetCaption(VoTextArg("佐藤"));
  page.Update();
  EXPECT_EQ(Offered(page.GetUserCb()), std::vector<std::string>{"佐藤"});

  ASSERT_TRUE(settings_rig::RunSql(files.db(), "DROP TABLE koumokutb;"));
  DialogAnswerer answerer;  // the batch writer shows its "dberror" box
  page.GetUserCb()->SetCaption(VoTextArg("鈴木"));
  page.Update();
  EXPECT_EQ(Offered(page.GetUserCb()), std::vector<std::string>{"佐藤"});
}

// The second user page stores nothing and says nothing: its update makes the name and the
// password it shows its unedited values, so that leaving it asks no question.
TEST(SetteiUserPage2, UpdateWritesNothingAndLeavesThePageUnedited) {
  SettingsFiles files;
  files.status.SetCaption(VoTextArg("前"));
  VoSetteiUserJyouhou2 page(VoTextArg("page"), 0, 0, 600, 400, &files.apli);
  page.GetUserCb()->SetCaption(VoTextArg("佐藤"));
  page.GetPassEd()->SetCaption(VoTextArg("secret"));
  ASSERT_EQ(page.IsUpdate(), 1);
  page.Update();
  EXPECT_EQ(settings_rig::ReadKoumoku(files.db(), "apliusername"), "<none>");
  EXPECT_EQ(files.status.Text(), "前");
  EXPECT_EQ(page.IsUpdate(), 0);
  EXPECT_STREQ(page.GetUserCb()->GetCaption(), "佐藤");
  EXPECT_STREQ(page.GetPassEd()->GetCaption(), "secret");
}

// "認証" reaches the owner as 202 and changes nothing; Update only initialises (204), writes nothing.
TEST(SetteiUserNinsyo, TheButtonGoesToTheOwnerAndUpdateOnlyInitialises) {
  SettingsFiles files;
  RecordingWindow owner(40, 40, 700, 500);
  RecordingWindow listenerWindow(60, 60, 100, 100);
  settings_rig::ListenerControl listener(listenerWindow.hwnd());
  VoSetteiUserNinsyo page(VoTextArg("page"), 0, 0, 680, 480, &files.apli);
  page.SetListener(&listener);
  page.Show(owner.hwnd(), 5);
  ASSERT_TRUE(page.GetHWND());
  page.GetUserEditB()->SetCaption(VoTextArg("id1"));
  SendMessageA(page.GetCanpusPanelArea()->GetHWND(), WM_COMMAND, 202, 0);
  EXPECT_EQ(owner.CountCommands(202), 1);
  EXPECT_STREQ(page.GetUserEditB()->GetCaption(), "id1");

  page.Update();
  EXPECT_EQ(listenerWindow.CountCommands(204), 1);
  EXPECT_EQ(settings_rig::ReadKoumoku(files.db(), "apliusername"), "<none>");
  DestroyWindow(page.GetHWND());
}

// ---- choosers ----

struct FolderPageRig {
  SettingsFiles files;
  RecordingWindow owner{40, 40, 700, 500};
  VoSetteiCreateData2 page{VoTextArg("page"), 0, 0, 680, 480, &files.apli};
  FolderPageRig() {
    page.Show(owner.hwnd(), 5);
    SendMessageA(page.GetHWND(), WM_SIZE, 0, MAKELPARAM(680, 480));
  }
  ~FolderPageRig() { DestroyWindow(page.GetHWND()); }
  void Press(VoPanelButtonElement* button) { SendMessageA(page.GetHWND(), WM_COMMAND, 275, (LPARAM)button); }
};

TEST(SetteiFolderChooser, ACancelledDialogChangesNothingAndTellsNoOne) {
  FolderPageRig rig;
  rig.page.GetCreateDataFolderPathLb()->SetInitCaption(VoTextArg(kFolder));
  DialogAnswerer answerer;
  answerer.Answer(IDCANCEL);
  rig.Press(rig.page.GetSansyoButton());
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(rig.owner.Count(WM_COMMAND), 0) << rig.owner.Dump();
  EXPECT_STREQ(rig.page.GetCreateDataFolderPathLb()->GetCaption(), kFolder);
  EXPECT_EQ(rig.page.IsUpdate(), 0);
}

TEST(SetteiFolderChooser, AChosenFolderFillsTheButtonsLabelAndTellsTheParent) {
  FolderPageRig rig;
  std::string chosen = rig.files.dir();
  DialogAnswerer answerer;
  answerer.AnswerWith([&](HWND dialog) {
    EXPECT_TRUE(SelectFolderInBrowser(dialog, chosen.c_str())) << chosen;
    return IDOK;
  });
  rig.Press(rig.page.GetMasterSansyoButton());
  ASSERT_EQ(answerer.count(), 1);
  // A local folder is shown as chosen; the other button's label stays.
  std::string shown = rig.page.GetMasterFolderPathLb()->GetCaption();
  EXPECT_EQ(isliveDir(VoTextArg(shown.c_str())), 1) << shown;
  EXPECT_EQ(lstrcmpiA(shown.c_str(), chosen.c_str()), 0) << shown;
  EXPECT_STREQ(rig.page.GetCreateDataFolderPathLb()->GetCaption(), "");
  const RecordedMessage* told = rig.owner.FindCommand(275);
  ASSERT_NE(told, nullptr) << rig.owner.Dump();
  EXPECT_EQ(told->lParam, (LPARAM)rig.page.GetHWND());
  EXPECT_EQ(rig.page.IsUpdate(), 1);

  rig.page.Update();
  EXPECT_EQ(rig.page.IsUpdate(), 0);
  EXPECT_EQ(lstrcmpiA(settings_rig::ReadMasterFolder(rig.files.db()).c_str(), chosen.c_str()), 0);
}

TEST(SetteiFolderChooser, AnotherSenderOfTheCommandShowsNoDialog) {
  FolderPageRig rig;
  DialogAnswerer answerer;
  rig.Press(nullptr);
  EXPECT_EQ(answerer.count(), 0);
  EXPECT_EQ(rig.owner.Count(WM_COMMAND), 0);
}

TEST(SetteiReportFile, ACancelledOpenDialogLeavesThePath) {
  SettingsFiles files;
  RecordingWindow owner(40, 40, 700, 500);
  VoSetteiZeseiHoukoku page(VoTextArg("page"), 0, 0, 680, 480, &files.apli);
  page.Show(owner.hwnd(), 5);
  page.GetZeseiHoukokuLb()->SetInitCaption(VoTextArg("C:\\a.srt"));
  DialogAnswerer answerer;
  answerer.Answer(IDCANCEL);
  SendMessageA(page.GetHWND(), WM_COMMAND, 275, (LPARAM)page.GetSansyoButton());
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "是正報告書ファイルを開きます。");
  EXPECT_STREQ(page.GetZeseiHoukokuLb()->GetCaption(), "C:\\a.srt");
  EXPECT_EQ(page.IsUpdate(), 0);
  EXPECT_EQ(owner.Count(WM_COMMAND), 0) << "the report page passes nothing on";
  DestroyWindow(page.GetHWND());
}

TEST(SetteiReportFile, AChosenFileIsShownAndSaved) {
  SettingsFiles files;
  std::string report = files.File("報告.srt");
  HANDLE created = CreateFileA(report.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(created, INVALID_HANDLE_VALUE);
  CloseHandle(created);
  RecordingWindow owner(40, 40, 700, 500);
  VoSetteiZeseiHoukoku page(VoTextArg("page"), 0, 0, 680, 480, &files.apli);
  page.Show(owner.hwnd(), 5);
  DialogAnswerer answerer;
  answerer.AnswerWith([&](HWND dialog) {
    // The file name field: a combo box in the explorer-style dialog, an edit in the old one.
    SetDlgItemTextA(dialog, 0x47c, report.c_str());
    SetDlgItemTextA(dialog, 0x480, report.c_str());
    return IDOK;
  });
  SendMessageA(page.GetHWND(), WM_COMMAND, 275, (LPARAM)page.GetSansyoButton());
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(lstrcmpiA(page.GetZeseiHoukokuLb()->GetCaption(), report.c_str()), 0)
      << page.GetZeseiHoukokuLb()->GetCaption();
  EXPECT_EQ(page.IsUpdate(), 1);
  page.Update();
  EXPECT_EQ(lstrcmpiA(settings_rig::ReadKoumoku(files.db(), "zeseihoukokupath").c_str(), report.c_str()), 0);
  EXPECT_EQ(page.IsUpdate(), 0);
  DestroyWindow(page.GetHWND());
}

// ---- explanations ----

struct ExplanationCase {
  const char* id;
  VoSetteiPanelElement* (*make)(VoApliElement* apli);
  const char* text;
};
void PrintTo(const ExplanationCase& c, std::ostream* os) { *os << c.id; }

class SetteiExplanation : public testing::TestWithParam<ExplanationCase> {};

TEST_P(SetteiExplanation, ThePageWritesItsExplanation) {
  VoApliElement apli;
  VoSetteiPanelElement* page = GetParam().make(&apli);
  VoSetteiPanelElement* other = Make<VoSetteiCreateData>(&apli);
  // Any label element will do: the page writes into the one it is given.
  VoPanelLabelElement* label = other->CreateVoPanelLabelElement(VoTextArg("old"), 0, 0, 0, 0);
  page->DrawSetsumeiLb(label);
  EXPECT_STREQ(label->GetCaption(), GetParam().text);
  delete page;
  delete other;
}

const ExplanationCase kExplanations[] = {
    {"CreateData", Make<VoSetteiCreateData>,
     "データの作成先フォルダーを選択します。ここで選択されたフォルダーの直下にデータを作成します。"},
    {"MasterDrive", Make<VoSetteiMasterDrive>,
     "マスターフォルダーを選択します。ここで選択されたフォルダーの直下にマスターデータを作成、マスターデータの参照先と"
     "な"
     "ります。"},
    {"Company", Make<VoSetteiKaisyaJyouhou>, ""},
    {"User2", Make<VoSetteiUserJyouhou2>,
     "初期ユーザー情報です。ここで設定した値がデータ登録パネルの初期値として表示します。"},
    {"ReportFile", Make<VoSetteiZeseiHoukoku>, "是正報告書ファイルを指定します。"},
};
INSTANTIATE_TEST_SUITE_P(Pages, SetteiExplanation, testing::ValuesIn(kExplanations),
                         [](const testing::TestParamInfo<ExplanationCase>& info) {
                           return std::string(info.param.id);
                         });

}  // namespace

}  // namespace VoSetteiPages_test
