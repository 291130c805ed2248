// Chart documents on real SQLite files: the file's tables, object keys, the undo history of the
// working copy, save and reopen, older documents, favourites, the recent list, awkward paths,
// failed opens and saves, and one document thread at a time.
#include "base/VoCompat.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "graph/ChartDocument.h"
#include "graph/ChartDocumentColumns.h"
#include "graph/GraphDrawElement.h"
#include "lists/VoStringElement.h"
#include "lists/VoStringList.h"
#include "workspace/CodeList.h"
#include "CraftedDocument.h"
#include "HeldFile.h"
#include "SqlQuery.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace ChartDocument_test {

namespace {

typedef std::vector<std::vector<std::string>> Rows;

int CollectRow(void* arg, int count, char** values, char** /*names*/) {
  Rows* rows = static_cast<Rows*>(arg);
  std::vector<std::string> row;
  for (int i = 0; i < count; ++i) row.push_back(values[i] ? values[i] : "<NULL>");
  rows->push_back(row);
  return 0;
}

// Runs sql on the file (a Shift-JIS path) and returns the rows as UTF-8 texts.
Rows Query(const std::string& path, const char* sql) {
  VoSqlElement db;
  Rows rows;
  if (SQL_Open(const_cast<char*>(path.c_str()), db.GetDb()) == SQLITE_OK)
    SQL_exec(*db.GetDb(), const_cast<char*>(sql), CollectRow, &rows, nullptr);
  if (*db.GetDb() != nullptr) SQL_Close(&db);
  return rows;
}

Rows QueryWork(ChartDocument& doc, const char* sql) {
  Rows rows;
  SQL_exec(*doc.GetWorkDb()->GetDb(), const_cast<char*>(sql), CollectRow, &rows, nullptr);
  return rows;
}

void WriteFile(const std::string& path, const char* text) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs(text, f);
  fclose(f);
}

std::string ReadFile(const std::string& path) {
  std::string out;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0) out.append(buf, n);
  fclose(f);
  return out;
}

// Every stored field of an object as one text, for comparing objects field by field.
std::string Fields(GraphDrawElement* e) {
  char buf[9000];
  snprintf(buf, sizeof(buf),
           "%d|%s|%s|%d|%s|%d|%d|%d|%d|%d|%d|%d|%s|%d|%d|%d|%d|%06lx|%d|%d|%s|%06lx|%d|%d|%.8f|%.8f|%d|%d|%.8f|%d",
           e->id, e->className, e->date, e->dateNo, e->endDate, e->endDateNo, e->hichi, e->vichi, e->highAnchor,
           e->xOffset, e->yOffset, e->initYOffset, e->text, e->left, e->top, e->width, e->height,
           static_cast<unsigned long>(e->textCr), e->fontSize, e->fontWeight, e->face,
           static_cast<unsigned long>(e->penCr), e->penStyle, e->penWidth, e->prevYenPerPixel, e->yenPerPixel,
           e->initVScale, e->initPitch, e->initYenPerPixel, e->visible);
  std::string s = buf;
  if (strcmp(e->className, "RangeNedanElm") == 0) {
    RangeNedanElm* r = static_cast<RangeNedanElm*>(e);
    snprintf(buf, sizeof(buf), "|%s|%d|%d|%d|%s|%s|%d", r->nehaba, r->endPriceKind, r->startPriceKind, r->endPixel,
             r->startDate, r->owariDate, r->labelPos);
    s += buf;
  } else if (strcmp(e->className, "RangeTimeElm") == 0) {
    s += std::string("|") + static_cast<RangeTimeElm*>(e)->dayCount;
  } else if (strcmp(e->className, "LineElm") == 0) {
    s += "|" + std::to_string(static_cast<LineElm*>(e)->endYOffset);
  }
  return s;
}

// Four drawing lists, one per period, as the workspace's charts hold them.
struct Charts {
  GraphDrawList lists[4];
  GraphDrawList* ptrs[4] = {&lists[0], &lists[1], &lists[2], &lists[3]};
  ~Charts() {
    for (GraphDrawList& l : lists) {
      l.Release();
      l.initialize();
    }
  }
  std::vector<std::string> Texts(int period) {
    std::vector<std::string> out;
    for (GraphDrawElement* e = lists[period].First(); e; e = GraphDrawList::Next(e))
      out.push_back(std::string(e->text) + (e->visible ? "" : "(hidden)"));
    return out;
  }
};

// A document in a temporary folder, started as the untitled one.
class DocFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.SetUntitled(dir.path().c_str());
    ASSERT_EQ(doc.InitChartFile(&codes), 1);
  }

  // A text object on the scratch list, as the canvas would make it.
  TextElm* MakeText(int id, const char* text) {
    TextElm* e = scratch.AddTextElm();
    e->id = id;
    e->SetDate("2024-06-03");
    VoStrCopyTo(e->text, text);
    e->visible = 1;
    return e;
  }
  int Place(const char* period, const char* code, GraphDrawElement* e) { return doc.RecordStep(period, code, &e, 1); }

  ScopedTempDir dir{"chartdoc"};
  CodeList codes;
  ChartDocument doc;
  GraphDrawList scratch;
  Charts charts;

  void TearDown() override {
    scratch.Release();
    scratch.initialize();
  }
};

