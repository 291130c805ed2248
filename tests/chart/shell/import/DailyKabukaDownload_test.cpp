// The KABU+ daily download against the "kabuplus" fixture's HTTPS stand-in: real WinINet, the
// stand-in's test CA trusted in this prefix's machine "Root" store for the program's run (and
// removed after), certificate checks on. Each test makes an account of its own in the
// stand-in's work folder (a unique name: the shards of this program share the stand-in),
// chooses its faults there and reads back the requests it received.
#include "base/VoCompat.h"
#include "shell/import/DailyKabukaDownload.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shell/import/DataTorikomi.h"
#include "DialogAnswerer.h"
#include "FaultPeer.h"
#include "shell/import/ImportJobs.h"
#include "KabuPlusRig.h"
#include "workspace/KabukaDb.h"
#include "workspace/ReferenceFiles.h"
#include "GateHolder.h"
#include "LookPause.h"
#include "ScreenShot.h"

namespace DailyKabukaDownload_test {

namespace {

using namespace kabuplus_rig;
using import_rig::GateHolder;

// ---- the days ----

TEST(KabuPlusDays, StartAndDaysTable) {
  const std::vector<std::string> market = {"2023-12-28", "2024-01-04", "2024-01-05", "2024-01-09", "2024-01-10",
                                           "2024-01-11", "bad-line",   "2024-1-12",  "2024-01-08", "2024-01-12"};
  struct Case {
    int id;
    const char* lastStored;
    const char* oneYearBack;
    const char* today;
    const char* days;  // joined with blanks
  };
  const Case cases[] = {
      // No "0001" row: every market day after the one-year-back date.
      {1, "", "2023-12-28", "2024-01-10", "20240104 20240105 20240108 20240109 20240110"},
      // The last stored day is later: only the days after it; today's own file included.
      {2, "2024-01-05", "2023-12-28", "2024-01-10", "20240108 20240109 20240110"},
      // The last stored day is older than a year: the year decides.
      {3, "2023-01-04", "2024-01-08", "2024-01-10", "20240109 20240110"},
      // Today stored: nothing to fetch.
      {4, "2024-01-10", "2023-12-28", "2024-01-10", ""},
      // A malformed stored date counts as none; days after today are never fetched.
      {5, "2024-1-9", "2024-01-05", "2024-01-09", "20240108 20240109"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& d : KabuPlusDownloadDays(market, KabuPlusStartDate(c.lastStored, c.oneYearBack), c.today)) {
      joined += (joined.empty() ? "" : " ") + d;
    }
    EXPECT_EQ(joined, c.days) << "case " << c.id;
  }
}

TEST(KabuPlusDays, TheRequestAndWhatCountsAsAPage) {
  EXPECT_EQ(KabuPlusAuthHeader("kabu-user", "p@ss:w0rd"), "Authorization: Basic a2FidS11c2VyOnBAc3M6dzByZA==");
  EXPECT_EQ(KabuPlusUrl("localhost:8443", "20240105"),
            "https://localhost:8443/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_20240105.csv");
  EXPECT_TRUE(KabuPlusIsHtml("\r\n<!DOCTYPE html>\r\n<body>"));
  EXPECT_TRUE(KabuPlusIsHtml("7203,a\r\n<html>"));
  EXPECT_FALSE(KabuPlusIsHtml("SC,名称\r\n7203,<HTML>\r\n"));
}

// A body that came without a length is whole only when its lines say so.
TEST(KabuPlusDays, WhatCountsAsAWholeBodyWithoutALength) {
  struct Case {
    int id;
    const char* body;
    bool whole;
  };
  const Case cases[] = {
      {1, "SC,名称,株価\r\n7203,トヨタ自動車,2650.0\r\n6758,ソニー,12800.0\r\n", true},
      // Lines ended by LF alone, and a name with a comma in quotes.
      {2, "SC,名称,株価\n7203,\"トヨタ,自動車\",2650.0\n", true},
      // Cut inside the last row, inside its line end, or after a row's first fields.
      {3, "SC,名称,株価\r\n7203,トヨタ自動車,2650.0\r\n6758,ソニ", false},
      {4, "SC,名称,株価\r\n7203,トヨタ自動車,2650.0\r", false},
      {5, "SC,名称,株価\r\n7203,トヨタ自動車,2650.0\r\n6758,\r\n", false},
      // Blank lines, at the end or between rows, are passed over as the registration does.
      {8, "SC,名称,株価\r\n7203,トヨタ自動車,2650.0\r\n\r\n", true},
      {9, "\r\nSC,名称,株価\r\n\r\n7203,トヨタ自動車,2650.0\n", true},
      {10, "SC,名称,株価\r\n\r\n", false},
      // The title alone, or nothing.
      {6, "SC,名称,株価\r\n", false},
      {7, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(KabuPlusBodyIsWhole(c.body), c.whole) << "case " << c.id;
}

// A body cut at a line end looks whole to its lines: it is measured against the last whole day.
TEST(KabuPlusDays, WhatReachesAsFarAsTheLastWholeDay) {
  const KabuPlusBodyShape whole = KabuPlusShapeOf("SC,名称\r\n0001,日経平均\r\n1301,極洋\r\n7203,トヨタ\r\n");
  ASSERT_TRUE(whole.complete);
  EXPECT_EQ(whole.rows, 3u);
  EXPECT_EQ(whole.lastCode, "7203");
  struct Case {
    int id;
    const char* body;
    bool asFar;
  };
  const Case cases[] = {
      {1, "SC,名称\r\n0001,日経平均\r\n1301,極洋\r\n7203,トヨタ\r\n", true},
      // A code listed since, after the last one.
      {2, "SC,名称\r\n0001,日経平均\r\n1301,極洋\r\n7203,トヨタ\r\n9984,ソフトバンク\r\n", true},
      // Cut at a line end: fewer rows and an earlier last code.
      {3, "SC,名称\r\n0001,日経平均\r\n1301,極洋\r\n", false},
      // As many rows, but ending earlier (the last code gone, another listed before it).
      {4, "SC,名称\r\n0001,日経平均\r\n1301,極洋\r\n1332,日水\r\n", false},
      // As far, but a row short (a code delisted in between).
      {5, "SC,名称\r\n0001,日経平均\r\n7203,トヨタ\r\n", false},
      // Cut inside a line, or the title alone.
      {6, "SC,名称\r\n0001,日経平均\r\n1301,極洋\r\n7203,トヨタ\r\n9984", false},
      {7, "SC,名称\r\n", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KabuPlusReachesAsFar(KabuPlusShapeOf(c.body), whole), c.asFar) << "case " << c.id;
}

// ---- the job against the stand-in, run on the test thread ----

namespace {
// One case: a fault on one day, 2024-01-05, of five, with what is fetched, kept and said.
struct FaultCase {
  int id;
  const char* mode;
  std::vector<std::string> fetched;
  std::vector<std::string> kept;
  std::string comment;
};
const std::vector<std::string> kAllDays = {"20240104", "20240105", "20240109", "20240110", "20240111"};
const std::vector<std::string> kAllButFault = {"20240104", "20240109", "20240110", "20240111"};
const char* const kGoneOn = "5 件中 成功 4件　失敗 1件 20240111";
}  // namespace

class KabuPlusJob : public testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_PEER();
    folder = dir.File("createcsv");
    CreateDirectoryA(folder.c_str(), nullptr);
    marketDays = dir.File("marketday_jpn.csv");
    WriteAll(marketDays, "2024-01-04\r\n2024-01-05\r\n2024-01-09\r\n2024-01-10\r\n2024-01-11\r\n2024-01-12\r\n");
    input.host = KabuPlusPeer::Get().Host();
    input.password = "pw-1";
    input.marketDayFile = marketDays;
    input.folder = folder;
    input.lastStored = "2024-01-03";
    input.oneYearBack = "2023-01-04";
    input.today = "2024-01-11";
    input.waitMin = 0;
    input.waitMax = 2;
  }
  // Runs the job to its end; the notices it posted are left in the window's log.
  void Run(const std::string& id, const std::string& faults) {
    input.id = id;
    KabuPlusPeer::Get().Account(id, "pw-1", faults);
    control = std::make_shared<JobControl>(notify.hwnd());
    DailyKabukaDownloadJob job(input, control);
    job.Run();
    succeeded = job.Succeeded();
    failed = job.Failed();
    PumpMessages(20);
  }
  // Runs each case and checks what it fetched, kept and said.
  void CheckFaults(const std::vector<FaultCase>& cases);
  std::vector<std::string> Days(const std::vector<std::string>& paths) {
    std::vector<std::string> days;
    for (const std::string& p : paths) days.push_back(p.substr(strlen(kPathPrefix), 8));
    return days;
  }

  ScopedTempDir dir{"kabuplusjob"};
  RecordingWindow notify;
  std::string folder;
  std::string marketDays;
  KabuPlusDownloadInput input;
  std::shared_ptr<JobControl> control;
  int succeeded = 0;
  int failed = 0;
};

// A fault on one day, 2024-01-05, of five: what is fetched, kept and said.
TEST_F(KabuPlusJob, FaultsTable) {
  const std::vector<std::string>& all = kAllDays;
  const std::vector<std::string>& allButFault = kAllButFault;
  const std::string goneOn = kGoneOn;
  CheckFaults({
      // A day the service does not have: counted failed, the session serves the next days.
      {1, "404", all, allButFault, goneOn},
      {2, "404html", all, allButFault, goneOn},
      // A body cut short is not a file: nothing of it stays, not even its temporary name.
      {3, "cut", all, allButFault, goneOn},
      // The account refused: the download stops, the earlier file stays.
      {4, "401", {"20240104", "20240105"}, {"20240104"}, kKabuPlusUnauthorizedComment},
      {5, "401html", {"20240104", "20240105"}, {"20240104"}, kKabuPlusUnauthorizedComment},
      // A page instead of a file.
      {6, "html", {"20240104", "20240105"}, {"20240104"}, kKabuPlusHtmlComment},
      // A slow file is waited for and kept whole.
      {7, "slow:1", all, all, "5 件中 成功 5件　失敗 0件 20240111"},
  });
}

// Bodies that announce no length; apart from the table above, whose cases fill a case's time.
TEST_F(KabuPlusJob, FaultsOfBodiesWithoutALength) {
  CheckFaults({
      // No length announced and the connection dropped mid-body: not a whole day.
      {8, "chunkcut", kAllDays, kAllButFault, kGoneOn},
      // A body with no end is refused past any day's size, and the download stops.
      {9, "endless", {"20240104", "20240105"}, {"20240104"}, kKabuPlusTooLargeComment},
      // Cut at a line end, short of the whole day before: fetched again, cut elsewhere, and
      // not kept.
      {10, "linecut", {"20240104", "20240105", "20240105", "20240109", "20240110", "20240111"}, kAllButFault, kGoneOn},
      // Cut at a line end once: the second fetch brings the whole day, which is kept.
      {11,
       "linecutonce",
       {"20240104", "20240105", "20240105", "20240109", "20240110", "20240111"},
       kAllDays,
       "5 件中 成功 5件　失敗 0件 20240111"},
  });
}

// With no length on any day, the first has no whole day to be measured against: a second fetch
// that brings the same bytes confirms it, and the days after are measured against it.
TEST_F(KabuPlusJob, WithoutLengthsTheFirstDayIsConfirmedByASecondFetch) {
  const std::string id = UniqueName("nolength");
  Run(id, "* chunked\n20240109 linecut\n");
  EXPECT_EQ(
      Days(KabuPlusPeer::Get().Paths(id)),
      std::vector<std::string>({"20240104", "20240104", "20240105", "20240109", "20240109", "20240110", "20240111"}));
  std::vector<std::string> names;
  for (const char* d : {"20240104", "20240105", "20240110", "20240111"}) names.push_back(FileName(d));
  EXPECT_EQ(FilesIn(folder), names);
  for (const char* d : {"20240104", "20240105", "20240110", "20240111"})
    ExpectWholeDayFile(folder + "\\" + FileName(d), d);
  EXPECT_EQ(control->Comment(), "5 件中 成功 4件　失敗 1件 20240111");
}

// A length past any day's size is refused as it is announced: the body it announces (sent at a
// network's pace) is not read up to the bound first.
TEST_F(KabuPlusJob, ALengthPastAnyDaysSizeIsRefusedAsItIsAnnounced) {
  const std::string id = UniqueName("oversized");
  const DWORD start = GetTickCount();
  Run(id, "20240105 oversized\n");
  const DWORD took = GetTickCount() - start;
  EXPECT_EQ(Days(KabuPlusPeer::Get().Paths(id)), std::vector<std::string>({"20240104", "20240105"}));
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{FileName("20240104")});
  EXPECT_EQ(control->Comment(), kKabuPlusTooLargeComment);
  EXPECT_LT(took, 5000u);
}

void KabuPlusJob::CheckFaults(const std::vector<FaultCase>& cases) {
  for (const FaultCase& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.id) + " " + c.mode);
    for (const std::string& f : FilesIn(folder)) DeleteFileA((folder + "\\" + f).c_str());
    notify.Clear();
    const std::string id = UniqueName(("faults" + std::to_string(c.id)).c_str());
    Run(id, std::string("20240105 ") + c.mode + "\n");
    EXPECT_EQ(Days(KabuPlusPeer::Get().Paths(id)), c.fetched);
    std::vector<std::string> names;
    for (const std::string& d : c.kept) names.push_back(FileName(d));
    EXPECT_EQ(FilesIn(folder), names);
    for (const std::string& d : c.kept) ExpectWholeDayFile(folder + "\\" + FileName(d), d);
    EXPECT_EQ(control->Comment(), c.comment);
    // The folder is read again at every end.
    EXPECT_EQ(notify.CountCommands(chart_cmd::kDownloadEnded), 1);
    // Its comments went to the panel as notices, and its end last of all.
    EXPECT_GE(notify.CountCommands(chart_cmd::kJobNotice), 3);
    const RecordedMessage* last = notify.messages().empty() ? nullptr : &notify.messages().back();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(LOWORD(last->wParam), chart_cmd::kJobNotice);
    EXPECT_EQ(last->lParam, chart_cmd::kJobEnded);
  }
}

