// Analysis-graph definitions read from a real "bunseki.db", and the series a panel builds
// from them for its bars.
#include "base/VoCompat.h"
#include "workspace/Bunseki.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/KeisenList.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace Bunseki_test {

namespace {

const char kCreate[] =
    "CREATE TABLE IF NOT EXISTS 'bunsekitb' (graphmei TEXT PRIMARY KEY,hyouji_bl TEXT,cr TEXT,width TEXT,sensyu "
    "TEXT,siki TEXT,sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 "
    "TEXT,sonota9 TEXT,sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 "
    "TEXT,sonota17 TEXT)";

TEST(Bunseki, DefinitionsFromTheTable) {
  ScopedTempDir dir("bunseki");
  std::string path = dir.File("bunseki.db");
  VoSqlElement db;
  ASSERT_EQ(SQL_Open(const_cast<char*>(path.c_str()), db.GetDb()), SQLITE_OK);
  char create[sizeof(kCreate)];
  memcpy(create, kCreate, sizeof(kCreate));
  ASSERT_EQ(SQL_exec(*db.GetDb(), create, nullptr, nullptr, nullptr), SQLITE_OK);
  // Japanese texts go in through the layer's own conversion, as the editing page writes them.
  char insert[] =
      "INSERT INTO bunsekitb (graphmei,hyouji_bl,cr,width,sensyu,siki,sonota1,sonota2,sonota3) VALUES "
      "('転換線','1','255,0,0','2','2','','1','9',''),"
      "('基準線','0','0,0,255','1','3','','1','26',''),"
      "('中値','1','0,128,0','1','1','(TAKANE(0)+YASUNE(0))/2','0','',''),"
      "('空',NULL,NULL,NULL,'9',NULL,NULL,NULL,NULL);";
  ASSERT_EQ(SQL_exec(*db.GetDb(), insert, nullptr, nullptr, nullptr), SQLITE_OK);

  BunsekiList list;
  list.CreateElm()->SetName("stale");
  ReadBunsekiTable(&list, &db);
  EXPECT_EQ(db.GetSqlRet(), SQLITE_OK);
  ASSERT_EQ(list.GetCount(), 4);
  struct Expect {
    const char* name;
    int shown;
    COLORREF colour;
    int width, style, kind;
    const char* formula;
    const char* param1;
  } expect[] = {
      {"転換線", 1, RGB(255, 0, 0), 2, 2, 1, "", "9"},
      {"基準線", 0, RGB(0, 0, 255), 1, 1, 1, "", "26"},
      {"中値", 1, RGB(0, 128, 0), 1, 0, 0, "(TAKANE(0)+YASUNE(0))/2", ""},
      {"空", 1, 0, 1, 0, 0, "", ""},  // absent columns keep the defaults
  };
  VoListXElement* e = list.GetFirstElement();
  for (const Expect& x : expect) {
    SCOPED_TRACE(x.name);
    ASSERT_NE(e, nullptr);
    BunsekiElement* d = static_cast<BunsekiElement*>(e);
    EXPECT_STREQ(d->GetName(), x.name);
    EXPECT_EQ(d->GetShown(), x.shown);
    EXPECT_EQ(d->GetColour(), x.colour);
    EXPECT_EQ(d->GetWidth(), x.width);
    EXPECT_EQ(d->GetLineStyle(), x.style);
    EXPECT_EQ(d->GetKind(), x.kind);
    EXPECT_STREQ(d->GetFormula(), x.formula);
    EXPECT_STREQ(d->GetParam1(), x.param1);
    e = e->GetNextElement();
  }

  // Series only for the shown definitions, one element per bar, newest first.
  KeisenList bars;
  const char* dates[] = {"2024-01-05", "2024-01-04", "2024-01-03"};
  for (const char* d : dates)
    bars.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice())->SetDate(d);
  BunsekiGraphListList series;
  series.CreateElm();  // emptied by the rebuild
  CreateBunsekiGraphList(&bars, &list, &series);
  ASSERT_EQ(series.GetCount(), 3);
  EXPECT_EQ(series.FindName("基準線"), nullptr);
  BunsekiGraphList* tenkan = series.FindName("転換線");
  ASSERT_NE(tenkan, nullptr);
  EXPECT_EQ(tenkan->GetCount(), 3);
  EXPECT_EQ(tenkan->GetFirst()->GetKeisenElm(), bars.GetFirst());
  EXPECT_EQ(tenkan->GetLast()->GetKeisenElm(), bars.GetLast());
  EXPECT_NE(tenkan->GetPen(), nullptr);
  EXPECT_NE(series.FindName("中値")->GetPen(), nullptr);
  EXPECT_STREQ(series.FindName("中値")->GetFormula(), "(TAKANE(0)+YASUNE(0))/2");

  tenkan->WriteValue(tenkan->GetFirst(), 101.456);
  EXPECT_STREQ(tenkan->GetFirst()->GetValueText(), "101.46");
  EXPECT_STREQ(bars.GetFirst()->GetReadOutText(), "転換線 101.46\r\n");
  ClearBunsekiGraphList(&series);
  EXPECT_STREQ(tenkan->GetFirst()->GetValueText(), "");

  // A failed query leaves the definitions empty and the code in the element.
  char drop[] = "DROP TABLE bunsekitb";
  ASSERT_EQ(SQL_exec(*db.GetDb(), drop, nullptr, nullptr, nullptr), SQLITE_OK);
  ReadBunsekiTable(&list, &db);
  EXPECT_EQ(db.GetSqlRet(), SQLITE_ERROR);
  EXPECT_EQ(list.GetCount(), 0);
  SQL_Close(&db);
}

