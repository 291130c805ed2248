// The price CSV reader and its row checks on real files: layouts by column and by title, the
// first data line, zero texts, quotes, the three character codes with and without a
// byte-order mark, date forms, and the rows and files the registration must refuse.
#include "base/VoCompat.h"
#include "workspace/CsvKabukaParse.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "base/VoSjis.h"

namespace CsvKabukaParse_test {

namespace {

// The file's bytes as given (Shift-JIS from the literals).
std::string WriteFile(const ScopedTempDir& dir, const char* name, const std::string& bytes) {
  // Binary mode keeps every byte as given, so CRLF or LF line ends, byte-order marks and broken
  // byte sequences reach the reader unchanged.
  std::string path = dir.File(name);
  FILE* f = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
  return path;
}

// Collects each row ReadCsvKabukaFile hands to the callback, which returns true for every row; the
// reader's return value and error go out only through the optional pointers, which the refusal
// test checks.
std::vector<CsvKabukaRow> Read(const std::string& path, const CsvKabukaLayout& layout, CsvKabukaError* error = nullptr,
                               int* result = nullptr) {
  std::vector<CsvKabukaRow> rows;
  int r = ReadCsvKabukaFile(
      path.c_str(), layout,
      [&](const CsvKabukaRow& row) {
        rows.push_back(row);
        return true;
      },
      error);
  if (result) *result = r;
  return rows;
}

// Copies the kKabukaFields texts in field order: code, date, open, high, low, close, volume, as
// each expected vector lists them.
std::vector<std::string> Texts(const CsvKabukaRow& row) {
  return std::vector<std::string>(row.field, row.field + kKabukaFields);
}

// Two passes of MultiByteToWideChar over code page 932 (Shift-JIS): the first, with no buffer,
// returns the length n and the second fills it; the result feeds the UTF-8 and UTF-16 forms of the
// same text.
std::wstring Wide(const std::string& sjis) {
  int n = MultiByteToWideChar(932, 0, sjis.data(), (int)sjis.size(), nullptr, 0);
  std::wstring w(n, L'\0');
  MultiByteToWideChar(932, 0, sjis.data(), (int)sjis.size(), &w[0], n);
  return w;
}

// With the default layout the fields come from columns 1, 5, 10, 11, 12, 6 and 14, so kToyota
// gives 7203, 2024/01/05, 2660, 2675, 2631, 2650.5 and 21400000; the close is 株価 in column 6, not
// 前日終値.
const char kTitle[] = "SC,名称,市場,業種,日付,株価,前日比,前日比（％）,前日終値,始値,高値,安値,VWAP,出来高\r\n";
const char kToyota[] =
    "7203,トヨタ自動車,東証Ｐ,輸送用機器,2024/01/05,2650.5,-20,-0.75,2670.5,2660,2675,2631,2650.1,21400000\r\n";

TEST(CsvKabukaParse, DefaultLayoutUnderATitleLine) {
  ScopedTempDir dir("csvparse");
  CsvKabukaLayout layout;
  DefaultCsvKabukaLayout(&layout);
  auto rows = Read(WriteFile(dir, "a.csv", std::string(kTitle) + kToyota), layout);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Texts(rows[0]),
            (std::vector<std::string>{"7203", "2024-01-05", "2660", "2675", "2631", "2650.5", "21400000"}));
  EXPECT_EQ(rows[0].line, 2);
}

TEST(CsvKabukaParse, TitlesInAnyOrderAndTheTitleLineAsARow) {
  ScopedTempDir dir("csvparse");
  CsvKabukaLayout layout;
  DefaultCsvKabukaLayout(&layout);
  // Columns are found by their title text, so the shuffled header still puts 始値 in the open field
  // and 株価 in the close field.
  layout.byTitle = 1;
  std::string path =
      WriteFile(dir, "t.csv", "出来高,安値,SC,高値,日付,始値,株価\r\n100,9,1301,12,2024/02/01,10,11\r\n");
  auto rows = Read(path, layout);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Texts(rows[0]), (std::vector<std::string>{"1301", "2024-02-01", "10", "12", "9", "11", "100"}));
  // "1行目": the title line is the first data row (its date is no date: the converter's word).
  layout.firstLine = 1;
  rows = Read(path, layout);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].field[kFieldCode], "SC");
  EXPECT_EQ(rows[0].field[kFieldOpen], "始値");
}

