// The collector's start on a fresh application folder: the price database with its tables and
// indexes, the log with the start-up's failures and its purge of old rows, and a clean end.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "CollectorTestSupport.h"
#include "base/VoSjis.h"
#include "engine/CodeList.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorEngine.h"
#include "engine/CollectorSettings.h"

namespace CollectorApliElement_test {

namespace {
// Lists every schema object except SQLite's own as "type name", sorted by type and then by name.
// Comparing the whole list catches a missing object and an extra one alike.
std::vector<std::string> Schema(sqlite3* db) {
  return TestKabukaDb::QueryRows(
      db, "SELECT type || ' ' || name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name");
}
}  // namespace

TEST(CollectorStart, CreatesThePriceDatabaseWithItsTablesAndIndexes) {
  ScopedTempDir dir("collectorstart");
  CollectorApliElement app;
  // Starts on an empty application folder, so the database file and every table and index must be
  // created from nothing.
  ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
  EXPECT_EQ(app.GetKabukaDb()->GetSqlRet(), SQLITE_OK);
  std::vector<std::string> expected = {
      "index idx_kabukadb_code",   "index idx_kabukadb_date", "index idx_kabukadb_superseded",
      "table emptyhistory",        "table kabukadb",          "table kabukadb_superseded",
      "table marketday_jpn",       "table marketday_usa",     "table splitdb",
      "table stockinfo",           "table sync_kabukadb",     "table sync_kabukadb_renewed",
      "trigger kabukadb_refetched"};
  // The expected schema has three indexes, nine tables and one trigger, and nothing more.
  EXPECT_EQ(Schema(app.GetKabukaConnection()), expected);
  // Once a start has completed, the busy marker file must not exist.
  EXPECT_EQ(GetFileAttributesA(app.GetBusyMarkerPath()), INVALID_FILE_ATTRIBUTES) << "busy marker left behind";
  EXPECT_NE(GetFileAttributesA(dir.File("data\\kabukadb\\kabuka.db").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(StopCollectorEngine(&app));
}

// A second start on the same folder must open the existing database and keep its rows, not rebuild
// it empty.
TEST(CollectorStart, ASecondStartKeepsEveryRow) {
  ScopedTempDir dir("collectorrestart");
  {
    CollectorApliElement app;
    ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
    // Rows are written straight on the start's connection. The result is not checked here; the
    // reads after the restart show the rows arrived.
    sqlite3_exec(app.GetKabukaConnection(),
                 "INSERT INTO kabukadb VALUES ('7203','2024-01-04',1,2,0.5,1.5,10);"
                 "INSERT INTO stockinfo VALUES ('7203','トヨタ','輸送用機器','東証プライム','7203.T');",
                 nullptr, nullptr, nullptr);
    // The block ends the first application before the second starts on the same folder.
    ASSERT_TRUE(StopCollectorEngine(&app));
  }
  CollectorApliElement app;
  ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
  EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT code, date, close FROM kabukadb"),
            std::vector<std::string>{"7203|2024-01-04|1.5"});
  EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT count(*) FROM stockinfo"),
            std::vector<std::string>{"1"});
  EXPECT_TRUE(StopCollectorEngine(&app));
}

TEST(CollectorStart, ImportsTheMarketDaysAndSplitsThatItsFoldersHold) {
  ScopedTempDir dir("collectorimports");
  CreateDirectoryA(dir.File("marketday").c_str(), nullptr);
  CreateDirectoryA(dir.File("others").c_str(), nullptr);
  WriteTextFile(dir.File("marketday\\marketday_jpn.csv"), "2024-01-04\n2024-01-05\n");
  WriteTextFile(dir.File("others\\bunkatsudata.csv"), "2024-01-05,7203,0.2\n");
  CollectorApliElement app;
  ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
  sqlite3* db = app.GetKabukaConnection();
  EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT date FROM marketday_jpn ORDER BY date"),
            (std::vector<std::string>{"2024-01-04", "2024-01-05"}));
  // No file for the other market was written, so its table exists but stays empty and the start
  // still succeeds.
  EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT count(*) FROM marketday_usa"), std::vector<std::string>{"0"});
  // Each line of the split file holds the date, the code and the ratio, in that order.
  EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT date, code, split_ratio FROM splitdb"),
            std::vector<std::string>{"2024-01-05|7203|0.2"});
  EXPECT_TRUE(StopCollectorEngine(&app));
}