// The user's cancel while a file trickles in: the read stops a few seconds later, the day's
// part is dropped and no later day is asked for.
TEST_F(KabuPlusJob, CancelStopsAFileThatTricklesIn) {
  input.id = UniqueName("trickle");
  KabuPlusPeer::Get().Account(input.id, "pw-1", "20240105 trickle:120\n");
  control = std::make_shared<JobControl>(notify.hwnd());
  DailyKabukaDownloadJob job(input, control);
  HANDLE ended = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread worker([&] {
    job.Run();
    SetEvent(ended);
  });
  ASSERT_TRUE(PumpUntil([&] { return KabuPlusPeer::Get().Paths(input.id).size() == 2; }, 20000));
  PumpMessages(500);
  const DWORD cancelled = GetTickCount();
  control->Cancel();
  const bool endedInTime = PumpUntil([&] { return WaitForSingleObject(ended, 0) == WAIT_OBJECT_0; }, 20000);
  const DWORD took = GetTickCount() - cancelled;
  if (!endedInTime) control->Quit();
  worker.join();
  CloseHandle(ended);
  ASSERT_TRUE(endedInTime) << "the cancel ends a trickling read";
  EXPECT_LT(took, 10000u);
  EXPECT_EQ(Days(KabuPlusPeer::Get().Paths(input.id)), std::vector<std::string>({"20240104", "20240105"}));
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{FileName("20240104")});
  EXPECT_EQ(job.Succeeded(), 1);
}

