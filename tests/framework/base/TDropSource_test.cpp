// Dragging a file out of a list, tested through the COM interfaces: the drop source's
// interfaces, reference count (also under threads) and answers to the drag loop; the shell's
// data object for a real file (CF_HDROP read back as the exact path, null for paths that do
// not lead to a file); and a whole WriteClipFileDrop, whose drag ends at once because no mouse
// button is down.
#include "base/VoCompat.h"
#include "base/TDropSource.h"
#include "lists/VoFileListX.h"
#include "FileListTestSupport.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace TDropSource_test {

using namespace filelist_test;

namespace {

// Notes its own deletion, so the test sees when the count reached 0.
class ProbeDropSource : public TDropSource {
 public:
  explicit ProbeDropSource(bool* deleted) : deleted_(deleted) {}

 protected:
  ~ProbeDropSource() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

TEST(TDropSourceTest, InterfacesAndReferenceCount) {
  bool deleted = false;
  TDropSource* source = new ProbeDropSource(&deleted);
  EXPECT_EQ(1u, source->AddRef());  // created at 0

  void* unknown = nullptr;
  ASSERT_EQ(S_OK, source->QueryInterface(__uuidof(IUnknown), &unknown));
  EXPECT_EQ(static_cast<IDropSource*>(source), unknown);
  void* dropSource = nullptr;
  ASSERT_EQ(S_OK, source->QueryInterface(__uuidof(IDropSource), &dropSource));
  EXPECT_EQ(static_cast<IDropSource*>(source), dropSource);

  const IID refused[] = {__uuidof(IDataObject), __uuidof(IDropTarget), __uuidof(IDispatch)};
  for (const IID& iid : refused) {
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOINTERFACE, source->QueryInterface(iid, &object));
    EXPECT_EQ(nullptr, object);
  }
  EXPECT_EQ(E_POINTER, source->QueryInterface(__uuidof(IUnknown), nullptr));

  // Two successful answers added two references.
  EXPECT_EQ(4u, source->AddRef());
  EXPECT_EQ(3u, source->Release());
  EXPECT_EQ(2u, static_cast<IUnknown*>(unknown)->Release());
  EXPECT_EQ(1u, static_cast<IDropSource*>(dropSource)->Release());
  EXPECT_FALSE(deleted);
  EXPECT_EQ(0u, source->Release());
  EXPECT_TRUE(deleted);
}

TEST(TDropSourceTest, CountStaysExactUnderConcurrentAddRefAndRelease) {
  bool deleted = false;
  TDropSource* source = new ProbeDropSource(&deleted);
  source->AddRef();
  const int kThreads = 8;
  const int kRounds = 20000;
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      ++ready;
      while (ready.load() < kThreads) {
      }
      for (int i = 0; i < kRounds; ++i) source->AddRef();
      for (int i = 0; i < kRounds; ++i) source->Release();
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_FALSE(deleted);
  EXPECT_EQ(2u, source->AddRef());
  source->Release();
  EXPECT_EQ(0u, source->Release());
  EXPECT_TRUE(deleted);
}

TEST(TDropSourceTest, AnswersTheDragLoop) {
  struct DragCase {
    const char* id;
    BOOL escape;
    DWORD keys;
    HRESULT expected;
  };
  const DragCase cases[] = {
      {"left-held", FALSE, MK_LBUTTON, S_OK},
      {"right-held", FALSE, MK_RBUTTON, S_OK},
      {"left-with-shift-ctrl", FALSE, MK_LBUTTON | MK_SHIFT | MK_CONTROL, S_OK},
      {"released", FALSE, 0, DRAGDROP_S_DROP},
      {"released-shift-held", FALSE, MK_SHIFT, DRAGDROP_S_DROP},
      {"escape", TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
      {"escape-released", TRUE, 0, DRAGDROP_S_CANCEL},
      {"both-buttons", FALSE, MK_LBUTTON | MK_RBUTTON, DRAGDROP_S_CANCEL},
  };
  TDropSource* source = new TDropSource();
  source->AddRef();
  for (const DragCase& c : cases) EXPECT_EQ(c.expected, source->QueryContinueDrag(c.escape, c.keys)) << c.id;
  for (DWORD effect : {DROPEFFECT_NONE, DROPEFFECT_COPY, DROPEFFECT_MOVE}) {
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, source->GiveFeedback(effect));
  }
  source->Release();
}

// The paths of a CF_HDROP from the data object, read with DragQueryFileW and turned into
// Shift-JIS.
std::vector<std::string> DropPaths(IDataObject* data) {
  std::vector<std::string> paths;
  FORMATETC format = {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium = {};
  if (FAILED(data->GetData(&format, &medium))) return paths;
  HDROP drop = static_cast<HDROP>(medium.hGlobal);
  UINT n = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < n; ++i) {
    wchar_t wide[MAX_PATH] = {};
    DragQueryFileW(drop, i, wide, MAX_PATH);
    char ansi[MAX_PATH * 2] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, ansi, sizeof(ansi), nullptr, nullptr);
    paths.push_back(ansi);
  }
  ReleaseStgMedium(&medium);
  return paths;
}

class ShellDataObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    folder_ = dir_.File("ソフト表");
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    file_ = folder_ + "\\表示.txt";
    ASSERT_TRUE(WriteFileOfSize(file_, 4));
  }

  ScopedTempDir dir_{"vodropsource"};
  std::string folder_;
  std::string file_;
};

TEST_F(ShellDataObjectTest, DataObjectOfAFileCarriesItsExactPath) {
  char path[MAX_PATH];
  lstrcpynA(path, file_.c_str(), sizeof(path));
  IDataObject* data = GetFilePathDataObject(path);
  ASSERT_NE(nullptr, data);
  EXPECT_STREQ(file_.c_str(), path);  // the caller's text is left as it was

  FORMATETC format = {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  EXPECT_EQ(S_OK, data->QueryGetData(&format));
  EXPECT_EQ(std::vector<std::string>{file_}, DropPaths(data));

  IUnknown* unknown = nullptr;
  ASSERT_EQ(S_OK, data->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&unknown)));
  unknown->Release();
  data->Release();
}

TEST_F(ShellDataObjectTest, PathsThatLeadNowhereGiveNull) {
  struct NullCase {
    const char* id;
    std::string path;
  };
  const NullCase cases[] = {
      {"missing-folder", dir_.File("ない") + "\\表示.txt"},
      {"missing-file", folder_ + "\\ない.txt"},
      {"no-folder-part", "表示.txt"},
      {"ends-in-backslash", folder_ + "\\"},
      {"empty", ""},
      {"too-long", folder_ + "\\" + std::string(300, 'x')},
  };
  for (const NullCase& c : cases) {
    std::vector<char> path(c.path.begin(), c.path.end());
    path.push_back('\0');
    IDataObject* data = GetFilePathDataObject(path.data());
    EXPECT_EQ(nullptr, data) << c.id;
    if (data != nullptr) data->Release();
  }
  EXPECT_EQ(nullptr, GetFilePathDataObject(nullptr));
}

TEST_F(ShellDataObjectTest, WriteClipFileDropPutsTheListOnTheClipboardAndDragsTheFirstFile) {
  // No mouse button is down, so the drag loop is told to drop at its first question.
  DesktopInputLock desktop;
  ASSERT_EQ(0, GetAsyncKeyState(VK_LBUTTON) & 0x8000);
  HWND window = CreateWindowExA(0, "STATIC", "drag", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(nullptr, window);
  std::string second = folder_ + "\\ソ.csv";
  ASSERT_TRUE(WriteFileOfSize(second, 1));

  ClipboardLock lock;
  VoFileListX list;
  list.CreateElm()->SetFilePath(const_cast<char*>(file_.c_str()));
  list.CreateElm()->SetFilePath(const_cast<char*>(second.c_str()));
  EXPECT_EQ(0, list.WriteClipFileDrop(window));

  std::vector<std::string> onClipboard;
  for (int i = 0; i < 50 && !OpenClipboard(window); ++i) Sleep(20);
  HDROP drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
  if (drop != nullptr) {
    UINT n = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < n; ++i) {
      char path[MAX_PATH] = {};
      DragQueryFileA(drop, i, path, sizeof(path));
      onClipboard.push_back(path);
    }
  }
  CloseClipboard();
  EXPECT_EQ((std::vector<std::string>{file_, second}), onClipboard);
  // A copy-only drag leaves the files where they were.
  EXPECT_TRUE(Exists(file_));
  EXPECT_TRUE(Exists(second));

  // Nothing to drag: an empty list, or a first entry the shell cannot find.
  VoFileListX empty;
  EXPECT_EQ(-1, empty.WriteClipFileDrop(window));
  VoFileListX gone;
  std::string missing = folder_ + "\\ない.txt";
  gone.CreateElm()->SetFilePath(const_cast<char*>(missing.c_str()));
  EXPECT_EQ(-1, gone.WriteClipFileDrop(window));
  DestroyWindow(window);
}

}  // namespace

}  // namespace TDropSource_test
