// Registration, backups and restores on real price databases: a later file wins, a bad file is
// refused whole and named, the count is of rows stored, backups are made complete or not at
// all and pruned by name, and a restore swaps in a checked copy or keeps the old database.
#include "base/VoCompat.h"
#include "shell/import/KabukaJobs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "base/VoScopeGuard.h"
#include "data/files/VoMakerMark.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "workspace/KabukaDb.h"

namespace KabukaJobs_test {

namespace {

void WriteText(const std::string& path, const std::string& text) {
  FILE* f = fopen(path.c_str(), "wb");
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

// A price-database folder with the program's connection, and the backup folder beside it.
class DbRig {
 public:
  DbRig() : dir("kabukajobs") {
    folder = dir.File("kabukadb");
    CreateDirectoryA(folder.c_str(), nullptr);
    place.folder = folder;
    place.buckupFolder = dir.File("buckup");
    place.gate = &gate;
    place.closeDb = [this] {
      ++closes;
      SQL_Close(&program);
    };
    place.openDb = [this] {
      ++opens;
      return OpenKabukaDbFile(&program, (folder + "\\kabuka.db").c_str());
    };
    EXPECT_EQ(place.openDb(), 0);
    opens = 0;
    DefaultCsvKabukaLayout(&request.layout);
    for (int k = 0; k < kKabukaFields; ++k) request.layout.columns[k] = k + 1;
    request.today = "2024-12-31";
  }
  ~DbRig() {
    if (*program.GetDb()) SQL_Close(&program);
  }

  std::string Csv(const char* name, const std::string& body) {
    std::string path = dir.File(name);
    WriteText(path, "コード,日付,始値,高値,安値,終値,出来高\r\n" + body);
    return path;
  }
  // "code date close" of every row, by code and date; from a connection of its own.
  std::vector<std::string> Rows(const std::string& dbFile = "") {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    std::string path = VoSjisToUtf8((dbFile.empty() ? folder + "\\kabuka.db" : dbFile).c_str());
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT code, date, close, volume FROM kabukadb ORDER BY code, date", -1, &st,
                           nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        char line[128];
        snprintf(line, sizeof(line), "%s %s %g %lld", sqlite3_column_text(st, 0), sqlite3_column_text(st, 1),
                 sqlite3_column_double(st, 2), sqlite3_column_int64(st, 3));
        out.push_back(line);
      }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
  KabukaTourokuResult Run() {
    KabukaTourokuResult result;
    RunKabukaTouroku(place, request, &cancel, nullptr, &result);
    return result;
  }

  ScopedTempDir dir;
  std::string folder;
  KabukaDbGate gate;
  VoSqlElement program;
  KabukaDbPlace place;
  KabukaTourokuRequest request;
  std::atomic<int> cancel{0};
  int closes = 0;
  int opens = 0;
};

TEST(KabukaJobs, TheLaterFileWinsAndTheCountIsOfRowsStored) {
  DbRig rig;
  rig.request.files = {rig.Csv("a.csv", "7203,2024/01/05,1,2,3,2650,100\r\n6758,2024/01/05,1,2,3,13000,5\r\n"),
                       rig.Csv("b.csv", "7203,2024-1-5,1,2,3,2700,\"1,200\"\r\n\r\n")};
  KabukaTourokuResult r = rig.Run();
  EXPECT_EQ(r.stored, 3);
  EXPECT_EQ(r.files, 2);
  EXPECT_TRUE(r.failed.empty());
  EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"6758 2024-01-05 13000 5", "7203 2024-01-05 2700 1200"}));
  // No backup was asked for: the program's connection was never taken.
  EXPECT_EQ(rig.closes, 0);
}

TEST(KabukaJobs, DateCellsWithATimeOfDayAreStoredOnTheirDay) {
  DbRig rig;
  rig.request.files = {
      rig.Csv("dated.csv", "7203,2024/01/05 0:00,1,2,3,2650,100\r\n6758,2024/1/9 15:00:00,1,2,3,13000,5\r\n")};
  KabukaTourokuResult r = rig.Run();
  EXPECT_TRUE(r.failed.empty()) << (r.failed.empty() ? "" : r.failed[0].reason);
  EXPECT_EQ(r.stored, 2);
  EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"6758 2024-01-09 13000 5", "7203 2024-01-05 2650 100"}));
}