TEST_F(KabuPlusJob, AWrongPasswordIsRefusedAtTheFirstDay) {
  input.id = UniqueName("wrongpw");
  KabuPlusPeer::Get().Account(input.id, "the-right-one");
  control = std::make_shared<JobControl>(notify.hwnd());
  DailyKabukaDownloadJob job(input, control);
  job.Run();
  EXPECT_EQ(Days(KabuPlusPeer::Get().Paths(input.id)), std::vector<std::string>{"20240104"});
  EXPECT_TRUE(FilesIn(folder).empty());
  EXPECT_EQ(control->Comment(), kKabuPlusUnauthorizedComment);
}

TEST_F(KabuPlusJob, ACertificateOfAnotherNameGivesNoFile) {
  // The stand-in by its address: its certificate names "localhost" only (Wine checks the DNS
  // names), so the check fails, no request is sent and every day is counted failed.
  input.host = "127.0.0.1:" + KabuPlusPeer::Get().Host().substr(KabuPlusPeer::Get().Host().find(':') + 1);
  Run(UniqueName("untrusted"), "");
  EXPECT_TRUE(KabuPlusPeer::Get().Paths(input.id).empty());
  EXPECT_TRUE(FilesIn(folder).empty());
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(failed, 5);
}

// ---- through the main panel: command 156, the popup, 557, 1124, the exit ----

