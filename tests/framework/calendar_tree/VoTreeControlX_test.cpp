// The tree control without real input: the first root "1" of a new control, the layout and
// when the scroll bar shows, hit testing on row edges, and the file commands of the drawing
// area (copy, paste, drop, delete), with a folder pasted or dropped into itself refused.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeControlX.h"
#include "base/VoShellFiles.h"
#include "ClipboardGuard.h"
#include "DialogAnswerer.h"
#include "DropFiles.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoTreeControlX_test {

namespace {

char kEmpty[] = "";
char* T(const char* s) { return const_cast<char*>(s); }

void MakeFile(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, h) << path;
  CloseHandle(h);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> gOpened;
void RecordOpen(HWND, const char* path) { gOpened.push_back(path); }

std::vector<std::string> ChildTexts(VoTreeXDataElement* e) {
  std::vector<std::string> out;
  for (VoTreeXDataElement* c = e->GetFirstChild(); c != nullptr; c = c->GetNextTree()) out.push_back(c->GetStr());
  return out;
}

struct TreeFixture : testing::Test {
  // Make builds the control with the height the test wants and shows it at once. A test that calls
  // Make a second time must first destroy and delete the earlier control, because the pointer is
  // simply overwritten.
  void Make(int height) {
    tree = new VoTreeControlX(kEmpty, 10, 10, 200, height);
    tree->Show(parent.hwnd(), 50);
  }
  void TearDown() override {
    // The check is needed because a test may never call Make, or may delete the control itself and
    // set the pointer back to null, as the scroll bar cases do.
    if (tree != nullptr) {
      DestroyWindow(tree->GetHWND());
      delete tree;
    }
  }
  VoTreeXDataArea* area() { return tree->GetDataArea(); }
  VoTreeXDataList* list() { return area()->GetDataList(); }
  // Makes the row at y the hovered one, as the pointer would.
  void Hover(int y) { area()->SetOnMouseRow(list()->GetFirstElement(), POINT{5, y}); }
  // A button pressed at height y of the area.
  void Press(UINT message, int y) { SendMessageA(area()->GetHWND(), message, 0, MAKELPARAM(5, y)); }
  // The area sends its commands to parent, which records them; CountCommands, FindCommand and Dump
  // read from that record.
  RecordingWindow parent{40, 40, 400, 400};
  VoTreeControlX* tree = nullptr;
};

}  // namespace

// Before initialize runs, the list holds the single root "1", one 25-pixel row. Afterwards it is
// empty and the data bottom falls to 0.
TEST_F(TreeFixture, NewControlShowsTheRootOneUntilInitialized) {
  Make(120);
  ASSERT_NE(nullptr, list()->GetFirstElement());
  EXPECT_STREQ("1", list()->GetFirstElement()->GetStr());
  EXPECT_EQ(1, list()->GetCount());
  EXPECT_EQ(25, area()->GetDataBottom());
  area()->initialize();
  EXPECT_EQ(nullptr, list()->GetFirstElement());
  EXPECT_EQ(0, area()->GetDataBottom());
}

// Four rows of 25 pixels need 100; the control's frame and the scroll panel's edge take 4.
TEST_F(TreeFixture, ScrollBarShowsOnlyWhileTheControlIsLowerThan104) {
  // The bar takes 17 pixels only when the inner height is under 100. For example, height 103
  // leaves 103 - 4 = 99, so the bar shows; height 104 leaves exactly 100, so it does not.
  struct Case {
    int height;
    int barWidth;
  } cases[] = {{60, 17}, {103, 17}, {104, 0}, {200, 0}};
  for (const Case& c : cases) {
    Make(c.height);
    area()->initialize();
    for (const char* name : {"a", "b", "c", "d"}) list()->CreateRootTree(T(name));
    tree->UpdateAreaPn();
    EXPECT_EQ(100, area()->GetDataBottom()) << c.height;
    EXPECT_EQ(c.barWidth, tree->GetScrollPanel()->GetVertScroll()->GetWidth()) << c.height;
    // The area keeps the data height of 100 whether or not the bar shows, so the scroll panel
    // covers any shortfall.
    EXPECT_EQ(100, area()->GetHeight()) << c.height;
    if (c.barWidth == 0) {
      EXPECT_EQ(1, tree->GetScrollPanel()->GetVertScroll()->GetSriderPosition());
    }
    // Each case frees its own control and clears the pointer, so TearDown does not delete it a
    // second time.
    DestroyWindow(tree->GetHWND());
    delete tree;
    tree = nullptr;
  }
}

