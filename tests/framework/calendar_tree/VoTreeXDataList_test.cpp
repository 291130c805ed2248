// The tree's data model: the chain of roots, searches and counts over open and closed parts,
// positions in pre-order, setting a whole tree open once per element, folder elements that
// list their folder sorted by name (and refresh rather than duplicate), deletion after the
// question, and the changed mark.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeXDataList.h"
#include "gdi/VoSharedResources.h"
#include "DialogAnswerer.h"
#include "PixelReader.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoTreeXDataList_test {

namespace {

char* T(const char* s) { return const_cast<char*>(s); }

// Walks the first child and then each next sibling through GetNextTree, so the texts come out in
// chain order; an element with no children gives an empty vector.
std::vector<std::string> ChildTexts(VoTreeXDataElement* e) {
  std::vector<std::string> out;
  for (VoTreeXDataElement* c = e->GetFirstChild(); c != nullptr; c = c->GetNextTree()) out.push_back(c->GetStr());
  return out;
}

// Creates the file, or empties it if it exists (CREATE_ALWAYS), and writes the text, a single "x"
// by default. An ASSERT in this void helper returns only from the helper, so the calling test goes
// on after a failure.
void MakeFile(const std::string& path, const char* text = "x") {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, h) << path;
  DWORD written = 0;
  ::WriteFile(h, text, (DWORD)strlen(text), &written, nullptr);
  // The handle is closed at once: it was opened with share mode 0, so while it stays open no other
  // open of the file, such as the element's own listing or deletion, can get in.
  CloseHandle(h);
}

// Counts how often its open state is set, as a folder element would list its folder.
class CountingElement : public VoTreeXDataElement {
 public:
  using VoTreeXDataElement::isOpen;
  // Counts every call and then forwards to the base, so the element still opens as usual while the
  // test sees how often it was reached.
  void isOpen(int value) override {
    calls++;
    VoTreeXDataElement::isOpen(value);
  }
  // Builds the tree from CountingElements, so the children are counted as well as the roots.
  void Adopt(VoTreeXDataElement* child) { AppendChild(child); }
  int calls = 0;
};

}  // namespace

TEST(VoTreeXDataList, EmptyListHasNoFirstElementAndCountsNothing) {
  VoTreeXDataList list;
  EXPECT_EQ(nullptr, list.GetFirstElement());
  EXPECT_EQ(0, list.GetCount());
  EXPECT_EQ(nullptr, list.SearchElementStr(T("a")));
  // With no roots, the last element is the list's dummy element rather than null, and the dummy is
  // not in view.
  EXPECT_EQ(list.GetDummyElement(), list.GetLastElement());
  EXPECT_EQ(0, list.GetDummyElement()->isView());
}

TEST(VoTreeXDataList, RootsChainInOrderAndSearchFindsTheFirstInPreOrder) {
  VoTreeXDataList list;
  VoTreeXDataElement* a = list.CreateRootTree(T("a"));
  VoTreeXDataElement* b = list.CreateRootTree(T("b"));
  VoTreeXDataElement* twinUnderA = a->CreateChildElm(T("twin"));
  b->CreateChildElm(T("twin"));
  VoTreeXDataElement* deep = twinUnderA->CreateChildElm(T("deep"));
  EXPECT_EQ(a, list.GetFirstElement());
  EXPECT_EQ(b, list.GetLastElement());
  EXPECT_EQ(1, a->isView());
  EXPECT_EQ(nullptr, a->GetParentTree());
  EXPECT_EQ(a, twinUnderA->GetParentTree());
  EXPECT_EQ(0, twinUnderA->isView());
  // Closed parts are searched and counted all the same.
  EXPECT_EQ(twinUnderA, list.SearchElementStr(T("twin")));
  EXPECT_EQ(deep, list.SearchElementStr(T("deep")));
  EXPECT_EQ(nullptr, list.SearchElementStr(T("none")));
  // 5 = a, its twin, deep, b and b's twin.
  EXPECT_EQ(5, list.GetCount());
  // The count covers the element itself and all its descendants: 3 = a, twinUnderA and deep.
  EXPECT_EQ(3, a->GetChildCount());
}