// A missing column (an unmapped field, a title the file lacks, a short line) leaves its text
// empty in its own place; the later fields never move forward.
TEST(CsvKabukaParse, MissingColumnsStayInPlace) {
  ScopedTempDir dir("csvparse");
  CsvKabukaLayout layout;
  DefaultCsvKabukaLayout(&layout);
  layout.byTitle = 1;
  // The file has no 始値 title, so the open field is marked absent and its text is empty, while high
  // stays third.
  auto rows = Read(WriteFile(dir, "m.csv", "SC,日付,高値,安値,株価,出来高\r\n1301,2024/02/01,12,9,11,100\r\n"), layout);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].present[kFieldOpen]);
  EXPECT_EQ(Texts(rows[0]), (std::vector<std::string>{"1301", "2024-02-01", "", "12", "9", "11", "100"}));

  // Back to the default columns: this six-cell line has the close (column 6) but no column 10, 11,
  // 12 or 14.
  DefaultCsvKabukaLayout(&layout);
  layout.firstLine = 1;
  rows = Read(WriteFile(dir, "short.csv", "7203,x,x,x,2024/01/05,2650\r\n"), layout);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Texts(rows[0]), (std::vector<std::string>{"7203", "2024-01-05", "", "", "", "2650", ""}));
  std::string reason;
  KabukaRowValues v;
  // The high, low and volume are missing as well, but the reason names the open column, the first
  // of them the check meets.
  EXPECT_FALSE(CheckKabukaRow(rows[0], "2024-12-31", &v, &reason));
  EXPECT_EQ(reason, "始値の列がありません");
}

TEST(CsvKabukaParse, ZeroTextAndQuotes) {
  ScopedTempDir dir("csvparse");
  CsvKabukaLayout layout;
  DefaultCsvKabukaLayout(&layout);
  layout.firstLine = 1;
  // Columns 1 to 7 in field order, so each cell of z.csv lands in the next field.
  for (int k = 0; k < kKabukaFields; ++k) layout.columns[k] = k + 1;
  std::string path = WriteFile(dir, "z.csv", "1301,2024/01/05,-,,\"2,600\",'7',\"-\"\r\n");
  auto rows = Read(path, layout);
  ASSERT_EQ(rows.size(), 1u);
  // "-" and "" read as "0"; the quoted 2,600 keeps its comma in one cell; the apostrophe is
  // no quote with the double quote chosen.
  EXPECT_EQ(Texts(rows[0]), (std::vector<std::string>{"1301", "2024-01-05", "0", "0", "2,600", "'7'", "0"}));
  // With no zero text the "-" is kept, yet the empty cell still reads as "0".
  layout.zeroText[0] = '\0';
  rows = Read(path, layout);
  EXPECT_EQ(rows[0].field[kFieldOpen], "-");
  EXPECT_EQ(rows[0].field[kFieldHigh], "0");
  // "なし": the quotes stay and the comma splits.
  layout.quote = 0;
  rows = Read(path, layout);
  EXPECT_EQ(rows[0].field[kFieldLow], "\"2");
  EXPECT_EQ(rows[0].field[kFieldClose], "600\"");
  // The apostrophe chosen: the double quotes stay, the apostrophes go.
  layout.quote = '\'';
  rows = Read(path, layout);
  EXPECT_EQ(rows[0].field[kFieldClose], "600\"");
  EXPECT_EQ(rows[0].field[kFieldVolume], "7");
}

TEST(CsvKabukaParse, LineEndsBlankLinesAndTheFirstLineBeyondTheFile) {
  ScopedTempDir dir("csvparse");
  CsvKabukaLayout layout;
  DefaultCsvKabukaLayout(&layout);
  // The first line is still skipped by default.
  for (int k = 0; k < kKabukaFields; ++k) layout.columns[k] = k + 1;
  // LF-only ends, a blank line and a last line without an end.
  auto rows = Read(WriteFile(dir, "lf.csv", "title\n1301,2024/01/05,1,2,3,4,5\n\n1332,2024/01/05,6,7,8,9,10"), layout);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].field[kFieldCode], "1301");
  EXPECT_EQ(rows[1].field[kFieldCode], "1332");
  EXPECT_EQ(rows[1].line, 4);
  // A first line past the end of a two-line file yields no row at all.
  layout.firstLine = 3;
  EXPECT_TRUE(Read(WriteFile(dir, "two.csv", "title\r\n1301,2024/01/05,1,2,3,4,5\r\n"), layout).empty());
  layout.delimiter = '\t';
  layout.firstLine = 1;
  rows = Read(WriteFile(dir, "tab.csv", "1301\t2024/01/05\t1\t2\t3\t4\t5\r\n"), layout);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].field[kFieldVolume], "5");
}

