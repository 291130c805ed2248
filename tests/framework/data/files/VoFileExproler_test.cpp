// The file explorer on a real folder of files with Japanese names: the panels' places, the
// headers and rows, sorting by each header both ways, entering a folder, the selection, the
// row menu's delete (after the question), copy and paste, and files dropped from the shell
// with and without accepted name parts.
#include "base/VoCompat.h"
#include "ExplorerTestSupport.h"
#include "ClipboardGuard.h"
#include "DialogAnswerer.h"
#include "DropFiles.h"
#include "canvas/VoPanelLabelElements.h"
#include "lists/VoStringListX.h"
#include "LookPause.h"
#include <gtest/gtest.h>
#include <shellapi.h>
#include <algorithm>

namespace VoFileExproler_test {

using explorer_test::ExplorerRig;
using explorer_test::Text;
using filelist_test::Exists;

namespace {
RECT PlaceIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

std::string Str(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

void SortBy(ExplorerRig& rig, VoPanelControlElement* header) {
  SendMessageA(rig.list()->GetHWND(), WM_COMMAND, kVoElementActivated, (LPARAM)header);
}
}  // namespace

// The explorer's client area is 500 by 300 here: with the header view on, the top strip takes rows
// 0 to 25 and the list takes 25 to 300.
TEST(VoFileExproler, TheStripAndTheListShareTheExplorer) {
  ExplorerRig rig;
  char cls[64];
  GetClassNameA(rig.explorer.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("VoFileExproler", cls);
  HWND top = rig.explorer.GetVoFileExprolerTop()->GetHWND();
  HWND list = rig.list()->GetHWND();
  GetClassNameA(top, cls, sizeof cls);
  EXPECT_STREQ("VoFileExprolerTop", cls);
  GetClassNameA(list, cls, sizeof cls);
  EXPECT_STREQ("VoFileExprolerBottom", cls);
  RECT t = PlaceIn(top, rig.explorer.GetHWND()), b = PlaceIn(list, rig.explorer.GetHWND());
  EXPECT_EQ("0,0,500,25", Str(t));
  EXPECT_EQ("0,25,500,300", Str(b));
  // Without the header view the list fills the explorer.
  rig.explorer.SetHeaderViewBl(0);
  // The layout is run again by WM_SIZE after the flag changes; the test expects the list to take
  // the explorer's full 500 by 300 even though this message carries a zero size.
  SendMessageA(rig.explorer.GetHWND(), WM_SIZE, 0, 0);
  b = PlaceIn(list, rig.explorer.GetHWND());
  EXPECT_EQ("0,0,500,300", Str(b));
  EXPECT_EQ(0, rig.explorer.GetVoFileExprolerTop()->GetHeight());
}

TEST(VoFileExproler, HeadersOverOneRowPerEntry) {
  ExplorerRig rig;
  VoFileExprolerBottom* list = rig.list();
  // The list and each of its rows carry the same row menu value; the later part of this test shows
  // that rows take it from the list when they are made.
  EXPECT_EQ(279, list->GetRMenu());
  EXPECT_STREQ(rig.dir.path().c_str(), list->GetCurrent());
  EXPECT_STREQ("名前", list->GetNameHeader()->GetCaption());
  EXPECT_STREQ("更新日時", list->GetKousinHeader()->GetCaption());
  EXPECT_STREQ("サイズ", list->GetSizeHeader()->GetCaption());
  // The area has no scroll bar here: 500 wide less the two fixed columns.
  struct Place {
    VoPanelControlElement* e;
    int x, w;
  } headers[] = {
      {list->GetNameHeader(), 0, 330}, {list->GetKousinHeader(), 331, 100}, {list->GetSizeHeader(), 432, 70}};
  for (const Place& p : headers) {
    EXPECT_EQ(p.x, p.e->GetLeft());
    EXPECT_EQ(0, p.e->GetTop());
    EXPECT_EQ(p.w, p.e->GetWidth());
    EXPECT_EQ(25, p.e->GetHeight());
  }
  // Both sides are sorted because no header has been clicked yet, so the row order is whatever the
  // scan produced.
  EXPECT_EQ(Sorted({"a_株価.csv", "b_売買.csv", "c_銘柄.txt", "d_月次"}), Sorted(rig.Names()));
  std::vector<VoPanelFileExpRowElement*> rows = rig.Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows start one pixel below the 25-high header and stack 25 apart, so row 2 has its top at 26
    // + 50 = 76.
    EXPECT_EQ(26 + 25 * (int)i, rows[i]->GetTop()) << i;
    EXPECT_EQ(500, rows[i]->GetWidth());
    EXPECT_EQ(330, rows[i]->GetNameWidth());
    EXPECT_EQ(100, rows[i]->GetKousinWidth());
    EXPECT_EQ(70, rows[i]->GetSizeWidth());
    EXPECT_EQ(279, rows[i]->GetRMenu());
  }
  // A row menu set later reaches the next rows.
  list->SetRMenu(572);
  // Rows are only made here, so the menu set on the list reaches rows built after the call and not
  // rows that already exist.
  list->PreapareCreateControl();
  EXPECT_EQ(572, rig.Row(0)->GetRMenu());
}

// Each header sorts its column, one click one way and the next the other. The headers are made
// again with the rows, so each click takes the header shown at that moment.
TEST(VoFileExproler, EachHeaderSortsBothWays) {
  ExplorerRig rig;
  using Header = VoPanelColumnHeaderLabelElement* (VoFileExprolerBottom::*)();
  struct SortCase {
    const char* id;
    Header header;
    std::vector<std::string> ascending;
  } cases[] = {
      {"name", &VoFileExprolerBottom::GetNameHeader, {"a_株価.csv", "b_売買.csv", "c_銘柄.txt", "d_月次"}},
      {"time", &VoFileExprolerBottom::GetKousinHeader, {"b_売買.csv", "c_銘柄.txt", "a_株価.csv", "d_月次"}},
      // The folder has no size text, which comes before every number.
      {"size", &VoFileExprolerBottom::GetSizeHeader, {"d_月次", "b_売買.csv", "c_銘柄.txt", "a_株価.csv"}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.id);
    // The expected opposite order is the ascending list reversed, for example d, a, c, b for the
    // time header.
    std::vector<std::string> descending(c.ascending.rbegin(), c.ascending.rend());
    SortBy(rig, (rig.list()->*c.header)());
    std::vector<std::string> first = rig.Names();
    SortBy(rig, (rig.list()->*c.header)());
    std::vector<std::string> second = rig.Names();
    // The direction of the first click is not fixed, so either ascending then descending or the
    // reverse is accepted.
    EXPECT_TRUE((first == c.ascending && second == descending) || (first == descending && second == c.ascending))
        << testing::PrintToString(first) << " then " << testing::PrintToString(second);
  }
}

// With one row there is nothing to order, so a header click must leave the stored direction as it
// was instead of flipping it.
TEST(VoFileExproler, ASingleEntryIsNotSortedAndTheDirectionStays) {
  ExplorerRig rig;
  rig.Open(rig.dir.File("d_月次"));
  ASSERT_EQ(std::vector<std::string>{"e_月足.csv"}, rig.Names());
  int direction = rig.list()->GetSortDirection();
  SortBy(rig, rig.list()->GetNameHeader());
  EXPECT_EQ(direction, rig.list()->GetSortDirection());
}

TEST(VoFileExproler, AFolderRowEntersTheFolderAndAPathTooLongIsRefused) {
  ExplorerRig rig;
  VoPanelFileExpRowElement* folder = nullptr;
  for (VoPanelFileExpRowElement* row : rig.Rows()) {
    if (row->GetVoFileListXElement()->isFolder()) folder = row;
  }
  ASSERT_NE(nullptr, folder);
  // This sends the same command a folder row sends when opened, with the row element as lParam, so
  // the list moves into that folder and lists it again.
  SendMessageA(rig.list()->GetHWND(), WM_COMMAND, kVoFileRowFolderOpened, (LPARAM)folder);
  EXPECT_EQ(rig.dir.File("d_月次"), rig.list()->GetCurrent());
  EXPECT_EQ(std::vector<std::string>{"e_月足.csv"}, rig.Names());
  // The folder path plus a backslash plus 300 characters is longer than MAX_PATH (260); SetCurrent
  // returns 0 and the current folder and its single entry stay as they were.
  std::string tooLong = rig.dir.path() + "\\" + std::string(300, 'x');
  EXPECT_EQ(0, rig.list()->SetCurrent(Text(tooLong.c_str())));
  EXPECT_EQ(rig.dir.File("d_月次"), rig.list()->GetCurrent());
  EXPECT_EQ(1, rig.list()->GetVoFileListX()->GetCount());
}

TEST(VoFileExproler, AClickChoosesOneRowCtrlAddsAndARebuildForgets) {
  ExplorerRig rig;
  // A second click is made only when the first one sorted descending, so rows end up in name order
  // and Row(0), Row(1), Row(2) are a, b, c.
  SortBy(rig, rig.list()->GetNameHeader());
  if (rig.Names()[0] != "a_株価.csv") SortBy(rig, rig.list()->GetNameHeader());
  HWND list = rig.list()->GetHWND();
  // Ctrl is pressed by writing this thread's keyboard state, where 0x80 marks a key as down; the
  // old byte is put back so the following clicks and tests see Ctrl up.
  BYTE keys[256];
  GetKeyboardState(keys);
  BYTE saved = keys[VK_CONTROL];
  // A plain click replaces the choice, so after row 0 and then row 2 only c is chosen.
  SendMessageA(list, WM_COMMAND, kVoFileRowClicked, (LPARAM)rig.Row(0));
  SendMessageA(list, WM_COMMAND, kVoFileRowClicked, (LPARAM)rig.Row(2));
  EXPECT_EQ(std::vector<std::string>{"c_銘柄.txt"}, rig.Chosen());
  EXPECT_EQ(0, rig.Row(0)->isSelection());
  EXPECT_EQ(1, rig.Row(2)->isSelection());
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(list, WM_COMMAND, kVoFileRowClicked, (LPARAM)rig.Row(1));
  // A second Ctrl click on the same row neither drops it nor adds it again; the chosen list keeps
  // the click order, c then b.
  SendMessageA(list, WM_COMMAND, kVoFileRowClicked, (LPARAM)rig.Row(1));  // chosen once only
  keys[VK_CONTROL] = saved;
  SetKeyboardState(keys);
  EXPECT_EQ((std::vector<std::string>{"c_銘柄.txt", "b_売買.csv"}), rig.Chosen());
  EXPECT_EQ(1, rig.Row(1)->isSelection());
  PauseToLook();
  // Sorting rebuilds the rows, and the choice is lost with them.
  SortBy(rig, rig.list()->GetSizeHeader());
  EXPECT_TRUE(rig.Chosen().empty());
}

// The delete asks first: No keeps every file, Yes sends the chosen ones and the right-clicked
// row to the recycle bin and shows the folder again.
TEST(VoFileExproler, DeleteAsksAndRemovesOnlyOnYes) {
  ExplorerRig rig;
  SortBy(rig, rig.list()->GetNameHeader());
  if (rig.Names()[0] != "a_株価.csv") SortBy(rig, rig.list()->GetNameHeader());
  HWND list = rig.list()->GetHWND();
  // Row 0 (a) is chosen, and row 1 (b) becomes the row under the mouse, so the question counts 2
  // files.
  SendMessageA(list, WM_COMMAND, kVoFileRowClicked, (LPARAM)rig.Row(0));
  // The menu was opened on the second row.
  rig.list()->GetCanpusPanelArea()->SetMouseOnElement(rig.Row(1));
  {
    // The answerer answers the question box with IDNO and counts the boxes shown; the braces end
    // it before the next one is set up.
    DialogAnswerer answerer;
    answerer.Answer(IDNO);
    SendMessageA(list, WM_COMMAND, kVoExplorerDelete, 0);
    ASSERT_EQ(1, answerer.count());
    EXPECT_EQ("確認", answerer.last()->caption);
    EXPECT_NE(std::string::npos, answerer.last()->text.find("2"));
  }
  EXPECT_TRUE(Exists(rig.dir.File("a_株価.csv")));
  EXPECT_TRUE(Exists(rig.dir.File("b_売買.csv")));
  // The row under the mouse is set again so that the Yes run deletes the same pair, a and b.
  rig.list()->GetCanpusPanelArea()->SetMouseOnElement(rig.Row(1));
  {
    DialogAnswerer answerer;
    answerer.Answer(IDYES);
    SendMessageA(list, WM_COMMAND, kVoExplorerDelete, 0);
    EXPECT_EQ(1, answerer.count());
  }
  EXPECT_FALSE(Exists(rig.dir.File("a_株価.csv")));
  EXPECT_FALSE(Exists(rig.dir.File("b_売買.csv")));
  EXPECT_TRUE(Exists(rig.dir.File("c_銘柄.txt")));
  // After the deletion the folder is listed again, and only c and d remain.
  EXPECT_EQ(Sorted({"c_銘柄.txt", "d_月次"}), Sorted(rig.Names()));
  // Without a row under the mouse the command asks nothing and deletes nothing.
  rig.list()->GetCanpusPanelArea()->SetMouseOnElement(nullptr);
  // This answerer would count any box shown; zero boxes means the command stopped before asking.
  DialogAnswerer quiet;
  SendMessageA(list, WM_COMMAND, kVoExplorerDelete, 0);
  EXPECT_EQ(0, quiet.count());
  EXPECT_TRUE(Exists(rig.dir.File("c_銘柄.txt")));
}

// コピー puts the chosen files on the clipboard as a file drop list; 貼り付け copies the listed
// files that the accepted parts allow into the folder.
TEST(VoFileExproler, CopyAndPasteGoThroughTheShellsFileDropFormat) {
  ClipboardLock lock;
  ExplorerRig rig;
  ScopedTempDir source("voexplorersrc");
  filelist_test::WriteFileOfSize(source.File("f_日足.csv"), 5);
  filelist_test::WriteFileOfSize(source.File("g_メモ.txt"), 5);
  // The clipboard is filled with a CF_HDROP list of the two source files, the format the paste
  // reads.
  ClipboardOwnerWindow owner;
  ASSERT_TRUE(owner.Open());
  EmptyClipboard();
  SetClipboardData(CF_HDROP, MakeDrop({source.File("f_日足.csv"), source.File("g_メモ.txt")}));
  CloseClipboard();
  // With ".csv" as the only accepted part, f_日足.csv is pasted and g_メモ.txt is not, so the 4
  // entries become 5.
  rig.list()->GetOkList()->CreateElm(Text(".csv"));
  SendMessageA(rig.list()->GetHWND(), WM_COMMAND, kVoExplorerPaste, 0);
  EXPECT_TRUE(Exists(rig.dir.File("f_日足.csv")));
  EXPECT_FALSE(Exists(rig.dir.File("g_メモ.txt")));
  EXPECT_EQ(5u, rig.Names().size());

  SortBy(rig, rig.list()->GetNameHeader());
  if (rig.Names()[0] != "a_株価.csv") SortBy(rig, rig.list()->GetNameHeader());
  BYTE keys[256];
  GetKeyboardState(keys);
  BYTE saved = keys[VK_CONTROL];
  // With rows in name order (a, b, c, d, f), row 0 is a and the Ctrl click adds row 2, c.
  SendMessageA(rig.list()->GetHWND(), WM_COMMAND, kVoFileRowClicked, (LPARAM)rig.Row(0));
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(rig.list()->GetHWND(), WM_COMMAND, kVoFileRowClicked, (LPARAM)rig.Row(2));
  keys[VK_CONTROL] = saved;
  SetKeyboardState(keys);
  SendMessageA(rig.list()->GetHWND(), WM_COMMAND, kVoExplorerCopy, 0);
  ASSERT_TRUE(owner.Open());
  HDROP drop = (HDROP)GetClipboardData(CF_HDROP);
  ASSERT_NE(nullptr, drop);
  std::vector<std::string> onClipboard;
  // DragQueryFileA with index 0xFFFFFFFF returns the number of files; each path is read by index,
  // so the vector keeps the clipboard's order, which is the click order a, c.
  for (UINT i = 0; i < DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0); ++i) {
    char path[MAX_PATH];
    DragQueryFileA(drop, i, path, sizeof path);
    onClipboard.push_back(path);
  }
  CloseClipboard();
  EXPECT_EQ((std::vector<std::string>{rig.dir.File("a_株価.csv"), rig.dir.File("c_銘柄.txt")}), onClipboard);
}

struct DropCase {
  const char* id;
  std::vector<const char*> okParts;
  // An empty string puts the dropped file directly in the source folder; any other value makes
  // that subfolder first.
  const char* folder;  // under the source folder, or "" for none
  const char* name;
  bool copied;
};
// Only the id is printed, so a failing case is named in the test output.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.id; }

class VoFileExprolerDrop : public testing::TestWithParam<DropCase> {};

TEST_P(VoFileExprolerDrop, AcceptedPartsDecideWhatIsCopied) {
  const DropCase& c = GetParam();
  ExplorerRig rig;
  ScopedTempDir source("voexplorerdrop");
  std::string folder = source.path();
  // c.folder[0] is zero only for the empty string, so the subfolder is made only when a folder
  // name is given.
  if (c.folder[0]) {
    folder = source.File(c.folder);
    CreateDirectoryA(folder.c_str(), nullptr);
  }
  std::string file = folder + "\\" + c.name;
  filelist_test::WriteFileOfSize(file, 7);
  for (const char* part : c.okParts) rig.list()->GetOkList()->CreateElm(Text(part));
  // The HDROP goes in wParam, as the shell sends it.
  SendMessageA(rig.list()->GetHWND(), WM_DROPFILES, (WPARAM)MakeDrop({file}), 0);
  EXPECT_EQ(c.copied, Exists(rig.dir.File(c.name)));
  // The folder already holds 4 entries, so a copied file makes 5; a refused one leaves 4.
  EXPECT_EQ(c.copied ? 5u : 4u, rig.Names().size()) << "the folder is shown again";
}

// The expected results say that the accepted part may appear anywhere in the dropped path,
// including a folder name (old.csv holding a .txt file), that matching is case-sensitive (.CSV is
// refused), that an empty list accepts everything, and that one matching part out of several is
// enough.
INSTANTIATE_TEST_SUITE_P(Cases, VoFileExprolerDrop,
                         testing::Values(DropCase{"csv_accepted", {".csv"}, "", "h_終値.csv", true},
                                         DropCase{"exe_refused", {".csv"}, "", "i_更新.exe", false},
                                         DropCase{"txt_refused", {".csv"}, "", "j_説明.txt", false},
                                         DropCase{"folder_name_holds_the_part", {".csv"}, "old.csv", "k_旧.txt", true},
                                         DropCase{"case_counts", {".csv"}, "", "l_大文字.CSV", false},
                                         DropCase{"no_parts_accept_all", {}, "", "m_何でも.exe", true},
                                         DropCase{"any_part_will_do", {".txt", ".csv"}, "", "n_両方.txt", true}),
                         [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.id); });

}  // namespace VoFileExproler_test
