// Folder helpers on real trees in a fresh temporary folder (named with "表" and "ソ", whose
// trail byte is 0x5C): existence tests on files, folders, missing and empty paths; creating,
// emptying and removing trees three levels deep; copies that overwrite, report a failed file
// and fail as a whole; links removed without touching their targets; write times compared in
// whole seconds; both recursive searches; and the folder records.
#include "base/VoCompat.h"
#include "text/VoFolder.h"
#include "DialogAnswerer.h"
#include "RecordingWindow.h"
#include "FileListTestSupport.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace VoFolder_test {

using namespace filelist_test;

namespace {

char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

bool WriteText(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = text.empty() || WriteFile(file, text.data(), (DWORD)text.size(), &written, nullptr);
  CloseHandle(file);
  return ok && written == text.size();
}

std::string ReadText(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  char buffer[256];
  DWORD read = 0;
  ReadFile(file, buffer, sizeof(buffer), &read, nullptr);
  CloseHandle(file);
  return std::string(buffer, read);
}

bool SetWriteTime(const std::string& path, const SYSTEMTIME& local) {
  FILETIME lft, utc;
  if (!SystemTimeToFileTime(&local, &lft) || !LocalFileTimeToFileTime(&lft, &utc)) return false;
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BOOL ok = SetFileTime(file, nullptr, nullptr, &utc);
  CloseHandle(file);
  return ok != FALSE;
}

class VoFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root_.path().empty());
    base_ = root_.File("表ソ");
    ASSERT_TRUE(CreateDirectoryA(base_.c_str(), nullptr));
  }
  std::string P(const std::string& relative) const { return base_ + "\\" + relative; }

  // tree\a.txt, tree\ソフト\b.txt, tree\ソフト\深い\c.txt, tree\empty
  void MakeTree(const std::string& tree) {
    ASSERT_TRUE(CreateDirectoryA(P(tree).c_str(), nullptr));
    ASSERT_TRUE(WriteText(P(tree + "\\a.txt"), "A"));
    ASSERT_TRUE(CreateDirectoryA(P(tree + "\\ソフト").c_str(), nullptr));
    ASSERT_TRUE(WriteText(P(tree + "\\ソフト\\b.txt"), "B"));
    ASSERT_TRUE(CreateDirectoryA(P(tree + "\\ソフト\\深い").c_str(), nullptr));
    ASSERT_TRUE(WriteText(P(tree + "\\ソフト\\深い\\c.txt"), "C"));
    ASSERT_TRUE(CreateDirectoryA(P(tree + "\\empty").c_str(), nullptr));
  }

  ScopedTempDir root_{"vofolder"};
  std::string base_;
};

TEST_F(VoFolderTest, ExistenceTests) {
  ASSERT_TRUE(WriteText(P("file.txt"), "x"));
  ASSERT_TRUE(CreateDirectoryA(P("dir").c_str(), nullptr));
  struct Case {
    const char* id;
    std::string path;
    int dir;
    int file;
  };
  const Case cases[] = {
      {"folder", P("dir"), 1, 1},
      {"file", P("file.txt"), 0, 1},
      {"missing", P("none"), 0, 0},
      {"inside a missing folder", P("none\\x.txt"), 0, 0},
      {"wildcard", P("*.txt"), 0, 1},
      {"wildcard finding nothing", P("*.csv"), 0, 0},
      {"empty", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.dir, isliveDir(C(c.path)));
    EXPECT_EQ(c.file, isliveFile(C(c.path)));
  }
}

TEST_F(VoFolderTest, CreateDirectoryOnlyOneLevelAndOnlyWhenNew) {
  std::string made = P("新規");
  EXPECT_NE(0, CreateVoDirectory(C(made)));
  EXPECT_EQ(1, isliveDir(C(made)));
  ASSERT_TRUE(WriteText(made + "\\keep.txt", "k"));
  EXPECT_EQ(0, CreateVoDirectory(C(made)));  // exists: nothing changes
  EXPECT_EQ("k", ReadText(made + "\\keep.txt"));
  EXPECT_EQ(0, CreateVoDirectory(C(P("missing\\child"))));
  EXPECT_EQ(0, isliveDir(C(P("missing"))));
  EXPECT_EQ(0, CreateVoDirectory(C(std::string())));

  ASSERT_TRUE(WriteText(P("full.txt"), "contents"));
  EXPECT_EQ(0, CreateVoFile(C(P("full.txt"))));
  EXPECT_EQ("", ReadText(P("full.txt")));
  EXPECT_EQ(0, CreateVoFile(C(P("new.txt"))));
  EXPECT_EQ(1, isliveFile(C(P("new.txt"))));
}

