// The collector's code list read from its CSV (quote symbols given or derived by market, rows
// skipped or cut where they do not fit) and copied into the symbol table, and the day list.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "CollectorTestSupport.h"
#include "base/VoCodePage.h"
#include "engine/CodeList.h"
#include "engine/ReferenceImports.h"

namespace CodeList_test {

namespace {
// The test's Shift-JIS literal as UTF-8 file bytes.
std::string Utf8(const std::string& sjis) {
  int n = MultiByteToWideChar(932, 0, sjis.c_str(), -1, nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(932, 0, sjis.c_str(), -1, &wide[0], n);
  int m = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(m, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &utf8[0], m, nullptr, nullptr);
  utf8.resize(m - 1);
  return utf8;
}

std::string Describe(CodeElm* e) {
  return std::string(e->GetCode()) + "|" + e->GetName() + "|" + e->GetSector() + "|" + e->GetMarket() + "|" +
         e->GetSymbol();
}

std::vector<std::string> Describe(CodeList* list) {
  std::vector<std::string> rows;
  for (VoListXElement* e = list->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    rows.push_back(Describe(static_cast<CodeElm*>(e)));
  }
  return rows;
}
}  // namespace

TEST(CodeListReadCsv, TakesOrDerivesTheQuoteSymbolOfEachRow) {
  struct Case {
    const char* id;
    const char* line;      // one CSV line, Shift-JIS here, UTF-8 in the file
    const char* expected;  // code|name|sector|market|symbol, or "" when the row is skipped
  } cases[] = {
      {"tokyo-empty-fifth", "7203,トヨタ自動車,輸送用機器,東証,", "7203|トヨタ自動車|輸送用機器|東証|7203.T"},
      {"nagoya", "5401,日本製鉄,鉄鋼,名証", "5401|日本製鉄|鉄鋼|名証|5401.N"},
      {"fukuoka", "8354,ふくおか,銀行業,福証", "8354|ふくおか|銀行業|福証|8354.F"},
      {"sapporo", "2209,井村屋,食料品,札証", "2209|井村屋|食料品|札証|2209.S"},
      {"index", "0001,日経平均,,指数", "0001|日経平均||指数|"},
      {"us-index", "^DJI,NYダウ,,米国指数", "^DJI|NYダウ||米国指数|"},
      {"given-symbol-wins", "0002,TOPIX,,指数,^TOPX", "0002|TOPIX||指数|^TOPX"},
      {"name-only", "9432,日本電信電話", "9432|日本電信電話|||9432.T"},
      {"code-only", "9999", ""},
      {"header", "code,name,sector,market,symbol", "code|name|sector|market|symbol"},
      // 23 bytes fit the code, but its derived symbol (25 bytes) would not.
      {"code-too-long-to-derive", "ABCDEFGHIJKLMNOPQRSTUVW,x,,東証", ""},
      {"long-code-with-symbol", "ABCDEFGHIJKLMNOPQRSTUVW,x,,指数", "ABCDEFGHIJKLMNOPQRSTUVW|x||指数|"},
      {"code-too-long", "ABCDEFGHIJKLMNOPQRSTUVWX,x,,指数,X", ""},
      {"symbol-too-long", "1234,x,,東証,ABCDEFGHIJKLMNOPQRSTUVWX", ""},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir("codelist");
    std::string path = dir.File("codes.csv");
    WriteTextFile(path, Utf8(c.line) + "\r\n");
    CodeList list;
    int added = list.ReadCsv(path.c_str(), ',');
    if (c.expected[0] == '\0') {
      EXPECT_EQ(added, 0) << c.id;
      EXPECT_EQ(list.GetCount(), 0) << c.id;
    } else {
      EXPECT_EQ(added, 1) << c.id;
      EXPECT_EQ(Describe(&list), std::vector<std::string>{c.expected}) << c.id;
    }
  }
}

TEST(CodeListReadCsv, CutsLongSectorsAtACharacterBoundaryAndAppendsToWhatIsThere) {
  ScopedTempDir dir("codelistcut");
  std::string path = dir.File("codes.csv");
  std::string sector;
  for (int i = 0; i < 40; ++i) sector += "業";  // 80 bytes of double-byte characters
  WriteTextFile(path, Utf8("6758,ソニー," + sector + ",東証\r\n7974,任天堂,その他,東証\r\n"));
  CodeList list;
  list.CreateElm()->SetTexts("1301", "極洋", "水産", "東証", "1301.T");
  EXPECT_EQ(list.ReadCsv(path.c_str(), ','), 2);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_STREQ(static_cast<CodeElm*>(list.GetFirstElement())->GetCode(), "1301");
  CodeElm* sony = list.FindCode("6758");
  ASSERT_NE(sony, nullptr);
  EXPECT_EQ(std::string(sony->GetSector()), sector.substr(0, 62)) << "31 whole characters in 63 bytes";
  EXPECT_STREQ(sony->GetSymbol(), "6758.T");
  EXPECT_EQ(list.FindCode("0000"), nullptr);
}

TEST(CodeListReadCsv, AFileThatCannotBeReadLeavesTheList) {
  ScopedTempDir dir("codelistmissing");
  CodeList list;
  list.CreateElm()->SetTexts("1301", "極洋", "水産", "東証", "1301.T");
  EXPECT_EQ(list.ReadCsv(dir.File("none.csv").c_str(), ','), 0);
  EXPECT_EQ(Describe(&list), std::vector<std::string>{"1301|極洋|水産|東証|1301.T"});
}

// A code list is read in its own character code: a spreadsheet saves it in Shift-JIS, other
// tools in UTF-8 with or without its mark, or UTF-16. A file that reads in none is refused
// whole, with the line to mend.
TEST(CodeListReadCsv, ReadsTheFileInItsOwnCodeOrRefusesItNamingTheLine) {
  const std::string lines = "7203,トヨタ自動車,輸送用機器,東証\r\n0001,日経平均,,指数\r\n";
  std::wstring wide(lines.size(), L'\0');
  wide.resize(MultiByteToWideChar(932, 0, lines.data(), (int)lines.size(), &wide[0], (int)wide.size()));
  const std::string utf16 = "\xFF\xFE" + std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
  const std::vector<std::string> both = {"7203|トヨタ自動車|輸送用機器|東証|7203.T", "0001|日経平均||指数|"};
  const struct {
    const char* id;
    std::string bytes;
    std::vector<std::string> codes;
    VoDecodeFault::Kind fault;
    int line;
  } cases[] = {
      {"shift_jis_as_a_spreadsheet_saves_it", lines, both, VoDecodeFault::kNone, 0},
      {"utf8", Utf8(lines), both, VoDecodeFault::kNone, 0},
      {"utf8_with_its_mark", "\xEF\xBB\xBF" + Utf8(lines), both, VoDecodeFault::kNone, 0},
      {"utf16_with_its_mark", utf16, both, VoDecodeFault::kNone, 0},
      // Half-width katakana are single Shift-JIS bytes that UTF-8 never starts with.
      {"shift_jis_half_width_names",
       "9984,ｿﾌﾄﾊﾞﾝｸG,情報・通信業,東証\r\n",
       {"9984|ｿﾌﾄﾊﾞﾝｸG|情報・通信業|東証|9984.T"},
       VoDecodeFault::kNone,
       0},
      {"utf8_with_a_byte_neither_reads", Utf8(lines) + "5401,\xFF,鉄鋼,名証\r\n", {}, VoDecodeFault::kBadUtf8, 3},
      {"shift_jis_with_a_byte_neither_reads", lines + lines + "5401,\x80,x,名証\r\n", {}, VoDecodeFault::kBadSjis, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("codelistcode");
    std::string path = dir.File("codes.csv");
    WriteTextFile(path, c.bytes);
    CodeList list;
    VoDecodeFault fault = {VoDecodeFault::kUnknownCode, -1, -1};
    EXPECT_EQ(list.ReadCsv(path.c_str(), ',', &fault), (int)c.codes.size());
    EXPECT_EQ(Describe(&list), c.codes);
    EXPECT_EQ(fault.kind, c.fault);
    EXPECT_EQ(fault.line, c.line);
  }
}

// A UTF-8 list as converters outside Windows write it: a character Shift-JIS lacks in one name
// (the wave dash and the minus as they write them, a character outside the BMP) becomes its
// nearest Shift-JIS form (～, －) or the substitute, every code is read, and the fault names the
// line for the log instead of refusing the file.
TEST(CodeListReadCsv, AUtf8ListWithACharacterShiftJisLacksIsReadWithItReplaced) {
  const struct {
    const char* id;
    std::string bytes;
    const char* code;
    const char* name;
    int line;
  } cases[] = {
      {"wave_dash", Utf8("1301,極洋,水産・農林業,東証\r\n1332,ニッスイ") + "\xE3\x80\x9C" +
                        Utf8(",水産・農林業,東証\r\n1333,マルハ,水産・農林業,東証\r\n"),
       "1332", "ニッスイ～", 2},
      {"minus", Utf8("1301,極洋,水産・農林業,東証\r\n1332,ニッスイ,水産・農林業,東証\r\n1333,マルハ") + "\xE2\x88\x92" +
                    Utf8(",水産・農林業,東証\r\n"),
       "1333", "マルハ－", 3},
      {"outside_the_bmp", Utf8("1301,") + "\xF0\xA0\xAE\xB7" +
                              Utf8("野家,小売業,東証\r\n1332,ニッスイ,水産・農林業,東証\r\n1333,マルハ,水産・農林業,東証\r\n"),
       "1301", "?野家", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("codelistreplaced");
    std::string path = dir.File("codes.csv");
    WriteTextFile(path, c.bytes);
    CodeList list;
    VoDecodeFault fault = {VoDecodeFault::kUnknownCode, -1, -1};
    EXPECT_EQ(list.ReadCsv(path.c_str(), ',', &fault), 3);
    ASSERT_NE(list.FindCode(c.code), nullptr);
    EXPECT_STREQ(list.FindCode(c.code)->GetName(), c.name);
    EXPECT_EQ(fault.kind, VoDecodeFault::kNone);
    EXPECT_EQ(fault.replacedLine, c.line);
  }
}

TEST(CodeListReadCsv, TheReadListReplacesTheSymbolTable) {
  TestKabukaDb kabuka;
  kabuka.Exec("INSERT INTO stockinfo VALUES ('1111','old','','','1111.T');");
  std::string path = kabuka.dir().File("yahoocode.csv");
  WriteTextFile(path, Utf8("7203,トヨタ自動車,輸送用機器,東証\r\n0001,日経平均,,指数\r\n5401,日本製鉄,鉄鋼,名証\r\n"));
  CodeList list;
  ASSERT_EQ(list.ReadCsv(path.c_str(), ','), 3);
  EXPECT_EQ(ImportStockInfo(kabuka.db(), &list), 0);
  EXPECT_EQ(kabuka.Rows("SELECT code, yahoo_symbol FROM stockinfo ORDER BY code"),
            (std::vector<std::string>{"0001|", "5401|5401.N", "7203|7203.T"}));
}

TEST(CodeElm, ACodeThatDoesNotFitLeavesTheElementUnchanged) {
  CodeElm e;
  ASSERT_TRUE(e.SetTexts("7203", "トヨタ", "", "東証", "7203.T"));
  EXPECT_FALSE(e.SetTexts("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "x", "", "", ""));
  EXPECT_FALSE(e.SetTexts("1234", "x", "", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_EQ(Describe(&e), "7203|トヨタ||東証|7203.T");
  e.initialize();
  EXPECT_EQ(Describe(&e), "||||");
}

TEST(DayDBList, HoldsTheLast365DaysNewestFirst) {
  DayDBList days;
  days.CreateDayDBElm(5);          // replaced, not kept
  const __int64 now = 1704326400;  // 2024-01-04 00:00 UTC
  FillLastYear(&days, now);
  ASSERT_EQ(days.GetCount(), 365);
  struct Case {
    int position;
    __int64 time;
  } cases[] = {{1, 1704326400}, {2, 1704240000}, {365, 1672876800}};
  for (const Case& c : cases) {
    DayDBElm* e = static_cast<DayDBElm*>(days.GetIndexElement(c.position));
    ASSERT_NE(e, nullptr) << c.position;
    EXPECT_EQ(e->GetTime(), c.time) << c.position;
  }
  DayDBElm e;
  e.SetTime(99);
  e.initialize();
  EXPECT_EQ(e.GetTime(), 0);
}

}  // namespace CodeList_test
