// Older tree nodes and models. A node draws itself into its own window; a list creates the
// nodes of one tree and chains each under its parent (boughs and reefs in separate chains),
// and lays the boughs out in rows: an open node's boughs one row below it, a closed node's
// collapsed onto its own top, where the view hides them.
#include "base/VoCompat.h"
#include "calendar_tree/VoTree.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
// Width and height every node's icon is given, by the constructor and again by Adopt.
const int kIconSize = 16;
// X of the node icon in VoTree::Draw, right of the expand mark, whose points lie between x 4 and
// 10. Without an icon the caption starts at 18; with a 16-wide icon it starts at 17 + 16 + 1 = 34.
const int kTextLeft = 17;
// Normal, hover and select colours of the expand mark; VoTree::Draw reads only the normal and
// hover ones.
const COLORREF kMarkNormal = RGB(178, 178, 178);
const COLORREF kMarkHover = RGB(138, 138, 138);
const COLORREF kMarkSelect = RGB(111, 111, 111);
// Adopt turns the role into exactly one of the root, bough and reef flags and picks the parent's
// chain; a kRoot node joins no chain.
enum Role { kRoot, kBough, kReef };

// Both sets get the same three colours: markPenC outlines the mark's triangle and markBuckC fills
// it.
void SetMarkColours(Colorable* c) {
  c->SetDefCr(kMarkNormal);
  c->SetOverCr(kMarkHover);
  c->SetSelectCr(kMarkSelect);
}

// The caption of a node in r, single line with end ellipsis.
void DrawCaption(HDC hdc, char* caption, RECT r, HFONT font) {
  VoSelectObject select(hdc, font);
  // Length -1 takes the caption up to its terminating NUL; DT_VCENTER only works together with
  // DT_SINGLELINE, so the text is centred between r.top and r.bottom.
  DrawTextA(hdc, caption, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}
}  // namespace

// ==== nodes ====

VoTree::VoTree(char* caption, int x, int y, int width, int height)
    : VoStateControlListXElement(caption, x, y, width, height),
      open(0),
      root(0),
      bough(0),
      reef(0),
      parentTree(nullptr),
      brotherTree(nullptr),
      boughTree(nullptr),
      reefTree(nullptr),
      icon(nullptr),
      openIcon(nullptr),
      boughIcon(GetCloseFolder16Icon()),
      boughOverIcon(GetCloseFolderIcon()),
      openBoughIcon(GetOpenFolder16Icon()),
      openBoughOverIcon(GetOpenFolderIcon()),
      iconWidth(kIconSize),
      iconHeight(kIconSize),
      treeParent(nullptr),
      markPoints{},
      markPenC(new Colorable()),
      markBuckC(new Colorable()) {
  // Both mark colour sets are filled before any Draw can read them; the bough icons above come
  // from the shared getters and are not owned.
  SetMarkColours(markPenC);
  SetMarkColours(markBuckC);
  // Every node's caption font starts at size 10.
  fontable->SetFontSize(10);
}

// Only the two colour sets are freed here; the icons are not owned, and VoTreeList::Release
// destroys the node's window before deleting the node.
VoTree::~VoTree() {
  delete markPenC;
  delete markBuckC;
}