// The three statements built from the column list are, to the byte, the texts other copies of
// the program write and read.
TEST(ChartDocumentColumns, StatementTextsAreTheDocumentsOwn) {
  const char kCreate[] =
      "CREATE TABLE IF NOT EXISTS 'graphctrltb' (idkikancode TEXT PRIMARY KEY,id INTEGER,classname TEXT,date "
      "TEXT,enddate TEXT,hichi INTEGER,vichi INTEGER,takane_kijyun TEXT,range_x INTEGER,range_y "
      "INTEGER,init_range_y INTEGER,str TEXT,left INTEGER,top TEXT,width INTEGER,height INTEGER,font_cr "
      "TEXT,font_size INTEGER,fontweight INTEGER,fontmenu TEXT,pen_cr TEXT,penStyle INTEGER,penWidth "
      "INTEGER,prev_pixel_to_yen TEXT,pixel_to_yen TEXT,init_y_ichimemori INTEGER,init_x_haba_p "
      "INTEGER,init_pixel_to_yen TEXT,view_bl TEXT,kikan TEXT,daycount TEXT,nehaba TEXT,endyonhonne "
      "INTEGER,startyonhonne INTEGER,endpixel INTEGER,startdate TEXT,owaridate TEXT,endrange_y INTEGER,code "
      "TEXT,yoko_ichi INTEGER,sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 "
      "TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 "
      "TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,sonota17 TEXT)";
  const char kInsertHistory[] =
      "INSERT INTO 'history_graphctrltb' "
      "(idkikancode,id,classname,date,enddate,hichi,vichi,takane_kijyun,range_x,range_y,init_range_y,str, "
      "left,top,width,height,font_cr,font_size,fontweight,fontmenu,pen_cr,penStyle,penWidth,prev_pixel_to_yen,"
      "pixel_to_yen,init_y_ichimemori,init_x_haba_p,init_pixel_to_yen,view_bl,kikan,daycount,nehaba,endyonhonne,"
      "startyonhonne,endpixel,startdate,owaridate,endrange_y,code,yoko_ichi,updnum) values "
      "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);";
  const char kInsertDoc[] =
      "INSERT INTO 'graphctrltb' "
      "(idkikancode,id,classname,date,enddate,hichi,vichi,takane_kijyun,range_x,range_y,init_range_y,str, "
      "left,top,width,height,font_cr,font_size,fontweight,fontmenu,pen_cr,penStyle,penWidth,prev_pixel_to_yen,"
      "pixel_to_yen,init_y_ichimemori,init_x_haba_p,init_pixel_to_yen,view_bl,kikan,daycount,nehaba,endyonhonne,"
      "startyonhonne,endpixel,startdate,owaridate,endrange_y,code,yoko_ichi) values "
      "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
  EXPECT_STREQ(GraphCtrlCreateSql(), kCreate);
  EXPECT_STREQ(HistoryInsertSql(), kInsertHistory);
  EXPECT_STREQ(GraphCtrlInsertSql(), kInsertDoc);
}

TEST_F(DocFixture, NewFileHoldsBothTablesWithTheirCreateTexts) {
  EXPECT_STREQ(doc.GetDocName(), "無題.qmkt");
  EXPECT_STREQ(doc.GetSavedPath(), "");
  Rows rows = Query(doc.GetDocPath(), "SELECT name, sql FROM sqlite_master WHERE type='table' ORDER BY name;");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "graphctrltb");
  EXPECT_EQ(rows[0][1],
            "CREATE TABLE 'graphctrltb' (idkikancode TEXT PRIMARY KEY,id INTEGER,classname TEXT,date TEXT,enddate "
            "TEXT,hichi INTEGER,vichi INTEGER,takane_kijyun TEXT,range_x INTEGER,range_y INTEGER,init_range_y "
            "INTEGER,str TEXT,left INTEGER,top TEXT,width INTEGER,height INTEGER,font_cr TEXT,font_size "
            "INTEGER,fontweight INTEGER,fontmenu TEXT,pen_cr TEXT,penStyle INTEGER,penWidth INTEGER,prev_pixel_to_yen "
            "TEXT,pixel_to_yen TEXT,init_y_ichimemori INTEGER,init_x_haba_p INTEGER,init_pixel_to_yen TEXT,view_bl "
            "TEXT,kikan TEXT,daycount TEXT,nehaba TEXT,endyonhonne INTEGER,startyonhonne INTEGER,endpixel "
            "INTEGER,startdate TEXT,owaridate TEXT,endrange_y INTEGER,code TEXT,yoko_ichi INTEGER,sonota1 "
            "TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 "
            "TEXT,sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 "
            "TEXT,sonota17 TEXT)");
  EXPECT_EQ(rows[1][0], "okinitb");
  EXPECT_EQ(rows[1][1],
            "CREATE TABLE 'okinitb' (code TEXT PRIMARY KEY,sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 "
            "TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,sonota10 TEXT,sonota11 "
            "TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,sonota17 TEXT)");
  // The working copy has the history twin with its step column.
  Rows history = QueryWork(doc, "SELECT count(*) FROM pragma_table_info('history_graphctrltb') WHERE name='updnum';");
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0][0], "1");
}

TEST_F(DocFixture, ObjectKeyJoinsIdPeriodAndCode) {
  struct Case {
    int id;
    const char* period;
    const char* code;
    const char* key;
  };
  // A code with a quote reaches SQLite as a bound value, never inside the statement.
  const Case cases[] = {{12, "w", "7203", "12w7203"},
                        {1, "d", "1301", "1d1301"},
                        {305, "y", "^N225", "305y^N225"},
                        {7, "m", "O'X", "7mO'X"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Place(c.period, c.code, MakeText(c.id, "x")), 1);
    std::string sql = std::string("SELECT idkikancode, kikan, code, id FROM history_graphctrltb WHERE updnum = ") +
                      std::to_string(doc.GetCurrentStep()) + ";";
    Rows rows = QueryWork(doc, sql.c_str());
    ASSERT_EQ(rows.size(), 1u) << c.key;
    EXPECT_EQ(rows[0][0], c.key);
    EXPECT_EQ(rows[0][1], c.period);
    EXPECT_EQ(rows[0][2], c.code);
    EXPECT_EQ(rows[0][3], std::to_string(c.id));
    doc.ReadGraphCtrlHistory(c.code, charts.ptrs);
    int period = static_cast<int>(strchr("dwmy", c.period[0]) - "dwmy");
    ASSERT_EQ(charts.lists[period].GetCount(), 1) << c.key;
    EXPECT_EQ(charts.lists[period].First()->id, c.id);
  }
}

