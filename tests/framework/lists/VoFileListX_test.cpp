// The local file list: bounded entry fields, copies, look-ups, the three stable sorts by text
// keys, the file drop list on the real clipboard (read back with DragQueryFileA/W) and
// deletion to the recycle bin of real files. Paths carry "表" and "ソ", whose trail byte is
// 0x5C, so any helper that splits them at a false "\" shows up as a changed path.
#include "base/VoCompat.h"
#include "lists/VoFileListX.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "DialogAnswerer.h"
#include "FileListTestSupport.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace VoFileListX_test {

using namespace filelist_test;

namespace {

// Collects the file names in link order by walking the next pointers from the first element.
std::vector<std::string> Names(VoFileListX& list) {
  std::vector<std::string> names;
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    names.push_back(static_cast<VoFileListXElement*>(e)->GetFileName());
  }
  return names;
}

// The links must agree both ways and with last and count after any reordering.
void ExpectLinksConsistent(VoFileListX& list) {
  // Starting from the dummy element means the first real element must point back to the dummy, not
  // to null.
  VoListXElement* prev = list.GetDummyElement();
  int n = 0;
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    EXPECT_EQ(prev, e->GetPrevElement());
    prev = e;
    ++n;
  }
  EXPECT_EQ(prev, list.GetLastElement());
  EXPECT_EQ(n, list.GetCount());
}

// ---- entry fields ----

using Setter = void (*)(VoCopyFileListXElement&, char*);
using Getter = char* (*)(VoCopyFileListXElement&);

// One text field of the copy element, reached through a setter and getter pair so every field runs
// through the same cut cases.
struct FieldCase {
  const char* id;
  Setter set;
  Getter get;
};

// The lambdas capture nothing, so each converts to the plain function pointer types Setter and
// Getter.
const FieldCase kFields[] = {
    {"name", [](VoCopyFileListXElement& e, char* t) { e.SetFileName(t); },
     [](VoCopyFileListXElement& e) { return e.GetFileName(); }},
    {"path", [](VoCopyFileListXElement& e, char* t) { e.SetFilePath(t); },
     [](VoCopyFileListXElement& e) { return e.GetFilePath(); }},
    {"parent", [](VoCopyFileListXElement& e, char* t) { e.SetParentFolder(t); },
     [](VoCopyFileListXElement& e) { return e.GetParentFolder(); }},
    {"sizeText", [](VoCopyFileListXElement& e, char* t) { e.SetFileSize(t); },
     [](VoCopyFileListXElement& e) { return e.GetFileSize(); }},
    {"kousinbi", [](VoCopyFileListXElement& e, char* t) { e.SetKousinbi(t); },
     [](VoCopyFileListXElement& e) { return e.GetKousinbi(); }},
    {"copyPath", [](VoCopyFileListXElement& e, char* t) { e.SetCopyFilePath(t); },
     [](VoCopyFileListXElement& e) { return e.GetCopyFilePath(); }},
    {"copyParent", [](VoCopyFileListXElement& e, char* t) { e.SetCopyParentFolder(t); },
     [](VoCopyFileListXElement& e) { return e.GetCopyParentFolder(); }},
};

struct CutCase {
  const char* id;
  std::string input;
  std::string expected;
};

TEST(VoFileListXElementTest, TextFieldsKeepTheirWidthAndWholeCharacters) {
  const std::string a257(257, 'a'), a258(258, 'a'), a259(259, 'a');
  // Each field keeps at most 259 bytes: 259 a's fit, 260 lose the last byte, and 600 keep 259.
  // With 258 a's, the two-byte "表" would end at byte 260, so the whole character is dropped and
  // 258 bytes stay.
  const CutCase cuts[] = {
      {"short-japanese", "C:\\ソフト\\表示.txt", "C:\\ソフト\\表示.txt"},
      {"fits-exactly", a259, a259},
      {"one-too-long", a259 + "b", a259},
      {"far-too-long", std::string(600, 'z'), std::string(259, 'z')},
      {"double-byte-fits", a257 + "表", a257 + "表"},
      {"double-byte-at-edge", a258 + "表", a258},  // cut before the character, not inside it
  };
  for (const FieldCase& field : kFields) {
    for (const CutCase& c : cuts) {
      VoCopyFileListXElement e;
      // The setters take a mutable char*, so the text is copied into a NUL-terminated vector
      // rather than passed from the const string.
      std::vector<char> input(c.input.begin(), c.input.end());
      input.push_back('\0');
      field.set(e, input.data());
      EXPECT_EQ(c.expected, std::string(field.get(e))) << field.id << "/" << c.id;
    }
  }
}

