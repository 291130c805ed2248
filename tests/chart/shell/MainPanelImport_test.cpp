// The data import tab on real windows: the main panel under a tab control on a host window,
// an application object with a real data root, price database, backup folder and settings
// database, and the registration folder on disk. The jobs run on their real threads; their
// end notices are pumped. Message boxes are read and answered through the dialog answerer.
#include "base/VoCompat.h"
#include "shell/MainPanel.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/import/BuckupFukugenP.h"
#include "shell/import/CSVTourokuP.h"
#include "shell/import/DataTorikomi.h"
#include "shell/import/ImportJobs.h"
#include "shell/import/KabukaJobs.h"
#include "../../settings/SettingsRig.h"
#include "DialogAnswerer.h"
#include "DropFiles.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "base/VoCodePage.h"
#include "base/VoTextArg.h"
#include "canvas/VoPropertyDialog.h"
#include "frame/VoStatusBar.h"
#include "VoSetteiPageParts.h"
#include "data/files/VoFileExproler.h"
#include "lists/VoFileListX.h"
#include "workspace/ChartApliElement.h"
#include "graph/GraphPanel.h"
#include "graph/HomePanel.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "workspace/KabukaDb.h"

#include "import/GateHolder.h"
#include "import/ImportRig.h"

namespace MainPanelImport_test {

using settings_rig::ReadKoumoku;
using settings_rig::RunSql;
using namespace import_rig;

namespace {

TEST(MainPanelImport, ThePreviewShowsTheFirstHundredRowsAndTheTotal) {
  ImportRig rig;
  rig.Click("データ取込");
  EXPECT_TRUE(IsWindowVisible(rig.panel->GetDataTorikomi()->GetHWND()));
  UseSevenColumns(rig);
  rig.Csv("a.csv", Lines(1000, 150, "2024/01/05"));
  rig.Reload();
  DialogAnswerer answers;
  rig.Send(chart_cmd::kTourokuPreview);
  EXPECT_EQ(answers.count(), 0);
  CSVTourokuTable* table = rig.panel->GetTourokuPage()->GetTable();
  EXPECT_STREQ(table->GetCellText(0, 0), "1000");
  EXPECT_STREQ(table->GetCellText(0, 1), "2024-01-05");
  EXPECT_STREQ(table->GetCellText(99, 0), "1099");
  EXPECT_STREQ(table->GetCellText(99, 5), "1099");
  EXPECT_STREQ(table->GetTotalLabel()->GetCaption(), "計 150件");
  EXPECT_EQ(rig.panel->GetPropertyDialog()->GetPropertyPanel(), rig.panel->GetTourokuPage());

  // A shorter file after it: the old rows are gone from the cells.
  DeleteFileA((std::string(rig.apli.GetCreateCsvFolder()) + "\\a.csv").c_str());
  rig.Csv("b.csv", Lines(2000, 2, "2024/01/05"));
  rig.Reload();
  rig.Send(chart_cmd::kTourokuPreview);
  EXPECT_STREQ(table->GetCellText(1, 0), "2001");
  EXPECT_STREQ(table->GetCellText(2, 0), "");
  EXPECT_STREQ(table->GetTotalLabel()->GetCaption(), "計 2件");
}

TEST(MainPanelImport, AnEmptyFolderSaysHowToAddFilesAndOpensNothing) {
  ImportRig rig;
  rig.Click("データ取込");
  DialogAnswerer answers;
  answers.Answer(IDOK);
  rig.Send(chart_cmd::kTourokuPreview);
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->text, "csvファイルをドラッグアンドドロップで登録してください。");
  EXPECT_EQ(answers.last()->caption, "");
  EXPECT_EQ(rig.panel->GetPropertyDialog()->GetPropertyPanel(), nullptr);
}

TEST(MainPanelImport, DropsTakeOnlyCsvFilesButEveryFileInTheFolderIsRegistered) {
  ImportRig rig;
  rig.Click("データ取込");
  UseSevenColumns(rig);
  std::string outside = rig.dir.File("out");
  CreateDirectoryA(outside.c_str(), nullptr);
  WriteText(outside + "\\a.txt", Lines(1301, 1, "2024/01/05"));
  WriteText(outside + "\\b.csv", Lines(1332, 1, "2024/01/05"));
  // Already in the folder under another name: listed and registered all the same.
  rig.Csv("c.txt", Lines(1333, 1, "2024/01/05"));
  rig.Reload();
  VoFileExprolerBottom* list =
      rig.panel->GetDataTorikomi()->GetCsvFilePanel()->GetExproler()->GetVoFileExprolerBottom();
  SendMessageA(list->GetHWND(), WM_DROPFILES, (WPARAM)MakeDrop({outside + "\\a.txt", outside + "\\b.csv"}), 0);
  std::vector<std::string> files = rig.panel->GetDataTorikomi()->GetCsvFilePanel()->GetFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(GetFileAttributesA((std::string(rig.apli.GetCreateCsvFolder()) + "\\a.txt").c_str()),
            INVALID_FILE_ATTRIBUTES);
  DialogAnswerer answers;
  rig.Send(chart_cmd::kTouroku);
  ASSERT_TRUE(rig.WaitJobs());
  EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"1332 2024-01-05 1000", "1333 2024-01-05 1000"}));
  EXPECT_EQ(rig.panel->GetImportJobs()->GetLastComment(), "2 件登録");
  EXPECT_EQ(answers.count(), 0);
}