void VoTree::ShowAs(const char* className, HWND parent, int id) {
  // For a child window the menu handle is its control id; OnLButtonUp and OnKeyDown send its low
  // word back to the tree parent as the WM_COMMAND id.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoTree::Show(HWND parent, int id) { ShowAs("votree", parent, id); }

void VoTree::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  // Centres the icon and the caption box vertically: with a row height of 25 and an icon of 16, t
  // = (25 - 16) / 2 = 4.
  int t = (height - iconHeight) / 2;
  // The expand mark is drawn only when the node has at least one bough; reefs alone give no mark.
  if (boughTree) {
    if (open) {
      // Open: a triangle with its right angle at the lower right, (10,9), (10,15), (4,15). The
      // points stay in markPoints, so GetMarkPoints returns the shape drawn last.
      markPoints[0] = POINT{10, 9};
      markPoints[1] = POINT{10, 15};
      markPoints[2] = POINT{4, 15};
    } else {
      // Closed: a triangle pointing right, with its tip at (10,11).
      markPoints[0] = POINT{6, 7};
      markPoints[1] = POINT{10, 11};
      markPoints[2] = POINT{6, 15};
    }
    // Pen and brush follow only mouseOver; the select colours of the mark sets are not used here.
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, mouseOver ? markPenC->GetOverCr() : markPenC->GetDefCr()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(mouseOver ? markBuckC->GetOverCr() : markBuckC->GetDefCr()));
    // The pen and brush objects are declared before their selection guards, so by reverse
    // destruction order the guards leave scope first.
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Polygon(hdc, markPoints, 3);
  }
  // An open node shows openIcon even when that is null; with no icon the caption starts at 18.
  HICON shown = open ? openIcon : icon;
  int textLeft = kTextLeft + 1;
  if (shown) {
    DrawIconEx(hdc, kTextLeft, t, shown, iconWidth, iconHeight, 0, nullptr, DI_NORMAL);
    textLeft = kTextLeft + iconWidth + 1;
  }
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  // Any background mode other than OPAQUE is drawn TRANSPARENT.
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode() == OPAQUE ? OPAQUE : TRANSPARENT);
  // Only the default text colour is used, so the caption does not change with hover or selection.
  COLORREF oldText = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
  // Box from textLeft to the rect's right edge and from t down to the row height; with t = 4 and
  // height 25 the caption is centred in 4..25.
  DrawCaption(hdc, caption, RECT{textLeft, t, rect->right, height}, font);
  // Text colour and background mode are put back in the reverse order of setting them.
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

int VoTree::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  // Clears the pressed state before notifying, so a parent that reacts to the command sees the
  // node as released.
  isOnLbtDown(0);
  // wParam carries the id in its low word and 0 in its high word, and lParam is the node's window,
  // so the parent can find the node. Without a tree parent the click is only local.
  if (treeParent) SendMessageA(treeParent, WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

int VoTree::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    // Enter and Space send the same command as a click and return 0 as handled; other keys reach
    // the base class.
    case VK_RETURN:
    case VK_SPACE:
      if (treeParent) SendMessageA(treeParent, WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
      return 0;
    case VK_UP:
    case VK_DOWN:
      // The original lParam (repeat count and scan code) is replaced by the node's window, so the
      // parent knows which node to move from.
      if (treeParent) SendMessageA(treeParent, WM_KEYDOWN, wParam, (LPARAM)hwnd);
      return 0;
    default:
      return VoStateControlListXElement::OnKeyDown(hwnd, wParam, lParam);
  }
}

VoNaviTree::VoNaviTree(char* caption, int x, int y, int width, int height)
    : VoTree(caption, x, y, width, height), dialogCreater(nullptr), reserved(0) {}

// The variants differ from VoTree::Show only in the window class name.
void VoNaviTree::Show(HWND parent, int id) { ShowAs("vonavitree", parent, id); }

VoFileTree::VoFileTree(char* caption, int x, int y, int width, int height) : VoTree(caption, x, y, width, height) {}

void VoFileTree::Show(HWND parent, int id) { ShowAs("vofiletree", parent, id); }

void VoFileTree::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  // Selection wins over hover and hover over the default, for both the frame and the fill.
  COLORREF pen = select ? penC->GetSelectCr() : mouseOver ? penC->GetOverCr() : penC->GetDefCr();
  COLORREF back = select ? backGroundC->GetSelectCr() : mouseOver ? backGroundC->GetOverCr() : backGroundC->GetDefCr();
  {
    // Inner scope: the frame's pen and brush leave their scope before the caption is drawn.
    VoGdiObject<HPEN> hpen(CreatePen(PS_SOLID, 1, pen));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(back));
    VoSelectObject selectPen(hdc, hpen);
    VoSelectObject selectBrush(hdc, brush);
    // Frames the whole row with the pen and fills it with the brush.
    Rectangle(hdc, rect->left, rect->top, rect->right, rect->bottom);
  }
  // The icon sits at x 0 because file rows have no expand mark.
  int y = (height - iconHeight) / 2;
  HICON shown = open ? openIcon : icon;
  int textLeft = 1;
  if (shown) {
    DrawIconEx(hdc, 0, y, shown, iconWidth, iconHeight, 0, nullptr, DI_NORMAL);
    textLeft = iconWidth + 1;
  }
  // Uses the shared header font instead of the node's fontable, and keeps the DC's current text
  // colour.
  DrawCaption(hdc, caption, RECT{textLeft, y, rect->right, height}, GetHeaderFont());
  SetBkMode(hdc, oldMode);
}