// Both element kinds are filled through the common base pointer, including self-links, so that
// initialize must clear the links as well as the text.
TEST(VoFileListXElementTest, InitializeClearsEveryFieldOfEachKind) {
  char text[] = "表示.txt";
  VoCopyFileListXElement copy;
  VoTmpFileListXElement tmp;
  VoFileListXElement* both[] = {&copy, &tmp};
  for (VoFileListXElement* e : both) {
    e->SetFileName(text);
    e->SetFilePath(text);
    e->SetParentFolder(text);
    e->SetFileSize(text);
    e->SetKousinbi(text);
    e->isFolder(1);
    e->SetModifiTime(-5);
    e->SetFileSizeInt64(7);
    e->SetNextElement(e);
    e->SetPrevElement(e);
  }
  copy.SetCopyFilePath(text);
  copy.SetCopyParentFolder(text);
  copy.isNeedUpdate(1);
  copy.SetCopyModifiTime(9);
  copy.SetCopyFileSizeInt64(11);
  tmp.isDel(1);

  copy.initialize();
  tmp.initialize();
  for (VoFileListXElement* e : both) {
    EXPECT_STREQ("", e->GetFileName());
    EXPECT_STREQ("", e->GetFilePath());
    EXPECT_STREQ("", e->GetParentFolder());
    EXPECT_STREQ("", e->GetFileSize());
    EXPECT_STREQ("", e->GetKousinbi());
    EXPECT_EQ(0, e->isFolder());
    EXPECT_EQ(0, e->GetModifiTime());
    EXPECT_EQ(0u, e->GetFileSizeInt64());
    EXPECT_EQ(nullptr, e->GetIcon());
    EXPECT_EQ(nullptr, e->GetNextElement());
    EXPECT_EQ(nullptr, e->GetPrevElement());
  }
  EXPECT_STREQ("", copy.GetCopyFilePath());
  EXPECT_STREQ("", copy.GetCopyParentFolder());
  EXPECT_EQ(0, copy.isNeedUpdate());
  EXPECT_EQ(0, copy.GetCopyModifiTime());
  EXPECT_EQ(0u, copy.GetCopyFileSizeInt64());
  EXPECT_EQ(0, tmp.isDel());
  // A freshly constructed element already reads as cleared, matching the state initialize
  // produces.
  EXPECT_EQ(0, VoTmpFileListXElement().isDel());
  EXPECT_STREQ("", VoCopyFileListXElement().GetCopyFilePath());
}

// ---- list ----

