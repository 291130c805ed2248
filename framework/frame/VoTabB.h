// The tabs of the simpler tab control VoTabControlB: no icon, and the tabs hang below their
// content: the selected tab carries a line in the selected pen along its bottom row, the others
// a line in the normal pen along their top row, and each a line at its right edge. The order of
// the fields and of the virtual operations is a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "window/VoStateControlListXElement.h"

class VOFC_API VoTabB : public VoStateControlListXElement {
 public:
  VoTabB(char* caption, int x, int y, int width, int height);
  ~VoTabB() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;

  int isHidden() { return hidden; }
  void isHidden(int v) { hidden = v; }

 protected:
  // Creates the child window under the given class name.
  void ShowAs(const char* className, HWND parent, int id);

  int hidden;
};

class VOFC_API VoTabMoveB : public VoTabB {
 public:
  VoTabMoveB(char* caption, int x, int y, int width, int height);
  ~VoTabMoveB() override;

  void Show(HWND parent, int id) override;
  // The drag-off of VoTabMoveX: a move outside the tab with the left button held reports
  // WM_COMMAND 32913 to the parent.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  HCURSOR cursor;  // not owned: the system arrow, shown while the tab is dragged off
  int moveValue;   // kept for the programs; the library never sets or reads it
};

// The tabs of one B control in their order; owned through Release, as VoTabXList.
class VOFC_API VoTabBList : public VoBaseListX {
 public:
  VoTabBList();
  // Releases the tabs still in the list.
  ~VoTabBList() override;

  VoTabB* CreateTab(char* caption);
  VoTabMoveB* CreateMoveTab(char* caption);

  // The first tab whose caption equals the text, or null.
  VoTabB* GetIndexTab(char* caption);
  // The tab whose window is hwnd, or null (also for a null hwnd).
  VoTabB* GetTab(HWND hwnd);
  VoTabB* GetFirstTab();
  VoTabB* GetNextTab(VoTabB* tab);
  void ClearSelect();

  // Destroys every tab's window and deletes every tab; the caller then calls initialize().
  void Release() override;
  void Delete(int position) override;
  void DeleteElm(VoListXElement* element) override;
};
