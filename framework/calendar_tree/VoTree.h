// The older tree family, whose every node is a small window of its own: the nodes (root,
// branches called boughs, leaves called reefs), one tree's model as a flat list of its nodes in
// creation order, and a model of several trees shown one below the other. Three variants run
// through the family: plain, navigation (nodes carry a dialog factory and leaves show in a
// panel of their own) and file (framed rows, no leaves). The views that place the node windows
// are in VoTreeView.h. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "window/VoCommands.h"
#include "frame/DialogCreater.h"
#include "gdi/VoColorable.h"
#include "lists/VoListX.h"
#include "window/VoStateControlListXElement.h"

class VOFC_API VoTree : public VoStateControlListXElement {
 public:
  // Command a node's click sends to its tree parent (and the id its window gets in a view).
  static const int kTreeCommand = vo_cmd::kTreeRowClicked;
  static const int kReefCommand = vo_cmd::kTreeLeafClicked;

  VoTree(char* caption, int x, int y, int width, int height);
  // Deletes the two colour sets; the window is the list's to destroy.
  ~VoTree() override;
  // Window of class "votree" at the node's place.
  void Show(HWND parent, int id) override;
  // Expand mark (with boughs), icon of the open state, caption.
  void Draw(HDC hdc, RECT* rect) override;
  // Releases the capture, clears the pressed state and tells the tree parent (id, window).
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Enter and Space act as a click; Up and Down go to the tree parent with the node's window,
  // which moves the selection to the node drawn above or below.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  int isOpen() { return open; }
  void isOpen(int v) { open = v; }
  int isRoot() { return root; }
  void isRoot(int v) { root = v; }
  int isBough() { return bough; }
  void isBough(int v) { bough = v; }
  int isReef() { return reef; }
  void isReef(int v) { reef = v; }
  VoTree* GetParentTree() { return parentTree; }
  void SetParentTree(VoTree* t) { parentTree = t; }
  VoTree* GetBrotherTree() { return brotherTree; }
  void SetBrotherTree(VoTree* t) { brotherTree = t; }
  VoTree* GetBoughTree() { return boughTree; }
  void SetBoughTree(VoTree* t) { boughTree = t; }
  VoTree* GetReefTree() { return reefTree; }
  void SetReefTree(VoTree* t) { reefTree = t; }
  HICON GetIcon() { return icon; }
  void SetIcon(HICON i) { icon = i; }
  HICON GetOpenIcon() { return openIcon; }
  void SetOpenIcon(HICON i) { openIcon = i; }
  HICON GetBoughIcon() { return boughIcon; }
  void SetBoughIcon(HICON i) { boughIcon = i; }
  HICON GetBoughOverIcon() { return boughOverIcon; }
  void SetBoughOverIcon(HICON i) { boughOverIcon = i; }
  HICON GetOpenBoughIcon() { return openBoughIcon; }
  void SetOpenBoughIcon(HICON i) { openBoughIcon = i; }
  HICON GetOpenBoughOVerIcon() { return openBoughOverIcon; }
  void SetOpenBoughOverIcon(HICON i) { openBoughOverIcon = i; }
  int GetIconWidth() { return iconWidth; }
  void SetIconWidth(int v) { iconWidth = v; }
  int GetIconHeight() { return iconHeight; }
  void SetIconHeight(int v) { iconHeight = v; }
  HWND GetTreeParent() { return treeParent; }
  void SetTreeParent(HWND w) { treeParent = w; }
  const POINT* GetMarkPoints() { return markPoints; }
  Colorable* GetMarkPenC() { return markPenC; }
  Colorable* GetMarkBuckC() { return markBuckC; }

 protected:
  // The window of the node's class at its place.
  void ShowAs(const char* className, HWND parent, int id);

  int open;
  int root;
  int bough;
  int reef;
  VoTree* parentTree;   // not owned
  VoTree* brotherTree;  // not owned
  VoTree* boughTree;    // not owned
  VoTree* reefTree;     // not owned
  HICON icon;           // not owned
  HICON openIcon;       // not owned
  HICON boughIcon;      // shared, not owned
  HICON boughOverIcon;
  HICON openBoughIcon;
  HICON openBoughOverIcon;
  int iconWidth;
  int iconHeight;
  HWND treeParent;  // not owned
  POINT markPoints[3];
  Colorable* markPenC;   // owned
  Colorable* markBuckC;  // owned
};

class VOFC_API VoNaviTree : public VoTree {
 public:
  VoNaviTree(char* caption, int x, int y, int width, int height);
  // Window of class "vonavitree".
  void Show(HWND parent, int id) override;
  DialogCreater* GetDialogCreater() { return dialogCreater; }
  void SetDialogCreater(DialogCreater* c) { dialogCreater = c; }

 protected:
  DialogCreater* dialogCreater;  // not owned
  int reserved;
};

class VOFC_API VoFileTree : public VoTree {
 public:
  VoFileTree(char* caption, int x, int y, int width, int height);
  // Window of class "vofiletree".
  void Show(HWND parent, int id) override;
  // A framed row in the colours of its state, icon and caption; no expand mark.
  void Draw(HDC hdc, RECT* rect) override;
};