TEST_F(TreeFixture, LayoutStacksTheOpenPartInPreOrder) {
  Make(200);
  area()->initialize();
  VoTreeXDataElement* a = list()->CreateRootTree(T("a"));
  VoTreeXDataElement* a1 = a->CreateChildElm(T("a1"));
  // Worked layout: a takes 0..25, a1 is 40 tall at 25, b starts at 25 + 40 = 65, and the bottom is
  // 65 + 25 = 90. Once a closes, a1 takes no place and b moves up to 25.
  a1->SetHeight(40);
  VoTreeXDataElement* b = list()->CreateRootTree(T("b"));
  a->isOpen(1);
  tree->UpdateAreaPn();
  EXPECT_EQ(0, a->GetTop());
  EXPECT_EQ(25, a1->GetTop());
  EXPECT_EQ(65, b->GetTop());
  EXPECT_EQ(90, area()->GetDataBottom());
  a->isOpen(0);
  tree->UpdateAreaPn();
  EXPECT_EQ(25, b->GetTop());
  EXPECT_EQ(50, area()->GetDataBottom());
}

TEST_F(TreeFixture, HitTestTakesTheInsideOfARowOnly) {
  Make(200);
  area()->initialize();
  VoTreeXDataElement* a = list()->CreateRootTree(T("a"));
  VoTreeXDataElement* b = list()->CreateRootTree(T("b"));
  // hidden sits under b, which stays closed, so it is laid out nowhere and no y can reach it.
  VoTreeXDataElement* hidden = b->CreateChildElm(T("hidden"));
  tree->UpdateAreaPn();
  // Rows are a at 0..25 and b at 25..50. A point hits a row only strictly inside its edges. A miss
  // keeps the row lit before instead of clearing it.
  Hover(10);
  EXPECT_EQ(a, area()->GetMouseOnElement());
  EXPECT_EQ(1, a->isMouseOn());
  Hover(25);  // the top edge of b: no row
  EXPECT_EQ(a, area()->GetMouseOnElement());
  Hover(26);
  EXPECT_EQ(b, area()->GetMouseOnElement());
  EXPECT_EQ(0, a->isMouseOn());
  Hover(60);  // below the rows; a closed child is never hit
  EXPECT_EQ(b, area()->GetMouseOnElement());
  EXPECT_EQ(0, hidden->isMouseOn());
}

TEST_F(TreeFixture, ClicksSelectAndSendTheCommandRightClicksToo) {
  Make(200);
  area()->initialize();
  VoTreeXDataElement* a = list()->CreateRootTree(T("a"));
  VoTreeXDataElement* b = list()->CreateRootTree(T("b"));
  tree->UpdateAreaPn();
  HWND hwnd = area()->GetHWND();
  // A click off the rows does nothing, also with a row lit before.
  Hover(10);
  // y 60 is below both rows, which end at 50. So even with a lit, the press selects nothing and no
  // command is recorded.
  Press(WM_LBUTTONDOWN, 60);
  EXPECT_EQ(0, parent.CountCommands(VoTreeXDataArea::kClickCommand));
  EXPECT_EQ(nullptr, area()->GetSelectElement());
  Press(WM_LBUTTONDOWN, 10);
  const RecordedMessage* sent = parent.FindCommand(VoTreeXDataArea::kClickCommand, 0);
  ASSERT_NE(nullptr, sent) << parent.Dump();
  EXPECT_EQ((LPARAM)hwnd, sent->lParam);
  EXPECT_EQ(a, area()->GetSelectElement());
  // y 30 falls inside b. A right press selects just like a left one, sends a second command and
  // clears a's selection.
  Press(WM_RBUTTONDOWN, 30);
  EXPECT_EQ(2, parent.CountCommands(VoTreeXDataArea::kClickCommand));
  EXPECT_EQ(b, area()->GetSelectElement());
  EXPECT_EQ(0, a->isSelect());
  EXPECT_EQ(1, b->isSelect());
}