TEST(MainPanelImport, RegistrationLaterFileWinsBadFilesNamedAndBackupsKeptToNine) {
  ImportRig rig;
  rig.Click("データ取込");
  UseSevenColumns(rig);
  rig.Csv("1.csv", "コード,日付,始値,高値,安値,終値,出来高\r\n7203,2024/01/05,1,2,3,2650,100\r\n");
  rig.Csv("2.csv", "コード,日付,始値,高値,安値,終値,出来高\r\n7203,2024/01/05,1,2,3,2700,100\r\n");
  rig.Csv("3.csv", "コード,日付,始値,高値,安値,終値,出来高\r\n9984,2024/01/05,1,2,3,x,100\r\n");
  rig.Reload();
  std::vector<std::string> old;
  for (int i = 1; i <= 8; ++i) {
    char name[64];
    snprintf(name, sizeof(name), "2024年01月%02d日 10時00分00秒", i);
    old.push_back(name);
    CreateDirectoryA((std::string(rig.apli.GetBuckupFolder()) + "\\" + name).c_str(), nullptr);
  }
  rig.apli.SetBuckupCreate(1);
  DialogAnswerer answers;
  answers.Answer(IDOK);
  rig.Send(chart_cmd::kTouroku);
  ASSERT_TRUE(rig.WaitJobs());
  EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"7203 2024-01-05 2700"}));
  EXPECT_EQ(rig.panel->GetImportJobs()->GetLastComment(), "2 件登録, 1 ファイル登録できませんでした");
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->caption, "CSV読み込みエラー");
  EXPECT_NE(answers.last()->text.find("3.csv の 2 行目: 終値が数値ではありません（x）"), std::string::npos)
      << answers.last()->text;
  std::vector<std::string> backups = ListKabukaBackups(rig.apli.GetBuckupFolder());
  ASSERT_EQ(backups.size(), 8u);
  EXPECT_EQ(backups.front(), old[1]);
  // The program's price connection is open again after the backup.
  EXPECT_NE(*rig.apli.GetKabukaDb()->GetDb(), nullptr);
}

TEST(MainPanelImport, AnEmptyFolderRegistersNoRows) {
  ImportRig rig;
  rig.Click("データ取込");
  rig.Send(chart_cmd::kTouroku);
  ASSERT_TRUE(rig.WaitJobs());
  EXPECT_EQ(rig.panel->GetImportJobs()->GetLastComment(), "0 件登録");
  EXPECT_EQ(rig.status.Text(), "0 件登録");
}

// The data import tab with the one row of 1301 on 2024-01-05 registered.
void RegisterOneRow(ImportRig& rig) {
  rig.Click("データ取込");
  UseSevenColumns(rig);
  rig.Csv("1.csv", Lines(1301, 1, "2024/01/05"));
  rig.Reload();
  rig.Send(chart_cmd::kTouroku);
  ASSERT_TRUE(rig.WaitJobs());
}