TEST(VoFileListXTest, CreateElmFromSourceCopiesEveryFieldAndOwnsItsIcon) {
  char name[] = "表示.txt", path[] = "C:\\ソフト\\表示.txt", parent[] = "C:\\ソフト", sizeText[] = "1234",
       kousinbi[] = "2024/05/01 09:05";
  // CopyIcon gives an icon handle of the test's own, unlike the shared one LoadIconA returns, so
  // the list may destroy it.
  HICON icon = CopyIcon(LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION));
  ASSERT_NE(nullptr, icon);
  // The target list lives outside the block, so it outlives the source list and its icon.
  VoFileListX copies;
  {
    VoFileListX sources;
    VoCopyFileListXElement* source = sources.CreateCopyElm();
    source->SetFileName(name);
    source->SetFilePath(path);
    source->SetParentFolder(parent);
    source->SetFileSize(sizeText);
    source->SetFileSizeInt64(1234);
    source->SetKousinbi(kousinbi);
    source->isFolder(1);
    source->SetModifiTime(1714554300);
    source->SetIcon(icon);

    // CreateElm with a source copies every field into a new plain element appended to this list,
    // and leaves the source in its own list.
    VoFileListXElement* copy = copies.CreateElm(source);
    EXPECT_EQ(1, copies.GetCount());
    EXPECT_STREQ(name, copy->GetFileName());
    EXPECT_STREQ(path, copy->GetFilePath());
    EXPECT_STREQ(parent, copy->GetParentFolder());
    EXPECT_STREQ(sizeText, copy->GetFileSize());
    EXPECT_EQ(1234u, copy->GetFileSizeInt64());
    EXPECT_STREQ(kousinbi, copy->GetKousinbi());
    EXPECT_EQ(1, copy->isFolder());
    EXPECT_EQ(1714554300, copy->GetModifiTime());
    EXPECT_NE(nullptr, copy->GetIcon());
    // The copied element holds a different handle from the source, so destroying one icon leaves
    // the other valid.
    EXPECT_NE(icon, copy->GetIcon());  // a copy of its own
    EXPECT_EQ(nullptr, copy->GetNextElement());
    EXPECT_EQ(sources.GetFirstElement(), source);
  }
  // The source list destroyed its icon; the copy's icon still stands.
  ICONINFO info = {};
  // GetIconInfo succeeding here shows the copy's icon survived the source list's destruction.
  VoFileListXElement* copy = static_cast<VoFileListXElement*>(copies.GetFirstElement());
  ASSERT_TRUE(GetIconInfo(copy->GetIcon(), &info));
  // GetIconInfo creates the mask and colour bitmaps for the caller, so the test deletes them.
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
}

TEST(VoFileListXTest, ReleaseThenInitializeEmptiesForReuse) {
  VoFileListX list;
  list.CreateElm();
  list.CreateTmpElm();
  // The icon is handed to an element of the list, so Release must deal with it along with the
  // three elements of mixed kinds.
  list.CreateCopyElm()->SetIcon(CopyIcon(LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION)));
  EXPECT_EQ(3, list.GetCount());
  list.Release();
  list.initialize();
  EXPECT_EQ(0, list.GetCount());
  EXPECT_EQ(nullptr, list.GetFirstElement());
  char name[] = "a";
  list.CreateElm()->SetFileName(name);
  EXPECT_EQ(std::vector<std::string>{"a"}, Names(list));
  // Delete takes a position counted from 1, so 1 removes the only entry.
  list.Delete(1);
  EXPECT_EQ(0, list.GetCount());
}

struct SearchCase {
  const char* id;
  const char* text;
  int byPath;         // 1: SearchFilePath, 0: SearchFileElm
  int expectedIndex;  // position from 1, 0 for null
};