TEST_F(DocFixture, ChangeAfterUndoDropsTheRedoTail) {
  ASSERT_EQ(Place("d", "7203", MakeText(1, "A")), 1);
  ASSERT_EQ(Place("d", "7203", MakeText(2, "B")), 1);
  EXPECT_EQ(doc.GetHighestStep(), 2);
  doc.Undo();
  doc.Undo();
  doc.Undo();  // at step 0 nothing moves
  EXPECT_EQ(doc.GetCurrentStep(), 0);
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_TRUE(charts.Texts(0).empty());
  ASSERT_EQ(Place("d", "7203", MakeText(3, "C")), 1);
  EXPECT_EQ(doc.GetCurrentStep(), 1);
  EXPECT_EQ(doc.GetHighestStep(), 1);
  Rows rows = QueryWork(doc, "SELECT idkikancode, updnum FROM history_graphctrltb WHERE updnum >= 1;");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "3d7203");
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_EQ(charts.Texts(0), std::vector<std::string>({"C"}));
  doc.Redo();  // nothing left to redo
  EXPECT_EQ(doc.GetCurrentStep(), 1);
}

TEST_F(DocFixture, DeletingTwoObjectsIsOneStepAndOneUndoBringsBothBack) {
  TextElm* a = MakeText(1, "A");
  TextElm* b = MakeText(2, "B");
  ASSERT_EQ(Place("w", "7203", a), 1);
  ASSERT_EQ(Place("w", "7203", b), 1);
  // One Delete key press: both selected objects hidden and recorded together.
  a->visible = b->visible = 0;
  GraphDrawElement* both[] = {a, b};
  ASSERT_EQ(doc.RecordStep("w", "7203", both, 2), 1);
  EXPECT_EQ(doc.GetCurrentStep(), 3);
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_EQ(charts.Texts(1), std::vector<std::string>({"A(hidden)", "B(hidden)"}));
  doc.Undo();
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_EQ(charts.Texts(1), std::vector<std::string>({"A", "B"}));
  doc.Redo();
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_EQ(charts.Texts(1), std::vector<std::string>({"A(hidden)", "B(hidden)"}));
}

TEST_F(DocFixture, StepsAreSharedByAllCodes) {
  ASSERT_EQ(Place("d", "7203", MakeText(1, "A")), 1);
  ASSERT_EQ(Place("d", "6758", MakeText(1, "S")), 1);
  doc.Undo();
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_EQ(charts.Texts(0), std::vector<std::string>({"A"}));
  doc.ReadGraphCtrlHistory("6758", charts.ptrs);
  EXPECT_TRUE(charts.Texts(0).empty());
}

TEST_F(DocFixture, SaveWritesEveryCodeAtTheCurrentStepAndReopensFieldForField) {
  // One object of each kind, with awkward texts, on two codes and several periods.
  std::vector<std::pair<std::string, std::string>> expected;  // code, fields
  RangeNedanElm* r = scratch.AddRangeNedanElm();
  r->id = 4;
  r->SetDate("2024-06-05");
  r->SetEndDate("2024-06-12");
  VoStrCopyTo(r->nehaba, "+120円");
  r->endPriceKind = 3;
  r->startPriceKind = 2;
  r->endPixel = 77;
  VoStrCopyTo(r->startDate, "2024-06-05");
  VoStrCopyTo(r->owariDate, "2024-06-12");
  r->labelPos = 2;
  r->visible = 1;
  LineElm* l = scratch.AddLineElm();
  l->id = 5;
  l->SetDate("2024-06-04");
  l->endYOffset = -33;
  l->penCr = RGB(10, 20, 30);
  l->penStyle = 3;
  l->penWidth = 2;
  l->visible = 1;
  RangeTimeElm* t = scratch.AddRangeTimeElm();
  t->id = 6;
  t->SetDate("2024-06-06");
  VoStrCopyTo(t->dayCount, "12日");
  t->visible = 1;
  MemoElm* m = scratch.AddMemoElm();
  m->id = 7;
  m->SetDate("2024-06-07");
  VoStrCopyTo(m->text, "it's a 'memo'\r\n二行目 ソ表");
  VoStrCopyTo(m->face, "ＭＳ ゴシック");
  m->textCr = RGB(200, 100, 50);
  m->fontWeight = 700;
  m->yenPerPixel = 0.123456789;
  m->prevYenPerPixel = 12.5;
  m->initYenPerPixel = 3.0;
  m->highAnchor = 1;
  m->xOffset = -5;
  m->yOffset = 40;
  m->left = 11;
  m->top = 22;
  m->width = 150;
  m->height = 60;
  m->visible = 1;
  TakayasuElm* k = scratch.AddTakayasuElm();
  k->id = 8;
  k->SetDate("2024-06-10");
  k->visible = 1;
  TextElm* gone = MakeText(9, "deleted");
  TextElm* other = MakeText(1, "other code");
  TextElm* undone = MakeText(10, "undone");

  ASSERT_EQ(Place("w", "7203", r), 1);
  ASSERT_EQ(Place("d", "7203", l), 1);
  ASSERT_EQ(Place("m", "7203", t), 1);
  ASSERT_EQ(Place("y", "7203", m), 1);
  ASSERT_EQ(Place("d", "7203", k), 1);
  ASSERT_EQ(Place("d", "7203", gone), 1);
  gone->visible = 0;
  ASSERT_EQ(Place("d", "7203", gone), 1);
  ASSERT_EQ(Place("d", "6758", other), 1);
  ASSERT_EQ(Place("d", "7203", undone), 1);
  doc.Undo();

  std::string path = dir.File("saved.qmkt");
  ASSERT_EQ(doc.Save(path.c_str(), &codes), 1);
  EXPECT_STREQ(doc.GetSavedPath(), path.c_str());
  EXPECT_STREQ(doc.GetDocName(), "saved.qmkt");
  EXPECT_EQ(GetFileAttributesA((path + ".saving").c_str()), INVALID_FILE_ATTRIBUTES);
  Rows keys = Query(path, "SELECT idkikancode, view_bl, yoko_ichi FROM graphctrltb ORDER BY idkikancode;");
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_EQ(keys[0][0], "1d6758");
  EXPECT_EQ(keys[1][0], "4w7203");
  EXPECT_EQ(keys[1][2], "2");
  EXPECT_EQ(keys[5][0], "8d7203");
  for (const auto& row : keys) EXPECT_EQ(row[1], "1");

  ChartDocument reopened;
  ASSERT_EQ(reopened.Open(path.c_str(), &codes), 1);
  Charts back;
  reopened.ReadGraphCtrlHistory("7203", back.ptrs);
  ASSERT_EQ(back.lists[0].GetCount(), 2);
  EXPECT_EQ(Fields(back.lists[0].First()), Fields(l));
  EXPECT_EQ(Fields(GraphDrawList::Next(back.lists[0].First())), Fields(k));
  ASSERT_EQ(back.lists[1].GetCount(), 1);
  EXPECT_EQ(Fields(back.lists[1].First()), Fields(r));
  ASSERT_EQ(back.lists[2].GetCount(), 1);
  EXPECT_EQ(Fields(back.lists[2].First()), Fields(t));
  ASSERT_EQ(back.lists[3].GetCount(), 1);
  EXPECT_EQ(Fields(back.lists[3].First()), Fields(m));
  reopened.ReadGraphCtrlHistory("6758", back.ptrs);
  ASSERT_EQ(back.lists[0].GetCount(), 1);
  EXPECT_EQ(Fields(back.lists[0].First()), Fields(other));
}

