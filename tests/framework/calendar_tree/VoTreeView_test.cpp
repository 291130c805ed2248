// The older tree views' models without real input: a navigation view given the caller's model,
// by itself or through its control, deletes its own once, hands out the caller's, and leaves
// the caller's whole to the caller when the view goes; a view given its own model again keeps
// it as its own and deletes it when it goes.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeView.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoTreeView_test {

namespace {

char kEmpty[] = "";
char* T(const char* s) { return const_cast<char*>(s); }

// One tree: the root "木", its bough "枝" and under that the leaf "葉".
VoNaviTreeListList* OneTree() {
  VoNaviTreeListList* model = new VoNaviTreeListList();
  VoNaviTreeList* list = static_cast<VoNaviTreeList*>(model->CreateYTreeList());
  VoNaviTree* root = list->CreateRootTree(T("木"), nullptr, nullptr, nullptr);
  VoNaviTree* bough = list->CreateBoughTree(root, T("枝"), nullptr, nullptr, nullptr);
  list->CreateReefTree(bough, T("葉"), nullptr, nullptr, nullptr);
  return model;
}

HWND RootWindow(VoTreeListList* model) {
  VoTreeList* list = model ? model->GetFirstList() : nullptr;
  return list && list->GetRootTree() ? list->GetRootTree()->GetHWND() : nullptr;
}

}  // namespace

TEST(VoNaviTreeView, AnInstalledModelReplacesTheOwnOneAndStaysTheCallers) {
  RecordingWindow parent(40, 40, 300, 440);
  for (bool throughControl : {false, true}) {
    SCOPED_TRACE(throughControl ? "through the control" : "on the view");
    VoNaviTreeListList* mine = OneTree();
    {
      VoNaviTreeControl control(kEmpty, 10, 10, 260, 400);
      control.Show(parent.hwnd(), 40);
      VoNaviTreeView* view = static_cast<VoNaviTreeView*>(control.GetTreeView());
      HWND own = RootWindow(view->GetTreeList());
      ASSERT_TRUE(IsWindow(own));
      if (throughControl) {
        control.SetTreeList(mine);
      } else {
        view->SetTreeList(mine);
      }
      EXPECT_FALSE(IsWindow(own)) << "the view's own model is deleted when another comes";
      EXPECT_EQ(mine, view->GetTreeList()) << "the navigation model is the caller's, not the deleted one";
      EXPECT_EQ(mine, control.GetTreeList());
      control.UpdateTreeList();
      HWND root = RootWindow(mine);
      ASSERT_TRUE(IsWindow(root));
      EXPECT_EQ(view->GetHWND(), GetParent(root));
      DestroyWindow(control.GetHWND());
    }
    // Gone with its control, the view deleted nothing more: the caller's model is whole.
    VoTreeList* list = mine->GetFirstList();
    ASSERT_NE(nullptr, list);
    EXPECT_STREQ("木", list->GetRootTree()->GetCaption());
    EXPECT_EQ(3, list->GetCount());
    EXPECT_EQ(list, mine->GetRootList());
    delete mine;
  }
}

// A plain model in a navigation view: the view shows it and has no navigation model to hand
// out (rather than the one it deleted).
TEST(VoNaviTreeView, APlainModelLeavesNoNavigationModel) {
  RecordingWindow parent(40, 40, 300, 440);
  VoTreeListList* plain = new VoTreeListList();
  plain->CreateYTreeList()->CreateRootTree(T("木"), nullptr, nullptr);
  {
    VoNaviTreeView view(kEmpty, 0, 0, 260, 400);
    view.Show(parent.hwnd(), 40);
    view.SetTreeList(plain);
    EXPECT_EQ(nullptr, view.GetTreeList());
    EXPECT_EQ(plain, static_cast<VoTreeView&>(view).GetTreeList());
    DestroyWindow(view.GetHWND());
  }
  EXPECT_STREQ("木", plain->GetFirstList()->GetRootTree()->GetCaption());
  delete plain;
}

// Installing the view's own model again changes no hands: the view still deletes it when it
// goes (its nodes' windows go with it), as every view kind does.
TEST(VoTreeView, TheOwnModelInstalledAgainIsDeletedWithTheView) {
  // The nodes' windows live in a window that outlives the view, so that only the model's
  // deletion takes them.
  RecordingWindow host(40, 40, 300, 440);
  struct Kind {
    const char* id;
    VoTreeView* (*make)();
  };
  const Kind kinds[] = {
      {"plain", [] { return new VoTreeView(kEmpty, 0, 0, 260, 400); }},
      {"navigation", [] { return static_cast<VoTreeView*>(new VoNaviTreeView(kEmpty, 0, 0, 260, 400)); }},
      {"file", [] { return static_cast<VoTreeView*>(new VoFileTreeView(kEmpty, 0, 0, 260, 400)); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.id);
    VoTreeView* view = k.make();
    VoTreeListList* own = view->GetTreeList();
    view->SetTreeList(own);
    EXPECT_EQ(own, view->GetTreeList());
    view->UpdateYTreeListList(host.hwnd());
    HWND root = RootWindow(own);
    ASSERT_TRUE(IsWindow(root));
    delete view;
    EXPECT_FALSE(IsWindow(root)) << "the view's own model went with the view";
  }
}

}  // namespace VoTreeView_test
