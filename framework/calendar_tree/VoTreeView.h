// Views and controls of the older tree family. A view is a panel whose child windows are the
// nodes of its model: it places the visible nodes 20 pixels further right per level, hides the
// rest, opens and closes a branch on its click, keeps the selected node and its path, and
// passes the click on. A control frames a view in a scrolling panel. The navigation variant
// shows the leaves of the chosen branch in a reef panel; the caption panel is a reef panel with
// a caption bar and a draggable left edge. A new view shows a demonstration model of its own.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoTree.h"
#include "frame/VoContaner.h"
#include "frame/VoPanelX.h"
#include "frame/VoScrollablePanel.h"
#include "frame/VoScrollablePanelX.h"

class VoReefPanel;

class VOFC_API VoTreeView : public VoPanelX {
 public:
  static const int kPathSize = 260;
  static const int kIndent = 20;

  // An own model filled with the demonstration model; no selection; no lines.
  VoTreeView(char* caption, int x, int y, int width, int height);
  // Deletes the model when it is the view's own.
  ~VoTreeView() override;
  // Child window of class "votreeview".
  void Show(HWND parent, int id) override;
  // White, then the connecting lines when they are asked for.
  void Draw(HDC hdc, RECT* rect) override;
  // Node windows for the model.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Places every tree's nodes; the view height becomes the model's height.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32798 a branch clicked, 32799 a leaf clicked; everything goes on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  virtual void DrawLine(VoTree* first);
  // The first node whose caption is the text, tree by tree.
  virtual VoTree* GetBoughTree(char* caption);
  // The first node with the node's caption and parent.
  virtual VoTree* GetTrueFolderTree(VoTree* node);
  // Shows and places the chain from first (and its boughs) under open parents; hides the rest.
  virtual void ShowTree(VoTree* first);

  // Installs the caller's model (the view's own is deleted, once); UpdateTreeList makes its
  // windows. In a navigation view the navigation model becomes the caller's too (null when
  // that is not a navigation model).
  void SetTreeList(VoTreeListList* model);
  // Every node gets the view as tree parent and a window in it (id 32798); then the layout.
  void UpdateYTreeListList(HWND view);
  void CloseTree(VoTree* first);
  void CloseReef(VoTree* first);
  // The path: the captions from the outermost ancestor down to node, joined with "\".
  void SetRootStr(VoTree* node);
  // out (260 bytes) = a + "\" + b, cut on a whole character.
  void ConnectText(char* a, char* b, char* out);
  VoTree* GetTree(HWND window);
  VoTree* GetRootTree(HWND window);
  int OnTreeSelect(HWND view, WPARAM wParam, LPARAM lParam);
  // Up and Down from a node (lParam its window): the node shown above or below it becomes the
  // selected one and takes the focus; nothing opens or closes.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void SetSelectTree(VoTree* node);
  int OnReefSelect(HWND view, WPARAM wParam, LPARAM lParam);
  // The demonstration model: three trees of the same shape.
  void CreateDefaultModel();

  VoTree* GetSelectTree() { return selectTree; }
  char* GetPath() { return path; }
  VoTreeListList* GetTreeList() { return model; }
  int IsDrawLine() { return drawLine; }
  void IsDrawLine(int v) { drawLine = v; }

 protected:
  // Moves every tree's root to its top at the view's width and places its boughs.
  void PlaceTrees(bool erase);
  // The selection as a plain or file view makes it (erase: repaint with erasing).
  int SelectTreeNode(HWND view, WPARAM wParam, LPARAM lParam, bool erase);
  int ViewWidth();
  void PlaceChain(VoTree* first, bool erase);

  VoTreeListList* model;  // owned unless modelGiven
  int modelGiven;
  char path[kPathSize];
  VoTree* selectTree;  // not owned
  int drawLine;
};

class VOFC_API VoNaviTreeView : public VoTreeView {
 public:
  VoNaviTreeView(char* caption, int x, int y, int width, int height);
  ~VoNaviTreeView() override;
  // Child window of class "vonavitreeview".
  void Show(HWND parent, int id) override;
  // Branch windows in the view, leaf windows (hidden) in the reef panel.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // As the plain view's, over the branches only.
  VoTree* GetBoughTree(char* caption) override;
  VoTree* GetTrueFolderTree(VoTree* node) override;