TEST(MainPanelImport, RestoreListsNewestFirstAsksForAChoiceAndRestores) {
  ImportRig rig;
  // A backup holding one row, made as the registration makes them.
  RegisterOneRow(rig);
  if (HasFatalFailure()) return;
  std::string folder = rig.apli.GetBuckupFolder();
  const char* names[] = {"2024年01月05日 10時00分00秒", "2024年01月06日 09時00分00秒"};
  for (const char* n : names) {
    CreateDirectoryA((folder + "\\" + n).c_str(), nullptr);
    CopyFileA((std::string(rig.apli.GetKabukaDbFolder()) + "\\kabuka.db").c_str(),
              (folder + "\\" + n + "\\kabuka.db").c_str(), FALSE);
  }
  CreateDirectoryA((folder + "\\my notes").c_str(), nullptr);
  rig.Csv("2.csv", Lines(1332, 1, "2024/01/05"));
  rig.Reload();
  rig.Send(chart_cmd::kTouroku);
  ASSERT_TRUE(rig.WaitJobs());
  ASSERT_EQ(rig.Rows().size(), 2u);

  BuckupFukugenP* page = rig.panel->GetBuckupPage();
  page->InitPanel();
  VoStringList* items = page->GetDateCombo()->GetStringList();
  ASSERT_EQ(items->GetElmCount(), 2);
  EXPECT_STREQ(items->GetFirstStringElm()->GetStr(), "2024年01月06日 09時00分00秒");

  DialogAnswerer answers;
  answers.Answer(IDOK);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kFukugen, 0);
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->text, "復元日時が選択されていません。");

  page->GetDateCombo()->SetCaption(VoTextArg(names[0]));
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kFukugen, 0);
  ASSERT_TRUE(rig.WaitJobs());
  EXPECT_EQ(rig.panel->GetImportJobs()->GetLastComment(), "2024年01月05日 10時00分00秒 のデータに復元が成功しました");
  EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"1301 2024-01-05 1000"}));
  // The choice stays after the list is rebuilt.
  page->InitPanel();
  EXPECT_STREQ(page->GetDateCombo()->GetCaption(), names[0]);
}

// Daily bars of the home workspace's chart that carry a price.
int PricedDailyBars(ImportRig& rig) {
  HomePanel* home = rig.panel->GetHomePanel();
  home->ReadKeisenData();
  home->WaitReload();
  PumpMessages(30);
  int n = 0;
  for (KeisenElm* e = home->GetDayGraphPanel()->GetSettei()->bars->GetFirst(); e != nullptr; e = e->GetNext())
    n += e->Open().has && !e->GetEmptyDay();
  return n;
}

// Another program takes "kabuka.db" for itself while a restore has it closed: the swap is
// refused and the program's price connection does not open again. The person is told, and the
// next chart load gives an empty chart instead of ending the program.
TEST(MainPanelImport, ARestoreAfterWhichThePriceDatabaseDoesNotReopenSaysSoAndChartsStayEmpty) {
  ImportRig rig;
  RegisterOneRow(rig);
  if (HasFatalFailure()) return;
  const char* name = "2024年01月05日 10時00分00秒";
  std::string backup = std::string(rig.apli.GetBuckupFolder()) + "\\" + name;
  std::string live = std::string(rig.apli.GetKabukaDbFolder()) + "\\kabuka.db";
  CreateDirectoryA(backup.c_str(), nullptr);
  ASSERT_TRUE(CopyFileA(live.c_str(), (backup + "\\kabuka.db").c_str(), FALSE));
  CodeElm* code = rig.apli.GetCodeList()->CreateElm();
  code->SetTexts("1301", "極洋", "", "東証プライム", "");
  rig.apli.ChangeCode(code);
  ASSERT_GT(PricedDailyBars(rig), 0) << "the code charts while the database is open";

  // A handle without data access leaves every open alone but keeps the file from being
  // replaced; the one taken once the program's connection is closed shares nothing.
  HANDLE watcher =
      CreateFileA(live.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(watcher, INVALID_HANDLE_VALUE);
  HANDLE held = INVALID_HANDLE_VALUE;
  DialogAnswerer answers;
  answers.Answer(IDOK);
  rig.panel->GetBuckupPage()->InitPanel();
  rig.panel->GetBuckupPage()->GetDateCombo()->SetCaption(VoTextArg(name));
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kFukugen, 0);
  const bool taken = PumpUntil(
      [&] {
        held = CreateFileA(live.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return held != INVALID_HANDLE_VALUE;
      },
      20000);
  const bool ended = rig.WaitJobs();
  if (taken) CloseHandle(held);
  CloseHandle(watcher);
  ASSERT_TRUE(taken) << "the restore closes the program's connection";
  ASSERT_TRUE(ended);
  EXPECT_EQ(rig.panel->GetImportJobs()->GetLastComment(),
            std::string(name) + " のデータに復元が失敗しました（株価データベースを置き換えられません）");
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->caption, "エラー");
  EXPECT_EQ(answers.last()->text, "株価データベースを開けませんでした。チャートに株価は表示されません。\r\n" + live +
                                      "\r\nほかのプログラムが使用していないか確かめて、起動し直してください。");
  EXPECT_EQ(*rig.apli.GetKabukaDb()->GetDb(), nullptr);

  EXPECT_EQ(PricedDailyBars(rig), 0);
  EXPECT_EQ(answers.count(), 1);
}