// ==== one tree ====

VoTreeList::VoTreeList() : rowHeight(25), pens{}, brush(nullptr), rootTree(nullptr) { VoTreeList::initialize(); }

// Nodes and their windows go first, then the GDI pens and brush that initialize created.
VoTreeList::~VoTreeList() {
  VoTreeList::Release();
  DeletePens();
}

void VoTreeList::DeletePens() {
  // Handles are nulled after deletion, so initialize followed by the destructor deletes none of
  // them twice.
  for (HPEN& p : pens) {
    if (p) DeleteObject(p);
    p = nullptr;
  }
  if (brush) DeleteObject(brush);
  brush = nullptr;
}

void VoTreeList::Release() {
  VoListXElement* e = GetFirstElement();
  while (e) {
    // The next link is read before the node is deleted, because the node itself is the list
    // element.
    VoListXElement* next = e->GetNextElement();
    VoTree* node = static_cast<VoTree*>(e);
    // Nodes whose window was never shown, or was already destroyed, are only deleted.
    if (node->GetHWND() && IsWindow(node->GetHWND())) DestroyWindow(node->GetHWND());
    delete node;
    e = next;
  }
  // Empties the base list once its nodes are gone; with rootTree cleared, CreateRootTree accepts a
  // new root. Pens and brush stay.
  VoBaseListX::initialize();
  rootTree = nullptr;
}

void VoTreeList::initialize() {
  VoBaseListX::initialize();
  rowHeight = 25;
  rootTree = nullptr;
  // Frees the previous pens before new ones are made; in the constructor the zeroed arrays mean
  // nothing is deleted.
  DeletePens();
  const COLORREF colours[6] = {RGB(238, 238, 238), RGB(99, 184, 255), RGB(16, 78, 139),
                               RGB(255, 255, 255), RGB(99, 184, 255), RGB(16, 78, 139)};
  for (int i = 0; i < 6; ++i) pens[i] = CreatePen(PS_SOLID, 1, colours[i]);
  brush = CreateSolidBrush(RGB(238, 238, 238));
}

// Nodes leave a tree only through Release, never one by one.
void VoTreeList::Delete(int) {}
void VoTreeList::DeleteElm(VoListXElement*) {}

VoTree* VoTreeList::GetLastTree() {
  VoListXElement* last = GetLastElement();
  // An empty list's last element is its dummy sentinel, which is no node, so null is returned.
  return last && last != GetDummyElement() ? static_cast<VoTree*>(last) : nullptr;
}

void VoTreeList::Adopt(VoTree* node, VoTree* parent, HICON icon, HICON openIcon, int role) {
  node->isRoot(role == kRoot);
  node->isBough(role == kBough);
  node->isReef(role == kReef);
  node->SetParentTree(parent);
  node->SetBrotherTree(nullptr);
  node->SetBoughTree(nullptr);
  node->SetReefTree(nullptr);
  // Every row is the list's row height: 25, or 20 for file lists. UpdateTreeTop later sets the
  // top.
  node->SetHeight(rowHeight);
  node->SetIcon(icon);
  node->SetOpenIcon(openIcon);
  node->SetIconWidth(kIconSize);
  node->SetIconHeight(kIconSize);
  node->GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  // Joins the flat list in creation order before any chain; a root stops here.
  AppendElement(node);
  if (!parent) return;
  // Boughs and reefs hang in separate chains. A new node goes to the end of its chain: with boughs
  // A and B already present, a new C becomes B's brother.
  VoTree* first = role == kBough ? parent->GetBoughTree() : parent->GetReefTree();
  if (!first) {
    if (role == kBough) {
      parent->SetBoughTree(node);
    } else {
      parent->SetReefTree(node);
    }
    return;
  }
  while (first->GetBrotherTree()) first = first->GetBrotherTree();
  first->SetBrotherTree(node);
}

VoTree* VoTreeList::CreateRootTree(char* caption, HICON icon, HICON openIcon) {
  if (rootTree) {
    // A second root is refused before any node is allocated, so the caller receives null.
    MessageBoxA(VoModalOwner(nullptr), "すでにrootが作成されています。", "エラー", MB_OK);
    return nullptr;
  }
  // Made with zero place and size; Adopt gives the height and the layout gives the top.
  VoTree* node = new VoTree(caption, 0, 0, 0, 0);
  Adopt(node, nullptr, icon, openIcon, kRoot);
  rootTree = node;
  return node;
}

