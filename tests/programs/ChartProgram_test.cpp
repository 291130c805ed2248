// The chart program as the user meets it, started as a real process: a second start is
// refused, a first start makes its data folders and log, the collector's hand-over rows are
// merged only when the collector is idle and the setting allows it, the exit writes its keys
// in their order, and a leftover "tmp" folder beside the program never overwrites the user's
// data.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "CraftedDocument.h"
#include "ProgramSettings.h"
#include "ScreenShot.h"
#include "base/VoScopeGuard.h"
#include "data/files/VoMakerMark.h"
#include "window/VoMainWindow.h"

#include <string>
#include <vector>

namespace ChartProgram_test {

using namespace chart_rig;

namespace {

const char kHandOver[] =
    "CREATE TABLE sync_kabukadb (code TEXT, date TEXT, open REAL, high REAL, low REAL, close REAL, volume INTEGER);"
    "INSERT INTO sync_kabukadb VALUES ('7203','2024-06-03',1,2,3,4,5);"
    "INSERT INTO sync_kabukadb VALUES ('7203','2024-06-04',10,20,5,15,100);"
    "INSERT INTO sync_kabukadb VALUES ('6758','2024-06-04',NULL,NULL,NULL,NULL,0);";

void MakeDb(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8(path.c_str()).c_str(), &db), SQLITE_OK) << path;
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, VoSjisToUtf8(sql.c_str()).c_str(), nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

class ChartProgram : public testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new ProgramFolder(); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(folder_->ok());
    RemoveTree(DataRoot());
  }
  void TearDown() override { RemoveTree(DataRoot()); }

  static ProgramFolder* folder_;
  ChartLock lock_;
};

ProgramFolder* ChartProgram::folder_ = nullptr;

}  // namespace

TEST_F(ChartProgram, ASecondStartIsRefusedWithItsMessageAndEndsWithZero) {
  ChartProcess first;
  ASSERT_TRUE(first.Start(folder_->path()));
  HWND main = first.WaitShown();
  ASSERT_NE(main, nullptr);

  ChartProcess second;
  ASSERT_TRUE(second.Start(folder_->path()));
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(second.Id(), "Quillmarket")) != nullptr; }, 20000));
  EXPECT_EQ(BoxText(box), "Quillmarketはすでに起動しております。");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(second.WaitEnd(20000));
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_EQ(FindWindowA("Quillmarket", "Quillmarket"), main) << "the first instance goes on";
  EXPECT_TRUE(first.Close(main));
}

// Two starts close together, the second while the first has not yet made its window: the
// second says so and ends; the first runs with its untitled document in its temporary
// folder, which the second left alone.
TEST_F(ChartProgram, ASecondStartBeforeTheFirstsWindowIsRefusedAndLeavesItsTemporaryFolderAlone) {
  ChartProcess first, second;
  // The first stands just before it makes its window; the second starts meanwhile.
  first.HoldNextStartAt(reinterpret_cast<const void*>(&VoInitInstanceHWND));
  ASSERT_TRUE(first.Start(folder_->path())) << "the first start gets as far as its window";
  ASSERT_TRUE(second.Start(folder_->path()));
  HWND box = nullptr;
  EXPECT_TRUE(PumpUntil([&] { return (box = FindBox(second.Id(), "Quillmarket")) != nullptr; }, 30000))
      << "the second start says the program runs";
  EXPECT_EQ(BoxText(box), "Quillmarketはすでに起動しております。");
  ASSERT_TRUE(first.Go());
  HWND main = first.WaitShown(60000);
  ASSERT_NE(main, nullptr);
  const std::string untitled = DataRoot() + "\\tmp\\無題.qmkt";
  EXPECT_TRUE(Exists(untitled));
  if (box != nullptr) PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(second.WaitEnd(20000));
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_TRUE(Exists(untitled)) << "the first program's untitled document stays";
  EXPECT_EQ(FindWindowA("Quillmarket", "Quillmarket"), main) << "the first program goes on";
  EXPECT_TRUE(first.Close(main));
}

