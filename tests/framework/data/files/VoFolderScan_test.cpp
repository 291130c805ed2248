// Folder scans on real files in a fresh temporary folder: which entries each fill function
// takes, with which fields, sizes and local times; appending versus emptying; unlistable
// folders; entries whose full path would not fit in 260 bytes; the subfolder search on
// character boundaries; and the older LocalFileList fill. The folder itself is named with
// "表" and "ソ" (trail byte 0x5C), so every built path passes through a double-byte character.
#include "base/VoCompat.h"
#include "data/files/VoFolderScan.h"
#include "FileListTestSupport.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace VoFolderScan_test {

using namespace filelist_test;

namespace {

// 2024/05/01 09:05 and 2023/12/31 23:59 local, as seconds of that local time read as UTC.
const __int64 kMay1 = 1714554300;
const __int64 kNewYearsEve = 1704067140;

// One row per entry of the scanned folder; the size and seconds are checked only for files, since
// folders carry no size text.
struct Expected {
  const char* name;
  int folder;
  unsigned __int64 size;
  const char* kousinbi;
  __int64 seconds;
};

// "表示.txt" (3 bytes), "data.csv" (1234 bytes) and the subfolder "ソフト" holding one file.
const Expected kEntries[] = {
    {"表示.txt", 0, 3, "2024/05/01 09:05", kMay1},
    {"data.csv", 0, 1234, "2023/12/31 23:59", kNewYearsEve},
    {"ソフト", 1, 0, "2024/05/01 09:05", kMay1},
};

// SetUp builds a fresh 表ソ folder for each test, holding two files and one subfolder, and sets
// their local write times to the values in kEntries.
class FolderScanTest : public testing::Test {
 protected:
  void SetUp() override {
    // An empty path means the temporary folder could not be made; an ASSERT failing in SetUp stops
    // the test body from running.
    ASSERT_FALSE(root_.path().empty());
    folder_ = root_.File("表ソ");
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    ASSERT_TRUE(WriteFileOfSize(Path("表示.txt"), 3));
    ASSERT_TRUE(WriteFileOfSize(Path("data.csv"), 1234));
    ASSERT_TRUE(CreateDirectoryA(Path("ソフト").c_str(), nullptr));
    ASSERT_TRUE(WriteFileOfSize(Path("ソフト") + "\\inner.txt", 5));
    ASSERT_TRUE(SetLocalWriteTime(Path("表示.txt"), 2024, 5, 1, 9, 5));
    ASSERT_TRUE(SetLocalWriteTime(Path("data.csv"), 2023, 12, 31, 23, 59));
    // The folder's time is set last because writing inner.txt into it updates the folder's
    // last-write time.
    ASSERT_TRUE(SetLocalWriteTime(Path("ソフト"), 2024, 5, 1, 9, 5));
  }

  std::string Path(const char* name) const { return folder_ + "\\" + name; }
  // The scan functions take a non-const char*, so the string's buffer is handed to them as is.
  char* Folder() { return const_cast<char*>(folder_.c_str()); }

  // A name that is not in the table returns nullptr, so the test can fail and name the unexpected
  // entry.
  static const Expected* Find(const char* name) {
    for (const Expected& e : kEntries) {
      if (strcmp(e.name, name) == 0) return &e;
    }
    return nullptr;
  }

  // Walks the list's chain from first to last, in the order the scan stored the entries.
  static std::vector<VoFileListXElement*> Entries(VoFileListX& list) {
    std::vector<VoFileListXElement*> entries;
    for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
      entries.push_back(static_cast<VoFileListXElement*>(e));
    }
    return entries;
  }

  // Sorting makes the check independent of the file system's order; byte order puts "data.csv"
  // first, because a double-byte lead byte is above 'd'.
  static std::vector<std::string> SortedNames(VoFileListX& list) {
    std::vector<std::string> names;
    for (VoFileListXElement* e : Entries(list)) names.push_back(e->GetFileName());
    std::sort(names.begin(), names.end());
    return names;
  }

