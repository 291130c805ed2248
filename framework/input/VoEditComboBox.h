// Drop-down boxes with a text field. VoComboBoxXEdit and VoComboBoxXHankakuEdit are combo
// boxes whose inner edit takes the chosen row (the caption stays as it is); VoEditComboBox is
// a framed edit box whose triangle strip slides the shared list open under it, the slide
// driven by the box's own timer. A chosen row reaches the parent as WM_COMMAND with 0x111 in
// the high word and the box's window. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "input/VoComboBoxX.h"
#include "input/VoColorEditBox.h"
#include "input/VoEdit.h"

class VOFC_API VoComboBoxXEditParent : public VoComboBoxX {
 public:
  static const int kEditId = 1;

  VoComboBoxXEditParent(char* caption, int x, int y, int width, int height);
  // Destroys the inner edit's window and deletes the edit first.
  ~VoComboBoxXEditParent() override;
  // The parent class creates no window: a derived class names it.
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A row chosen in the list becomes the inner edit's text.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoEdit* GetEdit() { return edit; }

 protected:
  VoEdit* edit;  // owned
};

class VOFC_API VoComboBoxXEdit : public VoComboBoxXEditParent {
 public:
  VoComboBoxXEdit(char* caption, int x, int y, int width, int height);
  ~VoComboBoxXEdit() override;
  void Show(HWND parent, int id) override;
};

// The inner edit takes half-width input only.
class VOFC_API VoComboBoxXHankakuEdit : public VoComboBoxXEditParent {
 public:
  VoComboBoxXHankakuEdit(char* caption, int x, int y, int width, int height);
  ~VoComboBoxXHankakuEdit() override;
  void Show(HWND parent, int id) override;
};

class VOFC_API VoEditComboBox : public VoColorEditBox {
 public:
  static const int kSlideTimer = 32894;
  static const int kCaptionSize = 260;

  VoEditComboBox(char* caption, int x, int y, int width, int height);
  // Deletes the string list and the triangle colours; never the shared list.
  ~VoEditComboBox() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A press on the triangle strip right of the edit opens or closes the list.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The list reports a chosen row (lParam is the list's window).
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The edit's leaving stores its text (at most 260 bytes); the list's closes the list.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetPopUp(VoComboPopup* p) { comboPopup = p; }
  VoComboPopup* GetPopUp() { return comboPopup; }
  VoStringList* GetStringList() { return stringList; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  int GetComboPopHeight() { return comboPopHeight; }
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  int GetComboPopWidth() { return comboPopWidth; }
  void SetComboPopRowHeight(int h);
  void RenewPopup();
  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }

 protected:
  // The list hidden and folded to height 0 under the box, its bar with it.
  void CloseList();

  POINT triangle[3];
  Colorable* polpenC;        // owned
  Colorable* polbuckC;       // owned
  VoComboPopup* comboPopup;  // not owned: the application's shared list
  int slideInterval;
  POINT anchor;  // screen point of the box's top-left at the opening
  int rowHeight;
  VoStringList* stringList;  // owned
  int comboPopHeight;        // height limit
  int slideHeight;
  int targetHeight;
  int comboPopWidth;  // 0: the box's width, taken at the next opening
  int reserved;
};