const char kBackupName[] = "2024年01月05日 10時00分00秒";

// A backup of the price database as the registration makes them, under the name.
bool MakeBackup(ChartApliElement* apli, const char* name) {
  const std::string backup = std::string(apli->GetBuckupFolder()) + "\\" + name;
  CreateDirectoryA(apli->GetBuckupFolder(), nullptr);
  CreateDirectoryA(backup.c_str(), nullptr);
  return CopyFileA((std::string(apli->GetKabukaDbFolder()) + "\\kabuka.db").c_str(), (backup + "\\kabuka.db").c_str(),
                   FALSE) != FALSE;
}

// Command 156 as the data import tab sends it, refused: the text of its one message box.
std::string RefusalOf156(MainPanel* panel) {
  DialogAnswerer answers;
  answers.Answer(IDOK);
  SendMessageA(panel->GetHWND(), WM_COMMAND, chart_cmd::kDailyDownload, 0);
  return answers.count() == 1 ? answers.last()->text : "<" + std::to_string(answers.count()) + " boxes>";
}

TEST_F(KabuPlusPanel, WithoutA0001RowItFetchesTheMarketDaysOfTheLastYearOldestFirst) {
  // The account whose header is known: Base64 of "kabu-user:p@ss:w0rd".
  Account("kabu-user", "p@ss:w0rd");
  const std::vector<std::string> market = WriteMarketDays(400, 10);
  std::vector<std::string> expected;
  for (const std::string& d : market) {
    if (d > apli.GetOneYearBack() && d <= apli.GetToday()) {
      expected.push_back(kPathPrefix + d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2) + ".csv");
    }
  }
  ASSERT_GT(expected.size(), 240u);
  ASSERT_TRUE(RunDownload(240000)) << Comment();
  const std::vector<std::string> requests = KabuPlusPeer::Get().Requests("kabu-user");
  ASSERT_EQ(KabuPlusPeer::Get().Paths("kabu-user"), expected);
  for (const std::string& r : requests) EXPECT_EQ(r.substr(r.find('\t') + 1), "Basic a2FidS11c2VyOnBAc3M6dzByZA==");
  EXPECT_EQ(FilesIn(apli.GetCreateCsvFolder()).size(), expected.size());
  const std::string last = expected.back().substr(strlen(kPathPrefix), 8);
  const std::string n = std::to_string(expected.size());
  EXPECT_EQ(Comment(), n + " 件中 成功 " + n + "件　失敗 0件 " + last);
  EXPECT_EQ(apli.GetVoYomikomiPopupX2()->Isthread(), 0);
}

