// The first-generation tab control: a row of tabs over a page area. Choosing a tab hides the
// page of the tab chosen before and shows its own; when the row is wider than the control two
// small scroll buttons at its right end shift it by 10 pixels a step. Field and virtual order
// are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoScrollButton.h"
#include "frame/VoScrollablePanel.h"
#include "frame/VoTab.h"
#include "window/VoCommands.h"

// The command every tab is shown with, and the report of a choice.
const int kVoTabChosen = vo_cmd::kTabChosen;
const int kVoTabScrollLeft = vo_cmd::kScrollLeft;
const int kVoTabScrollRight = vo_cmd::kScrollRight;

class VOFC_API VoTabControl : public VoControl {
 public:
  // How far one press of a scroll button shifts the row.
  static const int kScrollStep = 10;
  static const int kButtonSide = 17;
  // The page area starts under the row.
  static const int kPageTop = 21;

  // Five tabs "デフォルト" without pages.
  VoTabControl(char* caption, int x, int y, int width, int height);
  // Deletes the tab list (with its tabs) unless it was given, then the right and left buttons and
  // the page panel, each with its window. The pages belong to their creator.
  ~VoTabControl() override;

  void Show(HWND parent, int id) override;
  // Shows the page panel, the buttons and the tabs with their pages; the first tab selected.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32778 and 32779 shift the row, 32788 chooses a tab; others go on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation: the background and the frame of the page area on the control's own
  // device context, for an owner that wants the frame.
  virtual void Draw();
  using VoControl::Draw;

  // Acts as a click on the n-th tab (from 1); nothing for an n without a tab.
  void SelectTab(int n);
  // Replaces the tab list by one the caller keeps; the control's own list is deleted.
  void SetList(VoTabList* list);
  VoTabList* GetList() { return tabList; }
  VoTab* GetSelectTab() { return selectTab; }
  // Only stores the pointer: no repaint, no report.
  void SetSelectTab(VoTab* tab) { selectTab = tab; }
  VoScrollablePanel* GetPagePanel() { return pagePanel; }
  VoScrollButton* GetLeftButton() { return leftButton; }
  VoScrollButton* GetRightButton() { return rightButton; }
  void SetTabStartLeft(int v) { tabStartLeft = v; }
  int GetTabStartLeft() { return tabStartLeft; }

 protected:
  // The tab's window at (x, y, w, h), or only its place while it has none.
  void PlaceTab(VoTab* tab, int x, int y, int w, int h);
  void LayOut(HWND hwnd);
  int ChooseTab(HWND hwnd, LPARAM tabWindow);

  VoTabList* tabList;  // owned unless listGiven
  int listGiven;
  VoTab* selectTab;              // not owned
  VoScrollablePanel* pagePanel;  // owned
  VoScrollButton* leftButton;    // owned
  VoScrollButton* rightButton;   // owned
  int tabStartLeft;              // shift of the whole row: 0 or negative
};
