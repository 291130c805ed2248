// The CSV files of the price data read from disk: the code list and the split file (UTF-8),
// a folder of price files (Shift-JIS) in file-name order, and the market-day file that adds
// future days, with the daily series rebuilt whether or not that file exists.
#include "base/VoCompat.h"
#include "base/VoCodePage.h"
#include "workspace/Bunseki.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenCsv.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace KeisenFiles_test {

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

std::vector<std::string> Dates(KeisenList* list) {
  std::vector<std::string> out;
  for (KeisenElm* e = list->GetFirst(); e; e = e->GetNext()) out.push_back(e->GetDate());
  return out;
}

TEST(KeisenFiles, CodeListAndSplitFiles) {
  ScopedTempDir dir("codefiles");
  WriteFile(dir.File("yahoocode.csv"),
            u8"7203,トヨタ自動車,輸送用機器,東証\r\n"
            u8"NIKKEI225,日経平均,指数,指数\r\n"
            u8"8001,伊藤忠,卸売業\r\n"
            u8"9984,ソフトバンクG,情報・通信業,東証,9984.X\r\n");
  // 7203's split is listed twice: it counts once.
  WriteFile(dir.File("bunkatsudata.csv"),
            "2021-10-01,7203,5\r\n2000-01-04,1111,2\r\n2024-04-01,9984,10\r\n2021-10-01,7203,5\r\n\r\n");
  CodeList codes;
  ReadCodeListCsv(&codes, dir.File("yahoocode.csv").c_str());
  ASSERT_EQ(codes.GetCount(), 3);
  EXPECT_STREQ(codes.FindCode("7203")->GetName(), "トヨタ自動車");
  EXPECT_STREQ(codes.FindCode("7203")->GetTicker(), "7203.T");
  EXPECT_STREQ(codes.FindCode("NIKKEI225")->GetTicker(), "NIKKEI225");
  EXPECT_STREQ(codes.FindCode("9984")->GetTicker(), "9984.X");
  EXPECT_STREQ(codes.FindCode("9984")->GetSector(), "情報・通信業");
  ReadBunkatsuCsv(&codes, dir.File("bunkatsudata.csv").c_str());
  EXPECT_EQ(codes.FindCode("7203")->GetBunkatsuList()->GetCount(), 1);
  EXPECT_EQ(codes.FindCode("9984")->GetBunkatsuList()->GetCount(), 1);
  EXPECT_EQ(codes.FindCode("NIKKEI225")->GetBunkatsuList()->GetCount(), 0);

  // Missing files leave the lists as they were.
  ReadCodeListCsv(&codes, dir.File("none.csv").c_str());
  ReadBunkatsuCsv(&codes, dir.File("none.csv").c_str());
  EXPECT_EQ(codes.GetCount(), 3);
  EXPECT_EQ(codes.FindCode("7203")->GetBunkatsuList()->GetCount(), 1);
}