// A "実行" that finds a job running starts nothing and says which job is in the way, in a box
// captioned with the page it was pressed on: the registration and the restore, each behind
// itself and behind the other.
TEST(MainPanelImport, ARunThatFindsAJobRunningSaysWhichJob) {
  const char kTourokuRuns[] = "株価データを登録中です。終わってからもう一度実行してください。";
  const char kFukugenRuns[] = "株価データを復元中です。終わってからもう一度実行してください。";
  const char kTourokuPage[] = "CSVデータを登録";
  const char kFukugenPage[] = "以前の株価データに復元";
  struct Case {
    int id;
    int running;
    int asked;
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {1, chart_cmd::kTouroku, chart_cmd::kTouroku, kTourokuPage, kTourokuRuns},
      {2, chart_cmd::kTouroku, chart_cmd::kFukugen, kFukugenPage, kTourokuRuns},
      {3, chart_cmd::kFukugen, chart_cmd::kFukugen, kFukugenPage, kFukugenRuns},
      {4, chart_cmd::kFukugen, chart_cmd::kTouroku, kTourokuPage, kFukugenRuns},
  };
  const char kBackup[] = "2024年01月05日 10時00分00秒";
  for (const Case& c : cases) {
    ImportRig rig;
    rig.Click("データ取込");
    UseSevenColumns(rig);
    rig.Csv("1.csv", Lines(1301, 1, "2024/01/05"));
    rig.Reload();
    const std::string backup = std::string(rig.apli.GetBuckupFolder()) + "\\" + kBackup;
    CreateDirectoryA(backup.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((std::string(rig.apli.GetKabukaDbFolder()) + "\\kabuka.db").c_str(),
                          (backup + "\\kabuka.db").c_str(), FALSE));
    rig.panel->GetBuckupPage()->GetDateCombo()->SetCaption(VoTextArg(kBackup));
    HANDLE* slot = c.running == chart_cmd::kTouroku ? rig.panel->GetJobSlot() : rig.panel->GetRestoreSlot();
    HANDLE* other = c.running == chart_cmd::kTouroku ? rig.panel->GetRestoreSlot() : rig.panel->GetJobSlot();
    {
      GateHolder gate(rig.apli.GetKabukaDbGate());
      DialogAnswerer answers;
      answers.Answer(IDOK);
      SendMessageA(rig.panel->GetHWND(), WM_COMMAND, c.running, 0);
      ASSERT_TRUE(JobSlotBusy(*slot)) << "case " << c.id;
      EXPECT_EQ(answers.count(), 0) << "case " << c.id;
      SendMessageA(rig.panel->GetHWND(), WM_COMMAND, c.asked, 0);
      ASSERT_EQ(answers.count(), 1) << "case " << c.id;
      EXPECT_EQ(answers.last()->caption, c.caption) << "case " << c.id;
      EXPECT_EQ(answers.last()->text, c.text) << "case " << c.id;
      EXPECT_TRUE(JobSlotBusy(*slot)) << "case " << c.id;
      EXPECT_FALSE(JobSlotBusy(*other)) << "case " << c.id << ": a second job started";
    }
    ASSERT_TRUE(rig.WaitJobs()) << "case " << c.id;
  }
}