TEST(VoTreeXDataList, InitializeForgetsAndReleaseDeletesTheRoots) {
  VoTreeXDataList list;
  list.CreateRootTree(T("a"))->CreateChildElm(T("a1"));
  list.CreateRootTree(T("b"));
  // Release comes first so that the nodes are deleted before initialize drops the pointers to
  // them; afterwards the list can be used again from empty.
  list.Release();
  list.initialize();
  EXPECT_EQ(nullptr, list.GetFirstElement());
  EXPECT_EQ(0, list.GetCount());
  VoTreeXDataElement* c = list.CreateRootTree(T("c"));
  EXPECT_EQ(c, list.GetFirstElement());
  EXPECT_EQ(1, list.GetCount());
}

TEST(VoTreeXDataList, IdsAreFoundAndPositionedInPreOrder) {
  VoTreeXDataList list;
  VoTreeXDataIdElement* r1 = list.CreateIdRootTree(T("r1"));
  r1->SetIds(T("10"));
  auto* c1 = static_cast<VoTreeXDataIdElement*>(r1->CreateChildIdElm(T("c1")));
  c1->SetIds(T("11"));
  VoTreeXDataIdElement* r2 = list.CreateIdRootTree(T("r2"));
  r2->SetIds(T("20"));
  auto* c2 = static_cast<VoTreeXDataIdElement*>(r2->CreateChildIdElm(T("c2")));
  c2->SetIds(T("21"));
  EXPECT_EQ(c2, list.SearchElementId(T("21")));
  EXPECT_EQ(nullptr, list.SearchElementId(T("99")));
  struct Case {
    VoTreeXDataIdElement* target;
    int position;
  } cases[] = {{r1, 1}, {c1, 2}, {r2, 3}, {c2, 4}};
  // Positions are 1-based in pre-order starting from r1: r1 1, c1 2, r2 3, c2 4. This shows that
  // the walk goes on into r1's sibling roots.
  for (const Case& c : cases) {
    // The counter is the running position the walk adds to, so it starts at 0 for every case.
    int counter = 0;
    EXPECT_EQ(c.position, list.GetIndexIdElement(&counter, r1, c.target)) << c.target->GetStr();
  }
  VoTreeXDataIdElement stranger;
  int counter = 0;
  // An element that is not in the list is never met by the walk, so the result is 0.
  EXPECT_EQ(0, list.GetIndexIdElement(&counter, r1, &stranger));
}

TEST(VoTreeXDataElement, OpeningShowsOnlyDirectChildrenToHitTesting) {
  VoTreeXDataList list;
  VoTreeXDataElement* root = list.CreateRootTree(T("root"));
  VoTreeXDataElement* child = root->CreateChildElm(T("child"));
  VoTreeXDataElement* grandchild = child->CreateChildElm(T("grandchild"));
  // Opening puts only the direct children in view; the grandchild stays hidden because child
  // itself is still closed.
  root->isOpen(1);
  EXPECT_EQ(1, root->isOpen());
  EXPECT_EQ(1, child->isView());
  EXPECT_EQ(0, grandchild->isView());
  // A child added under an open element waits for the next isOpen to become visible.
  VoTreeXDataElement* late = root->CreateChildElm(T("late"));
  EXPECT_EQ(0, late->isView());
  root->isOpen(1);
  EXPECT_EQ(1, late->isView());
  root->isOpen(0);
  EXPECT_EQ(0, child->isView());
  EXPECT_EQ(0, late->isView());
}

