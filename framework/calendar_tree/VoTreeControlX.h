// The framework's tree control: a framed panel whose scrollable panel scrolls a view panel that
// holds the tree's drawing area. It passes every command of the area on to its parent,
// 32798 (a row was clicked) after fitting its scrolling to the tree's new height. Owners reach
// the tree through GetDataArea()->GetDataList() and the clicked row through
// GetDataArea()->GetSelectElement(). Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeXDataArea.h"
#include "frame/VoPanelX.h"
#include "frame/VoScrollablePanelX.h"

class VOFC_API VoTreeControlX : public VoPanelX {
 public:
  VoTreeControlX(char* caption, int x, int y, int width, int height);
  // Destroys the windows of and deletes the scroll panel, the view panel and the area.
  ~VoTreeControlX() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Lays the tree out and fits the scroll bar, the container, the view panel and the area to
  // its height; the bar shows only while the tree is taller than the room it has.
  void UpdateAreaPn();

  VoTreeXDataArea* GetDataArea() { return dataArea; }
  VoPanelX* GetViewPanel() { return viewPanel; }
  VoScrollablePanelX* GetScrollPanel() { return scrollPanel; }

 private:
  VoTreeXDataArea* dataArea;        // owned
  VoPanelX* viewPanel;              // owned
  VoScrollablePanelX* scrollPanel;  // owned
};
