// The tree control under the real mouse and keyboard: a click selects the row under the
// pointer and tells the owner 32798, also when a quick hand brought the pointer there with one
// move from a control that held the mouse; a tap from the tree onto an edit beside it reaches
// the edit; Ctrl+click adds to the selection, a click on a folder row lists the folder and a
// second one closes it, and the last row hovered stays lit after the pointer has left.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeControlX.h"
#include "input/VoButtonX.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoTreeControlXInput_test {

namespace {

char kEmpty[] = "";
char* T(const char* s) { return const_cast<char*>(s); }

struct TreeInput : testing::Test {
  void SetUp() override {
    SetCursorPos(0, 0);
    tree.Show(parent.hwnd(), 50);
    area()->initialize();
  }
  void TearDown() override {
    DestroyWindow(tree.GetHWND());
    SetCursorPos(0, 0);
  }
  VoTreeXDataArea* area() { return tree.GetDataArea(); }
  VoTreeXDataList* list() { return area()->GetDataList(); }
  int Middle(VoTreeXDataElement* e) { return e->GetTop() + e->GetHeight() / 2; }
  RecordingWindow parent{40, 40, 400, 400};
  VoTreeControlX tree{kEmpty, 10, 10, 220, 300};
};

std::vector<std::string> ChildTexts(VoTreeXDataElement* e) {
  std::vector<std::string> out;
  for (VoTreeXDataElement* c = e->GetFirstChild(); c != nullptr; c = c->GetNextTree()) out.push_back(c->GetStr());
  return out;
}

}  // namespace

TEST_F(TreeInput, ClickSelectsAndCtrlClickAddsToTheSelection) {
  VoTreeXDataElement* a = list()->CreateRootTree(T("a"));
  VoTreeXDataElement* b = list()->CreateRootTree(T("b"));
  VoTreeXDataElement* c = list()->CreateRootTree(T("c"));
  tree.UpdateAreaPn();
  HWND hwnd = area()->GetHWND();
  InputDriver click(hwnd);
  click.StepGap(60).MoveTo(40, Middle(a) - 2).MoveTo(40, Middle(a)).LeftDown().LeftUp();
  ASSERT_TRUE(click.Run()) << click.error();
  ASSERT_TRUE(PumpUntil([&] { return parent.CountCommands(VoTreeXDataArea::kClickCommand) == 1; }, 3000))
      << parent.Dump();
  EXPECT_EQ((LPARAM)hwnd, parent.FindCommand(VoTreeXDataArea::kClickCommand)->lParam);
  EXPECT_EQ(a, area()->GetSelectElement());

  InputDriver ctrl(hwnd);
  ctrl.StepGap(60)
      .MoveTo(40, Middle(c) - 2)
      .MoveTo(40, Middle(c))
      .KeyDown(VK_CONTROL)
      .LeftDown()
      .LeftUp()
      .KeyUp(VK_CONTROL);
  ASSERT_TRUE(ctrl.Run()) << ctrl.error();
  ASSERT_TRUE(PumpUntil([&] { return parent.CountCommands(VoTreeXDataArea::kClickCommand) == 2; }, 3000));
  EXPECT_EQ(c, area()->GetSelectElement());
  EXPECT_EQ(1, a->isSelect());
  EXPECT_EQ(0, b->isSelect());
  EXPECT_EQ(1, c->isSelect());

  InputDriver plain(hwnd);
  plain.StepGap(60).MoveTo(40, Middle(b) - 2).MoveTo(40, Middle(b)).LeftDown().LeftUp();
  ASSERT_TRUE(plain.Run()) << plain.error();
  ASSERT_TRUE(PumpUntil([&] { return parent.CountCommands(VoTreeXDataArea::kClickCommand) == 3; }, 3000));
  EXPECT_EQ(0, a->isSelect());
  EXPECT_EQ(1, b->isSelect());
  EXPECT_EQ(0, c->isSelect());
}

// The pointer rests on a button beside the tree, whose hover holds the mouse, and comes onto a
// row with one move and clicks: the move goes to the button, which lets the mouse go, and the
// press alone reaches the tree. It chooses the row under it, not the row lit before, and not
// nothing; a press below the rows chooses nothing.
TEST_F(TreeInput, AClickWithASingleMoveFromAControlThatHeldTheMouseChoosesTheRowUnderIt) {
  VoTreeXDataElement* a = list()->CreateRootTree(T("a"));
  VoTreeXDataElement* b = list()->CreateRootTree(T("b"));
  VoTreeXDataElement* c = list()->CreateRootTree(T("c"));
  tree.UpdateAreaPn();
  HWND hwnd = area()->GetHWND();
  VoButtonX button(kEmpty, 240, 10, 100, 30);
  button.Show(parent.hwnd(), 60);
  // The button's place in the area's client coordinates.
  POINT onButton = {290, 25};
  MapWindowPoints(parent.hwnd(), hwnd, &onButton, 1);
  const DWORD uiThread = GetCurrentThreadId();
  auto buttonHolds = [&] { return ThreadInputState(uiThread).hwndCapture == button.GetHWND(); };

  struct Case {
    const char* id;
    VoTreeXDataElement* litBefore;  // the row the pointer passed over first, or null
    int y;                          // the press's height in the area
    VoTreeXDataElement* chosen;     // null: nothing is chosen
  };
  const Case cases[] = {
      {"onto a row, none lit before", nullptr, Middle(b), b},
      {"onto a row, another lit before", a, Middle(c), c},
      {"below the rows, one lit before", b, 150, nullptr},
  };
  int told = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    area()->initSelect(list()->GetFirstElement());
    area()->SetSelectElement(nullptr);
    // The move and the press are sent together, as a quick hand makes them: both wait in the
    // queue while the button's hover takes the move.
    InputDriver input(hwnd);
    input.StepGap(0);
    if (k.litBefore) input.MoveTo(40, Middle(k.litBefore) - 2).Pause(60).MoveTo(40, Middle(k.litBefore)).Pause(60);
    input.MoveTo(onButton.x - 2, onButton.y).Pause(60).MoveTo(onButton.x, onButton.y).WaitUntil(buttonHolds, 3000);
    input.Pause(60).MoveTo(40, k.y).LeftDown().Pause(40).LeftUp().Pause(GetDoubleClickTime() + 50);
    ASSERT_TRUE(input.Run()) << input.error();
    if (k.chosen) ++told;
    PumpUntil([&] { return parent.CountCommands(VoTreeXDataArea::kClickCommand) == told; }, 3000);
    PumpMessages(100);
    EXPECT_EQ(told, parent.CountCommands(VoTreeXDataArea::kClickCommand)) << parent.Dump();
    EXPECT_EQ(k.chosen, area()->GetSelectElement());
    for (VoTreeXDataElement* row : {a, b, c}) EXPECT_EQ(row == k.chosen ? 1 : 0, row->isSelect()) << row->GetStr();
  }
  DestroyWindow(button.GetHWND());
}