// Setting a tree open for good reaches every element exactly once, however many siblings it has.
TEST(VoTreeXDataElement, NormalOpenVisitsEachElementOnce) {
  VoTreeXDataList list;
  std::vector<CountingElement*> all;
  for (int r = 0; r < 6; ++r) {
    CountingElement* root = new CountingElement();
    root->SetStr(T("root"));
    // 6 roots with 5 children each gives 36 elements. Only the first root is opened below, so the
    // remaining roots must be reached through the root chain, and a count of exactly 1 each shows
    // that no sibling was visited twice.
    list.ConectTree(root);
    all.push_back(root);
    for (int c = 0; c < 5; ++c) {
      CountingElement* child = new CountingElement();
      root->Adopt(child);
      all.push_back(child);
    }
  }
  list.GetFirstElement()->isNormalOpen(1);
  for (CountingElement* e : all) {
    EXPECT_EQ(1, e->calls);
    EXPECT_EQ(1, e->isNormalOpen());
    EXPECT_EQ(1, e->isOpen());
  }
}

TEST(VoTreeXDataElement, TextsAreCutAtTheFieldWithoutSplittingACharacter) {
  VoTreeXDataElement e;
  std::string longText(300, 'a');
  e.SetStr(T(longText.c_str()));
  // 300 bytes are cut to 259.
  EXPECT_EQ(259u, strlen(e.GetStr()));
  // 258 ASCII bytes and a two-byte character: the character does not fit and is left out.
  std::string edge = std::string(258, 'a') + "表";
  e.SetStr(T(edge.c_str()));
  // 258 + 2 bytes would be 260, one past the 259 that fit, so the whole character is dropped
  // rather than half of it.
  EXPECT_EQ(258u, strlen(e.GetStr()));
  VoTreeXDataFileElement file;
  file.SetFilePath(T(longText.c_str()));
  // A path too long for its field is not cut at all; it is left empty.
  EXPECT_STREQ("", file.GetFilePath());
}

struct FolderTree : testing::Test {
  // The folder holds b.txt, A.txt and a subfolder c containing inner.txt. The file root is made
  // last, after everything exists, and is not opened here.
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    MakeFile(dir.File("b.txt"));
    MakeFile(dir.File("A.txt"));
    // The subfolder must exist before inner.txt can be written into it.
    CreateDirectoryA(dir.File("c").c_str(), nullptr);
    MakeFile(dir.File("c") + "\\inner.txt");
    root = list.CreateFileRootTree(T("root"), T(dir.path().c_str()));
  }
  ScopedTempDir dir{"votree"};
  VoTreeXDataList list;
  VoTreeXDataFileElement* root = nullptr;
};

TEST_F(FolderTree, OpeningListsTheFolderSortedByNameAndClosingDeletesTheChildren) {
  EXPECT_EQ(GetCloseFolderIcon(), root->GetIcon());
  EXPECT_EQ(GetOpenFolderIcon(), root->GetOpenIcon());
  root->isOpen(1);
  // lstrcmpA order, folders and files mixed.
  EXPECT_EQ((std::vector<std::string>{"A.txt", "b.txt", "c"}), ChildTexts(root));
  auto* folder = static_cast<VoTreeXDataFileElement*>(list.SearchElementStr(T("c")));
  ASSERT_NE(nullptr, folder);
  EXPECT_EQ(1, folder->isFolder());
  EXPECT_EQ(1, folder->isView());
  EXPECT_EQ(dir.File("c"), folder->GetFilePath());
  EXPECT_STREQ("root", folder->GetParentFolder());
  EXPECT_EQ(GetCloseFolderIcon(), folder->GetIcon());
  auto* file = static_cast<VoTreeXDataFileElement*>(list.SearchElementStr(T("A.txt")));
  EXPECT_EQ(0, file->isFolder());
  EXPECT_EQ(nullptr, file->GetIcon());
  EXPECT_EQ(16u, strlen(file->GetKousinbi())) << file->GetKousinbi();  // "yyyy/mm/dd hh:mm"
  root->isOpen(0);
  // Closing deletes the listed children, so only the root is left to count, and the next open
  // lists the folder again, picking up d.txt.
  EXPECT_EQ(nullptr, root->GetFirstChild());
  EXPECT_EQ(1, list.GetCount());
  MakeFile(dir.File("d.txt"));
  root->isOpen(1);
  EXPECT_EQ((std::vector<std::string>{"A.txt", "b.txt", "c", "d.txt"}), ChildTexts(root));
}