TEST(CollectorStart, ReadsTheCodeListIntoTheSymbolTableAndKeepsItWhenTheFileIsMissingOrYieldsNoCode) {
  const struct {
    const char* id;
    const char* text;  // null: the file is not there
    const char* word;  // in the words for the caller
  } cases[] = {
      {"empty_file", "", "読み込めませんでした"},
      {"missing_file", nullptr, "見つかりません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("collectorcodes");
    CreateDirectoryA(dir.File("others").c_str(), nullptr);
    // The first start reads a list of two rows. The second row gives its own symbol; the first has
    // an unrecognised market "X" and still derives 7203.T.
    WriteTextFile(dir.File("others\\yahoocode.csv"), "7203,Toyota,Auto,X\r\n0001,Nikkei,,X,^N225\r\n");
    {
      CollectorApliElement app;
      ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
      EXPECT_EQ(app.GetCodeList()->GetCount(), 2);
      EXPECT_EQ(
          TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT code, yahoo_symbol FROM stockinfo ORDER BY code"),
          (std::vector<std::string>{"0001|^N225", "7203|7203.T"}));
      ASSERT_TRUE(StopCollectorEngine(&app));
    }
    // The list is then removed. In the empty-file case it is written back with no content, so the
    // second start finds no usable code.
    DeleteFileA(dir.File("others\\yahoocode.csv").c_str());
    if (c.text != nullptr) WriteTextFile(dir.File("others\\yahoocode.csv"), c.text);
    CollectorApliElement app;
    std::string notice;
    // The fourth argument receives the text meant for the caller. The third, null here, is the
    // program folder that the seed test fills.
    ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str(), nullptr, &notice));
    // The list the runs fetch is the one the symbol table keeps, in its order, and the caller
    // has the words to show.
    ASSERT_EQ(app.GetCodeList()->GetCount(), 2);
    // The list kept from the earlier start has 7203 first, with the symbol derived for it then.
    EXPECT_STREQ(static_cast<CodeElm*>(app.GetCodeList()->GetFirstElement())->GetCode(), "7203");
    EXPECT_STREQ(static_cast<CodeElm*>(app.GetCodeList()->GetFirstElement())->GetSymbol(), "7203.T");
    EXPECT_NE(notice.find(c.word), std::string::npos) << notice;
    EXPECT_NE(notice.find("これまでの銘柄の一覧をそのまま使います"), std::string::npos) << notice;
    // The symbol table keeps both rows instead of being emptied by the list that failed.
    EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT count(*) FROM stockinfo"),
              std::vector<std::string>{"2"});
    EXPECT_TRUE(StopCollectorEngine(&app));
  }
}

// A first start whose list is missing or yields no code has no list taken before to fall back
// on: the words say that there is no list, not that the list in use is kept.
TEST(CollectorStart, AFirstStartWithoutAListSaysThatThereIsNone) {
  const struct {
    const char* id;
    const char* text;  // null: the file is not there
    const char* word;
  } cases[] = {
      {"missing_file", nullptr, "見つかりません"},
      {"empty_file", "", "読み込めませんでした"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("collectornocodes");
    CreateDirectoryA(dir.File("others").c_str(), nullptr);
    // Only the empty-file case creates the file. In the missing case the folder exists but holds
    // nothing.
    if (c.text != nullptr) WriteTextFile(dir.File("others\\yahoocode.csv"), c.text);
    CollectorApliElement app;
    std::string notice;
    ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str(), nullptr, &notice));
    // No earlier list exists to fall back on, so the run has no codes at all.
    EXPECT_EQ(app.GetCodeList()->GetCount(), 0);
    EXPECT_NE(notice.find(c.word), std::string::npos) << notice;
    EXPECT_NE(notice.find("使える銘柄の一覧はありません"), std::string::npos) << notice;
    // The notice must not claim that an earlier list is kept.
    EXPECT_EQ(notice.find("これまで"), std::string::npos) << notice;
    EXPECT_TRUE(StopCollectorEngine(&app));
  }
}