TEST(Bunseki, PensByLineStyle) {
  struct Case {
    int style;
    bool pen;
  } cases[] = {{0, true}, {1, true}, {2, true}, {7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    BunsekiElement d;
    d.SetLineStyle(c.style);
    d.SetWidth(2);
    BunsekiGraphList s;
    s.CopyDefinition(&d);
    s.CreatePen();
    EXPECT_EQ(s.GetPen() != nullptr, c.pen);
    if (c.pen) {
      // Room for the user style's entries after the record.
      DWORD storage[(sizeof(EXTLOGPEN) + 8 * sizeof(DWORD)) / sizeof(DWORD) + 1];
      EXTLOGPEN& info = *reinterpret_cast<EXTLOGPEN*>(storage);
      ASSERT_GT(GetObjectA(s.GetPen(), sizeof(storage), &info), 0);
      EXPECT_EQ(info.elpPenStyle & PS_STYLE_MASK, static_cast<DWORD>(c.style == 0 ? PS_SOLID : PS_USERSTYLE));
      EXPECT_EQ(info.elpWidth, 2u);
    }
  }
}

}  // namespace

namespace {

// A written value is the library's "%.2f" cut to the value text's room, and the bar's read-out
// gets "<name> <value>\r\n" with that text, for values on and off the formatter's fast path;
// a line that no longer fits the read-out is left out while the value is still written.
TEST(BunsekiGraphList, WrittenValueAndReadOutLineAreTheLibraryText) {
  BunsekiElement definition;
  definition.SetName("先行スパン2");
  const double values[] = {0.0, -0.0, 101.455, 2.675, -1.005, -2500.5, 99999.995, 1e9, 123456789.125, 1e30, -3e25};
  for (double v : values) {
    KeisenList bars;
    KeisenElm* bar = bars.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
    BunsekiGraphList series;
    series.CopyDefinition(&definition);
    BunsekiGraphElement* e = series.CreateElm(bar);
    series.WriteValue(e, v);
    char library[128];
    snprintf(library, sizeof(library), "%.2f", v);
    std::string text = std::string(library).substr(0, 31);
    EXPECT_EQ(std::string(e->GetValueText()), text) << v;
    EXPECT_EQ(std::string(bar->GetReadOutText()), "先行スパン2 " + text + "\r\n") << v;
  }
  // "先行スパン2 1234.50\r\n" is 21 bytes: after 1002 bytes it just fits the 1024 with its end.
  for (size_t before : {size_t{1002}, size_t{1003}}) {
    KeisenList bars;
    KeisenElm* bar = bars.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
    ASSERT_EQ(bar->AppendReadOut(std::string(before, 'x').c_str()), 1);
    BunsekiGraphList series;
    series.CopyDefinition(&definition);
    BunsekiGraphElement* e = series.CreateElm(bar);
    series.WriteValue(e, 1234.5);
    EXPECT_STREQ(e->GetValueText(), "1234.50");
    std::string expect = std::string(before, 'x') + (before == 1002 ? "先行スパン2 1234.50\r\n" : "");
    EXPECT_EQ(std::string(bar->GetReadOutText()), expect) << before;
  }
}

// The lines a feed writes are recorded in the bar and spelled out when its read-out is first
// read: the text is the one written line by line, also past the record's room, with lines that
// no longer fit left out, names of every length, a raw line between values, and values off the
// formatter's fast path.
TEST(BunsekiGraphList, RecordedReadOutIsTheTextWrittenLineByLine) {
  const std::string longName(127, 'n');
  const struct {
    const char* id;
    std::vector<std::string> names;  // the series written in turn, one value each
    int rounds;
    const char* rawAfter;  // a raw line appended after the first round, or null
  } cases[] = {
      {"ichimoku", {"転換線", "基準線", "先行スパン1", "先行スパン2", "遅行スパン"}, 1, nullptr},
      {"pastTheRecordsRoom", {"a"}, 200, nullptr},
      {"longNamesFillTheText", {longName, "転換線"}, 12, nullptr},
      {"rawLineBetween", {"転換線", "基準線"}, 3, "メモ\r\n"},
      {"emptyName", {""}, 4, nullptr},
  };
  const double values[] = {101.455, 2.675, -1.005, 99999.995, 1e9, 123456789.125, 1e30, 0.0, 1234.5};
  for (const auto& c : cases) {
    KeisenList bars;
    KeisenElm* recorded = bars.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
    KeisenElm* written = bars.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
    std::vector<BunsekiGraphList*> series;
    for (const std::string& name : c.names) {
      BunsekiElement definition;
      definition.SetName(name.c_str());
      series.push_back(new BunsekiGraphList());
      series.back()->CopyDefinition(&definition);
    }
    int k = 0;
    for (int round = 0; round < c.rounds; ++round) {
      for (BunsekiGraphList* s : series) {
        double v = values[k++ % (sizeof(values) / sizeof(values[0]))];
        s->WriteValue(s->CreateElm(recorded), v);
        char text[32];
        size_t length = KeisenFormatHundredthsCut(v, text, sizeof(text));
        written->AppendReadOutLine(s->GetName(), strlen(s->GetName()), text, length);
      }
      if (round == 0 && c.rawAfter != nullptr) {
        EXPECT_EQ(recorded->AppendReadOut(c.rawAfter), written->AppendReadOut(c.rawAfter));
      }
    }
    EXPECT_EQ(std::string(recorded->GetReadOutText()), std::string(written->GetReadOutText())) << c.id;
    EXPECT_EQ(std::string(recorded->GetReadOutText()), std::string(written->GetReadOutText())) << c.id << " again";
    recorded->ClearReadOut();
    EXPECT_STREQ(recorded->GetReadOutText(), "") << c.id;
    for (BunsekiGraphList* s : series) delete s;
  }
}

}  // namespace

}  // namespace Bunseki_test