TEST_F(ChartProgram, AFirstStartMakesTheDataFoldersTheLogAndTheDefaultWindow) {
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_->path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  const char* folders[] = {"data\\kabukadb", "data\\buckup", "log",  "tmp\\createcsv", "acmaster",
                           "marketday",      "data\\code",   "ctrl", "others",         "uploader"};
  for (const char* f : folders) {
    SCOPED_TRACE(f);
    DWORD a = GetFileAttributesA((DataRoot() + "\\" + f).c_str());
    EXPECT_TRUE(a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY));
  }
  std::string logText = ReadAll(DataRoot() + "\\log\\log.txt");
  EXPECT_NE(logText.find("****** quillmarket_start ******"), std::string::npos) << logText;
  // No rectangle saved yet: the default row of the settings database, (100, 100)-(1000, 800).
  RECT r;
  GetWindowRect(main, &r);
  EXPECT_TRUE(r.left == 100 && r.top == 100 && r.right == 1000 && r.bottom == 800)
      << r.left << "," << r.top << "," << r.right << "," << r.bottom;

  DWORD asked = GetTickCount();
  EXPECT_TRUE(p.Close(main));
  // No data server and no update server configured: nothing to wait for at the end.
  EXPECT_LT(GetTickCount() - asked, 10000u);
  logText = ReadAll(DataRoot() + "\\log\\log.txt");
  EXPECT_NE(logText.find("****** quillmarket_end ******"), std::string::npos);
  EXPECT_FALSE(Exists(DataRoot() + "\\tmp")) << "the temporary folder goes at exit";
}

namespace {
struct MergeCase {
  const char* id;
  bool busyMarker;
  bool markerGoes;          // the collector finishes while the program runs
  const char* syncSetting;  // null: not stored
  int rows;
  bool logged;
  bool waitLogged;  // the merge put off, in the log
};
const MergeCase kMergeCases[] = {
    {"collector_idle", false, false, nullptr, 3, true, false},
    {"collector_busy", true, false, nullptr, 0, false, true},
    {"collector_busy_then_done", true, true, nullptr, 3, true, true},
    {"merge_switched_off", false, false, "0", 0, false, false},
    {"merge_switched_on", false, false, "1", 3, true, false},
};
}  // namespace

TEST_F(ChartProgram, TheCollectorsRowsAreMergedOnlyWhenItIsIdleAndTheSettingAllows) {
  for (const MergeCase& c : kMergeCases) {
    SCOPED_TRACE(c.id);
    RemoveTree(DataRoot());
    std::string collector = AppData() + "\\dunmorrow";
    FolderAside aside(collector);
    std::string kabukadb = collector + "\\data\\kabukadb";
    MakeFolders(kabukadb);
    MakeDb(kabukadb + "\\kabuka.db", kHandOver);
    if (c.busyMarker) WriteAll(kabukadb + "\\updating.txt", "");
    if (c.syncSetting != nullptr) {
      MakeFolders(DataRoot());
      ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"sync_dunmorrowka_db", c.syncSetting}}));
    }
    ChartProcess p;
    ASSERT_TRUE(p.Start(folder_->path()));
    HWND main = p.WaitShown();
    ASSERT_NE(main, nullptr);
    const std::string chartDb = DataRoot() + "\\data\\kabukadb\\kabuka.db";
    const char kMerged[] = "SELECT count(*) FROM kabukadb WHERE code IN ('7203','6758')";
    if (c.markerGoes) {
      EXPECT_EQ(Query(chartDb, kMerged), std::vector<std::string>{"0"}) << "nothing merged while the marker stands";
      ASSERT_TRUE(DeleteFileA((kabukadb + "\\updating.txt").c_str()));
      EXPECT_TRUE(PumpUntil([&] { return Query(chartDb, kMerged) == std::vector<std::string>{"3"}; }, 20000))
          << "the hand-over taken once the marker is gone";
    }
    EXPECT_TRUE(p.Close(main));
    std::vector<std::string> merged = Query(chartDb, kMerged);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0], std::to_string(c.rows));
    std::string logText = ReadAll(DataRoot() + "\\log\\log.txt");
    EXPECT_EQ(logText.find("同期成功") != std::string::npos, c.logged) << logText;
    EXPECT_EQ(logText.find("同期待ち") != std::string::npos, c.waitLogged) << logText;
    EXPECT_EQ(logText.find("同期失敗"), std::string::npos);
  }
}