TEST_F(DocFixture, OlderDocumentGainsLabelColumnAndIsSavedWithOne) {
  std::string path = dir.File("old.qmkt");
  VoSqlElement db;
  ASSERT_EQ(SQL_Open(const_cast<char*>(path.c_str()), db.GetDb()), SQLITE_OK);
  SQL_exec(*db.GetDb(),
           const_cast<char*>(
               "CREATE TABLE 'graphctrltb' (idkikancode TEXT PRIMARY KEY,id INTEGER,classname TEXT,date TEXT,enddate "
               "TEXT,hichi INTEGER,vichi INTEGER,takane_kijyun TEXT,range_x INTEGER,range_y INTEGER,init_range_y "
               "INTEGER,str TEXT,left INTEGER,top TEXT,width INTEGER,height INTEGER,font_cr TEXT,font_size "
               "INTEGER,fontweight INTEGER,fontmenu TEXT,pen_cr TEXT,penStyle INTEGER,penWidth INTEGER,"
               "prev_pixel_to_yen TEXT,pixel_to_yen TEXT,init_y_ichimemori INTEGER,init_x_haba_p INTEGER,"
               "init_pixel_to_yen TEXT,view_bl TEXT,kikan TEXT,daycount TEXT,nehaba TEXT,endyonhonne INTEGER,"
               "startyonhonne INTEGER,endpixel INTEGER,startdate TEXT,owaridate TEXT,endrange_y INTEGER,code TEXT);"
               "INSERT INTO graphctrltb VALUES ('3d7203',3,'RangeNedanElm','2024-06-03','2024-06-10',0,0,'1',0,0,0,"
               "'',0,'0',80,19,'0,0,0',9,400,'','0,0,0',1,1,'1.00000000','1.00000000',1,5,'1.00000000','1','d','',"
               "'50',1,1,10,'2024-06-03','2024-06-10',0,'7203');"),
           nullptr, nullptr, nullptr);
  SQL_Close(&db);

  ASSERT_EQ(doc.Open(path.c_str(), &codes), 1);
  Rows columns = Query(path, "SELECT count(*) FROM pragma_table_info('graphctrltb') WHERE name='yoko_ichi';");
  EXPECT_EQ(columns[0][0], "1");
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  ASSERT_EQ(charts.lists[0].GetCount(), 1);
  EXPECT_EQ(static_cast<RangeNedanElm*>(charts.lists[0].First())->labelPos, scratch.AddRangeNedanElm()->labelPos);
  ASSERT_EQ(doc.Save(nullptr, &codes), 1);
  Rows saved = Query(path, "SELECT idkikancode, yoko_ichi, nehaba FROM graphctrltb;");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], std::vector<std::string>({"3d7203", "1", "50"}));
}

TEST_F(DocFixture, FavouritesTheListLacksAreKeptThroughASave) {
  codes.CreateElm()->SetTexts("1301", "a", "", "", "");
  codes.CreateElm()->SetTexts("7203", "b", "", "", "");
  std::string path = dir.File("fav.qmkt");
  WriteFile(path, "");
  Query(path, "CREATE TABLE 'okinitb' (code TEXT PRIMARY KEY); INSERT INTO okinitb VALUES ('1301'),('9999');");
  ASSERT_EQ(doc.Open(path.c_str(), &codes), 1);
  EXPECT_EQ(codes.FindCode("1301")->GetOkini(), 1);
  EXPECT_EQ(codes.FindCode("7203")->GetOkini(), 0);
  codes.FindCode("7203")->SetOkini(1);
  ASSERT_EQ(doc.Save(nullptr, &codes), 1);
  Rows rows = Query(path, "SELECT code FROM okinitb ORDER BY code;");
  EXPECT_EQ(rows, Rows({{"1301"}, {"7203"}, {"9999"}}));
  // New forgets the flags and the carried codes.
  doc.SetUntitled(dir.path().c_str());
  ASSERT_EQ(doc.InitChartFile(&codes), 1);
  EXPECT_EQ(codes.FindCode("1301")->GetOkini(), 0);
  ASSERT_EQ(doc.Save(path.c_str(), &codes), 1);
  EXPECT_TRUE(Query(path, "SELECT code FROM okinitb;").empty());
}

TEST_F(DocFixture, PathWithQuoteAndJapaneseOpensAndSaves) {
  std::string folder = dir.File("株式 'メモ'");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  std::string path = folder + "\\it's チャート表.qmkt";
  ASSERT_EQ(Place("d", "7203", MakeText(1, "ソ表")), 1);
  ASSERT_EQ(doc.Save(path.c_str(), &codes), 1);
  EXPECT_STREQ(doc.GetDocFolder(), folder.c_str());
  EXPECT_STREQ(doc.GetDocName(), "it's チャート表.qmkt");
  ChartDocument reopened;
  ASSERT_EQ(reopened.Open(path.c_str(), &codes), 1);
  reopened.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_EQ(charts.Texts(0), std::vector<std::string>({"ソ表"}));
  ASSERT_EQ(reopened.Save(nullptr, &codes), 1);
  EXPECT_EQ(Query(path, "SELECT count(*) FROM graphctrltb;")[0][0], "1");
}

