// Registration, backups and restores on real price databases: a later file wins, a bad file is
// refused whole and named, the count is of rows stored, backups are made complete or not at
// all and pruned by name, and a restore swaps in a checked copy or keeps the old database.
#include "base/VoCompat.h"
#include "KabukaJobs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "base/VoCodePage.h"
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
    if (sqlite3_prepare_v2(db, "SELECT code, date, close, volume FROM kabukadb ORDER BY code, date", -1, &st, nullptr) ==
        SQLITE_OK) {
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
