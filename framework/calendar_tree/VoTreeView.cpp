// Older tree views and controls. The layout (which rows the boughs take) is the model's; the
// view only moves node windows to the tops the layout gave them, indents them by level, hides
// the nodes under closed branches and repaints. Every walk goes over the view's model; the
// navigation view's model is its navigation model, so the plain walks serve it too.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeView.h"
#include "base/VoGivenObject.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoGradient.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"
#include <string.h>

namespace {
// Writable empty caption for constructors that take char*; it must not be written to.
char kEmpty[] = "";
// Drops const from a literal so it can go to the node-creating calls, which take char*.
char* W(const char* s) { return const_cast<char*>(s); }
const COLORREF kLineCr = RGB(138, 138, 138);
const int kReefLeft = 10;
const int kReefWidth = 200;
// kReefLeft is both the x of every leaf in the reef panel and the y of the first one; kReefSpare
// is extra height added below the last leaf.
const int kReefSpare = 25;

// Every node of every tree of the model, along the flat lists.
template <class Fn>
void ForEachNode(VoTreeListList* model, Fn fn) {
  // A null model visits nothing. Lists are visited in order, and each list's nodes in its flat
  // element order. Hidden nodes and leaves are visited too. There is no early exit, so lookups
  // that use this keep a found guard to return the first match.
  if (!model) return;
  for (VoTreeList* list = model->GetFirstList(); list; list = VoTreeListList::NextList(list)) {
    for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) fn(list, static_cast<VoTree*>(e));
  }
}

// The three demonstration trees; make(parent, caption, role) makes one node (role 0 root,
// 1 bough, 2 reef).
template <class Make>
void DefaultShape(Make make) {
  // Builds one root with two boughs, each of which has two boughs. Those four hold 1, 2, 3 and 4
  // leaves, so a tree has 17 nodes in all.
  VoTree* root = make(nullptr, "デフォルト", 0);
  VoTree* d1 = make(root, "デフォルト1", 1);
  VoTree* d2 = make(root, "デフォルト2", 1);
  VoTree* d3 = make(d1, "デフォルト3", 1);
  VoTree* d4 = make(d1, "デフォルト4", 1);
  VoTree* d5 = make(d2, "デフォルト5", 1);
  VoTree* d6 = make(d2, "デフォルト6", 1);
  make(d3, "デフォルト7", 2);
  make(d4, "デフォルト8", 2);
  make(d4, "デフォルト9", 2);
  for (const char* c : {"デフォルト10", "デフォルト11", "デフォルト12"}) make(d5, c, 2);
  for (const char* c : {"デフォルト13", "デフォルト14", "デフォルト15", "デフォルト16"}) make(d6, c, 2);
}

void Resize(VoControl* c) {
  // Sends WM_SIZE with the control's stored width and height so it lays out its children again. It
  // does nothing before the window exists.
  if (c->GetHWND()) SendMessageA(c->GetHWND(), WM_SIZE, 0, MAKELPARAM(c->GetWidth(), c->GetHeight()));
}
}  // namespace

// ==== VoTreeView ====

VoTreeView::VoTreeView(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height),
      model(new VoTreeListList()),
      modelGiven(0),
      selectTree(nullptr),
      drawLine(0) {
  // The path stays empty until a node is selected.
  path[0] = '\0';
  CreateDefaultModel();
}

VoTreeView::~VoTreeView() {
  // A model that came from the caller is left to the caller.
  if (!modelGiven) delete model;
  model = nullptr;
}

void VoTreeView::Show(HWND parent, int id) { ShowAs("votreeview", parent, id); }

void VoTreeView::CreateDefaultModel() {
  // Makes three lists of the same shape; role picks the creating call, and the root is made before
  // anything is hung under it.
  for (int t = 0; t < 3; ++t) {
    VoTreeList* list = model->CreateYTreeList();
    DefaultShape([&](VoTree* parent, const char* caption, int role) -> VoTree* {
      if (role == 0) return list->CreateRootTree(W(caption), nullptr, nullptr);
      if (role == 1) return list->CreateBoughTree(parent, W(caption), nullptr, nullptr);
      return list->CreateReefTree(parent, W(caption), nullptr, nullptr);
    });
  }
}

void VoTreeView::SetTreeList(VoTreeListList* next) {
  // The old selection may point into the model just replaced, so it is dropped.
  VoInstallGiven(model, modelGiven, next);
  selectTree = nullptr;
  // A navigation view's own model is its navigation model too: that pointer must not outlive
  // the model just deleted. It follows the caller's model when that is a navigation model.
  if (VoNaviTreeView* navi = dynamic_cast<VoNaviTreeView*>(this)) {
    navi->naviModel = dynamic_cast<VoNaviTreeListList*>(next);
  }
}

