// The day, code and log exports on a real price database and log, with a chooser in place of
// the save dialog that records the proposed name and answers with a file of the test's.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "CollectorTestSupport.h"
#include "TestPaths.h"
#include "base/VoCodePage.h"
#include "data/sql/VoSqlAccess.h"
#include "engine/CollectorApliElement.h"
#include "engine/PriceExports.h"

namespace PriceExports_test {

namespace {
class ExportTest : public testing::Test {
 protected:
  void SetUp() override {
    app.SetApliFolderPath(dir.path().c_str());
    CreateDirectoryA(app.GetDataFolder(), nullptr);
    CreateDirectoryA(app.GetKabukadbFolder(), nullptr);
    CreateDirectoryA(app.GetLogFolder(), nullptr);
    ASSERT_EQ(app.OpenKabukaDb(), SQLITE_OK);
    ASSERT_EQ(app.OpenLogDb(), 0);
    // The databases hold UTF-8; the sources' literals are Shift-JIS.
    sqlite3_exec(app.GetKabukaConnection(),
                 VoSjisToUtf8("INSERT INTO stockinfo VALUES ('7203','トヨタ自動車','','東証プライム','7203.T'),"
                              "('6758','ソニーグループ','','東証プライム','6758.T');"
                              "INSERT INTO kabukadb VALUES ('7203','2025-08-18',2345.6,2350.4,2300,2345.6,12000),"
                              "('7203','2025-08-15',2300,2310,2290,2305.25,9000),"
                              "('1301','2025-08-18',NULL,NULL,NULL,NULL,NULL);")
                     .c_str(),
                 nullptr, nullptr, nullptr);
    outPath = dir.File("out.csv");
    choose = [this](ExportFileKind kind, const std::string& proposed, std::string* path) {
      ++asked;
      askedKind = kind;
      this->proposed = proposed;
      if (cancel) return false;
      *path = outPath;
      return true;
    };
  }