TEST(VoFileListXTest, SearchesMatchWholeTextsCaseSensitively) {
  const char* entries[][2] = {
      {"Data.csv", "C:\\d\\Data.csv"},
      {"表示.txt", "C:\\ソフト\\表示.txt"},
      {"Data.csv", "C:\\e\\Data.csv"},
      {"ソ", "C:\\ソ"},
  };
  VoFileListX list;
  for (auto& entry : entries) {
    VoFileListXElement* e = list.CreateElm();
    e->SetFileName(const_cast<char*>(entry[0]));
    e->SetFilePath(const_cast<char*>(entry[1]));
  }
  // Searches compare whole texts with case: only the first of the two "Data.csv" entries is found,
  // a prefix or a different case gives null, and a name search never matches a path.
  const SearchCase cases[] = {
      {"name-first-of-two", "Data.csv", 0, 1},
      {"name-other-case", "data.csv", 0, 0},
      {"name-japanese", "表示.txt", 0, 2},
      {"name-prefix-only", "表示", 0, 0},
      {"name-is-a-path", "C:\\d\\Data.csv", 0, 0},
      {"path-second-data", "C:\\e\\Data.csv", 1, 3},
      {"path-japanese", "C:\\ソフト\\表示.txt", 1, 2},
      {"path-other-case", "c:\\ソフト\\表示.txt", 1, 0},
      {"path-ending-in-so", "C:\\ソ", 1, 4},
      {"path-empty", "", 1, 0},
  };
  for (const SearchCase& c : cases) {
    // The search functions take a mutable char*, so each text is copied into a local buffer first.
    char text[300];
    lstrcpynA(text, c.text, sizeof(text));
    VoFileListXElement* found = c.byPath ? list.SearchFilePath(text) : list.SearchFileElm(text);
    // GetIndexElement counts from 1, matching expectedIndex, and 0 stands for an expected null.
    VoListXElement* expected = c.expectedIndex ? list.GetIndexElement(c.expectedIndex) : nullptr;
    EXPECT_EQ(expected, found) << c.id;
  }
  // A null name gives null rather than a match.
  EXPECT_EQ(nullptr, list.SearchFileElm(nullptr));
}

// ---- sorting ----

enum SortKey { kByName, kByKousinbi, kBySize };

struct SortEntry {
  const char* tag;  // goes into the path, to follow the entry through the sort
  const char* key;
};

struct SortCase {
  const char* id;
  SortKey key;
  int ascending;
  std::vector<SortEntry> entries;
  std::vector<std::string> expectedTags;
};

TEST(VoFileListXTest, SortsAreStableInsertionSortsOnTextKeys) {
  // Keys compare as text, so sizes order "10", "100", "9" ascending. Equal keys keep their input
  // order in both directions (1, 3, 5 stay in that order whether x comes last or first). The
  // fixed-width date text sorts chronologically, and the equal times of a and d stay a before d.
  const SortCase cases[] = {
      {"sizes-as-text-asc", kBySize, 1, {{"a", "9"}, {"b", "10"}, {"c", "100"}}, {"b", "c", "a"}},
      {"sizes-as-text-desc", kBySize, 0, {{"a", "10"}, {"b", "9"}, {"c", "100"}}, {"b", "c", "a"}},
      {"names-asc", kByName, 1, {{"a", "c.txt"}, {"b", "a.txt"}, {"c", "b.txt"}}, {"b", "c", "a"}},
      {"names-desc", kByName, 0, {{"a", "c.txt"}, {"b", "a.txt"}, {"c", "b.txt"}}, {"a", "c", "b"}},
      {"equal-names-keep-order-asc",
       kByName,
       1,
       {{"1", "x"}, {"2", "a"}, {"3", "x"}, {"4", "a"}, {"5", "x"}},
       {"2", "4", "1", "3", "5"}},
      {"equal-names-keep-order-desc",
       kByName,
       0,
       {{"1", "x"}, {"2", "a"}, {"3", "x"}, {"4", "a"}, {"5", "x"}},
       {"1", "3", "5", "2", "4"}},
      {"japanese-names", kByName, 1, {{"a", "表示"}, {"b", "ソフト"}, {"c", "表"}}, {"b", "c", "a"}},
      {"times-chronological",
       kByKousinbi,
       1,
       {{"a", "2024/05/01 09:05"}, {"b", "2023/12/31 23:59"}, {"c", "2024/05/01 09:04"}, {"d", "2024/05/01 09:05"}},
       {"b", "c", "a", "d"}},
      {"times-newest-first",
       kByKousinbi,
       0,
       {{"a", "2023/12/31 23:59"}, {"b", "2024/05/01 09:05"}, {"c", "2024/01/01 00:00"}},
       {"b", "c", "a"}},
      {"already-sorted", kByName, 1, {{"a", "a"}, {"b", "b"}, {"c", "c"}}, {"a", "b", "c"}},
      {"reversed", kByName, 1, {{"a", "d"}, {"b", "c"}, {"c", "b"}, {"d", "a"}}, {"d", "c", "b", "a"}},
      {"one-entry", kBySize, 1, {{"a", "5"}}, {"a"}},
      {"empty", kByName, 0, {}, {}},
  };
  for (const SortCase& c : cases) {
    VoFileListX list;
    for (const SortEntry& entry : c.entries) {
      VoFileListXElement* e = list.CreateElm();
      // The tag goes into the path, and the same key goes into all three key fields, so one entry
      // list serves whichever sort the case picks.
      e->SetFilePath(const_cast<char*>(entry.tag));
      char* key = const_cast<char*>(entry.key);
      e->SetFileName(key);
      e->SetKousinbi(key);
      e->SetFileSize(key);
    }
    // Sorting an already sorted list again in the same direction must keep the order, which a
    // stable sort guarantees even for equal keys.
    for (int round = 0; round < 2; ++round) {  // a second sort in the same direction changes nothing
      if (c.key == kByName) list.InsertableSortFileName(c.ascending);
      if (c.key == kByKousinbi) list.InsertableSortFileKousinbi(c.ascending);
      if (c.key == kBySize) list.InsertableSortFileSize(c.ascending);
      std::vector<std::string> tags;
      for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
        tags.push_back(static_cast<VoFileListXElement*>(e)->GetFilePath());
      }
      EXPECT_EQ(c.expectedTags, tags) << c.id << " round " << round;
      ExpectLinksConsistent(list);
    }
  }
}

