// The edit a canvas area lays over the windowless element being edited. It takes the
// element's value when it gets the focus, gives the typed text back when it loses it, tells a
// change listener of each change and hands navigation keys back to the canvas (the area moves
// the focus). The area passes the edit's EN_CHANGE (sent to the area, its parent) back to
// OnCommand. Field and virtual order are a contract: the chart program derives its own
// in-place editor from this class.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API VoEditInCanpus : public VoEdit {
 public:
  static const int kDefaultMaxStr = 65536;

  VoEditInCanpus(char* caption, int x, int y, int width, int height);
  ~VoEditInCanpus() override;

  // An auto-scrolling single-line EDIT window, limited to the text limit.
  void Show(HWND parent, int id) override;
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // EN_CHANGE (handed back by the canvas area) runs OnEnChange.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation (slot 53): the text changed.
  virtual void OnEnChange();

  // Set before Show: the limit is given to the window when it is created.
  void SetMaxStr(int limit) { maxStr = limit; }
  int GetMaxStr() { return maxStr; }
  // The key the canvas receives for Enter (VK_DOWN unless set).
  void SetSusumuIchi(int key) { susumuIchi = key; }
  int GetSusumuIchi() { return susumuIchi; }
  // The window told of every change and navigation key; cleared at each focus loss.
  void SetCharChangeListener(HWND listenerWindow) { charChangeListener = listenerWindow; }
  HWND GetCharChangeListener() { return charChangeListener; }

 protected:
  // Enter (as the advance key), Up and Down go to the parent with the field's window; then the
  // change listener hears of the navigation. Returns 0.
  int SendNavigation(HWND hwnd, WPARAM key);

  int maxStr;
  int susumuIchi;
  HWND charChangeListener;  // not owned
};
