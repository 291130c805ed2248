// The master maintenance screen: a tree of master items on the left and, on the right, the page
// of the chosen item. The host lends one canvas and one table sheet; choosing an item moves the
// canvas or the sheet its page wants into that page and, for the sheet, opens the item's master
// file in it. Unsaved edits of the sheet are never dropped by a choice without asking.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"

class MMRightPanel4;
class MMRightPanel4Element;
class VoApliElement;
class VoCanpusPanelX;
class VoTableCanpusPanelX;
class VoTreeControlX;
class VoVerticalDivider2;

class VOFC_API MasterMentePanel4 : public VoPanelX {
 public:
  MasterMentePanel4(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys the divider, the tree and the right panel (windows, then objects).
  ~MasterMentePanel4() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The divider fills the panel less 10 pixels on each side.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32798 from the tree shows the chosen item's page; everything goes up unchanged too.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetVoCanpusPanelX(VoCanpusPanelX* c) { canvas = c; }
  void SetVoTableCanpusPanelX(VoTableCanpusPanelX* s) { sheet = s; }
  VoTreeControlX* GetTreeControl() { return tree; }
  MMRightPanel4* GetMMRightPanel() { return rightPanel; }

  // Shows the page of the tree's selected item: a folder or no item changes nothing; with
  // unsaved sheet edits on the page shown, the user is asked first and "いいえ" keeps it.
  void ChooseTreeItem(HWND hwnd);

 private:
  // The page now shown that holds the lent sheet with edits not yet saved, or null.
  MMRightPanel4Element* PageWithUnsavedSheet();

  VoApliElement* application;   // not owned
  VoVerticalDivider2* divider;  // owned
  VoTreeControlX* tree;         // owned
  MMRightPanel4* rightPanel;    // owned
  VoCanpusPanelX* canvas;       // not owned: lent by the host
  VoTableCanpusPanelX* sheet;   // not owned: lent by the host
};