TEST(KabukaJobs, ABadFileIsRefusedWholeWithItsNameLineAndReason) {
  struct Case {
    const char* id;
    std::string body;
    int line;
    const char* reason;
  } cases[] = {
      {"junk price", "1301,2024/01/05,1,2,3,4,5\r\n1332,2024/01/05,1,x,3,4,5\r\n", 3, "高値が数値ではありません（x）"},
      {"missing code", "1301,2024/01/05,1,2,3,4,5\r\n,2024/01/05,1,2,3,4,5\r\n", 3, "コードがありません"},
      {"future", "1301,2025/01/05,1,2,3,4,5\r\n", 2, "未来の日付です（2025-01-05）"},
      // Named as the file wrote it, not by the date converter's word.
      {"bad date", "1301,2024/01/05 0:00,1,2,3,4,5\r\n1332,2024/13/05 0:00,1,2,3,4,5\r\n", 3,
       "日付が正しくありません（2024/13/05 0:00）"},
      {"short line", "1301,2024/01/05,1,2\r\n", 2, "安値の列がありません"},
      {"twice", "1301,2024/01/05,1,2,3,4,5\r\n1332,2024/01/05,1,2,3,4,5\r\n1301,2024/01/05,1,2,3,9,5\r\n", 4,
       "同じコードと日付の行が異なる値で2回あります（2 行目）"},
      {"bad bytes", std::string("1301,2024/01/05,1,2,3,4,5\r\n\x82,2024/01/05,1,2,3,4,5\r\n"), 3,
       "Shift-JISとして読めない文字があります"},
  };
  for (const Case& c : cases) {
    DbRig rig;
    std::string good = rig.Csv("good.csv", "9984,2024/01/05,1,2,3,8000,10\r\n");
    std::string bad = rig.Csv("bad.csv", c.body);
    rig.request.files = {good, bad};
    KabukaTourokuResult r = rig.Run();
    EXPECT_EQ(r.stored, 1) << c.id;
    ASSERT_EQ(r.failed.size(), 1u) << c.id;
    EXPECT_EQ(r.failed[0].path, bad) << c.id;
    EXPECT_EQ(r.failed[0].line, c.line) << c.id;
    EXPECT_EQ(r.failed[0].reason, c.reason) << c.id;
    EXPECT_EQ(KabukaFailureText(r.failed[0]), "bad.csv の " + std::to_string(c.line) + " 行目: " + c.reason) << c.id;
    // Nothing of the bad file was written.
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"9984 2024-01-05 8000 10"})) << c.id;
  }
  // The same row twice with the same values is no contradiction.
  DbRig rig;
  rig.request.files = {rig.Csv("same.csv", "1301,2024/01/05,1,2,3,4,5\r\n1301,2024/01/05,1,2,3,4,5\r\n")};
  KabukaTourokuResult r = rig.Run();
  EXPECT_TRUE(r.failed.empty());
  EXPECT_EQ(r.stored, 2);
}

// A UTF-8 price file (chosen as such on the tab) whose name cell holds a character Shift-JIS
// lacks, as converters outside Windows write the wave dash, the minus or a character outside
// the BMP: every row is stored, and the result names the file and the line for the log.
TEST(KabukaJobs, AUtf8FileWithACharacterShiftJisLacksInANameCellIsStoredWhole) {
  const struct {
    const char* id;
    const char* character;  // UTF-8
  } cases[] = {
      {"wave_dash", "\xE3\x80\x9C"},
      {"minus", "\xE2\x88\x92"},
      {"outside_the_bmp", "\xF0\xA0\xAE\xB7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    DbRig rig;
    VoStrCopy(rig.request.layout.encoding, sizeof(rig.request.layout.encoding), "UTF-8");
    // Code, date, four prices, volume, then the name, as the KABU+ files carry one.
    const std::string path = rig.dir.File("named.csv");
    WriteText(path, VoSjisToUtf8("コード,日付,始値,高値,安値,終値,出来高,名称\r\n") +
                        "1301,2024/01/05,1,2,3,2650,100," + VoSjisToUtf8("極洋") + "\r\n" +
                        "1332,2024/01/05,1,2,3,700,50," + VoSjisToUtf8("ニッスイ") + c.character + "\r\n");
    rig.request.files = {path};
    KabukaTourokuResult r = rig.Run();
    EXPECT_TRUE(r.failed.empty()) << (r.failed.empty() ? "" : r.failed[0].reason);
    EXPECT_EQ(r.stored, 2);
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"1301 2024-01-05 2650 100", "1332 2024-01-05 700 50"}));
    ASSERT_EQ(r.replaced.size(), 1u);
    EXPECT_EQ(r.replaced[0].path, path);
    EXPECT_EQ(r.replaced[0].line, 3);
  }
}

