// The title bar of the programs' frameless main windows: a movable title bar with minimise,
// maximise, restore and close items at its right end that act on the parent window
// (VoApplicationTitleBar), and the same bar carrying a row of document tabs and the file name
// between the tabs and the items (VoTabHaveApplicationTitleBar). Field and virtual order are
// a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoTabControlX.h"
#include "frame/VoTitleBar.h"
#include "input/VoDrawIconItem.h"
#include "window/VoControlList.h"

class VOFC_API VoApplicationTitleBar : public VoMoveTitleBar {
 public:
  // Commands of the window items, shown with these ids on the bar.
  static const int kMinimize = 32896;
  static const int kMaximize = 32897;
  static const int kClose = 32898;
  static const int kRestore = 32899;

  VoApplicationTitleBar(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the items (minimise, maximise, close, restore), then the item list.
  ~VoApplicationTitleBar() override;

  void Show(HWND parent, int id) override;
  // Shows the items, hides the restore item and saves the parent's rectangle.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The items, 40 by 30, at the right end of the client area.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The items' commands act on the parent; every other command stops here. Returns 1.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The drag of VoMoveTitleBar, but any move without the button ends it, so that the items
  // on the bar get the pointer back.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoMinimumWindowItem* GetMinimumButton() { return minimumItem; }
  VoMaximumWindowItem* GetMaximumButton() { return maximumItem; }
  VoCloseWindowItem* GetCloseButton() { return closeItem; }
  VoRestoreWindowItem* GetRestoreButton() { return restoreItem; }
  // The parent's screen rectangle that the restore item returns it to.
  RECT GetSavedRect() { return savedRect; }

 protected:
  // Takes the parent's current window rectangle as the one to restore.
  void SaveParentRect(HWND hwnd);

  RECT savedRect;                    // screen
  VoMinimumWindowItem* minimumItem;  // owned
  VoMaximumWindowItem* maximumItem;  // owned
  VoCloseWindowItem* closeItem;      // owned
  VoRestoreWindowItem* restoreItem;  // owned
  VoControlList* itemList;           // owned; its entries point to the items above
};

class VOFC_API VoTabHaveApplicationTitleBar : public VoApplicationTitleBar {
 public:
  VoTabHaveApplicationTitleBar(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the tab control, then as VoApplicationTitleBar.
  ~VoTabHaveApplicationTitleBar() override;

  void Show(HWND parent, int id) override;
  // The caption as VoTitleBar, the file name between the tabs and the minimise item, and a
  // line in the pen colour along the bottom row.
  void Draw(HDC hdc, RECT* rect) override;
  // As VoApplicationTitleBar, then the tab control with id 1.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // As VoApplicationTitleBar, then the tab row: from the tab-control left, 6 pixels down, 25
  // high, as wide as its tabs reach.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoTabControlX* GetTabControl() { return tabControl; }
  char* GetFileName() { return fileName; }
  // Copies the name, cut to the 255 bytes the buffer holds without splitting a character, and
  // redraws the bar.
  void SetFileName(char* name);
  int GetTabConLeft() { return tabConLeft; }
  void SetTabConLeft(int v) { tabConLeft = v; }

 protected:
  VoTabControlX* tabControl;  // owned
  char fileName[256];
  int tabConLeft;  // the tab row's distance from the bar's left edge
};
