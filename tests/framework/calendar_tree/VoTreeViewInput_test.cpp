// The older tree controls under the real pointer: a new control shows the three demonstration
// trees closed; a click opens a root and shows its boughs one level in and one row down; a
// click on an open node closes it with all its descendants; the path of a deep node; a
// navigation control shows the leaves of the chosen branch in its reef panel, one branch at a
// time.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeView.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ScreenShot.h"
#include <gtest/gtest.h>
#include <string>

namespace VoTreeViewInput_test {

namespace {

char kEmpty[] = "";
char* T(const char* s) { return const_cast<char*>(s); }

// The first node of the view's model with the caption, searched from the given tree (0-based).
VoTree* Node(VoTreeView* view, int tree, const char* caption) {
  VoTreeList* list = view->GetTreeList()->GetFirstList();
  for (int i = 0; i < tree && list; ++i) list = VoTreeListList::NextList(list);
  for (VoListXElement* e = list ? list->GetFirstElement() : nullptr; e; e = e->GetNextElement()) {
    VoTree* n = static_cast<VoTree*>(e);
    if (std::string(n->GetCaption()) == caption) return n;
  }
  return nullptr;
}

// A real click in the middle of a node's window; the pointer leaves it at the end, as a hover
// loop holds its caller while the pointer rests on the node.
void Click(VoTree* node) {
  ASSERT_TRUE(node && node->GetHWND());
  ASSERT_TRUE(IsWindowVisible(node->GetHWND()));
  RECT r;
  GetClientRect(node->GetHWND(), &r);
  InputDriver input(node->GetHWND());
  input.StepGap(40).MoveTo(40, r.bottom / 2).LeftClick(40, r.bottom / 2).Pause(60).MoveTo(40, -200).Pause(40);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(60);
}

// A node's window place in its parent's client.
RECT PlaceOf(VoTree* node) {
  RECT r;
  GetWindowRect(node->GetHWND(), &r);
  MapWindowPoints(nullptr, GetParent(node->GetHWND()), (POINT*)&r, 2);
  return r;
}

struct PlainTree : testing::Test {
  void SetUp() override {
    SetCursorPos(0, 0);
    control.Show(parent.hwnd(), 40);
    SendMessageA(control.GetHWND(), WM_SIZE, 0, MAKELPARAM(300, 400));
    PumpMessages(30);
  }
  void TearDown() override {
    DestroyWindow(control.GetHWND());
    SetCursorPos(0, 0);
  }
  VoTreeView* view() { return control.GetTreeView(); }
  RecordingWindow parent{40, 40, 340, 440};
  VoTreeControl control{kEmpty, 10, 10, 300, 400};
};

TEST_F(PlainTree, ClicksOpenAndCloseBranchesAndNameThePath) {
  VoTree* root = Node(view(), 0, "デフォルト");
  VoTree* d1 = Node(view(), 0, "デフォルト1");
  ASSERT_TRUE(root && d1);
  EXPECT_FALSE(IsWindowVisible(d1->GetHWND())) << "the trees start closed";
  EXPECT_EQ(PlaceOf(Node(view(), 1, "デフォルト")).top, 25);
  EXPECT_EQ(PlaceOf(Node(view(), 2, "デフォルト")).top, 50);

  Click(root);
  EXPECT_EQ(root->isOpen(), 1);
  ASSERT_TRUE(IsWindowVisible(d1->GetHWND()));
  EXPECT_EQ(PlaceOf(d1).left, 20);
  EXPECT_EQ(PlaceOf(d1).top, 25);
  EXPECT_EQ(PlaceOf(Node(view(), 0, "デフォルト2")).top, 50);
  EXPECT_EQ(PlaceOf(Node(view(), 1, "デフォルト")).top, 75) << "the next tree moves down";
  EXPECT_GE(parent.CountCommands(VoTree::kTreeCommand), 1) << "the click goes on to the control's owner";

  Click(d1);
  VoTree* d3 = Node(view(), 0, "デフォルト3");
  ASSERT_TRUE(IsWindowVisible(d3->GetHWND()));
  EXPECT_EQ(PlaceOf(d3).left, 40);
  Click(d3);
  EXPECT_STREQ(view()->GetPath(), "デフォルト\\デフォルト1\\デフォルト3");
  EXPECT_EQ(view()->GetSelectTree(), d3);
  SaveScreenShotIfAsked("plain_tree_open");

  // Closing the root closes every branch below it; opening it again shows only its boughs.
  Click(root);
  EXPECT_EQ(root->isOpen(), 0);
  EXPECT_EQ(d1->isOpen(), 0);
  EXPECT_EQ(d3->isOpen(), 0);
  EXPECT_FALSE(IsWindowVisible(d1->GetHWND()));
  Click(root);
  EXPECT_TRUE(IsWindowVisible(d1->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(d3->GetHWND()));
}

// A quick hand: the pointer rests on one node, whose hover holds the mouse, and comes onto
// another with one move and clicks. The node under the click opens, not the one it came from.
TEST_F(PlainTree, AClickWithASingleMoveFromAnotherNodeOpensTheNodeUnderIt) {
  VoTree* first = Node(view(), 0, "デフォルト");
  VoTree* third = Node(view(), 2, "デフォルト");
  ASSERT_TRUE(first && third);
  const DWORD uiThread = GetCurrentThreadId();
  HWND from = first->GetHWND();
  InputDriver input(view()->GetHWND());
  input.StepGap(60).MoveTo(40, 10).MoveTo(42, 12).WaitUntil(
      [&] { return ThreadInputState(uiThread).hwndCapture == from; }, 3000);
  input.MoveTo(40, 50 + 12).LeftDown().LeftUp().Pause(60).MoveTo(40, -200).Pause(40);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(100);
  EXPECT_EQ(third->isOpen(), 1);
  EXPECT_EQ(first->isOpen(), 0);
  EXPECT_EQ(view()->GetSelectTree(), third);
}

// Keys typed on the node that has the focus (a click gives it the focus).
void Keys(VoTree* focused, std::initializer_list<WORD> keys) {
  InputDriver input(focused->GetHWND());
  input.StepGap(40);
  for (WORD k : keys) input.Key(k);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(60);
}

TEST_F(PlainTree, KeysMoveTheSelectionAndEnterAndSpaceOpenAndClose) {
  VoTree* root = Node(view(), 0, "デフォルト");
  VoTree* d1 = Node(view(), 0, "デフォルト1");
  VoTree* d2 = Node(view(), 0, "デフォルト2");
  VoTree* d3 = Node(view(), 0, "デフォルト3");
  VoTree* second = Node(view(), 1, "デフォルト");
  ASSERT_TRUE(root && d1 && d2 && d3 && second);
  Click(root);
  ASSERT_EQ(root->isOpen(), 1);
  ASSERT_EQ(GetFocus(), root->GetHWND());

  // Down walks the rows as drawn: the first bough, then the next; nothing opens on the way.
  Keys(root, {VK_DOWN});
  EXPECT_EQ(view()->GetSelectTree(), d1);
  EXPECT_EQ(GetFocus(), d1->GetHWND());
  EXPECT_EQ(root->isSelect(), 0);
  EXPECT_EQ(d1->isOpen(), 0);
  EXPECT_STREQ(view()->GetPath(), "デフォルト\\デフォルト1");

  // Enter opens the focused branch, as a click does, and the owner hears of it.
  int before = parent.CountCommands(VoTree::kTreeCommand);
  Keys(d1, {VK_RETURN});
  EXPECT_EQ(d1->isOpen(), 1);
  ASSERT_TRUE(IsWindowVisible(d3->GetHWND()));
  EXPECT_EQ(parent.CountCommands(VoTree::kTreeCommand), before + 1);
  Keys(d1, {VK_DOWN});
  EXPECT_EQ(view()->GetSelectTree(), d3) << "the opened bough's child lies below it";
  Keys(d3, {VK_UP, VK_UP});
  EXPECT_EQ(view()->GetSelectTree(), root);
  Keys(root, {VK_UP});
  EXPECT_EQ(view()->GetSelectTree(), root) << "nothing above the first row";

  // Space closes the root with everything below it; Down then goes to the next tree.
  Keys(root, {VK_SPACE});
  EXPECT_EQ(root->isOpen(), 0);
  EXPECT_EQ(d1->isOpen(), 0);
  EXPECT_FALSE(IsWindowVisible(d1->GetHWND()));
  Keys(root, {VK_DOWN});
  EXPECT_EQ(view()->GetSelectTree(), second);
  EXPECT_EQ(GetFocus(), second->GetHWND());
  SaveScreenShotIfAsked("plain_tree_keys");
}

TEST_F(PlainTree, AModelInstalledLaterIsShownAndTheOwnOneGoes) {
  VoTreeListList* mine = new VoTreeListList();
  VoTreeList* list = mine->CreateYTreeList();
  VoTree* top = list->CreateRootTree(T("新しい木"), nullptr, nullptr);
  list->CreateBoughTree(top, T("枝"), nullptr, nullptr);
  control.SetTreeList(mine);
  control.UpdateTreeList();
  ASSERT_TRUE(top->GetHWND());
  EXPECT_EQ(control.GetTreeList(), mine);
  Click(top);
  EXPECT_TRUE(IsWindowVisible(Node(view(), 0, "枝")->GetHWND()));
  DestroyWindow(control.GetHWND());
  delete mine;  // the caller's model stays the caller's
}

TEST(NaviTree, TheChosenBranchShowsItsLeavesInTheReefPanel) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 560, 440);
  VoNaviTreeControl control(kEmpty, 10, 10, 260, 400);
  VoReefPanel reefs(kEmpty, 280, 10, 260, 400);
  reefs.Show(parent.hwnd(), 60);
  SendMessageA(reefs.GetScrollablePanel()->GetHWND(), WM_SIZE, 0, 0);
  reefs.GetScrollablePanel()->Move(0, 0, 260, 400, 1);
  reefs.GetInPanel()->Move(0, 0, 260, 400, 1);
  control.SetReefViewControl(&reefs);
  control.Show(parent.hwnd(), 40);
  SendMessageA(control.GetHWND(), WM_SIZE, 0, MAKELPARAM(260, 400));
  VoTreeView* view = control.GetTreeView();
  VoTree* leaf10 = Node(view, 0, "デフォルト10");
  ASSERT_TRUE(leaf10 && leaf10->GetHWND());
  EXPECT_EQ(GetParent(leaf10->GetHWND()), reefs.GetInPanel()->GetHWND());
  EXPECT_FALSE(IsWindowVisible(leaf10->GetHWND()));