TEST_F(DocFixture, OpeningAMissingPathStartsAnEmptyDocument) {
  std::string path = dir.File("new.qmkt");
  ASSERT_EQ(Place("d", "7203", MakeText(1, "A")), 1);
  ASSERT_EQ(doc.Open(path.c_str(), &codes), 1);
  EXPECT_EQ(doc.GetCurrentStep(), 0);
  EXPECT_EQ(doc.GetHighestStep(), 0);
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_TRUE(charts.Texts(0).empty());
}

TEST_F(DocFixture, FailedOpenKeepsThePreviousDocumentAndItsPaths) {
  std::string good = dir.File("good.qmkt");
  ASSERT_EQ(Place("d", "7203", MakeText(1, "A")), 1);
  ASSERT_EQ(doc.Save(good.c_str(), &codes), 1);
  ASSERT_EQ(Place("d", "7203", MakeText(2, "B")), 1);

  std::string broken = dir.File("broken.qmkt");
  const char* garbage = "this is not an SQLite database, but it is long enough to have a header......";
  WriteFile(broken, garbage);
  EXPECT_EQ(doc.Open(broken.c_str(), &codes), 0);
  EXPECT_STREQ(doc.GetDocPath(), good.c_str());
  EXPECT_STREQ(doc.GetSavedPath(), good.c_str());
  EXPECT_EQ(doc.GetCurrentStep(), 2);
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_EQ(charts.Texts(0), std::vector<std::string>({"A", "B"}));
  // The next save goes to the document that is open, not over the file that failed.
  ASSERT_EQ(doc.Save(nullptr, &codes), 1);
  EXPECT_EQ(ReadFile(broken), garbage);
  EXPECT_EQ(Query(good, "SELECT count(*) FROM graphctrltb;")[0][0], "2");
}

TEST_F(DocFixture, FailedSaveIsReportedAndLeavesTheOldFile) {
  std::string path = dir.File("kept.qmkt");
  ASSERT_EQ(Place("d", "7203", MakeText(1, "A")), 1);
  ASSERT_EQ(doc.Save(path.c_str(), &codes), 1);
  std::string before = ReadFile(path);
  ASSERT_EQ(Place("d", "7203", MakeText(2, "B")), 1);
  // The temporary file's place is taken by a folder: the new document cannot be written.
  ASSERT_TRUE(CreateDirectoryA((path + ".saving").c_str(), nullptr));
  EXPECT_EQ(doc.Save(nullptr, &codes), 0);
  EXPECT_EQ(ReadFile(path), before);
  RemoveDirectoryA((path + ".saving").c_str());
  // A folder that does not exist.
  std::string nowhere = dir.File("missing\\x.qmkt");
  EXPECT_EQ(doc.Save(nowhere.c_str(), &codes), 0);
  EXPECT_STREQ(doc.GetSavedPath(), path.c_str());
  EXPECT_EQ(doc.Save(nullptr, &codes), 1);
  EXPECT_EQ(Query(path, "SELECT count(*) FROM graphctrltb;")[0][0], "2");
}

// Documents someone may have sent whose reading would not end, or would gather more than any
// saved document holds: each is refused at once, the file as it was, and the document open
// before stays with its steps.
TEST_F(DocFixture, ASentDocumentThatWouldReadWithoutEndIsRefusedAtOnceAndUntouched) {
  using crafted_document::EndlessView;
  const struct {
    const char* id;
    std::string sql;
    const char* retyped;  // the object whose schema row is made to say "table", or null
  } cases[] = {
      {"favourites a view over an endless query", EndlessView("okinitb", "code"), nullptr},
      {"favourites a view named in other letters", EndlessView("OkiniTB", "code"), nullptr},
      {"objects a view over an endless query",
       "CREATE TABLE okinitb (code TEXT PRIMARY KEY);" + EndlessView("graphctrltb", "yoko_ichi"), nullptr},
      {"a view whose schema row says table", EndlessView("okinitb", "code"), "okinitb"},
      {"more favourites than a market has codes",
       "CREATE TABLE okinitb (code TEXT PRIMARY KEY);"
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100001) "
       "INSERT INTO okinitb (code) SELECT i FROM n;",
       nullptr},
  };
  ASSERT_EQ(Place("d", "7203", MakeText(1, "kept")), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string path = dir.File("sent.qmkt");
    DeleteFileA(path.c_str());
    ASSERT_TRUE(SqlExecFile(path, c.sql.c_str()));
    if (c.retyped != nullptr) ASSERT_TRUE(crafted_document::RetypeStoredObject(path, c.retyped, "table"));
    const std::string before = ReadFile(path);
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(doc.Open(path.c_str(), &codes), 0);
    EXPECT_LT(GetTickCount64() - start, 5000u) << "refused at once";
    EXPECT_EQ(ReadFile(path), before) << "nothing is made in a refused document";
    EXPECT_EQ(doc.GetCurrentStep(), 1);
    doc.ReadGraphCtrlHistory("7203", charts.ptrs);
    EXPECT_EQ(charts.Texts(0), std::vector<std::string>({"kept"}));
  }
}

// A table whose rows cost without end is a table by its schema: the open reading it is told to
// stop as its owner goes, ends at once and takes nothing.
TEST_F(DocFixture, AnOpenToldToStopEndsAtOnceAndTakesNothing) {
  const std::string path = dir.File("slow.qmkt");
  ASSERT_TRUE(SqlExecFile(path, crafted_document::kSlowFavourites));
  ASSERT_EQ(Place("d", "7203", MakeText(1, "kept")), 1);
  std::atomic<int> opened{-1};
  ASSERT_EQ(doc.StartOpenThread(path.c_str(), &codes, [&](int result) { opened = result; }), 1);
  Sleep(1000);
  EXPECT_EQ(opened.load(), -1) << "the favourites are still being read";
  const ULONGLONG start = GetTickCount64();
  EXPECT_TRUE(doc.EndThread());
  EXPECT_LT(GetTickCount64() - start, 3000u);
  EXPECT_EQ(opened.load(), 0);
  EXPECT_EQ(doc.GetCurrentStep(), 1);
  EXPECT_STREQ(doc.GetSavedPath(), "");
}