TEST_F(FolderTree, OpeningAnOpenFolderRefreshesInsteadOfAppending) {
  root->isOpen(1);
  MakeFile(dir.File("e.txt"));
  // Opening an already open folder lists it afresh: four children, not the first three followed by
  // four more.
  root->isOpen(1);
  EXPECT_EQ((std::vector<std::string>{"A.txt", "b.txt", "c", "e.txt"}), ChildTexts(root));
  // The same through a whole-tree open, which reaches the folder and its subfolder once each.
  root->isNormalOpen(1);
  EXPECT_EQ((std::vector<std::string>{"A.txt", "b.txt", "c", "e.txt"}), ChildTexts(root));
  VoTreeXDataElement* sub = list.SearchElementStr(T("c"));
  EXPECT_EQ((std::vector<std::string>{"inner.txt"}), ChildTexts(sub));
}

TEST_F(FolderTree, DeletingAsksFirstAndOnlyYesDeletes) {
  root->isOpen(1);
  auto* file = static_cast<VoTreeXDataFileElement*>(list.SearchElementStr(T("b.txt")));
  auto* folder = static_cast<VoTreeXDataFileElement*>(list.SearchElementStr(T("c")));
  DialogAnswerer answers;
  answers.Answer(IDNO);
  // With No answered, the call returns null and leaves the file where it is; exactly one question
  // was asked.
  EXPECT_EQ(nullptr, file->DeleteFileTree(nullptr));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("b.txt").c_str()));
  ASSERT_EQ(1, answers.count());
  EXPECT_EQ("確認", answers.last()->caption);
  EXPECT_EQ("「b.txt」を削除します。よろしいですか？", answers.last()->text);
  answers.Answer(IDYES);
  // With Yes answered, the file is deleted and the call returns its parent element.
  EXPECT_EQ(root, file->DeleteFileTree(nullptr));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("b.txt").c_str()));
  answers.Answer(IDYES);
  EXPECT_EQ(root, folder->DeleteFileTree(nullptr));
  // The folder goes even though it still holds inner.txt.
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("c").c_str()));
  // No path: nothing is asked.
  VoTreeXDataFileElement empty;
  EXPECT_EQ(nullptr, empty.DeleteFileTree(nullptr));
  // Three questions in all: the element with no path asked none.
  EXPECT_EQ(3, answers.count());
}

TEST(VoTreeXDataUpdateElement, ChangedMarkShowsWhileTheNumbersDiffer) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 25);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  VoTreeXDataUpdateElement e;
  e.SetStr(T("abc"));
  e.GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
  const RECT whole = {0, 0, 200, 25};
  auto marked = [&]() {
    // The row is copied from the whole rectangle before every draw, so each draw is given the full
    // row.
    RECT row = whole;
    e.DrawElm(dc, &row);
    return ReadDC(dc, whole).Count(RGB(200, 0, 0), whole);
  };
  int same = marked();
  EXPECT_GT(same, 0);  // the caption itself
  e.SetNowNum(1);
  // A dot of 5 by 5 pixels after the caption, in the caption's colour.
  EXPECT_GE(marked(), same + 10);
  e.SetInitNum(1);
  // With both numbers equal, the drawing is back to the caption alone.
  EXPECT_EQ(same, marked());
  // The old bitmap is selected back first, since a bitmap still selected into a DC cannot be
  // deleted.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace VoTreeXDataList_test
