// The pieces of the first-generation tab control with pages: a page (VoTabInControl), a tab
// (VoTab) that carries a caption, the place the row gives it and the page it shows, and their
// list (VoTabList), which lays new tabs out side by side by the width of their captions. The
// tabs draw a glossy gradient; the control repaints them when the selection changes. Field and
// virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoList.h"
#include "window/VoStateControl.h"

// A page of a tab. Each page class creates its own window.
class VOFC_API VoTabInControl : public VoControl {
 public:
  VoTabInControl(char* caption, int x, int y, int width, int height);
  ~VoTabInControl() override;

  // The page's first and last focusable children, for its owner's focus order.
  VoControl* GetFirstControl() { return firstControl; }
  void SetFirstControl(VoControl* c) { firstControl = c; }
  VoControl* GetLastControl() { return lastControl; }
  void SetLastControl(VoControl* c) { lastControl = c; }

 protected:
  VoControl* firstControl;  // not owned
  VoControl* lastControl;   // not owned
};

class VOFC_API VoTab : public VoStateControl, public VoListElement {
 public:
  // Bytes a caption holds, terminator included.
  static const int kCaptionSize = 32;

  VoTab(char* caption, int x, int y, int width, int height);
  ~VoTab() override;

  void Show(HWND parent, int id) override;
  // Frees the capture and reports to the parent wherever the button was released.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The tab's look into dc: a repaint keeps it, so that the look does not last only until the
  // next uncovering or move.
  void Draw(HDC hdc, RECT* rect) override;

  // Added virtual operation: the tab's look on its window's own device context.
  virtual void Draw();

  char* GetStr() { return str; }
  // Copies the caption in, cut at a character boundary when it does not fit.
  void SetStr(char* text);
  int GetDefLeft() { return defLeft; }
  void SetDefLeft(int v) { defLeft = v; }
  int GetDefTop() { return defTop; }
  void SetDefTop(int v) { defTop = v; }
  int GetDefWidth() { return defWidth; }
  void SetDefWidth(int v) { defWidth = v; }
  int GetDefHeight() { return defHeight; }
  void SetDefHeight(int v) { defHeight = v; }
  VoTabInControl* GetHaveControl() { return haveControl; }
  void SetHaveControl(VoTabInControl* page) { haveControl = page; }

 protected:
  char str[kCaptionSize];
  int defLeft;
  int defTop;
  int defWidth;
  int defHeight;
  VoTabInControl* haveControl;  // not owned: pages belong to their creator
};

class VOFC_API VoTabList : public VoList {
 public:
  VoTabList();
  // Releases the tabs, then the head goes.
  ~VoTabList() override;

  // Destroys every tab's window and deletes every tab; the list is empty afterwards.
  void Release() override;

  // Appends a tab with the caption and the page (may be null): 7 pixels per caption byte plus
  // 10 wide, 18 high at 2 from the top, right after the tab before it.
  VoTab* CreateTab(char* caption, VoTabInControl* page);
  // The n-th tab counted from 1, or null.
  VoTab* GetIndexTab(int n);
  // The tab whose window is hwnd, or null.
  VoTab* GetTab(HWND hwnd);
  void ClearSelect();
  int GetHeaderCount() { return count; }

  VoTab* GetFirstTab();
  VoTab* GetNextTab(VoTab* tab);
  VoTab* GetLastTab();
  VoTab* GetPrevTab(VoTab* tab);

 protected:
  int count;
};