// A "0001" row of the day in the panel's price table: a registered file of the service's.
void StoreServiceDay(ChartApliElement& apli, const std::string& day) {
  sqlite3* db = *apli.GetKabukaDb()->GetDb();
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES ('0001', ?, 1, 1, 1, 1, 1)", -1, &st, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(st, 1, day.c_str(), -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);
}

TEST_F(KabuPlusPanel, A0001RowOfTodayLeavesNothingToFetch) {
  const std::string id = UniqueName("today");
  Account(id, "pw");
  WriteMarketDays(30, 5);
  StoreServiceDay(apli, apli.GetToday());
  ASSERT_TRUE(RunDownload(30000));
  EXPECT_EQ(Comment(), kKabuPlusNothingComment);
  EXPECT_TRUE(KabuPlusPeer::Get().Requests(id).empty());
}

// A day whose renewal could not reach the data server: every download that day lists its days
// from the local calendar and says so, not only the one whose renewal found the server down.
TEST_F(KabuPlusPanel, EveryDownloadOfADayTheDataServerWasMissedSaysSo) {
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  const unsigned short port = FaultPeer::ClosedPort();
  ASSERT_NE(port, 0);
  WriteAll(dir.File("quillmarket.cfg"), "kabuplus_host=" + KabuPlusPeer::Get().Host() +
                                            "\r\nkabuplus_wait_ms=0-3\r\ndata_host=127.0.0.1\r\ndata_port=" +
                                            std::to_string(port) + "\r\ndata_user=vo\r\ndata_password=pw\r\n");
  ASSERT_EQ(apli.ReadServerConfig(dir.path().c_str()), 1);
  const std::string id = UniqueName("missed");
  Account(id, "pw");
  WriteMarketDays(30, 5);
  StoreServiceDay(apli, apli.GetToday());
  for (const char* run : {"first", "second"}) {
    ASSERT_TRUE(RunDownload(30000)) << run;
    EXPECT_EQ(Comment(), std::string(kReferenceServerMissedText) + kKabuPlusNothingComment) << run;
  }
  EXPECT_TRUE(KabuPlusPeer::Get().Requests(id).empty());
}