TEST(KabukaJobs, NoFilesStoreNothingAndACancelStopsBeforeTheNextFile) {
  DbRig rig;
  KabukaTourokuResult r = rig.Run();
  EXPECT_EQ(r.stored, 0);
  EXPECT_TRUE(r.failed.empty());
  rig.request.files = {rig.Csv("a.csv", "1301,2024/01/05,1,2,3,4,5\r\n")};
  rig.cancel = 1;
  r = rig.Run();
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.stored, 0);
  EXPECT_TRUE(rig.Rows().empty());
}

// Sets the cancel flag when the named file starts, as the popup's cancel button would while
// the job reads it.
class CancelAt : public KabukaJobListener {
 public:
  CancelAt(const std::string& path, std::atomic<int>* cancel) : path_(path), cancel_(cancel) {}
  void OnComment(const char*) override {}
  void OnFile(const char* path) override {
    if (path_ == path) *cancel_ = 1;
  }
  void OnProgress(int) override {}

 private:
  std::string path_;
  std::atomic<int>* cancel_;
};

// n rows of one code, a day each from 2024-01-01 on.
std::string CodeRows(const char* code, int n) {
  std::string body;
  char line[96];
  for (int i = 0; i < n; ++i) {
    snprintf(line, sizeof(line), "%s,%04d/%02d/%02d,1,2,3,%d,10\r\n", code, 2000 + i / 336, i / 28 % 12 + 1, i % 28 + 1,
             100 + i % 50);
    body += line;
  }
  return body;
}

// Several files share a transaction: whether they are committed one by one, a few at a time or
// all together, a bad file among them is taken back alone, and the good ones before and after
// it stay and are counted.
TEST(KabukaJobs, ABadFileAmongGoodOnesInOneTransactionIsTakenBackAlone) {
  struct Bad {
    const char* id;
    const char* body;
  } bads[] = {
      // Written rows and then a bad one: the written rows must go again.
      {"bad row after written rows",
       "1332,2024/01/05,1,2,3,4,5\r\n1333,2024/01/05,1,2,3,4,5\r\n1334,2024/01/05,1,x,3,4,5\r\n"},
      // Found only after every row was written.
      {"one code and date twice", "1332,2024/01/05,1,2,3,4,5\r\n1332,2024/01/05,1,2,3,9,5\r\n"},
  };
  const int groups[] = {1, 3, kKabukaTourokuGroupRows};
  for (const Bad& b : bads) {
    for (int group : groups) {
      DbRig rig;
      rig.request.groupRows = group;
      std::string bad = rig.Csv("bad.csv", b.body);
      rig.request.files = {rig.Csv("a.csv", "1301,2024/01/05,1,2,3,4,5\r\n1301,2024/01/06,1,2,3,5,5\r\n"), bad,
                           rig.Csv("c.csv", "9984,2024/01/05,1,2,3,8000,10\r\n"),
                           rig.Csv("d.csv", "1332,2024/01/04,1,2,3,7,5\r\n")};
      KabukaTourokuResult r = rig.Run();
      std::string id = std::string(b.id) + ", groups of " + std::to_string(group);
      EXPECT_EQ(r.stored, 4) << id;
      EXPECT_EQ(r.files, 3) << id;
      EXPECT_FALSE(r.cancelled) << id;
      ASSERT_EQ(r.failed.size(), 1u) << id;
      EXPECT_EQ(r.failed[0].path, bad) << id;
      EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"1301 2024-01-05 4 5", "1301 2024-01-06 5 5",
                                                      "1332 2024-01-04 7 5", "9984 2024-01-05 8000 10"}))
          << id;
      // Nothing is left open: the price database takes a writer at once.
      sqlite3* db = nullptr;
      sqlite3_open(VoSjisToUtf8((rig.folder + "\\kabuka.db").c_str()).c_str(), &db);
      EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK) << id;
      sqlite3_close(db);
      EXPECT_EQ(GetFileAttributesA((rig.folder + "\\kabuka.db-journal").c_str()), INVALID_FILE_ATTRIBUTES) << id;
    }
  }
}