TEST_F(TreeFixture, ClickTogglesTheOpenStateUnlessTheElementIsOpenForGood) {
  Make(200);
  area()->initialize();
  VoTreeXDataElement* a = list()->CreateRootTree(T("a"));
  a->CreateChildElm(T("a1"));
  VoTreeXDataElement* b = list()->CreateRootTree(T("b"));
  b->CreateChildElm(T("b1"));
  b->isNormalOpen(1);
  tree->UpdateAreaPn();
  // Opening a gives a, a1, b, b1 at 25 pixels each, a bottom of 100. b1 already shows because b is
  // marked open for good. Then y 60 lands in b at 50..75, and b stays open after the press.
  Press(WM_LBUTTONDOWN, 10);
  EXPECT_EQ(1, a->isOpen());
  EXPECT_EQ(100, area()->GetDataBottom());
  Press(WM_LBUTTONDOWN, 60);  // b, below the open a
  ASSERT_EQ(b, area()->GetMouseOnElement());
  EXPECT_EQ(1, b->isOpen());
  EXPECT_EQ(b, area()->GetSelectElement());
}

struct FileTree : TreeFixture {
  // src holds sub, one.txt and two.txt; dst holds old.txt. Both roots are opened before layout, so
  // every file row has a place to hover or press.
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    CreateDirectoryA(dir.File("src").c_str(), nullptr);
    CreateDirectoryA(dir.File("src\\sub").c_str(), nullptr);
    MakeFile(dir.File("src\\one.txt"));
    MakeFile(dir.File("src\\two.txt"));
    MakeFile(dir.File("src\\sub\\deep.txt"));
    CreateDirectoryA(dir.File("dst").c_str(), nullptr);
    MakeFile(dir.File("dst\\old.txt"));
    Make(300);
    area()->initialize();
    src = list()->CreateFileRootTree(T("src"), T(dir.File("src").c_str()));
    dst = list()->CreateFileRootTree(T("dst"), T(dir.File("dst").c_str()));
    src->isOpen(1);
    dst->isOpen(1);
    tree->UpdateAreaPn();
  }
  VoTreeXDataFileElement* Find(const char* text) {
    // The cast assumes the matching row is a file element. Every name searched for here is unique
    // in the SetUp layout.
    return static_cast<VoTreeXDataFileElement*>(list()->SearchElementStr(T(text)));
  }
  int RowMiddle(VoTreeXDataElement* e) { return e->GetTop() + e->GetHeight() / 2; }
  // Puts the paths on the clipboard as a file drop.
  void Clip(const std::vector<std::string>& paths) {
    // The owner window must hold the clipboard open while it is emptied and filled. After
    // SetClipboardData the drop block belongs to the clipboard.
    ASSERT_TRUE(owner.Open());
    EmptyClipboard();
    SetClipboardData(CF_HDROP, MakeDrop(paths));
    CloseClipboard();
  }
  std::vector<std::string> ClipPaths() {
    std::vector<std::string> out;
    if (!owner.Open()) return out;
    HDROP drop = (HDROP)GetClipboardData(CF_HDROP);
    if (drop != nullptr) {
      // Passing the index 0xFFFFFFFF makes DragQueryFileA return the count of paths. An unopenable
      // clipboard yields an empty list.
      UINT n = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
      for (UINT i = 0; i < n; ++i) {
        char path[MAX_PATH];
        DragQueryFileA(drop, i, path, sizeof(path));
        out.push_back(path);
      }
    }
    CloseClipboard();
    return out;
  }
  // The command id goes in wParam with lParam 0, the same shape a menu choice arrives in.
  void Command(int id) { SendMessageA(area()->GetHWND(), WM_COMMAND, id, 0); }
  ScopedTempDir dir{"votreecmd"};
  ClipboardLock clipboardLock;
  ClipboardOwnerWindow owner;
  VoTreeXDataFileElement* src = nullptr;
  VoTreeXDataFileElement* dst = nullptr;
};

TEST_F(FileTree, CopyPutsEverySelectedPathOnTheClipboard) {
  // Selections span both roots. The copied paths follow tree order, with src rows first and then
  // dst.
  for (const char* name : {"one.txt", "sub", "old.txt"}) Find(name)->SetSelect(1);
  Command(VoTreeXDataArea::kCopyCommand);
  EXPECT_EQ((std::vector<std::string>{dir.File("src\\one.txt"), dir.File("src\\sub"), dir.File("dst\\old.txt")}),
            ClipPaths());
}