// The owner's end meets a save thread (the session ends while the save writes to a slow
// stick): the end waits for the save, past the bound an open gets, and the file is the new one.
// Given up after that bound, the save went on writing with the document freed under it.
TEST_F(DocFixture, TheOwnersEndWaitsForASaveToItsEnd) {
  const std::string path = dir.File("held.qmkt");
  ASSERT_EQ(Place("d", "7203", MakeText(1, "A")), 1);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::atomic<int> saved{-1};
  ASSERT_EQ(doc.StartSaveThread(path.c_str(), &codes,
                                [&](int result) {
                                  // The save's last step, held past the bound an open gets.
                                  WaitForSingleObject(release, 30000);
                                  saved = result;
                                }),
            1);
  std::thread releaser([&] {
    Sleep(12000);
    SetEvent(release);
  });
  const ULONGLONG start = GetTickCount64();
  EXPECT_TRUE(doc.EndThread()) << "the save has ended";
  const ULONGLONG waited = GetTickCount64() - start;
  releaser.join();
  CloseHandle(release);
  EXPECT_GE(waited, 11000u) << "the end waited for the save";
  EXPECT_EQ(saved.load(), 1);
  EXPECT_EQ(doc.IsThreadRunning(), 0);
  EXPECT_EQ(Query(path, "SELECT str FROM graphctrltb;"), Rows({{"A"}}));
}

// A document naming 99,997 favourites the code list lacks (a list changed since, a file sent)
// and three it holds. The open sorts them in moments, the lacking ones keep the order the
// document gives, and the save writes every one back. Searched for one by one in the list and
// in the codes carried so far, they held the open for tens of seconds, past its bound and stop.
// Told to stop at any moment, the open ends at once and takes all or nothing.
class ManyFavourites : public DocFixture {
 protected:
  void SetUp() override {
    DocFixture::SetUp();
    for (int i = 1000; i < 5000; ++i) codes.CreateElm()->SetTexts(std::to_string(i).c_str(), "x", "", "", "");
    path = dir.File("favourites.qmkt");
    ASSERT_TRUE(SqlExecFile(path,
                            "CREATE TABLE okinitb (code TEXT PRIMARY KEY);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99997) "
                            "INSERT INTO okinitb SELECT printf('L%06d', 100000 - i) FROM n;"
                            "INSERT INTO okinitb VALUES ('4999'), ('1010'), ('2500');"));
    // The order the open reads them in, without the three the list holds.
    for (const auto& row : Query(path, "SELECT * FROM okinitb LIMIT 100001;"))
      if (row[0][0] == 'L') lacking.push_back(row[0]);
  }
  std::vector<std::string> Marked() {
    std::vector<std::string> out;
    for (VoListXElement* e = codes.GetFirstElement(); e; e = e->GetNextElement())
      if (static_cast<CodeElm*>(e)->GetOkini()) out.push_back(static_cast<CodeElm*>(e)->GetCode());
    return out;
  }

  std::string path;
  std::vector<std::string> lacking;
};

TEST_F(ManyFavourites, OpenInMomentsAndAreSavedBackInTheirOrder) {
  ASSERT_EQ(lacking.size(), 99997u);
  const ULONGLONG start = GetTickCount64();
  ASSERT_EQ(doc.Open(path.c_str(), &codes), 1);
  const ULONGLONG took = GetTickCount64() - start;
  printf("open with %zu favourites the list lacks: %llu ms\n", lacking.size(), took);
  EXPECT_LT(took, 5000u) << "the open sorts the favourites in moments";
  EXPECT_EQ(Marked(), std::vector<std::string>({"1010", "2500", "4999"}));
  ASSERT_EQ(doc.Save(nullptr, &codes), 1);
  std::vector<std::string> expected = {"1010", "2500", "4999"};
  expected.insert(expected.end(), lacking.begin(), lacking.end());
  std::vector<std::string> saved;
  for (const auto& row : Query(path, "SELECT code FROM okinitb ORDER BY rowid;")) saved.push_back(row[0]);
  EXPECT_TRUE(saved == expected) << "saved " << saved.size() << " codes, the listed ones first, then the lacking "
                                 << "ones in the document's order";
}

TEST_F(ManyFavourites, AnOpenToldToStopAtAnyMomentEndsAtOnceAndTakesAllOrNothing) {
  for (DWORD after : {0u, 500u, 3000u, 10000u}) {
    SCOPED_TRACE("stopped after " + std::to_string(after) + " ms");
    // A document of its own each time: the stop is its owner's end.
    ChartDocument owner;
    owner.SetUntitled(dir.path().c_str());
    ASSERT_EQ(owner.InitChartFile(&codes), 1);
    std::atomic<int> opened{-1};
    ASSERT_EQ(owner.StartOpenThread(path.c_str(), &codes, [&](int result) { opened = result; }), 1);
    Sleep(after);
    const ULONGLONG start = GetTickCount64();
    EXPECT_TRUE(owner.EndThread()) << "the open has ended";
    EXPECT_LT(GetTickCount64() - start, 3000u) << "the open ends at once";
    if (opened.load() == 1) {
      EXPECT_STREQ(owner.GetSavedPath(), path.c_str());
      EXPECT_EQ(Marked(), std::vector<std::string>({"1010", "2500", "4999"}));
    } else {
      EXPECT_EQ(opened.load(), 0);
      EXPECT_STREQ(owner.GetSavedPath(), "") << "the stopped open took nothing";
      EXPECT_TRUE(Marked().empty()) << "the stopped open marked nothing";
    }
  }
}

// The threads of this process.
int ThreadsOfProcess() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    count += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
  CloseHandle(snapshot);
  return count;
}

