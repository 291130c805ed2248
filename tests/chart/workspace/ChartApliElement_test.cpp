// The application object's data half on a real folder tree: the folders it makes, the price
// database it opens there, and the per-code scales kept in the in-memory scale database.
#include "base/VoCompat.h"
#include "workspace/ChartApliElement.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/KeisenPeriods.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ChartApliElement_test {

namespace {

bool IsFolder(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(ChartApliElement, FoldersAndPriceDatabase) {
  ScopedTempDir dir("chartapli");
  std::string root = dir.File("quillmarket");
  ChartApliElement app;
  ASSERT_EQ(app.SetDataRoot(root.c_str()), 1);
  const char* folders[] = {"data", "data\\kabukadb", "data\\code", "marketday", "others", "tmp"};
  for (const char* f : folders) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(IsFolder(root + "\\" + f));
  }
  EXPECT_EQ(std::string(app.GetCodeListCsvPath()), root + "\\others\\yahoocode.csv");
  EXPECT_EQ(std::string(app.GetBunsekiDbPath()), root + "\\bunseki.db");
  EXPECT_EQ(app.GetUseDunmorrowkaDayData(), 1);
  ASSERT_EQ(app.OpenKabukaDb(), SQLITE_OK);
  EXPECT_EQ(GetFileAttributesA((root + "\\data\\kabukadb\\kabuka.db").c_str()) != INVALID_FILE_ATTRIBUTES, true);
  SQL_Close(app.GetKabukaDb());

  ChartApliElement tooLong;
  std::string deep = dir.path() + "\\" + std::string(240, 'x');
  EXPECT_EQ(tooLong.SetDataRoot(deep.c_str()), 0);
  EXPECT_NE(tooLong.OpenKabukaDb(), SQLITE_OK);
}

TEST(ChartApliElement, ScalesAreSavedOnCodeChangeAndReadBack) {
  ChartApliElement app;
  ASSERT_EQ(app.OpenScaleDb(), SQLITE_OK);
  int pitch[4] = {3, 4, 5, 6};
  int factor[4] = {5, 10, 2, 1};
  for (int i = 0; i < 4; ++i) app.SetScaleAddress(i, &pitch[i], &factor[i]);
  CodeList* codes = app.GetCodeList();
  CodeElm* toyota = codes->CreateElm();
  toyota->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
  CodeElm* sony = codes->CreateElm();
  sony->SetTexts("6758", "ソニー", "電気機器", "東証", "6758.T");

  KeisenScale scales[4];
  EXPECT_EQ(ReadKeisenScales(app.GetScaleDb(), "7203", scales), 0);
  for (const KeisenScale& s : scales) {
    EXPECT_EQ(s.pitch, 3);
    EXPECT_EQ(s.factor, 5);
  }

  app.ChangeCode(toyota);  // nothing current yet: nothing saved
  EXPECT_EQ(app.GetCurrentCode(), toyota);
  app.ChangeCode(sony);  // saves 7203's scales
  pitch[0] = 9;
  factor[3] = 4;
  app.ChangeCode(toyota);  // saves 6758's
  pitch[1] = 7;
  app.ChangeCode(sony);  // saves 7203's again: the update path
  struct Case {
    const char* code;
    KeisenScale expect[4];
  } cases[] = {
      {"7203", {{9, 5}, {7, 10}, {5, 2}, {6, 4}}},
      {"6758", {{9, 5}, {4, 10}, {5, 2}, {6, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(ReadKeisenScales(app.GetScaleDb(), c.code, scales), 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(scales[i].pitch, c.expect[i].pitch) << i;
      EXPECT_EQ(scales[i].factor, c.expect[i].factor) << i;
    }
  }
  app.ChangeCode(nullptr);
  EXPECT_EQ(app.GetCurrentCode(), nullptr);
  EXPECT_EQ(ReadKeisenScales(app.GetScaleDb(), "x' OR '1'='1", scales), 0);
}

// A panel that has not registered its scale, or holds 0, saves the default; a stored 0 (from an
// older file) or a negative text is not taken either: the panels would divide by it.
TEST(ChartApliElement, OnlyPositiveScalesAreStoredAndRead) {
  ChartApliElement app;
  ASSERT_EQ(app.OpenScaleDb(), SQLITE_OK);
  int pitch = 0, factor = 0;
  app.SetScaleAddress(0, &pitch, &factor);  // the other three panels never registered
  CodeElm* code = app.GetCodeList()->CreateElm();
  code->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
  app.ChangeCode(code);
  app.ChangeCode(nullptr);
  KeisenScale scales[4];
  ASSERT_EQ(ReadKeisenScales(app.GetScaleDb(), "7203", scales), 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(scales[i].pitch, 3) << i;
    EXPECT_EQ(scales[i].factor, 5) << i;
  }
  char sql[] =
      "INSERT INTO graphdata_tb (code,d_x_haba_p,d_y_ichimemori,w_x_haba_p,w_y_ichimemori) "
      "VALUES ('9984','0','-2','7','10')";
  ASSERT_EQ(SQL_exec(*app.GetScaleDb()->GetDb(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(ReadKeisenScales(app.GetScaleDb(), "9984", scales), 1);
  EXPECT_EQ(scales[0].pitch, 3);
  EXPECT_EQ(scales[0].factor, 5);
  EXPECT_EQ(scales[1].pitch, 7);
  EXPECT_EQ(scales[1].factor, 10);
}

// The three folders of the data load: made when missing, the path copied out; a parent too
// long for the 260-byte buffer is refused with an empty path.
TEST(ChartApliElement, DataFolderHelpers) {
  ScopedTempDir dir("folders");
  char out[260];
  struct Case {
    const char* id;
    int (*make)(const char*, char*);
    const char* name;
  } cases[] = {
      {"acmaster", CreateAcmasterFolder, "acmaster"},
      {"code", CreateCodeFolder, "code"},
      {"marketday", CreateMarketdayFolder, "marketday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.make(dir.path().c_str(), out), 1);
    EXPECT_EQ(std::string(out), dir.path() + "\\" + c.name);
    EXPECT_EQ(c.make(dir.path().c_str(), out), 1);  // already there
    std::string tooLong = dir.path() + "\\" + std::string(250, 'x');
    EXPECT_EQ(c.make(tooLong.c_str(), out), 0);
    EXPECT_STREQ(out, "");
  }
  ChartApliElement app;
  ASSERT_EQ(app.SetDataRoot(dir.File("root").c_str()), 1);
  EXPECT_EQ(std::string(app.GetAcmasterFolder()), dir.File("root") + "\\acmaster");
}

// The one-year-back date: the year less one and the day one later, as the C library
// normalises a day past the month's end.
TEST(ChartApliElement, OneYearBackDate) {
  struct Case {
    const char* id;
    int y, m, d;
    const char* expected;
  } cases[] = {
      {"leap_day", 2024, 2, 29, "2023-03-02"},        {"day_before_leap_day", 2024, 2, 28, "2023-03-01"},
      {"year_end", 2025, 12, 31, "2025-01-01"},       {"into_a_leap_february", 2025, 2, 28, "2024-02-29"},
      {"month_end_of_30", 2026, 4, 30, "2025-05-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    char out[32];
    ChartOneYearBackText(c.y, c.m, c.d, out, sizeof(out));
    EXPECT_STREQ(out, c.expected);
  }
  ChartApliElement app;
  SYSTEMTIME now;
  GetLocalTime(&now);
  char expected[32];
  ChartOneYearBackText(now.wYear, now.wMonth, now.wDay, expected, sizeof(expected));
  EXPECT_EQ(app.GetOneYearBack(), expected);
  char today[32];
  snprintf(today, sizeof(today), "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
  EXPECT_EQ(app.GetToday(), today);
}

// The flags' defaults: merge and today's-price request on, the automatic code list and the
// backup on, the today's-price file off; every data-root path in its place.
TEST(ChartApliElement, DefaultsAndPathsOfTheDataRoot) {
  ScopedTempDir dir("chartdefaults");
  std::string root = dir.File("Quillmarket");
  ChartApliElement app;
  EXPECT_EQ(app.GetSyncDunmorrowkaDb(), 1);
  EXPECT_EQ(app.GetUseDunmorrowkaDayData(), 1);
  EXPECT_EQ(app.GetCodeAuto(), 1);
  EXPECT_EQ(app.GetBuckupCreate(), 1);
  EXPECT_EQ(app.GetTodayFileOn(), 0);
  EXPECT_EQ(app.GetUpdateAccepted(), 0);
  EXPECT_EQ(app.GetDefaultChartCr(0), RGB(252, 252, 252));
  EXPECT_EQ(app.GetDefaultChartCr(9), RGB(211, 211, 211));
  EXPECT_STREQ(app.GetDefaultDateGridStyle(), "―　実線");
  EXPECT_STREQ(app.GetDataServer()->GetUser(), "") << "no account is built in";
  EXPECT_STREQ(app.GetUploadPassword(), "");
  ASSERT_EQ(app.SetDataRoot(root.c_str()), 1);
  struct Path {
    const char* id;
    const char* value;
    std::string expected;
  } paths[] = {
      {"data", app.GetDataFolder(), root + "\\data"},
      {"buckup", app.GetBuckupFolder(), root + "\\data\\buckup"},
      {"ctrl", app.GetCtrlFolder(), root + "\\ctrl"},
      {"tmp", app.GetTempFolder(), root + "\\tmp"},
      {"createcsv", app.GetCreateCsvFolder(), root + "\\tmp\\createcsv"},
      {"uploader", app.GetUploaderFolder(), root + "\\uploader"},
      {"settei", app.GetSetteiDbFilePath(), root + "\\settei.db"},
      {"usergraph", app.GetUserGraphDbPath(), root + "\\usergraph.db"},
      {"okini", app.GetOkiniDbPath(), root + "\\okini.db"},
      {"fileopenhis", app.GetFileOpenHisDbPath(), root + "\\fileopenhis.db"},
      {"graphdata", app.GetScaleFilePath(), root + "\\graphdata.qmd"},
      {"bunkatsu", app.GetBunkatsuCsvPath(), root + "\\others\\bunkatsudata.csv"},
      {"bunseki_csv", app.GetBunsekiCsvPath(), root + "\\others\\bunseki.csv"},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.id);
    EXPECT_EQ(std::string(p.value), p.expected);
  }
}

// The accounts come from "quillmarket.cfg"; absent keys keep the maker's hosts.
TEST(ChartApliElement, ServerAccountsComeFromTheConfiguration) {
  ScopedTempDir dir("chartcfg");
  ChartApliElement app;
  EXPECT_EQ(app.ReadServerConfig(dir.path().c_str()), 0);
  std::string defaultHost = app.GetDataServer()->GetHost();
  FILE* f = fopen(dir.File("quillmarket.cfg").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs(
      "# accounts\r\ndata_user=du\r\ndata_password=dp\r\ndata_port=2121\r\nupdate_user=uu\r\n"
      "update_password=u p\r\nupdate_host=127.0.0.1\r\nca_file=C:\\ca.pem\r\n",
      f);
  fclose(f);
  EXPECT_EQ(app.ReadServerConfig(dir.path().c_str()), 1);
  EXPECT_STREQ(app.GetDataServer()->GetUser(), "du");
  EXPECT_STREQ(app.GetDataServer()->GetPassword(), "dp");
  EXPECT_STREQ(app.GetDataServer()->GetPort(), "2121");
  EXPECT_EQ(std::string(app.GetDataServer()->GetHost()), defaultHost);
  EXPECT_STREQ(app.GetUploadUser(), "uu");
  EXPECT_STREQ(app.GetUploadPassword(), "u p");
  EXPECT_STREQ(app.GetUploadHost(), "127.0.0.1");
  EXPECT_STREQ(app.GetUploadPort(), "60000");
  EXPECT_STREQ(app.GetCaFile(), "C:\\ca.pem");
  // The KABU+ service: built in until the file names another host and pause.
  EXPECT_STREQ(app.GetKabuPlusHost(), "csvex.com");
  EXPECT_EQ(app.GetKabuPlusWaitMin(), 1000);
  EXPECT_EQ(app.GetKabuPlusWaitMax(), 4000);
  f = fopen(dir.File("quillmarket.cfg").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("kabuplus_host=localhost:8443\r\nkabuplus_wait_ms=0-25\r\n", f);
  fclose(f);
  EXPECT_EQ(app.ReadServerConfig(dir.path().c_str()), 1);
  EXPECT_STREQ(app.GetKabuPlusHost(), "localhost:8443");
  EXPECT_EQ(app.GetKabuPlusWaitMin(), 0);
  EXPECT_EQ(app.GetKabuPlusWaitMax(), 25);
}

// The pause between two KABU+ files as the configuration writes it; anything else keeps the
// pause the program had.
TEST(ChartApliElement, WaitRangeTable) {
  struct Case {
    int id;
    const char* text;
    int ok;
    int low;
    int high;
  };
  const Case cases[] = {{1, "1000-4000", 1, 1000, 4000},
                        {2, "0-0", 1, 0, 0},
                        {3, " 5 - 9 ", 1, 5, 9},
                        {4, "9-5", 0, 0, 0},
                        {5, "-1-5", 0, 0, 0},
                        {6, "0-60001", 0, 0, 0},
                        {7, "100", 0, 0, 0},
                        {8, "", 0, 0, 0},
                        {9, "1-2x", 0, 0, 0},
                        {10, "a-b", 0, 0, 0}};
  for (const Case& c : cases) {
    int low = -7, high = -7;
    EXPECT_EQ(ChartParseWaitRange(c.text, &low, &high), c.ok) << "case " << c.id;
    EXPECT_EQ(low, c.ok ? c.low : -7) << "case " << c.id;
    EXPECT_EQ(high, c.ok ? c.high : -7) << "case " << c.id;
  }
  ChartApliElement app;
  EXPECT_EQ(app.SetKabuPlusWait(50, 10), 0);
  EXPECT_EQ(app.GetKabuPlusWaitMin(), 1000);
}

}  // namespace

namespace {
std::vector<std::string> ScaleRows(const std::string& path) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return {"<no database>"};
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT code, d_x_haba_p FROM graphdata_tb ORDER BY code", -1, &st, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      rows.push_back(std::string((const char*)sqlite3_column_text(st, 0)) + "=" +
                     (const char*)sqlite3_column_text(st, 1));
    }
  } else {
    rows.push_back("<error>");
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

void ExecOn(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}
}  // namespace

// The scale file is read into memory at start and written back at exit as one transaction:
// the file then holds exactly the memory's rows, and a copy that fails leaves its old rows.
TEST(ChartApliElement, ScaleFileIsReplacedWholeOrNotAtAll) {
  ScopedTempDir dir("chartscale");
  ChartApliElement app;
  ASSERT_EQ(app.SetDataRoot(dir.File("root").c_str()), 1);
  std::string file = app.GetScaleFilePath();
  ExecOn(file,
         "CREATE TABLE graphdata_tb (code TEXT PRIMARY KEY,d_x_haba_p TEXT,d_y_ichimemori TEXT,w_x_haba_p TEXT,"
         "w_y_ichimemori TEXT,m_x_haba_p TEXT,m_y_ichimemori TEXT,y_x_haba_p TEXT,y_y_ichimemori TEXT,sonota1 TEXT,"
         "sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,"
         "sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,"
         "sonota17 TEXT);"
         "INSERT INTO graphdata_tb (code,d_x_haba_p) VALUES ('1301','7'),('1332','9');"
         "CREATE TABLE usertable (x TEXT);");
  ASSERT_EQ(app.LoadScaleFile(), 1);
  sqlite3* memory = *app.GetScaleDb()->GetDb();
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(sqlite3_exec(memory,
                         "DELETE FROM graphdata_tb WHERE code = '1332';"
                         "INSERT INTO graphdata_tb (code,d_x_haba_p) VALUES ('7203','11');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(app.SaveScaleFile(), 1);
  EXPECT_EQ(ScaleRows(file), (std::vector<std::string>{"1301=7", "7203=11"}));

  // The file's table cannot take the memory's rows (a column short): nothing of it is lost.
  ExecOn(file,
         "DROP TABLE graphdata_tb; CREATE TABLE graphdata_tb (code TEXT PRIMARY KEY, d_x_haba_p TEXT);"
         "INSERT INTO graphdata_tb VALUES ('1301','7');");
  EXPECT_EQ(app.SaveScaleFile(), 0);
  EXPECT_EQ(ScaleRows(file), (std::vector<std::string>{"1301=7"}));
}

}  // namespace ChartApliElement_test
