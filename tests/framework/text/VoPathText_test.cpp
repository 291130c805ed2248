// Path separators swapped in place of the same bytes, with the 0x5C trail bytes of "表" and
// "ソ" left alone, the halves of a file size joined, and the running program's folder.
#include "base/VoCompat.h"
#include "text/VoPathText.h"
#include <gtest/gtest.h>
#include <string>

namespace {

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