void VoTreeView::UpdateYTreeListList(HWND view) {
  selectTree = nullptr;
  ForEachNode(model, [&](VoTreeList*, VoTree* node) {
    // Each node gets the view as its tree parent; a window is created only for nodes without one,
    // so calling this again makes no duplicate windows.
    node->SetTreeParent(view);
    if (!node->GetHWND()) node->Show(view, VoTree::kTreeCommand);
  });
  // The model computes every node's top here, and placing reads those tops afterwards.
  if (model) model->UpdateTreeModelTop();
}

int VoTreeView::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // hWnd is stored before the node windows are made, so later layout in this view sees its own
  // window.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  UpdateYTreeListList(hwnd);
  return 1;
}

int VoTreeView::ViewWidth() {
  // Before the window exists, the constructed width stands in; after that, the client width is
  // used.
  if (!hWnd) return width;
  RECT c;
  GetClientRect(hWnd, &c);
  return c.right;
}

void VoTreeView::PlaceChain(VoTree* first, bool erase) {
  int viewWidth = ViewWidth();
  for (VoTree* node = first; node; node = node->GetBrotherTree()) {
    VoTree* parent = node->GetParentTree();
    HWND w = node->GetHWND();
    if (parent && parent->isOpen()) {
      // Each level sits kIndent to the right of its parent. With a root at left 0 in a 300-pixel
      // view, its boughs get x 20 and width 280, and theirs get x 40 and width 260.
      int x = parent->GetLeft() + kIndent;
      node->SetLeft(x);
      node->SetWidth(viewWidth - x);
      if (w) {
        ShowWindow(w, SW_SHOWNA);
        // The stored width is set first, so this WM_SIZE carries the new width; the window is then
        // moved to the top the model's layout gave.
        Resize(node);
        MoveWindow(w, x, node->GetTop(), viewWidth - x, node->GetHeight(), TRUE);
        InvalidateRect(w, nullptr, erase ? TRUE : FALSE);
      }
    } else if (w) {
      // A node under a closed parent is hidden but still walked. Closing a branch also closes
      // every branch under it, so its descendants are hidden as well.
      ShowWindow(w, SW_HIDE);
    }
    // Goes through the virtual ShowTree, so a file view's non-erasing placement reaches every
    // level.
    if (node->GetBoughTree()) ShowTree(node->GetBoughTree());
  }
}

void VoTreeView::ShowTree(VoTree* first) { PlaceChain(first, true); }

// The flag is not used; whether repainting erases is decided by the ShowTree override.
void VoTreeView::PlaceTrees(bool) {
  if (!model) return;
  int viewWidth = ViewWidth();
  for (VoTreeList* list = model->GetFirstList(); list; list = VoTreeListList::NextList(list)) {
    VoTree* root = list->GetRootTree();
    if (!root) continue;
    Resize(root);
    // Roots keep the left and top the model gave them and take the full view width; only their
    // boughs are indented.
    root->SetWidth(viewWidth);
    if (root->GetHWND()) {
      MoveWindow(root->GetHWND(), root->GetLeft(), root->GetTop(), viewWidth, root->GetHeight(), TRUE);
      InvalidateRect(root->GetHWND(), nullptr, TRUE);
    }
    ShowTree(root->GetBoughTree());
  }
}

int VoTreeView::OnSize(HWND, WPARAM, LPARAM) {
  // Tops are computed before placing, and the returned model height then becomes the view's scroll
  // height.
  int modelHeight = model ? model->UpdateTreeModelTop() : 0;
  PlaceTrees(true);
  SetViewHeight(modelHeight);
  return 1;
}

void VoTreeView::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  RECT all = {0, 0, rect->right, rect->bottom};
  // The whole area from the origin is filled with the brush currently selected in the DC.
  FillRect(hdc, &all, (HBRUSH)GetCurrentObject(hdc, OBJ_BRUSH));
  if (!drawLine || !model) return;
  for (VoTreeList* list = model->GetFirstList(); list; list = VoTreeListList::NextList(list)) {
    if (list->GetRootTree()) DrawLine(list->GetRootTree()->GetBoughTree());
  }
}

// Draws an elbow from the parent's bottom edge at parent left + 10, down to node top + 10, then
// right to the node's left. Example: parent at left 0, top 0, height 20, node at left 20, top 40:
// (10,20) to (10,50) to (20,50).
void VoTreeView::DrawLine(VoTree* first) {
  if (!hWnd) return;
  HDC dc = GetDC(hWnd);
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kLineCr));
    VoSelectObject select(dc, pen);
    for (VoTree* node = first; node; node = node->GetBrotherTree()) {
      VoTree* parent = node->GetParentTree();
      // Nodes under closed parents are hidden and get no lines.
      if (!parent || !parent->isOpen()) continue;
      int x = parent->GetLeft() + 10;
      MoveToEx(dc, x, parent->GetTop() + parent->GetHeight(), nullptr);
      LineTo(dc, x, node->GetTop() + 10);
      LineTo(dc, node->GetLeft(), node->GetTop() + 10);
    }
  }
  ReleaseDC(hWnd, dc);
  // Recursion runs after the DC is released, so each level takes and releases its own DC.
  for (VoTree* node = first; node; node = node->GetBrotherTree()) {
    if (node->GetParentTree() && node->GetParentTree()->isOpen() && node->GetBoughTree())
      DrawLine(node->GetBoughTree());
  }
}

