// The code-list page's save while an update runs, on the collector's main panel with its own
// update thread against the slow stand-in quote program: the run keeps the codes it started
// with, and the saved list is read once the run has ended.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogAnswerer.h"
#include "MainPanelRig.h"
#include "engine/ReferenceImports.h"
#include "engine/UpdateThread.h"

namespace CollectorCodeSource_test {

namespace {
const int kUpdateCommand = 539;

// Codes first..first+count-1 on the Tokyo market, symbols "<code>.T", as the code-list CSV file.
std::string CodeLines(int first, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::string code = std::to_string(first + i);
    // UTF-8: the market "東証".
    text += code + ",name,sector,\xe6\x9d\xb1\xe8\xa8\xbc," + code + ".T\r\n";
  }
  return text;
}

std::vector<std::string> ListedCodes(CodeList* list) {
  std::vector<std::string> codes;
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    codes.push_back(static_cast<CodeElm*>(e)->GetCode());
  }
  return codes;
}

std::vector<std::string> Codes(int first, int count) {
  std::vector<std::string> codes;
  for (int i = 0; i < count; ++i) codes.push_back(std::to_string(first + i));
  return codes;
}
}  // namespace

TEST(CollectorCodeSource, AListSavedDuringAnUpdateIsReadOnlyAfterTheRunWhichKeepsItsCodes) {
  MainPanelRig rig;
  CollectorApliElement& app = rig.app;
  CreateDirectoryA(app.GetOthersFolder(), nullptr);
  const std::string listPath = app.GetCodeListPath();
  ASSERT_EQ(listPath, app.GetSymbolTablePath()) << "the list follows the symbol table";
  WriteTextFile(listPath, CodeLines(1001, 45));
  ASSERT_EQ(app.GetCodeList()->ReadCsv(listPath.c_str(), ','), 45);
  ImportStockInfo(app.GetKabukaConnection(), app.GetCodeList());
  ASSERT_EQ(sqlite3_exec(app.GetKabukaConnection(), "INSERT INTO marketday_jpn VALUES ('2024-03-04');", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  rig.panel->GetCodePanel()->InitPanel();

  // Every code of both lists has a price; each quote-program run takes a while.
  std::string table;
  for (const std::string& code : Codes(1001, 45)) table += code + ".T,2024-03-04,100,110,90,105,1000\n";
  for (const std::string& code : Codes(2001, 3)) table += code + ".T,2024-03-04,200,210,190,205,2000\n";
  const std::string tablePath = rig.dir.File("prices.csv");
  const std::string recordPath = rig.dir.File("record.txt");
  WriteTextFile(tablePath, table);
  ScopedEnv tableEnv("GETQUOTES_TABLE", tablePath);
  ScopedEnv recordEnv("GETQUOTES_RECORD", recordPath);
  ScopedEnv modeEnv("GETQUOTES_MODE", "sleep:1500");
  UpdateThread* update = rig.panel->GetUpdateThread();
  ASSERT_NE(update, nullptr);
  update->Options().pauseMinMs = 0;
  update->Options().pauseSpreadMs = 0;
  update->Options().today = [] { return std::string("2024-03-05"); };
  update->Options().chartDbPath = [] { return std::string(); };

  rig.Command(kUpdateCommand);
  ASSERT_TRUE(PumpUntil([&] { return !ReadTextFile(recordPath).empty(); }, 20000)) << "no quote program ran";
  ASSERT_TRUE(update->IsRunning());

  // A new list arrives and the page's "保存" is pressed while the first group is fetched.
  WriteTextFile(listPath, CodeLines(2001, 3));
  VoSetteiRightPanel* right = rig.panel->GetSetteiPanel()->GetSetteiRightPanel();
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  SendMessageA(right->GetCanpusPanelArea()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand, (LPARAM)right->GetJikkouBt());
  EXPECT_EQ(answerer.count(), 1) << "no word that the list waits for the run";
  if (answerer.last()) EXPECT_NE(answerer.last()->text.find("更新が終わってから"), std::string::npos);
  EXPECT_EQ(ListedCodes(app.GetCodeList()), Codes(1001, 45)) << "the list changed under the run";

  ASSERT_TRUE(PumpUntil([&] { return !update->IsRunning(); }, 90000)) << "the run did not end";
  PumpMessages(200);
  EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(),
                                    "SELECT DISTINCT code FROM kabukadb WHERE close IS NOT NULL ORDER BY code"),
            Codes(1001, 45));
  // The saved list is the one in use now, in the symbol table too.
  EXPECT_EQ(ListedCodes(app.GetCodeList()), Codes(2001, 3));
  EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT code FROM stockinfo ORDER BY code"),
            Codes(2001, 3));

  // The next run walks it.
  rig.Command(kUpdateCommand);
  ASSERT_TRUE(PumpUntil([&] { return !update->IsRunning(); }, 60000));
  PumpMessages(200);
  EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(),
                                    "SELECT DISTINCT code FROM kabukadb WHERE close > 200 ORDER BY code"),
            Codes(2001, 3));
  EXPECT_EQ(answerer.count(), 1) << "a second word";
}

// The list checked is the list taken: a file emptied right after the check (here at the
// moment the source asks whether an update runs) does not empty the list or the symbol table.
TEST(CollectorCodeSource, TheListTakenIsTheOneChecked) {
  MainPanelRig rig;
  CollectorApliElement& app = rig.app;
  CreateDirectoryA(app.GetOthersFolder(), nullptr);
  const std::string listPath = app.GetCodeListPath();
  WriteTextFile(listPath, CodeLines(2001, 3));
  CollectorCodeSource source(&app);
  bool asked = false;
  source.SetUpdateRunning([&] {
    asked = true;
    WriteTextFile(listPath, "");
    return false;
  });
  EXPECT_EQ(source.ReloadCodeList(listPath.c_str()), 1);
  ASSERT_TRUE(asked) << "the source no longer asks whether an update runs";
  EXPECT_EQ(ListedCodes(app.GetCodeList()), Codes(2001, 3));
  EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT code FROM stockinfo ORDER BY code"),
            Codes(2001, 3));
}

}  // namespace CollectorCodeSource_test
