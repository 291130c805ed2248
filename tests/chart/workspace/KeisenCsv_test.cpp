// Price, code-list and split rows as the CSV reader delivers them (a table of rows of
// texts): bars in newest-first order, codes with their tickers, splits attached to codes.
#include "base/VoCompat.h"
#include "workspace/KeisenCsv.h"
#include "lists/VoStringListX.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KeisenCsv_test {

namespace {

// Each inner vector becomes one row whose cells are added in order, so an empty vector gives a row
// with no cells. CreateElm takes a non-const char*, which is why the literals are cast.
void AddRows(VoStringListXList* table, const std::vector<std::vector<const char*>>& rows) {
  for (const auto& cells : rows) {
    VoStringListX* row = table->CreateVoStringListX();
    for (const char* c : cells) row->CreateElm(const_cast<char*>(c));
  }
}

// A price that is absent gives empty text, so a bar read from a row with only an open price prints
// as "107.00///".
std::string Describe(KeisenElm* e) {
  return std::string(e->GetDate()) + " " + e->GetOpenText() + "/" + e->GetHighText() + "/" + e->GetLowText() + "/" +
         e->GetCloseText() + " v" + std::to_string(e->GetVolume());
}

TEST(KeisenCsv, RowsBecomeBarsNewestFirst) {
  VoStringListXList table;
  // The rows run oldest first. The empty row gives no bar. The 1/9 row lacks its last four cells,
  // so those prices stay absent. In the 1/5 row, the high cell is present but empty, so it reads
  // as 0. The 5000000000 volume needs more than 32 bits.
  AddRows(&table, {{"2024/1/4", "100", "110", "90", "105", "5000000000"},
                   {"2024/1/5", "106", "", "101", "108"},
                   {},
                   {"2024/1/9", "107"}});
  KeisenList bars;
  SetKeisenElmFromCsv(&bars, &table);
  std::vector<std::string> got;
  for (KeisenElm* e = bars.GetFirst(); e; e = e->GetNext()) got.push_back(Describe(e));
  std::vector<std::string> expect = {
      "2024/1/9 107.00/// v0",
      "2024/1/5 106.00/0.00/101.00/108.00 v0",  // an empty cell is a price of 0
      "2024/1/4 100.00/110.00/90.00/105.00 v5000000000",
  };
  EXPECT_EQ(got, expect);
  // The year and day are parsed from the date text of the newest bar.
  EXPECT_EQ(bars.GetFirst()->GetYear(), 2024);
  EXPECT_EQ(bars.GetFirst()->GetDay(), 9);

  // A second table appends after the bars already there.
  VoStringListXList older;
  AddRows(&older, {{"2023/12/28", "1", "1", "1", "1"}});
  // The older table's bar goes to the end of the list, after the oldest bar already there.
  SetKeisenElmFromCsv(&bars, &older);
  EXPECT_STREQ(bars.GetLast()->GetDate(), "2023/12/28");
  VoStringListXList empty;
  SetKeisenElmFromCsv(&bars, &empty);
  EXPECT_STREQ(bars.GetLast()->GetDate(), "2023/12/28");
}

TEST(KeisenCsv, CodeListRows) {
  VoStringListXList table;
  // The three-cell row is dropped. A row with four cells gets its ticker from the code plus the
  // market's suffix. A present fifth cell is kept as the ticker, except when it is empty. The
  // index code is its own ticker. Both 7203 rows are kept, which gives a count of 4.
  AddRows(&table, {{"7203", "トヨタ自動車", "輸送用機器", "東証"},
                   {"7203", "トヨタ自動車", "輸送用機器", "東証", "7203.F"},
                   {"NIKKEI225", "日経平均", "指数", "指数"},
                   {"1234", "三つだけ", "業種"},
                   {"5678", "空の記号", "業種", "名証", ""}});
  CodeList list;
  AddCodeListRows(&list, &table);
  struct Expect {
    const char* code;
    const char* ticker;
  } expect[] = {{"7203", "7203.T"}, {"7203", "7203.F"}, {"NIKKEI225", "NIKKEI225"}, {"5678", "5678.N"}};
  ASSERT_EQ(list.GetCount(), 4);
  VoListXElement* e = list.GetFirstElement();
  for (const Expect& x : expect) {
    SCOPED_TRACE(x.ticker);
    CodeElm* c = static_cast<CodeElm*>(e);
    EXPECT_STREQ(c->GetCode(), x.code);
    EXPECT_STREQ(c->GetTicker(), x.ticker);
    e = e->GetNextElement();
  }
  EXPECT_STREQ(static_cast<CodeElm*>(list.GetFirstElement())->GetSector(), "輸送用機器");
}

TEST(KeisenCsv, SplitRowsGoToTheirCodes) {
  CodeList codes;
  codes.CreateElm()->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証", "7203.T");
  codes.CreateElm()->SetTexts("6758", "ソニー", "電気機器", "東証", "6758.T");
  VoStringListXList table;
  // The row for 9999 names no listed code, and the short or empty rows carry no ratio, so all of
  // them are skipped. The later 2024-04-01 line with ratio 3 loses to the earlier one with ratio
  // 2.
  AddRows(&table, {{"2021-10-01", "7203", "5"},
                   {"2000-05-01", "9999", "2"},
                   {"2024-04-01", "7203", "2"},
                   {"2024-04-01", "6758"},
                   {""},
                   {"2015-01-05", "6758", "1.5"},
                   // Listed twice: a split counts once per code and date, the first line winning.
                   {"2021-10-01", "7203", "5"},
                   {"2024-04-01", "7203", "3"}});
  AddBunkatsuRows(&codes, &table);
  // Read again, as a reload of the code list may: nothing is added.
  AddBunkatsuRows(&codes, &table);
  BunkatsuList* toyota = codes.FindCode("7203")->GetBunkatsuList();
  // Toyota keeps its splits in table order, and GetIndexElement counts from 1. Index 1 is the 2021
  // split and index 2 is the 2024 split.
  ASSERT_EQ(toyota->GetCount(), 2);
  EXPECT_STREQ(static_cast<BunkatsuElm*>(toyota->GetIndexElement(1))->GetDate(), "2021-10-01");
  EXPECT_STREQ(static_cast<BunkatsuElm*>(toyota->GetIndexElement(2))->GetRatio(), "2");
  BunkatsuList* sony = codes.FindCode("6758")->GetBunkatsuList();
  ASSERT_EQ(sony->GetCount(), 1);
  EXPECT_STREQ(static_cast<BunkatsuElm*>(sony->GetFirstElement())->GetRatio(), "1.5");
}

}  // namespace

}  // namespace KeisenCsv_test