void VoTreeView::CloseTree(VoTree* first) {
  // Closes every node of the chain, not only first, together with all of their descendants.
  for (VoTree* node = first; node; node = node->GetBrotherTree()) {
    node->isOpen(0);
    if (node->GetBoughTree()) CloseTree(node->GetBoughTree());
  }
}

void VoTreeView::CloseReef(VoTree* first) {
  // Only nodes that hold leaves but no boughs are closed; nodes with boughs are only descended
  // into.
  for (VoTree* node = first; node; node = node->GetBrotherTree()) {
    if (node->GetBoughTree()) {
      CloseReef(node->GetBoughTree());
    } else if (node->GetReefTree()) {
      node->isOpen(0);
    }
  }
}

void VoTreeView::ConnectText(char* a, char* b, char* out) {
  // Joining happens in a local buffer because a or b may be out itself (SetRootStr passes path for
  // both), and writing out directly would overwrite a while it is read.
  char joined[kPathSize];
  VoStrCopy(joined, sizeof(joined), a);
  VoStrAppend(joined, sizeof(joined), "\\");
  VoStrAppend(joined, sizeof(joined), b);
  VoStrCopy(out, kPathSize, joined);
}

void VoTreeView::SetRootStr(VoTree* node) {
  path[0] = '\0';
  if (!node) return;
  // Holds the node and at most 63 ancestors; deeper trees lose their outermost captions from the
  // path.
  VoTree* chain[64];
  int n = 0;
  for (VoTree* t = node; t && n < 64; t = t->GetParentTree()) chain[n++] = t;
  // Starts from the outermost caption collected. For A > B > C, chain is [C, B, A] and path
  // becomes "A", then "A\B", then "A\B\C".
  VoStrCopy(path, sizeof(path), chain[n - 1]->GetCaption());
  for (int i = n - 2; i >= 0; --i) ConnectText(path, chain[i]->GetCaption(), path);
}

VoTree* VoTreeView::GetTree(HWND window) {
  VoTree* found = nullptr;
  ForEachNode(model, [&](VoTreeList*, VoTree* node) {
    // A null window matches nothing, and only the first matching node is kept.
    if (!found && window && node->GetHWND() == window) found = node;
  });
  return found;
}

VoTree* VoTreeView::GetRootTree(HWND window) {
  VoTree* found = nullptr;
  ForEachNode(model, [&](VoTreeList* list, VoTree* node) {
    // Gives the root of the list that holds the matching node, not the node itself.
    if (!found && window && node->GetHWND() == window) found = list->GetRootTree();
  });
  return found;
}

VoTree* VoTreeView::GetBoughTree(char* caption) {
  VoTree* found = nullptr;
  ForEachNode(model, [&](VoTreeList*, VoTree* node) {
    if (!found && caption && strcmp(node->GetCaption(), caption) == 0) found = node;
  });
  return found;
}

VoTree* VoTreeView::GetTrueFolderTree(VoTree* target) {
  VoTree* found = nullptr;
  if (!target) return nullptr;
  ForEachNode(model, [&](VoTreeList*, VoTree* node) {
    // Finds another node with the same parent and the same caption; the target itself is excluded.
    if (!found && node->GetParentTree() == target->GetParentTree() &&
        strcmp(node->GetCaption(), target->GetCaption()) == 0 && node != target) {
      found = node;
    }
  });
  return found;
}

void VoTreeView::SetSelectTree(VoTree* node) {
  // The previous selection is not cleared here; the callers clear and repaint it first.
  node->isSelect(1);
  selectTree = node;
  // A node opens and closes on its own click; closing takes its descendants' branches along.
  if (node->isOpen()) {
    node->isOpen(0);
    CloseTree(node->GetBoughTree());
  } else {
    node->isOpen(1);
  }
}

