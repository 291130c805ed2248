// The drawing area of a row of sheet tabs and tool buttons: it keeps the selected tab and a
// multiple selection of tabs (Ctrl adds), and passes every command on to its panel.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"

class VoPanelTabBElement;

class VOFC_API VoTabCPXArea : public VoCanpusPanelXArea {
 public:
  VoTabCPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
               VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);
  // Deletes its three lists (never the tabs or buttons).
  ~VoTabCPXArea() override;

  void Show(HWND parent, int id) override;
  // A tab's click (517) or right click (522) selects it; every command goes on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Background, the visible elements, the visible buttons over them.
  void Draw() override;
  using VoBitMapControl::Draw;
  // Also empties the tab, button and selection lists and forgets the selected and moving tabs.
  void InitControl() override;

  // The tab becomes the selected one and joins the selection (alone, unless Ctrl is held).
  void ClickTab(VoPanelTabBElement* tab);
  // The tab becomes the selected one and the whole selection; nothing is redrawn.
  void SetSelectTab(VoPanelTabBElement* tab);
  // The first tab with this id, or null.
  VoPanelTabBElement* GetTabOfId(int id);

  VoPanelControlWrapList* GetTabList() { return tabList; }
  VoPanelControlWrapList* GetBtList() { return btList; }
  VoPanelTabBElement* GetSelectTab() { return selectTab; }
  VoPanelTabBElement* GetMoveTab() { return moveTab; }
  void SetMoveTab(VoPanelTabBElement* tab) { moveTab = tab; }
  VoPanelControlWrapList* GetSelectionTabList() { return selectionTabList; }

 protected:
  // Marks tab as the selected one (the previous one loses the mark).
  void MarkSelected(VoPanelTabBElement* tab);
  // Empties the selection, each tab losing its mark.
  void ClearSelection();

  VoPanelControlWrapList* tabList;           // owned (entries only)
  VoPanelControlWrapList* btList;            // owned (entries only)
  VoPanelTabBElement* selectTab;             // not owned
  VoPanelTabBElement* moveTab;               // not owned
  VoPanelControlWrapList* selectionTabList;  // owned (entries only)
};