// ---- clipboard ----

// A hidden top-level window of the test thread owns the clipboard.
class ClipboardTest : public testing::Test {
 protected:
  // Every test needs the hidden owner window, so a missing window stops the test before anything
  // touches the clipboard.
  void SetUp() override {
    window_ = owner_.hwnd();
    ASSERT_NE(nullptr, window_);
  }

  void AddPath(VoFileListX& list, const std::string& path) {
    std::vector<char> text(path.begin(), path.end());
    text.push_back('\0');
    list.CreateElm()->SetFilePath(text.data());
  }

  struct DropRead {
    bool present = false;
    DROPFILES header = {};
    std::vector<std::string> ansi;   // DragQueryFileA
    std::vector<std::wstring> wide;  // DragQueryFileW
    std::string rawList;             // the bytes after the header up to the double NUL
  };

  // Reads the clipboard's file drop list in two ways: the raw bytes after the header, and the
  // names DragQueryFileA and DragQueryFileW report.
  DropRead ReadDrop() {
    DropRead read;
    owner_.Open();
    HDROP drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
    if (drop != nullptr) {
      read.present = true;
      const char* block = static_cast<const char*>(GlobalLock(drop));
      if (block != nullptr) {
        memcpy(&read.header, block, sizeof(read.header));
        // pFiles is the byte offset of the name list from the start of the block. The names are
        // NUL-separated, and an empty name marks the end, so the loop stops at the double NUL and
        // joins each name with "|".
        const char* p = block + read.header.pFiles;
        while (*p != '\0') {
          read.rawList.append(p);
          read.rawList.push_back('|');
          p += strlen(p) + 1;
        }
        GlobalUnlock(drop);
      }
      // An index of 0xFFFFFFFF makes DragQueryFileA return the number of names instead of copying
      // one.
      UINT n = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
      for (UINT i = 0; i < n; ++i) {
        char path[MAX_PATH * 2] = {};
        DragQueryFileA(drop, i, path, sizeof(path));
        read.ansi.push_back(path);
        wchar_t wpath[MAX_PATH * 2] = {};
        DragQueryFileW(drop, i, wpath, MAX_PATH * 2);
        read.wide.push_back(wpath);
      }
    }
    // The clipboard is closed before returning, so the next write or read can open it again.
    CloseClipboard();
    return read;
  }

