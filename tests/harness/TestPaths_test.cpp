// Unique names differ between calls and carry the process id; a temporary folder and all it
// holds go away with its owner.
#include "base/VoCompat.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <cstdio>

namespace TestPaths_test {

TEST(TestPaths, UniqueNamesDifferAndNameTheProcess) {
  std::string a = UniqueName("cls");
  std::string b = UniqueName("cls");
  EXPECT_NE(a, b);
  EXPECT_EQ(a.rfind("cls_", 0), 0u);
  EXPECT_NE(a.find("_" + std::to_string(GetCurrentProcessId()) + "_"), std::string::npos);
}

TEST(TestPaths, TempDirIsRemovedWithItsContents) {
  std::string path;
  {
    ScopedTempDir dir;
    path = dir.path();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    FILE* f = fopen(dir.File("株価.csv").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("1301,100\n", f);
    fclose(f);
    std::string sub = dir.File("sub");
    ASSERT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
    std::string inner = sub + "\\readonly.txt";
    f = fopen(inner.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    SetFileAttributesA(inner.c_str(), FILE_ATTRIBUTE_READONLY);
    ScopedTempDir other;
    EXPECT_NE(other.path(), path);
  }
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace TestPaths_test