// A plain group row may stand first and hold file rows: the copy walk takes the file rows
// below it and skips the rows that have no path.
TEST_F(FileTree, CopyWalksPastRowsThatAreNotFiles) {
  // initialize drops the src and dst rows from SetUp, while their files stay on disk.
  area()->initialize();
  VoTreeXDataElement* group = list()->CreateRootTree(T("group"));
  group->SetSelect(1);
  VoTreeXDataFileElement* file = static_cast<VoTreeXDataFileElement*>(group->CreateChildFileElm(T("one.txt")));
  file->SetFilePath(T(dir.File("src\\one.txt").c_str()));
  file->SetSelect(1);
  // Neither group nor note has a path, so only one.txt reaches the clipboard.
  group->CreateChildElm(T("note"))->SetSelect(1);
  tree->UpdateAreaPn();
  Command(VoTreeXDataArea::kCopyCommand);
  EXPECT_EQ((std::vector<std::string>{dir.File("src\\one.txt")}), ClipPaths());
}

// A right click selects the row, tells the owner and opens the tree menu on a file row; its
// first item copies the selection.
TEST_F(FileTree, RightClickOpensTheTreeMenuWhoseCopyTakesTheSelection) {
  MenuSeen seen = ReadMenuWhile([&] { Press(WM_RBUTTONDOWN, RowMiddle(Find("two.txt"))); }, 1);
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ((std::vector<MenuItemSeen>{
                {281, "コピー", false}, {282, "貼り付け", false}, {284, "フォルダ作成", false}, {280, "削除", false}}),
            seen.items);
  PumpMessages(100);
  EXPECT_EQ(1, parent.CountCommands(VoTreeXDataArea::kClickCommand));
  EXPECT_EQ(Find("two.txt"), area()->GetSelectElement());
  // The clipboard holding two.txt shows that the copy acted on the row the right press had just
  // selected.
  EXPECT_EQ((std::vector<std::string>{dir.File("src\\two.txt")}), ClipPaths());
}

TEST_F(FileTree, PasteOntoAFileCopiesIntoItsParentsFolderAndForgetsTheSelection) {
  Clip({dir.File("src\\one.txt"), dir.File("src\\sub")});
  // The paste target is the hovered row. old.txt is a file, so the copies land in its folder, dst.
  // Afterwards dst is listed anew in name order, and the hover and selection are cleared.
  Hover(RowMiddle(Find("old.txt")));
  Find("old.txt")->SetSelect(1);
  area()->SetSelectElement(Find("old.txt"));
  Command(VoTreeXDataArea::kPasteCommand);
  EXPECT_TRUE(Exists(dir.File("dst\\one.txt")));
  EXPECT_TRUE(Exists(dir.File("dst\\sub\\deep.txt")));
  EXPECT_EQ((std::vector<std::string>{"old.txt", "one.txt", "sub"}), ChildTexts(dst));
  EXPECT_EQ(nullptr, area()->GetMouseOnElement());
  EXPECT_EQ(nullptr, area()->GetSelectElement());
  EXPECT_EQ(0, Find("old.txt")->isSelect());
}

TEST_F(FileTree, PasteBeforeAnyRowWasHoveredCopiesNothing) {
  Clip({dir.File("src\\one.txt")});
  // No row was ever hovered, so the paste has no target and copies nothing.
  Command(VoTreeXDataArea::kPasteCommand);
  EXPECT_FALSE(Exists(dir.File("dst\\one.txt")));
}

// The folder, or a folder below it, as the target: the copy would go on copying itself.
TEST_F(FileTree, PastingAFolderIntoItselfIsRefused) {
  DialogAnswerer answers;
  Clip({dir.File("src")});
  // sub lies inside the copied src folder. answers.count staying 0 below shows the refusals asked
  // no question.
  Hover(RowMiddle(Find("sub")));
  Command(VoTreeXDataArea::kPasteCommand);
  EXPECT_FALSE(Exists(dir.File("src\\sub\\src")));
  Hover(RowMiddle(Find("one.txt")));  // target: src itself
  Command(VoTreeXDataArea::kPasteCommand);
  EXPECT_FALSE(Exists(dir.File("src\\src")));
  EXPECT_EQ(0, answers.count());
  // Into another folder it goes.
  Hover(RowMiddle(Find("old.txt")));
  Command(VoTreeXDataArea::kPasteCommand);
  EXPECT_TRUE(Exists(dir.File("dst\\src\\sub\\deep.txt")));
}