// A cancel in the middle of a file takes that file back whole; the files before it, committed
// or still in the open transaction, stay and are counted, and no later file is read.
TEST(KabukaJobs, ACancelInTheMiddleOfAFileKeepsTheFilesBeforeIt) {
  const int groups[] = {1, 5, kKabukaTourokuGroupRows};
  for (int group : groups) {
    DbRig rig;
    rig.request.groupRows = group;
    // The cancel is read every few thousand rows: the third file is long enough to be stopped
    // inside.
    std::string third = rig.Csv("c.csv", CodeRows("1333", 6000));
    rig.request.files = {rig.Csv("a.csv", CodeRows("1301", 3)), rig.Csv("b.csv", CodeRows("1332", 4)), third,
                         rig.Csv("d.csv", CodeRows("1334", 2))};
    CancelAt listener(third, &rig.cancel);
    KabukaTourokuResult r;
    RunKabukaTouroku(rig.place, rig.request, &rig.cancel, &listener, &r);
    std::string id = "groups of " + std::to_string(group);
    EXPECT_TRUE(r.cancelled) << id;
    EXPECT_EQ(r.stored, 7) << id;
    EXPECT_EQ(r.files, 2) << id;
    EXPECT_TRUE(r.failed.empty()) << id;
    std::vector<std::string> rows = rig.Rows();
    ASSERT_EQ(rows.size(), 7u) << id;
    EXPECT_EQ(rows.front(), "1301 2000-01-01 100 10") << id;
    EXPECT_EQ(rows.back(), "1332 2000-01-04 103 10") << id;
  }
}

// Ends a reader's transaction on the price database when the named file starts.
class EndReadAt : public KabukaJobListener {
 public:
  EndReadAt(const std::string& path, sqlite3* reader) : path_(path), reader_(reader) {}
  void OnComment(const char*) override {}
  void OnFile(const char* path) override {
    if (path_ == path) sqlite3_exec(reader_, "COMMIT", nullptr, nullptr, nullptr);
  }
  void OnProgress(int) override {}

 private:
  std::string path_;
  sqlite3* reader_;
};

// A commit the database refuses (here another program's reader holds it past the busy wait)
// takes back every file of its group: each is named, none is counted, and the job goes on with
// the next group once the reader is gone.
TEST(KabukaJobs, ACommitThatFailsNamesEveryFileOfItsGroupAndCountsNone) {
  DbRig rig;
  rig.request.groupRows = 5;
  std::string a = rig.Csv("a.csv", CodeRows("1301", 3)), b = rig.Csv("b.csv", CodeRows("1332", 3)),
              c = rig.Csv("c.csv", CodeRows("1333", 5));
  rig.request.files = {a, b, c};
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8((rig.folder + "\\kabuka.db").c_str()).c_str(), &reader), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM kabukadb;", nullptr, nullptr, nullptr), SQLITE_OK);
  EndReadAt listener(c, reader);
  KabukaTourokuResult r;
  RunKabukaTouroku(rig.place, rig.request, &rig.cancel, &listener, &r);
  sqlite3_close(reader);
  EXPECT_EQ(r.stored, 5);
  EXPECT_EQ(r.files, 1);
  ASSERT_EQ(r.failed.size(), 2u);
  EXPECT_EQ(r.failed[0].path, a);
  EXPECT_EQ(r.failed[1].path, b);
  EXPECT_EQ(r.failed[0].reason.rfind("データベースに書き込めません: ", 0), 0u) << r.failed[0].reason;
  std::vector<std::string> rows = rig.Rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.front(), "1333 2000-01-01 100 10");
}