// An open held in one read (a share that stopped answering) as its owner goes: told to stop,
// it is given up at its bound, some ten seconds, and the owner frees its document, its code
// list and what the open's notice reaches. They lie in pages that fault at any touch from then
// on; the read then returns and the open ends touching none of them. Its notice went to the
// freed owner before.
TEST_F(DocFixture, AnOpenHeldInOneReadIsLeftAtItsBoundAndTouchesNothingFreed) {
  HeldFile held(dir.File("held.qmkt"));
  ASSERT_TRUE(held.made()) << "the FIFO is made";
  struct Owner {
    ChartDocument doc;
    CodeList codes;
    int noticed = 0;
  };
  const SIZE_T size = (sizeof(Owner) + 0xffff) & ~static_cast<SIZE_T>(0xffff);
  void* pages = VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(pages, nullptr);
  Owner* owner = new (pages) Owner();
  owner->codes.CreateElm()->SetTexts("7203", "x", "", "", "");
  owner->doc.SetUntitled(dir.path().c_str());
  ASSERT_EQ(owner->doc.InitChartFile(&owner->codes), 1);
  const int threadsBefore = ThreadsOfProcess();
  int* noticed = &owner->noticed;
  ASSERT_EQ(
      owner->doc.StartOpenThread(held.path().c_str(), &owner->codes, [noticed](int result) { *noticed = 1 + result; }),
      1);
  Sleep(1500);
  ASSERT_EQ(owner->doc.IsThreadRunning(), 1) << "the read holds the open";
  const ULONGLONG start = GetTickCount64();
  EXPECT_FALSE(owner->doc.EndThread()) << "the open still runs past its bound";
  const ULONGLONG waited = GetTickCount64() - start;
  printf("the owner's end waited %llu ms for the held open\n", static_cast<unsigned long long>(waited));
  EXPECT_GE(waited, 9000u);
  EXPECT_LT(waited, 12000u) << "the bound holds";
  owner->~Owner();
  DWORD was = 0;
  ASSERT_TRUE(VirtualProtect(pages, size, PAGE_NOACCESS, &was));
  held.Release();
  EXPECT_TRUE([&] {
    for (int i = 0; i < 200; ++i) {
      if (ThreadsOfProcess() <= threadsBefore) return true;
      Sleep(50);
    }
    return false;
  }()) << "the open ends once its read returns";
  VirtualFree(pages, 0, MEM_RELEASE);
}

// A code list far longer than a market's (a list file someone sent): the favourites step alone
// takes a good part of the open. A stop told in the middle of that step ends the open within
// moments; looked at only before and after the step, it waited for the step's end.
TEST_F(DocFixture, AnOpenStoppedInTheMiddleOfItsFavouritesEndsWithinMoments) {
  CodeList many;
  for (int i = 0; i < 600000; ++i) many.CreateElm()->SetTexts(std::to_string(1000000 + i).c_str(), "x", "", "", "");
  const std::string path = dir.File("few.qmkt");
  ASSERT_TRUE(SqlExecFile(path,
                          "CREATE TABLE okinitb (code TEXT PRIMARY KEY);"
                          "INSERT INTO okinitb VALUES ('1000010'), ('1599999'), ('L1');"));
  ULONGLONG whole = 0;
  {
    ChartDocument untold;
    const ULONGLONG start = GetTickCount64();
    ASSERT_EQ(untold.Open(path.c_str(), &many), 1);
    whole = GetTickCount64() - start;
  }
  printf("the whole open with %d codes listed: %llu ms\n", many.GetCount(), static_cast<unsigned long long>(whole));
  ASSERT_GE(whole, 200u) << "the favourites step takes long enough to be stopped in its middle";
  std::atomic<int> opened{-1};
  ASSERT_EQ(doc.StartOpenThread(path.c_str(), &many, [&](int result) { opened = result; }), 1);
  Sleep(static_cast<DWORD>(whole / 4));
  const ULONGLONG stopped = GetTickCount64();
  doc.StopOpen();
  while (doc.IsThreadRunning() && GetTickCount64() - stopped < 30000) Sleep(1);
  const ULONGLONG took = GetTickCount64() - stopped;
  printf("the open ended %llu ms after its stop\n", static_cast<unsigned long long>(took));
  EXPECT_LT(took, whole / 3) << "the step looks at the stop as it goes";
  doc.WaitThread();
  EXPECT_EQ(opened.load(), 0) << "the stopped open takes nothing";
  EXPECT_STREQ(doc.GetSavedPath(), "");
}

TEST_F(DocFixture, OneDocumentThreadAtATime) {
  std::string path = dir.File("thread.qmkt");
  ASSERT_EQ(Place("d", "7203", MakeText(1, "A")), 1);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  int saved = -1;
  ASSERT_EQ(doc.StartSaveThread(path.c_str(), &codes,
                                [&](int result) {
                                  saved = result;
                                  WaitForSingleObject(release, 10000);
                                }),
            1);
  EXPECT_EQ(doc.IsThreadRunning(), 1);
  EXPECT_EQ(doc.StartOpenThread(path.c_str(), &codes, nullptr), 0);
  EXPECT_EQ(doc.StartSaveThread(path.c_str(), &codes, nullptr), 0);
  SetEvent(release);
  doc.WaitThread();
  CloseHandle(release);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(doc.IsThreadRunning(), 0);
  int opened = -1;
  ASSERT_EQ(doc.StartOpenThread(path.c_str(), &codes, [&](int result) { opened = result; }), 1);
  doc.WaitThread();
  EXPECT_EQ(opened, 1);
  doc.ReadGraphCtrlHistory("7203", charts.ptrs);
  EXPECT_EQ(charts.Texts(0), std::vector<std::string>({"A"}));
}

TEST_F(DocFixture, AnUndoWhileTheSaveThreadRunsLeavesTheSavedStep) {
  std::string path = dir.File("undone.qmkt");
  ASSERT_EQ(Place("d", "7203", MakeText(1, "A")), 1);
  ASSERT_EQ(Place("d", "7203", MakeText(2, "B")), 1);
  ASSERT_EQ(doc.StartSaveThread(path.c_str(), &codes, nullptr), 1);
  // The user's undo arrives while the thread is still copying and reading.
  doc.Undo();
  doc.WaitThread();
  EXPECT_EQ(doc.GetCurrentStep(), 1);
  EXPECT_EQ(Query(path, "SELECT count(*) FROM graphctrltb;")[0][0], "2") << "the save wrote the step after the undo";
}

