// File-name endings compared without case and never from a trail byte, path existence, and
// the replaceable shell opener (restored after each use).
#include "base/VoCompat.h"
#include "base/VoShellFiles.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace VoShellFiles_test {

namespace {
struct EndingCase {
  const char* id;
  const char* path;
  const char* ending;
  int expected;
};
// Lets gtest name a failing parameter by its id instead of dumping the struct's bytes.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.id; }

// Every call the replaced opener receives, as its owner and its path; the opener test clears it
// first, so it holds only that test's calls.
std::vector<std::pair<HWND, std::string>> opened;
// The path is copied into a std::string, so the record stays valid after the caller's text is
// gone.
void RecordOpen(HWND owner, const char* path) { opened.push_back({owner, path}); }
}  // namespace

class VoPathEndsWithCase : public testing::TestWithParam<EndingCase> {};

TEST_P(VoPathEndsWithCase, ComparesTheFileNamesEnding) {
  const EndingCase& c = GetParam();
  EXPECT_EQ(VoPathEndsWith(c.path, c.ending), c.expected);
}

// Each id becomes the generated test's name, so ids must stay unique and use only letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, VoPathEndsWithCase,
                         testing::Values(EndingCase{"lower", "C:\\x\\a.csv", ".csv", 1},
                                         EndingCase{"upper", "C:\\x\\A.CSV", ".csv", 1},
                                         EndingCase{"mixed", "C:\\x\\a.CsV", ".CSV", 1},
                                         EndingCase{"inside_the_name", "C:\\x\\a.csv.exe", ".csv", 0},
                                         EndingCase{"folder_name_only", "C:\\x.csv\\a.txt", ".csv", 0},
                                         EndingCase{"other_extension", "C:\\x\\a.txt", ".csv", 0},
                                         EndingCase{"longer_than_path", "sv", ".csv", 0},
                                         EndingCase{"empty_ending", "a.csv", "", 0},
                                         EndingCase{"japanese_name", "C:\\データ\\株価.csv", ".csv", 1},
                                         // "　" is 81 40: its trail byte is '@' and must not start a match.
                                         EndingCase{"trail_byte_never_starts", "a\x81\x40x", "@x", 0},
                                         EndingCase{"null_path", nullptr, ".csv", 0}),
                         [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.id); });

TEST(VoPathExists, FilesAndFoldersThatExistOnly) {
  ScopedTempDir dir;
  std::string file = dir.File("a.txt");
  FILE* f = fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fclose(f);
  EXPECT_EQ(VoPathExists(file.c_str()), 1);
  EXPECT_EQ(VoPathExists(dir.path().c_str()), 1);
  EXPECT_EQ(VoPathExists(dir.File("missing.txt").c_str()), 0);
  EXPECT_EQ(VoPathExists(""), 0);
  EXPECT_EQ(VoPathExists(nullptr), 0);
}

// The previous opener is put back straight after the one open and before any ASSERT, so a failing
// check cannot leave RecordOpen installed for later tests.
TEST(VoShellOpener, AReplacedOpenerReceivesWhatWouldBeOpened) {
  opened.clear();
  VoShellOpener previous = VoSetShellOpener(RecordOpen);
  // The handle is only passed through and compared, never used as a window, so any non-null value
  // serves.
  HWND owner = (HWND)(INT_PTR)0x1234;
  VoShellOpenFile(owner, "C:\\x\\a.csv");
  EXPECT_EQ(VoSetShellOpener(previous), RecordOpen);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, owner);
  EXPECT_EQ(opened[0].second, "C:\\x\\a.csv");
  // Null brings the shell's opener back.
  VoShellOpener shell = VoSetShellOpener(nullptr);
  // Setting null returned the original opener; putting that back must return what null installed,
  // so the two being equal shows null installs the shell's own opener.
  EXPECT_EQ(VoSetShellOpener(shell), shell);
}

}  // namespace VoShellFiles_test
