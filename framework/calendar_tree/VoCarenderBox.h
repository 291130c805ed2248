// The date box: shows a date text with a drop-down triangle and, on a click or on receiving the
// focus, opens a month-calendar popup under itself. A day chosen in the popup is written with
// the box's separator, shown as a weekday in an optional label and reported to the parent as
// WM_COMMAND with 32909 in the high word; "削除" on the right-click menu empties the box. The
// popup is lent to the box, never owned by it.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "input/VoLabelX.h"
#include "window/VoStateControl.h"

class VOFC_API VoCarenderBox : public VoStateControl {
 public:
  static const int kChangedCode = 32909;
  static const int kDeleteCommand = 256;
  static const int kSeparatorSize = 8;

  VoCarenderBox(char* caption, int x, int y, int width, int height);
  ~VoCarenderBox() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  // 256 empties the box and reports it; other commands are ignored.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Opens the popup, or closes it when it is open; 0 (not handled) when disabled.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Acts only on the popup's report of a chosen day (lParam the popup's window).
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Shows the "削除" menu at the cursor.
  int OnRButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Opens the popup without taking the focus from the box.
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Acts only on the popup's report that it lost the focus: closes it.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetCarenderPop(VoCarenderPopup* popup) { carenderPop = popup; }
  VoCarenderPopup* GetCarenderPop() { return carenderPop; }
  // Copies at most 7 bytes, never splitting a character.
  void SetSeparator(char* separator);
  char* GetSeparator() { return separator; }
  void SetYoubiLb(VoLabelX* label) { youbiLb = label; }
  VoLabelX* GetYoubiLb() { return youbiLb; }
  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  POINT GetAnchor() { return POINT{anchorX, anchorY}; }

 private:
  // Opens the popup on the caption's date (today when empty) under the box.
  void OpenPopup(HWND hwnd, bool takeFocus);
  // Moves the popup to the anchor with height 0.
  void CollapsePopup();
  void NotifyParent(HWND hwnd);
  COLORREF Pick(Colorable* colors);

  int ax1, ay1, ax2, ay2, ax3, ay3;  // the drop-down triangle of the last draw
  Colorable* polpenC;                // owned
  Colorable* polbuckC;               // owned
  VoCarenderPopup* carenderPop;      // not owned
  int defPopHeight;
  int slideHeight;
  int showHeight;
  int popWidth;
  int slideInterval;  // milliseconds
  int anchorX;        // screen position of the box's bottom-left corner at the last opening
  int anchorY;
  char separator[kSeparatorSize];
  VoLabelX* youbiLb;  // not owned
};