VoTree* VoTreeList::CreateBoughTree(VoTree* parent, char* caption, HICON icon, HICON openIcon) {
  VoTree* node = new VoTree(caption, 0, 0, 0, 0);
  Adopt(node, parent, icon, openIcon, kBough);
  return node;
}

VoTree* VoTreeList::CreateReefTree(VoTree* parent, char* caption, HICON icon, HICON openIcon) {
  VoTree* node = new VoTree(caption, 0, 0, 0, 0);
  Adopt(node, parent, icon, openIcon, kReef);
  return node;
}

int VoTreeList::UpdateBoughTop(VoTree* first, int y) {
  for (VoTree* b = first; b; b = b->GetBrotherTree()) {
    VoTree* parent = b->GetParentTree();
    // y is the top of the last row placed, not the parent's. Root at 0, open, with row 25: bough A
    // is at 25. If A is closed, A's bough gets A's top 25 and y stays 25, so the next brother B
    // lands at 25 + 25 = 50. Reefs are not placed.
    y = parent->isOpen() ? y + parent->GetHeight() : parent->GetTop();
    b->SetTop(y);
    if (b->GetBoughTree()) y = UpdateBoughTop(b->GetBoughTree(), y);
  }
  return y;
}

int VoTreeList::UpdateTreeTop() {
  if (!rootTree) return 0;
  // Starts at the root's current top, which UpdateTreeModelTop sets before calling.
  return UpdateBoughTop(rootTree->GetBoughTree(), rootTree->GetTop());
}

int VoTreeList::GetTreeHeight() {
  VoTree* last = GetLastTree();
  // Adds the height of the last node in creation order to the last top placed.
  return UpdateTreeTop() + (last ? last->GetHeight() : 0);
}

VoNaviTreeList::VoNaviTreeList() : naviPens{}, naviRoot(nullptr) {
  const COLORREF colours[3] = {RGB(255, 255, 255), RGB(99, 184, 255), RGB(16, 78, 139)};
  // Three more pens beside the six the base made; they are created only here.
  for (int i = 0; i < 3; ++i) naviPens[i] = CreatePen(PS_SOLID, 1, colours[i]);
}

VoNaviTreeList::~VoNaviTreeList() {
  for (HPEN p : naviPens) DeleteObject(p);
}

// The same root is held in naviRoot for the typed getter and in rootTree for the shared layout.
VoNaviTree* VoNaviTreeList::CreateRootTree(char* caption, HICON icon, HICON openIcon, DialogCreater* creater) {
  if (rootTree) {
    MessageBoxA(VoModalOwner(nullptr), "すでにrootが作成されています。", "エラー", MB_OK);
    return nullptr;
  }
  VoNaviTree* node = new VoNaviTree(caption, 0, 0, 0, 0);
  // Adopt leaves the dialog factory untouched, so it may be set before it.
  node->SetDialogCreater(creater);
  Adopt(node, nullptr, icon, openIcon, kRoot);
  naviRoot = node;
  rootTree = node;
  return node;
}

VoNaviTree* VoNaviTreeList::CreateBoughTree(VoTree* parent, char* caption, HICON icon, HICON openIcon,
                                            DialogCreater* creater) {
  VoNaviTree* node = new VoNaviTree(caption, 0, 0, 0, 0);
  node->SetDialogCreater(creater);
  Adopt(node, parent, icon, openIcon, kBough);
  return node;
}

VoNaviTree* VoNaviTreeList::CreateReefTree(VoTree* parent, char* caption, HICON icon, HICON openIcon,
                                           DialogCreater* creater) {
  VoNaviTree* node = new VoNaviTree(caption, 0, 0, 0, 0);
  node->SetDialogCreater(creater);
  Adopt(node, parent, icon, openIcon, kReef);
  return node;
}

// The base constructor already ran VoTreeList::initialize. The explicit VoFileTreeList::initialize
// runs it again and then applies the file settings.
VoFileTreeList::VoFileTreeList() : fileRoot(nullptr) { VoFileTreeList::initialize(); }

VoFileTreeList::~VoFileTreeList() {}

