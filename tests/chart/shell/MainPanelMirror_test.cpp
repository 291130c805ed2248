// The analysis graphs saved while an index code's price files are being mirrored from the data
// server: the "ftp" fixture's slow explicit-TLS vsftpd (256 KB/s, a 24 MB file) keeps the chart
// load busy for over a minute. The save rebuilds the definitions the load reads, so the load
// must end first; it is stopped between two reads, as a code switch stops it, and the window
// answers within a bound instead of waiting for the whole mirror.
#include "base/VoCompat.h"
#include "MainPanelRig.h"
#include "../graph/SlowDataServer.h"
#include "workspace/ReferenceFiles.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace MainPanelMirror_test {

namespace {

using namespace mainpanel_rig;
using slow_data_server::FileSize;
using slow_data_server::kAnswerBoundMs;

BunsekiRows OneGraph(const char* shown) {
  BunsekiRows rows(1);
  const char* const cells[] = {"移動平均", shown, "220,60,60", "1", "1", "", "1", "25", ""};
  for (int c = 0; c < BunsekiRowTexts::kCells; ++c) rows[0].cells[c] = cells[c];
  return rows;
}

// The index whose price files the slow server holds, last in the working list.
CodeElm* AddIndexCode(PanelRig* rig) {
  CodeElm* index = rig->apli.GetCodeList()->CreateElm();
  index->SetTexts("NIKKEI225", "日経平均", "業種", "指数", "");
  return index;
}

TEST(MainPanelMirror, SavingAnalysisGraphsStopsTheIndexMirrorAndTheWindowAnswersAtOnce) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ASSERT_TRUE(slow_data_server::StartNetwork(state));
  {
    PanelRig rig;
    CodeElm* index = AddIndexCode(&rig);
    ASSERT_TRUE(slow_data_server::Connect(state, &rig.apli));
    const std::string db = rig.apli.GetBunsekiDbPath();
    RunSql(db,
           "CREATE TABLE bunsekitb (graphmei TEXT,hyouji_bl TEXT,cr TEXT,width TEXT,sensyu TEXT,siki TEXT,"
           "sonota1 TEXT,sonota2 TEXT,sonota3 TEXT);");

    const std::string folder = std::string(rig.apli.GetCodeFolder()) + "\\NIKKEI225";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string partial = folder + "\\~$NIKKEI225_big.csv";
    rig.apli.ChangeCode(index);
    rig.panel->GetHomePanel()->ReloadKeisenData();
    ASSERT_TRUE(PumpUntil([&] { return FileSize(partial) > 0; }, 20000)) << "the mirror never started the large file";

    slow_data_server::AnswerProbe probe(rig.panel->GetHWND());
    const DWORD saveStart = GetTickCount();
    EXPECT_EQ(rig.panel->SaveBunsekiRows(OneGraph("1"), OneGraph("0")), 1);
    const DWORD saveMs = GetTickCount() - saveStart;
    // Another code, so that the reload the save started leaves the index's mirror too.
    rig.apli.ChangeCode(rig.code[0]);
    rig.panel->GetHomePanel()->ReloadKeisenData();
    probe.Wait();
    std::printf("analysis save during the mirror: %lu ms, the window's answer: %lu ms\n", (unsigned long)saveMs,
                (unsigned long)probe.Ms());
    EXPECT_LT(saveMs, kAnswerBoundMs) << "the save waited for the mirror";
    EXPECT_TRUE(probe.Answered());
    EXPECT_LT(probe.Ms(), kAnswerBoundMs);
    EXPECT_EQ(rig.apli.GetBunsekiList()->GetCount(), 1) << "the definitions were read again";
    rig.Settle();
    EndReferenceRenewal(&rig.apli, 30000);
    rig.apli.GetDataServer()->Close();
  }
  VoWSACleanup();
}

// The code-list page saved (command 155) while an index code's price files are being mirrored,
// with a list whose first code is that index: the running load is stopped between two reads,
// and the first code loads on the load's thread, as every code change does. The window answers
// while the mirror runs on.
TEST(MainPanelMirror, ACodeListReloadDuringTheIndexMirrorKeepsTheWindowAnswering) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ASSERT_TRUE(slow_data_server::StartNetwork(state));
  {
    PanelRig rig;
    CodeElm* index = AddIndexCode(&rig);
    ASSERT_TRUE(slow_data_server::Connect(state, &rig.apli));
    const std::string list = rig.dir.File("codelist.csv");
    {
      // The index first, then a share.
      FILE* f = fopen(list.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      fputs("NIKKEI225,Nikkei 225,-,-\r\n7203,Toyota,-,-\r\n", f);
      fclose(f);
    }
    rig.apli.SetCodeListCsvPath(list.c_str());

    const std::string partial = std::string(rig.apli.GetCodeFolder()) + "\\NIKKEI225\\~$NIKKEI225_big.csv";
    rig.apli.ChangeCode(index);
    rig.panel->GetHomePanel()->ReloadKeisenData();
    ASSERT_TRUE(PumpUntil([&] { return FileSize(partial) > 0; }, 20000)) << "the mirror never started the large file";

    slow_data_server::AnswerProbe probe(rig.panel->GetHWND());
    const DWORD start = GetTickCount();
    rig.SaveCodePage();
    const DWORD reloadMs = GetTickCount() - start;
    CodeElm* current = rig.apli.GetCurrentCode();
    ASSERT_NE(current, nullptr);
    EXPECT_STREQ(current->GetCode(), "NIKKEI225") << "the first code of the list read again";
    EXPECT_EQ(rig.apli.GetCodeList()->GetCount(), 2);
    // The new load mirrors the index again, on its own thread.
    const long long before = FileSize(partial);
    EXPECT_TRUE(PumpUntil([&] { return FileSize(partial) > before + 64 * 1024; }, 20000))
        << "the index's mirror did not go on";
    probe.Wait();
    std::printf("code-list reload during the mirror: %lu ms, the window's answer: %lu ms\n", (unsigned long)reloadMs,
                (unsigned long)probe.Ms());
    EXPECT_LT(reloadMs, kAnswerBoundMs) << "the reload waited for the mirror";
    EXPECT_TRUE(probe.Answered());
    EXPECT_LT(probe.Ms(), kAnswerBoundMs);
    // Another code stops the mirror before the case ends.
    rig.apli.ChangeCode(rig.apli.GetCodeList()->FindCode("7203"));
    rig.panel->GetHomePanel()->ReloadKeisenData();
    rig.Settle();
    EndReferenceRenewal(&rig.apli, 30000);
    rig.apli.GetDataServer()->Close();
  }
  VoWSACleanup();
}

}  // namespace

}  // namespace MainPanelMirror_test
