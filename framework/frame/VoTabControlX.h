// The tab control: a strip of tabs (VoTabX and its kinds), each a child window of the control,
// laid side by side or stacked. A click on a tab selects it and is reported to the parent and
// to the tab-select listener as WM_COMMAND 32788 with the tab's window; presses and moves on
// the control's own surface go to the listener, which lets a title bar drag its window. The
// order of the fields and of the virtual operations is a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoTabX.h"
#include "window/VoControl.h"
#include "window/VoCommands.h"

class VOFC_API VoTabControlX : public VoControl {
 public:
  // Every tab is shown with this id, so a click on one arrives here as this command.
  static const int kTabCommand = vo_cmd::kTabChosen;
  static const int kTabDragged = vo_cmd::kTabDragged;

  // Starts with five tabs "デフォルト", 70 pixels wide, side by side.
  VoTabControlX(char* caption, int x, int y, int width, int height);
  // Deletes the tab list, with its tabs, unless it was given by SetList.
  ~VoTabControlX() override;

  void Show(HWND parent, int id) override;
  // A line in the pen colour along the bottom row.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Selects a tab without any report: the old selection goes off and becomes the previous tab
  // (with none selected yet, the new tab is the previous tab as well). Null changes nothing.
  void SetSelectTab(VoTabX* tab);
  // The first tab in list order that is not hidden, or null.
  VoTabX* GetFirstShowTab();
  // Uses a list the caller keeps and never deletes; the control's own list is deleted with its
  // tabs. The selection and the previous tab, tabs of the old list, are forgotten. A null list,
  // or the list in use, changes nothing.
  void SetList(VoTabXList* newList);

  VoTabXList* GetList() { return list; }
  // The selected and the previous tab; null once the program released the tab they were.
  VoTabX* GetSelectTab();
  VoTabX* GetPrevSelectTab();
  void SetTabStartValue(int v) { tabStart = v; }
  void SetListener(VoControl* c) { listener = c; }
  void SetTabSelectListener(VoControl* c) { tabSelectListener = c; }
  void SetVertical(int v) { vertical = v; }

 protected:
  // Forgets a selected or previous tab that is no longer in the list (the program released
  // the list's tabs and made new ones), so that it is never touched again.
  void ForgetReleasedTabs();

  VoTabXList* list;              // owned unless borrowedList
  int borrowedList;              // 1 after SetList
  VoTabX* selectTab;             // owned by the list
  VoTabX* prevSelectTab;         // owned by the list
  int tabStart;                  // x of the first tab (y when stacked)
  VoControl* listener;           // not owned: presses and moves on the control's surface
  VoControl* tabSelectListener;  // not owned: second receiver of the tab choices
  int vertical;                  // 0 side by side, otherwise stacked
};