// One tree: its nodes in creation order, and its root.
class VOFC_API VoTreeList : public VoBaseListX, public VoListXElement {
 public:
  VoTreeList();
  // Release, then the pens and the brush.
  ~VoTreeList() override;
  // Destroys every node's window and deletes the node.
  void Release() override;
  // Forgets the nodes; row height 25 (20 for files); no root; the pens and brush made anew.
  void initialize() override;
  // These lists delete nothing one by one.
  void Delete(int position) override;
  void DeleteElm(VoListXElement* element) override;

  // A second root is refused with a box; null then.
  VoTree* CreateRootTree(char* caption, HICON icon, HICON openIcon);
  VoTree* CreateBoughTree(VoTree* parent, char* caption, HICON icon, HICON openIcon);
  VoTree* CreateReefTree(VoTree* parent, char* caption, HICON icon, HICON openIcon);
  VoTree* GetRootTree() { return rootTree; }

  // Lays the boughs out under the root (open parents push their boughs a row down); the top
  // of the last bough placed, 0 without a root.
  int UpdateTreeTop();
  // UpdateTreeTop plus the height of the last node created.
  int GetTreeHeight();
  int GetRowHeight() { return rowHeight; }
  VoTree* GetLastTree();

 protected:
  // Places one chain of boughs from y on; returns the y of the last placed.
  int UpdateBoughTop(VoTree* first, int y);
  // Fills a new node's fields for its role and appends it to the flat list and its parent's chain.
  void Adopt(VoTree* node, VoTree* parent, HICON icon, HICON openIcon, int role);
  void DeletePens();

  int rowHeight;
  HPEN pens[6];
  HBRUSH brush;
  // Owned through the flat list. A variant's root is also kept here, so that the layout and
  // the lookups of every variant read one field.
  VoTree* rootTree;
};

class VOFC_API VoNaviTreeList : public VoTreeList {
 public:
  VoNaviTreeList();
  ~VoNaviTreeList() override;
  VoNaviTree* CreateRootTree(char* caption, HICON icon, HICON openIcon, DialogCreater* creater);
  VoNaviTree* CreateBoughTree(VoTree* parent, char* caption, HICON icon, HICON openIcon, DialogCreater* creater);
  VoNaviTree* CreateReefTree(VoTree* parent, char* caption, HICON icon, HICON openIcon, DialogCreater* creater);
  VoNaviTree* GetRootTree() { return naviRoot; }

 protected:
  HPEN naviPens[3];
  VoNaviTree* naviRoot;
};

class VOFC_API VoFileTreeList : public VoTreeList {
 public:
  VoFileTreeList();
  ~VoFileTreeList() override;
  void initialize() override;
  VoFileTree* CreateRootTree(char* caption, HICON icon, HICON openIcon);
  VoFileTree* CreateBoughTree(VoTree* parent, char* caption, HICON icon, HICON openIcon);
  VoFileTree* GetRootTree() { return fileRoot; }

 protected:
  VoFileTree* fileRoot;
};

// Several trees, one below the other.
class VOFC_API VoTreeListList {
 public:
  VoTreeListList();
  // Deletes every list after the head once, then the head.
  virtual ~VoTreeListList();
  // A new list of the variant, linked last.
  virtual VoTreeList* CreateYTreeList();
  // Stacks the trees from y = 0; the height of the whole model.
  virtual int UpdateTreeModelTop();

  VoTreeList* GetFirstList();
  static VoTreeList* NextList(VoTreeList* list);
  VoTreeList* GetLastList() { return lastList; }
  void SetLastList(VoTreeList* l) { lastList = l; }
  int GetTreeModelHeight() { return UpdateTreeModelTop(); }
  // Deletes every list after the head with its nodes; a variant's root list goes with them.
  void Release();
  // Forgets the chain without deleting it.
  void initialize() { lastList = headList; }

 protected:
  void Link(VoTreeList* list);

  VoTreeList* headList;  // owned: the sentinel of the chain
  VoTreeList* lastList;  // not owned
};

class VOFC_API VoNaviTreeListList : public VoTreeListList {
 public:
  VoNaviTreeListList();
  ~VoNaviTreeListList() override;
  VoTreeList* CreateYTreeList() override;
  // The list the navigation view's walks start from: the first tree made.
  VoNaviTreeList* GetRootList() { return rootList; }
  void SetRootList(VoNaviTreeList* l) { rootList = l; }

 protected:
  friend class VoTreeListList;  // Release forgets the root list with the lists
  VoNaviTreeList* rootList;     // not owned
};

class VOFC_API VoFileTreeListList : public VoTreeListList {
 public:
  VoFileTreeListList();
  ~VoFileTreeListList() override;
  VoTreeList* CreateYTreeList() override;

 protected:
  friend class VoTreeListList;  // Release forgets the root list with the lists
  VoFileTreeList* rootList;     // not owned
};
