// The folder copy list and resync over small real trees: entries in walk order with their copy
// paths and the subfolders made for them, the update test against missing, older, equal and
// newer copies, and resync keeping what the reference names, deleting the rest, and touching
// nothing when the reference folder is missing.
#include "base/VoCompat.h"
#include "data/files/VoFolderCopy.h"
#include "lists/VoFileListX.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>

namespace VoFolderCopy_test {

namespace {

void MakeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsDir(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// Sets the last-write time of a file to a UTC calendar time (milliseconds included).
void SetWriteTime(const std::string& path, int year, int month, int day, int hour, int minute, int second, int ms) {
  SYSTEMTIME st = {};
  st.wYear = (WORD)year;
  st.wMonth = (WORD)month;
  st.wDay = (WORD)day;
  st.wHour = (WORD)hour;
  st.wMinute = (WORD)minute;
  st.wSecond = (WORD)second;
  st.wMilliseconds = (WORD)ms;
  FILETIME ft;
  ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &ft));
  CloseHandle(h);
}

class CaptionProbe : public VoControl {
 public:
  CaptionProbe() : VoControl((char*)"", 0, 0, 10, 10) {}
  void Show(HWND, int) override {}
};

struct Listed {
  std::string name, path, copyPath, sizeText;
  int folder;
  unsigned long long size;
};

std::vector<Listed> Entries(VoFileListX& list) {
  std::vector<Listed> out;
  for (VoCopyFileListXElement* e = (VoCopyFileListXElement*)list.GetFirstElement(); e;
       e = (VoCopyFileListXElement*)e->GetNextElement()) {
    out.push_back({e->GetFileName(), e->GetFilePath(), e->GetCopyFilePath(), e->GetFileSize(), e->isFolder(),
                   e->GetFileSizeInt64()});
  }
  return out;
}

TEST(VoFolderCopy, ListsTheTreeWithCopyPathsAndMakesSubfolders) {
  ScopedTempDir dir;
  std::string src = dir.File("src"), target = dir.File("T");
  ASSERT_TRUE(CreateDirectoryA(src.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((src + "\\sub").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((target + "\\data").c_str(), nullptr));
  MakeFile(src + "\\a.txt", "12345");
  MakeFile(src + "\\sub\\b.txt", "xy");
  SetWriteTime(src + "\\a.txt", 2024, 3, 1, 9, 30, 15, 0);

  VoFileListX list;
  std::string relative = "data";
  CreateVoFileListXCurrent(&list, &src[0], &relative[0], &target[0]);
  std::vector<Listed> got = Entries(list);
  ASSERT_EQ(3u, got.size());
  // a.txt and sub come in the file system's order; b.txt follows its folder at once.
  size_t a = got[0].name == "a.txt" ? 0 : 2;
  size_t sub = a == 0 ? 1 : 0;
  EXPECT_EQ("a.txt", got[a].name);
  EXPECT_EQ(src + "\\a.txt", got[a].path);
  EXPECT_EQ(target + "\\data\\a.txt", got[a].copyPath);
  EXPECT_EQ(0, got[a].folder);
  EXPECT_EQ("5", got[a].sizeText);
  EXPECT_EQ(5u, got[a].size);
  EXPECT_EQ("sub", got[sub].name);
  EXPECT_EQ(target + "\\data\\sub", got[sub].copyPath);
  EXPECT_EQ(1, got[sub].folder);
  EXPECT_EQ("", got[sub].sizeText);
  EXPECT_EQ("b.txt", got[sub + 1].name);
  EXPECT_EQ(src + "\\sub\\b.txt", got[sub + 1].path);
  EXPECT_EQ(target + "\\data\\sub\\b.txt", got[sub + 1].copyPath);
  EXPECT_TRUE(IsDir(target + "\\data\\sub"));
  EXPECT_FALSE(Exists(target + "\\data\\sub\\b.txt"));  // copying is the caller's

  // The time as seconds and as text agree with each other (TZ=JST-9: local is UTC + 9 h).
  VoCopyFileListXElement* aEntry = (VoCopyFileListXElement*)list.GetIndexElement((int)a + 1);
  EXPECT_STREQ("2024/03/01 18:30", aEntry->GetKousinbi());
  EXPECT_EQ(1709317815LL, aEntry->GetModifiTime());  // 2024-03-01 18:30:15 read as UTC

  // The list is appended to, never emptied.
  CreateVoFileListXCurrent(&list, &src[0], &relative[0], &target[0]);
  EXPECT_EQ(6, list.GetCount());
}

TEST(VoFolderCopy, TargetRelativeFolderIsNotMade) {
  ScopedTempDir dir;
  std::string src = dir.File("src"), target = dir.File("T");
  ASSERT_TRUE(CreateDirectoryA(src.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((src + "\\sub").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
  VoFileListX list;
  std::string relative = "data";
  CreateVoFileListXCurrent(&list, &src[0], &relative[0], &target[0]);
  EXPECT_EQ(1, list.GetCount());
  EXPECT_FALSE(Exists(target + "\\data"));
}

TEST(VoFolderCopy, MissingSourceLeavesTheListAlone) {
  ScopedTempDir dir;
  VoFileListX list;
  std::string src = dir.File("none"), relative = "r", target = dir.path();
  CreateVoFileListXCurrent(&list, &src[0], &relative[0], &target[0]);
  EXPECT_EQ(0, list.GetCount());
}

TEST(VoFolderCopy, DecidesWhetherACopyNeedsUpdating) {
  struct Case {
    const char* id;
    int copyKind;  // 0 none, 1 file, 2 folder
    int copySecond;
    int copyMs;
    int flagBefore;
    int flag;
    bool copyTimeIsEntrys;
    unsigned long long copySize;
  };
  // The entry: 7 bytes written at 10:00:30.000 UTC; a copy file has 3 bytes.
  const Case cases[] = {
      {"missing", 0, 0, 0, 0, 1, true, 7},
      {"same-second", 1, 30, 900, 0, 0, false, 3},
      {"older", 1, 29, 999, 0, 1, false, 7},
      {"newer", 1, 31, 0, 0, 0, false, 3},
      {"flag-never-cleared", 1, 31, 0, 1, 1, false, 3},
      {"folder-in-the-way", 2, 0, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    std::string src = dir.File("src"), target = dir.File("T");
    ASSERT_TRUE(CreateDirectoryA(src.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((target + "\\r").c_str(), nullptr));
    MakeFile(src + "\\f.dat", "1234567");
    SetWriteTime(src + "\\f.dat", 2024, 5, 10, 10, 0, 30, 0);
    std::string copy = target + "\\r\\f.dat";
    if (c.copyKind == 1) {
      MakeFile(copy, "abc");
      SetWriteTime(copy, 2024, 5, 10, 10, 0, c.copySecond, c.copyMs);
    } else if (c.copyKind == 2) {
      ASSERT_TRUE(CreateDirectoryA(copy.c_str(), nullptr));
    }
    VoFileListX list;
    std::string relative = "r";
    CreateVoFileListXCurrent(&list, &src[0], &relative[0], &target[0]);
    ASSERT_EQ(1, list.GetCount()) << c.id;
    VoCopyFileListXElement* entry = (VoCopyFileListXElement*)list.GetFirstElement();
    entry->isNeedUpdate(c.flagBefore);
    CaptionProbe progress;
    HanteiCopyNeedUpdate(entry, &progress);
    EXPECT_EQ(c.flag, entry->isNeedUpdate()) << c.id;
    EXPECT_EQ(c.copySize, entry->GetCopyFileSizeInt64()) << c.id;
    if (c.copyTimeIsEntrys) {
      EXPECT_EQ(entry->GetModifiTime(), entry->GetCopyModifiTime()) << c.id;
    }
    if (c.copyKind == 1) {
      // Local time (UTC + 9 h) read as UTC, to the second.
      EXPECT_EQ(1715367600LL + c.copySecond, entry->GetCopyModifiTime()) << c.id;
    }
    if (c.copyKind == 2) {
      EXPECT_EQ(0, entry->GetCopyModifiTime()) << c.id;
    }
    EXPECT_STREQ(copy.c_str(), progress.GetCaption()) << c.id;
  }
}

TEST(VoFolderCopy, UpdateTestWithoutProgress) {
  VoFileListX list;
  VoCopyFileListXElement* entry = list.CreateCopyElm();
  entry->SetModifiTime(1000);
  entry->SetFileSizeInt64(42);
  char missing[] = "C:\\no\\such\\copy.dat";
  entry->SetCopyFilePath(missing);
  HanteiCopyNeedUpdate(entry, nullptr);
  EXPECT_EQ(1, entry->isNeedUpdate());
  EXPECT_EQ(1000, entry->GetCopyModifiTime());
  EXPECT_EQ(42u, entry->GetCopyFileSizeInt64());
}

// folder: keep.txt, drop.txt, x (a file), sub1 (folder with a file), sub2 (folder);
// reference: keep.txt, x (a folder), sub1 (a folder), sub2 (a file).
struct ResyncTree {
  ScopedTempDir dir;
  std::string folder = dir.File("folder"), reference = dir.File("reference");
  ResyncTree() {
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA(reference.c_str(), nullptr);
    MakeFile(folder + "\\keep.txt", "k");
    MakeFile(folder + "\\drop.txt", "d");
    MakeFile(folder + "\\x", "file named like the reference's folder");
    CreateDirectoryA((folder + "\\sub1").c_str(), nullptr);
    MakeFile(folder + "\\sub1\\inner.txt", "i");
    CreateDirectoryA((folder + "\\sub2").c_str(), nullptr);
    MakeFile(reference + "\\keep.txt", "k");
    CreateDirectoryA((reference + "\\x").c_str(), nullptr);
    CreateDirectoryA((reference + "\\sub1").c_str(), nullptr);
    MakeFile(reference + "\\sub2", "a file where the folder has a folder");
  }
};

TEST(VoFolderCopy, ResyncDeletesWhatTheReferenceLacks) {
  ResyncTree tree;
  EXPECT_EQ(1, RecyncFile(&tree.folder[0], &tree.reference[0]));
  const struct {
    const char* name;
    bool kept;
  } expected[] = {
      {"keep.txt", true},
      {"drop.txt", false},
      {"x", true},                // a file kept by a reference folder of its name
      {"sub1", true},             // a folder the reference has as a folder
      {"sub1\\inner.txt", true},  // subfolders on both sides are not compared inside
      {"sub2", false},            // a folder the reference has only as a file
  };
  for (const auto& e : expected) EXPECT_EQ(e.kept, Exists(tree.folder + "\\" + e.name)) << e.name;
  EXPECT_TRUE(IsDir(tree.folder));
  EXPECT_TRUE(Exists(tree.reference + "\\keep.txt"));
  EXPECT_TRUE(Exists(tree.reference + "\\sub2"));
}

TEST(VoFolderCopy, ResyncWithoutReferenceDeletesNothing) {
  ResyncTree tree;
  std::string missing = tree.dir.File("no-reference");
  EXPECT_EQ(0, RecyncFile(&tree.folder[0], &missing[0]));
  // A reference that is a file is no folder to compare with either.
  std::string fileReference = tree.reference + "\\keep.txt";
  EXPECT_EQ(0, RecyncFile(&tree.folder[0], &fileReference[0]));
  for (const char* name : {"keep.txt", "drop.txt", "x", "sub1\\inner.txt", "sub2"}) {
    EXPECT_TRUE(Exists(tree.folder + "\\" + name)) << name;
  }
}

TEST(VoFolderCopy, ResyncOfAMissingFolderFails) {
  ScopedTempDir dir;
  std::string folder = dir.File("none"), reference = dir.path();
  EXPECT_EQ(0, RecyncFile(&folder[0], &reference[0]));
  EXPECT_TRUE(IsDir(dir.path()));
}

TEST(VoFolderCopy, ResyncReportsAFileItCannotDelete) {
  ResyncTree tree;
  // Held open without delete sharing, drop.txt cannot go; the walk still removes sub2.
  HANDLE held = CreateFileA((tree.folder + "\\drop.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  EXPECT_EQ(0, RecyncFile(&tree.folder[0], &tree.reference[0]));
  CloseHandle(held);
  EXPECT_TRUE(Exists(tree.folder + "\\drop.txt"));
  EXPECT_FALSE(Exists(tree.folder + "\\sub2"));
}

}  // namespace

}  // namespace VoFolderCopy_test