  Click(Node(view, 0, "デフォルト"));
  Click(Node(view, 0, "デフォルト2"));
  Click(Node(view, 0, "デフォルト5"));
  const char* five[] = {"デフォルト10", "デフォルト11", "デフォルト12"};
  int y = 10;
  for (const char* c : five) {
    VoTree* leaf = Node(view, 0, c);
    EXPECT_TRUE(IsWindowVisible(leaf->GetHWND())) << c;
    EXPECT_EQ(PlaceOf(leaf).top, y) << c;
    EXPECT_EQ(PlaceOf(leaf).left, 10) << c;
    y += 25;
  }
  EXPECT_EQ(reefs.GetInPanel()->GetViewHeight(), 110);
  SaveScreenShotIfAsked("navi_tree_reefs");
  EXPECT_STREQ(reefs.GetCaption(), "デフォルト\\デフォルト2\\デフォルト5");

  Click(Node(view, 0, "デフォルト6"));
  EXPECT_FALSE(IsWindowVisible(leaf10->GetHWND())) << "one branch shows its leaves at a time";
  EXPECT_TRUE(IsWindowVisible(Node(view, 0, "デフォルト16")->GetHWND()));
  EXPECT_EQ(reefs.GetInPanel()->GetViewHeight(), 10 + 4 * 25 + 25);
  EXPECT_EQ(Node(view, 0, "デフォルト5")->isOpen(), 0);
  DestroyWindow(control.GetHWND());
  DestroyWindow(reefs.GetHWND());
  SetCursorPos(0, 0);
}

}  // namespace

}  // namespace VoTreeViewInput_test