TEST(CsvKabukaParse, TheThreeCharacterCodesGiveTheSameRows) {
  ScopedTempDir dir("csvparse");
  CsvKabukaLayout layout;
  DefaultCsvKabukaLayout(&layout);
  const std::string sjis = std::string(kTitle) + kToyota;
  std::wstring wide = Wide(sjis);
  // Two passes of WideCharToMultiByte: the size first, then the UTF-8 bytes.
  std::string utf8(WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), &utf8[0], (int)utf8.size(), nullptr, nullptr);
  // On Windows wchar_t is 16 bits and little-endian, so the wide buffer's bytes are UTF-16LE.
  std::string utf16le((const char*)wide.data(), wide.size() * 2);
  std::string utf16be = utf16le;
  // Swapping each byte pair gives big-endian; it is only given with its FE FF mark, while the
  // unmarked case is little-endian.
  for (size_t i = 0; i + 1 < utf16be.size(); i += 2) std::swap(utf16be[i], utf16be[i + 1]);
  struct Case {
    const char* id;
    const char* encoding;
    std::string bytes;
  } cases[] = {
      {"sjis", "Shift-JIS", sjis},
      {"utf8", "UTF-8", utf8},
      {"utf8-bom", "UTF-8", "\xEF\xBB\xBF" + utf8},
      {"utf16", "UTF-16", utf16le},
      {"utf16-bom", "UTF-16", "\xFF\xFE" + utf16le},
      {"utf16be-bom", "UTF-16", "\xFE\xFF" + utf16be},
  };
  // A copy that matches by title, so each coding must also decode the header correctly for SC, 日付
  // and the prices to be found.
  CsvKabukaLayout title = layout;
  title.byTitle = 1;
  for (const Case& c : cases) {
    // The marked cases use the same encoding name as the unmarked ones, so the reader must drop
    // the mark rather than read it into the first cell.
    VoStrCopy(layout.encoding, sizeof(layout.encoding), c.encoding);
    VoStrCopy(title.encoding, sizeof(title.encoding), c.encoding);
    std::string path = WriteFile(dir, (std::string(c.id) + ".csv").c_str(), c.bytes);
    for (const CsvKabukaLayout* l : {&layout, &title}) {
      auto rows = Read(path, *l);
      ASSERT_EQ(rows.size(), 1u) << c.id;
      EXPECT_EQ(Texts(rows[0]),
                (std::vector<std::string>{"7203", "2024-01-05", "2660", "2675", "2631", "2650.5", "21400000"}))
          << c.id;
    }
  }
}

TEST(CsvKabukaParse, DateForms) {
  struct Case {
    const char* cell;
    const char* want;  // null: no date
  } cases[] = {
      {"2024/01/05", "2024-01-05"},
      {"2024年01月05日", "2024-01-05"},
      {"2024年1月5日", "2024-01-05"},
      {"20240105", "2024-01-05"},
      {"2024―01―05", "2024-01-05"},
      {"2024-1-5", "2024-01-05"},
      {"2024/1/5", "2024-01-05"},
      {" 2024-01-05 ", "2024-01-05"},
      {"2024-02-29", "2024-02-29"},
      {"2023-02-29", nullptr},
      {"2024-13-01", nullptr},
      {"2024/01/05/1", nullptr},
      {"24/1/5", nullptr},
      {"", nullptr},
      {"日付", nullptr},
      {"2024-01-05x", nullptr},
      {"2024年1月5日9", nullptr},
      // A time of day after the date, as spreadsheets write a date cell.
      {"2024/01/05 0:00", "2024-01-05"},
      {"2024/1/5 09:30:15", "2024-01-05"},
      {"2024年1月5日 9:30", "2024-01-05"},
      {"2024-01-05  23:59 ", "2024-01-05"},
      {"2024/01/05 24:00", nullptr},
      {"2024/01/05 0:60", nullptr},
      {"2024/01/05 0:00x", nullptr},
      {"2024/01/05 0", nullptr},
      {"2024/13/05 0:00", nullptr},
  };
  for (const Case& c : cases) {
    // Prefilled so a success must overwrite it; after a failure the output is not checked.
    std::string out = "untouched";
    bool ok = NormalizeKabukaDate(c.cell, &out);
    EXPECT_EQ(ok, c.want != nullptr) << c.cell;
    if (c.want) EXPECT_EQ(out, c.want) << c.cell;
  }
}

