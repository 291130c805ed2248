// Multi-line boxes that collect text: SetText appends at the end and scrolls there, emptying
// the box first when the addition would not fit its limit, so the newest text always shows.
// VoEditMultiLine is also the shared multi-line field a canvas area lays over a multi-line
// element: it takes the element's value on focus gain and gives it back on focus loss.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API VoEditBox : public VoEdit {
 public:
  static const int kDefaultMaxStr = 65536;

  VoEditBox(char* caption, int x, int y, int width, int height);
  ~VoEditBox() override;

  void Show(HWND parent, int id) override;
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Set before Show.
  void SetMaxStr(int limit) { maxStr = limit; }
  int GetMaxStr() { return maxStr; }
  void SetText(char* text);

 protected:
  int maxStr;
};

class VOFC_API VoEditMultiLine : public VoEdit {
 public:
  static const int kDefaultMaxStr = 65536;
  static const int kGrowStep = 20;

  VoEditMultiLine(char* caption, int x, int y, int width, int height);
  ~VoEditMultiLine() override;

  void Show(HWND parent, int id) override;
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Set before Show.
  void SetMaxStr(int limit) { maxStr = limit; }
  int GetMaxStr() { return maxStr; }
  using VoEdit::SetListener;
  // The element whose value the field edits.
  void SetListener(VoPanelControlElement* element) { listenerPanelElm = element; }
  VoPanelControlElement* GetListenerPanelElm() { return listenerPanelElm; }
  // Set before Show: a vertical scroll bar instead of horizontal scrolling.
  void isViewScroll(int flag) { viewScroll = flag; }
  // Each Enter makes the field taller.
  void SetExpandEdit(int flag) { expandEdit = flag; }
  void SetText(char* text);

 protected:
  int maxStr;
  VoPanelControlElement* listenerPanelElm;  // not owned
  int viewScroll;
  int expandEdit;
};

// Appends text at the end of an edit window whose limit is maxStr and scrolls to the end; the
// window is emptied first when the addition would pass the limit.
VOFC_API void VoAppendEditText(HWND hwnd, int maxStr, const char* text);