// The tab's jobs show their progress in the status bar's comment without its picture: from
// their start to their end the bar counts the comment as a job's, which a settings page's word
// leaves standing.
TEST(MainPanelImport, TheBarCountsTheCommentAsARunningJobsUntilItEnds) {
  ImportRig rig;
  VoOperateStatusBar bar(VoTextArg(""), 0, 0, 600, 24);
  rig.apli.SetVoStatusBar(&bar);
  rig.panel->SetStatusBar(&bar);
  rig.Click("データ取込");
  UseSevenColumns(rig);
  rig.Csv("1.csv", Lines(1301, 1, "2024/01/05"));
  rig.Reload();
  EXPECT_FALSE(bar.CommentIsAJobs());
  {
    GateHolder gate(rig.apli.GetKabukaDbGate());
    SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kTouroku, 0);
    ASSERT_TRUE(JobSlotBusy(*rig.panel->GetJobSlot()));
    bar.SetProgComment(VoTextArg("1 / 1"));
    ShowSetteiStatus(&rig.apli, kVoSetteiSavedText);
    EXPECT_TRUE(bar.CommentIsAJobs());
    EXPECT_EQ(std::string(bar.GetProgComment()), "1 / 1") << "a page's word wiped the running job's comment";
  }
  ASSERT_TRUE(rig.WaitJobs());
  EXPECT_FALSE(bar.CommentIsAJobs());
  rig.panel->SetStatusBar(nullptr);
  rig.apli.SetVoStatusBar(&rig.status);
}

TEST(MainPanelImport, OldDataListsTheCodeFoldersAndSaysNothingIsTakenOver) {
  ImportRig rig;
  rig.Click("データ取込");
  CreateDirectoryA((std::string(rig.apli.GetCodeFolder()) + "\\1301").c_str(), nullptr);
  rig.Send(chart_cmd::kOldDataPage);
  EXPECT_STREQ(rig.panel->GetOldDataPage()->GetTable()->GetCellText(0), "1301");
  EXPECT_STREQ(rig.panel->GetOldDataPage()->GetTable()->GetCellText(1), "");
  DialogAnswerer answers;
  answers.Answer(IDOK);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kOldDataTake, 0);
  ASSERT_EQ(answers.count(), 1);
  EXPECT_NE(answers.last()->text.find("何も取り込まれていません"), std::string::npos);
}

TEST(MainPanelImport, LeavingTheTabOrClosingOnItWritesTheLayoutClosingElsewhereNot) {
  ImportRig rig;
  rig.Click("データ取込");
  CsvyomikomiPanel* layout = rig.panel->GetDataTorikomi()->GetCsvyomikomiPanel();
  EXPECT_EQ(rig.KeyCount("DT_"), 0);
  // Closing from another tab writes nothing.
  rig.Click("ホーム");
  EXPECT_EQ(rig.KeyCount("DT_"), 26);
  RunSql(rig.settei, "DELETE FROM koumokutb;");
  rig.panel->SaveImportLayoutOnExit();
  EXPECT_EQ(rig.KeyCount("DT_"), 0);
  // Back on the tab: a change, then closing on the tab keeps it.
  rig.Click("データ取込");
  layout->GetTitleRadio()->isSelect(1);
  layout->GetRetsuRadio()->isSelect(0);
  layout->GetZeroEdit()->SetCaption(VoTextArg("--"));
  layout->GetTitleEdit(1)->SetCaption(VoTextArg("銘柄"));
  rig.panel->SaveImportLayoutOnExit();
  EXPECT_EQ(rig.KeyCount("DT_"), 26);
  EXPECT_EQ(ReadKoumoku(rig.settei, "DT_taiouretsu"), "title");
  EXPECT_EQ(ReadKoumoku(rig.settei, "DT_zero"), "--");
  EXPECT_EQ(ReadKoumoku(rig.settei, "DT_retsu_ed_1"), "銘柄");
  EXPECT_EQ(ReadKoumoku(rig.settei, "DT_kugirimoji"), "カンマ");
  // Shown again, the stored layout comes back over unsaved changes.
  layout->GetZeroEdit()->SetCaption(VoTextArg("x"));
  rig.Click("ホーム");
  RunSql(rig.settei,
         "REPLACE INTO koumokutb (koumoku,value) VALUES "
         "('DT_zero','*'),('DT_kugirimoji','タブ'),('DT_taiouretsu','odd');");
  rig.Click("データ取込");
  EXPECT_STREQ(layout->GetZeroEdit()->GetCaption(), "*");
  EXPECT_EQ(layout->GetTabRadio()->isSelect(), 1);
  // An unknown mode changes nothing.
  EXPECT_EQ(layout->GetTitleRadio()->isSelect(), 1);
  CsvKabukaLayout copy;
  layout->GetLayout(&copy);
  EXPECT_EQ(copy.delimiter, '\t');
  EXPECT_EQ(copy.byTitle, 1);
  EXPECT_STREQ(copy.zeroText, "*");
}

}  // namespace

}  // namespace MainPanelImport_test