void VoFileTreeList::initialize() {
  VoTreeList::initialize();
  // Applies to nodes adopted from now on.
  rowHeight = 20;
  fileRoot = nullptr;
  // The first pen is swapped for a white one; the other five are kept.
  if (pens[0]) DeleteObject(pens[0]);
  pens[0] = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
}

VoFileTree* VoFileTreeList::CreateRootTree(char* caption, HICON icon, HICON openIcon) {
  if (rootTree) {
    MessageBoxA(VoModalOwner(nullptr), "すでにrootが作成されています。", "エラー", MB_OK);
    return nullptr;
  }
  VoFileTree* node = new VoFileTree(caption, 0, 0, 0, 0);
  Adopt(node, nullptr, icon, openIcon, kRoot);
  fileRoot = node;
  rootTree = node;
  return node;
}

VoFileTree* VoFileTreeList::CreateBoughTree(VoTree* parent, char* caption, HICON icon, HICON openIcon) {
  VoFileTree* node = new VoFileTree(caption, 0, 0, 0, 0);
  Adopt(node, parent, icon, openIcon, kBough);
  return node;
}

// ==== several trees ====

VoTreeListList::VoTreeListList() : headList(new VoTreeList()), lastList(nullptr) { lastList = headList; }

VoTreeListList::~VoTreeListList() {
  Release();
  delete headList;
}

void VoTreeListList::Link(VoTreeList* list) {
  // On an empty chain lastList is the head sentinel, so the first list becomes the head's next.
  lastList->SetNextElement(list);
  list->SetPrevElement(lastList);
  list->SetNextElement(nullptr);
  lastList = list;
}

VoTreeList* VoTreeListList::CreateYTreeList() {
  VoTreeList* list = new VoTreeList();
  Link(list);
  return list;
}

// The head is a sentinel; the real lists start after it.
VoTreeList* VoTreeListList::GetFirstList() { return static_cast<VoTreeList*>(headList->GetNextElement()); }

VoTreeList* VoTreeListList::NextList(VoTreeList* list) {
  return list ? static_cast<VoTreeList*>(list->GetNextElement()) : nullptr;
}

void VoTreeListList::Release() {
  VoTreeList* list = GetFirstList();
  // Each next link is read before its list is deleted, and each list's destructor releases its own
  // nodes.
  while (list) {
    VoTreeList* next = NextList(list);
    delete list;
    list = next;
  }
  // The chain is left empty and usable: the next CreateYTreeList links after the head.
  headList->SetNextElement(nullptr);
  lastList = headList;
  // The variants' root list was one of the lists just deleted.
  if (VoNaviTreeListList* navi = dynamic_cast<VoNaviTreeListList*>(this)) navi->rootList = nullptr;
  if (VoFileTreeListList* files = dynamic_cast<VoFileTreeListList*>(this)) files->rootList = nullptr;
}

int VoTreeListList::UpdateTreeModelTop() {
  int y = 0;
  for (VoTreeList* list = GetFirstList(); list; list = NextList(list)) {
    // Root and last node are looked up before placing anything in this list.
    VoTree* root = list->GetRootTree();
    VoTree* last = list->GetLastTree();
    // Lists without a root or without nodes are skipped and take up no height.
    if (!root || !last) continue;
    root->SetTop(y);
    // The next tree starts below this tree's last placed row. With an open root and two boughs at
    // row 25, the tops are 0, 25 and 50, so y = 50 + 25 = 75 and the second root sits at 75.
    y = list->UpdateTreeTop() + last->GetHeight();
  }
  return y;
}

VoNaviTreeListList::VoNaviTreeListList() : rootList(nullptr) {}
VoNaviTreeListList::~VoNaviTreeListList() {}

VoTreeList* VoNaviTreeListList::CreateYTreeList() {
  VoNaviTreeList* list = new VoNaviTreeList();
  Link(list);
  // The root list is the first of the chain, also of one begun again after initialize().
  if (!rootList || list == GetFirstList()) rootList = list;
  return list;
}

VoFileTreeListList::VoFileTreeListList() : rootList(nullptr) {}
VoFileTreeListList::~VoFileTreeListList() {}

VoTreeList* VoFileTreeListList::CreateYTreeList() {
  VoFileTreeList* list = new VoFileTreeList();
  Link(list);
  // The root list is the first of the chain, also of one begun again after initialize().
  if (!rootList || list == GetFirstList()) rootList = list;
  return list;
}
