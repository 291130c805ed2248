// Code records: ticker symbols by market, searches and copies, column names of the CSV
// layout settings, and the room of each field.
#include "base/VoCompat.h"
#include "workspace/CodeList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CodeList_test {

namespace {

// Builds a record whose ticker comes from MakeTickerSymbol, so each test record carries its
// market's suffix; every record gets the same sector text.
CodeElm* Add(CodeList* list, const char* code, const char* name, const char* market) {
  CodeElm* e = list->CreateElm();
  char ticker[24];
  MakeTickerSymbol(code, market, ticker);
  e->SetTexts(code, name, "業種", market, ticker);
  return e;
}

// Walks the list from first to next element and collects each code in list order, so a comparison
// checks both membership and order.
std::vector<std::string> Codes(CodeList* list) {
  std::vector<std::string> out;
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    out.push_back(static_cast<CodeElm*>(e)->GetCode());
  }
  return out;
}

// 東証 and any market not in the table, even an empty one, get ".T"; the regional exchanges get
// their own letter and the index markets none. A 23-byte code fills the 24-byte buffer, so no
// suffix is added.
TEST(CodeList, TickerSuffixByMarket) {
  struct Case {
    const char* id;
    const char* code;
    const char* market;
    const char* ticker;
  } cases[] = {
      {"tosho", "7203", "東証", "7203.T"},
      {"index", "NIKKEI225", "指数", "NIKKEI225"},
      {"us-index", "DJI", "米国指数", "DJI"},
      {"overseas", "HSI", "海外指数", "HSI"},
      {"tosho-index", "TPX", "東証指数", "TPX"},
      {"osaka-index", "OSK", "大証指数", "OSK"},
      {"fukuoka", "1234", "福証", "1234.F"},
      {"nagoya", "5678", "名証", "5678.N"},
      {"sapporo", "9012", "札証", "9012.S"},
      {"other", "3456", "ジャスダック", "3456.T"},
      {"empty-market", "3457", "", "3457.T"},
      {"long-code", "12345678901234567890123", "東証", "12345678901234567890123"},  // no room for ".T"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    char ticker[24];
    MakeTickerSymbol(c.code, c.market, ticker);
    EXPECT_STREQ(ticker, c.ticker);
  }
}

// GetRetsuNo accepts "N列目" only for N from 1 to 25. A leading zero, a missing "目", an empty text,
// no digits or 26 all give 0.
TEST(CodeList, ColumnNames) {
  struct Case {
    const char* text;
    int no;
  } cases[] = {{"1列目", 1},  {"9列目", 9}, {"25列目", 25}, {"26列目", 0}, {"0列目", 0},
               {"01列目", 0}, {"1列", 0},   {"", 0},        {"列目", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GetRetsuNo(c.text), c.no);
  }
}

TEST(CodeList, FindSearchAndCopy) {
  CodeList master;
  CodeElm* toyota = Add(&master, "7203", "トヨタ自動車", "東証");
  Add(&master, "6758", "ソニーグループ", "東証");
  Add(&master, "1720", "東急建設72", "東証");
  Add(&master, "NIKKEI225", "日経平均", "指数");
  // These per-user fields and the split entry are set so the copy below can show they are not
  // carried over.
  toyota->SetOkini(1);
  toyota->SetUserCsvFlag(1);
  toyota->SetUserCsvPath("C:\\prices\\7203.csv");
  toyota->GetBunkatsuList()->CreateElm("2021-10-01", "5");

  EXPECT_EQ(master.FindCode("7203"), toyota);
  EXPECT_EQ(master.FindCode("nikkei225"), nullptr);  // case-sensitive
  EXPECT_EQ(master.FindCode("720"), nullptr);

  // SearchCodeList matches the text in code or name and appends each master record at most once
  // per call, in master order. "72" hits 7203 by code and 1720 by both, giving two entries.
  CodeList found;
  SearchCodeList(&master, "72", &found);
  EXPECT_EQ(Codes(&found), (std::vector<std::string>{"7203", "1720"}));  // 1720 once, by code and name
  SearchCodeList(&master, "ソニー", &found);
  EXPECT_EQ(Codes(&found), (std::vector<std::string>{"7203", "1720", "6758"}));
  // A second search for "72" appends the same two again: 3 + 2 = 5.
  SearchCodeList(&master, "72", &found);
  EXPECT_EQ(found.GetCount(), 5);  // the result is not emptied first

  CodeList work;
  Add(&work, "0000", "old", "東証");
  // The earlier "0000" record is replaced. Code, name, market and ticker are copied; favourite,
  // user CSV settings and splits stay at their defaults.
  CopyCodeList(&work, &master);
  EXPECT_EQ(Codes(&work), (std::vector<std::string>{"7203", "6758", "1720", "NIKKEI225"}));
  CodeElm* copy = work.FindCode("7203");
  EXPECT_STREQ(copy->GetName(), "トヨタ自動車");
  EXPECT_STREQ(copy->GetMarket(), "東証");
  EXPECT_STREQ(copy->GetTicker(), "7203.T");
  EXPECT_EQ(copy->GetOkini(), 0);
  EXPECT_EQ(copy->GetUserCsv(), 0);
  EXPECT_STREQ(copy->GetUserCsvPath(), "");
  EXPECT_EQ(copy->GetBunkatsuList()->GetCount(), 0);

  toyota->initialize();
  EXPECT_STREQ(toyota->GetCode(), "");
  EXPECT_EQ(toyota->GetBunkatsuList()->GetCount(), 0);
}

// Each field is cut to its room less the terminator: code and ticker 23 bytes, sector 62. The name
// of two-byte characters stops at 254 bytes, 127 whole characters, so no character is split.
TEST(CodeList, FieldsAreCutToTheirRoomOnACharacterBoundary) {
  CodeElm e;
  std::string name;
  for (int i = 0; i < 200; ++i) name += "株";  // 400 bytes
  std::string code(40, '9');
  e.SetTexts(code.c_str(), name.c_str(), name.c_str(), name.c_str(), code.c_str());
  EXPECT_EQ(std::string(e.GetCode()).size(), 23u);
  EXPECT_EQ(std::string(e.GetName()).size(), 254u);  // 127 whole characters
  EXPECT_EQ(std::string(e.GetSector()).size(), 62u);
  EXPECT_EQ(std::string(e.GetTicker()).size(), 23u);
  BunkatsuElm split;
  // The split date is cut to 31 bytes and the ratio to its first seven characters.
  split.Set("2024-04-01-with-a-very-long-tail-of-text", "12345678901");
  EXPECT_EQ(std::string(split.GetDate()).size(), 31u);
  EXPECT_STREQ(split.GetRatio(), "1234567");
}

}  // namespace

}  // namespace CodeList_test
