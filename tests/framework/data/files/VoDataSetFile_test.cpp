// Data-set files on disk: the sectioned format's exact text and scrambled bytes, round trips
// of awkward texts, rows marked for deletion, what the writer refuses, failures that keep the
// data set and the old file, the delimited text format in Shift-JIS and UTF-16, and the
// two-column reader.
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoDataSetFile.h"
#include "data/files/VoDataSetTxtFile.h"
#include "data/files/VoTwoArrayFile.h"
#include "DialogAnswerer.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace VoDataSetFile_test {

namespace {

// Access mask for every save; reads open with GENERIC_READ only.
const DWORD kRW = GENERIC_READ | GENERIC_WRITE;
// Both saves and reads share reading and writing, so a handle another file object keeps open does
// not stop a later save.
const DWORD kShareRW = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Binary mode keeps CRLF pairs exactly as given. It is used to plant old contents that a failed
// save must leave, or hand-written plain text for a reader.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), (std::streamsize)bytes.size());
}

// Reads the whole file byte for byte; a file that cannot be opened yields an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Columns as "id:left:width:name" joined by " "; rows as "cellid=text" joined by ",", rows
// by ";".
std::string Columns(VoDataSet& set) {
  std::string out;
  for (VoListElement* e = set.GetColumnList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoColumn* c = static_cast<VoColumn*>(e);
    // The separator goes only between entries, so a single column gives no trailing space.
    if (!out.empty()) out += " ";
    out += std::to_string(c->GetID()) + ":" + std::to_string(c->GetLeft()) + ":" + std::to_string(c->GetWidth()) + ":" +
           c->GetStr();
  }
  return out;
}

std::string Rows(VoDataSet& set) {
  std::string out;
  for (VoListElement* e = set.GetRowList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoRow* row = static_cast<VoRow*>(e);
    // The separator goes before every row but the first, found by comparing with the list head. A
    // row without cells adds nothing, so a trailing empty row shows as a final ";".
    if (e != set.GetRowList()->GetFirstElement()) out += ";";
    bool first = true;
    for (VoListElement* c = row->GetFirstElement(); c; c = c->GetNextElement()) {
      if (!first) out += ",";
      first = false;
      // The number printed is the cell's own id, not its position in the row.
      out += std::to_string(c->GetID()) + "=" + static_cast<VoCell*>(c)->GetStr();
    }
  }
  return out;
}

// The example set: columns (1, 100, Code) and (2, 70, Price), one row 7203 / 2500.
void FillExample(VoDataSet& set) {
  // Only id, width and name are given. The expected "2:100:70:Price" shows that the list sets each
  // left to the sum of the widths before it: 0 for Code, 0 + 100 for Price.
  set.GetColumnList()->CreateColumn(1, 100, "Code");
  set.GetColumnList()->CreateColumn(2, 70, "Price");
  // SetCell takes a 1-based row number, then a column id, then the text.
  set.GetRowList()->CreateRow();
  set.GetRowList()->SetCell(1, 1, "7203");
  set.GetRowList()->SetCell(1, 2, "2500");
}

// Each section is a name, "{", CRLF-ended lines and "end}". Column lines are id,left,width,name,
// row lines are row,column,text, and RowCount holds the number of rows.
const char kExampleText[] =
    "VoColumnList{\r\n1,0,100,Code\r\n2,100,70,Price\r\nend}\r\n"
    "RowCount{\r\n1\r\nend}\r\n"
    "VoRowList{\r\n1,1,7203\r\n1,2,2500\r\nend}\r\n";

// The same text as stored: the first byte plain, every later byte but the final LF plus 3.
const char kExampleScrambled[] =
    "VrFroxpqOlvw~\x10\r4/3/433/Frgh\x10\r5/433/:3/Sulfh\x10\rhqg\x80\x10\rUrzFrxqw~\x10\r4\x10\rhqg\x80\x10\r"
    "YrUrzOlvw~\x10\r4/4/:536\x10\r4/5/5833\x10\rhqg\x80\x10\n";