// A code list saved by a spreadsheet is Shift-JIS: read in that code, its names and market
// suffixes are the file's; a file that reads in no code is refused with its line.
TEST(KeisenFiles, ACodeListInShiftJisIsReadInItsOwnCode) {
  const struct {
    const char* id;
    std::string bytes;
    int codes;
    VoDecodeFault::Kind faultKind;
    int faultLine;
  } cases[] = {
      {"shift_jis", "7203,トヨタ自動車,輸送用機器,東証\r\n1001,福岡銘柄,銀行業,福証\r\n", 2, VoDecodeFault::kNone, 0},
      {"neither_code", "7203,トヨタ自動車,輸送用機器,東証\r\n1001,\xFF,銀行業,福証\r\n", 0, VoDecodeFault::kBadSjis, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("codesjis");
    WriteFile(dir.File("yahoocode.csv"), c.bytes);
    CodeList codes;
    // Starts unlike every row, so a read that never writes the fault cannot pass.
    VoDecodeFault fault = {VoDecodeFault::kUnknownCode, -1, -1};
    EXPECT_EQ(ReadCodeListCsv(&codes, dir.File("yahoocode.csv").c_str(), &fault), c.codes);
    EXPECT_EQ(codes.GetCount(), c.codes);
    EXPECT_EQ(fault.kind, c.faultKind);
    EXPECT_EQ(fault.line, c.faultLine);
    if (c.codes == 0) continue;
    EXPECT_STREQ(codes.FindCode("7203")->GetName(), "トヨタ自動車");
    EXPECT_STREQ(codes.FindCode("7203")->GetTicker(), "7203.T");
    EXPECT_STREQ(codes.FindCode("1001")->GetMarket(), "福証");
    EXPECT_STREQ(codes.FindCode("1001")->GetTicker(), "1001.F");
  }
}

// A UTF-8 list whose one name holds a character Shift-JIS lacks (〜 and − as converters outside
// Windows write them, a character outside the BMP) gives every code, that character as its
// nearest Shift-JIS form or the substitute, and the line for the log.
TEST(KeisenFiles, AUtf8CodeListWithACharacterShiftJisLacksIsReadWhole) {
  const std::string head = VoSjisToUtf8("7203,トヨタ自動車,輸送用機器,東証\r\n1001,福岡");
  const std::string tail = VoSjisToUtf8("銘柄,銀行業,福証\r\n1002,長崎銘柄,銀行業,福証\r\n");
  const struct {
    const char* id;
    const char* character;  // UTF-8
    const char* name;       // of 1001, as read
  } cases[] = {
      {"wave_dash", "\xE3\x80\x9C", "福岡～銘柄"},
      {"minus", "\xE2\x88\x92", "福岡－銘柄"},
      {"outside_the_bmp", "\xF0\xA0\xAE\xB7", "福岡?銘柄"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("codereplaced");
    WriteFile(dir.File("yahoocode.csv"), head + c.character + tail);
    CodeList codes;
    VoDecodeFault fault = {VoDecodeFault::kUnknownCode, -1, -1};
    EXPECT_EQ(ReadCodeListCsv(&codes, dir.File("yahoocode.csv").c_str(), &fault), 3);
    ASSERT_NE(codes.FindCode("1001"), nullptr);
    EXPECT_STREQ(codes.FindCode("1001")->GetName(), c.name);
    EXPECT_EQ(fault.kind, VoDecodeFault::kNone);
    EXPECT_EQ(fault.replacedLine, 2);
  }
}

TEST(KeisenFiles, PriceFolderInFileNameOrder) {
  ScopedTempDir dir("pricefolder");
  // Later files hold newer rows; the second file name sorts after the first.
  WriteFile(dir.File("2023.csv"), "2023/12/28,10,12,9,11,100\r\n2023/12/29,11,13,10,12,200\r\n");
  WriteFile(dir.File("2024.csv"), "2024/1/4,12,14,11,13,300\r\n");
  KeisenList bars;
  ReadKabukaCsvFile(&bars, dir.path().c_str());
  EXPECT_EQ(Dates(&bars), (std::vector<std::string>{"2024/1/4", "2023/12/29", "2023/12/28"}));
  EXPECT_EQ(bars.GetLast()->GetVolume(), 100);
  KeisenList none;
  ReadKabukaCsvFile(&none, dir.File("missing").c_str());
  EXPECT_EQ(none.GetFirst(), nullptr);
}

TEST(KeisenFiles, MarketDaysAndTheDailySeries) {
  ScopedTempDir dir("marketday");
  WriteFile(dir.File("marketday_jpn.csv"), "2024-04-01\r\n2024-04-02\r\n2024-04-03\r\n2024-04-04\r\n2024-04-05\r\n");
  BunsekiList defs;
  defs.CreateElm()->SetName("転換線");
  struct Case {
    const char* id;
    bool withFile;
    std::vector<std::string> dates;
  } cases[] = {
      {"with-file", true, {"2024-04-05", "2024-04-04", "2024-04-03", "2024-04-02"}},
      {"without-file", false, {"2024-04-03", "2024-04-02"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    KeisenList daily;
    BunsekiGraphListList series;
    // The series of an earlier load, pointing at bars that are about to go.
    {
      KeisenList earlier;
      earlier.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice())->SetDate("2020-01-01");
      CreateBunsekiGraphList(&earlier, &defs, &series);
    }
    daily.AddElm(KeisenPriceOf(1), KeisenPriceOf(1), KeisenPriceOf(1), KeisenPriceOf(1))->SetDate("2024-04-03");
    daily.AddElm(KeisenPriceOf(1), KeisenPriceOf(1), KeisenPriceOf(1), KeisenPriceOf(1))->SetDate("2024-04-02");
    std::string path = c.withFile ? dir.File("marketday_jpn.csv") : dir.File("marketday_usa.csv");
    PrepareDailyFutureAndSeries(&daily, path.c_str(), &defs, &series);
    EXPECT_EQ(Dates(&daily), c.dates);
    BunsekiGraphList* s = static_cast<BunsekiGraphList*>(series.GetFirstElement());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetCount(), static_cast<int>(c.dates.size()));
    EXPECT_EQ(s->GetFirst()->GetKeisenElm(), daily.GetFirst());
    EXPECT_EQ(s->GetLast()->GetKeisenElm(), daily.GetLast());
  }
  // A list that never had a bar gains no future days.
  KeisenList empty;
  BunsekiGraphListList series;
  PrepareDailyFutureAndSeries(&empty, dir.File("marketday_jpn.csv").c_str(), &defs, &series);
  EXPECT_EQ(empty.GetFirst(), nullptr);
  EXPECT_EQ(static_cast<BunsekiGraphList*>(series.GetFirstElement())->GetCount(), 0);
}

}  // namespace

}  // namespace KeisenFiles_test
