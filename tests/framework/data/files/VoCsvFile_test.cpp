// CSV files on disk: the reader's rows and fields in the three encodings (with and without a
// byte-order mark), the field limit, the quote-dropping form and its failures that leave the
// table untouched; the writer's exact bytes in the code page and in UTF-8.
#include "base/VoCompat.h"
#include "data/files/VoCsvFile.h"
#include "lists/VoStringListX.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace VoCsvFile_test {

namespace {

// Binary mode writes "\r\n" and lone "\r" or "\n" exactly as given, so the reader's line handling
// is what gets tested.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), (std::streamsize)bytes.size());
}

// Reads the whole file in binary, so the writer's bytes, including each "\r\n", are compared
// without translation.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rows joined with ";", fields with "|"; an empty row shows as "()".
std::string Rows(VoStringListXList& list) {
  std::string out;
  for (VoStringListX* row = (VoStringListX*)list.GetFirstElement(); row; row = (VoStringListX*)row->GetNextElement()) {
    if (!out.empty()) out += ";";
    // A row with no fields shows as "()", while a row with one empty field adds nothing between
    // the separators: "a;;b" means the middle row holds one empty text.
    if (row->GetCount() == 0) out += "()";
    for (VoStringXElement* e = row->GetFirstElement(); e; e = (VoStringXElement*)e->GetNextElement()) {
      if (e != row->GetFirstElement()) out += "|";
      out += e->GetStr();
    }
  }
  return out;
}

