// Mix-in of controls that explain themselves in a balloon when the mouse rests on them. The
// owner forwards its create, size, timer and focus-loss messages here and starts the wait
// from its own hover tracking; the balloon then widens from its centre, halving the missing
// width every tick, and narrows the same way after the mouse has left. Virtual order is a
// contract; like the original mix-in it has no virtual destructor.
#pragma once
#include "base/VoCompat.h"

class VoSetsumeiPopup;

class VOFC_API Popupable {
 public:
  static const int kOpenTimer = 32892;
  static const int kCloseTimer = 32893;
  static const int kShowDelay = 2000;
  static const int kCloseDelay = 200;
  static const int kStepDelay = 10;

  Popupable();
  ~Popupable();
  Popupable(const Popupable&) = delete;
  Popupable& operator=(const Popupable&) = delete;

  virtual int popOnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int popOnSize(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int popOnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int popOnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam);

  // Starts the wait before the balloon opens beside hwnd; nothing when it is already pending.
  void BeginPopup(HWND hwnd);
  // Starts the closing: the balloon narrows after a short pause; a pending opening is dropped.
  void HidePopup(HWND hwnd);
  // Shuts the balloon at once.
  void StopPopup(HWND hwnd);
  void ShowPopup(HWND) {}
  void SetPopupStr(char* text);
  void SetPopIndent(int indent);
  void SetPopFColor(COLORREF cr);
  int GetPopupLeft(HWND hwnd);
  int GetPopupTop(HWND hwnd);

  int IsVisiblePopup() { return visiblePopup; }
  void SetPopWidth(int w) { popWidth = w; }
  int GetPopWidth() { return popWidth; }
  void SetPopHeight(int h) { popHeight = h; }
  int GetPopHeight() { return popHeight; }
  void SetPopTopIndent(int v) { popTopIndent = v; }
  void SetPopLeftIndent(int v) { popLeftIndent = v; }
  VoSetsumeiPopup* GetSetsumeiPopup() { return setsumeiPopup; }

 protected:
  // Where the closed balloon waits: zero wide at the centre of the place it opens to.
  void MoveToRest(HWND hwnd);
  void OpenStep(HWND hwnd);
  void CloseStep(HWND hwnd);

  VoSetsumeiPopup* setsumeiPopup;  // owned
  int visiblePopup;
  int showDelay;
  int targetLeft;  // screen coordinates, fixed when the wait starts
  int targetTop;
  int popWidth;
  int popHeight;
  int openWidth;  // width reached so far by the opening
  int popTopIndent;
  int popLeftIndent;
};