TEST_F(ChartProgram, TheExitWritesTheToolLooksScalesAndBackupFlagInTheirOrder) {
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_->path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(p.Close(main));
  const std::vector<std::string> expected = {
      "jyuji_sencr",      "jyuji_fontcr",        "jyuji_sensyu",      "jyuji_font",       "jyuji_fontsize",
      "timenehaba_sencr", "timenehaba_fontcr",   "timenehaba_sensyu", "timenehaba_font",  "timenehaba_fontsize",
      "takayasu_cr",      "takayasu_font",       "takayasu_fontsize", "rangetimesen_cr",  "rangetimefont_cr",
      "rangetime_font",   "rangetime_fontsize",  "rangetime_sensyu",  "rangenedansen_cr", "rangenedanfont_cr",
      "rangenedan_font",  "rangenedan_fontsize", "rangenedan_sensyu", "rangenedan_yoko",  "linesen_cr",
      "linefont_cr",      "line_sensyu",         "text_cr",           "text_font",        "text_fontsize",
      "memo_cr",          "memo_font",           "memo_fontsize",     "d_x_haba_p",       "d_y_ichimemori",
      "w_x_haba_p",       "w_y_ichimemori",      "m_x_haba_p",        "m_y_ichimemori",   "y_x_haba_p",
      "y_y_ichimemori",   "buckupcreate_ch"};
  // REPLACE gives each written key a new row id, so the row ids show the order of writing.
  EXPECT_EQ(Query(DataRoot() + "\\settei.db", "SELECT koumoku FROM koumokutb ORDER BY rowid"), expected);
  std::vector<std::string> values = Query(DataRoot() + "\\settei.db",
                                          "SELECT value FROM koumokutb WHERE koumoku IN "
                                          "('jyuji_sencr','memo_cr','d_x_haba_p','d_y_ichimemori','buckupcreate_ch') "
                                          "ORDER BY rowid");
  EXPECT_EQ(values, (std::vector<std::string>{"0,104,183", "138,138,138", "5", "2", "1"}));
}

TEST_F(ChartProgram, ALeftoverTmpFolderOnlyAddsWhatTheDataRootLacks) {
  std::string leftover = folder_->File("tmp");
  MakeFolders(leftover + "\\kabukadb");
  MakeFolders(leftover + "\\others");
  MakeDb(leftover + "\\kabukadb\\kabuka.db",
         "CREATE TABLE kabukadb (code TEXT, date TEXT, open REAL, high REAL, low REAL, close REAL, volume INTEGER);"
         "INSERT INTO kabukadb VALUES ('9999','2020-01-06',1,1,1,1,1);");
  WriteAll(leftover + "\\others\\extra.csv", "from the leftover\r\n");
  // The user's own price database, with a row of its own.
  MakeFolders(DataRoot() + "\\data\\kabukadb");
  MakeDb(DataRoot() + "\\data\\kabukadb\\kabuka.db",
         std::string(kChartKabukadbSql) + "INSERT INTO kabukadb VALUES ('1301','2024-01-04',1,1,1,1,1);");

  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_->path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(p.Close(main));
  EXPECT_EQ(Query(DataRoot() + "\\data\\kabukadb\\kabuka.db", "SELECT code FROM kabukadb ORDER BY code"),
            std::vector<std::string>{"1301"});
  EXPECT_EQ(ReadAll(DataRoot() + "\\others\\extra.csv"), "from the leftover\r\n");
  EXPECT_FALSE(Exists(leftover)) << "the leftover folder goes after it was taken";
  RemoveTree(leftover);
}

// The start clears what a cut backup left in "buckup" (its folder, its copy, a power cut's mark),
// and leaves a kept backup and one another program is still making.
TEST_F(ChartProgram, TheStartRemovesTheLeftoversOfCutBackupsButNotOneBeingMade) {
  const std::string buckup = DataRoot() + "\\data\\buckup";
  const std::string cut = buckup + "\\~作成中 2024年02月01日 15時00分00秒";
  const std::string powerCut = buckup + "\\~作成中 2024年02月02日 15時00分00秒";
  const std::string making = buckup + "\\~作成中 2024年02月03日 15時00分00秒";
  const std::string kept = buckup + "\\2024年01月31日 15時00分00秒";
  MakeFolders(DataRoot() + "\\data\\kabukadb");
  MakeFolders(buckup);
  VoHandle mark(VoTakeMakerMark(making.c_str()));
  ASSERT_TRUE(mark.Valid());
  for (const std::string& folder : {cut, powerCut, making, kept}) {
    MakeFolders(folder);
    MakeDb(folder + "\\kabuka.db", kChartKabukadbSql);
  }
  WriteAll(powerCut + ".lock", "");

  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_->path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(Exists(cut)) << "a cut backup's folder stays";
  EXPECT_FALSE(Exists(powerCut)) << "a cut backup's folder stays beside its mark";
  EXPECT_FALSE(Exists(powerCut + ".lock")) << "a power cut's mark stays";
  EXPECT_TRUE(Exists(making + "\\kabuka.db")) << "a backup being made was removed";
  EXPECT_TRUE(Exists(kept + "\\kabuka.db"));
  EXPECT_TRUE(p.Close(main));
}

namespace {
struct HeldCase {
  const char* id;
  bool held;  // another program holds "kabuka.db" with no sharing while the program starts
};
const HeldCase kHeldCases[] = {{"free", false}, {"held_at_start", true}};
}  // namespace