namespace {
// Nothing listens on port 1 of the loopback address: the data server refuses at once. The pipe
// gets a name of its own.
void UseRefusingDataServer(CollectorApliElement* app, const char* pipePrefix) {
  // The host, port and pipe name are copied into the application's own text fields before the
  // start reads them.
  VoStrCopyTo(app->dataServerHost, "127.0.0.1");
  VoStrCopyTo(app->dataServerPort, "1");
  // A unique pipe name keeps this run from meeting the pipe of another instance or another test.
  VoStrCopyTo(app->pipeName, ("\\\\.\\pipe\\" + UniqueName(pipePrefix)).c_str());
}

std::vector<std::string> LogLines(CollectorApliElement* app) {
  // Log rows are returned in the order they were written, by rowid.
  return TestKabukaDb::QueryRows(app->GetLogConnection(), "SELECT naiyo FROM logtb ORDER BY rowid");
}
}  // namespace

// Start-up goes on without the data server, and its log says so between the start and end
// lines (log texts are stored as UTF-8); the code list it would have brought is missing, and
// with no list taken before there is none to use.
TEST(CollectorLog, StartEndAndARefusedDataServerAreWritten) {
  ScopedTempDir dir("collectorlog");
  CollectorApliElement app;
  UseRefusingDataServer(&app, "collectorlog");
  ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
  // After the refusal, the state matches that of an application that was never started, as the
  // constructor test shows.
  EXPECT_EQ(app.GetDataServerState(), 0);
  ASSERT_TRUE(StopCollectorEngine(&app));
  // The log holds exactly four lines in this order: the start line, the refused server, the
  // missing list with its full path and the no-list sentence, then the end line.
  EXPECT_EQ(LogLines(&app), (std::vector<std::string>{"****** dunmorrow_start ******",
                                                      u8"データサーバー 127.0.0.1:1 に接続できませんでした",
                                                      u8"銘柄コードのCSVファイル(" + dir.File("others\\yahoocode.csv") +
                                                          u8")が見つかりません。使える銘柄の一覧はありません。",
                                                      "****** dunmorrow_end ******"}));
}

// A folder in the place of "kabuka.db" keeps the price database from opening: the log, which
// opens later, still receives the failure with its result code, and the start goes on.
TEST(CollectorLog, APriceDatabaseThatDoesNotOpenIsWritten) {
  ScopedTempDir dir("collectornodb");
  // Making kabuka.db a folder means opening it as a database file fails with SQLite's cannot-open
  // result.
  for (const char* folder : {"data", "data\\kabukadb", "data\\kabukadb\\kabuka.db"}) {
    ASSERT_TRUE(CreateDirectoryA(dir.File(folder).c_str(), nullptr)) << folder;
  }
  CollectorApliElement app;
  UseRefusingDataServer(&app, "collectornodb");
  ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
  EXPECT_NE(app.GetKabukaDb()->GetSqlRet(), SQLITE_OK);
  // No connection is handed out when the open failed.
  EXPECT_EQ(app.GetKabukaConnection(), nullptr);
  ASSERT_TRUE(StopCollectorEngine(&app));
  std::vector<std::string> lines = LogLines(&app);
  // Five lines: start, database failure, refused server, code list, end. The database failure
  // comes first even though the log opens after it.
  ASSERT_EQ(lines.size(), 5u);
  // The result code is written by its SQLite name, followed by a description.
  EXPECT_EQ(lines[1], u8"価格データベースを開けませんでした: SQLITE_CANTOPEN(ファイルが開けません)");
  EXPECT_EQ(lines[2], u8"データサーバー 127.0.0.1:1 に接続できませんでした");
  // No symbol table to fall back on either.
  EXPECT_NE(lines[3].find(u8"使える銘柄の一覧はありません"), std::string::npos) << lines[3];
}