TEST_F(VoFolderTest, DeleteAndCleanTrees) {
  MakeTree("tree");
  EXPECT_EQ(0, DeleteVoDirectory(C(std::string())));
  EXPECT_EQ(1, isliveDir(C(P("tree"))));
  EXPECT_NE(0, DeleteVoDirectory(C(P("tree"))));
  EXPECT_FALSE(Exists(P("tree")));
  EXPECT_EQ(0, DeleteVoDirectory(C(P("tree"))));  // already gone

  MakeTree("kept");
  EXPECT_EQ(1, CleanVoDirectory(C(P("kept"))));
  EXPECT_EQ(1, isliveDir(C(P("kept"))));
  WIN32_FIND_DATAA fd;
  HANDLE find = FindFirstFileA(C(P("kept\\*")), &fd);
  int entries = 0;
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (strcmp(fd.cFileName, ".") && strcmp(fd.cFileName, "..")) ++entries;
    } while (FindNextFileA(find, &fd));
    FindClose(find);
  }
  EXPECT_EQ(0, entries);
  EXPECT_EQ(1, CleanVoDirectory(C(P("never made"))));
  EXPECT_EQ(0, isliveDir(C(P("never made"))));
}

// The Unix path of a Windows path, through Wine's own export; empty elsewhere.
std::string UnixPath(const std::string& path) {
  typedef char*(CDECL * ToUnix)(LPCWSTR);
  ToUnix toUnix = (ToUnix)GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
  if (toUnix == nullptr) return std::string();
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(932, 0, path.c_str(), -1, wide, MAX_PATH);
  char* unixPath = toUnix(wide);
  if (unixPath == nullptr) return std::string();
  std::string out = unixPath;
  HeapFree(GetProcessHeap(), 0, unixPath);
  return out;
}

// Runs a native program (Wine starts ELF binaries directly); true when it ran to its end. The
// command line is UTF-8, as Unix paths are.
bool RunNative(const std::string& utf8CommandLine) {
  std::wstring commandLine(utf8CommandLine.size() + 1, L'\0');
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8CommandLine.c_str(), -1, &commandLine[0], (int)commandLine.size());
  if (n <= 0) return false;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  DWORD waited = WaitForSingleObject(pi.hProcess, 10000);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  // A Unix program's handle may already be gone when it ended at once: only a time-out fails.
  return waited != WAIT_TIMEOUT;
}

// Waits for a path to show (Wine sees a new link only after a moment).
bool Appears(const std::string& path) {
  for (int i = 0; i < 100; ++i) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    Sleep(50);
  }
  return false;
}

// A directory link at link pointing to target. Under Wine, whose CreateSymbolicLinkA reports
// success for links it does not make, a Unix symbolic link made natively, which Wine shows as
// a reparse point; elsewhere a symbolic link.
bool MakeDirectoryLink(const std::string& link, const std::string& target) {
  std::string unixLink = UnixPath(link), unixTarget = UnixPath(target);
  if (unixLink.empty() || unixTarget.empty()) {
    return CreateSymbolicLinkA(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) && Appears(link);
  }
  return RunNative("Z:\\bin\\ln -s \"" + unixTarget + "\" \"" + unixLink + "\"") && Appears(link);
}