// A price database that does not open at start: once the window is up the program says so,
// its charts stay empty, and it goes on and ends normally. The free file charts the same code.
TEST_F(ChartProgram, APriceDatabaseThatDoesNotOpenAtStartGivesEmptyChartsAndAMessage) {
  for (const HeldCase& c : kHeldCases) {
    SCOPED_TRACE(c.id);
    RemoveTree(DataRoot());
    WriteCodes({"7203"}, "7203,保持のテスト自動車,輸送用機器,東証プライム\r\n");
    if (HasFatalFailure()) return;
    const std::string db = DataRoot() + "\\data\\kabukadb\\kabuka.db";
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.held) {
      held = CreateFileA(db.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    auto release = [&] {
      if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
      held = INVALID_HANDLE_VALUE;
    };
    // Released also when a check ends the case early: the data root goes after it.
    VoScopeExit<decltype(release)> releaseAtEnd(release);
    ChartProcess p;
    ASSERT_TRUE(p.Start(folder_->path()));
    HWND main = p.WaitShown(60000);
    ASSERT_NE(main, nullptr) << "the program ended with " << p.ExitCode();
    HWND box = nullptr;
    if (c.held) {
      ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(p.Id(), "エラー")) != nullptr || p.WaitEnd(0); }, 60000));
      ASSERT_NE(box, nullptr) << "the program ended with " << p.ExitCode();
      EXPECT_EQ(BoxText(box), "株価データベースを開けませんでした。チャートに株価は表示されません。\r\n" + db +
                                  "\r\nほかのプログラムが使用していないか確かめて、起動し直してください。");
      SaveScreenShotIfAsked("program_price_database_held_at_start");
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    SetForegroundWindow(main);
    // The free file's candles show within this time; the held one's chart must stay empty.
    const bool drawn = PumpUntil([&] { return chart_pixels::CandlesShown(main); }, 15000);
    if (c.held) SaveScreenShotIfAsked("program_price_database_held_empty_chart");
    EXPECT_EQ(drawn, !c.held);
    EXPECT_FALSE(p.WaitEnd(0)) << "the program goes on";
    release();
    EXPECT_TRUE(p.Close(main));
  }
}

// A document path passed quoted, as Explorer passes it, opens without its quotes: it joins the
// recent documents as the plain path.
TEST_F(ChartProgram, ADocumentNamedOnTheCommandLineOpensWithoutItsQuotes) {
  ScopedTempDir docs("chartdoc");
  std::string doc = docs.File("my chart.qmkt");
  WriteAll(doc, "");
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_->path(), "\"" + doc + "\""));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(p.Close(main));
  EXPECT_EQ(Query(DataRoot() + "\\fileopenhis.db", "SELECT path FROM fileopentb"), std::vector<std::string>{doc});
}

// A document someone sent, named on the command line, whose reading would not end: a view over a
// query without end under the favourites' name, or a favourites table whose rows cost without
// end. The window shows and answers while the document is read, and the program's end comes
// within a bound, its open stopped. The view is refused untouched.
TEST_F(ChartProgram, ASentDocumentOnTheCommandLineThatReadsWithoutEndLetsTheProgramEnd) {
  const struct {
    const char* id;
    std::string sql;
    bool untouched;
  } cases[] = {
      {"favourites a view over an endless query", crafted_document::EndlessView("okinitb", "code"), true},
      {"favourites whose rows cost without end", crafted_document::kSlowFavourites, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    RemoveTree(DataRoot());
    ScopedTempDir docs("chartdoc");
    const std::string sent = docs.File("sent.qmkt");
    ASSERT_TRUE(Exec(sent, c.sql.c_str()));
    const std::string before = ReadAll(sent);
    ChartProcess p;
    ASSERT_TRUE(p.Start(folder_->path(), "\"" + sent + "\""));
    HWND main = p.WaitShown(60000);
    ASSERT_NE(main, nullptr);
    PumpMessages(2000);
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0) << "the window answers";
    const ULONGLONG start = GetTickCount64();
    EXPECT_TRUE(p.Close(main, 20000)) << "the program ends within 20 s";
    std::printf("[          ] %s: ended in %llu ms\n", c.id, (unsigned long long)(GetTickCount64() - start));
    if (c.untouched) EXPECT_EQ(ReadAll(sent), before) << "nothing is made in the refused document";
  }
}

// Windows ending the session gets the session's end line and the text log, whatever it says
// about ending; the program itself goes on.
TEST_F(ChartProgram, TheEndOfTheSessionIsLoggedEvenWhenTheSessionGoesOn) {
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_->path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  SendMessageA(main, WM_ENDSESSION, FALSE, 0);
  std::string logText = ReadAll(DataRoot() + "\\log\\log.txt");
  EXPECT_NE(logText.find("****** quillmarket_end_endsession ******"), std::string::npos) << logText;
  EXPECT_FALSE(p.WaitEnd(300));
  EXPECT_TRUE(p.Close(main));
}

}  // namespace ChartProgram_test