int VoTreeView::SelectTreeNode(HWND view, WPARAM wParam, LPARAM lParam, bool erase) {
  // lParam is the window that sent the command; if that window is not a node, only the forwarding
  // below happens.
  VoTree* node = GetTree((HWND)lParam);
  if (node) {
    if (selectTree && selectTree != node) {
      selectTree->isSelect(0);
      if (selectTree->GetHWND()) InvalidateRect(selectTree->GetHWND(), nullptr, TRUE);
    }
    SetSelectTree(node);
    SetRootStr(node);
    // The tops are recomputed after the open state toggles, so the view height and the placing
    // that follows see the new shape.
    SetViewHeight(model->UpdateTreeModelTop());
    PlaceTrees(erase);
    // The WM_SIZE to the view runs OnSize, which lays out the model again and sets the view
    // height.
    Resize(this);
    InvalidateRect(view, nullptr, TRUE);
  }
  HWND parent = GetParent(view);
  // Every click reaches the parent, whether or not it matched a node.
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

int VoTreeView::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Only Up and Down are handled; every other key goes to the panel.
  if (wParam != VK_UP && wParam != VK_DOWN) return VoPanelX::OnKeyDown(hwnd, wParam, lParam);
  VoTree* from = GetTree((HWND)lParam);
  if (!from || !from->GetHWND()) return 0;
  RECT at;
  GetWindowRect(from->GetHWND(), &at);
  // The nearest node window shown above or below, by the places the layout gave them.
  VoTree* next = nullptr;
  LONG nextTop = 0;
  ForEachNode(model, [&](VoTreeList*, VoTree* node) {
    HWND w = node->GetHWND();
    // Only visible node windows count, so nodes under closed branches are skipped.
    if (node == from || !w || !IsWindowVisible(w)) return;
    RECT r;
    GetWindowRect(w, &r);
    bool fits =
        wParam == VK_DOWN ? r.top > at.top && (!next || r.top < nextTop) : r.top < at.top && (!next || r.top > nextTop);
    if (fits) {
      next = node;
      nextTop = r.top;
    }
  });
  if (!next) return 0;
  if (selectTree && selectTree != next) {
    selectTree->isSelect(0);
    if (selectTree->GetHWND()) InvalidateRect(selectTree->GetHWND(), nullptr, TRUE);
  }
  next->isSelect(1);
  selectTree = next;
  SetRootStr(next);
  // Unlike a click, this never toggles a branch or changes the layout; it only moves the selection
  // and the focus.
  SetFocus(next->GetHWND());
  return 0;
}

int VoTreeView::OnTreeSelect(HWND view, WPARAM wParam, LPARAM lParam) {
  return SelectTreeNode(view, wParam, lParam, true);
}

int VoTreeView::OnReefSelect(HWND view, WPARAM wParam, LPARAM lParam) {
  VoTree* reef = GetTree((HWND)lParam);
  if (reef) {
    if (selectTree && selectTree != reef) {
      selectTree->isSelect(0);
      if (selectTree->GetHWND()) InvalidateRect(selectTree->GetHWND(), nullptr, TRUE);
    }
    reef->isSelect(1);
    selectTree = reef;
    // Only the leaf's own window is resized and repainted; the tree's layout does not change.
    Resize(reef);
    if (reef->GetHWND()) InvalidateRect(reef->GetHWND(), nullptr, TRUE);
    // A leaf showing the closed-folder icon is treated as a link to a namesake sibling: the click
    // is sent again as that node's own command, with its id and window.
    if (reef->GetIcon() && reef->GetIcon() == GetCloseFolderIcon()) {
      VoTree* folder = GetTrueFolderTree(reef);
      if (folder && folder->GetHWND()) {
        SendMessageA(view, WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)folder->GetHMenu()), (LPARAM)folder->GetHWND());
      }
    }
  }
  HWND parent = GetParent(view);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

int VoTreeView::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Dispatches on the control id only; the high word of wParam is passed along unchanged.
  switch (LOWORD(wParam)) {
    case VoTree::kTreeCommand:
      return OnTreeSelect(hwnd, wParam, lParam);
    case VoTree::kReefCommand:
      return OnReefSelect(hwnd, wParam, lParam);
    default: {
      HWND parent = GetParent(hwnd);
      if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
      return 1;
    }
  }
}

// ==== VoNaviTreeView ====

VoNaviTreeView::VoNaviTreeView(char* caption, int x, int y, int width, int height)
    : VoTreeView(caption, x, y, width, height), naviModel(new VoNaviTreeListList()), reefPanel(nullptr) {
  // The base constructor already filled a plain model. This fills naviModel, drops the plain one
  // and shows naviModel, which the base destructor then deletes because modelGiven is still 0.
  CreateDefaultModel();
  // The view shows its navigation model: the plain one the base made goes.
  delete model;
  model = naviModel;
}

// The navigation model is the view's model (or the caller's): the plain view's destructor
// deletes it once when it is the view's own.
VoNaviTreeView::~VoNaviTreeView() { naviModel = nullptr; }

void VoNaviTreeView::Show(HWND parent, int id) { ShowAs("vonavitreeview", parent, id); }

void VoNaviTreeView::CreateDefaultModel() {
  for (int t = 0; t < 3; ++t) {
    VoNaviTreeList* list = static_cast<VoNaviTreeList*>(naviModel->CreateYTreeList());
    DefaultShape([&](VoTree* parent, const char* caption, int role) -> VoTree* {
      if (role == 0) return list->CreateRootTree(W(caption), nullptr, nullptr, nullptr);
      if (role == 1) return list->CreateBoughTree(parent, W(caption), nullptr, nullptr, nullptr);
      return list->CreateReefTree(parent, W(caption), nullptr, nullptr, nullptr);
    });
  }
}