// What the file holds against what the working copy shows, after each row's actions: P a step
// placed, U undo, R redo, S a save, X a save that cannot write, H a save thread started and
// held, D that thread let go and its end taken on the UI thread, T a save thread run whole.
TEST_F(DocFixture, UnsavedStepsAreStatesTheFileDoesNotHold) {
  const struct {
    const char* what;
    const char* actions;
    int unsaved;
  } cases[] = {
      {"a new document", "", 0},
      {"one step", "P", 1},
      {"undone back to what the file holds", "PU", 0},
      {"redone past it again", "PUR", 1},
      {"saved", "PS", 0},
      {"undone after the save", "PSU", 1},
      {"undone and redone to the saved step", "PSUR", 0},
      {"a new step over the saved one, under the saved number", "PPSUP", 1},
      {"that new step undone", "PPSUPU", 1},
      {"a save that wrote nothing", "PX", 1},
      {"saved on the thread", "PT", 0},
      {"a step recorded while the thread saves", "PHPD", 1},
      {"an undo and a new step over the step the thread saves", "PPHUPD", 1},
      {"an undo while the thread saves, then redone", "PPHURD", 0},
  };
  const std::string path = dir.File("unsaved.qmkt");
  const std::string nowhere = dir.File("missing\\x.qmkt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc.SetUntitled(dir.path().c_str());
    ASSERT_EQ(doc.InitChartFile(&codes), 1);
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    int id = 1, result = -1;
    for (const char* a = c.actions; *a; ++a) {
      switch (*a) {
        case 'P':
          ASSERT_EQ(Place("d", "7203", MakeText(id, "A")), 1);
          ++id;
          break;
        case 'U':
          doc.Undo();
          break;
        case 'R':
          doc.Redo();
          break;
        case 'S':
          ASSERT_EQ(doc.Save(path.c_str(), &codes), 1);
          break;
        case 'X':
          ASSERT_EQ(doc.Save(nowhere.c_str(), &codes), 0);
          break;
        case 'H':
          ASSERT_EQ(doc.StartSaveThread(path.c_str(), &codes,
                                        [&](int r) {
                                          result = r;
                                          WaitForSingleObject(release, 10000);
                                        }),
                    1);
          break;
        case 'T':
          ASSERT_EQ(doc.StartSaveThread(path.c_str(), &codes, [&](int r) { result = r; }), 1);
          [[fallthrough]];  // to the thread's end, as the workspace takes it
        case 'D':
          SetEvent(release);
          doc.WaitThread();
          ASSERT_EQ(result, 1);
          doc.SaveThreadDone(result);
          break;
      }
    }
    CloseHandle(release);
    EXPECT_EQ(doc.HasUnsavedSteps(), c.unsaved) << c.actions;
  }
}

std::vector<std::string> Listed(VoStringList& list) {
  std::vector<std::string> out;
  for (VoStringElement* e = list.GetFirstStringElm(); e; e = e->GetNextStringElm()) out.push_back(e->GetStr());
  return out;
}

TEST(ChartRecentFiles, ShowsFiveNewestExistingPathsAndMovesARecordedOneUp) {
  ScopedTempDir dir("recent");
  std::string db = dir.File("fileopenhis.db");
  std::vector<std::string> files;
  for (int i = 0; i < 7; ++i) {
    files.push_back(dir.File(("doc" + std::to_string(i) + ".qmkt").c_str()));
    WriteFile(files.back(), "");
  }
  VoStringList recent;
  for (const std::string& f : files) ASSERT_EQ(RecordRecentChartFile(db.c_str(), f.c_str(), &recent), 1);
  EXPECT_EQ(Listed(recent), std::vector<std::string>({files[6], files[5], files[4], files[3], files[2]}));
  ASSERT_EQ(RecordRecentChartFile(db.c_str(), files[3].c_str(), &recent), 1);
  EXPECT_EQ(Listed(recent), std::vector<std::string>({files[3], files[6], files[5], files[4], files[2]}));
  DeleteFileA(files[5].c_str());
  ASSERT_EQ(RecordRecentChartFile(db.c_str(), nullptr, &recent), 1);
  EXPECT_EQ(Listed(recent), std::vector<std::string>({files[3], files[6], files[4], files[2]}));
  EXPECT_EQ(Query(db, "SELECT count(*) FROM fileopentb;")[0][0], "7");
  // A database that cannot be opened leaves the list as it was.
  EXPECT_EQ(RecordRecentChartFile(dir.File("none\\fileopenhis.db").c_str(), files[0].c_str(), &recent), 0);
  EXPECT_EQ(recent.GetElmCount(), 4);
  recent.Release();
  recent.initialize();
}

TEST(ChartCommandLine, PathLosesItsQuotes) {
  struct Case {
    const char* line;
    const char* path;
  };
  const Case cases[] = {
      {"\"C:\\株式 メモ\\it's.qmkt\"", "C:\\株式 メモ\\it's.qmkt"}, {"C:\\a.qmkt", "C:\\a.qmkt"}, {"", ""}};
  for (const Case& c : cases) {
    char out[260];
    ChartFileFromCommandLine(c.line, out);
    EXPECT_STREQ(out, c.path) << c.line;
  }
  // A path that fits comes through; one that does not is refused whole, also when its last
  // character is double-byte.
  std::string fits = "C:\\" + std::string(255, 'a') + "\"";
  std::string longer = "\"C:\\" + std::string(255, 'a') + "株\"";
  char out[260];
  ChartFileFromCommandLine(("\"" + fits).c_str(), out);
  EXPECT_EQ(strlen(out), 258u);
  ChartFileFromCommandLine(longer.c_str(), out);
  EXPECT_STREQ(out, "") << "a path cut short would name another file";
  ChartFileFromCommandLine((std::string("C:\\") + std::string(257, 'a')).c_str(), out);
  EXPECT_STREQ(out, "");
}

}  // namespace

}  // namespace ChartDocument_test