// A day whose renewal reached the data server and refused its certificate: the download says
// that, not that the server could not be reached.
TEST_F(KabuPlusPanel, ADownloadOfADayTheServersCertificateWasRefusedSaysSo) {
  WriteAll(dir.File("quillmarket.cfg"), "kabuplus_host=" + KabuPlusPeer::Get().Host() +
                                            "\r\nkabuplus_wait_ms=0-3\r\ndata_host=127.0.0.1\r\ndata_port=1"
                                            "\r\ndata_user=vo\r\ndata_password=pw\r\n");
  ASSERT_EQ(apli.ReadServerConfig(dir.path().c_str()), 1);
  // The refusal is not asked again that day.
  NoteReferenceFetch(&apli, apli.GetToday(), kReferenceCertificateRefused);
  const std::string id = UniqueName("refused");
  Account(id, "pw");
  WriteMarketDays(30, 5);
  StoreServiceDay(apli, apli.GetToday());
  ASSERT_TRUE(RunDownload(30000));
  EXPECT_EQ(Comment(), std::string(kReferenceCertificateRefusedText) + kKabuPlusNothingComment);
  EXPECT_TRUE(KabuPlusPeer::Get().Requests(id).empty());
}

TEST_F(KabuPlusPanel, TheCollectorsRowsDoNotMoveTheStartPastTheLast0001Day) {
  // The collector's codes up to the last market day before today, an older "0001" row of an
  // earlier registration, and a row whose date the registration could not read: every market
  // day after the "0001" row is fetched, the days the collector handed over included.
  const std::string id = UniqueName("yesterday");
  Account(id, "pw");
  apli.SetKabuPlusWait(0, 0);
  const std::vector<std::string> market = WriteMarketDays(30, 5);
  const std::string today = apli.GetToday();
  std::vector<std::string> upToToday;
  for (const std::string& d : market) {
    if (d <= today) upToToday.push_back(d);
  }
  ASSERT_GE(upToToday.size(), 10u);
  sqlite3* db = *apli.GetKabukaDb()->GetDb();
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES (?, ?, 1, 1, 1, 1, 1)", -1, &st, nullptr), SQLITE_OK);
  auto insert = [&](const char* code, const std::string& date) {
    sqlite3_bind_text(st, 1, code, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, date.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_reset(st);
  };
  for (size_t i = 0; i + 1 < upToToday.size(); ++i) {
    insert("1301", upToToday[i]);
    insert("7203", upToToday[i]);
  }
  insert("0001", upToToday[upToToday.size() - 6]);
  insert("0001", "日付エラー");
  sqlite3_finalize(st);
  ASSERT_TRUE(RunDownload(60000)) << Comment();
  std::vector<std::string> paths, files;
  for (size_t i = upToToday.size() - 5; i < upToToday.size(); ++i) {
    const std::string& d = upToToday[i];
    const std::string day = d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2);
    paths.push_back(kPathPrefix + day + ".csv");
    files.push_back(FileName(day));
  }
  EXPECT_EQ(KabuPlusPeer::Get().Paths(id), paths);
  EXPECT_EQ(FilesIn(apli.GetCreateCsvFolder()), files);
  EXPECT_EQ(Comment(), "5 件中 成功 5件　失敗 0件 " + files.back().substr(23, 8));
}