  void SetReefViewControl(VoReefPanel* panel) { reefPanel = panel; }
  VoReefPanel* GetReefViewControl() { return reefPanel; }
  VoNaviTreeListList* GetTreeList() { return naviModel; }
  // Shows first and its later brothers in the reef panel, one below the other.
  void ShowReef(VoTree* first);
  void HideReef(VoNaviTree* root);
  int OnNaviTreeSelect(HWND view, WPARAM wParam, LPARAM lParam);
  // The navigation demonstration model.
  void CreateDefaultModel();

 protected:
  // SetTreeList (the plain view's) keeps naviModel on the model installed.
  friend class VoTreeView;
  // The navigation model is the one the view shows: the plain base walks it too. It is the
  // plain part's model, owned as that is.
  VoNaviTreeListList* naviModel;
  VoReefPanel* reefPanel;  // not owned
};

class VOFC_API VoFileTreeView : public VoTreeView {
 public:
  VoFileTreeView(char* caption, int x, int y, int width, int height);
  // Child window of class "vofiletreeview".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // As the plain view's, repainting without erasing.
  void ShowTree(VoTree* first) override;
  // The file demonstration model.
  void CreateDefaultModel();
};

class VOFC_API VoTreeControl : public VoPanelX {
 public:
  VoTreeControl(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the scroll panel, then the view.
  ~VoTreeControl() override;
  // Window of class "votreecontrol".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32798 resizes the scroll panel first; every command goes on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Windows for the current model, then everything laid out again.
  virtual void UpdateTreeList();

  void SetTreeList(VoTreeListList* model) { view->SetTreeList(model); }
  VoTreeListList* GetTreeList() { return view->GetTreeList(); }
  VoTree* GetTree(HWND window) { return view->GetTree(window); }
  VoTree* GetRootTree(HWND window) { return view->GetRootTree(window); }
  VoTreeView* GetTreeView() { return view; }
  VoScrollablePanelX* GetScrollPn() { return scrollPn; }

 protected:
  // The one body of the three controls' creation, with their own class names.
  VoTreeControl(char* caption, int x, int y, int width, int height, VoTreeView* ownView);
  void ShowAsControl(const char* className, HWND parent, int id);

  VoTreeView* view;              // owned
  VoScrollablePanelX* scrollPn;  // owned
};

class VOFC_API VoNaviTreeControl : public VoTreeControl {
 public:
  VoNaviTreeControl(char* caption, int x, int y, int width, int height);
  ~VoNaviTreeControl() override;
  // Window of class "vonavitreecontrol".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32799 goes on without resizing.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void SetReefViewControl(VoReefPanel* panel) { static_cast<VoNaviTreeView*>(view)->SetReefViewControl(panel); }
  VoReefPanel* GetReefViewControl() { return static_cast<VoNaviTreeView*>(view)->GetReefViewControl(); }
};

class VOFC_API VoFileTreeControl : public VoTreeControl {
 public:
  VoFileTreeControl(char* caption, int x, int y, int width, int height);
  ~VoFileTreeControl() override;
  // Window of class "vofiletreecontrol".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoReefPanel : public VoPanel {
 public:
  VoReefPanel(char* caption, int x, int y, int width, int height);
  // Destroys the windows of and deletes the scrollable and the inner panel.
  ~VoReefPanel() override;
  // Child window of class "voreefpanel".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command goes on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoScrollablePanel* GetScrollablePanel() { return scrollablePanel; }
  VoPanelX* GetInPanel() { return inPanel; }

 protected:
  void ShowAsReef(const char* className, HWND parent, int id);

  VoScrollablePanel* scrollablePanel;  // owned
  VoPanelX* inPanel;                   // owned
};

class VOFC_API VoCaptionPanel : public VoReefPanel {
 public:
  static const int kCaptionTextMax = 63;

  VoCaptionPanel(char* caption, int x, int y, int width, int height);
  // Deletes the three regions.
  ~VoCaptionPanel() override;
  // Child window of class "vocaptionpanel".
  void Show(HWND parent, int id) override;
  // The scrollable panel below the caption bar, right of the 3-pixel edge.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The left edge follows a held button within its grip.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Added: paints the caption bar on the window; the owner calls it.
  virtual void Draw();
  using VoReefPanel::Draw;

  int GetCaptionHeight() { return captionHeight; }

 protected:
  int captionHeight;
  HCURSOR sizeCursor;   // shared system cursor
  HCURSOR arrowCursor;  // shared system cursor
  HRGN cornerRgn;       // square and circle
  HRGN circleRgn;
  HRGN outsideRgn;  // square minus circle: the corner outside the rounding
};
