// A folder and a name joined, or refused whole when the path does not fit; the dot entries of
// a listing; path separators swapped in place of the same bytes, with the 0x5C trail bytes of
// "表" and "ソ" left alone; the halves of a file size joined; the running program's folder.
#include "base/VoCompat.h"
#include "text/VoPathText.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace VoPathText_test {

namespace {

struct JoinCase {
  const char* id;
  std::string folder;
  std::string name;
  size_t cap;
  bool joined;
  std::string expected;  // what out holds after the call
};

TEST(VoPathText, JoinsAFolderAndANameOrRefusesThePathWhole) {
  const std::string folder250 = "C:\\" + std::string(247, 'f');
  const JoinCase cases[] = {
      {"plain", "C:\\data", "kabuka.db", 260, true, "C:\\data\\kabuka.db"},
      {"pattern", "C:\\data", "*.*", 260, true, "C:\\data\\*.*"},
      {"sjis-name", "C:\\表示", "ソフト.txt", 260, true, "C:\\表示\\ソフト.txt"},
      {"empty-folder", "", "name", 260, true, "\\name"},
      // 250 + 1 + 8 = 259 bytes and the terminator: the last path that fits 260 bytes.
      {"fills-the-buffer", folder250, "12345678", 260, true, folder250 + "\\12345678"},
      {"one-byte-over", folder250, "123456789", 260, false, ""},
      {"double-byte-over", folder250, "1234567表", 260, false, ""},
      {"small-buffer", "ab", "cd", 5, false, ""},
      {"small-buffer-fits", "ab", "c", 5, true, "ab\\c"},
  };
  for (const JoinCase& c : cases) {
    char out[300];
    memset(out, 'Z', sizeof(out));
    EXPECT_EQ(c.joined, VoJoinPath(out, c.cap, c.folder.c_str(), c.name.c_str())) << c.id;
    EXPECT_EQ(c.expected, std::string(out)) << c.id;
    EXPECT_EQ('Z', out[c.cap]) << c.id << ": nothing written past the buffer";
  }
}

TEST(VoPathText, JoinsIntoTheFolderItselfAndRefusesNullsAndEmptyBuffers) {
  char path[16] = "C:\\tmp";
  EXPECT_TRUE(VoJoinPath(path, sizeof(path), path, "a.txt"));
  EXPECT_STREQ("C:\\tmp\\a.txt", path);
  EXPECT_FALSE(VoJoinPath(path, sizeof(path), path, "more.txt"));
  EXPECT_STREQ("", path);

  char out[8] = "keep";
  EXPECT_FALSE(VoJoinPath(out, sizeof(out), nullptr, "a"));
  EXPECT_STREQ("", out);
  strcpy(out, "keep");
  EXPECT_FALSE(VoJoinPath(out, sizeof(out), "a", nullptr));
  EXPECT_STREQ("", out);
  strcpy(out, "keep");
  EXPECT_FALSE(VoJoinPath(out, 0, "a", "b"));
  EXPECT_STREQ("keep", out) << "a buffer of no bytes is not written";
  EXPECT_FALSE(VoJoinPath(nullptr, 8, "a", "b"));
}

TEST(VoPathText, OnlyTheTwoDotEntriesAreDotEntries) {
  const struct {
    const char* name;
    bool dot;
  } cases[] = {{".", true},   {"..", true}, {"...", false},  {".git", false},
               {"a.", false}, {"", false},  {nullptr, false}};
  for (const auto& c : cases) EXPECT_EQ(c.dot, VoIsDotEntry(c.name)) << (c.name ? c.name : "(null)");
}

struct SwapCase {
  const char* id;
  const char* backslashed;
  const char* slashed;
};

TEST(VoPathText, SwapsSeparatorsNotTrailBytes) {
  const SwapCase cases[] = {
      {"plain", "a\\b\\c.txt", "a/b/c.txt"},
      {"hyo", "C:\\表示\\data", "C:/表示/data"},
      {"so-at-end", "ソ\\ソ", "ソ/ソ"},
      {"kanji-only", "表示能力", "表示能力"},
      {"empty", "", ""},
  };
  for (const SwapCase& c : cases) {
    std::string in = c.backslashed;
    char out[64] = {0};
    ConvYENtoSlash(&in[0], out);
    EXPECT_STREQ(c.slashed, out) << c.id;
    std::string back = c.slashed;
    char out2[64] = {0};
    ConvSlashtoYEN(&back[0], out2);
    EXPECT_STREQ(c.backslashed, out2) << c.id;
    // In place: out may be the input itself.
    ConvYENtoSlash(&in[0], &in[0]);
    EXPECT_EQ(std::string(c.slashed), in) << c.id;
  }
}

TEST(VoPathText, TerminatorIsNotWritten) {
  char in[] = "a\\b";
  char out[8];
  memset(out, 'Z', sizeof(out));
  ConvYENtoSlash(in, out);
  EXPECT_EQ(0, memcmp(out, "a/bZ", 4));
}

TEST(VoPathText, GetLongSizeJoinsHalves) {
  EXPECT_EQ(0x0000000100000002LL, GetLongSize(1, 2));
  EXPECT_EQ(0x00000000FFFFFFFFLL, GetLongSize(0, 0xFFFFFFFF));
  EXPECT_EQ(0x7FFFFFFF00000000LL, GetLongSize(0x7FFFFFFF, 0));
}

// The test program itself lies in the folder; a buffer one byte short gets nothing, not a
// cut folder that would name another one.
TEST(VoPathText, ProgramFolderHoldsTheRunningProgram) {
  char folder[MAX_PATH];
  ASSERT_TRUE(VoProgramFolder(folder, sizeof(folder)));
  size_t length = strlen(folder);
  ASSERT_GT(length, 0u);
  EXPECT_NE('\\', folder[length - 1]);
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((std::string(folder) + "\\vo_text_tests.exe").c_str()));

