// The tabs of the tab control VoTabControlX: each tab is a small child window of its own (a
// state control chained in the tab list), erased in the colour of its state and drawn as an
// outline open at the bottom when selected, so that it opens towards the content below. A
// movable tab reports when it is dragged off itself; the list owns its tabs through Release.
// The order of the fields and of the virtual operations is a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoIconWriter.h"
#include "lists/VoListX.h"
#include "window/VoStateControlListXElement.h"

class VOFC_API VoTabX : public VoStateControlListXElement, public IconWriter {
 public:
  VoTabX(char* caption, int x, int y, int width, int height);
  ~VoTabX() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;

  int isHidden() { return hidden; }
  void isHidden(int v) { hidden = v; }

 protected:
  // Creates the child window under the given class name.
  void ShowAs(const char* className, HWND parent, int id);
  // The caption over rect in the given colour and font; nothing for an empty caption.
  void DrawCaption(HDC hdc, RECT* rect, COLORREF colour, HFONT font);

  int hidden;
};

class VOFC_API VoTabMoveX : public VoTabX {
 public:
  VoTabMoveX(char* caption, int x, int y, int width, int height);
  ~VoTabMoveX() override;

  void Show(HWND parent, int id) override;
  // Hover tracking, and the drag-off: while the left button is held, a move outside the tab
  // reports WM_COMMAND 32913 to the parent and a move inside shows the frame cursor.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  HCURSOR cursor;  // not owned: the system arrow, shown while the tab is dragged off
};

class VOFC_API VoSideTab : public VoTabX {
 public:
  VoSideTab(char* caption, int x, int y, int width, int height);
  ~VoSideTab() override;

  void Show(HWND parent, int id) override;
  // As a tab, but the caption runs downward, centred in the tab, and the enable flag is not
  // looked at.
  void Draw(HDC hdc, RECT* rect) override;

 protected:
  HCURSOR cursor;  // not owned: the system arrow; kept for the programs, unused here
};

class VOFC_API VoMoveIcon : public VoTabMoveX {
 public:
  VoMoveIcon(char* caption, int x, int y, int width, int height);
  ~VoMoveIcon() override;

  void Show(HWND parent, int id) override;
  // Only the icon: no outline and no caption.
  void Draw(HDC hdc, RECT* rect) override;
};

// The tabs of one control in their order. Single tabs are never removed (a tab is hidden
// instead); Release destroys and deletes them all and the caller then calls initialize().
class VOFC_API VoTabXList : public VoBaseListX {
 public:
  VoTabXList();
  // Releases the tabs still in the list, so a list deleted without Release leaks nothing.
  ~VoTabXList() override;

  // Each constructs a tab with the caption at (0, 0, 0, 0) and appends it; the list owns it.
  VoTabX* CreateTab(char* caption);
  VoTabMoveX* CreateMoveTab(char* caption);
  VoSideTab* CreateSideTab(char* caption);

  // The first tab whose caption equals the text, or null.
  VoTabX* GetIndexTabName(char* caption);
  // The tab whose window is hwnd, or null (also for a null hwnd).
  VoTabX* GetTab(HWND hwnd);
  VoTabX* GetFirstTab();
  // The tab after tab in list order, or null.
  VoTabX* GetNextTab(VoTabX* tab);
  void ClearSelect();

  // Destroys every tab's window and deletes every tab, first to last; the sentinel's link and
  // the count stay as they were until initialize().
  void Release() override;
  void Delete(int position) override;
  void DeleteElm(VoListXElement* element) override;
};