int VoNaviTreeView::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  selectTree = nullptr;
  // Leaves get windows only when a reef panel is set and its inner panel already has a window;
  // otherwise they stay without one.
  HWND reefHost = reefPanel && reefPanel->GetInPanel()->GetHWND() ? reefPanel->GetInPanel()->GetHWND() : nullptr;
  ForEachNode(model, [&](VoTreeList*, VoTree* node) {
    node->SetTreeParent(hwnd);
    if (node->GetHWND()) return;
    if (!node->isReef()) {
      node->Show(hwnd, VoTree::kTreeCommand);
    } else if (reefHost) {
      node->Show(reefHost, VoTree::kReefCommand);
      if (node->GetHWND()) ShowWindow(node->GetHWND(), SW_HIDE);
    }
  });
  // Leaves are not in this view, so only the branch windows are placed.
  model->UpdateTreeModelTop();
  PlaceTrees(true);
  return 1;
}

VoTree* VoNaviTreeView::GetBoughTree(char* caption) {
  VoTree* found = nullptr;
  ForEachNode(model, [&](VoTreeList*, VoTree* node) {
    // Leaves are skipped, so a leaf never hides a branch of the same caption.
    if (!found && !node->isReef() && caption && strcmp(node->GetCaption(), caption) == 0) found = node;
  });
  return found;
}

VoTree* VoNaviTreeView::GetTrueFolderTree(VoTree* target) {
  VoTree* found = nullptr;
  if (!target) return nullptr;
  ForEachNode(model, [&](VoTreeList*, VoTree* node) {
    if (!found && !node->isReef() && node->GetParentTree() == target->GetParentTree() &&
        strcmp(node->GetCaption(), target->GetCaption()) == 0 && node != target) {
      found = node;
    }
  });
  return found;
}

void VoNaviTreeView::ShowReef(VoTree* first) {
  if (!reefPanel) return;
  // Leaves stack from y 10 at x 10 and are 200 wide. With heights 20, 20 and 20 they sit at 10, 30
  // and 50, and the inner panel gets height 70 + 25 = 95.
  int y = kReefLeft;
  for (VoTree* reef = first; reef; reef = reef->GetBrotherTree()) {
    reef->Move(kReefLeft, y, kReefWidth, reef->GetHeight(), 1);
    if (reef->GetHWND()) ShowWindow(reef->GetHWND(), SW_SHOWNA);
    y += reef->GetHeight();
  }
  reefPanel->GetInPanel()->SetViewHeight(y + kReefSpare);
}

void VoNaviTreeView::HideReef(VoNaviTree* root) {
  if (!reefPanel || !root) return;
  // Walks the flat element list starting at root and hides every leaf window found.
  for (VoListXElement* e = root; e; e = e->GetNextElement()) {
    VoTree* node = static_cast<VoTree*>(e);
    if (node->isReef() && node->GetHWND()) ShowWindow(node->GetHWND(), SW_HIDE);
  }
  reefPanel->GetInPanel()->SetViewHeight(0);
}

int VoNaviTreeView::OnNaviTreeSelect(HWND view, WPARAM wParam, LPARAM lParam) {
  VoTree* node = GetTree((HWND)lParam);
  // Clicks from leaves, or from windows that are not nodes, go straight to the parent and change
  // nothing here.
  if (!node || node->isReef()) {
    HWND parent = GetParent(view);
    if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
    return 1;
  }
  if (selectTree && selectTree != node) {
    selectTree->isSelect(0);
    if (selectTree->GetHWND()) InvalidateRect(selectTree->GetHWND(), nullptr, TRUE);
  }
  node->isSelect(1);
  selectTree = node;
  // Only one branch shows its leaves at a time.
  auto closeReefs = [&] {
    for (VoTreeList* list = model->GetFirstList(); list; list = VoTreeListList::NextList(list)) {
      if (list->GetRootTree()) CloseReef(list->GetRootTree());
    }
  };
  // When closing, descendants and leaf holders close first. When opening, leaf holders close
  // before the node opens, so a node holding only leaves is not closed again at once.
  if (node->isOpen()) {
    node->isOpen(0);
    CloseTree(node->GetBoughTree());
    closeReefs();
  } else {
    closeReefs();
    node->isOpen(1);
  }
  SetRootStr(node);
  if (reefPanel) {
    // The reef panel's caption shows the selected branch's path.
    reefPanel->SetCaption(path);
    for (VoTreeList* list = model->GetFirstList(); list; list = VoTreeListList::NextList(list)) {
      // Leaves of every tree are hidden before the chosen node's leaves are shown, so at most one
      // branch's leaves are visible.
      HideReef(static_cast<VoNaviTree*>(list->GetRootTree()));
    }
    if (node->isOpen() && node->GetReefTree()) {
      ShowReef(node->GetReefTree());
    } else {
      reefPanel->GetInPanel()->SetViewHeight(0);
    }
  }
  int modelHeight = model->UpdateTreeModelTop();
  // Navigation views keep the plain ShowTree, which still erases when it repaints.
  PlaceTrees(false);
  if (reefPanel) {
    // The scrollable panel measures the inner panel's new height for its scroll bar.
    Resize(reefPanel->GetScrollablePanel());
    if (reefPanel->GetHWND()) InvalidateRect(reefPanel->GetHWND(), nullptr, TRUE);
  }
  Resize(node);
  if (node->GetHWND()) InvalidateRect(node->GetHWND(), nullptr, TRUE);
  SetViewHeight(modelHeight);
  Resize(this);
  HWND parent = GetParent(view);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  InvalidateRect(view, nullptr, TRUE);
  return 1;
}

