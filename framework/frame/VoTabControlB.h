// The simpler tab control: a row of VoTabB tabs always laid side by side from the tab start,
// 3 pixels shorter than the control, under a line along the control's top row. A click on a
// tab selects it and is reported to the parent only, as WM_COMMAND 32788 with the tab's window.
// The order of the fields and of the virtual operations is a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoTabB.h"
#include "window/VoControl.h"
#include "window/VoCommands.h"

class VOFC_API VoTabControlB : public VoControl {
 public:
  static const int kTabCommand = vo_cmd::kTabChosen;

  // Starts with five tabs "デフォルト", 70 pixels wide.
  VoTabControlB(char* caption, int x, int y, int width, int height);
  // Deletes the tab list, with its tabs, unless it was given by SetList.
  ~VoTabControlB() override;

  void Show(HWND parent, int id) override;
  // A line along the top row and one just left of the first tab.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Selects a tab without any report; the old selection becomes the previous tab (none while
  // nothing was selected). Null changes nothing.
  void SetSelectTab(VoTabB* tab);
  // The nearest tab before tab that is not hidden, or null (also for a tab not in the list).
  VoTabB* GetPrevViewTab(VoTabB* tab);
  // As VoTabControlX::SetList.
  void SetList(VoTabBList* newList);

  VoTabBList* GetList() { return list; }
  // The selected and the previous tab; null once the program released the tab they were.
  VoTabB* GetSelectTab();
  VoTabB* GetPrevSelectTab();
  void SetTabStartLeft(int v) { tabStartLeft = v; }
  void SetListener(VoControl* c) { listener = c; }

 protected:
  // Forgets a selected or previous tab that is no longer in the list (the program released
  // the list's tabs and made new ones), so that it is never touched again.
  void ForgetReleasedTabs();

  VoTabBList* list;       // owned unless borrowedList
  int borrowedList;       // 1 after SetList
  VoTabB* selectTab;      // owned by the list
  VoTabB* prevSelectTab;  // owned by the list
  int tabStartLeft;       // x of the first tab
  VoControl* listener;    // not owned: presses and moves on the control's surface
};