TEST_F(KabuPlusPanel, CancelStopsAfterTheCurrentFileAndASecondStartWaits) {
  const std::string id = UniqueName("cancel");
  Account(id, "pw", "* slow:2\n");
  const std::vector<std::string> market = WriteMarketDays(6, 0);
  apli.SetKabuPlusWait(0, 0);
  // The last stored day leaves the last three market days to fetch.
  const std::string stored = market[market.size() - 4];
  sqlite3* db = *apli.GetKabukaDb()->GetDb();
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES ('0001', ?, 1, 1, 1, 1, 1)", -1, &st, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(st, 1, stored.c_str(), -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);

  host.Clear();
  SendMessageA(panel->GetHWND(), WM_COMMAND, chart_cmd::kDailyDownload, 0);
  HANDLE running = panel->GetJobThread();
  ASSERT_NE(running, nullptr);
  VoYomikomiPopupX2* popup = apli.GetVoYomikomiPopupX2();
  EXPECT_EQ(popup->Isthread(), 1);
  EXPECT_EQ(popup->IsCancelBl(), 1);
  ASSERT_TRUE(PumpUntil([&] { return !KabuPlusPeer::Get().Requests(id).empty(); }, 20000));
  PauseToLook();
  SaveScreenShotIfAsked("kabuplus_download_running");
  // A second press while it runs starts nothing and says why.
  EXPECT_EQ(RefusalOf156(panel), "株価データをダウンロード中です。終わってからもう一度実行してください。");
  EXPECT_EQ(panel->GetJobThread(), running);
  // The popup's cancel button reports to its listener, the main panel.
  SendMessageA(popup->GetHWND(), WM_COMMAND, chart_cmd::kDownloadCancel, 0);
  EXPECT_EQ(panel->GetCancelFlag(), 1);
  ASSERT_TRUE(
      PumpUntil([&] { return host.CountCommands(chart_cmd::kDownloadEnded) > 0 && !panel->GetJobThread(); }, 20000));
  const std::string first = market[market.size() - 3].substr(0, 4) + market[market.size() - 3].substr(5, 2) +
                            market[market.size() - 3].substr(8, 2);
  EXPECT_EQ(KabuPlusPeer::Get().Paths(id), std::vector<std::string>{kPathPrefix + first + ".csv"});
  EXPECT_EQ(FilesIn(apli.GetCreateCsvFolder()), std::vector<std::string>{FileName(first)});
  ExpectWholeDayFile(std::string(apli.GetCreateCsvFolder()) + "\\" + FileName(first), first);
  // 1124 had the file panel read its folder again: the downloaded file is listed for registering.
  EXPECT_EQ(panel->GetDataTorikomi()->GetCsvFilePanel()->GetFiles(),
            std::vector<std::string>{std::string(apli.GetCreateCsvFolder()) + "\\" + FileName(first)});
  EXPECT_EQ(popup->Isthread(), 0);
  // The popup has faded out: the status bar shows the download's last word.
  if (getenv("VO_SHOT_DIR")) PumpMessages(1500);
  SaveScreenShotIfAsked("kabuplus_download_cancelled");

  // The cancel stopped that download only: a late press when none runs, then the next
  // download fetches its days to the end.
  SendMessageA(panel->GetHWND(), WM_COMMAND, chart_cmd::kDownloadCancel, 0);
  ASSERT_TRUE(RunDownload(60000)) << Comment();
  std::vector<std::string> days;
  for (size_t i = market.size() - 3; i < market.size(); ++i) {
    days.push_back(market[i].substr(0, 4) + market[i].substr(5, 2) + market[i].substr(8, 2));
  }
  std::vector<std::string> paths = {kPathPrefix + first + ".csv"};
  for (const std::string& d : days) paths.push_back(kPathPrefix + d + ".csv");
  EXPECT_EQ(KabuPlusPeer::Get().Paths(id), paths);
  EXPECT_EQ(Comment(), "3 件中 成功 3件　失敗 0件 " + days.back());
}

// The restore closes the price connection and swaps its file on its thread: a download asked
// for meanwhile is refused with a message, rather than reading no last day and fetching a year.
TEST_F(KabuPlusPanel, ADownloadAskedForDuringARestoreIsRefusedWithAMessage) {
  const std::string id = UniqueName("restore");
  Account(id, "pw");
  WriteMarketDays(10, 0);
  ASSERT_TRUE(MakeBackup(&apli, kBackupName));
  HANDLE* restoreSlot = panel->GetRestoreSlot();
  {
    // Held, the gate keeps the restore in the middle of its swap.
    GateHolder swap(apli.GetKabukaDbGate());
    ASSERT_TRUE(panel->GetImportJobs()->StartFukugen(restoreSlot, kBackupName));
    EXPECT_EQ(RefusalOf156(panel), "株価データを復元中です。終わってからもう一度実行してください。");
    EXPECT_EQ(panel->GetJobThread(), nullptr);
    ASSERT_TRUE(JobSlotBusy(*restoreSlot)) << "the restore still runs";
  }
  ASSERT_TRUE(PumpUntil([&] { return *restoreSlot == nullptr; }, 20000));
  EXPECT_EQ(panel->GetImportJobs()->GetLastComment(), "2024年01月05日 10時00分00秒 のデータに復元が成功しました");
  PumpMessages(200);
  EXPECT_TRUE(KabuPlusPeer::Get().Requests(id).empty());
  // Once it has ended, the download runs.
  ASSERT_TRUE(RunDownload(60000)) << Comment();
  EXPECT_FALSE(KabuPlusPeer::Get().Requests(id).empty());
}