int VoNaviTreeView::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case VoTree::kTreeCommand:
      return OnNaviTreeSelect(hwnd, wParam, lParam);
    case VoTree::kReefCommand:
      return OnReefSelect(hwnd, wParam, lParam);
    default: {
      HWND parent = GetParent(hwnd);
      if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
      return 1;
    }
  }
}

// ==== VoFileTreeView ====

VoFileTreeView::VoFileTreeView(char* caption, int x, int y, int width, int height)
    : VoTreeView(caption, x, y, width, height) {
  // The plain demonstration model from the base constructor is replaced by a file model before it
  // is filled.
  delete model;
  model = new VoFileTreeListList();
  CreateDefaultModel();
}

void VoFileTreeView::Show(HWND parent, int id) { ShowAs("vofiletreeview", parent, id); }

void VoFileTreeView::CreateDefaultModel() {
  HICON closed = GetCloseFolderIcon();
  HICON opened = GetOpenFolderIcon();
  // Closed and opened icons go on folders; the report icon goes on nodes that show as documents.
  // All nodes are boughs here, icons included.
  HICON report = GetSakuhyoIcon();
  for (int t = 0; t < 3; ++t) {
    VoFileTreeList* list = static_cast<VoFileTreeList*>(model->CreateYTreeList());
    VoFileTree* root = list->CreateRootTree(W("デフォルト"), closed, opened);
    VoFileTree* d1 = list->CreateBoughTree(root, W("デフォルト1"), closed, opened);
    VoFileTree* d2 = list->CreateBoughTree(root, W("デフォルト2"), closed, opened);
    list->CreateBoughTree(d1, W("デフォルト3"), report, report);
    list->CreateBoughTree(d1, W("デフォルト4"), report, report);
    // Only the first tree has a third level, under the second bough's first child.
    if (t == 0) {
      VoFileTree* d5 = list->CreateBoughTree(d2, W("デフォルト5"), closed, opened);
      list->CreateBoughTree(d2, W("デフォルト6"), report, report);
      list->CreateBoughTree(d2, W("デフォルト7"), report, report);
      VoFileTree* again = list->CreateBoughTree(d5, W("デフォルト5"), closed, opened);
      (void)again;
      list->CreateBoughTree(d5, W("デフォルト6"), report, report);
      list->CreateBoughTree(d5, W("デフォルト7"), report, report);
    } else {
      list->CreateBoughTree(d2, W("デフォルト5"), report, report);
      list->CreateBoughTree(d2, W("デフォルト6"), report, report);
    }
  }
}

int VoFileTreeView::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoTreeView::OnCreate(hwnd, wParam, lParam);
}

void VoFileTreeView::ShowTree(VoTree* first) { PlaceChain(first, false); }

int VoFileTreeView::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Branch clicks select and place nodes without erasing; every other command goes to the plain
  // view.
  if (LOWORD(wParam) == VoTree::kTreeCommand) return SelectTreeNode(hwnd, wParam, lParam, false);
  return VoTreeView::OnCommand(hwnd, wParam, lParam);
}

// ==== controls ====

VoTreeControl::VoTreeControl(char* caption, int x, int y, int width, int height)
    : VoTreeControl(caption, x, y, width, height, new VoTreeView(kEmpty, 0, 0, 0, 0)) {}

// The three controls share this body and differ only in the view passed in, which the control then
// owns.
VoTreeControl::VoTreeControl(char* caption, int x, int y, int width, int height, VoTreeView* ownView)
    : VoPanelX(caption, x, y, width, height), view(ownView), scrollPn(new VoScrollablePanelX(kEmpty, 0, 0, 0, 0)) {
  scrollPn->GetScrollablecontaner()->SetViewPanel(view);
  // The scroll panel and its container are made white in both background and pen.
  for (Colorable* c :
       {scrollPn->GetBackGroundC(), scrollPn->GetPenC(), scrollPn->GetScrollablecontaner()->GetBackGroundC(),
        scrollPn->GetScrollablecontaner()->GetPenC()}) {
    c->SetDefCr(RGB(255, 255, 255));
  }
  // The control's own frame pen is gray.
  penC->SetDefCr(GetGray2Cr());
}

VoTreeControl::~VoTreeControl() {
  // Windows are destroyed before their objects are deleted. The view's window lives inside the
  // scroll panel, so it may already be gone, hence the IsWindow checks.
  if (scrollPn->GetHWND() && IsWindow(scrollPn->GetHWND())) DestroyWindow(scrollPn->GetHWND());
  delete scrollPn;
  if (view->GetHWND() && IsWindow(view->GetHWND())) DestroyWindow(view->GetHWND());
  delete view;
}

void VoTreeControl::ShowAsControl(const char* className, HWND parent, int id) { ShowAs(className, parent, id); }