  char exact[MAX_PATH];
  EXPECT_TRUE(VoProgramFolder(exact, length + 1));
  EXPECT_STREQ(folder, exact);
  char shortBuffer[MAX_PATH];
  memset(shortBuffer, 'Z', sizeof(shortBuffer));
  EXPECT_FALSE(VoProgramFolder(shortBuffer, length));
  EXPECT_STREQ("", shortBuffer);
}

}  // namespace

namespace {
struct WithinCase {
  int id;
  const char* path;
  const char* folder;
  bool within;
};
const WithinCase kWithinCases[] = {
    {1, "C:\\a\\b", "C:\\a", true},
    {2, "C:\\a", "C:\\a", true},
    {3, "C:\\a\\", "C:\\a", true},
    {4, "C:\\a", "C:\\a\\", true},
    {5, "c:\\A\\B\\c", "C:\\a\\b", true},
    {6, "C:\\ab", "C:\\a", false},
    {7, "C:\\a", "C:\\a\\b", false},
    {8, "C:/a/b", "C:\\a", true},
    {9, "D:\\a\\b", "C:\\a", false},
    {10, "C:\\x", "C:\\", true},
    // "表" ends in 0x5C: its trail byte is not a separator, and "表x" is another name.
    {11, "C:\\表\\x", "C:\\表", true},
    {12, "C:\\表x", "C:\\表", false},
    {13, "C:\\a", "", false},
};
}  // namespace

TEST(VoPathText, PathIsWithinAFolderOnlyOnANameBoundary) {
  for (const WithinCase& c : kWithinCases) {
    EXPECT_EQ(c.within, VoPathIsWithin(c.path, c.folder)) << "case " << c.id;
  }
  EXPECT_FALSE(VoPathIsWithin(nullptr, "C:\\a"));
  EXPECT_FALSE(VoPathIsWithin("C:\\a", nullptr));
}

}  // namespace VoPathText_test