  static std::wstring Wide(const std::string& text) {
    // The first call returns the length including the terminator, and the second fills the string;
    // resize then drops that terminator.
    int n = MultiByteToWideChar(932, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(932, 0, text.c_str(), -1, &wide[0], n);
    wide.resize(n - 1);
    return wide;
  }

  ClipboardOwnerWindow owner_;
  HWND window_ = nullptr;
};

TEST_F(ClipboardTest, PathsComeBackExactlyThroughDragQueryFile) {
  // 3 bytes of "C:\\", 250 q's, one "\\", two two-byte characters and "a" give 3 + 250 + 1 + 4 + 1
  // = 259 bytes.
  const std::string longest = "C:\\" + std::string(250, 'q') + "\\表ソa";  // 259 bytes
  struct ClipCase {
    const char* id;
    std::vector<std::string> paths;
  };
  std::vector<ClipCase> cases = {
      {"japanese-with-5c-trail-bytes", {"C:\\ソフト\\表示.txt", "C:\\表\\ソ", "D:\\data\\a.csv"}},
      {"single", {"C:\\a.txt"}},
      {"longest-path", {longest}},
  };
  // Far more than 4096 bytes of list: the memory is sized from the paths, not a fixed buffer.
  ClipCase many{"hundred-long-paths", {}};
  // Each path is about 80 bytes, so 100 of them make a list of roughly 8000 bytes, about twice the
  // 4096 the comment above names.
  for (int i = 0; i < 100; ++i)
    many.paths.push_back("C:\\ソフト\\" + std::string(60, 'n') + std::to_string(i) + "表示.txt");
  cases.push_back(many);

  ClipboardLock lock;
  for (const ClipCase& c : cases) {
    VoFileListX list;
    for (const std::string& path : c.paths) AddPath(list, path);
    ASSERT_EQ(0, list.WriteClipFile(window_)) << c.id;
    DropRead read = ReadDrop();
    ASSERT_TRUE(read.present) << c.id;
    // 20 is the size of DROPFILES (the 4-byte offset, an 8-byte point and two 4-byte flags), so
    // the names begin right after the header.
    EXPECT_EQ(20u, read.header.pFiles) << c.id;
    // fWide false marks the list as single-byte text; DragQueryFileW must then convert it, which
    // the wide comparison below checks.
    EXPECT_FALSE(read.header.fWide) << c.id;
    EXPECT_FALSE(read.header.fNC) << c.id;
    EXPECT_EQ(0, read.header.pt.x) << c.id;
    EXPECT_EQ(c.paths, read.ansi) << c.id;
    std::vector<std::wstring> wide;
    for (const std::string& path : c.paths) wide.push_back(Wide(path));
    EXPECT_EQ(wide, read.wide) << c.id;
  }
}

TEST_F(ClipboardTest, EmptyListAndEmptyPathsGiveAValidList) {
  ClipboardLock lock;
  VoFileListX empty;
  ASSERT_EQ(0, empty.WriteClipFile(window_));
  DropRead read = ReadDrop();
  ASSERT_TRUE(read.present);
  EXPECT_EQ(20u, read.header.pFiles);
  // The raw list is empty because the terminator follows the header at once.
  EXPECT_EQ("", read.rawList);  // the header, then at once the terminating NUL
  // (DragQueryFile of Wine counts one empty name in an empty list; no name is ever non-empty.)
  for (const std::string& name : read.ansi) EXPECT_EQ("", name);

  // An entry without a path would end the list early and hide the one after it.
  VoFileListX gaps;
  AddPath(gaps, "C:\\a.txt");
  // The entry with an empty path is skipped; written as-is it would put a second NUL early and end
  // the list before the last path.
  AddPath(gaps, "");
  AddPath(gaps, "C:\\ソ.txt");
  ASSERT_EQ(0, gaps.WriteClipFile(window_));
  read = ReadDrop();
  EXPECT_EQ((std::vector<std::string>{"C:\\a.txt", "C:\\ソ.txt"}), read.ansi);
  EXPECT_EQ("C:\\a.txt|C:\\ソ.txt|", read.rawList);
}

TEST_F(ClipboardTest, ClipboardHeldElsewhereGivesTheBoxAndLeavesItUnchanged) {
  ClipboardLock lock;
  VoFileListX before;
  AddPath(before, "C:\\before.txt");
  // A first list is written, so the failed write below can be shown to leave the clipboard's
  // previous contents in place.
  ASSERT_EQ(0, before.WriteClipFile(window_));

  // Another thread keeps the clipboard open while the list tries to write.
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // The holder opens the clipboard with its own window and keeps it open until done is set; it
  // retries up to 50 times, 20 ms apart, and signals opened even if it never succeeds.
  std::thread holder([&] {
    HWND other = CreateWindowExA(0, "STATIC", "holder", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    bool ok = false;
    for (int i = 0; i < 50 && !(ok = OpenClipboard(other) != FALSE); ++i) Sleep(20);
    SetEvent(opened);
    WaitForSingleObject(done, 30000);
    if (ok) CloseClipboard();
    DestroyWindow(other);
  });
  // Waiting for opened ensures the holder has tried the clipboard before the list attempts its
  // write.
  WaitForSingleObject(opened, 30000);

  // The answerer presses OK on the message box the failed write shows, so the call returns instead
  // of waiting for a user.
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  VoFileListX list;
  AddPath(list, "C:\\ソフト\\表示.txt");
  int rc = list.WriteClipFile(window_);
  // done is set only after the write returns, so the clipboard stays held for the whole attempt;
  // the join comes before the handles close, because the thread still uses them.
  SetEvent(done);
  holder.join();
  CloseHandle(opened);
  CloseHandle(done);

  // The failed open gives -1 and exactly one box with this caption and text, and the clipboard
  // still holds the earlier list.
  EXPECT_EQ(-1, rc);
  ASSERT_EQ(1, answerer.count());
  EXPECT_EQ("Copy & Paste", answerer.last()->caption);
  EXPECT_EQ("Clipbord Open Error", answerer.last()->text);
  EXPECT_EQ(std::vector<std::string>{"C:\\before.txt"}, ReadDrop().ansi);
}

// ---- recycle bin ----

// The Shift-JIS text of a display name (STRRET without shlwapi).
std::string StrRetText(STRRET* display, LPCITEMIDLIST item) {
  // Turns the shell's display name into a multibyte string, whichever of its three forms the shell
  // used.
  switch (display->uType) {
    case STRRET_WSTR: {
      char text[MAX_PATH * 2] = {};
      WideCharToMultiByte(CP_ACP, 0, display->pOleStr, -1, text, sizeof(text), nullptr, nullptr);
      // A wide display name is memory the caller must free with CoTaskMemFree once it has been
      // converted.
      CoTaskMemFree(display->pOleStr);
      return text;
    }
    case STRRET_CSTR:
      return display->cStr;
    case STRRET_OFFSET:
      // In the offset form, the text lies inside the item's own id list, at uOffset bytes from its
      // start.
      return reinterpret_cast<const char*>(item) + display->uOffset;
  }
  return "";
}

// How many items of the recycle bin show this name (the shell's own view of the bin).
int CountInRecycleBin(const std::string& name) {
  int n = 0;
  LPITEMIDLIST binIds = nullptr;
  IShellFolder* desktop = nullptr;
  IShellFolder* bin = nullptr;
  IEnumIDList* items = nullptr;
  // The steps run in order and stop at the first failure, which leaves n at 0. Only an S_OK result
  // from EnumObjects gives an enumerator to walk.
  if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, &binIds)) &&
      SUCCEEDED(SHGetDesktopFolder(&desktop)) &&
      SUCCEEDED(desktop->BindToObject(binIds, nullptr, __uuidof(IShellFolder), reinterpret_cast<void**>(&bin))) &&
      bin->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, &items) == S_OK) {
    LPITEMIDLIST item = nullptr;
    while (items->Next(1, &item, nullptr) == S_OK) {
      STRRET display;
      // Each item id list is freed after its name is compared, whether or not the name matched.
      if (SUCCEEDED(bin->GetDisplayNameOf(item, SHGDN_NORMAL, &display)) && StrRetText(&display, item) == name) ++n;
      CoTaskMemFree(item);
    }
  }
  // Whatever was acquired before a failing step is released here, in reverse order of acquisition.
  if (items != nullptr) items->Release();
  if (bin != nullptr) bin->Release();
  if (desktop != nullptr) desktop->Release();
  if (binIds != nullptr) CoTaskMemFree(binIds);
  return n;
}