void VoTreeControl::Show(HWND parent, int id) { ShowAsControl("votreecontrol", parent, id); }

int VoTreeControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  scrollPn->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  // The scroll panel takes the control's id + 1; the view is later shown inside the panel's
  // container with id 1.
  int id = (int)(INT_PTR)hMenu;
  scrollPn->Show(hwnd, id + 1);
  VoTreeList* first = view->GetTreeList() ? view->GetTreeList()->GetFirstList() : nullptr;
  // One scroll step is the first root's height, or 25 when no tree or root exists.
  int step = first && first->GetRootTree() ? first->GetRootTree()->GetHeight() : 25;
  if (scrollPn->GetVertScroll()) scrollPn->GetVertScroll()->SetSridMovePower(step);
  view->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  view->Show(scrollPn->GetScrollablecontaner()->GetHWND(), 1);
  return 1;
}

int VoTreeControl::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  // With a client area of 200 x 100, the view gets width 195 and the scroll panel sits at (1,1)
  // with size 198 x 98.
  view->SetViewWidth(c.right - 5);
  if (scrollPn->GetHWND()) scrollPn->Move(1, 1, c.right - 2, c.bottom - 2, 1);
  return 1;
}

int VoTreeControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The tree may have grown or shrunk: the scroll panel measures it again.
  if (LOWORD(wParam) == VoTree::kTreeCommand) Resize(scrollPn);
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

void VoTreeControl::UpdateTreeList() {
  // Does nothing until the view has a window.
  if (!view->GetHWND()) return;
  // The order matters: windows and layout come first, then the scroll panel measures the view,
  // then this control fits the panel.
  view->UpdateYTreeListList(view->GetHWND());
  RECT c;
  GetClientRect(view->GetHWND(), &c);
  view->OnSize(view->GetHWND(), 0, MAKELPARAM(c.right, c.bottom));
  InvalidateRect(view->GetHWND(), nullptr, TRUE);
  if (scrollPn->GetHWND()) {
    GetClientRect(scrollPn->GetHWND(), &c);
    scrollPn->OnSize(scrollPn->GetHWND(), 0, MAKELPARAM(c.right, c.bottom));
    InvalidateRect(scrollPn->GetHWND(), nullptr, TRUE);
  }
  if (hWnd) {
    GetClientRect(hWnd, &c);
    OnSize(hWnd, 0, MAKELPARAM(c.right, c.bottom));
    InvalidateRect(hWnd, nullptr, TRUE);
  }
}

VoNaviTreeControl::VoNaviTreeControl(char* caption, int x, int y, int width, int height)
    : VoTreeControl(caption, x, y, width, height, new VoNaviTreeView(kEmpty, 0, 0, 0, 0)) {}
VoNaviTreeControl::~VoNaviTreeControl() {}
void VoNaviTreeControl::Show(HWND parent, int id) { ShowAsControl("vonavitreecontrol", parent, id); }
int VoNaviTreeControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoTreeControl::OnCreate(hwnd, wParam, lParam);
}
int VoNaviTreeControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Leaf clicks skip the scroll panel resize, since the tree's height stays the same.
  if (LOWORD(wParam) == VoTree::kReefCommand) {
    HWND parent = GetParent(hwnd);
    if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
    return 1;
  }
  return VoTreeControl::OnCommand(hwnd, wParam, lParam);
}

VoFileTreeControl::VoFileTreeControl(char* caption, int x, int y, int width, int height)
    : VoTreeControl(caption, x, y, width, height, new VoFileTreeView(kEmpty, 0, 0, 0, 0)) {}
VoFileTreeControl::~VoFileTreeControl() {}
void VoFileTreeControl::Show(HWND parent, int id) { ShowAsControl("vofiletreecontrol", parent, id); }
int VoFileTreeControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoTreeControl::OnCreate(hwnd, wParam, lParam);
}

// ==== VoReefPanel ====

VoReefPanel::VoReefPanel(char* caption, int x, int y, int width, int height)
    : VoPanel(caption, x, y, width, height),
      scrollablePanel(new VoScrollablePanel(kEmpty, 0, 0, 0, 0)),
      inPanel(new VoPanelX(kEmpty, 0, 0, 0, 0)) {}

VoReefPanel::~VoReefPanel() {
  // The inner panel is destroyed before the scrollable panel that hosts it; the IsWindow checks
  // cover windows already gone.
  for (VoControl* c : {(VoControl*)inPanel, (VoControl*)scrollablePanel}) {
    if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
  }
  delete inPanel;
  delete scrollablePanel;
}