// The child of the kill case: registers six files of three rows, two files to a transaction,
// and ends its own process hard (as TerminateProcess from outside would) when the fourth file
// starts, the third written into the open transaction.
TEST(KabukaJobsKillProbe, DISABLED_RegistersUntilKilled) {
  char root[MAX_PATH] = "";
  ASSERT_GT(GetEnvironmentVariableA("KABUKA_KILL_ROOT", root, sizeof(root)), 0u);
  class KillAt : public KabukaJobListener {
   public:
    explicit KillAt(const std::string& path) : path_(path) {}
    void OnComment(const char*) override {}
    void OnFile(const char* path) override {
      if (path_ == path) TerminateProcess(GetCurrentProcess(), 9);
    }
    void OnProgress(int) override {}

   private:
    std::string path_;
  };
  KabukaDbGate gate;
  KabukaDbPlace place;
  place.folder = std::string(root) + "\\kabukadb";
  place.buckupFolder = std::string(root) + "\\buckup";
  place.gate = &gate;
  KabukaTourokuRequest request;
  DefaultCsvKabukaLayout(&request.layout);
  for (int k = 0; k < kKabukaFields; ++k) request.layout.columns[k] = k + 1;
  request.today = "2024-12-31";
  request.groupRows = 6;
  for (int f = 1; f <= 6; ++f) request.files.push_back(std::string(root) + "\\f" + std::to_string(f) + ".csv");
  KillAt killer(request.files[3]);
  std::atomic<int> cancel{0};
  KabukaTourokuResult result;
  RunKabukaTouroku(place, request, &cancel, &killer, &result);
  ADD_FAILURE() << "the registration ended without being killed";
}

TEST(KabukaJobs, AKillInTheMiddleOfATransactionLeavesEveryFileWholeOrAbsent) {
  DbRig rig;
  for (int f = 1; f <= 6; ++f) {
    char code[8];
    snprintf(code, sizeof(code), "%d", 1300 + f);
    rig.Csv(("f" + std::to_string(f) + ".csv").c_str(), CodeRows(code, 3));
  }
  SQL_Close(&rig.program);
  char self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(nullptr, self, sizeof(self)), 0u);
  std::string command =
      "\"" + std::string(self) +
      "\" --gtest_also_run_disabled_tests --gtest_filter=KabukaJobsKillProbe.DISABLED_RegistersUntilKilled";
  // The child must run its case whatever shard this process is.
  char shards[16] = "", index[16] = "";
  GetEnvironmentVariableA("GTEST_TOTAL_SHARDS", shards, sizeof(shards));
  GetEnvironmentVariableA("GTEST_SHARD_INDEX", index, sizeof(index));
  SetEnvironmentVariableA("GTEST_TOTAL_SHARDS", nullptr);
  SetEnvironmentVariableA("GTEST_SHARD_INDEX", nullptr);
  SetEnvironmentVariableA("KABUKA_KILL_ROOT", rig.dir.path().c_str());
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableA("KABUKA_KILL_ROOT", nullptr);
  if (shards[0]) SetEnvironmentVariableA("GTEST_TOTAL_SHARDS", shards);
  if (index[0]) SetEnvironmentVariableA("GTEST_SHARD_INDEX", index);
  ASSERT_TRUE(started);
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  ASSERT_EQ(code, 9u);
  // Killed with a transaction open: its journal is left beside the database.
  EXPECT_NE(GetFileAttributesA((rig.folder + "\\kabuka.db-journal").c_str()), INVALID_FILE_ATTRIBUTES);

  // The first open rolls the journal back.
  sqlite3* db = nullptr;
  sqlite3_open(VoSjisToUtf8((rig.folder + "\\kabuka.db").c_str()).c_str(), &db);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ((const char*)sqlite3_column_text(st, 0), "ok");
  sqlite3_finalize(st);
  sqlite3_close(db);

  // The first two files were committed, the third was in the open transaction.
  EXPECT_EQ(rig.Rows(),
            (std::vector<std::string>{"1301 2000-01-01 100 10", "1301 2000-01-02 101 10", "1301 2000-01-03 102 10",
                                      "1302 2000-01-01 100 10", "1302 2000-01-02 101 10", "1302 2000-01-03 102 10"}));
  // Registered again, the lost files go in and the kept ones are not doubled.
  for (int f = 1; f <= 6; ++f) rig.request.files.push_back(rig.dir.File(("f" + std::to_string(f) + ".csv").c_str()));
  KabukaTourokuResult r = rig.Run();
  EXPECT_EQ(r.stored, 18);
  EXPECT_EQ(rig.Rows().size(), 18u);
}

