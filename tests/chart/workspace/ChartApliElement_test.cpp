// The application object's data half on a real folder tree: the folders it makes, the price
// database it opens there, and the per-code scales kept in the in-memory scale database.
#include "base/VoCompat.h"
#include "workspace/ChartApliElement.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/KeisenPeriods.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