// The files go to the recycle bin, not just away. (The bin keeps them afterwards: the test
// cannot empty it without emptying everyone's.)
TEST(VoFileListXRecycleTest, RemoveFileSendsFilesAndFoldersToTheRecycleBin) {
  ScopedTempDir dir("vofilelist_recycle");
  ASSERT_FALSE(dir.path().empty());
  // Unique names are needed because the bin keeps items from earlier runs, and a repeated name
  // would make the counts exceed 1.
  const std::string fileName = UniqueName("表示") + ".txt";
  const std::string folderName = UniqueName("ソフト");
  std::string file = dir.File(fileName.c_str());
  std::string folder = dir.File(folderName.c_str());
  std::string inner = folder + "\\表.csv";
  std::string kept = dir.File("kept.txt");
  ASSERT_TRUE(WriteFileOfSize(file, 10));
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_TRUE(WriteFileOfSize(inner, 3));
  ASSERT_TRUE(WriteFileOfSize(kept, 1));
  // The name must be absent from the bin beforehand, so the count of 1 afterwards can only come
  // from this run.
  ASSERT_EQ(0, CountInRecycleBin(fileName));

  VoFileListX list;
  char missing[MAX_PATH];
  lstrcpynA(missing, dir.File("missing.txt").c_str(), sizeof(missing));
  // The missing file comes first, so the file and folder after it are removed only if a failure
  // does not stop the loop.
  list.CreateElm()->SetFilePath(missing);  // a failure must not stop the entries after it
  list.CreateElm();                        // no path: left alone
  list.CreateElm()->SetFilePath(const_cast<char*>(file.c_str()));
  list.CreateElm()->SetFilePath(const_cast<char*>(folder.c_str()));
  // The folder goes to the bin with its contents, while the unlisted kept.txt and the directory
  // itself remain.
  list.RemoveFile();

  EXPECT_FALSE(Exists(file));
  EXPECT_FALSE(Exists(folder));
  EXPECT_FALSE(Exists(inner));
  EXPECT_TRUE(Exists(kept));
  EXPECT_TRUE(Exists(dir.path()));
  EXPECT_EQ(1, CountInRecycleBin(fileName));
  EXPECT_EQ(1, CountInRecycleBin(folderName));
  // RemoveFile deletes files but keeps all four entries, so the file is still the third entry,
  // counted from 1.
  EXPECT_EQ(4, list.GetCount());
  EXPECT_STREQ(file.c_str(), static_cast<VoFileListXElement*>(list.GetIndexElement(3))->GetFilePath());
}

}  // namespace

// The drawing area creates its selected file list itself; two panels get two distinct lists, each
// empty at the start.
TEST(VoFileListXTest, EveryDrawingAreaHasAnEmptySelectedFileListOfItsOwn) {
  char empty[] = "";
  VoCanpusPanelX first(empty, 0, 0, 200, 100, nullptr);
  VoCanpusPanelX second(empty, 0, 0, 200, 100, nullptr);
  VoFileListX* list = first.GetCanpusPanelArea()->GetSelectVoFileListX();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_NE(second.GetCanpusPanelArea()->GetSelectVoFileListX(), list);
  // A working list: entries go in and are found again.
  char path[] = "C:\\data\\a.csv";
  VoFileListXElement* entry = list->CreateElm();
  entry->SetFilePath(path);
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->SearchFilePath(path), entry);
}

}  // namespace VoFileListX_test