  ScopedTempDir dir{"exports"};
  CollectorApliElement app;
  std::string outPath;
  ExportFileChooser choose;
  int asked = 0;
  ExportFileKind askedKind = kExportLogText;
  std::string proposed;
  bool cancel = false;
};
}  // namespace

TEST_F(ExportTest, DayExportWritesWholePricesAndEmptyFieldsForPlaceholders) {
  ExportOutcome outcome = ExportDayCsv(&app, "2025-08-18", choose);
  EXPECT_EQ(proposed, "dunmorrow_export_2025-08-18.csv");
  EXPECT_EQ(askedKind, kExportPricesCsv);
  EXPECT_TRUE(outcome.show);
  EXPECT_EQ(outcome.text, "CSVファイルに出力しました: \r\n" + outPath);
  EXPECT_EQ(ReadTextFile(outPath), "1301,2025-08-18,,,,,\r\n7203,2025-08-18,2346,2350,2300,2346,12000\r\n");
}

TEST_F(ExportTest, CodeExportFindsTheCodeOrANameAndWritesSixDecimals) {
  struct Case {
    const char* id;
    const char* typed;
    const char* proposedName;
  } cases[] = {
      {"code", "7203", "dunmorrow_export_7203.csv"},
      {"part-of-name", "トヨタ", "dunmorrow_export_トヨタ.csv"},
  };
  for (const Case& c : cases) {
    DeleteFileA(outPath.c_str());
    ExportOutcome outcome = ExportCodeCsv(&app, c.typed, choose);
    EXPECT_EQ(proposed, c.proposedName) << c.id;
    EXPECT_EQ(outcome.text, "CSVファイルに出力しました: \r\n" + outPath) << c.id;
    EXPECT_EQ(ReadTextFile(outPath),
              "2025-08-15,2300.000000,2310.000000,2290.000000,2305.250000,9000\r\n"
              "2025-08-18,2345.600000,2350.400000,2300.000000,2345.600000,12000\r\n")
        << c.id;
  }
}

TEST_F(ExportTest, NothingToExportIsReportedAndNothingIsAsked) {
  sqlite3_exec(app.GetKabukaConnection(), "DELETE FROM kabukadb WHERE date='2025-08-18';", nullptr, nullptr, nullptr);
  struct Case {
    const char* id;
    std::function<ExportOutcome()> run;
    const char* text;
  } cases[] = {
      {"day-without-rows", [this] { return ExportDayCsv(&app, "2025-08-18", choose); },
       "2025-08-18のデータは存在しませんでした。"},
      {"no-code-typed", [this] { return ExportCodeCsv(&app, "", choose); }, "コードが入力されていません。"},
      {"unknown-code", [this] { return ExportCodeCsv(&app, "9999", choose); }, "9999のデータは存在しませんでした。"},
      // The typed text is a value, never SQL or a pattern of its own.
      {"quote-in-text", [this] { return ExportCodeCsv(&app, "' OR '1'='1", choose); },
       "' OR '1'='1のデータは存在しませんでした。"},
      {"wildcard-in-text", [this] { return ExportCodeCsv(&app, "%", choose); }, "%のデータは存在しませんでした。"},
      {"known-code-without-rows", [this] { return ExportCodeCsv(&app, "ソニー", choose); },
       "ソニーのデータは存在しませんでした。"},
      {"log-period-backwards", [this] { return ExportLog(&app, "2025-08-18", "2025-08-01", choose); },
       "2025-08-18から2025-08-01のデータは存在しませんでした。"},
  };
  for (const Case& c : cases) {
    ExportOutcome outcome = c.run();
    EXPECT_TRUE(outcome.show) << c.id;
    EXPECT_EQ(outcome.text, c.text) << c.id;
  }
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(GetFileAttributesA(outPath.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ExportTest, ACancelledDialogWritesAndShowsNothingAndAnUnwritableFileIsReported) {
  cancel = true;
  EXPECT_FALSE(ExportDayCsv(&app, "2025-08-18", choose).show);
  EXPECT_EQ(GetFileAttributesA(outPath.c_str()), INVALID_FILE_ATTRIBUTES);
  cancel = false;
  outPath = dir.File("no_such_folder\\out.csv");
  ExportOutcome outcome = ExportDayCsv(&app, "2025-08-18", choose);
  EXPECT_TRUE(outcome.show);
  EXPECT_EQ(outcome.text, "CSVファイルの作成に失敗しました");
}

TEST_F(ExportTest, AnExistingFileIsReplaced) {
  WriteTextFile(outPath, std::string(4096, 'x'));
  ExportDayCsv(&app, "2025-08-18", choose);
  EXPECT_EQ(ReadTextFile(outPath), "1301,2025-08-18,,,,,\r\n7203,2025-08-18,2346,2350,2300,2346,12000\r\n");
}

// A folder path so long that no temporary file name fits beside the chosen name (the
// temporary name needs the folder plus 14 characters under MAX_PATH): the export is written
// straight into the file, as a plain save writes it, and no empty file is left at a new name.
TEST_F(ExportTest, AFolderWithNoRoomForATemporaryFileIsWrittenInPlace) {
  const std::string folder = MakeFolderOfLength(dir.path(), MAX_PATH - 14);
  ASSERT_FALSE(folder.empty());
  sqlite3_exec(app.GetLogConnection(),
               "DELETE FROM logtb; INSERT INTO logtb (date, time, naiyo) VALUES ('2025-08-18','09:00:00','start');",
               nullptr, nullptr, nullptr);
  const std::string day = "1301,2025-08-18,,,,,\r\n7203,2025-08-18,2346,2350,2300,2346,12000\r\n";
  struct Case {
    const char* id;
    const char* name;
    bool existing;
    std::function<ExportOutcome()> run;
    const char* said;
    std::string text;
  } cases[] = {
      {"day-new-file", "day.csv", false, [this] { return ExportDayCsv(&app, "2025-08-18", choose); },
       "CSVファイルに出力しました: \r\n", day},
      {"day-longer-file", "old.csv", true, [this] { return ExportDayCsv(&app, "2025-08-18", choose); },
       "CSVファイルに出力しました: \r\n", day},
      {"log-new-file", "log.txt", false, [this] { return ExportLog(&app, "2025-08-18", "2025-08-18", choose); },
       "テキストファイルに出力しました: \r\n", "2025-08-18,09:00:00,start\r\n"},
  };
  for (const Case& c : cases) {
    outPath = folder + "\\" + c.name;
    ASSERT_LT(outPath.size(), static_cast<size_t>(MAX_PATH)) << c.id;
    if (c.existing) WriteTextFile(outPath, std::string(4096, 'x'));
    ExportOutcome outcome = c.run();
    EXPECT_EQ(outcome.text, c.said + outPath) << c.id;
    EXPECT_EQ(ReadTextFile(outPath), c.text) << c.id;
  }
}

// Another program (a virus scanner, an indexer) may open the new file the moment it replaces the
// old one, here a thread that opens the temporary file as soon as its bytes are written and
// keeps it open past the rename. The export was written and must say so.
TEST_F(ExportTest, AFileAnotherProgramOpensAsItAppearsIsReportedWritten) {
  // Enough rows that the temporary file is found while it is being written.
  sqlite3_exec(app.GetKabukaConnection(),
               "WITH RECURSIVE n(i) AS (SELECT 10000 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
               "INSERT INTO kabukadb SELECT i, '2025-08-20', 1, 2, 1, 1, 100 FROM n;",
               nullptr, nullptr, nullptr);
  const std::string folder = dir.File("watched");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  outPath = folder + "\\day.csv";
  std::string expected;
  for (int i = 10000; i <= 40000; ++i) expected += std::to_string(i) + ",2025-08-20,1,2,1,1,100\r\n";
  const int kAttempts = 30;
  const int kEnoughCaught = 3;
  int caught = 0;
  for (int attempt = 0; attempt < kAttempts && caught < kEnoughCaught; ++attempt) {
    std::atomic<bool> stop{false};
    HANDLE held = INVALID_HANDLE_VALUE;
    std::thread watcher([&] {
      const std::string pattern = folder + "\\vds*.tmp";
      while (!stop && held == INVALID_HANDLE_VALUE) {
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA(pattern.c_str(), &found);
        if (find == INVALID_HANDLE_VALUE) continue;
        FindClose(find);
        // Bytes in it: the save holds it open for writing; the open succeeds once it lets go.
        if (found.nFileSizeLow == 0) continue;
        const std::string temp = folder + "\\" + found.cFileName;
        while (!stop && held == INVALID_HANDLE_VALUE) {
          held = CreateFileA(temp.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
          if (held == INVALID_HANDLE_VALUE && GetLastError() != ERROR_SHARING_VIOLATION) break;
        }
      }
    });
    ExportOutcome outcome = ExportDayCsv(&app, "2025-08-20", choose);
    stop = true;
    watcher.join();
    if (held != INVALID_HANDLE_VALUE) {
      // Caught when the handle the thread holds is the replaced file's.
      BY_HANDLE_FILE_INFORMATION mine = {}, target = {};
      HANDLE file = CreateFileA(outPath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
      if (GetFileInformationByHandle(held, &mine) && GetFileInformationByHandle(file, &target) &&
          mine.nFileIndexLow == target.nFileIndexLow && mine.nFileIndexHigh == target.nFileIndexHigh) {
        ++caught;
      }
      CloseHandle(file);
      CloseHandle(held);
    }
    EXPECT_EQ(outcome.text, "CSVファイルに出力しました: \r\n" + outPath) << "attempt " << attempt;
    EXPECT_EQ(ReadTextFile(outPath), expected) << "attempt " << attempt;
  }
  EXPECT_GT(caught, 0) << "the file was never open as it replaced the old one";
}

TEST_F(ExportTest, LogExportWritesThePeriodsRows) {
  sqlite3_exec(
      app.GetLogConnection(),
      VoSjisToUtf8("DELETE FROM logtb;"
                   "INSERT INTO logtb (date, time, naiyo) VALUES ('2025-08-18','09:00:00','データの更新開始'),"
                   "('2025-08-17','23:59:59','前日'),('2025-08-18','08:00:00','朝'),('2025-08-19','00:00:00','翌日');")
          .c_str(),
      nullptr, nullptr, nullptr);
  ExportOutcome outcome = ExportLog(&app, "2025-08-17", "2025-08-18", choose);
  EXPECT_EQ(proposed, "dunmorrow_log_2025-08-17.txt");
  EXPECT_EQ(askedKind, kExportLogText);
  EXPECT_EQ(outcome.text, "テキストファイルに出力しました: \r\n" + outPath);
  EXPECT_EQ(ReadTextFile(outPath),
            "2025-08-17,23:59:59,前日\r\n2025-08-18,08:00:00,朝\r\n2025-08-18,09:00:00,データの更新開始\r\n");
}

TEST_F(ExportTest, AFailingQueryIsADatabaseError) {
  sqlite3_exec(app.GetKabukaConnection(), "DROP TABLE kabukadb;", nullptr, nullptr, nullptr);
  EXPECT_EQ(ExportDayCsv(&app, "2025-08-18", choose).text, "エクスポート失敗：DBエラー");
  EXPECT_EQ(ExportCodeCsv(&app, "7203", choose).text, "エクスポート失敗：DBエラー");
  EXPECT_EQ(asked, 0);
}

// The code's look-up failing is a database error too: the person must not read that the code
// has no data.
TEST_F(ExportTest, ACodeLookUpThatFailsIsADatabaseError) {
  struct Case {
    const char* id;
    std::function<void()> breakIt;
  } cases[] = {
      {"symbol_table_gone",
       [this] { sqlite3_exec(app.GetKabukaConnection(), "DROP TABLE stockinfo;", nullptr, nullptr, nullptr); }},
      {"price_database_not_open", [this] { SQL_Close(app.GetKabukaDb()); }},
  };
  for (const Case& c : cases) {
    c.breakIt();
    EXPECT_EQ(ExportCodeCsv(&app, "7203", choose).text, "エクスポート失敗：DBエラー") << c.id;
  }
  EXPECT_EQ(asked, 0);
}

}  // namespace PriceExports_test