// The pointer rests on a row, where the tree's hover keeps the mouse, and a quick hand taps an
// edit beside the tree at the height of a row: the move that leaves and the press come
// together. The press reaches the edit, which takes the letters typed next; the tree chooses
// nothing and keeps no focus.
TEST_F(TreeInput, ATapFromTheTreeOntoAnEditBesideItReachesTheEdit) {
  VoTreeXDataElement* a = list()->CreateRootTree(T("a"));
  list()->CreateRootTree(T("b"));
  tree.UpdateAreaPn();
  HWND hwnd = area()->GetHWND();
  HWND edit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 240, 10, 140, 24, parent.hwnd(), nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(edit, nullptr);
  POINT onEdit = {30, 12};
  MapWindowPoints(edit, hwnd, &onEdit, 1);
  const DWORD uiThread = GetCurrentThreadId();
  auto treeHolds = [&] { return ThreadInputState(uiThread).hwndCapture == hwnd; };

  InputDriver input(hwnd);
  input.StepGap(0).MoveTo(40, Middle(a) - 2).Pause(60).MoveTo(40, Middle(a)).WaitUntil(treeHolds, 3000).Pause(150);
  input.Tap(onEdit.x, onEdit.y).Pause(100).Key('Q').Key('M');
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(100);
  char text[16] = "";
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ("qm", text);
  EXPECT_EQ(edit, GetFocus());
  EXPECT_EQ(0, parent.CountCommands(VoTreeXDataArea::kClickCommand)) << parent.Dump();
  EXPECT_EQ(nullptr, area()->GetSelectElement());
  DestroyWindow(edit);
}

TEST_F(TreeInput, ClickingAFolderListsItAndClickingAgainClosesIt) {
  ScopedTempDir dir{"votreeclick"};
  ASSERT_FALSE(dir.path().empty());
  for (const char* name : {"b.txt", "a.txt"}) {
    HANDLE h = CreateFileA(dir.File(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
  }
  CreateDirectoryA(dir.File("c").c_str(), nullptr);
  VoTreeXDataFileElement* root = list()->CreateFileRootTree(T("root"), T(dir.path().c_str()));
  tree.UpdateAreaPn();
  HWND hwnd = area()->GetHWND();
  InputDriver open(hwnd);
  open.StepGap(60).MoveTo(40, Middle(root) - 2).MoveTo(40, Middle(root)).LeftDown().LeftUp();
  ASSERT_TRUE(open.Run()) << open.error();
  ASSERT_TRUE(PumpUntil([&] { return root->isOpen() == 1; }, 3000));
  EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt", "c"}), ChildTexts(root));
  EXPECT_EQ(100, area()->GetDataBottom());

  // Past the double-click time: a second click at once would be a double click, which opens
  // files and leaves folders alone.
  InputDriver close(hwnd);
  close.StepGap(60)
      .Pause(GetDoubleClickTime() + 100)
      .MoveTo(40, Middle(root) + 2)
      .MoveTo(40, Middle(root))
      .LeftDown()
      .LeftUp();
  ASSERT_TRUE(close.Run()) << close.error();
  ASSERT_TRUE(PumpUntil([&] { return root->isOpen() == 0; }, 3000));
  EXPECT_EQ(nullptr, root->GetFirstChild());
  EXPECT_EQ(25, area()->GetDataBottom());
}

TEST_F(TreeInput, TheLastRowHoveredStaysLitAfterThePointerLeaves) {
  VoTreeXDataElement* a = list()->CreateRootTree(T("a"));
  VoTreeXDataElement* b = list()->CreateRootTree(T("b"));
  tree.UpdateAreaPn();
  InputDriver hover(area()->GetHWND());
  hover.StepGap(60).MoveTo(40, Middle(a)).MoveTo(40, Middle(b)).MoveTo(40, Middle(b) + 2).MoveTo(300, 350);
  ASSERT_TRUE(hover.Run()) << hover.error();
  PumpMessages(200);
  EXPECT_EQ(b, area()->GetMouseOnElement());
  EXPECT_EQ(1, b->isMouseOn());
  EXPECT_EQ(0, a->isMouseOn());
  EXPECT_NE(area()->GetHWND(), GetCapture());
}

}  // namespace VoTreeControlXInput_test