// Accepted numbers are unsigned decimals whose commas split groups of three digits, as
// "1,234,567.5" → 1234567.5; signs, exponents, a bare trailing point, a leading comma and groups
// such as ",60" or ",3456" are refused.
TEST(CsvKabukaParse, NumbersAndRowChecks) {
  struct Num {
    const char* text;
    bool ok;
    double value;
  } nums[] = {{"2600", true, 2600},     {"2,600", true, 2600}, {"1,234,567.5", true, 1234567.5},
              {"2650.1", true, 2650.1}, {"0", true, 0},        {"", false, 0},
              {"-5", false, 0},         {"1e3", false, 0},     {"2,60", false, 0},
              {"12,3456", false, 0},    {"abc", false, 0},     {"1.", false, 0},
              {",600", false, 0},       {"0.1", true, 0.1}};
  for (const Num& n : nums) {
    double v = -1;
    EXPECT_EQ(ParseKabukaNumber(n.text, &v), n.ok) << n.text;
    if (n.ok) EXPECT_EQ(v, n.value) << n.text;
  }
  CsvKabukaRow row;
  row.line = 3;
  const char* good[kKabukaFields] = {"7203", "2024-01-05", "2660", "2675", "2631", "2650.5", "21400000"};
  // A null text marks a missing column (present false), unlike an empty text in a column that
  // exists.
  auto fill = [&](const char* const* texts) {
    for (int k = 0; k < kKabukaFields; ++k) {
      row.field[k] = texts[k] ? texts[k] : "";
      row.present[k] = texts[k] != nullptr;
    }
  };
  struct Bad {
    const char* id;
    int field;
    const char* text;  // null: the column is missing
    const char* reason;
  } bads[] = {
      {"no code", kFieldCode, "", "コードがありません"},
      {"no date", kFieldDate, nullptr, "日付がありません"},
      {"bad date", kFieldDate, "error\"month\"", "日付が正しくありません（error\"month\"）"},
      {"future", kFieldDate, "2025-01-01", "未来の日付です（2025-01-01）"},
      {"no close", kFieldClose, nullptr, "終値の列がありません"},
      {"junk open", kFieldOpen, "abc", "始値が数値ではありません（abc）"},
      {"junk volume", kFieldVolume, "1x", "出来高が数値ではありません（1x）"},
  };
  KabukaRowValues v;
  std::string reason;
  fill(good);
  // The cut-off date is the second argument; the good row gives close 2650.5 and volume 21400000.
  ASSERT_TRUE(CheckKabukaRow(row, "2024-12-31", &v, &reason)) << reason;
  EXPECT_EQ(v.close, 2650.5);
  EXPECT_EQ(v.volume, 21400000);
  // Each case starts from the good row and changes one field, so the reason must name that field:
  // an empty code gives コードがありません, and "2025-01-01" is after the cut-off "2024-12-31", so it is a
  // future date.
  for (const Bad& b : bads) {
    fill(good);
    row.field[b.field] = b.text ? b.text : "";
    row.present[b.field] = b.text != nullptr;
    EXPECT_FALSE(CheckKabukaRow(row, "2024-12-31", &v, &reason)) << b.id;
    EXPECT_EQ(reason, b.reason) << b.id;
  }
  // Without a volume column the volume is 0.
  fill(good);
  // An absent volume is allowed and reads as 0, while an absent close refuses the row.
  row.present[kFieldVolume] = false;
  row.field[kFieldVolume].clear();
  EXPECT_TRUE(CheckKabukaRow(row, "2024-12-31", &v, &reason));
  EXPECT_EQ(v.volume, 0);
}

TEST(CsvKabukaParse, UnreadableBytesRefuseTheFileWithTheirLine) {
  ScopedTempDir dir("csvparse");
  CsvKabukaLayout layout;
  DefaultCsvKabukaLayout(&layout);
  struct Case {
    const char* id;
    const char* encoding;
    std::string bytes;
    int line;
  } cases[] = {
      {"sjis lone lead", "Shift-JIS", std::string("a\r\nb\r\nc,\x82\r\n"), 3},
      {"sjis 0x80", "Shift-JIS", std::string("a\r\n\x80\r\n"), 2},
      {"utf8 broken", "UTF-8", std::string("a\r\nb\r\nc\r\n\xE3\x81\r\n"), 4},
      {"utf16 odd", "UTF-16",
       std::string("\xFF\xFE"
                   "a\x00"
                   "b",
                   5),
       0},
  };
  for (const Case& c : cases) {
    VoStrCopy(layout.encoding, sizeof(layout.encoding), c.encoding);
    CsvKabukaError error;
    // Preset to -1 to show that Read wrote the result.
    int result = -1;
    // Each case overwrites the same bad.csv.
    auto rows = Read(WriteFile(dir, "bad.csv", c.bytes), layout, &error, &result);
    EXPECT_EQ(result, 0) << c.id;
    EXPECT_TRUE(rows.empty()) << c.id;
    EXPECT_EQ(error.line, c.line) << c.id;
    EXPECT_FALSE(error.reason.empty()) << c.id;
  }
  CsvKabukaError error;
  int result = -1;
  // A file that cannot be opened gives result 0 and its own reason.
  Read(dir.File("missing.csv"), layout, &error, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(error.reason, "ファイルを開けません");
}

}  // namespace

}  // namespace CsvKabukaParse_test