// Each purge case gives today's date, the latest date that must be deleted (exactly 365 days
// back), and the earliest date that must stay.
struct PurgeCase {
  const char* id;
  const char* today;
  const char* lastDeleted;
  const char* firstKept;
};

TEST(CollectorLog, RowsDated365DaysBackOrEarlierAreDeleted) {
  // When a leap day falls in the span, 365 days back lands one day later in the month than in a
  // plain year. That is why the leap case deletes up to the second and keeps from the third.
  const PurgeCase cases[] = {
      {"plain_year", "2026-03-01", "2025-03-01", "2025-03-02"},
      {"across_a_leap_day", "2024-03-01", "2023-03-02", "2023-03-03"},
      {"new_year", "2026-01-01", "2025-01-01", "2025-01-02"},
  };
  for (const PurgeCase& c : cases) {
    TestKabukaDb log;
    log.Exec("CREATE TABLE logtb (date TEXT,time TEXT,naiyo TEXT);");
    log.Exec(std::string("INSERT INTO logtb VALUES ('2020-01-01','00:00:00','old'),('") + c.lastDeleted +
             "','00:00:00','edge'),('" + c.firstKept + "','00:00:00','kept'),('" + c.today + "','00:00:00','today');");
    // Today's date is passed as text, so the cut does not depend on the clock.
    EXPECT_EQ(PurgeOldLog(log.db(), c.today), SQLITE_OK) << c.id;
    // Of the four rows, the old and edge rows go, and the kept and today rows remain.
    EXPECT_EQ(log.Rows("SELECT naiyo FROM logtb ORDER BY date"), (std::vector<std::string>{"kept", "today"})) << c.id;
  }
}

TEST(CollectorApliElement, StartsWithEmptyListsAndNoDataServerConnection) {
  CollectorApliElement app;
  ASSERT_NE(app.GetCodeList(), nullptr);
  EXPECT_EQ(app.GetCodeList()->GetCount(), 0);
  ASSERT_NE(app.GetDayList(), nullptr);
  EXPECT_EQ(app.GetDayList()->GetCount(), 0);
  ASSERT_NE(app.GetLockedControls(), nullptr);
  EXPECT_EQ(app.GetLockedControls()->GetCount(), 0);
  ASSERT_NE(app.GetLockedElements(), nullptr);
  EXPECT_EQ(app.GetLockedElements()->GetCount(), 0);
  EXPECT_EQ(app.GetTlsContext(), nullptr);
  EXPECT_EQ(app.GetDataServerState(), 0);
  EXPECT_EQ(app.GetDataServerConnection(), nullptr);
  // These two defaults are set by the constructor without any configuration being read.
  EXPECT_EQ(app.codeAutoFlag, 1);
  EXPECT_STREQ(app.dataServerPort, "60000");
}

TEST(CollectorApliElement, TrayRecordsCarryTheOwnerIdCallbackIconAndTip) {
  CollectorApliElement app;
  HWND owner = GetDesktopWindow();
  HICON normal = CopyIcon(LoadIconA(nullptr, MAKEINTRESOURCEA(32512)));
  HICON busy = CopyIcon(LoadIconA(nullptr, MAKEINTRESOURCEA(32516)));
  // Fills two tray records, one per icon, for the same owner window.
  app.InitTrayRecords(owner, normal, busy);
  struct Case {
    const char* id;
    NOTIFYICONDATAA* record;
    HICON icon;
    const char* tip;
  } cases[] = {
      {"normal", app.GetNormalTray(), normal, "dunmorrow"},
      {"busy", app.GetBusyTray(), busy, "更新中.."},
  };
  // The records agree in every field except the icon and the tip.
  for (const Case& c : cases) {
    EXPECT_EQ(c.record->cbSize, sizeof(NOTIFYICONDATAA)) << c.id;
    EXPECT_EQ(c.record->hWnd, owner) << c.id;
    EXPECT_EQ(c.record->uID, 712u) << c.id;
    EXPECT_EQ(c.record->uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP)) << c.id;
    EXPECT_EQ(c.record->uCallbackMessage, static_cast<UINT>(WM_USER)) << c.id;
    EXPECT_EQ(c.record->hIcon, c.icon) << c.id;
    EXPECT_STREQ(c.record->szTip, c.tip) << c.id;
  }
}