// The download and a restore share the loading popup: whichever ends first leaves it to the
// other, and the cancel button stays as long as the download runs.
TEST_F(KabuPlusPanel, TheLoadingPopupStaysWhileAnyJobRunsAndItsCancelButtonWithTheDownload) {
  const std::string id = UniqueName("popup");
  Account(id, "pw", "* slow:2\n");
  WriteMarketDays(10, 0);
  apli.SetKabuPlusWait(0, 0);
  const std::string name = kBackupName;
  ASSERT_TRUE(MakeBackup(&apli, kBackupName));
  host.Clear();
  SendMessageA(panel->GetHWND(), WM_COMMAND, chart_cmd::kDailyDownload, 0);
  ASSERT_NE(panel->GetJobThread(), nullptr);
  VoYomikomiPopupX2* popup = apli.GetVoYomikomiPopupX2();
  HWND cancel = popup->GetCancelBt()->GetHWND();
  auto cancelShown = [&] {
    RECT r;
    return IsWindowVisible(cancel) && GetWindowRect(cancel, &r) && r.right > r.left;
  };
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(popup->GetHWND()) && cancelShown(); }, 5000));

  // A restore that ends while the download runs.
  HANDLE* restoreSlot = panel->GetRestoreSlot();
  ASSERT_TRUE(panel->GetImportJobs()->StartFukugen(restoreSlot, name));
  ASSERT_TRUE(PumpUntil([&] { return *restoreSlot == nullptr; }, 20000));
  ASSERT_NE(panel->GetJobThread(), nullptr) << "the download runs on";
  PumpMessages(300);
  EXPECT_EQ(popup->Isthread(), 1);
  EXPECT_EQ(popup->IsCancelBl(), 1);
  EXPECT_TRUE(IsWindowVisible(popup->GetHWND()));
  EXPECT_TRUE(cancelShown());

  // The download ends (cancelled) while a second restore waits in its swap: the popup stays
  // for the restore, without the cancel button, which would cancel nothing.
  {
    KabukaDbWriteLock swap(apli.GetKabukaDbGate());
    ASSERT_TRUE(panel->GetImportJobs()->StartFukugen(restoreSlot, name));
    SendMessageA(popup->GetHWND(), WM_COMMAND, chart_cmd::kDownloadCancel, 0);
    ASSERT_TRUE(
        PumpUntil([&] { return host.CountCommands(chart_cmd::kDownloadEnded) > 0 && !panel->GetJobThread(); }, 20000));
    PumpMessages(300);
    EXPECT_EQ(popup->Isthread(), 1);
    EXPECT_EQ(popup->IsCancelBl(), 0);
    EXPECT_FALSE(cancelShown());
  }
  ASSERT_TRUE(PumpUntil([&] { return *restoreSlot == nullptr; }, 20000));
  EXPECT_EQ(popup->Isthread(), 0);
  EXPECT_EQ(panel->GetImportJobs()->GetPopupUsers(), 0);
}

TEST_F(KabuPlusPanel, ClosingDuringAFileStopsTheJobAtOnceAndLeavesNoPart) {
  const std::string id = UniqueName("exit");
  Account(id, "pw", "* slow:6\n");
  WriteMarketDays(10, 0);
  SendMessageA(panel->GetHWND(), WM_COMMAND, chart_cmd::kDailyDownload, 0);
  ASSERT_NE(panel->GetJobThread(), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return !KabuPlusPeer::Get().Requests(id).empty(); }, 20000));
  const std::string folder = apli.GetCreateCsvFolder();
  const DWORD start = GetTickCount();
  ClosePanel();
  EXPECT_LT(GetTickCount() - start, 3000u);
  EXPECT_EQ(KabuPlusPeer::Get().Requests(id).size(), 1u);
  EXPECT_TRUE(FilesIn(folder).empty());
  EXPECT_EQ(apli.GetVoYomikomiPopupX2()->Isthread(), 0);
}

}  // namespace

}  // namespace DailyKabukaDownload_test
