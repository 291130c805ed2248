// The older tree family's models: the layout of boughs in rows (an open node pushes its boughs
// a row down, a closed node's boughs collapse onto it), two trees stacked in one model, a second
// root refused with the error box, and the expand mark drawn only for a node with boughs.
#include "base/VoCompat.h"
#include "calendar_tree/VoTree.h"
#include "DialogAnswerer.h"
#include "DibDC.h"
#include "PixelReader.h"
#include <gtest/gtest.h>

namespace VoTree_test {

namespace {

char* T(const char* s) { return const_cast<char*>(s); }

// root (open) with boughs A and B; A (closed) with A1 and A2.
struct SmallTree {
  VoTreeList list;
  VoTree* root = list.CreateRootTree(T("root"), nullptr, nullptr);
  VoTree* a = list.CreateBoughTree(root, T("A"), nullptr, nullptr);
  VoTree* a1 = list.CreateBoughTree(a, T("A1"), nullptr, nullptr);
  VoTree* a2 = list.CreateBoughTree(a, T("A2"), nullptr, nullptr);
  VoTree* b = list.CreateBoughTree(root, T("B"), nullptr, nullptr);
  SmallTree() { root->isOpen(1); }
};

TEST(VoTreeLayout, ClosedBoughsCollapseOntoTheirParentOpenOnesTakeRows) {
  SmallTree t;
  EXPECT_EQ(t.list.UpdateTreeTop(), 50);
  EXPECT_EQ(t.a->GetTop(), 25);
  EXPECT_EQ(t.a1->GetTop(), 25);
  EXPECT_EQ(t.a2->GetTop(), 25);
  EXPECT_EQ(t.b->GetTop(), 50);
  EXPECT_EQ(t.list.GetTreeHeight(), 50 + 25) << "plus the height of the last node created";

  t.a->isOpen(1);
  EXPECT_EQ(t.list.UpdateTreeTop(), 100);
  EXPECT_EQ(t.a1->GetTop(), 50);
  EXPECT_EQ(t.a2->GetTop(), 75);
  EXPECT_EQ(t.b->GetTop(), 100);
}

TEST(VoTreeLayout, BoughsAndReefsChainUnderTheirParent) {
  SmallTree t;
  VoTree* r1 = t.list.CreateReefTree(t.a, T("r1"), nullptr, nullptr);
  VoTree* r2 = t.list.CreateReefTree(t.a, T("r2"), nullptr, nullptr);
  EXPECT_EQ(t.root->GetBoughTree(), t.a);
  EXPECT_EQ(t.a->GetBrotherTree(), t.b);
  EXPECT_EQ(t.a->GetBoughTree(), t.a1);
  EXPECT_EQ(t.a1->GetBrotherTree(), t.a2);
  EXPECT_EQ(t.a->GetReefTree(), r1);
  EXPECT_EQ(r1->GetBrotherTree(), r2);
  EXPECT_EQ(r1->isReef(), 1);
  EXPECT_EQ(t.a1->GetHeight(), 25);
  EXPECT_EQ(t.list.GetCount(), 7);
}

TEST(VoTreeModel, TheSecondTreeStartsWhereTheFirstEnds) {
  VoTreeListList model;
  VoTreeList* first = model.CreateYTreeList();
  VoTree* r1 = first->CreateRootTree(T("one"), nullptr, nullptr);
  first->CreateBoughTree(r1, T("x"), nullptr, nullptr);
  first->CreateBoughTree(r1, T("y"), nullptr, nullptr);
  r1->isOpen(1);
  VoTreeList* second = model.CreateYTreeList();
  VoTree* r2 = second->CreateRootTree(T("two"), nullptr, nullptr);
  second->CreateBoughTree(r2, T("z"), nullptr, nullptr);
  EXPECT_EQ(model.UpdateTreeModelTop(), 100);
  EXPECT_EQ(r2->GetTop(), 50 + 25) << "first tree: root 0, x 25, y 50, plus one row";
  EXPECT_EQ(model.UpdateTreeModelTop(), 100);
  EXPECT_EQ(model.GetFirstList(), first);
  EXPECT_EQ(VoTreeListList::NextList(first), second);

  VoFileTreeListList files;
  VoFileTreeList* f = static_cast<VoFileTreeList*>(files.CreateYTreeList());
  EXPECT_EQ(f->CreateRootTree(T("f"), nullptr, nullptr)->GetHeight(), 20) << "file rows are 20 high";
}

// The navigation and file models' root list (where the navigation view's walks start) is the
// first list of the chain: it goes with the lists, and the next chain's first list takes it.
struct FileModel : VoFileTreeListList {
  VoFileTreeList* RootList() { return rootList; }
};

template <class Model>
void ExpectRootListFollowsTheChain(Model& model, VoTreeList* (*root)(Model&)) {
  VoTreeList* first = model.CreateYTreeList();
  model.CreateYTreeList();
  EXPECT_EQ(root(model), first);
  model.Release();
  EXPECT_EQ(root(model), nullptr) << "no pointer to a deleted list";
  VoTreeList* again = model.CreateYTreeList();
  EXPECT_EQ(root(model), again);
  // A chain forgotten without deleting (its list is the caller's again) and begun anew.
  model.initialize();
  VoTreeList* fresh = model.CreateYTreeList();
  EXPECT_EQ(root(model), fresh);
  delete again;
}

TEST(VoTreeModel, TheRootListGoesWithTheListsAndTheNextChainsFirstTakesIt) {
  {
    SCOPED_TRACE("navigation");
    VoNaviTreeListList navi;
    ExpectRootListFollowsTheChain<VoNaviTreeListList>(
        navi, [](VoNaviTreeListList& m) -> VoTreeList* { return m.GetRootList(); });
  }
  {
    SCOPED_TRACE("files");
    FileModel files;
    ExpectRootListFollowsTheChain<FileModel>(files, [](FileModel& m) -> VoTreeList* { return m.RootList(); });
  }
}

TEST(VoTreeModel, ASecondRootIsRefusedWithTheErrorBox) {
  VoNaviTreeList list;
  VoNaviTree* root = list.CreateRootTree(T("root"), nullptr, nullptr, nullptr);
  ASSERT_NE(root, nullptr);
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  EXPECT_EQ(list.CreateRootTree(T("again"), nullptr, nullptr, nullptr), nullptr);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "エラー");
  EXPECT_EQ(answerer.last()->text, "すでにrootが作成されています。");
  EXPECT_EQ(list.GetRootTree(), root);
  EXPECT_EQ(list.GetCount(), 1);
}

// The expand mark's grey shows only at the mark's place and only for a node with boughs.
TEST(VoTreeDraw, OnlyANodeWithBoughsDrawsTheExpandMark) {
  VoTreeList list;
  VoTree* root = list.CreateRootTree(T("root"), nullptr, nullptr);
  VoTree* leafy = list.CreateBoughTree(root, T("leafy"), nullptr, nullptr);
  list.CreateReefTree(leafy, T("leaf"), nullptr, nullptr);
  root->SetWidth(120);
  leafy->SetWidth(120);
  RECT r = {0, 0, 120, 25};
  RECT mark = {3, 6, 12, 16};
  DibDC withBoughs(120, 25, RGB(255, 255, 255));
  root->Draw(withBoughs.dc(), &r);
  EXPECT_GT(withBoughs.Image().Count(RGB(178, 178, 178), mark), 10);
  DibDC reefsOnly(120, 25, RGB(255, 255, 255));
  leafy->Draw(reefsOnly.dc(), &r);
  EXPECT_EQ(reefsOnly.Image().Count(RGB(178, 178, 178), mark), 0);
}

}  // namespace

}  // namespace VoTree_test