void VoReefPanel::ShowAsReef(const char* className, HWND parent, int id) {
  // The id is stored before the window is created because OnCreate numbers the child panels from
  // hMenu.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoReefPanel::Show(HWND parent, int id) { ShowAsReef("voreefpanel", parent, id); }

int VoReefPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  int id = (int)(INT_PTR)hMenu;
  scrollablePanel->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  // The scrollable panel takes id + 1 and the inner panel id + 2; the inner panel is shown in the
  // scrollable panel's window before it is handed over as its control.
  scrollablePanel->Show(hwnd, id + 1);
  if (scrollablePanel->GetVScroll()) scrollablePanel->GetVScroll()->SetSridMovePower(25);
  inPanel->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  inPanel->Show(scrollablePanel->GetHWND(), id + 2);
  scrollablePanel->SetControl(inPanel);
  return 1;
}

int VoReefPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

// ==== VoCaptionPanel ====

VoCaptionPanel::VoCaptionPanel(char* caption, int x, int y, int width, int height)
    : VoReefPanel(caption, x, y, width, height),
      captionHeight(24),
      sizeCursor(LoadCursor(nullptr, IDC_SIZEWE)),
      arrowCursor(LoadCursor(nullptr, IDC_ARROW)) {
  // The 13 x 13 square cut by a circle of diameter 25 gives the rounded quarter of the top-left
  // corner.
  cornerRgn = CreateRectRgn(0, 0, 13, 13);
  circleRgn = CreateEllipticRgn(0, 0, 25, 25);
  CombineRgn(cornerRgn, cornerRgn, circleRgn, RGN_AND);
  outsideRgn = CreateRectRgn(0, 0, 13, 13);
  // The square minus the circle is the corner area outside the rounding; Draw paints it with the
  // system background.
  CombineRgn(outsideRgn, outsideRgn, circleRgn, RGN_DIFF);
}

VoCaptionPanel::~VoCaptionPanel() {
  // The cursors come from LoadCursor with no instance and are not destroyed; only the regions are
  // freed.
  DeleteObject(cornerRgn);
  DeleteObject(circleRgn);
  DeleteObject(outsideRgn);
}

void VoCaptionPanel::Show(HWND parent, int id) { ShowAsReef("vocaptionpanel", parent, id); }

int VoCaptionPanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  // A 200 x 300 client area puts the scrollable panel at (3, 24) with size 197 x 276.
  if (scrollablePanel->GetHWND()) scrollablePanel->Move(3, captionHeight, c.right - 3, c.bottom - captionHeight, 1);
  return 1;
}

void VoCaptionPanel::Draw() {
  if (!hWnd) return;
  RECT c;
  GetClientRect(hWnd, &c);
  HDC dc = GetDC(hWnd);
  RECT bar = {0, 0, c.right, captionHeight};
  // The bar is painted first and the corner after it, so the corner area covers the bar's
  // top-left.
  TwoColorsGlossGradient(dc, &bar, RGB(99, 184, 255), RGB(16, 78, 139), 48);
  FillRgn(dc, outsideRgn, GetSysBuckBrush());
  {
    // A 3-pixel line down the left edge, from below the bar to the bottom, forms the draggable
    // edge.
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 3, RGB(16, 78, 139)));
    VoSelectObject select(dc, pen);
    MoveToEx(dc, 0, captionHeight, nullptr);
    LineTo(dc, 0, c.bottom);
  }
  char text[kCaptionTextMax + 1];
  // The caption is copied into 64 bytes, so captions longer than 63 characters are cut before
  // drawing, and DT_END_ELLIPSIS shortens them further to the bar's width.
  VoStrCopy(text, sizeof(text), caption);
  if (text[0]) {
    VoSelectObject select(dc, GetHeaderFont());
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldText = SetTextColor(dc, RGB(255, 255, 255));
    RECT r = {10, 0, c.right, captionHeight};
    DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    SetTextColor(dc, oldText);
    SetBkMode(dc, oldMode);
  }
  ReleaseDC(hWnd, dc);
}

int VoCaptionPanel::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  // Captures the mouse and runs its own message loop until the pointer leaves the grip or a loop
  // helper reports a stop.
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoCaptureLoopNext(hwnd, &msg)) return 1;
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    // The grip spans x -5 to 10 in client coordinates; leaving it restores the arrow cursor and
    // ends the capture.
    if (pt.x < -5 || pt.x > 10) {
      SetCursor(arrowCursor);
      ReleaseCapture();
      return 1;
    }
    SetCursor(sizeCursor);
    // Without the left button held, the cursor only shows the size shape.
    if (!(GetKeyState(VK_LBUTTON) & 0x8000)) continue;
    HWND parent = GetParent(hwnd);
    RECT pc = {0, 0, 0, 0};
    if (parent) GetClientRect(parent, &pc);
    // The edge moves by the pointer's offset. With left 100 and pt.x 6 the next left is 106; it is
    // clamped to at most the parent's width - 10 and then to at least 25, so 25 wins in a parent
    // narrower than 35.
    int next = left + pt.x;
    if (next > pc.right - 10) next = pc.right - 10;
    if (next < 25) next = 25;
    if (next != left) {
      left = next;
      // The parent is sent WM_SIZE with its own size so it lays out its children around the new
      // left.
      if (parent) SendMessageA(parent, WM_SIZE, 0, MAKELPARAM(pc.right, pc.bottom));
    }
  }
}