TEST_F(VoFolderTest, DeletingALinkedFolderLeavesTheTargetTree) {
  // Under Wine a link shows only when its path is plain ASCII: this tree lives beside the
  // Japanese-named one.
  std::string ascii = root_.File("links");
  ASSERT_TRUE(CreateDirectoryA(ascii.c_str(), nullptr));
  auto P = [&](const std::string& relative) { return ascii + "\\" + relative; };
  ASSERT_TRUE(CreateDirectoryA(P("other").c_str(), nullptr));
  ASSERT_TRUE(WriteText(P("other\\a.txt"), "A"));
  ASSERT_TRUE(CreateDirectoryA(P("other\\sub").c_str(), nullptr));
  ASSERT_TRUE(WriteText(P("other\\sub\\b.txt"), "B"));
  ASSERT_TRUE(CreateDirectoryA(P("other\\empty").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(P("doomed").c_str(), nullptr));
  ASSERT_TRUE(WriteText(P("doomed\\d.txt"), "D"));
  ASSERT_TRUE(CreateDirectoryA(P("emptied").c_str(), nullptr));
  ASSERT_TRUE(MakeDirectoryLink(P("doomed\\link"), P("other")));
  ASSERT_TRUE(MakeDirectoryLink(P("emptied\\link"), P("other")));
  ASSERT_NE(0u, GetFileAttributesA(P("doomed\\link").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);

  DeleteVoDirectory(C(P("doomed")));
  EXPECT_EQ(1, CleanVoDirectory(C(P("emptied"))));
  EXPECT_FALSE(Exists(P("doomed\\d.txt")));
  EXPECT_EQ("A", ReadText(P("other\\a.txt")));
  EXPECT_EQ("B", ReadText(P("other\\sub\\b.txt")));
  EXPECT_EQ(1, isliveDir(C(P("other\\empty"))));
  // Wine cannot remove a Unix link through the Windows calls: where the link is left, it goes
  // natively, so that the temporary folder's removal does not walk into the tree again.
  if (Exists(P("doomed\\link"))) {
    for (const char* link : {"doomed\\link", "emptied\\link"})
      RunNative("Z:\\bin\\rm -f \"" + UnixPath(P(link)) + "\"");
  } else {
    EXPECT_FALSE(Exists(P("doomed")));
    EXPECT_FALSE(Exists(P("emptied\\link")));
  }
}

TEST_F(VoFolderTest, CopyReproducesTheTreeAndOverwrites) {
  MakeTree("src");
  ASSERT_TRUE(CreateDirectoryA(P("backup").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(P("backup\\copy").c_str(), nullptr));
  ASSERT_TRUE(WriteText(P("backup\\copy\\a.txt"), "stale"));
  ASSERT_TRUE(WriteText(P("backup\\copy\\extra.txt"), "E"));
  DialogAnswerer answerer;
  EXPECT_NE(0, CopyVoDirectory(C(P("src")), C(std::string("copy")), C(P("backup"))));
  EXPECT_EQ(0, answerer.count());
  struct Case {
    const char* path;
    const char* text;
  };
  const Case cases[] = {
      {"backup\\copy\\a.txt", "A"},
      {"backup\\copy\\ソフト\\b.txt", "B"},
      {"backup\\copy\\ソフト\\深い\\c.txt", "C"},
      {"backup\\copy\\extra.txt", "E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.text, ReadText(P(c.path)));
  }
  EXPECT_EQ(1, isliveDir(C(P("backup\\copy\\empty"))));

  // A target folder that does not exist yet is made.
  EXPECT_NE(0, CopyVoDirectory(C(P("src\\ソフト")), C(std::string("新")), C(P("backup"))));
  EXPECT_EQ("C", ReadText(P("backup\\新\\深い\\c.txt")));
}

// Into itself the copy would go on copying its own copy until the paths no longer fit.
TEST_F(VoFolderTest, CopyIntoItselfIsRefused) {
  MakeTree("src");
  DialogAnswerer answerer;
  EXPECT_EQ(0, CopyVoDirectory(C(P("src")), C(std::string("copy")), C(P("src\\ソフト"))));
  EXPECT_EQ(0, isliveDir(C(P("src\\ソフト\\copy"))));
  EXPECT_EQ(0, CopyVoDirectory(C(P("src")), C(std::string("src")), C(base_)));
  EXPECT_EQ(0, answerer.count());
  EXPECT_EQ("A", ReadText(P("src\\a.txt")));
}

TEST_F(VoFolderTest, CopyFailsWhenAnyFileOfTheTreeFails) {
  struct Case {
    const char* id;
    const char* blocked;  // a folder where a file copy must land, so that copy fails
    const char* boxText;
  };
  const Case cases[] = {
      {"file at the top, not the last one", "t1\\a.txt", "t1\\a.txt"},
      {"file two levels down", "t2\\ソフト\\深い\\c.txt", "t2\\ソフト\\深い\\c.txt"},
  };
  MakeTree("src");
  ASSERT_TRUE(WriteText(P("src\\z.txt"), "Z"));  // copied after a.txt in name order
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::string target = std::string(c.blocked).substr(0, 2);
    ASSERT_EQ(0, SHCreateDirectoryExA(nullptr, P(c.blocked).c_str(), nullptr));
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    EXPECT_EQ(0, CopyVoDirectory(C(P("src")), C(target), C(base_)));
    ASSERT_EQ(1, answerer.count());
    EXPECT_EQ("コピー失敗", answerer.last()->caption);
    EXPECT_EQ(P(c.boxText), answerer.last()->text);
    EXPECT_TRUE(answerer.last()->expected);
    // The walk went on past the failure.
    EXPECT_EQ("Z", ReadText(P(target + "\\z.txt")));
  }
  EXPECT_EQ(0, CopyVoDirectory(C(P("no such source")), C(std::string("t3")), C(base_)));
}

TEST_F(VoFolderTest, WriteTimesCompareInWholeSeconds) {
  for (const char* name : {"a", "b", "c", "d"}) ASSERT_TRUE(WriteText(P(name), name));
  SYSTEMTIME t = {};
  t.wYear = 2024;
  t.wMonth = 3;
  t.wDay = 15;
  t.wHour = 10;
  t.wMinute = 20;
  t.wSecond = 30;
  t.wMilliseconds = 100;
  ASSERT_TRUE(SetWriteTime(P("a"), t));
  t.wMilliseconds = 900;
  ASSERT_TRUE(SetWriteTime(P("b"), t));
  t.wSecond = 31;
  t.wMilliseconds = 0;
  ASSERT_TRUE(SetWriteTime(P("c"), t));
  t.wYear = 2023;
  t.wSecond = 30;
  ASSERT_TRUE(SetWriteTime(P("d"), t));
  struct Case {
    const char* id;
    std::string first;
    std::string second;
    int updated;
  };
  const Case cases[] = {
      {"same file", P("a"), P("a"), 0},
      {"milliseconds only", P("a"), P("b"), 0},
      {"one second", P("b"), P("c"), 1},
      {"one year", P("a"), P("d"), 1},
      {"missing against existing", P("none"), P("a"), 1},
      {"existing against missing", P("a"), P("none"), 1},
      {"both missing", P("none"), P("none2"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.updated, IsUpdatedFile(C(c.first), C(c.second)));
  }
}

std::vector<std::string> Texts(VoStringList* list) {
  std::vector<std::string> out;
  for (VoStringElement* e = list->GetDummyStringElm()->GetNextStringElm(); e; e = e->GetNextStringElm()) {
    out.push_back(e->GetStr());
  }
  return out;
}

std::vector<std::string> Texts(VoStringListX* list) {
  std::vector<std::string> out;
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    out.push_back(static_cast<VoStringXElement*>(e)->GetStr());
  }
  return out;
}

TEST_F(VoFolderTest, SearchesListFilesAndFoldersByPart) {
  ASSERT_TRUE(CreateDirectoryA(P("s").c_str(), nullptr));
  ASSERT_TRUE(WriteText(P("s\\a.csv"), "1"));
  ASSERT_TRUE(WriteText(P("s\\note.txt"), "2"));
  ASSERT_TRUE(CreateDirectoryA(P("s\\sub").c_str(), nullptr));
  ASSERT_TRUE(WriteText(P("s\\sub\\b.csv"), "3"));
  ASSERT_TRUE(CreateDirectoryA(P("s\\csvdir").c_str(), nullptr));
  ASSERT_TRUE(WriteText(P("s\\表.txt"), "4"));

  VoStringList byPattern;
  VoFindFileCreateList(C(P("s\\*")), C(std::string("csv")), &byPattern);
  std::vector<std::string> got = Texts(&byPattern);
  std::sort(got.begin(), got.end());
  std::vector<std::string> expected = {P("s\\a.csv"), P("s\\csvdir"), P("s\\sub\\b.csv")};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, got);

  VoStringListX byFolder;
  VoFindFileCreateList(C(P("s")), C(std::string("csv")), &byFolder);
  got = Texts(&byFolder);
  std::sort(got.begin(), got.end());
  expected = {P("s\\a.csv"), P("s\\sub\\b.csv")};
  EXPECT_EQ(expected, got);

  struct Case {
    const char* id;
    const char* part;
    size_t found;
  };
  const Case cases[] = {
      {"double-byte part", "表", 1},
      // "\x5c" alone is the trail byte of "表" and of "ソ": no match inside a character.
      {"trail byte", "\x5c", 0},
      {"nothing", "zzz", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoStringListX list;
    VoFindFileCreateList(C(P("s")), const_cast<char*>(c.part), &list);
    EXPECT_EQ(c.found, Texts(&list).size());
  }
  VoStringList none;
  VoFindFileCreateList(C(P("missing\\*")), C(std::string("csv")), &none);
  EXPECT_TRUE(Texts(&none).empty());
}

TEST_F(VoFolderTest, FolderRecordsCreateTheirFolders) {
  DirectoryInfoList dirs;
  int n = 0;
  const char* names[] = {"main", "main\\data", "main\\mst"};
  for (VoListElement* e = dirs.GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    ASSERT_LT(n, 3);
    static_cast<DirectoryInfo*>(e)->SetPath(C(P(names[n])));
  }
  EXPECT_EQ(3, n);
  dirs.SetRootPath(C(base_));
  EXPECT_EQ(base_, dirs.GetMainDirPath());
  dirs.Create_voDir();
  for (const char* name : names) EXPECT_EQ(1, isliveDir(C(P(name)))) << name;
  dirs.Create_voDir();  // existing folders are left as they are
  EXPECT_EQ(1, isliveDir(C(P("main\\mst"))));
}

TEST_F(VoFolderTest, BrowseCallbackSelectsTheGivenFolderOnceInitialised) {
  RecordingWindow dialog;
  dialog.Record(BFFM_SETSELECTIONA);
  char path[MAX_PATH] = "C:\\データ\\表";
  struct Case {
    const char* id;
    UINT message;
    int selections;
  };
  const Case cases[] = {
      {"selection changed", BFFM_SELCHANGED, 0},
      {"validation failed", BFFM_VALIDATEFAILEDA, 0},
      {"initialised", BFFM_INITIALIZED, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    dialog.Clear();
    EXPECT_EQ(0, BrowseCallbackProc(dialog.hwnd(), c.message, 0, (LPARAM)path));
    ASSERT_EQ(c.selections, dialog.Count(BFFM_SETSELECTIONA));
    if (c.selections) {
      EXPECT_EQ((WPARAM)TRUE, dialog.Find(BFFM_SETSELECTIONA)->wParam);
      EXPECT_EQ((LPARAM)path, dialog.Find(BFFM_SETSELECTIONA)->lParam);
    }
  }
}

TEST_F(VoFolderTest, FolderBrowserWritesTheChosenFolderOnlyOnOk) {
  char path[MAX_PATH];
  strcpy(path, base_.c_str());
  DialogAnswerer answerer;
  std::string title;
  answerer.AnswerWith([&](HWND dialog) {
    char text[256] = "";
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      char cls[32] = "";
      GetClassNameA(child, cls, sizeof(cls));
      if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextA(child, text, sizeof(text)) > 0 && title.empty()) title = text;
    }
    return IDOK;
  });
  FolderDlg2(nullptr, const_cast<char*>("保存する場所を選択してください。"), path);
  ASSERT_EQ(1, answerer.count());
  EXPECT_EQ("保存する場所を選択してください。", title);
  // Whatever folder the browser had selected, OK gives an existing folder's full path.
  EXPECT_EQ(1, isliveDir(path)) << path;

  answerer.Answer(IDCANCEL);
  char unchanged[MAX_PATH] = "unchanged";
  FolderDlg(nullptr, const_cast<char*>("t"), unchanged);
  EXPECT_EQ(2, answerer.count());
  EXPECT_STREQ("unchanged", unchanged);
}

}  // namespace

}  // namespace VoFolder_test