TEST(VoDataSetFile, ExampleSavesToTheKnownBytesAndReadsBack) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string path = dir.File("example.dat");
  VoDataSet set;
  FillExample(set);
  VoDataSetFile file(&set);
  // A return of 1 means success. The trailing arguments are those of CreateFileA.
  ASSERT_EQ(1, file.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  // With the default encoding number the file holds the scrambled form, not the text.
  EXPECT_EQ(std::string(kExampleScrambled), ReadBytes(path));

  VoDataSetFile plain(&set);
  // Encoding number 0 writes the sectioned text unchanged.
  plain.SetEncNumber(0);
  std::string plainPath = dir.File("plain.dat");
  ASSERT_EQ(1, plain.save(plainPath.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  EXPECT_EQ(std::string(kExampleText), ReadBytes(plainPath));

  VoDataSet back;
  back.GetRowList()->CreateRow();  // replaced by the file's rows
  VoDataSetFile reader(&back);
  // The reader keeps its default encoding number, matching the writer that made this file.
  ASSERT_EQ(1, reader.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  EXPECT_EQ("1:0:100:Code 2:100:70:Price", Columns(back));
  EXPECT_EQ("1=7203,2=2500", Rows(back));
  // Rows that come from a file are not flagged as new.
  EXPECT_EQ(0, static_cast<VoRow*>(back.GetRowList()->GetFirstElement())->isNew());
  // DialogAnswerer records message boxes; none may appear on this path.
  EXPECT_EQ(0, boxes.count());
}

TEST(VoDataSetFile, RowMarkedForDeletionIsDroppedAfterTheSave) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string path = dir.File("rows.dat");
  VoDataSet set;
  set.GetColumnList()->CreateColumn(1, 50, "A");
  VoRowList* rows = set.GetRowList();
  // CreateRow returns the new row. isDel(1) marks it for deletion before any cell is set.
  rows->CreateRow()->isDel(1);
  rows->CreateRow();
  rows->CreateRow();  // a row without cells still counts
  rows->SetCell(1, 1, "gone");
  rows->SetCell(2, 1, "kept");
  VoDataSetFile file(&set);
  file.SetEncNumber(0);
  ASSERT_EQ(1, file.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  // Trace: row 1 is marked, row 2 holds "kept", row 3 is empty. RowCount is 2, so the empty row
  // counts and the marked one does not. The kept row is written as row 1 because the marked row
  // before it is gone.
  EXPECT_EQ(
      std::string("VoColumnList{\r\n1,0,50,A\r\nend}\r\nRowCount{\r\n2\r\nend}\r\nVoRowList{\r\n1,1,kept\r\nend}\r\n"),
      ReadBytes(path));
  // The save also removes the marked row from the data set, taking the count from 3 to 2.
  EXPECT_EQ(2, rows->GetRowCount());
  EXPECT_EQ("1=kept;", Rows(set));
  VoRow* first = rows->GetIndexRow(1);
  // After the save the remaining row is neither new nor marked.
  EXPECT_EQ(0, first->isNew());
  EXPECT_EQ(0, first->isDel());
}

TEST(VoDataSetFile, AwkwardTextsSurviveARoundTrip) {
  const char* texts[] = {
      "1,000,000",       // commas in the text
      "マ",              // trail byte 0x7D, the "}" of the format
      "ソフト表示能力",  // trail bytes 0x5C
      "a}b",             // a "}" of its own
      "end}",            // the section end as a cell text
      "",                // an empty cell
      "ﾃｽﾄ",             // half-width katakana
  };
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string path = dir.File("texts.dat");
  VoDataSet set;
  // The column name carries a "}", a comma and a double-byte character with trail byte 0x7D, so
  // names must survive the same cases as cell texts.
  set.GetColumnList()->CreateColumn(1, 100, "名前}マ,列");
  int n = 0;
  for (const char* text : texts) {
    set.GetRowList()->CreateRow();
    // The pre-increment makes rows 1-based; after the loop n equals the number of texts.
    set.GetRowList()->SetCell(++n, 1, text);
  }
  // Columns whose lefts add up past 9999 still read back.
  for (int id = 2; id <= 4; ++id) set.GetColumnList()->CreateColumn(id, 9000, "wide");
  VoDataSetFile file(&set);
  // The default scrambled encoding is used, so the trail bytes pass through scrambling and back.
  ASSERT_EQ(1, file.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  VoDataSet back;
  VoDataSetFile reader(&back);
  ASSERT_EQ(1, reader.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  // Lefts accumulate: 100 + 9000 = 9100, then 9100 + 9000 = 18100. A five-digit left is read back,
  // though a five-digit width is refused in the next test.
  EXPECT_EQ("1:0:100:名前}マ,列 2:100:9000:wide 3:9100:9000:wide 4:18100:9000:wide", Columns(back));
  ASSERT_EQ((int)(sizeof(texts) / sizeof(texts[0])), back.GetRowList()->GetRowCount());
  for (int i = 0; i < n; ++i) {
    // The empty text must still come back as a cell, so the pointer is checked before comparing.
    VoCell* cell = back.GetRowList()->GetIndexRow(i + 1)->GetIndexCell(1);
    ASSERT_NE(nullptr, cell) << i;
    EXPECT_STREQ(texts[i], cell->GetStr()) << i;
  }
  EXPECT_EQ(0, boxes.count());
}

TEST(VoDataSetFile, RefusesWhatCouldNotBeReadBackAndKeepsTheOldFile) {
  struct Case {
    const char* id;
    const char* cellText;
    int width;
  };
  // A CR or LF in a cell would split its line. A width of 10000 needs five digits.
  const Case cases[] = {
      {"cr-in-text", "a\rb", 10},
      {"lf-in-text", "a\nb", 10},
      {"width-of-five-digits", "ok", 10000},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    DialogAnswerer boxes;
    std::string path = dir.File("old.dat");
    WriteBytes(path, "old bytes");
    VoDataSet set;
    set.GetColumnList()->CreateColumn(1, c.width, "A");
    // The marked row shows that a refused save does not drop marked rows.
    set.GetRowList()->CreateRow()->isDel(1);
    set.GetRowList()->CreateRow();
    set.GetRowList()->SetCell(2, 1, c.cellText);
    VoDataSetFile file(&set);
    // Refusals return -99 and leave the old file's bytes as they were.
    EXPECT_EQ(-99, file.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0)) << c.id;
    EXPECT_EQ("old bytes", ReadBytes(path)) << c.id;
    EXPECT_EQ(2, set.GetRowList()->GetRowCount()) << c.id;  // the marked row is still there
    // Each refusal raises exactly one box, with the write-error caption and the generic text.
    ASSERT_EQ(1, boxes.count()) << c.id;
    EXPECT_EQ("書込みエラー", boxes.last()->caption) << c.id;
    EXPECT_EQ("ファイル取り扱い中にエラーが発生しました。", boxes.last()->text) << c.id;
  }
}

TEST(VoDataSetFile, SaveThatCannotOpenKeepsFileAndDataSet) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string path = dir.File("held.dat");
  WriteBytes(path, "old bytes");
  // Another program holds the file without sharing it.
  HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  VoDataSet set;
  FillExample(set);
  set.GetRowList()->CreateRow()->isDel(1);
  VoDataSetFile file(&set);
  // A failed open of the file returns -7. The data set keeps the marked row, so nothing is dropped
  // before the file is written.
  EXPECT_EQ(-7, file.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  CloseHandle(held);
  EXPECT_EQ("old bytes", ReadBytes(path));
  EXPECT_EQ(2, set.GetRowList()->GetRowCount());
  ASSERT_EQ(1, boxes.count());
  EXPECT_EQ("書込みエラー", boxes.last()->caption);
  // A CREATE_NEW save onto an existing file is refused the same way.
  EXPECT_EQ(-7, file.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_NEW, 0));
  EXPECT_EQ("old bytes", ReadBytes(path));
  // No data set.
  VoDataSetFile none(nullptr);
  // A file object without a data set refuses with -99.
  EXPECT_EQ(-99, none.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  // The CREATE_NEW refusal and the null-set refusal add one box between them.
  EXPECT_EQ(2, boxes.count());
}

TEST(VoDataSetFile, SavesOverAFileAnotherReaderHoldsOpen) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string path = dir.File("shared.dat");
  VoDataSet set;
  FillExample(set);
  VoDataSetFile writer(&set);
  ASSERT_EQ(1, writer.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  // A second file object keeps its handle after reading, shared for reading and writing.
  VoDataSet other;
  VoDataSetFile reader(&other);
  ASSERT_EQ(1, reader.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  set.GetRowList()->SetCell(1, 2, "2600");
  // This succeeds only because the reader's still-open handle shares writing. CREATE_ALWAYS
  // replaces the contents under it.
  ASSERT_EQ(1, writer.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  VoDataSet back;
  VoDataSetFile again(&back);
  ASSERT_EQ(1, again.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  // The new price proves the second save replaced the contents.
  EXPECT_EQ("1=7203,2=2600", Rows(back));
  EXPECT_EQ(0, boxes.count());
}

TEST(VoDataSetFile, FailedOpenKeepsTheDataSet) {
  struct Case {
    const char* id;
    bool create;
    std::string plainText;  // written with the shift 0 reader in mind
    int result;
  };
  // Only a missing file gives -7. Every malformed text gives -99: a section with no end, a line
  // without commas, a six-digit id, a non-numeric count and a 64-character section name.
  const Case cases[] = {
      {"missing", false, "", -7},
      {"empty", true, "", -99},
      {"cut-in-a-section", true, "VoColumnList{\r\n1,0,10,A\r\n", -99},
      {"no-commas", true, "VoColumnList{\r\nnonsense\r\nend}\r\n", -99},
      {"id-too-long", true, "VoColumnList{\r\n123456,0,10,A\r\nend}\r\n", -99},
      {"row-count-not-a-number", true, "RowCount{\r\nmany\r\nend}\r\n", -99},
      {"section-name-too-long", true, std::string(64, 'S') + "{\r\nend}\r\n", -99},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    DialogAnswerer boxes;
    std::string path = dir.File("in.dat");
    // The "missing" case writes no file at all.
    if (c.create) WriteBytes(path, c.plainText);
    VoDataSet set;
    FillExample(set);
    VoDataSetFile file(&set);
    // The reader reads the hand-written text as it stands, with no unscrambling.
    file.SetEncNumber(0);
    EXPECT_EQ(c.result, file.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0)) << c.id;
    // A failed open leaves columns and rows exactly as filled, even when part of the file parsed.
    EXPECT_EQ("1:0:100:Code 2:100:70:Price", Columns(set)) << c.id;
    EXPECT_EQ("1=7203,2=2500", Rows(set)) << c.id;
    // Every failed open shows two boxes: a read-error box, then an "エラー" box. For the missing file
    // that box's text is the system error number.
    ASSERT_EQ(2, boxes.count()) << c.id;
    EXPECT_EQ("読込みエラー", boxes.dialogs()[0].caption) << c.id;
    EXPECT_EQ("エラー", boxes.dialogs()[1].caption) << c.id;
    if (!c.create) EXPECT_EQ("2", boxes.dialogs()[1].text) << c.id;  // ERROR_FILE_NOT_FOUND
  }
}

TEST(VoDataSetFile, ReadsForeignLinesSafely) {
  // Cells of rows beyond RowCount, an unknown section and an overlong text.
  std::string longText(300, 'z');
  // The unknown "Other" section is skipped. Row 5 lies beyond RowCount 1, and row 0 is below the
  // first row. The 300-byte text tests truncation.
  std::string text =
      "Other{\r\nwhatever,1,2\r\nend}\r\nVoColumnList{\r\n1,0,10,A\r\nend}\r\nRowCount{\r\n1\r\nend}\r\n"
      "VoRowList{\r\n1,1," +
      longText + "\r\n5,1,beyond\r\n0,1,zero\r\nend}\r\n";
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string path = dir.File("foreign.dat");
  WriteBytes(path, text);
  VoDataSet set;
  VoDataSetFile file(&set);
  file.SetEncNumber(0);
  ASSERT_EQ(1, file.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  EXPECT_EQ("1:0:10:A", Columns(set));
  // Only row 1 survives, and its text is cut to 255 bytes.
  EXPECT_EQ("1=" + std::string(255, 'z'), Rows(set));
  EXPECT_EQ(0, boxes.count());
}

// The callback gets the file object and fills the data set it carries.
void FillForCreate(VoDataSetFile* file) { FillExample(*file->GetDataSet()); }

TEST(VoDataSetFile, CreateVoFileMakesANewFileOnly) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string fresh = dir.File("fresh.dat");
  // CreateVoFile takes a writable char pointer. It returns 0 whether or not it writes, so the
  // bytes on disk are what show the outcome.
  EXPECT_EQ(0, CreateVoFile(&fresh[0], FillForCreate));
  EXPECT_EQ(std::string(kExampleScrambled), ReadBytes(fresh));
  std::string existing = dir.File("existing.dat");
  WriteBytes(existing, "untouched");
  // An existing file is left untouched, and no box is raised for it.
  EXPECT_EQ(0, CreateVoFile(&existing[0], FillForCreate));
  EXPECT_EQ("untouched", ReadBytes(existing));
  EXPECT_EQ(0, boxes.count());
}

TEST(VoDataSetTxtFile, WritesPlainDelimitedText) {
  struct Case {
    const char* id;
    char delimiter;
    int unicode;
    std::string bytes;
  };
  // Empty names and cells give adjacent delimiters, with no quoting and CRLF line ends. The UTF-16
  // form is a little-endian BOM plus 17 characters of two bytes: 2 + 34 = 36.
  const Case cases[] = {
      {"comma", ',', 0, "A,,C\r\n1,,3\r\n,b,\r\n"},
      {"tab", '\t', 0, "A\t\tC\r\n1\t\t3\r\n\tb\t\r\n"},
      {"utf16", ',', 1,
       std::string("\xFF\xFE"
                   "A\0,\0,\0C\0\r\0\n\0"
                   "1\0,\0,\0"
                   "3\0\r\0\n\0,\0b\0,\0\r\0\n\0",
                   36)},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    DialogAnswerer boxes;
    VoDataSet set;
    set.GetColumnList()->CreateColumn(1, 100, "A");
    set.GetColumnList()->CreateColumn(2, 100, "");
    set.GetColumnList()->CreateColumn(3, 100, "C");
    set.GetRowList()->CreateRow();
    set.GetRowList()->SetCell(1, 1, "1");
    set.GetRowList()->SetCell(1, 3, "3");
    set.GetRowList()->CreateRow();
    set.GetRowList()->SetCell(2, 2, "b");
    VoDataSetTxtFile file(&set);
    // SetKugiri sets the delimiter; IsUnicode(1) selects UTF-16 for both writing and reading.
    file.SetKugiri(c.delimiter);
    file.IsUnicode(c.unicode);
    std::string path = dir.File("out.txt");
    ASSERT_EQ(1, file.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0)) << c.id;
    EXPECT_EQ(c.bytes, ReadBytes(path)) << c.id;
    VoDataSet back;
    VoDataSetTxtFile reader(&back);
    reader.SetKugiri(c.delimiter);
    reader.IsUnicode(c.unicode);
    ASSERT_EQ(1, reader.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0)) << c.id;
    // The header line supplies column names, each column 100 wide. Missing cells come back as
    // empty cells, so every row has all three ids.
    EXPECT_EQ("1:0:100:A 2:100:100: 3:200:100:C", Columns(back)) << c.id;
    EXPECT_EQ("1=1,2=,3=3;1=,2=b,3=", Rows(back)) << c.id;
    EXPECT_EQ(0, boxes.count()) << c.id;
  }
}

TEST(VoDataSetTxtFile, ReadsDelimitedText) {
  struct Case {
    const char* id;
    std::string text;
    const char* columns;
    const char* rows;
  };
  // Surrounding quotes are dropped, and a last line may lack its break. Shift-JIS trail bytes are
  // never taken as delimiters, and a header alone gives columns but no rows.
  const Case cases[] = {
      {"quotes-dropped", "\"code\",\"name\"\r\n\"7203\",\"トヨタ\"\r\n", "1:0:100:code 2:100:100:name",
       "1=7203,2=トヨタ"},
      {"last-line-without-break", "a,b\r\n1,2", "1:0:100:a 2:100:100:b", "1=1,2=2"},
      {"single-column", "name\r\nx\r\ny\r\n", "1:0:100:name", "1=x;1=y"},
      {"double-byte-kept", "表,ソ\r\n能,マ\r\n", "1:0:100:表 2:100:100:ソ", "1=能,2=マ"},
      {"header-only", "a,b\r\n", "1:0:100:a 2:100:100:b", ""},
  };
  for (const Case& c : cases) {
    DialogAnswerer boxes;
    VoDataSet set;
    VoDataSetTxtFile file(&set);
    file.SetKugiri(',');
    std::string text = c.text;
    // SetTxtData parses a writable buffer in memory, so a copy of the case text is passed.
    ASSERT_EQ(1, file.SetTxtData(&text[0])) << c.id;
    EXPECT_EQ(c.columns, Columns(set)) << c.id;
    EXPECT_EQ(c.rows, Rows(set)) << c.id;
    // The same from a file.
    ScopedTempDir dir;
    std::string path = dir.File("in.csv");
    WriteBytes(path, c.text);
    VoDataSet fromFile;
    VoDataSetTxtFile reader(&fromFile);
    reader.SetKugiri(',');
    ASSERT_EQ(1, reader.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0)) << c.id;
    // Reading the same bytes from a file must give the same rows.
    EXPECT_EQ(c.rows, Rows(fromFile)) << c.id;
    EXPECT_EQ(0, boxes.count()) << c.id;
  }
}

TEST(VoDataSetTxtFile, FailuresKeepTheDataSet) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  VoDataSet set;
  FillExample(set);
  VoDataSetTxtFile file(&set);
  std::string path = dir.File("in.csv");
  WriteBytes(path, "x,y\r\n");
  // No delimiter: nothing happens, no box.
  EXPECT_EQ(-99, file.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  EXPECT_EQ(0, boxes.count());
  file.SetKugiri(',');
  std::string missing = dir.File("missing.csv");
  EXPECT_EQ(-7, file.open(missing.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  std::string empty = dir.File("empty.csv");
  WriteBytes(empty, "");
  // An empty file is refused with -99, and the data set stays as filled.
  EXPECT_EQ(-99, file.open(empty.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  EXPECT_EQ("1=7203,2=2500", Rows(set));
  // The missing file and the empty file add two boxes in all.
  ASSERT_EQ(2, boxes.count());
  EXPECT_EQ("読込みエラー", boxes.last()->caption);
  EXPECT_EQ("txtファイル取り扱い中にエラーが発生しました。", boxes.last()->text);

  // A text holding the delimiter would split on reading: refused, the old file kept.
  set.GetRowList()->SetCell(1, 2, "2,500");
  std::string out = dir.File("out.csv");
  WriteBytes(out, "old");
  // The save is refused with -99 and "old" stays on disk.
  EXPECT_EQ(-99, file.save(out.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  EXPECT_EQ("old", ReadBytes(out));
  EXPECT_EQ("書込みエラー", boxes.last()->caption);
}

TEST(VoTwoArrayFile, PicksTwoColumnsByRowNumber) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  VoDataSet set;
  set.GetColumnList()->CreateColumn(1, 10, "code");
  set.GetColumnList()->CreateColumn(2, 10, "memo");
  set.GetColumnList()->CreateColumn(3, 10, "name");
  // An array entry holds 63 bytes plus the terminator. The 62 single bytes fit, but the two-byte
  // kanji would not, so it is dropped whole rather than split.
  std::string longName = std::string(62, 'n') + "表";  // 64 bytes: the kanji does not fit
  const char* rows[][3] = {{"7203", "x", "トヨタ"}, {"6758", "y", longName.c_str()}};
  for (auto& r : rows) {
    VoRow* row = set.GetRowList()->CreateRow();
    row->SetCell(1, r[0]);
    row->SetCell(2, r[1]);
    row->SetCell(3, r[2]);
  }
  std::string path = dir.File("codes.dat");
  VoDataSetFile writer(&set);
  ASSERT_EQ(1, writer.save(path.c_str(), kRW, kShareRW, nullptr, CREATE_ALWAYS, 0));
  // Rows are stored at their own row numbers, so entry 0 stays unused and entry 3 lies past the
  // two rows.
  char pairs[4][2][64];
  memset(pairs, 0, sizeof(pairs));
  // The sentinel shows entry 0 is never written.
  strcpy(pairs[0][0], "entry 0");
  VoTwoArrayFile file;
  // The last two arguments are the column ids for the two slots: code into slot 0 and name into
  // slot 1, with the memo column skipped.
  ASSERT_EQ(1, file.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0, pairs, 1, 3));
  EXPECT_STREQ("entry 0", pairs[0][0]);
  EXPECT_STREQ("7203", pairs[1][0]);
  EXPECT_STREQ("トヨタ", pairs[1][1]);
  EXPECT_STREQ("6758", pairs[2][0]);
  EXPECT_EQ(std::string(62, 'n'), pairs[2][1]);
  // Only two rows exist, so entry 3 stays as zeroed.
  EXPECT_STREQ("", pairs[3][0]);
  // Called without an array, open returns 0 and raises no box.
  EXPECT_EQ(0, file.open(path.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0));
  EXPECT_EQ(0, boxes.count());

  // Lines for rows beyond RowCount never reach the array.
  std::string plain = dir.File("plain.dat");
  // Row 3 would fit in the array and row 99999 would not, yet both lie beyond RowCount 1.
  WriteBytes(plain, "RowCount{\r\n1\r\nend}\r\nVoRowList{\r\n1,1,a\r\n3,1,beyond\r\n99999,1,far\r\nend}\r\n");
  memset(pairs, 0, sizeof(pairs));
  VoTwoArrayFile plainFile;
  plainFile.SetEncNumber(0);
  ASSERT_EQ(1, plainFile.open(plain.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0, pairs, 1, 2));
  EXPECT_STREQ("a", pairs[1][0]);
  // Entry 3 stays empty although it is inside the array.
  EXPECT_STREQ("", pairs[3][0]);
  std::string missing = dir.File("missing.dat");
  // A missing file gives -7 and one box carrying the two-column reader's own text.
  EXPECT_EQ(-7, plainFile.open(missing.c_str(), GENERIC_READ, kShareRW, nullptr, OPEN_EXISTING, 0, pairs, 1, 2));
  ASSERT_EQ(1, boxes.count());
  EXPECT_EQ("2次元ファイル取り扱い中にエラーが発生しました。", boxes.last()->text);
}

}  // namespace

}  // namespace VoDataSetFile_test