TEST(KabukaJobs, BackupsAreMadeWholeAndTheOldestGoes) {
  DbRig rig;
  rig.request.files = {rig.Csv("a.csv", "1301,2024/01/05,1,2,3,4,5\r\n")};
  rig.Run();
  CreateDirectoryA(rig.place.buckupFolder.c_str(), nullptr);
  std::vector<std::string> old;
  for (int i = 1; i <= 8; ++i) {
    char name[64];
    snprintf(name, sizeof(name), "2024年01月%02d日 10時00分00秒", i);
    old.push_back(name);
    CreateDirectoryA((rig.place.buckupFolder + "\\" + name).c_str(), nullptr);
  }
  // Folders not named like backups are never pruned; an interrupted backup's leftover goes.
  CreateDirectoryA((rig.place.buckupFolder + "\\my notes").c_str(), nullptr);
  CreateDirectoryA((rig.place.buckupFolder + "\\~作成中 2024年01月09日 10時00分00秒").c_str(), nullptr);
  rig.request.backup = true;
  rig.request.files = {rig.Csv("b.csv", "1332,2024/01/05,1,2,3,4,5\r\n")};
  KabukaTourokuResult r = rig.Run();
  ASSERT_FALSE(r.backupFailed) << r.backupReason;
  EXPECT_TRUE(IsKabukaBackupName(r.backupName.c_str())) << r.backupName;
  std::vector<std::string> now = ListKabukaBackups(rig.place.buckupFolder);
  ASSERT_EQ(now.size(), 8u);
  EXPECT_EQ(now.front(), old[1]);
  EXPECT_EQ(now.back(), r.backupName);
  EXPECT_NE(GetFileAttributesA((rig.place.buckupFolder + "\\my notes").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA((rig.place.buckupFolder + "\\~作成中 2024年01月09日 10時00分00秒").c_str()),
            INVALID_FILE_ATTRIBUTES);
  // The backup holds the database as it was before this registration; the program's
  // connection was closed for the copy and opened again.
  EXPECT_EQ(rig.Rows(rig.place.buckupFolder + "\\" + r.backupName + "\\kabuka.db"),
            (std::vector<std::string>{"1301 2024-01-05 4 5"}));
  EXPECT_EQ(rig.Rows().size(), 2u);
  EXPECT_EQ(rig.closes, 1);
  EXPECT_EQ(rig.opens, 1);
  EXPECT_NE(*rig.program.GetDb(), nullptr);
}

// While its copy is made a backup's "~作成中" folder is marked as being made, so the collector
// keeps what it would forget; once kept, no mark is left. A leftover whose maker is gone goes
// at the next backup; one another program is still making stays.
TEST(KabukaJobs, ABackupIsMarkedAsBeingMadeUntilItIsKept) {
  DbRig rig;
  rig.request.files = {rig.Csv("a.csv", "1301,2024/01/05,1,2,3,4,5\r\n")};
  rig.Run();
  const std::string buckup = rig.place.buckupFolder;
  const std::string cut = buckup + "\\~作成中 2024年01月08日 10時00分00秒";
  const std::string other = buckup + "\\~作成中 2024年01月09日 10時00分00秒";
  CreateDirectoryA(buckup.c_str(), nullptr);
  VoHandle otherMark(VoTakeMakerMark(other.c_str()));
  ASSERT_TRUE(otherMark.Valid());
  CreateDirectoryA(other.c_str(), nullptr);
  CreateDirectoryA(cut.c_str(), nullptr);
  // What the collector sees of the folders being made while the program's connection is closed
  // for the copy.
  std::vector<std::string> seen;
  rig.place.closeDb = [&] {
    ++rig.closes;
    SQL_Close(&rig.program);
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((buckup + "\\~作成中 *").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
      seen.push_back(std::string(found.cFileName) +
                     (VoMakerAtWork((buckup + "\\" + found.cFileName).c_str()) ? " at work" : " gone"));
    } while (FindNextFileA(h, &found));
    FindClose(h);
  };
  rig.request.backup = true;
  rig.request.files = {rig.Csv("b.csv", "1332,2024/01/05,1,2,3,4,5\r\n")};
  KabukaTourokuResult r = rig.Run();
  ASSERT_FALSE(r.backupFailed) << r.backupReason;
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"~作成中 2024年01月09日 10時00分00秒 at work",
                                            "~作成中 " + r.backupName + " at work"}));
  EXPECT_FALSE(VoMakerAtWork((buckup + "\\" + r.backupName).c_str()));
  EXPECT_EQ(GetFileAttributesA((buckup + "\\~作成中 " + r.backupName + ".lock").c_str()), INVALID_FILE_ATTRIBUTES)
      << "the mark outlived the backup";
  EXPECT_EQ(GetFileAttributesA(cut.c_str()), INVALID_FILE_ATTRIBUTES) << "a cut backup's leftover stays";
  EXPECT_NE(GetFileAttributesA(other.c_str()), INVALID_FILE_ATTRIBUTES) << "a backup being made was removed";
}