TEST(CollectorApliElement, IsTheFrameworksApplicationObjectWithTheCollectorsFoldersAndAccount) {
  CollectorApliElement app;
  app.SetApliFolderPath("C:\\users\\u\\AppData\\Roaming\\dunmorrow");
  // Reading through the base class checks the paths and account that the framework itself sees.
  VoApliElement* base = &app;
  struct Case {
    const char* id;
    std::string value;
    const char* expected;
  } cases[] = {
      {"title", base->GetApliTitle(), "dunmorrow"},
      {"folder", base->GetApliFolderPath(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow"},
      {"log-folder", base->GetLogFolder(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\log"},
      {"log-file", base->GetLogFile(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\log\\log.vofc"},
      {"log-text", base->GetLogFileTxt(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\log\\log.txt"},
      {"temporary", base->GetTempFolder(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\tmp"},
      {"uploader", base->GetUploaderFolder(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\uploader"},
      {"settings", base->GetSetteiDbFilePath(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\settei.db"},
      {"kabukadb", app.GetKabukadbFolder(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\data\\kabukadb"},
      {"busy-marker", app.GetBusyMarkerPath(),
       "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\data\\kabukadb\\updating.txt"},
      {"code-list", app.GetCodeListPath(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\others\\yahoocode.csv"},
      {"marketday", app.GetMarketdayFolder(), "C:\\users\\u\\AppData\\Roaming\\dunmorrow\\marketday"},
      // No account is built in: it comes with the program's configuration.
      {"update-user", base->GetUploadUser(), ""},
      {"update-password", base->GetUploadPassword(), ""},
      {"data-user", app.dataServerUser, ""},
      {"data-password", app.dataServerPassword, ""},
      {"update-port", base->GetUploadPort(), "60000"},
  };
  // Each path is built from the application folder set above. The account fields are empty and the
  // upload port has its built-in value.
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.id;
}

// The accounts come from "dunmorrow.cfg" beside the program; keys it lacks keep the built-in
// hosts and ports.
TEST(CollectorApliElement, ServerAccountsComeFromTheConfiguration) {
  ScopedTempDir dir("collectorcfg");
  CollectorApliElement app;
  // With no configuration file, the reader returns 0 and the built-in host stays in place.
  EXPECT_EQ(ReadCollectorServerConfig(&app, dir.path().c_str()), 0);
  EXPECT_STREQ(app.dataServerHost, "data.dunmorrow.jp");
  FILE* f = fopen(dir.File("dunmorrow.cfg").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // The line starting with "#" is skipped, and the password keeps its inner space. The data host
  // and the update port are absent, so the checks below expect their earlier values.
  fputs(
      "# accounts\r\ndata_user=du\r\ndata_password=d p\r\ndata_port=2121\r\nupdate_user=uu\r\n"
      "update_password=up\r\nupdate_host=127.0.0.1\r\n",
      f);
  fclose(f);
  // A file that was read returns 1.
  EXPECT_EQ(ReadCollectorServerConfig(&app, dir.path().c_str()), 1);
  EXPECT_STREQ(app.dataServerUser, "du");
  EXPECT_STREQ(app.dataServerPassword, "d p");
  EXPECT_STREQ(app.dataServerPort, "2121");
  EXPECT_STREQ(app.dataServerHost, "data.dunmorrow.jp");
  EXPECT_STREQ(app.GetUploadUser(), "uu");
  EXPECT_STREQ(app.GetUploadPassword(), "up");
  EXPECT_STREQ(app.GetUploadHost(), "127.0.0.1");
  EXPECT_STREQ(app.GetUploadPort(), "60000");
}

// 240 bytes of folder leave room for "\data\kabukadb" but not for the names inside it: those
// paths are refused (left empty), never cut into a path that names another file.
TEST(CollectorApliElement, PathsThatDoNotFitAreLeftEmptyAndTheDatabaseIsNotOpened) {
  std::string folder = "C:\\" + std::string(237, 'a');
  CollectorApliElement app;
  app.SetApliFolderPath(folder.c_str());
  EXPECT_EQ(std::string(app.GetKabukadbFolder()), folder + "\\data\\kabukadb");
  EXPECT_STREQ(app.GetBusyMarkerPath(), "");
  // With no database path, the open fails with SQLITE_CANTOPEN instead of opening a shortened
  // path.
  EXPECT_EQ(app.OpenKabukaDb(), SQLITE_CANTOPEN);
}

// A seed delivered beside the program ("tmp" with "kabukadb" and "marketday") is taken on the
// first start, before the price database opens and the market days are imported, and then
// deleted; whatever a former run left in the temporary folder is gone.
TEST(CollectorStart, ASeedBesideTheProgramIsTakenOnceAndTheTemporaryFolderStartsEmpty) {
  // Two folders: the program folder, which holds the seed in tmp, and the application folder the
  // collector starts in.
  ScopedTempDir program("collectorseed");
  ScopedTempDir dir("collectorseedapp");
  CreateDirectoryA(program.File("tmp").c_str(), nullptr);
  CreateDirectoryA(program.File("tmp\\kabukadb").c_str(), nullptr);
  CreateDirectoryA(program.File("tmp\\marketday").c_str(), nullptr);
  {
    sqlite3* seed = nullptr;
    // The seed database holds one price row, which must appear in the application's database after
    // the start.
    ASSERT_EQ(sqlite3_open(program.File("tmp\\kabukadb\\kabuka.db").c_str(), &seed), SQLITE_OK);
    sqlite3_exec(seed,
                 "CREATE TABLE kabukadb (code TEXT, date TEXT, open REAL, high REAL, low REAL, close REAL, "
                 "volume INTEGER, PRIMARY KEY (code, date));"
                 "INSERT INTO kabukadb VALUES ('7203','2024-01-04',1,2,0.5,1.5,10);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(seed);
  }
  WriteTextFile(program.File("tmp\\marketday\\marketday_jpn.csv"), "2024-01-04\n");
  CreateDirectoryA(dir.File("tmp").c_str(), nullptr);
  // A file left in the application's tmp folder must be gone after every start.
  WriteTextFile(dir.File("tmp\\left.txt"), "from a run that was killed");

  // The first run takes the seed. The second finds no seed and must still show the same single row
  // and single market day.
  for (int run = 0; run < 2; ++run) {
    CollectorApliElement app;
    ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str(), program.path().c_str()));
    sqlite3* db = app.GetKabukaConnection();
    EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT code, date, close FROM kabukadb"),
              std::vector<std::string>{"7203|2024-01-04|1.5"})
        << run;
    EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT date FROM marketday_jpn"), std::vector<std::string>{"2024-01-04"})
        << run;
    EXPECT_EQ(GetFileAttributesA(program.File("tmp").c_str()), INVALID_FILE_ATTRIBUTES) << "seed not consumed";
    // The application's tmp folder exists again after each start, but without the leftover file.
    EXPECT_EQ(GetFileAttributesA(dir.File("tmp").c_str()) & FILE_ATTRIBUTE_DIRECTORY, (DWORD)FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA(dir.File("tmp\\left.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(StopCollectorEngine(&app));
  }
  CollectorApliElement app;
  app.SetApliFolderPath(dir.path().c_str());
  // The application folder is set without a start, and DeleteTempFolder removes the tmp folder
  // itself, not just its contents.
  DeleteTempFolder(&app);
  EXPECT_EQ(GetFileAttributesA(dir.File("tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace CollectorApliElement_test