  ScopedTempDir root_{"vofolderscan"};
  std::string folder_;
};

// The stale entry checks that the file scan empties the list first: the result is 2, not 3, and
// the subfolder is skipped.
TEST_F(FolderScanTest, FileScanEmptiesTheListAndTakesFilesWithTimeTextOnly) {
  VoFileListX list;
  char stale[] = "stale";
  list.CreateElm()->SetFileName(stale);
  SetVoFileListXFile(&list, Folder());

  ASSERT_EQ(2, list.GetCount());
  EXPECT_EQ((std::vector<std::string>{"data.csv", "表示.txt"}), SortedNames(list));
  for (VoFileListXElement* e : Entries(list)) {
    const Expected* expected = Find(e->GetFileName());
    ASSERT_NE(nullptr, expected) << e->GetFileName();
    EXPECT_EQ(0, e->isFolder());
    EXPECT_EQ(Path(expected->name), e->GetFilePath());
    EXPECT_STREQ(expected->kousinbi, e->GetKousinbi());
    EXPECT_STREQ("", e->GetFileSize());
    EXPECT_EQ(0u, e->GetFileSizeInt64());
    EXPECT_EQ(0, e->GetModifiTime());
    EXPECT_EQ(nullptr, e->GetIcon());
    EXPECT_STREQ("", e->GetParentFolder());
  }
}

// Only subfolders are taken, and only their name, path and folder flag are filled; the time text
// and seconds stay empty.
TEST_F(FolderScanTest, DirectoryScanTakesSubfoldersWithNameAndPathOnly) {
  VoFileListX list;
  SetVoFileListXDirectory(&list, Folder());
  ASSERT_EQ(1, list.GetCount());
  VoFileListXElement* e = Entries(list)[0];
  EXPECT_STREQ("ソフト", e->GetFileName());
  EXPECT_EQ(Path("ソフト"), e->GetFilePath());
  EXPECT_EQ(1, e->isFolder());
  EXPECT_STREQ("", e->GetKousinbi());
  EXPECT_EQ(0, e->GetModifiTime());

  // A second scan replaces, it does not add.
  SetVoFileListXDirectory(&list, Folder());
  EXPECT_EQ(1, list.GetCount());
}

// Each call appends all 3 entries, so two calls make 6; files become copy entries with seconds and
// sizes, while folders stay plain entries.
TEST_F(FolderScanTest, CurrentScanAppendsEverythingWithSizesTimesAndIcons) {
  VoFileListX list;
  SetCurrentVoFileListX(&list, Folder());
  SetCurrentVoFileListX(&list, Folder());  // appends: every entry twice
  ASSERT_EQ(6, list.GetCount());

  std::map<std::string, int> seen;
  for (VoFileListXElement* e : Entries(list)) {
    const Expected* expected = Find(e->GetFileName());
    ASSERT_NE(nullptr, expected) << e->GetFileName();
    ++seen[expected->name];
    EXPECT_EQ(Path(expected->name), e->GetFilePath()) << expected->name;
    EXPECT_EQ(expected->folder, e->isFolder()) << expected->name;
    EXPECT_STREQ(expected->kousinbi, e->GetKousinbi()) << expected->name;
    EXPECT_NE(nullptr, e->GetIcon()) << expected->name;
    VoCopyFileListXElement* copy = dynamic_cast<VoCopyFileListXElement*>(e);
    if (expected->folder) {
      EXPECT_EQ(nullptr, copy) << "a folder is a plain entry";
      EXPECT_STREQ("", e->GetFileSize());
    } else {
      ASSERT_NE(nullptr, copy) << expected->name;
      EXPECT_EQ(expected->seconds, e->GetModifiTime()) << expected->name;
      EXPECT_EQ(std::to_string(expected->size), e->GetFileSize()) << expected->name;
      EXPECT_EQ(expected->size, e->GetFileSizeInt64()) << expected->name;
      EXPECT_STREQ("", copy->GetCopyFilePath());
      EXPECT_EQ(0, copy->isNeedUpdate());
    }
  }
  EXPECT_EQ((std::map<std::string, int>{{"data.csv", 2}, {"ソフト", 2}, {"表示.txt", 2}}), seen);
}