TEST(KabukaJobs, AFailedBackupRegistersNothingAndLeavesNoFolder) {
  DbRig rig;
  rig.request.backup = true;
  rig.request.files = {rig.Csv("a.csv", "1301,2024/01/05,1,2,3,4,5\r\n")};
  // A file where the backup folder should be: nothing can be made in it.
  WriteText(rig.place.buckupFolder, "x");
  KabukaTourokuResult r = rig.Run();
  EXPECT_TRUE(r.backupFailed);
  EXPECT_FALSE(r.backupReason.empty());
  EXPECT_EQ(r.stored, 0);
  EXPECT_TRUE(rig.Rows().empty());
}

TEST(KabukaJobs, ARestoreSwapsInTheCheckedBackupOrKeepsTheOldDatabase) {
  DbRig rig;
  rig.request.files = {rig.Csv("a.csv", "1301,2024/01/05,1,2,3,4,5\r\n")};
  rig.request.backup = true;
  rig.Run();  // the backup holds an empty table
  std::vector<std::string> backups = ListKabukaBackups(rig.place.buckupFolder);
  ASSERT_EQ(backups.size(), 1u);
  ASSERT_EQ(rig.Rows().size(), 1u);

  // A broken backup: the live database stays.
  std::string broken = rig.place.buckupFolder + "\\2020年01月01日 00時00分00秒";
  CreateDirectoryA(broken.c_str(), nullptr);
  WriteText(broken + "\\kabuka.db", std::string(8192, 'x'));
  std::string reason;
  EXPECT_FALSE(RestoreKabukaBackup(rig.place, "2020年01月01日 00時00分00秒", &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(RestoreKabukaBackup(rig.place, "2019年01月01日 00時00分00秒", &reason));
  EXPECT_EQ(reason, "バックアップに株価データベースがありません");
  EXPECT_EQ(rig.Rows().size(), 1u);
  EXPECT_EQ(GetFileAttributesA((rig.folder + "\\kabuka.db.fukugen").c_str()), INVALID_FILE_ATTRIBUTES);

  // The good one replaces it, and the program's connection reads the restored rows.
  rig.closes = rig.opens = 0;
  ASSERT_TRUE(RestoreKabukaBackup(rig.place, backups[0], &reason)) << reason;
  EXPECT_TRUE(rig.Rows().empty());
  EXPECT_EQ(rig.closes, 1);
  EXPECT_EQ(rig.opens, 1);
  SQLList rows;
  char sql[] = "SELECT count(*) AS n FROM kabukadb";
  ASSERT_NE(*rig.program.GetDb(), nullptr);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(*rig.program.GetDb(), sql, -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 0);
  sqlite3_finalize(st);
}

TEST(KabukaJobs, BackupNames) {
  EXPECT_TRUE(IsKabukaBackupName("2024年01月05日 10時00分00秒"));
  EXPECT_TRUE(IsKabukaBackupName(KabukaBackupNameNow().c_str()));
  const char* notNames[] = {"2024年1月05日 10時00分00秒", "2024年01月05日 10時00分00秒x", "my notes",
                            "~作成中 2024年01月05日 10時00分00秒", ""};
  for (const char* n : notNames) EXPECT_FALSE(IsKabukaBackupName(n)) << n;
}

}  // namespace

}  // namespace KabukaJobs_test