TEST_F(FileTree, DroppedFilesGoIntoTheFolderUnderTheDropPoint) {
  ScopedTempDir outside{"votreedrop"};
  MakeFile(outside.File("dropped.txt"));
  // MakeDrop leaves the point at zero, and y 0 is the top edge of the first row. Edges hit no row,
  // so nothing is copied.
  SendMessageA(area()->GetHWND(), WM_DROPFILES, (WPARAM)MakeDrop({outside.File("dropped.txt")}), 0);
  EXPECT_FALSE(Exists(dir.File("dst\\dropped.txt")));  // no row under (0, 0)
  HDROP drop = MakeDrop({outside.File("dropped.txt")});
  // The drop point is read from the DROPFILES header. The header is written under GlobalLock and
  // unlocked before the message is sent.
  DROPFILES* header = (DROPFILES*)GlobalLock(drop);
  header->pt.x = 5;
  // The middle of the dst row is a folder, so the file goes into dst itself and is listed before
  // old.txt.
  header->pt.y = RowMiddle(dst);
  GlobalUnlock(drop);
  SendMessageA(area()->GetHWND(), WM_DROPFILES, (WPARAM)drop, 0);
  EXPECT_TRUE(Exists(dir.File("dst\\dropped.txt")));
  EXPECT_EQ((std::vector<std::string>{"dropped.txt", "old.txt"}), ChildTexts(dst));
  // A folder dropped onto its own subfolder is refused.
  HDROP self = MakeDrop({dir.File("src")});
  header = (DROPFILES*)GlobalLock(self);
  header->pt.x = 5;
  header->pt.y = RowMiddle(Find("sub"));
  GlobalUnlock(self);
  SendMessageA(area()->GetHWND(), WM_DROPFILES, (WPARAM)self, 0);
  EXPECT_FALSE(Exists(dir.File("src\\sub\\src")));
}

TEST_F(FileTree, DoubleClickOpensFilesOnly) {
  gOpened.clear();
  // RecordOpen stands in for the shell so nothing really opens. The previous opener is restored
  // before the expectation runs.
  VoShellOpener previous = VoSetShellOpener(RecordOpen);
  for (const char* name : {"one.txt", "sub"}) {
    area()->SetSelectElement(Find(name));
    // The double click acts on the selected row; the message carries no point.
    SendMessageA(area()->GetHWND(), WM_LBUTTONDBLCLK, 0, 0);
  }
  // A file element with no path opens nothing. The selection is cleared before this local goes out
  // of scope.
  VoTreeXDataFileElement pathless;
  area()->SetSelectElement(&pathless);
  SendMessageA(area()->GetHWND(), WM_LBUTTONDBLCLK, 0, 0);
  area()->SetSelectElement(nullptr);
  VoSetShellOpener(previous);
  EXPECT_EQ((std::vector<std::string>{dir.File("src\\one.txt")}), gOpened);
}

TEST_F(FileTree, DeleteAsksAndRefreshesTheParent) {
  DialogAnswerer answers;
  VoTreeXDataFileElement* two = Find("two.txt");
  Press(WM_LBUTTONDOWN, RowMiddle(two));
  ASSERT_EQ(two, area()->GetSelectElement());
  // With IDNO the delete leaves the file and the selection as they were. IDYES then removes
  // two.txt, relists src and clears the selection.
  answers.Answer(IDNO);
  Command(VoTreeXDataArea::kDeleteCommand);
  EXPECT_TRUE(Exists(dir.File("src\\two.txt")));
  EXPECT_EQ(two, area()->GetSelectElement());
  answers.Answer(IDYES);
  Command(VoTreeXDataArea::kDeleteCommand);
  EXPECT_FALSE(Exists(dir.File("src\\two.txt")));
  EXPECT_EQ((std::vector<std::string>{"one.txt", "sub"}), ChildTexts(src));
  EXPECT_EQ(nullptr, area()->GetSelectElement());
  // "フォルダ作成" changes nothing.
  Command(VoTreeXDataArea::kNewFolderCommand);
  EXPECT_EQ((std::vector<std::string>{"one.txt", "sub"}), ChildTexts(src));
  // Only the two delete prompts were answered; the new-folder command asked nothing.
  EXPECT_EQ(2, answers.count());
}

}  // namespace VoTreeControlX_test