// The file and directory scans empty the list before they find that the folder cannot be listed,
// so 0 remain; the current scan appends, so the one kept entry stays.
TEST_F(FolderScanTest, UnlistableFolderLeavesTheListAsTheFirstStepLeftIt) {
  char missing[MAX_PATH];
  lstrcpynA(missing, Path("ない").c_str(), sizeof(missing));
  char kept[] = "kept";
  struct ScanCase {
    const char* id;
    void (*scan)(VoFileListX*, char*);
    int expectedCount;
  };
  const ScanCase cases[] = {
      {"file-scan-empties", SetVoFileListXFile, 0},
      {"directory-scan-empties", SetVoFileListXDirectory, 0},
      {"current-scan-keeps", SetCurrentVoFileListX, 1},
  };
  for (const ScanCase& c : cases) {
    VoFileListX list;
    list.CreateElm()->SetFileName(kept);
    c.scan(&list, missing);
    EXPECT_EQ(c.expectedCount, list.GetCount()) << c.id;
  }
}

// Names long enough that folder + "\" + name does not fit in 260 bytes are skipped by every
// scan rather than stored cut (a cut path names another file).
TEST_F(FolderScanTest, EntriesWhosePathWouldNotFitAreSkipped) {
  // A path of folder + "\" + room bytes is 259 bytes, leaving the last of 260 for the terminating
  // zero; for example a 60-byte folder gives room 198, and tooLong is one byte past the limit.
  size_t room = 259 - (folder_.size() + 1);  // longest name whose path still fits
  std::string fits(room, 'f');
  std::string tooLong(room + 1, 'g');
  ASSERT_TRUE(WriteFileOfSize(Path(fits.c_str()), 1));
  std::wstring wideFolder(folder_.size() + 1, L'\0');
  // The ANSI folder name is widened; the count includes the terminator, hence the − 1, and each
  // ANSI character gives at most one wide character, so size + 1 is enough room.
  wideFolder.resize(MultiByteToWideChar(CP_ACP, 0, folder_.c_str(), -1, &wideFolder[0], (int)wideFolder.size()) - 1);
  std::wstring longPath = L"\\\\?\\" + wideFolder + L"\\" + std::wstring(tooLong.begin(), tooLong.end());
  HANDLE file = CreateFileW(longPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << "could not create the long name";
  CloseHandle(file);

  VoFileListX files, current;
  SetVoFileListXFile(&files, Folder());
  SetCurrentVoFileListX(&current, Folder());
  char fitsName[MAX_PATH], tooLongName[MAX_PATH];
  lstrcpynA(fitsName, fits.c_str(), sizeof(fitsName));
  lstrcpynA(tooLongName, tooLong.c_str(), sizeof(tooLongName));
  for (VoFileListX* list : {&files, &current}) {
    VoFileListXElement* e = list->SearchFileElm(fitsName);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(259u, strlen(e->GetFilePath()));
    EXPECT_EQ(Path(fits.c_str()), e->GetFilePath());
    EXPECT_EQ(nullptr, list->SearchFileElm(tooLongName));
  }
  // The file scan holds 表示.txt, data.csv and the fitting name; the current scan also holds ソフト,
  // making 4. Neither holds the too-long name.
  EXPECT_EQ(3, files.GetCount());
  EXPECT_EQ(4, current.GetCount());
  // The too-long file is removed with the prefixed wide path, the form used to create it.
  DeleteFileW(longPath.c_str());
}

// SetSearchDirectory writes the name of a subfolder containing the part into out; when no folder
// matches, out is left as it was.
TEST(FolderSearchTest, FindsTheFirstSubfolderContainingThePart) {
  ScopedTempDir dir("vofoldersearch");
  ASSERT_FALSE(dir.path().empty());
  for (const char* name : {"2023", "2024_05", "アイ", "ソフト表示", "Data_x"}) {
    ASSERT_TRUE(CreateDirectoryA(dir.File(name).c_str(), nullptr)) << name;
  }
  // These files hold the parts being searched for, so a match on them would show that files are
  // wrongly taken.
  ASSERT_TRUE(WriteFileOfSize(dir.File("2024.txt"), 1));  // a file is never the answer
  ASSERT_TRUE(WriteFileOfSize(dir.File("A.txt"), 1));

  struct SearchCase {
    const char* id;
    const char* part;
    const char* expected;  // "unchanged": out keeps its text
  };
  const SearchCase cases[] = {
      {"year-part", "2024", "2024_05"},
      {"whole-name", "2023", "2023"},
      {"japanese", "表示", "ソフト表示"},
      {"trail-byte-5c-alone", "\\", "unchanged"},
      {"trail-byte-41-is-not-A", "A", "unchanged"},  // "ア" is 83 41
      {"case-sensitive", "data", "unchanged"},
      {"case-matches", "Data", "Data_x"},
      {"no-match", "2025", "unchanged"},
  };
  char folder[MAX_PATH];
  lstrcpynA(folder, dir.path().c_str(), sizeof(folder));
  for (const SearchCase& c : cases) {
    // out starts as "unchanged" so that a search that writes nothing can be told apart from one
    // that writes.
    char out[260] = "unchanged";
    char part[64];
    lstrcpynA(part, c.part, sizeof(part));
    SetSearchDirectory(folder, part, out);
    EXPECT_STREQ(c.expected, out) << c.id;
  }
  char out[260] = "unchanged";
  char missing[MAX_PATH], part[] = "20";
  lstrcpynA(missing, dir.File("missing").c_str(), sizeof(missing));
  // A folder that cannot be listed also leaves out untouched.
  SetSearchDirectory(missing, part, out);
  EXPECT_STREQ("unchanged", out);
}

// Only files are taken (ソフト is skipped), with sizes grouped in thousands: 1234 becomes "1,234" and
// 1234567 becomes "1,234,567".
TEST_F(FolderScanTest, LocalFileListTakesFilesWithGroupedSizes) {
  ASSERT_TRUE(WriteFileOfSize(Path("big.bin"), 1234567));
  ASSERT_TRUE(SetLocalWriteTime(Path("big.bin"), 2024, 5, 1, 9, 5));
  LocalFileList list;
  SetLocalFileList(&list, Folder());

  std::map<std::string, std::pair<std::string, std::string>> got;
  int n = 0;
  // The list is doubly linked behind a dummy head, so the first element's previous element is the
  // dummy and the last one reached is GetLastFileElm.
  LocalFileElement* prev = list.GetDummyFileElm();
  for (LocalFileElement* e = list.GetFirstFileElm(); e != nullptr; e = e->GetNextFileElm(), ++n) {
    EXPECT_EQ(prev, e->GetPrevFileElm());
    prev = e;
    got[e->GetName()] = {e->GetSize(), e->GetWriteTime()};
  }
  EXPECT_EQ(prev, list.GetLastFileElm());
  EXPECT_EQ(3, n);
  std::map<std::string, std::pair<std::string, std::string>> expected = {
      {"表示.txt", {"3", "2024/05/01 09:05"}},
      {"data.csv", {"1,234", "2023/12/31 23:59"}},
      {"big.bin", {"1,234,567", "2024/05/01 09:05"}},
  };
  EXPECT_EQ(expected, got);

  // Appends.
  SetLocalFileList(&list, Folder());
  n = 0;
  for (LocalFileElement* e = list.GetFirstFileElm(); e != nullptr; e = e->GetNextFileElm()) ++n;
  EXPECT_EQ(6, n);
}

}  // namespace

}  // namespace VoFolderScan_test
