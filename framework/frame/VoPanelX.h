// The container window nearly every panel derives from. Tab, Down and Up that a child hands
// to its parent (with the child object as lParam) move the focus along the focus list to the
// next enabled control, without wrapping; the update list answers whether any child's value
// was edited; commands and wheel turns pass on to the parent, so nested panels are
// transparent for notifications. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "window/VoControlList.h"

class VOFC_API VoPanelX : public VoControl {
 public:
  VoPanelX(char* caption, int x, int y, int width, int height);
  ~VoPanelX() override;

  // 1 when a member of the update list reports an edit.
  int IsUpdate() override;
  void Show(HWND parent, int id) override;
  // A one-pixel frame in the pen colour.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // lParam is the child object that handed the key on, not Win32 key data.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hook for derived panels to (re)load their values; empty here.
  virtual void InitPanel();

  VoControlList* GetFocusList() { return focusList; }
  VoControlList* GetUpdateList() { return updateList; }
  void SetListenerCtrl(VoControl* c) { listenerCtrl = c; }

 protected:
  // Creates the window of the given class as a child of parent with the id.
  void ShowAs(const char* className, HWND parent, int id);

  VoControlList* focusList;   // owned (entries only; never the controls)
  VoControlList* updateList;  // owned (entries only)
  VoControl* listenerCtrl;    // not owned; read only by derived panels
};

// The same container drawn with rounded corners over an inner colour.
class VOFC_API VoRoundPanelX : public VoPanelX {
 public:
  VoRoundPanelX(char* caption, int x, int y, int width, int height);

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;

  COLORREF GetInCr() { return inCr; }
  void SetInCr(COLORREF c) { inCr = c; }

 protected:
  COLORREF inCr;
};