// Little-endian UTF-16 bytes of an ASCII text.
std::string Utf16Le(const std::string& ascii) {
  // Each ASCII byte followed by a zero byte is its UTF-16 little-endian unit; text outside ASCII
  // would come out wrong.
  std::string out;
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// The UTF-8 byte-order mark, and the little-endian UTF-16 one; the cases show the reader accepts
// files with and without them.
const std::string kBom8 = "\xEF\xBB\xBF";
const std::string kBom16 = "\xFF\xFE";
// "株価" in UTF-8, in UTF-16LE and in Shift-JIS.
const std::string kKabukaUtf8 = "\xE6\xA0\xAA\xE4\xBE\xA1";
const std::string kKabukaUtf16 = "\x2A\x68\xA1\x4F";
const char kKabukaSjis[] = "株価";

// result is ReadCsvFileInfo's return value: 1 for a file read, -1 for a missing or empty file.
struct ReadCase {
  const char* id;
  const char* encoding;
  std::string bytes;
  char delimiter;
  int dropQuote;  // 1: the quote-dropping form with '"'
  int result;
  std::string rows;
};

TEST(VoCsvFile, ReadsRowsAndFields) {
  // field300 passes the 255-byte field limit by 45 bytes; the plain form keeps the first 255 and
  // reads the rest of the line as usual.
  const std::string field300(300, 'x');
  const std::string kanjiEdge = std::string(254, 'y') + "表";  // the last character would pass 255
  // A trailing delimiter before a break leaves an empty last field ("a|b|") but not at the end of
  // the file ("a|b"); a lone CR stays in the field while a lone LF ends the line; an unknown
  // encoding name still returns 1 but gives one empty row; an odd byte at the end of UTF-16 is
  // dropped; and an empty file returns -1 with no rows.
  const ReadCase cases[] = {
      {"two-lines", "Shift-JIS", "a,b\r\nc,d\r\n", ',', 0, 1, "a|b;c|d"},
      {"no-last-break", "Shift-JIS", "a,b\r\nc,d", ',', 0, 1, "a|b;c|d"},
      {"last-line-one-char", "Shift-JIS", "a,b\r\nz", ',', 0, 1, "a|b;z"},
      {"empty-middle-field", "Shift-JIS", "a,,b\r\n", ',', 0, 1, "a||b"},
      {"trailing-delimiter-before-break", "Shift-JIS", "a,b,\r\n", ',', 0, 1, "a|b|"},
      {"trailing-delimiter-at-end", "Shift-JIS", "a,b,", ',', 0, 1, "a|b"},
      {"empty-line-between", "Shift-JIS", "a\r\n\r\nb\r\n", ',', 0, 1, "a;;b"},
      {"lone-cr-kept-lone-lf-ends", "Shift-JIS", "a\rb,c\nd\r\n", ',', 0, 1, "a\rb|c;d"},
      {"lf-lines", "Shift-JIS", "2024-04-01,7203,2\n2024-05-01,9984,3\n", ',', 0, 1,
       "2024-04-01|7203|2;2024-05-01|9984|3"},
      {"lf-lines-no-last-break", "Shift-JIS", "a,b\nc", ',', 0, 1, "a|b;c"},
      {"mixed-line-ends", "Shift-JIS", "a\r\nb\nc\r\n", ',', 0, 1, "a;b;c"},
      {"empty-lf-line-between", "Shift-JIS", "a\n\nb\n", ',', 0, 1, "a;;b"},
      {"lf-inside-quotes-kept", "Shift-JIS", "\"x\ny\",z\nw\n", ',', 1, 1, "x\ny|z;w"},
      {"utf8-lf", "UTF-8", kKabukaUtf8 + ",1\n2,3\n", ',', 0, 1, "株価|1;2|3"},
      {"tab-delimiter", "Shift-JIS", "a\tb,c\r\n", '\t', 0, 1, "a|b,c"},
      {"quotes-kept", "Shift-JIS", "\"x\",\"y\"\r\n", ',', 0, 1, "\"x\"|\"y\""},
      {"quotes-dropped", "Shift-JIS", "\"x\",\"y\"\r\n", ',', 1, 1, "x|y"},
      {"quotes-dropped-inside", "Shift-JIS", "a\"b\"c\r\n", ',', 1, 1, "abc"},
      {"field-cut-at-255", "Shift-JIS", "a," + field300 + ",b\r\n", ',', 0, 1, "a|" + std::string(255, 'x') + "|b"},
      {"kanji-not-split-at-255", "Shift-JIS", kanjiEdge + "\r\n", ',', 0, 1, std::string(254, 'y')},
      {"sjis-text", "Shift-JIS", std::string(kKabukaSjis) + ",表\r\n", ',', 0, 1, "株価|表"},
      {"utf8", "UTF-8", kKabukaUtf8 + ",1\r\n2,3\r\n", ',', 0, 1, "株価|1;2|3"},
      {"utf8-bom", "UTF-8", kBom8 + kKabukaUtf8 + ",1\r\n2,3\r\n", ',', 0, 1, "株価|1;2|3"},
      {"utf8-bom-ascii-first", "UTF-8", kBom8 + "code,name\r\n", ',', 0, 1, "code|name"},
      {"utf16", "UTF-16", kKabukaUtf16 + Utf16Le(",1\r\n2,3\r\n"), ',', 0, 1, "株価|1;2|3"},
      {"utf16-bom", "UTF-16", kBom16 + kKabukaUtf16 + Utf16Le(",1\r\n2,3\r\n"), ',', 0, 1, "株価|1;2|3"},
      {"utf16-no-final-break", "UTF-16", Utf16Le("ab,cd"), ',', 0, 1, "ab|cd"},
      {"utf16-last-kanji", "UTF-16", Utf16Le("a,") + kKabukaUtf16, ',', 0, 1, "a|株価"},
      {"utf16-big-endian-bom", "UTF-16",
       std::string("\xFE\xFF\x68\x2A\x4F\xA1", 6) + std::string("\0,\0"
                                                                "1",
                                                                4),
       ',', 0, 1, "株価|1"},
      {"utf16-odd-byte", "UTF-16", Utf16Le("a,b") + "x", ',', 0, 1, "a|b"},
      {"unknown-encoding", "EUC-JP", "a,b\r\n", ',', 0, 1, "()"},
      {"empty-file", "Shift-JIS", "", ',', 0, -1, ""},
  };
  // A fresh folder and list per case, so no case sees another's file or rows.
  for (const ReadCase& c : cases) {
    ScopedTempDir dir;
    std::string path = dir.File("in.csv");
    WriteBytes(path, c.bytes);
    VoStringListXList list;
    std::string encoding = c.encoding;
    // The overload given '"' is the quote-dropping form, which also keeps an LF inside quotes;
    // without it quotes stay as field text.
    int rc = c.dropQuote ? ReadCsvFileInfo(&list, &path[0], &encoding[0], c.delimiter, '"')
                         : ReadCsvFileInfo(&list, &path[0], &encoding[0], c.delimiter);
    EXPECT_EQ(c.result, rc) << c.id;
    EXPECT_EQ(c.rows, Rows(list)) << c.id;
  }
}

// The form for files whose fields must arrive as written: a line with a field past 255 bytes
// is left out and its number given, never cut; the lines around it read as the plain form
// reads them.
TEST(VoCsvFile, TheWholeFormLeavesOutALineItWouldCut) {
  // 255 bytes is exactly the limit, so a field of field255 is kept, while field255 + "x" (256
  // bytes) leaves out its whole line.
  const std::string field255(255, 'x');
  const std::string kanjiEdge = std::string(254, 'y') + "表";
  const struct {
    const char* id;
    std::string bytes;
    std::string rows;
    std::vector<int> skipped;
  } cases[] = {
      {"field-past-255", "a,b\r\nc," + field255 + "x,d\r\ne\r\n", "a|b;e", {2}},
      {"field-of-255", "a," + field255 + "\r\n", "a|" + field255, {}},
      {"kanji-past-255", kanjiEdge + "\r\nz\r\n", "z", {1}},
      {"last-line-without-break", "a\r\n" + field255 + "x", "a", {2}},
      {"two-lines-left-out", field255 + "x\n" + field255 + "x\nb\n", "b", {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir;
    std::string path = dir.File("in.csv");
    WriteBytes(path, c.bytes);
    VoStringListXList list;
    std::string encoding = "Shift-JIS";
    // Starting from {99} shows the call replaces the vector rather than appending; the cases
    // expecting {} show it is cleared when no line is left out.
    std::vector<int> skipped = {99};
    // The return stays 1 even when lines are left out; only the rows and the skipped numbers show
    // it.
    EXPECT_EQ(1, ReadCsvFileInfoWhole(&list, &path[0], &encoding[0], ',', &skipped));
    EXPECT_EQ(c.rows, Rows(list));
    EXPECT_EQ(c.skipped, skipped);
  }
}

// A missing and an empty file both return -1 and leave the existing row alone; a later good read
// appends after it instead of replacing the table.
TEST(VoCsvFile, FailedReadLeavesTheTableAndAppendsAfterIt) {
  ScopedTempDir dir;
  VoStringListXList list;
  list.CreateVoStringListX()->CreateElm((char*)"kept");
  std::string encoding = "Shift-JIS";
  std::string missing = dir.File("missing.csv");
  EXPECT_EQ(-1, ReadCsvFileInfo(&list, &missing[0], &encoding[0], ','));
  std::string empty = dir.File("empty.csv");
  WriteBytes(empty, "");
  EXPECT_EQ(-1, ReadCsvFileInfo(&list, &empty[0], &encoding[0], ',', '"'));
  EXPECT_EQ("kept", Rows(list));

  std::string good = dir.File("good.csv");
  WriteBytes(good, "a,b\r\n");
  EXPECT_EQ(1, ReadCsvFileInfo(&list, &good[0], &encoding[0], ','));
  EXPECT_EQ("kept;a|b", Rows(list));
  // After an unknown encoding the table stays usable.
  std::string unknown = "utf-8";  // names are compared exactly
  // "utf-8" in lower case is not a known name, so this read returns 1 but adds only an empty row;
  // the next read appends after it, giving "kept;a|b;();a|b".
  EXPECT_EQ(1, ReadCsvFileInfo(&list, &good[0], &unknown[0], ','));
  EXPECT_EQ(1, ReadCsvFileInfo(&list, &good[0], &encoding[0], ','));
  EXPECT_EQ("kept;a|b;();a|b", Rows(list));
}

TEST(VoCsvFile, ReadsAFileAnotherProgramHoldsOpenForWriting) {
  ScopedTempDir dir;
  std::string path = dir.File("held.csv");
  WriteBytes(path, "7203,2500\r\n");
  // The held handle has write access and shares read and write, so the read can succeed only if
  // the reader's own open also allows writing by others.
  HANDLE held = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  VoStringListXList list;
  std::string encoding = "Shift-JIS";
  EXPECT_EQ(1, ReadCsvFileInfo(&list, &path[0], &encoding[0], ','));
  CloseHandle(held);
  EXPECT_EQ("7203|2500", Rows(list));
}

// bytes is the whole file expected after the write, compared byte for byte.
struct WriteCase {
  const char* id;
  const char* encoding;
  std::vector<std::vector<std::string>> rows;
  char delimiter;
  std::string bytes;
};

TEST(VoCsvFile, WritesExactBytes) {
  // Every row ends with "\r\n", an empty one too; n empty texts keep n-1 delimiters; a name other
  // than "UTF-8", even "UTF-16", writes the code-page bytes unchanged; UTF-8 gets no byte-order
  // mark; no rows give an empty file.
  const WriteCase cases[] = {
      {"rows-with-empty-texts", "Shift-JIS", {{"a", "b"}, {"", "c"}, {}}, ',', "a,b\r\n,c\r\n\r\n"},
      {"empty-texts-keep-delimiters", "Shift-JIS", {{"", "", ""}}, ',', ",,\r\n"},
      {"tab", "Shift-JIS", {{"x", "y"}}, '\t', "x\ty\r\n"},
      {"sjis-bytes", "Shift-JIS", {{kKabukaSjis, "1"}}, ',', std::string(kKabukaSjis) + ",1\r\n"},
      {"other-name-writes-code-page", "UTF-16", {{kKabukaSjis}}, ',', std::string(kKabukaSjis) + "\r\n"},
      {"utf8-no-bom", "UTF-8", {{kKabukaSjis, "1"}, {"a"}}, ',', kKabukaUtf8 + ",1\r\na\r\n"},
      {"no-rows", "UTF-8", {}, ',', ""},
  };
  for (const WriteCase& c : cases) {
    ScopedTempDir dir;
    VoStringListXList list;
    for (const auto& texts : c.rows) {
      VoStringListX* row = list.CreateVoStringListX();
      for (std::string text : texts) row->CreateElm(&text[0]);
    }
    std::string path = dir.File("out.csv");
    // The old contents are there first, so the exact match shows the writer replaces the file
    // rather than writing over its start.
    WriteBytes(path, "old contents that must go");
    std::string encoding = c.encoding;
    EXPECT_EQ(1, WriteCsvFileInfo(&list, &path[0], &encoding[0], c.delimiter)) << c.id;
    EXPECT_EQ(c.bytes, ReadBytes(path)) << c.id;
  }
}

TEST(VoCsvFile, WritesLongLinesWhole) {
  // 300 texts of 259 bytes make a line longer than 64 KB.
  ScopedTempDir dir;
  VoStringListXList list;
  VoStringListX* row = list.CreateVoStringListX();
  std::string text(259, 'k');
  for (int i = 0; i < 300; ++i) row->CreateElm(&text[0]);
  std::string path = dir.File("long.csv");
  std::string encoding = "UTF-8";
  ASSERT_EQ(1, WriteCsvFileInfo(&list, &path[0], &encoding[0], ','));
  std::string bytes = ReadBytes(path);
  // 300 × 259 = 77700 text bytes, plus 299 commas between them and 2 for "\r\n", is 78001 bytes,
  // past 65536.
  EXPECT_EQ(300u * 259u + 299u + 2u, bytes.size());
  // The last three bytes are a whole text's final 'k' and the break, so the line ends complete.
  EXPECT_EQ("k\r\n", bytes.substr(bytes.size() - 3));
}

TEST(VoCsvFile, WriteFailsWhenTheFileCannotBeMade) {
  ScopedTempDir dir;
  VoStringListXList list;
  list.CreateVoStringListX()->CreateElm((char*)"a");
  std::string encoding = "Shift-JIS";
  // A path whose parent folder does not exist cannot be created, so the write returns -1.
  std::string inMissingFolder = dir.File("no-such-folder\\out.csv");
  EXPECT_EQ(-1, WriteCsvFileInfo(&list, &inMissingFolder[0], &encoding[0], ','));
  // A folder in the way.
  std::string folder = dir.File("folder");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  // A folder standing at the path cannot be opened as a file, so the write returns -1 there too.
  EXPECT_EQ(-1, WriteCsvFileInfo(&list, &folder[0], &encoding[0], ','));
}

// A round trip through both encodings the writer tells apart; the empty middle text comes back as
// an empty field between the delimiters.
TEST(VoCsvFile, WrittenFilesReadBack) {
  const char* encodings[] = {"Shift-JIS", "UTF-8"};
  for (const char* name : encodings) {
    ScopedTempDir dir;
    VoStringListXList list;
    VoStringListX* row = list.CreateVoStringListX();
    std::string a = "ソフト表示", b = "", c = "7203";
    row->CreateElm(&a[0]);
    row->CreateElm(&b[0]);
    row->CreateElm(&c[0]);
    std::string path = dir.File("round.csv");
    std::string encoding = name;
    ASSERT_EQ(1, WriteCsvFileInfo(&list, &path[0], &encoding[0], ','));
    VoStringListXList back;
    ASSERT_EQ(1, ReadCsvFileInfo(&back, &path[0], &encoding[0], ','));
    EXPECT_EQ("ソフト表示||7203", Rows(back)) << name;
  }
}

}  // namespace

}  // namespace VoCsvFile_test
